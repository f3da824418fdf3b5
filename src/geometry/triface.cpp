/*
 * Triangulates by trial and check. Triangulate turns the outline counter-clockwise, tries a fan
 * from the first corner if the shape looks convex, and otherwise cuts ears, starting from one
 * corner after another until Fits accepts the result. CutFan and CutEars each clear and refill the
 * same list that the lookup methods read, so a refused attempt leaves nothing to the next. When no
 * attempt fits, the triangles of the last one stay.
 */
#include "geometry/triface.h"

#include "geometry/collinear.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace kestrane {

namespace {

// Triangles below this area are not stored, and HasTriangleAt asks for more than it.
constexpr double kSliverArea = 0.001;
/// A crossing this near a vertex is the vertex.
constexpr double kVertexTolerance = 0.01;
/// An outline edge may cut this much off the corner of a triangle.
constexpr double kCornerSlack = 1.0;

double Area(const Triangle& triangle)
{
    return GetTriangleArea(triangle[0], triangle[1], triangle[2]);
}

std::optional<UcPoint> FindCrossing(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                    const UcPoint& b2)
{
    return DoSegmentsIntersect(a1, a2, b1, b2) ? GetLineIntersection(a1, a2, b1, b2) : std::nullopt;
}

bool IsNearAny(const UcPoint& p, std::initializer_list<UcPoint> vertices, double tolerance)
{
    return std::ranges::any_of(vertices,
                               [&](const UcPoint& vertex) { return GetDistance(p, vertex) <= tolerance; });
}

bool CrossesItself(PointSpan p)
{
    // Neighbouring segments are compared too; they meet at their shared vertex, which the vertex
    // tolerance excuses. An outline that merely touches itself at a vertex therefore passes.
    for (std::size_t i = 1; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const auto crossing = FindCrossing(p[i - 1], p[i], p[j - 1], p[j]);
            if (crossing && !IsNearAny(*crossing, {p[i - 1], p[i], p[j - 1], p[j]}, kVertexTolerance))
                return true;
        }
    }
    return false;
}

/// The first and last corners are left to the check of the finished triangles.
bool IsConvex(PointSpan corners)
{
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Measured from the next corner round to the previous one, this is the inner angle of a
        // counter-clockwise ring, so more than half a turn means a notch.
        if (GetVertexAngle(corners[i], corners[i + 1], corners[i - 1]) > kPi)
            return false;
    }
    return true;
}

/// Whether the first three points of the ring can be cut off.
bool StartsWithEar(const std::deque<UcPoint>& ring)
{
    const auto [a, b, c] = Triangle{ring[0], ring[1], ring[2]};
    // A straight corner counts as an ear so that it leaves the ring; AddTriangle drops its
    // triangle when the area is too small.
    if (IsCollinear3P(a, b, c))
        return true;
    // In a counter-clockwise ring a right turn at b is a notch, and its triangle would lie
    // outside.
    if (GetPointSide(a, b, c) != LineSide::Left)
        return false;
    for (std::size_t i = 3; i < ring.size(); ++i) {
        const UcPoint& p = ring[i];
        if (GetPointSide(a, b, p) == LineSide::Left && GetPointSide(b, c, p) == LineSide::Left &&
            GetPointSide(c, a, p) == LineSide::Left)
            return false;
        // The last point has no following entry. Its edge back to a, like the edge from c to
        // ring[3], shares an end with the diagonal a-c and needs no test.
        if (i + 1 == ring.size())
            break;
        const auto crossing = GetLineIntersection(a, c, p, ring[i + 1], LineExtent::Segments);
        if (crossing && !IsNearAny(*crossing, {a, b, p, ring[i + 1]}, kVertexTolerance))
            return false;
    }
    return true;
}

bool CutsThrough(const UcPoint& start, const UcPoint& end, const Triangle& triangle)
{
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const UcPoint& a = triangle[i];
        const UcPoint& b = triangle[(i + 1) % triangle.size()];
        // An outline edge with an end on the line of this side, as when the side is itself an
        // outline edge, is not taken as a cut through it.
        if (GetPointSide(a, b, start) == LineSide::On || GetPointSide(a, b, end) == LineSide::On)
            continue;
        // A crossing 0.8 from a corner is let pass; one 1.5 from both ends of the side is a cut.
        if (const auto crossing = FindCrossing(start, end, a, b);
            crossing && !IsNearAny(*crossing, {a, b}, kCornerSlack))
            return true;
    }
    return false;
}

bool Holds(const Triangle& triangle, const UcPoint& p)
{
    std::array<LineSide, 3> sides{};
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const UcPoint& next = triangle[(i + 1) % triangle.size()];
        sides[i] = GetPointSide(triangle[i], next, p);
        if (sides[i] == LineSide::On && IsProjectionOnSegment(p, triangle[i], next))
            return true;
    }
    // All three sides agree for an inner point whichever way the triangle turns: left for
    // counter-clockwise, right for clockwise.
    return sides[0] == sides[1] && sides[1] == sides[2];
}

} // namespace

UcTriface::UcTriface(PointSpan outline)
{
    Triangulate(outline);
}

void UcTriface::Triangulate(PointSpan outline)
{
    if (outline.size() < 3 || CrossesItself(WithoutClosingPoint(outline, kVertexTolerance)))
        return;
    PointList ring(outline);
    MakeCounterClockwise(ring, Closing::Close);
    // A view into `ring`, which must stay unchanged while the corners are in use. The cutting
    // takes the open corners, but Fits needs the closed ring to see the last edge.
    const PointSpan corners = WithoutClosingPoint(ring);
    if (IsConvex(corners)) {
        CutFan(corners);
        if (Fits(ring))
            return;
    }
    for (std::size_t first = 0; first < corners.size(); ++first) {
        CutEars(corners, first);
        if (Fits(ring))
            return;
    }
}

void UcTriface::AddTriangle(const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    if (a == b || b == c || c == a || std::abs(GetTriangleArea(a, b, c)) < kSliverArea)
        return;
    triangles_.push_back({a, b, c});
}

const Triangle* UcTriface::GetTriangle(int index) const
{
    // The pointer goes stale when the list is refilled or grows, as does the one from
    // FindTriangleAt.
    return index >= 0 && index < std::ssize(triangles_) ? &triangles_[static_cast<std::size_t>(index)]
                                                        : nullptr;
}

std::optional<int> UcTriface::FindLargestTriangle() const
{
    if (triangles_.empty())
        return std::nullopt;
    return static_cast<int>(std::ranges::max_element(triangles_, {}, Area) - triangles_.begin());
}

const Triangle* UcTriface::FindTriangleAt(const UcPoint& point) const
{
    const auto found =
        std::ranges::find_if(triangles_, [&](const Triangle& triangle) { return Holds(triangle, point); });
    return found == triangles_.end() ? nullptr : &*found;
}

bool UcTriface::HasTriangleAt(const UcPoint& point) const
{
    const Triangle* triangle = FindTriangleAt(point);
    // AddTriangle also accepts clockwise triangles; the signed area rules them out here.
    return triangle && Area(*triangle) > kSliverArea;
}

void UcTriface::CutFan(PointSpan corners)
{
    triangles_.clear();
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 2; i < corners.size(); ++i)
        AddTriangle(corners[0], corners[i - 1], corners[i]);
}

void UcTriface::CutEars(PointSpan corners, std::size_t firstCorner)
{
    triangles_.clear();
    std::deque<UcPoint> ring(corners.begin(), corners.end());
    // Another first corner leads to other diagonals, which is what makes a repeated attempt
    // worthwhile.
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(firstCorner), ring.end());
    // Each miss moves the ring on by one corner. After as many misses as there are points every
    // corner has been tried, and the loop ends with the rest uncut, which shows as missing area in
    // Fits.
    for (std::size_t misses = 0; ring.size() > 3 && misses < ring.size();) {
        if (StartsWithEar(ring)) {
            AddTriangle(ring[0], ring[1], ring[2]);
            // Removing the tip joins its neighbours. That can open new ears, so the count of
            // misses starts again.
            ring.erase(ring.begin() + 1);
            misses = 0;
        } else {
            ring.push_back(ring.front());
            ring.pop_front();
            ++misses;
        }
    }
    if (ring.size() == 3)
        AddTriangle(ring[0], ring[1], ring[2]);
}

bool UcTriface::Fits(PointSpan outline) const
{
    double covered = 0;
    for (const Triangle& triangle : triangles_) {
        covered += std::abs(Area(triangle));
        for (std::size_t i = 1; i < outline.size(); ++i) {
            if (CutsThrough(outline[i - 1], outline[i], triangle))
                return false;
        }
    }
    // A triangle can lie in a notch of the outline without crossing any edge; the area shows it.
    return std::abs(covered - GetPolygonArea(outline)) <= kLengthTolerance * GetPolylineLength(outline);
}

} // namespace kestrane
