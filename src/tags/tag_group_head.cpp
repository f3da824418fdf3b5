/*
 * Tells whether a list holds a rebar tag, not merely some entity, whose first or second related id
 * is the given group.
 */
#include "tags/tag_group_head.h"

#include "tags/tag_xdata.h"

#include <algorithm>

namespace kestrane {

bool HoldsTagGroupHead(const UcEntList& ents, UcEntId group)
{
    if (group.IsNone())
        return false;
    return std::ranges::any_of(ents, [&](const UcEnt& ent) {
        return GetRebarTagKind(ent) != TagKind::None &&
               (ent.firstRelated == group || ent.secondRelated == group);
    });
}

} // namespace kestrane
