/*
 * Finds the box of an entity by a cheap route for its shape: formulas for lines, circles, arcs and
 * ellipses, the box of the block for references, and the points of an outline for the rest.
 * `ExtentsOf` picks the route and calls itself for the pieces of compound entities and the
 * attributes of references. The helpers gather their results through `Extents::Add`, for which an
 * empty box is neutral, so that a missing block or an empty part drops out without a check.
 */
#include "host/database/extents.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/explode.h"
#include "host/database/outline.h"
#include "host/database/plan_math.h"
#include "host/database/segment.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

// An ellipse turns back along x where tan t = minor.x / major.x, and along y likewise, twice a
// turn each. Such points widen the box of the two ends only if they lie within the sweep. On a
// unit circle from 45° to 135°, 90° lies 45° into a sweep of 90° and lifts the top to 1, while 0°,
// 180° and 270° are left out.
Extents EllipseExtents(const Ellipse& ellipse)
{
    const double start = ellipse.startParameter;
    const double sweep = Sweep(start, ellipse.endParameter);
    Extents box = Extents::Between(EllipsePoint(ellipse, start), EllipsePoint(ellipse, start + sweep));
    const UcPoint major = ellipse.majorAxis;
    const UcPoint minor = MinorAxis(ellipse);
    for (const double extreme : {std::atan2(minor.x, major.x), std::atan2(minor.y, major.y)}) {
        for (const double parameter : {extreme, extreme + kHalfTurn}) {
            if (WrapAngle(parameter - start) <= sweep)
                box.Add(EllipsePoint(ellipse, parameter));
        }
    }
    return box;
}

Extents PathsExtents(const std::vector<Path>& paths)
{
    Extents box;
    for (const Path& path : paths)
        box.Add(Extents::Around(path));
    return box;
}

/// The edges of an arc of one width are arcs themselves, whose boxes are exact and cost no flattening. The
/// inner edge of a band wider than its radius lies across the centre.
Extents WideArcExtents(const Segment& arc, double width)
{
    Extents box;
    for (const double offset : {width / 2, -width / 2}) {
        Segment edge = arc;
        edge.radius = arc.radius + offset;
        // With radius 1 and width 4 the edges have radii 3 and -1. The second becomes radius 1
        // begun half a turn further on, which draws the same points.
        if (edge.radius < 0) {
            edge.radius = -edge.radius;
            edge.startAngle += kHalfTurn;
        }
        box.Add(EllipseExtents(AsEllipse(edge.ToArc())));
    }
    return box;
}

Extents WidthExtents(const Polyline& polyline)
{
    Extents box;
    for (const WideSegment& wide : WideSegments(polyline)) {
        // The edges of a tapering arc are no arcs, so it goes through the points of its band, as
        // straight segments do.
        if (wide.segment.IsArc() && wide.startWidth == wide.endWidth)
            box.Add(WideArcExtents(wide.segment, wide.startWidth));
        else
            box.Add(Extents::Around(WidthBand(wide)));
    }
    return box;
}

Extents PolylineExtents(const Polyline& polyline)
{
    Extents box = WidthExtents(polyline);
    bool curved = false;
    for (const Vertex& vertex : polyline.vertices) {
        if (!(vertex.flags & Vertex::kFramePoint))
            box.Add(vertex.point);
        curved |= vertex.bulge != 0;
    }
    // Only an arc can reach beyond its vertices, so without bulges the box is complete.
    if (!curved)
        return box;
    for (const Segment& segment : Segments(CurveVertices(polyline), polyline.closed)) {
        if (segment.IsArc())
            box.Add(EllipseExtents(AsEllipse(segment.ToArc())));
    }
    return box;
}

Extents Transformed(const Extents& box, const UcMatrix& matrix)
{
    Extents result;
    // The corners of an empty box are far sentinels, which must not be turned into real points.
    if (box.IsEmpty())
        return result;
    // A rotation can bring any of the eight corners to the outside. The result may be roomier than
    // the content: a circle of radius 1 turned by 45° gets a box 2.83 wide.
    for (const double x : {box.min.x, box.max.x}) {
        for (const double y : {box.min.y, box.max.y}) {
            for (const double z : {box.min.z, box.max.z})
                result.Add(matrix.TransformPoint({x, y, z}));
        }
    }
    return result;
}

/// The box of the block, carried over; that keeps the cost of a reference independent of its block.
Extents InsertExtents(const Insert& insert, const Database& database)
{
    const Block* block = database.Blocks().Find(insert.block);
    Extents box =
        block ? Transformed(database.BlockExtents(insert.block), BlockTransform(insert, block->basePoint))
              : Extents();
    for (const Entity& entity : insert.attributes) {
        const auto* attribute = entity.As<Attribute>();
        if (attribute && !(attribute->flags & Attribute::kInvisible))
            box.Add(ExtentsOf(entity, database));
    }
    // The outermost copies bound those between, so one shift in each direction is enough: 3
    // columns 10 apart shift the box by 20. The row shift takes the box already widened by the
    // columns and so covers the far corner too. A count of 0 or 1 shifts by nothing.
    const UcPoint along = Direction(insert.rotation);
    box.Add(
        Transformed(box, Translation(along * (insert.columnSpacing * std::max(insert.columns - 1.0, 0.0)))));
    box.Add(Transformed(
        box, Translation(Perpendicular(along) * (insert.rowSpacing * std::max(insert.rows - 1.0, 0.0)))));
    return box;
}

} // namespace

Extents Extents::Between(const UcPoint& a, const UcPoint& b)
{
    Extents box;
    box.Add(a);
    box.Add(b);
    return box;
}

Extents Extents::Around(std::span<const UcPoint> points)
{
    Extents box;
    for (const UcPoint& point : points)
        box.Add(point);
    return box;
}

// A point with an infinite or undefined coordinate is left out whole. The axes are thus filled
// together, which lets `IsEmpty` look at x alone.
void Extents::Add(const UcPoint& point)
{
    if (std::isfinite(point.x + point.y + point.z))
        Add(Extents{point, point});
}

void Extents::Add(const Extents& other)
{
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

Extents Extents::Grown(double margin) const
{
    return IsEmpty() ? *this : Extents{min - UcPoint(margin, margin), max + UcPoint(margin, margin)};
}

Extents ExtentsOf(const Entity& entity, const Database& database)
{
    const auto* dimension = entity.As<Dimension>();
    if (dimension && !dimension->blockTransform && database.Blocks().Has(dimension->block))
        return database.BlockExtents(dimension->block);
    // References are kept out of this loop, as exploding them would visit the entities of the
    // block one by one.
    if (IsCompound(entity) && !entity.As<Insert>()) {
        Extents box;
        for (const Entity& piece : Explode(entity, database))
            box.Add(ExtentsOf(piece, database));
        return box;
    }
    return VisitShape(
        Overloaded{[](const Line& line) { return Extents::Between(line.start, line.end); },
                   [](const Circle& circle) {
                       // The absolute value keeps a negative radius from turning the box inside
                       // out.
                       return Extents::Between(circle.center, circle.center).Grown(std::abs(circle.radius));
                   },
                   [](const Arc& arc) { return EllipseExtents(AsEllipse(arc)); },
                   [](const Ellipse& ellipse) { return EllipseExtents(ellipse); },
                   [](const Polyline& polyline) { return PolylineExtents(polyline); },
                   [](const PolyFaceMesh& mesh) { return Extents::Around(mesh.vertices); },
                   [&](const Insert& insert) { return InsertExtents(insert, database); },
                   [&](const auto&) { return PathsExtents(Outline(entity, database)); }},
        entity.shape);
}

} // namespace drafter
