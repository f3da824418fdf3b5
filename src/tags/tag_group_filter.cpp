/*
 * Takes the members of tag groups out of a selection in two passes: the first collects the group
 * ids of tags with a tag-group code, the second deletes or detaches whatever names one of those
 * ids as its first related group. The overload with a link runs the same passes and adds a
 * message.
 */
#include "tags/tag_group_filter.h"

#include "base/messages.h"
#include "cadlink/window_requests.h"
#include "tags/tag_xdata.h"

#include <unordered_set>

namespace kestrane {

namespace {

void MarkStandingAlone(UcEnt& ent)
{
    ent.color = kDetachedTagColor;
    ent.firstRelated = UcEntId();
}

} // namespace

bool IsDetachedFromTagGroup(const UcEnt& ent)
{
    return ent.color == kDetachedTagColor;
}

TagGroupExclusion ExcludeTagGroupMembers(UcEntPtrArray& ents, bool detach)
{
    std::unordered_set<UcEntId> groups;
    int collected = 0;
    // A full pass has to come first, since a member without a code may stand before the coded tag
    // that gives its group away.
    for (const UcEnt& ent : ents) {
        if (!ent.firstRelated.IsNone() && GetTagGroupCode(ent) != TagGroup::None) {
            groups.insert(ent.firstRelated);
            ++collected;
        }
    }
    if (groups.empty())
        return {ents.GetCount(), 0};

    // Members are told by their group alone, so no record needs looking up by its address.
    const auto isMember = [&groups](const UcEnt& ent) { return groups.contains(ent.firstRelated); };
    if (detach) {
        for (UcEnt& ent : ents) {
            if (isMember(ent))
                MarkStandingAlone(ent);
        }
    } else {
        ents.DeleteIf(isMember);
    }
    return {ents.GetCount(), collected};
}

int ExcludeTagGroupMembers(UcCadLink& link, UcEntPtrArray& ents, bool detach)
{
    const TagGroupExclusion result = ExcludeTagGroupMembers(ents, detach);
    if (!detach && result.groups > 0)
        MessageBox(link, FormatMessageText(Message::CountTagGroupsSkipped, result.groups));
    return result.left;
}

} // namespace kestrane
