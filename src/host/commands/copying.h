/// Copies of entities as COPY, MIRROR and the clipboard make them.
#pragma once

#include "host/database/database.h"

namespace drafter {

/// Gives `copies`, which answer to `ids` one by one, an anonymous group for each group that `ids` fill.
void CopyGroups(const Database& source, const ObjectIds& ids, Database& target, const ObjectIds& copies);

/// Appends copies, changed by `change`, with their extended data and records, in the order of
/// drawing.
ObjectIds CopyWithGroups(Database& database, ObjectIds ids, const std::function<void(Entity&)>& change);

/// Puts the entities on the system's clipboard as a drawing; their lower left corner is its origin.
void CopyToClipboard(const Database& database, const ObjectIds& ids);
/// Null when the clipboard holds no drawing.
std::unique_ptr<Database> ReadClipboard();

} // namespace drafter
