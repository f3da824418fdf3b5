/// Drawn work that replaces entities of the drawing: the new ones are drawn first, and the old ones go only
/// once they stand.
#pragma once

#include "cadlink/ent_set.h"

namespace kestrane {

class UcCadLink;
class UcEntList;

/// On a failed draw, whatever of the list did get drawn is erased again, the old entities stay and the
/// user is told. False then.
bool DrawThenErase(UcCadLink& link, const UcEntList& list, const EntSet& old, bool withEnvironment = false);

} // namespace kestrane
