/*
 * Draws a dot at each point that QoWall::GetCountBarPoints gives, and finds dots, walls and groups
 * again by position, link or address. FindCountBarGroupInWalls sets the owner of the group it
 * finds, and RemoveCountBarGroups depends on that owner. Groups are handled by pointers into the
 * walls' arrays, so pointers kept from before a removal must not be used after it.
 */
#include "members/wall/count_bar_marks.h"

#include "geometry/extents.h"
#include "model/member_link.h"
#include "records/ent_list.h"

#include <algorithm>

namespace kestrane {

namespace {

/// Entities smaller than this are no dots.
constexpr double kMinDotSize = 5;

void AddDots(const QoWall& wall, const PointList& points, UcEntList& list, const CountBarDotStyle& style,
             int at)
{
    UcEnt* dot = list.AddDot(points[at] + style.offset, style.diameter, style.color);
    wall.AttachLinkTo(*dot);
}

} // namespace

void DrawCountBarDots(const QoWall& wall, const CountBarGroup& group, UcEntList& list,
                      const CountBarDotStyle& style)
{
    PointList one;
    PointList zero;
    const int count = wall.GetCountBarPoints(group, one, zero);
    // The current layer belongs to the list and is shared with whoever draws next, so it is put
    // back at the end.
    const QString layer = list.current.layer;
    list.current.layer = style.layer;
    for (int i = 0; i < count; ++i) {
        AddDots(wall, one, list, style, i);
        AddDots(wall, zero, list, style, i);
    }
    list.current.layer = layer;
}

void DrawAllCountBarDots(const QoWall& wall, UcEntList& list, const CountBarDotStyle& style)
{
    if (wall.countBarGroups.IsEmpty())
        return;
    // Taken before drawing, so that the group starts at the first new dot. The return above keeps
    // a wall without groups from adding an empty one.
    const int first = list.GetCount();
    for (const CountBarGroup& group : wall.countBarGroups)
        DrawCountBarDots(wall, group, list, style);
    list.AddGroup(first);
}

UcArrayTemplate<const UcEnt*> FindDotsAtCountBars(const QoWall& wall, const UcEntList& list)
{
    UcArrayTemplate<const UcEnt*> found;
    // An entity is found when its centre lies nearer to the bar than its own size, so large dots
    // are found from further away. The size is the diagonal of its extents, about 35 for a box of
    // 25 by 25; when that is 5 or less, the z of the centre serves as the size. The rectangle test
    // only spares the distance for entities that are far off.
    auto findAt = [&](const UcPoint& p) {
        for (const UcEnt& ent : list) {
            const std::optional<UcPoint> dot = ent.GetCenterSize();
            if (!dot)
                continue;
            const double size = GetDistance(ent.extents.min, ent.extents.max);
            const double reach = size > kMinDotSize ? size : dot->z;
            if (reach <= kMinDotSize ||
                !IsPointInRect(*dot, {p.x - reach, p.y - reach}, {p.x + reach, p.y + reach}))
                continue;
            if (GetDistance(*dot, p) < reach)
                found.Add(&ent);
        }
    };
    for (const CountBarGroup& group : wall.countBarGroups) {
        PointList one;
        PointList zero;
        const int count = wall.GetCountBarPoints(group, one, zero);
        for (int i = 0; i < count; ++i) {
            findAt(one[i]);
            findAt(zero[i]);
        }
    }
    return found;
}

QoWall* FindWallByEntity(const QoWallPtrArray& walls, const UcEnt& entity)
{
    const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, MemberKind::Wall);
    // An entity without a wall link, like a link whose id no listed wall has, gives null.
    if (!link)
        return nullptr;
    const auto found =
        std::ranges::find_if(walls, [&](const QoWall* wall) { return wall->GetId() == link->id; });
    return found == walls.end() ? nullptr : *found;
}

// Searches by address and so works for a group whose owner has not been set.
QoWall* FindWallOfCountBarGroup(const QoWallPtrArray& walls, const CountBarGroup* group)
{
    for (QoWall* wall : walls)
        if (wall->IndexOfCountBarGroup(group) >= 0)
            return wall;
    return nullptr;
}

CountBarGroup* FindCountBarGroupInWalls(const QoWallPtrArray& walls, const UcPoint& p, double tolerance)
{
    for (QoWall* wall : walls) {
        if (CountBarGroup* group = wall->FindCountBarGroupAt(p, tolerance)) {
            group->owner = wall;
            return group;
        }
    }
    return nullptr;
}

int CountWallCountBarGroups(const QoWallPtrArray& walls)
{
    int count = 0;
    for (const QoWall* wall : walls)
        count += wall->countBarGroups.GetCount();
    return count;
}

// Turns all pointers into wall and index pairs before the first removal, because afterwards a
// pointer may stand for another record. The list must hold no null pointers; a group without an
// owner is skipped.
QoWallPtrArray RemoveCountBarGroups(const CountBarGroupPtrArray& groups)
{
    // Each group once, and by its owner: removing shifts the records behind it.
    std::vector<std::pair<QoWall*, int>> places;
    for (CountBarGroup* group : groups) {
        if (!group->owner)
            continue;
        const int index = group->owner->IndexOfCountBarGroup(group);
        if (index >= 0 && std::ranges::find(places, std::pair{group->owner, index}) == places.end())
            places.emplace_back(group->owner, index);
    }
    // The highest index goes first: with 1 and 3 to remove from one wall, taking 1 first would
    // move the record at 3 to 2. The order of the changed walls follows from this, not from the
    // caller's list.
    std::ranges::sort(places, [](const auto& a, const auto& b) { return a.second > b.second; });
    QoWallPtrArray changed;
    for (const auto& [wall, index] : places) {
        wall->countBarGroups.RemoveAt(index);
        if (std::ranges::find(changed, wall) == changed.end())
            changed.Add(wall);
    }
    return changed;
}

QoWallPtrArray GetWalls(MemberSpan members)
{
    QoWallPtrArray walls;
    // The kind is tested as well as the type, because a QoBalcony is also a QoWall and would pass
    // the cast alone. A null member fails the cast and is left out.
    for (QoObject* member : members)
        if (auto* wall = dynamic_cast<QoWall*>(member); wall && member->GetKind() == MemberKind::Wall)
            walls.Add(wall);
    return walls;
}

} // namespace kestrane
