/*
 * Describes a polygon outline as a closed list of points, recognises its shape and turns its start
 * to a fixed place for that shape. The first point is repeated to close the outline, extra points
 * may follow the closing one, and z holds the bulge of the edge that starts at a point. Corner
 * angles are snapped to exact right angles, and the shape tests build on that. Normalize picks the
 * first shape that fits and rotates the list until the shape's key corners have known numbers,
 * which the splitting of a T into two rectangles depends on.
 */
#include "schedule/column_outline.h"

#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/cleanup.h"
#include "geometry/collinear.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"

#include <cmath>

namespace kestrane {
namespace {

/// Edges of a regular polygon may differ by this much.
constexpr double kRegularEdgeSlack = 10;
/// The closing point repeats the first within this.
constexpr double kClosingTolerance = 0.1;
/// An extra point belongs to the edge that passes this close.
constexpr double kExtraPointSlack = 1;
constexpr double kThreeHalfPi = 3 * kHalfPi;

bool IsNear(double angle, double wanted)
{
    return std::abs(angle - wanted) <= kAngleTolerance;
}

} // namespace

// Needs the closing point in place, because the loop finds neighbours by counting round the
// corners without it.
ColumnOutline ColumnOutline::FromPolyline(PointList points)
{
    MakeCounterClockwise(points, Closing::Close);
    RemoveDuplicatePoints(points, kClosingTolerance);
    // A vertex on the straight run between its neighbours says nothing, the closing one included.
    for (bool removed = true; removed && points.GetCount() > 4;) {
        // Each removal gives the neighbours new neighbours, so the search starts again. It stops
        // at four points, which is a closed triangle.
        removed = false;
        const int n = points.GetCount() - 1;
        for (int i = 0; i < n; ++i) {
            const UcPoint& before = points[(i + n - 1) % n];
            const UcPoint& after = points[(i + 1) % n];
            // Both edges at the point must be straight; on an arc the point shapes the outline
            // even if it lies in line with its neighbours.
            const bool straight = before.z == 0 && points[i].z == 0;
            if (straight && IsCollinear3P(before, points[i], after, kClosingTolerance)) {
                points.RemoveAt(i);
                // The closing point still repeats the removed corner and must follow the new first
                // one.
                if (i == 0)
                    points.GetLast() = points.GetFirst();
                removed = true;
                break;
            }
        }
    }
    return points;
}

int ColumnOutline::GetVertexCount() const
{
    // Searches back from the end for the point that repeats the first; its index is the number of
    // corners. Four corners, the closing point and two extras make 7 entries, and the search steps
    // from 6 to 4. An outline that is not closed answers 0, an empty one -1.
    int last = GetCount() - 1;
    while (last > 0 && !IsSamePoint((*this)[last], GetFirst(), kClosingTolerance))
        --last;
    return last;
}

PointList ColumnOutline::GetOutlineVertices(bool insertExtras) const
{
    const int vertices = GetVertexCount();
    PointList closed;
    for (int i = 0; i <= vertices && i < GetCount(); ++i)
        closed.Add((*this)[i]);
    if (!insertExtras)
        return closed;
    for (const UcPoint& extra : GetExtraPoints()) {
        // Searches the list as it grows, so a second extra on the same edge finds the shorter
        // piece it belongs to. An extra that lies near no edge is left out.
        if (const std::optional<int> edge = FindSegmentAtPoint(extra, closed, kExtraPointSlack))
            closed.InsertAt(*edge + 1, UcPoint(extra.x, extra.y, 0));
    }
    return closed;
}

PointList ColumnOutline::GetExtraPoints() const
{
    PointList extras;
    for (int i = GetVertexCount() + 1; i < GetCount(); ++i)
        extras.Add((*this)[i]);
    return extras;
}

double ColumnOutline::GetEdgeBulge(int edge) const
{
    // The closing point is allowed as an edge number too. Anything outside reads as 0, which means
    // straight.
    return edge >= 0 && edge <= GetVertexCount() && IsValidIndex(edge) ? (*this)[edge].z : 0;
}

double ColumnOutline::GetEdgeAngle(int edge) const
{
    return edge >= 0 && edge + 1 < GetCount() ? GetAngle((*this)[edge], (*this)[edge + 1]) : 0;
}

double ColumnOutline::GetEdgeLength(int edge) const
{
    return edge >= 0 && edge + 1 < GetCount() ? GetDistance((*this)[edge], (*this)[edge + 1]) : 0;
}

double ColumnOutline::GetCornerAngle(int vertex) const
{
    const int n = GetVertexCount();
    if (vertex < 0 || vertex > n || n < 2)
        return 0;
    // The closing vertex n is taken as vertex 0. In a quad, vertex 0 has 1 as its next and 3 as
    // its previous corner.
    const UcPoint& at = (*this)[vertex % n];
    const UcPoint& next = (*this)[(vertex + 1) % n];
    const UcPoint& previous = (*this)[vertex % n == 0 ? n - 1 : vertex % n - 1];
    const double angle = GetVertexAngle(at, next, previous);
    // Angles within the tolerance become the exact constant, so that the tests for right and
    // re-entrant corners may compare with ==.
    if (IsNear(angle, kHalfPi))
        return kHalfPi;
    if (IsNear(angle, kThreeHalfPi))
        return kThreeHalfPi;
    return angle;
}

bool ColumnOutline::IsRightCorner(int vertex) const
{
    return GetCornerAngle(vertex) == kHalfPi;
}

bool ColumnOutline::IsReentrantCorner(int vertex) const
{
    return GetCornerAngle(vertex) == kThreeHalfPi;
}

int ColumnOutline::CountArcEdges() const
{
    int arcs = 0;
    for (int edge = 0; edge < GetVertexCount(); ++edge)
        arcs += GetEdgeBulge(edge) != 0 ? 1 : 0;
    return arcs;
}

std::optional<int> ColumnOutline::GetLongestEdge() const
{
    std::optional<int> longest;
    for (int edge = 0; edge < GetVertexCount(); ++edge) {
        // Of edges equally long the first one wins.
        if (!longest || GetEdgeLength(edge) > GetEdgeLength(*longest))
            longest = edge;
    }
    return longest;
}

int ColumnOutline::CountRightCorners() const
{
    int right = 0;
    for (int vertex = 0; vertex < GetVertexCount(); ++vertex)
        right += IsRightCorner(vertex) ? 1 : 0;
    return right;
}

bool ColumnOutline::IsRegular(int vertices) const
{
    if (GetVertexCount() != vertices || CountArcEdges() != 0)
        return false;
    // Regular means straight edges that each differ from the first by at most 10; angles are not
    // compared. Beside a first edge of 300, one of 308 passes and one of 311 does not.
    for (int edge = 1; edge < vertices; ++edge) {
        if (std::abs(GetEdgeLength(edge) - GetEdgeLength(0)) > kRegularEdgeSlack)
            return false;
    }
    return true;
}

// Without `reentrant` the number of re-entrant corners does not matter; a given number, zero
// included, must be met exactly.
bool ColumnOutline::HasCorners(int vertices, int right, std::optional<int> reentrant) const
{
    if (GetVertexCount() != vertices || CountArcEdges() != 0 || CountRightCorners() != right)
        return false;
    if (!reentrant)
        return true;
    int count = 0;
    for (int vertex = 0; vertex < vertices; ++vertex)
        count += IsReentrantCorner(vertex) ? 1 : 0;
    return count == *reentrant;
}

bool ColumnOutline::IsChamferedRectangle() const
{
    constexpr int kVertices = 5;
    if (!HasCorners(kVertices, 3))
        return false;
    // The three right corners must follow each other, so one of them has a right corner on both
    // sides.
    for (int vertex = 0; vertex < kVertices; ++vertex) {
        if (IsRightCorner(vertex) && IsRightCorner((vertex + 1) % kVertices) &&
            IsRightCorner((vertex + kVertices - 1) % kVertices))
            return true;
    }
    return false;
}

bool ColumnOutline::IsRightPentagon() const
{
    // Also true for a chamfered rectangle, so that test has to come before this one wherever
    // shapes are tried in turn.
    const int right = CountRightCorners();
    return GetVertexCount() == 5 && CountArcEdges() == 0 && (right == 2 || right == 3);
}

bool ColumnOutline::IsOneArcQuad() const
{
    return GetVertexCount() == 4 && CountArcEdges() == 1 && CountRightCorners() > 1;
}

bool ColumnOutline::IsTwoArcQuad() const
{
    return GetVertexCount() == 4 && CountArcEdges() == 2;
}

bool ColumnOutline::IsRectangleAxisAligned() const
{
    const double angle = GetEdgeAngle(0);
    return IsRectangleOutline() && (IsNear(angle, kHalfPi) || IsNear(angle, kThreeHalfPi));
}

SectionShapeCode ColumnOutline::GetShapeCode() const
{
    using enum SectionShapeCode;
    // The order counts, as the first test that holds gives the code and some shapes meet more than
    // one.
    const std::pair<bool (ColumnOutline::*)() const, SectionShapeCode> tests[] = {
        {&ColumnOutline::IsRegularPentagon, RegularPentagon},
        {&ColumnOutline::IsRegularHexagon, RegularHexagon},
        {&ColumnOutline::IsChamferedRectangle, ChamferedRectangle},
        {&ColumnOutline::IsRightPentagon, RightPentagon},
        {&ColumnOutline::IsOneArcQuad, OneArcQuad},
        {&ColumnOutline::IsTwoArcQuad, TwoArcQuad},
        {&ColumnOutline::IsLShape, LShape},
        {&ColumnOutline::IsTShape, TShape},
        {&ColumnOutline::IsTwoRightQuad, TwoRightQuad},
    };
    for (const auto& [test, code] : tests) {
        if ((this->*test)())
            return code;
    }
    return General;
}

void ColumnOutline::RotateStart(int steps)
{
    // Without its closing point the ring can be turned; A B C D A by one step becomes B C D A B.
    // Each bulge moves with the point its edge starts from, and the extras go back behind the new
    // closing point. Steps outside 0 to n - 1 do nothing.
    const int n = GetVertexCount();
    if (n < 1 || steps < 0 || steps >= n)
        return;
    const PointList extras = GetExtraPoints();
    PointList turned;
    for (int i = 0; i < n; ++i)
        turned.Add((*this)[(i + steps) % n]);
    turned.Add(turned.GetFirst());
    turned.Append(std::span<const UcPoint>(extras.begin(), extras.end()));
    static_cast<PointList&>(*this) = std::move(turned);
}

template <class Test>
bool ColumnOutline::RotateUntil(int vertices, Test reached)
{
    if (GetVertexCount() != vertices)
        return false;
    // After as many single steps as there are corners the outline is back where it began, so a
    // failed search leaves the start unchanged.
    for (int tries = 0; tries < vertices; ++tries) {
        if (reached())
            return true;
        RotateStart(1);
    }
    return false;
}

bool ColumnOutline::RotateChamferedRectangle()
{
    // Corner 0 is the middle one of the three right corners, which puts the chamfer on edge 2,
    // between corners 2 and 3.
    return RotateUntil(5, [&] { return IsRightCorner(0) && IsRightCorner(1) && IsRightCorner(4); });
}

bool ColumnOutline::RotateRightPentagon()
{
    // Edge 4, which closes the outline, then runs between two right corners.
    return RotateUntil(5, [&] { return IsRightCorner(0) && IsRightCorner(4); });
}

bool ColumnOutline::RotateOneArcQuad()
{
    return RotateUntil(4, [&] {
        // Puts the arc on edge 1, opposite the straight edge 3. The bulge must be positive, which
        // on a counter-clockwise outline curves outwards; with an inward arc the search fails and
        // Normalize uses the best right corner.
        return IsRightCorner(0) && IsRightCorner(3) && GetEdgeBulge(0) == 0 && GetEdgeBulge(3) == 0 &&
               GetEdgeBulge(1) > 0;
    });
}

bool ColumnOutline::RotateTwoArcQuad()
{
    return RotateUntil(4, [&] {
        return GetEdgeBulge(0) == 0 && GetEdgeBulge(2) == 0 && GetEdgeBulge(1) > 0 && GetEdgeBulge(3) > 0;
    });
}

bool ColumnOutline::RotateLShape()
{
    // Corner 0 is then the outer corner where the legs meet: for (0,0), (600,0), (600,200),
    // (200,200), (200,600), (0,600), corner 3 is the re-entrant (200,200).
    return RotateUntil(6, [&] { return IsReentrantCorner(3); });
}

bool ColumnOutline::RotateTShape()
{
    const std::optional<int> longest = GetLongestEdge();
    // Read before any turning, since the longest edge changes its number with every step while its
    // direction stays.
    const double direction = longest ? GetEdgeAngle(*longest) : 0;
    return RotateUntil(8, [&] {
        return CompareDirections(GetEdgeAngle(0), direction) != DirectionMatch::None &&
               (IsReentrantCorner(1) || IsReentrantCorner(2));
    });
}

bool ColumnOutline::RotateTwoRightQuad()
{
    // Fails when the two right corners are not neighbours, and the start then falls to the best
    // right corner.
    return RotateUntil(4, [&] { return IsRightCorner(0) && IsRightCorner(1); });
}

void ColumnOutline::StartAtBestRightAngle()
{
    const int n = GetVertexCount();
    std::optional<int> best;
    double bestShorter = 0;
    for (int vertex = 0; vertex < n; ++vertex) {
        if (!IsRightCorner(vertex))
            continue;
        // A corner is worth its shorter edge, and the highest worth wins. One between 500 and 200
        // counts 200 and loses to one between 400 and 300. Without any right corner the start
        // stays.
        const double shorter = std::min(GetEdgeLength(vertex), GetEdgeLength((vertex + n - 1) % n));
        if (!best || shorter > bestShorter) {
            best = vertex;
            bestShorter = shorter;
        }
    }
    if (best)
        RotateStart(*best);
}

void ColumnOutline::Normalize()
{
    // Regular shapes keep the start they were given.
    if (IsRegularPentagon() || IsRegularHexagon())
        return;
    const std::pair<bool (ColumnOutline::*)() const, bool (ColumnOutline::*)()> rules[] = {
        {&ColumnOutline::IsChamferedRectangle, &ColumnOutline::RotateChamferedRectangle},
        {&ColumnOutline::IsRightPentagon, &ColumnOutline::RotateRightPentagon},
        {&ColumnOutline::IsOneArcQuad, &ColumnOutline::RotateOneArcQuad},
        {&ColumnOutline::IsTwoArcQuad, &ColumnOutline::RotateTwoArcQuad},
        {&ColumnOutline::IsLShape, &ColumnOutline::RotateLShape},
        {&ColumnOutline::IsTShape, &ColumnOutline::RotateTShape},
        {&ColumnOutline::IsTwoRightQuad, &ColumnOutline::RotateTwoRightQuad},
    };
    // The first shape that fits settles the matter, even if its rotation fails; later rules are
    // not tried. The list is only turned, so the outline keeps its form.
    for (const auto& [test, rotate] : rules) {
        if ((this->*test)()) {
            if (!(this->*rotate)())
                StartAtBestRightAngle();
            return;
        }
    }
    StartAtBestRightAngle();
}

// Expects an outline that Normalize has turned, with a re-entrant corner at 1 or 2, since the
// vertex numbers below are fixed. `points` may lie elsewhere but must be numbered like the
// outline.
std::optional<TShapeRectangles> ColumnOutline::GetTShapeRectangles(const PointList& points) const
{
    constexpr int kTCorners = 8;
    if (!IsTShape() || points.GetCount() < kTCorners)
        return std::nullopt;
    const auto cross = [&](int a, int b, int c, int d) {
        return GetLineIntersection(points[a], points[b], points[c], points[d], LineExtent::Infinite,
                                   kClosingTolerance);
    };
    const auto closed = [](PointList rectangle) {
        rectangle.Add(rectangle.GetFirst());
        return rectangle;
    };
    if (!IsReentrantCorner(2)) {
        // For a T with its flange from (0,400) to (600,600), its web between x 200 and 400 down to
        // y 0, and point 0 at (0,400), the lines cross at (600,400) for the flange and at
        // (200,400) for the web. Crossing the lines instead of taking the vertices keeps the
        // corners square when the two undersides differ in height.
        const auto flangeCorner = cross(0, 1, 5, 6);
        const auto webCorner = cross(1, 2, 4, 5);
        if (!flangeCorner || !webCorner)
            return std::nullopt;
        return TShapeRectangles{closed({points[0], *flangeCorner, points[6], points[7]}),
                                closed({points[2], points[3], points[4], *webCorner})};
    }
    const auto flangeCorner = cross(1, 2, 6, 7);
    const auto webCorner = cross(2, 3, 6, 5);
    if (!flangeCorner || !webCorner)
        return std::nullopt;
    return TShapeRectangles{closed({points[0], points[1], *flangeCorner, points[7]}),
                            closed({*webCorner, points[3], points[4], points[5]})};
}

LineSegment ColumnOutline::SnapToTShapeRectangle(LineSegment edge, const PointList& points) const
{
    const std::optional<TShapeRectangles> rectangles = GetTShapeRectangles(points);
    if (!rectangles)
        return edge;
    // Direction and middle are taken once from the edge as given, so an edge already stretched is
    // still matched by its original place.
    const double direction = GetAngle(edge.start, edge.end);
    const UcPoint middle = GetMidPoint(edge.start, edge.end);
    for (const PointList* rectangle : {&rectangles->flange, &rectangles->web}) {
        for (int side = 0; side + 1 < rectangle->GetCount(); ++side) {
            const UcPoint& first = (*rectangle)[side];
            const UcPoint& second = (*rectangle)[side + 1];
            if (CompareDirections(GetAngle(first, second), direction) == DirectionMatch::None ||
                !IsPointOnSegment(middle, first, second, kClosingTolerance))
                continue;
            // Whichever end the edge shares with the rectangle stays, and the other moves to the
            // far corner, so the edge keeps its sense. In the T above, (0,400) to (200,400)
            // becomes (0,400) to (600,400). An edge that shares neither end is not changed.
            if (IsSamePoint(edge.start, first, kClosingTolerance))
                edge.end = second;
            else if (IsSamePoint(edge.start, second, kClosingTolerance))
                edge.end = first;
            else if (IsSamePoint(edge.end, first, kClosingTolerance))
                edge.start = second;
            else if (IsSamePoint(edge.end, second, kClosingTolerance))
                edge.start = first;
        }
    }
    return edge;
}

std::optional<LineSegment> ColumnOutline::GetEdgeEnds(int edge, const PointList& points) const
{
    if (edge < 0 || edge + 1 >= points.GetCount())
        return std::nullopt;
    const LineSegment ends{points[edge], points[edge + 1]};
    return IsTShape() ? SnapToTShapeRectangle(ends, points) : ends;
}

// Gives each point a pair: a corner's index with 0, or an edge's index with the rounded distance
// from its start. One point that fits neither makes the whole answer empty.
std::optional<ItemPositions> ColumnOutline::SplitPointsByOutline(PointSpan points, double tolerance) const
{
    constexpr double kCollinearSlack = 5;
    ItemPositions positions;
    for (const UcPoint& p : points) {
        bool found = false;
        // Corners are tried before edges, so a point near a corner is not recorded as a short
        // distance along an edge.
        for (int i = 0; i < GetCount() && !found; ++i) {
            if (IsSamePoint((*this)[i], p, tolerance)) {
                positions.values.Add(i);
                positions.seconds.Add(0);
                found = true;
            }
        }
        for (int j = 1; j < GetCount() && !found; ++j) {
            const UcPoint& a = (*this)[j - 1];
            const UcPoint& b = (*this)[j];
            if (!IsCollinear3P(a, b, p, kCollinearSlack))
                continue;
            // The second test accepts points beyond the edge's end. For an edge from (0,0) to
            // (400,0), (150,0) gives 0 and 150 and (450,0) gives 0 and 450, while a point before
            // the start does not belong to this edge.
            if (IsProjectionOnSegment(p, a, b, kClosingTolerance) || IsProjectionOnSegment(b, a, p, kClosingTolerance)) {
                positions.values.Add(j - 1);
                positions.seconds.Add(RoundToInt(GetDistance(a, ProjectPointOnLine(p, a, b))));
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return positions;
}

PointList InsetOutline(const PointList& outline, double distance)
{
    if (distance == 0)
        return outline;
    // With arcs, z holds bulges that the plain offset is not given to handle, so one bulged edge
    // sends the whole outline through the other function.
    const bool arcs = std::ranges::any_of(outline, [](const UcPoint& p) { return p.z != 0; });
    return arcs ? OffsetZBulgePolyline(outline, distance) : OffsetPolyline(outline, distance);
}

} // namespace kestrane
