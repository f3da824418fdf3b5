/// Tests of the shape of a column outline: whether its corners lie on one circle round its centre, and
/// whether a circle drawn as a polygon is meant. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

struct MemberScanOptions;

/// A polygon of more corners than this that is regular stands for a circle.
inline constexpr int kCircleLikeCorners = 10;

/// The centroid of the points, or the middle of their box when they make no area.
UcPoint GetOutlineCentre(PointSpan points);

/// The number of distinct corners when all lie at one distance from `centre`, else 0. With options, a
/// rectangle may be no longer than their long-side ratio times its width.
int IsRegularOutline(const UcPoint& centre, PointSpan points, const MemberScanOptions* options = nullptr);

/// `IsRegularOutline` about the points' own centre.
int ClassifyOutline(PointSpan points);

bool IsCircleLikeOutline(const UcPoint& centre, PointSpan points);

} // namespace kestrane
