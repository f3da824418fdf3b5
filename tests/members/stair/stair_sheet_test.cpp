// The structural drawing of the sample return stair, drawn into the host, its tags read back into a
// bending schedule.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/bar_count.h"
#include "members/stair/drawn_tags.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_fixture.h"
#include "members/stair/stair_sheet.h"
#include "records/ent_forms.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct StairSheetDrawing : testing::Test {
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    test::TestCad cad;

    StairSheetDrawing()
    {
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        rebar.GenerateBars();
        cad.LogIn();
    }

    QStringList DrawnTexts() const
    {
        QStringList texts;
        for (const UcEnt& ent : rebar.drawing)
            if (const std::optional<TextInfo> info = ReadText(ent))
                texts << info->text;
        return texts;
    }

    static std::vector<UcRebar> ReadScheduleItems(UcCadLink& link, double fromX = -1e12)
    {
        return test::ReadScheduleItems(link, fromX);
    }
};

TEST_F(StairSheetDrawing, ASmallStairKeepsTheFirstScaleAndItsCells)
{
    double width = 0;
    double height = 0;
    EXPECT_EQ(rebar.FindDrawingScale(width, height), 50);
    EXPECT_NEAR(width, 233.67 * 50, 0.5);
    EXPECT_NEAR(height, 184.67 * 50, 0.5);
}

TEST_F(StairSheetDrawing, OnASmallerPaperTheScaleGrowsUntilTheMainSectionFitsItsTwoCells)
{
    // On A3 the typical section and the plan fit a cell at 50, the two flights of the main section laid end
    // to end do not: they ran past the sheet's frame and into the next cell.
    GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A3));
    double width = 0;
    double height = 0;
    const double scale = rebar.FindDrawingScale(width, height);
    EXPECT_GT(scale, 50);
    StairSheet sheet(rebar, stair);
    rebar.drawing.SetScale(scale);
    Extents main;
    sheet.DrawMainSection({}, &main);
    EXPECT_LE(main.Width(), width);
    EXPECT_LE(main.Height(), 2 * height);
    rebar.drawing.SetScale(scale - StairSheet::kScaleStep);
    sheet.DrawMainSection({}, &main);
    EXPECT_GT(main.Width(), width * (scale - StairSheet::kScaleStep) / scale) << "the least scale at which it fits";
}

TEST_F(StairSheetDrawing, TheSheetIsPlacedAndItsTagsGiveTheScheduleTheirCounts)
{
    cad.user.Click({0, 0});
    ASSERT_EQ(cad.FromCommand([&] { return rebar.DrawStructuralDrawing(cad.link); }), 1);
    const QStringList texts = DrawnTexts();
    for (const QString& heading : {u"[ST1 : 구조 배근도]"_s, u"[단변근 1]"_s, u"[단변근 2]"_s, u"[주단면도]"_s,
                                   u"[장변근 1]"_s, u"[장변근 2]"_s, u"[보강근]"_s})
        EXPECT_TRUE(texts.contains(heading)) << heading.toStdString();
    QStringList inHost;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *read)
            inHost << ent.text;
    EXPECT_TRUE(inHost.contains(u"1 / 50"_s)) << "the title block reads the sheet's scale";
    EXPECT_FALSE(inHost.contains(u"NONE"_s));
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"stair-sheet"_s, {1600, 1200}, 0.03, true));

    // Every family of ST1 has the same bars on top and below: one item each, without a suffix, for both.
    const std::vector<UcRebar> items = ReadScheduleItems(cad.link);
    ASSERT_FALSE(items.empty());
    std::map<int, int> countsByLength;
    int longItems = 0;
    const int straightWithHook = items.front().shapeCode;
    for (const UcRebar& bar : items) {
        EXPECT_EQ(bar.GetMultiplier(), 2) << bar.GetLength();
        EXPECT_EQ(bar.memberName.trimmed(), QString()) << bar.GetLength();
        EXPECT_EQ(bar.barSize.diameter, 13);
        countsByLength[bar.GetLength()] += bar.count;
        // The flights' bars bend at both landings; the landings' and the cross bars only at their hook.
        if (bar.shapeCode != straightWithHook) {
            ++longItems;
            EXPECT_EQ(bar.count, 7) << "the bars of a flight's cut";
        }
    }
    EXPECT_EQ(longItems, 4) << "the lower and the upper bar of each flight";
    // The reinforcing bars: two of 2-D13 on each landing edge, each in two lapped pieces.
    EXPECT_EQ(countsByLength[2010], 8);
    // The landing bars: 6 and 5 positions over the two landings beyond the flights' soffits, 1061 and 861,
    // each to 50 before its far wall.
    EXPECT_EQ(countsByLength[2510], 11);
}

TEST_F(StairSheetDrawing, TheReinforcingBarsRunAlongTheWholeLandingSideWhereTheFlightsEnd)
{
    // The landings as the picks leave them: the flights' ends are vertices of the sides they meet.
    stair.landings[1] = {{3600, 1300}, {3600, 0}, {5000, 0}, {5000, 2800}, {3600, 2800}, {3600, 1500}, {3600, 1300}};
    stair.landings[0] = {{1200, 1500}, {1200, 2800}, {0, 2800}, {0, 0}, {1200, 0}, {1200, 1300}, {1200, 1500}};
    rebar.GenerateBars();
    cad.user.Click({0, 0});
    ASSERT_EQ(cad.FromCommand([&] { return rebar.DrawStructuralDrawing(cad.link); }), 1);
    std::map<int, int> countsByLength;
    for (const UcRebar& bar : ReadScheduleItems(cad.link))
        countsByLength[bar.GetLength()] += bar.count;
    EXPECT_EQ(countsByLength[2010], 8) << "two of 2-D13 on each landing side, each in two lapped pieces";
}

TEST(StairSheetCrossBars, AFlightsCrossBarRunsFromTheWellIntoTheWallOnItsOuterSideWhicheverWayTheStairTurns)
{
    // The slab plan's stair and its mirror image: the up flight's outer wall lies at x 23,600, or at
    // 26,200 when the stair turns left; the well begins at 24,800, or ends at 25,000. Its cross bar, a third
    // of the way up the flight, runs from the cover off the well to 100 into the outer wall.
    for (const bool turnsLeft : {false, true}) {
        SCOPED_TRACE(turnsLeft ? "turning left" : "turning right");
        StairSite fixture;
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        test::TestCad cad;
        cad.LogIn();
        for (const UcPoint& p : StairSite::SlabPlanPicks(turnsLeft))
            cad.user.Click(p);
        cad.user.Type(u"i"_s).Type(u"ST1"_s).Enter().Enter().Enter().Enter();
        const std::unique_ptr<QoStair> picked = cad.FromCommand([&] {
            return CreateStairFromDrawing(cad.link, MakeStairScratch(StairSite::kFloor), StairSite::kFloor);
        });
        ASSERT_TRUE(picked);
        QoStair& stair = fixture.AddStair(*picked);
        RbStair& rebar = fixture.AddStairRebar(stair);
        rebar.GenerateBars();
        StairSheet sheet(rebar, stair);
        sheet.DrawShortBarsView(0, StairPlanPlacement{});
        const double inWall = turnsLeft ? 26300 : 23500;
        const double offWell = turnsLeft ? 25050 : 24750;
        const double third = 1000;
        const auto drawnAt = [&](double x) {
            return std::ranges::any_of(rebar.drawing, [&](const UcEnt& ent) {
                return IsPolylineKind(ent.kind) && ent.points.GetCount() == 3 &&
                       std::ranges::any_of(ent.points, [&](const UcPoint& p) {
                           return GetDistance(p, UcPoint(x, third)) < 1;
                       });
            });
        };
        EXPECT_TRUE(drawnAt(inWall)) << "hooked in the outer wall";
        EXPECT_TRUE(drawnAt(offWell)) << "from the cover off the well";
    }
}

TEST_F(StairSheetDrawing, ALandingsBarsAlongItEndAtItsFarWall)
{
    // Walls 2 and 0 stand beyond the landings that the flights reach; without a clearance there, the bars
    // along the landings, 1,400 and 1,200 deep, stop at their faces, whatever the side walls 1 and 3 hold.
    rebar.wallEndClearance[0] = 0;
    rebar.wallEndClearance[2] = 0;
    rebar.GenerateBars();
    cad.user.Click({0, 0});
    ASSERT_EQ(cad.FromCommand([&] { return rebar.DrawStructuralDrawing(cad.link); }), 1);
    std::map<int, int> countsByLength;
    for (const UcRebar& bar : ReadScheduleItems(cad.link))
        countsByLength[bar.GetLength()] += bar.count * bar.GetMultiplier();
    // Across the stairwell's 2,800 at 200, on top and below.
    EXPECT_EQ(countsByLength[1400], 28);
    EXPECT_EQ(countsByLength[1200], 28);
}

TEST_F(StairSheetDrawing, TheLapTableStandsBelowTheSheetWithoutItsSecondMarker)
{
    // What the lap table alone draws at the sheet's lower left corner, in a host of its own.
    constexpr double kScale = 50;
    const UcPoint corner(0, -StairSheetGrid::kHeight * kScale);
    test::TestCad alone;
    alone.LogIn();
    ShopDrawPage page;
    ASSERT_TRUE(alone.FromCommand([&] {
        return page.AddLapTable(alone.link, corner, -1, sheet_kind::kSlab, 0, kScale, {}, 7, false);
    }));
    const std::optional<UcEntList> markers = ReadEnts(alone.link, EntIdList{page.extraHandle1, page.extraHandle2});
    ASSERT_TRUE(markers && markers->GetCount() == 2);

    cad.user.Click({0, 0});
    std::optional<UcEntId> start;
    cad.InCommand([&] {
        QoEntMake before;
        before.AddLine({-1e6, -1e6}, {-1e6 + 1, -1e6});
        ASSERT_TRUE(DrawEntList(cad.link, before));
        start = GetLastEnt(cad.link);
    });
    ASSERT_TRUE(start);
    ASSERT_EQ(cad.FromCommand([&] { return rebar.DrawStructuralDrawing(cad.link); }), 1);
    const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, *start);
    ASSERT_TRUE(drawn);
    const auto count = [&](const UcEnt& marker) {
        return std::ranges::count_if(*drawn, [&](const UcEnt& ent) {
            return ent.kind == marker.kind && !ent.points.IsEmpty() && !marker.points.IsEmpty() &&
                   GetDistance(ent.points[0], marker.points[0]) < 1;
        });
    };
    EXPECT_GE(count((*markers)[0]), 1) << "the first marker stands where the table alone puts it";
    EXPECT_EQ(count((*markers)[1]), 0) << "the second is erased";
}

struct StairBarItems : StairSheetDrawing {
    std::vector<UcRebar> DrawOne(BarLocation location, int multiplier)
    {
        StairBar bar;
        bar.points = {{0, 0}, {3000, 0}};
        StairBarSpec spec;
        spec.diameter = 13;
        spec.spacing = 200;
        spec.count = 5;
        spec.location = location;
        spec.multiplier = multiplier;
        std::vector<UcEnt*> made;
        QoEntMake drawing;
        drawing.SetScale(50);
        const StairBar line{.points = {{1500, -100, -999}, {1500, 100, -999}}};
        const StairBar* const bars[] = {&line, &bar};
        DrawStairBarList(bars, made, drawing, spec, StairItemMode::Plan);
        EXPECT_EQ(static_cast<int>(made.size()), drawing.GetCount()) << "the drawing owns what was made";
        test::TestCad host;
        host.LogIn();
        host.InCommand([&] { ASSERT_TRUE(DrawEntList(host.link, drawing)); });
        return ReadScheduleItems(host.link);
    }
};

TEST_F(StairBarItems, TheLocationGivesTheTagItsSuffixAndAMultiplierBelowTwoCountsOnce)
{
    struct Case {
        BarLocation location;
        int multiplier;
        QString suffix;
        int listed;
    };
    const Case cases[] = {
        {BarLocation::Top, 1, u"(T)"_s, 1},
        {BarLocation::Bottom, 0, u"(B)"_s, 1},
        {BarLocation::TopAndBottom, 2, u"(T&B)"_s, 2},
        {BarLocation::None, 2, QString(), 2},
    };
    for (const Case& c : cases) {
        const std::vector<UcRebar> items = DrawOne(c.location, c.multiplier);
        ASSERT_EQ(items.size(), 1u) << c.suffix.toStdString();
        EXPECT_EQ(items[0].memberName.trimmed(), c.suffix);
        EXPECT_EQ(items[0].count, 5);
        EXPECT_EQ(items[0].GetMultiplier(), c.listed) << c.suffix.toStdString();
        EXPECT_EQ(items[0].GetLength(), 3000);
    }
}

/// The sample stair with a level step at x 4300 across its upper landing, whose flight 0 is cut bar by bar.
struct StairSheetDetails : testing::Test {
    StairSite fixture;
    test::TestCad cad;

    StairSheetDetails() { GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1)); }

    /// The sample stair with a step of `height` across its intermediate landing at x 4300.
    RbStair& DrawTwoSheets(int height = 166)
    {
        QoStair sample = StairSite::SampleStair();
        sample.landings[1] = {{3600, 0},    {4300, 0},    {5000, 0}, {5000, 2800},
                              {4300, 2800}, {3600, 2800}, {3600, 0}};
        sample.landingSteps[1].Add({1, 4, height, 0, 0});
        QoStair& stair = fixture.AddStair(sample);
        RbStair& rebar = fixture.AddStairRebar(stair);
        rebar.GenerateBars();
        cad.LogIn();
        EXPECT_EQ(cad.FromCommand([&] { return rebar.BuildStructuralSheets(cad.link, {}, false); }), 1);
        return rebar;
    }

    /// The diameters of the tags that stand on the second sheet.
    std::vector<int> DetailDiameters(const RbStair& rebar)
    {
        const double sheetWidth = StairSheetGrid::kWidth * rebar.drawing.scale;
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });
        std::vector<int> diameters;
        for (const UcRebar& bar : StairSheetDrawing::ReadScheduleItems(cad.link, sheetWidth)) {
            EXPECT_EQ(bar.GetMultiplier(), 1);
            diameters.push_back(bar.barSize.diameter);
        }
        return diameters;
    }
};

TEST_F(StairSheetDetails, AFlightCutBarByBarAtALevelStepIsListedOnASecondSheet)
{
    RbStair& rebar = DrawTwoSheets();
    const double sheetWidth = StairSheetGrid::kWidth * rebar.drawing.scale;
    // The second sheet's cells end where its title block begins, as the first sheet's do.
    const double titleBlock =
        (2 * StairSheetGrid::kLeftMargin + StairSheetGrid::kWidth + 3 * StairSheetGrid::kCellWidth) *
        rebar.drawing.scale;
    int beyond = 0;
    double farthest = 0;
    for (const UcEnt& ent : rebar.drawing)
        if (!ent.points.IsEmpty() && ent.points[0].x > sheetWidth) {
            ++beyond;
            for (const UcPoint& p : ent.points)
                farthest = std::max(farthest, p.x);
        }
    EXPECT_GT(beyond, 0) << "the bar details stand on the sheet to the right of the first";
    EXPECT_LE(farthest, titleBlock) << "no detail runs into the title block";
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });
    // The second sheet's title sheet and details share the first sheet's height.
    const double sheetHeight = StairSheetGrid::kHeight * rebar.drawing.scale;
    int onSecond = 0;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        const auto extents = cad.Db().EntityExtents(id);
        if (extents.min.x <= sheetWidth)
            continue;
        ++onSecond;
        EXPECT_LE(extents.max.y, 1);
        EXPECT_GE(extents.min.y, -sheetHeight - 1);
    }
    EXPECT_GT(onSecond, beyond) << "the title sheet as well";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"stair-two-sheets"_s, {1600, 600}, 0.03));
}

TEST_F(StairSheetDetails, AStepThatRisesAwayFromTheFlightsDrawsTheBarsOfEverySection)
{
    RbStair& rebar = DrawTwoSheets(-166);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });
    const std::vector<UcRebar> items = StairSheetDrawing::ReadScheduleItems(cad.link);
    ASSERT_FALSE(items.empty());
    const int straightWithHook = items.front().shapeCode;
    int flightItems = 0;
    std::multiset<int> landingEnds;
    for (const UcRebar& bar : items) {
        if (bar.shapeCode != straightWithHook)
            flightItems += bar.count == 7 ? 1 : 0;
        else if (bar.GetLength() == 2510)
            landingEnds.insert(bar.count);
    }
    EXPECT_EQ(flightItems, 4) << "the lower and the main bars of both flights";
    // Beyond the flights' soffits: the upper landing over 857 of its 1200, the intermediate one, lowered
    // beyond the step, over 1359 of its 1400, where the first flight's soffit meets it 41 past the end line.
    EXPECT_EQ(landingEnds, (std::multiset<int>{5, 8})) << "the bars to the end wall, across each landing";
}

struct LevelStepCase {
    int landing;
    int height;
    int sd1;
};

/// Across the intermediate landing at x 4300, 700 before its end wall, or across the upper landing at x 200,
/// 200 before its end wall.
QoStair StairWithThickenedStep(const LevelStepCase& c)
{
    QoStair sample = StairSite::SampleStair();
    if (c.landing == 1)
        sample.landings[1] = {{3600, 0},    {4300, 0},    {5000, 0}, {5000, 2800},
                              {4300, 2800}, {3600, 2800}, {3600, 0}};
    else
        sample.landings[0] = {{0, 0}, {200, 0}, {1200, 0}, {1200, 2800}, {200, 2800}, {0, 2800}, {0, 0}};
    sample.landingSteps[c.landing].Add({1, 4, c.height, c.sd1, 0});
    return sample;
}

TEST(StairLevelStepTable, EverySectionKeepsItsBarsAndTheirTagsWhateverTheStepsHeightAndThickening)
{
    GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
    // Full depth, thickened beside the step, and thickened wider than the area beyond it.
    for (const int landing : {1, 0})
        for (const int height : {166, -166, 500, -500})
            for (const int sd1 : {0, 300, 1000}) {
                const LevelStepCase c{landing, height, sd1};
                SCOPED_TRACE(testing::Message()
                             << "landing " << landing << ", Ht " << height << ", Sd1 " << sd1);
                StairSite fixture;
                QoStair& stair = fixture.AddStair(StairWithThickenedStep(c));
                RbStair& rebar = fixture.AddStairRebar(stair);
                rebar.GenerateBars();
                int laid = 0;
                for (int section = 0; section < 4; ++section) {
                    const StairBarGroupList& list = rebar.barGroups[0][section];
                    int bars = 0;
                    for (int k = 1; k < list.GetCount(); k += 2)
                        if (!list[k].bars.IsEmpty()) {
                            bars += list[k].barCount;
                            laid += list[k].barCount * list[k].bars.GetCount();
                        }
                    // Every cut across the part stands for its bars: none lost where a cut failed.
                    const int width = section % 2 == 0 ? stair.GetFlightWidth(section / 2)
                                                       : rebar.GetLandingSpan(section).width;
                    EXPECT_EQ(bars, GetBarCountBetween(width - 2 * rebar.stairCover, 200, true, true))
                        << "section " << section;
                }
                // Each bar laid counts for both layers, whatever stock pieces and details the sheets add.
                test::TestCad cad;
                cad.LogIn();
                ASSERT_EQ(cad.FromCommand([&] { return rebar.BuildStructuralSheets(cad.link, {}, false); }),
                          1);
                cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });
                int scheduled = 0;
                for (const UcRebar& bar : StairSheetDrawing::ReadScheduleItems(cad.link))
                    scheduled += bar.count * std::abs(bar.GetMultiplier());
                EXPECT_GE(scheduled, 2 * laid);
            }
}

TEST_F(StairSheetDetails, EachDetailTakesTheSpecificationOfItsFamily)
{
    // Landing bars D10, flight cross bars D13, flight main bars D16, connecting bars D19.
    MbStairType& type = *GetSchedules(fixture.Settings()).stairs.FindMark(u"ST1");
    type.diaA = {10, 10, 16, 16};
    type.diaB = {13, 13, 19, 19};
    const std::vector<int> diameters = DetailDiameters(DrawTwoSheets());
    ASSERT_FALSE(diameters.empty());
    const std::set<int> found(diameters.begin(), diameters.end());
    EXPECT_TRUE(found.contains(16)) << "the flight's main bars";
    EXPECT_TRUE(found.contains(19)) << "the bars that connect the flight with its upper landing";
    EXPECT_FALSE(found.contains(13)) << "the cross bars have no details";
}

TEST_F(StairSheetDetails, AFlightBarOfAStepKindIsListedOnTheSecondSheetCountedOnce)
{
    // Where a flight's bottom bar ends at a level step of its lower landing, the generator makes it a
    // start-hooked bar, a kind that the long-direction plan does not show as a mark.
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    StairBarGroupList& flight = rebar.barGroups[0][0];
    int changed = 0;
    for (int g = 1; g < flight.GetCount(); g += 2)
        for (StairBar& bar : flight[g].bars)
            if (bar.barKind == stair_bar_kind::kFlightLower) {
                bar.barKind = stair_bar_kind::kStartHooked;
                ++changed;
            }
    ASSERT_GT(changed, 0);
    cad.LogIn();
    ASSERT_EQ(cad.FromCommand([&] { return rebar.BuildStructuralSheets(cad.link, {}, false); }), 1);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, rebar.drawing)); });

    // The plan gives up on the flight, and the second sheet lists its bars, each mark counted once.
    const double sheetWidth = StairSheetGrid::kWidth * rebar.drawing.scale;
    const std::vector<UcRebar> details = StairSheetDrawing::ReadScheduleItems(cad.link, sheetWidth);
    EXPECT_FALSE(details.empty()) << "the flight's bars are listed on the second sheet";
    for (const UcRebar& bar : details)
        EXPECT_EQ(bar.GetMultiplier(), 1) << bar.GetLength();
}

TEST(StairStraightBar, LongBarsAreSplitIntoStockPiecesThatLap)
{
    UcArrayTemplate<double> pieces{1, 2};
    SplitStraightBar(6000, pieces, 662, 8000, 100);
    EXPECT_EQ(pieces, (UcArrayTemplate<double>{0, 6000})) << "one stock piece, the old list replaced";
    SplitStraightBar(15000, pieces, 662, 8000, 100);
    ASSERT_GE(pieces.GetCount(), 4);
    EXPECT_EQ(pieces[0], 0);
    EXPECT_EQ(pieces.GetLast(), 15000);
    for (int i = 2; i < pieces.GetCount(); i += 2) {
        EXPECT_LE(pieces[i + 1] - pieces[i], 8000);
        EXPECT_GE(pieces[i - 1] - pieces[i], 662) << "neighbours lap";
    }
}

} // namespace
} // namespace kestrane
