/// The item that each utility command with modes used last, kept while the program runs and in no file.
#pragma once

namespace kestrane {

/// The command's remembered item, or its first value when nothing usable was stored. A command without a
/// remembered mode answers 1.
int GetRememberedMode(int command);
void RememberMode(int command, int item);
/// Back to the first values.
void ResetRememberedModes();

} // namespace kestrane
