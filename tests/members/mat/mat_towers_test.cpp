// Tower-crane footings added to a mat's working set in the real host.
#include "cadlink/region_input.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/qo_fslab.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// A mat of one region, 12000 x 8400 and 800 thick, filled in directly so that the tower footings
// are all the host is needed for.
struct MatTowers : testing::Test {
    FootingSite fixture;
    ScriptedPrompts prompts;
    test::TestCad cad;
    QoFSlab mat;

    MatTowers()
    {
        XREGION region;
        region.name = u"MAT1"_s;
        region.outline = XBoundPoly(FootingSite::Box(0, 0, 12000, 8400));
        region.thickness = 800;
        mat.regions.push_back(std::move(region));
        mat.outline = mat.regions[0].outline;
        mat.SetFck(30);
    }

    // Runs the rectangle input inside a host command. The clicks must be queued in cad.user before
    // the call, because the input takes them while it runs.
    MatAddition<QoTOW> Add()
    {
        return cad.FromCommand([&] { return mat.AddTower(cad.link, RegionMethod::Rectangle); });
    }
};

TEST_F(MatTowers, ATowerFootingInARegionTakesTheMatsStrengthAndTwoMetres)
{
    EXPECT_EQ(mat.GetTower(-1), nullptr);
    cad.user.Click({1000, 1000}).Click({4000, 4000}).Enter();
    const MatAddition<QoTOW> added = Add();
    ASSERT_EQ(added.status, CadInputStatus::Added);
    // -1 gives the last tower, and null while there is none.
    ASSERT_EQ(mat.GetTower(-1), added.member);
    EXPECT_EQ(added.member->GetName(), u"T1"_s);
    EXPECT_EQ(added.member->GetOwnFck(), 30);
    EXPECT_EQ(added.member->GetTopLevel(), 0);
    // The footing goes from the region's top at 0 down 2000, not to the region's underside at
    // -800.
    EXPECT_EQ(added.member->GetBottomLevel(), -2000);

    cad.user.Click({5000, 1000}).Click({7000, 3000}).Enter();
    EXPECT_EQ(Add().member->GetName(), u"T2"_s);
    EXPECT_TRUE(mat.RemoveAttached(mat.GetTower(0)));
    EXPECT_EQ(mat.towers.size(), 1u);
    // Null is answered with false.
    EXPECT_FALSE(mat.RemoveAttached(nullptr));
}

// The rectangle begins at x = 20000, past the mat's edge at 12000. Refused and Cancelled are told
// apart, and neither leaves a tower behind.
TEST_F(MatTowers, ATowerFootingOutsideEveryRegionIsRefusedAndACancelledOneAddsNothing)
{
    cad.user.Click({20000, 0}).Click({23000, 3000}).Enter();
    EXPECT_EQ(Add().status, CadInputStatus::Refused);
    cad.user.Escape();
    EXPECT_EQ(Add().status, CadInputStatus::Cancelled);
    EXPECT_TRUE(mat.towers.empty());
}

} // namespace
} // namespace kestrane
