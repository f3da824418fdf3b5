#include "geometry/curve.h"

#include "geometry/arcs.h"
#include "geometry/collinear.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/polyline.h"
#include "geometry/polyline_search.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"

namespace kestrane {
namespace {

/// How far the middle vertex of an arc may lie from where its bulge puts it.
constexpr double kArcMiddleTolerance = tolerance::kJoin;
/// Bulges are tangents of quarter angles, not lengths.
constexpr double kSameBulgeTolerance = 1e-4;
/// A tenth of the drawing precision: segments that are one after a round trip through a file.
constexpr double kSameSegmentTolerance = tolerance::kDrawing / 10;
constexpr double kOnPathTolerance = tolerance::kJoin;

UcPoint InPlan(const UcPoint& p)
{
    return {p.x, p.y};
}

bool VerticesMatchEnds(const UcCurve& curve)
{
    return curve.vertices.GetCount() >= 2 && IsSamePoint(curve.vertices.GetFirst(), curve.start) &&
           IsSamePoint(curve.vertices.GetLast(), curve.end);
}

/// The vertices of a polyline, the ends of anything else.
PointList GetChordPoints(const UcCurve& curve)
{
    return curve.IsPolyline() ? curve.vertices : PointList{curve.start, curve.end};
}

} // namespace

UcCurve UcCurve::Arc(const UcPoint& from, const UcPoint& to, double bulge)
{
    UcCurve arc;
    arc.SetArc(from, to, bulge);
    return arc;
}

UcCurve UcCurve::Polyline(PointSpan points, BulgeSpan bulges)
{
    UcCurve polyline;
    polyline.SetFromBulgePolyline(points, bulges);
    return polyline;
}

void UcCurve::SetArc(const UcPoint& from, const UcPoint& to, double bulge)
{
    const UcPoint middle = GetBulgeMidPoint(from, to, bulge);
    SetVertices(PointList{InPlan(from), {middle.x, middle.y, bulge}, InPlan(to)});
}

bool UcCurve::SetArcByCenter(const UcPoint& from, const UcPoint& to, const UcPoint& center)
{
    const double bulge = GetBulgeFromCenter(from, to, center);
    if (bulge == 0)
        return false;
    SetArc(from, to, bulge);
    return true;
}

bool UcCurve::SetArc3P(const UcPoint& from, const UcPoint& middle, const UcPoint& to)
{
    // Three points read back from a drawing lie on their arc only roughly.
    constexpr double kOnArcTolerance = 1.0;
    constexpr double kOnArcAngleTolerance = 0.1 * kDegree;
    const std::optional<UcPoint> center = GetCircleCenter3P(from, middle, to);
    if (!center)
        return false;
    if (IsPointOnArc(middle, *center, from, to, kOnArcTolerance, kOnArcAngleTolerance))
        return SetArcByCenter(from, to, *center);
    return SetArcByCenter(to, from, *center);
}

void UcCurve::SetBulge(double bulge)
{
    if (bulge == 0)
        vertices.RemoveAll();
    else
        SetArc(start, end, bulge);
}

void UcCurve::SetVertices(PointSpan points, bool setEnds)
{
    vertices = PointList(points);
    if (setEnds && vertices.GetCount() >= 2) {
        start = vertices.GetFirst();
        end = vertices.GetLast();
    }
}

void UcCurve::SetVerticesWithBulges(PointSpan points, BulgeSpan bulges, bool setEnds)
{
    PointList withBulges = PointList(points);
    SetBulgesAsZ(withBulges, bulges);
    SetVertices(withBulges, setEnds);
}

void UcCurve::SetFromBulgePolyline(PointSpan points, BulgeSpan bulges, bool setEnds)
{
    SetVerticesWithBulges(points, bulges, setEnds);
    if (vertices.GetCount() == 2 && !HasArcs(GetBulgesFromZ(vertices)))
        *this = UcCurve(InPlan(start), InPlan(end));
}

void UcCurve::SetFromBulgePolyline(PointSpan points, BulgeSpan bulges, double from, double to, bool setEnds)
{
    BulgePolyline part{PointList(points), BulgeList(bulges)};
    ExtractPolylinePart(part.points, part.bulges, from, to);
    SetFromBulgePolyline(part.points, part.bulges, setEnds);
}

bool UcCurve::ReplaceSegment(int index, const UcCurve& piece)
{
    const int last = vertices.GetCount() - 2;
    if (!IsPolyline() || !piece.IsPolyline() || index > last)
        return false;
    if (index == kLastSegment)
        index = last;
    if (index < 0)
        ThrowArrayFault();

    const PointSpan old = vertices;
    const PointSpan inserted = piece.vertices;
    PointList result = PointList(old.first(index));
    result.Append(index == 0 || index == last ? inserted : inserted.first(2));
    result.Append(old.subspan(index + 2));
    // The piece's last vertex starts the next segment, which keeps its bulge.
    if (index < last)
        result[result.GetCount() - (last - index) - 1].z = old[index + 1].z;
    SetVertices(result);
    return true;
}

CurveKind UcCurve::GetKind() const
{
    if (!VerticesMatchEnds(*this))
        return CurveKind::Line;
    return IsArc() ? CurveKind::Arc : CurveKind::Polyline;
}

bool UcCurve::IsArc() const
{
    if (vertices.GetCount() != 3 || !VerticesMatchEnds(*this))
        return false;
    const UcPoint& middle = vertices[1];
    return middle.z != 0 &&
           std::abs(GetDistance(middle, vertices[0]) - GetDistance(middle, vertices[2])) <=
               kArcMiddleTolerance &&
           IsSamePoint(GetBulgeMidPoint(vertices[0], vertices[2], middle.z), middle, kArcMiddleTolerance);
}

BulgePolyline UcCurve::GetVertices() const
{
    if (!IsPolyline())
        return {{InPlan(start), InPlan(end)}, {GetBulge(), 0.0}};
    BulgePolyline path;
    path.points.Reserve(vertices.GetCount());
    path.bulges.Reserve(vertices.GetCount());
    AppendVertices(path);
    return path;
}

void UcCurve::AppendVertices(BulgePolyline& path) const
{
    if (!IsPolyline()) {
        path.points.Add(InPlan(start));
        path.bulges.Add(GetBulge());
        path.points.Add(InPlan(end));
        path.bulges.Add(0.0);
        return;
    }
    for (const UcPoint& vertex : vertices) {
        path.points.Add(InPlan(vertex));
        path.bulges.Add(vertex.z);
    }
}

PointList UcCurve::ToOffsetPoints(double spacing) const
{
    auto [points, bulges] = GetVertices();
    if (spacing != 0)
        return DividePolyline(points, bulges, spacing);
    SetBulgesAsZ(points, bulges);
    return points;
}

double UcCurve::GetBulge() const
{
    return IsArc() ? vertices[1].z : 0;
}

UcPoint UcCurve::GetCenter() const
{
    return InPlan(GetBulgeCenter(start, end, GetBulge()).value_or((start + end) / 2));
}

double UcCurve::GetRadius() const
{
    return GetDistance(GetCenter(), start);
}

double UcCurve::GetLength() const
{
    if (IsLine())
        return GetDistance(start, end);
    const auto [points, bulges] = GetVertices();
    return GetPolylineLength(points, bulges);
}

UcPoint UcCurve::GetMidPoint() const
{
    if (IsLine())
        return (start + end) / 2;
    return IsArc() ? GetBulgeMidPoint(start, end, GetBulge()) : GetPointAtLength(GetLength() / 2);
}

double UcCurve::GetDistanceAlong(const UcPoint& p) const
{
    if (IsLine())
        return GetDistance(start, p);
    const auto [points, bulges] = GetVertices();
    return GetDistanceAlongPolyline(p, points, bulges, kOnPathTolerance).distance;
}

UcPoint UcCurve::GetClosestPoint(const UcPoint& p, double tolerance) const
{
    if (IsPolyline())
        return GetClosestPointOnPolyline(vertices, p, tolerance);
    return ProjectPointOnSegmentCarrier(p, start, end, GetBulge());
}

double UcCurve::GetMidDistanceTo(const UcCurve& other, bool round) const
{
    const UcPoint middle = GetMidPoint();
    const double distance = GetDistance(middle, other.GetClosestPoint(middle));
    return round ? RoundToInt(distance) : distance;
}

std::optional<UcCurve> UcCurve::GetSegment(int index) const
{
    const int last = vertices.GetCount() - 2;
    if (!IsPolyline() || index > last)
        return std::nullopt;
    if (index == kLastSegment)
        index = last;
    UcCurve segment;
    segment.SetVertices(PointList{vertices[index], InPlan(vertices[index + 1])});
    return segment;
}

UcCurve UcCurve::GetFirstSegment() const
{
    return GetSegment(0).value_or(*this);
}

UcCurve UcCurve::GetLastSegment() const
{
    return GetSegment(kLastSegment).value_or(*this);
}

bool UcCurve::IsParallelTo(const UcCurve& other, double angleTolerance) const
{
    return CompareDirections(GetAngle(start, end), GetAngle(other.start, other.end), angleTolerance) !=
           DirectionMatch::None;
}

bool UcCurve::IsCollinearWith(const UcCurve& other, double tolerance) const
{
    return IsCollinear3P(start, end, other.start, tolerance) &&
           IsCollinear3P(start, end, other.end, tolerance);
}

bool UcCurve::IsPointOnCurve(const UcPoint& p, double tolerance) const
{
    if (IsArc())
        return IsPointOnBulgeArcStrict(p, start, end, GetBulge(), tolerance);
    return IsPolyline() ? IsPointOnPolyline(vertices, p, tolerance)
                        : IsPointOnSegment(p, start, end, tolerance);
}

bool UcCurve::IsPointInBand(const UcPoint& p, double tolerance) const
{
    if (!IsPolyline())
        return IsPointInSegmentBand(p, start, end, GetBulge(), tolerance);
    for (int i = 1; i < vertices.GetCount(); ++i) {
        if (IsPointInSegmentBand(p, vertices[i - 1], vertices[i], vertices[i - 1].z, tolerance))
            return true;
    }
    return false;
}

bool UcCurve::IsSameCurve(const UcCurve& other, double tolerance) const
{
    if (IsArc()) {
        return other.IsArc() && std::abs(GetBulge() - other.GetBulge()) <= kSameBulgeTolerance &&
               WhichEnd(other.start, tolerance) && WhichEnd(other.end, tolerance);
    }
    if (IsPolyline())
        return other.IsPolyline() && IsSamePointList(vertices, other.vertices, tolerance);
    return HasEnds(other.start, other.end, tolerance);
}

std::optional<CurveEnd> UcCurve::WhichEnd(const UcPoint& p, double tolerance) const
{
    for (const CurveEnd which : {CurveEnd::Start, CurveEnd::End}) {
        if (IsSamePoint(p, GetEnd(which), tolerance))
            return which;
    }
    return std::nullopt;
}

bool UcCurve::HasEnds(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    return IsSameSegment(start, end, a, b, tolerance);
}

std::optional<UcPoint> UcCurve::IntersectSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    return IsPolyline() ? IntersectPolylineSegment(vertices, a, b, tolerance)
                        : GetLineIntersection(a, b, start, end);
}

void UcCurve::Reverse()
{
    if (IsArc()) {
        SetArc(end, start, -GetBulge());
    } else if (IsPolyline()) {
        ReverseBulgePolyline(vertices);
        SetVertices(vertices);
    } else {
        std::swap(start, end);
    }
}

void UcCurve::NormalizeArcDirection()
{
    if (vertices.GetCount() == 3 && vertices[1].z != 0 && IsSamePoint(vertices[0], end) &&
        IsSamePoint(vertices[2], start)) {
        std::swap(vertices[0], vertices[2]);
        vertices[1].z = -vertices[1].z;
    }
}

void UcCurve::Offset(double distance)
{
    if (IsArc()) {
        const UcPoint center = GetCenter();
        const double radius = GetRadius() + distance;
        SetArc(GetPointTowards(start, center, radius), GetPointTowards(end, center, radius), GetBulge());
    } else if (IsPolyline()) {
        const BulgePolyline path = GetVertices();
        const BulgePolyline moved = OffsetBulgePolyline(path.points, path.bulges, distance);
        SetFromBulgePolyline(moved.points, moved.bulges);
    } else {
        const LineSegment moved = OffsetSegment(start, end, distance);
        start = moved.start;
        end = moved.end;
    }
}

void UcCurve::Move(const UcPoint& displacement)
{
    // Only a line has a height: the z of a vertex is a bulge.
    const UcPoint step = IsLine() ? displacement : InPlan(displacement);
    TranslatePointList(vertices, step);
    start += step;
    end += step;
}

void UcCurve::Rotate(const UcPoint& center, double angle)
{
    RotatePointList(vertices, center, angle);
    start = RotatePoint(start, center, angle);
    end = RotatePoint(end, center, angle);
}

void UcCurveArray::AddSegment(const UcPoint& a, const UcPoint& b, bool unique)
{
    if (!unique || !IndexOfSegment(a, b, kSameSegmentTolerance))
        Add(UcCurve(a, b));
}

std::optional<int> UcCurveArray::IndexOfSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i).HasEnds(a, b, tolerance))
            return i;
    }
    return std::nullopt;
}

std::optional<UcPoint> IntersectCurves(const UcCurve& a, const UcCurve& b, double tolerance)
{
    if (!b.IsPolyline())
        return a.IntersectSegment(b.start, b.end, tolerance);
    return a.IsPolyline() ? std::nullopt : b.IntersectSegment(a.start, a.end, tolerance);
}

bool CurvesCross(const UcCurve& a, const UcCurve& b, double tolerance)
{
    return DoPolylinesIntersect(GetChordPoints(a), GetChordPoints(b), tolerance);
}

} // namespace kestrane
