/// The attributes of block references.
#pragma once

#include "host/database/entity.h"

namespace drafter {

class Database;

/// One attribute with its default value, placed on the reference, for each definition of the block
/// that is not constant.
std::vector<Entity> DefaultAttributes(const Insert& insert, const Database& database);

/// Gives every reference of the block the attributes that it defines now, keeping their values.
void SyncBlockAttributes(Database& database, const QString& block);

} // namespace drafter
