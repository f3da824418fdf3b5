/// The ids and kinds of drawing entities, between the host and the records of the main program.
#pragma once

#include "base/array.h"
#include "host/database/database.h"
#include "records/ent_id.h"
#include "records/ent_kind.h"

namespace kestrane {

using drafter::Database;
using drafter::ObjectId;
using drafter::ObjectIds;
using IdSpan = std::span<const ObjectId>;
using KindSpan = std::span<const EntKind>;

/// "No entity" maps to "no entity".
UcEntId ToEntId(ObjectId id);
ObjectId ToObjectId(UcEntId id);
UcArrayTemplate<UcEntId> ToEntIds(IdSpan ids);
ObjectIds ToObjectIds(std::span<const UcEntId> ids);
/// For the requests in which -1 stands for the drawing's last entity.
ObjectId ResolveId(const Database& db, UcEntId id);

/// The DXF name; empty for a kind that has none.
QString EntKindName(EntKind kind);
/// `EntKind::Any` for a name that is no kind of ours.
EntKind EntKindFromName(QStringView name);
/// Of an erased entity too; `EntKind::Any` for an unknown id.
EntKind GetEntKind(const Database& db, ObjectId id);
EntKind GetEntKind(const drafter::Entity& entity);

/// Hexadecimal; empty for an id that is not live.
QString GetHandleText(const Database& db, ObjectId id);
/// Null unless a live entity or group has this handle.
ObjectId HandleToEntity(const Database& db, QStringView handleText);

} // namespace kestrane
