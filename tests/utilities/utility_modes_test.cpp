/*
 * Checks the numbering of a command's menu items, which count from 1, and the store that remembers
 * the last item chosen per command number.
 */
#include "utilities/numbered_items.h"
#include "utilities/remembered_modes.h"

#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(NumberedItems, NumbersTheLabelsAndOffersTheirKeywords)
{
    const NumberedItems items{u"점개수 총계"_s, u"색상별 선택"_s};
    EXPECT_EQ(items.Items(), QStringList({u"1. 점개수 총계"_s, u"2. 색상별 선택"_s}));
    EXPECT_EQ(items.Keywords(), QStringList({u"1."_s, u"2."_s}));
    EXPECT_EQ(items.PromptKeywords(), u" |1. 2."_s);
    EXPECT_EQ(items.Start(2, 1), 2);
    // There are two items, so 3 is out of range and the fallback 1 is used; 0 is out of range too.
    EXPECT_EQ(items.Start(3, 1), 1) << "a parameter that names no item starts at the fallback";
    EXPECT_EQ(items.Start(0, 2), 2);
}

TEST(RememberedModes, StartAtTheirFirstValuesAndKeepTheLastItem)
{
    // The modes outlive a single call, so the test clears them first to be independent of what ran
    // before.
    ResetRememberedModes();
    EXPECT_EQ(GetRememberedMode(709), 2);
    EXPECT_EQ(GetRememberedMode(701), 1);
    EXPECT_EQ(GetRememberedMode(708), 1) << "a command without a mode starts at its first item";

    RememberMode(706, 3);
    EXPECT_EQ(GetRememberedMode(722), 3) << "706 and 722 share one mode";
    RememberMode(723, 4);
    EXPECT_EQ(GetRememberedMode(723), 1) << "a remembered tag-group choice starts as 1";
    RememberMode(731, 2);
    EXPECT_EQ(GetRememberedMode(731), 2);
    EXPECT_EQ(GetRememberedMode(723), 1) << "723 and 731 keep their own modes";
    // Neither 7 for 719 nor 0 for 725 comes back; both commands start at 1.
    RememberMode(719, 7);
    EXPECT_EQ(GetRememberedMode(719), 1);
    RememberMode(725, 0);
    EXPECT_EQ(GetRememberedMode(725), 1);

    ResetRememberedModes();
    EXPECT_EQ(GetRememberedMode(722), 1);
}

} // namespace
} // namespace kestrane
