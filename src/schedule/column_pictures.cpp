/*
 * Draws the section of a column type in two ways: as a preview on a canvas, and as entities placed
 * in a drawing. Both take their bar points from `ColumnSection` and their item outlines from
 * `GetItemOutline`, which has to be given a copy of the type with the positions already filled in
 * by `WithPositions`. The preview derives its sizes from one text height and reads the canvas
 * extents while it draws, so the outline has to come before its dimensions. The entity path sends
 * points through one scale, shift and turn. Colours changed on the way are put back.
 */
#include "schedule/column_pictures.h"

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/section_outline.h"
#include "records/canvas/canvas.h"
#include "records/ent_list.h"
#include "schedule/column_polygon_items.h"
#include "schedule/column_section.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

// The text height is wanted in pixels, and `TextHeight` turns it into drawing units for the target
// rectangle.
constexpr int kTextPixels = 14;
// Factors of the text height, except `kSmallestBar`, which is a length and keeps the bars visible
// when the text is small.
constexpr double kBarFactor = 0.6;
constexpr double kSmallestBar = 10;
constexpr int kBarCorners = 32;
constexpr double kDimensionGap = 0.2;
constexpr double kDimensionReach = 1.5;
constexpr int kDarkGreyIndex = 11;
constexpr Rgb kDarkGrey{0x4B, 0x4B, 0x4B};
constexpr double kUnknownText = 10;
constexpr double kArrowSize = 1.25;
constexpr double kClipInset = 3;
constexpr double kHookBandWidth = 20;
constexpr int kExtraLineColour = 8;
constexpr int kHighlightColour = 3;

// Measured twice, because the margin for dimensions depends on the text height itself. With a size
// of 500 and a first result of 20, the second pass measures for 500 + 3 * 20 = 560.
double TextHeight(const KtDrawLib& canvas, const QRect& target, const UcPoint& size)
{
    const double first = canvas.PixelsToDrawingUnits(kTextPixels, target, size.x, size.y);
    return canvas.PixelsToDrawingUnits(kTextPixels, target, size.x + 3 * first, size.y + 3 * first);
}

// Sides and rows count from 0 here and from 1 in the marks, so side 0 and row 0 match the mark {1,
// 1}.
bool IsMarked(std::span<const ColumnRowMark> rows, int side, int row)
{
    return std::ranges::find(rows, ColumnRowMark{side + 1, row + 1}) != rows.end();
}

void DrawBarDots(KtDrawLib& canvas, const PointList& bars, double radius, int colour)
{
    for (const UcPoint& bar : bars)
        canvas.AddFilledPolygon(MakeRegularPolygon(bar, kBarCorners, radius, 0, PolygonSize::CornerRadius), colour);
}

void DrawOutlineDimensions(KtDrawLib& canvas, const MbColumnType& type, const PointList& outline, double e)
{
    // Copied before a dimension is added, so that both dimensions of a box stand off the same
    // extents. The canvas must hold only the outline at this point.
    const Extents box = canvas.extents;
    const int colour = std::exchange(canvas.currentColour, kCanvasRed);
    if (type.IsBox()) {
        UcPoint p(box.max.x + kDimensionGap * e, box.min.y, 0);
        UcPoint q(box.max.x + kDimensionGap * e, box.max.y, 0);
        canvas.AddDimension(p, q, {q.x + kDimensionReach * e, q.y, 0}, u"#"_s, e);
    }
    if (!type.IsPolygon()) {
        UcPoint p(box.min.x, box.min.y - kDimensionGap * e, 0);
        UcPoint q(box.max.x, box.min.y - kDimensionGap * e, 0);
        canvas.AddDimension(p, q, {p.x, p.y - kDimensionReach * e, 0}, u"#"_s, e);
    } else {
        // The outline is closed, so the last point only ends the last edge. Arc edges, which have
        // a bulge in z, get no dimension.
        for (int i = 0; i + 1 < outline.GetCount(); ++i) {
            if (outline[i].z != 0)
                continue;
            UcPoint p = outline[i];
            UcPoint q = outline[i + 1];
            // The end point may carry the bulge of the next edge in z, which must not be taken for
            // a height.
            p.z = q.z = 0;
            const QString text = FormatDouble(GetRoundedDistance(p, q, 0.5));
            // Outwards, to the right of a counter-clockwise outline.
            canvas.AddDimensionOffset(p, q, -kDimensionGap * e, kDimensionReach * e, text, e);
        }
    }
    canvas.currentColour = colour;
}

void DrawHoopQuads(KtDrawLib& canvas, const MbColumnType& type)
{
    const UcPolySet quads = GetAnchoredTieQuads(type);
    for (int i = 0; i < quads.GetCount(); ++i) {
        PointList quad = quads[i];
        // Works on a copy of the quad, closed for the fill and the border. The fill goes first, or
        // it would cover the cyan border.
        MakeCounterClockwise(quad, Closing::Close);
        canvas.AddFilledPolygon(quad, kCanvasGrey);
        canvas.AddPolyline(quad, true, kCanvasCyan);
    }
}

void DrawRows(KtDrawLib& canvas, const MbColumnType& type, const ColumnSection& section,
              std::span<const ColumnRowMark> rows, double barRadius)
{
    // With marks given, a polygon runs through every possible row, so that a marked row without
    // bars can still be shown. With one row of bars and a mark on row 2, the loop still reaches
    // index 1 and draws that side as a green line.
    const int rowCount = type.IsPolygon() && !rows.empty() ? kColumnRowCount : type.GetRowCount();
    for (int row = 0; row < rowCount; ++row) {
        // A polygon has a hoop line for each row; the other shapes draw theirs once.
        if (type.IsPolygon() || row == 0)
            canvas.AddPolylineSegments(section.GetSectionPoints(ColumnPart::HoopLine, row), {}, false, kCanvasYellow);
        if (!type.IsPolygon()) {
            for (const auto& [part, wall] : {std::pair{ColumnPart::BarsAlongX, kColumnSideX},
                                             std::pair{ColumnPart::BarsAlongY, kColumnSideY}}) {
                const PointList bars = section.GetSectionPoints(part, row);
                // Bars on the wall side are crosses and the others filled dots, the same split
                // that `DrawColumnSection` makes with circles and dots.
                if (type.wallSide == wall) {
                    for (const UcPoint& bar : bars)
                        canvas.AddCrossMarker(bar, barRadius, kCanvasGreen);
                } else {
                    DrawBarDots(canvas, bars, barRadius, kCanvasRed);
                }
            }
            continue;
        }
        for (int side = 0; side < type.GetSideCount(); ++side) {
            const PointList bars = section.GetSideBars(side, row);
            const bool marked = IsMarked(rows, side, row);
            // The tag is meant for this one side. It is cleared at the end of every pass, or the
            // following sides would carry it too.
            if (marked)
                canvas.SetTag(u"DISPLAY"_s, u"AFTER"_s);
            if (!bars.IsEmpty())
                DrawBarDots(canvas, bars, barRadius, marked ? kCanvasGreen : kCanvasRed);
            else if (marked && side + 1 < type.outline.GetCount())
                canvas.AddLine(type.outline[side], type.outline[side + 1], kCanvasGreen);
            canvas.SetTag({}, {});
        }
        // `GetWallBars` takes no row, so its bars are drawn in the first pass only.
        if (row == 0 && type.IsFreeShapeRectangle()) {
            for (const UcPoint& bar : section.GetWallBars())
                canvas.AddCrossMarker(bar, barRadius, kCanvasGreen);
        }
    }
}

/// The outline of an item of a box, a circle or a polygon, at the section's positions.
PointList GetItemOutline(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& item,
                         const UcPoint& centre, double size)
{
    // A polygon's items follow its outline and the cover from the settings, so `centre` and `size`
    // have no effect on them.
    if (type.IsPolygon())
        return GetItemPolyline(type, settings, item, settings.covers[Cover::Column]);
    return item.BuildOutline(type.barItems, centre, type.shape, size);
}

SectionBarList WithPositions(const MbColumnType& type, double size)
{
    // Changes a copy, so the caller's type keeps its own positions. The positions depend on the
    // bar size of the picture and are worked out anew for each drawing.
    SectionBarList items = type.barItems;
    items.positions = ColumnSection(type, size).BuildBarLines();
    return items;
}

} // namespace

void DrawColumnItems(KtDrawLib& canvas, const MbColumnType& type, const StdSettingsDB& settings,
                     const UcPoint& centre, double size, std::span<const int> highlight)
{
    MbColumnType view = type;
    view.barItems = WithPositions(type, size);
    // The indices in `highlight` refer to `type.barItems`, whose order the copy keeps.
    for (int i = 0; i < view.barItems.GetCount(); ++i) {
        const SectionBarItem& item = view.barItems[i];
        PointList points = GetItemOutline(view, settings, item, centre, size);
        if (points.IsEmpty())
            continue;
        const bool highlighted = std::ranges::count(highlight, i) > 0;
        if (!highlighted) {
            // Plain hoops of boxes and circles are left out here. In the preview `DrawRows` has
            // already drawn their hoop line.
            if (!item.IsHoop() || view.IsPolygon())
                canvas.AddPolylineSegments(points, {}, false, kCanvasRed);
            continue;
        }
        // A highlighted polygon hoop becomes a filled band with hooks. When no band can be made,
        // it falls through to the plain outline below.
        if (view.IsPolygon() && item.IsHoop()) {
            const PointList band = MakeHookedHoopBand(points, GetHoopHooks(item), kHookBandWidth, 1.0);
            if (!band.IsEmpty()) {
                canvas.AddFilledPolygon(band, kCanvasMagenta);
                canvas.AddPolyline(band, true, kCanvasMagenta);
                continue;
            }
        }
        // Only the fill depends on `BuildSectionOutline`; the line is drawn either way, so that a
        // highlighted item with points always shows.
        if (BuildSectionOutline(item, item.shapeCode, points, size / 2))
            canvas.AddFilledPolygon(points, kCanvasMagenta);
        canvas.AddPolyline(points, false, kCanvasMagenta);
    }
}

UcPolySet GetItemPolylines(const MbColumnType& type, const StdSettingsDB& settings, const UcPoint& centre,
                           double size)
{
    MbColumnType view = type;
    view.barItems = WithPositions(type, size);
    UcPolySet polylines;
    // Items without an outline are skipped as well, so an index into the result is not an index
    // into `barItems`.
    for (const SectionBarItem& item : view.barItems) {
        if (item.letter == bar_letter::kMain)
            continue;
        const PointList points = GetItemOutline(view, settings, item, centre, size);
        if (!points.IsEmpty())
            polylines.AddPolyline(points);
    }
    return polylines;
}

void DrawColumnPreview(KtDrawLib& canvas, const QRect& target, const MbColumnType& type,
                       const StdSettingsDB& settings, std::span<const int> items,
                       std::span<const ColumnRowMark> rows)
{
    canvas.SetColour(kDarkGreyIndex, kDarkGrey);
    // Without an outline there is nothing to measure. The two lines of no length mark the corners
    // of a field of 100 by 100, with the text in its middle.
    if (type.IsPolygon() && type.outline.IsEmpty()) {
        canvas.AddLine({0, 0, 0}, {0, 0, 0});
        canvas.AddLine({100, 100, 0}, {100, 100, 0});
        canvas.AddText({50, 50, 0}, u"UNKNOWN"_s, kUnknownText, kCanvasGrey, 0, Keypad::MiddleCentre);
        return;
    }
    const double e = TextHeight(canvas, target, GetSectionSize(type));
    // A text height of 20 gives bars of 12; one of 10 would give 6 and is raised to 10.
    const double barSize = std::max(kBarFactor * e, kSmallestBar);
    const ColumnSection section(type, barSize);
    const PointList outline = section.GetSectionPoints(ColumnPart::Outline);
    // `outline` keeps its bulges in z for the dimensions, while `plain` has them split off for
    // drawing and measuring.
    PointList plain = outline;
    const BulgeList bulges = SplitBulgesFromZ(plain);
    canvas.AddPolylineSegments(plain, bulges, false, kCanvasCyan);
    DrawOutlineDimensions(canvas, type, outline, e);
    if (type.IsPolygon()) {
        DrawHoopQuads(canvas, type);
        // The arcs are divided first, so that the box takes in their curves and not just their end
        // points. The lines of no length then widen the view by one text height on each side.
        const Extents box = GetExtents(DividePolyline(plain, bulges, 0));
        canvas.AddLine(box.min - UcPoint(e, e, 0), box.min - UcPoint(e, e, 0));
        canvas.AddLine(box.max + UcPoint(e, e, 0), box.max + UcPoint(e, e, 0));
        if (!rows.empty() && plain.GetCount() >= 2) {
            // An arrow along the first edge shows where the numbering of the sides starts and
            // which way it runs. For an edge from (0, 0) to (400, 0) and a text height of 20, it
            // goes from (150, -10) to (250, -10), outside the outline.
            const UcPoint middle = GetMidPoint(plain[0], plain[1]);
            const double direction = GetAngle(plain[0], plain[1]);
            const UcPoint out = GetPolarPoint(middle, direction - kHalfPi, e / 2);
            const PointList arrow = MakeSymbolOutline(GetPolarPoint(out, direction + kPi, 2.5 * e),
                                                      GetPolarPoint(out, direction, 2.5 * e),
                                                      SymbolType::OpenArrow, kArrowSize * e);
            canvas.AddPolyline(arrow, false, kCanvasCyan);
        }
    }
    for (const UcCurve& line : type.extraLines)
        canvas.AddLine(line.start, line.end, kCanvasLightGrey);
    DrawRows(canvas, type, section, rows, barSize / 2);
    for (const UcPoint& bar : section.GetSectionPoints(ColumnPart::SurfaceBars))
        canvas.AddCrossMarker(bar, barSize / 2, kCanvasGreen);
    DrawColumnItems(canvas, type, settings, {}, barSize, items);
    // Comes last, when the extents hold the whole picture. With a text height of 20 it adds 30 at
    // low x and high y, and 2.5 on the other two sides.
    canvas.GrowExtents(canvas.extents.min - UcPoint(kDimensionReach * e, e / 8, 0));
    canvas.GrowExtents(canvas.extents.max + UcPoint(e / 8, kDimensionReach * e, 0));
}

void DrawColumnSection(UcEntList& list, const MbColumnType& type, const StdSettingsDB& settings,
                       const SectionPlacement& placement)
{
    if (type.IsPolygon() && type.outline.IsEmpty())
        return;
    // The sign of the size only picks the symbol for a polygon's bars; every measure uses the
    // absolute value.
    const double size = std::abs(placement.size);
    const double radius = size * placement.scale / 2;
    // Scales and shifts before turning about the insert point. With insert (10, 0), scale 2 and a
    // half turn, (100, 0) goes to (210, 0) and then to (-190, 0).
    const auto place = [&](const UcPoint& p) {
        const UcPoint scaled(placement.insert.x + p.x * placement.scale, placement.insert.y + p.y * placement.scale, 0);
        return RotatePoint(scaled, placement.insert, placement.rotation);
    };
    // `place` sets z to 0, so the bulge is kept aside and put back. An even scale and a turn leave
    // a bulge as it is.
    const auto placeAll = [&](PointList points) {
        for (UcPoint& p : points) {
            const double bulge = p.z;
            p = place(p);
            p.z = bulge;
        }
        return points;
    };
    // Read before any colour is exchanged below, so without a highlight the circles keep the
    // list's own colour.
    const int circleColour = placement.highlight ? kHighlightColour : list.current.color;
    const UcPolySet items = GetItemPolylines(type, settings, {}, size);
    for (int i = 0; i < items.GetCount(); ++i)
        list.AddPolyline(placeAll(items[i]), false);
    const ColumnSection section(type, size);
    if (!type.IsPolygon()) {
        for (const auto& [part, wall] : {std::pair{ColumnPart::BarsAlongX, kColumnSideX},
                                         std::pair{ColumnPart::BarsAlongY, kColumnSideY}}) {
            for (const UcPoint& bar : section.GetSectionPoints(part)) {
                // `AddCircle` is given the radius, `AddDot` the full diameter.
                if (type.wallSide == wall)
                    list.AddCircle(place(bar), radius, circleColour);
                else
                    list.AddDot(place(bar), 2 * radius);
            }
        }
        if (!type.extraLines.IsEmpty()) {
            // The clip outline is placed first and then inset, so the inset is in drawing units
            // and does not grow with the scale. It must run counter-clockwise for the offset to go
            // inwards.
            PointList clip = placeAll(section.GetSectionPoints(ColumnPart::Outline));
            MakeCounterClockwise(clip, Closing::Close);
            clip = OffsetPolyline(clip, kClipInset);
            const int colour = std::exchange(list.current.color, kExtraLineColour);
            for (const UcCurve& line : type.extraLines) {
                const UcPoint a = place(line.start);
                const UcPoint b = place(line.end);
                // A line is kept whole or dropped, never trimmed: both ends must lie in or on the
                // inset outline.
                if (TestPointInPolygon(a, clip) != PointLocation::Outside &&
                    TestPointInPolygon(b, clip) != PointLocation::Outside)
                    list.AddLine(a, b);
            }
            list.current.color = colour;
        }
    } else {
        const int colour = placement.highlight ? std::exchange(list.current.color, 1) : list.current.color;
        for (int row = 0; row < kColumnRowCount; ++row) {
            for (int side = 0; side < type.GetSideCount(); ++side) {
                for (const UcPoint& bar : section.GetSideBars(side, row)) {
                    if (placement.size < 0)
                        list.AddSolidOctagon(place(bar), 2 * radius);
                    else
                        list.AddDot(place(bar), 2 * radius);
                }
            }
        }
        if (type.IsFreeShapeRectangle()) {
            for (const UcPoint& bar : section.GetWallBars())
                list.AddCircle(place(bar), radius, circleColour);
        }
        list.current.color = colour;
    }
    const int colour = placement.highlight ? std::exchange(list.current.color, kHighlightColour) : list.current.color;
    // No colour is passed for these circles, so the highlight has to be set as the list's current
    // colour first.
    for (const UcPoint& bar : section.GetSectionPoints(ColumnPart::SurfaceBars))
        list.AddCircle(place(bar), radius);
    list.current.color = colour;
}

} // namespace kestrane
