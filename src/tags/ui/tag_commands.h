/// The tag commands of the palette: "잡태그 작도" draws a new tag through the tag dialog, "잡태그 유틸리티"
/// changes one value of many tags at once, "태그병합" merges tags, and the tag scale.
#pragma once

#include "tags/ui/tag_group_commands.h"

class QWidget;

namespace kestrane {

class CommandTable;
class CSetRebarTagDlg;
class UcCadLink;

namespace tag_command {
inline constexpr int kDrawTag = 340;
inline constexpr int kEditTagWithGroups = 342;
inline constexpr int kEditPickedTag = 343;
inline constexpr int kEditTag = 344;
inline constexpr int kTagUtility = 345;
inline constexpr int kMergeTags = 726;
/// The palette group of the tag commands.
inline constexpr int kTagGroup = 53;
} // namespace tag_command

void RegisterTagCommands(CommandTable& table);

/// The open dialog, or a new one after the draw menu (a negative choice: the edit menu); null when the
/// user cancelled.
CSetRebarTagDlg* OpenTagDialog(int choice, QWidget* parent);
/// Asks where the tag goes and opens the dialog on it. False when nothing was opened.
bool RunTagDrawMenu(CSetRebarTagDlg& dialog, int choice);
/// The tag dialog on one drawn tag, as a double-click on it asks, with the group's bar `bar` selected. False
/// when it is no tag, does not read, or a tag dialog is open already.
bool OpenTagDialogOnTag(const UcEnt& tag, int bar, QWidget* parent);
void RunTagUtilityMenu(UcCadLink& link, int choice);
/// Sets the drawing environment's tag scale, then draws a tag again. The draw menu's scale keyword resumes
/// here through the continuation command.
void TagScaleCommand(QWidget* parent);

} // namespace kestrane
