#include "plugin/input/boundary_outline.h"

#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/path.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr double kMeetTolerance = 1.0;

/// Which part of a path stays when it is cut.
enum class Keep { UpToCut, AfterCut };

const UcPoint& BeforeLast(const PointList& points)
{
    return points[points.GetCount() - 2];
}

bool IsNearer(const UcPoint& a, const UcPoint& b, const UcPoint& to)
{
    return GetDistance(a, to) < GetDistance(b, to);
}

UcPoint& NearerEnd(PointList& points, const UcPoint& to)
{
    return IsNearer(points.GetFirst(), points.GetLast(), to) ? points.GetFirst() : points.GetLast();
}

/// The end segment, running out to the end that is nearer.
LineSegment NearerEndSegment(const PointList& points, const UcPoint& to)
{
    return IsNearer(points.GetFirst(), points.GetLast(), to)
               ? LineSegment{points[1], points[0]}
               : LineSegment{BeforeLast(points), points.GetLast()};
}

void MoveInPlan(UcPoint& vertex, const UcPoint& to)
{
    vertex = {to.x, to.y, vertex.z};
}

std::optional<int> FindLastSegmentHolding(const PointList& path, const UcPoint& p, double tolerance)
{
    for (int i = path.GetCount() - 2; i >= 0; --i) {
        if (IsPointOnSegment(p, path[i], path[i + 1], tolerance))
            return i;
    }
    return std::nullopt;
}

/// False, with nothing changed, when the part to keep would not hold `picked`: the path runs the wrong way.
bool TrimPathAt(PointList& path, const UcPoint& cut, const UcPoint& picked, Keep keep, double tolerance)
{
    std::optional<int> atCut = FindLastSegmentHolding(path, cut, tolerance);
    const std::optional<int> atPick = FindLastSegmentHolding(path, picked, tolerance);
    if (!atCut || !atPick)
        return true;
    const bool pickedFirst =
        atCut == atPick ? !IsPointOnSegment(cut, path[*atCut], picked, tolerance) : *atPick < *atCut;
    if (pickedFirst != (keep == Keep::UpToCut)) {
        const bool cutAtSeam = IsSamePoint(path.GetFirst(), path.GetLast(), kSamePointTolerance) &&
                               IsSamePoint(cut, path.GetLast(), tolerance);
        if (atCut == atPick || !cutAtSeam)
            return false;
        atCut = 0;
    }

    const auto afterCut = path.begin() + *atCut + 1;
    if (IsClosedPolyline(path)) {
        PointList opened(afterCut, path.end() - 1);
        opened.Append(PointSpan(path).first(*atCut));
        path = std::move(opened);
    } else if (keep == Keep::UpToCut) {
        path = PointList(path.begin(), afterCut);
        path.Add(cut);
    } else {
        path = PointList(afterCut, path.end());
    }
    return true;
}

void TrimEitherWay(PointList& path, const UcPoint& cut, const UcPoint& picked, Keep keep, double tolerance)
{
    if (TrimPathAt(path, cut, picked, keep, tolerance))
        return;
    ReverseBulgePolyline(path);
    TrimPathAt(path, cut, picked, keep, tolerance);
}

/// Moves an end of the piece that lies on `edge`, or in line with it, onto the end of `edge`.
bool SlideOnto(PointList& piece, const LineSegment& edge, double tolerance)
{
    struct End {
        UcPoint& tip;
        UcPoint inner;
        UcPoint opposite;
    };
    const std::array ends = {End{piece.GetFirst(), piece[1], piece.GetLast()},
                             End{piece.GetLast(), BeforeLast(piece), piece.GetFirst()}};
    auto found = std::ranges::find_if(ends, [&](const End& end) {
        return DoSegmentsIntersect(end.tip, end.inner, edge.start, edge.end) &&
               IsPointOnSegment(end.tip, edge.start, edge.end);
    });
    if (found == ends.end()) {
        found = std::ranges::find_if(ends, [&](const End& end) {
            return AreSegmentsCollinear(end.tip, end.inner, edge.start, edge.end, tolerance) &&
                   IsNearer(end.tip, end.opposite, edge.end);
        });
    }
    if (found != ends.end())
        MoveInPlan(found->tip, edge.end);
    return found != ends.end();
}

LineSegment Lengthened(const LineSegment& segment, double by)
{
    return {segment.start,
            GetPointTowards(segment.end, segment.start, GetDistance(segment.start, segment.end) + by)};
}

bool IsFullCircle(const PointList& points)
{
    return points.GetCount() == 3 && IsSamePoint(points[0], points[2]) &&
           std::abs(std::abs(points[0].z + points[1].z) - 2) < kSamePointTolerance &&
           std::abs(points[0].z - points[1].z) < kSamePointTolerance;
}

} // namespace

void PickSegmentOfClosedPiece(PointList& piece, const UcPoint& point, double tolerance)
{
    PointList flat = piece;
    const BulgeList bulges = SplitBulgesFromZ(flat);
    if (const std::optional<int> index = FindNearestArcSegment(flat, bulges, point, tolerance))
        piece = {piece[*index], piece[*index + 1]};
}

void BoundaryOutline::AddPoint(const UcPoint& point)
{
    points.Add(point);
    pickPoints_.Add(point);
}

bool BoundaryOutline::IsNewPiece(PointSpan piece, double tolerance) const
{
    if (!std::ranges::all_of(piece,
                             [&](const UcPoint& p) { return FindPointInList(points, p, 0).has_value(); }))
        return true;
    return piece.size() == 2 && !FindSegmentAtPoint(GetMidPoint(piece[0], piece[1]), points, tolerance);
}

bool BoundaryOutline::AddPiece(PointList piece, const PiecePick& pick)
{
    if (piece.GetCount() < 2 || !Join(piece, pick))
        return false;
    pieceMarks_.Add(points.GetCount());
    pickPoints_.Add(pick.point);
    return true;
}

bool BoundaryOutline::Join(PointList& piece, const PiecePick& pick)
{
    if (pick.singleSegment)
        return JoinSegment(piece, pick);
    if (points.GetCount() < 2) {
        points.Append(std::move(piece));
        return true;
    }
    if (pick.extend) {
        if (const std::optional<int> index = FindNearestSegment(piece, pick.point, pick.tolerance))
            piece = {piece[*index], piece[*index + 1]};
        return ExtendToMeet(piece, pick) && JoinByCrossing(piece, pick);
    }
    return pick.straight ? JoinByCrossing(piece, pick) : JoinAtEnds(piece, pick);
}

bool BoundaryOutline::JoinAtEnds(PointList& piece, const PiecePick& pick)
{
    const UcPoint first = points.GetFirst();
    const UcPoint last = points.GetLast();
    const auto meet = [&](const UcPoint& a, const UcPoint& b) { return IsSamePoint(a, b, pick.tolerance); };
    if (const std::optional<int> index = FindNearestSegment(piece, pick.point, pick.tolerance)) {
        const UcPoint& from = piece[*index];
        const UcPoint& to = piece[*index + 1];
        if (IsSameSegment(first, last, from, to, pick.tolerance)) {
            // The bulge belongs to the outline's last point, or a closing arc would become its chord.
            const bool forwards = meet(last, from);
            points.GetLast().z = forwards ? from.z : -from.z;
            points.Add(forwards ? to : from);
            return true;
        }
    }

    const bool firstAtStart = meet(first, piece.GetFirst());
    const bool firstAtEnd = meet(first, piece.GetLast());
    const bool lastAtStart = meet(last, piece.GetFirst());
    const bool lastAtEnd = meet(last, piece.GetLast());
    if (lastAtStart || lastAtEnd) {
        if (!lastAtStart || (lastAtEnd && firstAtStart && !firstAtEnd))
            ReverseBulgePolyline(piece);
    } else if (firstAtStart || firstAtEnd) {
        ReverseBulgePolyline(points);
        if (firstAtEnd)
            ReverseBulgePolyline(piece);
    } else {
        return false;
    }
    points.GetLast().z = piece.GetFirst().z;
    points.Append(PointSpan(piece).subspan(1));
    return true;
}

bool BoundaryOutline::JoinByCrossing(PointList& piece, const PiecePick& pick)
{
    const double close = pick.tolerance / 2;
    const PointList crossings = GetPolylineCrossings(points, piece, close);
    if (crossings.IsEmpty())
        return false;
    const auto atVertex = std::ranges::find_if(
        crossings, [&](const UcPoint& p) { return FindPointInList(points, p, close).has_value(); });
    const UcPoint joint = atVertex != crossings.end() ? *atVertex : crossings.GetFirst();

    if (!pickPoints_.IsEmpty()) {
        TrimEitherWay(points, joint, pickPoints_.GetLast(), Keep::UpToCut, pick.tolerance);
        if (!pieceMarks_.IsEmpty())
            pieceMarks_.GetLast() = points.GetCount();
    }
    TrimEitherWay(piece, joint, pick.point, Keep::AfterCut, pick.tolerance);
    if (!IsSamePoint(points.GetLast(), joint, pick.tolerance))
        ReverseBulgePolyline(points);

    const UcPoint first = points.GetFirst();
    for (const UcPoint& p : piece) {
        const bool closes =
            IsSamePoint(p, first, pick.tolerance) || IsPointOnSegment(first, points.GetLast(), p, close);
        points.Add(closes ? first : p);
        if (closes)
            break;
    }
    return true;
}

bool BoundaryOutline::JoinSegment(const PointList& piece, const PiecePick& pick)
{
    const std::optional<int> index = FindSegmentAtPoint(pick.point, piece, pick.tolerance);
    if (!index)
        return false;
    const UcPoint& from = piece[*index];
    const UcPoint& to = piece[*index + 1];
    const auto touches = [&](const UcPoint& end) {
        return IsSamePoint(end, from, pick.tolerance) || IsSamePoint(end, to, pick.tolerance);
    };
    if (points.IsEmpty())
        points.Add(from);
    else if (touches(points.GetFirst()))
        ReverseBulgePolyline(points);
    if (!touches(points.GetLast()))
        return false;
    const bool forwards = IsSamePoint(points.GetLast(), from, pick.tolerance);
    points.GetLast().z = forwards ? from.z : -from.z;
    points.Add(forwards ? UcPoint(to.x, to.y) : UcPoint(from.x, from.y));
    return true;
}

bool BoundaryOutline::ExtendToMeet(PointList& piece, const PiecePick& pick)
{
    const LineSegment edge = NearerEndSegment(points, pick.point);
    if (SlideOnto(piece, edge, pick.tolerance))
        return true;

    const LineSegment a = Lengthened(edge, pick.reach);
    const LineSegment b = Lengthened(NearerEndSegment(piece, edge.end), pick.reach);
    const std::optional<UcPoint> corner =
        DoSegmentsIntersect(a.start, a.end, b.start, b.end, kMeetTolerance)
            ? GetLineIntersection(a.start, a.end, b.start, b.end, LineExtent::Infinite, kMeetTolerance)
            : std::nullopt;
    if (corner) {
        for (PointList* path : {&points, &piece}) {
            if (!FindSegmentAtPoint(*corner, *path, kMeetTolerance))
                MoveInPlan(NearerEnd(*path, *corner), *corner);
        }
        return true;
    }
    if (IsClosedPolyline(piece))
        return false;
    if (IsNearer(piece.GetLast(), piece.GetFirst(), edge.end))
        ReverseBulgePolyline(piece);
    piece.InsertAt(0, {edge.end.x, edge.end.y});
    return true;
}

void BoundaryOutline::Undo()
{
    if (pieceMarks_.GetCount() < 2) {
        *this = {};
        return;
    }
    pieceMarks_.PopLast();
    points.Truncate(std::min(pieceMarks_.GetLast(), points.GetCount()));
    pickPoints_.PopLast();
}

bool BoundaryOutline::CloseByCross()
{
    if (IsFullCircle(points) || IsClosedPolyline(points))
        return true;
    if (points.GetCount() < 4 ||
        !DoSegmentsIntersect(points[0], points[1], BeforeLast(points), points.GetLast(), kMeetTolerance))
        return false;
    MoveInPlan(
        points[0],
        GetLineIntersection(points[0], points[1], BeforeLast(points), points.GetLast()).value_or(points[0]));
    points.GetLast() = points[0];
    return true;
}

void BoundaryOutline::CloseThroughCorner()
{
    if (const auto corner = GetLineIntersection(points[0], points[1], BeforeLast(points), points.GetLast()))
        points.Add({corner->x, corner->y});
    points.Add(points.GetFirst());
}

} // namespace kestrane
