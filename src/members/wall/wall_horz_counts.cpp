// How many bars a horizontal zone holds, and which bar.
#include "members/wall/rb_wall.h"

#include "geometry/bar_count.h"

namespace kestrane {

namespace {

// The balcony type's bars by the zone's slot: the horizontal bar in the wall, the end bars at the bottom and
// the top, the bars in the slab.
enum class BalconyHorzSlot : int { Outer = 0, Inner = 1, BottomEnd = 2, TopEnd = 3, Slab = 4 };
constexpr int kBalconySlotParts = 10;

} // namespace

void RbWall::SetHorzZoneCount(WallBarZone& zone)
{
    if (IsSpecialWall()) {
        zone.count = 0;
        SetBalconyHorzCount(zone);
        return;
    }
    const int spacing = GetHorzSpacing(zone.face);
    int bars = GetBarCountBetween(zone.height, zone.layer != 0 ? 2 * spacing : spacing, true, true);
    if (zone.IsSecondLayer())
        --bars;
    const auto [startFlag, endFlag] = zone.GetJunctionFlags();
    if (startFlag == 0 || endFlag == 0)
        bars -= 2;
    zone.count = -bars;
}

void RbWall::SetBalconyHorzCount(WallBarZone& zone)
{
    if (zone.count >= 1)
        return;
    // The section part that draws the bars of the zone's balcony bar type.
    static constexpr std::array kParts{22, 24, 25, 21, 23};
    const int type = zone.slot % kBalconySlotParts;
    const int part = zone.slot / kBalconySlotParts;
    if (type < 0 || type >= static_cast<int>(kParts.size()) || part < 0 || part > 1) {
        zone.count = 0;
        return;
    }
    PointList points;
    const int n = GetBalconySectionPart({}, kParts[type] + 100 * part, points, 0);
    zone.count = -(balconyType && balconyType->doubleType ? n / 2 : n);
}

UcBarSize RbWall::GetHorzZoneBarSize(const WallBarZone& zone) const
{
    if (IsBalcony()) {
        UcBarSize bar = GetDefaultBar();
        if (!balconyType)
            return bar;
        // The type's sizes in their stored order: the first for the bars in the wall, then one for each of
        // the other bar types.
        switch (static_cast<BalconyHorzSlot>(zone.slot % kBalconySlotParts)) {
        case BalconyHorzSlot::Outer:
        case BalconyHorzSlot::Inner:
            return balconyType->bar1;
        case BalconyHorzSlot::BottomEnd:
            return balconyType->bar2;
        case BalconyHorzSlot::TopEnd:
            return balconyType->bar3;
        case BalconyHorzSlot::Slab:
            return balconyType->bar4;
        }
        return bar;
    }
    if (IsBasementExteriorWall() && zone.IsAdded())
        return GetDefaultBar();
    return GetHorzBar(zone.face, zone.IsSecondLayer() ? 1 : 0);
}

} // namespace kestrane
