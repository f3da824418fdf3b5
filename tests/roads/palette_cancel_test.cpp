// Every command of the palette, on the sample site in the real host with the plug-in, cancelled where it
// first asks: Escape at its first prompt, Escape on its first dialog. None may leave a temporary entity,
// a hidden entity or a window that no longer takes input. The main program runs in the test's process,
// beside the host, as the plug-in would have started it; the commands are those of its own table, reached
// from the palette, from the host's aliases, from the palette's menu and by double clicks in the drawing.
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "app/shell.h"
#include "core/commands.h"
#include "model/member_kinds.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The palette menu's item that ends the program, which asks first.
const QString kExitItem = u"E&xit"_s;
constexpr int kLogOut = static_cast<int>(ShellCommand::LogOut);
/// The button that ends the mat and flat-slab windows, "종료" or "취소" as the window stands.
const QString kCloseButton = u"cancel"_s;

void ExpectNothingLeft(const CommandRun& run)
{
    const QStringList wrong = run.Leftovers();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString() << " after "
                                 << run.user.met.join(u", "_s).toStdString();
}

void Print(int number, const CommandRun& run)
{
    std::printf("%d %s: %s\n", number, qPrintable(GetCommandName(number)), qPrintable(run.user.met.join(u", "_s)));
    std::fflush(stdout);
}

/// A command that failed leaves its windows: the next one starts from a clean state.
void CleanUp(SampleSiteInHost& program)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isModal())
            window->close();
    program.shell.Palette()->Palette().EnableCommands(true);
}

TEST(PaletteCancel, ThePaletteListsTheManagerOfEveryMemberKindAndTheFamiliesDrawings)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
    const auto isListed = [&](int number) { return std::ranges::find(listed, number) != listed.end(); };
    for (const MemberKind kind : GetRegisteredMemberKinds())
        EXPECT_TRUE(isListed(MemberEditorCommand(kind))) << GetCommandName(MemberEditorCommand(kind)).toStdString();
    for (const int number : FamilyDrawingCommands())
        EXPECT_TRUE(isListed(number)) << number;
}

TEST(PaletteCancel, EveryCommandCancelledAtItsFirstPromptOrDialogLeavesDrawingAndWindowsAsTheyWere)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn()) << "the sample site opens on its building";
    ASSERT_TRUE(program.DrawTags()) << "tags give the commands that read them something to read";
    const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
    ASSERT_GT(listed.size(), 10u);
    for (const int number : listed) {
        SCOPED_TRACE(u"%1 %2"_s.arg(number).arg(GetCommandName(number)).toStdString());
        CommandRun run(program);
        ASSERT_TRUE(run.Choose(number));
        EXPECT_FALSE(run.user.met.isEmpty()) << "it asks something first";
        ExpectNothingLeft(run);
        Print(number, run);
        if (HasFailure())
            CleanUp(program);
    }
}

TEST(PaletteCancel, TheWindowsDockedInThePaletteEndByTheirCloseButtonAndGiveThePaletteBackItsCommands)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    for (const MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab}) {
        const int number = MemberEditorCommand(kind);
        SCOPED_TRACE(u"%1 %2"_s.arg(number).arg(GetCommandName(number)).toStdString());
        CommandRun run(program);
        run.user.answers = {kCloseButton};
        ASSERT_TRUE(run.Choose(number));
        const QString met = run.user.met.join(u", "_s);
        EXPECT_TRUE(met.contains(u"CRbFootSlabDlg"_s)) << "the docked window is met: " << met.toStdString();
        EXPECT_EQ(run.user.answered, 1);
        EXPECT_FALSE(met.contains(u"\" open"_s)) << "its close button ended it: " << met.toStdString();
        ExpectNothingLeft(run);
    }
}

TEST(PaletteCancel, CommandsReachedOtherwiseCancelledAtTheirFirstQuestionLeaveDrawingAndWindowsAsTheyWere)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    ASSERT_TRUE(program.DrawTags());
    // What the palette does not list, the host's aliases and the other windows ask for by number.
    for (const Command* command : GetCommandTable().GetGroup(0)) {
        // Logging out asks nothing: it is what the command does, so it comes last.
        if (command->number == kLogOut)
            continue;
        SCOPED_TRACE(u"%1 %2"_s.arg(command->number).arg(command->name).toStdString());
        CommandRun run(program);
        run.Call({command->number, 0, 0, nullptr});
        ExpectNothingLeft(run);
        Print(command->number, run);
        if (HasFailure())
            CleanUp(program);
    }
    {
        SCOPED_TRACE("the palette's menu: exit, answered No");
        CommandRun run(program);
        ASSERT_TRUE(run.ChooseFromMenu(kExitItem));
        EXPECT_FALSE(run.user.met.isEmpty()) << "it asks before it ends the program";
        ExpectNothingLeft(run);
    }
    {
        SCOPED_TRACE("the palette's menu: log in as another user");
        CommandRun run(program);
        run.Call({kLogOut, 0, 0, nullptr});
        QApplication::processEvents();
        EXPECT_TRUE(run.user.met.join(u" "_s).contains(u"CAppMainDlg"_s)) << "the login shows again";
        EXPECT_FALSE(program.shell.Palette());
    }
}

} // namespace
} // namespace kestrane::test
