/*
 * Checks columns whose section is a free outline: how the outline is recognised, where bars stand
 * on its edges, and which hoops, ties and U-bars are laid on it. Several tests share a 600 by 800
 * rectangle centred on the origin with three bars on each edge. Edges and corners are counted from
 * 0 in outline order, so edge 0 of that rectangle is its bottom, from left to right. Bar positions
 * are kept in the type and turned into points on request, while hoops and ties are items of one
 * list in which the hoops come first.
 */
#include "platform/strings.h"
#include "records/ent_ptr_array.h"
#include "base/names.h"
#include "rebar/rebar.h"
#include "schedule/column_edge_bars.h"
#include "schedule/column_polygon_items.h"
#include "schedule/column_section.h"
#include "support/building/test_building.h"

#include <numbers>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

ColumnOutline Closed(std::initializer_list<UcPoint> corners)
{
    PointList points(corners);
    // The outline is passed on closed, with its first corner repeated at the end.
    points.Add(points.GetFirst());
    return points;
}

MbColumnType Polygon(ColumnOutline outline)
{
    MbColumnType type;
    type.Reset(u"P1"_s, 1);
    type.shape = SectionKind::General;
    type.outline = std::move(outline);
    // Reset has already filled the first bar row. It is emptied so that only the counts set edge
    // by edge remain.
    type.barCounts[0] = {};
    // The repeated closing corner is not counted as a vertex, so a rectangle gets four edges and
    // not five.
    for (int edge = 0; edge < type.outline.GetVertexCount(); ++edge)
        type.SetBarCount(edge, 3);
    return type;
}

TEST(ColumnOutline, TypicalShapesAreRecognisedAndTurnedToTheirCorner)
{
    EXPECT_EQ(Closed({{0, 0, 0}, {600, 0, 0}, {600, 600, 0}, {0, 600, 0}}).GetShapeCode(), SectionShapeCode::General);
    // An 800 by 700 rectangle with the corner at (800, 700) cut back by 200 both ways.
    EXPECT_EQ(Closed({{0, 0, 0}, {800, 0, 0}, {800, 500, 0}, {600, 700, 0}, {0, 700, 0}}).GetShapeCode(),
              SectionShapeCode::ChamferedRectangle);

    ColumnOutline l = Closed({{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {1000, 400, 0}, {1000, 800, 0}, {0, 800, 0}});
    ASSERT_TRUE(l.IsLShape());
    // The inner corner (400, 400) is number 2 in the order given here. Normalize reorders the
    // outline so that it becomes number 3.
    EXPECT_FALSE(l.IsReentrantCorner(3));
    l.Normalize();
    EXPECT_TRUE(l.IsReentrantCorner(3));

    const double fivePoint = 2 * std::numbers::pi / 5;
    PointList pentagon;
    for (int i = 0; i < 5; ++i)
        pentagon.Add({1000 * std::cos(fivePoint * i), 1000 * std::sin(fivePoint * i), 0});
    pentagon.Add(pentagon.GetFirst());
    EXPECT_EQ(ColumnOutline(pentagon).GetShapeCode(), SectionShapeCode::RegularPentagon);

    // A tenth of a degree off is still square; two tenths are not.
    const auto skewed = [](double degrees) {
        // The shape is a rhombus with sides of 1000. The angle at corner 1 is 180 less the given
        // one, so 90.05 leaves 89.95 there, off by the same amount.
        const double a = degrees * std::numbers::pi / 180;
        return Closed({{0, 0, 0}, {1000, 0, 0}, {1000 + 1000 * std::cos(a), 1000 * std::sin(a), 0},
                       {1000 * std::cos(a), 1000 * std::sin(a), 0}});
    };
    EXPECT_TRUE(skewed(90.05).IsRightCorner(1));
    EXPECT_FALSE(skewed(90.2).IsRightCorner(1));
}

TEST(ColumnEdgeBars, BarsSpreadOrStandWhereTheyWereSet)
{
    const MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    MbColumnType four = type;
    four.SetBarCount(0, 4);
    const PointList spread = GetEdgeBarPoints(four, 0, 0, {{-250, -350, 0}, {250, -350, 0}}, 20, false);
    ASSERT_EQ(spread.GetCount(), 4);
    // Four bars leave three gaps of 500 / 3 = 166.67, which puts the second bar at -83.33.
    EXPECT_NEAR(spread[1].x, -250 + 500.0 / 3, 1e-9);

    MbColumnType set = type;
    // Positions are fractions of the span handed in: 0, 0.5 and 1 land on -250, 0 and 250.
    SetEdgePositions(set, 0, 0, {0.0, 0.5, 1.0});
    const PointList fitted = GetEdgeBarPoints(set, 0, 0, {{-250, -350, 0}, {250, -350, 0}}, 20, true);
    ASSERT_EQ(fitted.GetCount(), 3);
    EXPECT_NEAR(fitted[0].x, -250, 1e-9);
    EXPECT_NEAR(fitted[1].x, 0, 1e-9);
    EXPECT_NEAR(fitted[2].x, 250, 1e-9);

    MbColumnType picked = type;
    // The edge starts at x = -300, so the first pick lies 20 before it. Its position is stored as
    // a negative number and not pulled to 0, and the three points also set the bar count of the
    // edge.
    SetEdgePositionsFromPoints(picked, 0, 0, std::vector<UcPoint>{{-320, -390, 0}, {-310, -390, 0}, {200, -390, 0}},
                               picked.outline);
    EXPECT_LT(picked.sidePositions[0][0][0], 0) << "before the start of the edge";
    EXPECT_EQ(picked.GetBarCount(0), 3);
}

TEST(ColumnEdgeBars, ADragStoresTheBarsOfTheEdgeAlongIt)
{
    MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    // The call removes the picks that are no bars from the list it is given, so each drag needs a
    // fresh list.
    const auto dots = [] {
        UcEntPtrArray picked;
        for (const double x : {-200.0, 100.0}) {
            UcEnt dot;
            dot.kind = EntKind::Circle;
            dot.points = {{x - 10, -360, 0}, {x + 10, -340, 0}};
            picked.Add(dot);
        }
        picked.Add(UcEnt());
        return picked;
    };
    UcEntPtrArray against = dots();
    const std::optional<int> edge =
        SetEdgePositionsFromPicks(type, 0, std::nullopt, {{400, -380, 0}, {-400, -380, 0}}, against, type.outline);
    ASSERT_EQ(edge, 0);
    EXPECT_EQ(against.GetCount(), 2) << "what is no bar is left out";
    ASSERT_EQ(type.sidePositions[0][0].GetCount(), 2);
    EXPECT_LT(type.sidePositions[0][0][0], type.sidePositions[0][0][1])
        << "a drag against the edge is sorted from its end, so the bars follow the edge";

    // This drag crosses the edge at (0, -400) and rises 200 over 800, about 14 degrees. That does
    // not count as running along the edge, so no edge comes back.
    UcEntPtrArray slanted = dots();
    EXPECT_FALSE(
        SetEdgePositionsFromPicks(type, 0, std::nullopt, {{-400, -500, 0}, {400, -300, 0}}, slanted, type.outline));
}

TEST(ColumnEdgeBars, AnEdgeOffsetIsKeptOnceAndOnlyOnAHoop)
{
    SectionBarItem hoop;
    hoop.Set(bar_letter::kMain, 0, 0, 4401);
    ASSERT_TRUE(SetEdgeOffsetEntry(hoop, 2, 1, 30));
    ASSERT_TRUE(SetEdgeOffsetEntry(hoop, 2, 1, 45));
    EXPECT_EQ(GetEdgeOffsetEntry(hoop, 2, 1), 45);
    // The entry lives in the text of the item, with its two numbers as the key. Setting it again
    // must replace the old value, as appending would leave the key there twice.
    EXPECT_EQ(hoop.text.count(u"2,1,"_s), 1);
    SectionBarItem tie;
    tie.Set(bar_letter::kTieX, 1, 1, 2306);
    EXPECT_FALSE(SetEdgeOffsetEntry(tie, 2, 1, 30));
}

TEST(ColumnEdgeBars, APolygonHasEachCornerBarOnce)
{
    const MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    // Four edges of three make 12, less the four corners that two edges share. The counted total
    // and the points laid out have to agree.
    EXPECT_EQ(type.GetTotalBarCount(), 8);
    EXPECT_EQ(GetMainBarPoints(type, ColumnBars::Main, 40).GetCount(), 8);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

struct PolygonItems : testing::Test {
    TestBuilding building;
    // An alias, so a change made through it is a change to the settings of the building.
    StdSettingsDB& settings = building.settings;
};

TEST_F(PolygonItems, AnLShapeGetsAHoopForEachLeg)
{
    MbColumnType type = Polygon(Closed({{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {1000, 400, 0}, {1000, 800, 0},
                                        {0, 800, 0}}));
    type.outline.Normalize();
    BuildDefaultHoops(type, settings);
    ASSERT_EQ(type.barItems.GetCount(), 2);
    for (const SectionBarItem& hoop : type.barItems) {
        // A leg hoop has four positions and is drawn with five points, the last one closing it. It
        // follows its own leg and not the six corners of the L.
        EXPECT_EQ(hoop.GetPositions().values.GetCount(), 4);
        EXPECT_EQ(GetItemPolyline(type, settings, hoop, 40).GetCount(), 5);
    }

    MbColumnType hexagon = Polygon(Closed({{0, 0, 0}, {500, 0, 0}, {800, 300, 0}, {700, 700, 0}, {200, 800, 0},
                                           {-100, 400, 0}}));
    BuildDefaultHoops(hexagon, settings);
    // An irregular section of six sides gets one hoop. Its shape code is 0, and the bar made from
    // it must not be given another.
    ASSERT_EQ(hexagon.barItems.GetCount(), 1);
    EXPECT_EQ(hexagon.barItems[0].shapeCode, 0);
    UcRebar bar;
    AssignHoopShapeCode(hexagon, settings, bar, hexagon.barItems[0]);
    EXPECT_EQ(bar.shapeCode, 0);
}

TEST_F(PolygonItems, ARectangularHoopWithUnequalHooksIsItsOwnShape)
{
    MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    SectionBarItem hoop;
    hoop.Set(bar_letter::kMain, 0, 0, 0);
    // On this hoop the spacing field carries the form of the hooks and not a distance.
    hoop.spacing = static_cast<int>(HoopHooks::Start135);
    // A hook, four sides of 520 and 720 (600 and 800 less 40 at each face) and another hook. The
    // bar takes the end hook as a plain 90, without the minus sign.
    hoop.segments = {-120, 520, 720, 520, 720, -90};
    UcRebar bar;
    AssignHoopShapeCode(type, settings, bar, hoop);
    EXPECT_EQ(bar.shapeCode, 4404);
    EXPECT_EQ(bar.GetSegment(4), 90);
}

TEST_F(PolygonItems, DrawnLinesBecomeTiesFromEdgeToEdge)
{
    MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    const PointList drawn = type.outline;
    UcCurveArray lines;
    // Drawn 580 long, it stops 10 short of each face. The tie made from it is stretched to the
    // edges and measures 600.
    lines.AddSegment({-290, 0, 0}, {290, 0, 0});
    // This one is only 40 long near the bottom, and the next runs 10 inside the left face along
    // its edge. Neither joins two opposite edges.
    lines.AddSegment({-20, -390, 0}, {20, -390, 0});
    lines.AddSegment({-290, -300, 0}, {-290, 300, 0});
    AddHoopItem(type, settings, bar_letter::kMain, 0);
    AddTiesFromLines(type, settings, drawn, lines, 25);
    ASSERT_EQ(type.barItems.GetCount(), 2) << "only the line across the section is a tie";
    SectionBarItem& tie = type.barItems[1];
    EXPECT_EQ(tie.letter, bar_letter::kTieX);
    const PointList ends = GetItemPolyline(type, settings, tie, 0);
    ASSERT_EQ(ends.GetCount(), 2);
    EXPECT_NEAR(GetDistance(ends[0], ends[1]), 600, 1e-6);
    // The polyline above was asked for with cover 0 and runs from face to face, while the stored
    // segment is shorter by the cover at both ends.
    EXPECT_EQ(tie.GetSegment(2), 600 - 2 * settings.covers[Cover::Column]);

    SectionBarItem before = tie;
    // The tie stands at y = 0 and its edges end at 400, so a shift of 500 passes the end and 100
    // does not. A refused shift must leave the item unchanged.
    EXPECT_FALSE(ShiftItem(type, settings, tie, 500, TieShift::BothEnds)) << "the tie would leave its edges";
    EXPECT_EQ(tie.spacing, before.spacing);
    EXPECT_TRUE(ShiftItem(type, settings, tie, 100, TieShift::BothEnds));

    // The cap hoop is added last but goes in before the tie, which moves from index 1 to 2. The
    // tie reference is therefore not used after this call.
    AddHoopItem(type, settings, bar_letter::kCap, 0, {{0, 1}, {0, 100}});
    EXPECT_TRUE(type.barItems[1].IsHoop()) << "hoops stay before the ties";
}

TEST_F(PolygonItems, AUBarAnchoredToAVertexTakesTheLapByItsCode)
{
    MbColumnType type = Polygon(Closed({{-300, -400, 0}, {300, -400, 0}, {300, 400, 0}, {-300, 400, 0}}));
    ASSERT_TRUE(AddUBarToVertex(type, settings, 0, 1, {3, kNormalLapCode, 0}));
    // The rectangle has vertices 0 to 3, so 9 is refused. Nothing is added, and item 0 below is
    // still the U-bar of the first call.
    EXPECT_FALSE(AddUBarToVertex(type, settings, 0, 9, {3, 100, 0}));
    const SectionBarItem& ubar = type.barItems[0];
    const PointList legs = GetItemPolyline(type, settings, ubar, 0);
    ASSERT_EQ(legs.GetCount(), 4);
    UcBarSize tie = type.GetTieBarSize();
    // The leg was given as a code instead of a length. The settings turn the code into a length
    // for the tie bar size of this column, and the leg must match it.
    const int lap = settings.GetLengthByCode(kNormalLapCode, MemberKind::Column, tie);
    EXPECT_NEAR(GetDistance(legs[0], legs[1]), lap, 1e-6);
    EXPECT_EQ(GetAnchoredTieQuads(type).GetCount(), 1);
}

} // namespace
} // namespace kestrane
