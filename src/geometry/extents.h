/// Axis-parallel boxes around points.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// A box; a new one is empty, so that the first point taken in sets it.
struct Extents {
    static constexpr double kFar = 1e10;

    UcPoint min{kFar, kFar, kFar};
    UcPoint max{-kFar, -kFar, -kFar};

    bool IsEmpty() const { return min.x > max.x; }
    double Width() const { return max.x - min.x; }
    double Height() const { return max.y - min.y; }
    UcPoint Center() const { return GetMidPoint(min, max); }
};

/// Grows the box in x, y and z.
void UpdateExtents(Extents& box, const UcPoint& p);
void UpdateExtents(Extents& box, PointSpan points);
/// Empty for an empty list.
Extents GetExtents(PointSpan points);
Extents GetPointBox(const UcPoint& center, double halfSize);

/// Whether the boxes overlap by more than the tolerance both ways: boxes that only touch share no area.
bool DoBoxesShareArea(const Extents& a, const Extents& b, double tolerance = 0);

/// The corners may come in any order; the border counts as inside.
bool IsPointInRect(const UcPoint& p, const UcPoint& corner1, const UcPoint& corner2,
                   double tolerance = kLengthTolerance);
/// A quick test that never rejects two segments that meet. Exact for the min and max corners of two boxes.
bool DoSegmentBoxesOverlap(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                           double tolerance = kLengthTolerance);

} // namespace kestrane
