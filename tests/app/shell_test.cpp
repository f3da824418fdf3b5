#include "app/command_palette.h"
#include "app/palette_window.h"
#include "app/shell.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "settings/drawing/environment_paths.h"
#include "plugin/command_window.h"
#include "plugin/host_frame.h"
#include "support/cad/test_cad.h"
#include "support/members/test_member.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// The program as the plug-in starts it, beside a host in the same process.
struct ShellInHost {
    ShellInHost()
        : core(RunMode::FromPlugin, kLocalServerIndex),
          shell(core, StartArguments::Parse(u"$2_#%1_*0"_s.arg(ToNumber(cad.Plugin().Frame().Token()))))
    {
        theCore = &core;
    }
    ~ShellInHost() { theCore = nullptr; }

    test::TestCad cad;
    CAppCore core;
    KestraneShell shell;
};

TEST(Shell, EveryLeafOfThePaletteHasANameAndAHandler)
{
    TestMemberKind kind;
    MemberKindEditor editor;
    editor.kind = kTestKind;
    RegisterMemberKindEditor(editor);
    {
        ShellInHost program;
        ASSERT_TRUE(program.shell.LogInLocal());
        const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
        EXPECT_GE(listed.size(), 4u);
        EXPECT_NE(std::ranges::find(listed, MemberEditorCommand(kTestKind)), listed.end());
        for (const int number : listed) {
            const Command* command = GetCommandTable().Find(number);
            ASSERT_TRUE(command) << number;
            EXPECT_FALSE(command->name.isEmpty()) << number;
            EXPECT_TRUE(command->handler) << number;
        }
    }
    EXPECT_FALSE(GetCommandTable().Find(MemberEditorCommand(kTestKind))) << "the commands end with the shell";
    UnregisterMemberKindEditor(kTestKind);
}

} // namespace
} // namespace kestrane
