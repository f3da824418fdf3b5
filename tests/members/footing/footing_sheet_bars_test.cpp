// The bar sets that a mat's sheet draws for its isolated and strip footings, pits, openings and footing
// shear bars, read back as the bending schedule of the tags they drew.
#include "members/footing/footing_sheet_bars.h"

#include "barlist/bar_list.h"
#include "cadlink/ent_make.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/footing_records.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/rb_shop_info.h"
#include "support/members/test_member.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kXPage = 3;
constexpr int kYPage = 4;
constexpr int kAddedBarsPage = 6;

struct Row {
    int diameter = 0;
    int count = 0;
    int length = 0;
    int segments = 0;

    bool operator==(const Row&) const = default;
    auto operator<=>(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "D" << row.diameter << " x" << row.count << " L" << row.length << " (" << row.segments << ")";
}

/// The mat's sheet: its rebar object, options and maker, with the footings of the floor.
struct SheetBars : testing::Test {
    FootingSite fixture;
    RbTestObject matRebar;
    FSlabShopOptions options;
    QoEntMake maker;
    std::vector<std::unique_ptr<QoISO>> footings;
    std::vector<std::unique_ptr<RbISO>> footingRebars;
    std::vector<const QoISO*> footingList;

    SheetBars() { matRebar.SetKind(MemberKind::Mat); }

    MemberSheetContext Sheet()
    {
        footingList.clear();
        for (const auto& f : footings)
            footingList.push_back(f.get());
        return MemberSheetContext{{matRebar, options, maker, false}, nullptr, {}, footingList, {}, {}, {}};
    }

    RbShopInfo Record(int page, ShopFace face = ShopFace::Bottom)
    {
        RbShopInfo record;
        record.drawKind = page;
        record.face = static_cast<int>(face);
        return record;
    }

    QoISO& AddFooting(PointSpan outline, const QString& mark = u"F1"_s)
    {
        auto footing = std::make_unique<QoISO>();
        footing->SetName(mark);
        footing->SetTopLevel(0);
        footing->SetHeight(1000);
        footing->SetFromPolygon(outline);
        auto rebar = std::make_unique<RbISO>();
        rebar->AddMember(footing.get());
        footings.push_back(std::move(footing));
        footingRebars.push_back(std::move(rebar));
        return *footings.back();
    }

    MbFootType& IsoType() { return *GetSchedules(fixture.GetSettings()).isolatedFootings.FindMark(u"F1"); }
    MbFootType& StripType() { return *GetSchedules(fixture.GetSettings()).stripFootings.FindMark(u"W1"); }

    /// The bars of every tag drawn, as a bending schedule lists them.
    std::vector<Row> Schedule()
    {
        UcBarList list;
        for (const UcEnt& ent : maker)
            list.AddTagBars(ent, MergeMode::Separate);
        std::vector<Row> rows;
        for (const UcRebar* bar : list.GetItems())
            rows.push_back({bar->barSize.diameter, bar->GetTotalCount(), bar->GetLength(), bar->segments.GetCount()});
        std::ranges::sort(rows);
        return rows;
    }
};

TEST_F(SheetBars, AnIsolatedFootingDrawsOneSetOrTwoAlternatingSetsOfAnotherDiameter)
{
    // F1 is 1500 along x and 2000 along y; its X bars lie between the faces 2000 apart.
    AddFooting(FootingSite::Box(-750, -1000, 750, 1000));
    struct Case {
        bool alternate;
        int second;
        std::vector<int> diameters;
    };
    for (const Case& test : {Case{false, 0, {19}}, Case{true, 19, {19}}, Case{true, 22, {19, 22}}}) {
        maker.Clear();
        IsoType().bottomAlternate = test.alternate;
        IsoType().bottomBarLx2 = test.second;
        RbShopInfo record = Record(kXPage);
        DrawFootingBars(Sheet(), *footings[0], footingRebars[0].get(), record);
        // The sheet hands the record on to the next footing as it gave it.
        EXPECT_EQ(record.labelOffset, 0);
        EXPECT_EQ(record.setMode, static_cast<int>(ShopSetMode::Single));
        EXPECT_EQ(record.spacing, 0);
        const std::vector<Row> rows = Schedule();
        std::vector<int> diameters;
        int bars = 0;
        for (const Row& row : rows) {
            diameters.push_back(row.diameter);
            bars += row.count;
        }
        std::ranges::sort(diameters);
        diameters.erase(std::ranges::unique(diameters).begin(), diameters.end());
        EXPECT_EQ(diameters, test.diameters) << test.second;
        // At 200 over the 2000 between the faces, or two sets at 400 that together give about as many.
        EXPECT_NEAR(bars, 11, 1) << test.second;
    }
}

TEST_F(SheetBars, HookedFootingEndsAreDrawnBent)
{
    AddFooting(FootingSite::Box(-750, -1000, 750, 1000));
    for (const auto& [type, segments] : {std::pair{BarEndType::Straight, 1}, std::pair{BarEndType::Hooked, 3}}) {
        maker.Clear();
        footingRebars[0]->bottomEnd.type = static_cast<int>(type);
        RbShopInfo record = Record(kXPage);
        DrawFootingBars(Sheet(), *footings[0], footingRebars[0].get(), record);
        const std::vector<Row> rows = Schedule();
        ASSERT_FALSE(rows.empty());
        for (const Row& row : rows)
            EXPECT_EQ(row.segments, segments) << row;
    }
}

TEST_F(SheetBars, AFourCornerOutlineTakesItsEdgesForTheXAndTheYBars)
{
    // One polyline face: X bars between the edges 0-1 and 3-2 (3000 long), Y bars between the others.
    QoISO& footing = AddFooting(FootingSite::Box(0, 0, 3000, 1000));
    footing.faces = {};
    footing.faces.first = UcCurve::Polyline(FootingSite::Box(0, 0, 3000, 1000));
    struct Case {
        int page;
        int barCount;
        int longer;
    };
    for (const Case& test : {Case{kXPage, 6, 2500}, Case{kYPage, 16, 0}}) {
        maker.Clear();
        RbShopInfo record = Record(test.page);
        DrawFootingBars(Sheet(), footing, footingRebars[0].get(), record);
        const std::vector<Row> rows = Schedule();
        ASSERT_FALSE(rows.empty()) << test.page;
        int bars = 0;
        for (const Row& row : rows) {
            bars += row.count;
            EXPECT_EQ(row.length > 2500, test.longer > 0) << test.page << " " << row;
        }
        EXPECT_EQ(bars, test.barCount) << test.page;
    }
    // A polyline face of other than four corners draws nothing.
    maker.Clear();
    footing.faces.first = UcCurve::Polyline(PointList{{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1500}, {0, 1000}, {0, 0}});
    RbShopInfo record = Record(kXPage);
    DrawFootingBars(Sheet(), footing, footingRebars[0].get(), record);
    EXPECT_TRUE(Schedule().empty());
}

TEST_F(SheetBars, TheSpreadArrowStandsOverTheFootingsBarsWhenTheTagIsLongerThanThey)
{
    // F1's tag at the sheet's scale is several times as long as the footing's 1500 or 2000; the single arrow
    // across the bars stays over them, inside the footing, on either page.
    constexpr double kHalfX = 750;
    constexpr double kHalfY = 1000;
    // An arrow is drawn as a polyline of its marks to either side of the bar it crosses, each of more than 20
    // points; the bars have a handful. Its ends stand on the faces, which the sums put a rounding away.
    constexpr int kArrowPoints = 20;
    constexpr double kOnTheFace = 1e-6;
    AddFooting(FootingSite::Box(-kHalfX, -kHalfY, kHalfX, kHalfY));
    for (const int page : {kXPage, kYPage}) {
        maker.Clear();
        RbShopInfo record = Record(page);
        DrawFootingBars(Sheet(), *footings[0], footingRebars[0].get(), record);
        int arrowHalves = 0;
        for (const UcEnt& ent : maker) {
            if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() <= kArrowPoints)
                continue;
            ++arrowHalves;
            for (const UcPoint& p : ent.points) {
                EXPECT_LE(std::abs(p.x), kHalfX + kOnTheFace) << page << ": " << p.x << ", " << p.y;
                EXPECT_LE(std::abs(p.y), kHalfY + kOnTheFace) << page << ": " << p.x << ", " << p.y;
            }
        }
        EXPECT_EQ(arrowHalves, 2) << page;
    }
}

TEST_F(SheetBars, AFootingOutsideThePourAreaOrWithoutItsRebarObjectDrawsNothing)
{
    QoISO& footing = AddFooting(FootingSite::Box(-750, -1000, 750, 1000));
    MemberSheetContext sheet = Sheet();
    sheet.pourArea = FootingSite::Box(5000, 5000, 9000, 9000);
    RbShopInfo record = Record(kXPage);
    DrawFootingBars(sheet, footing, footingRebars[0].get(), record);
    DrawFootingBars(Sheet(), footing, nullptr, record);
    EXPECT_EQ(maker.GetCount(), 0);
    sheet.pourArea = FootingSite::Box(-5000, -5000, 9000, 9000);
    DrawFootingBars(sheet, footing, footingRebars[0].get(), record);
    EXPECT_GT(maker.GetCount(), 0);
}

struct StripSheetBars : SheetBars {
    QoLNF strip;
    RbLNF stripRebar;

    StripSheetBars()
    {
        strip.SetName(u"W1"_s);
        strip.SetTopLevel(0);
        strip.SetHeight(800);
        stripRebar.AddMember(&strip);
    }

    /// A strip of W1's width 600 along the centre line.
    void SetCentre(const PointList& centre)
    {
        UcCurve a = UcCurve::Polyline(centre);
        UcCurve b = a;
        a.Offset(-300);
        b.Offset(300);
        strip.faces.SetFaces(a, b);
    }

    int CountBars(int page)
    {
        maker.Clear();
        RbShopInfo record = Record(page);
        DrawStripFootingBars(Sheet(), strip, &stripRebar, record);
        int bars = 0;
        for (const Row& row : Schedule())
            bars += row.count;
        return bars;
    }
};

TEST_F(StripSheetBars, TransverseBarsStopAtAnIsolatedFootingThatTheStripRunsThrough)
{
    SetCentre({{0, 0}, {6000, 0}});
    const int alone = CountBars(kXPage);
    // 6000 less the side cover at both free ends, at 200.
    EXPECT_NEAR(alone, 30, 1);
    AddFooting(FootingSite::Box(2000, -1000, 4000, 1000));
    const int through = CountBars(kXPage);
    EXPECT_NEAR(through, alone - 10, 1) << "none in the 2000 of the footing";
}

TEST_F(StripSheetBars, ABarSpansTheWidthDrawnLessTheSideCoversWhateverTheTypesWidth)
{
    // D25's standard hook is 410 and the side cover 80: a strip drawn 800 wide gets cross bars of
    // 410 + 640 + 410 = 1460 under a type of 800 or of 1400, never a straight leg wider than the strip, and
    // 800 - 2 x 80 = 640 holds 3 spaces of 200 and 40 over, 5 bars along it. Drawn 1400 wide: 410 + 1240 +
    // 410 = 1660, and 1240 holds 6 spaces and 40 over, 8 bars.
    constexpr int kHook = 410;
    constexpr int kSideCover = 80;
    struct Case {
        int drawn;
        int type;
        int alongBars;
    };
    StripType().bottomBarLx = StripType().bottomBarLy = UcBarSize(0, 25, 0);
    for (const Case& test : {Case{600, 600, 4}, Case{800, 800, 5}, Case{800, 1400, 5}, Case{1400, 800, 8}}) {
        StripType().lx = test.type;
        UcCurve a = UcCurve::Polyline(PointList{{0, 0}, {6000, 0}});
        UcCurve b = a;
        a.Offset(-test.drawn / 2.0);
        b.Offset(test.drawn / 2.0);
        strip.faces.SetFaces(a, b);
        maker.Clear();
        RbShopInfo record = Record(kXPage);
        DrawStripFootingBars(Sheet(), strip, &stripRebar, record);
        const std::vector<Row> rows = Schedule();
        ASSERT_EQ(rows.size(), 1u) << test.drawn << " under " << test.type;
        EXPECT_EQ(rows[0].length, test.drawn - 2 * kSideCover + 2 * kHook) << test.drawn << " under " << test.type;
        EXPECT_EQ(rows[0].segments, 3) << test.drawn << " under " << test.type;
        EXPECT_EQ(CountBars(kYPage), test.alongBars) << test.drawn << " under " << test.type;
    }
}

TEST_F(StripSheetBars, AnArcStripGetsItsTransverseBarsAlongTheArc)
{
    // A quarter circle of radius 2828 on the chord of 4000: 4443 along the centre line.
    SetCentre({{0, 0, std::tan(kPi / 8)}, {4000, 0, 0}});
    EXPECT_NEAR(CountBars(kXPage), (4443 - 2 * 80) / 200 + 1, 2);
    EXPECT_GT(CountBars(kYPage), 0);
}

TEST_F(StripSheetBars, ALongitudinalRunEndsHookedWhereTheStripTurnsBySeventyDegreesOrMore)
{
    struct Case {
        double turnDegrees;
        bool hooked;
    };
    for (const Case& test : {Case{70, true}, Case{69, false}, Case{90, true}, Case{30, false}}) {
        const double a = test.turnDegrees * kDegree;
        SetCentre({{0, 0}, {4000, 0}, {4000 + 3000 * std::cos(a), 3000 * std::sin(a)}});
        maker.Clear();
        RbShopInfo record = Record(kYPage);
        DrawStripFootingBars(Sheet(), strip, &stripRebar, record);
        const std::vector<Row> rows = Schedule();
        ASSERT_FALSE(rows.empty()) << test.turnDegrees;
        const bool anyHooked = std::ranges::any_of(rows, [](const Row& row) { return row.segments > 1; });
        EXPECT_EQ(anyHooked, test.hooked) << test.turnDegrees;
    }
}

TEST_F(StripSheetBars, ARingHasNoFreeEnds)
{
    SetCentre(FootingSite::Box(0, 0, 5000, 4000));
    maker.Clear();
    RbShopInfo record = Record(kYPage);
    DrawStripFootingBars(Sheet(), strip, &stripRebar, record);
    const std::vector<Row> rows = Schedule();
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows)
        EXPECT_EQ(row.segments, 3) << "hooked at both corners: " << row;
}

TEST_F(StripSheetBars, ClippingToThePourAreaKeepsThePartInside)
{
    struct Case {
        PointList polyline;
        bool crosses;
        double length;
    };
    const PointList area = FootingSite::Box(0, 0, 5000, 5000);
    for (const Case& test : {Case{{{-1000, 2000}, {3000, 2000}}, true, 3000},
                             Case{{{1000, 2000}, {7000, 2000}}, true, 4000},
                             Case{{{-1000, 2000}, {6000, 2000}}, true, 5000},
                             Case{{{1000, 2000}, {4000, 2000}}, false, 3000},
                             Case{{{0, 2000}, {4000, 2000}}, false, 4000}}) {
        BulgePolyline polyline{test.polyline, BulgeList{0, 0}};
        EXPECT_EQ(ClipPolylineToPourArea(area, polyline, 1), test.crosses) << test.polyline[0].x;
        EXPECT_NEAR(GetDistance(polyline.points.GetFirst(), polyline.points.GetLast()), test.length, 1e-6)
            << test.polyline[0].x;
    }
}

struct CornerSheetBars : SheetBars {
    /// Counts the rows by their number of segments.
    std::map<int, int> Shapes()
    {
        std::map<int, int> shapes;
        for (const Row& row : Schedule())
            shapes[row.segments] += row.count;
        return shapes;
    }
};

TEST_F(CornerSheetBars, ARectangularPitGetsFourHookedCornerBarsAndFourDiagonalBars)
{
    QoPIT pit;
    pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), true);
    RbPIT rebar;
    rebar.AddMember(&pit);
    rebar.bottomOpeningBars.on = 1;
    rebar.bottomOpeningBars.length1 = rebar.bottomOpeningBars.length2 = 600;
    rebar.topOpeningBars.on = 0;
    RbShopInfo top = Record(kAddedBarsPage, ShopFace::Top);
    DrawPitBars(Sheet(), pit, &rebar, top);
    EXPECT_EQ(maker.GetCount(), 0) << "the top face has no bars";

    RbShopInfo bottom = Record(kAddedBarsPage);
    const int tagShape = options.shopTagShape;
    DrawPitBars(Sheet(), pit, &rebar, bottom);
    EXPECT_EQ(options.shopTagShape, tagShape);
    // The outline grown by the side cover 80: corner bars 2160 and 1660 with two hooks, diagonals 1200.
    const std::map<int, int> shapes = Shapes();
    EXPECT_EQ(shapes, (std::map<int, int>{{1, 4}, {3, 4}}));
    const std::vector<Row> rows = Schedule();
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Row& row) { return row.segments == 1 && row.length == 1200; }));
    for (const Row& row : rows)
        EXPECT_EQ(row.diameter, 13);
}

TEST_F(CornerSheetBars, AnLShapedOpeningWrapsItsReflexCornerWithTwoSegmentBars)
{
    QoOPN opening;
    opening.Assign(u"#1"_s, PointList{{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}, {0, 0}},
                   true);
    RbOPN rebar;
    rebar.AddMember(&opening);
    rebar.topBars.on = 1;
    rebar.topBars.length1 = rebar.topBars.length2 = 500;
    RbShopInfo record = Record(kAddedBarsPage, ShopFace::Top);
    DrawOpeningBars(Sheet(), opening, &rebar, record);
    // Two edges meet the reflex corner; five corners are convex.
    EXPECT_EQ(Shapes(), (std::map<int, int>{{1, 5}, {2, 2}, {3, 4}}));
}

TEST_F(SheetBars, AFootingsShearBarsDrawTheirPlanAndATagForEachBarOfTheSchedule)
{
    QoISO& footing = AddFooting(FootingSite::Box(-750, -1000, 750, 1000));
    RbShopInfo record = Record(5);
    UcPoint tagPoint{0, -8000};
    DrawFootingShearBars(Sheet(), footing, footingRebars[0].get(), record, tagPoint);
    EXPECT_EQ(maker.GetCount(), 0) << "F1 has no shear bars";

    MbFootShearBars bars;
    bars.diameter = 13;
    bars.lx = bars.ly = 2000;
    bars.sx = bars.sy = 150;
    bars.hx = bars.hy = 300;
    IsoType().shearBars = bars;
    DrawFootingShearBars(Sheet(), footing, footingRebars[0].get(), record, tagPoint);
    std::map<int, int> byColor;
    for (const UcEnt& ent : maker)
        if (ent.kind == EntKind::Line || ent.kind == EntKind::LwPolyline)
            ++byColor[ent.color];
    EXPECT_EQ(byColor[7], 1) << "the column mark";
    EXPECT_EQ(byColor[1], 1) << "the zone";
    // Five a side round the 600 mark.
    EXPECT_EQ(byColor[3], 20);
    const std::vector<Row> rows = Schedule();
    ASSERT_FALSE(rows.empty());
    const double step = 3 * GetDrawingTextHeight(Sheet().target);
    EXPECT_NEAR(tagPoint.y, -8000 - step * static_cast<double>(rows.size()), 1e-6);
}

} // namespace
} // namespace kestrane
