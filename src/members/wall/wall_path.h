/// Plan geometry that a wall's chain is measured by: double lines joined one after another, pieces of a
/// double line between two stations of a path, and the path's bulges. Millimetres and radians; a path carries
/// the bulge of each segment in the z of its first point.
#pragma once

#include "geometry/dbl_line.h"

namespace kestrane {

/// The search tolerance of a station on a wall's path.
inline constexpr double kStationTolerance = 10;

/// The path with its bulges in z, as a list of points and bulges with z = 0.
BulgePolyline SplitPathBulges(PointSpan path);
double GetPathLength(PointSpan path);
UcPoint GetPathPoint(PointSpan path, double station);
/// The station of the foot of `p` on the path.
double GetPathStation(PointSpan path, const UcPoint& p);

/// The faces of the lines in turn, arcs divided at `arcStep`, as two polylines without the vertices that
/// lie on a straight run; straight faces where nothing bends. Empty when a face has fewer than two points.
UcDblLine JoinDblLines(std::span<const UcDblLine> lines, double arcStep, double tolerance,
                       double angleTolerance);

/// The station of the foot of `p` on a curve, from its start.
double GetCurveStation(const UcCurve& curve, const UcPoint& p);
/// The piece of a curve between two stations of its own, in either order.
UcCurve ClipCurve(const UcCurve& curve, double from, double to);
/// Each face cut where the feet of the path's points at stations `a` and `b` fall on it.
UcDblLine ClipDblLineAtStations(const UcDblLine& lines, PointSpan path, double a, double b);

} // namespace kestrane
