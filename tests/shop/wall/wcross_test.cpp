/*
 * Checks the crossing bars of a wall from layout to drawing. The first tests set faces, covers and
 * counts on `cross` and compare the positions that it lays out; the next write its record, also in
 * older forms, and read it back. The rest draw groups into a test drawing, take their tags from it
 * and run the commands that read a group through its tag and draw it anew. Before a group is
 * drawn, `ResetItems` is called and then `MakeDrawing`, which fills `maker`.
 */
#include "shop/wall/vy_shop_wcross.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/plane.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/wall/test_walls.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include "records/ent_forms.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace kestrane {
namespace {

class WallCross : public testing::Test {
protected:
    TestBuilding building;
    VyShopWCross cross;

    /// A box A-B-D-C by its bottom side A-B and top side C-D.
    void SetBox(double width, double depth, int margin)
    {
        // Both faces run the same way, from left to right, and the one margin serves as cover on
        // both sides and as gap at both ends.
        cross.face1 = UcCurve({0, 0}, {width, 0});
        cross.face2 = UcCurve({0, depth}, {width, depth});
        cross.cover = cross.coverTop = cross.endGapStart = cross.endGapEnd = margin;
    }

    /// The box's record as the first version wrote it, read into `read` with the box's faces.
    bool ReadFirstVersion(VyShopWCross& read)
    {
        UcTypedBuffer spot;
        // The qualified call writes the spot-bar part alone, without the added part that the
        // crossing's own `WriteRecord` puts after it.
        cross.VyShopSpot::WriteRecord(spot);
        // The first version holds one count for bottom and top and one for left and right, so the
        // reader has to fill in the opposite sides.
        spot.Write(1, cross.kind, cross.endCount, cross.endRows, cross.countBottom, cross.countLeft,
                   cross.coverTop);
        // The reader lays the bars out while it reads such a record, so the faces must be set
        // before it runs.
        read.face1 = cross.face1;
        read.face2 = cross.face2;
        TypedReader reader(spot);
        return read.ReadRecord(reader);
    }

    PointList Positions()
    {
        // The positions come in the order of the layout, which the tests compare index by index.
        PointList out;
        if (cross.IsEndBars())
            cross.LayEndBars(false, out, true);
        else
            cross.LayCrossingBars(false, out, true);
        return out;
    }
};

TEST_F(WallCross, ABoxOfThreeByThreeHasEightBarsAroundItsInnerSides)
{
    SetBox(1000, 400, 50);
    // Each corner bar belongs to two sides and is laid once: 4 * 3 - 4 = 8.
    cross.countBottom = cross.countTop = cross.countLeft = cross.countRight = 3;
    const PointList bars = Positions();
    ASSERT_EQ(bars.GetCount(), 8);
    // The bottom row comes first, then the top row, both from left to right, then the middle bars
    // of the left and right sides. The middle of 50 and 950 is 500, and that of 50 and 350 is 200.
    const PointList expected = {{50, 50},   {500, 50},  {950, 50}, {50, 350},
                                {500, 350}, {950, 350}, {50, 200}, {950, 200}};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(IsSamePoint(bars[i], expected[i])) << i << ": " << bars[i].x << ", " << bars[i].y;
}

TEST_F(WallCross, TheCornersOfASmallBoxAtTheWallCovers)
{
    SetBox(200, 200, 35);
    const PointList bars = Positions();
    // The default counts of two a side leave just the corners, at 35 and 200 - 35 = 165.
    const PointList expected = {{35, 35}, {165, 35}, {35, 165}, {165, 165}};
    ASSERT_EQ(bars.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(IsSamePoint(bars[i], expected[i])) << i;
}

TEST_F(WallCross, SingleModeLaysTheLongerSide)
{
    SetBox(600, 200, 50);
    cross.SetSingleMode(true);
    EXPECT_EQ(cross.kind, 11);
    EXPECT_EQ(cross.countBottom, 2);
    EXPECT_EQ(cross.countLeft, 1);
    const PointList bars = Positions();
    // The single row lies at half the depth, 200 / 2 = 100, and runs from 50 to 600 - 50 = 550.
    ASSERT_EQ(bars.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(bars[0], {50, 100}));
    EXPECT_TRUE(IsSamePoint(bars[1], {550, 100}));
    // A square box counts as the other way round, and leaving the mode gives the plain box.
    SetBox(200, 200, 50);
    // Kind 2 is set to show that it does not come back: leaving the single mode below gives 1.
    cross.kind = 2;
    cross.SetSingleMode(true);
    EXPECT_EQ(cross.countBottom, 1);
    EXPECT_EQ(cross.countLeft, 2);
    cross.SetSingleMode(false);
    EXPECT_EQ(cross.kind, 1);
    EXPECT_EQ(cross.countBottom, 2);
}

TEST_F(WallCross, TwoRowsOfEndBarsTheFarRowFirst)
{
    cross.kind = 0;
    cross.face1 = UcCurve({0, 0}, {0, 300});
    cross.cover = cross.endGapStart = cross.endGapEnd = 50;
    cross.spacing = 100;
    cross.endCount = 3;
    cross.endRows = 2;
    // Along the line the bars stand at 50, 150 and 250, from gap to gap. The near row is one cover
    // away, at x = 50, and the far row one spacing further, at x = 150; the far row takes indices
    // 0 to 2.
    const PointList bars = Positions();
    ASSERT_EQ(bars.GetCount(), 6);
    // The bars lie right of A-B: for a line up the y axis, toward +x.
    EXPECT_TRUE(IsSamePoint(bars[0], {150, 50}));
    EXPECT_TRUE(IsSamePoint(bars[3], {50, 50}));
    EXPECT_TRUE(IsSamePoint(bars[5], {50, 250}));
}

TEST_F(WallCross, CountBarsFromPointsTakeTheRightSideFirst)
{
    // The points are given out of order on purpose. Seen along the direction 0 the right side is y
    // = 35; each side is sorted along the direction, so x = 100 comes before 500 on both.
    const PointList points = {{500, 35}, {100, 35}, {100, 165}, {500, 165}};
    ASSERT_TRUE(cross.SetCountBarsFromPoints(points, 0));
    EXPECT_EQ(cross.kind, 3);
    EXPECT_EQ(cross.byCount, 1);
    EXPECT_EQ(cross.CountBars(), 4);
    EXPECT_TRUE(IsSamePoint(cross.face1.vertices[0], {100, 35}));
    EXPECT_TRUE(IsSamePoint(cross.face1.vertices[2], {100, 165}));
    // All on one side of the direction line: refused, and nothing changes.
    VyShopWCross other;
    EXPECT_FALSE(other.SetCountBarsFromPoints(PointList{{0, 0}, {100, 0}}, std::numbers::pi / 2));
    EXPECT_EQ(other.kind, 1);
}

TEST_F(WallCross, RecordsOfOlderVersions)
{
    SetBox(200, 200, 35);
    cross.ResetItems();
    // The stagger is set to show that the record does not bring it back: it reads as 0 below.
    cross.barItems[0].couplerStagger = 1;
    UcTypedBuffer buffer;
    cross.WriteRecord(buffer);
    VyShopWCross read;
    TypedReader reader(buffer);
    ASSERT_TRUE(read.ReadRecord(reader));
    EXPECT_EQ(read.barItems.GetCount(), 4);
    EXPECT_EQ(read.barItems[0].couplerStagger, 0);

    // The version follows the spot-bar part; change it in place to look like an older or newer writer.
    const auto withVersion = [&](int version) {
        UcTypedBuffer spot;
        cross.VyShopSpot::WriteRecord(spot);
        UcTypedBuffer old = spot;
        old.Write(version, cross.kind, cross.endCount, cross.endRows, 3, 2, cross.coverTop);
        // From version 2 on one more int follows the top cover.
        if (version >= 2)
            old.WriteInt(0);
        return old;
    };
    VyShopWCross second;
    const UcTypedBuffer version2 = withVersion(2);
    TypedReader v2(version2);
    ASSERT_TRUE(second.ReadRecord(v2));
    // A version 2 record has no counts for top and right: the top takes the bottom's 3 and the
    // right the left's 2.
    EXPECT_EQ(second.countTop, 3);
    EXPECT_EQ(second.countRight, 2);
    VyShopWCross newer;
    const UcTypedBuffer version5 = withVersion(5);
    TypedReader v5(version5);
    // The current writer puts version 4 here, so 5 stands for a newer program, and the reader
    // refuses it.
    EXPECT_FALSE(newer.ReadRecord(v5));
}

TEST_F(WallCross, ARecordOfMoreBarsOnASideThanAWallHoldsIsRefusedBeforeItIsLaidOut)
{
    // A damaged drawing gave a first-version record of 200 million bars, which the reader laid out at once.
    SetBox(200, 200, 35);
    struct Case {
        int endCount, bottom, left;
    };
    // Each case has one count too high, with the others in range. The end count is checked too,
    // although the record is of a box and lays out no end bars.
    for (const Case& c : {Case{2, 200'000'000, 2}, Case{2, 2, 1001}, Case{1'000'000, 2, 2}}) {
        UcTypedBuffer spot;
        cross.VyShopSpot::WriteRecord(spot);
        spot.Write(1, cross.kind, c.endCount, cross.endRows, c.bottom, c.left, cross.coverTop);
        VyShopWCross read;
        TypedReader reader(spot);
        EXPECT_FALSE(read.ReadRecord(reader)) << c.endCount << " " << c.bottom << " " << c.left;
        // The list must not have grown beyond a plain box's four: the refusal comes before the
        // layout.
        EXPECT_LE(read.barItems.GetCount(), 4);
    }
    UcTypedBuffer most;
    // The limit itself is allowed: 1000 on each side reads, while 1001 on the left was refused
    // above.
    cross.countBottom = cross.countTop = cross.countLeft = cross.countRight = 1000;
    cross.WriteRecord(most);
    VyShopWCross read;
    TypedReader reader(most);
    EXPECT_TRUE(read.ReadRecord(reader));
}

TEST_F(WallCross, CountBarsAreKnownByTheirCountFirst)
{
    UcEnt ent;
    cross.PutRecord(ent);
    EXPECT_EQ(VyShopWCross::GetKindOfEntity(ent), 1);
    // The entity now carries both the crossing record and the bar count, and the count decides the
    // kind. An entity with neither gives -1.
    cross.AttachBarCount(ent);
    EXPECT_EQ(VyShopWCross::GetKindOfEntity(ent), 3);
    EXPECT_EQ(VyShopWCross::GetKindOfEntity(UcEnt()), -1);
}

TEST_F(WallCross, RecordListsOfDifferentLengthsMergeEmptyAndLeaveEachOwn)
{
    VyShopWCross a;
    VyShopWCross b;
    a.face1 = b.face1 = UcCurve({0, 0}, {1000, 0});
    a.face2 = b.face2 = UcCurve({0, 200}, {1000, 200});
    // Two bars a side make 4 records; three at bottom and top make 6.
    b.countBottom = b.countTop = 3;
    a.ResetItems();
    b.ResetItems();
    ASSERT_NE(a.barItems.GetCount(), b.barItems.GetCount());
    VyShopWCross common;
    // The first crossing is merged with true, and those after it with false, which compares them
    // with what is already in `common`.
    a.MergeInto(common, true);
    b.MergeInto(common, false);
    EXPECT_TRUE(common.barItems.IsEmpty());
    EXPECT_EQ(common.countBottom, kSpotValueDiffers);
    const int own = a.barItems.GetCount();
    // A value marked as differing is not written back, so `a` keeps its count of 2, and the empty
    // list leaves its own records in place.
    a.ApplyFrom(common, false);
    EXPECT_EQ(a.barItems.GetCount(), own);
    EXPECT_EQ(a.countBottom, 2);
}

TEST_F(WallCross, TheSpanOfCountBarsOnTheirWall)
{
    ASSERT_TRUE(cross.SetCountBarsFromPoints(PointList{{600, 35}, {800, 35}, {600, 165}, {800, 165}}, 0));
    PointList outline;
    // Along the wall the span goes from the first bar to the last, 600 to 800; across it the
    // wall's faces at 0 and 200 count, not the bars at 35 and 165.
    cross.GetWallSpanOutline(outline, UcCurve({0, 0}, {5000, 0}), UcCurve({0, 200}, {5000, 200}));
    ASSERT_EQ(outline.GetCount(), 5);
    EXPECT_TRUE(IsSamePoint(outline[0], {600, 0}));
    EXPECT_TRUE(IsSamePoint(outline[1], {800, 0}));
    EXPECT_TRUE(IsSamePoint(outline[2], {800, 200}));
    // Other kinds have none.
    VyShopWCross box;
    // `outline` still holds the five points from above, so finding it empty shows that the call
    // clears it.
    box.GetWallSpanOutline(outline, UcCurve({0, 0}, {5000, 0}), UcCurve({0, 200}, {5000, 200}));
    EXPECT_TRUE(outline.IsEmpty());
}

TEST_F(WallCross, ADrawnBoxIsOneGroupWithItsTagRecordAndOutline)
{
    SetBox(200, 200, 35);
    cross.ResetItems();
    cross.MakeDrawing(true);
    const UcEntList& made = cross.maker;
    ASSERT_FALSE(made.IsEmpty());
    // The record rides on the first circle of "LINE1".
    EXPECT_EQ(made[0].kind, EntKind::Circle);
    EXPECT_TRUE(made[0].HasXData(kTagApplication, marker_key::kFirstPath));
    EXPECT_TRUE(made[0].HasXData(kTagApplication, kWallCrossKey));
    VyShopWCross read;
    ASSERT_TRUE(read.GetRecord(made[0]));
    EXPECT_EQ(read.barItems.GetCount(), 4);
    const UcEnt* ref = made.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(GetTagGroupCode(*ref), TagGroup::WallCrossing);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadFromEntity(*ref));
    // The four bars are alike and share one entry in the tag.
    ASSERT_EQ(tag.bars.bars.GetCount(), 1);
    EXPECT_EQ(tag.bars.bars[0].count, 4);
    EXPECT_EQ(tag.bars.bars[0].mark, u"+");
    EXPECT_EQ(tag.bars.bars[0].barSize.diameter, 10);
    const UcEnt* outline = made.FindEnt(0, EntKind::Hatch);
    ASSERT_NE(outline, nullptr);
    const std::optional<HatchInfo> hatch = ReadHatch(*outline);
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->pattern, u"SOLID"_s);
    EXPECT_EQ(cross.barCount, 4);
    const std::optional<UcTypedBuffer> stored = made[0].GetXData(kTagApplication, kWallCrossKey);
    ASSERT_TRUE(stored);
    // The spot-bar record of version 7 leads, and the added-bar record of version 4 follows it.
    EXPECT_EQ(stored->GetInt(0), 7);
    TypedReader reader(*stored);
    VyShopSpot lead;
    // Reading the spot-bar part moves the reader just past it, so the next int is the version of
    // the added part.
    ASSERT_TRUE(lead.ReadRecord(reader));
    EXPECT_EQ(reader.ReadInt(), 4);
}

TEST_F(WallCross, APickedCountBarGroupIsDrawnAgainWithAllItsBars)
{
    test::TestCad cad;
    ASSERT_TRUE(cross.SetCountBarsFromPoints(
        PointList{{600, 35}, {800, 35}, {1000, 35}, {600, 165}, {800, 165}, {1000, 165}}, 0));
    cross.ResetItems();
    cross.MakeDrawing(true);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, cross.maker); }).has_value());
    const UcEntList tags = DrawnTags(cad);
    ASSERT_EQ(tags.GetCount(), 1);
    VyShopWCross again;
    UcEntList out;
    // The tag alone is picked; the bars of the group have to be found in the drawing through it,
    // by a crossing that starts out with the defaults.
    ASSERT_TRUE(cad.FromCommand([&] { return again.ReadFromPickedEntity(cad.link, tags[0], out); }));
    // Dots are closed polylines of three vertices that carry a bar count, one for each of the six
    // points.
    const auto dots = std::ranges::count_if(out, [](const UcEnt& ent) {
        return ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 3 &&
               VyShopWCross::HasBarCount(ent);
    });
    EXPECT_EQ(dots, 6);
}

/// Draws the box for real and answers its tag as the drawing holds it.
UcEnt DrawBox(test::TestCad& cad, VyShopWCross& box)
{
    box.ResetItems();
    box.MakeDrawing(true);
    EXPECT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, box.maker); }).has_value());
    const UcEntList tags = DrawnTags(cad);
    // EXPECT is used because a failing ASSERT returns without a value, which a function that
    // answers an entity cannot do; the line below then gives an empty entity.
    EXPECT_EQ(tags.GetCount(), 1);
    return tags.IsEmpty() ? UcEnt() : tags[0];
}

TEST_F(WallCross, TheWallsDiameterRuleForCrossingBars)
{
    test::TestCad cad;
    SetBox(200, 200, 35);
    cross.floor = 2;
    const UcEnt tag = DrawBox(cad, cross);
    // Option 0: the larger of the bar and of the wall's diameter and the least size; 9999 leaves it.
    const std::tuple<int, int, int> cases[] = {{16, 0, 16}, {10, 0, 13}, {16, 19, 19}};
    for (const auto& [wallDiameter, option, expected] : cases) {
        // The rule reads this setting, so it is set before each call. With option 0 a wall of 10
        // and a bar of 10 give the least size, 13, and a wall of 16 gives 16; option 19 gives 19.
        building.settings.Set(WallOption::WallCrossBarSize, option);
        VyShopWCross rule;
        UcArrayTemplate<UcEntId> handles;
        const bool drawn = cad.FromCommand(
            [&] { return rule.ApplyDiameterRule(cad.link, tag, wallDiameter, 2, &handles, false, nullptr); });
        // The result tells whether the group was drawn anew, which happens when the size differs
        // from the bar's own 10.
        EXPECT_EQ(drawn, expected != 10) << wallDiameter << " " << option;
        EXPECT_EQ(rule.bar.diameter, expected) << wallDiameter << " " << option;
    }
    // The option is still 19 from the last case, so the false result shows that 9999 is looked at
    // before it.
    VyShopWCross unchanged;
    UcArrayTemplate<UcEntId> handles;
    EXPECT_FALSE(cad.FromCommand(
        [&] { return unchanged.ApplyDiameterRule(cad.link, tag, 9999, 2, &handles, false, nullptr); }));
}

TEST_F(WallCross, FloorZeroKeepsTheGroupOnItsOwnFloor)
{
    test::TestCad cad;
    SetBox(200, 200, 35);
    cross.floor = 2;
    const UcEnt tag = DrawBox(cad, cross);
    VyShopWCross rule;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(cad.FromCommand(
        [&] { return rule.ApplyDiameterRule(cad.link, tag, 16, 0, &handles, false, nullptr); }));
    EXPECT_EQ(rule.floor, 2);
    // The floor is read back from the record on the new marker too, since the value in `rule`
    // alone would not show what the drawing keeps.
    const UcEnt* marker = rule.maker.FindEnt(0, EntKind::Circle, kTagApplication, kWallCrossKey);
    ASSERT_NE(marker, nullptr);
    VyShopWCross read;
    ASSERT_TRUE(read.GetRecord(*marker));
    EXPECT_EQ(read.floor, 2);
}

TEST_F(WallCross, ADummyCrossingGroupHoldsNoCountedBars)
{
    test::TestCad cad;
    SetBox(200, 200, 35);
    UcEntList picked;
    picked.Add(DrawBox(cad, cross));
    UcEntList dummy;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(cad.FromCommand([&] { return MakeWallCrossDummy(cad.link, dummy, picked, &handles); }));
    const UcEnt* ref = dummy.FindEnt(0, EntKind::Insert, kTagApplication, tag_key::kTagGroup);
    ASSERT_NE(ref, nullptr);
    // Without the multi-bar data the tag has no bars to be counted, though it is still a tag
    // group.
    EXPECT_FALSE(ref->HasXData(kTagApplication, tag_key::kMultiBar));
    EXPECT_EQ(ref->color, 252);
}

TEST_F(WallCross, TheTagShapeCommandRedrawsOnlyTheCountBarsOfASelection)
{
    test::TestCad cad;
    SetBox(200, 200, 35);
    // The box goes first: `DrawBox` expects to find exactly one tag in the drawing.
    DrawBox(cad, cross);
    VyShopWCross counted;
    ASSERT_TRUE(counted.SetCountBarsFromPoints(PointList{{600, 35}, {800, 35}, {600, 165}, {800, 165}}, 0));
    counted.ResetItems();
    counted.MakeDrawing(true);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, counted.maker); }).has_value());
    UcEntList picked = DrawnTags(cad);
    ASSERT_EQ(picked.GetCount(), 2);
    UcEntList out;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(
        cad.FromCommand([&] { return ChangeWallCrossTagShape(cad.link, out, picked, false, &handles); }));
    // Two tags were picked, and the single handle belongs to the count bars; the box is passed
    // over.
    EXPECT_EQ(handles.GetCount(), 1);
}

TEST_F(WallCross, ALongThresholdBoxShowsOnlyItsEndSquares)
{
    const auto outlines = [&](double width) {
        SetBox(width, 300, 50);
        cross.kind = 111;
        cross.countBottom = 2;
        // The lambda runs twice on the same crossing. Without the clearing, the hatches of the
        // first width would be counted again for the second.
        cross.maker.Clear();
        PointList inner;
        cross.LayCrossingBars(true, inner, false);
        return std::ranges::count_if(cross.maker,
                                     [](const UcEnt& ent) { return ent.kind == EntKind::Hatch; });
    };
    // At 3000 long the outline is two hatches, one at each end; at 600 it stays one hatch for the
    // whole box.
    EXPECT_EQ(outlines(3000), 2);
    EXPECT_EQ(outlines(600), 1);
}

TEST_F(WallCross, AFirstVersionRecordGetsARecordForEveryBar)
{
    SetBox(1000, 400, 50);
    cross.countBottom = cross.countTop = cross.countLeft = cross.countRight = 3;
    VyShopWCross read;
    ASSERT_TRUE(ReadFirstVersion(read));
    EXPECT_EQ(read.barItems.GetCount(), 8);
    // The old record holds no shapes for single bars, so each new one starts as a copy of the
    // crossing's shape; the last one is checked here.
    EXPECT_EQ(read.barItems[7], read.shape);
}

// A damaged drawing held a first-version record whose top cover was the lowest int: the layout that the
// reader runs for it negated the cover in int (the sanitizers' build checks).
TEST_F(WallCross, AFirstVersionRecordOfCoversAndGapsFarBelowZeroIsLaidOutWhenRead)
{
    // The lowest int has no positive counterpart: 2147483648 is one above the highest int, so
    // negating it in int overflows. `SetBox` puts it into the covers and the gaps alike.
    SetBox(1000, 400, std::numeric_limits<int>::min());
    cross.countBottom = cross.countTop = cross.countLeft = cross.countRight = 3;
    VyShopWCross read;
    ASSERT_TRUE(ReadFirstVersion(read));
    // The number of records depends on the counts and not on where the bars end up: again 4 * 3 -
    // 4 = 8.
    EXPECT_EQ(read.barItems.GetCount(), 8);

    // The drawing's own record, after the byte by which the fuzzer chose the crossing bars' reader.
    const std::optional<QByteArray> damaged =
        ReadWholeFile(test::SourcePath(u"tests/shop/wall/data/damaged-crossing-record.bin"_s));
    ASSERT_TRUE(damaged);
    UcTypedBuffer record;
    ASSERT_TRUE(record.Parse(QByteArrayView(*damaged).sliced(1)));
    VyShopWCross again;
    TypedReader damagedReader(record);
    EXPECT_TRUE(again.ReadRecord(damagedReader));
}

} // namespace
} // namespace kestrane
