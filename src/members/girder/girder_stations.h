/// Between the plan and the stations of a continuous girder, in millimetres.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

/// The centre lengths from `first` on; with `truncate` each in whole millimetres.
double SumDblLineLengths(std::span<const UcDblLine> lines, int first, bool truncate);
/// The direction in which the curve runs at that end.
double GetRunningAngle(const UcCurve& curve, CurveEnd end);

/// Their centre lines, joined.
BulgePolyline GetGirderAxis(const RbGirderSpanList& spans);
/// For each piece of each span: where it starts, the end of the clear span less the pieces from it on.
UcArrayTemplate<double> GetMemberStartStations(const RbGirderSpanList& spans);

struct AxisCrossing {
    double station = 0;
    UcPoint point;
};

/// Where a polyline crosses the axis, or a single point stands abreast of it. With a span, only there and
/// measured from its start. A pick near a construction joint takes the joint's station, unless the joints
/// are what is being checked.
UcArrayTemplate<AxisCrossing> GetCrossingStations(const RbGirderSpanList& spans, PointSpan points,
                                                  std::optional<int> span = {}, bool snapToJoints = true);

/// In place of a station: the end of the girder.
inline constexpr double kGirderEndStation = -1;

/// Across the girder, from its left face to its right one. Nothing beyond the last support.
std::optional<UcCurve> GetCrossLineAt(const RbGirderSpanList& spans, double station);
std::optional<UcPoint> GetPointAt(const RbGirderSpanList& spans, double station);

/// Notes the girder `other` where its centre line meets the span's, unless that lies off the span.
void AddCrossing(RbGirderSpan& span, const UcDblLine& other, int level, int width, int depth);

} // namespace kestrane
