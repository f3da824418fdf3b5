/// The detailing options of a building, one enum for each group, with their stored keys.
///
/// Every option is an int: millimetres, degrees, a count, or 0 and 1 for a switch. A "ratio" is
/// stored scaled and is read with `StdSettingsDB::GetRatio`. Reserved keys are stored and never read.
#pragma once

#include "base/member_kind.h"

namespace kestrane {

// In place of millimetres, where an option allows it.
inline constexpr int kOneSpacing = -1;
inline constexpr int kHalfSpacing = -2;

enum class FootingOption : int {
    ChairBarMultipliers = 1, ///< Packed; see `GetChairBarMultipliers`.
    ChairL3Diameter = 2,     ///< Chairs from this diameter on take the length "above".
    ChairL3LengthAbove = 3,
    ChairL3LengthBelow = 4,
    FootingHeight = 5, ///< Also the storey height of the foundation floor.
    ArcCorrectionAngle = 6,
    ArcStraightLength = 7,
    FootingReserved8 = 8,
    FootingReserved9 = 9,
    MatShopEndOffset1 = 10, ///< The three offsets may be `kHalfSpacing`.
    MatShopEndOffset2 = 11,
    MatShopEndOffset3 = 12,
    FootingBottomBarStraight = 13,
    FootingTopBarThickness = 14,      ///< Top bars are laid from this thickness on.
    BoundaryReinforcementMethod = 15, ///< 1 is method "1", 0 is method "2".
};

enum class SlabOption : int {
    SlabNeckAnchorMinLength = 1, ///< 0: every length.
    SlabReserved2 = 2,
    SlabStraightBars = 3,
    SlabCutBars = 4,
    SlabSingleSpan = 5,
    SlabContinuityDistance = 6,
    SlabFirstBarDistance = 7, ///< Or `kHalfSpacing`.
    SlabCutBarProjection = 8, ///< Up to D10, and for thicker bars whose own option is -1.
    SlabTransitionDelta = 9,
    SlabTopBarThickness = 10, ///< Top-bar laps apply from this thickness on.
    DeckLengthX1 = 11,        ///< The deck lengths are coded; see `GetDeckLength`.
    DeckLengthX2 = 12,
    DeckLengthX3 = 13,
    DeckLengthX4 = 14,
    DeckLengthY3 = 15,
    DeckLengthY4 = 16,
    DeckExtraX1 = 17, ///< The extras are millimetres, or -k for k bar diameters.
    DeckExtraX2 = 18,
    DeckExtraX3 = 19,
    DeckExtraX4 = 20,
    DeckExtraY3 = 21,
    DeckExtraY4 = 22,
    SlabTolerance1 = 23,
    SlabTolerance2 = 24,
    SlabStraightBarSizes = 25,   ///< All, D10, D10+13, D10+13+16, D10+16, D13, D13+16, D16.
    SlabSingleSpanBarSizes = 26, ///< An index into the same list.
    DeckLengthY1 = 27,
    DeckLengthY2 = 28,
    DeckExtraY1 = 29,
    DeckExtraY2 = 30,
    SlabCutBarProjectionD13 = 31,
    SlabCutBarProjectionD16 = 32,
    SlabEdgeLineRange = 33,
};

enum class ColumnOption : int {
    ColumnCouplerWorkHeight = 1,
    ColumnCouplerOffsetHeight = 2,
    ColumnRoofTieMethod = 3, ///< 0 ordinary anchorage, 1 U-bar, 2 end anchorage.
    ColumnAuxTieExtraLength = 4,
    ColumnMaxClearSpacing = 5, ///< Or -k for k bar diameters.
    ColumnUpperSectionConsidered = 6,
    ColumnReserved7 = 7,
    ColumnBeamCrossTieType = 8, ///< 0 hoop, 1 U-bar, 2 none, 3 full.
    ColumnDowelBarDiameter = 9,
    ColumnDowelBarCount = 10,
    ColumnDowelBarLength1 = 11,
    ColumnDowelBarLength2 = 12,
    ColumnFootingHoopSpacing = 13,
    ColumnFootingHoopTopCount = 14,
    ColumnRoofTopClearance = 15,
    ColumnSeismicHoopEndRatio = 16,   ///< 0 computed, else the end zone is 1/n.
    ColumnHoopFirstClearance = 17,    ///< Or `kOneSpacing`, `kHalfSpacing`.
    ColumnHoopTopClearance = 18,      ///< Likewise.
    ColumnVerticalBarUpperFloor = 19, ///< 0 ignored, 1 largest lap, 2 largest lap or anchorage.
    ColumnBeamCrossTieSpacing = 21,   ///< 0 middle spacing, 1 end spacing, 2 twice the end spacing.
    ColumnReserved24 = 24,
    ColumnStirrupMultiTag = 25,
    ColumnSeismicHoopEndCount = 26, ///< 0 ordinary, 1 conservative.
    ColumnBeamCrossTieAlways = 27,
};

enum class WallOption : int {
    /// Of the lowest level of horizontal bars above the floor. These four may be `kOneSpacing` or
    /// `kHalfSpacing`.
    WallHorzBarBottomClearance = 1,
    /// Of the highest level below the slab or girder above.
    WallHorzBarTopClearance = 2,
    WallVertBarEndClearance1 = 3,
    WallVertBarEndClearance2 = 4,
    WallWidthBarDiameter = 5, ///< Negative while switched off.
    WallWidthBarSpacing = 6,
    WallShearBarExtraLength = 7,
    WallCrossBarSize = 8, ///< 0 as the vertical bars, 1 one size up, else a diameter.
    WallEndBarSize = 9,   ///< Likewise.
    WallDoubleAnchorJointLength = 10,
    WallOption11 = 11, ///< The top clearance of the vertical bars.
    WallVertBarBottomClearance = 12,
    WallScheduleShowUBar = 13,
    WallEndBarCount = 14,
    WallEndBarMode = 15,
    WallShopEndLength = 16,
    WallReserved17 = 17,
    WallReserved18 = 18,
    WallClosedHorzBarLength = 19,
    WallUBarMaxSpacing = 20, ///< 0: none.
    WallArcStraight = 22,
    WallMaxContinuousAngle = 23,
    WallVertBarUpperFloorOn = 24,
    WallDowelBarDiameter = 25, ///< Negative while switched off.
    WallSingleLayerThickness = 26,
    WallCrossBarMinSize = 27,
    WallEndBarMinSize = 28,
    WallVertBarUpperFloor = 29, ///< 0 ignored, 1 largest lap, 2 largest lap or anchorage.
    WallChangeMarkColor = 30,   ///< The colours are CAD indexes; 0 is off.
    WallDowelBarMinLength = 31,
    WallUpperSizeLargerColor = 32,
    WallHorzBarEndOption = 33,
    WallScheduleShowSAdd = 34,
    WallLegacyBendLength = 35,  ///< Moved into the length tables when a file is read.
    WallVertBarMinSpacing = 36, ///< 0: none.
    WallUpperSpacingNarrowerColor = 37,
    WallCheckListChangesOnly = 38,
    WallUpperThicknessDiffers = 39,
    WallShearEndOption = 40,
};

enum class GirderOption : int {
    GirderTopBarHookClearance = 1,
    GirderEndClearanceSame = 2, ///< Top and bottom bars share one end setting.
    GirderTopBarEndMode = 3,    ///< A `GirderEndMode`, like those of bottom and side bars.
    GirderBottomBarEndMode = 4,
    GirderTopBarAnchorLength = 5, ///< 0: automatic.
    GirderBottomBarAnchorLength = 6,
    GirderBottomBarHookClearance = 7,
    GirderSideBarEndMode = 8,
    GirderSideBarAnchorLength = 9,
    GirderSideBarHookClearance = 10,
    GirderMaxContinuousAngle = 11,
    GirderTopJointSeparation = 12,
    GirderBottomJointSeparation = 13,
    GirderDoubleAnchorJointLength = 14,
    GirderYLBarExtraLength = 15,
    GirderWidthBarSpacing = 16,
    GirderMainBarContinuitySpacing = 17,
    GirderEndFace = 18,
    GirderTopMiddleRatio = 19,    ///< Ratio.
    GirderMainTopEndRatio = 20,   ///< Ratio.
    GirderMinorTopEndRatio = 21,  ///< Ratio.
    GirderBottomEndRatio = 22,    ///< Ratio.
    GirderBottomMiddleRatio = 23, ///< Ratio.
    GirderHookAllSteps = 24,
    GirderStraightSmallSteps = 25,
    GirderZShapeExtraCover = 26,
    GirderSpanAngleTolerance = 27,
    GirderStepStirrupSameHeight = 28,
    GirderLapMethod = 29,       ///< 0 laps, 1 one coupler, 2 two couplers.
    GirderInitialOption30 = 30, ///< The start switch of the coupler adjustment.
    GirderInitialOption31 = 31, ///< Its end switch.
    GirderCouplerEndMinLength = 32,
    GirderJointMode = 33,            ///< 0 all at one place, -1 staggered by a lap, else by that much.
    GirderFirstStirrupDistance = 34, ///< Or `kHalfSpacing`.
    GirderStirrupEndRatio = 35,      ///< Ratio; -1.0 is the main bars' ratio, -2.0 twice the depth.
    GirderWidthBarHeight = 36,
    GirderWidthBarClearance = 37,
    GirderWidthBarDiameter = 38, ///< 0: the default.
    GirderRecognitionDistance = 39,
    GirderCrossStirrupDeduction = 40,
    GirderSectionScaleRatio = 41, ///< Ratio.
    GirderColumnEndSearchDistance = 42,
    GirderCutTopBarEnd = 43, ///< 0 anchorage, else a hook.
    GirderCutBottomBarEnd = 44,
    GirderCapBarMode = 45,   ///< 1 as the stirrups, 2 to 9 one in n, else a spacing.
    GirderExtraBarMode = 46, ///< Likewise.
    GirderCapBarEnds = 47,   ///< 0 no, else the ends are full over that many depths.
    GirderExtraBarEnds = 48,
    GirderTopJointCondition = 49, ///< 0 none, else a bar length in metres.
    GirderBottomJointCondition = 50,
    GirderCJStirrups = 51,     ///< 100 x count + (0 off, 1 by bottom lap, 2 by top lap).
    GirderCountTextScale = 52, ///< Ratio.
    GirderDoubleAnchorCoverOffset = 53,
    GirderWidthBarEndCount = 54, ///< Both counts are negated while the bars go by spacing.
    GirderWidthBarMiddleCount = 55,
    GirderCJSeparateLength = 56, ///< 0: off.
    GirderCJPourLater = 57,
    GirderLongBarPriority = 58,
    GirderCoverOffsetStepwise = 59,
    GirderWeakSwapRatios = 60,
    GirderLeftRightEnds = 61,
    GirderStirrupTagType = 62, ///< 0 ordinary, 1 multi-tag.
    GirderSplitTagsAtSteps = 63,
    GirderDrawingDimScale = 64,
    GirderSideBarTopLap = 65,
    GirderHalfLapAtCJ = 66,
};

enum class BalconyOption : int {
    BalconyUpturnLimit = 1,
    BalconyBeamLimit = 2,
    BalconyEndClearance = 3,
    BalconyReserved4 = 4,
    BalconyBeamLetter = 5,
    BalconyUpturnLetter = 6,
};

enum class OtherOption : int {
    SystemTagSettings = 1, ///< See `UsesSystemTagSettings`.
    OtherReserved2 = 2,
    ScanSplitFloorText = 3,
    ScanDimFromText = 4,
    BarCountMinSpacing = 5,  ///< See `GetBarCountMinSpacing`.
    OrderFitStartLength = 6, ///< 0: the order length.
    OrderFitStep = 7,
    DoubleAnchorJointInitial = 8,
    EqualizeSeparatedBars = 9,
    TagTextWidthRatio = 10,      ///< Ratio.
    TagShapeTextWidthRatio = 11, ///< Ratio.
    TagShapeSizeRatio = 12,      ///< Ratio.
    TagShapeTextSizeRatio = 13,  ///< Ratio.
    TagLayerByDiameter = 14,
    TagOffsetRatio = 15,  ///< Ratio.
    TagArcSizeRatio = 16, ///< Ratio.
    TagShowElementCount = 17,
    OtherReserved18 = 18,
    TagTextSize = 19, ///< Ratio; see `GetTagTextSize`.
};

// A group goes by the kind of member that it is for.
// clang-format off
constexpr MemberKind GroupOf(FootingOption) { return MemberKind::Mat; }
constexpr MemberKind GroupOf(SlabOption) { return MemberKind::Slab; }
constexpr MemberKind GroupOf(ColumnOption) { return MemberKind::Column; }
constexpr MemberKind GroupOf(WallOption) { return MemberKind::Wall; }
constexpr MemberKind GroupOf(GirderOption) { return MemberKind::Girder; }
constexpr MemberKind GroupOf(BalconyOption) { return MemberKind::Balcony; }
constexpr MemberKind GroupOf(OtherOption) { return MemberKind::Any; }
// clang-format on

template <class Key>
concept OptionKey = requires(Key key)
{
    GroupOf(key);
};

} // namespace kestrane
