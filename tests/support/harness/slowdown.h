/// How much longer the programs of this build take than those of the optimised build, which the limits of
/// the tests are set for: the sanitizers' build checks every access and runs several times slower.
#pragma once

namespace kestrane::test {

/// The factor, 1 for the optimised build; the build's KESTRANE_TEST_SLOWDOWN.
int Slowdown();

/// A limit set for the optimised build on an idle machine, stretched for this build and for the machine's
/// load as it stands: with more processes waiting than processors, every program takes that much longer.
int Stretched(int limitMs);

} // namespace kestrane::test
