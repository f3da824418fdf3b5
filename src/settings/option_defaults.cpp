/*
 * Supplies the built-in values of the detailing options, one constant table per member group, and
 * tells how each value is coded. GetOptionDefaults picks the table, and GetValue turns a row into
 * a number, consulting the bar table only for rows coded Diameter. The other codings leave the
 * integer as it stands, so whoever reads a scaled option also needs its coding, from the row or
 * from GetOptionCoding. A new option with a special coding needs a row in its group's table, since
 * an unlisted key counts as Plain.
 */
#include "settings/option_defaults.h"

#include "rebar/bar_context.h"

#include <cstdlib>

namespace kestrane {
namespace {

using enum OptionCoding;

// A row without a third field takes the default coding of OptionDefault. Here only ChairL3Diameter
// names one: its 19 is a wish that GetValue replaces by the nearest diameter of the bar table,
// while lengths such as 150 and 200 are answered as written.
constexpr OptionDefault kFootingDefaults[] = {
    {FootingOption::ChairBarMultipliers, 11},
    {FootingOption::ChairL3Diameter, 19, Diameter},
    {FootingOption::ChairL3LengthAbove, 150},
    {FootingOption::ChairL3LengthBelow, 200},
    {FootingOption::FootingHeight, 800},
    {FootingOption::ArcCorrectionAngle, 5},
    {FootingOption::ArcStraightLength, 1000},
    {FootingOption::FootingReserved8, 2000},
    {FootingOption::FootingReserved9, 0},
    {FootingOption::MatShopEndOffset1, 50},
    {FootingOption::MatShopEndOffset2, -2},
    {FootingOption::MatShopEndOffset3, -2},
    {FootingOption::FootingBottomBarStraight, 0},
    {FootingOption::FootingTopBarThickness, 300},
    {FootingOption::BoundaryReinforcementMethod, 0},
};

// No row names a coding, so negative entries such as -998 and -1 reach the caller unchanged. Find
// a row by its key and not by its position: DeckLengthY1 and DeckLengthY2 stand after DeckLengthY4
// and several of the extras.
constexpr OptionDefault kSlabDefaults[] = {
    {SlabOption::SlabNeckAnchorMinLength, 0},
    {SlabOption::SlabReserved2, 0},
    {SlabOption::SlabStraightBars, 0},
    {SlabOption::SlabCutBars, 0},
    {SlabOption::SlabSingleSpan, 1},
    {SlabOption::SlabContinuityDistance, 1000},
    {SlabOption::SlabFirstBarDistance, 50},
    {SlabOption::SlabCutBarProjection, 150},
    {SlabOption::SlabTransitionDelta, 2000},
    {SlabOption::SlabTopBarThickness, 300},
    {SlabOption::DeckLengthX1, -998},
    {SlabOption::DeckLengthX2, -999},
    {SlabOption::DeckLengthX3, 35},
    {SlabOption::DeckLengthX4, 75},
    {SlabOption::DeckLengthY3, 35},
    {SlabOption::DeckLengthY4, 1025},
    {SlabOption::DeckExtraX1, 0},
    {SlabOption::DeckExtraX2, 0},
    {SlabOption::DeckExtraX3, 0},
    {SlabOption::DeckExtraX4, 0},
    {SlabOption::DeckExtraY3, 0},
    {SlabOption::DeckExtraY4, 0},
    {SlabOption::DeckLengthY1, -998},
    {SlabOption::DeckLengthY2, -999},
    {SlabOption::DeckExtraY1, 0},
    {SlabOption::DeckExtraY2, 0},
    {SlabOption::SlabTolerance1, 250},
    {SlabOption::SlabTolerance2, 500},
    {SlabOption::SlabStraightBarSizes, 0},
    {SlabOption::SlabSingleSpanBarSizes, 0},
    {SlabOption::SlabCutBarProjectionD13, -1},
    {SlabOption::SlabCutBarProjectionD16, -1},
    {SlabOption::SlabEdgeLineRange, 1000},
};

// Only ColumnDowelBarDiameter follows the bar table. The -2 of ColumnMaxClearSpacing and the -1 of
// ColumnHoopFirstClearance carry no Diameter coding, so they are answered exactly as written and
// callers must be ready for values below zero.
constexpr OptionDefault kColumnDefaults[] = {
    {ColumnOption::ColumnCouplerWorkHeight, 400},
    {ColumnOption::ColumnCouplerOffsetHeight, 400},
    {ColumnOption::ColumnRoofTieMethod, 0},
    {ColumnOption::ColumnAuxTieExtraLength, 10},
    {ColumnOption::ColumnMaxClearSpacing, -2},
    {ColumnOption::ColumnUpperSectionConsidered, 1},
    {ColumnOption::ColumnReserved7, 0},
    {ColumnOption::ColumnBeamCrossTieType, 1},
    {ColumnOption::ColumnDowelBarDiameter, 13, Diameter},
    {ColumnOption::ColumnDowelBarCount, 3},
    {ColumnOption::ColumnDowelBarLength1, 2000},
    {ColumnOption::ColumnDowelBarLength2, 0},
    {ColumnOption::ColumnFootingHoopSpacing, 300},
    {ColumnOption::ColumnFootingHoopTopCount, 2},
    {ColumnOption::ColumnRoofTopClearance, 40},
    {ColumnOption::ColumnSeismicHoopEndRatio, 0},
    {ColumnOption::ColumnHoopFirstClearance, -1},
    {ColumnOption::ColumnHoopTopClearance, 35},
    {ColumnOption::ColumnVerticalBarUpperFloor, 0},
    {ColumnOption::ColumnBeamCrossTieSpacing, 0},
    {ColumnOption::ColumnReserved24, 0},
    {ColumnOption::ColumnStirrupMultiTag, 0},
    {ColumnOption::ColumnSeismicHoopEndCount, 0},
    {ColumnOption::ColumnBeamCrossTieAlways, 0},
};

// Four rows are coded Diameter. Two of them hold -10, where the size is fitted to the bar table
// and the minus sign is kept, so the sign carries meaning of its own and must survive an edit.
// WallCrossBarSize and WallEndBarSize hold 0 without that coding; with it, GetValue would replace
// the 0 by the nearest real bar.
constexpr OptionDefault kWallDefaults[] = {
    {WallOption::WallHorzBarBottomClearance, 40},
    {WallOption::WallHorzBarTopClearance, 40},
    {WallOption::WallVertBarEndClearance1, 100},
    {WallOption::WallVertBarEndClearance2, 100},
    {WallOption::WallWidthBarDiameter, -10, Diameter},
    {WallOption::WallWidthBarSpacing, 1200},
    {WallOption::WallShearBarExtraLength, 10},
    {WallOption::WallCrossBarSize, 0},
    {WallOption::WallEndBarSize, 0},
    {WallOption::WallDoubleAnchorJointLength, 500},
    {WallOption::WallOption11, 40},
    {WallOption::WallVertBarBottomClearance, 50},
    {WallOption::WallScheduleShowUBar, 0},
    {WallOption::WallEndBarCount, 0},
    {WallOption::WallEndBarMode, 1},
    {WallOption::WallShopEndLength, 500},
    {WallOption::WallReserved17, -2},
    {WallOption::WallReserved18, 1000},
    {WallOption::WallClosedHorzBarLength, 2000},
    {WallOption::WallUBarMaxSpacing, 0},
    {WallOption::WallArcStraight, 1},
    {WallOption::WallMaxContinuousAngle, 15},
    {WallOption::WallVertBarUpperFloorOn, 1},
    {WallOption::WallDowelBarDiameter, -10, Diameter},
    {WallOption::WallSingleLayerThickness, 120},
    {WallOption::WallCrossBarMinSize, 13, Diameter},
    {WallOption::WallEndBarMinSize, 13, Diameter},
    {WallOption::WallVertBarUpperFloor, 0},
    {WallOption::WallChangeMarkColor, 0},
    {WallOption::WallDowelBarMinLength, 1000},
    {WallOption::WallUpperSizeLargerColor, 0},
    {WallOption::WallHorzBarEndOption, 0},
    {WallOption::WallScheduleShowSAdd, 0},
    {WallOption::WallLegacyBendLength, 0},
    {WallOption::WallVertBarMinSpacing, 0},
    {WallOption::WallUpperSpacingNarrowerColor, 0},
    {WallOption::WallCheckListChangesOnly, 0},
    {WallOption::WallUpperThicknessDiffers, 0},
    {WallOption::WallShearEndOption, 0},
};

// Ratios are whole numbers whose coding gives the scale: 25 in Hundredths is 0.25, 125 in
// Thousandths is 0.125, and 250 in Thousandths is again 0.25. Change value and coding together, as
// 250 in Hundredths would mean 2.5. GirderWidthBarDiameter is deliberately left without the
// Diameter coding here, so its 0 stays 0 and is not fitted to a bar.
constexpr OptionDefault kGirderDefaults[] = {
    {GirderOption::GirderTopBarHookClearance, 150},
    {GirderOption::GirderMaxContinuousAngle, 20},
    {GirderOption::GirderTopJointSeparation, 0},
    {GirderOption::GirderBottomJointSeparation, 1},
    {GirderOption::GirderDoubleAnchorJointLength, 500},
    {GirderOption::GirderYLBarExtraLength, 10},
    {GirderOption::GirderWidthBarSpacing, 1500},
    {GirderOption::GirderMainBarContinuitySpacing, 70},
    {GirderOption::GirderTopMiddleRatio, 30, Hundredths},
    {GirderOption::GirderMainTopEndRatio, 25, Hundredths},
    {GirderOption::GirderMinorTopEndRatio, 25, Hundredths},
    {GirderOption::GirderBottomEndRatio, 125, Thousandths},
    {GirderOption::GirderBottomMiddleRatio, 125, Thousandths},
    {GirderOption::GirderHookAllSteps, 1},
    {GirderOption::GirderStraightSmallSteps, 0},
    {GirderOption::GirderZShapeExtraCover, 50},
    {GirderOption::GirderSpanAngleTolerance, 10},
    {GirderOption::GirderStepStirrupSameHeight, 0},
    {GirderOption::GirderEndFace, 35},
    {GirderOption::GirderEndClearanceSame, 1},
    {GirderOption::GirderTopBarEndMode, 2},
    {GirderOption::GirderBottomBarEndMode, 2},
    {GirderOption::GirderTopBarAnchorLength, 0},
    {GirderOption::GirderBottomBarAnchorLength, 0},
    {GirderOption::GirderBottomBarHookClearance, 150},
    {GirderOption::GirderSideBarEndMode, 2},
    {GirderOption::GirderSideBarAnchorLength, 0},
    {GirderOption::GirderSideBarHookClearance, 150},
    {GirderOption::GirderLapMethod, 0},
    {GirderOption::GirderCouplerEndMinLength, 300},
    {GirderOption::GirderJointMode, 0},
    {GirderOption::GirderInitialOption30, 0},
    {GirderOption::GirderInitialOption31, 0},
    {GirderOption::GirderFirstStirrupDistance, 50},
    {GirderOption::GirderStirrupEndRatio, 250, Thousandths},
    {GirderOption::GirderWidthBarHeight, 80},
    {GirderOption::GirderWidthBarClearance, 160},
    {GirderOption::GirderWidthBarDiameter, 0},
    {GirderOption::GirderRecognitionDistance, 1500},
    {GirderOption::GirderCrossStirrupDeduction, 0},
    {GirderOption::GirderSectionScaleRatio, 60, Hundredths},
    {GirderOption::GirderColumnEndSearchDistance, 300},
    {GirderOption::GirderCutTopBarEnd, 0},
    {GirderOption::GirderCutBottomBarEnd, 0},
    {GirderOption::GirderCapBarMode, 1},
    {GirderOption::GirderExtraBarMode, 1},
    {GirderOption::GirderCapBarEnds, 0},
    {GirderOption::GirderExtraBarEnds, 0},
    {GirderOption::GirderTopJointCondition, 0},
    {GirderOption::GirderBottomJointCondition, 0},
    {GirderOption::GirderCJStirrups, 0},
    {GirderOption::GirderCountTextScale, 100, TruncatedHundredths},
    {GirderOption::GirderDoubleAnchorCoverOffset, 0},
    {GirderOption::GirderWidthBarEndCount, -2},
    {GirderOption::GirderWidthBarMiddleCount, -4},
    {GirderOption::GirderCJSeparateLength, 0},
    {GirderOption::GirderCJPourLater, 0},
    {GirderOption::GirderLongBarPriority, 1},
    {GirderOption::GirderCoverOffsetStepwise, 0},
    {GirderOption::GirderWeakSwapRatios, 0},
    {GirderOption::GirderLeftRightEnds, 0},
    {GirderOption::GirderStirrupTagType, 0},
    {GirderOption::GirderSplitTagsAtSteps, 0},
    {GirderOption::GirderDrawingDimScale, 100},
    {GirderOption::GirderSideBarTopLap, 0},
    {GirderOption::GirderHalfLapAtCJ, 0},
};

// No row names a coding, so GetValue answers these numbers as they stand, whatever the bar table
// holds.
constexpr OptionDefault kBalconyDefaults[] = {
    {BalconyOption::BalconyUpturnLimit, 400}, {BalconyOption::BalconyBeamLimit, 400},
    {BalconyOption::BalconyEndClearance, 50}, {BalconyOption::BalconyReserved4, 50},
    {BalconyOption::BalconyBeamLetter, 0},    {BalconyOption::BalconyUpturnLetter, 0},
};

// These belong to no single member group and are reached through MemberKind::Any. The tag ratios
// are in hundredths, so 75 is 0.75 and 100 is full size, but TagTextSize is in tenths, where 25
// would be 2.5.
constexpr OptionDefault kOtherDefaults[] = {
    {OtherOption::SystemTagSettings, 0},
    {OtherOption::OtherReserved2, 0},
    {OtherOption::ScanSplitFloorText, 1},
    {OtherOption::ScanDimFromText, 0},
    {OtherOption::BarCountMinSpacing, -999},
    {OtherOption::OrderFitStartLength, 0},
    {OtherOption::OrderFitStep, 500},
    {OtherOption::DoubleAnchorJointInitial, 500},
    {OtherOption::EqualizeSeparatedBars, 1},
    {OtherOption::TagTextWidthRatio, 75, Hundredths},
    {OtherOption::TagShapeTextWidthRatio, 100, Hundredths},
    {OtherOption::TagShapeSizeRatio, 45, Hundredths},
    {OtherOption::TagShapeTextSizeRatio, 40, Hundredths},
    {OtherOption::TagLayerByDiameter, 0},
    {OtherOption::TagOffsetRatio, 100, Hundredths},
    {OtherOption::TagArcSizeRatio, 90, Hundredths},
    {OtherOption::TagShowElementCount, 0},
    {OtherOption::OtherReserved18, 2},
    {OtherOption::TagTextSize, 0, Tenths},
};

} // namespace

// The bar table is asked at each call, so a Diameter default follows the table in force at that
// moment and should not be kept across a change of it.
int OptionDefault::GetValue() const
{
    if (coding != Diameter)
        return value;
    // The lookup takes the size without its sign, because a negative number would not lie near its
    // own bar: -10 is looked up as 10.
    const int diameter = GetBarTable().GetNearestDiameter(std::abs(value));
    // Puts the sign back. If the nearest bar to 10 is 10, a stored -10 gives -10; if it were 9,
    // the answer would be -9.
    return value < 0 ? -diameter : diameter;
}

// The span refers to constants that live as long as the program, so callers may keep it. Its
// values are the raw ones; diameters still have to go through GetValue.
std::span<const OptionDefault> GetOptionDefaults(MemberKind group)
{
    switch (group) {
    case MemberKind::Mat:
        return kFootingDefaults;
    case MemberKind::Slab:
        return kSlabDefaults;
    case MemberKind::Column:
        return kColumnDefaults;
    case MemberKind::Wall:
        return kWallDefaults;
    case MemberKind::Girder:
        return kGirderDefaults;
    case MemberKind::Balcony:
        return kBalconyDefaults;
    case MemberKind::Any:
        return kOtherDefaults;
    // Other kinds have no options here. The empty span lets callers loop over it without a check.
    default:
        return {};
    }
}

// Searches only the table of `group`, so a key must be passed together with the group it belongs
// to.
OptionCoding GetOptionCoding(MemberKind group, int key)
{
    for (const OptionDefault& option : GetOptionDefaults(group)) {
        if (option.key == key)
            return option.coding;
    }
    // Reached for an unlisted key and for a group without a table; the value is then taken as
    // unscaled.
    return Plain;
}

} // namespace kestrane
