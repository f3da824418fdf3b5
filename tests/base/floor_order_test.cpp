/*
 * Feeds unsorted lists of floor codes to OrderFloorCodes and compares the whole result, so that
 * order, repeats, and the levels added or dropped are pinned together.
 */
#include "base/floor_code.h"
#include "base/floor_order.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using Codes = std::vector<int>;

TEST(FloorOrder, PutsTheFoundationFirstAndTheRoofsWhereTheyBelong)
{
    constexpr int kPenthouse2 = kFirstPenthouseFloor + 1;
    // The foundation and the roof come out even for an empty list. The repeated 2 is kept once,
    // while 985 and the numbered pits drop out. The penthouse roof depends on a penthouse: the
    // third row gains it, the fourth loses it.
    const struct {
        Codes codes;
        Codes ordered;
    } cases[] = {
        {{3, kPitFloor, 1, kRoofFloor, kFoundationFloor, 985},
         {kFoundationFloor, kPitFloor, 1, 3, kRoofFloor}},
        {{kPenthouse2, 2, -1, kFirstPenthouseFloor, 2, kPenthouseRoofFloor, -2},
         {kFoundationFloor, -2, -1, 2, kRoofFloor, kFirstPenthouseFloor, kPenthouse2, kPenthouseRoofFloor}},
        {{kLastPenthouseFloor}, {kFoundationFloor, kRoofFloor, kLastPenthouseFloor, kPenthouseRoofFloor}},
        {{kPenthouseRoofFloor, kFirstNumberedPitFloor, kLastNumberedPitFloor},
         {kFoundationFloor, kRoofFloor}},
        {{}, {kFoundationFloor, kRoofFloor}},
    };
    for (const auto& [codes, ordered] : cases)
        EXPECT_EQ(OrderFloorCodes(codes), ordered);
}

} // namespace
} // namespace kestrane
