// How a stair rebar object keeps its bars up to date: the user's data across a regeneration, repeated
// cuts merged, the top layer lifted, and bar ends moved when a setting changes.

#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/offset.h"
#include "geometry/segments.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_soffit.h"

#include <cmath>

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

constexpr double kSamePointTolerance = 0.1;
constexpr double kOnSegmentTolerance = 10;
constexpr double kCollinearTolerance = 1;
// Distance from the soffit to the bar line, used when the flight laps are moved.
constexpr double kBarOffset = 35;
constexpr double kLeadIn = 100;

// The range test relies on the step kinds being numbered without other kinds between them; a
// negated kind is tested as it stands, not by its size.
bool IsStepKind(int barKind)
{
    return barKind >= kind::kCranked && barKind <= kind::kEndHooked;
}

// Kind and both lengths must agree exactly, while the points may differ within the tolerance.
bool AreBarsEqual(const StairBar& a, const StairBar& b)
{
    return a.barKind == b.barKind && a.lengthL1 == b.lengthL1 && a.lengthR1 == b.lengthR1 &&
           IsSamePointList(a.points, b.points, kSamePointTolerance) &&
           a.points.GetCount() == b.points.GetCount();
}

/// The geometry groups of a list and the bar group after each.
template <class Visit>
void ForEachPair(StairBarGroupList& list, Visit visit)
{
    // Steps by two, so even indices are geometry and odd ones bars; a last group without a partner
    // is not visited.
    for (int i = 0; i + 1 < list.GetCount(); i += 2)
        visit(list[i], list[i + 1]);
}

template <class Visit>
void ForEachBarGroup(StairBarGroupList& list, Visit visit)
{
    ForEachPair(list, [&](StairBarGroup&, StairBarGroup& bars) { visit(bars); });
}

/// The sections that the flight settings reach, by stair type.
std::vector<int> FlightSections(const QoStair& stair)
{
    switch (stair.GetStairType()) {
    case StairType::A:
        return {0, 2};
    case StairType::B:
        return {0};
    case StairType::C:
        return stair.GetTypeKind() == StairTypeKind::Return ? std::vector<int>{0, 2} : std::vector<int>{0};
    case StairType::Unchosen:
        break;
    }
    return {};
}

} // namespace

// `n` counts from 0 among the groups whose first bar has the kind, and a negative `start` means
// the beginning. An empty group counts as kind -1. Geometry groups are searched as well, since the
// loop visits every index.
StairBarGroup* RbStair::FindGroupByFirstKind(StairBarGroupList& list, int barKind, int n, int start)
{
    for (int i = std::max(start, 0); i < list.GetCount(); ++i) {
        const StairBarGroup& group = list[i];
        const int first = group.bars.IsEmpty() ? -1 : group.bars[0].barKind;
        if (first == barKind && n-- == 0)
            return &list[i];
    }
    return nullptr;
}

// Finds the group by its address, so it must be an element of this list and not a copy. The last
// group has no partner and gives null.
StairBarGroup* RbStair::GetPartnerGroup(StairBarGroupList& list, const StairBarGroup* group)
{
    for (int i = 0; i + 1 < list.GetCount(); ++i) {
        if (&list[i] == group)
            return &list[i + 1];
    }
    return nullptr;
}

StairBar* RbStair::FindBarByKind(StairBarGroup& group, int barKind)
{
    for (StairBar& bar : group.bars) {
        if (bar.barKind == barKind)
            return &bar;
    }
    return nullptr;
}

// Counts the bars of the same kind before this one: among kinds 2, 4, 2 the third bar gives 1. The
// bar is known by its address, so it must lie in the span itself; one from elsewhere gives the
// count of its kind less one.
int RbStair::GetKindOrdinal(std::span<const StairBar> bars, const StairBar& bar)
{
    int before = 0;
    for (const StairBar& each : bars) {
        if (&each == &bar)
            return before;
        if (each.barKind == bar.barKind)
            ++before;
    }
    return before - 1;
}

// Index -1 asks for the middle between the first and last positions, not the average of all: 100,
// 300 and 800 give 450. An empty group or an invalid index gives 0.
double RbStair::GetGroupPosition(const StairBarGroup& group, int index)
{
    const UcArrayTemplate<int>& positions = group.positions;
    if (index == -1) {
        if (positions.IsEmpty())
            return 0;
        return positions.GetCount() > 1 ? (positions.GetFirst() + positions.GetLast()) / 2.0
                                        : positions.GetFirst();
    }
    return positions.IsValidIndex(index) ? positions[index] : 0;
}

// Bars are compared in their order. Positions and bar counts of the groups are left out, which
// lets cuts at different places be found equal.
bool AreGroupsEqual(const StairBarGroup& a, const StairBarGroup& b)
{
    if (a.bars.GetCount() != b.bars.GetCount())
        return false;
    for (int i = 0; i < a.bars.GetCount(); ++i) {
        if (!AreBarsEqual(a.bars[i], b.bars[i]))
            return false;
    }
    return true;
}

// Old and new bars are matched by index alone, so the data fits only if the regeneration kept the
// order. At the first count that differs it stops with false, and the bars handled before that
// keep the data already copied.
bool RbStair::RestoreBarData(const StairBarGroupLists& saved)
{
    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (int section = 0; section < kSectionCount; ++section) {
            StairBarGroupList& list = barGroups[layer][section];
            const StairBarGroupList& old = saved[layer][section];
            if (list.GetCount() != old.GetCount())
                return false;
            for (int g = 0; g < list.GetCount(); ++g) {
                StairBarGroup& group = list[g];
                const StairBarGroup& was = old[g];
                if (group.bars.GetCount() != was.bars.GetCount())
                    return false;
                for (int b = 0; b < group.bars.GetCount(); ++b)
                    group.bars[b].CopyFrom(was.bars[b]);
            }
        }
    }
    return true;
}

// Compares only the last cut with the one before it, so it has to run after each cut is added; an
// equal cut further back is not found. With six groups it compares 2 with 4 and 3 with 5, and on a
// match four groups remain.
void RbStair::MergeRepeatedCut(StairBarGroupList& list) const
{
    const int n = list.GetCount();
    if (n < 4)
        return;
    StairBarGroup& bars = list[n - 3];
    const StairBarGroup& newBars = list[n - 1];
    if (!AreGroupsEqual(list[n - 4], list[n - 2]) || !AreGroupsEqual(bars, newBars))
        return;
    // The surviving group takes the new cut's position and count before the list is rebuilt,
    // because `bars` and `newBars` refer to elements of the old list.
    bars.positions.Add(newBars.positions.IsEmpty() ? 0 : newBars.positions.GetFirst());
    ++bars.barCount;
    StairBarGroupList kept;
    for (int i = 0; i < n - 2; ++i)
        kept.Add(std::move(list[i]));
    list = std::move(kept);
}

// Lifts the bars in place, so a second call on the same group would lift them again. A slab of 150
// with a cover of 20 gives a lift of 110.
void RbStair::PlaceTopLayerBars(StairBarGroup& bars, int section, int cover) const
{
    const double lift = GetSlabThickness() - 2.0 * cover;
    // When the top layer repeats the bottom one, no bars are dropped and negative kinds keep their
    // sign.
    const bool same = IsTopSameAsBottom(section, false);
    if (!same) {
        for (int i = 0; i < bars.bars.GetCount(); ++i) {
            if (bars.bars[i].barKind != kind::kStepEnd)
                continue;
            // The bottom bars before the flight's own end stay with the bottom layer.
            UcArrayTemplate<StairBar> rest;
            for (int k = i + 1; k < bars.bars.GetCount(); ++k)
                rest.Add(bars.bars[k]);
            bars.bars = std::move(rest);
            break;
        }
    }
    // Step bars stay where they are. A negative kind is not lifted either, it only turns positive
    // when the layers differ; the remaining bars go up.
    for (StairBar& bar : bars.bars) {
        if (IsStepKind(bar.barKind))
            continue;
        if (bar.barKind < 0) {
            if (!same)
                bar.barKind = -bar.barKind;
            continue;
        }
        for (UcPoint& p : bar.points)
            p.y += lift;
    }
}

// Reads the geometry group as the upper outline in bar 0 and the wall lines in bars 2 and 3, for
// start and end. Positions are measured from the end of the upper outline, which does not move, so
// repeated calls give the same result.
void RbStair::MoveWallEnds(int section, bool atStart)
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair)
        return;
    const PartWallPositions walls = GetPartWallPositions(*stair, static_cast<StairPart>(section));
    const int wall = atStart ? walls.start : walls.end;
    // An open end has no wall to move to.
    if (wall < 0)
        return;
    for (auto& layer : barGroups) {
        ForEachPair(layer[section], [&](StairBarGroup& geometry, StairBarGroup& bars) {
            if (geometry.bars.GetCount() < 4 || geometry.bars[0].points.GetCount() < 2 ||
                geometry.bars[1].points.GetCount() < 2)
                return;
            StairBar& line = geometry.bars[atStart ? 2 : 3];
            if (line.points.GetCount() < 2)
                return;
            const PointList& upper = geometry.bars[0].points;
            const double x0 = atStart ? upper.GetFirst().x : upper.GetLast().x;
            // Walls lie outward from the outline, to the left at the start and to the right at the
            // end. For an end at x 3000 with a thickness of 200 and an embedment of 150, the wall
            // line goes to 3200 and the bar end to 3150.
            const double sign = atStart ? -1 : 1;
            for (UcPoint& p : line.points)
                p.x = x0 + sign * GetWallThickness(wall);
            const double barEnd = x0 + sign * GetWallEmbedment(wall);
            for (StairBar& bar : bars.bars) {
                const int k = bar.barKind;
                const bool anchored =
                    atStart ? (k == kind::kStartHooked || k == kind::kLandingStart || k == kind::kFlightLower)
                            : (k == kind::kEndHooked || k == kind::kLandingEnd || k == kind::kFlightMain ||
                               k == kind::kFlightEnd);
                // A bar of two points has no separate hook leg; moving both of its points would
                // collapse it to one x.
                if (!anchored || bar.points.GetCount() <= 2)
                    continue;
                const int n = bar.points.GetCount();
                // Both points of the hook leg get the same x, which keeps the leg upright while
                // the rest of the bar stays in place.
                for (const int i : atStart ? std::array{0, 1} : std::array{n - 2, n - 1})
                    bar.points[i].x = barEnd;
            }
        });
    }
}

void RbStair::ApplyWallSettings()
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair)
        return;
    std::vector<int> sections;
    // Only sections that the stair type uses are visited; an unchosen type leaves the list empty
    // and nothing moves.
    switch (stair->GetStairType()) {
    case StairType::A:
        sections = {0, 1, 2, 3};
        break;
    case StairType::B:
        sections = {0};
        break;
    case StairType::C:
        sections =
            stair->GetTypeKind() == StairTypeKind::Return ? std::vector<int>{0, 2} : std::vector<int>{0};
        break;
    case StairType::Unchosen:
        break;
    }
    for (const int section : sections) {
        MoveWallEnds(section, true);
        MoveWallEnds(section, false);
    }
}

// Sets the lap between the lower flight bar and the bar that carries on up the flight, from the
// soffit rebuilt out of each cut's geometry. A top layer that repeats the bottom is skipped, and
// so is a cut without a soffit.
void RbStair::MoveFlightLapBars(int section)
{
    const double t = GetSlabThickness();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layer == 1 && IsTopSameAsBottom(section, false))
            continue;
        ForEachPair(barGroups[layer][section], [&](StairBarGroup& geometry, StairBarGroup& bars) {
            if (geometry.bars.GetCount() < 2)
                return;
            const std::optional<FlightSoffit> soffit =
                FindFlightSoffit(geometry.bars[0].points, geometry.bars[1].points, t);
            if (!soffit)
                return;
            const UcPoint& a = soffit->start;
            const UcPoint& b = soffit->end;
            const double angle = soffit->angle;
            // The level lead-in before the soffit makes its start a corner, so the second point of
            // the offset line is where the bar line turns into the flight.
            const PointList offset = OffsetPolyline(PointList{{a.x - kLeadIn, a.y}, a, b}, kBarOffset);
            if (offset.GetCount() < 2)
                return;
            UcPoint p = offset[1];
            UcPoint q1 = GetPolarPoint(p, angle, bottomClearance);
            // The continuing bar starts at `q1` and the lower bar ends at `q2`. With a clearance
            // of 300 and a lap length of 400 they lie 300 and 700 along the slope, so the bars
            // overlap by 400.
            UcPoint q2 = GetPolarPoint(p, angle, bottomClearance + lapLength1);
            if (layer == 1) {
                // The top layer's line lies higher by the thickness less both offsets: a slab of
                // 150 gives 80.
                for (UcPoint* moved : {&p, &q1, &q2})
                    moved->y += t - 2 * kBarOffset;
            }
            for (StairBar& bar : bars.bars) {
                PointList& pts = bar.points;
                // Only a leg already on the line through `p` is changed. The new end lies on that
                // line too, so a later call finds the same leg again.
                if (bar.barKind == kind::kFlightLower && pts.GetCount() > 3 &&
                    IsCollinear3P(p, pts[2], pts[3], kCollinearTolerance))
                    pts[3] = q2;
                else if ((bar.barKind == kind::kFlightMain || bar.barKind == kind::kFlightLapEnd) &&
                         pts.GetCount() > 2 && IsCollinear3P(p, pts[0], pts[1], kCollinearTolerance))
                    pts[0] = q1;
            }
        });
    }
}

void RbStair::ApplyFlightLap()
{
    if (const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0)) {
        // An unchosen stair type has no flight sections, so nothing is moved.
        for (const int section : FlightSections(*stair))
            MoveFlightLapBars(section);
    }
}

// Applies to type A only, in sections 0 and 2. The level last leg is measured afresh from its
// corner, so repeated calls do not add up: a corner at x 2500 and a length of 400 put the end at
// 2900.
void RbStair::ApplyLapLength2()
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair || stair->GetStairType() != StairType::A)
        return;
    for (const int section : {0, 2}) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (layer == 1 && IsTopSameAsBottom(section, false))
                continue;
            ForEachBarGroup(barGroups[layer][section], [&](StairBarGroup& bars) {
                for (StairBar& bar : bars.bars) {
                    PointList& p = bar.points;
                    // A last leg that is not exactly level is left alone, since changing x by
                    // itself would alter its slope.
                    if (bar.barKind == kind::kFlightLapEnd && p.GetCount() == 3 && p[1].y == p[2].y)
                        p[2].x = p[1].x + lapLength2;
                }
            });
        }
    }
}

// Applies to type A only, in sections 1 and 3. Only the x of the end bar's first point changes.
void RbStair::ApplyLapLength3()
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair || stair->GetStairType() != StairType::A)
        return;
    for (const int section : {1, 3}) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (layer == 1 && IsTopSameAsBottom(section, false))
                continue;
            ForEachBarGroup(barGroups[layer][section], [&](StairBarGroup& bars) {
                for (int i = 0; i + 1 < bars.bars.GetCount(); ++i) {
                    const StairBar& fromWall = bars.bars[i];
                    StairBar& toWall = bars.bars[i + 1];
                    // The pair counts only when the end bar comes directly after the start bar. If
                    // the start bar ends at x 3000 and the lap is 500, the end bar begins at 2500.
                    if (fromWall.barKind != kind::kLandingStart || toWall.barKind != kind::kLandingEnd ||
                        fromWall.points.IsEmpty() || toWall.points.IsEmpty())
                        continue;
                    // The bar to the end wall starts where it overlaps the other by lap length 3.
                    toWall.points[0].x = fromWall.points.GetLast().x - lapLength3;
                }
            });
        }
    }
}

// Needs no stair member: it runs over every layer and section and picks the bars by their kind and
// form.
void RbStair::ApplyStepLegs()
{
    for (auto& layer : barGroups) {
        for (StairBarGroupList& list : layer) {
            ForEachBarGroup(list, [&](StairBarGroup& bars) {
                for (StairBar& bar : bars.bars) {
                    PointList& p = bar.points;
                    // The middle leg must be upright, as both outer legs are measured from its x.
                    if ((bar.barKind != kind::kCranked && bar.barKind != kind::kCrankedSwapped) ||
                        p.GetCount() != 4 || p[1].x != p[2].x)
                        continue;
                    // The two kinds use the leg lengths the opposite way round. With length 1 at
                    // 600, length 2 at 300 and the middle leg at x 1000, a cranked bar runs from
                    // 700 to 1600 and a swapped one from 400 to 1300.
                    const bool cranked = bar.barKind == kind::kCranked;
                    p[0].x = p[1].x - (cranked ? stepLegLength2 : stepLegLength1);
                    p[3].x = p[2].x + (cranked ? stepLegLength1 : stepLegLength2);
                }
            });
        }
    }
}

} // namespace kestrane
