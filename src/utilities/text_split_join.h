/// Texts cut at their double blanks into texts that stand where the words stood, and texts on one line
/// joined in the order in which they read along the first of them.
#pragma once

#include "geometry/point.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace kestrane {

struct SplitPiece {
    QString text;
    /// From the text's left middle along its direction.
    double offset = 0;
};

using TextWidthOf = std::function<double(const QString& text)>;

/// Every two blanks become a break: an empty piece leaves one text height of room, a piece that begins
/// with a blank half of one, and each piece takes its width. Nothing for a text without two blanks in a row.
std::vector<SplitPiece> SplitAtDoubleBlanks(const QString& text, double height, const TextWidthOf& widthOf);

struct TextSpan {
    UcPoint leftMiddle;
    UcPoint rightMiddle;
};

/// The indexes of the texts in reading order along the line of the first: a text goes before the start or
/// after the end of those ordered so far, or into the first gap between them that holds its middle. A text
/// written the other way counts from its right end.
std::vector<int> OrderAlongFirst(std::span<const TextSpan> texts);

} // namespace kestrane
