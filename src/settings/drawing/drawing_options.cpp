#include "settings/drawing/drawing_environment.h"

#include "geometry/rounding.h"

namespace kestrane {
namespace {

constexpr double kRatioUnit = 100;
constexpr double kTextSizeUnit = 10;
constexpr int kRightClickUnit = 10;
/// Not 1, which meant something else in older files.
constexpr int kLocationComboOn = 11;

/// A building with this value under this key has drawing options of its own.
constexpr int kBuildingSwitchKey = 1;
constexpr int kBuildingSwitchOn = 100;

struct OptionRow {
    DrawingOption option;
    int value;
    int buildingKey = 0; ///< Of the building's option that can take its place.
};

constexpr OptionRow kOptions[] = {
    {DrawingOption::MinCountSpacing, 0},
    {DrawingOption::DotBarsRealSpacing, 1},
    {DrawingOption::TitleSheet, 3},
    {DrawingOption::TagScale, 100},
    {DrawingOption::TagTextWidth, 75, 10},
    {DrawingOption::TextWidth, 50},
    {DrawingOption::TagShapeSize, 45, 12},
    {DrawingOption::TagShapeTextSize, 40, 13},
    {DrawingOption::TagLayerByDiameter, 0, 14},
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
    {DrawingOption::TagOffsetRatio, 100, 15},
    {DrawingOption::TagArcSizeRatio, 90, 16},
    {DrawingOption::TagEditMultiAlways, 0},
    {DrawingOption::TagReactor, 1},
    {DrawingOption::SiteListMode, 0},
    {DrawingOption::WarnModifiedSchedule, 0},
    {DrawingOption::ShowTagShapeCount, 0, 17},
    {DrawingOption::RecolorWhiteTagsOnly, 0},
    {DrawingOption::TagShapeTextWidth, 100, 11},
    {DrawingOption::PreviewWithViewer, 0},
    {DrawingOption::ShowSelectedCount, 1},
    {DrawingOption::ObjectManagerIndex, 0},
    {DrawingOption::BarWindowLocationCombo, 0},
    {DrawingOption::Reserved39, 2},
    {DrawingOption::TagTextSize, 0, 19},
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

std::optional<int> DrawingEnvironment::GetBuildingValue(DrawingOption option) const
{
    const auto row = std::ranges::find(kOptions, option, &OptionRow::option);
    if (row == std::end(kOptions) || row->buildingKey == 0 || !buildingOptions)
        return {};
    const OptionTable* building = buildingOptions();
    if (!building || building->GetInt(kBuildingSwitchKey) != kBuildingSwitchOn)
        return {};
    return building->GetInt(row->buildingKey);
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

void DrawingEnvironment::SetRatio(DrawingOption option, double ratio)
{
    SetInt(option, RoundToInt(ratio * kRatioUnit));
}

MouseMode DrawingEnvironment::GetMouseMode() const
{
    const int digits = GetInt(DrawingOption::MouseMode);
    return {.rightClick = digits / kRightClickUnit != 0, .doubleClick = digits % kRightClickUnit != 0};
}

void DrawingEnvironment::SetMouseMode(MouseMode mode)
{
    SetInt(DrawingOption::MouseMode, mode.rightClick * kRightClickUnit + mode.doubleClick);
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
    return GetDefaultTagTextSize(GetBuildingValue(DrawingOption::TagTextSize) ? PaperSize::TitleSheet
                                                                              : sheet);
}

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

double DrawingEnvironment::GetPaperScaleFactor() const
{
    const PaperSize sheet = GetTitleSheet();
    if (sheet == PaperSize::A2)
        return GetPaperDimensions(PaperSize::A2).width / GetPaperDimensions(PaperSize::A1).width;
    return sheet == PaperSize::A3 ? 0.5 : 1.0;
}

} // namespace kestrane
