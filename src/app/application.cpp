#include "app/application.h"

#include "app/features.h"
#include "app/shell.h"
#include "app/start_arguments.h"
#include "cadlink/host_requests.h"
#include "core/app_core.h"
#include "platform/workbook/workbook.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

namespace kestrane {

int CKestraneApp::Run(const QStringList& arguments)
{
    const StartArguments start = StartArguments::FromCommandLine(arguments);
    const WindowPrompts prompts;
    CAppCore core(start.runMode, start.serverIndex);
    theCore = &core;
    // The workbooks report on the open drawing, and are saved beside it unless the user says otherwise.
    const ExportFolderSource previousExportFolder =
        InstallExportFolder([&core] { return GetOpenDrawingFolder(core.GetLink()); });
    const auto restoreExportFolder = qScopeGuard([&] { InstallExportFolder(previousExportFolder); });
    RegisterFeatures(GetCommandTable());
    // A started update replaces the program, which ends without a login and comes back after it.
    if (core.CheckUpdateAtStart({}, start.cadWindow) > 0) {
        core.WriteRestartMarker(start.cadWindow, false);
        theCore = nullptr;
        return 0;
    }
    int result = 0;
    {
        KestraneShell shell(core, start);
        QObject::connect(&shell, &KestraneShell::Finished, qApp, [] { QApplication::quit(); });
        shell.Start();
        // Once the windows are up, as after a click on the login.
        if (start.autoLogin)
            QTimer::singleShot(0, &shell, [&shell] { shell.LogInAutomatically(); });
        result = QApplication::exec();
        core.WriteSettings();
    }
    theCore = nullptr;
    return result;
}

} // namespace kestrane
