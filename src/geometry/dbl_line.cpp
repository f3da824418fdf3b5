/*
 * Treats two faces, `first` and `second`, as one thick line and derives its outline, centre curve,
 * width and offsets from them. `Normalize` brings straight and arc faces into one direction with
 * `second` on the left, while polyline faces are at most exchanged. Outlines run forward along
 * `first` and back along `second`, so they rely on the faces sharing a direction. `UcDblLineArray`
 * strings such lines together: its outline turns the lines that run backwards, but its chain
 * polyline takes them as stored.
 */
#include "geometry/dbl_line.h"

#include "geometry/arc_segment.h"
#include "geometry/bound_poly.h"
#include "geometry/cleanup.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

/// A coarse division is enough to tell which way an outline turns.
constexpr double kOrientationSpacing = -1000;
constexpr double kFootTolerance = 1;
/// Neighbours of a chain meet where their ends lie closer than this.
constexpr double kChainJoinTolerance = 0.1;
/// A face that is a line or an arc gives its two ends as vertices.
constexpr int kVerticesPerFace = 2;

// Closed, so five points. They turn counter-clockwise when `second` lies to the left of `first`:
// faces (0,0) to (100,0) and (0,10) to (100,10) give (0,0), (100,0), (100,10), (0,10), (0,0).
PointList GetCorners(const UcDblLine& line)
{
    PointList corners{line.first.start, line.first.end, line.second.end, line.second.start, line.first.start};
    SetPointListZ(corners, 0);
    return corners;
}

/// Along one side, back along the other, and closed.
PointList CloseSides(PointList forward, PointList backward)
{
    backward.Reverse();
    forward.Append(std::move(backward));
    if (!forward.IsEmpty())
        forward.Add(forward.GetFirst());
    return forward;
}

// Start stays paired with start, but left and right change places. A caller that must keep `first`
// on its side follows with `SwapSides`.
void ReverseFaces(UcDblLine& line)
{
    line.first.Reverse();
    line.second.Reverse();
}

// Both faces end up clockwise, with negative bulges, and the smaller radius comes first. Seen
// along a clockwise arc the centre is on the right, so `second` is on the left here as it is for
// straight faces.
void NormalizeArcFaces(UcDblLine& line)
{
    for (UcCurve* face : {&line.first, &line.second}) {
        if (face->GetBulge() > 0)
            face->Reverse();
    }
    if (line.first.GetRadius() > line.second.GetRadius())
        line.SwapSides();
}

void NormalizeStraightFaces(UcDblLine& line)
{
    // The lines from start to start and from end to end cross only when the faces run against each
    // other. This must be settled first, because the corners would otherwise form a bow tie whose
    // turning direction means nothing.
    if (DoSegmentsIntersect(line.first.start, line.second.start, line.first.end, line.second.end))
        line.second.Reverse();
    if (!IsPolygonCCW(GetCorners(line)))
        ReverseFaces(line);
    // Reversing alone would make the corners clockwise again; swapping the sides as well restores
    // the order reached above.
    if (IsAngleReadReversed(GetAngle(line.first.start, line.first.end))) {
        ReverseFaces(line);
        line.SwapSides();
    }
}

UcArcSegment GetFirstArc(const BulgePolyline& face)
{
    return {face.points[0], face.points[1], GetBulgeAt(face.bulges, 0)};
}

/// The face moved sideways, with its ends on the end lines of `line`.
UcCurve OffsetBetweenEndLines(const UcDblLine& line, const UcCurve& face, double distance)
{
    // Meeting the end lines keeps skewed ends skewed. With faces (0,0) to (100,0) and (10,10) to
    // (100,10), moving the second by 10 to the left starts it at (20,20), not (10,20). Where there
    // is no intersection, the plainly moved end is used.
    const LineSegment moved = OffsetSegment(face.start, face.end, distance);
    const auto meet = [&](CurveEnd which) {
        return GetLineIntersection(moved.start, moved.end, line.first.GetEnd(which),
                                   line.second.GetEnd(which));
    };
    return {meet(CurveEnd::Start).value_or(moved.start), meet(CurveEnd::End).value_or(moved.end)};
}

double GetDistanceToNearerEnd(const UcPoint& p, const UcCurve& curve)
{
    return std::min(GetDistance(p, curve.start), GetDistance(p, curve.end));
}

/// Whether the line at `index` runs against the order of the chain.
bool RunsBackwards(const UcDblLineArray& chain, int index)
{
    if (chain.GetCount() < 2)
        return false;
    // The first line is compared with its successor, any other with its predecessor. The neighbour
    // may itself be reversed, so its nearer end counts. After a line from 0 to 10, one from 20 to
    // 10 has its end at distance 0 and its start at 10, and so runs backwards. A tie counts as
    // forwards.
    const UcCurve own = chain[index].GetCenterCurve();
    const UcCurve neighbour = chain[index > 0 ? index - 1 : 1].GetCenterCurve();
    const double fromStart = GetDistanceToNearerEnd(own.start, neighbour);
    const double fromEnd = GetDistanceToNearerEnd(own.end, neighbour);
    return index > 0 ? fromEnd < fromStart : fromStart < fromEnd;
}

} // namespace

void UcDblLine::SetFaces(const UcCurve& face1, const UcCurve& face2)
{
    *this = {face1, face2};
}

bool UcDblLine::SetFromFaces(const UcCurve& face1, const UcCurve& face2, std::optional<double> angleTolerance)
{
    // The faces are stored and normalized even when the result is false. Without a tolerance, with
    // a negative one, or when `first` is no line, nothing is compared and the result is true.
    SetFaces(face1, face2);
    Normalize();
    return !angleTolerance || *angleTolerance < 0 || !first.IsLine() ||
           first.IsParallelTo(second, *angleTolerance);
}

bool UcDblLine::SetFromOutline(PointSpan points, BulgeSpan bulges)
{
    if (bulges.size() == points.size() && HasArcs(bulges)) {
        XBoundPoly outline(points);
        SetBulgesAsZ(outline.points, bulges);
        if (const auto line = outline.ToDblLine()) {
            *this = *line;
            return true;
        }
    }
    if (points.size() < 4)
        return false;
    // Points 3 and 2 are taken in that order so that both faces run the same way. Points after the
    // fourth are not looked at.
    const UcCurve face1(points[0], points[1]);
    const UcCurve face2(points[3], points[2]);
    return face1.IsParallelTo(face2) && SetFromFaces(face1, face2);
}

void UcDblLine::Normalize()
{
    if (HasArcFaces())
        NormalizeArcFaces(*this);
    else if (!HasPolylineFaces())
        NormalizeStraightFaces(*this);
    else if (!IsPolygonCCW(GetDividedOutline(kOrientationSpacing)))
        std::swap(first, second);
}

void UcDblLine::SwapSides()
{
    std::swap(first, second);
    first.NormalizeArcDirection();
    second.NormalizeArcDirection();
}

void UcDblLine::PairLongSides()
{
    // Corners A, B, C, D paired as A to B and D to C become A to D and B to C. Faces (0,0) to
    // (10,0) and (0,100) to (10,100) thus turn into (0,0) to (0,100) and (10,0) to (10,100).
    if (HasStraightFaces() && GetDistance(first.start, first.end) < GetDistance(first.start, second.start))
        std::swap(first.end, second.start);
}

UcCurve UcDblLine::GetSide(DblLineSide side) const
{
    if (side == DblLineSide::Center)
        return GetCenterCurve();
    return side == DblLineSide::Second ? second : first;
}

BulgePolyline UcDblLine::GetOutline(double joinTolerance, double angleTolerance) const
{
    if (HasPolylineFaces()) {
        BulgePolyline outline = first.GetVertices();
        // This vertex now starts the straight edge across to the end of `second`.
        outline.bulges.GetLast() = 0;
        BulgePolyline back = second.GetVertices();
        ReversePolylineWithBulges(back.points, back.bulges);
        outline.points.Append(std::move(back.points));
        outline.points.Add(outline.points.GetFirst());
        outline.bulges.Append(std::move(back.bulges));
        outline.bulges.Add(0);
        return outline;
    }
    // A polyline in `first` alone is taken as the outline itself.
    if (first.IsPolyline())
        return first.GetVertices();

    BulgePolyline outline{GetCorners(*this), {0.0, 0.0, 0.0, 0.0, 0.0}};
    if (HasArcFaces()) {
        outline.bulges[0] = first.GetBulge();
        // The outline passes the second face from end to start, which flips the sign of its bulge.
        outline.bulges[2] = -second.GetBulge();
    } else {
        // Only done without arcs, since it reorders the points and knows nothing of the bulges.
        MakeCounterClockwise(outline.points);
    }
    // A negative `joinTolerance` keeps all corners; polyline faces have returned before this and
    // are not merged.
    if (joinTolerance >= 0)
        MergeBulgeSegments(outline.points, outline.bulges, joinTolerance, angleTolerance);
    return outline;
}

PointList UcDblLine::GetOutlinePoints() const
{
    return GetOutline(0, 0).points;
}

PointList UcDblLine::GetDividedOutline(double spacing) const
{
    if (!HasStraightFaces())
        return GetDividedFaceOutline(first, second, spacing);
    const auto [points, bulges] = GetOutline();
    return DividePolyline(points, bulges, spacing);
}

bool UcDblLine::ContainsPoint(const UcPoint& p, double tolerance) const
{
    // A point on the border counts as contained.
    return TestPointInPolygon(p, GetDividedOutline(), tolerance) != PointLocation::Outside;
}

UcArcSegment UcDblLine::GetCenterArc() const
{
    const UcPoint start = (first.start + second.start) / 2;
    const UcPoint end = (first.end + second.end) / 2;
    // The ends are averaged, but centre and sweep come from `first`, so the faces should be
    // concentric and run the same way. Radii of 500 and 700 then give 600.
    return {start, end, GetBulgeNearSweep(start, end, first.GetCenter(), GetBulgeSweep(first.GetBulge()))};
}

BulgePolyline UcDblLine::GetCenterPolyline(std::optional<double> width) const
{
    const BulgePolyline face1 = first.GetVertices();
    const BulgePolyline face2 = second.GetVertices();
    const double half = (width ? *width : GetPolylineFaceDistance(face1, face2)) / 2;
    LineSide side = GetPolylineSide(face1.points, face1.bulges, face2.points[0]);
    // A skewed start can leave that vertex abreast of no segment.
    if (side == LineSide::On)
        side = GetPointSide(face1.points[0], face1.points[1], face2.points[0]);
    // The result is `face1` shifted by half the width; `face2` only supplies the side and, when no
    // width is given, the distance. A width of 200 moves it by 100, to the left unless `face2`
    // lies on the right.
    return OffsetBulgePolyline(face1.points, face1.bulges, side == LineSide::Right ? -half : half);
}

UcCurve UcDblLine::GetCenterCurve() const
{
    if (HasArcFaces()) {
        const UcArcSegment arc = GetCenterArc();
        return UcCurve::Arc(arc.start, arc.end, arc.bulge);
    }
    if (HasPolylineFaces()) {
        const auto [points, bulges] = GetCenterPolyline();
        return UcCurve::Polyline(points, bulges);
    }
    return {(first.start + second.start) / 2, (first.end + second.end) / 2};
}

double UcDblLine::GetPolylineFaceDistance(const BulgePolyline& face1, const BulgePolyline& face2, bool round)
{
    if (face1.points.GetCount() < 2 || face2.points.GetCount() < 2)
        return 0;
    // Only the first segment of `face1` is measured, on the premise that the width stays the same
    // along the line. Two arcs are compared by radius, so 500 and 700 give 200.
    const UcArcSegment head1 = GetFirstArc(face1);
    const UcArcSegment head2 = GetFirstArc(face2);
    if (head1.bulge == 0 && head2.bulge == 0)
        return UcCurve(head1.start, head1.end).GetMidDistanceTo({head2.start, head2.end}, round);
    if (head1.bulge != 0 && head2.bulge != 0)
        return head1.GetRadiusDifference(head2, round);

    const UcPoint middle = head1.GetMidPoint();
    const auto foot = GetNearestPointOnPolyline(face2.points, face2.bulges, middle, kFootTolerance);
    // If no foot is found, the distance between the two starts stands in.
    const double distance = foot ? GetDistance(middle, *foot) : GetDistance(head1.start, head2.start);
    return round ? RoundToInt(distance) : distance;
}

double UcDblLine::GetWidth(bool round) const
{
    if (HasStraightFaces())
        return first.GetMidDistanceTo(second, round);
    // An arc face arrives here as two points with a bulge, so the polyline measure serves it too.
    return GetPolylineFaceDistance(first.GetVertices(), second.GetVertices(), round);
}

double UcDblLine::GetLength(DblLineSide side) const
{
    return GetSide(side).GetLength();
}

UcPoint UcDblLine::GetMidPoint() const
{
    if (!HasStraightFaces())
        return GetCenterCurve().GetMidPoint();
    const auto inner = first.IsPolyline() ? GetPolygonInnerPoint(GetDividedOutline()) : std::nullopt;
    // The middle of the diagonal: (0,0) and (100,10) give (50,5).
    return inner.value_or((first.start + second.end) / 2);
}

void UcDblLine::Move(const UcPoint& displacement)
{
    first.Move(displacement);
    second.Move(displacement);
}

void UcDblLine::OffsetFaces(double firstDistance, double secondDistance)
{
    if (HasStraightFaces()) {
        // Both new faces are computed from the old ones before either is stored, so the end lines
        // are the same for both.
        SetFaces(OffsetBetweenEndLines(*this, first, -firstDistance),
                 OffsetBetweenEndLines(*this, second, secondDistance));
        return;
    }
    // Positive distances are meant to widen the line, yet a positive offset enlarges an arc
    // whichever side it is on. Radii of 500 and 700 with distances 10 and 20 become 490 and 720;
    // with the outer arc first, 700 and 500 become 710 and 480.
    const bool firstIsOuterArc =
        HasArcFaces() && IsProjectionOnSegment(second.start, first.GetCenter(), first.start);
    const double sense = firstIsOuterArc ? -1 : 1;
    first.Offset(-sense * firstDistance);
    second.Offset(sense * secondDistance);
}

void UcDblLine::ExtendFaces(double atStart, double atEnd)
{
    const bool straight = HasStraightFaces();
    for (UcCurve* face : {&first, &second}) {
        // Without vertices a face counts as the line between its ends, so `Extend` moves just
        // those. Two zero amounts leave the vertices alone.
        if (straight && (atStart != 0 || atEnd != 0))
            face->vertices.RemoveAll();
        face->Extend(atStart, atEnd);
    }
}

void UcDblLineArray::Swap(int a, int b)
{
    UcDblLine held = GetAt(a);
    ElementAt(a) = GetAt(b);
    ElementAt(b) = std::move(held);
}

void UcDblLineArray::AddFromPoints(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d)
{
    // The points come face by face, not round the outline: `c` lies beside `a`, and `d` beside
    // `b`.
    Add({{a, b}, {c, d}});
}

PointList UcDblLineArray::GetOutline(double spacing) const
{
    PointList right;
    PointList left;
    for (int i = 0; i < GetCount(); ++i) {
        UcDblLine line = GetAt(i);
        if (RunsBackwards(*this, i)) {
            // Done on a copy; the two calls together reverse the line while `first` stays on the
            // right of the chain.
            ReverseFaces(line);
            line.SwapSides();
        }
        right.Append(line.first.ToOffsetPoints(spacing));
        left.Append(line.second.ToOffsetPoints(spacing));
    }
    PointList outline = CloseSides(std::move(right), std::move(left));
    // Undivided points carry bulges in z, which an outline of plain points must not keep.
    SetPointListZ(outline, 0);
    RemoveDuplicatePoints(outline);
    return outline;
}

BulgePolyline UcDblLineArray::GetChainPolyline(DblLineSide side) const
{
    BulgePolyline joined;
    // Room for a chain of lines and arcs; a polyline's vertices make more.
    const int vertices = kVerticesPerFace * GetCount();
    joined.points.Reserve(vertices);
    joined.bulges.Reserve(vertices);
    for (const UcDblLine& line : *this) {
        const int joint = joined.points.GetCount() - 1;
        if (side == DblLineSide::Center)
            line.GetCenterCurve().AppendVertices(joined);
        else
            (side == DblLineSide::Second ? line.second : line.first).AppendVertices(joined);
        // A curve that starts on the end so far keeps that point once, with the curve's first bulge.
        const int next = joint + 1;
        // `joint` is -1 before the first curve, and `next` is out of range if the curve added
        // nothing. Curves 0 to 10 and 10 to 20 give 0, 10, 20, while ends further apart than the
        // tolerance both stay.
        if (joint >= 0 && next < joined.points.GetCount() &&
            IsSamePoint(joined.points[joint], joined.points[next], kChainJoinTolerance)) {
            joined.bulges[joint] = joined.bulges[next];
            joined.points.RemoveAt(next);
            joined.bulges.RemoveAt(next);
        }
    }
    return joined;
}

PointList GetDividedFaceOutline(const UcCurve& face1, const UcCurve& face2, double spacing)
{
    if (face1.IsLine() && face2.IsLine())
        return GetCorners({face1, face2});
    // A curved face beside a straight one still needs its own points, or the outline would cut across it.
    const auto divide = [spacing](const UcCurve& face) {
        return face.ToOffsetPoints(face.IsLine() ? 0 : spacing);
    };
    // Both faces must run the same way, because the second is reversed to lead back to the start.
    PointList outline = CloseSides(divide(face1), divide(face2));
    SetPointListZ(outline, 0);
    return outline;
}

} // namespace kestrane
