/*
 * Builds the sheet with its pages, runs it and turns the outcome into a `SystemSettingsRun`. The
 * five pages are given the same `DrawingEnvironment`, which is written to disk here once the sheet
 * has closed with OK. Whether aliases were applied is asked of the alias page itself, because that
 * does not depend on how the sheet ends.
 */
#include "dialogs/system-settings/system_settings_sheet.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "dialogs/system-settings/alias_page.h"
#include "dialogs/system-settings/bar_color_page.h"
#include "dialogs/system-settings/category_color_page.h"
#include "dialogs/system-settings/system_default_page.h"
#include "platform/program_language.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kDefaultPageId = 30431;
constexpr int kDrawingPageId = 30433;
constexpr int kColourLayerPageId = 30110;
constexpr int kBarColourPageId = 30444;
constexpr int kAliasPageId = 30460;

} // namespace

SystemSettingsRun RunSystemSettingsSheet(SystemDefaultsHost& host, DrawingEnvironment& environment,
                                         BarStandardSwitches standards, const CommandTable& commands,
                                         QWidget* parent)
{
    COptionMainDlg sheet(u"시스템 설정"_s, parent);
    sheet.exportImport = ExportImport::Shown;
    // Kept in a variable because the page is asked for its state after `exec()`, while the sheet
    // is still in scope.
    auto* aliases = new CSetSysAliasDlg(commands, environment);
    sheet.AddPage(u"1"_s, LabelText("System"));
    sheet.AddPage(u"11"_s, u"기본설정"_s, new CSetSysDefaultDlg(host, environment), {.templateId = kDefaultPageId});
    sheet.AddPage(u"12"_s, u"도면설정"_s, new CSetSysDrawingDlg(environment, std::move(standards)),
                  {.templateId = kDrawingPageId});
    sheet.AddPage(u"13"_s, LabelText("Color/Layer"), new CSetSysLayColorDlg(environment),
                  {.templateId = kColourLayerPageId});
    sheet.AddPage(u"14"_s, u"철근색상"_s, new CSetSysBarColorDlg(environment), {.templateId = kBarColourPageId});
    sheet.AddPage(u"15"_s, u"명령어 설정"_s, aliases, {.templateId = kAliasPageId});

    SystemSettingsRun run{sheet.exec(), false};
    // Read before the result is checked, so that the caller learns of applied aliases even when
    // the sheet ends with Cancel.
    run.aliasesApplied = aliases->AliasesApplied();
    // The results of the default page's buttons leave here too. Below, an empty work folder skips
    // the backup, and a failed `Save()` means that no backup is tried.
    if (run.result != QDialog::Accepted)
        return run;
    // The copy in the work folder is what a reinstalled program finds again.
    if (!environment.Save() || (!environment.workFolder.isEmpty() && !environment.BackupToWorkFolder()))
        ShowMessageBoxAt(parent, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed), MessageIcon::Error);
    // A failed save is shown to the user but leaves the result at `Accepted`.
    return run;
}

} // namespace kestrane
