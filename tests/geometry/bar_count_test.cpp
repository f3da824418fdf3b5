/*
 * Checks how a length is divided into bars or spaces, and how lengths and angles are rounded. The
 * bar count depends on installed settings, so the test that changes them puts the previous ones
 * back after each case.
 */
#include "geometry/bar_count.h"
#include "geometry/rounding.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(BarCount, RemainderEarnsABarFromTheBuildingsGap)
{
    // 1000 at 200 gives five spaces and six bars. With a gap of 50, a remainder of 1 adds nothing
    // but one of 50 adds a bar; the gap of -4 behaves the same way at 49 and 50.
    const std::tuple<int, double, int> cases[] = {{0, 1000, 6},  {0, 1000.5, 6}, {0, 1001, 7}, {50, 1001, 6},
                                                  {50, 1050, 7}, {-4, 1049, 6},  {-4, 1050, 7}};
    for (const auto& [gap, length, bars] : cases) {
        const auto previous = InstallBarCountSettings([gap] { return BarCountSettings{gap, false}; });
        EXPECT_EQ(GetBarCount(length, 200), bars) << gap << " " << length;
        InstallBarCountSettings(previous);
    }
}

TEST(BarCount, SpacesAndEndBars)
{
    for (const auto& [length, spaces] :
         {std::pair{1000.0, 4}, {900.0, 3}, {901.0, 3}, {902.0, 4}, {1199.9999, 4}, {1200.04, 4}})
        EXPECT_EQ(GetBarCount(length, 300, BarCountMode::Spaces), spaces) << length;
    EXPECT_EQ(GetBarCount(1000, 0), 0);
    // Without end bars just the inner ones count: 150 still gets one, an exact 200 gets none. With
    // one end bar, 1000 gives 5 of its 6.
    EXPECT_EQ(GetBarCountBetween(150, 200, false, false), 1);
    EXPECT_EQ(GetBarCountBetween(200, 200, false, false), 0);
    EXPECT_EQ(GetBarCountBetween(1000, 200, true, false), 5);
}

TEST(Rounding, WholeMillimetresAndModules)
{
    // A value a hair under the half still rounds up, and negative halves go away from zero.
    EXPECT_EQ(RoundToInt(2.4999995, 0.5), 3);
    EXPECT_EQ(RoundToInt(-2.5, 0.5), -3);
    EXPECT_EQ(RoundToInt(999.96), 1000);
    EXPECT_EQ(RoundToInt(999.94), 999);
    EXPECT_EQ(RoundAbsToInt(-7.5), 8);
    using enum RoundDirection;
    // Nearest takes an exact half down, 1235 to 1230, and a step of 0 gives whole numbers. The
    // step 357 does not mean multiples of 357: 4001 goes up to 4300 and 4800 to 5000.
    const std::tuple<double, int, RoundDirection, int> cases[] = {
        {1234, 10, Up, 1240},  {1234, 10, Down, 1230},  {1235, 10, Nearest, 1230}, {1236, 10, Nearest, 1240},
        {4001, 357, Up, 4300}, {4299, 357, Down, 4000}, {4800, 357, Up, 5000},     {4500, 357, Up, 4500},
        {5, 10, Down, 0},      {1234.4, 0, Up, 1234},   {1120, 357, Up, 1300},     {1500, 357, Up, 1500}};
    for (const auto& [length, step, direction, rounded] : cases)
        EXPECT_EQ(RoundToModule(length, step, direction), rounded) << length;
}

TEST(Rounding, DirectionsFollowTheKeypad)
{
    double angle = 0;
    // Starts at 6 for the angle 0 and goes counterclockwise round the keypad in eighths of a turn.
    for (const int code : {6, 9, 8, 7, 4, 1, 2, 3}) {
        EXPECT_EQ(static_cast<int>(GetDirectionCode(angle)), code);
        angle += kPi / 4;
    }
}

} // namespace
} // namespace kestrane
