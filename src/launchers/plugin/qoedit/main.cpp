// The plug-in launcher: puts the plug-in into the running host, relays the main program's commands to it,
// runs a prepared update once the hosts are closed, and hands a second start of Kestrane to the host that
// runs. One action per start.
#include "launchers/plugin/host_reuse.h"
#include "launchers/plugin/launcher_actions.h"
#include "launchers/start/command_arguments.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/ui/opener_front.h"
#include "platform/ui/screen_fit.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>

namespace {

/// The start script's word, followed by the drawings, each an argument of its own: a path keeps its blanks.
const QString kReuseWord = QStringLiteral("&reuse");

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kestrane::InstallQtTranslations();
    kestrane::InstallProgramTranslations();
    kestrane::KeepWindowsOnScreen();
    kestrane::KeepOpenersInFront();
    const kestrane::WindowPrompts prompts;
    const QStringList arguments = QApplication::arguments();
    if (arguments.value(1) == kReuseWord)
        return static_cast<int>(kestrane::ReuseRunningHost(arguments.mid(2)));
    kestrane::RunPluginLauncher(kestrane::GetCommandArguments(arguments), QApplication::applicationDirPath());
    return 0;
}
