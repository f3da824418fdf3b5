/// The steps that the requests which change entities share: which entities a request means, and the
/// system layers that must be unlocked first.
#pragma once

#include "plugin/requests/request.h"

namespace kestrane {

/// Unlocks the two system layers; their earlier state is not put back.
void UnlockSystemLayers(Database& db);

/// With one id and `after`, the entities created after it, without it.
ObjectIds EntitiesAfterMarker(const Database& db, ObjectIds ids, bool after);

/// Each id taken as a group and replaced by its entities, each once; ids that are no group give nothing.
ObjectIds ExpandGroups(const Database& db, IdSpan ids);

/// The layer names of a list separated by line feeds, for a comparison without case.
QStringList SplitLayers(const QString& layers);
bool IsOnLayers(const Database& db, ObjectId id, const QStringList& layers);

} // namespace kestrane
