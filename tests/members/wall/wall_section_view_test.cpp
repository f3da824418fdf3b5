/*
 * Checks the points that a wall's rebar object builds for the numbered parts of its section view.
 * The fixture sets up one wall, 4000 long and 200 thick, and the tests ask for a part through one
 * helper that writes into a shared point list and returns a count. The assertions read that list
 * afterwards, so they speak of the latest call only. Between calls the tests change the rebar
 * object or its schedule entry to see the result move.
 */
#include "geometry/splice_marks.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr double kInset = 10;

struct WallSectionView : testing::Test {
    WallSite fixture;
    MemberList columns;
    std::unique_ptr<RbWall> rebar;
    PointList out;

    WallSectionView()
    {
        QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        rebar = WallSite::MakeRebarOf(wall);
    }

    int Part(int part) { return rebar->BuildSectionPart({0, 0, 0}, part, out, kInset, 0); }
    // Here z is a mark on the point, not a height; one marked point is enough.
    bool HasGapMark() const
    {
        return std::ranges::any_of(out, [](const UcPoint& p) { return p.z == kGapMark; });
    }
};

TEST_F(WallSectionView, TheOutlineFollowsTheFloorKind)
{
    ASSERT_TRUE(rebar);
    // Laps of 662: the upper wall shows 900 at least.
    ASSERT_EQ(Part(0), 6);
    EXPECT_DOUBLE_EQ(out[2].y, 3000 + 900);
    rebar->lapLength1 = 650;
    // The longer lap, 800, now outgrows the least height of 900.
    rebar->lapLength0 = 800;
    Part(0);
    EXPECT_DOUBLE_EQ(out[2].y, 3000 + 1000);

    rebar->SetFloorClass(static_cast<int>(FloorClass::Top));
    ASSERT_EQ(Part(0), 2) << "a top storey's slab line alone";
    EXPECT_EQ(Part(3), 8);

    rebar->upperBeamDepth = 200;
    rebar->upperSlabThickness = 200;
    ASSERT_EQ(Part(2), 6);
    EXPECT_EQ(out[3].z, kGapMark) << "the wall top is the slab's underside";

    rebar->SetFloorClass(static_cast<int>(FloorClass::Foundation));
    for (int part : {2, 8, 9, 10, 20, 39, 41, 42, 43, 46, 47, 48, 49})
        EXPECT_EQ(Part(part), 0) << part;
    EXPECT_EQ(Part(1), 2) << "the floor line";
    ASSERT_EQ(Part(6), 1);
    EXPECT_DOUBLE_EQ(out[0].y, rebar->footingHeight + 1000);
}

TEST_F(WallSectionView, HorizontalBarsAreDotsAtEqualStepsWithBothEnds)
{
    ASSERT_TRUE(rebar);
    // 3000 less a girder of 400: a clear height of 2600, the bars from 40 to 2560.
    rebar->upperBeamDepth = 400;
    ASSERT_EQ(Part(8), 14);
    EXPECT_DOUBLE_EQ(out[0].y, 40);
    // 2520 at 200 is 12.6 steps, rounded up to 13, so 14 dots stand 193.8 apart.
    EXPECT_NEAR(out[1].y - out[0].y, 2520.0 / 13, 1e-9);
    EXPECT_NEAR(out[13].y, 2560, 1e-9);
    EXPECT_DOUBLE_EQ(out[0].x, -100 + kInset);
    ASSERT_EQ(Part(48), 2);
    EXPECT_EQ(out[1].z, 200) << "the spacing in the dimension";

    MbWallType& type = *GetSchedules(fixture.site.GetBuilding().settings).walls.FindMark(u"W1"_s);
    // Edited in the schedule after the rebar object was made, and still read by the next call.
    type.rebars[0].horzInnerSpacing = 210;
    EXPECT_EQ(Part(8), 13) << "2520 is twelve spacings of 210 exactly";
}

TEST_F(WallSectionView, VerticalBarsStartAtTheirSpliceAndLapTheBarBelow)
{
    ASSERT_TRUE(rebar);
    struct Case {
        int code;
        double startY;
        bool symbols;
    };
    rebar->spliceOffset1 = 500;
    for (const Case& c : {Case{32, 500, true}, Case{0, 0, false}, Case{92, 0, true}}) {
        rebar->spliceCode1 = c.code;
        ASSERT_GT(Part(12), 2) << c.code;
        // The bar line of face 1 lies twice the inset inside the face; a crank moves its start off it.
        const double bar = -100 + 2 * kInset;
        EXPECT_EQ(HasGapMark(), c.symbols) << c.code;
        EXPECT_NEAR(out[0].y, c.startY, 1e-9) << c.code;
        // Only code 32 starts on the bar line; the other two start cranked.
        EXPECT_EQ(std::abs(out[0].x - bar) > 1e-9, c.code != 32) << c.code;
    }
}

TEST_F(WallSectionView, AHookWithoutDropHasNoDropDimension)
{
    ASSERT_TRUE(rebar);
    rebar->SetFaceEndShape(1, static_cast<int>(WallBarShape::T), 0, 0);
    rebar->SetTopHookDrop(1, 0);
    // Negative, unlike the plain 0 that part 99 gives.
    EXPECT_EQ(Part(52), -2);
    EXPECT_EQ(Part(50), 2);
    EXPECT_EQ(Part(99), 0);
}

} // namespace
} // namespace kestrane
