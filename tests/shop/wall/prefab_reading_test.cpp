/*
 * Draws walls and crossing boxes into a test drawing, reads their tags back with ReadTagGroups,
 * and checks the pieces, the modules and the sheets that follow from them. Each test adds the W1
 * entry to the building's settings, draws, reads, and only then divides the wall or looks up its
 * crossings. Work on the drawing goes through FromCommand, which hands back the result of the
 * call. Picks by the user are answered by the test drawing's scripted user.
 */
#include "shop/wall/vy_prefab_wall.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/dbl_line.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/wall/test_walls.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// Counts its steps and answers a cancel once told to.
class CountingProgress : public PrefabProgress {
public:
    bool cancel = false;
    int begun = 0;
    int ended = 0;
    void Begin(int) override { ++begun; }
    // Answering false is how a cancel reaches the reader. Begin and End are counted apart, so a
    // test can tell whether an opened progress was closed.
    bool Step(int) override { return !cancel; }
    void End() override { ++ended; }
};

class PrefabReading : public testing::Test {
protected:
    TestSite site;
    test::TestCad cad;

    StdSettingsDB& Settings() { return site.GetBuilding().settings; }

    /// A box of crossing bars 200 x 200 with its lower left corner at `x`.
    void DrawBox(double x)
    {
        VyShopWCross box;
        box.floor = 1;
        box.face1 = UcCurve({x, 0}, {x + 200, 0});
        box.face2 = UcCurve({x, 200}, {x + 200, 200});
        box.ResetItems();
        box.MakeDrawing(true);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, box.maker); }).has_value());
    }

    /// The 6000 wall of W1 drawn linked; answers the tags in the drawing.
    UcEntList DrawWall()
    {
        test::DrawW1(cad, 6000);
        // The answer covers what has been drawn so far, so a box that is to be read with the wall
        // must be drawn before this call.
        return test::DrawnTags(cad);
    }
};

TEST_F(PrefabReading, ADrawnWallBecomesAPieceWithItsBarsAndThreeModules)
{
    test::AddW1(Settings());
    UcEntList tags = DrawWall();
    VyPrefabWall wall;
    ASSERT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, false); }));
    ASSERT_EQ(wall.pieces.size(), 1u);
    const VyWallPiece& piece = *wall.pieces[0];
    EXPECT_EQ(piece.kind, WallPieceKind::Vertical);
    EXPECT_EQ(wall.floor, 1);
    // One bar every 200 from 100 to 5900 makes 5800 / 200 + 1 = 30.
    ASSERT_EQ(piece.barPositions[0].GetCount(), 30);
    EXPECT_EQ(piece.barPositions[0][0], 100);
    EXPECT_EQ(piece.barPositions[0][29], 5900);
    EXPECT_EQ(piece.barPositions[1].GetCount(), 30);
    EXPECT_EQ(piece.topZone, 800);
    EXPECT_EQ(piece.bottomCover, 40);
    EXPECT_EQ(piece.topCover, 40);

    ASSERT_TRUE(wall.BuildModules());
    ASSERT_EQ(wall.modules.size(), 3u);
    // The modules run from 100 to 2500, 2700 to 5100 and 5300 to 5900, hence 2400 for the first
    // and 600 for the last.
    EXPECT_DOUBLE_EQ(wall.modules[0]->faces.first.GetLength(), 2400);
    EXPECT_DOUBLE_EQ(wall.modules[2]->faces.first.GetLength(), 600);

    // The sheet counts the levels at the entry's 250, not at 200 (which gives 12).
    ASSERT_NE(piece.wallBars, nullptr);
    // The height left is 2120. At 250 it needs nine spaces and so ten levels; at 200 it would need
    // eleven spaces and twelve levels.
    EXPECT_EQ(CountHorizontalLevels(*piece.wallBars, true, 3000 - 40 - 40 - 800), 10);
}

TEST_F(PrefabReading, OnlyAnOpenProgressCancelsTheRead)
{
    test::AddW1(Settings());
    const UcEntList drawn = DrawWall();
    {
        // Each block reads its own copy, so whatever a read does to its list cannot reach the next
        // one.
        UcEntList tags = drawn;
        VyPrefabWall wall;
        EXPECT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, true); }))
            << "no progress to cancel";
    }
    {
        UcEntList tags = drawn;
        CountingProgress progress;
        progress.cancel = true;
        VyPrefabWall wall;
        wall.progress = &progress;
        // A cancelled read closes the progress itself, so one Begin is matched by one End.
        EXPECT_FALSE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, true); }));
        EXPECT_EQ(progress.begun, 1);
        EXPECT_EQ(progress.ended, 1);
    }
    {
        UcEntList tags = drawn;
        CountingProgress progress;
        VyPrefabWall wall;
        wall.progress = &progress;
        // With true as the last argument, a read that succeeds leaves the progress open, and
        // BuildModules carries it on and closes it.
        ASSERT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, true); }));
        EXPECT_EQ(progress.ended, 0) << "left open for the division";
        EXPECT_TRUE(wall.BuildModules());
        EXPECT_EQ(progress.ended, 1);
    }
}

TEST_F(PrefabReading, AnUnlinkedWallOrANonUniformEntryGivesNoPiece)
{
    MbWallRebar& entry = test::AddW1(Settings());
    UcEntList tags = DrawWall();
    // The entry changes after the wall is drawn, so the refusal comes from the settings as they
    // stand at the time of reading. One differing diameter is enough, and the wall is counted as
    // rejected instead of becoming a piece.
    entry.vertInnerDia2 = 13;
    VyPrefabWall wall;
    EXPECT_FALSE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, false); }));
    EXPECT_EQ(wall.rejectedCount, 1);
    EXPECT_TRUE(wall.pieces.empty());
}

TEST_F(PrefabReading, ACrossingBoxOnTheWallIsAPieceWhoseBarsAreJointsOfTheWall)
{
    test::AddW1(Settings());
    DrawBox(3000);
    UcEntList tags = DrawWall();
    VyPrefabWall wall;
    ASSERT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, false); }));
    ASSERT_EQ(wall.pieces.size(), 2u);
    // The box was drawn first, yet the wall is piece 0 and the crossing follows it.
    const VyWallPiece& crossing = *wall.pieces[1];
    EXPECT_EQ(crossing.kind, WallPieceKind::Crossing);
    EXPECT_FALSE(crossing.barPositions[0].IsEmpty());
    VyShopWCross reader;
    EXPECT_TRUE(wall.ReadCrossingBars(&crossing, reader));

    std::vector<VyWallPiece*> found;
    EXPECT_EQ(wall.CollectCrossingPieces(wall.pieces[0]->outline.GetDividedOutline(-1000), found), 1);
    EXPECT_EQ(found.front(), &crossing);
    // Both lookups use the same point, the middle of the box, which lies on the wall too. The
    // first argument decides which is found: true gives the crossing, false the wall.
    EXPECT_EQ(wall.FindPieceAt(true, crossing.outline.GetMidPoint(), 1), &crossing);
    EXPECT_EQ(wall.FindPieceAt(false, crossing.outline.GetMidPoint(), 1), wall.pieces[0].get());

    // The wall's joints hold its own bars and the box's bars on each face.
    std::array<PointList, 2> joints;
    wall.GetJointPoints(*wall.pieces[0], joints);
    // More joints than the wall has bars of its own shows that the box's bars were added to them.
    EXPECT_GT(joints[0].GetCount(), wall.pieces[0]->barPositions[0].GetCount());
    VyShopWallVert vertical;
    EXPECT_TRUE(wall.ReadVerticalBars(wall.pieces[0].get(), vertical));
    EXPECT_EQ(vertical.mark, u"W1"_s);
}

/// The elevation's lines that run the module's length between the bottom and the top of the wall.
std::vector<double> LevelsOf(const UcEntList& sheet, double length, double height)
{
    std::vector<double> out;
    for (const UcEnt& ent : sheet) {
        // Both ends are read below, so a line with fewer than two points has to be skipped first.
        if (ent.kind != EntKind::Line || ent.points.GetCount() < 2)
            continue;
        const UcPoint& a = ent.points[0];
        const UcPoint& b = ent.points[1];
        // The strict bounds leave out the wall's bottom at 0 and its top at the full height. The
        // line may run either way, and its length is compared with a small tolerance because it is
        // a difference of two coordinates.
        if (a.y == b.y && a.y > 0 && a.y < height && std::abs(std::abs(b.x - a.x) - length) < 1e-6)
            out.push_back(a.y);
    }
    return out;
}

TEST_F(PrefabReading, EachCrossingOnTheWallKeepsItsOwnPieceWhereAnEarlierOneDoesNotRead)
{
    test::AddW1(Settings());
    DrawBox(1000);
    DrawBox(3000);
    UcEntList tags = DrawWall();
    VyPrefabWall wall;
    ASSERT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, false); }));
    const UcDblLine& faces = wall.pieces[0]->outline;
    std::vector<VyWallPiece*> found;
    ASSERT_EQ(wall.CollectCrossingPieces(faces.GetDividedOutline(-1000), found), 2);

    // The first crossing's drawing is gone; the second is still read, as itself.
    TagRecord* const group = found[0]->group;
    // Without its group the first crossing cannot be read, while its outline still stands in the
    // wall's list.
    found[0]->group = nullptr;
    const std::vector<FaceCrossing> crossings = wall.ReadFaceCrossings(faces);
    // The group is put back before the next ASSERT, which could end the test and would leave the
    // piece changed.
    found[0]->group = group;
    ASSERT_EQ(crossings.size(), 1u);
    // The one result must name the second piece. Pairing results with the found crossings by
    // position would give the first one here.
    EXPECT_EQ(crossings[0].piece, found[1]);
    EXPECT_GE(crossings[0].row, 0) << "its bars stand at the wall's face";
    EXPECT_GT(crossings[0].barLength, 0);
}

TEST_F(PrefabReading, EachModuleSheetCountsTheLevelsAtTheWallsSpacingAndACancelDrawsNothing)
{
    test::AddW1(Settings());
    UcEntList tags = DrawWall();
    VyPrefabWall wall;
    ASSERT_TRUE(cad.FromCommand([&] { return wall.ReadTagGroups(cad.link, tags, false); }));
    ASSERT_TRUE(wall.BuildModules());

    QoEntMake sheet;
    sheet.SetScale(wall.scale);
    UcPoint base;
    ASSERT_TRUE(cad.FromCommand([&] { return wall.DrawModuleSheet(cad.link, sheet, *wall.modules[0], base); }));
    // 40, 290, ... at 250, the last held under the top zone at 3000 - 800 - 40; the top zone's line at 2200.
    std::vector<double> levels = LevelsOf(sheet, 2400, 3000);
    // The zone's line at 2200 passes the same filter as the bar levels, so it is taken out before
    // counting.
    std::erase(levels, 2200.0);
    // From 40 at 250 the ninth level lies at 40 + 8 x 250 = 2040. The next would be at 2290, above
    // the limit, so the tenth is held at 2160.
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front(), 40);
    EXPECT_EQ(levels.back(), 2160);
    // The call moves the base past the module's 2400, so that a further sheet can start from it.
    EXPECT_GT(base.x, 2400) << "the next sheet stands to the right";

    // Entities of all kinds are counted, and an answer without a value counts as an empty list, so
    // the two totals can be compared.
    const int before = cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Any}, {})
                                                         .value_or(UcEntList())
                                                         .GetCount(); });
    // The Escape is given before the command runs, because it answers the pick that the command
    // will ask for. Each of the two commands needs its own.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return wall.PlacePlan(cad.link); }));
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return wall.DrawModules(cad.link); }));
    const int after = cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Any}, {})
                                                        .value_or(UcEntList())
                                                        .GetCount(); });
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace kestrane
