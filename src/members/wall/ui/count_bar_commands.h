/// Count-bar groups in the drawing: their dots drawn and redrawn, a new group placed from picked points and
/// confirmed by its bar tag, groups picked by a point, and the delete commands. All of it runs in the host's
/// command context; member coordinates are the editor's, dots stand at the editor's base point.
#pragma once

#include "members/wall/count_bar_marks.h"

class QWidget;

namespace kestrane {

class UcCadLink;
struct MemberKindCommand;

/// Erases the wall's dots and draws those of all its groups again, keeping their handles.
void RedrawCountBarDots(UcCadLink& link, QoWall& wall);
/// The same for many walls in one drawing, each given back the handles of its own dots.
void RedrawWallCountBarDots(UcCadLink& link, const QoWallPtrArray& walls);
void HighlightCountBarDots(UcCadLink& link, const QoWall& wall, bool on);
void ClearWallCountBarGroups(UcCadLink& link, const QoWallPtrArray& walls, bool eraseDots);

/// Groups picked by points until Enter, their dots drawn highlighted after `marker`; false on Escape, with
/// those dots erased.
bool PickCountBarGroups(UcCadLink& link, const QoWallPtrArray& walls, CountBarGroupPtrArray& out,
                        UcEntId& marker);
/// Deletes all groups of the walls, or those the user picks; refused for a wall that a rebar object holds.
bool DeleteCountBarGroupsCommand(UcCadLink& link, const QoWallPtrArray& walls, RbObjectSpan rebar, bool all);
/// A group of the points, kept once the user picks a bar tag of two bars at each position; null, and the
/// wall as it was, on Escape.
CountBarGroup* PlaceCountBarGroup(UcCadLink& link, QoWall& wall, PointSpan points, UcEntId wallEntity);

/// "개수 보강근 추가", "개수 보강근 삭제" and "개수 보강근 전체삭제".
std::vector<MemberKindCommand> GetCountBarCommands();

} // namespace kestrane
