#include "road_steps.h"

#include "support/harness/process_memory.h"

#include <algorithm>
#include <chrono>
#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KESTRANE_STEP_COUNTS 1
#endif

namespace kestrane::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;

/// The peak resident memory of the process so far, in megabytes.
double ProcessPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

} // namespace

double Steps::Begin() const
{
    if (peak_ == StepPeak::OfTheStep)
        test::ResetHighWater();
#ifdef KESTRANE_STEP_COUNTS
    // Under callgrind: a step's count starts from nought and is written out as it ends.
    CALLGRIND_ZERO_STATS;
#endif
    return static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void Steps::End(const std::string& name, double start)
{
    const double now = static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count());
    const double ms = (now - start) * std::chrono::steady_clock::period::num /
                      std::chrono::steady_clock::period::den * 1e3;
    const double stepPeak = test::HighWaterMegabytes();
    const double megabytes =
        peak_ == StepPeak::OfTheStep && stepPeak > 0 ? stepPeak : ProcessPeakMegabytes();
    state_.counters[name + "_ms"] = state_.counters[name + "_ms"].value + ms;
#ifdef KESTRANE_STEP_COUNTS
    CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
    Repeats& repeats = repeats_[name];
    repeats.longest = std::max(repeats.longest, ms);
    if (++repeats.runs > 1)
        state_.counters[name + "_longest_ms"] = repeats.longest;
    double& peak = state_.counters[name + "_MB"].value;
    peak = std::max(peak, megabytes);
}

} // namespace kestrane::bench
