/*
 * Reads and writes the numbered options as integers and converts them to ratios, text sizes and
 * flags. Each read first asks the current building for a value of its own, and takes the
 * environment's option when there is none. Writes go to the environment alone, so while a building
 * overrides an option, the value just set is not the one read back.
 */
#include "settings/drawing/drawing_environment.h"

#include "geometry/rounding.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

// A double, so that dividing an integer option keeps the fraction: 75 gives 0.75 and not 0.
constexpr double kRatioUnit = 100;
constexpr double kTextSizeUnit = 10;
constexpr int kRightClickUnit = 10;
/// Not 1, which meant something else in older files.
constexpr int kLocationComboOn = 11;

struct OptionRow {
    DrawingOption option;
    int value;
    std::optional<OtherOption> buildingKey{}; ///< The building's option that can take its place.
};

// Values are in stored units: 75 for TagTextWidth means 0.75. The building's option must use the
// same unit, since GetBuildingValue hands its number on unconverted.
constexpr OptionRow kOptions[] = {
    {DrawingOption::MinCountSpacing, 0},
    {DrawingOption::DotBarsRealSpacing, 1},
    {DrawingOption::TitleSheet, 3},
    {DrawingOption::TagScale, 100},
    {DrawingOption::TagTextWidth, 75, OtherOption::TagTextWidthRatio},
    {DrawingOption::TextWidth, 50},
    {DrawingOption::TagShapeSize, 45, OtherOption::TagShapeSizeRatio},
    {DrawingOption::TagShapeTextSize, 40, OtherOption::TagShapeTextSizeRatio},
    {DrawingOption::TagLayerByDiameter, 0, OtherOption::TagLayerByDiameter},
    {DrawingOption::AskUnknownGrade, 1},
    {DrawingOption::TextMeasureRatio, 131},
    {DrawingOption::MultiBarOffsetRatio, 75},
    {DrawingOption::MultiBarMarkRatio, 225},
    {DrawingOption::ColumnDetailRatio, 150},
    {DrawingOption::TagTextFont, 3},
    {DrawingOption::TagShapeTextFont, 4},
    {DrawingOption::MouseMode, 11},
    {DrawingOption::DynamicInputOff, 1},
    {DrawingOption::BarCountWarning, 1000},
    {DrawingOption::WallAddedBarDisplay, 1},
    {DrawingOption::WallDbCheck, 1},
    {DrawingOption::ShortcutMenu, 11},
    {DrawingOption::HatchTransparency, 65},
    {DrawingOption::GroupTagShapes, 1},
    {DrawingOption::ScheduleMemberAttribute, 0},
    {DrawingOption::TagOffsetRatio, 100, OtherOption::TagOffsetRatio},
    {DrawingOption::TagArcSizeRatio, 90, OtherOption::TagArcSizeRatio},
    {DrawingOption::TagEditMultiAlways, 0},
    {DrawingOption::TagReactor, 1},
    {DrawingOption::SiteListMode, 0},
    {DrawingOption::WarnModifiedSchedule, 0},
    {DrawingOption::ShowTagShapeCount, 0, OtherOption::TagShowElementCount},
    {DrawingOption::RecolorWhiteTagsOnly, 0},
    {DrawingOption::TagShapeTextWidth, 100, OtherOption::TagShapeTextWidthRatio},
    {DrawingOption::PreviewWithViewer, 0},
    {DrawingOption::ShowSelectedCount, 1},
    {DrawingOption::ObjectManagerIndex, 0},
    {DrawingOption::BarWindowLocationCombo, 0},
    {DrawingOption::Reserved39, 2},
    {DrawingOption::TagTextSize, 0, OtherOption::TagTextSize},
    {DrawingOption::ResetImeEnglish, 0},
};

DrawingOption WidthOption(TextUse use)
{
    switch (use) {
    case TextUse::Tag:
        return DrawingOption::TagTextWidth;
    case TextUse::TagShape:
        return DrawingOption::TagShapeTextWidth;
    default:
        return DrawingOption::TextWidth;
    }
}

} // namespace

void DrawingEnvironment::SetDefaultOptions(bool overwrite)
{
    for (const OptionRow& row : kOptions)
        options.AddInt(row.option, row.value, overwrite);
}

// A building's value counts only if the option has a building key, useBuildingOptions is on, some
// settings are current, and these do not use the system's tag settings. TagTextWidth can thus be
// overridden, while TextWidth cannot.
std::optional<int> DrawingEnvironment::GetBuildingValue(DrawingOption option) const
{
    const auto row = std::ranges::find(kOptions, option, &OptionRow::option);
    if (row == std::end(kOptions) || !row->buildingKey || !useBuildingOptions)
        return {};
    const StdSettingsDB* building = GetCurrentSettings();
    if (!building || building->UsesSystemTagSettings())
        return {};
    // This may be 0, which still replaces the environment's value.
    return building->Get(*row->buildingKey);
}

int DrawingEnvironment::GetInt(DrawingOption option) const
{
    return GetBuildingValue(option).value_or(options.GetInt(option));
}

double DrawingEnvironment::GetRatio(DrawingOption option) const
{
    return GetInt(option) / kRatioUnit;
}

void DrawingEnvironment::SetBool(DrawingOption option, bool on)
{
    SetInt(option, on && option == DrawingOption::BarWindowLocationCombo ? kLocationComboOn : on);
}

// Rounds because the product may fall just short: 0.29 * 100 is slightly below 29 in floating
// point, and cutting it off would store 28.
void DrawingEnvironment::SetRatio(DrawingOption option, double ratio)
{
    SetInt(option, RoundToInt(ratio * kRatioUnit));
}

// The option holds two decimal digits, tens for the right click and units for the double click: 11
// turns both on, 10 only the right click, 1 only the double click.
MouseMode DrawingEnvironment::GetMouseMode() const
{
    const int digits = GetInt(DrawingOption::MouseMode);
    return {.rightClick = digits / kRightClickUnit != 0, .doubleClick = digits % kRightClickUnit != 0};
}

double DrawingEnvironment::GetTextWidthFactor(TextUse use) const
{
    return GetRatio(WidthOption(use));
}

void DrawingEnvironment::SetTextWidthFactor(TextUse use, double factor)
{
    SetRatio(WidthOption(use), factor);
}

PaperSize DrawingEnvironment::GetTitleSheet() const
{
    return PaperSize{GetInt(DrawingOption::TitleSheet)};
}

double DrawingEnvironment::GetTagTextSize(PaperSize sheet) const
{
    if (const int size = GetInt(DrawingOption::TagTextSize); size != 0)
        return size / kTextSizeUnit;
    // Reached when the size is 0. If that 0 came from the building, the given sheet is ignored and
    // the title sheet decides; the test asks whether the building has a value, not whether it is
    // nonzero.
    return GetDefaultTagTextSize(GetBuildingValue(DrawingOption::TagTextSize) ? PaperSize::TitleSheet
                                                                              : sheet);
}

// With A1 as the title sheet, both TitleSheet and A0 give 2.5.
double DrawingEnvironment::GetDefaultTagTextSize(PaperSize sheet) const
{
    // A0 has no size of its own.
    if (sheet == PaperSize::TitleSheet || sheet == PaperSize::A0)
        sheet = GetTitleSheet();
    return sheet == PaperSize::A1 ? 2.5 : sheet == PaperSize::A2 ? 2.3 : 2.0;
}

void DrawingEnvironment::SetTagTextSize(double size)
{
    SetInt(DrawingOption::TagTextSize, RoundToInt(size * kTextSizeUnit));
}

// Only A2 is worked out from the paper widths; a sheet other than A2 and A3, A0 included, counts
// as full size.
double DrawingEnvironment::GetPaperScaleFactor() const
{
    const PaperSize sheet = GetTitleSheet();
    if (sheet == PaperSize::A2)
        return GetPaperDimensions(PaperSize::A2).width / GetPaperDimensions(PaperSize::A1).width;
    return sheet == PaperSize::A3 ? 0.5 : 1.0;
}

} // namespace kestrane
