/*
 * Copies a canvas's figures into the entity list, kind by kind: lines, polylines, arcs, then
 * texts, each in its own colour.
 */
#include "cadlink/ent_make.h"

#include "geometry/polygon.h"
#include "platform/strings.h"
#include "records/canvas/canvas.h"

namespace kestrane {

void QoEntMake::AddCanvasDrawing(const KtDrawLib& canvas)
{
    for (const CanvasLine& line : canvas.figures.lines)
        AddLine(line.start, line.end, line.colour);
    for (const CanvasPolyline& polyline : canvas.figures.polylines) {
        PointList points = polyline.points;
        // Works on the copy, so the canvas keeps its points as they were.
        if (polyline.closed)
            MakeCounterClockwise(points, Closing::Close);
        // The hatch enters the list before the outline, and takes the line's colour unless it has
        // one of its own.
        if (polyline.fill)
            AddHatch(points, u"SOLID"_s, 1, 0,
                     polyline.fillColour == kCurrentColour ? polyline.colour : polyline.fillColour);
        AddPolyline(points, polyline.closed, polyline.colour);
    }
    for (const CanvasArc& arc : canvas.figures.arcs) {
        if (arc.IsFullCircle())
            AddCircle(arc.centre, arc.Radius(), arc.colour);
        else
            AddArc(arc.centre, arc.start, arc.end, arc.colour);
    }
    // This longer overload takes the height as it is, without the scale.
    for (const CanvasText& text : canvas.figures.texts)
        AddText(text.text, text.position, text.height, static_cast<int>(text.alignment), text.angle,
                textStyle, text.colour);
}

} // namespace kestrane
