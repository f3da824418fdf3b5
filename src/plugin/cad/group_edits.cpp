/*
 * Edits groups through the database: ids leave a group, a group goes alone or with its entities,
 * and anonymous groups without live members are erased. RemoveFromAllGroups sorts the ids by group
 * for RemoveGroupMembers. EraseGroupAndEntities finishes through DissolveGroup.
 */
#include "plugin/cad/group_edits.h"

#include "plugin/cad/entity_edits.h"
#include "plugin/cad/id_filters.h"

#include <algorithm>
#include <map>

namespace kestrane {

ObjectIds GetGroupEntities(const Database& db, IdSpan groups)
{
    ObjectIds members;
    for (const ObjectId group : groups)
        std::ranges::copy(db.GroupEntities(group), std::back_inserter(members));
    return members;
}

bool RemoveGroupMembers(Database& db, ObjectId group, IdSpan ids)
{
    return db.ModifyGroup(group, [&](drafter::Group& changed) { RemoveIds(changed.members, ids); });
}

void RemoveFromAllGroups(Database& db, IdSpan ids)
{
    // Batched so that each group is modified once: ids 5 and 6, both in group 9, give one edit.
    std::map<ObjectId, ObjectIds> leaving;
    for (const ObjectId id : ids) {
        for (const ObjectId group : db.GroupsOf(id))
            leaving[group].push_back(id);
    }
    for (const auto& [group, members] : leaving)
        RemoveGroupMembers(db, group, members);
}

bool DissolveGroup(Database& db, ObjectId group)
{
    return db.FindGroup(group) && db.Erase(group);
}

bool EraseGroupAndEntities(Database& db, ObjectId group)
{
    // The members must be read while the group still exists. The answer tells only of the group's
    // own erasure.
    EraseEntities(db, db.GroupEntities(group));
    return DissolveGroup(db, group);
}

void PurgeEmptyGroups(Database& db)
{
    for (const ObjectId id : db.Groups()) {
        const drafter::Group* group = db.FindGroup(id);
        // A named group stays even when empty, and one live member is enough to keep an anonymous
        // one.
        if (group && group->anonymous &&
            std::ranges::none_of(group->members, [&](ObjectId member) { return db.IsLive(member); }))
            db.Erase(id);
    }
}

} // namespace kestrane
