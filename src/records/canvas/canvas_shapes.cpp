/*
 * Builds markers, rectangles, split polylines, solids and circled texts out of the basic adders,
 * so colour, layer, pen and extents are handled there. `AddPolylineSegments` sets a tag of its
 * own, so a caller that was tagging must call `SetTag` again after it.
 */
#include "geometry/arcs.h"
#include "geometry/outlines.h"
#include "platform/strings.h"
#include "records/canvas/canvas.h"

namespace kestrane {

void KtDrawLib::AddCrossMarker(const UcPoint& centre, double half, int colour, bool grow)
{
    const PointList square = MakeRectAroundPoint(centre, half, half);
    // Opposite corners are joined, so the marker is a slanting cross that reaches `half` to each
    // side in x and in y.
    AddLine(square[0], square[2], colour, grow);
    AddLine(square[1], square[3], colour, grow);
}

void KtDrawLib::AddMarkerBox(const UcPoint& centre, double halfWidth, double halfHeight)
{
    const UcPoint corners[] = {{-halfWidth, -halfHeight},
                               {halfWidth, -halfHeight},
                               {halfWidth, halfHeight},
                               {-halfWidth, halfHeight}};
    // The remainder leads the fourth line back to the first corner.
    for (int i = 0; i < 4; ++i)
        AddLine(centre + corners[i], centre + corners[(i + 1) % 4]);
}

CanvasPolyline& KtDrawLib::AddPolylineOfPoints(std::initializer_list<UcPoint> points, bool closed, int colour,
                                               bool grow)
{
    return AddPolyline(points, closed, colour, grow);
}

CanvasPolyline& KtDrawLib::AddRectangle(const UcPoint& corner1, const UcPoint& corner2, int colour, bool grow)
{
    return AddPolyline(MakeRectPolygon(corner1, corner2), true, colour, grow);
}

void KtDrawLib::AddPolylineSegments(PointSpan points, BulgeSpan bulges, bool close, int colour, bool grow)
{
    SetTag(u"NONE"_s, u"PLINE"_s);
    // Written as `i + 1 <` because `size() - 1` would wrap round for an empty span.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const UcPoint& from = points[i];
        const UcPoint& to = points[i + 1];
        const double bulge = GetBulgeAt(bulges, i);
        // No centre means a straight segment. Arcs run counter-clockwise, so a negative bulge,
        // which bends the other way, has its ends swapped.
        const std::optional<UcPoint> centre = GetBulgeCenter(from, to, bulge);
        if (!centre)
            AddLine(from, to, colour);
        else if (bulge > 0)
            AddArcSimple(*centre, from, to, colour);
        else
            AddArcSimple(*centre, to, from, colour);
    }
    // Closes with a straight line, left out when the last point already lies on the first and the
    // line would have no length.
    if (close && !points.empty() && (points.back() - points.front()).Length() != 0)
        AddLine(points.back(), points.front(), colour);
    tagging = false;
    if (grow)
        GrowExtents(points);
}

CanvasFill& KtDrawLib::AddSolid(const UcPoint& p1, const UcPoint& p2, const UcPoint& p3, const UcPoint& p4,
                                int colour, int value)
{
    // The span just views this array, which may end with the call because the fill copies the
    // points.
    const std::array corners{p1, p2, p3, p4};
    return AddFilledPolygon(PointSpan(corners).first(p1 != p3 ? 4 : 3), colour, value);
}

void KtDrawLib::AddCircledText(const UcPoint& position, const QString& text, double height, double angle,
                               double radiusFactor, int colour)
{
    AddText(position, text, height, colour, angle, Keypad::MiddleCentre);
    const double shift = height / 8;
    // The centre moves an eighth of the height back along the text and as much above it: height 8
    // at (0, 0), unturned, puts it at (-1, 1).
    const UcPoint centre = GetPolarPoint(GetPolarPoint(position, angle, -shift), angle + kHalfPi, shift);
    AddCircle(centre, height * textFactor * radiusFactor);
}

} // namespace kestrane
