/*
 * Checks the rebar and chair areas laid over a mat region, from the polygon that makes them to the
 * layouts, heights and edge answers read back. The fixture builds one region and a schedule type
 * for its bars, then links the mat to the rebar, so later changes to either reach the next call.
 * Most areas are made from a draft, given a type mark and then added, and the tests read them
 * through their end ranges or through the rebar. Chairs depend on the areas under them, so a chair
 * check can fail before an area is added and pass after.
 */
#include "members/footing/footing_fixture.h"
#include "members/mat/rb_fslab.h"
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct MatAreas : testing::Test {
    FootingSite fixture;
    // The rebar is given this object's address, so it is declared first and thereby destroyed
    // after the rebar.
    QoFSlab mat;
    RbFSlab rebar;

    MatAreas()
    {
        MbFootType type = FootingSite::MakeFooting(FootingKind::Mat, u"MF1"_s, 0, 0, 0);
        type.layers = FootingLayers::TopAndBottom;
        type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
        // The diameter of 22 and the spacing of 200 are the same on both faces and in both
        // directions; the chair heights and layout spacings expected below are worked out from
        // them.
        type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
        GetSchedules(fixture.GetSettings()).mats.AddCopy(type);
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.AlignRegionVertices();
        // The rebar sees the mat itself, so a test can change or remove a region and the next
        // rebar call works with the new state.
        rebar.AddMember(&mat);
    }

    // The type mark is set on the draft before the area is added. The tab decides the kind of
    // area: 0 makes a general one, 1 a strip along x and 3 a crossing area.
    RbShopPoly& AddArea(const PointList& polygon, int tab = 0, const QString& mark = u"MF1"_s)
    {
        RbShopPoly draft = rebar.MakeRebarAreaDraft(polygon);
        draft.typeMark = mark;
        return rebar.AddRebarArea(draft, polygon, tab);
    }

    static std::vector<std::array<int, 6>> Ranges(const EndFaceRangeList& list)
    {
        // Each row reads first vertex, last vertex, end type, l1, l2 and lf. The expected rows in
        // the tests below follow this order.
        std::vector<std::array<int, 6>> ranges;
        for (const EndFaceRange& r : list)
            ranges.push_back({r.firstVertex, r.lastVertex, r.endType, r.l1, r.l2, r.lf});
        return ranges;
    }
};

TEST_F(MatAreas, AnAreaOnTheWholeRegionEndsInHooksAllRoundAndLiesUnderNoBaseBars)
{
    const RbShopPoly& area = AddArea(FootingSite::Box(0, 0, 12000, 8400));
    EXPECT_EQ(area.areaKind, AreaKind::General);
    EXPECT_EQ(area.angleLx, 0);
    EXPECT_DOUBLE_EQ(area.angleLy, kPi / 2);
    EXPECT_EQ(area.overlay, 0);
    const std::vector<std::array<int, 6>> hooks{{0, 4, 0, 99991, 0, 99994}};
    for (const EndFaceRangeList& list : area.endFaces)
        EXPECT_EQ(Ranges(list), hooks);
    // Inside the region, away from its edges, it is laid over the base bars.
    EXPECT_EQ(rebar.MakeRebarAreaDraft(FootingSite::Box(2000, 2000, 4000, 4000)).overlay, 1);
}

TEST_F(MatAreas, EdgesOnTheMatOutlineAndOffItMakeTheirOwnRanges)
{
    // For the box from 0 to 2000, the left side (3 to 0) and the lower side (0 to 1) lie on the
    // mat's outline. They meet at vertex 0, so they join into one range 3 to 1. In the box 12000
    // wide the sides on the outline are opposite, so nothing joins and four ranges remain.
    const std::array<int, 6> hook0{3, 1, 0, 99991, 0, 99994};
    const std::array<int, 6> inner0{1, 3, 1, 0, 0, 99993};
    // Two sides on the outline, meeting at the first vertex.
    EXPECT_EQ(Ranges(AddArea(FootingSite::Box(0, 0, 2000, 2000)).Top()), (std::vector{hook0, inner0}));
    // Two opposite sides.
    EXPECT_EQ(Ranges(AddArea(FootingSite::Box(0, 2000, 12000, 4000)).Bottom()),
              (std::vector<std::array<int, 6>>{{0, 1, 1, 0, 0, 99993},
                                               {1, 2, 0, 99991, 0, 99994},
                                               {2, 3, 1, 0, 0, 99993},
                                               {3, 4, 0, 99991, 0, 99994}}));
    // A strip ranges automatically, a crossing area ends at its end lines in the inner lists only.
    RbShopPoly& strip = AddArea(FootingSite::Box(0, 3000, 12000, 5400), 1);
    EXPECT_EQ(strip.areaKind, AreaKind::StripX);
    EXPECT_EQ(Ranges(strip.TopOut()), (std::vector<std::array<int, 6>>{{0, 4, -1, 0, 0, 0}}));
    RbShopPoly& crossing = AddArea(FootingSite::Box(0, 3000, 2000, 5400), 3);
    EXPECT_EQ(Ranges(crossing.Bottom()), (std::vector<std::array<int, 6>>{{0, 4, 3, 0, 0, 0}}));
    EXPECT_TRUE(crossing.BottomOut().IsEmpty());
}

TEST_F(MatAreas, TheShopLayoutTakesTheFaceAndDirectionOfItsTypeOnly)
{
    RbShopPoly& area = AddArea(FootingSite::Box(0, 0, 12000, 8400));
    RbShopInfo info;
    info.name = u"kept"_s;
    // With lxOn at 0, asking for Lx bars returns 0 and leaves the layout untouched, which the kept
    // name shows.
    area.lxOn = 0;
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::Lx, MemberKind::Mat), 0);
    EXPECT_EQ(info.name, u"kept"_s);
    // A general area has no crossing bars, so this direction finds nothing even though its type
    // has bars on both faces.
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::CrossingLy, MemberKind::Mat),
              0);
    ASSERT_EQ(area.FillShopLayout(info, 2, BarFace::Bottom, AreaBarDirection::Ly, MemberKind::Mat), 1);
    // A layout that is filled starts afresh, so the name set by the caller is gone; a caller has
    // to set its own values after the call.
    EXPECT_TRUE(info.name.isEmpty());
    EXPECT_EQ(info.face, static_cast<int>(ShopFace::Bottom));
    EXPECT_DOUBLE_EQ(info.barAngle, kPi / 2);
    EXPECT_EQ(info.barSize.diameter, 22);
    EXPECT_EQ(info.spacing, 200);
    EXPECT_EQ(info.stripParams.callerLength, 210);
    EXPECT_EQ(info.region, &area);
    // A flat slab finds no mat type.
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Bottom, AreaBarDirection::Ly, MemberKind::FlatSlab),
              0);

    area.areaKind = AreaKind::Crossing;
    // As a crossing area it no longer answers to the plain directions, only to the crossing ones.
    // lxOn is still 0 from above and does not hold back CrossingLx.
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::Ly, MemberKind::Mat), 0);
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::CrossingLx, MemberKind::Mat),
              1);

    // This is a reference into the schedule, so the changes below reach the area by its type mark
    // without adding it again.
    MbFootType& type = GetSchedules(fixture.GetSettings()).mats[0];
    // The switch alone changes nothing while the type has no second bar size: the result stays 1
    // and the spacing 200.
    type.topAlternate = true;
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::CrossingLx, MemberKind::Mat),
              1);
    EXPECT_EQ(info.spacing, 200);
    type.topBarLx2 = 16;
    // With a second size the call returns that diameter, 16, in place of 1. The two sizes take
    // turns, so bars of one size stand 2 * 200 = 400 apart.
    EXPECT_EQ(area.FillShopLayout(info, 2, BarFace::Top, AreaBarDirection::CrossingLx, MemberKind::Mat),
              16);
    EXPECT_EQ(info.spacing, 400);
    EXPECT_EQ(info.stripParams.callerLength, 210);
}

TEST_F(MatAreas, ChairsStandBetweenTheCoversLessTheBarLayers)
{
    // The chair is made before any rebar area exists, so the first check refuses it. The same
    // chair passes once an area lies under it, without being made again.
    RbRChPoly chair = rebar.MakeChairArea(FootingSite::Box(0, 0, 12000, 8400));
    EXPECT_EQ(rebar.CheckChairArea(chair), Message::SetRebarRegionFirst);
    AddArea(FootingSite::Box(0, 0, 12000, 8400));
    EXPECT_EQ(rebar.CheckChairArea(chair), std::nullopt);
    EXPECT_EQ(rebar.CheckChairArea(rebar.MakeChairArea(FootingSite::Box(20000, 0, 21000, 1000))),
              Message::CannotDefineRebar);

    // Over the whole mat the chairs stand half a spacing in from its sides: 10 by 7 of them.
    const std::optional<ChairGrid> grid = rebar.GetChairGrid(chair);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->rowX.size(), 10u);
    ASSERT_EQ(grid->rowY.size(), 7u);
    // The last chairs stand at x 11400 and y 7800, again 600 from the far sides at 12000 and 8400.
    EXPECT_EQ(grid->rowX[9], (UcPoint{600 + 9 * 1200, 600, 0}));
    EXPECT_EQ(grid->rowY[6], (UcPoint{600, 600 + 6 * 1200, 0}));
    ASSERT_EQ(chair.chair.topLayers, 3);
    ASSERT_EQ(chair.chair.bottomLayers, 3);
    QString text;
    // The exact height is 800 - 50 - 80 - 66 - 66 = 538. The last argument rounds it down to 530,
    // while the text keeps the unrounded terms.
    EXPECT_EQ(rebar.GetChairHeight(chair, &text, 0, true), 530);
    EXPECT_EQ(text, u"530 = 800-50-80-22*3-22*3"_s);
    EXPECT_EQ(rebar.GetChairHeight(chair, nullptr, 0, false), 538);
    // The given height of 600 does not count here, where no text is asked for, and the computed
    // 530 comes back. The next call passes a text and gets 600, with the computed terms still
    // written after it.
    EXPECT_EQ(rebar.GetChairHeight(chair, nullptr, 600, true), 530);
    EXPECT_EQ(rebar.GetChairHeight(chair, &text, 600, true), 600);
    EXPECT_EQ(text, u"600 = 800-50-80-22*3-22*3"_s);

    // On piles the bottom cover is the fourth.
    mat.regions[0].foundation = MatFoundation::Piles;
    EXPECT_EQ(rebar.GetChairHeight(chair, nullptr, 0, false), 800 - 50 - 150 - 66 - 66);
    // Without an area under it, no bar layers are taken off.
    rebar.ClearRebarAreas();
    // The foundation is still piles, so the cover of 150 stays, and only the two 66s for the bars
    // drop out, which leaves 600.
    EXPECT_EQ(rebar.GetChairHeight(chair, nullptr, 0, false), 800 - 50 - 150);
    // A copy is stored, so the new spacing does not touch the local chair. The next chair area
    // then takes 900 from the stored one instead of the usual 1200.
    rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(chair));
    rebar.chairAreas.back()->chair.spacingX = 900;
    EXPECT_EQ(rebar.MakeChairArea(FootingSite::Box(0, 0, 10, 10)).chair.spacingX, 900);
}

TEST_F(MatAreas, AnAreaStaysWhileItSharesAreaWithARegion)
{
    // The second region joins the first at x 12000. One rebar area lies wholly in each region, and
    // the chair area lies in the second.
    mat.CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
    AddArea(FootingSite::Box(2000, 2000, 4000, 4000));
    AddArea(FootingSite::Box(13000, 1000, 15000, 3000));
    rebar.chairAreas.push_back(
        std::make_unique<RbRChPoly>(rebar.MakeChairArea(FootingSite::Box(13000, 0, 14000, 1000))));
    mat.regions.RemoveAt(1);
    mat.AlignRegionVertices();
    // Pruning measures against the regions that are left, so it has to follow the removal. Rebar
    // areas and chair areas go by the same rule.
    rebar.PruneAreas();
    ASSERT_EQ(rebar.rebarAreas.size(), 1u);
    EXPECT_TRUE(
        IsSamePointList(rebar.rebarAreas[0]->outline.points, FootingSite::Box(2000, 2000, 4000, 4000)));
    EXPECT_TRUE(rebar.chairAreas.empty());
}

TEST_F(MatAreas, CrossingStripsGetOneCrossingAreaHoweverOftenScanned)
{
    AddArea(FootingSite::Box(0, 3000, 12000, 5400), 1);
    AddArea(FootingSite::Box(3000, 0, 5400, 8400), 2);
    rebar.RescanCrossingAreas();
    // The second scan must replace or keep the crossing area of the first; if it added another,
    // the count below would be 4.
    rebar.RescanCrossingAreas();
    ASSERT_EQ(rebar.rebarAreas.size(), 3u);
    const RbShopPoly& crossing = *rebar.rebarAreas[2];
    EXPECT_EQ(crossing.areaKind, AreaKind::Crossing);
    // The strips share x 3000 to 5400 and y 3000 to 5400, a square of 2400 by 2400.
    EXPECT_NEAR(GetPolygonArea(crossing.outline.points), 2400.0 * 2400, 1);
    // The scan names no type: the crossing area has no bars until the user gives it one.
    EXPECT_TRUE(crossing.typeMark.isEmpty());
    EXPECT_TRUE(rebar.HasAreaOfType(2, std::nullopt));
    // The same first argument gives true without a face and false with one, so being there and
    // having bars on a face are separate answers.
    EXPECT_FALSE(rebar.HasAreaOfType(2, BarFace::Top));
    EXPECT_TRUE(rebar.HasAreaOfType(0, BarFace::Top));
    EXPECT_TRUE(rebar.HasAreaOfType(-1, BarFace::Bottom));
}

TEST_F(MatAreas, TheLayersUnderAPolygonComeFromTheTypesOfTheAreasThatItMeets)
{
    MbFootType bottomOnly = FootingSite::MakeFooting(FootingKind::Mat, u"MF2"_s, 0, 0, 0);
    GetSchedules(fixture.GetSettings()).mats.AddCopy(bottomOnly);
    AddArea(FootingSite::Box(0, 0, 4000, 4000), 0, u"MF2"_s);
    // No schedule entry has this mark, so the area is found under the polygon but adds no layers.
    // The pair holds top first, then bottom.
    AddArea(FootingSite::Box(8000, 0, 12000, 4000), 0, u"NONE"_s);
    EXPECT_EQ(rebar.GetLayersUnderPolygon(FootingSite::Box(1000, 1000, 2000, 2000)), std::pair(false, true));
    EXPECT_EQ(rebar.GetLayersUnderPolygon(FootingSite::Box(9000, 1000, 10000, 2000)),
              std::pair(false, false));
    // This area has type MF1, with bars on both faces, and fills the gap from x 4000 to 8000. The
    // later box from 3000 to 8000 shares 1000 by 1000 with MF2 but 4000 by 1000 with this one, so
    // MF1 wins.
    AddArea(FootingSite::Box(4000, 0, 8000, 4000));
    EXPECT_EQ(rebar.GetLayersUnderPolygon({}), std::pair(true, true));
    // The type of the area that shares most; none where no area shares any.
    EXPECT_EQ(rebar.GetAreaTypeAt(FootingSite::Box(3000, 0, 8000, 1000))->mark, u"MF1"_s);
    EXPECT_EQ(rebar.GetAreaTypeAt(FootingSite::Box(0, 6000, 1000, 7000)), nullptr);
}

TEST_F(MatAreas, AnAreaAnswersWhereBarsMeetItsEdges)
{
    RbShopPoly& area = AddArea(FootingSite::Box(0, 0, 2000, 2000));
    // Only an overlap longer than 1000 shares the edge.
    EXPECT_EQ(area.FindSharedEdge({0, 0, 0}, {1000, 0, 0}, 1), 0);
    // The overlap runs from y 500 to 1600, 1100 long. The result counts edges from 1, so the right
    // side is 2 and 0 means none.
    EXPECT_EQ(area.FindSharedEdge({2000, 500, 0}, {2000, 1600, 0}, 1), 2);
    // This result counts edges from 0, unlike the shared edge above: the upper side, from vertex 2
    // to 3, is 2, and -1 means none.
    EXPECT_EQ(area.FindCrossedEdge({1000, 1000, 0}, {1000, 3000, 0}, 0, 1), 2);
    EXPECT_EQ(area.FindCrossedEdge({1000, 1000, 0}, {1000, 1500, 0}, 0, 1), -1);
    // The line stops at y 1500, 500 short of the upper side. Lengthened by 600 it reaches 2100 and
    // crosses.
    EXPECT_EQ(area.FindCrossedEdge({1000, 1000, 0}, {1000, 1500, 0}, 600, 1), 2);
    // The first range runs round the closing vertex: 3, 0 and 1.
    EXPECT_EQ(area.GetRangeVertices(0), (PointList{{0, 2000, 0}, {0, 0, 0}, {2000, 0, 0}}));
    // The area has just two ranges, so index 2 is past the end and gives no points.
    EXPECT_TRUE(area.GetRangeVertices(2).IsEmpty());

    UcDblLine bar;
    // The first line starts on the lower side of the area, while the second starts 100 below it.
    // The snap therefore takes the first line, moving the end to (500, 0) and the second point
    // sideways from x 520 onto 500.
    bar.first = UcCurve({500, 0, 0}, {500, 3000, 0});
    bar.second = UcCurve({800, -100, 0}, {800, 3000, 0});
    UcPoint second{520, 50, 0};
    UcPoint end{500, 10, 0};
    ASSERT_TRUE(area.SnapBarEnd(bar, second, end, 1));
    EXPECT_EQ(end, (UcPoint{500, 0, 0}));
    EXPECT_EQ(second, (UcPoint{500, 50, 0}));
    // Neither far end lies on the outline.
    end = {500, 2900, 0};
    EXPECT_FALSE(area.SnapBarEnd(bar, second, end, 1));
    // When nothing is snapped the end keeps the caller's value, so the result has to be checked
    // before the point is taken as lying on an edge.
    EXPECT_EQ(end, (UcPoint{500, 2900, 0}));
}

} // namespace
} // namespace kestrane
