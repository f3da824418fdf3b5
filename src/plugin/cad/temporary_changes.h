/// The changes that the main program's windows make to a drawing only while they are open: the previews,
/// marks and outlines that they draw and erase again, and the layers and styles of the drawing environment
/// that they set up. A drawing that was saved when the first such window opened is saved work again when
/// the last one closes, unless an entity drawn meanwhile is still there in place of nothing of its like,
/// or one that was there before has changed or gone. Windows nest.
#pragma once

#include "plugin/cad/ids.h"

namespace kestrane {

void BeginTemporaryChanges(Database& db);
/// Nothing without a matching begin.
void EndTemporaryChanges(Database& db);

} // namespace kestrane
