/// Filters of id lists. They keep the order, and take linear time.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// `EntKind::Any` among the kinds keeps everything, unknown ids too.
ObjectIds FilterIdsByKinds(const Database& db, IdSpan ids, KindSpan kinds);
ObjectIds FilterIdsByKind(const Database& db, IdSpan ids, EntKind kind);
void RemoveIdsOfKind(const Database& db, ObjectIds& ids, EntKind kind);
void KeepHatchIds(const Database& db, ObjectIds& ids);
/// An id of no known kind counts as one of this kind.
bool HasIdOfKind(const Database& db, IdSpan ids, EntKind kind);

/// Removes the first occurrence.
void RemoveId(ObjectIds& ids, ObjectId id);
void RemoveIds(ObjectIds& ids, IdSpan unwanted);
/// Whether it was new. This searches the list: add many with `AddIdsUnique`.
bool AddIdUnique(ObjectIds& ids, ObjectId id);
void AddIdsUnique(ObjectIds& ids, IdSpan more);

} // namespace kestrane
