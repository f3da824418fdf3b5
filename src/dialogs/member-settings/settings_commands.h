/// The commands that open the building settings window: the standard tables, the detailing options and
/// the member lists.
#pragma once

namespace kestrane {

class CommandTable;

enum class SettingsCommand : int { StandardTables = 101, DetailingOptions = 102, MemberLists = 103 };
inline constexpr int kSettingsCommandGroup = 15;

void RegisterBuildingSettingsCommands(CommandTable& table);

} // namespace kestrane
