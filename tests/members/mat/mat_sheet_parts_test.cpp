// The parts of the mat sheet that draw into the rebar object's maker without the host: the region bars of
// an area in a zone, and the chair crosses of the chair areas.
#include "barlist/bar_list.h"
#include "members/footing/rb_iso.h"
#include "members/mat/mat_bar_sets.h"
#include "members/mat/mat_sheet_fixture.h"
#include "model/floor_object.h"
#include "model/pour_area.h"
#include "shop/member/rb_shop_info.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The chairs of the site's chair areas, drawn afresh into its maker and listed in the schedule.
void LayChairs(MatSheetSite& site, UcBarList& schedule)
{
    site.rebar.maker.RemoveAll();
    RbShopInfo page;
    page.pourArea = -1;
    QStringList notes;
    for (const auto& area : site.rebar.chairAreas)
        site.rebar.AddChairBars(area.get(), page, schedule, notes);
}

struct MatSheetParts : testing::Test {
    MatSheetSite site;

    RbShopPoly& AddArea(const PointList& polygon, int tab)
    {
        RbShopPoly draft = site.rebar.MakeRebarAreaDraft(polygon);
        draft.typeMark = u"MF1"_s;
        return site.rebar.AddRebarArea(draft, polygon, tab);
    }

    /// Whether the area's bars of the face and direction draw anything in the zone.
    int DrawnInZone(const RbShopPoly& area, AreaBarDirection direction, const PointList& zone)
    {
        site.rebar.maker.RemoveAll();
        RbShopInfo record;
        if (area.FillShopLayout(record, -1, BarFace::Bottom, direction, MemberKind::Mat) == 0)
            return 0;
        record.parityDirections = 1;
        MatBarSets sets(site.rebar, site.mat, nullptr);
        sets.DrawRegionBars(zone, UcPolySet({zone}), record);
        return site.rebar.maker.GetCount();
    }

    int CountChairs()
    {
        UcBarList schedule;
        LayChairs(site, schedule);
        int count = 0;
        for (const UcRebar* item : schedule.GetItems())
            count += item->count;
        EXPECT_EQ(count, site.rebar.maker.GetCount()) << "one cross for each chair";
        return count;
    }
};

TEST_F(MatSheetParts, AnAreaDrawsInAZoneThatItSharesAndAnAddedStripOnlyInItsDirection)
{
    const RbShopPoly& base = *site.rebar.rebarAreas.front();
    EXPECT_GT(DrawnInZone(base, AreaBarDirection::Lx, MatSheetSite::Whole()), 0);
    EXPECT_EQ(DrawnInZone(base, AreaBarDirection::Lx, FootingSite::Box(20000, 0, 24000, 4000)), 0);
    EXPECT_GT(DrawnInZone(base, AreaBarDirection::Lx, FootingSite::Box(0, 0, 6000, 4000)), 0);

    // A strip along x with other bars draws on the X page only; with the base bars, nowhere.
    MbFootType strip = GetSchedules(site.fixture.GetSettings()).mats[0];
    strip.mark = u"MF2"_s;
    strip.bottomSpacingLx = 100;
    GetSchedules(site.fixture.GetSettings()).mats.AddCopy(strip);
    RbShopPoly& added = AddArea(FootingSite::Box(0, 3000, 12000, 5400), 1);
    added.typeMark = u"MF2"_s;
    EXPECT_GT(DrawnInZone(added, AreaBarDirection::Lx, MatSheetSite::Whole()), 0);
    EXPECT_EQ(DrawnInZone(added, AreaBarDirection::Ly, MatSheetSite::Whole()), 0);
    added.typeMark = u"MF1"_s;
    EXPECT_EQ(DrawnInZone(added, AreaBarDirection::Lx, MatSheetSite::Whole()), 0);
}

TEST_F(MatSheetParts, OnlyAGirderAlongTheBarsCutsThem)
{
    const RbShopPoly& base = *site.rebar.rebarAreas.front();
    // A girder's outline runs the way of its first edge.
    const PointList alongX = FootingSite::Box(0, 4000, 12000, 4400);
    const PointList alongY{{6000, 0, 0}, {6000, 8400, 0}, {6400, 8400, 0}, {6400, 0, 0}, {6000, 0, 0}};
    const UcArrayTemplate<PointList> girders{alongX, alongY};
    for (const auto& [direction, cut] : {std::pair{AreaBarDirection::Lx, alongX}, {AreaBarDirection::Ly, alongY}}) {
        RbShopInfo record;
        ASSERT_EQ(base.FillShopLayout(record, -1, BarFace::Bottom, direction, MemberKind::Mat), 1);
        record.callerLines = &girders;
        MatBarSets sets(site.rebar, site.mat, nullptr);
        sets.DrawRegionBars(MatSheetSite::Whole(), UcPolySet({MatSheetSite::Whole()}), record);
        ASSERT_EQ(record.cutLines.GetCount(), 1) << static_cast<int>(direction);
        EXPECT_EQ(*record.cutLines[0], cut) << static_cast<int>(direction);
    }
}

TEST_F(MatSheetParts, PitsTakeTheirChairsAndAnInnerChairAreaTakesOverItsGridPoints)
{
    EXPECT_EQ(CountChairs(), 70);

    // The four grid points (3000 | 4200, 3000 | 4200) lie in the pit.
    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, FootingSite::Box(2500, 2500, 4500, 4500), false);
    site.mat.pits.push_back(std::move(pit));
    EXPECT_EQ(CountChairs(), 66);
    site.mat.pits.clear();

    // The inner area lays its own 1000 grid over (6000,0)-(12000,4000) and the outer one keeps the rest.
    RbRChPoly inner = site.rebar.MakeChairArea(FootingSite::Box(6000, 0, 12000, 4000));
    inner.chair.spacingX = inner.chair.spacingY = 1000;
    site.rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(inner));
    // Outside it the outer grid keeps 70 less its 5 x 3 points there; inside, 6 x 4.
    EXPECT_EQ(CountChairs(), 70 - 15 + 24);
}

TEST_F(MatSheetParts, AFootingWhoseCentreLiesOffThePageGetsNoChairs)
{
    // The page is the half of the mat under the pour area (0,0)-(6000,8400).
    PourAreaSet& pours = site.fixture.GetFloor().pourAreas;
    const int half = pours.AddArea(FootingSite::Box(-2000, -2000, 6000, 10400));
    for (const auto& [name, box] : {std::pair{u"F1"_s, FootingSite::Box(2000, 2000, 4400, 4400)},
                                    {u"F2"_s, FootingSite::Box(5000, 2000, 7400, 4400)}}) {
        auto footing = std::make_unique<QoISO>();
        footing->SetFromPolygon(box);
        footing->SetName(name);
        footing->SetFloor(FootingSite::kFloor);
        auto rebar = std::make_unique<RbISO>();
        rebar->AddMember(footing.get());
        site.mat.memberRebars.push_back(std::move(rebar));
        site.mat.isoFootings.push_back(std::move(footing));
    }
    site.rebar.maker.RemoveAll();
    RbShopInfo page;
    page.pourArea = half;
    UcBarList schedule;
    QStringList notes;
    site.rebar.AddChairBars(nullptr, page, schedule, notes);
    // F1's 2 x 2 chairs, half a spacing in from its sides; F2's centre (6200,3200) lies off the page, though
    // two of its chairs would lie on it.
    int count = 0;
    for (const UcRebar* item : schedule.GetItems()) {
        count += item->count;
        EXPECT_TRUE(item->mark.startsWith(u"F1 THK="_s)) << item->mark.toStdString();
    }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(site.rebar.maker.GetCount(), 4);
    for (const UcEnt& cross : site.rebar.maker)
        EXPECT_EQ(cross.color, 6);
    EXPECT_EQ(notes.size(), 1);
}

/// The chairs that the sheet draws for the site's chair areas: the centres of their crosses, in order.
std::vector<UcPoint> DrawChairs(MatSheetSite& site)
{
    UcBarList schedule;
    LayChairs(site, schedule);
    std::vector<UcPoint> centres;
    for (const UcEnt& cross : site.rebar.maker)
        centres.push_back(cross.points[2]);
    return centres;
}

/// The whole mat's chairs by the rule, placed with the mat: half the spacing of 1200 in from the sides of
/// (0,0)-(12000,8400), 10 along x by 7 along y, row by row.
std::vector<UcPoint> WholeMatGrid(const MatPlacement& placement = {})
{
    PointList grid;
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 10; ++i)
            grid.push_back({600.0 + 1200 * i, 600.0 + 1200 * j, 0});
    }
    const PointList placed = placement.Place(grid);
    return {placed.begin(), placed.end()};
}

void ExpectSamePoints(const std::vector<UcPoint>& drawn, const std::vector<UcPoint>& expected,
                      double tolerance, const std::string& where)
{
    ASSERT_EQ(drawn.size(), expected.size()) << where;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].x, expected[i].x, tolerance) << where << ", chair " << i;
        EXPECT_NEAR(drawn[i].y, expected[i].y, tolerance) << where << ", chair " << i;
    }
}

TEST(MatChairGrid, AChairAreaSquareToTheAxesKeepsTheDrawingsGrid)
{
    const PointList fromUpperRight{
        {12000, 8400, 0}, {0, 8400, 0}, {0, 0, 0}, {12000, 0, 0}, {12000, 8400, 0}};
    struct Case {
        const char* name;
        /// Of the rebar area's X bars; none without a rebar area.
        std::optional<double> barAngle;
        PointList outline;
    };
    const Case cases[] = {
        {"X bars along x", 0.0, MatSheetSite::Whole()},
        {"X bars along y", kHalfPi, MatSheetSite::Whole()},
        {"X bars along -x", kPi, MatSheetSite::Whole()},
        {"X bars within 0.1 degree of x", 0.05 * kDegree, MatSheetSite::Whole()},
        {"no rebar area, drawn from the lower left", std::nullopt, MatSheetSite::Whole()},
        {"no rebar area, drawn from the upper right", std::nullopt, fromUpperRight},
    };
    for (const Case& c : cases) {
        MatSheetSite site;
        site.rebar.chairAreas.front()->outline = XBoundPoly(c.outline);
        if (c.barAngle)
            site.rebar.rebarAreas.front()->angleLx = *c.barAngle;
        else
            site.rebar.ClearRebarAreas();
        // Exactly the grid along the drawing's axes.
        ExpectSamePoints(DrawChairs(site), WholeMatGrid(), 0, c.name);
    }
}

TEST(MatChairGrid, AChairAreaInATurnedRebarAreaLaysItsChairsAlongTheTurnedBars)
{
    // Turned 30 degrees and moved 500 m, the mat keeps its 70 chairs, turned and moved with it. Over the box
    // along the drawing's axes the turned mat would take another number.
    const MatPlacement placement{30 * kDegree, {500000, 250000, 0}};
    for (const bool withBars : {true, false}) {
        MatSheetSite site(placement);
        if (!withBars)
            site.rebar.ClearRebarAreas();
        const char* where = withBars ? "along the X bars" : "along the chair area's first side";
        ExpectSamePoints(DrawChairs(site), WholeMatGrid(placement), 1e-6, where);
        ASSERT_TRUE(site.rebar.GetChairGrid(*site.rebar.chairAreas.front())) << where;
        EXPECT_NEAR(site.rebar.GetChairFrame(*site.rebar.chairAreas.front()).angle, 30 * kDegree, 1e-12)
            << where;
    }

    // Bars turned in a mat square to the axes turn its chairs too: a row's chairs stand a spacing apart along
    // the X bars, but for the last, which stands half a spacing inside the far side.
    MatSheetSite site;
    site.rebar.rebarAreas.front()->angleLx = 30 * kDegree;
    const std::optional<ChairGrid> grid = site.rebar.GetChairGrid(*site.rebar.chairAreas.front());
    ASSERT_TRUE(grid);
    const PointList turned = grid->GetPoints();
    const std::size_t last = grid->rowX.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        const UcPoint step = turned[static_cast<int>(i)] - turned[static_cast<int>(i) - 1];
        const double length = i < last ? 1200 : std::hypot(step.x, step.y);
        EXPECT_LE(length, 1200 + 1e-6);
        EXPECT_NEAR(step.x, length * std::cos(30 * kDegree), 1e-6);
        EXPECT_NEAR(step.y, length * std::sin(30 * kDegree), 1e-6);
    }
}

} // namespace
} // namespace kestrane
