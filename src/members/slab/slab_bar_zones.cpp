/*
 * Gathers the regions of the first slab member into groups, for a deck role or for the top or
 * bottom face, and has each group build its strips. Both collectors draw groups from Grow until it
 * finds nothing more, handing one list of used regions from call to call. A grown group is sorted
 * and given its bar direction before its strips are built. The face collector then adds leftover
 * panels singly and joins groups until a pass changes nothing. Without a slab the output list ends
 * up empty.
 */
#include "members/slab/rb_4slab.h"

#include "geometry/angles.h"
#include "geometry/extents.h"

namespace kestrane {

namespace {

constexpr double kTenthDegree = 0.1 * kDegree;
/// How far beyond the widest support a neighbour's edge may still lie.
constexpr double kSharedEdgeTolerance = 10;

/// What a join of two groups needs in any case: straight-bar types, one bar direction, and outlines
/// within reach of each other. A pair that lacks it is not tested further.
bool MayJoin(const CSlabRegionGroup& a, const CSlabRegionGroup& b, const Extents& boxA, const Extents& boxB)
{
    if (!a.IsSpecialType() || !b.IsSpecialType())
        return false;
    if (CompareDirections(a.barAngle, b.barAngle, kTenthDegree) == DirectionMatch::None)
        return false;
    // The tolerance comes on top of the first group's own maxGap; the second group's is not
    // consulted. With maxGap 400 the boxes may stand 410 apart: a box ending at 1000 reaches one
    // that starts at 1410, but not one at 1411.
    const double gap = a.maxGap + kSharedEdgeTolerance;
    return boxA.min.x - gap <= boxB.max.x && boxB.min.x - gap <= boxA.max.x && boxA.min.y - gap <= boxB.max.y &&
           boxB.min.y - gap <= boxA.max.y;
}

Extents BoxOf(const CSlabRegionGroup& group)
{
    UcPoint min;
    UcPoint max;
    group.GetExtents(min, max);
    return {min, max};
}

/// The deck roles from which the groups run along the long span.
constexpr int kFirstLongDeckRole = 14;
/// The roles whose deck groups are cut into zone strips.
constexpr std::array kZoneStripRoles{14, 15};

} // namespace

void Rb4Slab::CollectDeckZones(int barKind, int direction, SlabRegionGroupList& out) const
{
    out.clear();
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return;
    // Here direction carries the level mode, and the turn follows from the role instead: 13 gives
    // 0, 14 gives 1. The same turn has to serve Grow, SortAlong and SetBarDirection.
    const int quarterTurn = barKind >= kFirstLongDeckRole ? 1 : 0;
    SlabRegionUseList used;
    while (true) {
        auto group = std::make_unique<CSlabRegionGroup>(slabOptions.continuityLimit, shopOptions.zoneTol,
                                                        shopOptions.minZone, slab->angleTol);
        if (group->Grow(*slab, quarterTurn, static_cast<SlabLevelMode>(direction), barKind, used) == 0)
            break;
        group->SortAlong(quarterTurn != 0);
        group->SetBarDirection(quarterTurn != 0);
        if (std::ranges::find(kZoneStripRoles, barKind) != kZoneStripRoles.end())
            group->BuildStrips();
        else
            group->BuildRegionStrips();
        out.push_back(std::move(group));
    }
}

void Rb4Slab::CollectFaceZones(int direction, bool topFace, SlabRegionGroupList& out) const
{
    out.clear();
    const Qo4Slab* slab = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!slab)
        return;
    const SlabLevelMode level = topFace ? SlabLevelMode::Top : SlabLevelMode::Bottom;
    const auto newGroup = [&] {
        return std::make_unique<CSlabRegionGroup>(slabOptions.continuityLimit, shopOptions.zoneTol,
                                                  shopOptions.minZone, slab->angleTol);
    };
    // Chains of regular panels.
    SlabRegionUseList used;
    while (true) {
        auto group = newGroup();
        if (group->Grow(*slab, direction, level, -1, used) == 0)
            break;
        group->SortAlong(direction != 0);
        group->SetBarDirection(direction != 0);
        if (group->HasStandardBars(direction, topFace ? 1 : 0))
            group->BuildMergedStrip();
        else
            group->BuildStrips();
        out.push_back(std::move(group));
    }
    // The irregular panels, each by itself.
    for (CSlabRegion* region : static_cast<const CSlabRegionPtrArray&>(*slab)) {
        if (used.Contains(region) || region->IsDeck())
            continue;
        auto group = newGroup();
        group->push_back(region);
        group->SetBarDirection(direction != 0);
        group->BuildStrips();
        out.push_back(std::move(group));
    }
    // Groups whose bars run on into each other become one, pass by pass.
    for (bool joined = true; joined;) {
        // Each join takes one group off the list, so the passes come to an end. A box keeps the
        // same index as its group throughout.
        joined = false;
        std::vector<Extents> boxes;
        for (const auto& group : out)
            boxes.push_back(BoxOf(*group));
        for (std::size_t p = 0; p < out.size(); ++p) {
            CSlabRegionGroup& first = *out[p];
            // Counting down from the end lets entry q be erased without shifting p or the entries
            // still to be visited.
            for (std::size_t q = out.size() - 1; q > p; --q) {
                CSlabRegionGroup& second = *out[q];
                if (first.IsEmpty() || second.IsEmpty() || !MayJoin(first, second, boxes[p], boxes[q]))
                    continue;
                const CSlabRegion* ownKey = first.GetNamedRegion();
                const CSlabRegion* otherKey = second.GetNamedRegion();
                if (!ownKey || !otherKey || !first.CanContinue(direction, level, 0, *ownKey, *otherKey))
                    continue;
                // Merge changes neither group when it returns false, but on success it empties the
                // second, so both are copied beforehand. If the joined group yields no strips, the
                // copies restore the pair, and boxes[p] still fits because it is updated only
                // after success.
                const CSlabRegionGroup savedFirst = first;
                const CSlabRegionGroup savedSecond = second;
                if (!first.Merge(second, slab->angleTol))
                    continue;
                first.BuildStrips();
                if (first.strips.IsEmpty()) {
                    first = savedFirst;
                    second = savedSecond;
                    continue;
                }
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(q));
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(q));
                boxes[p] = BoxOf(first);
                // Merge leaves the name alone, so it is taken anew once the regions are joined.
                first.name = first.GetName();
                joined = true;
            }
        }
    }
}

} // namespace kestrane
