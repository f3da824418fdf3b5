/*
 * Breaks curves into straight or circular segments and finds where two of them cross in plan.
 * Segments joins neighbouring vertices through Segment::Bulged, which decides between line and
 * arc. Crossings first intersects the unbounded lines or full circles, so its helpers may return
 * points beyond a segment's ends; Holds then drops those that NearestFraction and At do not place
 * on both segments.
 */
#include "host/database/segment.h"

#include <algorithm>
#include <ranges>

#include "host/database/plan_math.h"

namespace drafter {
namespace {

constexpr double kStraightBulge = 1e-9;
constexpr double kTouching = kestrane::kSamePointTolerance;

std::vector<UcPoint> LineMeetsLine(const Segment& a, const Segment& b)
{
    const UcPoint u = a.end - a.start;
    const UcPoint v = b.end - b.start;
    const double cross = Cross(u, v);
    // The limit grows with both lengths, so it bounds the sine of the angle between them. A
    // segment without length gives 0 <= 0 and also leaves before the division.
    if (std::abs(cross) <= 1e-12 * PlanLength(u) * PlanLength(v))
        return {};
    return {a.start + u * (Cross(b.start - a.start, v) / cross)};
}

/// The ends of the chord of a circle that lies `distance` from its centre along the unit `normal`.
std::vector<UcPoint> ChordEnds(const Segment& arc, const UcPoint& normal, double distance)
{
    const double gap = std::abs(distance) - arc.radius;
    const UcPoint middle = arc.center + normal * distance;
    if (gap > kTouching)
        return {};
    // Close to a tangent there is one point. Past this test the distance is less than the radius,
    // so the root is real: radius 5 and distance 3 put the ends 4 either side of `middle`.
    if (gap > -kTouching * 1e-3)
        return {middle};
    const UcPoint half = Perpendicular(normal) * std::sqrt(arc.radius * arc.radius - distance * distance);
    return {middle - half, middle + half};
}

std::vector<UcPoint> LineMeetsCircle(const Segment& line, const Segment& arc)
{
    UcPoint normal = Perpendicular(line.end - line.start);
    if (normal.Normalize() == 0)
        return {};
    return ChordEnds(arc, normal, normal.Dot(line.start - arc.center));
}

std::vector<UcPoint> CircleMeetsCircle(const Segment& a, const Segment& b)
{
    UcPoint towards = Flat(b.center - a.center);
    const double apart = towards.Normalize();
    if (apart < kTouching)
        return {};
    // Signed distance from the centre of `a` to the common chord: radii of 5 and centres 6 apart
    // give 36 / 12 = 3. If one circle lies well inside the other, it exceeds the radius and
    // ChordEnds finds nothing.
    return ChordEnds(a, towards, (apart * apart + a.radius * a.radius - b.radius * b.radius) / (2 * apart));
}

bool Holds(const Segment& segment, const UcPoint& point)
{
    // A tangent point from ChordEnds may itself lie kTouching off the circle, hence the doubled
    // tolerance.
    return PlanLength(segment.At(segment.NearestFraction(point)) - point) <= 2 * kTouching;
}

} // namespace

Segment Segment::Bulged(const UcPoint& start, const UcPoint& end, double bulge)
{
    const UcPoint chord = Flat(end - start);
    if (std::abs(bulge) < kStraightBulge || chord.Length() == 0)
        return {start, end};
    // The bulge is the tangent of a quarter of the sweep. From (0,0) to (2,0) with bulge 1 the
    // factor is 0, so the centre is (1,0), the radius 1 and the sweep half a turn.
    const UcPoint center = (start + end) / 2 + Perpendicular(chord) * ((1 - bulge * bulge) / (4 * bulge));
    return {start, end, 4 * std::atan(bulge), center, PlanLength(start - center), AngleOf(start - center)};
}

Segment Segment::Of(const Arc& arc)
{
    return {arc.center + Direction(arc.startAngle) * arc.radius,
            arc.center + Direction(arc.endAngle) * arc.radius,
            Sweep(arc.startAngle, arc.endAngle),
            arc.center,
            arc.radius,
            arc.startAngle};
}

Arc Segment::ToArc() const
{
    const double endAngle = WrapAngle(startAngle + sweep);
    return sweep > 0 ? Arc{center, radius, startAngle, endAngle} : Arc{center, radius, endAngle, startAngle};
}

UcPoint Segment::At(double fraction) const
{
    // The stored ends come back exactly, without the rounding of the trigonometry below.
    if (fraction == 0 || fraction == 1)
        return fraction == 0 ? start : end;
    return IsArc() ? center + Direction(startAngle + sweep * fraction) * radius
                   : start + (end - start) * fraction;
}

double Segment::NearestFraction(const UcPoint& point) const
{
    if (!IsArc()) {
        const UcPoint along = Flat(end - start);
        const double squared = along.Dot(along);
        return squared > 0 ? std::clamp(along.Dot(point - start) / squared, 0.0, 1.0) : 0;
    }
    const double turn = AngleOf(point - center) - startAngle;
    // Measures the turn in the direction of the sweep. A quotient above 1 means the point's angle
    // lies outside the arc, and the nearer end is taken.
    const double fraction = WrapAngle(sweep > 0 ? turn : -turn) / std::abs(sweep);
    if (fraction <= 1)
        return fraction;
    return PlanLength(point - start) <= PlanLength(point - end) ? 0 : 1;
}

std::vector<Segment> Segments(const VertexList& vertices, bool closed)
{
    std::vector<Segment> segments;
    const std::size_t count = vertices.size();
    if (count < 2)
        return segments;
    segments.reserve(count);
    // A closed list adds a segment from the last vertex to the first; an open one ignores the last
    // bulge.
    for (std::size_t i = 0; i < (closed ? count : count - 1); ++i)
        segments.push_back(
            Segment::Bulged(vertices[i].point, vertices[(i + 1) % count].point, vertices[i].bulge));
    return segments;
}

VertexList CurveVertices(const Polyline& polyline)
{
    const auto onCurve = [](const Vertex& vertex) { return !(vertex.flags & Vertex::kFramePoint); };
    if (std::ranges::all_of(polyline.vertices, onCurve))
        return polyline.vertices;
    VertexList vertices;
    for (const Vertex& vertex : polyline.vertices | std::views::filter(onCurve))
        vertices.push_back(vertex);
    return vertices;
}

std::vector<UcPoint> Crossings(const Segment& a, const Segment& b)
{
    std::vector<UcPoint> points = a.IsArc() ? (b.IsArc() ? CircleMeetsCircle(a, b) : LineMeetsCircle(b, a))
                                            : (b.IsArc() ? LineMeetsCircle(a, b) : LineMeetsLine(a, b));
    std::erase_if(points, [&](const UcPoint& point) { return !Holds(a, point) || !Holds(b, point); });
    return points;
}

} // namespace drafter
