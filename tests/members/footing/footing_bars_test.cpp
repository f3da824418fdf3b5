/*
 * Checks how the rebar objects of isolated and strip footings derive chair heights, covers, shear
 * bars, chair positions and shop bar ends from three sources: the footing itself, its type in the
 * schedule and the mat around it. The fixture ties a free-standing F1 to one rebar object. Tests
 * then change the type, the mat or the footing in place, and the next call on the rebar object
 * works with the changed values. Strip footings are built inside the tests that need them.
 */
#include "barlist/bar_list.h"
#include "geometry/bar_count.h"
#include "geometry/curve.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/mat_site.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// One region everywhere, and one rebar area type everywhere when given.
class OneRegionSite : public MatSite {
public:
    MatRegionFacts region{1000, MatFoundation::Bearing};
    // Left unset, the site reports no rebar area, and the top bars enter the chair height with
    // diameter 0.
    std::optional<MbFootType> areaType;

    std::optional<MatRegionFacts> FindRegionAt(const UcPoint&, double) const override { return region; }
    const MbFootType* FindRebarAreaAt(const UcPoint&, double) const override
    {
        // Points into this object, so the result holds only while the site lives and areaType is
        // not set anew.
        return areaType ? &*areaType : nullptr;
    }
};

// The schedule in fixture must exist before anything looks up F1, and footing is declared before
// rebar because rebar refers to it.
struct FootingBars : testing::Test {
    FootingSite fixture;
    QoISO footing;
    RbISO rebar;
    OneRegionSite mat;

    FootingBars()
    {
        footing.SetName(u"F1"_s);
        footing.SetTopLevel(0);
        footing.SetHeight(1000);
        // Centred on the origin, so the shear tests can read a bar's distance from the column
        // centre straight from its coordinates.
        footing.SetFromPolygon(FootingSite::Box(-750, -1000, 750, 1000));
        // The rebar object keeps referring to this footing: a later SetName or SetFromPolygon
        // shows in its next result.
        rebar.AddMember(&footing);
    }

    // The schedule's own entry, not a copy, so writing to it changes what the rebar object reads.
    // F1 has to be in the schedule, as the result is dereferenced unchecked.
    MbFootType& Type() { return *GetSchedules(fixture.GetSettings()).isolatedFootings.FindMark(u"F1"); }

    void SetTopAreaBars(int diameter)
    {
        // MakeFooting gives bottom bars only, hence the layers are widened here. The D19 bottom
        // bars of this area stay out of the results: the bottom term follows the footing's own
        // type.
        MbFootType area = FootingSite::MakeFooting(FootingKind::Isolated, u"MF1"_s, 0, 0, 1000);
        area.layers = FootingLayers::TopAndBottom;
        area.topBarLx = area.topBarLy = {kGradeSD400, diameter};
        mat.areaType = area;
    }

    void SetShearBars(int zone)
    {
        // The zone is a full width centred on the column, so 2000 puts its edge 1000 from the
        // centre. Spacing is 150 and bar length 300 in both directions.
        MbFootShearBars bars;
        bars.diameter = 13;
        bars.lx = bars.ly = zone;
        bars.sx = bars.sy = 150;
        bars.hx = bars.hy = 300;
        Type().shearBars = bars;
    }
};

TEST_F(FootingBars, TheChairHeightTakesTheCoversAndTheLayersOfBothFaces)
{
    Type().bottomBarLx = Type().bottomBarLy = {kGradeSD400, 22};
    SetTopAreaBars(25);
    QString text;
    // The exact height is 1000 - 50 - 80 - 75 - 44 = 751, and the last argument asks for rounding
    // down to tens. The text shows the rounded result before the unrounded terms.
    EXPECT_EQ(rebar.GetChairHeight(&mat, &text, 0, true), 750);
    EXPECT_EQ(text, u"750 = 1000-50-80-25*3-22*2"_s);
    EXPECT_EQ(rebar.GetChairHeight(&mat, nullptr, 0, false), 751);
    // A given height replaces the result but not the terms, so the text no longer adds up.
    EXPECT_EQ(rebar.GetChairHeight(&mat, &text, 700, true), 700);
    EXPECT_EQ(text, u"700 = 1000-50-80-25*3-22*2"_s);
    // Without a text the given height is not asked for.
    EXPECT_EQ(rebar.GetChairHeight(&mat, nullptr, 700, true), 750);
    // Without a mat there are no top bars.
    EXPECT_EQ(rebar.GetChairHeight(nullptr, &text, 0, true), 820);
    // 1000 - 50 - 80 - 0 - 44 = 826, rounded down to 820.
    EXPECT_EQ(text, u"820 = 1000-50-80-0*3-22*2"_s);

    // The schedule has no F9, and without a type the height is 0.
    footing.SetName(u"F9"_s);
    EXPECT_EQ(rebar.GetChairHeight(&mat, &text, 0, true), 0);
}

TEST_F(FootingBars, PilesUnderTheTypeOrUnderTheRegionTakeThePileCover)
{
    struct Case {
        int groundType;
        MatFoundation region;
        int cover;
    };
    // A ground type set on the footing type decides by itself, even against the region: 0 over
    // piles still gives 80. Only kNoGroundType hands the decision to the region.
    const Case cases[] = {
        {1, MatFoundation::Bearing, 150},
        {MbFootType::kNoGroundType, MatFoundation::Piles, 150},
        {MbFootType::kNoGroundType, MatFoundation::Bearing, 80},
        {0, MatFoundation::Piles, 80},
    };
    for (const Case& c : cases) {
        Type().groundType = c.groundType;
        mat.region.foundation = c.region;
        EXPECT_EQ(rebar.GetBottomCover(&mat), c.cover) << c.groundType;
    }
    Type().groundType = MbFootType::kNoGroundType;
    // With neither a ground type nor a mat to ask, the plain cover applies.
    EXPECT_EQ(rebar.GetBottomCover(nullptr), 80);
}

TEST_F(FootingBars, TheShearHeightLosesTheAllowanceAndThePlainCovers)
{
    // This ground type makes GetBottomCover return 150. Were that cover used here, the height
    // would come to 587 before rounding, so 650 tells the two apart.
    Type().groundType = 1;
    SetTopAreaBars(25);
    rebar.shear.allowance = 100;
    // 1000 - 25*3 - 19*2 - 100 - 80 - 50 = 657; the pile cover is not taken.
    EXPECT_EQ(rebar.GetShearHeight(&mat), 650);
}

TEST_F(FootingBars, ShearBarsStandAcrossEachArmFromTheColumnToTheZone)
{
    SetShearBars(2000);
    // From the column face to the zone's edge at 1000, the first bar half a spacing out; the last one counts
    // when the remainder reaches the building's least gap.
    struct Case {
        double column;
        int minCountGap;
        int perArm;
        double lastAt;
    };
    // For the 600 column the face is at 300 and bars stand at 375, 525, 675, 825 and 975. The
    // remainder to the edge is 25: enough for a least gap of 0, too little for 50, which drops the
    // bar at 975. The 300 column starts at 225 and fits one bar more.
    const Case cases[] = {{600, 0, 5, 975}, {600, 50, 4, 825}, {300, 0, 6, 975}, {300, 50, 5, 825}};
    for (const Case& c : cases) {
        // The callable refers to this test's local table, so the previous one must be back before
        // the test returns, or later bar counts would read a dead object.
        const auto previous = InstallBarCountSettings([&] { return BarCountSettings{c.minCountGap, false}; });
        const PointList column = FootingSite::Box(-c.column / 2, -c.column / 2, c.column / 2, c.column / 2);
        UcCurveArray lines;
        // Direction -1 asks for all four arms, whereas 1 below asks for a single one.
        EXPECT_EQ(rebar.GetShearBarLines({0, 0, 0}, column, -1, lines), 4 * c.perArm) << c.column;
        UcCurveArray one;
        EXPECT_EQ(rebar.GetShearBarLines({0, 0, 0}, column, 1, one), c.perArm);
        // Asked again, the lines already there are not added twice.
        EXPECT_EQ(rebar.GetShearBarLines({0, 0, 0}, column, -1, lines), 4 * c.perArm);
        InstallBarCountSettings(previous);
        double last = 0;
        for (const UcCurve& line : lines) {
            EXPECT_NEAR(GetDistance(line.start, line.end), 300, 1e-6);
            const UcPoint middle = (line.start + line.end) * 0.5;
            const double along = std::round(GetDistance(middle, {0, 0, 0}));
            // Taking off the half column and the half spacing of 75 must leave whole spacings. The
            // distance is rounded first because fmod would turn a tiny error into a remainder.
            EXPECT_EQ(std::fmod(along - c.column / 2 - 75, 150), 0) << along;
            last = std::max(last, along);
        }
        EXPECT_EQ(last, c.lastAt);
    }
}

TEST_F(FootingBars, TheShearZoneTurnsWithTheFooting)
{
    // Without shear bars on the type there is no zone.
    EXPECT_TRUE(rebar.GetShearZone().empty());
    SetShearBars(1000);
    // Unequal sides show which zone side follows which footing axis.
    Type().shearBars->ly = 600;
    const PointList zone = rebar.GetShearZone();
    ASSERT_EQ(zone.size(), 5u);
    EXPECT_NEAR(zone[1].x - zone[0].x, 1000, 1e-6);
    EXPECT_NEAR(zone[2].y - zone[1].y, 600, 1e-6);

    PointList box = FootingSite::Box(-750, -1000, 750, 1000);
    // After a quarter turn the outline's first side runs along y, and the 1000 side of the zone
    // has to follow it.
    RotatePointList(box, {0, 0, 0}, kHalfPi);
    footing.SetFromPolygon(box);
    const PointList turned = rebar.GetShearZone();
    EXPECT_NEAR(turned[1].y - turned[0].y, 1000, 1e-6);
    EXPECT_NEAR(turned[1].x - turned[0].x, 0, 1e-6);
}

TEST_F(FootingBars, ShearBarsOfEachTypeGoToTheSchedule)
{
    SetShearBars(2000);
    struct Case {
        ShearBarType type;
        int lowerShape;
        int lowerCount;
    };
    // Four bar positions give four caps in each case. A single bar has one lower piece per cap,
    // the double types two, hence 4 x 2 = 8.
    const Case cases[] = {
        {ShearBarType::Single, kShapeU, 4},
        {ShearBarType::Double, kShapeL, 8},
        {ShearBarType::DoubleHooked, kShapeTie90And135, 8},
    };
    for (const Case& c : cases) {
        rebar.shear.type = static_cast<int>(c.type);
        // A fresh list for each type keeps the count at one cap entry and one lower entry, in that
        // order.
        UcBarList list;
        rebar.AddShearBars(&mat, ShearDirection::Along, 4, list);
        ASSERT_EQ(list.GetCount(), 2);
        const UcRebar& cap = list[0];
        EXPECT_EQ(GetBaseShapeOrSelf(cap.shapeCode), kShapeTie90);
        EXPECT_EQ(cap.count, 4);
        EXPECT_EQ(cap.memberName, u"F1전단보강"_s);
        // Cap base B of 0 takes the schedule's bar length.
        EXPECT_EQ(cap.GetSegment(2), 300);
        EXPECT_EQ(cap.GetSegment(1), cap.GetSegment(3));
        EXPECT_GT(cap.GetSegment(1), 0);
        const UcRebar& lower = list[1];
        EXPECT_EQ(GetBaseShapeOrSelf(lower.shapeCode), c.lowerShape);
        EXPECT_EQ(lower.count, c.lowerCount);
    }
}

TEST_F(FootingBars, ChairsLieOnTheGridInTheFootingsOwnAxes)
{
    rebar.chair.spacingX = rebar.chair.spacingY = 500;
    PointList straight;
    // 1500 / 500 by 2000 / 500 gives 3 x 4 = 12 chairs.
    ASSERT_EQ(rebar.GetChairPositions(straight), 12);
    // At 30 degrees a grid laid along the world axes would leave the outline, and at 180 degrees
    // the footing's axes point backwards. The count must stay 12 in both.
    for (double angle : {30.0, 180.0}) {
        QoISO turned = footing;
        PointList box = FootingSite::Box(-750, -1000, 750, 1000);
        RotatePointList(box, {0, 0, 0}, angle * kDegree);
        turned.SetFromPolygon(box);
        RbISO turnedRebar;
        turnedRebar.chair = rebar.chair;
        turnedRebar.AddMember(&turned);
        PointList points;
        ASSERT_EQ(turnedRebar.GetChairPositions(points), 12) << angle;
        for (const UcPoint& p : points)
            EXPECT_TRUE(turned.ContainsPoint(p, 0.1)) << angle << " " << p.x << " " << p.y;
    }
}

TEST_F(FootingBars, TheChairBarTakesTheRecordAndTheName)
{
    footing.SetName(u"F;1"_s);
    UcRebar bar;
    // A leftover sixth segment, to show that filling clears the bar before writing its five
    // segments.
    bar.SetSegment(6, 99);
    ASSERT_TRUE(rebar.FillChairBarItem(bar));
    EXPECT_EQ(bar.shapeCode, 3505);
    EXPECT_EQ(bar.barSize.diameter, 13);
    EXPECT_EQ(bar.spacing, 1200);
    // The height of 0 is left for the caller; the old values are gone.
    EXPECT_EQ(bar.segments.size(), 5u);
    EXPECT_EQ(bar.GetSegment(1), 400);
    EXPECT_EQ(bar.GetSegment(2), 0);
    EXPECT_EQ(bar.GetSegment(3), 200);
    EXPECT_EQ(bar.GetSegment(5), 150);
    // The semicolon of the mark is dropped from the name.
    EXPECT_EQ(bar.memberName, u"F1"_s);
    // A rebar object without a member has nothing to fill from and reports failure.
    RbISO empty;
    EXPECT_FALSE(empty.FillChairBarItem(bar));
}

TEST_F(FootingBars, BarEndsGoToTheShopItemOfTheirFace)
{
    QoLNF strip;
    strip.SetName(u"W1"_s);
    RbLNF stripRebar;
    stripRebar.AddMember(&strip);
    const int hook19 = fixture.GetSettings().GetMainBarHookLength(19);
    struct Case {
        RbBarEndSpec end;
        bool strip;
        int hooksOn;
        int hook;
        int length;
        int special;
    };
    // The start length is the clearance with its sign turned: 120 gives -120, 99994 resolves to
    // 80, and -5 gives 0. A hook length of 99990 resolves to the settings' hook for D19. End type
    // 1 ignores the hook length, and type 9 bends the end and sets the option only on an isolated
    // footing, though a strip still receives its hook of 400.
    const Case cases[] = {
        {{1, 99994, 99990}, false, 0, 0, -80, 0},  {{4, 99994, 99990}, false, 1, hook19, -80, 0},
        {{9, 120, 400}, false, 1, 400, -120, 100}, {{9, 120, 400}, true, 0, 400, -120, 0},
        {{4, -5, 99990}, true, 1, hook19, 0, 0},   {{1, 0, 400}, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (const ShopFace face : {ShopFace::Top, ShopFace::Bottom}) {
            RbShopInfo item;
            item.face = static_cast<int>(face);
            item.barSize = {kGradeSD400, 19};
            // Everything is reset first, so only the face under test carries the case's end and
            // reading the wrong face would show.
            rebar.topEnd = rebar.bottomEnd = stripRebar.topEnd = stripRebar.bottomEnd = RbBarEndSpec();
            (face == ShopFace::Top ? (c.strip ? stripRebar.topEnd : rebar.topEnd)
                                   : (c.strip ? stripRebar.bottomEnd : rebar.bottomEnd)) = c.end;
            if (c.strip)
                stripRebar.SetShopBarEnds(item);
            else
                rebar.SetShopBarEnds(item);
            // Hooked ends are bent ends in the drawing.
            EXPECT_EQ(item.endState, c.hooksOn ? 3 : 0) << c.end.type;
            EXPECT_EQ(item.endHook, c.hook) << c.end.type;
            EXPECT_EQ(item.startLength, c.length) << c.end.type;
            EXPECT_EQ(item.optionB, c.special) << c.end.type;
            EXPECT_EQ(item.name, c.strip ? u"W1"_s : u"F1"_s);
        }
    }
}

TEST_F(FootingBars, StripChairsStandAFifthOfTheWidthInsideTheFaces)
{
    QoLNF strip;
    strip.SetName(u"W1"_s);
    strip.SetTopLevel(0);
    strip.SetHeight(800);
    // The faces lie 1000 apart, so a fifth is 200 and the rows run at -300 and 300. Spacing 1000
    // over the length of 4000 gives five chairs a row, both ends included.
    strip.faces.SetFaces(UcCurve({0, -500, 0}, {4000, -500, 0}), UcCurve({0, 500, 0}, {4000, 500, 0}));
    RbLNF stripRebar;
    stripRebar.AddMember(&strip);
    stripRebar.chair.spacingX = 1000;
    PointList points;
    ASSERT_EQ(stripRebar.GetChairPositions(points), 10);
    // The row along the first face comes complete before the row along the second.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i].y, -300, 1e-6);
        EXPECT_NEAR(points[i + 5].y, 300, 1e-6);
        EXPECT_NEAR(points[i].x, 1000 * i, 1e-6);
    }
    // The strip type's bottom bars and the cover of its region.
    QString text;
    // 800 - 50 - 80 - 0 - 38 = 632, rounded down to 630.
    EXPECT_EQ(stripRebar.GetChairHeight(&mat, &text, 0, true), 630);
    EXPECT_EQ(text, u"630 = 800-50-80-0*3-19*2"_s);
}

} // namespace
} // namespace kestrane
