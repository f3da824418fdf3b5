/*
 * Reads the calling thread's count of page faults served without disk access when made and again
 * when destroyed, and reports the difference averaged over the benchmark's iterations.
 */
#include "support/bench/page_fault_count.h"

#include <sys/resource.h>

namespace kestrane::test {
namespace {

double GetThreadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt);
}

} // namespace

PageFaultCount::PageFaultCount(benchmark::State& state) : state_(state), before_(GetThreadPageFaults()) {}

PageFaultCount::~PageFaultCount()
{
    state_.counters["pageFaults"] =
        benchmark::Counter(GetThreadPageFaults() - before_, benchmark::Counter::kAvgIterations);
}

} // namespace kestrane::test
