/*
 * Starts the nesting window, linked to a host when the start argument names one.
 */
#include "nesting/language.h"
#include "nesting/ui/main_window.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/ui/opener_front.h"
#include "platform/ui/screen_fit.h"
#include "records/nesting_link.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>

using namespace kestrane;

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // Translations come before the first text is shown, including the error below.
    InstallQtTranslations();
    InstallProgramTranslations();
    KeepWindowsOnScreen();
    KeepOpenersInFront();
    const QString argument = QApplication::arguments().value(1);
    const std::optional<EndpointToken> host = ParseNestingArgument(argument);
    // An argument without the @ that gives no host is ignored, and the window opens unlinked.
    if (argument.startsWith(u'@') && !host) {
        qWarning("%s", qUtf8Printable(Say("Mollivar: the start argument must be @TIME;HOST;Nest")));
        return 1;
    }

    // Declared before the window, so it is destroyed after it.
    const WindowPrompts prompts;
    NestingWindow window(host);
    window.show();
    return QApplication::exec();
}
