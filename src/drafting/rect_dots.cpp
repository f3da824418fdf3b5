/*
 * Turns a rectangle's corners and bar counts into dot positions by spacing them evenly along each
 * side. Rows include their end corners and columns leave them out, so that a corner is not dotted
 * twice.
 */
#include "drafting/rect_dots.h"

#include "geometry/plane.h"

namespace kestrane {
namespace {

/// `count` bars spread over `side` from `origin`; a single one stands in the middle.
void AddSpread(PointList& dots, const UcPoint& origin, const UcVector& side, int count, bool withCorners)
{
    const int skipped = withCorners ? 0 : 1;
    // With a count of 4 and no corners, `i` runs from 1 to 2 and gives 1/3 and 2/3 of the side.
    // The test for 1 avoids a division by zero.
    for (int i = skipped; i < count - skipped; ++i)
        dots.Add(origin + side * (count == 1 ? 0.5 : static_cast<double>(i) / (count - 1)));
}

} // namespace

PointList GetRectDotPoints(const DotRect& rect)
{
    PointList dots;
    if (rect.firstColumn < 2) {
        AddSpread(dots, GetMidPoint(rect.p1, rect.p3), rect.p2 - rect.p1, rect.firstRow, true);
        return dots;
    }
    AddSpread(dots, rect.p1, rect.p2 - rect.p1, rect.firstRow, true);
    AddSpread(dots, rect.p3, rect.p4 - rect.p3, rect.secondRow, true);
    if (rect.firstRow < 2) {
        AddSpread(dots, GetMidPoint(rect.p1, rect.p2), rect.p3 - rect.p1, rect.firstColumn, false);
        return dots;
    }
    AddSpread(dots, rect.p1, rect.p3 - rect.p1, rect.firstColumn, false);
    AddSpread(dots, rect.p2, rect.p4 - rect.p2, rect.secondColumn, false);
    return dots;
}

// Column counts of 2 mean the corners alone, so the columns add no dots between the two rows.
DotRect MakeDotRows(const UcPoint& a, const UcPoint& b, int countOnLine, int countOffset, double offset)
{
    const LineSegment beside = OffsetSegment(a, b, -offset);
    return {beside.start, beside.end, a, b, countOffset, countOnLine, 2, 2};
}

} // namespace kestrane
