// The lines along a strip footing that its bars and chairs follow: its faces, its centre line in runs, and a
// double line of the type's width on each segment of the centre line.
#include "members/footing/qo_lnf.h"

#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/segments.h"

#include <cmath>

namespace kestrane {

namespace {

/// Arcs of the faces are divided into chords of this length, every vertex kept.
constexpr double kFaceArcStep = -1000;
constexpr double kBandTolerance = 0.1;

UcPoint Sideways(const UcPoint& p, double angle, double distance)
{
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), 0};
}

/// Where a straight face of a segment starts or ends, on its plus and its minus side.
struct FaceEnds {
    UcPoint plus;
    UcPoint minus;
};

/// Squares the ends on the centre vertex after an arc; otherwise, where one end lies outside the other face's
/// band, moves it, or with `moveOutlier` clear the other, to the foot on its face line.
void SquareEnds(FaceEnds& ends, const FaceEnds& far, const UcPoint& vertex, double angle, double halfWidth,
                bool besideArc, bool moveOutlier)
{
    if (besideArc) {
        ends.plus = Sideways(vertex, angle + kPi / 2, halfWidth);
        ends.minus = Sideways(vertex, angle - kPi / 2, halfWidth);
        return;
    }
    const bool plusOutside = !IsProjectionOnSegment(ends.plus, ends.minus, far.minus, kBandTolerance);
    const bool minusOutside =
        !plusOutside && !IsProjectionOnSegment(ends.minus, ends.plus, far.plus, kBandTolerance);
    if (plusOutside) {
        if (moveOutlier)
            ends.plus = ProjectPointOnLine(ends.minus, ends.plus, far.plus);
        else
            ends.minus = ProjectPointOnLine(ends.plus, ends.minus, far.minus);
    } else if (minusOutside) {
        if (moveOutlier)
            ends.minus = ProjectPointOnLine(ends.plus, ends.minus, far.minus);
        else
            ends.plus = ProjectPointOnLine(ends.minus, ends.plus, far.plus);
    }
}

PointList Flat(PointList points)
{
    SetPointListZ(points, 0);
    return points;
}

} // namespace

std::pair<PointList, PointList> QoLNF::GetFacePoints(double offset) const
{
    PointList first = Flat(faces.first.ToOffsetPoints(kFaceArcStep));
    PointList second = Flat(faces.second.ToOffsetPoints(kFaceArcStep));
    if (offset != 0) {
        first = OffsetPolyline(first, -offset);
        second = OffsetPolyline(second, offset);
    }
    return {std::move(first), std::move(second)};
}

UcPolySet QoLNF::GetCentreRuns() const
{
    const BulgePolyline centre = faces.GetCenterCurve().GetVertices();
    UcPolySet runs;
    // Each point carries the bulge of the segment that starts at it.
    PointList run;
    for (std::size_t i = 0; i < centre.points.size(); ++i) {
        UcPoint vertex = centre.points[i];
        vertex.z = GetBulgeAt(centre.bulges, i);
        if (run.size() >= 2 && run.GetLast().z == 0 && vertex.z == 0) {
            runs.AddPolyline(run);
            // Only a straight segment closes a run, so both ends of the new one are straight.
            UcPoint previous = centre.points[i - 1];
            previous.z = 0;
            run = {previous, vertex};
        } else {
            run.push_back(vertex);
        }
    }
    if (run.size() >= 2)
        runs.AddPolyline(run);
    return runs;
}

UcDblLineArray QoLNF::GetSegmentDblLines(bool moveOutlier) const
{
    const double halfWidth = GetTypeWidth() / 2.0;
    const BulgePolyline centre = faces.GetCenterCurve().GetVertices();
    const PointList vertices = Flat(centre.points);
    // Without a type the faces fall on the centre line.
    const PointList plusSide = halfWidth != 0 ? OffsetPolyline(vertices, halfWidth) : vertices;
    const PointList minusSide = halfWidth != 0 ? OffsetPolyline(vertices, -halfWidth) : vertices;
    const std::size_t segments = vertices.size() < 2 ? 0 : vertices.size() - 1;
    UcDblLineArray lines;
    for (std::size_t i = 0; i < segments; ++i) {
        const double bulge = GetBulgeAt(centre.bulges, i);
        const UcPoint& start = vertices[i];
        const UcPoint& end = vertices[i + 1];
        UcCurve plus;
        UcCurve minus;
        if (bulge != 0) {
            const PointList ends{start, end};
            const BulgeList bulges{bulge, 0};
            const BulgePolyline plusArc = OffsetBulgePolyline(ends, bulges, halfWidth);
            const BulgePolyline minusArc = OffsetBulgePolyline(ends, bulges, -halfWidth);
            plus = UcCurve::Polyline(plusArc.points, plusArc.bulges);
            minus = UcCurve::Polyline(minusArc.points, minusArc.bulges);
        } else if (plusSide.size() == vertices.size() && minusSide.size() == vertices.size()) {
            const double angle = GetAngle(start, end);
            FaceEnds head{plusSide[i], minusSide[i]};
            FaceEnds tail{plusSide[i + 1], minusSide[i + 1]};
            const bool arcBefore = i > 0 && GetBulgeAt(centre.bulges, i - 1) != 0;
            const bool arcAfter = i + 1 < segments && GetBulgeAt(centre.bulges, i + 1) != 0;
            SquareEnds(head, tail, start, angle, halfWidth, arcBefore, moveOutlier);
            SquareEnds(tail, head, end, angle, halfWidth, arcAfter, moveOutlier);
            plus = UcCurve(head.plus, tail.plus);
            minus = UcCurve(head.minus, tail.minus);
        }
        UcDblLine line;
        line.SetFaces(minus, plus);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kestrane
