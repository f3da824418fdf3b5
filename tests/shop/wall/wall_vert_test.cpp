/*
 * Checks the vertical bars of a wall from input to drawing and back. Bar data comes from the
 * schedule, a stored record or a merge of several walls; the faces, cover and spacing then decide
 * where MakeDrawing and Rebuild lay the dots in `maker`. Crossing boxes have to be collected, and
 * their gaps set, before the bars are laid, so that the bars keep clear of them. Most layout tests
 * compare dot centres from DotsByLine with positions worked out by hand, while others draw into a
 * test CAD, read the wall back and generate it again.
 */
#include "shop/wall/vy_shop_wall_vert.h"

#include "base/floor_code.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/dbl_line.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/wall/test_walls.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <map>
#include <numbers>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// A new fixture is made for each test, so schedule entries and wall values do not carry over.
// `site` is declared before `wall` and so is built first and destroyed last, which keeps the
// building's settings there for the wall's whole life.
class WallVert : public testing::Test {
protected:
    TestSite site;
    VyShopWallVert wall;

    StdSettingsDB& Settings() { return site.GetBuilding().settings; }

    /// W1 on every floor with the given first-face bars at 200.
    MbWallRebar& AddW1(int dia1, int dia2, int count = 0)
    {
        MbWallType type;
        type.Reset(u"W1"_s);
        MbWallRebar entry;
        entry.InitDefault();
        entry.floorFrom = 0;
        entry.vertInnerDia = entry.vertOuterDia = dia1;
        entry.vertInnerDia2 = entry.vertOuterDia2 = dia2;
        entry.vertInnerSpacing = entry.vertOuterSpacing = 200;
        entry.vertCount = count;
        type.rebars.Add(entry);
        // The reference returned points into the schedule's own copy, so a caller can still change
        // the entry that the wall will load, as the test of another floor's spacing does.
        MbWallType& added = GetSchedules(Settings()).walls.AddCopy(type);
        return added.rebars[0];
    }

    // Gives the wall the mark, building and floor by which LoadFromSchedule finds its entry. The
    // mark has to match the one AddW1 uses.
    void Link()
    {
        wall.mark = u"W1"_s;
        wall.scheduleBuildingId = 1;
        wall.floor = 2;
    }
};

TEST_F(WallVert, TheLargestDiameterCountsTheOuterFaceOnlyWhenTheFacesDiffer)
{
    wall.bar.diameter = 13;
    wall.outerBar.diameter = 16;
    wall.outerAltBar.diameter = 22;
    // The faces count as alike by default, so the outer 16 and 22 are ignored. With sameFaces at 0
    // both outer bars take part, the alternate included, and 22 wins.
    EXPECT_EQ(wall.GetMaxDiameter(), 13);
    wall.sameFaces = 0;
    EXPECT_EQ(wall.GetMaxDiameter(), 22);
    EXPECT_TRUE(wall.UsesDiameter(16));
}

TEST_F(WallVert, TheRecordReadsBackAndAnOldOneGivesTheUBarsTheNetThickness)
{
    wall.face1 = UcCurve({0, 0}, {2000, 0});
    wall.face2 = UcCurve({0, 200}, {2000, 200});
    wall.sameFaces = 0;
    wall.outerSpacing = 250;
    wall.cover = 30;
    wall.shape.type = 7;
    wall.shape.sd = 0;
    UcTypedBuffer buffer;
    wall.WriteRecord(buffer);
    VyShopWallVert read;
    // The faces are given to the reader by hand, because the net thickness used for an old record
    // is measured between them.
    read.face1 = wall.face1;
    read.face2 = wall.face2;
    {
        TypedReader reader(buffer);
        ASSERT_TRUE(read.ReadRecord(reader));
    }
    EXPECT_EQ(read.outerSpacing, 250);
    EXPECT_EQ(read.shape.sd, 0);

    // The same record as a version 3 writer left it: the wall part's version after the spot-bar part.
    UcTypedBuffer old;
    {
        TypedReader reader(buffer);
        // The spot-bar part comes first in the record and is copied by reading and writing it
        // whole. Only then is the reader at the wall part's version, which is dropped and replaced
        // by 3 before 30 further ints are copied.
        VyShopSpot spot;
        spot.ReadRecord(reader);
        spot.WriteRecord(old);
        reader.ReadInt();
        old.WriteInt(3);
        for (int i = 0; i < 4 + 8 + 16 + 2; ++i)
            old.WriteInt(reader.ReadInt());
    }
    TypedReader oldReader(old);
    ASSERT_TRUE(read.ReadRecord(oldReader));
    // An sd of 0 from a version 3 record is replaced by the thickness less the cover on both
    // sides: 200 - 2 * 30 = 140. The current version keeps its stored 0, as checked above.
    EXPECT_EQ(read.shape.sd, 140);
}

TEST_F(WallVert, MergedOuterSpacingsThatDifferAreKeptByEachGroup)
{
    VyShopWallVert other;
    wall.sameFaces = other.sameFaces = 0;
    other.outerSpacing = 300;
    VyShopWallVert common;
    wall.MergeInto(common, true);
    other.MergeInto(common, false);
    // 200 and 300 cannot be shown as one value, so the common wall holds the differing marker, and
    // applying it leaves each wall with its own spacing.
    EXPECT_EQ(common.outerSpacing, kSpotValueDiffers);
    wall.ApplyFrom(common, false);
    other.ApplyFrom(common, false);
    EXPECT_EQ(wall.outerSpacing, 200);
    EXPECT_EQ(other.outerSpacing, 300);
}

TEST_F(WallVert, TheMemberListGivesTheBarsAndTheAlternateOnlyWhenItDiffers)
{
    AddW1(13, 13);
    Link();
    ASSERT_NE(wall.LoadFromSchedule(true), 0);
    EXPECT_EQ(wall.bar.diameter, 13);
    EXPECT_FALSE(wall.IsAltBarOn());
    EXPECT_EQ(wall.spacing, 200);

    // The first W1 is taken out so that the schedule holds a single entry with this mark when it
    // is loaded again.
    GetSchedules(Settings()).walls.RemoveAt(0);
    AddW1(13, 10);
    ASSERT_NE(wall.LoadFromSchedule(true), 0);
    EXPECT_TRUE(wall.IsAltBarOn());
    EXPECT_EQ(wall.altBar.diameter, 10);
    // Bars of 13 and 10 take turns at 200, so bars of the same diameter are 400 apart, and that is
    // the spacing kept.
    EXPECT_EQ(wall.spacing, 400);
}

TEST_F(WallVert, ACountForBothFacesIsHalvedForEach)
{
    AddW1(13, 13, 15);
    Link();
    ASSERT_NE(wall.LoadFromSchedule(true), 0);
    // 15 bars over two faces give 7 for each, as the odd bar is dropped. A scheduled count also
    // switches the wall to laying by count.
    EXPECT_EQ(wall.barCount, 7);
    EXPECT_EQ(wall.byCount, 1);
}

TEST_F(WallVert, CouplersOnTheFoundationTakeTheAlternateAtTwiceTheSpacing)
{
    AddW1(16, 16);
    Link();
    wall.floor = kFoundationFloor;
    // Both scheduled diameters are 16, which by itself would leave the alternate bar off. This
    // joint code on the foundation floor turns it on, so the spacing goes from 200 to 400 and the
    // positions stay the same.
    wall.shape.jointCode = 32;
    wall.ResetFaceShapes(0);
    EXPECT_TRUE(wall.IsAltBarOn());
    EXPECT_EQ(wall.spacing, 400);
    EXPECT_EQ(wall.altShape.jointCode, wall.shape.jointCode);
}

TEST_F(WallVert, AnotherFloorsOuterSpacingIsAChange)
{
    MbWallRebar& entry = AddW1(13, 13);
    entry.vertSameFaces = 0;
    MbWallType& type = *GetSchedules(Settings()).walls.FindMark(u"W1");
    // `upper` is copied before the first entry is narrowed to floor 2, and then gets floor 3 for
    // itself, so the two ranges do not overlap. Only the outer spacing differs, 300 against 200,
    // which makes floor 3 a change and the wall's own floor 2 none.
    MbWallRebar upper = type.rebars[0];
    type.rebars[0].SetFloorRange(2, 2);
    upper.SetFloorRange(3, 3);
    upper.vertOuterSpacing = 300;
    type.rebars.Add(upper);
    Link();
    wall.SetFloorData();
    ASSERT_NE(wall.LoadFromSchedule(true), 0);
    EXPECT_EQ(wall.sameFaces, 0);
    EXPECT_EQ(wall.DiffersOnFloor(3, true), 1);
    EXPECT_EQ(wall.DiffersOnFloor(2, true), 0);
}

/// The dots of a drawing, by face: y of each centre rounded, and the sorted x of each.
std::map<double, std::vector<double>> DotsByLine(const UcEntList& list)
{
    std::map<double, std::vector<double>> lines;
    for (const UcEnt& ent : list) {
        // A dot is recognised as a polyline of three points, with its centre midway between the
        // first two. Rounding gives the dots of one face exactly the same key, so tests can look
        // up a line by a whole number such as 35.
        if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() != 3)
            continue;
        lines[std::round((ent.points[0].y + ent.points[1].y) / 2)].push_back(
            std::round((ent.points[0].x + ent.points[1].x) / 2));
    }
    for (auto& [y, xs] : lines)
        std::ranges::sort(xs);
    return lines;
}

int CountTags(const UcEntList& list)
{
    // An insert counts as a tag only if it carries the single-bar data; other inserts in the
    // drawing are passed over.
    return static_cast<int>(std::ranges::count_if(list, [](const UcEnt& ent) {
        return ent.kind == EntKind::Insert && ent.HasXData(kTagApplication, tag_key::kSingleBar);
    }));
}

TEST_F(WallVert, BothFacesOfAWallWithOneTagForThemWhenTheFacesAreAlike)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    wall.mark = u"W1"_s;
    wall.MakeDrawing(1);
    const auto lines = DotsByLine(wall.maker);
    // Bars run from x = 40 at 200 up to 1840, which is 10, and one more stands at 1960, 40 from
    // the far end, because the next step to 2040 would leave the wall. That makes the 11 the tag
    // shows.
    std::vector<double> expected;
    for (int x = 40; x <= 1840; x += 200)
        expected.push_back(x);
    expected.push_back(1960);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at(35), expected);
    EXPECT_EQ(lines.at(165), expected);
    EXPECT_EQ(CountTags(wall.maker), 1);
    const UcEnt* ref = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(GetTagGroupCode(*ref), TagGroup::WallVertical);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(*ref));
    EXPECT_EQ(tag.bar.count, 11);
    EXPECT_EQ(tag.bar.head.multiplierCode, 10);
    UcBarSize d16(kGradeSD400, 16);
    // The lap is asked of the settings and not written as a number, so the expected length follows
    // the table in use.
    EXPECT_EQ(tag.bar.GetSegment(1),
              3000 + Settings().GetLapLength(MemberKind::Wall, LapPosition::WallVertical, d16, 24));
    EXPECT_TRUE(wall.maker[0].HasXData(kTagApplication, kWallVBarKey));

    // Faces apart: each face has its own tag.
    VyShopWallVert apart;
    apart.SetFaces(faces);
    apart.sharedTag = 0;
    apart.MakeDrawing(0);
    EXPECT_EQ(CountTags(apart.maker), 2);
    // This drawing was made with 0, and its first entity carries no record, unlike the one above
    // made with 1.
    EXPECT_FALSE(apart.maker[0].HasXData(kTagApplication, kWallVBarKey));
}

// The bars stand the cover inside each face whichever way round the faces were handed, square or skewed at
// an end, where faces handed with the second one on the other side had the cover laid outside the wall.
TEST_F(WallVert, TheBarsStandTheCoverInsideEachFaceWhicheverWayRoundTheFacesCome)
{
    const UcCurve low({0, 0}, {2000, 0});
    const struct {
        const char* what;
        UcCurve first, second;
    } cases[] = {{"square", low, UcCurve({0, 200}, {2000, 200})},
                 {"square, the other way round", UcCurve({0, 200}, {2000, 200}), low},
                 {"skewed", low, UcCurve({300, 200}, {2300, 200})},
                 {"skewed, the other way round", UcCurve({300, 200}, {2300, 200}), low}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The faces are written straight into the fields, without SetFaces, so that MakeDrawing
        // meets them in exactly the order given.
        VyShopWallVert laid;
        laid.face1 = c.first;
        laid.face2 = c.second;
        laid.side = -1;
        laid.cover = 35;
        laid.MakeDrawing(0);
        std::vector<double> rows;
        for (const auto& [y, dots] : DotsByLine(laid.maker))
            rows.push_back(y);
        // The map is ordered by y, so the rows come out lowest first whichever face was handed
        // first.
        EXPECT_EQ(rows, (std::vector<double>{35, 165}));
        // The net thickness is 200 - 2 * 35 = 130, also for the skewed walls, because it is
        // measured square to the faces and not between their ends.
        EXPECT_EQ(laid.GetWallThickness(true), 130);
    }
}

TEST_F(WallVert, ASingleWallHasOneLineOnItsCentre)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    wall.singleWall = 1;
    wall.MakeDrawing(0);
    const auto lines = DotsByLine(wall.maker);
    ASSERT_EQ(lines.size(), 1u);
    // One line stands midway between the faces at y = 100, and the outer count still follows the
    // inner one although no outer line is drawn.
    EXPECT_EQ(lines.begin()->first, 100);
    EXPECT_EQ(wall.outerBarCount, wall.barCount);
}

TEST_F(WallVert, TheBarsOfBothFacesLeaveTheGapOfABoxAtTheWallsStart)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    UcEnt boxTag;
    wall.AddCrossingGroup(PointList{{35, 35}, {165, 35}, {35, 165}, {165, 165}}, &boxTag);
    // The flag is set by hand here because the group was added directly; the searches in later
    // tests set it themselves. It has to be in place before SetGroupGaps works out the gaps.
    wall.startHasGroup = 1;
    wall.SetGroupGaps();
    wall.MakeDrawing(0);
    // The first bar stands 100 past the box's last dots, 165 + 100 = 265. The others are stepped
    // at 200 back from the far end, from 1960 down to 360, so the uneven step of 95 falls beside
    // the box.
    std::vector<double> expected = {265};
    for (int x = 360; x <= 1960; x += 200)
        expected.push_back(x);
    const auto lines = DotsByLine(wall.maker);
    EXPECT_EQ(lines.at(35), expected);
    EXPECT_EQ(lines.at(165), expected);
}

TEST_F(WallVert, AWallInTheDrawingLeavesRoomForTheBoxAtItsStartAndGivesItsBarsItsDiameter)
{
    test::TestCad cad;
    VyShopWCross box;
    box.face1 = UcCurve({0, 0}, {200, 0});
    box.face2 = UcCurve({0, 200}, {200, 200});
    box.ResetItems();
    box.MakeDrawing(true);
    // The box has to be in the drawing already, since the wall finds it by searching there and not
    // through the `box` object.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, box.maker); }).has_value());

    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    wall.mark = u"W1"_s;
    cad.InCommand([&] {
        // The order matters: the search fills the crossing dots and the start flag, SetGroupGaps
        // turns them into gaps, and Rebuild lays the bars with those gaps.
        wall.FindCrossingGroups(cad.link);
        wall.SetGroupGaps();
        wall.Rebuild(cad.link, 1, false);
    });
    ASSERT_EQ(wall.crossingDots.GetCount(), 1);
    EXPECT_TRUE(wall.startHasGroup);
    std::vector<double> expected = {265};
    for (int x = 360; x <= 1960; x += 200)
        expected.push_back(x);
    const auto lines = DotsByLine(wall.maker);
    EXPECT_EQ(lines.at(35), expected);
    EXPECT_EQ(lines.at(165), expected);

    // The box comes again with bars of the wall's diameter, and its old drawing is listed for erasing.
    EXPECT_EQ(wall.addedBarHandles.GetCount(), 1);
    const UcEnt* ref = wall.addedBarMaker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(ref, nullptr);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadFromEntity(*ref));
    ASSERT_FALSE(tag.bars.bars.IsEmpty());
    EXPECT_EQ(tag.bars.bars[0].barSize.diameter, 16);
    EXPECT_EQ(tag.bars.bars[0].count, 4);
}

/// Draws a wall W1 on y = 0 .. 200 for real, and answers the tags that the drawing then holds.
UcEntList DrawWall(test::TestCad& cad, VyShopWallVert& wall)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    wall.mark = u"W1"_s;
    // Rebuild only fills the wall's `maker`; the entities reach the drawing through DrawEntList in
    // the next step.
    cad.InCommand([&] { wall.Rebuild(cad.link, 1, false); });
    EXPECT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, wall.maker); }).has_value());
    return DrawnTags(cad);
}

TEST_F(WallVert, ADrawnWallReadsBackAfterSavingAndIsDrawnAgainAtAnotherSpacing)
{
    test::TestCad cad;
    UcEntList tags = DrawWall(cad, wall);
    cad.SaveAndReopen();
    // The tags are collected again from the reopened drawing, so what is read next has been
    // through the saved file.
    tags = DrawnTags(cad);
    VyShopWallVert edit;
    ASSERT_TRUE(cad.FromCommand([&] { return edit.ReadSelection(cad.link, tags, true); }));
    EXPECT_EQ(edit.mark, u"W1");
    EXPECT_EQ(edit.spacing, 200);
    EXPECT_TRUE(IsSamePoint(edit.face2.end, {2000, 200}));

    edit.spacing = 250;
    UcArrayTemplate<UcEntId> handles;
    cad.InCommand([&] { edit.RegenerateSelection(cad.link, 1, &handles); });
    EXPECT_EQ(handles.GetCount(), 1);
    const auto lines = DotsByLine(edit.maker);
    // Steps of 250 from 40 reach 1790; the next would be 2040, beyond the wall, so the closing bar
    // stays at 1960.
    const std::vector<double> expected = {40, 290, 540, 790, 1040, 1290, 1540, 1790, 1960};
    EXPECT_EQ(lines.at(35), expected);
    EXPECT_EQ(lines.at(165), expected);
}

TEST_F(WallVert, ANewShapeTypeReachesEveryLayerOfThePickedWalls)
{
    test::TestCad cad;
    UcEntList tags = DrawWall(cad, wall);
    UcEntList out;
    UcArrayTemplate<UcEntId> handles;
    ASSERT_TRUE(cad.FromCommand([&] { return ChangeWallVBarShapeType(cad.link, out, tags, 2, &handles); }));
    EXPECT_EQ(handles.GetCount(), 1);
    // The changed wall is looked up in `out`, not in the drawing. Its record sits on the circle
    // marker, so reading that shows the new type was stored and not just drawn.
    const UcEnt* marker = out.FindEnt(0, EntKind::Circle, kTagApplication, kWallVBarKey);
    ASSERT_NE(marker, nullptr);
    VyShopWallVert read;
    ASSERT_TRUE(read.ReadFromEntity(*marker));
    EXPECT_EQ(read.shape.type, 2);
    EXPECT_EQ(read.shape.td, Settings().GetMainBarHookLength(read.bar.diameter));
}

TEST_F(WallVert, CrossingGroupsAreFoundInAListAlreadyRead)
{
    VyShopWCross box;
    box.face1 = UcCurve({1800, 0}, {2000, 0});
    box.face2 = UcCurve({1800, 200}, {2000, 200});
    box.ResetItems();
    box.MakeDrawing(true);
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    CollectCrossingGroupsFromList(wall, box.maker, false);
    ASSERT_EQ(wall.crossingDots.GetCount(), 1);
    EXPECT_EQ(wall.crossingDots[0].GetCount(), 4);
    EXPECT_FALSE(wall.startHasGroup);
    EXPECT_TRUE(wall.endHasGroup);
    // The tags found belong to the list that was passed in, here the box's own `maker`, so the
    // wall must not take ownership of them.
    EXPECT_EQ(wall.ownsCrossingTags, 0);
}

TEST_F(WallVert, FloorChangeMarksStandBehindEachTag)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {2000, 0}), UcCurve({0, 200}, {2000, 200}));
    wall.SetFaces(faces);
    wall.MakeDrawing(1);
    // Returns only the entities that this call added, by starting at the count from before it. The
    // pointers are used again after later calls have added more, so the list must keep its
    // entities in place as it grows.
    const auto marks = [&](bool box) {
        const int before = wall.maker.GetCount();
        wall.DrawUpDiaMarks(3, box);
        std::vector<const UcEnt*> drawn;
        for (int i = before; i < wall.maker.GetCount(); ++i)
            drawn.push_back(&wall.maker[i]);
        return drawn;
    };
    const auto boxes = marks(true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->points.GetCount(), 8);
    EXPECT_EQ(boxes[0]->color, 3);
    EXPECT_EQ(boxes[0]->GetXDataString(kTagApplication, tag_key::kTagMark), kUpperDiameterMark);
    const auto rings = marks(false);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings.back()->points.GetCount(), 2 + 6 + 2);
    // Without the tag mark the box moves one text height forward.
    wall.tagMark = 0;
    const auto forward = marks(true);
    ASSERT_FALSE(forward.empty());
    EXPECT_GT(GetDistance(forward.back()->points[0], boxes[0]->points[0]), 1);
}

TEST_F(WallVert, TagsInsideTheWallOrAtADrawnPlusMarkAreLeftOut)
{
    VyShopWCross box;
    box.face1 = UcCurve({0, 0}, {200, 0});
    box.face2 = UcCurve({0, 200}, {200, 200});
    box.ResetItems();
    box.MakeDrawing(true);
    std::optional<UcPoint> plus;
    for (const UcEnt& ent : box.maker) {
        if (ent.kind == EntKind::Insert && IsPlusMark(box.maker, ent))
            plus = ent.points[0];
    }
    ASSERT_TRUE(plus.has_value());
    UcEntList list;
    UcEnt at;
    at.kind = EntKind::Insert;
    // The tag is put 0.5 beside the plus mark to show that being at the same point allows a small
    // distance; the one at (5000, 5000) is kept.
    at.points = {*plus + UcPoint(0.5, 0)};
    list.Add(at);
    UcEnt away = at;
    away.points = {{5000, 5000}};
    list.Add(away);
    RemoveTagsAtSamePoint(box.maker, list);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(IsSamePoint(list[0].points[0], {5000, 5000}));

    wall.face1 = UcCurve({0, 0}, {2000, 0});
    wall.face2 = UcCurve({0, 200}, {2000, 200});
    UcEnt inside = at;
    // (1000, 100) is midway between the faces, so this tag is removed and the count falls back to
    // the one that lies far outside.
    inside.points = {{1000, 100}};
    list.Add(inside);
    RemoveTagsInsideWall(wall, list);
    ASSERT_EQ(list.GetCount(), 1);
}

TEST_F(WallVert, ADamagedRecordLeavesTheDefaults)
{
    UcTypedBuffer buffer;
    // The qualified call writes the spot-bar part alone. The wall part then gets its version and
    // one grade and breaks off, so the failure comes after some values have already been read.
    wall.VyShopSpot::WriteRecord(buffer);
    buffer.WriteInt(kWallVBarRecordVersion);
    buffer.WriteInt(kGradeSD400);
    UcEnt marker;
    marker.SetXData(kTagApplication, kWallVBarKey, buffer);
    VyShopWallVert read;
    // 123 is not the default, so finding 200 afterwards shows that the failed read reset the wall.
    read.outerSpacing = 123;
    EXPECT_FALSE(read.ReadFromEntity(marker));
    EXPECT_EQ(read.outerSpacing, 200);
    EXPECT_EQ(read.outerBar.grade, kGradeSD400);
}

TEST_F(WallVert, TheDotsOfACurvedWallStandOnTheSameRadialLines)
{
    // A bulge is the tangent of a quarter of the arc's angle: 30 degrees is pi / 6, and a quarter
    // of that is pi / 24. Both arcs are centred on the origin, with radii 5000 and 5200.
    const double bulge = std::tan(std::numbers::pi / 24);
    const UcPoint a(5000, 0);
    const UcPoint b(5000 * std::cos(std::numbers::pi / 6), 5000 * std::sin(std::numbers::pi / 6));
    const UcPoint c(5200, 0);
    const UcPoint d(5200 * std::cos(std::numbers::pi / 6), 5200 * std::sin(std::numbers::pi / 6));
    UcDblLine faces;
    faces.SetFaces(UcCurve::Arc(a, b, bulge), UcCurve::Arc(c, d, bulge));
    wall.SetFaces(faces);
    wall.MakeDrawing(0);
    std::vector<double> inner;
    std::vector<double> outer;
    for (const UcEnt& ent : wall.maker) {
        if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() != 3)
            continue;
        // Grouping by y does not work on an arc, so dots are split by radius at 5100, midway
        // between the faces, and compared by angle. The tolerance of 0.001 radians is about 5
        // units along the inner face.
        const UcPoint centre = GetMidPoint(ent.points[0], ent.points[1]);
        (GetDistance(centre, {0, 0}) < 5100 ? inner : outer).push_back(std::atan2(centre.y, centre.x));
    }
    ASSERT_FALSE(inner.empty());
    ASSERT_EQ(inner.size(), outer.size());
    std::ranges::sort(inner);
    std::ranges::sort(outer);
    for (std::size_t i = 0; i < inner.size(); ++i)
        EXPECT_NEAR(inner[i], outer[i], 1e-3) << i;
}

TEST_F(WallVert, AWallLaidByCountWithNoBarsOfItsOwnIsStillOneTaggedGroup)
{
    UcDblLine faces;
    faces.SetFaces(UcCurve({0, 0}, {400, 0}), UcCurve({0, 200}, {400, 200}));
    wall.SetFaces(faces);
    wall.byCount = 1;
    wall.barCount = 0;
    UcEnt boxTag;
    // The box's dots reach from 35 to 365 in a wall 400 long, and the count of 0 adds no bars. The
    // wall must still leave a named group and a tag with its own group code.
    wall.AddCrossingGroup(PointList{{35, 35}, {365, 35}, {35, 165}, {365, 165}}, &boxTag);
    wall.startHasGroup = 1;
    wall.MakeDrawing(1);
    EXPECT_TRUE(std::ranges::any_of(wall.maker.GetGroups(),
                                    [](const UcEntGroup& g) { return g.names[0] == kTagApplication; }));
    const UcEnt* ref = wall.maker.FindEnt(0, EntKind::Insert, kTagApplication);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(GetTagGroupCode(*ref), TagGroup::WallVertical);
}

} // namespace
} // namespace kestrane
