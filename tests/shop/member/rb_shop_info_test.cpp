/*
 * Checks the starting values of a bar-set record and the strip parameters derived from a region's
 * bar spacing. The two tests share nothing and need no building or maker.
 */
#include "shop/member/rb_shop_info.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(RbShopInfo, ANewRecordIsOneSetOfStockLengthWithNoLengthsOrLines)
{
    const RbShopInfo info;
    EXPECT_EQ(info.orderLength, 8000);
    EXPECT_EQ(info.setMode, static_cast<int>(ShopSetMode::Single));
    EXPECT_EQ(info.face, 0);
    // Zero stands for a length not worked out yet; ResolveBarLengths, for one, fills the
    // anchorage, lap and hook lengths later.
    for (const int length : {info.startLength, info.endLength, info.startHook, info.endHook, info.startLeg,
                             info.endLeg, info.anchorLength, info.lapUsed, info.hookLength})
        EXPECT_EQ(length, 0);
    EXPECT_TRUE(info.barLines.first.vertices.IsEmpty());
    EXPECT_TRUE(info.holes.IsEmpty());
    EXPECT_EQ(info.startBend, ShopBendRecord());
}

TEST(RbShopInfo, ARegionsSplitterLengthsComeFromItsSpacing)
{
    // At spacing 200 the shortest bar lies 50 above the spacing, the spread is ten times it and
    // the caller length lies 10 above it.
    const UcBarRegionOptions params = RbShopInfo::RegionStripParams(200);
    EXPECT_EQ(params.minBarLength, 250);
    EXPECT_EQ(params.maxLengthSpread, 2000);
    EXPECT_EQ(params.callerLength, 210);
    EXPECT_EQ(params.callerValues, (std::array<int, 3>{0, 0, 0}));
}

} // namespace
} // namespace kestrane
