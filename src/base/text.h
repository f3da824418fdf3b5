/// Cutting, splitting and trimming of texts.
#pragma once

#include "base/array.h"

#include <QString>

namespace kestrane {

/// As a position in a text: work from its end.
inline constexpr int kFromEnd = -1;

enum class TextSide {
    Before = -1,      ///< The whole text when the character is missing.
    AfterOrWhole = 0, ///< The whole text when the character is missing.
    After = 1,        ///< Empty when the character is missing.
};

void TrimString(QString& text);

/// The part on one side of the first `character` from `start` on, or of the last with `kFromEnd`.
QString GetStringPart(const QString& text, int start, QChar character, TextSide side);

/// The parts between the separators, empty ones too. `trim` removes their leading white space.
UcArrayTemplate<QString> SplitString(QStringView text, QChar separator, bool trim = false);

/// The text without `count` characters from `position`, or without its last ones with `kFromEnd`.
QString DeleteStringPart(QString text, int position, int count);

} // namespace kestrane
