/*
 * Draws a small picture of a footing type: its plan about the origin, a section below it and
 * dimension lines, or a single word where there is nothing to measure. `DrawPreview` picks the
 * case and first has `ChooseTextHeight` find the drawing size of a 14-pixel text. That unit is
 * handed to the other functions, which size supports, gaps and overhangs by it, so these look
 * alike for large and small footings while the outlines keep true proportions.
 */
#include "schedule/footing_preview.h"

#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "schedule/footing_type.h"

namespace kestrane {
namespace {

constexpr int kTextPixels = 14;
constexpr double kWordHeight = 10;
constexpr UcPoint kWordRoom(30, 30);

// In text heights.
constexpr double kSupportHalfWidth = 1.25;
constexpr double kSupportHeight = 2.25;
constexpr double kBreakOverhang = 2;
constexpr double kDimensionGap = 0.75;
constexpr double kDimensionDistance = 1.75;
constexpr double kSketchMargins = 5;

void DrawWord(KtDrawLib& canvas, const QString& word)
{
    canvas.AddText({}, word, kWordHeight, kCanvasWhite, 0, Keypad::MiddleCentre);
    // Room of 60 by 60 about the middle keeps a word 10 high from filling the picture when it is
    // fitted.
    canvas.GrowExtents(-kWordRoom);
    canvas.GrowExtents(kWordRoom);
}

// Text height and margins depend on each other, so it is worked out twice: first for the bare
// footing, then with margins of five such heights added. An isolated footing of 2000 by 3000, 600
// deep, is 600 + 3000 + 1000 = 4600 high, the last part being the gap between plan and section.
double ChooseTextHeight(const KtDrawLib& canvas, const QRect& target, const MbFootType& type)
{
    const double plan = type.kind == FootingKind::Isolated ? type.ly : 1.25 * type.lx;
    const double height = type.depth + plan + 0.5 * type.lx;
    const double margins =
        kSketchMargins * canvas.PixelsToDrawingUnits(kTextPixels, target, type.lx, height, 0);
    return canvas.PixelsToDrawingUnits(kTextPixels, target, type.lx + margins, height + margins, 0);
}

/// `side` is 1 for the left of the line from `a` to `b`, and -1 for its right.
void DrawDimension(KtDrawLib& canvas, UcPoint a, UcPoint b, int side, double unit, int colour)
{
    // The dimension takes its colour from the canvas, which must have its former one back for what
    // is drawn next.
    const int before = std::exchange(canvas.currentColour, colour);
    canvas.AddDimensionOffset(a, b, side * kDimensionGap * unit, kDimensionDistance * unit, u"#"_s, unit);
    canvas.currentColour = before;
}

void DrawIsolatedPlan(KtDrawLib& canvas, const UcPoint& corner, double unit)
{
    // The column is a symbol, 2.5 text heights wide, and not to scale.
    const UcPoint column(kSupportHalfWidth * unit, kSupportHalfWidth * unit);
    canvas.AddRectangle(-corner, corner, kCanvasYellow);
    canvas.AddRectangle(-column, column, kCanvasWhite);
    DrawDimension(canvas, {corner.x, -corner.y}, corner, -1, unit, kCanvasGrey);
}

void DrawStripPlan(KtDrawLib& canvas, const UcPoint& corner, double unit)
{
    const double wall = kSupportHalfWidth * unit;
    // A strip runs on, so it has no end edges. Grey lines reaching past its sides show where it is
    // cut.
    const double reach = corner.x + kBreakOverhang * unit;
    for (const int side : {-1, 1}) {
        canvas.AddLine({side * corner.x, -corner.y}, {side * corner.x, corner.y}, kCanvasYellow);
        canvas.AddLine({side * wall, -corner.y}, {side * wall, corner.y}, kCanvasWhite);
        canvas.AddLine({-reach, side * corner.y}, {reach, side * corner.y}, kCanvasGrey);
    }
}

void DrawFootingSection(KtDrawLib& canvas, double half, double top, double bottom, double unit)
{
    for (const int side : {-1, 1}) {
        const double support = side * kSupportHalfWidth * unit;
        // Each half leaves the top open between the support's faces, so support and footing read
        // as one body.
        canvas.AddPolylineOfPoints(
            {{support, top + kSupportHeight * unit}, {support, top}, {side * half, top}}, false,
            kCanvasYellow);
    }
    canvas.AddPolylineOfPoints({{-half, top}, {-half, bottom}, {half, bottom}, {half, top}}, false,
                               kCanvasYellow);
    DrawDimension(canvas, {half, bottom}, {half, top}, -1, unit, kCanvasWhite);
    // Leaves a text height free at the left and below, where no dimension widens the picture.
    canvas.GrowExtents(UcPoint(-half - unit, bottom - unit));
}

} // namespace

void DrawPreview(KtDrawLib& canvas, const QRect& target, const MbFootType& type)
{
    const bool isolated = type.kind == FootingKind::Isolated;
    if (type.kind == FootingKind::Mat)
        return DrawWord(canvas, u"MAT"_s);
    // A strip needs only its width; its length is not drawn to measure.
    if (type.lx <= 0 || (isolated && type.ly <= 0))
        return DrawWord(canvas, u"VAR."_s);

    const double unit = ChooseTextHeight(canvas, target, type);
    // The strip's plan is drawn as a square of its width.
    const UcPoint corner(type.lx / 2, (isolated ? type.ly : type.lx) / 2);
    if (isolated)
        DrawIsolatedPlan(canvas, corner, unit);
    else
        DrawStripPlan(canvas, corner, unit);
    DrawDimension(canvas, {-corner.x, corner.y}, corner, 1, unit, kCanvasGrey);
    // Half a width below the plan. For 2000 by 3000 and 600 deep, the plan ends at -1500 and the
    // section runs from -2500 to -3100.
    const double top = -corner.y - 0.5 * type.lx;
    DrawFootingSection(canvas, corner.x, top, top - std::max(type.depth, 0), unit);
}

} // namespace kestrane
