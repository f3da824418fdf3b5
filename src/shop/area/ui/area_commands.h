/// The palette commands of the area drawings: the preset list and the commands on drawn tag groups.
#pragma once

namespace kestrane {

class CommandTable;

namespace area_command {
inline constexpr int kPresetList = 310;
inline constexpr int kBoxArea = 311;
inline constexpr int kSectionBars = 312;
inline constexpr int kCountBars = 317;
inline constexpr int kPolylineBars = 318;
inline constexpr int kRadialBars = 319;
inline constexpr int kPolygonArea = 313;
inline constexpr int kMatArea = 321;
inline constexpr int kEditTagGroups = 346;
inline constexpr int kDragRange = 349;
inline constexpr int kOffsetRange = 350;
inline constexpr int kMoveTagLines = 351;
inline constexpr int kExtendToBoundaries = 352;
inline constexpr int kMergeTagGroups = 353;
inline constexpr int kExtendToPoint = 375;
inline constexpr int kTrimTagGroups = 376;
inline constexpr int kMirrorTagGroups = 377;
inline constexpr int kRedrawTagGroups = 378;

// The palette groups.
inline constexpr int kPlainBarsGroup = 62;
inline constexpr int kAreaBarsGroup = 63;
inline constexpr int kTagGroupEditGroup = 64;
/// The title of the axis move's command bar; it lists no commands.
inline constexpr int kMoveTagLinesGroup = 65;
} // namespace area_command

void RegisterAreaCommands(CommandTable& table);

} // namespace kestrane
