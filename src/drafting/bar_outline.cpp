/*
 * Edits the points of a drawn bar in place: folding a hook, adding a crank vertex, or moving all
 * or part of the outline sideways. InsertCrankPoint comes before ShiftFromCrankPoint, which can
 * move only from a point that is already a vertex.
 */
#include "drafting/bar_outline.h"

#include "geometry/rounding.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr double kFoldJog = 1.5;
constexpr double kProbeReach = 1000;
constexpr double kOnBarTolerance = 1;

} // namespace

void MoveAcross(PointList& points, double angle, double distance)
{
    TranslatePointList(points, GetPolarPoint({}, angle + kHalfPi, distance));
}

void FoldHook(PointList& points, double size, PieceSide end)
{
    // The fold needs the leg's tip, the bend and a next point that gives the bar's direction.
    if (points.GetCount() < 3)
        return;
    if (end == PieceSide::End)
        points.Reverse();
    const double along = GetAngle(points[1], points[2]);
    // Measured before the tip is overwritten. With a size of 10, a leg of 100 and the bend at (0,
    // 0) of a bar along x, the list then begins (100, ±15), (0, ±15), (0, 0).
    const double leg = GetDistance(points[0], points[1]);
    points[0] = GetPolarPoint(points[1], along + static_cast<int>(end) * kHalfPi, kFoldJog * size);
    points.InsertAt(0, GetPolarPoint(points[0], along, leg));
    if (end == PieceSide::End)
        points.Reverse();
}

UcPoint PointAcrossOnPath(const UcPoint& runStart, const UcPoint& runEnd, double distance, PointSpan points)
{
    const double angle = GetAngle(runStart, runEnd);
    const UcPoint onRun = GetPolarPoint(runStart, angle, distance);
    const auto hit = FindPolylineIntersection(GetPolarPoint(onRun, angle + kHalfPi, kProbeReach),
                                              GetPolarPoint(onRun, angle - kHalfPi, kProbeReach), points);
    return hit ? hit->point : onRun;
}

bool InsertCrankPoint(PointList& points, const UcPoint& point)
{
    // Segment i runs from point i to point i + 1, so the new vertex goes in at i + 1.
    const std::optional<int> segment = FindSegmentAtPoint(point, points, kOnBarTolerance);
    if (segment)
        points.InsertAt(*segment + 1, point);
    return segment.has_value();
}

void ShiftFromCrankPoint(PointList& points, const UcPoint& vertex, PieceSide towards, double angle,
                         double offset)
{
    const std::optional<int> index = points.Find(vertex);
    if (!index)
        return;
    const bool forward = towards == PieceSide::End;
    // The vertex itself moves in both cases: of five points with the vertex at 2, End moves 2 to
    // 4, the other side 0 to 2.
    for (int i = forward ? *index : 0; i < (forward ? points.GetCount() : *index + 1); ++i)
        points[i] = GetPolarPoint(points[i], angle + kHalfPi, offset);
}

double GetStandingOffset(const UcShopRebar& piece, int side, double gap, double extra)
{
    const bool bentAtStart = piece.startBends.GetCount() == 2;
    const double bend = bentAtStart ? piece.GetStartBendAngle() : piece.GetEndBendAngle() + kPi;
    const int bendSide = GetDirectionCode(bend) == DirectionCode::Up ? 1 : -1;
    // For a start bend on side 1, a gap of 20 and an extra of 10 give 30 for side 1 and 20 for
    // side -1. A piece bent at its end takes the extra on the opposite side.
    return bendSide * (gap + ((side == bendSide) == bentAtStart ? extra : 0));
}

} // namespace kestrane
