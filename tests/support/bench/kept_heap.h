/// The heap of a benchmark program, kept the same for every size.
#pragma once

#include <benchmark/benchmark.h>

namespace kestrane::test {

/// From now on the heap serves blocks of every size from the memory it holds and hands none back to the
/// system, so that once a call has run, the calls after it are given no new pages at any size. Left to
/// itself it maps large blocks apart and hands free memory back past a threshold that moves with the
/// largest blocks freed so far: which size of a benchmark paid for pages, and for how many, depended on the
/// benchmarks and sizes that ran before it. For the whole program; called before a benchmark's fixture.
/// False, the benchmark skipped with the reason, when the heap refused.
[[nodiscard]] bool KeepHeapMemory(benchmark::State& state);

} // namespace kestrane::test
