/*
 * Checks that an area's settings survive being written to an entity's extended data and read back,
 * and that the area code on a tag can be set and recognised. The list from GetShopRecordFields
 * drives both the filling of an area with test values and the writing of older records, so a field
 * added there is covered without a change here. Records are also cut short or given a wrong
 * version, and reading must then fail and leave the object's preset values alone.
 */
#include "shop/area/area_records.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "records/typed_buffer.h"
#include "shop/area/shop_rect.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Every value that the record holds set apart from its default.
void SetUnusualValues(VyShopRect& area)
{
    // Each number field gets the next value and each text field its own name, so two fields
    // exchanged between writing and reading would not compare equal.
    int value = 3;
    for (const ShopField* field : GetShopRecordFields()) {
        if (field->IsText())
            field->setText(
                area, QString::fromLatin1(field->name.data(), static_cast<qsizetype>(field->name.size())));
        else
            field->set(area, value++);
    }
    // The half shows that positions are kept as doubles and not cut to whole numbers.
    area.bendPositions = {500.0, 1500.5};
    area.endBarStart = {2302, 400, 300, 90, -1};
    area.endBarEnd = {};
    area.axisStart = {0, 1000};
    area.axisEnd = {4000, 1000};
    // The edges lie 1000 and 750 from the axis, unequal so that right and left cannot be confused
    // when ReadFromEntity hands the two widths back.
    area.startRight = {0, 0};
    area.startLeft = {0, 1750};
}

// Copies only the VyShopData part, so comparing two results leaves out the members that VyShopRect
// adds.
VyShopData PresetPart(const VyShopRect& area)
{
    return area;
}

TEST(ShopRectRecord, ReadsBackEveryValueItHolds)
{
    VyShopRect written;
    SetUnusualValues(written);
    UcEnt marker;
    written.WriteToEntity(&marker);
    ASSERT_TRUE(HasShopRectData(&marker));

    VyShopRect read;
    double right = 0;
    double left = 0;
    ASSERT_TRUE(read.ReadFromEntity(&marker, &right, &left));
    EXPECT_EQ(PresetPart(read), PresetPart(written));
    EXPECT_EQ(read.bendPositions, written.bendPositions);
    EXPECT_EQ(read.endBarStart, written.endBarStart);
    EXPECT_EQ(read.endBarEnd, VyShopEndBar{});
    EXPECT_DOUBLE_EQ(right, 1000);
    EXPECT_DOUBLE_EQ(left, 750);

    // A polygon's cover switches are written as 0, and the object keeps its own.
    VyShopRect polygon;
    polygon.boundary.AddPolyline(PointList{{0, 0}, {100, 0}, {100, 100}, {0, 0}});
    polygon.barCount = 0;
    polygon.WriteToEntity(&marker);
    VyShopRect polygonRead;
    ASSERT_TRUE(polygonRead.ReadFromEntity(&marker));
    // Added together, so that a single switch left on would show.
    EXPECT_EQ(polygonRead.coverAtStart + polygonRead.coverAtEnd + polygonRead.sideCoverLast +
                  polygonRead.sideCoverFirst,
              0);
    EXPECT_EQ(polygon.coverAtStart, 1);
}

/// The record as a version that lacked the later fields wrote it.
UcTypedBuffer WriteOldRecord(const VyShopRect& area, int version)
{
    UcTypedBuffer buffer;
    // The version stands first, as the reader needs it to know which fields follow.
    buffer.WriteInt(version);
    const auto writeFields = [&](bool tail) {
        for (const ShopField* field : GetShopRecordFields()) {
            // Takes the fields of one half, before or after the tail mark, and skips those
            // introduced after the given version, as a record of that age would not hold them.
            if ((field->record.item > kShopRecordTail) != tail || field->record.since > version)
                continue;
            if (field->IsText())
                buffer.WriteString(field->getText(area));
            else
                buffer.WriteInt(field->get(area));
        }
    };
    writeFields(false);
    // These fixed items stand between the two halves of the fields, so the order of the three
    // writes matters.
    buffer.Write(0, 1000.0, 1000.0, 1, 0, 1, 0);
    writeFields(true);
    return buffer;
}

TEST(ShopRectRecord, BringsAnOlderVersionUpToDate)
{
    VyShopRect old;
    old.presetIndex = 4;
    old.ztType = old.round10 = old.fixStart = old.fixEnd = 1;
    old.lineWidth = 1;
    old.SetMemberKindCode(103);
    old.shortTag = 1;
    UcEnt marker;
    marker.SetXData(kTagApplication, area_key::kShopRect, WriteOldRecord(old, 5));

    VyShopRect read;
    // Set before reading, to show that these two keep the object's own values when a version 5
    // record is read.
    read.couplerStart = 7;
    read.bentBar = 1;
    ASSERT_TRUE(read.ReadFromEntity(&marker));
    EXPECT_EQ(read.presetIndex, kShopNotSet);
    EXPECT_EQ(read.ztType, 0);
    EXPECT_EQ(read.round10, 0);
    EXPECT_EQ(read.fixStart + read.fixEnd, 0);
    EXPECT_EQ(read.couplerStart, 7);
    EXPECT_EQ(read.bentBar, 1);
    EXPECT_EQ(read.lineWidth, 50);
    // The kind is written as 103 and comes back as 3 from version 5, whereas 203 in a version 12
    // record below is kept as it is.
    EXPECT_EQ(read.GetMemberKindCode(), 3);
    EXPECT_EQ(read.tagMemberName, 0);

    old.SetMemberKindCode(203);
    marker.SetXData(kTagApplication, area_key::kShopRect, WriteOldRecord(old, 12));
    ASSERT_TRUE(read.ReadFromEntity(&marker));
    EXPECT_EQ(read.GetMemberKindCode(), 203);
    EXPECT_EQ(read.tagMemberName, old.tagMemberName);
}

TEST(ShopRectRecord, ADamagedOrNewerRecordChangesNothing)
{
    VyShopRect written;
    SetUnusualValues(written);
    UcEnt marker;
    written.WriteToEntity(&marker);
    // A copy, because the marker's record is replaced by damaged ones below while the whole one is
    // still needed.
    const UcTypedBuffer whole = *marker.GetXData(kTagApplication, area_key::kShopRect);

    const VyShopData before = PresetPart(VyShopRect());
    // Cut short in the tail, among the ints, and after the version.
    for (const int kept : {whole.GetItemCount() - 1, 40, 1}) {
        // Rebuilt item by item with the type of each kept, so the shortened record differs from
        // the whole one only in where it ends.
        UcTypedBuffer truncated;
        for (int i = 0; i < kept; ++i) {
            if (const auto type = whole.GetItemType(i); type == ItemType::Int)
                truncated.WriteInt(*whole.GetInt(i));
            else if (type == ItemType::Double)
                truncated.WriteDouble(*whole.GetDouble(i));
            else
                truncated.WriteString(*whole.GetString(i));
        }
        marker.SetXData(kTagApplication, area_key::kShopRect, truncated);
        VyShopRect read;
        EXPECT_FALSE(read.ReadFromEntity(&marker)) << kept;
        EXPECT_EQ(PresetPart(read), before) << kept;
    }

    UcTypedBuffer newer;
    newer.WriteInt(kShopRectRecordVersion + 1);
    // Copying starts at item 1 to leave out the old version, so the raised version is the only
    // difference from a readable record.
    newer.AppendItems(whole, 1);
    marker.SetXData(kTagApplication, area_key::kShopRect, newer);
    VyShopRect read;
    EXPECT_FALSE(read.ReadFromEntity(&marker));
    EXPECT_FALSE(read.ReadFromEntity(nullptr));
}

TEST(AreaTagGroup, IsTheTextOfTheAreaCode)
{
    UcEnt tag;
    tag.kind = EntKind::Insert;
    EXPECT_FALSE(IsAreaTagGroup(&tag));
    SetAreaTagGroup(&tag);
    EXPECT_EQ(tag.GetXDataString(kTagApplication, tag_key::kTagGroup), u"100"_s);
    EXPECT_TRUE(IsAreaTagGroup(&tag));
    // A null entity is accepted by the setter and answered with false by both queries.
    SetAreaTagGroup(nullptr);
    EXPECT_FALSE(IsAreaTagGroup(nullptr));
    EXPECT_FALSE(HasShopRectData(nullptr));
}

} // namespace
} // namespace kestrane
