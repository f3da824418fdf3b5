/// The entity records picked in the drawing for the command that runs next. A click in the drawing, or a
/// command that selects for another, leaves them here; the command that is told to work on the current
/// selection takes them.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

/// A command's parameter that asks it to work on the current selection.
inline constexpr int kWithCurrentSelection = 100;

/// Replaces the current selection.
void SetCommandSelection(UcEntList picked);
/// The current selection, which is empty afterwards.
UcEntList TakeCommandSelection();

} // namespace kestrane
