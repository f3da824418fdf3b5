/// Finding the catalogue shape that a polyline drawn by the user stands for: segment by segment, by
/// count, closedness, self-crossing, direction in whole degrees and the class of each bend, in both
/// drawing directions and four mirror orientations. Bulges travel in the points' z.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

struct XShapeCode;
class XShapeCodeDB;

/// The sample drawing of a shape, z 0, and with its bulges.
PointList GetSamplePoints(const XShapeCode& shape);
BulgePolyline GetSampleGeometry(const XShapeCode& shape);

/// After `ReversePointList`, gives each bulge back to the segment it belongs to.
void ReverseBulges(PointList& points);
int GetSegmentCount(PointSpan points);
/// Whether the first and the last leg point the same way, within 5°.
bool EndLegsSameDirection(PointSpan points);
bool IsSelfCrossing(PointSpan points);
/// Of segment `k`, counted from 1; -1 outside.
int GetSegmentStartIndex(PointSpan points, int k);
/// 180, 135, 90, 45 or 0 for the bend between segments `k` and `m`.
int GetBendClass(PointSpan points, int k, int m);
int SumBendClasses(PointSpan points);
/// In whole degrees, 0 to 359.
int GetSegmentDirection(PointSpan points, int k);
/// Whether `b` has the form of `a`; `reversed` tells whether it matched when drawn the other way.
/// A tolerance of -1 is 5 degrees.
bool MatchShapePolylines(PointSpan a, PointSpan b, bool& reversed, double tolerance = -1);
/// The first straight shape of family G whose sample matches the points in any mirror orientation.
const XShapeCode* FindCatalogueShapeForPolyline(const XShapeCodeDB& catalogue, PointSpan points);

} // namespace kestrane
