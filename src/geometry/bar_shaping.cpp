/*
 * Edits the points of a bar in place or, for fillets, builds a new path. A bulge belongs to the
 * point where its segment starts, so a segment is added by setting the bulge of the last vertex
 * and then appending its end. FilletCorners and MakeCrank assemble a fresh path this way, while
 * the leg and join functions move single points.
 */
#include "geometry/bar_shaping.h"

#include "geometry/arcs.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "geometry/tube_path.h"

namespace kestrane {
namespace {

constexpr double kLeastLeg = 1;
constexpr double kOnBarTolerance = 1;

void AddVertex(BulgePolyline& path, const UcPoint& p, double bulge = 0)
{
    path.points.Add(p);
    path.bulges.Add(bulge);
}

void AddFillet(BulgePolyline& path, const UcPoint& before, const UcPoint& corner, const UcPoint& after,
               double radius)
{
    const LineSide turn = GetPointSide(before, corner, after);
    if (radius == 0 || turn == LineSide::On) {
        AddVertex(path, corner);
        return;
    }
    // The legs go in the order that makes the angle between them the inner one.
    const UcPoint center = turn == LineSide::Left ? GetCornerOffsetPoint(corner, after, before, radius)
                                                  : GetCornerOffsetPoint(corner, before, after, radius);
    // The feet of the centre on the two legs are where the arc touches them. With a corner at (0,
    // 0) between (-200, 0) and (0, 200) and a radius of 50, the arc runs from (-50, 0) to (0, 50).
    const UcPoint start = ProjectPointOnLine(center, before, corner);
    const UcPoint end = ProjectPointOnLine(center, corner, after);
    AddVertex(path, start, GetBulgeFromCenter(start, end, center));
    AddVertex(path, end);
}

void AddSegment(BulgePolyline& path, const BulgeSegment& segment)
{
    // The segment's own start is used only in an empty path. Later the last vertex serves as the
    // start, which joins a moved segment to an unmoved one.
    if (path.points.IsEmpty())
        AddVertex(path, segment.start);
    path.bulges.GetLast() = segment.bulge;
    AddVertex(path, segment.end);
}

BulgeSegment GetPart(const BulgeSegment& segment, double from, double to)
{
    const auto& [start, end, bulge] = segment;
    // The sweep shrinks in proportion to the length: half of a 90 degree arc, bulge 0.414, has 45
    // degrees and a bulge of 0.199. The segment must have a length above zero.
    const double sweep = GetBulgeSweep(bulge) * (to - from) / GetSegmentLength(start, end, bulge);
    return {GetPointAlongSegment(from, start, end, bulge), GetPointAlongSegment(to, start, end, bulge),
            std::tan(sweep / 4)};
}

BulgeSegment MoveRight(const BulgeSegment& segment, double distance)
{
    return OffsetArcSegment(segment.start, segment.end, segment.bulge, -distance);
}

} // namespace

void BendEndLeg(PointList& points, CurveEnd which, double length, LegAngle angle)
{
    const auto at = [&](int i) -> UcPoint& {
        return points[which == CurveEnd::Start ? i : points.GetCount() - 1 - i];
    };
    UcPoint& tip = at(0);
    const UcPoint &corner = at(1), &next = at(2);
    const double oldLength = GetDistance(tip, corner);
    if (oldLength <= kLeastLeg)
        return;
    // The turn counts from the direction corner to next, so a diagonal leg leans back over the
    // bar.
    const double turn =
        SideSign(GetPointSide(corner, next, tip)) * (angle == LegAngle::Diagonal ? kHalfPi / 2 : kHalfPi);
    tip = GetPolarPoint(corner, GetAngle(corner, next) - turn, length > 0 ? length : oldLength);
}

void BendEndLegs(PointList& points, double length, LegAngle angle)
{
    // With three points both legs share a corner, and the second call measures from the tip that
    // the first has just moved.
    BendEndLeg(points, CurveEnd::Start, length, angle);
    BendEndLeg(points, CurveEnd::End, length, angle);
}

BulgePolyline FilletCorners(PointSpan points, double radius)
{
    BulgePolyline path;
    if (points.empty())
        return path;
    AddVertex(path, points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        AddFillet(path, points[i - 1], points[i], points[i + 1], radius);
    if (points.size() > 2 && points.front() == points.back()) {
        // The first vertex went in unrounded. Once the closing corner has its arc, that vertex
        // moves to the arc's end, which lies on the same first leg.
        AddFillet(path, points[points.size() - 2], points.back(), points[1], radius);
        path.points.GetFirst() = path.points.GetLast();
    } else if (points.size() > 1) {
        AddVertex(path, points.back());
    }
    return path;
}

bool MakeCrank(const UcPoint& p, double offset, PointList& points, BulgeList& bulges)
{
    const double crank = GetDistanceAlongPolyline(p, points, bulges, kOnBarTolerance).distance;
    if (crank == 0 ||
        (crank >= GetPolylineLength(points, bulges) && !IsSamePoint(p, points.GetLast(), kOnBarTolerance)))
        return false;

    BulgePolyline path;
    double run = 0;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const BulgeSegment segment{points[i], points[i + 1], GetBulgeAt(bulges, i)};
        const double length = GetSegmentLength(segment.start, segment.end, segment.bulge);
        // The distance from this segment's start to `p`, negative once `p` is behind. With two
        // segments of 1000 and `p` at 1400 it is 1400 and then 400.
        const double begin = crank - std::exchange(run, run + length);
        // At 400 with an offset of 50, the part up to 400 moves right, and the path is back on the
        // line at 450.
        if (begin > 0 && begin + offset <= length && length > 0) {
            const BulgeSegment rest = GetPart(segment, begin + offset, length);
            AddSegment(path, MoveRight(GetPart(segment, 0, begin), offset));
            AddVertex(path, rest.start, rest.bulge);
            AddVertex(path, segment.end);
        } else {
            const bool startsCrank = begin <= kLengthTolerance && begin + offset > 0;
            AddSegment(path, !startsCrank && begin >= length - kLengthTolerance ? MoveRight(segment, offset)
                                                                                : segment);
        }
    }
    points = std::move(path.points);
    bulges = std::move(path.bulges);
    return true;
}

void AlignJoinPoint(PointList& points, int index)
{
    const UcPoint from = points[index];
    const UcPoint& joint = points[index + 1];
    const UcPoint& next = points[index + 2];
    // From (0, 0), a joint at (100, 30) with the next point at (100, 500) moves to (100, 0).
    points[index + 1] = ProjectPointOnLine(from, joint, next);
}

void ThickenToOutline(PointList& points, double width)
{
    PointList left = OffsetPolyline(points, width / 2);
    PointList right = OffsetPolyline(points, -width / 2);
    if (left.GetCount() < 2)
        return;
    if (points.GetCount() > 2) {
        left = RoundTubePath(left, width, width);
        right = RoundTubePath(right, width, 2 * width);
    }
    // The outline goes out along the left side and back along the right. A line from (0, 0) to
    // (1000, 0) of width 20 gives (0, 10), (1000, 10), (1000, -10), (0, -10) and (0, 10) again.
    right.Reverse();
    points = std::move(left);
    points.Append(std::move(right));
    points.Add(points.GetFirst());
}

} // namespace kestrane
