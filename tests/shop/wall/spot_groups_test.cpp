/*
 * Checks a spot-bar group as a drawing object: MakeDrawing builds it, a test drawing takes it in,
 * and it is then picked by its tag, read back and edited. The pick goes through the tag while the
 * group's values come from the record on its first entity, so both have to survive drawing and
 * saving. The building is declared before a VyShopSpot because a new one takes its covers from the
 * building's settings.
 */
#include "shop/wall/vy_shop_spot.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/plane.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"
#include "shop/area/marker_lines.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/wall/test_walls.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

/// A spot-bar group along y = `y` from x = 0 to 2000, drawn for real.
void DrawGroup(TestCad& cad, double y, int spacing, int diameter = 16)
{
    VyShopSpot spot;
    spot.spacing = spacing;
    spot.bar.diameter = diameter;
    spot.SetFace1(UcCurve({0, y}, {2000, y}));
    spot.MakeDrawing(true);
    // A fatal assertion leaves only this helper, not the calling test, so a failed drawing shows
    // up again later as a missing tag or group.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, spot.maker); }).has_value());
}

std::vector<double> DotXs(const UcEntList& list)
{
    std::vector<double> xs;
    for (const UcEnt& ent : list) {
        // A dot is a polyline of three points whose first two lie opposite each other, so their
        // midpoint is the centre.
        if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3)
            xs.push_back(std::round((ent.points[0].x + ent.points[1].x) / 2));
    }
    std::ranges::sort(xs);
    return xs;
}

TEST(SpotGroups, ARealDrawingIsOneGroupWithItsMarkerRecordAndTagGroup)
{
    TestBuilding building;
    VyShopSpot spot;
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.MakeDrawing(true);
    ASSERT_FALSE(spot.maker.IsEmpty());
    const UcEnt& first = spot.maker[0];
    EXPECT_EQ(first.kind, EntKind::Circle);
    EXPECT_TRUE(first.HasXData(kTagApplication, marker_key::kLineData));
    const auto record = first.GetXData(kTagApplication, kSpotBarKey);
    ASSERT_TRUE(record.has_value());
    TypedReader reader(*record);
    // The version is the first item of the record, which lets a reader refuse a record before it
    // interprets the rest.
    EXPECT_EQ(reader.ReadInt(), kSpotRecordVersion);
    const UcEnt* tag = spot.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(GetTagGroupCode(*tag), TagGroup::Spot);
    // The whole drawing is one group; the tag's shape picture has one of its own inside it.
    const auto& groups = spot.maker.GetGroups();
    EXPECT_TRUE(std::ranges::any_of(groups, [&](const UcEntGroup& g) {
        return g.first == 0 && g.last == spot.maker.GetCount() - 1 && g.names[0] == kTagApplication;
    }));
    // The dots run from 40 to 1960: ten at 200 from 40 to 1840, then one more at 1960 after a
    // short bay of 120.
    EXPECT_EQ(spot.barCount, 11);

    // A preview carries none of it.
    VyShopSpot preview;
    // The preview gets the same face, so any difference from the group above comes from the false
    // passed to MakeDrawing.
    preview.SetFace1(spot.face1);
    preview.MakeDrawing(false);
    EXPECT_TRUE(std::ranges::none_of(preview.maker.GetGroups(),
                                     [](const UcEntGroup& g) { return g.names[0] == kTagApplication; }));
    EXPECT_FALSE(preview.maker[0].HasXData(kTagApplication, marker_key::kLineData));
    EXPECT_FALSE(std::ranges::any_of(
        preview.maker, [](const UcEnt& ent) { return ent.HasXData(kTagApplication, kSpotBarKey); }));
    EXPECT_EQ(preview.maker.FindEnt(0, EntKind::Insert, kTagApplication, tag_key::kTagGroup), nullptr);
}

TEST(SpotGroups, ADrawnGroupReadsBackAfterTheDrawingIsSaved)
{
    TestBuilding building;
    TestCad cad;
    DrawGroup(cad, 0, 250);
    cad.SaveAndReopen();
    UcEntList picked = DrawnTags(cad);
    // A group offers one tag to the pick, so the number of picked entities is the number of
    // groups.
    ASSERT_EQ(picked.GetCount(), 1);
    VyShopSpot read;
    ASSERT_TRUE(cad.FromCommand([&] { return read.ReadSelection(cad.link, picked); }));
    EXPECT_EQ(read.spacing, 250);
    EXPECT_EQ(read.bar.diameter, 16);
    EXPECT_TRUE(IsSamePoint(read.face1.start, {0, 0}));
    EXPECT_TRUE(IsSamePoint(read.face1.end, {2000, 0}));
}

TEST(SpotGroups, SeveralGroupsKeepTheirOwnSpacingsWhenOnlyTheDotSizeIsEdited)
{
    TestBuilding building;
    TestCad cad;
    DrawGroup(cad, 0, 200);
    DrawGroup(cad, 1000, 250);
    UcEntList picked = DrawnTags(cad);
    VyShopSpot edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.ReadSelection(cad.link, picked); }));
    EXPECT_EQ(edit.groups.size(), 2u);
    // The common value becomes the marker for differing values, and a group that is regenerated
    // from it keeps its own spacing.
    EXPECT_EQ(edit.spacing, kSpotValueDiffers);
    edit.dotSize = 30;
    UcArrayTemplate<UcEntId> handles;
    // Both groups are rebuilt into the one maker of the edit object, so the dots counted below are
    // those of the two groups together.
    cad.InCommand([&] { edit.RegenerateSelection(cad.link, 1, &handles); });
    EXPECT_EQ(handles.GetCount(), 2);
    // 11 dots at 200 and 9 at 250 over the same 1920.
    EXPECT_EQ(DotXs(edit.maker).size(), 20u);
    for (const UcEnt& ent : edit.maker) {
        if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3) {
            // The first two points span the diameter, so their distance is the edited dot size.
            EXPECT_NEAR(GetDistance(ent.points[0], ent.points[1]), 30, 1e-6);
        }
    }
}

TEST(SpotGroups, AGroupOfANewerRecordIsDroppedAndNotErased)
{
    TestBuilding building;
    TestCad cad;
    VyShopSpot spot;
    spot.SetFace1(UcCurve({0, 0}, {2000, 0}));
    spot.MakeDrawing(true);
    // Another program's newer record on the marker.
    UcTypedBuffer newer;
    newer.WriteInt(kSpotRecordVersion + 1);
    // The marker is the first entity of the maker. Its record is replaced before drawing, so the
    // drawing never holds a readable one for this group.
    spot.maker[0].SetXData(kTagApplication, kSpotBarKey, newer);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, spot.maker); }).has_value());
    UcEntList picked = DrawnTags(cad);
    ASSERT_EQ(picked.GetCount(), 1);
    VyShopSpot edit;
    EXPECT_FALSE(cad.FromCommand([&] { return edit.ReadSelection(cad.link, picked); }));
    // The refused group must not stay in the list either, since an edit works through the groups
    // that were read.
    EXPECT_TRUE(edit.groups.empty());
}

TEST(SpotGroups, ANewShapeTypeTakesTheHookOfEachGroupsOwnBar)
{
    TestBuilding building;
    TestCad cad;
    // The two diameters differ so that a hook length worked out once and used for both groups
    // would fail the check below.
    DrawGroup(cad, 0, 200, 13);
    DrawGroup(cad, 1000, 200, 22);
    UcEntList picked = DrawnTags(cad);
    UcEntList out;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(cad.FromCommand([&] { return ChangeSpotShapeType(cad.link, out, picked, 2, &handles); }));
    EXPECT_EQ(handles.GetCount(), 2);
    int groups = 0;
    for (const UcEnt& ent : out) {
        const auto record = ent.GetXData(kTagApplication, kSpotBarKey);
        // Most entities of a group carry no record; its marker does, and that is the one to read.
        if (!record)
            continue;
        VyShopSpot read;
        ASSERT_TRUE(read.ReadFromEntity(ent));
        EXPECT_EQ(read.shape.type, 2);
        // The expected length is looked up with the diameter just read from the same record, which
        // ties the hook to the bar of its own group.
        EXPECT_EQ(read.shape.td, building.settings.GetMainBarHookLength(read.bar.diameter));
        ++groups;
    }
    // Without this count the loop would pass even if the output held no record at all.
    EXPECT_EQ(groups, 2);
}

} // namespace
} // namespace kestrane
