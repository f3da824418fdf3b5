#include "utilities/ui/utility_frame.h"

#include "cadlink/view_requests.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "support/cad/test_cad.h"
#include "utilities/ui/utility_commands.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(UtilityCommands, ListTheirGroupWithZValueRemovalInIt)
{
    CommandTable table;
    RegisterUtilityCommands(table);
    EXPECT_EQ(table.GetGroupTitle(utility_command::kGroup), u"[도면 유틸리티]"_s);
    const Command* flatten = table.Find(utility_command::kFlatten);
    ASSERT_NE(flatten, nullptr);
    EXPECT_EQ(flatten->group, utility_command::kGroup);
    EXPECT_EQ(flatten->name, u"Z값 삭제하기"_s);
}

TEST(UtilityCommands, TheBarClosesWhenTheHandlerReturns)
{
    TestCad cad;
    const Command command = MakeUtilityCommand(799, u"시험"_s, [&](const CommandCall&) {
        ShowCommandBar(cad.link, u"시험"_s, {u"1. 하나"_s});
        EXPECT_NE(cad.Plugin().CommandBar().Bar(), nullptr);
    });
    EXPECT_EQ(command.group, utility_command::kGroup);
    EXPECT_TRUE(Has(command.needs, CommandNeed::CadContext));
    cad.InCommand([&] { command.handler({799}); });
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
}

TEST(UtilityCommands, AKeywordMarksItsItemAndTheSelectionIsAskedAgain)
{
    TestCad cad;
    const drafter::ObjectId line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
    const NumberedItems items{u"하나"_s, u"둘"_s};
    NumberedPrompt prompt{u"시험"_s, items, 1};

    cad.user.Type(u"2."_s).Click({500, 0}).Enter();
    const UserSelection selection = cad.FromCommand(
        [&] { return SelectWithItems(cad.link, prompt, u"\n>> 고르십시오."_s, {EntKind::Any}); });
    EXPECT_EQ(prompt.current, 2);
    ASSERT_EQ(selection.ents.GetCount(), 1);
    EXPECT_EQ(ToObjectId(selection.ents[0].handle), line);

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand(
        [&] { return SelectWithItems(cad.link, prompt, u"\n>> 고르십시오."_s, {EntKind::Any}); }));
}

TEST(UtilityCommands, TheCommandLineQuestionIsYesOnlyForAnAnswerBeginningWithY)
{
    TestCad cad;
    struct Case {
        std::function<void()> script;
        bool yes;
    };
    const std::vector<Case> cases{
        {[&] { cad.user.Enter(); }, true},
        {[&] { cad.user.Type(u"Y"_s); }, true},
        {[&] { cad.user.Type(u"n"_s); }, false},
        {[&] { cad.user.Escape(); }, false},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(&next - cases.data());
        next.script();
        EXPECT_EQ(cad.FromCommand([&] { return AskYesNoOnCommandLine(cad.link, u"\n>> 해체합니다."_s); }),
                  next.yes);
    }
    EXPECT_TRUE(cad.user.Messages().last().contains(u"해체합니다. yes/no : <y>"_s))
        << cad.user.Messages().last().toStdString();
}

} // namespace
} // namespace kestrane
