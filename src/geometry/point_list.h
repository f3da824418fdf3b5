/// Lists of points and their bulges: searches and in-place transforms.
///
/// Segment i runs from point i to point i + 1, and a closed outline repeats its first point. Bulge i belongs
/// to segment i; it rides in a list beside the points (a missing entry is straight) or in the z of point i.
#pragma once

#include "base/array.h"
#include "geometry/plane.h"

#include <optional>
#include <span>

namespace kestrane {

using PointList = UcArrayTemplate<UcPoint>;
using BulgeList = UcArrayTemplate<double>;
using PointSpan = std::span<const UcPoint>;
using BulgeSpan = std::span<const double>;

struct BulgePolyline {
    PointList points;
    BulgeList bulges;
};

/// The bulge of a segment, 0 beyond the list.
double GetBulgeAt(BulgeSpan bulges, std::size_t segment);

/// Of equally near points the first.
std::optional<int> FindNearestPointIndex(const UcPoint& p, PointSpan points);
/// The first point within the tolerance in x and y; unlike `IsSamePoint`, the limit itself counts.
std::optional<int> FindPointInList(PointSpan points, const UcPoint& p, double tolerance = kLengthTolerance);
/// Equal counts, and every point of `a` is somewhere in `b`.
bool IsSamePointList(PointSpan a, PointSpan b, double tolerance = kLengthTolerance,
                     Measure measure = Measure::InPlane);
/// More than three points, the last one on the first.
bool IsClosedPolyline(PointSpan points, double tolerance = kLengthTolerance);

void TranslatePointList(PointList& points, const UcPoint& offset, Measure measure = Measure::InPlane);
void ScalePointList(PointList& points, const UcPoint& base, double scaleX, double scaleY);
void RotatePointList(PointList& points, const UcPoint& center, double angle);
/// Clears z, and with it any bulges kept there.
void MirrorPointList(PointList& points, const UcPoint& a, const UcPoint& b);
void ReversePointList(PointList& points);
void SetPointListZ(PointList& points, double z);

void SetBulgesAsZ(PointList& points, BulgeSpan bulges);
/// One bulge for each point.
BulgeList GetBulgesFromZ(PointSpan points);
/// Takes the bulges out of the points, whose z becomes 0.
BulgeList SplitBulgesFromZ(PointList& points);
/// Whether any bulge is not 0.
bool HasArcs(BulgeSpan bulges);

} // namespace kestrane
