// What a spot-bar group reads of its wall type in the member list, and of the floor above.
#include "shop/wall/vy_shop_spot.h"

#include "shop/wall/wall_shop_settings.h"

#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr int kHalfWord = 16;
constexpr int kHalfWordMask = 0xFFFF;
constexpr int kGradeFactor = 100;

/// The vertical bar of a layer in an entry: the first face's bar and its second bar, then the second face's.
UcBarSize GetEntryBar(const MbWallRebar& entry, int layer)
{
    const bool alternate = layer % 2 == 1;
    return layer < 2 ? entry.GetVertInnerSize(true, alternate) : entry.GetVertOuterSize(true, alternate);
}

// Packs `upperFck` into the high 16 bits and grade * 100 + diameter into the low 16. For 27, grade
// 4 and diameter 13 that is 27 * 65536 + 413 = 1769885. The masks keep either half from spilling
// into the other.
int PackUpperBar(int upperFck, const UcBarSize& upper)
{
    const int bar = (upper.grade * kGradeFactor + upper.diameter) & kHalfWordMask;
    return ((upperFck & kHalfWordMask) << kHalfWord) | bar;
}

} // namespace

// Null without a wall type or without an entry for that floor, so callers must check before use.
const MbWallRebar* VyShopSpot::FindScheduleRebar(int onFloor) const
{
    const MbWallType* type = GetMemberType();
    return type ? type->FindRebarForFloor(onFloor, true) : nullptr;
}

int VyShopSpot::ResetShape(int layer, int type, int kind)
{
    UcBarSize size = GetBarSize(layer);
    size.spare = 0;
    if (GetWallOption(WallOption::WallVertBarUpperFloor) != 0) {
        const int above = GetFloorAbove(floor);
        const int upperFck = GetWallShopSettings().GetFck(above, MemberKind::Wall);
        const MbWallRebar* entry = FindScheduleRebar(above);
        // Without an entry for the floor above, the layer's own bar stands in for the upper one.
        size.spare = PackUpperBar(upperFck, entry ? GetEntryBar(*entry, layer) : size);
    }
    SpotShape* target = GetShape(layer);
    // A layer without a shape gives 0. If the diameter is the mark for differing values, the shape
    // stays as it is and its current type is returned.
    if (!target || size.diameter == kSpotValueDiffers)
        return target ? target->type : 0;
    const int result = target->SetType(type, size, ShapeInputs(kind));
    // Only a reset that ends in this type takes its depth from the beam above, and then that depth
    // is returned instead of SetType's result.
    if (type == kResetShapeType && target->type == static_cast<int>(SpotShapeType::GirderAnchored)) {
        const int depth = GetWallShopSettings().GetBeamDepth(GetFloorAbove(floor));
        if (depth > 0) {
            target->td = depth;
            return depth;
        }
    }
    return result;
}

bool VyShopSpot::UpperFloorThicknessDiffers() const
{
    const MbWallRebar* here = FindScheduleRebar(floor);
    const MbWallRebar* above = FindScheduleRebar(GetFloorAbove(floor));
    // Like the two comparisons below, this is false when either floor has no entry.
    return here && above && here->thickness != above->thickness;
}

bool VyShopSpot::UpperFloorDiameterLarger() const
{
    const MbWallRebar* here = FindScheduleRebar(floor);
    const MbWallRebar* above = FindScheduleRebar(GetFloorAbove(floor));
    // Equal diameters do not count: 13 here and 16 above is true, 16 and 16 is false.
    return here && above && here->GetVertInnerSize(false).diameter < above->GetVertInnerSize(false).diameter;
}

bool VyShopSpot::UpperFloorSpacingNarrower() const
{
    const MbWallRebar* here = FindScheduleRebar(floor);
    const MbWallRebar* above = FindScheduleRebar(GetFloorAbove(floor));
    // Strictly narrower, e.g. 150 above against 200 here.
    return here && above && above->vertInnerSpacing < here->vertInnerSpacing;
}

} // namespace kestrane
