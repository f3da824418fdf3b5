/// The palette's commands of the wall horizontal bars: the drawing command with its menu, the added levels
/// and the conversion of vertical-bar drawings, and what the tag-group commands do with horizontal-bar
/// drawings (edit, floor change, mirror, redraw).
#pragma once

#include <QString>

namespace kestrane {

class CommandTable;
class UcCadLink;
class UcEntPtrArray;

namespace wall_hbar_command {
inline constexpr int kWallHorizontalBars = 332;
inline constexpr int kWallLegend = 335;
inline constexpr int kAddLevels = 373;
inline constexpr int kConversion = 374;
inline const QString kSpacingPrompt =
    QStringLiteral("\n>> 변경할 벽체의 배근간격을 입력하십시오. <Enter: 선택한 벽체 All> : ");
inline const QString kAddPrompt = QStringLiteral("\n>> Specify Add number <Enter: +1> :");
inline const QString kConversionQuestion =
    QStringLiteral("선택한 벽체 수직근으로 벽체 수평근을 작도하시겠습니까?");
} // namespace wall_hbar_command

/// "배근단수 추가": the picked drawings of a spacing (or all) get more levels. Answers the number changed.
int RunWallAddLevels(UcCadLink& link);
/// "수직근->수평근": a horizontal-bar drawing for every picked vertical-bar drawing of a wall in the member
/// list, which it replaces with the picked added-bar groups. Answers the number converted.
int RunWallConversion(UcCadLink& link);

/// The floor change of the picked horizontal-bar drawings; part of "[벽체 층변경]". -1 when the user
/// declined to take over drawings of another building.
int ChangeWallHBarFloor(UcCadLink& link, UcEntPtrArray& tags, int floor);

void RegisterWallHBarTagGroups();
void RegisterWallHBarCommands(CommandTable& table);

} // namespace kestrane
