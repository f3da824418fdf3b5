// What the plug-in sets up in the host when it is loaded.
#include "platform/user_folders.h"
#include "plugin/module/plugin_module.h"
#include "plugin/module/program_watch.h"
#include "support/harness/paths.h"
#include "support/host/test_host.h"
#include "support/prompts/scripted_prompts.h"
#include "widgets/windows/window_prompts.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Tells the kind of the current prompts by their dynamic type, so it also holds for classes
// derived from WindowPrompts.
bool PromptsInWindows()
{
    return dynamic_cast<WindowPrompts*>(&CurrentPrompts()) != nullptr;
}

TEST(PluginModule, AsksTheProgramsQuestionsInWindowsUnlessTheHostHasPromptsOfItsOwn)
{
    drafter::test::TestHost host;
    const QString path = test::ProgramPath(u"QoEdit.so"_s);
    // Makes sure that the window prompts seen after Load are Load's doing.
    ASSERT_FALSE(PromptsInWindows());
    {
        QoEditModule module;
        module.Load(host.editor, path);
        EXPECT_TRUE(PromptsInWindows()) << "a box the user never sees answers every question with No";
        module.Unload();
    }
    EXPECT_FALSE(PromptsInWindows());

    // Takes the place of the current prompts as long as it lives. Load must leave it there, which
    // the comparison of addresses shows; the type alone would not tell one scripted object from
    // another.
    const ScriptedPrompts own;
    QoEditModule module;
    module.Load(host.editor, path);
    EXPECT_EQ(&CurrentPrompts(), &own);
    module.Unload();
}

TEST(PluginModule, TheStartNoteLiesInTheUsersPrivateFolderAndNotInTheSharedOne)
{
    const QString path = GetStartFilePath();
    ASSERT_FALSE(path.isEmpty());
    // absolutePath gives the directory of the note, which is why it is compared with the folder's
    // own absoluteFilePath.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(GetPrivateFolder()).absoluteFilePath());
    EXPECT_NE(QFileInfo(path).absolutePath(), QFileInfo(GetTempFolder()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(path).fileName(), kStartNoteName);
}

} // namespace
} // namespace kestrane
