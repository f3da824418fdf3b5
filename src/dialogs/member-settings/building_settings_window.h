/// The building settings window "DB설정": the standard tables, the detailing options and the member lists
/// of one building as one tree of pages. Each page edits a copy; Apply and OK copy it back.
#pragma once

#include "dialogs/member-settings/settings_page_ids.h"

class QWidget;

namespace kestrane {

class BuildingObject;

/// The window's id in the registry of open windows, for as long as it runs.
inline constexpr int kBuildingSettingsWindowId = 100;

/// `select` is the page to show first: a member kind on the detailing and list groups, a tree key
/// (11 to 15, 21) on the standard tables; 0 or less the page shown when the group was last closed.
/// A window that is not `editable` only shows. True when OK closed it; OK does not save the building.
bool ShowBuildingSettingsWindow(BuildingObject& building, QWidget* parent, SettingsGroup group, int select,
                                bool editable);

/// Opens the group editable and saves the building after OK, telling the user of a failure.
bool EditBuildingSettingsAndSave(BuildingObject& building, SettingsGroup group, QWidget* parent);

/// The key that the group opens with when `select` asks for nothing; empty when none was kept.
QString RememberedSettingsPage(SettingsGroup group);

} // namespace kestrane
