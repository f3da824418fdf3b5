/*
 * Checks the command table and the test of what a command needs before it may run. Registration
 * refuses a number already taken and a command without a handler; the accepted ones are then
 * listed by group, looked up and run through their handler. Needs are checked against a situation
 * and give the first refusal that applies.
 */
#include "core/commands.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kGroup = 78;

TEST(CommandTableTest, ListsOnlyRegisteredCommandsByGroupAndNumber)
{
    CommandTable table;
    int ran = 0;
    const auto count = [&ran](const CommandCall&) { ++ran; };
    EXPECT_TRUE(table.Register({505, u"동 관리"_s, kGroup, CommandNeed::Site, count}));
    EXPECT_TRUE(table.Register({MemberEditorCommand(MemberKind::Girder), u"보"_s, kGroup, CommandNeed::Floor, count}));
    EXPECT_FALSE(table.Register({505, u"again"_s, kGroup, CommandNeed::None, count})) << "numbers are unique";
    EXPECT_FALSE(table.Register({506, u"no handler"_s, kGroup, CommandNeed::None, {}}));
    table.RegisterGroup(kGroup, u"배근도"_s);

    // Sorted by number and not by registration: 505 was registered first, yet the girder editor's
    // 155 leads.
    const std::vector<const Command*> group = table.GetGroup(kGroup);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->number, 155);
    EXPECT_EQ(group[1]->number, 505);
    EXPECT_EQ(table.GetGroups(), std::vector<int>{kGroup});
    EXPECT_EQ(table.GetName(kGroup), u"배근도"_s);
    EXPECT_EQ(table.GetName(505), u"동 관리"_s);
    EXPECT_EQ(table.GetName(999), QString());
    // Groups and commands keep separate titles; where both use a number, GetName prefers the
    // command's.
    table.RegisterGroup(505, u"같은 번호"_s);
    EXPECT_EQ(table.GetGroupTitle(505), u"같은 번호"_s) << "a group's number may be a command's too";
    EXPECT_EQ(table.GetName(505), u"동 관리"_s);

    table.Find(505)->handler({505});
    EXPECT_EQ(ran, 1);
    table.Unregister(505);
    EXPECT_EQ(table.Find(505), nullptr);
}

TEST(CommandTableTest, NeedsAreCheckedFromTheSiteDown)
{
    const CommandHandler none = [](const CommandCall&) {};
    // The handler does nothing, since CheckCommandNeeds judges the command without running it.
    const Command floorCommand{1, {}, 0, CommandNeed::Floor | CommandNeed::CadContext, none};
    // Each row meets one more need than the row before. The first three leave cadAnswers empty,
    // which is allowed because an earlier need already refuses them.
    const struct {
        CommandSituation situation;
        CommandRefusal expected;
    } cases[] = {
        {{}, CommandRefusal::NoSite},
        {{.siteOpen = true}, CommandRefusal::NoBuilding},
        {{.siteOpen = true, .buildingOpen = true}, CommandRefusal::NoFloor},
        {{.siteOpen = true, .buildingOpen = true, .floorChosen = true, .cadAnswers = [] { return false; }},
         CommandRefusal::NoCad},
        {{.siteOpen = true, .buildingOpen = true, .floorChosen = true, .cadAnswers = [] { return true; }},
         CommandRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCommandNeeds(floorCommand, c.situation), c.expected);
    EXPECT_FALSE(ExplainCommandRefusal(CommandRefusal::NoFloor).isEmpty());
}

} // namespace
} // namespace kestrane
