/// The building's detailing options of a member family as a node of that family's rebar sheet, "DB설정 -
/// 배근설정", and the saving of the building once the sheet has closed with a change of them.
#pragma once

#include "dialogs/member-settings/settings_page_ids.h"

namespace kestrane {

class BuildingObject;
class COptionMainDlg;
class OptionPage;

/// The sheet owns `page`, whose kind `id` names.
void AddBuildingOptionsNode(COptionMainDlg& sheet, BuildingObject& building, OptionPage* page, SettingsPageId id);

/// Runs the sheet; after OK the building is saved when an option of it changed, with a notice on failure.
/// True when OK closed the sheet.
bool ExecSavingBuildingOptions(COptionMainDlg& sheet, BuildingObject* building);

} // namespace kestrane
