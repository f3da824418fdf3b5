/*
 * Shows a shape on a canvas, first its picture and then its labels. DrawPreview turns the mode
 * into colours, pen width and a choice between values and names, and leaves the drawing to
 * DrawPictureOnCanvas and DrawLabelsOnCanvas. Names and pick points share GetNamePosition, so that
 * a returned point falls on the place where the name would be drawn. Picture coordinates have
 * their origin in the middle of the picture.
 */
#include "drafting/shape_preview.h"

#include "rebar/dimension_key.h"
#include "rebar/shape_record.h"
#include "records/canvas/canvas.h"

namespace kestrane {
namespace {

constexpr int kHeavyPen = 2;

/// Width and height, as x and y.
UcPoint GetCharacterSize(const ShapeLabel& label, double height)
{
    // For a height of 14 a label of the large style is 9.1 wide and 14 high, another one 13 wide
    // and 10 high.
    constexpr double kSmallHeight = 5.0 / 7;
    return label.style == ShapeLabel::kLargeStyle
               ? UcPoint(0.65 * height, height)
               : UcPoint(1.3 * kSmallHeight * height, kSmallHeight * height);
}

/// The lower left corner of a name of one character.
UcPoint GetNamePosition(const ShapeLabel& label, double height)
{
    constexpr double kLeftByColumn[] = {0, 0.45, 0.9};
    constexpr double kDownByRow[] = {0, 0.7, 0.9};
    // Alignments run from 1 to 9 in rows of three; the clamp keeps 0 or a larger number from
    // reading past the tables. Alignment 5 gives place 4, middle column and middle row, and moves
    // the corner left by 0.45 of the width and down by 0.7 of the height.
    const int place = std::clamp(std::abs(label.alignment), 1, 9) - 1;
    const UcPoint size = GetCharacterSize(label, height);
    return label.position - UcPoint(kLeftByColumn[place % 3] * size.x, kDownByRow[place / 3] * size.y);
}

PointList GetLabelHitPoints(const XShapeCode& shape, double height)
{
    PointList points;
    // Every label is returned, also one with fixed text, so the caller has to judge by the key.
    for (const ShapeLabel& label : shape.picture.labels) {
        const UcPoint middle = GetNamePosition(label, height) + GetCharacterSize(label, height) / 2;
        points.Add({middle.x, middle.y, static_cast<double>(label.key)});
    }
    return points;
}

} // namespace

PointList DrawPreview(const XShapeCode& shape, KtDrawLib& canvas, const QRect& target, const UcBarGeo* bar,
                      ShapePreviewMode mode, int labelPixels)
{
    using enum ShapePreviewMode;
    const double height =
        canvas.PixelsToDrawingUnits(labelPixels, target, kShapePictureWidth, kShapePictureHeight);
    const UcPoint corner(kShapePictureWidth / 2, kShapePictureHeight / 2);
    // Growing the extents to the full picture keeps the scale the same for small and large shapes,
    // and matches the size from which the label height was worked out.
    canvas.GrowExtents(-corner);
    canvas.GrowExtents(corner);

    const bool coloured = mode == Values || mode == Names;
    DrawPictureOnCanvas(shape, canvas, coloured, mode == HeavyValues || mode == Plain);
    if (mode == Pick)
        return GetLabelHitPoints(shape, height);
    // Names and Plain pass no bar, even if the caller gave one.
    DrawLabelsOnCanvas(shape, canvas, height, mode == Values || mode == HeavyValues ? bar : nullptr,
                       coloured);
    return {};
}

void DrawPictureOnCanvas(const XShapeCode& shape, KtDrawLib& canvas, bool coloured, bool heavy)
{
    const ShapePicture& picture = shape.picture;
    const auto colourOf = [&](int kind) {
        return coloured && kind != kShapeElementAid ? kind : int{kCanvasWhite};
    };
    // The canvas keeps its pen width between calls, so the caller's is put back at the end.
    const int usualPen = std::exchange(canvas.penWidth, heavy ? kHeavyPen : 1);
    canvas.AddPolylineSegments(picture.outline.points, picture.outline.bulges, false,
                               colourOf(kShapeElementBar));
    canvas.penWidth = 1;
    for (const ShapePolyline& polyline : picture.polylines)
        canvas.AddPolylineSegments(polyline.points, polyline.bulges, false, colourOf(polyline.kind));

    // In these families the bar itself may be drawn as lines and arcs, which then need the heavy
    // pen. In the others only the outline is heavy.
    const bool steelInLines =
        shape.GetFamily() == ShapeFamily::Special || shape.GetFamily() == ShapeFamily::Spatial;
    const auto penOf = [&](int kind) {
        return heavy && steelInLines && kind == kShapeElementBar ? kHeavyPen : 1;
    };
    for (const ShapeLine& line : picture.lines)
        canvas.AddLine(line.start, line.end, colourOf(line.kind)).penWidth = penOf(line.kind);
    for (const ShapeArc& arc : picture.arcs)
        canvas.AddArcSimple(arc.centre, arc.start, arc.end, colourOf(arc.kind)).penWidth = penOf(arc.kind);
    canvas.penWidth = usualPen;
}

void DrawLabelsOnCanvas(const XShapeCode& shape, KtDrawLib& canvas, double height, const UcBarGeo* bar,
                        bool coloured)
{
    for (const ShapeLabel& label : shape.picture.labels) {
        // Fixed text stays white. A derived label is blue as a name and white as a value, and the
        // remaining ones take the colour of their key.
        int colour = kCanvasWhite;
        if (coloured && label.IsDerived())
            colour = bar ? kCanvasWhite : kCanvasBlue;
        else if (coloured && !label.IsFixedText())
            colour = GetLabelColor(label.key);
        const QString text = label.IsFixedText() ? label.text
                             : bar               ? GetLabelValueText(label.key, *bar, AngleSign::Degree)
                                                 : GetLabelName(label.key);
        const double angle = label.alignment < 0 ? kHalfPi : 0;
        // Values vary in length, so the canvas justifies them; names are placed by their lower
        // left corner.
        if (bar)
            canvas.AddText(label.position, text, height, colour, angle,
                           static_cast<Keypad>(std::abs(label.alignment)));
        else
            canvas.AddText(GetNamePosition(label, height), text, height, colour, angle);
    }
}

} // namespace kestrane
