/*
 * Draws a slab pattern as two sections, one above the other, from the bar codes of each span. A
 * code's sign chooses the face, its last digit the bar's shape and its hundreds the colour.
 * DrawPanel walks the codes of one span, stacks the bars inward from their face and leaves each
 * shape to DrawBar. The entry points for standard types, decks and ramps differ only in where
 * their codes come from; DrawSlabBarCodes clears the canvas and draws both panels.
 */
#include "dialogs/member-settings/lists/slab/slab_type_picture.h"

#include "platform/strings.h"
#include "records/canvas/canvas.h"

namespace kestrane {
namespace {

using Codes = SlabLetterRow::Codes;

// Picture units: a span of 100 between supports 8 wide, in a slab 16 deep.
constexpr double kSpan = 100;
constexpr double kSupport = 8;
// Also the height drawn for the supports under the slab, so one panel is 44 units high.
constexpr double kDepth = 22;
// From the slab's face to its outermost bar; further layers follow inward at kBarGap.
constexpr double kCover = 3;
constexpr double kBarGap = 2.6;
constexpr double kPanelGap = 22;
constexpr double kTextHeight = 3.2;

constexpr int kConcreteColour = 8;
constexpr int kMainBarColour = 1;
constexpr int kZoneBarColour = 4;
constexpr int kThroughBarColour = 3;
constexpr int kTextColour = 7;

// What the digits of a bar code say about the bar's shape.
enum class BarShape { Straight, Bent, Middle, OverSupports, Through };

BarShape ShapeOf(int code)
{
    // The remainder keeps the sign of the code, so -3 % 10 is -3 and abs is needed to reach 3.
    // Digits without a case of their own draw a straight bar.
    switch (std::abs(code % 10)) {
    case 2: return BarShape::Bent;
    case 3: return BarShape::Middle;
    case 4: return BarShape::OverSupports;
    case 6: return BarShape::Through;
    default: return BarShape::Straight;
    }
}

int ColourOf(int code)
{
    // 4 has hundreds 0 and gets the zone colour, 201 the through colour, and -101 the main colour.
    switch (std::abs(code / 100)) {
    case 0: return kZoneBarColour;
    case 2: return kThroughBarColour;
    default: return kMainBarColour;
    }
}

struct Panel {
    KtDrawLib& canvas;
    double top; // of the slab
    QChar span; // 'X' or 'Y'
};

// Heights grow upwards, so the bottom lies at top minus depth. The slab runs from -8 to 108, with
// the supports hanging below it at both ends.
void DrawConcrete(const Panel& panel)
{
    const double bottom = panel.top - kDepth;
    panel.canvas.AddRectangle({-kSupport, bottom}, {kSpan + kSupport, panel.top}, kConcreteColour);
    for (const double x : {-kSupport, kSpan})
        panel.canvas.AddRectangle({x, bottom - kDepth}, {x + kSupport, bottom}, kConcreteColour);
    panel.canvas.AddText({-kSupport - 2, panel.top + 3}, panel.span == u'X' ? u"단변 (X)"_s : u"장변 (Y)"_s,
                         kTextHeight, kTextColour);
}

// The bar lies at level; otherLevel matters only to a bent bar, which crosses to it in mid-span.
void DrawBar(const Panel& panel, int code, double level, double otherLevel, const QString& label)
{
    KtDrawLib& canvas = panel.canvas;
    const int colour = ColourOf(code);
    const double zone = kSpan / 4;
    switch (ShapeOf(code)) {
    case BarShape::Straight: canvas.AddLine({0, level}, {kSpan, level}, colour); break;
    case BarShape::Through:
        canvas.AddLine({-kSupport - 4, level}, {kSpan + kSupport + 4, level}, colour);
        break;
    case BarShape::Middle: canvas.AddLine({zone, level}, {kSpan - zone, level}, colour); break;
    case BarShape::OverSupports:
        canvas.AddLine({-kSupport / 2, level}, {zone, level}, colour);
        canvas.AddLine({kSpan - zone, level}, {kSpan + kSupport / 2, level}, colour);
        break;
    case BarShape::Bent:
        // With a zone of 25 the bar leaves its level at 20, reaches the other at 30, leaves that
        // at 70 and is back at 80.
        canvas.AddPolylineOfPoints({{-kSupport / 2, level},
                                    {zone * 0.8, level},
                                    {zone * 1.2, otherLevel},
                                    {kSpan - zone * 1.2, otherLevel},
                                    {kSpan - zone * 0.8, level},
                                    {kSpan + kSupport / 2, level}},
                                   false, colour);
        break;
    }
    // Lowered by half the text height to centre the label on its bar, at x = 114, clear of through
    // bars that end at 112.
    canvas.AddText({kSpan + kSupport + 6, level - kTextHeight / 2}, label, kTextHeight * 0.8, colour);
}

void DrawPanel(const Panel& panel, const Codes& codes)
{
    DrawConcrete(panel);
    int above = 0;
    int below = 0;
    const double topLevel = panel.top - kCover;
    const double bottomLevel = panel.top - kDepth + kCover;
    for (int i = 0; i < SlabLetterRow::kBarsPerGroup; ++i) {
        const int code = codes[i];
        // Skips empty slots, and any code whose last two digits are 0.
        if (code % 100 == 0)
            continue;
        // Numbered by slot, not by bars drawn: if slot 1 is empty, X1 is followed by X3.
        const QString label = u"%1%2"_s.arg(panel.span).arg(i + 1);
        // In the upper panel the top bars lie at -3, then -5.6, and the bottom bars at -19, then
        // -16.4. The level passed for bending is the outermost one of the opposite face, whatever
        // is stacked there.
        if (code > 0)
            DrawBar(panel, code, topLevel - kBarGap * above++, bottomLevel, label);
        else
            DrawBar(panel, code, bottomLevel + kBarGap * below++, topLevel, label);
    }
}

} // namespace

void DrawSlabBarCodes(KtDrawLib& canvas, const Codes& shortSpan, const Codes& longSpan)
{
    canvas.RemoveAll();
    DrawPanel({canvas, 0, u'X'}, shortSpan);
    // The second panel starts at -66: 44 for the first panel and a gap of 22.
    DrawPanel({canvas, -kDepth * 2 - kPanelGap, u'Y'}, longSpan);
}

void DrawSlabStandardType(KtDrawLib& canvas, int standardType)
{
    // A temporary table supplies the row, so no building's letters are touched. It must live until
    // the codes are drawn.
    SlabLetterTable table;
    const SlabLetterRow* row = table.AddStandardRow(standardType);
    if (!row) {
        canvas.RemoveAll();
        return;
    }
    DrawSlabBarCodes(canvas, row->groups[0], row->groups[1]);
}

void DrawDeckSlab(KtDrawLib& canvas)
{
    // Top and bottom connecting bars, and top and bottom added bars.
    constexpr Codes deck = {101, -101, 4, -3};
    // Gives two straight bars, a top bar over the supports and a bottom bar in mid-span, numbered
    // 1 to 4. Any further slots are zero and skipped.
    DrawSlabBarCodes(canvas, deck, deck);
}

void DrawRampSlab(KtDrawLib& canvas)
{
    // The last digit 1 makes both bars straight; the hundreds only give them the through colour.
    constexpr Codes ramp = {201, -201};
    DrawSlabBarCodes(canvas, ramp, ramp);
}

} // namespace kestrane
