/// How a ramp's plan is turned for its drawing and the pages' previews, and the arrows that mark its bar
/// zones.
#pragma once

#include "geometry/plane.h"
#include "geometry/point_list.h"

namespace kestrane {

/// Moves by `offset`, then turns by `angle` about `centre`. Bulges kept in z stay as they are.
struct ViewPlacement {
    UcPoint offset;
    UcPoint centre;
    double angle = 0;

    UcPoint Apply(const UcPoint& p) const;
    PointList Apply(PointSpan points) const;
};

/// The ramp's outline and the longest segment of its outer face, which the views turn to run level.
struct RampViewFrame {
    BulgePolyline outline;
    LineSegment segment;
    /// Of the segment, turned round where its text would read upside down.
    double angle = 0;
    bool straight = true;
};

/// The polyline with an open arrowhead at its end: the tip, one barb, the tip, the other barb.
PointList MakeArrowPolyline(PointSpan points, double size);
/// From `a` to `b` with an arrowhead at each end.
PointList MakeDoubleArrowLine(const UcPoint& a, const UcPoint& b, double size);

} // namespace kestrane
