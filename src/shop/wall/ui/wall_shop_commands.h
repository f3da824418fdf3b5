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
inline constexpr int kWallVerticalBars = 331;
inline constexpr int kWallCrossBars = 333;
inline constexpr int kWallShearBars = 334;
inline constexpr int kPrefabWalls = 338;
inline constexpr int kWallElevation = 359;
inline constexpr int kChangeShapeType = 360;
inline constexpr int kWallFloorChange = 368;
inline constexpr int kChangeTagShape = 369;
inline constexpr int kWallCrossDummy = 370;
inline constexpr int kBarInformation = 371;
inline constexpr int kSelectBySize = 372;
/// The tag groups' mirror command, which the wall menu runs under its own title.
inline constexpr int kWallMirror = 377;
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

/// "[벽체 층변경]": the picked vertical-bar and added-bar groups moved to the current floor, or each to its own
/// again, with the member list's data there. Answers the number of groups changed.
int ChangeWallFloorCommand(UcCadLink& link, QWidget* parent);
/// "철근정보 표기": the bars of an added-bar tag near a picked point summed into an information tag, placed
/// by three points; again until the user ends. False when nothing was drawn.
bool WallBarInformationCommand(UcCadLink& link);
/// "규격별 선택수정": the picked vertical-bar or added-bar groups that hold a bar of the diameter asked, opened
/// in their dialog. False when none did.
bool SelectWallGroupsBySizeCommand(UcCadLink& link, QWidget* parent);

void RegisterWallShopCommands(CommandTable& table);

} // namespace kestrane
