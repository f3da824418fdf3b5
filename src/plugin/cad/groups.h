/// Groups of entities, and the records by which they survive a stay inside a block.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// Leads the names of the records that hold an entity's place in a group.
inline const QString kGroupApplication = u"XGROUP"_s;

/// Null for no members.
ObjectId CreateAnonymousGroup(Database& db, IdSpan members);
/// The first, or the last, group that the entity joined; null for none.
ObjectId GetFirstGroup(const Database& db, ObjectId entity, bool last = false);
/// The new member comes last; either may be null. False when `group` is no group.
bool ReplaceGroupMember(Database& db, ObjectId group, ObjectId oldMember, ObjectId newMember);

/// Notes its place on every member of the groups that hold an entity with data of the application.
void SaveGroupsAsRecords(Database& db, IdSpan ids, const QString& application);
void RemoveGroupRecords(Database& db, IdSpan ids);
/// Forms the recorded groups anew, removes the records, and answers the groups.
ObjectIds RestoreGroupsFromRecords(Database& db, IdSpan ids);

} // namespace kestrane
