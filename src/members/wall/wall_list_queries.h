/// Questions asked of lists of walls (not owned): which wall touches a line, holds a point or meets an end;
/// corner joins; the outer face; and the marks that show walls, crossings and chain ends in the drawing.
/// Every search stops at the first match in list order.
#pragma once

#include "members/wall/qo_wall.h"
#include "model/object_lists.h"

#include <array>
#include <optional>

namespace kestrane {

class UcEntList;

/// Closes the corner gap between two walls that touch, are not parallel and do not cross: a wall whose end
/// lies nearer the crossing of the centre lines than the other's width runs on to the other's far face.
bool JoinWallCorner(UcDblLine& a, UcDblLine& b);
/// Tries every ordered pair; true when any qualified, each wall of such a pair added once to `joined`.
bool JoinWallCorners(const QoWallPtrArray& walls, QoWallPtrArray* joined = nullptr);

/// The walls that the curve touches or crosses, but not those that have it as a face.
int FindWallsTouchingCurve(const QoWallPtrArray& walls, const UcCurve& curve, QoWallPtrArray& out);
/// With `kAnyPointOfOutline` the wall whose outline holds the point; else the wall whose middle is the point
/// within the tolerance.
inline constexpr double kAnyPointOfOutline = 999;
QoWall* FindWallAtPoint(const QoWallPtrArray& walls, const UcPoint& p, double tolerance);
QoWall* FindWallContaining(const QoWallPtrArray& walls, const UcPoint& p);
/// The wall whose start or end line holds that end of the centre curve of `line`.
QoWall* FindWallAtEnd(const QoWallPtrArray& walls, const UcDblLine& line, CurveEnd end);
/// The wall that crosses `line` nearer to that end of its face 1.
QoWall* FindCrossingWallAtEnd(const QoWallPtrArray& walls, const UcDblLine& line, CurveEnd end);

/// At the start: the wall at that end and the wall crossing that wall near its own start; then the same at
/// the end. A place where nothing was found stays empty.
std::array<std::optional<UcDblLine>, 4> FindEndNeighbours(const QoWallPtrArray& walls, const QoWall& wall);

/// For the first wall whose face-1 band holds the point: on face 0 nothing changes; on face 1 the wall is
/// turned round so that the picked face becomes face 0. False when no wall qualifies.
bool MakePickedFaceOuter(const QoWallPtrArray& walls, const UcPoint& p, double tolerance);

/// Face 0 of each wall as a wide polyline of colour 6.
void DrawOuterFaces(const QoWallPtrArray& walls, UcEntList& list, const UcPoint& offset);
/// The outline of every junction of two crossing walls, closed, wide and of colour 6.
void DrawCrossingRegions(const QoWallPtrArray& walls, UcEntList& list, const UcPoint& offset);
/// "L" and "R" in circles a little beyond the ends of the chain's centre line.
void DrawChainEndMarks(const QoWallPtrArray& chain, UcEntList& list);

/// The walls among the members, in their order.
QoWallPtrArray WallsOf(MemberSpan members);

/// The box round every member's plan.
Extents GetMemberListExtents(MemberSpan members);

} // namespace kestrane
