/*
 * Checks the text and count helpers behind wall bar labels: zone and slot names, the turning of a
 * group's four counts, and the conversion between grade codes and prefixes. The names and prefixes
 * are compared through tables, and each failure prints the case's input values.
 */
#include "members/wall/wall_bar_names.h"
#include "members/wall/wall_bar_zone.h"
#include "rebar/bar_size.h"
#include "rebar/steel_grade.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(WallBarNames, AZoneIsNamedByItsKindItsCategoryAndItsLayer)
{
    // The layer reaches only some of the names: kind 5 with layer 2 carries the 2, while kind 10
    // with the same layer does not.
    const struct {
        int kind;
        int layer;
        const char16_t* name;
    } cases[] = {
        {15, 0, u"수평 보강근"}, {100, 0, u"일반 수직근"}, {0, 1, u"수직근 1단"},
        {10, 2, u"수직 보강근"}, {5, 2, u"수평근 2단"},    {7, 0, u"개수 보강근"},
        {4, 0, u"벽체근"},       {9, 0, u"벽체근"},        {6, 1, u"Dowel 보강근"},
    };
    for (const auto& c : cases) {
        WallBarZone zone;
        zone.kind = c.kind;
        zone.layer = c.layer;
        EXPECT_EQ(zone.GetKindName(), QString::fromUtf16(c.name)) << c.kind << " " << c.layer;
    }
    EXPECT_EQ(GetHorzSlotName(1), QStringLiteral("일반 수평근"));
    EXPECT_EQ(GetHorzSlotName(4), QStringLiteral("수평 보강근"));
    EXPECT_TRUE(GetHorzSlotName(5).isEmpty());
}

TEST(WallBarNames, TurningAGroupsCountsOneWayAndBackGivesThemAgain)
{
    WallBarGroup source;
    source.count1 = 3;
    source.count2 = 2;
    source.count3 = 4;
    source.count4 = 5;
    WallBarGroup turned;
    // Turning by 1 moves 3, 2, 4, 5 to 4, 5, 2, 3: the last pair comes first, and the first pair
    // follows in reverse order.
    EXPECT_EQ(turned.TurnCounts(source, 1), 1);
    EXPECT_EQ(std::vector<int>({turned.count1, turned.count2, turned.count3, turned.count4}),
              std::vector<int>({4, 5, 2, 3}));
    WallBarGroup back;
    back.TurnCounts(turned, -1);
    EXPECT_EQ(std::vector<int>({back.count1, back.count2, back.count3, back.count4}),
              std::vector<int>({3, 2, 4, 5}));
    // The counts already stand as this turn leaves them, so the result is 0, not 1.
    EXPECT_EQ(back.TurnCounts(turned, -1), 0);
    EXPECT_EQ(back.TurnCounts(turned, 7), 0);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST(WallBarNames, GradePrefixesOfTheCodesThatWallBarTextsCarry)
{
    // Two- and three-digit codes share a prefix: 40 and 400 both give HD.
    const struct {
        int grade;
        const char16_t* prefix;
    } cases[] = {
        {0, u"D"},    {30, u"D"},     {300, u"D"},    {40, u"HD"},  {400, u"HD"},
        {50, u"SHD"}, {500, u"SHD"},  {3552, u"CD"},  {60, u"UHD"}, {600, u"UHD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGradePrefix(c.grade), QString::fromUtf16(c.prefix)) << c.grade;
    UcBarSize size;
    EXPECT_FALSE(size.ParseName(QStringLiteral("D1"))) << "two characters without a point";
    ASSERT_TRUE(size.ParseName(QStringLiteral("HD13")));
    EXPECT_EQ(size.grade, kGradeSD400);
    EXPECT_EQ(size.diameter, 13);
}

} // namespace
} // namespace kestrane
