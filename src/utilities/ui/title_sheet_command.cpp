/*
 * Starts either the renumbering of serials or the title sheet window, depending on the parameter.
 * The window works on a SheetDialogContext taken once from the running program, and its result
 * decides whether a template is opened afterwards.
 */
#include "utilities/ui/title_sheet_command.h"

#include "cadlink/drawing_requests.h"
#include "core/app_core.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "settings/settings_context.h"
#include "utilities/ui/serial_number_command.h"
#include "utilities/ui/title_sheet_dialog.h"
#include "utilities/ui/utility_commands.h"
#include "widgets/application_services.h"
#include "widgets/windows/window_tools.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrane {

// Settings, floor and heading language are filled even without a core; the site and project folder
// then keep their defaults, as they do when no site or folder is set.
SheetDialogContext SheetDialogContext::FromCore()
{
    SheetDialogContext context;
    context.cfgPath = [](const QString& name) { return Services().CfgFilePath(name); };
    context.settings = GetCurrentSettings();
    if (const BuildingView* building = GetCurrentBuildingView())
        context.currentFloor = building->GetCurrentFloorNo();
    context.englishHeadings = BarContext::Current().GetStandard() != BarStandard::KS;
    if (!theCore)
        return context;
    if (const SiteRow* site = theCore->siteData.GetCurrentSite()) {
        context.siteName = site->name;
        context.place.siteNumber = site->id;
    }
    if (!theCore->project.folder.isEmpty())
        context.place.projectFolder = QFileInfo(theCore->project.GetProjectFilePath()).absolutePath();
    return context;
}

void OpenDrawingTitle(UcCadLink& link, int param, QWidget* parent)
{
    if (param == utility_command::kRenumberSerialsOnly) {
        RunInCadContext(QCoreApplication::instance(), [&link] { RenumberSerials(link, u"도면 타이틀"_s); });
        return;
    }
    CUtilDrawSheetDlg dialog(link, SheetDialogContext::FromCore(), parent);
    // The path is asked of the dialog after it has closed, so the dialog object must still exist
    // here.
    if (ExecThroughHiding(dialog) == CUtilDrawSheetDlg::kOpenTemplate)
        OpenDrawing(link, dialog.GetTemplatePath());
}

} // namespace kestrane
