/*
 * Answers questions about the plan of one region: what touches it, how far it spans at an angle,
 * which lines bound it and which edge it shares with a neighbour. The span line through the centre
 * is the base of the edge lines, and these in turn tell whether a segment crosses the region from
 * side to side. The methods leave the region itself unchanged. Several also leave their output
 * arguments as they were when they find no answer.
 */
#include "members/slab/slab_region.h"

#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"

namespace kestrane {

namespace {

constexpr double kFootTolerance = 1;
constexpr double kSideTolerance = 0.1;
constexpr double kCrossTolerance = 0.1;
/// How much of a neighbour's edge must lie along a region's edge, in the first pass and in the second.
constexpr std::array kLeastOverlaps{1000.0, 500.0};
/// How far apart the two faces of a support strip may lie from parallel.
constexpr double kSharedEdgeTolerance = 10;

/// The signed distance of a point from the line: positive on its left.
double SignedDistance(const UcCurve& line, const UcPoint& p)
{
    // The distance itself has no sign, so the side supplies it. For the line from (0, 0) to (10,
    // 0), the point (3, 4) gives 4 and (3, -4) gives -4.
    const double distance = GetDistanceToLine(p, line.start, line.end);
    return GetPointSide(line.start, line.end, p) == LineSide::Left ? distance : -distance;
}

// GetEdgeLines passes distances from SignedDistance, so Offset must move to the left for positive
// values; otherwise the copy would miss the point it was measured to.
UcCurve OffsetCopy(const UcCurve& line, double distance)
{
    UcCurve copy = line;
    copy.Offset(distance);
    return copy;
}

} // namespace

PointList CSlabRegion::GetOffsetOutline(double distance) const
{
    // Every side of the plan moves: the ends as well as the faces.
    UcDblLine grown = outline;
    grown.OffsetFaces(distance, distance);
    grown.ExtendFaces(distance, distance);
    return grown.GetDividedOutline();
}

int CSlabRegion::IsPointInCutoff(const UcPoint& p, double tolerance) const
{
    const PointList cutoff = GetCutoffOutline();
    // Without a cutoff the answer is 0; otherwise it is the PointLocation as a number.
    return cutoff.IsEmpty() ? 0 : static_cast<int>(TestPointInPolygon(p, cutoff, tolerance));
}

bool CSlabRegion::TouchesSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    const PointList points = GetOutlinePoints();
    // The end points are tested first because a segment wholly inside crosses no edge. The
    // crossing test then finds one that passes right through with both ends outside.
    if (TestPointInPolygon(a, points, tolerance) != PointLocation::Outside ||
        TestPointInPolygon(b, points, tolerance) != PointLocation::Outside)
        return true;
    return DoesSegmentCrossPolyline(a, b, points, tolerance);
}

bool CSlabRegion::OverlapsPolygon(PointSpan points, double tolerance) const
{
    if (points.empty())
        return false;
    const Extents own = GetExtents(GetOutlinePoints());
    const Extents their = GetExtents(points);
    if (!DoSegmentBoxesOverlap(own.min, own.max, their.min, their.max, kCrossTolerance))
        return false;
    const auto strictlyInside = [&](const UcPoint& p) {
        return ContainsPoint(p, tolerance) == static_cast<int>(PointLocation::Inside);
    };
    const std::optional<UcPoint> centre = GetPolygonCentroid(points);
    // A corner on the outline does not count, so a neighbour that merely shares an edge does not
    // overlap. The centroid finds what the corners miss: an equal rectangle has its corners on the
    // outline but its centre inside.
    return (centre && strictlyInside(*centre)) || std::ranges::any_of(points, strictlyInside);
}

bool CSlabRegion::ClipLine(const UcPoint& a, const UcPoint& b, UcPoint& out1, UcPoint& out2,
                           double tolerance) const
{
    const PointList crossings = GetPolylineIntersections(a, b, GetOutlinePoints(), tolerance);
    // Exactly two crossings are needed, so a line that misses the outline, or cuts a concave one
    // four times, is refused and the outputs stay as they were. On success `out1` is the crossing
    // nearer to `a`.
    if (crossings.GetCount() != 2)
        return false;
    const bool firstNearer = GetDistance(a, crossings[0]) <= GetDistance(a, crossings[1]);
    out1 = crossings[firstNearer ? 0 : 1];
    out2 = crossings[firstNearer ? 1 : 0];
    return true;
}

UcCurve CSlabRegion::GetSpanLineAt(double angle) const
{
    const PointList points = GetOutlinePoints();
    const UcPoint centre = GetCenter();
    const Extents box = GetExtents(points);
    const double reach = GetDistance(box.min, box.max);
    const UcPoint from = GetPolarPoint(centre, angle + kPi, reach);
    const UcPoint to = GetPolarPoint(centre, angle, reach);
    const PointList feet = ProjectPointsOnLine(points, from, to, kFootTolerance);
    if (feet.IsEmpty())
        throw UcException(QStringLiteral("윤곽선이 없는 슬래브 영역은 경간을 잴 수 없습니다."));
    return UcCurve(feet.GetFirst(), feet.GetLast());
}

UcCurve CSlabRegion::GetSpanLine(bool alongMain) const
{
    return GetSpanLineAt(alongMain ? mainAngle : mainAngle + kHalfPi);
}

// Appends the lines at this angle through the farthest points on either side of the span line,
// from left to right. The answer counts just the lines added here, not what `out` held before.
int CSlabRegion::GetEdgeLines(double angle, UcCurveArray& out, bool inner) const
{
    const UcCurve centre = GetSpanLineAt(angle);
    std::optional<UcCurve> left;
    std::optional<UcCurve> right;
    for (const UcPoint& p : GetOutlinePoints()) {
        const double distance = SignedDistance(centre, p);
        if (std::abs(distance) <= kSideTolerance)
            continue;
        // With the span line at y = 2000 running to the right, a corner at y = 4000 sets the left
        // line. A later one at y = 3000 lies 1000 to the right of that line, the product is
        // negative, and it is skipped.
        std::optional<UcCurve>& line = distance > 0 ? left : right;
        // A point counts only beyond the line it would replace.
        if (line && SignedDistance(*line, p) * distance <= 0)
            continue;
        line = OffsetCopy(centre, distance);
    }
    UcCurveArray lines;
    if (left)
        lines.push_back(*left);
    // The inner lines come from where the way between the outer lines' midpoints crosses the
    // cutoff. Sorting from the left line keeps the order left, inner, inner, right; with other
    // than two crossings just the outer lines remain.
    if (inner && left && right) {
        const PointList cutoff = GetCutoffOutline();
        const UcPoint from = left->GetMidPoint();
        PointList crossings = GetPolylineIntersections(from, right->GetMidPoint(), cutoff, kCrossTolerance);
        if (crossings.GetCount() == 2) {
            SortPointsByDistance(crossings, from);
            lines.push_back(OffsetCopy(centre, SignedDistance(centre, crossings[0])));
            lines.push_back(OffsetCopy(centre, SignedDistance(centre, crossings[1])));
        }
    }
    if (right)
        lines.push_back(*right);
    for (const UcCurve& line : lines)
        out.push_back(line);
    return lines.GetCount();
}

void CSlabRegion::GetOuterEdgeLines(double angle, UcCurve& out1, UcCurve& out2) const
{
    UcCurveArray lines;
    // Unless the region has a line on both sides, the outputs keep their former values.
    if (GetEdgeLines(angle, lines, false) != 2)
        return;
    out1 = lines[0];
    out2 = lines[1];
}

bool CSlabRegion::IsCrossedBy(const UcPoint& a, const UcPoint& b) const
{
    UcCurveArray lines;
    // The edge lines are taken square to the segment, which must meet both of them; one that ends
    // inside the region does not count as crossing it.
    if (GetEdgeLines(GetAngle(a, b) + kHalfPi, lines, false) != 2)
        return false;
    return DoSegmentsIntersect(a, b, lines[0].start, lines[0].end, kCrossTolerance) &&
           DoSegmentsIntersect(a, b, lines[1].start, lines[1].end, kCrossTolerance);
}

// Shortens the strip to the part it has in common with the region. It stays as it is when there is
// no common polygon or that polygon gives fewer than two feet on the first face.
void CSlabRegion::ClipStrip(UcDblLine& strip) const
{
    const std::optional<PointList> common = GetPolygonOverlap(strip.GetDividedOutline(), GetOutlinePoints());
    if (!common)
        return;
    UcCurve& a = strip.first;
    UcCurve& b = strip.second;
    const PointList feet = ProjectPointsOnLine(*common, a.start, a.end, kFootTolerance);
    if (feet.GetCount() < 2)
        return;
    a = UcCurve(feet.GetFirst(), feet.GetLast());
    // The second face takes its points nearest the first one's new ends, so `a` must be replaced
    // before `b`.
    b = UcCurve(b.GetClosestPoint(a.start, kFootTolerance), b.GetClosestPoint(a.end, kFootTolerance));
}

// Answers the index in `other` at which the matching edge starts, or -1. The whole polygon is
// searched for an overlap of 1000 before 500 is accepted: with overlaps of 600 on edge 0 and 1200
// on edge 2, the answer is 2.
int CSlabRegion::FindParallelEdge(PointSpan other, const UcPoint& a, const UcPoint& b, double gap,
                                  double angleTolerance, double distanceTolerance) const
{
    const double direction = GetAngle(a, b);
    for (const double leastOverlap : kLeastOverlaps) {
        // Edges join consecutive points, so the closing edge is looked at only if the first point
        // is repeated at the end.
        for (std::size_t k = 1; k < other.size(); ++k) {
            const UcPoint& p = other[k - 1];
            const UcPoint& q = other[k];
            if (CompareDirections(GetAngle(p, q), direction, angleTolerance) == DirectionMatch::None)
                continue;
            // With a gap of 300 and a tolerance of 10, an edge 310 away still passes.
            if (GetDistanceToLine(a, p, q) > gap + distanceTolerance)
                continue;
            const UcPoint footP = ProjectPointOnLine(p, a, b);
            const UcPoint footQ = ProjectPointOnLine(q, a, b);
            if (GetOverlapLength(footP, footQ, a, b, distanceTolerance) >= leastOverlap)
                return static_cast<int>(k) - 1;
        }
    }
    return -1;
}

// The region's edges are tried in order and the first with a match wins, even if a later one
// overlaps more. `out` is written only on success.
bool CSlabRegion::FindSharedEdge(PointSpan other, UcDblLine& out, double gap, double angleTolerance) const
{
    const PointList points = GetOutlinePoints();
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const UcPoint& s = points[i];
        const UcPoint& q = points[i + 1];
        const int match = FindParallelEdge(other, s, q, gap, angleTolerance, kSharedEdgeTolerance);
        if (match < 0)
            continue;
        // The faces run opposite ways when the lines joining their ends cross. With `s` (0, 0),
        // `q` (6000, 0), `e` (6000, 300) and `f` (0, 300) they do, so `e` and `f` change places.
        UcPoint e = other[static_cast<std::size_t>(match)];
        UcPoint f = other[static_cast<std::size_t>(match) + 1];
        // Both faces run the same way.
        if (DoSegmentsIntersect(s, e, q, f, kSharedEdgeTolerance))
            std::swap(e, f);
        out.SetFaces(UcCurve(s, q), UcCurve(e, f));
        out.Normalize();
        return true;
    }
    return false;
}

} // namespace kestrane
