/*
 * Works out where one line of text stands. The %% codes are replaced first, the result is measured
 * in a font of height 1, and the alignment then yields an origin and two axes that carry the
 * height, width factor, slant and flips. `AlignText` writes that origin back into the text, while
 * `TextWidth` needs only the decoding and measuring.
 */
#include "host/database/text_layout.h"

#include "host/database/plan_math.h"
#include "platform/text_metric.h"

namespace drafter {
namespace {

/// How far letters reach below the baseline, in text heights.
constexpr double kDescent = 1.0 / 3;

/// Replaces the %% codes, and notes the lines that they switch on.
void Decode(const QString& coded, TextLayout& layout)
{
    if (!coded.contains(u"%%")) {
        layout.text = coded;
        return;
    }
    // The two lists go by position: %%c is at 0 and gives Ø, %%d at 1 gives °.
    constexpr QStringView kCodes = u"cdp%";
    constexpr QStringView kSigns = u"Ø°±%";
    constexpr int kDigits = 3;
    for (qsizetype i = 0; i < coded.size(); ++i) {
        const QStringView rest = QStringView(coded).mid(i);
        // Without a code this is a null character, which matches no list and is no digit, so the
        // letter is copied as it is.
        const QChar code = rest.size() > 2 && rest.startsWith(u"%%") ? rest[2].toLower() : QChar();
        // "%%065" gives 65, the letter A. Digits that do not make a number, or make 0, leave the
        // text as written.
        const int number = code.isDigit() && rest.size() >= 2 + kDigits ? rest.mid(2, kDigits).toInt() : 0;
        if (kCodes.contains(code) || code == u'u' || code == u'o') {
            if (kCodes.contains(code))
                layout.text += kSigns[kCodes.indexOf(code)];
            // The flags hold for the whole line; a second %%u does not switch the first off.
            layout.underlined |= code == u'u';
            layout.overlined |= code == u'o';
            // With the loop's own step this passes the three characters of the code.
            i += 2;
        } else if (number > 0) {
            layout.text += QChar(number);
            i += 1 + kDigits;
        } else {
            layout.text += coded[i];
        }
    }
}

bool RunsBetweenPoints(const Text& text)
{
    return text.horizontal == HorizontalAlignment::Aligned || text.horizontal == HorizontalAlignment::Fit;
}

bool HangsOnAlignmentPoint(const Text& text)
{
    return !RunsBetweenPoints(text) &&
           (text.horizontal != HorizontalAlignment::Left || text.vertical != VerticalAlignment::Baseline);
}

/// The alignment point's share of the width.
double AnchorX(const Text& text)
{
    return text.horizontal == HorizontalAlignment::Left    ? 0
           : text.horizontal == HorizontalAlignment::Right ? 1
                                                           : 0.5;
}

/// The alignment point's height over the baseline, in text heights.
double AnchorY(const Text& text)
{
    // A horizontal Middle centres the height too, whatever the vertical alignment says.
    if (text.horizontal == HorizontalAlignment::Middle || text.vertical == VerticalAlignment::Middle)
        return 0.5;
    return text.vertical == VerticalAlignment::Top      ? 1
           : text.vertical == VerticalAlignment::Bottom ? -kDescent
                                                        : 0;
}

} // namespace

std::array<UcPoint, 4> TextLayout::Corners() const
{
    return {origin, origin + xAxis * advance, origin + xAxis * advance + yAxis, origin + yAxis};
}

TextLayout LayOutText(const Text& text)
{
    TextLayout layout;
    Decode(text.text, layout);
    layout.advance = kestrane::MeasureTextWidth(layout.text, 1);

    const double facing = text.backward ? -1 : 1;
    UcPoint along = Direction(text.rotation);
    double width = text.height * text.widthFactor;
    double height = text.height;
    UcPoint span = Flat(text.alignmentPoint - text.position);
    // The letters are stretched to fill the span: points 12 apart and an advance of 4 give a width
    // of 3. Aligned also derives the height, 4 at a width factor of 0.75, while Fit keeps its own.
    if (RunsBetweenPoints(text) && layout.advance > 0 && span.Length() > 0) {
        width = span.Normalize() / layout.advance;
        // `facing` comes in again in `xAxis` and cancels out, so the line runs towards the
        // alignment point for backward text too.
        along = span * facing;
        if (text.horizontal == HorizontalAlignment::Aligned && text.widthFactor > 0)
            height = width / text.widthFactor;
    }
    const UcPoint up = Perpendicular(along) * (text.upsideDown ? -height : height);
    layout.xAxis = along * (width * facing);
    // The slant shifts the top by tan(oblique) heights along the reading direction.
    layout.yAxis = up + along * (height * facing * std::tan(text.oblique));
    // Steps back from the alignment point by its share of the line. `up` serves here, not `yAxis`,
    // so that the slant does not move the origin.
    layout.origin =
        HangsOnAlignmentPoint(text)
            ? text.alignmentPoint - layout.xAxis * (layout.advance * AnchorX(text)) - up * AnchorY(text)
            : text.position;
    return layout;
}

Text ShownText(const AttributeDefinition& definition)
{
    Text text = definition;
    text.text = definition.tag;
    return text;
}

double TextWidth(const QString& text, double height, double widthFactor)
{
    TextLayout layout;
    Decode(text, layout);
    return kestrane::MeasureTextWidth(layout.text, height, widthFactor);
}

void AlignText(Text& text)
{
    // Other texts already start at `position`. The origin here does not depend on the old
    // `position`, so repeated calls agree.
    if (HangsOnAlignmentPoint(text))
        text.position = LayOutText(text).origin;
}

} // namespace drafter
