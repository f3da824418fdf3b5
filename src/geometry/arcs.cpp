/*
 * Converts arcs between three forms (two ends with a bulge, a centre with two ends, three points)
 * and builds point tests, lengths, offsets and crossings on them. Functions that take a bulge
 * first get a centre from GetBulgeCenter, which finds the arc's middle and hands the three points
 * to GetCircleCenter3P. An empty centre stands for a straight segment and leads to the
 * straight-line branch or an empty or false result. Tests about a centre assume counter-clockwise
 * ends, so a clockwise arc has its ends swapped by GetEndsCCW before it reaches them.
 */
#include "geometry/arcs.h"

#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

// Compared with chord length times the middle's height over the chord, so it limits an area, not
// an angle: a chord of 1 with a bulge of 1e-7 gives 5e-8 and counts as straight.
constexpr double kCollinearDeterminant = 1e-7;
constexpr double kHalfCircleSnap = 1e-6;
// Just the direction of the tangent matters to the corner angle; the length keeps the helper point
// clear of the vertex.
constexpr double kTangentLength = 100;

UcPoint GetChordMiddle(const UcPoint& start, const UcPoint& end)
{
    return {(start.x + end.x) / 2, (start.y + end.y) / 2, 0};
}

/// The bulge of the arc that leaves `start` and turns by the signed `sweep`.
double GetBulgeOfSweep(const UcPoint& start, const UcPoint& end, const UcPoint& center, double sweep)
{
    const double chord = GetDistance(start, end);
    if (chord == 0)
        return 0;
    const UcPoint middle = RotatePoint(start, center, sweep / 2);
    return std::copysign(2 * GetDistance(middle, GetChordMiddle(start, end)) / chord, sweep);
}

/// The ends of an arc in counter-clockwise order.
LineSegment GetEndsCCW(const UcPoint& start, const UcPoint& end, double bulge)
{
    // A bulge of 0 also comes out swapped, which has no effect because callers use the ends only
    // once a centre was found.
    return bulge > 0 ? LineSegment{start, end} : LineSegment{end, start};
}

} // namespace

std::optional<UcPoint> GetCircleCenter3P(const UcPoint& start, const UcPoint& middle, const UcPoint& end)
{
    if (IsSamePoint(start, end))
        return IsSamePoint(end, middle) ? std::nullopt : std::optional(GetChordMiddle(start, middle));
    // With two of the three points equal no single circle is defined, so the one with the chord as
    // its diameter is taken.
    if (IsSamePoint(start, middle) || IsSamePoint(end, middle))
        return GetChordMiddle(start, end);
    const UcPoint normal(start.y - end.y, end.x - start.x, 0);
    const UcPoint fromStart(middle.x - start.x, middle.y - start.y, 0);
    const double determinant = fromStart.Dot(normal);
    if (std::abs(determinant) < kCollinearDeterminant)
        return std::nullopt;
    // The centre lies on the chord's perpendicular bisector, and this factor makes it as far from
    // `middle` as from the ends. For (0, 0), (1, 2), (2, 0) the normal is (0, 2), the determinant
    // 4 and the product 3, so the factor is 3/8 and the centre (1, 0.75), with radius 1.25.
    return GetChordMiddle(start, end) + normal * (fromStart.Dot(middle - end) / (2 * determinant));
}

UcPoint GetBulgeMidPoint(const UcPoint& start, const UcPoint& end, double bulge)
{
    // As long as the chord, so half the bulge of it is the arc's height. From (0, 0) to (2, 0)
    // with bulge 1 it is (0, -2), and the middle is (1, -1).
    const UcPoint right(end.y - start.y, start.x - end.x, 0);
    return GetChordMiddle(start, end) + right * (bulge / 2);
}

// Also empty when the ends coincide or the arc is too flat for GetCircleCenter3P, so a bulge other
// than 0 does not guarantee a centre.
std::optional<UcPoint> GetBulgeCenter(const UcPoint& start, const UcPoint& end, double bulge)
{
    if (bulge == 0)
        return std::nullopt;
    return GetCircleCenter3P(start, GetBulgeMidPoint(start, end, bulge), end);
}

double GetBulgeSweep(double bulge)
{
    return 4 * std::atan(bulge);
}

double GetBulgeFromCenter(const UcPoint& start, const UcPoint& end, const UcPoint& center)
{
    const double sweep = GetVertexAngle(center, start, end);
    // An angle of 3π/2 becomes -π/2. The tolerance keeps a half circle that rounding put just
    // above π from flipping to clockwise.
    return GetBulgeOfSweep(start, end, center, sweep - kPi > kAngleTolerance ? sweep - kTwoPi : sweep);
}

double GetBulgeNearSweep(const UcPoint& start, const UcPoint& end, const UcPoint& center, double sweep)
{
    const double counterClockwise = GetVertexAngle(center, start, end);
    // The two candidates lie 2π apart, so the point halfway between them, the counter-clockwise
    // angle less π, decides which is nearer. A tie goes to the clockwise one.
    return GetBulgeOfSweep(start, end, center,
                           sweep > counterClockwise - kPi ? counterClockwise : counterClockwise - kTwoPi);
}

double GetBulge3P(const UcPoint& start, const UcPoint& middle, const UcPoint& end)
{
    const auto center = GetCircleCenter3P(start, middle, end);
    if (!center)
        return 0;
    double bulge = GetBulgeFromCenter(start, end, *center);
    // Half circles thus get a bulge of exactly 1 despite rounding in the centre; this must precede
    // the sign choice so that both directions benefit.
    if (std::abs(1 - bulge) < kHalfCircleSnap)
        bulge = 1;
    return IsPointOnBulgeArc(middle, start, end, bulge) ? bulge : -bulge;
}

bool IsPointOnArc(const UcPoint& p, const UcPoint& center, const UcPoint& start, const UcPoint& end,
                  double tolerance, double angleTolerance)
{
    const UcPoint onCircle = GetPointTowards(p, center, GetDistance(center, start));
    // The ends are settled by distance first: a point a hair before `start` has an angle of almost
    // 2π from it and would fail the sum below.
    if (IsSamePoint(onCircle, start, tolerance) || IsSamePoint(onCircle, end, tolerance))
        return true;
    // The two partial angles add up to the whole sweep only for a point inside it. With ends at 0°
    // and 90°, a point at 45° gives 45 + 45 = 90, but one at 180° gives 180 + 270 = 450.
    const double viaPoint = GetVertexAngle(center, start, onCircle) + GetVertexAngle(center, onCircle, end);
    return std::abs(GetVertexAngle(center, start, end) - viaPoint) <= angleTolerance;
}

bool IsPointOnBulgeArc(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                       double tolerance, double angleTolerance)
{
    const auto center = GetBulgeCenter(start, end, bulge);
    const auto [from, to] = GetEndsCCW(start, end, bulge);
    return center && IsPointOnArc(p, *center, from, to, tolerance, angleTolerance);
}

bool IsPointOnArcStrict(const UcPoint& p, const UcPoint& center, const UcPoint& start, const UcPoint& end,
                        double tolerance, double angleTolerance)
{
    // The one tolerance serves twice, as the slack off the circle and as the slack around the
    // ends.
    return std::abs(GetDistance(center, start) - GetDistance(center, p)) <= tolerance &&
           IsPointOnArc(p, center, start, end, tolerance, angleTolerance);
}

bool IsPointOnBulgeArcStrict(const UcPoint& p, const UcPoint& start, const UcPoint& end, double bulge,
                             double tolerance, double angleTolerance)
{
    const auto center = GetBulgeCenter(start, end, bulge);
    const auto [from, to] = GetEndsCCW(start, end, bulge);
    return center && IsPointOnArcStrict(p, *center, from, to, tolerance, angleTolerance);
}

// The result can lie outside the arc's own sweep, since nothing here checks it against the ends.
std::optional<UcPoint> ProjectPointOnBulgeArc(const UcPoint& p, const UcPoint& start, const UcPoint& end,
                                              double bulge)
{
    const auto center = GetBulgeCenter(start, end, bulge);
    if (!center)
        return std::nullopt;
    return GetPointTowards(p, *center, GetDistance(*center, start));
}

double GetArcLengthByAngles(double radius, double startAngle, double endAngle)
{
    // The comparison is exact, so angles that differ by mere rounding are not taken for a full
    // circle.
    return radius * (startAngle == endAngle ? kTwoPi : GetAngleDiff(startAngle, endAngle));
}

double GetArcLength(const UcPoint& center, const UcPoint& start, const UcPoint& end)
{
    return GetArcLengthByAngles(GetDistance(center, start), GetAngle(center, start), GetAngle(center, end));
}

double GetSegmentLength(const UcPoint& start, const UcPoint& end, double bulge)
{
    const double chord = GetDistance(start, end);
    const double halfSweep = GetBulgeSweep(bulge) / 2;
    // The chord is 2r·sin(half sweep) and the arc 2r·(half sweep), so the radius cancels, as does
    // the sign of a clockwise bulge. Chord 2 with bulge 1 gives 2 * (π/2) / 1 = π. The test for 0
    // avoids dividing 0 by 0.
    return halfSweep == 0 ? chord : chord * halfSweep / std::sin(halfSweep);
}

double GetArcAngle(double radius, double chord)
{
    // The cap keeps asin defined for a chord longer than the diameter, which then counts as a half
    // circle. A value of -3 at radius 2 is an arc length and gives 1.5.
    return chord < 0 ? -chord / radius : 2 * std::asin(std::min(chord / (2 * radius), 1.0));
}

UcPoint GetPointAlongSegment(double distance, const UcPoint& start, const UcPoint& end, double bulge)
{
    if (distance <= 0)
        return start;
    const auto center = GetBulgeCenter(start, end, bulge);
    if (!center)
        return GetPointTowards(end, start, distance);
    const double radius = GetDistance(*center, start);
    return GetPolarPoint(*center, GetAngle(*center, start) + std::copysign(distance / radius, bulge), radius);
}

double GetCornerAngle(const UcPoint& before, const UcPoint& vertex, const UcPoint& after, double bulgeIn,
                      double bulgeOut)
{
    if (bulgeIn != 0 && bulgeOut != 0)
        return 0;
    // `way` is -1 for the tangent that leads back towards `before`, 1 for the one that leads away from it.
    const auto alongTangent = [&](const UcPoint& center, double bulge, int way) {
        LineSide side = GetPointSide(vertex, center, before);
        // Happens for an incoming half circle, whose other end lies straight across the centre;
        // the direction of turning then decides.
        if (side == LineSide::On)
            side = bulge > 0 ? LineSide::Left : LineSide::Right;
        return GetPolarPoint(vertex, GetAngle(vertex, center) + way * SideSign(side) * kHalfPi,
                             kTangentLength);
    };
    const auto centerIn = GetBulgeCenter(before, vertex, bulgeIn);
    const auto centerOut = GetBulgeCenter(vertex, after, bulgeOut);
    const double angle = GetVertexAngle(vertex, centerIn ? alongTangent(*centerIn, bulgeIn, -1) : before,
                                        centerOut ? alongTangent(*centerOut, bulgeOut, 1) : after);
    // Folds a reflex angle back, so 270° becomes 90° and the side of the corner does not matter.
    return angle > kPi ? kTwoPi - angle : angle;
}

BulgeSegment OffsetArcSegment(const UcPoint& start, const UcPoint& end, double bulge, double distance)
{
    const auto center = GetBulgeCenter(start, end, bulge);
    if (!center) {
        const LineSegment moved = OffsetSegment(start, end, distance);
        return {moved.start, moved.end, 0};
    }
    // Left of a counter-clockwise arc is towards its centre. At radius 100 a distance of 20 gives
    // 80 there, and 120 for a clockwise arc. The sweep stays, so the bulge can be returned
    // unchanged.
    const double inward = bulge > 0 ? distance : -distance;
    const auto move = [&](const UcPoint& p) {
        return GetPointTowards(p, *center, GetDistance(*center, p) - inward);
    };
    return {move(start), move(end), bulge};
}

PointList IntersectLineCircle(const UcPoint& start, const UcPoint& end, const UcPoint& center, double radius)
{
    const UcPoint foot = ProjectPointOnLine(center, start, end);
    const double gap = GetDistance(center, foot);
    // Tested before the miss, so a line that passes the circle by less than the tolerance still
    // touches it.
    if (std::abs(gap - radius) < kLengthTolerance)
        return {foot};
    if (radius < gap)
        return {};
    const double halfChord = std::sqrt(radius * radius - gap * gap);
    const double angle = GetAngle(start, end);
    // A radius of 5 with a gap of 3 puts the points 4 to either side of the foot. They are ordered
    // along the direction from `start` to `end`, which ExtendArcToLine relies on.
    return {GetPolarPoint(foot, angle, -halfChord), GetPolarPoint(foot, angle, halfChord)};
}

PointList IntersectSegmentCircle(const UcPoint& start, const UcPoint& end, const UcPoint& center,
                                 double radius)
{
    PointList crossings = IntersectLineCircle(start, end, center, radius);
    // A tangent gives its point of contact wherever it lies.
    if (crossings.GetCount() > 1)
        crossings.RemoveIf([&](const UcPoint& p) { return !IsProjectionOnSegment(p, start, end); });
    return crossings;
}

PointList IntersectSegmentArc(const UcPoint& start, const UcPoint& end, const UcPoint& center,
                              const UcPoint& arcStart, const UcPoint& arcEnd)
{
    PointList crossings = IntersectSegmentCircle(start, end, center, GetDistance(center, arcStart));
    // Uses the default slack, so a crossing up to kArcEndTolerance past an arc's end still counts.
    crossings.RemoveIf([&](const UcPoint& p) { return !IsPointOnArc(p, center, arcStart, arcEnd); });
    return crossings;
}

PointList IntersectSegmentBulgeArc(const UcPoint& start, const UcPoint& end, const BulgeSegment& arc)
{
    const auto center = GetBulgeCenter(arc.start, arc.end, arc.bulge);
    const auto [from, to] = GetEndsCCW(arc.start, arc.end, arc.bulge);
    return center ? IntersectSegmentArc(start, end, *center, from, to) : PointList();
}

std::optional<BulgeSegment> ExtendArcToLine(const BulgeSegment& arc, const UcPoint& lineStart,
                                            const UcPoint& lineEnd)
{
    const auto center = GetBulgeCenter(arc.start, arc.end, arc.bulge);
    if (!center)
        return std::nullopt;
    const PointList crossings =
        IntersectSegmentCircle(lineStart, lineEnd, *center, GetDistance(*center, arc.start));
    if (crossings.IsEmpty())
        return std::nullopt;
    const auto liesBefore = [&](const UcPoint& p, const UcPoint& end) {
        const auto [from, to] = GetEndsCCW(arc.start, end, arc.bulge);
        return IsPointOnArc(p, *center, from, to);
    };
    // The first crossing along the line wins, so swapping `lineStart` and `lineEnd` can change the
    // result.
    const UcPoint& newEnd = crossings.GetFirst();
    // Either the old end is passed on the way to the new one, which lengthens the arc, or the
    // reverse, which shortens it.
    if (!liesBefore(arc.end, newEnd) && !liesBefore(newEnd, arc.end))
        return std::nullopt;
    return BulgeSegment{arc.start, newEnd, GetBulgeFromCenter(arc.start, newEnd, *center)};
}

} // namespace kestrane
