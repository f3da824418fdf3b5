/// Length, nearest points, sides and box of a polyline whose segments may be arcs.
#pragma once

#include "geometry/extents.h"
#include "geometry/point_list.h"

namespace kestrane {

/// A point of a polyline and the path length up to it.
struct PathPosition {
    double distance = 0;
    UcPoint point;
};

double GetPolylineLength(PointSpan points, BulgeSpan bulges = {});
/// Where `p` lies on the first segment that holds it; off the polyline, the whole length and `p` itself.
PathPosition GetDistanceAlongPolyline(const UcPoint& p, PointSpan points, BulgeSpan bulges = {},
                                      double tolerance = kLengthTolerance);
/// The nearest foot among the segments whose band or sweep holds `p`.
std::optional<UcPoint> GetNearestPointOnPolyline(PointSpan points, BulgeSpan bulges, const UcPoint& p,
                                                 double tolerance = kLengthTolerance,
                                                 double angleTolerance = kAngleTolerance);
/// The segment of that foot, when it is nearer than `maxDistance`.
std::optional<int> FindNearestArcSegment(PointSpan points, BulgeSpan bulges, const UcPoint& p,
                                         std::optional<double> maxDistance = {});
std::optional<int> FindNearestSegment(PointSpan points, const UcPoint& p,
                                      std::optional<double> maxDistance = {});
/// `On` also when no segment lies abreast of `p`.
LineSide GetPolylineSide(PointSpan points, BulgeSpan bulges, const UcPoint& p);
/// An arc counts with its ends and its middle point.
Extents GetPolylineExtents(PointSpan points, BulgeSpan bulges);
/// Leaves one bulge for each point, the last one 0; an empty bulge list becomes that one 0.
void ReversePolylineWithBulges(PointList& points, BulgeList& bulges);
/// The whole step, at most `maxStep`, that cuts every arc into at least `divisions` pieces.
int GetArcStepLength(PointSpan points, BulgeSpan bulges, double maxStep, int divisions);

} // namespace kestrane
