/// "그룹요소 이동" and "그룹요소 회전": rebar tags and the shapes drawn with them, collected by group and
/// moved, or turned about a point and then moved.
#pragma once

#include "cadlink/read_options.h"
#include "records/ent_list.h"

#include <QString>

namespace kestrane {

class UcCadLink;

enum class GroupMoveMode : int { AsPicked = 1, TagsOnly = 2, ShapesOnly = 3, TagsAndShapes = 4 };
enum class GroupMoveOperation { Move, Rotate };

/// `param` names the mode to start at; any other value starts at the remembered one, which both share.
void GroupElementMove(UcCadLink& link, GroupMoveOperation operation, int param, const QString& title);

/// The handles to move, without repeats: shapes bring the members of their tag's group.
EntIdList MoveRotateGroupElements(UcCadLink& link, const UcEntList& selection, GroupMoveMode mode);

} // namespace kestrane
