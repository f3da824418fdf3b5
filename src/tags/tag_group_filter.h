/// Leaving the tags of shop drawings out of a selection of plain tags.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

class UcCadLink;

/// The colour of a tag that was taken out of its tag group, and keeps its group only in the drawing.
inline constexpr int kDetachedTagColor = -999;

struct TagGroupExclusion {
    int left = 0;
    /// The tags with a tag-group code that were found, each group once.
    int groups = 0;
};

/// Every tag with a tag-group code that belongs to a drawn group, and every other member of such a group:
/// with `detach` they stay and are marked as standing alone, without it they leave the array. Cost grows
/// with the selection.
TagGroupExclusion ExcludeTagGroupMembers(UcEntPtrArray& ents, bool detach);
/// The same, and without `detach` tells the user how many tag groups were left out. Answers what is left.
int ExcludeTagGroupMembers(UcCadLink& link, UcEntPtrArray& ents, bool detach);

bool IsDetachedFromTagGroup(const UcEnt& ent);

} // namespace kestrane
