/*
 * Bridges the gap between two curves by stretching one over the other and handing back the part
 * that was bridged. Two lines are joined through their ends alone. Other accepted pairs are turned
 * into polylines, and the end segment of `curve` nearer to the other piece is taken out, joined
 * and put back. That work runs on a copy which is assigned to `curve` last, so a refusal at any
 * step changes nothing.
 */
#include "geometry/curve_join.h"

#include "geometry/arc_segment.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr double kCollinearTolerance = 1;
constexpr double kSameCircleTolerance = 10;

std::optional<UcCurve> JoinLines(UcCurve& line, UcCurve other)
{
    if (!line.IsCollinearWith(other, kCollinearTolerance))
        return std::nullopt;
    // The other line lies past the end when `line.end` falls between `line.start` and the other's
    // middle. For 0 to 10 and 15 to 12 it does: the other is turned to run from 12 to 15, the line
    // becomes 0 to 15 and the gap is 10 to 12.
    if (IsProjectionOnSegment(line.end, line.start, other.GetMidPoint())) {
        if (IsProjectionOnSegment(other.end, line.start, other.start))
            other.Reverse();
        return UcCurve(std::exchange(line.end, other.end), other.start);
    }
    if (IsProjectionOnSegment(other.start, line.end, other.end))
        other.Reverse();
    return UcCurve(other.end, std::exchange(line.start, other.start));
}

/// Two segments in the order and direction in which the joined curve runs through them.
struct Sequence {
    UcArcSegment lead;
    UcArcSegment trail;
};

/// The nearest pair of ends decides; `own` keeps its direction.
Sequence Arrange(const UcArcSegment& own, const UcArcSegment& other)
{
    const UcArcSegment reversed(other.end, other.start, -other.bulge);
    // On equal distances `std::min` keeps the earliest candidate, so the pair as given wins.
    return std::min(
        {Sequence{own, other}, Sequence{own, reversed}, Sequence{other, own}, Sequence{reversed, own}},
        [](const Sequence& a, const Sequence& b) {
            return GetDistance(a.lead.end, a.trail.start) < GetDistance(b.lead.end, b.trail.start);
        });
}

/// The ends and the first bulge of a polyline.
UcArcSegment ToSegment(const UcCurve& polyline)
{
    return {{polyline.start.x, polyline.start.y}, {polyline.end.x, polyline.end.y}, polyline.vertices[0].z};
}

std::optional<UcCurve> JoinArcs(UcCurve& curve, const UcArcSegment& own, const UcArcSegment& other)
{
    const UcPoint center = own.GetCenter();
    if (!IsSamePoint(center, other.GetCenter(), kSameCircleTolerance) ||
        own.GetRadiusDifference(other) > kSameCircleTolerance)
        return std::nullopt;
    const auto [lead, trail] = Arrange(own, other);
    // The sum leaves out the gap, so it is an estimate of the joined sweep, not its exact value.
    const double sweep = GetBulgeSweep(lead.bulge) + GetBulgeSweep(trail.bulge);
    curve.SetVerticesWithBulges(PointList{lead.start, trail.end},
                                BulgeList{GetBulgeNearSweep(lead.start, trail.end, center, sweep)});

    UcCurve gap(lead.end, trail.start);
    // Ends that already touch leave a line of no length, for which no bulge is computed.
    if (!IsSamePoint(gap.start, gap.end))
        gap.SetBulge(GetBulgeFromCenter(gap.start, gap.end, center));
    return gap;
}

std::optional<UcCurve> JoinSegment(UcCurve& segment, const UcCurve& polyline)
{
    const UcArcSegment own = ToSegment(segment);
    const UcArcSegment other = ToSegment(polyline);
    if (own.bulge != 0 && other.bulge != 0)
        return JoinArcs(segment, own, other);
    if (own.bulge == 0 && other.bulge == 0)
        return std::nullopt;

    // The arc stays as it is, and the straight piece is stretched over the gap.
    const auto [lead, trail] = Arrange(own, other);
    // With a line from 0 to 100 and an arc that starts at 110, the joint is 110 and the gap runs
    // from 100 to 110.
    const UcPoint& joint = lead.bulge != 0 ? lead.end : trail.start;
    segment.SetVerticesWithBulges(PointList{lead.start, joint, trail.end},
                                  BulgeList{lead.bulge, trail.bulge});
    return UcCurve(lead.end, trail.start);
}

UcCurve AsPolyline(const UcCurve& curve)
{
    UcCurve polyline;
    // `SetVertices` keeps a straight piece as two vertices, so that it counts as a polyline, which
    // `ReplaceSegment` demands.
    polyline.SetVertices(curve.ToOffsetPoints());
    return polyline;
}

} // namespace

std::optional<UcCurve> JoinCurve(UcCurve& curve, UcCurve other)
{
    if (curve.IsArc() || other.IsArc())
        return std::nullopt;
    if (curve.IsLine() && other.IsLine())
        return JoinLines(curve, std::move(other));

    UcCurve joined = AsPolyline(curve);
    const UcPoint middle = other.GetMidPoint();
    const int index =
        GetDistance(middle, curve.end) < GetDistance(middle, curve.start) ? UcCurve::kLastSegment : 0;
    auto segment = joined.GetSegment(index);
    const auto gap = segment ? JoinSegment(*segment, AsPolyline(other)) : std::nullopt;
    if (!gap || !joined.ReplaceSegment(index, *segment))
        return std::nullopt;
    curve = std::move(joined);
    return gap;
}

} // namespace kestrane
