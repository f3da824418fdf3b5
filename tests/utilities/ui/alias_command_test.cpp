/*
 * Follows command aliases from the shipped defaults through the editing window to the host running
 * them. A scripted user edits the grid; OK saves and leaves a follow-up command, while Reload
 * loads at once and reopens the window. Typing an alias into the test CAD then has to produce a
 * command message, which the tests count.
 */
#include "cadlink/host_requests.h"
#include "core/commands.h"
#include "core/follow_up_command.h"
#include "dialogs/system/command_alias_window.h"
#include "platform/strings.h"
#include "records/program_message.h"
#include "settings/drawing/environment_paths.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "utilities/ui/alias_command.h"
#include "utilities/ui/utility_commands.h"
#include "widgets/grid/grid.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using Column = CommandAliasEditor::Column;

// Counts the messages carrying this command number, so a command run twice shows up as well as one
// that never ran.
int CommandsReceived(const TestCad& cad, int number)
{
    return static_cast<int>(std::ranges::count_if(cad.received, [number](const PeerMessage& message) {
        return message.id == static_cast<int>(ProgramMessage::Command) && message.lParam == number;
    }));
}

KtGridCtrl& GridOf(QWidget& window)
{
    return *window.findChild<KtGridCtrl*>(u"aliasGrid"_s);
}

/// The grid row of `command`, in the order the table lists its commands.
int RowOf(const CommandTable& table, int command)
{
    const std::vector<const Command*> commands = table.GetGroup(utility_command::kGroup);
    const auto found = std::ranges::find(commands, command, &Command::number);
    return static_cast<int>(found - commands.begin()) + 1;
}

struct AliasCommand : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    CommandTable table;

    // Alias files saved by an earlier test would otherwise change what the window shows and what
    // gets loaded.
    AliasCommand()
    {
        QFile::remove(GetConfigPath(kAliasFileName));
        QFile::remove(GetConfigPath(kAliasLispFileName));
        RegisterUtilityCommands(table);
    }
};

TEST_F(AliasCommand, EveryUtilityHasAShippedAliasAndNoneIsAHostCommand)
{
    CommandAliasList defaults(BuildAliasEntries(table));
    ASSERT_TRUE(defaults.ReadFile(SourcePath(u"data/utilities/QtvAlias.dft"_s)));
    EXPECT_TRUE(defaults.RefusedAliases().isEmpty());
    for (const CommandAliasEntry& entry : defaults.Entries()) {
        EXPECT_FALSE(entry.alias.isEmpty()) << entry.command;
        // One entry may hold several aliases parted by blanks, and each must be free of the host's
        // command names.
        for (const QString& word : entry.alias.split(u' ', Qt::SkipEmptyParts))
            EXPECT_FALSE(cad.editor.Commands().Find(word)) << word.toStdString() << " is the host's";
    }
}

TEST_F(AliasCommand, OkSavesAndLeavesTheLoadToTheDispatcherAndTheHostThenRunsTheAlias)
{
    {
        // The script must exist before the window opens, because the call that opens it returns
        // after the steps have closed it.
        const ModalScript script({[&](QWidget& window) {
            EXPECT_EQ(GridOf(window).GetSelectedRows(), std::vector<int>{RowOf(table, 715)});
            ASSERT_TRUE(EditGridCell(GridOf(window), RowOf(table, 701), Column::AliasColumn, u"pq"_s));
            Click(window, "ok");
        }});
        OpenCommandAliases(cad.link, table, utility_command::kCommandAliases, nullptr);
    }
    EXPECT_EQ(TakeFollowUpCommand(), utility_command::kCommandAliases);
    // Stands in for the dispatcher, which loads the saved aliases when it meets the follow-up
    // command.
    ASSERT_TRUE(LoadAliasLisp(cad.link));
    cad.Settle();
    // Saved as "pq" and typed in capitals: case makes no difference.
    cad.Type(u"PQ\n"_s);
    cad.Settle();
    EXPECT_EQ(CommandsReceived(cad, 701), 1) << cad.printed.toStdString();
}

TEST_F(AliasCommand, ReloadLoadsTheAliasesAtOnceAndOpensTheWindowAgainOnItsRow)
{
    {
        const ModalScript script({[&](QWidget& window) {
                                      GridOf(window).SelectRow(RowOf(table, 733));
                                      ASSERT_TRUE(EditGridCell(GridOf(window), RowOf(table, 733),
                                                               Column::AliasColumn, u"tt uu"_s));
                                      Click(window, "reload");
                                  },
                                  [&](QWidget& window) {
                                      // The second step runs in the reopened window, which must
                                      // come back on the edited row with the new text.
                                      EXPECT_EQ(GridOf(window).GetSelectedRows(),
                                                std::vector<int>{RowOf(table, 733)});
                                      EXPECT_EQ(GridOf(window).GetItemText(RowOf(table, 733), Column::AliasColumn),
                                                u"tt uu"_s);
                                      Click(window, "cancel");
                                  }});
        OpenCommandAliases(cad.link, table, 0, nullptr);
    }
    // The aliases were loaded by Reload already, so cancelling leaves nothing to follow up.
    EXPECT_EQ(TakeFollowUpCommand(), 0) << "cancelled at last";
    cad.Settle();
    cad.Type(u"uu\n"_s);
    cad.Settle();
    // The second word of an entry sends the number raised by 2000: "uu" gives 733 + 2000 = 2733,
    // while the single word in the test before sent plain 701.
    EXPECT_EQ(CommandsReceived(cad, 2733), 1) << cad.printed.toStdString();
}

} // namespace
} // namespace kestrane
