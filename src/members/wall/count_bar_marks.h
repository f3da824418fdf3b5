/// The dots that show the count-bar groups of walls in the drawing, one for each bar, and the searches and
/// deletions on the groups of a list of walls. Drawing them in the host is the commands' part.
#pragma once

#include "members/wall/qo_wall.h"
#include "model/object_lists.h"
#include "records/link_modes.h"

namespace kestrane {

class UcEntList;

/// How the dots are drawn; the colour of a new style is the caller's environment colour.
struct CountBarDotStyle {
    static constexpr double kDiameter = 25;
    static constexpr double kHighlightDiameter = 30;
    static constexpr int kHighlightColor = 6;

    double diameter = kDiameter;
    int color = kHighlightColor;
    QString layer = kTemporaryLayer;
    /// Added to every dot: the base point of the member editor.
    UcPoint offset;

    static CountBarDotStyle Highlight(const UcPoint& offset)
    {
        return {kHighlightDiameter, kHighlightColor, kTemporaryLayer, offset};
    }
};

using CountBarGroupPtrArray = UcArrayTemplate<CountBarGroup*>;

/// For every position the face-1 dot, then the face-0 dot, each linked to the wall; the list's layer is
/// the style's while they are added.
void DrawCountBarDots(const QoWall& wall, const CountBarGroup& group, UcEntList& list,
                      const CountBarDotStyle& style);
/// The dots of every group, in one entity group; nothing for a wall without groups.
void DrawAllCountBarDots(const QoWall& wall, UcEntList& list, const CountBarDotStyle& style);
/// The dot-like entities of the list that stand at each bar of each group, in the order of the bars; an
/// entity may come more than once.
UcArrayTemplate<const UcEnt*> FindDotsAtCountBars(const QoWall& wall, const UcEntList& list);

/// The wall whose id the entity's wall link carries.
QoWall* FindWallByEntity(const QoWallPtrArray& walls, const UcEnt& entity);
QoWall* FindWallOfCountBarGroup(const QoWallPtrArray& walls, const CountBarGroup* group);
/// The first group of any wall found at the point; the group's owner becomes that wall.
CountBarGroup* FindCountBarGroupInWalls(const QoWallPtrArray& walls, const UcPoint& p, double tolerance);
int CountWallCountBarGroups(const QoWallPtrArray& walls);
/// Removes each listed group once from its owner; answers the walls that lost one, each once.
QoWallPtrArray RemoveCountBarGroups(const CountBarGroupPtrArray& groups);

/// The walls among the members.
QoWallPtrArray GetWalls(MemberSpan members);

} // namespace kestrane
