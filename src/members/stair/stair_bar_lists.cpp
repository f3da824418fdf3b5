// The bars of a stair's sections as its drawing and its bar-section page list them: the bars of a typical
// cut, the distinct shapes with their counts, and the bars of one side of a flight.

#include "geometry/extents.h"
#include "members/stair/rb_stair.h"

#include <cmath>

namespace kestrane {

namespace {

namespace kind = stair_bar_kind;

constexpr double kSamePointTolerance = 0.1;

// Tests a numeric range, so a kind numbered between these two constants counts as a step kind too.
bool IsStepKind(int barKind)
{
    return barKind >= kind::kCranked && barKind <= kind::kEndHooked;
}

/// The kinds that a side's list leaves out: the lower bars for the upper side, the upper ones for the
/// lower side.
bool IsSkipped(int barKind, RbStair::BarSide side)
{
    if (side == RbStair::BarSide::Lower)
        return barKind == kind::kFlightMiddle || barKind == kind::kFlightLower;
    if (side == RbStair::BarSide::Upper)
        return barKind >= kind::kFlightMain && barKind <= kind::kFlightEnd;
    return false;
}

// Compares bar by bar at the same index, so the same bars in another order do not match. Kinds and
// lengths play no part, only the points.
bool HaveSamePoints(const std::vector<const StairBar*>& a, const std::vector<const StairBar*>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!IsSamePointList(a[i]->points, b[i]->points, kSamePointTolerance) ||
            a[i]->points.GetCount() != b[i]->points.GetCount())
            return false;
    }
    return true;
}

// Works on a copy whose smallest x and y become 0, so that equal bars from different places can be
// compared: points (500, 200) and (900, 200) become (0, 0) and (400, 0).
StairBar MovedToOrigin(const StairBar& bar)
{
    StairBar copy = bar;
    const Extents box = GetExtents(copy.points);
    for (UcPoint& p : copy.points) {
        p.x -= box.min.x;
        p.y -= box.min.y;
    }
    return copy;
}

StairBar Reversed(StairBar bar)
{
    bar.points.Reverse();
    return bar;
}

} // namespace

// `n` counts from 0 and goes down only on a match. The negated kind always matches; the kind
// itself matches only when it is not a step kind. Answers null when fewer bars match.
const StairBar* RbStair::FindNthBarOfKind(std::span<const StairBar* const> bars, int barKind, int n)
{
    for (const StairBar* bar : bars) {
        const bool matches = bar->barKind == -barKind || (!IsStepKind(barKind) && bar->barKind == barKind);
        if (matches && n-- == 0)
            return bar;
    }
    return nullptr;
}

// The anchor side must agree as well as the shape, so bars of one shape anchored on different
// sides stay separate entries.
StairBar* RbStair::FindShape(UcArrayTemplate<StairBar>& details, const StairBar& bar, int side)
{
    for (StairBar& entry : details) {
        if (entry.detailAnchor == side && IsSameShape(entry, bar))
            return &entry;
    }
    return nullptr;
}

// Compares how far the bar's bottom lies from the second frame point with how far its top lies
// from the third. With those at y 0 and 1500, a bar from 1200 to 1450 gives 1200 > 50 and so
// Lower; a tie or a bar without points gives Upper.
RbStair::BarSide RbStair::GetBarSide(const StairBar& bar, const std::array<UcPoint, 4>& frame) const
{
    if (bar.points.IsEmpty())
        return BarSide::Upper;
    const Extents box = GetExtents(bar.points);
    return std::abs(box.min.y - frame[1].y) > std::abs(box.max.y - frame[2].y) ? BarSide::Lower
                                                                               : BarSide::Upper;
}

// The first cut fills `main`, and each later cut must repeat those bars or the answer is 0 with
// `main` empty. The collected pointers lead into `barGroups`, so they last only as long as its
// bars stay in place.
int RbStair::CollectTypicalBars(int layer, int section, std::vector<const StairBar*>& main,
                                std::vector<const StairBar*>& anchored, BarSide side) const
{
    main.clear();
    anchored.clear();
    const std::optional<std::array<UcPoint, 4>> frame = GetSectionFrame(section, false);
    const StairBarGroupList& list = barGroups[layer][section];
    int result = 0;
    int pairs = 0;
    // Bar groups stand at the odd indices, each after the geometry group of its cut.
    for (int g = 1; g < list.GetCount(); g += 2) {
        const StairBarGroup& group = list[g];
        std::vector<const StairBar*> scratch;
        const bool first = g == 1;
        for (const StairBar& bar : group.bars) {
            if (IsSkipped(bar.barKind, side))
                continue;
            if (bar.barKind >= 0 && !IsStepKind(bar.barKind)) {
                (first ? main : scratch).push_back(&bar);
                continue;
            }
            // Bars of a step kind or a negative kind are gathered from every cut visited and not
            // compared. For a single side they need a section frame; without one none are taken.
            if (side == BarSide::All || (frame && GetBarSide(bar, *frame) == side))
                anchored.push_back(&bar);
        }
        ++pairs;
        if (first) {
            if (group.typical != 0)
                result = group.barCount;
            continue;
        }
        if (!HaveSamePoints(scratch, main)) {
            main.clear();
            return 0;
        }
    }
    // A first group marked typical answers with its own bar count, say 5; otherwise the number of
    // cuts is the answer, so three matching cuts give 3.
    return result != 0 ? result : pairs;
}

// Adds to `details` without clearing it, so counts run on over several calls with the same list,
// and the answer is the size of the whole list.
int RbStair::CollectBarDetails(int layer, int section, std::span<const StairBar> excluded,
                               UcArrayTemplate<StairBar>& details, BarSide side) const
{
    const std::optional<std::array<UcPoint, 4>> frame = GetSectionFrame(section, false);
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    const PartWallPositions walls =
        stair ? GetPartWallPositions(*stair, static_cast<StairPart>(section)) : PartWallPositions{};
    const StairBarGroupList& list = barGroups[layer][section];
    for (int g = 1; g < list.GetCount(); g += 2) {
        for (const StairBar& bar : list[g].bars) {
            if (std::ranges::any_of(excluded, [&](const StairBar& other) { return IsSameShape(other, bar); }))
                continue;
            if (IsSkipped(bar.barKind, side))
                continue;
            if (side != BarSide::All && (!frame || GetBarSide(bar, *frame) != side))
                continue;
            const int anchorSide = GetNeckAnchorSide(bar.barKind, walls.start, walls.end);
            StairBar shape = MovedToOrigin(bar);
            if (StairBar* known = FindShape(details, shape, anchorSide)) {
                ++known->detailCount;
                continue;
            }
            // A bar with no anchored side may be turned end for end, so its reverse counts as the
            // same shape. An anchored bar may not, as its ends differ.
            if (anchorSide == 0) {
                if (StairBar* known = FindShape(details, MovedToOrigin(Reversed(bar)), 0)) {
                    ++known->detailCount;
                    continue;
                }
            }
            shape.detailCount = 1;
            shape.detailAnchor = anchorSide;
            details.Add(std::move(shape));
        }
    }
    return details.GetCount();
}

// `side` must be Lower or Upper: no bar is ever found to be on All, which would empty the list.
// Without a frame the list stays as it is.
int RbStair::KeepBarsOnSide(BarSide side, int section, std::vector<const StairBar*>& bars) const
{
    const std::optional<std::array<UcPoint, 4>> frame = GetSectionFrame(section, false);
    if (!frame)
        return static_cast<int>(bars.size());
    // Running from the back keeps the indices still to be visited valid after an erase.
    for (std::size_t i = bars.size(); i-- > 0;) {
        if (GetBarSide(*bars[i], *frame) != side)
            bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return static_cast<int>(bars.size());
}

} // namespace kestrane
