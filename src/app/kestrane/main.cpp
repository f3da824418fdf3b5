/*
 * Starts the Qt application, sets up translations and window handling for the whole process, then
 * hands over the command line; the result of that run is the exit code.
 */
#include "app/application.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/ui/opener_front.h"
#include "platform/ui/screen_fit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kestrane::InstallQtTranslations();
    kestrane::InstallProgramTranslations();
    kestrane::KeepWindowsOnScreen();
    kestrane::KeepOpenersInFront();
    QApplication::setApplicationName(QStringLiteral("Kestrane"));
    return kestrane::CKestraneApp::Run(QApplication::arguments());
}
