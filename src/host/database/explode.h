/// Taking compound entities apart. The pieces belong to no database.
#pragma once

#include "host/database/entity.h"

namespace drafter {

class Database;

/// One level down, in definition order; empty for an entity that has no parts.
/// A reference gives one piece for each entity of its block, attribute definitions included, with
/// that entity's properties and data. A dimension gives its block, a multiline text its lines, a
/// polyline lines and arcs, a mesh its visible edges, a leader its line and arrow, a hatch its pattern.
std::vector<Entity> Explode(const Entity& entity, const Database& database);

/// False for a reference whose block holds foreign shapes, which `Explode` has to leave out.
bool ExplodesWhole(const Entity& entity, const Database& database);

/// A copy in which a table has become a plain reference to its picture, free of its drawing.
Entity Portable(const Entity& entity);

/// Whether the entity is shown by its pieces: a reference, dimension, table, multiline text or leader.
bool IsCompound(const Entity& entity);

/// What a compound entity shows, one level down and back to front: attributes as texts in place of
/// their definitions, and layer "0" and by-block properties taken from the entity.
std::vector<Entity> DisplayPieces(const Entity& entity, const Database& database);

/// The properties of a piece as it appears inside its owner.
Properties InheritProperties(Properties piece, const Properties& owner);

} // namespace drafter
