/*
 * Adds steps to the landing at index 1, from given points and from points picked in a test CAD,
 * and checks the outline, the step edges and the bars cut there. A step names its two ends by
 * their indices in the landing's outline, so a vertex inserted for one step must also move the
 * indices of the others.
 */
#include "members/stair/stair_fixture.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kTolerance = 10;

void ExpectEdgeAt(const QoStair& stair, int step, double x)
{
    const std::optional<LineSegment> edge = stair.GetLandingStepEdge(1, step);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->start.x, x, 1e-6);
    EXPECT_NEAR(edge->end.x, x, 1e-6);
    // The absolute value allows for either direction, as a step may be given from y = 2800 down to
    // 0.
    EXPECT_NEAR(std::abs(edge->end.y - edge->start.y), 2800, 1e-6);
}

TEST(LandingSteps, AStepsEndsBecomeOutlineVerticesAndTheStepsAlreadyThereKeepTheirEdges)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    const int vertices = stair.landings[1].GetCount();
    // The result holds the new step's index and is empty on refusal, so the ASSERT_TRUE calls on
    // it pass for index 0 too.
    ASSERT_EQ(stair.AddLandingStep({0, 0, 166, 0, 0}, {4300, 0}, {4300, 2800}, kTolerance), 0);
    EXPECT_EQ(stair.landings[1].GetCount(), vertices + 2);
    ExpectEdgeAt(stair, 0, 4300);

    // Inserting the second step's ends shifts the vertices that the first one's indices name.
    ASSERT_TRUE(stair.AddLandingStep({0, 0, 100, 0, 0}, {4700, 2800}, {4700, 0}, kTolerance));
    ASSERT_EQ(stair.landingSteps[1].GetCount(), 2);
    for (int step = 0; step < 2; ++step) {
        // The steps are told apart by height, so the test does not depend on their order in the
        // list.
        const double x = stair.landingSteps[1][step].height == 166 ? 4300 : 4700;
        ExpectEdgeAt(stair, step, x);
    }
    // Ends on vertices already there add none.
    const int before = stair.landings[1].GetCount();
    ASSERT_TRUE(stair.AddLandingStep({0, 0, 50, 0, 0}, {4300, 0}, {4700, 0}, kTolerance));
    EXPECT_EQ(stair.landings[1].GetCount(), before);

    // A refused step must leave the outline as it was, with no vertex inserted for either end.
    const QoStair kept = stair;
    EXPECT_FALSE(stair.AddLandingStep({0, 0, 50, 0, 0}, {2000, 600}, {2400, 600}, kTolerance))
        << "on the flight, in no landing";
    EXPECT_EQ(stair.landings, kept.landings);
    EXPECT_EQ(stair.landingSteps[1].GetCount(), 3);
}

TEST(LandingSteps, AStepAddedAcrossTheIntermediateLandingCutsTheFirstFlightBarByBar)
{
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    // The step is added before GenerateBars, which lays the bars from the stair as it then stands.
    ASSERT_TRUE(stair.AddLandingStep({0, 0, 166, 0, 0}, {4300, 0}, {4300, 2800}, kTolerance));
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    const StairBarGroupList& list = rebar.barGroups[0][0];
    ASSERT_EQ(list.GetCount(), 2);
    // Seven bars at a spacing of 200: 50 + 6 * 200 = 1250.
    EXPECT_EQ(list[1].positions, (UcArrayTemplate<int>{50, 250, 450, 650, 850, 1050, 1250}));
}

TEST(LandingSteps, APickedEdgeTakesTheRiserAndNoSd1AcrossTheFlightThatLeavesTheLanding)
{
    StairSite fixture;
    const QoStair stair = StairSite::SampleStair();
    ScriptedPrompts prompts;
    test::TestCad cad;
    const std::size_t drawn = cad.Db().Entities().size();
    // The clicks are queued first and used up when the command asks for its two points.
    cad.user.Click({4300, 0}).Click({4300, 2800});
    std::optional<StairLandingStepPick> across =
        cad.FromCommand([&] { return stair.PickLandingStepEdge(cad.link, 1, kTolerance); });
    ASSERT_TRUE(across);
    // The riser is cut down, not rounded: 3000 / 18 = 166.67 gives 166, not 167.
    EXPECT_EQ(across->step.height, 166) << "the riser of 166.67 to whole millimetres";
    EXPECT_EQ(across->step.sd1, 0);
    EXPECT_EQ(cad.Db().Entities().size(), drawn) << "the outline's preview goes with the pick";

    // This edge runs along x at y = 1400, in the flight's direction, and so does get an sd1.
    cad.user.Click({3600, 1400}).Click({5000, 1400});
    const std::optional<StairLandingStepPick> along =
        cad.FromCommand([&] { return stair.PickLandingStepEdge(cad.link, 1, kTolerance); });
    ASSERT_TRUE(along);
    EXPECT_EQ(along->step.sd1, 2 * StairSite::kSlab);

    // Escape at the second point drops the whole pick, though the first point was given.
    cad.user.Click({4300, 0}).Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return stair.PickLandingStepEdge(cad.link, 1, kTolerance); }));
}

} // namespace
} // namespace kestrane
