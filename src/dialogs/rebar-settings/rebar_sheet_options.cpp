#include "dialogs/rebar-settings/rebar_sheet_options.h"

#include "model/building_object.h"
#include "settings/settings_changed.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

void AddBuildingOptionsNode(COptionMainDlg& sheet, BuildingObject& building, OptionPage* page, SettingsPageId id)
{
    sheet.AddPage(u"2"_s, u"DB설정"_s);
    sheet.AddPage(u"21"_s, u"배근설정"_s, page, {.data = &building, .templateId = static_cast<int>(id)});
}

bool ExecSavingBuildingOptions(COptionMainDlg& sheet, BuildingObject* building)
{
    SetSettingsChangedFlag(0);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    // The detailing options reached the building on OK; they are kept only when it is saved.
    if (accepted && building && IsSettingsChanged())
        building->SaveWithNotice();
    SetSettingsChangedFlag(0);
    return accepted;
}

} // namespace kestrane
