/*
 * Searches an outline whose vertices carry their segment's bulge in z, and turns runs of its
 * vertices into arcs or faces. RebuildWithArcs takes the runs from FindArcs, writes them as bulges
 * through AddArc, and then lets the arcs absorb short straight segments beside them. ToDblLine
 * tries one starting corner after another until ReadAsFaces finds two halves at one thickness. The
 * searches go over the closing vertex like any other, but it is left off before edges are counted
 * or faces are read.
 */
#include "geometry/bound_poly.h"

#include "geometry/arc_segment.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr int kLeastArcVertices = 6;
constexpr double kLongestAbsorbedSegment = 300;
constexpr int kMostAbsorbedSegments = 10;
constexpr int kQuadCorners = 4;

// Adds up the signed steps from vertex to vertex as seen from the centre. A step measured as 350
// degrees counts as -10, so five of them make -50, and the sign tells which way the arc runs.
double GetSweep(const PointList& points, const UcPoint& center, int first, int last)
{
    double sweep = 0;
    for (int i = first; i < last; ++i)
        sweep += std::remainder(GetVertexAngle(center, points[i], points[i + 1]), kTwoPi);
    return sweep;
}

/// Appends the start of the arc from vertex `first` to `last`, with its bulge in z.
void AddArc(PointList& outline, const PointList& points, const UcPoint& center, int first, int last)
{
    // No single bulge gives a full circle.
    if (last - first >= 2 && IsSamePoint(points[first], points[last])) {
        // Vertices 0 to 12 of a full circle become the two arcs 0 to 6 and 6 to 12.
        AddArc(outline, points, center, first, (first + last) / 2);
        AddArc(outline, points, center, (first + last) / 2, last);
        return;
    }
    // Two ends and a centre fit both the short and the long way round; the summed sweep tells them
    // apart.
    const double bulge =
        GetBulgeNearSweep(points[first], points[last], center, GetSweep(points, center, first, last));
    // Only the start goes in; the vertex at `last` comes with the next arc or the next copied run.
    outline.Add({points[first].x, points[first].y, bulge});
}

UcArcSegment GetSegment(const PointList& points, int index)
{
    return {points[index], points[index + 1], points[index].z};
}

/// Lets an arc grow over the straight segment `index` beside it. The bulges are in z.
bool AbsorbSegment(PointList& points, int index)
{
    const bool arcBefore = index > 0 && points[index - 1].z != 0;
    const bool arcAfter = index + 2 < points.GetCount() && points[index + 1].z != 0;
    if (!arcBefore && !arcAfter)
        return false;

    // With an arc on both sides, the one before the segment grows.
    const UcArcSegment arc = GetSegment(points, arcBefore ? index - 1 : index + 1);
    const UcPoint center = arc.GetCenter();
    // The far end of the segment becomes the new end of the arc about the same centre.
    const UcPoint moved = GetPointTowards(points[arcBefore ? index + 1 : index], center, arc.GetRadius());
    const double sweep = GetBulgeSweep(arc.bulge);
    if (arcBefore) {
        points[index - 1].z = GetBulgeNearSweep(arc.start, moved, center, sweep);
        points[index + 1] = {moved.x, moved.y, points[index + 1].z};
    } else {
        points[index + 1] = {moved.x, moved.y, GetBulgeNearSweep(moved, arc.end, center, sweep)};
    }
    // The vertex at `index` is the spare one in both cases: the old joint when the arc comes
    // before, or the segment's old start, which has just been written moved into the next vertex.
    points.RemoveAt(index);
    return true;
}

bool AbsorbFirstShortSegment(PointList& points)
{
    // Stops after one segment, because the removal shifts the indices and the grown arc may now
    // border on another; the caller comes again.
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        if (points[i].z == 0 && GetDistance(points[i], points[i + 1]) <= kLongestAbsorbedSegment &&
            AbsorbSegment(points, i))
            return true;
    }
    return false;
}

/// The whole thickness between two segments of an outline that can be opposite faces.
std::optional<double> GetThickness(const UcArcSegment& a, const UcArcSegment& b)
{
    // Opposite faces run in opposite directions round an outline, so concentric arcs have bulges
    // of opposite sign.
    if (a.bulge * b.bulge < 0)
        return a.GetRadiusDifference(b, true);
    const UcCurve lineA(a.start, a.end);
    const UcCurve lineB(b.start, b.end);
    if (a.bulge == 0 && b.bulge == 0 && lineA.IsParallelTo(lineB))
        return lineA.GetMidDistanceTo(lineB, true);
    return std::nullopt;
}

/// The two halves of the corners as faces, when they are equally far apart at both ends.
std::optional<UcDblLine> ReadAsFaces(const PointList& corners)
{
    const int count = corners.GetCount();
    const int half = count / 2;
    // With six corners the faces are 0-1-2 and 3-4-5: segment 0 is measured against 4, and 1
    // against 3. The segments 2-3 and 5-0 join the faces and belong to neither.
    const auto atStart = GetThickness(GetSegment(corners, 0), GetSegment(corners, count - 2));
    const auto atEnd = GetThickness(GetSegment(corners, half - 2), GetSegment(corners, half));
    if (!atStart || !atEnd || std::abs(*atStart - *atEnd) >= 1)
        return std::nullopt;

    const auto makeFace = [](PointSpan run) {
        PointList vertices(run);
        // This bulge belongs to the segment that leads on to the other face.
        vertices.GetLast().z = 0;
        UcCurve face;
        face.SetVertices(vertices);
        return face;
    };
    UcDblLine line{makeFace(PointSpan(corners).first(half)), makeFace(PointSpan(corners).subspan(half))};
    line.second.Reverse();
    return line;
}

} // namespace

int XBoundPoly::GetEdgeCount() const
{
    const std::size_t vertices = WithoutClosingPoint(points).size();
    return vertices < 3 ? 0 : static_cast<int>(vertices);
}

std::optional<VertexHit> XBoundPoly::FindVertex(const UcPoint& p, double tolerance, bool onSegment) const
{
    for (int i = 0; i < points.GetCount(); ++i) {
        // The vertex is tested before the segment that ends at it, so a point close to a vertex is
        // not reported as lying on a segment beside it.
        if (IsSamePoint(p, points[i], tolerance))
            return VertexHit{i, false};
        if (onSegment && i > 0 && IsPointOnSegment(p, points[i - 1], points[i], tolerance))
            return VertexHit{i, true};
    }
    return std::nullopt;
}

std::optional<int> XBoundPoly::InsertPointOnOutline(const UcPoint& p, double tolerance)
{
    const auto hit = FindVertex(p, tolerance, true);
    if (!hit)
        return std::nullopt;
    // The new vertex takes the index of the segment's end. That vertex and those after it move up
    // by one, so indices kept from before no longer fit.
    if (hit->onSegment)
        points.InsertAt(hit->index, p);
    return hit->index;
}

std::optional<int> XBoundPoly::FindLongestSegment() const
{
    const auto length = [&](int i) { return GetDistance(points[i], points[i + 1]); };
    std::optional<int> longest;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        if (!longest || length(i) > length(*longest))
            longest = i;
    }
    return longest;
}

UcPoint XBoundPoly::GetInnerPoint(bool inside) const
{
    const UcPoint middle = GetPolygonCentroid(points).value_or(GetExtents(points).Center());
    // The centroid of a U-shaped outline can lie in its gap. A centroid on the edge itself is
    // kept.
    if (inside && TestPointInPolygon(middle, points) == PointLocation::Outside)
        return GetPolygonInnerPoint(points).value_or(middle);
    return middle;
}

std::vector<OutlineArc> XBoundPoly::FindArcs(double tolerance, double maxDeflection, double longestSegment) const
{
    std::vector<OutlineArc> arcs;
    // The first and last vertex are never the middle of three, so an arc that runs over the
    // closing point comes out as two runs.
    for (int i = 1; i + 1 < points.GetCount(); ++i) {
        if (GetDistance(points[i - 1], points[i]) > longestSegment ||
            GetDistance(points[i], points[i + 1]) > longestSegment)
            continue;
        const double deflection = std::abs(kPi - GetVertexAngle(points[i], points[i - 1], points[i + 1]));
        const auto center = GetCircleCenter3P(points[i - 1], points[i], points[i + 1]);
        if (deflection >= maxDeflection || !center)
            continue;
        const double radius = GetDistance(*center, points[i]);
        // The comparison is with the first three vertices of the run, so small drifts cannot add
        // up along it.
        const bool continues = !arcs.empty() && arcs.back().last == i &&
                               IsSamePoint(arcs.back().center, *center, tolerance) &&
                               std::abs(arcs.back().radius - radius) <= tolerance;
        if (continues)
            arcs.back().last = i + 1;
        else
            arcs.push_back({*center, radius, i - 1, i + 1});
    }
    std::erase_if(arcs, [](const OutlineArc& arc) { return arc.last - arc.first + 1 < kLeastArcVertices; });
    return arcs;
}

BulgePolyline XBoundPoly::RebuildWithArcs(double tolerance, double longestSegment) const
{
    PointList outline;
    int next = 0;
    const auto copyUpTo = [&](int stop) {
        for (; next < stop; ++next)
            outline.Add({points[next].x, points[next].y});
    };
    for (const OutlineArc& arc : FindArcs(tolerance, kHalfPi, longestSegment)) {
        copyUpTo(arc.first);
        // Runs can share a segment: after vertices 0 to 6 the next may be 5 to 11, and it then
        // starts at `next`, which is 6.
        AddArc(outline, points, arc.center, next, arc.last);
        next = arc.last;
    }
    copyUpTo(points.GetCount());

    for (int pass = 0; pass < kMostAbsorbedSegments; ++pass) {
        if (!AbsorbFirstShortSegment(outline))
            break;
    }
    BulgeList bulges = SplitBulgesFromZ(outline);
    return {std::move(outline), std::move(bulges)};
}

std::optional<UcDblLine> XBoundPoly::ToDblLine() const
{
    PointList corners(WithoutClosingPoint(points));
    if (corners.GetCount() < kQuadCorners)
        return std::nullopt;
    std::optional<UcDblLine> found;
    // Both pairs of sides of a quadrilateral can fit; the longer pair are the faces.
    const int turns = corners.GetCount() == kQuadCorners ? 2 : corners.GetCount();
    for (int turn = 0; turn < turns; ++turn) {
        auto line = ReadAsFaces(corners);
        if (line && corners.GetCount() > kQuadCorners)
            return line;
        if (line && (!found || line->first.GetLength() > found->first.GetLength()))
            found = std::move(line);
        // Moves the split by one corner, as the outline may start in the middle of a face.
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    return found;
}

} // namespace kestrane
