// The drawing viewer: shows drawings in the main program's windows when no host is at hand.
#include "launchers/viewer/viewer_argument.h"
#include "launchers/viewer/viewer_dialog.h"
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
    const QString title = kestrane::GetViewerArgument(QApplication::arguments());
    if (title.isEmpty())
        return 0;
    kestrane::CQoDrawDlg dialog(title);
    dialog.show();
    return QApplication::exec();
}
