/*
 * Makes groups, changes their members, and carries membership over in extended data on the
 * entities. SaveGroupsAsRecords writes each member's place under the group's name;
 * RestoreGroupsFromRecords reads those entries back, forms anonymous groups in order of place, and
 * ends with RemoveGroupRecords. The save must run while the groups still exist, because it reads
 * their names and members.
 */
#include "plugin/cad/groups.h"

#include "plugin/cad/ext_data.h"
#include <map>
#include <unordered_set>

namespace kestrane {

ObjectId CreateAnonymousGroup(Database& db, IdSpan members)
{
    return members.empty() ? ObjectId::Null : db.AddAnonymousGroup(members);
}

ObjectId GetFirstGroup(const Database& db, ObjectId entity, bool last)
{
    const ObjectIds groups = db.GroupsOf(entity);
    if (groups.empty())
        return ObjectId::Null;
    return last ? groups.back() : groups.front();
}

bool ReplaceGroupMember(Database& db, ObjectId group, ObjectId oldMember, ObjectId newMember)
{
    return db.ModifyGroup(group, [&](drafter::Group& changed) {
        std::erase(changed.members, oldMember);
        if (newMember != ObjectId::Null)
            changed.members.push_back(newMember);
    });
}

void SaveGroupsAsRecords(Database& db, IdSpan ids, const QString& application)
{
    std::unordered_set<ObjectId> saved;
    for (const ObjectId id : ids) {
        if (!HasExtData(db, id, application))
            continue;
        for (const ObjectId group : db.GroupsOf(id)) {
            // Two ids of one group would otherwise have its members written twice.
            if (!saved.insert(group).second)
                continue;
            // The name *A3 gives the key A3; the places then run from 0 in member order.
            const QString key = QString(db.FindGroup(group)->name).remove(u'*');
            for (int place = 0; const ObjectId member : db.GroupEntities(group))
                SetExtInt(db, member, kGroupApplication, key, place++);
        }
    }
}

void RemoveGroupRecords(Database& db, IdSpan ids)
{
    for (const ObjectId id : ids)
        RemoveExtData(db, id, kGroupApplication, kAllExtKeys);
}

ObjectIds RestoreGroupsFromRecords(Database& db, IdSpan ids)
{
    // Keeps the names in the order first met, which the hash does not, so the answered groups
    // follow it.
    QStringList names;
    QHash<QString, std::multimap<int, ObjectId>> membersByPlace;
    for (const ObjectId id : ids) {
        for (const QString& entry : ListExtEntries(db, id)) {
            if (!entry.startsWith(kGroupApplication))
                continue;
            // Skips the application name and one separator: XGROUP has 6 characters, so the
            // group's name starts at index 7.
            const QString name = entry.mid(kGroupApplication.size() + 1);
            if (!membersByPlace.contains(name))
                names << name;
            // A record without a readable place sorts last, and the multimap keeps members that
            // share a place.
            const int place = GetExtInt(db, id, entry, {}).value_or(std::numeric_limits<int>::max());
            membersByPlace[name].emplace(place, id);
        }
    }
    ObjectIds groups;
    for (const QString& name : names) {
        ObjectIds members;
        for (const auto& [place, member] : membersByPlace[name])
            members.push_back(member);
        groups.push_back(CreateAnonymousGroup(db, members));
    }
    RemoveGroupRecords(db, ids);
    return groups;
}

} // namespace kestrane
