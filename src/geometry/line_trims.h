/// Moves the end of a straight or an arc segment onto an infinite line, trimming or extending it.
#pragma once

#include "geometry/point.h"

namespace kestrane {

/// The end goes to where the segment's line meets the line through `line1` and `line2`; false, the end as
/// it was, when they are parallel.
bool TrimSegmentToLine(const UcPoint& start, UcPoint& end, const UcPoint& line1, const UcPoint& line2);
/// The end goes along the arc's circle to its crossing with the line nearest the present end, and the
/// bulge follows, turning the same way; false, both as they were, when the circle misses the line or the
/// segment is straight.
bool TrimArcToLine(const UcPoint& start, UcPoint& end, double& bulge, const UcPoint& line1, const UcPoint& line2);

} // namespace kestrane
