/*
 * Derives a pit's faces, directions and mesh from one stored outline. The boundary is the clear
 * inside of the walls, and GetFaceOutline offsets it anew at each call, so the outer faces need no
 * refresh after a thickness changes. Point tests and cross lines work on that outline; the cross
 * lines also need the label point and the base edge. The thicknesses pass through both the edit
 * buffer and the typed data, the base edge through the data alone.
 */
#include "members/footing/qo_pit.h"

#include "base/state_check.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/poly_face_ext.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "records/typed_reader.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kCrossTolerance = 0.1;
constexpr double kLabelTolerance = 0.1;

double GetDiagonal(PointSpan outline)
{
    const Extents box = GetExtents(outline);
    return GetDistance(box.min, box.max);
}

UcPoint Along(const UcPoint& p, double angle, double distance)
{
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), p.z};
}

/// From `from` towards `towards`, the first meeting with the outline.
std::optional<UcPoint> MeetOutline(const UcPoint& from, const UcPoint& towards, PointSpan outline)
{
    const std::optional<PolylineHit> hit = FindPolylineIntersection(from, towards, outline, kCrossTolerance);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace

QoPIT::QoPIT(bool newId) : PolygonMemberOf<QoPIT>(MemberKind::Pit, newId) {}

void QoPIT::SetThickness(int wall, int footing)
{
    wallThickness = wall;
    footingThickness = footing;
}

PointList QoPIT::GetFaceOutline(bool outer) const
{
    // The outer faces lie to the right of the boundary's order, hence the minus; this is outward
    // only for a counter-clockwise boundary. A square of 2000 with walls of 200 gives a square of
    // 2400.
    return outer ? OffsetPolyline(boundary.points, -wallThickness) : boundary.points;
}

int QoPIT::GetEdgeCount() const
{
    // The last point repeats the first, so the five points of a rectangle make four edges.
    return static_cast<int>(boundary.points.size()) - 1;
}

double QoPIT::GetBaseEdgeAngle() const
{
    const int count = static_cast<int>(boundary.points.size());
    // Read takes baseEdge from the data without a range check, so it is tested here. The edge also
    // needs the point after it: with five points the last valid index is 3.
    if (baseEdge < 0 || baseEdge + 1 >= count)
        return 0;
    return GetAngle(boundary.points[baseEdge], boundary.points[baseEdge + 1]);
}

UcPoint QoPIT::GetLabelPoint() const
{
    const std::optional<UcPoint> centroid = GetPolygonCentroid(boundary.points);
    // The centroid of an L-shaped pit can fall outside it; one on the outline still counts as
    // usable.
    if (centroid && TestPointInPolygon(*centroid, boundary.points, kLabelTolerance) != PointLocation::Outside)
        return *centroid;
    // Without an inner point the centroid stands after all, and without a centroid the origin, so
    // the caller gets a point in each case.
    return GetPolygonInnerPoint(boundary.points).value_or(centroid.value_or(UcPoint()));
}

PointLocation QoPIT::LocatePoint(const UcPoint& p, double tolerance, bool outer) const
{
    return TestPointInPolygon(p, GetFaceOutline(outer), tolerance);
}

bool QoPIT::IsOnOutline(const UcPoint& p, double tolerance, bool outer) const
{
    return FindSegmentAtPoint(p, GetFaceOutline(outer), tolerance).has_value();
}

std::optional<PitCrossPoints> QoPIT::GetCrossPoints(bool across, bool outer) const
{
    const PointList outline = GetFaceOutline(outer);
    const UcPoint centre = GetLabelPoint();
    // No line within the outline is longer than the diagonal of its box, so a ray of this length
    // from an inner point gets as far as the outline. A box of 3000 by 4000 gives 5000.
    const double reach = GetDiagonal(outline);
    const double angle = GetBaseEdgeAngle() + (across ? kPi / 2 : 0);
    const std::optional<UcPoint> a = MeetOutline(centre, Along(centre, angle, -reach), outline);
    const std::optional<UcPoint> b = MeetOutline(centre, Along(centre, angle, reach), outline);
    if (!a || !b)
        return std::nullopt;
    return PitCrossPoints{*a, *b};
}

std::optional<PitCrossPoints> QoPIT::GetEdgePoints(int edge, bool useOutline, bool outer) const
{
    const PointList outline = useOutline ? GetFaceOutline(outer) : boundary.points;
    const int count = static_cast<int>(outline.size());
    if (edge < 0 || edge + 1 >= count)
        return std::nullopt;
    const UcPoint& start = outline[edge];
    const UcPoint& end = outline[edge + 1];
    // What goes on from here is the boundary's edge wanted up to the outer faces; in the other
    // cases the two vertices are the answer.
    if (useOutline || !outer)
        return PitCrossPoints{start, end};
    // The inner face's edge carried through the neighbouring walls to their outer faces.
    const PointList outerOutline = GetFaceOutline(true);
    const double reach = GetDiagonal(outerOutline);
    const double angle = GetAngle(start, end);
    // Both rays start at the middle of the edge, so each first meeting lies beyond its own end.
    // For a square of 2000 at the origin with walls of 200, the edge (0, 0) to (2000, 0) gives
    // (-200, 0) and (2200, 0).
    const UcPoint middle = GetMidPoint(start, end);
    const std::optional<UcPoint> a = MeetOutline(middle, Along(start, angle, -reach), outerOutline);
    const std::optional<UcPoint> b = MeetOutline(middle, Along(end, angle, reach), outerOutline);
    if (!a || !b)
        return std::nullopt;
    return PitCrossPoints{*a, *b};
}

bool QoPIT::Build3D(UcPolyFace& mesh, int) const
{
    mesh = UcPolyFace();
    const double depth = GetHeight();
    // A depth of 1500 over a slab of 500 puts the underside at -2000.
    const double underside = -(depth + footingThickness);
    PointList inner = boundary.points;
    PointList outer = GetFaceOutline(true);
    // The points come by value, so one outline can be set to several levels without changing the
    // original.
    const auto at = [](PointList points, double z) {
        SetPointListZ(points, z);
        return points;
    };

    UcPolyFaceExt floor;
    floor.BuildFromOutline(at(inner, -depth), kKeepFaceValue);
    UcPolyFaceExt innerWalls;
    // Built from the top down, while the outer walls go from the underside up, so that the two
    // sets of side faces look opposite ways.
    innerWalls.BuildBetween(at(inner, 0), at(inner, -depth), MeshCaps::SidesOnly, kKeepFaceValue);
    UcPolyFaceExt bottom;
    bottom.BuildFromOutline(at(outer, underside), kKeepFaceValue);
    // Turned over to look away from the floor, which is built in the same way.
    bottom.ReverseFaces();
    UcPolyFaceExt outerWalls;
    outerWalls.BuildBetween(at(outer, underside), at(outer, 0), MeshCaps::SidesOnly, kKeepFaceValue);
    for (const UcPolyFace* part : {&floor, &innerWalls, &bottom, &outerWalls})
        mesh.AppendMesh(*part, kKeepFaceValue);
    return true;
}

void QoPIT::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    QoPolygonMember::CopyToEditBuffer(buffer, first);
    auto& pit = CheckedCast<QoPIT>(buffer);
    // A thickness that differs among the pits merged into the buffer becomes mixed, and
    // ApplyEditBuffer then leaves each pit its own value.
    MergeMixed(pit.wallThickness, wallThickness, first);
    MergeMixed(pit.footingThickness, footingThickness, first);
}

void QoPIT::ApplyEditBuffer(const QoObject& buffer)
{
    const auto& pit = CheckedCast<const QoPIT>(buffer);
    TakeUnlessMixed(wallThickness, pit.wallThickness);
    TakeUnlessMixed(footingThickness, pit.footingThickness);
    QoPolygonMember::ApplyEditBuffer(buffer);
}

void QoPIT::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, wallThickness, footingThickness, baseEdge);
    WriteBoundary(out);
}

void QoPIT::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the member data
    int wall = 0;
    int footing = 0;
    int edge = 0;
    // Read into locals, so that a failed read leaves the thicknesses and the base edge as they
    // were. The order is that of Write.
    in.Read(wall, footing, edge);
    ReadBoundary(in);
    if (!in.IsOk())
        return;
    SetThickness(wall, footing);
    baseEdge = edge;
}

QoPIT* QoPITPtrArray::FindSamePolygon(PointSpan points, double tolerance) const
{
    for (QoPIT* pit : *this) {
        if (IsSamePointList(pit->boundary.points, points, tolerance))
            return pit;
    }
    return nullptr;
}

QString QoPITPtrArray::MakeNextName() const
{
    return MakeNextMemberName(*this, QStringLiteral("P%1"));
}

} // namespace kestrane
