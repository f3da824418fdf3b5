// The plug-in launcher: puts the plug-in into the running host, relays the main program's commands to it,
// and runs a prepared update once the hosts are closed. One action per start.
#include "launchers/plugin/launcher_actions.h"
#include "launchers/start/command_arguments.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/ui/opener_front.h"
#include "platform/ui/screen_fit.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kestrane::InstallQtTranslations();
    kestrane::InstallProgramTranslations();
    kestrane::KeepWindowsOnScreen();
    kestrane::KeepOpenersInFront();
    const kestrane::WindowPrompts prompts;
    kestrane::RunPluginLauncher(kestrane::GetCommandArguments(QApplication::arguments()),
                                QApplication::applicationDirPath());
    return 0;
}
