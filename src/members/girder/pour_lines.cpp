/*
 * Turns the lines that split a floor's pours into construction joints on a girder, and checks
 * existing joints against them. Both start by collecting where the lines cross the girder's axis,
 * sorted by station, and then find each crossing's line again to learn its direction. A point a
 * little way along the girder tells which side of the line a joint projects to. The rest finds the
 * pour segments within a boundary and lets the user pick a line for a crossing.
 */
#include "members/girder/pour_lines.h"

#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

constexpr double kLineThroughCrossing = 10;
constexpr double kJointNearCrossing = 10;
constexpr double kJointAtCrossing = 2;
/// Where the side of a joint is tested, from the crossing along the girder.
constexpr double kSideTestDistance = 100;
/// A line through an end of the axis tells nothing.
constexpr double kAxisEndTolerance = 1;
constexpr double kBoundaryTolerance = 0.1;
constexpr int kMostCrossings = 3;

struct LineCrossing {
    double station = 0;
    UcPoint point;
};

PointList GetLinePoints(const UcCurve& line)
{
    PointList points = line.GetVertices().points;
    for (UcPoint& p : points)
        p.z = 0;
    return points;
}

/// Of all lines, by station; a line through an end of the axis counts for nothing.
UcArrayTemplate<LineCrossing> CollectCrossings(const RbGirder& girder, std::span<const UcCurve> lines)
{
    UcArrayTemplate<LineCrossing> crossings;
    const BulgePolyline axis = GetGirderAxis(girder.spans);
    if (axis.points.IsEmpty())
        return crossings;
    const UcPoint& first = axis.points.GetFirst();
    const UcPoint& last = axis.points.GetLast();
    for (const UcCurve& line : lines) {
        const PointList points = GetLinePoints(line);
        if (points.GetCount() < 2)
            continue;
        const UcArrayTemplate<AxisCrossing> found =
            GetCrossingStations(girder.spans, points, std::nullopt, false);
        const bool atEnd = std::ranges::any_of(found, [&](const AxisCrossing& c) {
            return IsSamePoint(c.point, first, kAxisEndTolerance) ||
                   IsSamePoint(c.point, last, kAxisEndTolerance);
        });
        // One crossing near an end drops the whole line, along with its crossings elsewhere.
        if (atEnd)
            continue;
        for (const AxisCrossing& crossing : found) {
            // Going in before the first greater station keeps the list sorted whatever order the
            // lines come in; equal stations stay in the order they were found.
            const auto at = std::ranges::find_if(
                crossings, [&](const LineCrossing& c) { return c.station > crossing.station; });
            crossings.InsertAt(static_cast<int>(at - crossings.begin()), {crossing.station, crossing.point});
        }
    }
    return crossings;
}

/// Whether the point a little along the girder from the crossing lies on that side of the line.
bool LiesOnSide(const RbGirder& girder, const UcCurve& line, double station, int along, int side)
{
    const std::optional<UcPoint> p = GetPointAt(girder.spans, station + along * kSideTestDistance);
    if (!p)
        return false;
    return SideSign(GetPointSide(line.start, line.end, *p)) == side;
}

struct CrossingLine {
    int line = 0;
    int direction = 0;
};

std::optional<CrossingLine> IdentifyLine(std::span<const UcCurve> lines, std::span<const int> directions,
                                         const LineCrossing& crossing)
{
    // A crossing does not record its line, so the line is looked up by the point. Where two lines
    // pass within 10 of it, the earlier one in the list is taken. A line without an entry in
    // `directions` counts as unknown.
    const std::optional<int> index = FindCurveThroughPoint(lines, crossing.point, kLineThroughCrossing);
    if (!index || static_cast<std::size_t>(*index) >= directions.size())
        return std::nullopt;
    return CrossingLine{*index, directions[static_cast<std::size_t>(*index)]};
}

} // namespace

std::optional<int> FindCurveThroughPoint(std::span<const UcCurve> lines, const UcPoint& p, double tolerance)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].IsPointOnCurve(p, tolerance))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

bool ApplyConstructionJoints(RbGirder& girder, std::span<const UcCurve> lines,
                             std::span<const int> directions, JointCoupler coupler)
{
    const UcArrayTemplate<LineCrossing> crossings = CollectCrossings(girder, lines);
    if (crossings.IsEmpty()) {
        RemoveAllJoints(girder.spans);
        return false;
    }
    if (crossings.GetCount() > kMostCrossings)
        return false;
    UcArrayTemplate<CrossingLine> found;
    for (const LineCrossing& crossing : crossings) {
        const std::optional<CrossingLine> line = IdentifyLine(lines, directions, crossing);
        // Until every crossing is known, the girder keeps the joints it has.
        if (!line)
            return false;
        found.Add(*line);
    }
    // The joints are built anew from here on, so nothing that can still give up may come after
    // this.
    RemoveAllJoints(girder.spans);
    const int fck = girder.GetFck();
    for (int i = 0; i < crossings.GetCount(); ++i) {
        const int direction = found[i].direction;
        // The test point lies `direction` along the girder; if it is on the wanted side the joint
        // points that way, otherwise the other way. Take a girder running along x and a line drawn
        // downward: direction 1 wants the line's right, but the point 100 ahead lies on its left,
        // so the joint gets -1.
        const bool onSide = LiesOnSide(girder, lines[static_cast<std::size_t>(found[i].line)],
                                       crossings[i].station, direction, direction);
        AddJoint(girder.spans, crossings[i].station, onSide ? direction : -direction, fck, coupler);
    }
    return true;
}

bool CheckConstructionJoints(const RbGirder& girder, std::span<const UcCurve> lines,
                             std::span<const int> directions)
{
    const UcArrayTemplate<LineCrossing> crossings = CollectCrossings(girder, lines);
    // More than three crossings pass, as `ApplyConstructionJoints` sets no joints for them either.
    if (crossings.IsEmpty() || crossings.GetCount() > kMostCrossings)
        return true;
    UcArrayTemplate<CrossingLine> found;
    for (const LineCrossing& crossing : crossings) {
        const std::optional<CrossingLine> line = IdentifyLine(lines, directions, crossing);
        if (!line)
            return false;
        found.Add(*line);
    }
    // Comes after the lines are identified, so an unknown line fails the girder even when a
    // crossing lies outside its spans.
    for (const LineCrossing& crossing : crossings) {
        if (!girder.spans.FindSpanAt(crossing.station))
            return true;
    }
    for (int i = 0; i < crossings.GetCount(); ++i) {
        // Looked for within 10 but accepted only within 2: for a crossing at 3000, a joint found
        // at 3005 fails and one at 3002 passes. Joints that belong to no crossing are not looked
        // at.
        const std::optional<int> joint = FindJoint(girder.spans, crossings[i].station, kJointNearCrossing);
        if (!joint)
            return false;
        const RbGirderJoint& record = girder.spans.joints[*joint];
        if (std::abs(record.GetStation() - crossings[i].station) > kJointAtCrossing)
            return false;
        // The sign of the position tells which way the joint points along the girder, and a point
        // that way must lie on the side its line asks for. Joints set by `ApplyConstructionJoints`
        // follow the same rule.
        const int along = record.position < 0 ? -1 : 1;
        if (!LiesOnSide(girder, lines[static_cast<std::size_t>(found[i].line)], crossings[i].station, along,
                        found[i].direction))
            return false;
    }
    return true;
}

// With n joints, segment i ends at joint i and segment n follows the last one. One point near a
// joint stands for a segment: joints at 3000 and 6000 are tested at 2900 and 5900, and also at
// 6100 when 5900 is not inside.
UcArrayTemplate<int> GetJointsInBoundary(const RbGirder& girder, PointSpan boundary)
{
    const UcArrayTemplate<int> whole{kAllPourSegments};
    const BulgePolyline axis = GetGirderAxis(girder.spans);
    if (!IsClosedPolyline(boundary) || axis.points.IsEmpty() || !DoPolylinesIntersect(boundary, axis.points))
        return whole;
    const RbGirderJointList& joints = girder.spans.joints;
    UcArrayTemplate<int> segments;
    // Without joints the girder is one segment, number 0, and not `kAllPourSegments`.
    if (joints.IsEmpty())
        return UcArrayTemplate<int>{0};
    const auto inside = [&](double station) {
        const std::optional<UcPoint> p = GetPointAt(girder.spans, station);
        // An empty answer means that there is no point to judge; the uses below take it as not
        // inside.
        if (!p || IsSamePoint(*p, axis.points.GetFirst(), kBoundaryTolerance))
            return std::optional<bool>();
        return std::optional<bool>(TestPointInPolygon(*p, boundary) != PointLocation::Outside);
    };
    std::optional<bool> lastBefore;
    for (int i = 0; i < joints.GetCount(); ++i) {
        lastBefore = inside(joints[i].GetStation() - kSideTestDistance);
        if (lastBefore.value_or(false))
            segments.Add(i);
    }
    if (!lastBefore.value_or(false) &&
        inside(joints.GetLast().GetStation() + kSideTestDistance).value_or(false))
        segments.Add(joints.GetCount());
    return segments;
}

std::optional<int> PickLineCrossing(UcCadLink& link, const RbGirder& girder, std::optional<int> span,
                                    const UcPoint& basePoint)
{
    if (!link.CheckLink())
        return std::nullopt;
    const EntKinds kinds{EntKind::Line, EntKind::Polyline, EntKind::LwPolyline};
    // A line that misses the girder starts the pick again, while cancelling the pick or the
    // confirmation ends it without an answer.
    while (true) {
        const UserSelection picked = PickEnt(link, QStringLiteral("\n>> Select Line or Pline :"), kinds);
        if (!picked)
            return std::nullopt;
        PointList points = picked.ents[0].points;
        // The picked points are the drawing's and the girder's are relative to its floor, so the
        // base point is taken off. The preview below needs the points as picked.
        for (UcPoint& p : points)
            p = {p.x - basePoint.x, p.y - basePoint.y, 0};
        const UcArrayTemplate<AxisCrossing> crossings = GetCrossingStations(girder.spans, points, span);
        if (crossings.IsEmpty())
            continue;
        OutlinePreview preview(link);
        preview.DrawPreviewColor(picked.ents[0].points, kPreviewColor);
        if (!WaitForEnter(link, {}, true))
            return std::nullopt;
        // Cut to a whole number, not rounded: 3250.8 gives 3250.
        return static_cast<int>(crossings[0].station);
    }
}

} // namespace kestrane
