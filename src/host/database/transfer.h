/// Copying between drawings. Layers, styles and blocks come along; those that the target has
/// under the same name stay as they are.
#pragma once

#include "host/database/database.h"

namespace drafter {

/// Makes the model space of `source` a block of `target` and returns its name; empty when the
/// name is taken or invalid.
QString InsertAsBlock(Database& target, const QString& name, const Database& source);

/// A new drawing with these entities, their draw order and the groups that they fill.
std::unique_ptr<Database> ExtractEntities(const Database& source, std::span<const ObjectId> ids,
                                          const UcPoint& basePoint = {});

} // namespace drafter
