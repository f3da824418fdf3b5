/// Memory that a long step has freed and that the program is not about to take again.
#pragma once

namespace kestrane {

/// Gives the memory freed so far back to the system where the allocator keeps it for itself, such as the
/// room that threads freed in their own arenas.
void ReturnFreedMemory();

} // namespace kestrane
