/// The numbered drawing utilities: small edits, counts and aids around the bars in the open drawing.
#pragma once

#include "core/commands.h"

namespace kestrane {

namespace utility_command {

/// The palette group "[도면 유틸리티]", whose title the bars of several utilities show.
inline constexpr int kGroup = 51;

inline constexpr int kPointBars = 701;
inline constexpr int kBoundaryCopy = 702;
inline constexpr int kTableToWorkbook = 703;
inline constexpr int kFontChange = 704;
inline constexpr int kCadCleaning = 705;
inline constexpr int kMoveGroupElements = 706;
inline constexpr int kTagLineEdit = 707;
inline constexpr int kTextCalculator = 708;
inline constexpr int kScaledDimension = 709;
inline constexpr int kExplodeBlocks = 710;
/// A page of the title dialog; it has no handler of its own.
inline constexpr int kCoverSheet = 711;
inline constexpr int kDrawingTitle = 712;
/// The parameter of the title command that only numbers the serials of title blocks again.
inline constexpr int kRenumberSerialsOnly = 2;
inline constexpr int kReviewBox = 713;
inline constexpr int kColourTable = 714;
inline constexpr int kCommandAliases = 715;
inline constexpr int kTagConversion = 716;
inline constexpr int kProductLayers = 717;
inline constexpr int kBoundaryPolyline = 718;
inline constexpr int kTagVertexEdit = 719;
inline constexpr int kUngroup = 720;
inline constexpr int kArrow = 721;
inline constexpr int kRotateGroupElements = 722;
inline constexpr int kDeleteRebarElements = 723;
inline constexpr int kMultiScale = 724;
inline constexpr int kTextSplitJoin = 725;
inline constexpr int kOleToTables = 727;
inline constexpr int kRemoteSupport = 728;
inline constexpr int kFlatten = kFlattenDrawingCommand;
inline constexpr int kDwgConverter = 730;
inline constexpr int kMoveRebarElements = 731;
inline constexpr int kRestoreDimensions = 732;
inline constexpr int kDrawingEntities = 733;
inline constexpr int kWallBoxSettings = 336;
inline constexpr int kWallBox = 337;

} // namespace utility_command

void RegisterUtilityCommands(CommandTable& table);

} // namespace kestrane
