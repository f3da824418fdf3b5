/// How much longer the programs of this build take than those of the optimised build, which the limits of
/// the tests are set for: the sanitizers' build checks every access and runs several times slower.
#pragma once

namespace kestrane::test {

/// The factor, 1 for the optimised build; the build's KESTRANE_TEST_SLOWDOWN.
int Slowdown();

/// A limit set for the optimised build, stretched for this one.
int Stretched(int limitMs);

} // namespace kestrane::test
