#include "dialogs/system-settings/system_settings_sheet.h"

#include "dialogs/system-settings/bar_color_page.h"
#include "dialogs/system-settings/category_color_page.h"
#include "dialogs/system-settings/drawing_settings_page.h"
#include "platform/strings.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {
namespace {

const QString kSheetTitle = u"시스템 설정"_s;

} // namespace

void AddSystemSettingsPages(COptionMainDlg& sheet, DrawingEnvironment& environment)
{
    sheet.AddPage(u"1"_s, u"System"_s);
    sheet.AddPage(u"11"_s, u"도면설정"_s, new CSetSysDrawingDlg(environment));
    sheet.AddPage(u"12"_s, u"Color/Layer"_s, new CSetSysLayColorDlg(environment));
    sheet.AddPage(u"13"_s, u"철근색상"_s, new CSetSysBarColorDlg(environment));
    sheet.startKey = u"11"_s;
    sheet.exportImport = ExportImport::Shown;
}

bool RunSystemSettingsSheet(QWidget* parent)
{
    DrawingEnvironment& environment = GetDrawingEnvironment();
    COptionMainDlg sheet(kSheetTitle, parent);
    AddSystemSettingsPages(sheet, environment);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    environment.Save();
    environment.BackupToWorkFolder();
    return true;
}

} // namespace kestrane
