#include "members/slab/rb_4slab.h"

namespace kestrane {

namespace {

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
        joined = false;
        for (std::size_t p = 0; p < out.size(); ++p) {
            CSlabRegionGroup& first = *out[p];
            for (std::size_t q = out.size() - 1; q > p; --q) {
                CSlabRegionGroup& second = *out[q];
                if (first.IsEmpty() || second.IsEmpty())
                    continue;
                const CSlabRegion* ownKey = first.GetNamedRegion();
                const CSlabRegion* otherKey = second.GetNamedRegion();
                if (!ownKey || !otherKey || !first.CanContinue(direction, level, 0, *ownKey, *otherKey))
                    continue;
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
                first.name = first.GetName();
                joined = true;
            }
        }
    }
}

} // namespace kestrane
