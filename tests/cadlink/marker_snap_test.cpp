/*
 * Checks that SnapLineToMarkers moves each end of a line onto the centre of a small circle close
 * to it. The circles are drawn through the link first, because the function searches the drawing
 * for them.
 */
#include "cadlink/marker_snap.h"

#include "cadlink/draw_requests.h"
#include "geometry/plane.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(MarkerSnap, MovesEndsNearAMarkerOntoItsCentreAndLeavesTheOthers)
{
    test::TestCad cad;
    UcEntList drawn;
    drawn.AddCircle({0, 1080}, 0.05);
    drawn.AddCircle({5160, 1080}, 0.075);
    // Too large for a marker, and a marker too far from the end.
    drawn.AddCircle({3000, 0}, 0.2);
    drawn.AddCircle({3000.3, 2000}, 0.05);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawn)); });

    UcPoint a(0.1, 1080.1);
    UcPoint b(5160.2, 1079.9);
    ASSERT_TRUE(cad.FromCommand([&] { return SnapLineToMarkers(cad.link, a, b); }));
    EXPECT_TRUE(IsSamePoint(a, {0, 1080}, 1e-9));
    EXPECT_TRUE(IsSamePoint(b, {5160, 1080}, 1e-9));

    UcPoint c(3000.1, 0);
    UcPoint d(3000, 2000);
    // The call succeeds even though neither end moves: c is 0.1 from a circle of radius 0.2, which
    // is too large, and d is 0.3 from its marker, which is too far.
    ASSERT_TRUE(cad.FromCommand([&] { return SnapLineToMarkers(cad.link, c, d); }));
    EXPECT_TRUE(IsSamePoint(c, {3000.1, 0}, 1e-9));
    EXPECT_TRUE(IsSamePoint(d, {3000, 2000}, 1e-9));
}

} // namespace
} // namespace kestrane
