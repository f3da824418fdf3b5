/// Between the plan and the stations of a continuous girder, in millimetres.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

/// The same side of all lines as one polyline.
BulgePolyline JoinDblLineCurves(std::span<const UcDblLine> lines, DblLineSide side);
/// The centre lengths from `first` on.
double SumDblLineLengths(const UcDblLineArray& lines, int first, bool truncate);
/// The direction in which the curve runs at that end.
double GetRunningAngle(const UcCurve& curve, CurveEnd end);

/// The spans' lines, in order.
UcDblLineArray GetClearLines(const RbGirderSpanList& spans);
/// Their centre lines, joined.
BulgePolyline GetGirderAxis(const RbGirderSpanList& spans);
/// For each piece of each span: the far face of the span's right support, less the pieces from it on.
UcArrayTemplate<double> GetMemberStartStations(const RbGirderSpanList& spans);

struct AxisCrossing {
    double station = 0;
    UcPoint point;
};

/// Where a polyline crosses the axis, or a single point stands abreast of it. With a span, only there and
/// from its start. A crossing near a construction joint takes its station.
UcArrayTemplate<AxisCrossing> GetCrossingStations(const RbGirderSpanList& spans, PointSpan points,
                                                  std::optional<int> span = {});

/// In place of a station.
inline constexpr double kGirderEndStation = -1;

/// Across the girder, from its left face to its right one. Nothing beyond the last support.
std::optional<UcCurve> GetCrossLineAt(const RbGirderSpanList& spans, double station);
std::optional<UcPoint> GetPointAt(const RbGirderSpanList& spans, double station);

} // namespace kestrane
