/*
 * Checks how the items of a section's bar list become outlines, column tie counts and position
 * text. An item names bars by their index on a side and the list holds the coordinates of those
 * bars, so an outline needs both.
 */
#include "platform/strings.h"
#include "rebar/rebar.h"
#include "schedule/section_bar_list.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

SectionBarItem MakeItem(char16_t letter, int from, int to, int zone = kWholeZone)
{
    SectionBarItem item;
    item.Set(letter, from, to, kShapeTie90And135);
    item.zone = zone;
    return item;
}

TEST(SectionBars, OutlinesGoRoundTheirBars)
{
    SectionBarList section;
    // The sides run along y = 0, x = 300, y = 400 and x = 0; index 1 is the middle bar of each.
    section.positions = {{{0, 0}, {100, 0}, {300, 0}},
                         {{300, 400}, {300, 250}, {300, 0}},
                         {{0, 400}, {100, 400}, {300, 400}},
                         {{0, 400}, {0, 250}, {0, 0}}};
    // X at index 1 lies at y = 250 + 10 and reaches 10 beyond x = 0 and x = 300. For D the signs
    // choose the sides: a positive first number takes x = 0 and a negative one x = 300, and the
    // second number chooses y = 0 or y = 400 likewise.
    const std::pair<SectionBarItem, PointList> cases[] = {
        {MakeItem(u'G', 1, 2), {{90, 407}, {90, -7}, {310, -7}, {310, 407}, {90, 407}}},
        {MakeItem(u'X', 1, 1), {{-10, 260}, {310, 260}}},
        {MakeItem(u'Y', 1, 1), {{110, 410}, {110, -10}}},
        {MakeItem(u'D', 1, 1), {{100, 0}, {0, 250}}},
        {MakeItem(u'D', -1, 1), {{300, 250}, {100, 0}}},
        {MakeItem(u'D', 1, -1), {{0, 250}, {100, 400}}},
        {MakeItem(u'D', -1, -1), {{100, 400}, {300, 250}}},
        {MakeItem(u'U', 1, 7), {}}};
    for (const auto& [item, points] : cases)
        EXPECT_EQ(item.BuildOutline(section, {}, SectionKind::Rectangle, 20), points) << char(item.letter);
}

TEST(SectionBars, EqualColumnTiesCountTogetherByZone)
{
    SectionBarList section;
    section.Append({MakeItem(u'M', 0, 0), MakeItem(u'X', 1, 1), MakeItem(u'X', 2, 2, kColumnEndsZone),
                    MakeItem(u'X', 3, 3, kColumnMiddleZone)});
    // Another shape keeps this tie apart with its own 11, while the two X ties before it join to
    // 33.
    section.GetLast().shapeCode = kShapeTie135;
    const auto bars = section.BuildColumnRebars({kGradeSD400, 10}, 20, {.firstEnd = 6, .added = 1});
    ASSERT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(bars[0].count, 21 + 12);
    EXPECT_EQ(bars[1].count, 11);
}

TEST(SectionBars, PositionsShareTheTextWithOtherParts)
{
    SectionBarItem item;
    // The 20 has no number after a colon, so its second value reads as 0.
    item.text = u"A5|P10:2,20"_s;
    EXPECT_EQ(item.GetPositions().seconds, (UcArrayTemplate<int>{2, 0}));
    // Rewriting the positions must leave the A5 part alone.
    item.SetPositions({{3, 4}, {}});
    EXPECT_EQ(item.text, u"A5|P3,4"_s);
}

} // namespace
} // namespace kestrane
