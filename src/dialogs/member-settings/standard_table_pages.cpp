/*
 * Fills the page registry with a factory for each standard table, which MakeSettingsPage later
 * calls whenever the window needs such a page.
 */
#include "dialogs/member-settings/standard_table_pages.h"

#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/member-settings/tables/bar_length_page.h"
#include "dialogs/member-settings/tables/cover_page.h"
#include "dialogs/member-settings/tables/fck_page.h"
#include "dialogs/member-settings/tables/hook_page.h"
#include "dialogs/member-settings/tables/lap_page.h"
#include "dialogs/member-settings/tables/order_length_page.h"
#include "dialogs/member-settings/tables/std_bar_page.h"
#include "dialogs/member-settings/tables/steel_page.h"

namespace kestrane {

void RegisterStandardTablePages()
{
    // The results are ignored on purpose: a kind that already has a factory keeps it, which makes
    // a repeated call harmless. Until this has run, MakeSettingsPage returns null for these kinds.
    RegisterSettingsPage(SettingsPageId::Fck, [](int) { return new CSetFckDlg; });
    RegisterSettingsPage(SettingsPageId::Steel, [](int) { return new CSetSteelDlg; });
    RegisterSettingsPage(SettingsPageId::Laps, [](int) { return new CSetFxLapDlg; });
    RegisterSettingsPage(SettingsPageId::OrderLengths, [](int) { return new CSetBarLenDlg; });
    RegisterSettingsPage(SettingsPageId::Covers, [](int) { return new CSetCoverDlg; });
    RegisterSettingsPage(SettingsPageId::Hooks, [](int) { return new CSetHookDlg; });
    RegisterSettingsPage(SettingsPageId::Lengths, [](int) { return new CSetHook2Dlg; });
    // Only this page uses the option. One class serves several member kinds, and the number is
    // cast back to the kind it edits.
    RegisterSettingsPage(SettingsPageId::StdBars,
                         [](int kind) { return new CSetStdBarDlg(static_cast<MemberKind>(kind)); });
}

} // namespace kestrane
