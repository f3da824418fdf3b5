/// The box in which an order length is typed, as "Other" of an order length list asks for one.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kestrane {

/// The order lengths that "Other" takes, millimetres, and how a length outside them is refused.
inline constexpr int kLeastOrderLength = 2000;
inline constexpr int kLongestOrderLength = 16000;
inline const QString kOrderLengthRefusal = QStringLiteral("Be valid input range! (2M~16M)");

/// Asks under `caption` for an order length until one in range is given or the user cancels; `current` is
/// shown first when it lies in range (else an empty box), and a refused text again. A text that is not a
/// number as a whole, such as "12000abc", is refused.
std::optional<int> AskOrderLength(const QString& caption, std::optional<int> current,
                                  QWidget* parent = nullptr);

} // namespace kestrane
