/*
 * Builds the polylines of a stair's bars in the section plane and collects them in one group. The
 * methods take corners of the concrete, shift them inward by an offset or cover, lengthen them by
 * laps, clearances or wall embedment read from the stair, and pass the result to `Add`. A corner
 * or edge that cannot be worked out leads to no bar rather than an error. Order matters:
 * `AddLandingTopBar` changes the kinds of bars already in the group, and `CopyBarsToTop` copies
 * what a group holds at that moment.
 */
#include "members/stair/stair_bar_builders.h"

#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/segments.h"
#include "members/stair/rb_stair.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

/// The extra point put before a flight's corner points, so that the offset starts square.
constexpr double kLeadIn = 100;
constexpr double kProjectTolerance = 0.1;
constexpr double kCrossTolerance = 0.1;
/// A kind-2 bar's long leg may end this far beyond the concrete, and run this far out of it.
constexpr double kLegOverrun = 190;
constexpr double kLegOutside = 40;
constexpr double kTopProbeRise = 1000;
constexpr int kTopProbeOffset = 50;
constexpr int kBottomProbeOffset = -100;
/// `FindOppositeEdge`'s offset for a probe 100 left of the edge's start.
constexpr int kProbeLeftOfStart = 10100;
constexpr double kLevelTolerance = 1;
/// A landing bar shorter than this at an end wall is left out.
constexpr double kShortestEndBar = 200;
constexpr double kLandingStepGap = 50;

UcPoint Moved(const UcPoint& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy};
}

PointList OffsetCorners(std::initializer_list<UcPoint> corners, double offset)
{
    return OffsetPolyline(PointList(corners), offset);
}

} // namespace

StairBarBuilders::StairBarBuilders(const RbStair& rebar, StairBarGroup& group) : rebar_(rebar), group_(group)
{
}

// The other fields keep their defaults, so the end lengths come from the polyline, and the
// polyline is not stored unless `keepPoints` is set later.
void StairBarBuilders::Add(PointList points, int barKind)
{
    StairBar bar;
    bar.barKind = barKind;
    bar.points = std::move(points);
    group_.bars.Add(std::move(bar));
}

double StairBarBuilders::Embedment(int wall) const
{
    return rebar_.GetWallEmbedment(wall);
}

// `at` must be the bar's current end on the chosen side, since the hook point becomes the new
// outermost point. With `at` = (0, 100) and a hook of 150, the point is (0, -50). A hook length of
// 0 or less leaves the bar without one.
void StairBarBuilders::AddHookBelow(PointList& points, const UcPoint& at, int wall, bool atStart) const
{
    const int hook = rebar_.GetHookBelow(wall);
    if (hook <= 0)
        return;
    const UcPoint below(at.x, at.y - hook);
    if (atStart)
        points.InsertAt(0, below);
    else
        points.Add(below);
}

// The cover shortens both ends: from x 0 to 3000 with a cover of 30, the bar runs from 30 to 2970.
void StairBarBuilders::AddStraightBar(const UcPoint& p, const UcPoint& q, double dy, int barKind)
{
    Add({{p.x + rebar_.stairCover, p.y + dy}, {q.x - rebar_.stairCover, q.y + dy}}, barKind);
}

// The start passes `p` by the embedment to reach into the wall; only the free end keeps the cover.
void StairBarBuilders::AddStartHookedBar(const UcPoint& p, const UcPoint& q, double dy, int wall, int barKind)
{
    const UcPoint s(p.x - Embedment(wall), p.y + dy);
    PointList points{s, {q.x - rebar_.stairCover, q.y + dy}};
    AddHookBelow(points, s, wall, true);
    Add(std::move(points), barKind);
}

void StairBarBuilders::AddEndHookedBar(const UcPoint& p, const UcPoint& q, double dy, int wall, int barKind)
{
    const UcPoint s(p.x + rebar_.stairCover, p.y + dy);
    // The end takes its height from `s`, so the bar is level even if `q` lies at another height
    // than `p`.
    const UcPoint e(q.x + Embedment(wall), s.y);
    PointList points{s, e};
    AddHookBelow(points, e, wall, false);
    Add(std::move(points), barKind);
}

// `dx` is measured from `p`, not from the embedded start. With `p.x` = 1000, `dx` = 800 and an
// embedment of 200, the bar runs from 800 to 1800. The unhooked end is returned.
UcPoint StairBarBuilders::AddStartHookedRun(const UcPoint& p, double dx, double dy, int wall, int barKind)
{
    const UcPoint s(p.x - Embedment(wall), p.y + dy);
    const UcPoint end(p.x + dx, s.y);
    PointList points{s, end};
    AddHookBelow(points, s, wall, true);
    Add(std::move(points), barKind);
    return end;
}

// Mirrors `AddStartHookedRun`: `dx` runs back from `q`, and the returned point is the unhooked
// start.
UcPoint StairBarBuilders::AddEndHookedRun(const UcPoint& q, double dx, double dy, int wall, int barKind)
{
    const UcPoint start(q.x - dx, q.y + dy);
    const UcPoint e(q.x + Embedment(wall), q.y + dy);
    PointList points{start, e};
    AddHookBelow(points, e, wall, false);
    Add(std::move(points), barKind);
    return start;
}

// Runs from the wall along p-q, bends at the offset corner and goes up the flight by `lapLength1`
// + `bottomClearance`; 500 and 50 put its end 550 past the bend. The angle can come from the
// unshifted corners because an offset edge stays parallel.
void StairBarBuilders::AddFlightStartBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset,
                                         int wall, int barKind)
{
    const double angle = GetAngle(q, r);
    const PointList line = OffsetCorners({p, q, r}, offset);
    if (line.GetCount() < 2)
        return;
    const UcPoint s = Moved(line[0], -Embedment(wall), 0);
    PointList points{s, line[1], GetPolarPoint(line[1], angle, rebar_.lapLength1 + rebar_.bottomClearance)};
    AddHookBelow(points, s, wall, true);
    Add(std::move(points), barKind);
}

void StairBarBuilders::AddFlightEndBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset,
                                       int wall, int barKind)
{
    const double angle = GetAngle(p, q);
    const PointList line = OffsetCorners({Moved(p, -kLeadIn, 0), p, q, r}, offset);
    // The lead-in point moves the indices by one: `line[1]` belongs to `p`, `line[2]` to `q` and
    // `line[3]` to `r`. All four must be there before they are read.
    if (line.GetCount() < 4)
        return;
    const UcPoint e = Moved(line[3], Embedment(wall), 0);
    PointList points{GetPolarPoint(line[1], angle, rebar_.bottomClearance), line[2], e};
    AddHookBelow(points, e, wall, false);
    Add(std::move(points), barKind);
}

// Starts like `AddFlightEndBar` but stops `lapLength2` past the bend, without reaching `r`. The
// corner `r` is still needed, because it decides where the offset line bends at `q`.
void StairBarBuilders::AddFlightLapEndBar(const UcPoint& p, const UcPoint& q, const UcPoint& r, double offset,
                                          int barKind)
{
    const double angle = GetAngle(p, q);
    const PointList line = OffsetCorners({Moved(p, -kLeadIn, 0), p, q, r}, offset);
    if (line.GetCount() < 4)
        return;
    Add({GetPolarPoint(line[1], angle, rebar_.bottomClearance), line[2],
         Moved(line[2], rebar_.lapLength2, 0)},
        barKind);
}

void StairBarBuilders::AddFlightHookedLapBar(const UcPoint& p, const UcPoint& q, const UcPoint& r,
                                             double offset, int barKind)
{
    const PointList line = OffsetCorners({Moved(p, -kLeadIn, 0), p, q, r}, offset);
    if (line.GetCount() < 4)
        return;
    // Here the sloping part is q-r, so the angle is taken there and the lap is laid out from
    // `line[2]`.
    const double angle = GetAngle(q, r);
    // The bar runs into the lower support by the cover, and hooks down there.
    const UcPoint start(p.x - rebar_.stairCover, line[1].y);
    const int hook = rebar_.GetBarHookLength(1, rebar_.generatingLayer == 1);
    Add({{start.x, start.y - hook},
         start,
         line[2],
         GetPolarPoint(line[2], angle, rebar_.lapLength1 + rebar_.bottomClearance)},
        barKind);
}

// Makes an upright with a level leg at each end. Only the heights of `p` and `q` count, as both
// take their x from `base`. With `dir` 1 the first leg goes left and the last goes right: an
// upright at x 1000 with a first leg of 300 starts at 700. `kCranked` puts `stepLegLength1` last,
// other kinds put it first. The outline may be null, which skips the check of the last leg.
void StairBarBuilders::AddStepBar(UcPoint p, UcPoint q, const UcPoint& base, double dx, double dy, int dir,
                                  const CutOutline* outline, int barKind)
{
    p = {base.x + dx, p.y + dy};
    q = {base.x + dx, q.y - dy};
    const bool longLast = barKind == kind::kCranked;
    const double firstLeg = longLast ? rebar_.stepLegLength2 : rebar_.stepLegLength1;
    const double lastLeg = longLast ? rebar_.stepLegLength1 : rebar_.stepLegLength2;
    UcPoint first(p.x - dir * firstLeg, p.y);
    UcPoint last(q.x + dir * lastLeg, q.y);
    if (outline && barKind == kind::kCranked) {
        const PointList& points = outline->Points();
        std::optional<UcPoint> crossing;
        // Stops at the first outline edge that the last leg crosses. If there is none, the legs
        // stay as they are.
        for (int k = 0; k < outline->EdgeCount() && !crossing; ++k) {
            if (DoSegmentsIntersect(q, last, outline->At(k), outline->At(k + 1), kCrossTolerance))
                crossing = GetLineIntersection(q, last, outline->At(k), outline->At(k + 1));
        }
        if (crossing) {
            double largest = points[0].x;
            for (const UcPoint& v : points)
                largest = std::max(largest, v.x);
            // Swaps the leg lengths when the last leg sticks out too far. If it leaves the outline
            // at x 2000, an end at 2030 is kept, while one at 2050 exceeds the 40 allowed. The
            // kind changes as well, so that it still tells which leg is which.
            if (last.x > largest + kLegOverrun || GetDistance(*crossing, last) > kLegOutside) {
                first = {p.x - dir * rebar_.stepLegLength1, p.y};
                last = {q.x + dir * rebar_.stepLegLength2, q.y};
                barKind = kind::kCrankedSwapped;
            }
        }
    }
    Add({first, p, q, last}, barKind);
}

// Adds bars only where p-q and r-s meet like a step, each going its own way from the upright q-r.
// Level edges from 0 to 1000 and from 1000 to 2000 qualify; if the second ran back from 1000 to 0,
// `p` would project onto it and nothing is added.
void StairBarBuilders::AddStepBarPair(const CutOutline& outline, double dy, int b, int i, int j, int k)
{
    const UcPoint& p = outline.At(b);
    const UcPoint& q = outline.At(i);
    const UcPoint& r = outline.At(j);
    const UcPoint& s = outline.At(k);
    if (!IsProjectionOnSegment(q, r, s, kProjectTolerance) ||
        !IsProjectionOnSegment(r, p, q, kProjectTolerance) ||
        IsProjectionOnSegment(p, r, s, kProjectTolerance) ||
        IsProjectionOnSegment(s, p, q, kProjectTolerance))
        return;
    // One bar stands on each side of the upright, a cover away from it, with the leg lengths
    // exchanged between them.
    AddStepBar(q, r, r, rebar_.stairCover, dy, 1, nullptr, kind::kCranked);
    AddStepBar(q, r, q, -rebar_.stairCover, dy, 1, nullptr, kind::kCrankedSwapped);
}

void StairBarBuilders::AddLandingTopBar(const CutOutline& outline, int i, int b, int c, double cover,
                                        int wall, int barKind)
{
    // The last bar in the group keeps its kind. This comes before the early returns, so the
    // earlier bars are relabelled even when no top bar follows.
    for (int n = 0; n + 1 < group_.bars.GetCount(); ++n) {
        StairBar& bar = group_.bars[n];
        bar.barKind = bar.barKind == kind::kFlightLower ? kind::kStartHooked : kind::kStraight;
    }
    const std::optional<OutlineEdge> above =
        outline.FindOppositeEdge(i, i + 1, kTopProbeOffset, kTopProbeRise);
    if (!above)
        return;
    // The bar starts in the wall, left of the landing, whichever way the outline runs.
    const auto [left, right] = std::minmax(outline.At(above->start), outline.At(above->end),
                                           [](const UcPoint& a, const UcPoint& b) { return a.x < b.x; });
    const UcPoint u = Moved(left, 0, -cover);
    const UcPoint v = Moved(right, 0, -cover);
    // The rise from the bottom bar layer to the top one, with the cover taken off at both faces:
    // 150 thick with a cover of 30 gives 90.
    const double lift = rebar_.GetSlabThickness() - 2 * cover;
    const LineSegment flight = OffsetSegment(outline.At(b), outline.At(c), cover);
    const UcPoint f0 = Moved(flight.start, 0, lift);
    const UcPoint f1 = Moved(flight.end, 0, lift);
    // The bend lies where the landing's top line meets the raised flight line. Both are extended
    // without limit, as the segments themselves need not touch.
    const std::optional<UcPoint> x = GetLineIntersection(u, v, f0, f1, LineExtent::Infinite, kCrossTolerance);
    if (!x)
        return;
    const UcPoint s = Moved(u, -Embedment(wall), 0);
    PointList points{s, *x};
    AddHookBelow(points, s, wall, true);
    PointList lap = OffsetCorners({Moved(outline.At(b), -kLeadIn, 0), outline.At(b), outline.At(c)}, cover);
    // Only the offset corner at `b` is needed, hence two points. Without it the bar ends at the
    // bend.
    if (lap.GetCount() >= 2) {
        const UcPoint second = Moved(lap[1], 0, lift);
        points.Add(GetPolarPoint(second, GetAngle(f0, f1), rebar_.bottomClearance + rebar_.lapLength1));
    }
    Add(std::move(points), barKind);
}

void StairBarBuilders::AddLandingBottomBars(const CutOutline& outline, double cover, int i, int j,
                                            std::optional<OutlineEdge> skip, int startWall, int endWall)
{
    const std::optional<OutlineEdge> above =
        outline.FindOppositeEdge(i, j, kBottomProbeOffset, kTopProbeRise, skip);
    if (!above)
        return;
    UcPoint u = outline.At(above->start);
    UcPoint v = outline.At(above->end);
    const double thickness = rebar_.GetSlabThickness();
    // An edge one slab thickness away ends the work here, the step bar included. For a slab of
    // 150, an edge at 150.8 stops and one at 152 goes on.
    if (std::abs(GetDistanceToLine(u, outline.At(i), outline.At(j)) - thickness) <= kLevelTolerance)
        return;
    u.y -= cover;
    v.y -= cover;
    v.x = outline.At(j).x;
    const double w = GetDistance(u, v);
    const bool hasEnd = endWall >= 0;
    // Without an end wall there must be room for a step leg, the gap and both covers: a leg of 300
    // and a cover of 30 need more than 300 + 50 + 60 = 410. A negative wall number means no wall.
    const double needed =
        hasEnd ? kShortestEndBar : rebar_.stepLegLength1 + kLandingStepGap + 2 * rebar_.stairCover;
    if (w > needed) {
        // A start wall takes precedence when both walls are given, although the length limit above
        // follows the end wall.
        if (startWall >= 0)
            AddStartHookedBar(u, v, 0, startWall, kind::kStartHooked);
        else if (hasEnd)
            AddEndHookedBar(u, v, 0, endWall, kind::kEndHooked);
        else
            AddStraightBar(u, v, 0, kind::kStraight);
    }
    std::optional<OutlineEdge> step = outline.FindOppositeEdge(i, j, kProbeLeftOfStart, thickness + 1);
    if (!step)
        step = outline.FindOppositeEdge(i, j, kTopProbeOffset, thickness + 1);
    if (!step)
        return;
    const UcPoint& found = outline.At(step->end);
    const UcPoint& before = outline.At(step->end - 1);
    // Tested apart from the landing bar, so a step bar can be added where that one was too short.
    // `u` is already lowered by the cover, which is why `dy` is 0.
    if (IsPointOnSegment(u, before, found, kLevelTolerance) && GetDistance(u, v) > kShortestEndBar)
        AddStepBar(u, found, found, rebar_.stairCover, 0, 1, &outline, kind::kCranked);
}

void StairBarBuilders::OffsetBar(StairBar& bar, double thickness, double cover)
{
    // A negative kind marks a bar that stays at its height. The mark is used up here, so a second
    // call would move the bar.
    if (bar.barKind < 0) {
        bar.barKind = -bar.barKind;
        return;
    }
    for (UcPoint& p : bar.points)
        p.y += thickness - 2 * cover;
}

void StairBarBuilders::CopyBarsToTop(const StairBarGroup& bars, StairBarGroup& top, double thickness)
{
    constexpr double kBarCover = 35;
    for (const StairBar& bar : bars.bars) {
        if (bar.barKind >= kind::kCranked && bar.barKind <= kind::kEndHooked)
            continue;
        StairBar copy = bar;
        // Works on the copy, so the source group keeps its heights and kinds. With the fixed cover
        // of 35, a thickness of 150 raises the bar by 80.
        OffsetBar(copy, thickness, kBarCover);
        top.bars.Add(std::move(copy));
    }
}

} // namespace kestrane
