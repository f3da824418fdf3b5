#include "cadlink/draw_requests.h"
#include "members/slab/slab_fixture.h"
#include "model/member_drawing.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(SlabSupportsInTheHost, GirdersAreTakenWhereTheyAreDrawnNotWhereTheModelLastHadThem)
{
    test::TestCad cad;
    SlabSite fixture;
    QoGirder* lower = fixture.AddGirder({0, -200}, {6000, -200});
    QoGirder* upper = fixture.AddGirder({0, 4200}, {6000, 4200});
    // Far from the slab: drawn, but outside the window round it.
    fixture.AddGirder({0, 20000}, {6000, 20000});
    Rb4Slab& object = fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
    ASSERT_FALSE(lower->GetEntityHandle().IsNone());

    // The model's girders have drifted 3 outward; the drawing still has them on the long sides.
    lower->Translate({0, -3, 0});
    upper->Translate({0, 3, 0});
    EXPECT_FALSE(object.CollectSupports(nullptr));
    EXPECT_TRUE(cad.FromCommand([&] { return object.CollectSupports(&cad.link); }));
    EXPECT_EQ(object.supportGirders.GetCount(), 2);
    EXPECT_NEAR(lower->faces.second.start.y, 0, 1e-6);
}

} // namespace
} // namespace kestrane
