/*
 * Checks the bar lengths, counts and chair positions that RbPIT works out for a pit, with the
 * expected numbers worked by hand from a pit 2000 by 1500 and 1500 deep. The fixture hands that
 * pit to the rebar object once; the tests then change the pit, its type in the settings or the
 * mat, and ask again, so results must follow the current state. Mat and count settings reach the
 * calculation through installed callbacks, which a test must put back before it ends.
 */
#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/point_list.h"
#include "geometry/polygon.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/mat_site.h"
#include "members/footing/rb_pit.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "schedule/pit_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Stands in for the mat round the pit: it answers the same at any point, with no region and with
// whatever area type the test has set.
class TopBarsSite : public MatSite {
public:
    // Empty means that no rebar area is found. FindRebarAreaAt hands out a pointer into this
    // field, so it must not be reset while that pointer is in use.
    std::optional<MbFootType> areaType;

    std::optional<MatRegionFacts> FindRegionAt(const UcPoint&, double) const override { return std::nullopt; }
    const MbFootType* FindRebarAreaAt(const UcPoint&, double) const override
    {
        return areaType ? &*areaType : nullptr;
    }
};

// The pit is declared before the rebar object that is given its address, so it is destroyed after
// it.
struct PitBars : testing::Test {
    FootingSite fixture;
    QoPIT pit;
    RbPIT rebar;

    PitBars()
    {
        pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
        pit.SetTopLevel(0);
        pit.SetHeight(1500);
        pit.SetThickness(400, 400);
        rebar.AddMember(&pit);
    }

    // Gives the type held in the settings, not a copy, so a write here changes what the next
    // calculation reads. The settings must hold a P1, since the result of FindMark is dereferenced
    // unchecked.
    MbPitType& P1() { return *GetSchedules(fixture.GetSettings()).pits.FindMark(u"P1"); }
};

TEST_F(PitBars, TheLengthsComeWithTheirFormulas)
{
    // Lengths go down to a whole 10: 400-50-80-66-38 is 166, which gives 160.
    QString text;
    EXPECT_EQ(rebar.GetChairHeight(&text), 160);
    EXPECT_EQ(text, u"160 = 400-50-80-22*3-19*2"_s);
    // Unequal thicknesses show which one each length uses: the chair height takes the second, 500,
    // while the shear and width bars take the first, 300.
    pit.SetThickness(300, 500);
    EXPECT_EQ(rebar.GetChairHeight(&text), 260);
    EXPECT_EQ(text, u"260 = 500-50-80-22*3-19*2"_s);
    EXPECT_EQ(rebar.GetShearBarLength(&text), 170);
    EXPECT_EQ(text, u"170 = 300-50-80"_s);
    EXPECT_EQ(rebar.GetWidthBarLength(nullptr), 170);

    // No type goes by this name, so the height is 0 and the text stays as it was; it is cleared
    // first so that a leftover formula cannot be mistaken for a new one.
    pit.SetName(u"P9"_s);
    text.clear();
    EXPECT_EQ(rebar.GetChairHeight(&text), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(PitBars, TheWallBarsReachFromTheMatsTopBarsToThePitsBottomBars)
{
    // The expected formula keeps its 19*2 term, so that term does not follow this diameter.
    P1().slabDiameters.bottomX = 16;
    QString text;
    // Without a mat the mat's top bars count as 19.
    EXPECT_EQ(rebar.GetWallBarHeight(&text), 1570);
    // The 1900 is the depth of 1500 and a thickness of 400; the sum comes to 1575 and goes down to
    // 1570.
    EXPECT_EQ(text, u"1570 = 1900-50-80-19*3-19*2-100"_s);

    TopBarsSite mat;
    MbFootType area = FootingSite::MakeFooting(FootingKind::Isolated, u"MF1"_s, 0, 0, 1000);
    area.layers = FootingLayers::TopAndBottom;
    area.topBarLx = area.topBarLy = {kGradeSD400, 25};
    mat.areaType = area;
    rebar.matLink = &mat;
    EXPECT_EQ(rebar.GetMatTopBarType(), &*mat.areaType);
    // 1900 - 50 - 80 - 75 - 38 - 100 = 1557.
    EXPECT_EQ(rebar.GetWallBarHeight(nullptr), 1550);

    // Without the link, the one mat of the foundation floor that the pit crosses.
    rebar.matLink = nullptr;
    // The callback refers to the local mat, so the previous finder has to be back in place before
    // the mat goes out of scope.
    const FloorMatFinder previous = InstallFloorMatFinder(
        [&](int floor, PointSpan) { return floor == kFoundationFloor ? &mat : nullptr; });
    EXPECT_EQ(rebar.GetWallBarHeight(nullptr), 1550);
    InstallFloorMatFinder(previous);
}

TEST_F(PitBars, TheShearBarsCoverTheUnrolledWallAndTheDepth)
{
    rebar.wallShear.diameter = 13;
    // The 7000 perimeter and the 1500 depth at 600, the remainders counting from the building's least gap.
    struct Case {
        int minCountGap;
        int deduction;
        int count;
    };
    // 7000 / 600 leaves 400 and 1500 / 600 leaves 300. With a gap of 0 both remainders add a bar,
    // 12 and 3; with 500 neither does, 11 and 2. A deduction of 1500 uses up the whole depth.
    const Case cases[] = {{0, 0, 12 * 3}, {500, 0, 11 * 2}, {500, 1500, 0}};
    for (const Case& c : cases) {
        const auto previous = InstallBarCountSettings([&] { return BarCountSettings{c.minCountGap, false}; });
        EXPECT_EQ(rebar.GetShearBarCount(c.deduction), c.count) << c.minCountGap;
        InstallBarCountSettings(previous);
    }
    // A spacing of 0 must give no bars instead of a division by zero.
    rebar.wallShear.spacingV = 0;
    EXPECT_EQ(rebar.GetShearBarCount(0), 0);
}

TEST_F(PitBars, ChairsStandOnlyOnThePitsFloor)
{
    rebar.chair.spacingX = rebar.chair.spacingY = 500;
    PointList points;
    // 2000 / 500 by 1500 / 500 is 4 x 3.
    EXPECT_EQ(rebar.GetChairPositions(points), 12);

    // An L: the grid over its box reaches into the missing corner.
    const PointList l{{0, 0, 0},       {3000, 0, 0}, {3000, 1000, 0}, {1000, 1000, 0},
                      {1000, 3000, 0}, {0, 3000, 0}, {0, 0, 0}};
    pit.Assign(u"P1"_s, l, false);
    points.RemoveAll();
    const int count = rebar.GetChairPositions(points);
    // The 3000 box holds 6 x 6 = 36 places, and the missing 2000 corner takes away 4 x 4 = 16.
    EXPECT_EQ(count, 20);
    for (const UcPoint& p : points)
        EXPECT_NE(TestPointInPolygon(p, l, 1.0), PointLocation::Outside) << p.x << " " << p.y;
}

/// The points turned about the drawing's origin, then moved.
PointList TurnAndMove(PointSpan points, double angle, const UcPoint& offset)
{
    PointList out(points.begin(), points.end());
    // The turn comes before the move, because a turn about the origin afterwards would swing the
    // offset round too.
    RotatePointList(out, {0, 0, 0}, angle);
    for (UcPoint& p : out)
        p = {p.x + offset.x, p.y + offset.y, 0};
    return out;
}

TEST_F(PitBars, ChairsTurnAndMoveWithThePit)
{
    // Unequal spacings, so that a grid laid across the bars shows too.
    rebar.chair.spacingX = 500;
    rebar.chair.spacingY = 400;
    const UcPoint farAway{500'000, -500'000, 0};
    struct Case {
        const char* name;
        PointList boundary;
    };
    // The same box traced from other corners has its base edge along -x and along y; the last floor leans
    // against its base edge, so that its box is not square to its bars. Each is turned by less than a right
    // angle: a grid keeps its x nearest the drawing's x.
    const Case cases[] = {
        {"box", FootingSite::Box(0, 0, 2000, 1500)},
        {"box from its upper right",
         {{2000, 1500, 0}, {0, 1500, 0}, {0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}}},
        {"box from its lower right", {{2000, 0, 0}, {2000, 1500, 0}, {0, 1500, 0}, {0, 0, 0}, {2000, 0, 0}}},
        {"L",
         {{0, 0, 0},
          {3000, 0, 0},
          {3000, 1000, 0},
          {1000, 1000, 0},
          {1000, 3000, 0},
          {0, 3000, 0},
          {0, 0, 0}}},
        {"leaning", {{0, 0, 0}, {3000, 0, 0}, {3800, 1500, 0}, {800, 1500, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        pit.Assign(u"P1"_s, c.boundary, false);
        PointList square;
        const int count = rebar.GetChairPositions(square);
        // With no chairs the comparisons below would pass without checking anything.
        ASSERT_GT(count, 0) << c.name;
        for (const double degrees : {30.0, 0.0, 60.0}) {
            const double angle = degrees * kDegree;
            pit.Assign(u"P1"_s, TurnAndMove(c.boundary, angle, farAway), false);
            PointList points;
            // Stops the test on a differing count, since the loop below indexes both lists up to
            // it. Points are compared one by one, so the order of the chairs must survive the turn
            // as well.
            ASSERT_EQ(rebar.GetChairPositions(points), count) << c.name << " " << degrees;
            const PointList expected = TurnAndMove(square, angle, farAway);
            for (int i = 0; i < count; ++i) {
                EXPECT_NEAR(points[i].x, expected[i].x, 1e-6) << c.name << " " << degrees << " " << i;
                EXPECT_NEAR(points[i].y, expected[i].y, 1e-6) << c.name << " " << degrees << " " << i;
            }
        }
    }
}

TEST_F(PitBars, TheChairBarTakesTheComputedHeight)
{
    pit.SetName(u"P;1"_s);
    pit.SetName(u"P1"_s);
    UcRebar bar;
    QString text;
    ASSERT_TRUE(rebar.FillChairBarItem(bar, &text));
    // Segments 2 and 4 both take the chair's height.
    EXPECT_EQ(bar.GetSegment(2), 160);
    EXPECT_EQ(bar.GetSegment(4), 160);
    EXPECT_EQ(bar.barSize.diameter, 13);
    EXPECT_EQ(bar.memberName, u"P1"_s);
    EXPECT_EQ(text, u"160 = 400-50-80-22*3-19*2"_s);
    // A height set on the chair itself wins over the computed 160.
    rebar.chair.height = 200;
    ASSERT_TRUE(rebar.FillChairBarItem(bar, nullptr));
    EXPECT_EQ(bar.GetSegment(2), 200);
}

} // namespace
} // namespace kestrane
