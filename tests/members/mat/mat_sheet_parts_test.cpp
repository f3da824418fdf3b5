// The parts of the mat sheet that draw into the rebar object's maker without the host: the region bars of
// an area in a zone, and the chair crosses of the chair areas.
#include "barlist/bar_list.h"
#include "members/footing/rb_iso.h"
#include "members/mat/mat_bar_sets.h"
#include "members/mat/mat_sheet_fixture.h"
#include "model/floor_object.h"
#include "model/pour_area.h"
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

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
        if (area.FillShopInfoFromArea(record, -1, BarFace::Bottom, direction, MemberKind::Mat) == 0)
            return 0;
        record.parityDirections = 1;
        MatBarSets sets(site.rebar, site.mat, nullptr);
        sets.DrawRegionBars(zone, UcPolySet({zone}), record);
        return site.rebar.maker.GetCount();
    }

    int CountChairs()
    {
        site.rebar.maker.RemoveAll();
        RbShopInfo page;
        page.pourArea = -1;
        UcBarList schedule;
        QStringList notes;
        for (const auto& area : site.rebar.chairAreas)
            site.rebar.AddChairBars(area.get(), page, schedule, notes);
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
        ASSERT_EQ(base.FillShopInfoFromArea(record, -1, BarFace::Bottom, direction, MemberKind::Mat), 1);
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

} // namespace
} // namespace kestrane
