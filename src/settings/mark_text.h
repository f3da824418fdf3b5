/// The marks of schedule types, such as G1 or 3~5G1.
#pragma once

#include "base/array.h"

#include <QString>

namespace kestrane {

struct FloorsAndMark {
    /// As `ParseFloorList` gives them. Empty, or beginning with `kAllFloors`, without a prefix.
    UcArrayTemplate<int> floors;
    QString mark;
};

/// "3~5G1" and "(3~5)G1" give the floors 3 to 5 and the mark G1, in capitals.
FloorsAndMark SplitFloorPrefix(const QString& text);

/// 1 when `a` comes before `b`, as G1 before G2; -1 when after; 0 only for equal texts.
int CompareMarks(const QString& a, const QString& b);

QString FormatPieceCount(unsigned count);

} // namespace kestrane
