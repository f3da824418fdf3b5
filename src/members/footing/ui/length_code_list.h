/// The length lists of the footing pages: the codes that stand for a length where it is used, "Other", then
/// numbers. "Other" asks for a number; the list shows its former entry no more, but its first on Cancel.
#pragma once

#include <QString>

#include <vector>

class QComboBox;
class QWidget;

namespace kestrane {

struct LengthCodeEntry {
    QString text;
    int code;
};

/// Codes of this value and above propose no number when "Other" asks.
inline constexpr int kFirstLengthCode = 99990;

/// What "Other" does with a number of 0 or below.
enum class OtherNumbers { Any, AskAgainUnlessPositive, FirstEntryUnlessPositive };

QComboBox* MakeLengthCodeList(const char* name, const std::vector<LengthCodeEntry>& codes,
                              const std::vector<int>& numbers, OtherNumbers rule = OtherNumbers::Any);

/// Whether a list of the page shows "Other" while its box asks: the page then waits for the answer.
bool IsAskingOther(const QWidget& page);

} // namespace kestrane
