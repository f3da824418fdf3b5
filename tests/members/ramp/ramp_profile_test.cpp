// A ramp's station profile: its levels and its lengths along the slope.
#include "members/ramp/qo_ramp.h"
#include "members/ramp/ramp_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct RampProfile : testing::Test {
    RampSite site;
    // Must stay below the site, since members are initialised in order of declaration and this one
    // calls it.
    QoRamp& ramp = site.AddRamp();
};

TEST_F(RampProfile, TheRampRisesAStoreyOverItsLengthAndKeepsItsSlopeBeforeTheStart)
{
    struct Case {
        double x;
        double level;
    };
    // Before the start the slope of 0.75 runs on, so x -400 gives -300. Past the end the level
    // stays at 3000.
    for (const Case& c : {Case{0, 0}, Case{2000, 1500}, Case{4000, 3000}, Case{-400, -300}, Case{5000, 3000}})
        EXPECT_DOUBLE_EQ(ramp.GetLevelAt(c.x), c.level) << c.x;
    // The end now stands at 3000 + 200, and half way along is 1600.
    ramp.SetStation(4000, 200);
    EXPECT_DOUBLE_EQ(ramp.GetLevelAt(2000), 1600) << "the end level above the storey height";
}

TEST_F(RampProfile, SlopedAndPlanLengthsConvertBothWaysAndStopAtTheEnd)
{
    // A run of 4000 with a rise of 3000 slopes 5000, so plan lengths are 0.8 of sloped ones: 662
    // becomes 529.6 at either end.
    EXPECT_DOUBLE_EQ(ramp.PlanToSloped(4000), 5000);
    EXPECT_DOUBLE_EQ(ramp.PlanToSloped(2000), 2500);
    EXPECT_DOUBLE_EQ(ramp.PlanToSloped(6000), 5000);
    EXPECT_DOUBLE_EQ(ramp.SlopedToPlan(2500), 2000);
    EXPECT_DOUBLE_EQ(ramp.SlopedToPlan(9000), 4000);
    EXPECT_DOUBLE_EQ(ramp.GetEndRunPlan(662, true), 529.6);
    EXPECT_DOUBLE_EQ(ramp.GetEndRunPlan(662, false), 529.6);

    // A middle station at level 0 makes the first half flat. With true the run is taken from that
    // flat first segment, so it keeps its 1000.
    ramp.SetStation(2000, 0);
    EXPECT_DOUBLE_EQ(ramp.PlanToSloped(3000), 2000 + std::hypot(1000.0, 1500.0)) << "flat, then steep";
    EXPECT_DOUBLE_EQ(ramp.SlopedToPlan(1000), 1000);
    EXPECT_DOUBLE_EQ(ramp.GetEndRunPlan(1000, true), 1000);
}

TEST_F(RampProfile, OneStationHasNoSegmentToRunOn)
{
    QoRamp single;
    single.SetStation(0, 0);
    EXPECT_EQ(single.GetEndRunPlan(500, true), 0);
    EXPECT_EQ(single.PlanToSloped(100), 0);
}

} // namespace
} // namespace kestrane
