// A wall's reinforcement in plan: the horizontal bars as lines along the two bar lines with their end
// shapes, the vertical, end and crossing bars as dots, and a small solid at the start that shows the first
// face and the direction. The object manager draws every wall this way, and finds its mark by the solid.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_horz_end_code.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"

#include <algorithm>

namespace kestrane {

namespace {

const QString kMarkLayer = QStringLiteral("MARK");
constexpr double kLineWidth = 2.0;
constexpr double kDotSize = 25;
/// The start mark: 10 long, from 1 on one side of the bar line to 2 on the other.
constexpr double kMarkLength = 10;
constexpr double kMarkBelow = -1;
constexpr double kMarkAbove = 2;
constexpr double kSamePoint = 0.1;

struct PlanColours {
    int a = kCurrentColor;
    int b = kCurrentColor;
};

PlanColours GetPlanColours()
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    return {environment.GetEntColor(EntClass::MemberBars, MemberKind::Wall, 0),
            environment.GetEntColor(EntClass::MemberBars, MemberKind::Wall, 1)};
}

// For these codes DrawPlanHorzEnds draws a shape at both ends and leaves the bar lines at their
// length.
bool IsSpecialEndCode(int code)
{
    using namespace horz_end;
    return code == kClosedBothEnds || Digit(code, true) == kLoop || Digit(code, false) == kLoop ||
           code == kHookedHoop;
}

/// The points of a bar line lengthened at its ends, the bulges kept.
BulgePolyline ExtendLine(const BulgePolyline& line, double atStart, double atEnd)
{
    UcCurve curve;
    curve.SetFromBulgePolyline(line.points, line.bulges);
    curve.Extend(atStart, atEnd);
    return curve.GetVertices();
}

// Continues past `to`: from (0, 0) to (100, 0), a distance of 20 gives (120, 0), where Toward
// gives (20, 0).
UcPoint Beyond(const UcPoint& from, const UcPoint& to, double distance)
{
    return GetPolarPoint(to, GetAngle(from, to), distance);
}

UcPoint Toward(const UcPoint& from, const UcPoint& to, double distance)
{
    return GetPolarPoint(from, GetAngle(from, to), distance);
}

// The first match in list order stands for the whole face; null when the face has no horizontal
// zone.
const WallBarZone* FindFirstHorzZone(const WallBarZoneList& zones, int face)
{
    for (const WallBarZone& zone : zones) {
        if (zone.IsKind(WallBarKind::Horizontal) && zone.face == face)
            return &zone;
    }
    return nullptr;
}

} // namespace

// Asks for the pieces without covers because GetBarLinePieces applies them after trimming; asking
// with covers would offset the count-bar spans twice. The pieces are then sorted by station and
// joined into the chain of one side. The trims are not used further.
BulgePolyline RbWall::GetPlanBarLine(bool first)
{
    WallPieceList pieces = GetPiecesBetweenJunctions(0, false);
    std::vector<double> trims;
    GetBarLinePieces(pieces, trims);
    // The pieces of the count-bar groups follow the others in the list; the line takes them in their
    // place along the wall.
    std::ranges::stable_sort(pieces, {}, [this](const WallPiece& piece) {
        return GetPieceStation(piece, CurveEnd::Start);
    });
    UcDblLineArray lines;
    for (const WallPiece& piece : pieces)
        lines.Add(piece.lines);
    return lines.GetChainPolyline(first ? DblLineSide::First : DblLineSide::Second);
}

// Draws nothing unless the bars are scheduled and the geometry can be rebuilt. The mark comes
// first and needs two points for its direction; on the mark layer it is all that is drawn.
// DrawPlanHorzEnds may lengthen p and q, so it must run before the lines and dots that are made
// from them.
void RbWall::Draw(UcEntList& list, const QString& layer)
{
    if (!scheduleRebar || !RebuildGeometry())
        return;
    const PlanColours colours = GetPlanColours();
    list.current.layer = layer;
    const int first = list.GetCount();
    BulgePolyline p = GetPlanBarLine(true);
    BulgePolyline q = GetPlanBarLine(false);
    if (p.points.GetCount() >= 2) {
        const UcPoint p0 = p.points[0];
        const UcPoint p1 = Toward(p0, p.points[1], kMarkLength);
        const LineSegment below = OffsetSegment(p0, p1, kMarkBelow);
        const LineSegment above = OffsetSegment(p0, p1, kMarkAbove);
        list.AddSolid(PointList{below.start, below.end, above.end, above.start}, colours.a);
    }
    if (layer == kMarkLayer)
        return;
    if (!p.points.IsEmpty() && !q.points.IsEmpty())
        DrawPlanHorzEnds(list, p, q, colours.a);
    DrawPlanHorzLines(list, p, q, colours.a);
    DrawPlanVertDots(list, p, q, colours.a);
    DrawPlanExtensionDots(list, colours.a);
    if (!IsBasementExteriorWall())
        DrawPlanGroupDots(list, IsSingleLayer() ? colours.a : colours.b);
    // The group takes an inclusive index range, so it is made only if something was added: when
    // the count goes from 7 to 12, it spans 7 to 11.
    if (list.GetCount() > first)
        list.AddGroup(first, list.GetCount() - 1);
}

// A special code gives shapes at both ends and no lengthening. Otherwise ends that are not bent
// are lengthened by extension and cover, and a shape is drawn where the digit lies between 1 and
// kCrossing2. p and q change in place, and the shapes start from their new ends.
void RbWall::DrawPlanHorzEnds(UcEntList& list, BulgePolyline& p, BulgePolyline& q, int colour)
{
    using namespace horz_end;
    const WallBarZone* zone = FindFirstHorzZone(horzZones, 1);
    // With horzFacesSame set, the zone of face 1 also supplies the hooks and extensions of the
    // second line.
    const WallBarZone* second = horzFacesSame != 0 ? zone : FindFirstHorzZone(horzZones, 0);
    const int code = zone ? zone->param1 : 0;
    const int e = Digit(code, true);
    const int f = Digit(code, false);
    const bool special = zone && IsSpecialEndCode(code);
    const auto bent = [](int digit) { return digit >= kStraight && digit <= kBentSquare; };
    bool startShape = special;
    bool endShape = special;
    if (!special) {
        // The cast drops the fraction, so a sum of 37.7 lengthens the line by 37.
        const int s = !zone || bent(e) ? 0 : static_cast<int>(zone->extStart + GetStartAxisCover(true));
        const int t = !zone || bent(f) ? 0 : static_cast<int>(zone->extEnd + GetEndAxisCover(true));
        if (s != 0 || t != 0) {
            p = ExtendLine(p, s, t);
            if (second) {
                const int s0 = bent(e) ? 0 : static_cast<int>(second->extStart + GetStartAxisCover(true));
                const int t0 = bent(f) ? 0 : static_cast<int>(second->extEnd + GetEndAxisCover(true));
                q = ExtendLine(q, s0, t0);
            }
        }
        startShape = e >= 1 && e <= kCrossing2;
        endShape = f >= 1 && f <= kCrossing2;
    }
    const bool doubleLayer = IsDoubleLayer();
    const auto endLine = [&](const UcPoint& pEnd, const UcPoint& qEnd, int digit,
                             const WallBarHook* firstHook, const WallBarHook* secondHook) {
        UcPoint from = pEnd;
        UcPoint to = qEnd;
        if ((digit == kBentToStart || digit == kCrossing1) && secondHook) {
            const double length = secondHook->length1;
            to = doubleLayer ? Beyond(pEnd, qEnd, length) : Toward(pEnd, qEnd, length);
        } else if ((digit == kBentAway || digit == kCrossing1) && firstHook) {
            to = Beyond(qEnd, pEnd, firstHook->length1);
            from = doubleLayer ? qEnd : pEnd;
        }
        // Repeating `to` turns the four-point call into a single straight line.
        list.AddPolyline4(from, to, to, to, false, colour);
    };
    if (startShape)
        endLine(p.points.GetFirst(), q.points.GetFirst(), e, zone ? &zone->hookStart : nullptr,
                second ? &second->hookStart : nullptr);
    if (endShape)
        endLine(p.points.GetLast(), q.points.GetLast(), f, zone ? &zone->hookEnd : nullptr,
                second ? &second->hookEnd : nullptr);
}

void RbWall::DrawPlanHorzLines(UcEntList& list, const BulgePolyline& p, const BulgePolyline& q, int colour)
{
    using namespace horz_end;
    if (p.points.IsEmpty() || q.points.IsEmpty())
        return;
    const WallBarZone* zone = FindFirstHorzZone(horzZones, 1);
    const int code = zone ? zone->param1 : 0;
    const UcPoint& p0 = p.points.GetFirst();
    const UcPoint& p1 = p.points.GetLast();
    const UcPoint& q0 = q.points.GetFirst();
    const UcPoint& q1 = q.points.GetLast();
    if (zone && code == kClosedBothEnds) {
        // Each end becomes a U: a leg of length2 along p, the stretch across to q, and a leg of
        // length1 along q. This branch draws nothing between the legs of the two ends.
        const UcPoint pStart = Toward(p0, p.points[1], zone->hookStart.length2);
        const UcPoint qStart = Toward(q0, q.points[1], zone->hookStart.length1);
        const UcPoint pEnd = Toward(p1, p.points[p.points.GetCount() - 2], zone->hookEnd.length2);
        const UcPoint qEnd = Toward(q1, q.points[q.points.GetCount() - 2], zone->hookEnd.length1);
        list.AddPolyline4(pStart, p0, q0, qStart, false, colour, kLineWidth);
        list.AddPolyline4(pEnd, p1, q1, qEnd, false, colour, kLineWidth);
    } else if (zone && Digit(code, true) == kLoop) {
        // Both loop cases draw straight lines without the bulges, q in full and p only over the
        // hook's length1, measured here from the last point and in the next case from the first.
        list.AddPolyline4(Toward(p1, p0, zone->hookStart.length1), p1, p1, p1, false, colour, kLineWidth);
        list.AddPolyline4(q0, q1, q1, q1, false, colour, kLineWidth);
    } else if (zone && Digit(code, false) == kLoop) {
        const UcPoint end = Toward(p0, p1, zone->hookEnd.length1);
        list.AddPolyline4(p0, end, end, end, false, colour, kLineWidth);
        list.AddPolyline4(q0, q1, q1, q1, false, colour, kLineWidth);
    } else {
        list.AddPolylineBulge(p.points, p.bulges, false, colour, kLineWidth);
        if (IsDoubleLayer())
            list.AddPolylineBulge(q.points, q.bulges, false, colour, kLineWidth);
    }
}

} // namespace kestrane

namespace kestrane {

// The tens and units of `neighbours` each set a flag of PlaceVertBars when they are zero, so 10
// gives false and true. A zone with count 0 yields an empty list.
PointList RbWall::PlaceVertBarsOf(const WallBarZone& zone)
{
    PointList positions;
    UcCurve curve;
    const int neighbours = MakeVertZonePlanCurve(zone, curve, 0, 0, false);
    if (zone.count != 0)
        PlaceVertBars(zone, curve, neighbours / 10 == 0, neighbours % 10 == 0, &positions, 0);
    return positions;
}

void RbWall::DrawPlanVertDots(UcEntList& list, const BulgePolyline& p, const BulgePolyline& q, int colour)
{
    int dots = 0;
    const auto drawAll = [&](const PointList& positions) {
        for (const UcPoint& position : positions)
            list.AddDot(position, kDotSize, colour);
        dots += positions.GetCount();
    };
    // Only the first vertical zone counts here. Its bars are placed once as it stands and once on
    // the opposite face through a copy, so the stored zone keeps its face.
    if (IsSpecialWall()) {
        for (const WallBarZone& zone : vertZones) {
            if (!zone.IsKind(WallBarKind::Vertical))
                continue;
            drawAll(PlaceVertBarsOf(zone));
            WallBarZone other = zone;
            other.face = zone.face != 0 ? 0 : 1;
            drawAll(PlaceVertBarsOf(other));
            break;
        }
        return;
    }
    for (const WallBarZone& zone : vertZones) {
        if (zone.IsKind(WallBarKind::Vertical))
            drawAll(PlaceVertBarsOf(zone));
    }
    // The lines below are a fallback, used only when no vertical zone gave a dot.
    if (dots != 0 || GetSkewEndKind() != 2 || p.points.GetCount() < 2 || q.points.GetCount() < 2)
        return;
    // A wall whose face 0 is offset at both ends still shows its bars along both lines, inside the ends.
    for (const auto& [line, face] : {std::pair{&p, 1}, std::pair{&q, 0}}) {
        PointList path = line->points;
        // The path goes through TrimPathAtJunctions as one list, so the bulges travel in z and are
        // split off again afterwards; without this step the arcs would be lost.
        SetBulgesAsZ(path, line->bulges);
        if (!TrimPathAtJunctions(path))
            continue;
        const BulgePolyline trimmed = SplitPathBulges(path);
        UcCurve curve;
        curve.SetFromBulgePolyline(trimmed.points, trimmed.bulges);
        WallBarZone zone;
        zone.face = face;
        PointList positions;
        PlaceVertBars(zone, curve, true, true, &positions, 0);
        // The first and last positions are left out: five positions give three dots, two give
        // none.
        for (int i = 1; i + 1 < positions.GetCount(); ++i)
            list.AddDot(positions[i], kDotSize, colour);
    }
}

} // namespace kestrane

namespace kestrane {

namespace {

/// The pieces and the bars of the groups are measured as the plan's dots are.
constexpr int kGroupPieceFactor = 1;
/// More bars than this make a crossing whose outline is drawn.
constexpr int kOutlinedCrossingBars = 3;

} // namespace

void RbWall::DrawPlanExtensionDots(UcEntList& list, int colour)
{
    // The count is tested first, so GetFirstWall is dereferenced only when there is exactly one
    // member.
    if (GetTypedMembers().GetCount() != 1 || GetFirstWall()->GetExtendedEnds() == 0)
        return;
    const QoWall& wall = *GetFirstWall();
    for (const auto& [face, end] : {std::pair{1, WallEnd::Start}, std::pair{1, WallEnd::End},
                                    std::pair{0, WallEnd::Start}, std::pair{0, WallEnd::End}}) {
        const PointList box = wall.GetEndExtensionBox(face, end);
        if (box.GetCount() > 3)
            list.AddDot(GetMidPoint(box[0], box[2]), kDotSize, colour);
    }
}

// Factor 1 makes both kinds of piece carry their covers. The dot size passed as the offset differs
// from kUnsetOffset and so turns on the test for the crossing wall. Its value does not affect the
// trimming, because Draw calls this only for walls that are not basement exterior walls.
void RbWall::DrawPlanGroupDots(UcEntList& list, int colour)
{
    for (const WallPiece& piece : GetEndPieces(kGroupPieceFactor)) {
        for (const UcPoint& dot : GetEndGroupDots(piece, kDotSize))
            list.AddDot(dot, kDotSize, colour);
    }
    std::vector<int> types;
    const WallPieceList crossings = GetCrossingPieces(types, kGroupPieceFactor, kDotSize);
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (types[i] == static_cast<int>(WallJunctionType::MemberJoint))
            continue;
        const PointList dots = GetCrossingDots(crossings[i], kDotSize);
        // Four dots bring the outline and three do not; a single layer goes without one whatever
        // the number.
        if (IsDoubleLayer() && dots.GetCount() > kOutlinedCrossingBars)
            list.AddPolyline(crossings[i].lines.GetOutlinePoints(), true, colour, kLineWidth);
        for (const UcPoint& dot : dots)
            list.AddDot(dot, kDotSize, colour);
    }
}

} // namespace kestrane
