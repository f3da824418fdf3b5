/*
 * Registers the three settings commands and, when one is run, opens the window on the group of
 * pages that belongs to it. OpenSettings takes one of two paths. With no member editor open, the
 * window edits the current building and saves it. With one open, the window is only shown, with
 * the selection and editable flag that WindowWhileEditing picks.
 */
#include "dialogs/member-settings/settings_commands.h"

#include "core/app_core.h"
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/standard_table_pages.h"
#include "model/project_object.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

/// What the window shows while a member editor is open, which keeps its own copy of the building.
struct WhileEditing {
    int select;
    bool editable;
};

// With editing kind 3, DetailingOptions gives {3, true} and MemberLists {3, false}, while
// StandardTables gives {-1, false} whatever the kind.
WhileEditing WindowWhileEditing(SettingsGroup group, int editingKind)
{
    switch (group) {
    case SettingsGroup::StandardTables:
        return {-1, false};
    case SettingsGroup::DetailingOptions:
        return {editingKind, true};
    default:
        return {editingKind, false};
    }
}

void OpenSettings(SettingsGroup group, const CommandCall& call)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    // Without a core the mode counts as 0, so the command takes the editing and saving path.
    const int editingKind = theCore ? theCore->GetEditingMode() : 0;
    if (editingKind == 0) {
        EditBuildingSettingsAndSave(*building, group, call.parent);
        return;
    }
    const WhileEditing shown = WindowWhileEditing(group, editingKind);
    ShowBuildingSettingsWindow(*building, call.parent, group, shown.select, shown.editable);
}

struct SettingsCommandRow {
    SettingsCommand command;
    QStringView name;
    SettingsGroup group;
};

constexpr std::array kCommands = {
    SettingsCommandRow{SettingsCommand::StandardTables, u"기본설정", SettingsGroup::StandardTables},
    SettingsCommandRow{SettingsCommand::DetailingOptions, u"배근설정", SettingsGroup::DetailingOptions},
    SettingsCommandRow{SettingsCommand::MemberLists, u"부재일람", SettingsGroup::MemberLists},
};

} // namespace

void RegisterBuildingSettingsCommands(CommandTable& table)
{
    RegisterStandardTablePages();
    table.RegisterGroup(kSettingsCommandGroup, u"[DB설정]"_s);
    for (const SettingsCommandRow& row : kCommands) {
        // The group is captured by value because the handler outlives `row`, which ends with its
        // turn of the loop.
        table.Register({static_cast<int>(row.command), row.name.toString(), kSettingsCommandGroup,
                        CommandNeed::Building,
                        [group = row.group](const CommandCall& call) { OpenSettings(group, call); }});
    }
}

} // namespace kestrane
