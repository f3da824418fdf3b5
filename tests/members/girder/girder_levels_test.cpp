/*
 * Checks how the top and bottom levels of a girder change along its spans: by steps inside a span,
 * by different levels of neighbouring spans, and by the levels that several chains share. A step
 * is stored in its span, but it also shifts the levels of the spans beyond or before it, so the
 * tests read the neighbours' profiles as well. Heights are z values, 0 at the floor, with the
 * bottom 700 below the top. Where neighbouring spans differ, the junction at their support decides
 * whether bars run through or are hooked.
 */
#include "members/girder/chain_levels.h"
#include "members/girder/girder_levels.h"
#include "members/girder/junctions.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct GirderLevels : testing::Test {
    TestGirders site;
    // The order of the members matters: the site must exist before it makes the girder, and spans
    // refers into that girder.
    RbGirder& girder = site.AddGirder({.spans = {6000, 6000}, .support = 600});
    RbGirderSpanList& spans = girder.spans;

    // Keeps the heights of a profile and drops the stations, for tests in which just the levels
    // count.
    static std::vector<double> Levels(const PointList& profile)
    {
        std::vector<double> levels;
        for (const UcPoint& p : profile)
            levels.push_back(p.z);
        return levels;
    }

    // Builds a step measured from the start of the given span. An input without a span is read as
    // a station from the girder's start instead.
    RbGirderStepInput Step(int span, int position, int height, int side = 1)
    {
        RbGirderStepInput input{.position = position, .side = side, .height = height};
        input.span = span;
        return input;
    }
};

TEST_F(GirderLevels, ANewSpanIsFlat)
{
    const SpanProfiles profiles = GetProfiles(spans, 0);
    EXPECT_EQ(profiles.top, (PointList{{600, 0, 0}, {6600, 0, 0}}));
    EXPECT_EQ(profiles.bottom, (PointList{{600, 0, -700}, {6600, 0, -700}}));
    EXPECT_FALSE(spans[0].top.step.Exists());
}

TEST_F(GirderLevels, AStepRaisesTheRestOfTheGirder)
{
    ASSERT_TRUE(ApplyStep(spans, Step(0, 2000, 300), 24));
    // Two points stand at the step, one at the level before it and one at the level after it.
    EXPECT_EQ(Levels(GetProfiles(spans, 0).top), (std::vector<double>{0, 0, 300, 300}));
    EXPECT_EQ(Levels(GetProfiles(spans, 1).top), (std::vector<double>{300, 300}));
    EXPECT_EQ(spans[1].levelStart, 300);
    // The bottom steps a depth further on.
    EXPECT_EQ(GetProfiles(spans, 0).bottom[1].x, 600 + 2000 + 700);
    // The whole bottom of the next span is raised too: -700 + 300 = -400.
    EXPECT_EQ(Levels(GetProfiles(spans, 1).bottom), (std::vector<double>{-400, -400}));
    // FindStep takes the station along the girder, 600 + 2000 = 2600, while RemoveStep below takes
    // the position in the span, 2000.
    EXPECT_TRUE(FindStep(spans, GirderFace::Top, 2600));
    EXPECT_FALSE(FindStep(spans, GirderFace::Top, 2700));
    EXPECT_TRUE(spans[0].HasInnerSteps());

    ASSERT_TRUE(RemoveStep(spans, 0, GirderFace::Top, 2000));
    EXPECT_EQ(Levels(GetProfiles(spans, 0).top), (std::vector<double>{0, 0}));
    // A second removal finds no step and says so.
    EXPECT_FALSE(RemoveStep(spans, 0, GirderFace::Top, 2000));
}

TEST_F(GirderLevels, AStepThatLowersWhatLiesBeforeRaisesAllAndStepsBack)
{
    // Side -1 applies the height to what lies before the step: the first span and the first 3000
    // of the second stand at 200, and the rest stays at 0.
    ASSERT_TRUE(ApplyStep(spans, Step(1, 3000, 200, -1), 24));
    EXPECT_EQ(Levels(GetProfiles(spans, 0).top), (std::vector<double>{200, 200}));
    EXPECT_EQ(Levels(GetProfiles(spans, 1).top), (std::vector<double>{200, 200, 0, 0}));
}

TEST_F(GirderLevels, StepsOffTheSpansAreRefused)
{
    // Without a span, station 6900 falls in the middle support, from 6600 to 7200, and station 0
    // in the first one. Neither belongs to a span.
    RbGirderStepInput byStation{.position = 6900, .side = 1, .height = 300};
    EXPECT_FALSE(ApplyStep(spans, byStation, 24));
    byStation.position = 0;
    EXPECT_FALSE(ApplyStep(spans, byStation, 24));
    EXPECT_FALSE(ApplyStep(spans, Step(0, 2000, 300, 0), 24));
    // The bottom step would fall beyond the span's end.
    EXPECT_FALSE(ApplyStep(spans, Step(0, 5600, 300), 24));
    // A refused step must leave the span as it was.
    EXPECT_FALSE(spans[0].HasInnerSteps());
    byStation.position = 2600;
    ASSERT_TRUE(ApplyStep(spans, byStation, 24));
    // The station 2600 is stored as a position in the span: 2600 - 600.
    EXPECT_EQ(spans[0].top.levels[1].position, 2000);
}

TEST_F(GirderLevels, StepBarsSpanTheStepInsideTheCovers)
{
    RbGirderStepInput haunch = Step(0, 2000, 300);
    haunch.angle = kHaunchAngle;
    // The bar lengths and extensions are written into the input, so this comes before ApplyStep,
    // which stores them with the step.
    ASSERT_TRUE(ComputeStepBars(spans, haunch, 24));
    EXPECT_EQ(haunch.topBarLength, 920);
    EXPECT_EQ(haunch.bottomBarLength, 1280);
    EXPECT_EQ(haunch.topExtension,
              site.GetSettings().GetBarTopDevLength(MemberKind::Girder, {kGradeSD400, 22}, 24));
    ASSERT_TRUE(ApplyStep(spans, haunch, 24));
    // The haunch runs as far as it rises, 300 for 300.
    EXPECT_EQ(spans[0].bottom.levels[1].run, 300);
    EXPECT_EQ(spans[0].bottom.levels[1].barLength, 1280);
    // The girder has two spans, so there is no span 5 to compute for.
    RbGirderStepInput elsewhere = Step(5, 2000, 300);
    EXPECT_FALSE(ComputeStepBars(spans, elsewhere, 24));
}

TEST_F(GirderLevels, SpansWhoseLevelsDifferStepAtTheirSupport)
{
    // A difference of 10 is still taken as level; 11 makes a step.
    for (const int difference : {10, 11}) {
        RbGirder& stepped = site.AddGirder({.spans = {6000, 6000}, .levels = {difference, 0}});
        const RbGirderJunctionStep& step = stepped.spans[0].top.step;
        EXPECT_EQ(step.Exists(), difference > 10) << difference;
        if (step.Exists()) {
            EXPECT_EQ(step.levelChange, -difference);
            // The extension is the width of the support less 100.
            EXPECT_EQ(step.extension, 600 - 100);
            EXPECT_EQ(step.developmentLength,
                      site.GetSettings().GetBarTopDevLength(MemberKind::Girder, {kGradeSD400, 22}, 24));
        }
    }
}

TEST_F(GirderLevels, SectionsThatBarelyOverlapHookTheBars)
{
    // The second span is lowered by the drop, so the sections overlap by 700 - 500 = 200 or 700 -
    // 501 = 199. The smaller overlap is what turns a through bar into a hooked one.
    for (const int drop : {500, 501}) {
        RbGirder& stepped = site.AddGirder({.spans = {6000, 6000}, .levels = {0, -drop}});
        const bool passable = drop == 500; // Overlaps of 200 and 199 in a depth of 700.
        EXPECT_EQ(IsJunctionPassable(stepped.spans, 0, GirderSide::Right), passable) << drop;
        EXPECT_EQ(GetJunctionCondition(stepped.spans, 0, GirderBarKind::Top, GirderSide::Right),
                  passable ? JunctionCondition::Through : JunctionCondition::Hooked)
            << drop;
        // A bar that runs through needs no anchorage; a hooked one gets the hook length of its
        // size, 22.
        EXPECT_EQ(GetJunctionAnchorage(stepped.spans, 0, GirderBarKind::Top, GirderSide::Right),
                  passable ? 0 : site.GetSettings().GetMainBarHookLength(22));
    }
}

TEST_F(GirderLevels, ClearingLeavesEverySpanFlatAtTheFloor)
{
    RbGirder& raised = site.AddGirder({.spans = {6000, 6000, 6000}, .levels = {0, 400, 0}});
    // Two kinds of level have to go: the middle span's own 400 and a step inside the first span.
    ASSERT_TRUE(ApplyStep(raised.spans, Step(0, 2000, 300), 24));
    ClearLevels(raised.spans);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Levels(GetProfiles(raised.spans, i).top), (std::vector<double>{0, 0})) << i;
        EXPECT_EQ(raised.spans[i].levelStart, 0);
    }
    EXPECT_EQ(GetLevelExtremes(raised.spans).bottom, -700);
}

TEST_F(GirderLevels, ChainLevelsShowWhatTheChainsShare)
{
    QoGirderPtrArray chains[] = {site.AddMembers({}), site.AddMembers({}), site.AddMembers({})};
    const int starts[] = {3000, 3000, 2800};
    for (int i = 0; i < 3; ++i) {
        chains[i][0]->SetTopLevel(starts[i]);
        chains[i][0]->SetBottomLevel(-100);
    }
    ChainLevels levels;
    for (int i = 0; i < 3; ++i)
        levels.CopyLevels(*chains[i][0], *chains[i].GetLast(), i == 0);
    EXPECT_EQ(levels.start, kMixedValue);
    EXPECT_EQ(levels.end, -100);
    // Just the end is edited. The start stays mixed, so ApplyLevels must leave every chain its own
    // start, as the 2800 of the third chain shows.
    levels.end = 50;
    for (QoGirderPtrArray& chain : chains)
        levels.ApplyLevels(*chain[0], *chain.GetLast());
    EXPECT_EQ(chains[2][0]->GetTopLevel(), 2800);
    EXPECT_EQ(chains[0][0]->GetBottomLevel(), 50);
}

} // namespace
} // namespace kestrane
