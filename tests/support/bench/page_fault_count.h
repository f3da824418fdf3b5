/// What a benchmark's calls cost in memory new to the process.
#pragma once

#include <benchmark/benchmark.h>

namespace kestrane::test {

/// Counts, from its making to its end, the pages that this thread has to be given, and reports them a call
/// as `pageFaults`. A page that the process does not hold costs some microseconds when it is first touched,
/// far more than memory that the heap kept from the call before: a benchmark whose calls are given pages
/// measures the heap's thresholds as much as its own work. Made after the fixture, just before the loop.
class PageFaultCount {
public:
    explicit PageFaultCount(benchmark::State& state);
    ~PageFaultCount();
    PageFaultCount(const PageFaultCount&) = delete;
    PageFaultCount& operator=(const PageFaultCount&) = delete;

private:
    benchmark::State& state_;
    double before_;
};

} // namespace kestrane::test
