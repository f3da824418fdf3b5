/*
 * Sets up the defaults of the added bars, switches a box between its full and single modes, and
 * keeps a shape record for each bar. ResetItems sizes barItems by CountBars and fills it with
 * copies of the common shape. GatherItems and ApplyItem then read and write the records picked by
 * index. SetDefaults and SetSingleMode change the kind and the counts but leave barItems alone, so
 * ResetItems has to follow them where the records must match the bars again.
 */
#include "shop/wall/vy_shop_wcross.h"

#include "shop/wall/wall_shop_settings.h"

#include "base/exception.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kSmallestBarDiameter = 10;
constexpr int kItemGrowth = 8;

} // namespace

VyShopWCross::VyShopWCross()
{
    barItems.SetGrowBy(kItemGrowth);
    SetDefaults();
    takeMarker = 1;
}

VyShopWCross::~VyShopWCross() = default;

bool VyShopWCross::UsesDiameter(int diameter) const
{
    return diameter == bar.diameter;
}

int VyShopWCross::GetWallThickness(bool) const
{
    // A merged selection with mixed kinds gives 0, one with mixed covers gives the marker value
    // itself. Otherwise the cover comes off both sides: a width of 200 with cover 35 gives 130.
    if (kind == kSpotValueDiffers)
        return 0;
    if (cover == kSpotValueDiffers)
        return kSpotValueDiffers;
    const double width = IsEndBars() ? face1.GetLength() : face1.GetMidDistanceTo(face2, true);
    return RoundToInt(width - 2.0 * cover);
}

const MbWallType* VyShopWCross::GetMemberType() const
{
    if (IsCountBars() && dbLink)
        return VyShopSpot::GetMemberType();
    return memberType;
}

void VyShopWCross::SetDefaults()
{
    VyShopSpot::SetDefaults();
    kind = static_cast<int>(WallCrossKind::Box);
    countBottom = countLeft = countTop = countRight = 2;
    endCount = 2;
    endRows = 1;
    dbLink = 0;
    const int wallCover = GetWallShopSettings().covers[Cover::WallS1];
    cover = endGapStart = endGapEnd = coverTop = wallCover;
    mark = kWallCrossDefaultMark;
    bar = UcBarSize(0, GetBarTable().GetNearestDiameter(kSmallestBarDiameter));
    spacing = 100;
    scale = 100;
    dotSize = 20;
    tagMark = 0;
    tagLayoutMode = 1;
}

void VyShopWCross::SetSingleMode(bool on)
{
    if (on) {
        // The added 10 keeps the units digit, so a box of kind 1 becomes 11 and still counts as
        // crossing bars.
        kind += kSingleModeStep;
        // The longer side pair keeps two bars. With A-B 600 and A-C 200, bottom and top get 2,
        // left and right 1.
        const bool bottomLonger = GetDistance(face1.start, face1.end) > GetDistance(face1.start, face2.start);
        countBottom = countTop = bottomLonger ? 2 : 1;
        countLeft = countRight = bottomLonger ? 1 : 2;
    } else {
        kind = static_cast<int>(WallCrossKind::Box);
        // Single mode may have left a count of 1, and a full box needs both corners on each side.
        countBottom = countTop = std::max(countBottom, 2);
        countLeft = countRight = std::max(countLeft, 2);
    }
}

SpotShape* VyShopWCross::GetItem(int i)
{
    return barItems.IsValidIndex(i) ? &barItems[i] : nullptr;
}

void VyShopWCross::InsertItem(int i, const SpotShape& item)
{
    if (i < 0 || i > barItems.GetCount())
        ThrowArrayFault();
    barItems.InsertAt(i, item);
}

void VyShopWCross::ResetItems()
{
    const int n = CountBars();
    barItems.RemoveAll();
    for (int i = 0; i < n; ++i)
        barItems.Add(shape);
}

UcArrayTemplate<int> VyShopWCross::GetAllItemIndices() const
{
    UcArrayTemplate<int> indices;
    for (int i = 0; i < barItems.GetCount(); ++i)
        indices.Add(i);
    return indices;
}

void VyShopWCross::GatherItems(const UcArrayTemplate<int>& indices, SpotShape& out) const
{
    bool first = true;
    // The first record seeds the result and later ones merge into it; with no indices, `out` stays
    // as it was.
    for (const int i : indices) {
        barItems[i].MergeInto(out, first);
        first = false;
    }
}

void VyShopWCross::ApplyItem(const UcArrayTemplate<int>& indices, const SpotShape& in, bool all)
{
    for (const int i : indices)
        barItems[i].ApplyFrom(in, all);
}

void VyShopWCross::ResetJointCodes()
{
    if (HasCouplerCode(shape.jointCode))
        shape.jointCode = GetDefaultJointCode(shape.type);
    ResetShape(0, kRefreshShapeType, kWallMemberKind);
    ApplyItem(GetAllItemIndices(), shape, false);
}

} // namespace kestrane
