/*
 * Draws a girder's plan symbol: lines across for the stirrups, two bar lines along the faces and a
 * small solid mark. The pieces of all spans are chained into two face polylines, which are moved
 * inward by the cover, stretched to the reach of the top bars and given ticks. The stirrups are
 * spaced span by span instead, along each clear centre line. The mark is worked out from the first
 * finished bar line, so the order of that line's points matters.
 */
#include "members/girder/plan_symbol.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kTickLength = 150;
constexpr double kStartTickTurn = -45 * kDegree;
constexpr double kEndTickTurn = -135 * kDegree;
constexpr double kMarkHalfWidth = 10;
constexpr double kBarLineWidth = 20;
constexpr double kSideProbe = 100;

UcPoint Along(const UcPoint& p, double angle, double distance)
{
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), 0};
}

UcDblLineArray GetPlanLines(const RbGirder& girder)
{
    UcDblLineArray lines;
    for (const RbGirderSpan& span : girder.spans) {
        for (const UcDblLine& piece : span.GetPieces())
            lines.Add(piece);
    }
    return lines;
}

/// How far the top bars reach beyond the span at that end of the girder.
double GetBarExtension(const RbGirder& girder, GirderSide side)
{
    const RbGirderEndAnchorage& end = girder.GetEndAnchorage(GirderBarKind::Top, side);
    const int support = girder.spans.GetEndLength(side == GirderSide::Left ? 0 : kLastSpan);
    return end.GetReach(support);
}

// Gives the points as tick, extended start, face vertices, extended end, tick, with one bulge for
// each point. `GetBarOutlineMark` counts on this order.
BulgePolyline BuildBarLine(const BulgePolyline& face, double offset, double startExtension,
                           double endExtension)
{
    UcCurve curve = UcCurve::Polyline(face.points, face.bulges);
    curve.Offset(offset);
    // Taken after the offset but before the extension, so that the face's own vertices stay in the
    // line between the extended ends.
    const BulgePolyline vertices = curve.GetVertices();
    curve.Extend(startExtension, endExtension);
    const UcPoint& first = vertices.points.GetFirst();
    const UcPoint& last = vertices.points.GetLast();
    // With a negative extension the tick point falls on the bar's end, which shows no tick but
    // keeps the count of points. For a line running along x, the start tick points to -45 degrees
    // and the end tick to -135, so both lean back inward on the right.
    const UcPoint startTick =
        startExtension < 0 ? curve.start
                           : Along(curve.start, GetAngle(curve.start, first) + kStartTickTurn, kTickLength);
    const UcPoint endTick = endExtension < 0
                                ? curve.end
                                : Along(curve.end, GetAngle(last, curve.end) + kEndTickTurn, kTickLength);

    BulgePolyline line;
    line.points.Add(startTick);
    line.points.Add(curve.start);
    line.bulges.Add(0.0);
    line.bulges.Add(0.0);
    for (int i = 0; i < vertices.points.GetCount(); ++i) {
        line.points.Add({vertices.points[i].x, vertices.points[i].y, 0});
        const bool lastVertex = i + 1 == vertices.points.GetCount();
        // A bulge belongs to the stretch after its vertex, and after the last vertex comes the
        // straight extension.
        line.bulges.Add(lastVertex || !vertices.bulges.IsValidIndex(i) ? 0.0 : vertices.bulges[i]);
    }
    line.points.Add(curve.end);
    line.points.Add(endTick);
    line.bulges.Add(0.0);
    line.bulges.Add(0.0);
    return line;
}

LineSegment OffsetSegment(const LineSegment& segment, double distance)
{
    const double left = GetAngle(segment.start, segment.end) + kHalfPi;
    return {Along(segment.start, left, distance), Along(segment.end, left, distance)};
}

} // namespace

std::array<BulgePolyline, 2> BuildBarOutline(const RbGirder& girder)
{
    const UcDblLineArray lines = GetPlanLines(girder);
    if (lines.IsEmpty())
        return {};
    const BulgePolyline a = lines.GetChainPolyline(DblLineSide::First);
    const BulgePolyline b = lines.GetChainPolyline(DblLineSide::Second);
    bool bOnLeft = true;
    if (a.points.GetCount() > 1 && b.points.GetCount() > 1) {
        // The side is judged against the first 100 of the face, so a curved face counts by its
        // direction at the start. Each face is then offset toward the other; a positive offset
        // goes to the left.
        const UcCurve axis = UcCurve::Polyline(a.points, a.bulges);
        bOnLeft = GetPointSide(axis.start, axis.GetPointAtLength(kSideProbe), b.points.GetFirst()) ==
                  LineSide::Left;
    }
    const double cover = GetGirderFaceCover();
    const double start = GetBarExtension(girder, GirderSide::Left);
    const double end = GetBarExtension(girder, GirderSide::Right);
    return {BuildBarLine(a, bOnLeft ? cover : -cover, start, end),
            BuildBarLine(b, bOnLeft ? -cover : cover, start, end)};
}

std::optional<PointList> GetBarOutlineMark(const BulgePolyline& line)
{
    if (line.points.GetCount() < 3)
        return std::nullopt;
    const LineSegment first = OffsetSegment({line.points[1], line.points[2]}, -kMarkHalfWidth);
    const LineSegment second = OffsetSegment(first, 2 * kMarkHalfWidth);
    // The second pair runs the same way as the first, not back around the outline, because a CAD
    // solid takes its corners crosswise.
    return PointList{first.start, first.end, second.start, second.end};
}

UcArrayTemplate<double> GetPlanStirrupStations(double length)
{
    UcArrayTemplate<double> stations;
    // Half the remainder goes to each end, which keeps the row symmetric: 1050 gives 25, 225 and
    // so on to 1025. An exact multiple starts half a pitch in: 1000 gives 100 to 900.
    const double rest = std::fmod(length, kPlanStirrupPitch);
    for (double x = rest > 0 ? rest / 2 : kPlanStirrupPitch / 2; x < length; x += kPlanStirrupPitch)
        stations.Add(x);
    return stations;
}

std::optional<PointList> RbGirder::GetMarkOutline()
{
    return GetBarOutlineMark(BuildBarOutline(*this)[0]);
}

void RbGirder::Draw(UcEntList& list, const QString& layer)
{
    if (GetMemberCount() == 0 || GetMemberCount() != spans.GetCount())
        return;
    list.current.color = GetDrawingEnvironment().GetEntColor(EntClass::MemberBars, MemberKind::Girder);
    list.current.layer = layer;
    const int first = list.GetCount();
    const double cover = GetGirderFaceCover();
    for (const RbGirderSpan& span : spans) {
        if (!span.GetType())
            return;
        const UcCurve centre = span.GetClearLine().GetCenterCurve();
        // Brings the stirrup's ends onto the bar lines: a width of 400 with a cover of 50 gives
        // 150 to either side of the centre.
        const double reach = std::round(span.GetClearLine().GetWidth(true)) / 2 - cover;
        const UcArrayTemplate<double> stations = GetPlanStirrupStations(centre.GetLength());
        // The direction across is taken from two neighbouring points, so a span of 200 or less,
        // with one station, shows no stirrups.
        if (stations.GetCount() < 2)
            continue;
        PointList points;
        for (double x : stations)
            points.Add(centre.GetPointAtLength(x));
        for (int i = 0; i < points.GetCount(); ++i) {
            const double angle = i == 0 ? GetAngle(points[0], points[1]) : GetAngle(points[i - 1], points[i]);
            list.AddLine(Along(points[i], angle + kHalfPi, reach), Along(points[i], angle - kHalfPi, reach));
        }
    }
    const std::array<BulgePolyline, 2> bars = BuildBarOutline(*this);
    if (bars[0].points.GetCount() > 2) {
        if (const std::optional<PointList> mark = GetBarOutlineMark(bars[0]))
            list.AddSolid(*mark);
    }
    for (const BulgePolyline& bar : bars)
        list.AddPolylineBulge(bar.points, bar.bulges, false, kCurrentColor, kBarLineWidth);
    list.AddGroup(first);
}

} // namespace kestrane
