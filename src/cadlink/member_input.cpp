#include "cadlink/member_input.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/view_requests.h"
#include "geometry/cleanup.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "platform/strings.h"
#include <QGuiApplication>

namespace kestrane {
namespace {

constexpr double kThinnestMember = 50;
constexpr double kThickestMember = 1500;
constexpr double kFaceJoinTolerance = 10;
constexpr double kFootTolerance = 1;
constexpr double kParallelWithin = 10 * kDegree;

constexpr int kEndMarkCorners = 16;
constexpr double kEndMarkSize = 100;
constexpr double kEndMarkWidth = 10;
constexpr int kEndMarkColor = 7;

constexpr double kMarkSearchMargin = 0.5;
constexpr double kLargestMarkRadius = 0.075;
constexpr double kMarkReach = 0.25;

using Faces = std::array<LineSegment, 2>;

std::optional<UcDblLine> FromFaces(const std::optional<Faces>& faces)
{
    if (!faces)
        return {};
    return UcDblLine{{(*faces)[0].start, (*faces)[0].end}, {(*faces)[1].start, (*faces)[1].end}};
}

/// The host has the keyboard, so this program's own record of the keys is stale.
bool IsControlHeld()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

std::optional<Faces> PickLineAndSide(UcCadLink& link, const PointRequest& request, bool fourPoints)
{
    const std::optional<LineSegment> line = GetTwoPoints(link, request);
    if (!line)
        return {};
    std::optional<UcPoint> side;
    if (!fourPoints || !IsControlHeld()) {
        side =
            PickFace(link, *line, fourPoints ? u"\n>> Select face <Ctrl Key:4P input> :"_s : QString()).point;
        if (!side)
            return {};
        if (!fourPoints || !IsControlHeld())
            return Faces{*line, MoveLineThrough(*line, *side)};
    }
    const auto second = GetTwoPoints(link, {.snap = request.snap, .base = side, .snapOff = request.snapOff});
    return second ? std::optional(Faces{*line, *second}) : std::nullopt;
}

/// The records of picked curves carry their bulges in z.
BulgePolyline GetPickedCurve(const UcEnt& ent)
{
    BulgePolyline curve{ent.points, {}};
    curve.bulges = SplitBulgesFromZ(curve.points);
    return curve;
}

std::optional<UcDblLine> PickOppositeFace(UcCadLink& link, PointList outline)
{
    BulgePolyline face;
    face.bulges = SplitBulgesFromZ(outline);
    face.points = outline;
    MergeBulgeSegments(face.points, face.bulges, kFaceJoinTolerance);
    OutlinePreview preview(link);
    preview.DrawPreview(DividePolyline(face.points, face.bulges, kPickedOutlineSpacing));

    outline = face.points;
    SetBulgesAsZ(outline, face.bulges);
    const auto split = IsClosedPolyline(outline) ? XBoundPoly(outline).ToDblLine() : std::nullopt;
    if (split && split->GetWidth(true) > kThinnestMember && split->GetWidth(true) < kThickestMember)
        return split;

    while (true) {
        const UserSelection picked = PickEnt(link, GetMessageText(Message::SelectMatchingFace),
                                             {EntKind::Line, EntKind::Arc, EntKind::LwPolyline});
        if (link.WasCancelled())
            return {};
        auto member =
            picked ? MakeMemberFromFace(face, GetPickedCurve(picked.ents[0]), link.lastPickPoint) : split;
        if (member)
            return member;
    }
}

std::optional<PointList> InputFaceOutline(UcCadLink& link, bool drawn, OutlineMode mode)
{
    if (drawn) {
        const auto reply = InputPolyline(link, {.mode = mode});
        return reply ? std::optional(reply->points) : std::nullopt;
    }
    const auto reply = InputBoundary(link, {.mode = mode});
    return reply && reply->keyword == 0 ? std::optional(reply->points) : std::nullopt;
}

std::optional<UcDblLine> InputFaces(UcCadLink& link, RegionMethod method, const PointRequest& request)
{
    using enum RegionMethod;
    switch (method) {
    case Polygon:
    case Boundary: {
        const auto outline = InputFaceOutline(link, method == Polygon, OutlineMode::Polygon);
        return outline ? XBoundPoly(*outline).ToDblLine() : std::nullopt;
    }
    case Rectangle: {
        std::optional<UcDblLine> member = FromFaces(GetRectSides(link, request));
        if (member)
            member->PairLongSides();
        return member;
    }
    case LineAndSide:
    case FourPoints:
        return FromFaces(PickLineAndSide(link, request, method == FourPoints));
    case BoundaryAndFace:
    case PolylineAndFace: {
        const auto outline = InputFaceOutline(link, method == PolylineAndFace, OutlineMode::Path);
        return outline ? PickOppositeFace(link, *outline) : std::nullopt;
    }
    case FacePair:
        return FromFaces(PickFacePair(link));
    default:
        return {};
    }
}

CurveEnd GetNearerEnd(const UcCurve& face, const UcPoint& point)
{
    return GetDistance(point, face.start) <= GetDistance(point, face.end) ? CurveEnd::Start : CurveEnd::End;
}

bool DragEndToLine(UcCadLink& link, UcDblLine& member, const UcPoint& base, double pickSize)
{
    const UcCurve cap = member.GetEndLine(GetNearerEnd(member.first, base));
    const std::optional<UcPoint> place =
        PickFace(link, {cap.start, cap.end}, GetMessageText(Message::SelectOppositeFace)).point;
    if (!place)
        return false;
    const LineSegment target = MoveLineThrough({cap.start, cap.end}, *place);
    return ExtendDblLineToSegment(member, PointList{target.start, target.end},
                                  GetMidPoint(target.start, target.end), base, pickSize);
}

bool SnapEndToMark(UcCurve& face, const UcPoint& mark)
{
    const std::optional<CurveEnd> end = face.WhichEnd(mark, kMarkReach);
    if (end == CurveEnd::Start)
        face.SetStartPoint(mark);
    else if (end)
        face.SetEndPoint(mark);
    return end.has_value();
}

} // namespace

std::optional<UcDblLine> PickRegion(UcCadLink& link, RegionMethod method, const PointRequest& request)
{
    std::optional<UcDblLine> member = InputFaces(link, method, request);
    if (!member)
        return {};
    // A face of one straight segment becomes a line.
    for (UcCurve* face : {&member->first, &member->second}) {
        const BulgePolyline path = face->GetVertices();
        *face = UcCurve::Polyline(path.points, path.bulges);
    }
    member->Normalize();
    return member;
}

std::optional<UcDblLine> MakeMemberFromFace(BulgePolyline face, const BulgePolyline& opposite,
                                            const UcPoint& pick)
{
    const auto there = GetNearestPointOnPolyline(opposite.points, opposite.bulges, pick, kFootTolerance);
    const auto here =
        there ? GetNearestPointOnPolyline(face.points, face.bulges, *there, kFootTolerance) : std::nullopt;
    const int width = here ? GetRoundedDistance(*here, *there) : 0;
    if (width < kThinnestMember)
        return {};

    int left = -SideSign(GetPolylineSide(face.points, face.bulges, *there));
    if (IsClosedPolyline(face.points)) {
        if (!IsPolygonCCW(face.points))
            ReversePolylineWithBulges(face.points, face.bulges);
        const PointList area = DividePolyline(face.points, face.bulges, kPickedOutlineSpacing);
        left = TestPointInPolygon(pick, area) == PointLocation::Outside ? -1 : 1;
    }
    const BulgePolyline other = OffsetBulgePolyline(face.points, face.bulges, left * width);
    if (other.points.GetCount() < 2)
        return {};
    return UcDblLine{UcCurve::Polyline(face.points, face.bulges),
                     UcCurve::Polyline(other.points, other.bulges)};
}

bool ExtendToLine(UcCadLink& link, UcDblLine& member, std::optional<UcPoint> base)
{
    if (!base)
        base = GetPoint(link, {GetMessageText(Message::PickBasePoint), kNoObjectSnap}).point;
    if (!base)
        return false;
    OutlinePreview endMark(link);
    endMark.DrawPreviewColor(
        MakeRegularPolygon(*base, kEndMarkCorners, kEndMarkSize, 0, PolygonSize::InnerRadius), kEndMarkColor,
        kEndMarkWidth);
    const double pickSize = GetPickSize(link);

    bool extended = false;
    while (!extended) {
        ShowCommandBarItem(link, u"[부재 Extend]"_s, u"Extend to Line"_s);
        const UserSelection picked = PickEnt(link, u"\n>> Select Line or Pline : [d=drag point] : |d"_s,
                                             {EntKind::Line, EntKind::LwPolyline});
        if (picked.keyword != 0) {
            extended = DragEndToLine(link, member, *base, pickSize);
        } else if (picked) {
            const BulgePolyline target = GetPickedCurve(picked.ents[0]);
            extended = !HasArcs(target.bulges) &&
                       ExtendDblLineToSegment(member, target.points, link.lastPickPoint, *base, pickSize);
        } else if (link.WasCancelled()) {
            break;
        }
    }
    CloseCommandBar(link);
    return extended;
}

bool ExtendDblLineToSegment(UcDblLine& member, PointSpan points, const UcPoint& reference,
                            const UcPoint& base, double pickSize)
{
    const std::optional<int> segment = FindNearestSegment(points, reference, pickSize);
    if (!segment)
        return false;
    const UcCurve target(points[*segment], points[*segment + 1]);
    const double along = member.first.GetEndAngle(GetNearerEnd(member.first, base));
    return CompareDirections(along, GetAngle(target.start, target.end), kParallelWithin) ==
               DirectionMatch::None &&
           member.TrimToCurve(target, base);
}

void SnapToMarks(UcDblLine& member, const UcEntPtrArray& circles)
{
    const bool oneCurve = member.first.IsSameCurve(member.second, kLengthTolerance);
    for (const UcEnt& circle : circles) {
        const bool isMark = circle.kind == EntKind::Circle && circle.points.GetCount() > 2 &&
                            GetDistance(circle.points[0], circle.points[1]) <= kLargestMarkRadius;
        if (isMark && !SnapEndToMark(member.first, circle.points[0]) && !oneCurve)
            SnapEndToMark(member.second, circle.points[0]);
    }
}

bool SnapDblLineToMarks(UcCadLink& link, UcDblLine& member)
{
    const Extents box = GetExtents(member.GetDividedOutline(kPickedOutlineSpacing));
    const UcPoint margin(kMarkSearchMargin, kMarkSearchMargin);
    const auto circles = SelectEntsInWindow(link, box.min - margin, box.max + margin, {EntKind::Circle});
    if (circles)
        SnapToMarks(member, *circles);
    return circles.has_value();
}

namespace {

/// The outline of `FitDblLineEnds` is grown by this, and a face end this near a polyline lies on it.
constexpr double kFitOutlineGrowth = 0.5;
constexpr double kFitEndTolerance = 0.25;

/// The end of a straight face that lies on a segment of `points` moves onto the segment's line.
void FitFaceEnd(UcCurve& face, CurveEnd end, PointSpan points)
{
    if (!face.IsLine())
        return;
    const UcPoint at = face.GetEnd(end);
    const std::optional<int> segment = FindSegmentAtPoint(at, points, kFitEndTolerance);
    if (!segment)
        return;
    const std::size_t i = static_cast<std::size_t>(*segment);
    if (i + 1 >= points.size())
        return;
    const auto hit = GetLineIntersection(face.start, face.end, points[i], points[i + 1]);
    if (!hit)
        return;
    if (end == CurveEnd::Start)
        face.start = *hit;
    else
        face.end = *hit;
}

} // namespace

bool FitDblLineEnds(UcCadLink& link, UcDblLine& member)
{
    UcDblLine grown = member;
    grown.OffsetFaces(kFitOutlineGrowth, kFitOutlineGrowth);
    grown.first.Extend(kFitOutlineGrowth, kFitOutlineGrowth);
    grown.second.Extend(kFitOutlineGrowth, kFitOutlineGrowth);
    PointList fence = grown.GetOutlinePoints();
    if (fence.IsEmpty())
        return false;
    fence.Add(fence[0]);
    const auto polylines = SelectEntsOnFence(link, fence, {EntKind::LwPolyline, EntKind::Polyline});
    if (!polylines || polylines->IsEmpty())
        return false;
    for (const UcEnt& polyline : *polylines) {
        for (UcCurve* face : {&member.first, &member.second}) {
            FitFaceEnd(*face, CurveEnd::Start, polyline.points);
            FitFaceEnd(*face, CurveEnd::End, polyline.points);
        }
    }
    return true;
}

bool SnapCurvePairToMarks(UcCadLink& link, UcCurve& first, UcCurve& second)
{
    UcDblLine member{first, second};
    if (!SnapDblLineToMarks(link, member))
        return false;
    first = member.first;
    second = member.second;
    return true;
}

bool SnapCurveToMarks(UcCadLink& link, UcCurve& curve)
{
    UcCurve twin = curve;
    return SnapCurvePairToMarks(link, curve, twin);
}

bool SnapSegmentToMarks(UcCadLink& link, UcPoint& start, UcPoint& end)
{
    UcCurve line(start, end);
    const bool searched = SnapCurveToMarks(link, line);
    start = line.start;
    end = line.end;
    return searched;
}

} // namespace kestrane
