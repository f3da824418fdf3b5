#include "cadlink/draw_requests.h"
#include "members/slab/slab_fixture.h"
#include "model/member_drawing.h"
#include "plugin/cad/ids.h"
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

/// The slab window hides the supports while the drawing sheet is open, and the drawing that the sheet starts
/// collects them again: it finds them where they were collected, and the window shows them again after.
TEST(SlabSupportsInTheHost, TheSupportsHiddenForTheDrawingSheetStillBearTheSlabAndAreShownAgainAfter)
{
    test::TestCad cad;
    SlabSite fixture;
    QoGirder* lower = fixture.AddGirder({0, -200}, {6000, -200});
    QoGirder* upper = fixture.AddGirder({0, 4200}, {6000, 4200});
    Rb4Slab& object = fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
    const auto shown = [&](const QoGirder* girder) {
        const drafter::Entity* hatch = cad.Db().Find(ToObjectId(girder->GetEntityHandle()));
        return hatch && cad.Db().IsShown(*hatch);
    };

    for (int drawing = 0; drawing < 2; ++drawing) {
        SCOPED_TRACE(drawing);
        ASSERT_TRUE(cad.FromCommand([&] { return object.CollectSupports(&cad.link); }));
        cad.InCommand([&] { object.ShowSupports(cad.link, 0); });
        EXPECT_FALSE(shown(lower));
        EXPECT_TRUE(cad.FromCommand([&] { return object.CollectSupports(&cad.link); }))
            << "the drawing finds the hidden supports";
        EXPECT_EQ(object.supportGirders.GetCount(), 2);
        cad.InCommand([&] { object.ShowSupports(cad.link, 1); });
        EXPECT_TRUE(shown(lower) && shown(upper)) << "the window shows them again";
    }
}

} // namespace
} // namespace kestrane
