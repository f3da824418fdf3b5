/// Parallels of outlines and bar paths, with mitred corners. A positive distance moves to the left, so that a
/// counter-clockwise outline shrinks. Fewer than two points, or no distance, give an empty result.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Distance i, times `sign`, moves segment i; segments beyond the list take the first distance.
PointList OffsetPolylineByEdges(PointSpan points, std::span<const double> distances, int sign = 1);
PointList OffsetPolyline(PointSpan points, double distance);
/// A closed outline moved outward by the distance, whichever way it runs.
PointList GrowOutline(PointSpan outline, double distance);
/// Arcs keep their centres. The result has one bulge for each segment.
BulgePolyline OffsetBulgePolylineByEdges(PointSpan points, BulgeSpan bulges,
                                         std::span<const double> distances, int sign = 1);
BulgePolyline OffsetBulgePolyline(PointSpan points, BulgeSpan bulges, double distance);
/// For bulges kept in z.
PointList OffsetZBulgePolyline(PointSpan points, double distance);

} // namespace kestrane
