/*
 * Turns shapes into chains of points, choosing the way by the kind of shape. Curves are flattened
 * within the tolerance, while boxes, solids and grids are traced from their corners or vertices. A
 * shape that cannot be flattened directly is taken apart, and its shown pieces go through Outline
 * again, so nested ones recurse. Widths take a separate way: WideSegments picks the segments that
 * have one, WidthBand makes each a closed band, and WidthOutline collects the bands.
 */
#include "host/database/outline.h"

#include <algorithm>

#include "host/database/database.h"
#include "host/database/explode.h"
#include "host/database/flatten.h"
#include "host/database/hatch.h"
#include "host/database/plan_math.h"
#include "host/database/text_layout.h"

namespace drafter {
namespace {

using Paths = std::vector<Path>;

// An empty path gives an empty list, not a list holding an empty path.
Paths Single(Path path)
{
    Paths paths;
    if (!path.empty())
        paths.push_back(std::move(path));
    return paths;
}

Paths TextOutline(const Text& text)
{
    const auto corners = LayOutText(text).Corners();
    return Single({corners[0], corners[1], corners[2], corners[3], corners[0]});
}

// The first paths are the columns, and the rows follow. Six vertices in three columns give columns
// 0-3, 1-4 and 2-5, then rows 0-1-2 and 3-4-5.
Paths GridOutline(const Polyline& grid)
{
    const VertexList vertices = CurveVertices(grid);
    // Zero only when there are no vertices, and then the loop with its remainder never runs.
    const auto columns = std::min<std::size_t>(std::max(grid.gridColumns, 1), vertices.size());
    Paths paths(columns);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Must come before the point is added, as the last path is taken to be the current row.
        if (i % columns == 0)
            paths.emplace_back();
        paths.back().push_back(vertices[i].point);
        paths[i % columns].push_back(vertices[i].point);
    }
    return paths;
}

Paths PiecesOutline(const std::vector<Entity>& pieces, const Database& database, double tolerance)
{
    Paths paths;
    for (const Entity& piece : pieces) {
        if (database.IsShown(piece))
            std::ranges::move(Outline(piece, database, tolerance), std::back_inserter(paths));
    }
    return paths;
}

} // namespace

std::vector<Path> Outline(const Entity& entity, const Database& database, double tolerance)
{
    return VisitShape(
        Overloaded{[&](const Point& point) { return Single({point.position}); },
                   [&](const Polyline& polyline) {
                       return polyline.form == Polyline::Form::Grid
                                  ? GridOutline(polyline)
                                  : Single(Flatten(CurveVertices(polyline), polyline.closed, tolerance));
                   },
                   [&](const PolyFaceMesh&) {
                       Paths edges;
                       // Relies on a mesh exploding into lines only, since the result of the cast
                       // is used unchecked.
                       for (const Entity& edge : Explode(entity, database))
                           edges.push_back(Flatten(*edge.As<Line>(), tolerance));
                       return edges;
                   },
                   [&](const Solid& solid) {
                       const auto& corners = solid.corners;
                       // The last two corners are swapped to go round the edge: corners stored as
                       // (0,0), (1,0), (0,1), (1,1) would otherwise cross in the middle.
                       return Single({corners[0], corners[1], corners[3], corners[2], corners[0]});
                   },
                   [&](const Text& text) { return TextOutline(text); },
                   [&](const Attribute& attribute) { return TextOutline(attribute); },
                   [&](const AttributeDefinition& definition) { return TextOutline(ShownText(definition)); },
                   [&](const Hatch& hatch) { return HatchBoundary(hatch, tolerance); },
                   [&](const auto& shape) {
                       // Decided at compile time, so a new shape with its own Flatten needs no
                       // case here.
                       if constexpr (requires { Flatten(shape, tolerance); })
                           return Single(Flatten(shape, tolerance));
                       else
                           return PiecesOutline(DisplayPieces(entity, database), database, tolerance);
                   }},
        entity.shape);
}

std::vector<WideSegment> WideSegments(const Polyline& polyline)
{
    const auto hasOwnWidth = [](const Vertex& vertex) {
        return vertex.startWidth > 0 || vertex.endWidth > 0;
    };
    if (polyline.constantWidth <= 0 && std::ranges::none_of(polyline.vertices, hasOwnWidth))
        return {};
    const VertexList vertices = CurveVertices(polyline);
    const std::vector<Segment> segments = Segments(vertices, polyline.closed);
    std::vector<WideSegment> wide;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // A vertex's own widths win even if one of them is zero: with a constant width of 2, a
        // vertex with 0 and 3 tapers from 0 to 3. This needs segment i to start at vertex i.
        if (hasOwnWidth(vertices[i]))
            wide.push_back({segments[i], vertices[i].startWidth, vertices[i].endWidth});
        else if (polyline.constantWidth > 0)
            wide.push_back({segments[i], polyline.constantWidth, polyline.constantWidth});
    }
    return wide;
}

Path WidthBand(const WideSegment& wide, double tolerance)
{
    const Segment& segment = wide.segment;
    const int count = segment.IsArc() ? ChordCount(segment.radius, segment.sweep, tolerance) : 1;
    // Both sides have one point more than there are chords, and one point closes the band: five
    // for a straight segment.
    Path band(2 * count + 3);
    for (int i = 0; i <= count; ++i) {
        const double fraction = 1.0 * i / count;
        const UcPoint point = segment.At(fraction);
        // Square to the segment at this point: outward along the radius for an arc, a quarter turn
        // from the direction for a line.
        UcPoint across =
            segment.IsArc() ? Flat(point - segment.center) : Perpendicular(segment.end - segment.start);
        across.Normalize();
        // Half the width goes to each side: halfway between widths 2 and 4 it is 1.5.
        across *= std::lerp(wide.startWidth, wide.endWidth, fraction) / 2;
        band[i] = point + across;
        // The second side is filled from the back, so the path runs out along one side and returns
        // along the other without crossing.
        band[2 * count + 1 - i] = point - across;
    }
    band.back() = band.front();
    return band;
}

// Each band ends square at its own segment, so neighbouring bands are not mitred at a corner.
std::vector<Path> WidthOutline(const Polyline& polyline, double tolerance)
{
    Paths bands;
    for (const WideSegment& wide : WideSegments(polyline))
        bands.push_back(WidthBand(wide, tolerance));
    return bands;
}

} // namespace drafter
