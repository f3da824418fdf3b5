/// The operations of `UcCurve` that look at, move or run past its ends.
#include "geometry/curve.h"

#include "geometry/arcs.h"
#include "geometry/path.h"
#include "geometry/polyline_search.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

/// The path length over which the direction of a curved end is taken.
constexpr double kProbeLength = 100;
/// A point this many tolerances behind the start tells an extension from a trim.
constexpr double kBehindStartFactor = 10;

UcPoint GetPointOnPath(const UcCurve& curve, double distance)
{
    if (curve.IsArc())
        return GetPointAlongSegment(distance, curve.start, curve.end, curve.GetBulge());
    const auto [points, bulges] = curve.GetVertices();
    return GetPointAtDistance(distance, points, bulges);
}

/// The direction from an end of an arc or polyline to the probe point inside it.
double GetProbeAngle(const UcCurve& curve, CurveEnd which)
{
    const double distance = which == CurveEnd::Start ? kProbeLength : curve.GetLength() - kProbeLength;
    return GetAngle(curve.GetEnd(which), GetPointOnPath(curve, distance));
}

/// The bulge that keeps a segment on its circle when its start moves to `start`.
double GetBulgeFromNewStart(const BulgeSegment& segment, const UcPoint& start)
{
    const auto center = GetBulgeCenter(segment.start, segment.end, segment.bulge);
    return center ? GetBulgeNearSweep(start, segment.end, *center, GetBulgeSweep(segment.bulge)) : 0;
}

bool LiesBeforeStart(const UcCurve& polyline, const UcPoint& p, double tolerance)
{
    const UcPoint& first = polyline.start;
    const UcPoint behind =
        GetPolarPoint(first, GetProbeAngle(polyline, CurveEnd::Start), -kBehindStartFactor * tolerance);
    if (IsProjectionOnSegment(p, first, behind, tolerance))
        return true;
    // A later segment can come back behind the start; a point on it means a trim.
    const UcCurve head = polyline.GetFirstSegment();
    const bool onLaterSegment = polyline.IsPointInBand(p, tolerance) &&
                                polyline.IsPointOnCurve(p, tolerance) && !head.IsPointOnCurve(p, tolerance);
    return !onLaterSegment && IsProjectionOnSegment(behind, p, first, tolerance);
}

/// The segment that `p` lies on or, failing that, the first that it lies abreast of.
std::optional<int> FindSegmentToTrim(const PointList& vertices, const UcPoint& p, double tolerance)
{
    std::optional<int> abreast;
    for (int i = 0; i + 1 < vertices.GetCount(); ++i) {
        const UcPoint &from = vertices[i], &to = vertices[i + 1];
        if (!IsPointInSegmentBand(p, from, to, from.z, tolerance))
            continue;
        if (IsSamePoint(p, ProjectPointOnSegmentCarrier(p, from, to, from.z), tolerance))
            return i;
        if (!abreast)
            abreast = i;
    }
    return abreast;
}

void SetPolylineStart(UcCurve& polyline, const UcPoint& p, double tolerance)
{
    const bool extend = LiesBeforeStart(polyline, p, tolerance);
    const auto index = extend ? 0 : FindSegmentToTrim(polyline.vertices, p, tolerance);
    if (!index)
        return;

    PointList kept(polyline.vertices.begin() + *index, polyline.vertices.end());
    const BulgeSegment head{kept[0], kept[1], kept[0].z};
    const UcPoint foot = ProjectPointOnSegmentCarrier(p, head.start, head.end, head.bulge);
    const UcPoint first = IsSamePoint(foot, p, tolerance) ? p : foot;
    kept[0] = {first.x, first.y, GetBulgeFromNewStart(head, first)};
    if (kept.GetCount() > 2 && IsSamePoint(kept[0], kept[1], tolerance)) {
        kept[1] = {first.x, first.y, kept[1].z};
        kept.RemoveAt(0);
    }
    polyline.SetVertices(kept);
}

/// The angle by which an arc of this radius grows.
double GetExtensionSweep(double radius, double extension)
{
    return extension < 0 ? extension / radius : GetArcAngle(radius, std::min(extension, 2 * radius));
}

void ExtendArc(UcCurve& arc, double atStart, double atEnd)
{
    const UcPoint center = arc.GetCenter();
    const double sense = arc.GetBulge() < 0 ? -1 : 1;
    const double before = sense * GetExtensionSweep(arc.GetRadius(), atStart);
    const double after = sense * GetExtensionSweep(arc.GetRadius(), atEnd);
    const double sweep = GetBulgeSweep(arc.GetBulge()) + before + after;
    arc.SetArc(RotatePoint(arc.start, center, -before), RotatePoint(arc.end, center, after),
               std::tan(sweep / 4));
}

} // namespace

UcPoint UcCurve::GetPointAtLength(double distance, CurveEnd from) const
{
    if (IsLine())
        return GetPolarPoint(GetEnd(from), GetAngle(start, end), distance);
    const bool outward = from == CurveEnd::Start ? distance < 0 : distance >= 0;
    if (outward)
        return GetPolarPoint(GetEnd(from), GetProbeAngle(*this, from), -std::abs(distance));
    return GetPointOnPath(*this, from == CurveEnd::Start ? distance : GetLength() + distance);
}

double UcCurve::GetEndAngle(CurveEnd which) const
{
    const bool atStart = which == CurveEnd::Start;
    if (IsArc()) {
        const double turn = (GetBulge() < 0) == atStart ? -kHalfPi : kHalfPi;
        return GetAngleDiff(0, GetAngle(GetEnd(which), GetCenter()) + turn);
    }
    const auto [points, bulges] = GetVertices();
    if (HasArcs(bulges))
        return GetProbeAngle(*this, which);
    return atStart ? GetAngle(points[0], points[1])
                   : GetAngle(points.GetLast(), points[points.GetCount() - 2]);
}

void UcCurve::Extend(double atStart, double atEnd)
{
    if (IsArc()) {
        ExtendArc(*this, atStart, atEnd);
        return;
    }
    const UcPoint newStart = GetPointAtLength(-atStart);
    const UcPoint newEnd = GetPointAtLength(atEnd, CurveEnd::End);
    if (atStart != 0)
        SetStartPoint(newStart);
    if (atEnd != 0)
        SetEndPoint(newEnd);
}

void UcCurve::SetStartPoint(const UcPoint& p, double tolerance)
{
    if (IsArc())
        SetArc(p, end, GetBulgeFromNewStart({start, end, GetBulge()}, p));
    else if (IsPolyline())
        SetPolylineStart(*this, p, tolerance);
    else
        start = p;
}

void UcCurve::SetEndPoint(const UcPoint& p, double tolerance)
{
    Reverse();
    SetStartPoint(p, tolerance);
    Reverse();
}

} // namespace kestrane
