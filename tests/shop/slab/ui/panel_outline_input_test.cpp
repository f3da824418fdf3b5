#include "geometry/polygon.h"
#include "shop/slab/ui/panel_outline_input.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

void ExpectOutline(const PointList& outline, const std::vector<UcPoint>& expected)
{
    ASSERT_EQ(outline.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < outline.GetCount(); ++i)
        EXPECT_TRUE(IsSamePoint(outline[i], expected[static_cast<std::size_t>(i)])) << i;
}

TEST(SideOutline, BandPanelsRunAsTheUserGaveThem)
{
    // From right to left with the side point below: A, B, B + d, A + d and A again.
    ExpectOutline(MakeSideOutline({6000, 0}, {0, 0}, {3000, -4000}, false),
                  {{6000, 0}, {0, 0}, {0, -4000}, {6000, -4000}, {6000, 0}});
}

TEST(SideOutline, OpeningsAreReadFromLeftToRightAndTurnedCounterClockwise)
{
    for (const UcPoint side : {UcPoint{500, 600}, UcPoint{500, -600}}) {
        const PointList outline = MakeSideOutline({1000, 0}, {0, 0}, side, true);
        ASSERT_EQ(outline.GetCount(), 5);
        EXPECT_TRUE(IsPolygonCCW(outline));
        EXPECT_TRUE(IsSamePoint(outline[0], outline[4]));
        // Either way the outline holds the line from (0, 0) to (1000, 0) and the side's parallel.
        const double far = side.y;
        int onLine = 0, onSide = 0;
        for (int i = 0; i < 4; ++i) {
            onLine += std::abs(outline[i].y) < 1e-6 ? 1 : 0;
            onSide += std::abs(outline[i].y - far) < 1e-6 ? 1 : 0;
        }
        EXPECT_EQ(onLine, 2);
        EXPECT_EQ(onSide, 2);
    }
}

} // namespace
} // namespace kestrane
