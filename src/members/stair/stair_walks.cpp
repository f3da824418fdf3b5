// The walks along a cut's outline that make its concrete lines and its bars, for a flight and for a
// landing.

#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_bar_builders.h"

#include <cmath>

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

/// The walls that ask a walk for the concrete lines instead of bars.
constexpr int kOutlineWalk = -100;
constexpr double kJogTolerance = 50;
constexpr double kUndersideTolerance = 10;
constexpr double kVerticalTolerance = 1;
constexpr double kLevelAngle = 0.1 * kDegree;
/// The probe at a landing's end that looks for the step below.
constexpr double kEndProbeRise = 1000;
constexpr double kEndProbeBack = 100;
constexpr double kProbeTolerance = 1;

StairBar OutlineBar(PointList points)
{
    StairBar bar;
    bar.barKind = kind::kOutline;
    bar.points = std::move(points);
    return bar;
}

/// The two concrete lines of a cut: the upper from `upperFrom` back to `upperTo`, reversed, and the lower
/// from `lowerFrom` to `lowerTo`.
void AddOutlineLines(StairBarGroup& group, const CutOutline& outline, int upperFrom, int upperTo,
                     int lowerFrom, int lowerTo)
{
    PointList upper = outline.GetOutlineRun(upperFrom, upperTo);
    upper.Reverse();
    group.bars.Add(OutlineBar(std::move(upper)));
    group.bars.Add(OutlineBar(outline.GetOutlineRun(lowerFrom, lowerTo)));
}

bool IsVertical(const UcPoint& a, const UcPoint& b)
{
    return std::abs(a.x - b.x) < kVerticalTolerance;
}

bool IsLevelEdge(const CutOutline& outline, int i)
{
    return CompareDirections(GetAngle(outline.At(i), outline.At(i + 1)), 0, kLevelAngle) != DirectionMatch::None;
}

/// Where the landing's top meets the start of the cut: the vertex nearest the cut's origin, or, where the
/// cut runs through a part that a step raises above the landing's level, the top of the face that vertex
/// stands on.
std::optional<int> FindLandingTopCorner(const CutOutline& outline)
{
    const std::optional<int> nearest = outline.FindNearestVertex({});
    if (!nearest)
        return std::nullopt;
    int corner = *nearest;
    for (int k = 0; k < outline.EdgeCount(); ++k) {
        const UcPoint& above = outline.At(corner - 1);
        if (!IsVertical(above, outline.At(corner)) || above.y <= outline.At(corner).y)
            break;
        corner = outline.Wrap(corner - 1);
    }
    return corner;
}

/// The level underside below `middle`: the edge one slab thickness down, or, under a part thickened down to
/// the slab beside it, the first level edge further down.
std::optional<int> FindLandingUnderside(const CutOutline& outline, const UcPoint& middle, double t)
{
    const std::optional<int> found =
        FindSegmentAtPoint({middle.x, middle.y - t}, outline.Points(), kUndersideTolerance);
    if (found && IsLevelEdge(outline, *found))
        return found;
    std::optional<int> below;
    for (int i = 0; i < outline.EdgeCount(); ++i) {
        const UcPoint& a = outline.At(i);
        const UcPoint& b = outline.At(i + 1);
        if (!IsLevelEdge(outline, i) || middle.x < std::min(a.x, b.x) || middle.x > std::max(a.x, b.x) ||
            a.y > middle.y - t + kUndersideTolerance)
            continue;
        if (!below || a.y > outline.At(*below).y)
            below = i;
    }
    return below;
}

} // namespace

int RbStair::WalkFlightSection(PointList& points, int offset, int startWall, int endWall,
                               StairBarGroup& group, bool startsAtWall)
{
    CutOutline outline(points);
    const bool outlineOnly = startWall == kOutlineWalk && endWall == kOutlineWalk;
    if (outlineOnly)
        outline.CloseOutlineJogs(kJogTolerance);
    const double t = GetSlabThickness();
    const std::optional<int> nearest = outline.FindNearestVertex({});
    if (!nearest)
        return 0;
    const UcPoint& w = outline.At(*nearest);
    const double slope = GetAngle(w, outline.At(*nearest - 2));
    const UcPoint foot = GetPolarPoint(w, slope - kPi / 2, t);
    const std::optional<int> underside = FindSegmentAtPoint(foot, points, kUndersideTolerance);
    if (!underside)
        return 0;
    const int idx = *underside;
    const int h = outline.FindExtremeXVertex(idx, false);
    const int l = outline.FindExtremeXVertex(idx + 1, true);
    if (outlineOnly) {
        AddOutlineLines(group, outline, l + 1, h - 1, h, l);
        outline.CloseVerticalJog(idx, idx + 1, l);
        return group.bars.GetCount();
    }

    StairBarBuilders builders(*this, group);
    const auto at = [&](int i) -> const UcPoint& { return outline.At(i); };
    const int lower = outline.StepsBetween(h, idx);
    const int upper = outline.StepsBetween(idx + 1, l);
    if (!startsAtWall) {
        bool first = true;
        // The pairs of the lower landing before the one that reaches the soffit.
        for (int k = h; k + 1 - h < lower; k += 2) {
            if (first)
                builders.AddStartHookedBar(at(k), at(k + 1), offset, startWall, kind::kFlightLower);
            else if (outline.FindFacingEdge(k, k + 1, 1, t))
                builders.AddStraightBar(at(k), at(k + 1), offset, kind::kFlightMiddle);
            first = false;
        }
        if (!first && IsVertical(at(idx - 1), at(idx))) {
            // The flight's bottom bar ends at a level step of the lower landing, whose top bar runs from the
            // start wall over the landing and on up the flight.
            builders.AddFlightStartBar(at(idx - 1), at(idx), at(idx + 1), offset, -1, kind::kStepEnd);
            builders.AddLandingTopBar(outline, idx - 2, idx, idx + 1, offset, startWall, -kind::kStartHooked);
        } else if (first) {
            builders.AddFlightHookedLapBar(at(h), at(idx), at(idx + 1), offset, kind::kFlightLower);
        } else {
            builders.AddFlightHookedLapBar(at(idx - 1), at(idx), at(idx + 1), offset, kind::kFlightLower);
        }
    }

    const bool parallelC = GetMember(0)->GetTypeKind() == StairTypeKind::ParallelFlights &&
                           GetMember(0)->GetStairType() == StairType::C;
    const bool straightToEnd = outline.Wrap(idx + 2) == outline.Wrap(l);
    if (AreSetsEqualInGroup1(generatingLayer) && !parallelC && straightToEnd) {
        builders.AddFlightEndBar(at(idx), at(idx + 1), at(l), offset, endWall, kind::kFlightMain);
    } else {
        builders.AddFlightLapEndBar(at(idx), at(idx + 1), at(idx + 2), offset, kind::kFlightLapEnd);
        for (int k = idx + 3; k - idx < upper; k += 2) {
            if (outline.IsHorizontalEdge(k, k + 1))
                builders.AddStraightBar(at(k), at(k + 1), offset, kind::kFlightMiddle);
        }
        if (!(parallelC && startsAtWall))
            builders.AddEndHookedBar(at(l - 1), at(l), offset, endWall, kind::kFlightEnd);
    }

    // The bars under the steps of the landings, the last of the upper part at the end wall. The walks count
    // their steps without wrapping: one that ran on past a part's end would go round the outline for ever.
    for (int k = h; k + 1 - h <= lower; k += 2)
        builders.AddLandingBottomBars(outline, offset, k, k + 1, std::nullopt, -1, -1);
    for (int k = idx + 1; k - idx <= upper; k += 2) {
        const bool last = k + 1 - idx >= upper;
        builders.AddLandingBottomBars(outline, offset, k, k + 1, std::nullopt, -1, last ? endWall : -1);
    }
    return group.bars.GetCount();
}

int RbStair::WalkLandingSection(PointList& points, int offset, int startWall, int endWall,
                                StairBarGroup& group)
{
    CutOutline outline(points);
    const bool outlineOnly = startWall == kOutlineWalk && endWall == kOutlineWalk;
    if (outlineOnly)
        outline.CloseOutlineJogs(kJogTolerance);
    const double t = GetSlabThickness();
    const std::optional<int> start = FindLandingTopCorner(outline);
    if (!start)
        return 0;
    const UcPoint middle = GetMidPoint(outline.At(*start - 1), outline.At(*start));
    const std::optional<int> found = FindLandingUnderside(outline, middle, t);
    if (!found)
        return 0;
    const int c = *found;
    const int d = outline.FindExtremeXVertex(c + 1, true);
    if (outlineOnly) {
        AddOutlineLines(group, outline, d + 1, c - 1, c, d);
        return group.bars.GetCount();
    }

    StairBarBuilders builders(*this, group);
    const auto at = [&](int i) -> const UcPoint& { return outline.At(i); };
    const int underside = outline.StepsBetween(c, d);
    if (underside == 1) {
        // Two bars that lap by lap length 3 over the first flight's side. Worked in double: a damaged
        // floor's landing may run as far as the largest int.
        const double run = RoundToInt(GetDistance(at(c), at(d)));
        const double width = GetMember(0)->GetFlightWidth(0);
        const double fromWall = width - stairCover;
        const double toWall = run + lapLength3 + stairCover - width;
        const bool fromWallFirst = startWall == 1;
        builders.AddStartHookedRun(at(c), fromWallFirst ? fromWall : toWall, offset, startWall,
                                   kind::kLandingStart);
        builders.AddEndHookedRun(at(d), fromWallFirst ? toWall : fromWall, offset, endWall,
                                 kind::kLandingEnd);
    } else {
        builders.AddStartHookedBar(at(c), at(c + 1), offset, startWall, kind::kLandingStart);
        for (int k = c + 2; k + 1 - c < underside; k += 2) {
            if (outline.IsHorizontalEdge(k, k + 1))
                builders.AddStraightBar(at(k), at(k + 1), offset, kind::kLandingMiddle);
        }
        const UcPoint& end = at(d);
        if (outline.IsHorizontalEdge(d - 1, d)) {
            builders.AddEndHookedBar(at(d - 1), end, offset, endWall, kind::kLandingEnd);
        } else {
            const UcPoint probe(end.x - kEndProbeBack, end.y);
            for (int e = 0; e < outline.EdgeCount(); ++e) {
                if (outline.Wrap(e) == outline.Wrap(d - 1))
                    continue;
                if (DoSegmentsIntersect(probe, {probe.x, probe.y + kEndProbeRise}, at(e), at(e + 1),
                                        kProbeTolerance)) {
                    builders.AddEndHookedBar(at(d - 1), end, offset, endWall, kind::kEndHooked);
                    break;
                }
            }
        }
    }
    // Counted without wrapping, as the flight's walks are.
    for (int k = c; k + 1 - c <= underside; k += 2) {
        const bool last = k + 2 - c >= underside;
        builders.AddLandingBottomBars(outline, offset, k, k + 1, std::nullopt, -1, last ? endWall : -1);
        if (!last)
            builders.AddStepBarPair(outline, offset, k, k + 1, k + 2, k + 3);
    }
    return group.bars.GetCount();
}

} // namespace kestrane
