/// What the program offers beyond its shell: each feature's member kinds and palette commands, made
/// known once at start-up, before any floor is read or the palette is built.
#pragma once

namespace kestrane {

class CommandTable;

void RegisterFeatures(CommandTable& table);

} // namespace kestrane
