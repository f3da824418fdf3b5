/*
 * Makes walls from closed outlines and cuts picked walls to fit columns and corners. An outline is
 * reduced to four corners if it has many points, turned into two faces and accepted only when its
 * mark has a type on the floor. A picked wall passes through a WallScanner in a fixed order, split
 * at columns, trimmed, then split at corners, and the resulting walls are handed to the caller's
 * list.
 */
#include "members/wall/wall_creation.h"

#include "geometry/angles.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"

namespace kestrane {

namespace {

/// Outlines of this many points or more are reduced to their two long sides.
constexpr int kReducibleOutline = 8;
constexpr int kCorners = 4;

// An index of -1 means that no side was found. Starting from length 0 with a strict comparison
// keeps sides without length from being chosen.
struct Side {
    int index = -1;
    double length = 0;
};

/// The longest side, and the longest one parallel to it; the first of equals.
std::optional<std::pair<int, int>> FindLongParallelSides(PointSpan points)
{
    // Only sides between listed points count, so the closing side takes part only if the first
    // point is repeated at the end. An empty outline gives -1 and skips the loops.
    const int sides = static_cast<int>(points.size()) - 1;
    Side longest;
    for (int i = 0; i < sides; ++i) {
        const double length = GetDistance(points[i], points[i + 1]);
        if (length > longest.length)
            longest = {i, length};
    }
    if (longest.index < 0)
        return std::nullopt;
    const double direction = GetAngle(points[longest.index], points[longest.index + 1]);
    Side parallel;
    for (int i = 0; i < sides; ++i) {
        if (i == longest.index)
            continue;
        const double length = GetDistance(points[i], points[i + 1]);
        // Opposite directions count as parallel, which they must: the two long sides of a closed
        // outline normally run opposite ways.
        if (length > parallel.length &&
            CompareDirections(direction, GetAngle(points[i], points[i + 1])) != DirectionMatch::None)
            parallel = {i, length};
    }
    if (parallel.index < 0)
        return std::nullopt;
    return std::pair{longest.index, parallel.index};
}

} // namespace

// Answers false without a current building or its schedule lists. The mark must be found in one of
// the two lists, and its type must also have bars for the floor.
bool IsWallTypeOnFloor(const QString& mark, int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building || !building->settings.GetScheduleLists())
        return false;
    const MemberSchedules& schedules = GetSchedules(building->settings);
    const QString trimmed = mark.trimmed();
    // A wall type covers the floors of its bar entries.
    for (const MbWallList* list : {&schedules.walls, &schedules.outerWalls}) {
        const MbWallType* type = list->FindMark(trimmed);
        if (type && type->FindRebarForFloor(floor, true))
            return true;
    }
    return false;
}

std::unique_ptr<QoWall> CreateWallFromOutline(PointSpan outline, int floor, const QString& mark)
{
    PointList points(outline.begin(), outline.end());
    // The bulges are split off before anything is measured, because they travel in the z values of
    // the points.
    BulgeList bulges = SplitBulgesFromZ(points);
    if (points.GetCount() >= kReducibleOutline) {
        if (HasArcs(bulges))
            return nullptr;
        if (const std::optional<std::pair<int, int>> sides = FindLongParallelSides(points)) {
            const auto [a, b] = *sides;
            // The two sides run opposite ways round the outline, so joining the end of one to the
            // start of the other gives the short ends. Five points with the first repeated make a
            // closed rectangle.
            points = {points[a], points[a + 1], points[b], points[b + 1], points[a]};
            bulges = {};
        }
    }
    // Four corners, closed or not; an outline with arcs is searched for its faces.
    const int corners = points.GetCount() - (IsClosedPolyline(points) ? 1 : 0);
    if (corners != kCorners && !HasArcs(bulges))
        return nullptr;
    UcDblLine faces;
    if (!faces.SetFromOutline(points, bulges) || !IsWallTypeOnFloor(mark, floor))
        return nullptr;
    return CreateWallMember(faces, floor, mark.trimmed());
}

int SplitPolylineWallMember(const QoWall& wall, NewWalls& out, MemberSpan listed)
{
    WallScanner scanner;
    scanner.markEnds = false;
    return scanner.SplitPolylineWall(wall, out, listed);
}

// Takes over the wall, which must not be null, and appends to `out`. The result counts the walls
// appended: two pieces, one of them cut into three at its corners, give 4.
int SplitPickedWall(std::unique_ptr<QoWall> wall, NewWalls& out, MemberSpan listed, MemberSpan supports)
{
    WallScanner scanner;
    scanner.SetColumns(supports);
    NewWalls pieces;
    // If nothing was split, the wall itself becomes the only piece; otherwise the pieces replace
    // it and it is released on return.
    if (scanner.SplitWall(*wall, pieces, listed) == 0)
        pieces.push_back(std::move(wall));
    int made = 0;
    for (std::unique_ptr<QoWall>& piece : pieces) {
        // Trimming comes before the corner split, so that the corner pieces are cut from faces
        // that already fit the columns.
        scanner.TrimToColumns(*piece);
        NewWalls corners;
        if (SplitPolylineWallMember(*piece, corners, listed) == 0) {
            out.push_back(std::move(piece));
            ++made;
            continue;
        }
        for (std::unique_ptr<QoWall>& each : corners) {
            out.push_back(std::move(each));
            ++made;
        }
    }
    return made;
}

} // namespace kestrane
