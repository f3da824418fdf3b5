/*
 * Finds the face around a point by cutting up only the curves near it and widening the search box
 * until a face fits inside. Each round collects the curves as lines and arcs, has them traced into
 * loops, and picks the smallest counter-clockwise loop that holds the point. Islands are then
 * chosen from the loops of that same round.
 */
#include "host/commands/boundary.h"

#include "host/commands/curve_graph.h"
#include "host/database/curves.h"
#include "host/database/explode.h"
#include "host/database/outline.h"
#include "host/display/scene.h"

#include <QPolygonF>

namespace drafter {
namespace {

/// The search starts in a box of this share of the drawing and doubles it.
constexpr double kFirstReach = 1.0 / 1024;
/// An open area would otherwise have the whole of a large drawing cut up.
constexpr std::size_t kMostCurves = 20'000;
// Loops that enclose no more than this, such as slivers between nearly equal curves, are dropped.
constexpr double kSmallestArea = 1e-8;

// One traced loop in two forms: the exact polyline for the result, and a ring of straight chords
// for the area and the point test.
struct Loop {
    Polyline polyline;
    QPolygonF ring;
    /// Positive around a face, negative around the outside of a connected figure.
    double area = 0;
    int figure = 0;

    [[nodiscard]] bool Holds(QPointF point) const { return ring.containsPoint(point, Qt::OddEvenFill); }
};

// The graph takes only lines and arcs, so other shapes are broken down here; what is not a curve
// adds nothing.
void AddAsLinesAndArcs(const Entity& piece, const Database& database, std::vector<Entity>& curves)
{
    if (piece.As<Polyline>() != nullptr) {
        std::ranges::move(Explode(piece, database), std::back_inserter(curves));
    } else if (const auto* circle = piece.As<Circle>()) {
        // A whole circle would start and end at one node, and the graph drops such edges. Two
        // halves give it two nodes and survive even when nothing crosses the circle.
        curves.push_back({Arc{circle->center, circle->radius, 0, kHalfTurn}});
        curves.push_back({Arc{circle->center, circle->radius, kHalfTurn, kFullTurn}});
    } else if (piece.As<Line>() != nullptr || piece.As<Arc>() != nullptr) {
        curves.push_back({piece.shape});
    } else if (IsCurve(piece)) {
        for (const Path& path : Outline(piece, database)) {
            for (std::size_t i = 1; i < path.size(); ++i) {
                curves.push_back({Line{path[i - 1], path[i]}});
            }
        }
    }
}

std::vector<Entity> CurvesIn(const Scene& scene, const Extents& box)
{
    const Database& database = scene.Db();
    std::vector<Entity> curves;
    for (const ObjectId id : database.EntitiesIn(box)) {
        const Entity& entity = *database.Find(id);
        if (database.IsShown(entity) && entity.As<Dimension>() == nullptr) {
            scene.ForEachPiece(id, scene.Cover(database.EntityExtents(id).Grown(1)),
                               [&](const Entity& piece) { AddAsLinesAndArcs(piece, database, curves); });
        }
    }
    // An entity made of many pieces can overlap the box while most of its pieces lie outside.
    std::erase_if(curves, [&](const Entity& curve) { return !ExtentsOf(curve, database).Overlaps(box); });
    return curves;
}

std::vector<Loop> LoopsOf(const std::vector<Entity>& curves, const Database& database)
{
    std::vector<Loop> loops;
    for (GraphLoop& traced : TraceLoops(curves, database)) {
        Loop loop{.polyline = std::move(traced.polyline), .figure = traced.figure};
        for (const Path& path : Outline({loop.polyline}, database)) {
            for (const UcPoint& point : path) {
                loop.ring << QPointF(point.x, point.y);
            }
        }
        // Sums triangles that fan out from the first point; measuring from there keeps precision
        // far from the origin. A counter-clockwise square of side 10 gives 50 + 50 = 100, and the
        // same square clockwise gives -100.
        for (qsizetype i = 2; i < loop.ring.size(); ++i) {
            const QPointF a = loop.ring[i - 1] - loop.ring[0];
            const QPointF b = loop.ring[i] - loop.ring[0];
            loop.area += (a.x() * b.y() - a.y() * b.x()) / 2;
        }
        if (std::abs(loop.area) > kSmallestArea) {
            loops.push_back(std::move(loop));
        }
    }
    return loops;
}

/// The smallest face around `point` that belongs to another figure than `apartFrom`.
const Loop* FaceAround(const std::vector<Loop>& loops, QPointF point, int apartFrom = -1)
{
    const Loop* smallest = nullptr;
    for (const Loop& loop : loops) {
        if (loop.area > 0 && loop.figure != apartFrom &&
            (smallest == nullptr || loop.area < smallest->area) && loop.Holds(point)) {
            smallest = &loop;
        }
    }
    return smallest;
}

std::vector<Polyline> WithIslands(const Loop& face, const std::vector<Loop>& loops, Islands islands)
{
    std::vector outlines{face.polyline};
    for (const Loop& loop : loops) {
        // The outside of a figure is an island only if this face is the smallest one around it. A
        // figure inside an island finds the island's own face first and is left out. The
        // comparison is by address, so `face` must be an element of `loops`.
        if (islands == Islands::Detect && loop.area < 0 &&
            FaceAround(loops, loop.ring.front(), loop.figure) == &face) {
            outlines.push_back(loop.polyline);
        }
    }
    return outlines;
}

} // namespace

std::vector<Polyline> TraceBoundary(const Scene& scene, const UcPoint& point, Islands islands)
{
    const Extents all = scene.Db().DrawingExtents();
    const Extents at = Extents::Between(point, point);
    if (all.IsEmpty() || !all.Contains(at)) {
        return {};
    }
    // Eleven rounds at most, from 1/1024 to 1. In a drawing of 1000 by 600 the first box reaches
    // 1600 / 1024, about 1.56, to each side; the last one covers the whole drawing, since the
    // point lies inside it.
    for (double share = kFirstReach; share <= 1; share *= 2) {
        const Extents box = at.Grown(share * (all.Width() + all.Height()));
        const std::vector<Entity> curves = CurvesIn(scene, box);
        // A wider box would hold no fewer curves, so the search gives up with an empty result.
        if (curves.size() > kMostCurves) {
            break;
        }
        const std::vector<Loop> loops = LoopsOf(curves, scene.Db());
        const Loop* face = FaceAround(loops, {point.x, point.y});
        // A face that reaches out of the box may be cut by curves that have not been looked at.
        if (face != nullptr && box.Contains(ExtentsOf({face->polyline}, scene.Db()))) {
            return WithIslands(*face, loops, islands);
        }
    }
    return {};
}

} // namespace drafter
