/*
 * Adds the basic figures to the canvas and keeps its extents and colour table. The adders take
 * their figure from `Append`, which stamps it with the colour, layer and tag in force, then fill
 * in the rest and grow `extents`. Settings must therefore be made before a figure is added; later
 * changes do not reach it. The returned reference lets the caller adjust the figure, but `extents`
 * does not follow such an adjustment.
 */
#include "records/canvas/canvas.h"

namespace kestrane {
namespace {

/// Points whose box is the arc's.
PointList OutlineOf(const CanvasArc& arc)
{
    // 21 points, both ends among them: a quarter arc is sampled every 4.5 degrees. Between samples
    // the box can fall short by a little, at most about 1.2 % of the radius for a nearly full
    // sweep.
    constexpr int kChords = 20;
    const double radius = arc.Radius();
    if (arc.IsFullCircle())
        return {arc.centre - UcPoint(radius, radius), arc.centre + UcPoint(radius, radius)};
    PointList points;
    for (int i = 0; i <= kChords; ++i)
        points.Add(GetPolarPoint(arc.centre, arc.StartAngle() + arc.Sweep() * i / kChords, radius));
    return points;
}

/// Into the room that a figure taken over kept.
template <class List, class Span>
void Assign(List& list, Span items)
{
    list.Truncate(0);
    for (const auto& item : items)
        list.Add(item);
}

// Turned inside out, the minimum above the maximum, so that the first point compared with it sets
// both corners.
constexpr Extents kNoExtents{{Extents::kFar, Extents::kFar}, {-Extents::kFar, -Extents::kFar}};

} // namespace

// The entries stand in the order of `CanvasColour`, which indexes them: 7 finds white. A new index
// there needs its entry here.
KtDrawLib::KtDrawLib()
    : extents(kNoExtents), colours_{{0, 0, 0},       {255, 0, 0},     {255, 255, 0},  {0, 255, 0},
                                    {0, 255, 255},   {0, 0, 255},     {255, 0, 255},  {255, 255, 255},
                                    {128, 128, 128}, {192, 192, 192}, {144, 128, 112}}
{
}

// References to figures handed out earlier must not be used after this, since the next figures
// take over the same storage.
void KtDrawLib::RemoveAll()
{
    figures.Clear();
    extents = kNoExtents;
}

template <class Figure>
Figure& KtDrawLib::Append(FigureList<Figure>& list, int colour)
{
    Figure& figure = list.emplace_back();
    // Resolved now, so a later change of `currentColour` leaves this figure as it is.
    figure.colour = colour == kCurrentColour ? currentColour : colour;
    figure.layer = layer;
    figure.tagged = tagging;
    // The figure arrives with its defaults, so without tagging the name and kind are already
    // empty.
    if (tagging) {
        figure.tagName = tagName;
        figure.tagKind = tagKind;
    }
    return figure;
}

CanvasLine& KtDrawLib::AddLine(const UcPoint& start, const UcPoint& end, int colour, bool grow)
{
    CanvasLine& line = Append(figures.lines, colour);
    line.penWidth = penWidth;
    line.penStyle = penStyle;
    line.start = start;
    line.end = end;
    if (grow)
        GrowExtents(std::array{start, end});
    return line;
}

// `start` sets the radius, while `end` gives just the direction in which the arc stops. Equal
// points make a full circle.
CanvasArc& KtDrawLib::AddArc(const UcPoint& centre, const UcPoint& start, const UcPoint& end, bool fill,
                             int colour, bool grow)
{
    CanvasArc& arc = Append(figures.arcs, colour);
    arc.penWidth = penWidth;
    arc.penStyle = penStyle;
    arc.fill = fill;
    arc.centre = centre;
    arc.start = start;
    arc.end = end;
    // Needs the centre and both ends, so it comes after they are set.
    if (grow)
        GrowExtents(OutlineOf(arc));
    return arc;
}

CanvasArc& KtDrawLib::AddArcSimple(const UcPoint& centre, const UcPoint& start, const UcPoint& end,
                                   int colour, bool grow)
{
    return AddArc(centre, start, end, false, colour, grow);
}

CanvasArc& KtDrawLib::AddCircle(const UcPoint& centre, double radius, bool fill, int colour, bool grow)
{
    // The same point as start and end is what marks a full circle.
    const UcPoint onCircle(centre.x + radius, centre.y);
    return AddArc(centre, onCircle, onCircle, fill, colour, grow);
}

CanvasPolyline& KtDrawLib::AddPolylineEx(PointSpan points, BulgeSpan values, bool closed, int colour,
                                         bool grow)
{
    CanvasPolyline& polyline = Append(figures.polylines, colour);
    polyline.penWidth = penWidth;
    Assign(polyline.points, points);
    Assign(polyline.values, values);
    polyline.closed = closed;
    // The box is that of the vertices; `values` has no part in it, in keeping with segments that
    // are drawn straight.
    if (grow)
        GrowExtents(points);
    return polyline;
}

CanvasPolyline& KtDrawLib::AddPolyline(PointSpan points, bool closed, int colour, bool grow)
{
    return AddPolylineEx(points, {}, closed, colour, grow);
}

CanvasFill& KtDrawLib::AddFilledPolygon(PointSpan points, int colour, int value)
{
    CanvasFill& fill = Append(figures.fills, colour);
    Assign(fill.points, points);
    fill.value = value;
    GrowExtents(points);
    return fill;
}

CanvasText& KtDrawLib::AddText(const UcPoint& position, const QString& text, double height, int colour,
                               double angle, Keypad alignment, bool bold, bool underline, const QString& face)
{
    CanvasText& label = Append(figures.texts, colour);
    label.position = position;
    label.text = text;
    label.alignment = alignment;
    label.height = height;
    label.angle = angle;
    label.underline = underline;
    label.bold = bold;
    label.face = face;
    label.data = textData;
    // Takes in the position and the point one height above it, not the width: height 3 at (10,
    // 20), unturned, adds (10, 20) and (10, 23).
    GrowExtents(std::array{position, GetPolarPoint(position, angle + kHalfPi, height)});
    return label;
}

void KtDrawLib::ReplaceTextHeight(double oldHeight, double newHeight)
{
    for (CanvasText& text : figures.texts) {
        // An exact comparison: `oldHeight` must be the very value that the text was given. The
        // extents are not worked out again.
        if (oldHeight == 0 || text.height == oldHeight)
            text.height = newHeight;
    }
}

double KtDrawLib::EstimateTextWidth(double height, const QString& text) const
{
    // A character counts as 0.6 of the height, with half a character between neighbours. Four
    // characters at height 10 and factor 1 give 4 * 6 + 3 * 3 = 33; an empty text gives -3,
    // shorter than any length.
    const double character = 0.6 * height * textFactor;
    const auto count = static_cast<double>(text.size());
    return count * character + (count - 1) * character / 2;
}

void KtDrawLib::SetTag(const QString& name, const QString& kind)
{
    // Stays on for all figures added from here until `tagging` is cleared.
    tagging = true;
    tagName = name;
    tagKind = kind;
}

void KtDrawLib::GrowExtents(const UcPoint& p)
{
    UpdateExtents(extents, UcPoint(p.x, p.y));
}

void KtDrawLib::GrowExtents(PointSpan points)
{
    for (const UcPoint& p : points)
        GrowExtents(p);
}

// Worked out afresh from the figures, so those added without `grow` count too, and `extents` is
// left alone.
Extents KtDrawLib::GetCurveExtents() const
{
    Extents box;
    for (const CanvasLine& line : figures.lines)
        UpdateExtents(box, std::array{line.start, line.end});
    for (const CanvasArc& arc : figures.arcs)
        UpdateExtents(box, OutlineOf(arc));
    for (const CanvasPolyline& polyline : figures.polylines)
        UpdateExtents(box, polyline.points);
    return box;
}

Rgb KtDrawLib::ColourOf(int colourIndex) const
{
    const bool onPaper = monochrome || backgroundColour == kCanvasWhite;
    const bool isListed = colourIndex > 0 && colourIndex < std::ssize(colours_);
    // Entry 0 stands in for an index outside the table, for everything in monochrome outlines, and
    // for white on paper: 7 on a white background comes out black, while red stays red.
    if (!isListed || (monochrome && outlineOnly) || (onPaper && colourIndex == kCanvasWhite))
        return colours_.front();
    return colours_[colourIndex];
}

void KtDrawLib::SetColour(int colourIndex, Rgb colour)
{
    // Index 15 takes the table from 11 to 16 entries. A negative index does not resize it, and
    // `at` then throws.
    if (colourIndex >= std::ssize(colours_))
        colours_.resize(colourIndex + 1);
    colours_.at(colourIndex) = colour;
}

} // namespace kestrane
