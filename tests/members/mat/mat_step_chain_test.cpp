/*
 * Checks how a mat's step lines grow, take their measures from the two regions beside them, and
 * are gathered into chains, edited and copied. Step lines are the lasting data: they are derived
 * from a region's edges, and chains are rebuilt from them and carry the region numbers. Settings
 * travel back the other way, from a chain to its lines, so a chain has to be rebuilt before it can
 * be found or edited. A last test checks that a girder's bar items belong to one step and go along
 * with its copies.
 */
#include "members/footing/footing_fixture.h"
#include "members/mat/qo_fslab.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The call's parentheses keep the commas of a braced point list from splitting the arguments of a
// gtest macro.
PointList Line(std::initializer_list<UcPoint> points)
{
    return PointList(points);
}

// A segment adds one point and a polyline adds all of its points, so a joint is held once after
// ExtendBySegment and twice after JoinPolyline.
TEST(MatStepLine, ExtendsAtEitherEndAndJoinsHoldingTheJointTwice)
{
    struct Case {
        UcPoint a, b;
        PointList expected;
    };
    const UcPoint p0{0, 0, 0}, p1{1000, 0, 0}, p2{2000, 0, 0}, q{-1000, 0, 0};
    // The line runs from x = 0 to x = 1000. Each neighbour is given in both directions, and the
    // line keeps its own direction every time: q goes in front of p0, p2 behind p1.
    const Case cases[] = {
        {p0, q, Line({q, p0, p1})},
        {q, p0, Line({q, p0, p1})},
        {p1, p2, Line({p0, p1, p2})},
        {p2, p1, Line({p0, p1, p2})},
    };
    // Each case needs a new step, because a successful extension changes the points.
    for (const Case& c : cases) {
        MatStep step;
        step.points = Line({p0, p1});
        EXPECT_TRUE(step.ExtendBySegment(c.a, c.b, 10));
        EXPECT_EQ(step.points, c.expected);
    }
    MatStep apart;
    apart.points = Line({p0, p1});
    // The segment begins 4000 past the line's end at x = 1000, so there is no joint and the call
    // reports false.
    EXPECT_FALSE(apart.ExtendBySegment({5000, 0, 0}, {6000, 0, 0}, 10));

    MatStep step;
    step.points = Line({p0, p1});
    EXPECT_TRUE(step.JoinPolyline(Line({p1, p2}), 10));
    EXPECT_EQ(step.points, Line({p0, p1, p1, p2}));
    step.points = Line({p0, p1});
    EXPECT_TRUE(step.JoinPolyline(Line({p0, q}), 10));
    // The added polyline starts at the line's first point, so it is turned round and put in front:
    // {p0, q} becomes q, p0.
    EXPECT_EQ(step.points, Line({q, p0, p0, p1}));
}

TEST(MatStepLine, TheStepsMeasuresComeFromItsRegions)
{
    XREGION first;
    first.top = 0;
    first.thickness = 300;
    XREGION second;
    second.top = 0;
    second.thickness = 450;
    // The tops are level and the undersides lie at -300 and -450, which gives the bottomDiff of
    // 150. The 450 comes out as upperThickness although it belongs to the second argument.
    StepLevels levels = MatStep::GetLevels(&first, &second);
    EXPECT_EQ(levels.upperThickness, 450);
    EXPECT_EQ(levels.lowerThickness, 300);
    EXPECT_EQ(levels.stepHeight, 300);
    EXPECT_EQ(levels.bottomDiff, 150);
    EXPECT_FALSE(MatStep::GetLevels(&first, nullptr).HasStep());

    MatStep step;
    step.SetWidthByFactor(1.5, levels);
    EXPECT_EQ(step.width, 675);
    first.thickness = 333;
    second.thickness = 200;
    step.SetWidthByFactor(1.5, MatStep::GetLevels(&first, &second));
    // 1.5 x 333 is 499.5, and the width is cut to 499, not rounded up. As with 1.5 x 450 = 675
    // above, the thicker region counts, whichever argument it is.
    EXPECT_EQ(step.width, 499);

    step.SetWall(1);
    step.wall.barSize = 16;
    step.wall.spacing = 0;
    // Switching the wall off leaves its bar size alone. Switching it on again, here with a spacing
    // of 0, sets the 16 back to 0.
    step.SetWall(0);
    EXPECT_EQ(step.wall.barSize, 16);
    step.SetWall(1);
    EXPECT_EQ(step.wall.barSize, 0);
}

// MAT1 has the shared edge x = 6000 in one piece and MAT2 in three of 2000 each. The steps are
// derived from region 1, which is MAT2.
struct MatStepChains : testing::Test {
    FootingSite fixture;
    QoFSlab mat;

    MatStepChains()
    {
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 800).name = u"MAT1"_s;
        // Its left edge in three pieces.
        mat.CreateRegion(Line({{6000, 0, 0},
                               {12000, 0, 0},
                               {12000, 6000, 0},
                               {6000, 6000, 0},
                               {6000, 4000, 0},
                               {6000, 2000, 0},
                               {6000, 0, 0}}),
                         -300, 1200)
            .name = u"MAT2"_s;
        mat.AlignRegionVertices();
        mat.DeriveRegionSteps(1);
    }
};

TEST_F(MatStepChains, AnEdgeInThreePiecesMakesThreeStepLinesAndOneChain)
{
    ASSERT_EQ(mat.GetStepCount(), 3);
    for (const MatStep& line : mat.steps) {
        EXPECT_EQ(line.angle, StepForm::Vertical);
        // Without a template the step is as wide as its region is thick.
        EXPECT_EQ(line.width, 1200);
        // Region numbers are filled in on chains only; a step line keeps kNoRegion even after
        // settings have been applied to it.
        EXPECT_EQ(line.region1, MatStep::kNoRegion);
    }
    mat.RebuildStepChains();
    ASSERT_EQ(mat.stepChains.GetCount(), 1);
    const MatStep& chain = mat.stepChains[0];
    // Three segments end to end have four points, so the chain holds each inner joint once.
    EXPECT_EQ(chain.points.GetCount(), 4);
    EXPECT_EQ(chain.region1, 0);
    EXPECT_EQ(chain.region2, 1);
    // The tops lie at 0 and -300.
    EXPECT_EQ(chain.GetLevels(mat.regions).topDiff, 300);
}

TEST_F(MatStepChains, SettingsOfAChainReachEveryStepLineOnIt)
{
    mat.RebuildStepChains();
    // Any line on the chain leads to it; the last of the three is used here.
    MatStep* chain = mat.FindStepChain(mat.steps[2]);
    ASSERT_NE(chain, nullptr);
    chain->angle = StepForm::Haunch;
    chain->width = 900;
    chain->top.SetType(1, true);
    mat.ApplyStepSettings(*chain);
    for (const MatStep& line : mat.steps) {
        EXPECT_EQ(line.angle, StepForm::Haunch);
        EXPECT_EQ(line.width, 900);
        EXPECT_EQ(line.top, (StepBarEnd{1, 99990, 99990, 99995}));
        EXPECT_EQ(line.region1, MatStep::kNoRegion);
    }
    // A step line that lies on no boundary any more takes part in no chain.
    mat.regions.RemoveAt(1);
    mat.RebuildStepChains();
    EXPECT_EQ(mat.stepChains.GetCount(), 0);
    // The rebuild replaces the chains only, so the three lines stay although region 1 is gone.
    EXPECT_EQ(mat.GetStepCount(), 3);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// Region 0 meets region 1 at x = 6000 and region 2 at y = 6000, which gives two chains. Their
// widths follow the region thicknesses 1200 and 1000 and therefore differ, while both forms are
// vertical.
TEST(MatStepEdit, AnEditOfSeveralChainsChangesWhatWasEditedAndKeepsWhatDiffers)
{
    FootingSite fixture;
    QoFSlab mat;
    mat.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 800);
    mat.CreateRegion(FootingSite::Box(6000, 0, 12000, 6000), -300, 1200);
    mat.CreateRegion(FootingSite::Box(0, 6000, 6000, 12000), 0, 1000);
    mat.AlignRegionVertices();
    mat.DeriveRegionSteps(1);
    mat.DeriveRegionSteps(2);
    mat.RebuildStepChains();
    ASSERT_EQ(mat.stepChains.GetCount(), 2);

    MatStep buffer;
    // The first chain fills the buffer; the second one turns each value that differs into
    // kMixedValue.
    for (int i = 0; i < 2; ++i)
        mat.stepChains[i].CopyToEditBuffer(buffer, i == 0);
    EXPECT_EQ(buffer.width, kMixedValue);
    EXPECT_EQ(buffer.angle, StepForm::Vertical);
    buffer.angle = StepForm::Haunch;
    buffer.wall.enabled = 1;
    // ApplyEditBuffer changes the chain, and ApplyStepSettings then carries the result to the step
    // lines.
    for (int i = 0; i < 2; ++i) {
        mat.stepChains[i].ApplyEditBuffer(buffer);
        mat.ApplyStepSettings(mat.stepChains[i]);
    }
    ASSERT_EQ(mat.GetStepCount(), 2);
    for (const MatStep& line : mat.steps) {
        EXPECT_EQ(line.angle, StepForm::Haunch);
        EXPECT_EQ(line.wall.enabled, 1);
        // kMixedValue only marks a difference in the buffer. If it reached a line it would be
        // taken for a width.
        EXPECT_NE(line.width, kMixedValue);
    }
    EXPECT_NE(mat.steps[0].width, mat.steps[1].width);
}

// Bar items are copied by value with their step, so a change to one copy must not show in another,
// nor may items end up with a neighbouring step when an array shifts.
TEST(MatStepEdit, AStepGirdersBarItemsGoWithEveryCopyOfTheStepAndOnlyWithIt)
{
    MatStep plain;
    EXPECT_EQ(plain.girder.bars.Stirrup().letter, bar_letter::kMain);
    EXPECT_EQ(plain.girder.bars.CapTie().letter, bar_letter::kCap);

    MatStep girder;
    girder.girder.enabled = 1;
    girder.girder.bars.Stirrup().shapeCode = 3401;
    girder.girder.bars.CapTie().segments = {0, 600, 0};
    MatStep copy = girder;
    copy.girder.bars.Stirrup().shapeCode = 4405;
    EXPECT_EQ(girder.girder.bars.Stirrup().shapeCode, 3401) << "a copy has items of its own";
    EXPECT_EQ(copy.girder.bars.CapTie().segments, girder.girder.bars.CapTie().segments);

    MatStepArray steps;
    steps.Add(plain);
    steps.Add(girder);
    steps.Add(copy);
    steps.RemoveAt(0);
    // After the first step is removed the others move down by one, each with its own shape code:
    // 3401 at 0 and 4405 at 1.
    EXPECT_EQ(steps[0].girder.bars.Stirrup().shapeCode, 3401);
    EXPECT_EQ(steps[1].girder.bars.Stirrup().shapeCode, 4405);

    plain.CopyStepSettings(girder);
    EXPECT_EQ(plain.girder.bars.CapTie().segments, girder.girder.bars.CapTie().segments);
    plain.CopyStepSettings(MatStep());
    EXPECT_EQ(plain.girder.bars.Stirrup().shapeCode, 0) << "a step without items reads those of a new girder";
    EXPECT_EQ(plain.girder.bars.Stirrup().letter, bar_letter::kMain);
}

} // namespace
} // namespace kestrane
