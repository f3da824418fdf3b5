/// Taking groups apart. An id that is no group is passed over, and answers false.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// The members of each group in turn.
ObjectIds GetGroupEntities(const Database& db, IdSpan groups);

bool RemoveGroupMembers(Database& db, ObjectId group, IdSpan ids);
void RemoveFromAllGroups(Database& db, IdSpan ids);

/// The members stay in the drawing.
bool DissolveGroup(Database& db, ObjectId group);
bool EraseGroupAndEntities(Database& db, ObjectId group);
/// Removes the anonymous groups that have no entities.
void PurgeEmptyGroups(Database& db);

} // namespace kestrane
