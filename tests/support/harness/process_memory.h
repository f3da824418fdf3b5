/// The resident memory of a benchmark's own process, in megabytes, for the steps that report their peak.
#pragma once

namespace kestrane::test {

/// The kernel's high-water mark of resident memory since the process started or since the last
/// `ResetHighWater`; 0 where the system does not tell.
double HighWaterMegabytes();

/// Gives the memory freed so far back to the system and sets the high-water mark back to what is resident
/// then, so that the next peak is that of the work after it; false where the kernel does not allow it.
bool ResetHighWater();

} // namespace kestrane::test
