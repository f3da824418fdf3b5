/// Copies what lies inside an outline.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// Adds copies of the entities, whole or in pieces, as far as they lie inside the boundary. False, with
/// nothing added, unless that is a closed lightweight polyline.
bool ClipEntities(Database& db, ObjectId boundary, IdSpan ids);

} // namespace kestrane
