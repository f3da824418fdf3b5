/// The entities that were drawn after a marker.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

/// In the order of creation. A null marker gives the whole drawing, and one that is no live entity nothing.
ObjectIds EntitiesAfter(const Database& db, ObjectId marker, bool withMarker = false);

} // namespace kestrane
