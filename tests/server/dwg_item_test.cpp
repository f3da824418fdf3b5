#include "server/dwg_item.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestrane {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

TEST(BarSizeColumn, SizesThatTheColumnHoldsPackAsGradeTimesTheFactorPlusTheDiameterAndComeBack)
{
    struct Case {
        UcBarSize size;
        int packed;
    };
    const Case cases[] = {
        {{kGradeSD400, 22}, 4'000'022},
        {{kGradeAuto, 0}, 0},
        {{kGradeAuto, 13}, 13},
        {{31, 10}, 3'100'010},
        {{kGradeWire, 550}, 355'200'550},
        {{kGradeSD600, 99'999}, 6'099'999},
        // The column's last value.
        {{21'474, 83'647}, kLargestInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.grade << " " << c.size.diameter);
        EXPECT_EQ(PackBarSize(c.size), c.packed);
        EXPECT_EQ(UnpackBarSize(c.packed), c.size);
    }
}

TEST(BarSizeColumn, ASizeThatTheColumnCannotGiveBackIsRefusedRatherThanWrapped)
{
    // A damaged sheet file gave a diameter of the largest int, which overflowed the packing.
    const UcBarSize refused[] = {
        {kGradeSD400, kLargestInt},
        {kLargestInt, 13},
        {kGradeSD400, -1},
        {-1, 13},
        {kGradeSD400, 100'000},
        {21'474, 83'648},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
    };
    for (const UcBarSize& size : refused)
        EXPECT_EQ(PackBarSize(size), std::nullopt) << size.grade << " " << size.diameter;
}

} // namespace
} // namespace kestrane
