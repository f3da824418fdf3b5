/*
 * Draws the section of a standard slab type or of the ramp: two spans side by side, the first
 * group of the type's row in the left one and the second in the right. The row comes from a local
 * letter table; DrawSpan draws slab, supports and caption and hands the bar codes to DrawBar,
 * which decodes them into lines. The picture's name is built here too, and the slab table finds
 * and inserts the drawing by it.
 */
#include "drafting/schedule_tables/slab_type_pictures.h"

#include "platform/strings.h"
#include "records/ent_list.h"
#include "settings/slab_letter_table.h"

namespace kestrane {
namespace {

constexpr double kSpanLength = 2400;
constexpr double kSlabDepth = 300;
constexpr double kSupportWidth = 300;
constexpr double kSupportDepth = 500;
constexpr double kSpanGap = 600;
constexpr double kCover = 50;
constexpr double kLayerPitch = 40;
constexpr double kCaptionHeight = 120;
constexpr int kConcreteColour = 8;
constexpr int kBarColour = 1;
constexpr int kTextColour = 7;
/// The ramp's bars run straight, top and bottom, as those of the fifth standard type.
constexpr int kRampPattern = 5;

/// Where along the span a bar of a position digit lies, as shares of the span.
struct BarRun {
    int unit;
    // A negative start marks a bar that is measured from the support's axis and repeated at both
    // supports.
    double from;
    double to;
    bool bent;
};

constexpr BarRun kRuns[] = {
    {1, 0, 1, false},     // through the span
    {2, 0.2, 0.8, false}, // in the middle
    {3, -0.3, 0.3, false}, // over the support, into the span
    {4, 0, 1, true},      // cranked up over the supports
    {6, -0.25, 0.25, false},
};

// The sign of a code picks the top or bottom face, the last two digits the run and the hundreds
// the layer. Code 102 is at the top in layer 1: y = 300 - (50 + 40) = 210, from 480 to 1920 right
// of `left`. A number without a run draws nothing.
void DrawBar(UcEntList& list, double left, int code, std::span<const double> supportsX)
{
    const int unit = std::abs(code) % 100;
    const int layer = std::abs(code) / 100;
    const bool top = code > 0;
    const auto run = std::ranges::find(kRuns, unit, &BarRun::unit);
    if (run == std::end(kRuns))
        return;
    const double inset = kCover + layer * kLayerPitch;
    const double y = top ? kSlabDepth - inset : inset;
    if (run->from < 0) {
        // One piece over each support.
        for (const double x : supportsX)
            list.AddLine({x + run->from * kSpanLength, y}, {x + run->to * kSpanLength, y}, kBarColour);
        return;
    }
    const double a = left + run->from * kSpanLength;
    const double b = left + run->to * kSpanLength;
    if (!run->bent) {
        list.AddLine({a, y}, {b, y}, kBarColour);
        return;
    }
    // A cranked bar uses both levels, so the code's sign has no effect. In layer 0 it lies at 250
    // for the first 600, falls to 50 over the next 150 and mirrors this at the far end.
    const double high = kSlabDepth - inset;
    const double low = inset;
    const double quarter = kSpanLength / 4;
    const PointList points{{a, high}, {a + quarter, high}, {a + quarter + kSlabDepth / 2, low},
                           {b - quarter - kSlabDepth / 2, low}, {b - quarter, high}, {b, high}};
    list.AddPolyline(points, false, kBarColour);
}

// `left` is the axis of the left support, so the slab reaches 150 beyond both axes. Its underside
// is at y = 0, with the supports below.
void DrawSpan(UcEntList& list, double left, const SlabLetterRow::Codes& codes, const QString& caption)
{
    const double right = left + kSpanLength;
    list.AddRectangle({left - kSupportWidth / 2, 0}, {right + kSupportWidth / 2, kSlabDepth}, kConcreteColour);
    for (const double x : {left, right})
        list.AddRectangle({x - kSupportWidth / 2, -kSupportDepth}, {x + kSupportWidth / 2, 0}, kConcreteColour);
    const double supports[] = {left, right};
    for (const int code : codes)
        if (code % 100 != 0)
            DrawBar(list, left, code, supports);
    list.AddText(caption, {(left + right) / 2, -kSupportDepth / 2}, kCaptionHeight, kMiddleCenter, 0, u"standard"_s,
                 kTextColour);
}

} // namespace

QString SlabTypePictureName(int standardType)
{
    if (standardType == kRampPicture)
        return u"TypeSlabRamp"_s;
    // Type 1 gives A and type 3 gives C. The ramp's number is no such offset and is tested before.
    return u"TypeSlab%1"_s.arg(QChar(u'A' + standardType - 1));
}

bool DrawSlabTypePicture(UcEntList& list, int standardType)
{
    SlabLetterTable table;
    const bool ramp = standardType == kRampPicture;
    const SlabLetterRow* row = table.AddStandardRow(ramp ? kRampPattern : standardType);
    if (!row)
        return false;
    // Puts the outer edge of the first support at x = 0. The slabs then cover 0 to 2700 and 3300
    // to 6000, with the gap of 600 between them.
    const double shift = kSupportWidth / 2;
    DrawSpan(list, shift, row->groups[0], u"단변"_s);
    DrawSpan(list, shift + kSpanLength + kSupportWidth + kSpanGap, row->groups[1], u"장변"_s);
    return true;
}

} // namespace kestrane
