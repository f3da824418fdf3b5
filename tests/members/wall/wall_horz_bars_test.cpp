/*
 * Runs the steps that turn a horizontal bar zone into bars one at a time: counting, choosing end
 * codes, sizing hooks, making the path and filling the drawing record. The zones are built by hand
 * and passed to an RbWall, so a step can be checked without the layout that normally feeds it. The
 * steps share the zone: SetHorzEndCodes writes the code and extensions, SetHorzHooks reads the
 * code, and FillHorzBarRecord copies the results. Expected lengths are mostly asked from the same
 * settings, so they follow the defaults.
 */
#include "geometry/rounding.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_horz_end_code.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct WallHorzBars : testing::Test {
    WallSite fixture;
    // Bound to the building inside fixture, so it has to be declared after it.
    StdSettingsDB& settings = fixture.site.GetBuilding().settings;

    // The wall runs along x from the origin, with face 1 on y = 0 and face 0 on y = 200. The floor
    // owns both the wall and the rebar object, so the reference stays usable for the rest of the
    // test.
    RbWall& MakeRebar(double length)
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {length, 0, 0}, 200));
        return fixture.AddRebar(wall);
    }

    // Start and end are measured along the wall, bottom and height upwards. In flags the tens
    // digit stands for the start and the units digit for the end; 1 means that this end of the
    // zone lies at the wall's own end, so 10 is a zone that reaches only the start.
    static WallBarZone Zone(int start, int end, int bottom, int height, int flags, int face = 1)
    {
        WallBarZone zone;
        zone.kind = static_cast<int>(WallBarKind::Horizontal);
        zone.face = face;
        zone.start = start;
        zone.end = end;
        zone.bottom = bottom;
        zone.height = height;
        zone.param2 = flags;
        return zone;
    }

    int Development(int diameter) const
    {
        return settings.GetBarDevLength(MemberKind::Wall, UcBarSize{kGradeSD400, diameter}, 24);
    }
};

TEST_F(WallHorzBars, ZonesCountTheirBarsFromTheSpacing)
{
    RbWall& rebar = MakeRebar(4000);
    struct Case {
        int flags;
        int layer;
        int count;
    };
    // 2400 at 200: 13 bars; a free end leaves two to the bars beside it; the second layer runs at 400.
    for (const Case& c : {Case{11, 0, -13}, Case{10, 0, -11}, Case{11, 2, -6}, Case{11, 1, -7}}) {
        // A count worked out from the spacing is stored as a negative number. The two layers share
        // the 13 bars as 7 and 6: 2400 at 400 gives six spacings, hence seven bars in layer 1 and
        // the six between them in layer 2.
        WallBarZone zone = Zone(40, 3960, 40, 2400, c.flags);
        zone.layer = c.layer;
        rebar.SetHorzZoneCount(zone);
        EXPECT_EQ(zone.count, c.count) << c.flags << " layer " << c.layer;
    }
}

TEST(WallHookGroup, LegsStayWithinTheZoneAndSkewedHooksReachFurther)
{
    struct Case {
        WallBarHook hook;
        int length;
        bool correct;
        WallBarHook expected;
    };
    // The limit of 347 is first rounded down to 340, and an angle of 88 is taken as square. The
    // lengthened legs drop their fraction: 373.2 becomes 373 and 257.7 becomes 257. Without the
    // correction flag both the legs and the angle stay as given.
    const Case cases[] = {
        {{1, 400, 360, 0, 90}, 347, true, {1, 340, 340, 0, 90}},
        {{1, 200, 200, 100, 88}, 1000, true, {1, 200, 200, 100, 90}},
        // 100 x tan 60 degrees = 173.2 on the second leg.
        {{1, 200, 200, 100, 60}, 1000, true, {1, 200, 373, 100, 60}},
        // Beyond square the deviation lengthens the first leg: 100 x tan 30 degrees = 57.7.
        {{1, 200, 200, 100, 120}, 1000, true, {1, 257, 200, 100, 120}},
        {{1, 200, 200, 100, 60}, 1000, false, {1, 200, 200, 100, 60}},
    };
    for (const Case& c : cases) {
        WallBarHook hook = c.hook;
        ClipHookGroup(hook, c.length, c.correct);
        EXPECT_EQ(hook, c.expected) << c.hook.angle << " over " << c.length;
    }
}

TEST_F(WallHorzBars, ADoubleLayerWallGetsUBarsAndAShortOneIsClosed)
{
    RbWall& rebar = MakeRebar(4000);
    WallBarZone zone = Zone(40, 3960, 40, 2120, 11);
    rebar.SetHorzEndCodes(zone);
    EXPECT_EQ(zone.param1, horz_end::kPlainDoubleLayer) << "3920 between the end covers exceeds 2000";

    RbWall& shorter = MakeRebar(1800);
    zone = Zone(40, 1760, 40, 2120, 11);
    shorter.SetHorzEndCodes(zone);
    EXPECT_EQ(zone.param1, horz_end::kWrappedStart) << "1720 is within wall option 19";

    // This is the schedule's own entry, not a copy. Refresh runs before the codes are chosen again
    // so that the rebar object works with the changed faces.
    MbWallType& type = *GetSchedules(settings).walls.FindMark(u"W1"_s);
    type.rebars[0].horzSameFaces = 0;
    type.rebars[0].horzOuterDia = 13;
    ASSERT_TRUE(shorter.Refresh());
    // The zone still carries the closed code from the call before, so this also shows that an
    // earlier code is replaced.
    shorter.SetHorzEndCodes(zone);
    EXPECT_EQ(zone.param1, horz_end::kPlainDoubleLayer) << "the faces differ";
}

TEST_F(WallHorzBars, AZoneBetweenOpeningsRunsOnByItsDevelopmentLength)
{
    RbWall& rebar = MakeRebar(4000);
    WallBarZone zone = Zone(1000, 2000, 1200, 800, 0);
    rebar.SetHorzEndCodes(zone);
    EXPECT_EQ(zone.param1, 0);
    EXPECT_EQ(zone.extEnd, Development(10));
    EXPECT_EQ(zone.extStart, -Development(10));
    // The path is built from the extensions, so it must come after SetHorzEndCodes.
    rebar.MakeHorzPath(zone);
    ASSERT_EQ(zone.path.GetCount(), 2);
    EXPECT_DOUBLE_EQ(zone.path[0].x, 1000 + Development(10));
    EXPECT_DOUBLE_EQ(zone.path[1].x, 2000 + Development(10));
    EXPECT_DOUBLE_EQ(zone.path[0].y, 1600) << "the middle level";
}

TEST_F(WallHorzBars, HooksFollowTheEndCode)
{
    RbWall& rebar = MakeRebar(4000);
    const int uLeg = settings.GetWallHorzUBarLength(UcBarSize{kGradeSD400, 10});
    const int hook = settings.GetMainBarHookLength(10);
    const int lap = [&] {
        UcBarSize bar{kGradeSD400, 10};
        return settings.GetLapLength(MemberKind::Wall, LapPosition::General, bar, 24);
    }();
    const int module = settings.GetRoundingStep(RoundingGroup::WallHorizontal);
    const int width = rebar.GetCoreWidth();

    WallBarZone zone = Zone(40, 3960, 40, 2120, 11);
    // The code is set by hand so that the hooks are tested apart from the rule that chooses it.
    // The argument -1 asks for both ends, 1 for the start alone.
    zone.param1 = horz_end::kPlainDoubleLayer;
    rebar.SetHorzHooks(zone, -1);
    for (const WallBarHook& group : {zone.hookStart, zone.hookEnd}) {
        EXPECT_EQ(group.length1, uLeg);
        EXPECT_EQ(group.length2, uLeg);
        EXPECT_EQ(group.length3, width);
        EXPECT_EQ(group.angle, 90);
    }

    // Closed at both ends: two U-bars that lap over the length, rounded up on the module.
    zone = Zone(40, 1000, 40, 2120, 11);
    zone.param1 = horz_end::kClosedBothEnds;
    rebar.SetHorzHooks(zone, -1);
    const int length = 960;
    // Two legs that together measure the length plus the lap overlap by exactly the lap; the usual
    // U-bar leg is the lower limit.
    int leg = std::max(uLeg, (length + lap) / 2);
    // Rounding applies to the whole bar, width and both legs, so from here on leg holds the sum of
    // the two legs.
    leg = RoundToModule(width + 2.0 * std::min(leg, length), module, RoundDirection::Up) - width;
    const int clip = RoundToModule(length, 10, RoundDirection::Down);
    // An odd sum gives its extra unit to the second leg: 1201 would split into 600 and 601. The
    // clip is 960 here, as 960 is already a multiple of 10.
    EXPECT_EQ(zone.hookStart.length1, std::min(leg / 2, clip));
    EXPECT_EQ(zone.hookStart.length2, std::min(leg - leg / 2, clip));
    EXPECT_EQ(zone.hookEnd.length3, width);

    // The crossing-wall ends take the lap and the hook.
    zone.param1 = 67;
    rebar.SetHorzHooks(zone, 1);
    EXPECT_EQ(zone.hookStart.length1, lap);
    EXPECT_EQ(zone.hookStart.length2, hook);
    // The width is left over from the call for both ends above.
    EXPECT_EQ(zone.hookEnd.length3, width) << "the far end was not asked for";
}

TEST_F(WallHorzBars, EndCodeDigitsDecode)
{
    struct Case {
        int code;
        int startBend, endBend, startCross, endCross;
    };
    // The tens digit describes the start and the units digit the end. Digits 3, 4 and 5 give bend
    // classes 1, 2 and 3, digits 6 and 7 give cross classes 1 and 2, and 1 gives neither. So 46 is
    // a bend of class 2 at the start and a crossing of class 1 at the end.
    for (const Case& c :
         {Case{35, 1, 3, 0, 0}, Case{46, 2, 0, 0, 1}, Case{73, 0, 1, 2, 0}, Case{11, 0, 0, 0, 0}}) {
        WallBarZone zone;
        zone.param1 = c.code;
        EXPECT_EQ(zone.GetStartBendClass(), c.startBend) << c.code;
        EXPECT_EQ(zone.GetEndBendClass(), c.endBend) << c.code;
        EXPECT_EQ(zone.GetStartCrossClass(), c.startCross) << c.code;
        EXPECT_EQ(zone.GetEndCrossClass(), c.endCross) << c.code;
    }
}

TEST_F(WallHorzBars, TheDrawingRecordTakesTheZoneAndTheWall)
{
    RbWall& rebar = MakeRebar(4000);
    WallBarZone zone = Zone(40, 3960, 40, 2120, 11);
    zone.param1 = horz_end::kPlainDoubleLayer;
    zone.count = -12;
    rebar.SetHorzHooks(zone, -1);
    VyShopWallHorzType record;
    EXPECT_EQ(rebar.FillHorzBarRecord(record, zone, zone, false, 0), 1);
    EXPECT_EQ(record.endCode, 11);
    EXPECT_EQ(record.wallName, u"W1"_s);
    EXPECT_EQ(record.floor, WallSite::kFloor);
    EXPECT_EQ(record.storeyHeight, 3000);
    EXPECT_EQ(record.topDepth, 800);
    // Equal to the thickness of 200 less a cover of 35 at either face.
    EXPECT_EQ(record.layerGap, 130);
    EXPECT_EQ(record.spacing1, 200);
    EXPECT_EQ(record.count1, 12);
    EXPECT_EQ(record.count2, 12) << "the entry marks both faces alike";
    EXPECT_EQ(record.sameFaces, 1);
    // A straight end: the U-bar's legs, its width between them, and back.
    EXPECT_EQ(record.startA, zone.hookStart.length1);
    EXPECT_EQ(record.startB, zone.hookStart.length3);
    EXPECT_EQ(record.startC, zone.hookStart.length2);
    EXPECT_EQ(record.bar1.diameter, 10);
    EXPECT_EQ(record.cover1, 35);
    EXPECT_EQ(record.bottomOffset, 40);
    EXPECT_EQ(record.endCoverEnd, 40);
    EXPECT_EQ(record.capShareStart, 100);
    EXPECT_EQ(record.overhangOn1Start, 0) << "a straight start takes no extension";

    // Only the far end: the record keeps its start digit.
    record.endCode = 35;
    zone.param1 = 41;
    // Here 1 means the end, unlike in SetHorzHooks: the units digit of 41 replaces that of 35,
    // giving 31.
    rebar.FillHorzBarRecord(record, zone, zone, false, 1);
    EXPECT_EQ(record.endCode, 31);
    record.endCode = 35;
    // With -1 the start is taken instead, so 35 and 41 give 45.
    rebar.FillHorzBarRecord(record, zone, zone, false, -1);
    EXPECT_EQ(record.endCode, 45);
}

TEST_F(WallHorzBars, ThePlanCurveOfAZoneRunsInsideTheCovers)
{
    RbWall& rebar = MakeRebar(4000);
    const WallBarZone zone = Zone(40, 3960, 40, 2120, 11);
    const std::optional<UcCurve> inside = rebar.GetHorzBarPlanCurve(zone, false);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->IsLine());
    EXPECT_TRUE(IsSamePoint(inside->start, {0, 35, 0}, 1e-6)) << "the end covers lie outside the zone";
    EXPECT_TRUE(IsSamePoint(inside->end, {4000, 35, 0}, 1e-6));
    // The same zone of face 1 now yields a line at y = 200, so the arguments choose the side, not
    // zone.face. With 0 as the last one the line lies on the face itself.
    const std::optional<UcCurve> outer = rebar.GetHorzBarPlanCurve(zone, true, 0);
    ASSERT_TRUE(outer);
    EXPECT_NEAR(outer->start.y, 200, 1e-6);
}

} // namespace
} // namespace kestrane
