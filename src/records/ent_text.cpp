/*
 * Measures text records and builds the boxes they fill. Widths come from the installed measurer
 * or, without one, from the platform metric, and both the size and the box of a record go through
 * MeasureEntText. The measurer and the host flag are shared by the whole process.
 */
#include "records/ent_text.h"

#include "geometry/outlines.h"
#include "platform/text_metric.h"

#include <utility>

namespace kestrane {
namespace {

constexpr int kKeypadColumns = 3;

TextMeasurer installedMeasurer;
bool hostMeasuring = false;

/// The drawing's codes for signs, and the signs that the host draws for them.
constexpr std::pair<QStringView, QStringView> kTextCodes[] = {
    {u"%%C", u"ø"}, {u"%%c", u"ø"}, {u"%%P", u"±"}, {u"%%p", u"±"},
    {u"%%D", u"˚"}, {u"%%d", u"˚"}, {u"%%%", u"%"}, {u"º", u"˚"},
};

PointList MakeTextBox(const TextInfo& text)
{
    // A z other than 0 is taken as the width, and nothing is measured.
    const double width = text.point.z != 0 ? text.point.z : MeasureEntText(text);
    // Justifications run like a keypad from 1 at the lower left to 9 at the upper right. For 5,
    // column and row are both 1, so the corner lies half the width to the left and half the height
    // below.
    const int column = (text.justification + kKeypadColumns - 1) % kKeypadColumns;
    const int row = (text.justification - 1) / kKeypadColumns;
    const UcPoint corner(text.point.x - column * width / 2, text.point.y - row * text.height / 2);
    PointList box = MakeRectPolygon(corner, corner + UcPoint(width, text.height));
    if (text.rotation != 0)
        RotatePointList(box, text.point, text.rotation);
    return box;
}

} // namespace

TextMeasurer InstallTextMeasurer(TextMeasurer measurer)
{
    return std::exchange(installedMeasurer, std::move(measurer));
}

HostTextMeasuring::HostTextMeasuring() : wasOn_(std::exchange(hostMeasuring, true)) {}

HostTextMeasuring::~HostTextMeasuring()
{
    // Restoring the former state, not just false, lets these objects nest.
    hostMeasuring = wasOn_;
}

bool HostTextMeasuring::IsOn()
{
    return hostMeasuring;
}

double MeasureEntText(TextInfo text)
{
    text.text.replace(u'1', u'2');
    return installedMeasurer ? installedMeasurer(text)
                             : MeasureTextWidth(text.text, text.height, text.widthFactor);
}

std::optional<TextSize> GetTextRecordSize(const UcEnt& ent)
{
    const std::optional<TextInfo> text = ReadText(ent);
    return text ? std::optional(TextSize{MeasureEntText(*text), text->height}) : std::nullopt;
}

QString ResolveTextCodes(QString text)
{
    for (const auto& [code, sign] : kTextCodes)
        text.replace(code.toString(), sign.toString());
    return text;
}

PointList GetTextRecordBox(const UcEnt& ent)
{
    const std::optional<TextInfo> text = ReadText(ent);
    return text ? MakeTextBox(*text) : PointList();
}

void SetTextHeight(UcEnt& ent, double height, bool recenter)
{
    if (ent.numbers.IsEmpty())
        return;
    // The height goes in before the text is read, so the box below has the new size.
    ent.numbers[0] = height;
    std::optional<TextInfo> text = ReadText(ent);
    if (!recenter || !text || text->justification == kMiddleCenter)
        return;
    const PointList box = MakeTextBox(*text);
    // Opposite corners give the centre, whatever the rotation.
    text->point = GetMidPoint(box[0], box[2]);
    text->justification = kMiddleCenter;
    SetText(ent, *text);
}

} // namespace kestrane
