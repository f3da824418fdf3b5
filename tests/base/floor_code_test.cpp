/*
 * Checks the floor-code predicates against one table of codes, each row giving the expected answer
 * of all four, so the edges of the ranges and their overlaps show side by side.
 */
#include "base/floor_code.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(FloorCode, TellsPitsAndPenthousesFromOrdinaryFloors)
{
    // Numbered pits are a subset of the pits: kPitFloor is a pit without a number. Above the roof
    // is wider than penthouse, since the code after the last penthouse counts as above but as no
    // penthouse; the roof itself is neither.
    const struct {
        int floor;
        bool numberedPit, pit, penthouse, aboveRoof;
    } cases[] = {
        {1, false, false, false, false},
        {-3, false, false, false, false},
        {980, false, false, false, false},
        {kFirstNumberedPitFloor, true, true, false, false},
        {kLastNumberedPitFloor, true, true, false, false},
        {kPitFloor, false, true, false, false},
        {kRoofFloor, false, false, false, false},
        {kFirstPenthouseFloor, false, false, true, true},
        {kLastPenthouseFloor, false, false, true, true},
        {kLastPenthouseFloor + 1, false, false, false, true},
        {kPenthouseRoofFloor, false, false, false, true},
        {kFoundationFloor, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The checks go on after a mismatch, so this trace is what ties a failure to its floor
        // code.
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(IsNumberedPitFloor(c.floor), c.numberedPit);
        EXPECT_EQ(IsPitFloor(c.floor), c.pit);
        EXPECT_EQ(IsPenthouseFloor(c.floor), c.penthouse);
        EXPECT_EQ(IsAboveRoof(c.floor), c.aboveRoof);
    }
}

} // namespace
} // namespace kestrane
