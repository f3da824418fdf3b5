// The coupler position of a face's splice code, and horizontal bars that turn into a wall met at an end
// only as far as that wall is long.

#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_list_queries.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

constexpr int kLapToCoupler = 90;
/// The end-code digits of a bar bent into a wall met on its left or right.
constexpr int kBendLeft = 4;
constexpr int kBendRight = 5;

} // namespace

int RbWall::GetCouplerPosIndex(bool inner) const
{
    if (IsSpecialWall())
        return 0;
    const int code = SpliceCode(inner ? 1 : 0);
    if (code >= kLapToCoupler)
        return 0;
    if (code == kGasWeldSplice)
        return -1;
    return code / 10;
}

namespace {

/// The walls may reach the ends they are asked about from this far beyond their boxes.
constexpr double kNearEnd = 10;

/// How far the bar can turn into the wall met at the chain's end, or nothing. Only the walls near that end,
/// and near the wall met there, are asked, in the order of the floor.
std::optional<int> GetTurnLength(const WallBoxIndex& walls, const QoWall& first, CurveEnd end)
{
    const UcPoint p = first.faces.GetCenterCurve().GetEnd(end);
    const QoWall* met = FindWallAtEnd(walls.FindNear(Extents{p, p}, kNearEnd), first.faces, end);
    if (!met)
        return {};
    // The wall met crosses itself: the crossing is looked for among the others.
    QoWallPtrArray others;
    for (QoWall* wall : walls.FindNear(met->GetExtents(), kNearEnd)) {
        if (wall != met && wall != &first)
            others.Add(wall);
    }
    const QoWall* crossing = FindCrossingWallAtEnd(others, met->faces, end);
    if (!crossing)
        return {};
    return RoundToInt(crossing->faces.GetLength(DblLineSide::Center));
}

} // namespace

void RbWall::LimitHBarAnchorStart(const WallBoxIndex& walls, WallBarZone& zone)
{
    const QoWall* first = GetFirstWall();
    const std::optional<int> room = first ? GetTurnLength(walls, *first, CurveEnd::Start) : std::nullopt;
    if (!room)
        return;
    const int cover = GetEndCover(-1);
    if (*room - cover >= GetVertDevLength(GetHorzZoneBarSize(zone)))
        return;
    zone.extStart = *room - cover;
    const int digit = GetStartEndSide() == 1 ? kBendLeft : kBendRight;
    zone.param1 = digit * 10 + std::max(zone.param1 % 10, 0);
}

void RbWall::LimitHBarAnchorEnd(const WallBoxIndex& walls, WallBarZone& zone)
{
    // The far end of the chain is its last wall's.
    const QoWall* last = GetTypedMembers().IsEmpty() ? nullptr : GetMember(GetTypedMembers().GetCount() - 1);
    const std::optional<int> room = last ? GetTurnLength(walls, *last, CurveEnd::End) : std::nullopt;
    if (!room)
        return;
    const int cover = GetEndCover(1);
    if (*room - cover >= GetVertDevLength(GetHorzZoneBarSize(zone)))
        return;
    zone.extEnd = *room - cover;
    const int digit = GetEndEndSide() == -1 ? kBendLeft : kBendRight;
    zone.param1 = std::max(zone.param1 / 10, 0) * 10 + digit;
}

} // namespace kestrane
