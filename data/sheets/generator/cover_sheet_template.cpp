/*
 * Adds the cover sheet's entities to the list, from the sheet's edge inwards to the cover's name.
 * DrawCoverSheetTemplate sets the frame layer and draws the borders, and DrawStrip then divides
 * the strip by kFields. AddText switches to the text layer and back, so the lines drawn between
 * texts rely on the frame layer being current.
 */
#include "cover_sheet_template.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"

#include <QString>

#include <array>

namespace kestrane {
namespace {

// A1 at 1/100: every paper millimetre is 100 drawing units.
constexpr double kSheetWidth = 84100;
constexpr double kSheetHeight = 59400;
constexpr double kBindingMargin = 2500;
constexpr double kMargin = 1000;
constexpr double kStripHeight = 6000;
constexpr double kLabelWidth = 4000;
constexpr double kLabelText = 450;
constexpr double kFieldText = 700;
constexpr double kCoverText = 2500;
constexpr int kFrameColor = 7;
constexpr int kRuleColor = 8;
constexpr int kTextColor = 7;
constexpr int kPlaceholderColor = 3;
constexpr int kMiddleLeft = 4;

const QString kFrameLayer = QStringLiteral("LK_SHEET");
const QString kTextLayer = QStringLiteral("LK_SHEET_TEXT");

// A width of 0 means the rest of the strip, so only one field may have it; two would each get the
// whole rest.
struct Field {
    const char16_t* label;
    const char16_t* placeholder;
    double width;
};

// The strip from left to right; the project takes what the others leave.
constexpr std::array kFields{
    Field{u"PROJECT", u"$1", 0},
    Field{u"REVISION", u"$3", 14000},
    Field{u"DATE", u"$4", 18000},
};

void AddText(UcEntList& list, const QString& text, double x, double y, double height, int justification,
             int color)
{
    list.current.layer = kTextLayer;
    list.AddText(text, {x, y, 0}, height, justification, 0, QStringLiteral("standard"), color);
    list.current.layer = kFrameLayer;
}

void DrawStrip(UcEntList& list, double left, double right)
{
    const double bottom = kMargin;
    const double top = kMargin + kStripHeight;
    const double middle = (top + bottom) / 2;
    list.AddLine({left, top, 0}, {right, top, 0}, kFrameColor);
    double fixed = 0;
    for (const Field& field : kFields)
        fixed += field.width;
    double x = left;
    for (const Field& field : kFields) {
        // The strip runs from 2500 to 83100. Of its 80600 the fixed fields take 32000, which
        // leaves 48600 for the project.
        const double width = field.width > 0 ? field.width : right - left - fixed;
        AddText(list, QString::fromUtf16(field.label), x + 400, middle, kLabelText, kMiddleLeft, kTextColor);
        list.AddLine({x + kLabelWidth, top, 0}, {x + kLabelWidth, bottom, 0}, kRuleColor);
        AddText(list, QString::fromUtf16(field.placeholder), x + kLabelWidth + 600, middle, kFieldText,
                kMiddleLeft, kPlaceholderColor);
        x += width;
        // The fields end at 51100, 65100 and 83100; the last of these is the frame's own edge,
        // which is already drawn.
        if (x < right)
            list.AddLine({x, top, 0}, {x, bottom, 0}, kFrameColor);
    }
}

} // namespace

void DrawCoverSheetTemplate(UcEntList& list)
{
    list.current.layer = kFrameLayer;
    list.AddRectangle({0, 0, 0}, {kSheetWidth, kSheetHeight, 0}, kFrameColor);
    const double left = kBindingMargin;
    const double right = kSheetWidth - kMargin;
    list.AddRectangle({left, kMargin, 0}, {right, kSheetHeight - kMargin, 0}, kFrameColor);
    DrawStrip(list, left, right);
    // Halfway between the strip's top at 7000 and the frame's top at 58400, so 32700.
    const double coverMiddle = (kSheetHeight - kMargin + kMargin + kStripHeight) / 2;
    AddText(list, QStringLiteral("$2"), (left + right) / 2, coverMiddle, kCoverText, kMiddleCenter,
            kPlaceholderColor);
}

} // namespace kestrane
