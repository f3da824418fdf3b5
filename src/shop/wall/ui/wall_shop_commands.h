/// The palette's commands of the wall shop drawings: the spot bars, and the changes of shape type and tag
/// shape on drawn groups, which reach each group's own drawing through the tag-group table.
#pragma once

class QWidget;

namespace kestrane {

class CommandTable;
class UcCadLink;

namespace wall_shop_command {
inline constexpr int kGroup = 21;
inline constexpr int kSpotBars = 320;
inline constexpr int kWallCrossBars = 333;
inline constexpr int kChangeShapeType = 360;
inline constexpr int kChangeTagShape = 369;
inline constexpr int kWallCrossDummy = 370;
inline constexpr int kBarInformation = 371;
inline constexpr int kSelectBySize = 372;
/// The shape-type change first selects the groups; with this it works on the command's selection.
inline constexpr int kSelectGroups = -1;
inline constexpr int kOnSelection = 0;
} // namespace wall_shop_command

/// The shape type chosen in the picker for every picked group of the spot, vertical and added bars; with
/// `kSelectGroups` the groups are picked first. False when nothing was drawn again.
bool ChangeWallShapeTypeCommand(UcCadLink& link, int param, QWidget* parent);
/// The tag shape switched on or off for the picked groups. False when nothing was drawn again.
bool ChangeWallTagShapeCommand(UcCadLink& link);

/// The picked added-bar groups, highlighted until the user confirms with Enter, drawn again as dummies that
/// the schedule does not count. False when nothing was drawn again.
bool MakeWallCrossDummyCommand(UcCadLink& link);

void RegisterWallShopCommands(CommandTable& table);

} // namespace kestrane
