/*
 * These tests cover how a mat gains, cuts, joins and loses its regions, and what that does to
 * steps and outline. A new polygon goes through two stages: ProposeRegion settles name, levels and
 * step template in a proposal, and AcceptRegion or RejectRegion ends it. Between the two the
 * proposal may be edited, and regions that the polygon overlaps are already cut. Accepting adds
 * steps along shared edges and renews the outline. Step chains are built from the steps by a
 * separate call to RebuildStepChains.
 */
#include "members/footing/footing_fixture.h"
#include "members/mat/qo_fslab.h"
#include "settings/option_keys.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct MatRegions : testing::Test {
    FootingSite fixture;
    QoFSlab mat;

    MatRegions() { mat.SetFloor(FootingSite::kFloor); }

    // Runs a proposal straight through to acceptance with the values it was given. The result is
    // null when the polygon isn't taken; otherwise it points to the region now held by the mat.
    XREGION* Add(const PointList& polygon)
    {
        RegionProposal proposal;
        if (mat.ProposeRegion(polygon, proposal) != CadInputStatus::Added)
            return nullptr;
        return mat.AcceptRegion(std::move(proposal));
    }

    // Looks for a vertex of the list within 0.1 of the point. A point that merely lies on a
    // segment doesn't count.
    static bool Holds(PointSpan points, const UcPoint& p)
    {
        return FindPointInList(points, p, 0.1).has_value();
    }
};

TEST_F(MatRegions, TheFirstRegionTakesTheFootingHeightAndMakesNoStep)
{
    // The expected thickness of 800 comes from this setting, so the test stops here if the site's
    // default is another one.
    ASSERT_EQ(fixture.GetSettings().Get(FootingOption::FootingHeight), 800);
    const XREGION* first = Add(FootingSite::Box(0, 0, 12000, 8400));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, u"MAT1"_s);
    EXPECT_EQ(first->top, 0);
    EXPECT_EQ(first->thickness, 800);
    EXPECT_EQ(mat.GetStepCount(), 0);
    EXPECT_TRUE(IsSamePointList(mat.outline.points, FootingSite::Box(0, 0, 12000, 8400)));

    // The same class as a flat slab names its regions SLAB and takes the thickness from the slab
    // setting of its floor, not from the footing height.
    QoFSlab slab(true, MemberKind::FlatSlab);
    slab.SetFloor(2);
    RegionProposal proposal;
    ASSERT_EQ(slab.ProposeRegion(FootingSite::Box(0, 0, 6000, 6000), proposal), CadInputStatus::Added);
    EXPECT_EQ(proposal.region.name, u"SLAB1"_s);
    EXPECT_EQ(proposal.region.thickness, fixture.GetSettings().GetSlabThickness(2));
}

// Numbers 1 and 3 are in use, so the gap at 2 is filled before 4 is tried.
TEST_F(MatRegions, ANewNameTakesTheFirstFreeNumber)
{
    mat.CreateRegion(FootingSite::Box(0, 0, 1000, 1000), 0, 800).name = u"MAT1"_s;
    mat.CreateRegion(FootingSite::Box(1000, 0, 2000, 1000), 0, 800).name = u"MAT3"_s;
    EXPECT_EQ(mat.MakeRegionName(), u"MAT2"_s);
}

TEST_F(MatRegions, ANeighbourStepsAlongTheSharedEdgeAndTheOutlineRunsRoundBoth)
{
    Add(FootingSite::Box(0, 0, 12000, 8400));
    RegionProposal proposal;
    ASSERT_EQ(mat.ProposeRegion(FootingSite::Box(12000, 0, 18000, 8400), proposal), CadInputStatus::Added);
    EXPECT_EQ(proposal.region.name, u"MAT2"_s);
    EXPECT_EQ(proposal.region.thickness, 800);
    EXPECT_EQ(proposal.region.stepTemplate.angle, StepForm::Vertical);
    EXPECT_EQ(proposal.region.stepTemplate.width, 1200);
    // The thickness is changed while the region is still a proposal. Acceptance works with the
    // edited value, which gives the difference of 400 in the levels below.
    proposal.region.thickness = 1200;
    const XREGION* second = mat.AcceptRegion(std::move(proposal));
    // The template is used up by acceptance: its form and width have gone to the step on the
    // shared edge, and the stored region keeps none.
    EXPECT_EQ(second->stepTemplate.angle, StepForm::None);

    ASSERT_EQ(mat.GetStepCount(), 1);
    const MatStep& step = mat.steps[0];
    EXPECT_TRUE(step.HasSegment({12000, 0, 0}, {12000, 8400, 0}, 0.1));
    EXPECT_EQ(step.angle, StepForm::Vertical);
    EXPECT_EQ(step.width, 1200);
    const StepBarEnd stepEnd{3, 99990, -1, 99996};
    EXPECT_EQ(step.top, stepEnd);
    EXPECT_EQ(step.bottom, stepEnd);
    EXPECT_NEAR(std::abs(GetPolygonArea(mat.outline.points)), 18000.0 * 8400, 1);
    // The ends of the shared edge stay as vertices of the outline although they lie on straight
    // runs from x = 0 to 18000.
    EXPECT_TRUE(Holds(mat.outline.points, {12000, 0, 0}));
    EXPECT_TRUE(Holds(mat.outline.points, {12000, 8400, 0}));

    mat.RebuildStepChains();
    ASSERT_EQ(mat.stepChains.GetCount(), 1);
    const StepLevels levels = mat.stepChains[0].GetLevels(mat.regions);
    // Both tops are at 0, and the bottoms lie at -800 and -1200, so they differ by 400.
    EXPECT_EQ(levels.bottomDiff, 400);
    EXPECT_EQ(levels.topDiff, 0);
}

// An island lies wholly inside another region, so none of its edges is on the mat's outline and
// each of the four becomes a step. Its thickness of 800 is that of the region around it.
TEST_F(MatRegions, AnIslandTakesItsHoldersLevelsAndStepsRoundItsWholeOutline)
{
    Add(FootingSite::Box(0, 0, 12000, 8400));
    const XREGION* island = Add(FootingSite::Box(2000, 2000, 4000, 4000));
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->thickness, 800);
    EXPECT_EQ(mat.GetStepCount(), 4);
    for (const MatStep& step : mat.steps)
        EXPECT_EQ(step.width, 1200);
    // Away from the edges it crosses no region.
    EXPECT_EQ(mat.FindBestRegion(FootingSite::Box(2500, 2500, 3500, 3500)), nullptr);

    mat.RebuildStepChains();
    ASSERT_EQ(mat.stepChains.GetCount(), 1);
    const PointList& chain = mat.stepChains[0].points;
    // The four steps join into one closed chain, which repeats its first point at the end and so
    // has five points.
    ASSERT_EQ(chain.GetCount(), 5);
    EXPECT_TRUE(IsSamePoint(chain[0], chain[4]));
}

// The polygon covers x 4000 to 8000 and takes a strip 2000 wide from each region, which leaves
// 4000 of 6000. Its top of 0 and thickness of 800 are those of the first region, not the -200 and
// 1000 of the second.
TEST_F(MatRegions, APolygonOverTwoRegionsCutsBothAndTakesTheFirstsLevels)
{
    mat.CreateRegion(FootingSite::Box(0, 0, 6000, 6000), 0, 800).name = u"MAT1"_s;
    mat.CreateRegion(FootingSite::Box(6000, 0, 12000, 6000), -200, 1000).name = u"MAT2"_s;
    mat.AlignRegionVertices();
    RegionProposal proposal;
    ASSERT_EQ(mat.ProposeRegion(FootingSite::Box(4000, 0, 8000, 6000), proposal), CadInputStatus::Added);
    EXPECT_EQ(proposal.region.top, 0);
    EXPECT_EQ(proposal.region.thickness, 800);
    // The cuts are made by the proposal itself, before anything is accepted, so a proposal that
    // isn't wanted has to be rejected.
    EXPECT_NEAR(GetPolygonArea(mat.regions[0].outline.points), 4000.0 * 6000, 1);
    EXPECT_NEAR(GetPolygonArea(mat.regions[1].outline.points), 4000.0 * 6000, 1);

    // Cancelled, the regions get their outlines back.
    mat.RejectRegion(proposal);
    EXPECT_NEAR(GetPolygonArea(mat.regions[0].outline.points), 6000.0 * 6000, 1);
    EXPECT_NEAR(GetPolygonArea(mat.regions[1].outline.points), 6000.0 * 6000, 1);
}

TEST_F(MatRegions, APolygonOutsideEveryRegionIsRefusedAndChangesNothing)
{
    Add(FootingSite::Box(0, 0, 12000, 8400));
    const PointList before = mat.regions[0].outline.points;
    RegionProposal proposal;
    EXPECT_EQ(mat.ProposeRegion(FootingSite::Box(20000, 0, 22000, 2000), proposal), CadInputStatus::Refused);
    EXPECT_EQ(mat.GetRegionCount(), 1);
    EXPECT_EQ(mat.regions[0].outline.points, before);
}

// The three regions stand in a row, and the middle one alone joins the outer two.
TEST_F(MatRegions, MergesAndDeletesKeepTheMatInOnePiece)
{
    mat.CreateRegion(FootingSite::Box(0, 0, 4000, 4000), 0, 800).name = u"MAT1"_s;
    mat.CreateRegion(FootingSite::Box(4000, 0, 8000, 4000), 0, 1200).name = u"MAT2"_s;
    mat.CreateRegion(FootingSite::Box(8000, 0, 12000, 4000), 0, 800).name = u"MAT3"_s;
    mat.AlignRegionVertices();

    // Taking out the middle region would part the others, while an end region or all three may go.
    // Index 3 names no region and is refused.
    EXPECT_FALSE(mat.CanDeleteRegions(std::array{1}));
    EXPECT_TRUE(mat.CanDeleteRegions(std::array{2}));
    EXPECT_TRUE(mat.CanDeleteRegions(std::array{0, 1, 2}));
    EXPECT_FALSE(mat.CanDeleteRegions(std::array{3}));

    // A region named like an earlier one stands for it.
    mat.regions[2].name = u"MAT1"_s;
    // The x values fall in regions 0, 2 and 1 and outside the mat. Region 2 now has the name of
    // region 0, so its point maps to 0, and the last point gives -1.
    const PointList points{{1000, 1000, 0}, {9000, 1000, 0}, {5000, 2000, 0}, {20000, 0, 0}};
    const std::vector<int> mapped = mat.MapPointsToRegions(points, 1);
    EXPECT_EQ(mapped, (std::vector{0, 0, 1, -1}));
    mat.regions[2].name = u"MAT3"_s;

    // Regions 0 and 2 don't touch, so merging them is refused and all three stay.
    EXPECT_FALSE(mat.MergeRegions(std::array{0, 2}));
    EXPECT_EQ(mat.GetRegionCount(), 3);
    // The merged region keeps the name and the thickness of 800 of the first one, not the 1200 of
    // the second. MAT3 moves up from index 2 to 1, so indices held from before a merge no longer
    // fit.
    EXPECT_TRUE(mat.MergeRegions(std::array{0, 1}));
    ASSERT_EQ(mat.GetRegionCount(), 2);
    EXPECT_EQ(mat.regions[0].name, u"MAT1"_s);
    EXPECT_EQ(mat.regions[0].thickness, 800);
    EXPECT_NEAR(GetPolygonArea(mat.regions[0].outline.points), 8000.0 * 4000, 1);
    EXPECT_EQ(mat.regions[1].name, u"MAT3"_s);
}

TEST_F(MatRegions, OutlineVerticesAreFoundBeforeSegments)
{
    mat.outline = XBoundPoly(FootingSite::Box(0, 0, 1000, 1000));
    const auto find = [&](const UcPoint& p, bool onSegments) {
        return mat.FindOutlineVertex(p, 1, onSegments);
    };
    EXPECT_EQ(find({0, 0, 0}, true)->index, 0);
    EXPECT_FALSE(find({0, 0, 0}, true)->onSegment);
    EXPECT_EQ(find({1000, 1000, 0}, false)->index, 2);
    // A hit on a segment gives the index of the vertex at its end: (500, 0) lies between vertices
    // 0 and 1 and gives 1. With segments left out, the same point finds nothing.
    EXPECT_EQ(find({500, 0, 0}, true)->index, 1);
    EXPECT_TRUE(find({500, 0, 0}, true)->onSegment);
    EXPECT_FALSE(find({500, 0, 0}, false));
}

} // namespace
} // namespace kestrane
