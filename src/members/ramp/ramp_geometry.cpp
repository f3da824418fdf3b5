// A ramp's plan geometry: its faces and the paths between them, sections across it, and bars laid out
// along its slope.
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/crossings.h"
#include "geometry/line_trims.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "members/ramp/qo_ramp.h"
#include "members/stair/stair_bar.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// Two faces of a straight ramp differ in length by less than this.
constexpr double kStraightLengthTolerance = 10;
/// Sections meet the faces within this.
constexpr double kSectionTolerance = 0.1;
/// How far a section searches past the width, and with what slack it meets a face segment.
constexpr double kFaceSearchMargin = 10;
/// The probe for a vertex's level reaches this share of the width to each side.
constexpr double kLevelProbeShare = 0.6;
/// The faces must stay this parallel.
constexpr double kParallelTolerance = 10;

// Drops the z, which in a plan polyline holds a bulge and not a height.
UcPoint InPlan(const UcPoint& p)
{
    return {p.x, p.y};
}

/// One bulge for each point.
void PadBulges(BulgePolyline& path)
{
    // PutStartOnLine and PutEndOnLine index the bulges by point, so the list must be as long as
    // the points; a missing bulge counts as straight.
    while (path.bulges.GetCount() < path.points.GetCount())
        path.bulges.Add(0.0);
}

/// Moves the first point onto the line, along the first segment's line or circle.
void PutStartOnLine(BulgePolyline& path, const UcPoint& line1, const UcPoint& line2)
{
    // The trims move the second point they are given, so the first segment is passed backwards. An
    // arc run backwards has the opposite bulge, hence the sign change here and again when the
    // trimmed bulge is stored.
    double bulge = -path.bulges[0];
    if (bulge == 0)
        TrimSegmentToLine(path.points[1], path.points[0], line1, line2);
    else if (TrimArcToLine(path.points[1], path.points[0], bulge, line1, line2))
        path.bulges[0] = -bulge;
}

void PutEndOnLine(BulgePolyline& path, const UcPoint& line1, const UcPoint& line2)
{
    const int last = path.points.GetCount() - 1;
    // A reference, so that the trim changes the path's own bulge; this segment already runs
    // towards the point to be moved and needs no sign change.
    double& bulge = path.bulges[last - 1];
    if (bulge == 0)
        TrimSegmentToLine(path.points[last - 1], path.points[last], line1, line2);
    else
        TrimArcToLine(path.points[last - 1], path.points[last], bulge, line1, line2);
}

std::optional<UcPoint> FirstCrossing(const UcPoint& from, const UcPoint& to, const BulgePolyline& face)
{
    const PointList crossings =
        GetBulgePolylineIntersections(from, to, face.points, face.bulges, kSectionTolerance);
    if (crossings.IsEmpty())
        return std::nullopt;
    return crossings.GetFirst();
}

/// The plan length and the rise-corrected length of each segment of a plan bar, as the slope develops it.
struct DevelopedSegment {
    double plan = 0;
    double developed = 0;
};

} // namespace

BulgePolyline QoRamp::GetFacePoints(RampFace which) const
{
    switch (which) {
    case RampFace::First:
        return faces.first.GetVertices();
    case RampFace::Second:
        return faces.second.GetVertices();
    case RampFace::Centre:
        break;
    }
    return GetOffsetPath(0);
}

// Face 1 lies at +W/2, so the shift from it is the offset less W/2. With a width of 6000 the
// centre is shifted by -3000, face 1 by 0 and face 2 by -6000.
BulgePolyline QoRamp::GetOffsetPath(double offset) const
{
    const BulgePolyline face = faces.first.GetVertices();
    BulgePolyline path = OffsetBulgePolyline(face.points, face.bulges, offset - GetRoundedWidth() / 2.0);
    // An offset that leaves no segment is returned as it is, as there is nothing to trim; callers
    // must expect a path this short.
    if (path.points.GetCount() < 2)
        return path;
    PadBulges(path);
    // The offset ends square to face 1, while the ramp's end lines may be skew, so both ends are
    // moved onto them.
    PutStartOnLine(path, faces.first.start, faces.second.start);
    PutEndOnLine(path, faces.first.end, faces.second.end);
    return path;
}

RampPath QoRamp::GetCentreBoundary(double spacing) const
{
    const BulgePolyline centre = GetOffsetPath(0);
    const double length = GetPolylineLength(centre.points, centre.bulges);
    return RampPath(DividePolyline(centre.points, centre.bulges, GetLayoutSpacing(length, spacing)));
}

double QoRamp::GetLayoutSpacing(double length, double spacing)
{
    if (!std::isfinite(length) || !std::isfinite(spacing))
        return 0;
    // The sign of the spacing is an instruction to the division, a negative one keeping the
    // vertices, so only the size is widened. At 200 asked, a path of 20 km gives 400, and -200
    // gives -400.
    return std::copysign(std::max(std::abs(spacing), length / kMaxLayoutParts), spacing);
}

bool QoRamp::IsStraight() const
{
    const BulgePolyline first = faces.first.GetVertices();
    const BulgePolyline second = faces.second.GetVertices();
    // The lengths catch a bend without arcs: a square corner in a ramp 3000 wide makes the outer
    // face 6000 longer.
    return !HasArcs(first.bulges) && !HasArcs(second.bulges) &&
           std::abs(faces.first.GetLength() - faces.second.GetLength()) < kStraightLengthTolerance;
}

// Faces of equal length give face 2.
RampFace QoRamp::GetOuterFace() const
{
    return faces.first.GetLength() <= faces.second.GetLength() ? RampFace::Second : RampFace::First;
}

// Looks left of the path for face 1 and right for face 2, so it relies on face 1 being on the left
// of the way up.
std::optional<RampSection> QoRamp::GetSectionAt(double x, const RampPath& path, double halfLength) const
{
    const std::optional<PathFoot> foot = path.GetFootAt(x);
    if (!foot)
        return std::nullopt;
    const UcPoint& f = foot->point;
    const double left = foot->angle + kQuarterTurn;
    const double right = foot->angle - kQuarterTurn;
    const auto onFirst = FirstCrossing(f, GetPolarPoint(f, left, halfLength), faces.first.GetVertices());
    const auto onSecond = FirstCrossing(f, GetPolarPoint(f, right, halfLength), faces.second.GetVertices());
    if (onFirst && onSecond)
        return RampSection{*onFirst, *onSecond};
    // One miss replaces both ends. GetFaceSegmentAt passes the full width plus 10, so for a width
    // of 3000 the ends fall 1505 to each side, just past faces that stand 1500 away.
    return RampSection{GetPolarPoint(f, left, halfLength / 2), GetPolarPoint(f, right, halfLength / 2)};
}

int QoRamp::GetFaceSegmentAt(RampFace face, double x, const RampPath& path, double width) const
{
    const std::optional<RampSection> section = GetSectionAt(x, path, width + kFaceSearchMargin);
    if (!section)
        return -1;
    const BulgePolyline points = GetFacePoints(face);
    // The section ends on the faces themselves, or a little past them, so the crossing is sought
    // with a slack; without it rounding could lose the hit.
    const auto hit = GetFirstArcPolylineCrossing(section->onFirst, section->onSecond, points.points,
                                                 points.bulges, kFaceSearchMargin);
    return hit ? hit->index : -1;
}

double QoRamp::GetLevelAtVertex(const UcPoint& p0, const UcPoint& p1, double bulge, double width,
                                const RampPath& path) const
{
    // A bar along a face is half the width from the centre path. For a width of 5000 the probe
    // reaches 3000, enough to cross the centre 2500 away.
    const double reach = kLevelProbeShare * width;
    UcPoint from;
    UcPoint to;
    if (const auto center = bulge == 0 ? std::nullopt : GetBulgeCenter(p0, p1, bulge)) {
        // On an arc the line across the ramp is the radius through the vertex; on a straight
        // segment it is the perpendicular at its end.
        const double angle = GetAngle(*center, p1);
        const double radius = GetDistance(*center, p1);
        from = GetPolarPoint(*center, angle, radius - reach);
        to = GetPolarPoint(*center, angle, radius + reach);
    } else {
        const double across = GetAngle(p0, p1) + kQuarterTurn;
        from = GetPolarPoint(p1, across, reach);
        to = GetPolarPoint(p1, across, -reach);
    }
    return GetLevelAt(path.GetDistanceToCrossing(from, to, kSectionTolerance));
}

namespace {

/// The plan and developed length of each segment.
std::vector<DevelopedSegment> DevelopSegments(const QoRamp& ramp, PointSpan plan, double width,
                                              const RampPath& path)
{
    std::vector<DevelopedSegment> segments;
    // The first rise is counted from level 0, the level BuildStations gives the start, so the plan
    // is taken to begin at the start of the ramp.
    double previous = 0;
    for (std::size_t i = 1; i < plan.size(); ++i) {
        const UcPoint p0 = InPlan(plan[i - 1]);
        const UcPoint p1 = InPlan(plan[i]);
        const double bulge = plan[i - 1].z;
        const double run = GetSegmentLength(p0, p1, bulge);
        const double level = ramp.GetLevelAtVertex(p0, p1, bulge, width, path);
        // The developed length is the hypotenuse of run and rise: a run of 2400 that rises 700
        // gives 2500. A fall lengthens it just as much.
        segments.push_back({run, std::hypot(run, level - previous)});
        previous = level;
    }
    return segments;
}

} // namespace

double QoRamp::DevelopPolyline(PointSpan plan, StairBar& bar, double width, const RampPath& path) const
{
    // Emptied before the check, so a plan too short also leaves the bar without points.
    bar.points.RemoveAll();
    if (plan.size() < 2)
        return 0;
    const std::vector<DevelopedSegment> segments = DevelopSegments(*this, plan, width, path);
    bar.points.Add(InPlan(plan[0]));
    double developed = 0;
    for (std::size_t i = 1; i < plan.size(); ++i) {
        const UcPoint p0 = InPlan(plan[i - 1]);
        const UcPoint p1 = InPlan(plan[i]);
        const double bulge = plan[i - 1].z;
        const double length = segments[i - 1].developed;
        // The reference is used only until the next Add, which may move the list's storage; the
        // start itself is kept as a copy.
        UcPoint& last = bar.points.GetLast();
        const UcPoint from = last;
        if (const auto center = bulge == 0 ? std::nullopt : GetBulgeCenter(p0, p1, bulge)) {
            // The developed arc keeps the plan arc's radius and turning, its centre moved with its start.
            const UcPoint developedCenter = from + (*center - p0);
            const double radius = GetDistance(*center, p0);
            // The longer length on the same radius turns further: 2500 on a radius of 10000 sweeps
            // 0.25, where the plan run of 2400 sweeps 0.24. The bulge is therefore worked out anew
            // below.
            const double sweep = std::copysign(length / radius, bulge);
            const UcPoint end = GetPolarPoint(developedCenter, GetAngle(developedCenter, from) + sweep, radius);
            last.z = GetBulgeNearSweep(from, end, developedCenter, sweep);
            bar.points.Add(end);
        } else {
            // A straight segment keeps its plan direction and is only stretched, starting where
            // the previous developed one ended.
            bar.points.Add(GetPolarPoint(from, GetAngle(p0, p1), length));
        }
        developed += length;
    }
    return developed;
}

double QoRamp::PlanAtDevelopedLength(PointSpan plan, double developed, double width, const RampPath& path) const
{
    double planWalked = 0;
    double developedWalked = 0;
    for (const DevelopedSegment& segment : DevelopSegments(*this, plan, width, path)) {
        // Inside a segment the plan length grows in proportion: with plan 2400 and developed 2500,
        // a developed 1250 gives 1200. The test for a positive length keeps a repeated point from
        // dividing by zero.
        if (developedWalked + segment.developed >= developed && segment.developed > 0)
            return planWalked + (developed - developedWalked) * segment.plan / segment.developed;
        planWalked += segment.plan;
        developedWalked += segment.developed;
    }
    return developedWalked;
}

bool QoRamp::BuildStations()
{
    // The faces must be of the same kind and have equally many vertices.
    if (faces.first.IsPolyline() != faces.second.IsPolyline() ||
        faces.first.vertices.GetCount() != faces.second.vertices.GetCount())
        return false;
    const BulgePolyline centre = GetFacePoints(RampFace::Centre);
    const int length = RoundToInt(GetPolylineLength(centre.points, centre.bulges));
    const double width = GetRoundedWidth();
    for (const double share : {0.25, 0.75}) {
        const UcPoint p = GetPointAtDistance(share * length, centre.points, centre.bulges);
        // The distances from a centre point to both faces add up to the width where the faces are
        // parallel. For a width of 6000 a sum of 6008 passes and 6015 fails.
        const double across = GetDistance(p, faces.first.GetClosestPoint(p)) +
                              GetDistance(p, faces.second.GetClosestPoint(p));
        if (std::abs(across - width) > kParallelTolerance)
            return false;
    }
    // The old profile is cleared only once every check has passed.
    stations.RemoveAll();
    stationLevels.RemoveAll();
    SetStation(0, 0);
    // The bottom level is read as it stands now; on a new ramp the constructor has set it to 0.
    SetStation(length, GetBottomLevel());
    return true;
}

} // namespace kestrane
