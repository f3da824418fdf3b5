/// Stairs in the member manager: picked in the drawing and reinforced there.
#pragma once

namespace kestrane {

/// Also makes the kind known to the floor files.
void RegisterStairEditor();

} // namespace kestrane
