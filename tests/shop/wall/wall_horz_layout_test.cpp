/*
 * Lays out the horizontal bars of small test walls in memory and checks the polylines, colours and
 * tag contents that result. A test calls Prepare, which fills the wall's record from the building
 * settings and the face lines, may then change the record, and calls Lay, which hands LayoutBars
 * the two bar lines. The entities collect in wall.maker, where polylines are told apart by colour
 * or height and ReadTags turns the multi tags back into bar groups. Lay calls neither
 * UpdateEndDims nor UpdateCounts, so a test that changes the end code or the spacing and relies on
 * the derived values has to call them again first.
 */
#include "shop/wall/vy_shop_wall_horz.h"

#include "barlist/bar_list.h"
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The straight faces of a wall from (0, 0), `length` long and `thickness` thick.
UcDblLine MakeWall(double length, double thickness)
{
    UcDblLine faces;
    // Both faces run the same way from x = 0, face 1 along y = 0 and face 2 along y = thickness,
    // so the height of a laid bar tells which face it belongs to.
    faces.SetFromFaces(UcCurve({0, 0}, {length, 0}), UcCurve({0, thickness}, {length, thickness}));
    return faces;
}

/// The built-in shape, whether the bar has it or a code of the catalogue.
int BaseShape(const UcRebar& bar)
{
    // The catalogue answers 0 when it has no base shape for the code; the bar's own code is then
    // already the shape to compare with.
    const int base = GetShapeCatalogue().GetBaseShapeCode(bar.shapeCode);
    return base != 0 ? base : bar.shapeCode;
}

// The tags keep the order of the list, which lets a test take tags[0] as that of face 1 when the
// faces have a tag each. An insert whose data cannot be read is dropped, so it shows up as a wrong
// number of tags and not as an empty one.
std::vector<UcMRebarTag> ReadTags(const UcEntList& list)
{
    std::vector<UcMRebarTag> tags;
    for (const UcEnt& ent : list) {
        if (ent.kind != EntKind::Insert || GetRebarTagKind(ent) != TagKind::Multi)
            continue;
        UcMRebarTag tag;
        if (tag.ReadXDataRaw(ent))
            tags.push_back(tag);
    }
    return tags;
}

// The order of the members matters: the building is constructed before the wall and destroyed
// after it, so its settings stand for as long as the wall is used.
class WallHorzLayoutTest : public testing::Test {
protected:
    TestBuilding building{{-1, 1, 2, 3}};
    VyShopWallHorz wall;

    int StdLeg(int diameter) const
    {
        // The expected leg comes from the settings and not from a fixed number, so it follows an
        // option that a test changes. The grade is fixed, so the result suits only bars of
        // kGradeSD400.
        return building.settings.GetWallHorzUBarLength(UcBarSize{kGradeSD400, diameter});
    }

    void Prepare(const UcDblLine& faces)
    {
        // Reset comes first because it puts the record back to the building's defaults; whatever a
        // test wants to differ has to be set after Prepare. The faces come before UpdateEndDims
        // because a hook, for instance, is limited by the gap between the two layers, which
        // depends on the thickness.
        wall.Reset(u"W1"_s, 1);
        wall.SetFacesAndNormalize(faces, false);
        wall.UpdateEndDims(wall_end::kBoth);
        wall.UpdateCounts();
    }

    /// As the drawing lays them: the faces less the covers and the end covers.
    void Lay(const UcDblLine& faces, int mode = VyShopWallHorz::kWithRecord)
    {
        // A wall of 3000 by 200 gets bar lines from x = 40 to x = 2960, 2920 long, at y = 35 and y
        // = 165, 130 apart. The tests below expect these figures. The lines are straight, so a
        // wall with a corner cannot be laid this way.
        const double length = faces.first.GetLength();
        const double width = faces.GetWidth();
        const UcCurve bars1({40, 35}, {length - 40, 35});
        const UcCurve bars2({40, width - 35}, {length - 40, width - 35});
        wall.maker.SetScale(wall.drawScale);
        wall.LayoutBars(bars1, bars2, mode);
    }
};

TEST_F(WallHorzLayoutTest, ThreeMetreWallHasOneTagOfTheFaceBarsAndTheUBarsOfBothEnds)
{
    Prepare(MakeWall(3000, 200));
    Lay(MakeWall(3000, 200));
    EXPECT_EQ(wall.endCode, 11);
    EXPECT_EQ(wall.layerGap, 130);
    // 3000 less the offsets 40 and 40 and the slab above 800: 2120 over 200 takes 11 levels and one more for
    // the rest of 120.
    EXPECT_EQ(wall.count1, 12);
    EXPECT_EQ(wall.count2, 12);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    const UcRebarArray& bars = tags[0].bars.bars;
    ASSERT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(BaseShape(bars[0]), kShapeStraight);
    // 2920 is 3000 less 40 at both ends. The multiplier of 2 below stands for the two faces, which
    // have equal bars and so share one item.
    EXPECT_EQ(bars[0].GetSegment(1), 2920);
    EXPECT_EQ(bars[0].count, 12);
    EXPECT_EQ(bars[0].GetMultiplier(), 2);
    const int leg = StdLeg(bars[0].barSize.diameter);
    EXPECT_EQ(BaseShape(bars[1]), kShapeUBar);
    EXPECT_EQ(bars[1].GetSegment(1), leg);
    // The middle segment spans the gap between the layers, 200 - 35 - 35 = 130. Here the
    // multiplier of 2 counts the two ends of the wall, not the faces.
    EXPECT_EQ(bars[1].GetSegment(2), 130);
    EXPECT_EQ(bars[1].GetSegment(3), leg);
    EXPECT_EQ(bars[1].count, 12);
    EXPECT_EQ(bars[1].GetMultiplier(), 2);
}

TEST_F(WallHorzLayoutTest, UCapsAreDrawnAcrossTheEndsInsideTheFaceBars)
{
    Prepare(MakeWall(3000, 200));
    Lay(MakeWall(3000, 200));
    // End pieces take the colour after the bar's.
    const int capColor = GetDrawingEnvironment().GetBarColor(wall.bar1) + 1;
    std::vector<PointList> caps;
    for (const UcEnt& ent : wall.maker) {
        if (IsPolylineKind(ent.kind) && ent.color == capColor)
            caps.push_back(ent.points);
    }
    ASSERT_EQ(caps.size(), 2u);
    // The leg is asked for a diameter of 16 instead of being read from the record, so this test
    // also depends on the default bar having the standard leg of that diameter.
    const int leg = StdLeg(16);
    // The bars are 25 wide, so the legs stand 37.5 inside the bar lines at 35 and 165.
    const PointList start{{40.0 + leg, 72.5}, {40, 72.5}, {40, 127.5}, {40.0 + leg, 127.5}};
    // The end cap mirrors the start cap: its back stands at 2960 and its legs point into the wall.
    // Both lists go from the tip of the face-1 leg round the back to the tip of the face-2 leg, so
    // a cap drawn in the other direction would fail the comparison.
    const PointList end{{2960.0 - leg, 72.5}, {2960, 72.5}, {2960, 127.5}, {2960.0 - leg, 127.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(caps[0][i].x, start[i].x, 0.01) << i;
        EXPECT_NEAR(caps[0][i].y, start[i].y, 0.01) << i;
        EXPECT_NEAR(caps[1][i].x, end[i].x, 0.01) << i;
        EXPECT_NEAR(caps[1][i].y, end[i].y, 0.01) << i;
    }
}

TEST_F(WallHorzLayoutTest, CrossedHooksTurnEachFaceTowardsTheOther)
{
    Prepare(MakeWall(3000, 200));
    wall.endCode = 33;
    wall.UpdateEndDims(wall_end::kBoth);
    // A hook across the wall may not be longer than the gap of 130 between the layers, so the
    // shorter of the two lengths counts.
    ASSERT_EQ(wall.startA, std::min(building.settings.GetMainBarHookLength(16), 130));
    Lay(MakeWall(3000, 200));

    // A bar hooked at both ends is laid in two pieces lapping at the centre.
    const int barColor = GetDrawingEnvironment().GetBarColor(wall.bar1);
    std::vector<PointList> face1;
    std::vector<PointList> face2;
    for (const UcEnt& ent : wall.maker) {
        // The second point decides the face, because the first point of a hooked piece is the tip
        // of its hook, which has already left the bar line. Half the thickness, 100, parts the
        // faces.
        if (IsPolylineKind(ent.kind) && ent.color == barColor)
            (ent.points[1].y < 100 ? face1 : face2).push_back(ent.points);
    }
    ASSERT_EQ(face1.size(), 2u);
    ASSERT_EQ(face2.size(), 2u);
    // Face 1 lies at 35 and bends up at both ends; face 2 at 165 bends down.
    for (const UcPoint& p : {face1.front().GetFirst(), face1.back().GetLast()})
        EXPECT_GT(p.y, 35 + 1) << p.x;
    for (const UcPoint& p : {face2.front().GetFirst(), face2.back().GetLast()})
        EXPECT_LT(p.y, 165 - 1) << p.x;
}

TEST_F(WallHorzLayoutTest, AHookedHoopGoesRoundTheWallWithBothHooksAtTheStart)
{
    Prepare(MakeWall(3000, 200));
    wall.endCode = VyShopWallHorzType::kHookedHoop;
    wall.UpdateEndDims(wall_end::kBoth);
    const int hook = building.settings.GetMainBarHookLength(16);
    const int firstHook = std::min(hook, 130);
    const int around = 2 * (2920 + 130);
    // The bar's whole length is rounded up to 10, and the second hook, startB, takes up the
    // difference. With a hook of 165, for example, the first is cut to 130, the way round is 6100,
    // the sum of 6395 becomes 6400 and startB becomes 170.
    const int total = RoundToModule(firstHook + around + hook, 10, RoundDirection::Up);
    EXPECT_EQ(wall.startA, firstHook);
    EXPECT_EQ(wall.startB, total - firstHook - around);
    EXPECT_EQ(wall.startC, 130);
    Lay(MakeWall(3000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 1);
    const UcRebar& hoop = tags[0].bars.bars[0];
    EXPECT_EQ(BaseShape(hoop), 4413);
    EXPECT_EQ(hoop.count, wall.count1);
    // The long side makes the whole bar a multiple of 10.
    const int side = hoop.GetSegment(2);
    // The sum goes once round the bar: two long sides, the second hook, the two short sides of 130
    // and the first hook. The side itself may move by up to 5 from 2920 to reach the multiple.
    EXPECT_EQ((2 * side + wall.startB + 2 * 130 + firstHook) % 10, 0);
    EXPECT_LE(std::abs(side - 2920), 5);
}

TEST_F(WallHorzLayoutTest, AnAngledUCapTakesTheWidthAlongItsAngleAndHidesOnlyAStandardLength)
{
    VyShopWallHorzType record;
    record.endCode = 11;
    record.uLabelMode = VyShopWallHorzType::kULabelHiddenIfStandard;
    const int leg = StdLeg(record.bar1.diameter);
    record.startA = leg;
    record.startC = leg;
    record.startB = 130;
    record.startAngle = 60;
    UcRebarGroup list;
    // The -1 asks for the cap at the start, the end whose legs, width and angle are set above.
    record.AddUCapItem(list, -1, 12, false);
    ASSERT_EQ(list.bars.GetCount(), 1);
    const UcRebar& standard = list.bars[0];
    EXPECT_EQ(standard.shapeCode, kShapeAngledUBar);
    // 130 / sin 60° = 150.1.
    EXPECT_EQ(standard.GetSegment(2), 150);
    EXPECT_EQ(standard.GetAngle(1), 60);
    EXPECT_EQ(standard.head.uBarMode, UBarMode::LengthHidden);

    // One longer leg is enough to make the cap non-standard, so its length has to be shown
    // although the label mode hides standard ones. A second group keeps this item apart from the
    // first.
    record.startA = leg + 100;
    UcRebarGroup other;
    record.AddUCapItem(other, -1, 12, false);
    ASSERT_EQ(other.bars.GetCount(), 1);
    // Below 90° the legs are listed from the face-2 leg.
    EXPECT_EQ(other.bars[0].GetSegment(1), leg);
    EXPECT_EQ(other.bars[0].GetSegment(3), leg + 100);
    EXPECT_EQ(other.bars[0].head.uBarMode, UBarMode::Ordinary);
}

TEST_F(WallHorzLayoutTest, LCapsAtBothEndsAreOneItemAtEachFaceOfEveryLevel)
{
    Prepare(MakeWall(3000, 200));
    wall.endCode = 66;
    wall.UpdateEndDims(wall_end::kBoth);
    // An L-cap has two dimensions: A is the leg that laps with the face bar and B is the hook
    // across the end.
    EXPECT_EQ(wall.startA, building.settings.GetBarLapLength(MemberKind::Wall, wall.bar1, 24));
    EXPECT_EQ(wall.startB, building.settings.GetMainBarHookLength(16));
    Lay(MakeWall(3000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    const UcRebarArray& bars = tags[0].bars.bars;
    ASSERT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(BaseShape(bars[0]), kShapeStraight);
    EXPECT_EQ(bars[0].GetMultiplier(), 2);
    EXPECT_EQ(BaseShape(bars[1]), kShapeL);
    EXPECT_EQ(bars[1].count, wall.count1);
    // Two ends, and at each one L-bar at each face.
    EXPECT_EQ(bars[1].GetMultiplier(), 4);
}

TEST_F(WallHorzLayoutTest, AWallRoundACornerHasPlainEndsAndBarsThatFollowIt)
{
    UcDblLine faces;
    // Face 1 is the outer side of the corner and face 2 the inner side, 200 away along both legs:
    // 3000 - 200 = 2800.
    faces.SetFromFaces(UcCurve::Polyline(PointList{{0, 0}, {3000, 0}, {3000, 3000}}),
                       UcCurve::Polyline(PointList{{0, 200}, {2800, 200}, {2800, 3000}}));
    wall.Reset(u"W1"_s, 1);
    wall.SetFacesAndNormalize(faces, false);
    // Checked before UpdateEndDims runs: giving the wall its bent faces is already enough to leave
    // it with plain ends.
    EXPECT_EQ(wall.endCode, 0);
    wall.UpdateEndDims(wall_end::kBoth);
    wall.UpdateCounts();
    // BuildDrawing is used instead of Lay, because it works out the bar lines from the wall's own
    // faces and so can follow the corner.
    wall.BuildDrawing(VyShopWallHorz::kWithRecord);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 2u);
    bool turns = false;
    for (const UcEnt& ent : wall.maker) {
        if (!IsPolylineKind(ent.kind))
            continue;
        // The outer bar lies 35 inside both legs of face 1, so it has to turn at (3000 - 35, 35) =
        // (2965, 35).
        for (const UcPoint& p : ent.points)
            turns = turns || (std::abs(p.x - 2965) < 1 && std::abs(p.y - 35) < 1);
    }
    EXPECT_TRUE(turns);
}

TEST_F(WallHorzLayoutTest, FacesOfDifferentBarsHaveATagEach)
{
    Prepare(MakeWall(3000, 200));
    wall.sameFaces = 0;
    wall.bar2 = {kGradeSD400, 13};
    wall.spacing2 = 250;
    // The counts from Prepare belong to the old spacing; face 2 now has 250 and needs its count
    // worked out again before laying.
    wall.UpdateCounts();
    Lay(MakeWall(3000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 2u);
    const UcRebarArray& first = tags[0].bars.bars;
    ASSERT_EQ(first.GetCount(), 2);
    EXPECT_EQ(first[0].GetMultiplier(), 1);
    EXPECT_EQ(first[0].GetSegment(1), 2920);
    // The equal U-bars of both ends are one item in two places.
    EXPECT_EQ(BaseShape(first[1]), kShapeUBar);
    EXPECT_EQ(first[1].count, wall.count1);
    EXPECT_EQ(first[1].GetMultiplier(), 2);
    const UcRebarArray& second = tags[1].bars.bars;
    // The U-bars are listed once, with face 1, so the tag of face 2 holds its straight bar alone.
    ASSERT_EQ(second.GetCount(), 1);
    EXPECT_EQ(second[0].barSize.diameter, 13);
    EXPECT_EQ(second[0].count, wall.count2);
}

TEST_F(WallHorzLayoutTest, AUBarOverEveryOtherLevelCountsHalfRoundedUp)
{
    Prepare(MakeWall(3000, 200));
    wall.endCode = 10;
    wall.capShareStart = VyShopWallHorzType::kEveryOtherLevel;
    wall.fixedCount = 1;
    // An odd count is needed to show the rounding: half of 11 is 5.5, which becomes 6. End code 10
    // puts a U-bar at the start only, hence the multiplier of 1 below.
    wall.count1 = wall.count2 = 11;
    Lay(MakeWall(3000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 2);
    EXPECT_EQ(tags[0].bars.bars[1].count, 6);
    EXPECT_EQ(tags[0].bars.bars[1].GetMultiplier(), 1);
}

TEST_F(WallHorzLayoutTest, OpenHoopIsOneItemAroundTheWall)
{
    Prepare(MakeWall(2000, 200));
    wall.endCode = VyShopWallHorzType::kOpenHoopAtStart;
    wall.UpdateEndDims(wall_end::kBoth);
    Lay(MakeWall(2000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 1);
    const UcRebar& hoop = tags[0].bars.bars[0];
    EXPECT_EQ(BaseShape(hoop), 3415);
    EXPECT_EQ(hoop.count, wall.count1);
    // The schematic outline and the tag, and no face bars.
    int polylines = 0;
    for (const UcEnt& ent : wall.maker)
        polylines += IsPolylineKind(ent.kind) ? 1 : 0;
    EXPECT_EQ(polylines, 1);
}

TEST_F(WallHorzLayoutTest, SingleLayerWallDrawsFaceOneOnly)
{
    Prepare(MakeWall(3000, 200));
    wall.singleLayer = 1;
    wall.ApplySingleLayer(false);
    // Caps that join two layers make no sense with one layer, so ApplySingleLayer also sets the
    // ends to plain.
    EXPECT_EQ(wall.endCode, 0);
    Lay(MakeWall(3000, 200));

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 1);
    EXPECT_EQ(tags[0].bars.bars[0].GetMultiplier(), 1);
    int bars = 0;
    for (const UcEnt& ent : wall.maker)
        bars += IsPolylineKind(ent.kind) ? 1 : 0;
    EXPECT_EQ(bars, 1);
}

TEST_F(WallHorzLayoutTest, DrawingInOneColourHasEndPiecesApartAndTagsWithoutCircles)
{
    Prepare(MakeWall(3000, 200));
    Lay(MakeWall(3000, 200), VyShopWallHorz::kOneColor);
    int endPieces = 0;
    int faceBars = 0;
    int circles = 0;
    for (const UcEnt& ent : wall.maker) {
        // In this mode the colours are fixed numbers, 6 for end pieces and 1 for face bars,
        // instead of following the colour of the bar size.
        endPieces += IsPolylineKind(ent.kind) && ent.color == 6 ? 1 : 0;
        faceBars += IsPolylineKind(ent.kind) && ent.color == 1 ? 1 : 0;
        circles += ent.kind == EntKind::Circle ? 1 : 0;
    }
    EXPECT_EQ(endPieces, 2);
    EXPECT_EQ(faceBars, 2);
    EXPECT_EQ(circles, 0);
}

TEST_F(WallHorzLayoutTest, AShortLastPieceBecomesTheLegsOfTheEndUCap)
{
    building.settings.Set(WallOption::WallUBarMaxSpacing, 300);
    // With laps of 700 the third piece of a run of 15550 reaches 250 past the second.
    const UcDblLine faces = MakeWall(15630, 200);
    Prepare(faces);
    // The laps are set after Prepare so that none of its steps can replace them. Two pieces of
    // 8000 lapping by 700 reach 15300, which leaves 250 of the 15550.
    wall.lap1 = wall.lap2 = 700;
    const int legBefore = wall.endC;
    Lay(faces);

    EXPECT_EQ(wall.lengthClass, VyShopWallHorz::kSeveralLaps);
    EXPECT_NE(wall.endC, legBefore);
    // The leg has to cover the remaining 250 and the lap of 700, together 950. Laying the bars
    // changes the record itself here, so endA and endC no longer hold what UpdateEndDims gave
    // them.
    EXPECT_GE(wall.endC, 950);
    EXPECT_EQ(wall.endA, wall.endC);
    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    // The long pieces, which are equal, and the U-bars of the start and of the end.
    int straight = 0;
    int ubars = 0;
    for (const UcRebar& bar : tags[0].bars.bars) {
        straight += BaseShape(bar) == kShapeStraight ? 1 : 0;
        ubars += BaseShape(bar) == kShapeUBar ? 1 : 0;
    }
    EXPECT_EQ(straight, 1);
    // The end cap now has longer legs than the start cap, so the two can no longer be one item
    // with a multiplier of 2.
    EXPECT_EQ(ubars, 2);
}

TEST_F(WallHorzLayoutTest, BothEndsWrappedWithAOneSideUBarMarkTheShorterPieceAsTheUBar)
{
    const UcDblLine faces = MakeWall(9000, 200);
    Prepare(faces);
    wall.endCode = VyShopWallHorzType::kBothWrapped;
    // Only the start is given the standard leg, so the two lapping U pieces differ in length and
    // remain two items, one of them marked.
    wall.UpdateEndDims(wall_end::kOneSideUAtStart);
    ASSERT_EQ(wall.startA, StdLeg(wall.bar1.diameter));
    Lay(faces);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 2);
    int marked = 0;
    for (const UcRebar& bar : tags[0].bars.bars)
        marked += bar.head.IsUBar() ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

TEST_F(WallHorzLayoutTest, TwoEqualUPiecesOfBothWrappedEndsOrderTwoALevel)
{
    // Both ends wrapped, two U pieces lapping in the middle, alike: one item of the 12 levels placed twice,
    // which the schedule orders as 24, however the group counts its equal pieces.
    const UcDblLine faces = MakeWall(9000, 200);
    Prepare(faces);
    wall.endCode = VyShopWallHorzType::kBothWrapped;
    wall.UpdateEndDims(wall_end::kBoth);
    Lay(faces);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].bars.bars.GetCount(), 1);
    EXPECT_EQ(tags[0].bars.bars[0].count, 12);
    EXPECT_EQ(tags[0].bars.bars[0].GetMultiplier(), 2);
    UcBarList schedule;
    for (const UcEnt& ent : wall.maker)
        schedule.AddTagBars(ent, MergeMode::Separate);
    ASSERT_EQ(schedule.GetItems().size(), 1u);
    EXPECT_EQ(schedule.GetItems()[0]->GetTotalCount(), 24);
}

TEST_F(WallHorzLayoutTest, AShortWallIsOneUBarRoundItsStartWithAUCapOverItsEnd)
{
    const UcDblLine faces = MakeWall(600, 200);
    Prepare(faces);
    ASSERT_EQ(wall.endCode, 21);
    // The extra levels are set after UpdateCounts and are not part of count1; laying adds them, as
    // the count of count1 + 2 below shows.
    wall.extraCount = 2;
    Lay(faces);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    const UcRebarArray& bars = tags[0].bars.bars;
    ASSERT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(BaseShape(bars[0]), kShapeUBar);
    // The wrapping bar has legs over the whole bar line, 600 - 80 = 520. The cap over the end
    // takes the standard leg unless that is longer than these 520.
    EXPECT_EQ(bars[0].GetSegment(1), 520);
    EXPECT_EQ(bars[0].GetSegment(2), 130);
    EXPECT_EQ(bars[0].count, wall.count1 + 2);
    EXPECT_EQ(BaseShape(bars[1]), kShapeUBar);
    EXPECT_EQ(bars[1].GetSegment(1), std::min(StdLeg(wall.bar1.diameter), 520));
}

TEST_F(WallHorzLayoutTest, AManualDrawingTagsTheBarsItWasGivenWithTheWallsBarAndLevels)
{
    const UcDblLine faces = MakeWall(3000, 200);
    Prepare(faces);
    wall.endCode = VyShopWallHorzType::kManual;
    wall.bar1 = {kGradeSD500, 19};
    // The given bars have a default bar size, which the tag has to replace by the wall's bar1.
    // Their group's own multiplier of 2 is kept.
    UcRebar given(UcBarHead{MemberKind::Wall, BarKind::Ordinary, 0, UBarMode::Ordinary, {}}, UcBarSize(),
                  kShapeStraight, 1);
    given.SetSegment(1, 1500);
    wall.manualBars.bars.Add(given);
    given.SetSegment(1, 900);
    wall.manualBars.bars.Add(given);
    wall.manualBars.multiplier = 2;
    Lay(faces);

    const std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
    ASSERT_EQ(tags.size(), 1u);
    const UcRebarGroup& bars = tags[0].bars;
    ASSERT_EQ(bars.bars.GetCount(), 2);
    EXPECT_EQ(bars.count, wall.count1);
    EXPECT_EQ(bars.multiplier, 2);
    for (const UcRebar& bar : bars.bars) {
        EXPECT_EQ(bar.barSize, (UcBarSize{kGradeSD500, 19}));
        // The spacing is compared without its sign, since only its size matters here.
        EXPECT_EQ(std::abs(bar.spacing), wall.spacing1);
    }
    // The outline of the wall, and the tag below it.
    const UcEnt* outline = nullptr;
    // Keeps the first polyline only. The loop goes by reference, so the pointer stays valid while
    // wall.maker is left unchanged. Five points are the four corners and the return to the first.
    for (const UcEnt& ent : wall.maker)
        outline = IsPolylineKind(ent.kind) && !outline ? &ent : outline;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->points.GetCount(), 5);
}

TEST_F(WallHorzLayoutTest, AFaceBarInThreePiecesGivesEachPieceItsCountInTheTagAndTheSchedule)
{
    // A 20 m wall, 200 thick, 12 levels: its faces run 19,920 between the end offsets of 40. In stock of
    // 8,000 lapped by 100 and rounded up to the 100, a bar laid from the start takes 8,000 + 8,000 and the
    // 4,120 left, 4,200; laid from the end round a wrapped start, the 4,200 left wraps the start as a U of
    // 4,200 + 130 + 4,200 = 8,530. The U-caps are 500 + 130 + 500 = 1,130.
    struct Case {
        int endCode;
        const char16_t* text;
        /// Length and the count that the schedule orders.
        std::vector<std::pair<int, int>> ordered;
    };
    const Case cases[] = {
        // Both faces in one tag: two 8,000 a bar, 2 x 12 x 2 faces = 48; the 4,200 once, 24; a U-cap at each
        // end, 24.
        {11, u"HD16@200-(8000x24+4200x12)x2", {{8000, 48}, {4200, 24}, {1130, 24}}},
        // Plain ends: the same face bars and no cap.
        {0, u"HD16@200-(8000x24+4200x12)x2", {{8000, 48}, {4200, 24}}},
        // A wrapped start: one U a level, 12, and the two 8,000 of either face, 48; a U-cap at the end, 12.
        {21, u"HD16@200-(8000x24x2)", {{8530, 12}, {8000, 48}, {1130, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "end code " << c.endCode);
        const UcDblLine faces = MakeWall(20000, 200);
        Prepare(faces);
        wall.endCode = c.endCode;
        wall.UpdateEndDims(wall_end::kBoth);
        wall.UpdateCounts();
        ASSERT_EQ(wall.count1, 12);
        // The wall serves every case, so the entities of the case before are removed; otherwise
        // its tags and bars could be counted again.
        wall.maker.Clear();
        Lay(faces);

        std::vector<UcMRebarTag> tags = ReadTags(wall.maker);
        ASSERT_EQ(tags.size(), 1u);
        // The text names only the straight pieces. For end code 21 it shows 8000 alone, while the
        // U of 8530 and the cap of 1130 appear only in the schedule, which is why both are
        // compared.
        EXPECT_EQ(tags[0].bars.GetGroupText(GroupTextForm::Full, BarLengthMode::Full, false), c.text);
        UcBarList schedule;
        for (const UcEnt& ent : wall.maker)
            schedule.AddTagBars(ent, MergeMode::Separate);
        std::vector<std::pair<int, int>> ordered;
        for (const UcRebar* bar : schedule.GetItems())
            ordered.emplace_back(RoundToInt(bar->GetLength()), bar->GetTotalCount());
        // Comparing vectors also checks the order of the items, not just their lengths and counts.
        EXPECT_EQ(ordered, c.ordered);
    }
}

} // namespace
} // namespace kestrane
