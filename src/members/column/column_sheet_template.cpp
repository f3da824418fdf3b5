// The template of the column rebar sheets, as this system ships it.

#include "members/column/column_sheet.h"

#include "records/ent_list.h"

#include <array>

namespace kestrane {

namespace {

/// Paper millimetres at scale 100.
constexpr double kUnit = 100;
constexpr double kSheetWidth = 170 * kUnit;
constexpr double kSheetHeight = 270 * kUnit;
constexpr double kElevationWidth = 100 * kUnit;
constexpr double kHeaderHeight = 15 * kUnit;
constexpr double kGap = 2 * kUnit;
/// Under the section cells: room for the title under the sheet.
constexpr double kTitleStrip = 25 * kUnit;
// Three equal blocks share the height between header and title strip: (270 - 15 - 25) / 3, about
// 76.7 paper millimetres each.
constexpr double kBlockHeight = (kSheetHeight - kHeaderHeight - kTitleStrip) / 3;
// Holds the four text rows of 6 with 2 to spare.
constexpr double kTextBand = 26 * kUnit;
constexpr double kLineHeight = 6 * kUnit;
constexpr double kTextHeight = 3 * kUnit;
constexpr double kTitleHeight = 5 * kUnit;
constexpr int kLineColor = 7;
constexpr int kTextColor = 3;
constexpr int kMiddleLeft = 4;
constexpr int kMiddleCentre = 5;

/// The rows of a section block, top to bottom.
constexpr std::array<const char16_t*, 4> kRowCaptions{u"층", u"단면", u"주근", u"대근"};

// The first corner is repeated at the end, so the outline has five points.
PointList Box(double left, double bottom, double right, double top)
{
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}, {left, bottom, 0}};
}

void AddText(UcEntList& list, const QString& text, const UcPoint& at, double height, int justification)
{
    list.AddText(text, at, height, justification, 0, QStringLiteral("Standard"), kTextColor);
}

/// Slot 1 at the bottom, the floor above at the top.
void DrawSectionBlock(UcEntList& list, int slot)
{
    const double bottom = kTitleStrip + (slot - 1) * kBlockHeight;
    const double left = kElevationWidth;
    // The cell lies above the text band, inset by the gap on each side. Its colour is how the
    // filling code finds it.
    list.AddPolyline(Box(left + kGap, bottom + kTextBand + kGap, kSheetWidth - kGap, bottom + kBlockHeight - kGap),
                     true, kSheetCellColor);
    list.AddLine({left, bottom + kTextBand, 0}, {kSheetWidth, bottom + kTextBand, 0}, kLineColor);
    list.AddLine({left, bottom, 0}, {kSheetWidth, bottom, 0}, kLineColor);
    for (int row = 0; row < static_cast<int>(kRowCaptions.size()); ++row) {
        // Row 0 is centred 4.5 paper millimetres under the band's top and row 3 at 22.5, which
        // leaves 3.5 above the block's bottom.
        const double y = bottom + kTextBand - kLineHeight * (row + 0.75);
        AddText(list, QString::fromUtf16(kRowCaptions[static_cast<std::size_t>(row)]), {left + kGap, y, 0},
                kTextHeight, kMiddleLeft);
        // Slot and row become the two digits of the placeholder, so "$23" is the hoop text of the
        // second slot. The row order must match the captions and the switch that fills them in.
        AddText(list, QStringLiteral("$%1%2").arg(slot).arg(row), {left + 14 * kUnit, y, 0}, kTextHeight,
                kMiddleLeft);
    }
}

} // namespace

// Builds the template from its bottom left corner. Colours and drawing order matter: the reader
// tells frame from cells by colour and slots by order.
void DrawColumnSheetTemplate(UcEntList& list)
{
    list.AddPolyline(Box(0, 0, kSheetWidth, kSheetHeight), true, kSheetFrameColor);
    // This cell reaches down to the sheet's bottom, through the title strip; the elevation's
    // placing keeps the strip free.
    list.AddPolyline(Box(0, 0, kElevationWidth, kSheetHeight - kHeaderHeight), true, kSheetCellColor);
    list.AddLine({0, kSheetHeight - kHeaderHeight, 0}, {kSheetWidth, kSheetHeight - kHeaderHeight, 0}, kLineColor);
    list.AddLine({kElevationWidth, kTitleStrip, 0}, {kElevationWidth, kSheetHeight - kHeaderHeight, 0},
                 kLineColor);
    AddText(list, QStringLiteral("$C"), {kSheetWidth / 2, kSheetHeight - kHeaderHeight / 2, 0}, kTitleHeight,
            kMiddleCentre);
    // The section cells share one left edge, so drawing slot 1 first makes it the first section
    // cell when they are read back.
    for (int slot = 1; slot <= 3; ++slot)
        DrawSectionBlock(list, slot);
}

} // namespace kestrane
