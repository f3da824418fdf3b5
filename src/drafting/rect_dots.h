/// Where the bars stand that are seen end-on around a rectangle, as at the crossing of two walls.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The rows run from `p1` to `p2` and from `p3` to `p4`, the columns from `p1` to `p3` and from `p2` to `p4`.
/// Counts include the corners.
struct DotRect {
    UcPoint p1, p2, p3, p4;
    int firstRow = 0;
    int secondRow = 0;
    int firstColumn = 0;
    int secondColumn = 0;
};

/// The rows, then the columns. With a first column of fewer than two bars there is one row, through the
/// middle, and likewise for the columns.
PointList GetRectDotPoints(const DotRect& rect);
/// Two rows: the second on the line from `a` to `b`, the first `offset` to its right.
DotRect MakeDotRows(const UcPoint& a, const UcPoint& b, int countOnLine, int countOffset, double offset);

} // namespace kestrane
