/*
 * Moves each segment of a path sideways on its own and then joins the moved pieces again at their
 * corners. Straight paths and paths with bulges differ in how the pieces are made, but both go
 * through JoinPieces, which returns one corner more than there are pieces. With arcs, the bulges
 * are worked out afresh from the joined corners. The remaining functions prepare their input for
 * these two ways.
 */
#include "geometry/offset.h"

#include "geometry/arcs.h"
#include "geometry/cleanup.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"

#include <vector>

namespace kestrane {

namespace {

double GetEdgeDistance(std::span<const double> distances, std::size_t edge, int sign)
{
    // The list must not be empty, which both callers check. With distances {10, 20} and sign -1,
    // edge 1 gives -20 and edge 5 gives -10.
    return sign * distances[edge < distances.size() ? edge : 0];
}

/// Where a moved piece meets the next. Two arcs are never cut against each other.
std::optional<UcPoint> FindJoin(const BulgeSegment& piece, const BulgeSegment& next)
{
    if (piece.bulge != 0 && next.bulge != 0)
        return std::nullopt;
    if (piece.bulge == 0 && next.bulge == 0)
        return GetLineIntersection(next.start, next.end, piece.start, piece.end);
    // A line can cut an arc twice, so it is followed from the corner in question.
    const PointList crossings = piece.bulge == 0 ? IntersectSegmentBulgeArc(piece.end, piece.start, next)
                                                 : IntersectSegmentBulgeArc(next.start, next.end, piece);
    return crossings.IsEmpty() ? std::nullopt : std::optional(crossings.GetFirst());
}

/// The corners of moved pieces that follow each other: one more than there are pieces.
PointList JoinPieces(const std::vector<BulgeSegment>& pieces, bool closed)
{
    if (pieces.empty())
        return {};
    PointList corners{pieces.front().start};
    // Where no join is found, the corner falls back to the start of the next piece.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        corners.Add(FindJoin(pieces[i - 1], pieces[i]).value_or(pieces[i].start));
    corners.Add(pieces.back().end);
    if (closed && pieces.size() > 1) {
        // On a closed path the first corner is so far the unjoined start of the first piece. The
        // join of the last piece with the first replaces both ends: a square from (0, 0) to (10,
        // 10) moved inward by 1 begins at (0, 1) and is corrected to (1, 1).
        BulgeSegment first = pieces.front();
        // A copy is shortened to its joined end, unless that would leave a line without length or
        // direction.
        if (first.bulge == 0 && !IsSamePoint(corners[0], corners[1]))
            first.end = corners[1];
        corners.GetLast() = FindJoin(pieces.back(), first).value_or(pieces.back().end);
        corners.GetFirst() = corners.GetLast();
    }
    return corners;
}

} // namespace

PointList OffsetPolylineByEdges(PointSpan points, std::span<const double> distances, int sign)
{
    PointList path(points);
    // Duplicates go before the distances are dealt out, so distance i belongs to the i-th segment
    // that remains. OffsetBulgePolylineByEdges instead counts skipped segments too.
    RemoveDuplicatePoints(path);
    if (path.GetCount() < 2 || distances.empty())
        return {};
    std::vector<BulgeSegment> pieces;
    for (int i = 1; i < path.GetCount(); ++i)
        pieces.push_back(
            OffsetArcSegment(path[i - 1], path[i], 0, GetEdgeDistance(distances, pieces.size(), sign)));
    return JoinPieces(pieces, IsSamePoint(path.GetFirst(), path.GetLast()));
}

PointList OffsetPolyline(PointSpan points, double distance)
{
    return OffsetPolylineByEdges(points, {&distance, 1});
}

PointList GrowOutline(PointSpan outline, double distance)
{
    PointList a = OffsetPolyline(outline, distance);
    PointList b = OffsetPolyline(outline, -distance);
    // Both sides are tried and the larger area wins: a square of side 10 moved by 1 gives 144 or
    // 64, so 144 is kept. The sign of the distance therefore makes no difference to the side.
    return std::abs(GetPolygonArea(a)) >= std::abs(GetPolygonArea(b)) ? a : b;
}

BulgePolyline OffsetBulgePolylineByEdges(PointSpan points, BulgeSpan bulges,
                                         std::span<const double> distances, int sign)
{
    if (distances.empty())
        return {};
    std::vector<BulgeSegment> pieces;
    std::vector<std::optional<UcPoint>> centers;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (IsSamePoint(points[i], points[i + 1]))
            continue;
        const double bulge = GetBulgeAt(bulges, i);
        pieces.push_back(
            OffsetArcSegment(points[i], points[i + 1], bulge, GetEdgeDistance(distances, i, sign)));
        // The centre comes from the path before the move, and `centers` stays in step with
        // `pieces`.
        centers.push_back(GetBulgeCenter(points[i], points[i + 1], bulge));
    }
    BulgePolyline offset{JoinPieces(pieces, IsClosedPolyline(points)), {}};
    const PointSpan corners = offset.points;
    // Joining may have shifted the ends along the arc, so the old bulge no longer fits. The old
    // sweep tells which way round, and how far, the new one should go.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        offset.bulges.Add(centers[i] ? GetBulgeNearSweep(corners[i], corners[i + 1], *centers[i],
                                                         GetBulgeSweep(pieces[i].bulge))
                                     : 0);
    return offset;
}

BulgePolyline OffsetBulgePolyline(PointSpan points, BulgeSpan bulges, double distance)
{
    return OffsetBulgePolylineByEdges(points, bulges, {&distance, 1});
}

PointList OffsetZBulgePolyline(PointSpan points, double distance)
{
    const BulgeList bulges = GetBulgesFromZ(points);
    // Without arcs the straight way suffices, and no bulges need to be written back.
    if (!HasArcs(bulges))
        return OffsetPolyline(points, distance);
    BulgePolyline offset = OffsetBulgePolyline(points, bulges, distance);
    SetBulgesAsZ(offset.points, offset.bulges);
    return std::move(offset.points);
}

} // namespace kestrane
