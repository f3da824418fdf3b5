/// Feet and crossings on a polyline that keeps its bulges in z. Its end segments count as running on.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Whether `p` lies between the perpendiculars of a straight segment, or within the sweep of an arc.
bool IsPointInSegmentBand(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                          double tolerance);
/// The foot on the segment's infinite line or whole circle, with z = 0.
UcPoint ProjectPointOnSegmentCarrier(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                                     double bulge);

/// The nearest segment abreast of `p`; failing that, the one that ends at the nearest vertex.
int FindSegmentForPoint(PointSpan points, const UcPoint& p, double tolerance);
/// The foot on that segment. Fewer than two points are a fault.
UcPoint GetClosestPointOnPolyline(PointSpan points, const UcPoint& p, double tolerance);
bool IsPointOnPolyline(PointSpan points, const UcPoint& p, double tolerance);
/// The crossing nearest to `a` or `b`. When the segment misses a polyline of several segments, its line is
/// cut with the lines of the first and the last.
std::optional<UcPoint> IntersectPolylineSegment(PointSpan points, const UcPoint& a, const UcPoint& b,
                                                double tolerance);

} // namespace kestrane
