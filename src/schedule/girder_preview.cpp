/*
 * Draws the sections of a girder type from left to right, each from its own schematic view. The
 * text height is settled first, because the bar size, the step between sections and the margins
 * follow from it. Within a section the concrete comes first and the bent items last, and the
 * dimensions of the first section are placed by the canvas extents as they are at that moment.
 */
#include "schedule/girder_preview.h"

#include "geometry/outlines.h"
#include "platform/strings.h"
#include "rebar/section_outline.h"
#include "records/canvas/canvas.h"
#include "schedule/girder_section.h"

namespace kestrane {
namespace {

constexpr int kTextPixels = 15;
constexpr double kSmallestBar = 10;
constexpr int kBarCorners = 32;

double ChooseTextHeight(const KtDrawLib& canvas, const QRect& target, const MbGirderType& type)
{
    // Half a pitch is added to those of the sections. A type 400 wide with 3 positions has a pitch
    // of 568.75 and takes 3.5 * 568.75 = 1990.625.
    const double width = GetSectionPitch(type) * (type.GetPositionCount() + 0.5);
    const double first = canvas.PixelsToDrawingUnits(kTextPixels, target, width, type.depth);
    // Texts take room around the sections and so change the scale. The first height serves as a
    // margin on every side, and the height is worked out again with it.
    return canvas.PixelsToDrawingUnits(kTextPixels, target, width + 2 * first, type.depth + 2 * first);
}

void DrawConcrete(KtDrawLib& canvas, const GirderSection& view, bool precast)
{
    using enum GirderSectionPart;
    canvas.AddPolylineSegments(view.GetSectionPoints(SlabLine), {}, false, kCanvasCyan);
    canvas.AddPolylineSegments(view.GetSectionPoints(precast ? CastPart : Outline), {}, false, kCanvasCyan);
    if (precast) {
        canvas.AddFilledPolygon(view.GetSectionPoints(PrecastPart), kCanvasGrey);
        canvas.AddPolyline(view.GetSectionPoints(PrecastPart), true, kCanvasLightGrey);
    }
    const BulgePolyline stirrup = view.GetRoundedStirrup();
    canvas.AddPolylineSegments(stirrup.points, stirrup.bulges, false, kCanvasYellow);
}

void DrawDimensions(KtDrawLib& canvas, const GirderSection& view, double top, double textHeight)
{
    const double gap = 0.2 * textHeight;
    UcPoint left = view.GetBottomLeft();
    UcPoint right = view.GetBottomRight();
    // The height dimension goes to the right edge of the extents at the time of the call, so a
    // call after later sections could place it elsewhere.
    UcPoint lower(canvas.extents.max.x, right.y);
    UcPoint upper(canvas.extents.max.x, top);
    const int colour = std::exchange(canvas.currentColour, kCanvasGrey);
    canvas.AddDimensionOffset(lower, upper, -gap, textHeight, u"#"_s, textHeight);
    canvas.AddDimensionOffset(left, right, -gap, textHeight, u"#"_s, textHeight);
    canvas.currentColour = colour;
}

void DrawBars(KtDrawLib& canvas, const GirderSection& view, bool precast, double barSize)
{
    // Rows are numbered from the top down, so those from kBottomRow3 on are the bottom rows, which
    // a precast girder shows in light grey.
    for (int row = 0; row < kGirderRowCount; ++row) {
        for (const UcPoint& bar : view.GetRowPoints(row)) {
            canvas.AddFilledPolygon(
                MakeRegularPolygon(bar, kBarCorners, barSize / 2, 0, PolygonSize::CornerRadius),
                precast && row >= kBottomRow3 ? kCanvasLightGrey : kCanvasRed);
        }
    }
    for (const UcPoint& bar : view.GetSectionPoints(GirderSectionPart::SideBars))
        canvas.AddCrossMarker(bar, barSize / 2, kCanvasGreen);
}

void DrawItemsOnCanvas(KtDrawLib& canvas, const SectionBarList& items, int section, double barSize,
                       std::span<const int> highlight)
{
    for (int i = 0; i < items.GetCount(); ++i) {
        const SectionBarItem& item = items[i];
        // The items are a copy of the type's list in the same order, so the caller's indexes fit
        // them.
        const bool highlighted = std::ranges::count(highlight, i) > 0;
        PointList points = item.BuildOutline(items, {}, SectionKind::Rectangle, barSize);
        // DrawConcrete has already drawn the stirrup in yellow, so a hoop is drawn here only when
        // it is highlighted.
        if (!item.InSection(section) || points.IsEmpty() || (item.IsHoop() && !highlighted))
            continue;
        if (highlighted && BuildSectionOutline(item, item.shapeCode, points, barSize / 2))
            canvas.AddFilledPolygon(points, kCanvasMagenta);
        canvas.AddPolyline(points, false, highlighted ? kCanvasMagenta : kCanvasRed);
    }
}

} // namespace

void DrawSectionsOnCanvas(KtDrawLib& canvas, const QRect& target, const StdSettingsDB& settings,
                          const MbGirderType& type, const UcPoint& origin, std::span<const int> highlight)
{
    const double height = ChooseTextHeight(canvas, target, type);
    // A text height of 60 gives bars of 30; one of 12 would give 6, which is raised to 10 to stay
    // visible.
    const double barSize = std::max(height / 2, kSmallestBar);
    for (int section = 0; section < type.GetPositionCount(); ++section) {
        const UcPoint top = origin + UcPoint(section * GetSectionStep(type, height), 0);
        const GirderSection view(type, top, section);
        DrawConcrete(canvas, view, type.IsPrecast());
        // All sections share the width and depth of the type, so one pair of dimensions is enough.
        if (section == 0)
            DrawDimensions(canvas, view, top.y, height);
        if (view.ShowsOuterEndMarks()) {
            canvas.AddText(top - UcPoint(0, type.depth + 1.75 * height), type.outerEndMarks, height,
                           kCanvasYellow, 0, Keypad::BottomCentre);
        }
        DrawBars(canvas, view, type.IsPrecast(), barSize);
        canvas.AddText(top + UcPoint(0, height / 2), type.GetSectionTitle(settings, section), height,
                       kCurrentColour, 0, Keypad::MiddleCentre);
        DrawItemsOnCanvas(canvas, view.BuildOutlines(), section, barSize, highlight);
    }
    // The margin is one text height at the sides and above, but only an eighth of it below.
    canvas.GrowExtents(canvas.extents.min - UcPoint(height, height / 8));
    canvas.GrowExtents(canvas.extents.max + UcPoint(height, height));
}

} // namespace kestrane
