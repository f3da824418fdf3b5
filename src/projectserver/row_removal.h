/// Removing a row with the rows that belong to it: a drawing's sizes, bars and log, a building's floors, an
/// account's logs and sessions, a site's buildings, floors, classification rows and drawings.
#pragma once

#include "projectserver/table_store.h"

namespace kestrane::projectserver {

bool DeleteWithDependents(TableStore& store, protocol::Table table, qint64 id);
/// What belongs to the row, but not the row itself.
bool DeleteDependents(TableStore& store, protocol::Table table, qint64 id);

} // namespace kestrane::projectserver
