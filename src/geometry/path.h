/// Points and parts at path lengths along a polyline with arcs; its length is `GetPolylineLength`.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Stays between the first and the last point.
UcPoint GetPointAtDistance(double distance, PointSpan points, BulgeSpan bulges = {});
/// The distances must ascend; those beyond the path give no point.
PointList GetPointsAtDistances(std::span<const double> distances, PointSpan points, BulgeSpan bulges = {});

/// Points at the spacing, with both ends. A negative spacing keeps every vertex and divides only the arcs.
PointList DividePolyline(PointSpan points, BulgeSpan bulges, double spacing);
PointList DivideBulgeSegment(const UcPoint& start, const UcPoint& end, double bulge, double spacing);
/// Divides the shorter arc; equal ends give the whole circle as a closed regular polygon.
PointList DivideArc(const UcPoint& center, const UcPoint& start, const UcPoint& end, double spacing);

/// Cuts the polyline down to the part that runs from `from` to `to`, with one bulge for each point.
/// The last segment is continued to reach a length beyond the end.
void ExtractPolylinePart(PointList& points, BulgeList& bulges, double from, double to);
/// The vertices of a closed outline from the one at `from` forward to the one at `to`.
std::optional<PointList> GetClosedPolylinePart(PointSpan outline, const UcPoint& from, const UcPoint& to);
/// For bulges kept in z.
void ReverseBulgePolyline(PointList& points);
/// Appends a start point followed by (middle, end) pairs to `polyline`, with the bulges in z. A straight
/// piece has its end for its middle; the start point is taken only by an empty polyline.
void ArcTriplesToBulgePolyline(PointSpan triples, PointList& polyline);

} // namespace kestrane
