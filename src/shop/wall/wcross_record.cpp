// The stored forms of an added-bar group: the "WallCross" record after the spot-bar record, the bar count
// of count bars, the tests by which its entities are known, and the merge of several groups into one edit.
#include "shop/wall/vy_shop_wcross.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/wall/shop_record.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

using IntField = int& (*)(VyShopWCross&);

#define CROSS_FIELD(expr) [](VyShopWCross& w) -> int& { return w.expr; }

/// What a selection merges besides the spot-bar part and the records.
constexpr std::array<IntField, 8> kMergedFields = {
    CROSS_FIELD(kind),       CROSS_FIELD(endCount),    CROSS_FIELD(endRows),   CROSS_FIELD(countTop),
    CROSS_FIELD(countRight), CROSS_FIELD(countBottom), CROSS_FIELD(countLeft), CROSS_FIELD(coverTop),
};

#undef CROSS_FIELD

/// Versions of the record: the first without a record for each bar, the third with the top and right counts.
constexpr int kItemsVersion = 2;
constexpr int kTopRightVersion = 3;
constexpr int kLinkVersion = 4;
constexpr int kStoredShapeInts = 8;
/// More bars than any wall crossing or end holds on one side: a record that counts more is damaged, and
/// laying it out would take the memory of the bars.
constexpr int kMaxBarsOnSide = 1000;

bool HasSoundCounts(const VyShopWCross& cross)
{
    return std::ranges::all_of(std::array{cross.endCount, cross.endRows, cross.countBottom, cross.countLeft,
                                          cross.countTop, cross.countRight},
                               [](int count) { return count <= kMaxBarsOnSide; });
}

int Get(const VyShopWCross& w, IntField field)
{
    return field(const_cast<VyShopWCross&>(w));
}

bool Changes(int edited, int current)
{
    return edited != kSpotValueDiffers && edited != current;
}

} // namespace

void VyShopWCross::WriteRecord(UcTypedBuffer& buffer) const
{
    VyShopSpot::WriteRecord(buffer);
    buffer.Write(kWallCrossRecordVersion, kind, endCount, endRows, countBottom, countLeft, coverTop);
    buffer.WriteInt(barItems.GetCount());
    for (const SpotShape& item : barItems)
        item.Write(buffer);
    buffer.Write(countTop, countRight, dbLink);
}

bool VyShopWCross::ReadRecord(TypedReader& reader)
{
    if (!VyShopSpot::ReadRecord(reader))
        return false;
    const int version = reader.ReadInt();
    if (!reader.IsOk() || version > kWallCrossRecordVersion)
        return false;
    reader.Read(kind, endCount, endRows, countBottom, countLeft, coverTop);
    if (version >= kItemsVersion) {
        barItems.RemoveAll();
        const int count = reader.ReadCount(kStoredShapeInts);
        for (int i = 0; i < count; ++i) {
            SpotShape item;
            item.Read(reader);
            item.couplerStagger = 0;
            barItems.Add(item);
        }
    }
    countTop = countBottom;
    countRight = countLeft;
    if (version >= kTopRightVersion)
        reader.Read(countTop, countRight);
    if (version >= kLinkVersion)
        dbLink = reader.ReadInt();
    if (!reader.IsOk() || !HasSoundCounts(*this))
        return false;
    // The first version kept no record for each bar: the layout, now complete, gives them.
    if (version < kItemsVersion)
        ResetItems();
    return reader.IsOk();
}

void VyShopWCross::PutRecord(UcEnt& ent) const
{
    AttachShopRecord(*this, ent, kWallCrossKey);
}

bool VyShopWCross::GetRecord(const UcEnt& ent)
{
    return ReadShopRecord(*this, ent, kWallCrossKey);
}

void VyShopWCross::AttachBarCount(UcEnt& ent) const
{
    ent.SetXDataString(kTagApplication, kCountBarKey, QString::number(barCount));
}

bool VyShopWCross::HasBarCount(const UcEnt& ent)
{
    return ent.HasXData(kTagApplication, kCountBarKey);
}

bool VyShopWCross::IsWallCrossTagGroup(const UcEnt* ent)
{
    if (!ent)
        return false;
    const auto text = ent->GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text && ParseTagGroupCode(*text) == TagGroup::WallCrossing;
}

bool VyShopWCross::HasWallCrossXData(const UcEnt& ent)
{
    return ent.HasXData(kTagApplication, kWallCrossKey);
}

int VyShopWCross::GetKindOfEntity(const UcEnt& ent)
{
    if (HasBarCount(ent))
        return static_cast<int>(WallCrossKind::CountBars);
    VyShopWCross reader;
    return reader.GetRecord(ent) ? reader.kind % kSingleModeStep : -1;
}

void VyShopWCross::MergeInto(VyShopWCross& common, bool first) const
{
    VyShopSpot::MergeInto(common, first);
    for (const IntField field : kMergedFields) {
        int& target = field(common);
        const int value = Get(*this, field);
        target = first || target == value ? value : kSpotValueDiffers;
    }
    if (first) {
        common.barItems = barItems;
        return;
    }
    const bool comparable =
        common.bar.grade >= 0 && common.bar.diameter > 0 && common.kind != kSpotValueDiffers;
    if (comparable && common.barItems.GetCount() == barItems.GetCount()) {
        for (int i = 0; i < barItems.GetCount(); ++i)
            barItems[i].MergeInto(common.barItems[i], false);
    } else {
        common.barItems.RemoveAll();
    }
}

void VyShopWCross::ApplyFrom(const VyShopWCross& edited, bool all)
{
    const bool barChanged =
        Changes(edited.bar.grade, bar.grade) || Changes(edited.bar.diameter, bar.diameter);
    const bool fckChanged = Changes(edited.fck, fck);
    const bool typeChanged = Changes(edited.shape.type, shape.type);

    VyShopSpot::ApplyFrom(edited, all);
    if (typeChanged)
        ResetItems();
    const int countBefore = CountBars();
    for (const IntField field : kMergedFields) {
        const int value = Get(edited, field);
        if (all || value != kSpotValueDiffers)
            field(*this) = value;
    }
    if (all) {
        barItems = edited.barItems;
    } else if (kind == edited.kind && barItems.GetCount() == edited.barItems.GetCount()) {
        for (int i = 0; i < barItems.GetCount(); ++i)
            barItems[i].ApplyFrom(edited.barItems[i], false);
    } else if (CountBars() != countBefore) {
        ResetItems();
    }
    if (typeChanged && edited.barItems.IsEmpty()) {
        const int type = shape.type;
        shape.type = 0;
        ResetShape(0, type, kWallMemberKind);
        ApplyItem(GetAllItemIndices(), shape, false);
    }
    if (barChanged || fckChanged) {
        ResetShape(0, kRefreshShapeType, kWallMemberKind);
        ApplyItem(GetAllItemIndices(), shape, false);
    }
}

} // namespace kestrane
