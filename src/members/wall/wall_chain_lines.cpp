// The geometry of a wall's chain: its joined faces, the path along which stations are measured, the pieces
// between stations, and how its ends meet other walls.

#include "geometry/angles.h"
#include "geometry/bound_poly.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <numbers>
#include <ranges>

namespace kestrane {

namespace {

constexpr double kArcStep = -100;
// Also the slack for stations along a polyline, in `GetPolylineStation`.
constexpr double kJoinTolerance = 1;
constexpr double kJoinAngle = std::numbers::pi / 1800;
/// Modes of the chain lines: 100 and above straightened, a remainder moves them by the covers.
constexpr int kStraightened = 100;
/// The mode of `GetChainCentreCurve` that always moves by the covers.
constexpr int kAtBars = 2;
// Points closer than this count as one: the first two points of a path, or the foot of a face
// corner and the centre's end.
constexpr double kSameEnd = 0.1;
// Joined faces whose half difference from the wall's thickness is within this are left where they
// are.
constexpr double kWidthTolerance = 0.01;
/// An end of an arc is taken this far along the curve when angles are measured.
constexpr double kEndAngleReach = 100;
/// Polyline faces are rebuilt with arcs found within this, from chords no longer than this: the divided arcs
/// of the joined faces, and not the straight sides of walls drawn as facets.
constexpr double kArcRebuildTolerance = 200;
/// A polyline centre line is lengthened by this to meet the other wall.
constexpr double kCentreReach = 5000;
constexpr double kFaceThroughEnd = 5;
constexpr double kIntersectTolerance = 0.1;
/// A basement outer wall's start angle above this is the start of a joined end.
constexpr double kRightAngleLimit = 1.5184364492350666;
// An offset at one end alone must exceed this before `GetSkewEndKind` reports it.
constexpr double kSkewLimit = 10;
constexpr double kUnsetCoordinate = -999;
// Slack in millimetres between a junction's station and the end of the chain, as junction stations
// are whole numbers while the chain length need not be.
constexpr int kJunctionEndReach = 2;
/// The line through a member's end corners is lengthened by this to reach the chain's faces.
constexpr double kSkewLineReach = 500;

double GetPolylineStation(const BulgePolyline& polyline, const UcPoint& p)
{
    return GetDistanceAlongPolyline(p, polyline.points, polyline.bulges, kJoinTolerance).distance;
}

bool IsStraightened(int mode)
{
    return mode >= kStraightened;
}

bool MovesByCovers(int mode)
{
    // Modes 0 and 100 stay on the faces; 1, 2, 101 and 102 move to the bars.
    return mode % kStraightened != 0;
}

UcCurve FirstSegment(const UcCurve& curve)
{
    return curve.GetFirstSegment();
}

UcCurve LastSegment(const UcCurve& curve)
{
    return curve.GetLastSegment();
}

} // namespace

// Negative offsets bring the faces together, the first line by face 1's cover and the second by
// face 0's. Covers of 30 and 20 leave the lines of a 200 wall 150 apart, their middle 5 nearer
// face 0.
void RbWall::OffsetByCovers(UcDblLine& lines)
{
    lines.OffsetFaces(-GetFaceCover(1), -GetFaceCover(0));
}

// One pair of faces per member, in member order. A wall without members gives an empty array.
UcDblLineArray RbWall::GetMemberDblLines(int mode)
{
    UcDblLineArray lines;
    // Mode 101 becomes `which` 1. The covers are then taken off inside `GetChainDblLine`, so the
    // loop below must not run for these modes.
    if (IsStraightened(mode))
        return GetSkewEndLines(mode % kStraightened);
    lines.Reserve(GetMemberCount());
    for (const QoWall* wall : GetTypedMembers())
        lines.Add(wall->faces);
    if (MovesByCovers(mode)) {
        for (UcDblLine& line : lines)
            OffsetByCovers(line);
    }
    return lines;
}

// The result is a reference to what `joinedFaces_` hands back, so callers that move the faces,
// such as `GetChainDblLine` and `GetChainLength`, take a copy first.
const UcDblLine& RbWall::JoinMemberDblLines(double arcStep)
{
    // The members' faces as they stand, as `GetMemberDblLines` gives them: compared in place while they stay.
    const auto faces = GetTypedMembers() | std::views::transform([](const QoWall* wall) -> const UcDblLine& {
                           // The lambda's return type is spelled out as a reference; a deduced one
                           // would copy each member's faces whenever the view is read.
                           return wall->faces;
                       });
    return joinedFaces_.Get(faces, arcStep, kJoinTolerance, kJoinAngle);
}

// Below 100 the mode gives the joined faces in plan. From 100 on it gives a straight strip with
// stations as x and the wall's thickness as y, the first face at minus half and the second at plus
// half. `skew` matters only for the strip.
UcDblLine RbWall::GetChainDblLine(int mode, bool skew)
{
    UcDblLine out;
    if (GetMemberCount() == 0)
        return out;
    const int thickness = GetThickness();
    if (!IsStraightened(mode)) {
        // This is a copy: the rebuilding, widening and cover offsets below must not reach the kept
        // join.
        out = JoinMemberDblLines(kArcStep);
        if (out.HasPolylineFaces()) {
            for (UcCurve* face : {&out.first, &out.second}) {
                const BulgePolyline rebuilt =
                    XBoundPoly(face->vertices).RebuildWithArcs(kArcRebuildTolerance, kArcRebuildTolerance);
                face->SetFromBulgePolyline(rebuilt.points, rebuilt.bulges);
            }
        }
        // The difference is shared by both faces so that the middle stays put: a joined width of
        // 180 in a 200 wall moves each face out by 10.
        const double widen = (thickness - out.GetWidth()) * 0.5;
        if (std::abs(widen) > kWidthTolerance)
            out.OffsetFaces(widen, widen);
    } else {
        // The strip's length is rounded to whole millimetres before its corners are placed.
        const double length = RoundToInt(GetChainLength(kArcStep));
        const double half = thickness / 2.0;
        UcPoint a{0, -half, 0}, b{length, -half, 0}, c{0, half, 0}, d{length, half, 0};
        if (skew) {
            const auto [s, e] = GetSkewEnd(1, false);
            a.x = -s;
            c.x = s;
            b.x = length - e;
            d.x = length + e;
        }
        out = {UcCurve(a, b), UcCurve(c, d)};
        out.Normalize();
    }
    // The covers come off last. Done earlier, the width correction above would see the narrowed
    // faces and push them out again.
    if (MovesByCovers(mode))
        OffsetByCovers(out);
    return out;
}

// The curve that `BuildWallPath` turns into a path. It is empty for a wall without members.
std::optional<UcCurve> RbWall::GetChainCentreCurve(int mode)
{
    if (GetMemberCount() == 0)
        return {};
    const UcDblLineArray lines = GetMemberDblLines();
    const BulgePolyline first = lines.GetChainPolyline(DblLineSide::First);
    const BulgePolyline second = lines.GetChainPolyline(DblLineSide::Second);
    UcDblLine chain{UcCurve::Polyline(first.points, first.bulges),
                    UcCurve::Polyline(second.points, second.bulges)};
    // Equal covers leave the middle of the wall where it is, so modes other than `kAtBars` skip
    // the offset for them. Mode 0 never moves.
    if (mode == kAtBars || (mode != 0 && GetFaceCover(1) != GetFaceCover(0)))
        OffsetByCovers(chain);
    if (chain.HasPolylineFaces()) {
        const BulgePolyline centre = chain.GetCenterPolyline();
        return UcCurve::Polyline(centre.points, centre.bulges);
    }
    // Stations run along the middle of the wall, as they do along a polyline chain's centre.
    return chain.GetCenterCurve();
}

bool RbWall::BuildWallPath(PointList& out, int mode)
{
    return BuildWallPath(GetChainCentreCurve(mode), out);
}

// Clears `out` first, so a failure with no centre leaves it empty. A result of fewer than two
// points also answers false but stays in `out`.
bool RbWall::BuildWallPath(const std::optional<UcCurve>& centre, PointList& out)
{
    out.RemoveAll();
    if (!centre)
        return false;
    const BulgePolyline vertices = centre->GetVertices();
    for (int i = 0; i < vertices.points.GetCount(); ++i) {
        const UcPoint& p = vertices.points[i];
        // A path point keeps its bulge in z, not a height; a vertex without one gets 0.
        // `SplitPathBulges` takes the two apart again and `IsCurved` tests z directly.
        out.Add({p.x, p.y, vertices.bulges.IsValidIndex(i) ? vertices.bulges[i] : 0.0});
    }
    return out.GetCount() >= 2;
}

// The built path decides the length when there is one; the joined faces stand in before that.
// Without a path and without members the length is 0.
double RbWall::GetChainLength(double arcStep)
{
    // A path whose first two points coincide counts as not built.
    if (wallPath.GetCount() >= 2 && GetDistance(wallPath[0], wallPath[1]) > kSameEnd)
        return GetPathLength(wallPath);
    if (GetMemberCount() == 0)
        return 0;
    UcDblLine joined = JoinMemberDblLines(arcStep);
    // Unequal covers shift the middle line, which changes its length along an arc. The condition
    // is the one `GetChainCentreCurve` uses for its non-zero modes.
    if (GetFaceCover(1) != GetFaceCover(0))
        OffsetByCovers(joined);
    return joined.GetLength(DblLineSide::Center);
}

// Cuts the straightened chain into one piece per member. The line through a member's two end
// corners is met with both faces in plan, and the stations found there become the cuts on the
// strip.
UcDblLineArray RbWall::GetSkewEndLines(int which)
{
    UcDblLineArray pieces;
    if (GetMemberCount() == 0)
        return pieces;
    UcDblLine faces;
    // These faces serve only to measure stations; the pieces themselves are cut from `chain`.
    // Without a skewed end they are the path offset by half the thickness to each side.
    if (GetSkewEndKind() != 0) {
        faces = which == 0 ? wallLines : barLines;
    } else {
        const double half = GetThickness() / 2.0;
        const BulgePolyline split = SplitPathBulges(wallPath);
        UcCurve path = UcCurve::Polyline(split.points, split.bulges);
        UcCurve one = path;
        UcCurve zero = path;
        one.Offset(-half);
        zero.Offset(half);
        faces = {one, zero};
    }
    const UcDblLine chain = GetChainDblLine(kStraightened + which);
    // The station of the line through two member corners on a chain face.
    const auto stationOn = [](const UcCurve& face, const UcPoint& a, const UcPoint& b) {
        UcCurve across(a, b);
        across.Extend(kSkewLineReach, kSkewLineReach);
        const std::optional<UcPoint> hit = IntersectCurves(face, across, kIntersectTolerance);
        // Where the lengthened line misses the face, the station of the first corner is used
        // instead.
        return hit ? GetCurveStation(face, *hit) : GetCurveStation(face, a);
    };
    for (const QoWall* wall : GetTypedMembers()) {
        const UcDblLine& own = wall->faces;
        // `a` and `b` lie on the first face, `c` and `d` on the second, in the order `ClipFaces`
        // expects. They are measured separately because a slanting member end meets the two faces
        // at different stations.
        const double a = stationOn(faces.first, own.first.start, own.second.start);
        const double b = stationOn(faces.first, own.first.end, own.second.end);
        const double c = stationOn(faces.second, own.first.start, own.second.start);
        const double d = stationOn(faces.second, own.first.end, own.second.end);
        pieces.Add(ClipFaces(chain, a, b, c, d));
    }
    return pieces;
}

// Shortens the path where one of its ends lies inside a junction. Junctions are taken in turn,
// each working on what the earlier ones left. False means that a junction holds both ends or that
// fewer than two points remain, and the path may already have been shortened by then.
bool RbWall::TrimPathAtJunctions(PointList& path)
{
    for (int i = 0; i < junctions.GetCount() && path.GetCount() > 1; ++i) {
        const std::optional<UcDblLine> lines = GetJunctionLines(i);
        if (!lines)
            continue;
        const PointList outline = lines->GetOutlinePoints();
        const BulgePolyline split = SplitPathBulges(path);
        const auto inside = [&outline](const UcPoint& p) {
            // A point on the outline counts as inside.
            return TestPointInPolygon(p, outline) != PointLocation::Outside;
        };
        if (inside(split.points.GetFirst()) && inside(split.points.GetLast()))
            return false;
        PointList crossings;
        for (int k = 0; k + 1 < outline.GetCount(); ++k)
            crossings.Append(
                GetBulgePolylineIntersections(outline[k], outline[k + 1], split.points, split.bulges));
        // A path that runs right through a junction crosses its outline twice and one that stays
        // clear does not cross it; both are left whole. A single crossing means that one end lies
        // within.
        if (crossings.GetCount() != 1)
            continue;
        const double x = GetPolylineStation(split, crossings[0]);
        const double length = GetPolylineLength(split.points, split.bulges);
        PointList points = split.points;
        BulgeList bulges = split.bulges;
        // The middle of the part before the crossing tells which end is covered. On a path of 5000
        // crossed at 300 the point at 150 is tested: if it is inside, 300 to 5000 is kept,
        // otherwise 0 to 300.
        if (inside(GetPointAtDistance(x / 2, split.points, split.bulges)))
            ExtractPolylinePart(points, bulges, x, length);
        else
            ExtractPolylinePart(points, bulges, 0, x);
        // The bulges go back into z, since the next junction splits the path again.
        path.RemoveAll();
        for (int k = 0; k < points.GetCount(); ++k)
            path.Add({points[k].x, points[k].y, bulges.IsValidIndex(k) ? bulges[k] : 0.0});
    }
    return path.GetCount() > 1;
}

// Both faces are cut at the same pair of stations of the wall's path, while `ClipFaces` takes a
// separate pair for each face.
UcDblLine RbWall::ClipAtStations(const UcDblLine& lines, double a, double b) const
{
    return ClipDblLineAtStations(lines, wallPath, a, b);
}

UcDblLine RbWall::ClipFaces(const UcDblLine& lines, double a, double b, double c, double d)
{
    return {ClipCurve(lines.first, a, b), ClipCurve(lines.second, c, d)};
}

// The strip is straight between the two path points, so on a curved wall it follows the chord. The
// first line lies to the right of the path's direction and the second to the left, as in the
// straightened chain.
UcDblLine RbWall::GetJunctionStrip(const WallJunction& junction) const
{
    const UcPoint p = GetPathPoint(wallPath, junction.start);
    const UcPoint q = GetPathPoint(wallPath, junction.end);
    const double angle = GetAngle(p, q);
    const double half = GetThickness() / 2.0;
    const double right = angle - std::numbers::pi / 2;
    const double left = angle + std::numbers::pi / 2;
    return {UcCurve(GetPolarPoint(p, right, half), GetPolarPoint(q, right, half)),
            UcCurve(GetPolarPoint(p, left, half), GetPolarPoint(q, left, half))};
}

// Each face has its own stations, `start` and `end` on the first and `start0` and `end0` on the
// second, so a wall crossing at a slant gives a slanting outline.
UcDblLine RbWall::GetJunctionElevation(const WallJunction& junction) const
{
    if (GetMemberCount() == 0)
        return {};
    const double half = GetThickness() / 2.0;
    return {UcCurve({double(junction.start), -half, 0}, {double(junction.end), -half, 0}),
            UcCurve({double(junction.start0), half, 0}, {double(junction.end0), half, 0})};
}

// Empty for an index outside the list. Plan modes cut `wallLines`, so those must be up to date;
// straightened modes need only the junction's stations.
std::optional<UcDblLine> RbWall::GetJunctionLines(int index, int mode)
{
    if (!junctions.IsValidIndex(index))
        return {};
    const WallJunction& junction = junctions[index];
    UcDblLine lines = IsStraightened(mode) ? GetJunctionElevation(junction)
                                           : ClipFaces(wallLines, junction.start, junction.end,
                                                       junction.start0, junction.end0);
    if (MovesByCovers(mode))
        OffsetByCovers(lines);
    return lines;
}

// Answers 0 for no such junction, leaving `out` alone, 1 for a crossing wall and 2 for any other
// type.
int RbWall::GetJunctionOutline(int index, UcDblLine& out) const
{
    // -1 asks for the last junction. With an empty list the index stays -1 and the check below
    // answers 0.
    if (index == -1)
        index = junctions.GetCount() - 1;
    if (!junctions.IsValidIndex(index))
        return 0;
    out = GetJunctionElevation(junctions[index]);
    return junctions[index].type == WallJunctionType::CrossingWall ? 1 : 2;
}

// The tens digit marks the start and the units digit the far end. On a chain of 6000, a first
// junction starting at 1 and a last one ending at 5999 give 11. Only the first and last entries
// are looked at, so the list must be in station order.
int RbWall::GetEndJunctionFlags()
{
    if (junctions.IsEmpty())
        return 0;
    int flags = std::abs(junctions.GetFirst().start) <= kJunctionEndReach ? 10 : 0;
    if (std::abs(junctions.GetLast().end - GetChainLength()) <= kJunctionEndReach)
        ++flags;
    return flags;
}

namespace {

/// How the wall met at one end of the chain sits there: across the chain's end, or ending on it to the left
/// or the right of the chain's direction.
WallEndType ClassifyEndJoin(const QoWall& endWall, const UcDblLine& other, bool atStart)
{
    UcCurve chain = endWall.faces.GetCenterCurve();
    UcCurve crossing = other.GetCenterCurve();
    if (chain.IsPolyline()) {
        // A polyline centre is reduced to its segment at the joint and lengthened only past that
        // end, so that it can reach the other wall's centre line.
        chain = atStart ? FirstSegment(chain) : LastSegment(chain);
        chain.Extend(atStart ? kCentreReach : 0, atStart ? 0 : kCentreReach);
    }
    const UcPoint end = atStart ? chain.start : chain.end;
    const UcPoint away = atStart ? chain.end : chain.start;
    if (crossing.IsPolyline()) {
        // The other wall may meet the chain with either of its ends; the one nearer the chain's
        // end point is used.
        const bool nearStart = GetDistance(end, crossing.start) < GetDistance(end, crossing.end);
        crossing = nearStart ? FirstSegment(crossing) : LastSegment(crossing);
        crossing.Extend(nearStart ? kCentreReach : 0, nearStart ? 0 : kCentreReach);
    }
    const UcPoint x =
        IntersectCurves(chain, crossing, chain.IsPolyline() ? kJoinTolerance : kIntersectTolerance)
            .value_or(UcPoint{0, 0, kUnsetCoordinate});
    const auto passes = [&endWall](const UcPoint& p) {
        return endWall.faces.first.IsPointOnCurve(p, kFaceThroughEnd) ||
               endWall.faces.second.IsPointOnCurve(p, kFaceThroughEnd);
    };
    // The whole centre line is taken again, because `crossing` may by now be a single lengthened
    // segment whose ends are no longer the wall's.
    const UcCurve otherCentre = other.GetCenterCurve();
    UcPoint far;
    // An end of the other wall on either face of the chain's end wall means that it stops there,
    // and its opposite end shows the side. With neither end there, the other wall runs past and
    // the end is crossed.
    if (passes(otherCentre.start))
        far = otherCentre.end;
    else if (passes(otherCentre.end))
        far = otherCentre.start;
    else
        return WallEndType::Crossed;
    return GetVertexAngle(x, far, away) < std::numbers::pi ? WallEndType::JoinedLeft : WallEndType::JoinedRight;
}

/// For a crossed end: -1 when the met wall's start is nearer the chain's end point, else 1.
int GetCrossedSide(const QoWall& met, const UcPoint& end)
{
    const UcCurve centre = met.faces.GetCenterCurve();
    return GetDistance(centre.start, end) < GetDistance(centre.end, end) ? -1 : 1;
}

} // namespace

// Sets the start's bar clearance and end type together. A wall without members keeps its old
// values; missing settings give a clearance of 0.
void RbWall::FindStartJunction(const UcDblLine& other)
{
    const QoWall* first = GetFirstWall();
    if (!first)
        return;
    const StdSettingsDB* settings = GetSettings();
    vertStartOffset = settings ? settings->Get(WallOption::WallVertBarEndClearance1) : 0;
    startEndType = static_cast<int>(ClassifyEndJoin(*first, other, true));
}

// The same for the far end, measured on the last member, which is also the first in a chain of
// one.
void RbWall::FindEndJunction(const UcDblLine& other)
{
    const QoWall* last = GetTypedMembers().IsEmpty() ? nullptr : GetTypedMembers().GetLast();
    if (!last)
        return;
    const StdSettingsDB* settings = GetSettings();
    vertEndOffset = settings ? settings->Get(WallOption::WallVertBarEndClearance1) : 0;
    endEndType = static_cast<int>(ClassifyEndJoin(*last, other, false));
}

// Refines a crossed start to -1 or 1 by the lie of `startWall`. Any other type is returned as it
// is, and so is a crossed one while the met wall is not set.
int RbWall::GetStartEndSide() const
{
    const QoWall* first = GetFirstWall();
    if (startEndType != static_cast<int>(WallEndType::Crossed) || !startWall || !first)
        return startEndType;
    return GetCrossedSide(*startWall, first->faces.GetCenterCurve().start);
}

int RbWall::GetEndEndSide() const
{
    const QoWall* last = GetTypedMembers().IsEmpty() ? nullptr : GetTypedMembers().GetLast();
    if (endEndType != static_cast<int>(WallEndType::Crossed) || !endWall || !last)
        return endEndType;
    return GetCrossedSide(*endWall, last->faces.GetCenterCurve().end);
}

bool RbWall::IsCurved() const
{
    return std::ranges::any_of(wallPath, [](const UcPoint& p) { return p.z != 0; });
}

std::optional<std::pair<double, double>> RbWall::GetEndAngles() const
{
    if (GetTypedMembers().IsEmpty())
        return {};
    // Lines `a` and `c` are the first and second face at the start, `b` and `d` the same faces at
    // the far end.
    const UcDblLine& firstLine = GetTypedMembers().GetFirst()->faces;
    const UcDblLine& lastLine = GetTypedMembers().GetLast()->faces;
    UcCurve a = FirstSegment(firstLine.first);
    UcCurve c = FirstSegment(firstLine.second);
    UcCurve b = LastSegment(lastLine.first);
    UcCurve d = LastSegment(lastLine.second);
    // The chord of an arc does not point the way the arc leaves its end, so the inner point is
    // replaced by one set out at the curve's own end angle.
    if (IsCurved()) {
        a.end = GetPolarPoint(a.start, firstLine.first.GetEndAngle(CurveEnd::Start), kEndAngleReach);
        c.end = GetPolarPoint(c.start, firstLine.second.GetEndAngle(CurveEnd::Start), kEndAngleReach);
        b.start = GetPolarPoint(b.end, lastLine.first.GetEndAngle(CurveEnd::End), kEndAngleReach);
        d.start = GetPolarPoint(d.end, lastLine.second.GetEndAngle(CurveEnd::End), kEndAngleReach);
    }
    const double pi = std::numbers::pi;
    if (IsBasementExteriorWall() && !(startEndType == 0 && endEndType == 0)) {
        // For a basement outer wall both angles are measured at the corners of the second face.
        const double e = GetVertexAngle(c.start, a.start, c.end);
        const double f = GetVertexAngle(d.end, d.start, b.end);
        double start = -e;
        int endType = endEndType;
        if (startEndType == static_cast<int>(WallEndType::Crossed)) {
            // With both ends crossed the start angle decides for both. Above the limit the start
            // stays -e and the end is treated as joined right; otherwise the start becomes pi - e
            // and the end is treated as joined left. For angles between 0 and pi the two results
            // thus have opposite signs.
            if (startEndType == endEndType) {
                if (e > kRightAngleLimit) {
                    endType = static_cast<int>(WallEndType::JoinedRight);
                } else {
                    start = pi - e;
                    endType = static_cast<int>(WallEndType::JoinedLeft);
                }
            }
        } else if (startEndType == static_cast<int>(WallEndType::JoinedRight)) {
            start = pi - e;
        }
        // An `f` of half pi gives minus half pi for an end joined left and plus half pi for the
        // others.
        const double end = endType == static_cast<int>(WallEndType::JoinedLeft) ? -(pi - f) : f;
        return std::pair{start, end};
    }
    const double start = GetVertexAngle(a.start, a.end, c.start);
    const double end = -GetVertexAngle(b.end, d.end, b.start);
    return std::pair{start, end};
}

std::pair<double, double> RbWall::GetSkewEnd(int face, bool inset)
{
    return GetSkewEnds(inset)[face != 0 ? 1 : 0];
}

std::array<std::pair<double, double>, 2> RbWall::GetSkewEnds(bool inset)
{
    if (GetMemberCount() == 0)
        return {};
    // This call must come before the join number is read, as it is what brings `joinedFaces_` up
    // to date with the members.
    const UcDblLine& faces = JoinMemberDblLines(kArcStep);
    MeasuredSkewEnds& kept = skewEnds_[inset ? 1 : 0];
    const int cover1 = inset ? GetFaceCover(1) : 0;
    const int cover0 = inset ? GetFaceCover(0) : 0;
    // The offsets are kept once with and once without the covers, and measured again when the join
    // or a cover in use changes. Without `inset` both covers are held as 0, so a new cover does
    // not force a measurement.
    if (kept.join != joinedFaces_.GetJoinNumber() || kept.cover1 != cover1 || kept.cover0 != cover0)
        kept = {joinedFaces_.GetJoinNumber(), cover1, cover0, MeasureSkewEnds(faces, inset)};
    return kept.ends;
}

// Projects each face corner onto the centre line and takes the distance from there to the centre's
// end. Index 0 is face 0 and index 1 face 1; each pair is the start and the far end.
std::array<std::pair<double, double>, 2> RbWall::MeasureSkewEnds(const UcDblLine& faces, bool inset)
{
    std::array<std::pair<double, double>, 2> out{};
    // Polyline faces report no skew at all, so the tests built on these offsets treat such a chain
    // as square.
    if (faces.HasPolylineFaces())
        return out;
    // `faces` refers to the kept join, so the covers are applied to a copy.
    std::optional<UcDblLine> moved;
    if (inset) {
        moved = faces;
        OffsetByCovers(*moved);
    }
    const UcDblLine& joined = moved ? *moved : faces;
    const UcCurve centre = joined.GetCenterCurve();
    for (const int face : {0, 1}) {
        const UcCurve& side = face != 0 ? joined.first : joined.second;
        const auto offset = [&](const UcPoint& faceEnd, const UcPoint& centreEnd) {
            const UcPoint foot = centre.GetClosestPoint(faceEnd);
            // Small differences become exactly 0, which lets the callers compare with 0 directly.
            if (IsSamePoint(foot, centreEnd, kSameEnd))
                return 0.0;
            const double distance = GetDistance(centreEnd, foot);
            // Positive where the centre's end projects onto this face, negative where the face
            // stops short of it.
            return IsProjectionOnSegment(centreEnd, side.start, side.end, kSameEnd) ? distance : -distance;
        };
        out[face] = {offset(side.start, centre.start), offset(side.end, centre.end)};
    }
    return out;
}

// 0 for a square start, 1 when face 1 has the larger offset, otherwise -1.
int RbWall::IsStartSkewed()
{
    const auto ends = GetSkewEnds(true);
    const double one = ends[1].first;
    const double zero = ends[0].first;
    if (one == 0 && zero == 0)
        return 0;
    return one > zero ? 1 : -1;
}

int RbWall::IsEndSkewed()
{
    const auto ends = GetSkewEnds(true);
    const double one = ends[1].second;
    const double zero = ends[0].second;
    if (one == 0 && zero == 0)
        return 0;
    return one > zero ? 1 : -1;
}

bool RbWall::HasSkewedEnd()
{
    return GetSkewEnd(1, true).first != 0;
}

// Offsets of 8 and 3 give 2, since any offset at both ends counts. An offset at one end alone must
// pass the limit: 15 gives 1, 8 gives 0.
int RbWall::GetSkewEndKind()
{
    const auto [start, end] = GetSkewEnd(0, true);
    if (start != 0 && end != 0)
        return 2;
    return std::abs(start) > kSkewLimit || std::abs(end) > kSkewLimit ? 1 : 0;
}

double RbWall::GetSkewLength(int side)
{
    const auto [start, end] = GetSkewEnd(0, true);
    // The offset runs from the centre to one face, so the whole skew across the wall is twice
    // that: 40 gives 80. The sign is kept, and any `side` but -1 means the far end.
    return 2 * (side == -1 ? start : end);
}

// One point gives its station and 0. Two points give the smaller station and the distance between
// them in either order: picks at 3200 and 1200 give 1200 and 2000. A point too far from the path
// makes the whole result empty.
std::optional<std::pair<int, int>> RbWall::GetPickedStations(const UcPoint& from,
                                                             std::optional<UcPoint> to) const
{
    const auto station = [this](const UcPoint& p) -> std::optional<double> {
        const BulgePolyline split = SplitPathBulges(wallPath);
        // The picked height is dropped so that the distance to the path is measured in plan.
        const UcPoint plane{p.x, p.y, 0};
        const std::optional<UcPoint> foot =
            GetNearestPointOnPolyline(split.points, split.bulges, plane, kStationTolerance, kJoinAngle);
        if (!foot || GetDistance(*foot, plane) > kStationTolerance)
            return {};
        return GetDistanceAlongPolyline(*foot, split.points, split.bulges, kStationTolerance).distance;
    };
    const std::optional<double> a = station(from);
    if (!a)
        return {};
    if (!to)
        return std::pair{RoundToInt(*a), 0};
    const std::optional<double> b = station(*to);
    if (!b)
        return {};
    return std::pair{RoundToInt(std::min(*a, *b)), RoundAbsToInt(*b - *a)};
}

} // namespace kestrane
