/// In-place removal of repeated points and needless vertices.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// Drops each point that repeats its predecessor. A list of one point becomes empty.
void RemoveDuplicatePoints(PointList& points, double tolerance = kLengthTolerance);
/// The same, leaving one bulge for each kept segment.
void RemoveDuplicateBulgePoints(PointList& points, BulgeList& bulges, double tolerance = kLengthTolerance);
/// Drops each point that repeats any earlier one.
void RemoveAllDuplicatePoints(PointList& points, double tolerance = kLengthTolerance);
/// Drops the vertices that `IsCollinear3P` finds on a straight run, a closed outline's start included.
void RemoveCollinearVertices(PointList& points);
/// The same by `IsCollinearVertex`, then `RemoveDuplicatePoints`.
void RemoveCollinearPoints(PointList& points, double tolerance = kLengthTolerance,
                           double angleTolerance = kAngleTolerance);
/// Joins neighbours on one line, or on one circle up to a half circle. Every segment must have its bulge.
void MergeBulgeSegments(PointList& points, BulgeList& bulges, double tolerance = kLengthTolerance,
                        double angleTolerance = kAngleTolerance);

} // namespace kestrane
