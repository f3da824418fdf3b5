// Every command of the palette, on the sample site in the real host with the plug-in, cancelled where it
// first asks: Escape at its first prompt, Escape on its first dialog. None may leave a temporary entity,
// a hidden entity or a window that no longer takes input. The main program runs in the test's process,
// beside the host, as the plug-in would have started it; the commands are those of its own table.
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "core/commands.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

TEST(PaletteCancel, EveryCommandCancelledAtItsFirstPromptOrDialogLeavesDrawingAndWindowsAsTheyWere)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn()) << "the sample site opens on its building";
    const std::vector<int> listed = program.shell.Palette()->Palette().ListedCommands();
    ASSERT_GT(listed.size(), 10u);
    for (const int number : listed) {
        SCOPED_TRACE(u"%1 %2"_s.arg(number).arg(GetCommandName(number)).toStdString());
        CommandRun run(program);
        ASSERT_TRUE(run.Choose(number));
        EXPECT_FALSE(run.user.met.isEmpty()) << "it asks something first";
        const QStringList wrong = run.Leftovers();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"; "_s).toStdString() << " after "
                                     << run.user.met.join(u", "_s).toStdString();
        std::printf("%d %s: %s\n", number, qPrintable(GetCommandName(number)), qPrintable(run.user.met.join(u", "_s)));
        std::fflush(stdout);
        if (!wrong.isEmpty()) {
            // The next command starts from a clean state.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isModal())
                    window->close();
            program.shell.Palette()->Palette().EnableCommands(true);
        }
    }
}

} // namespace
} // namespace kestrane::test
