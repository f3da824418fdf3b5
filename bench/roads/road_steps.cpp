#include "road_steps.h"

#include "support/harness/process_memory.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KESTRANE_STEP_COUNTS 1
#endif

namespace kestrane::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kInstructionsPerMillion = 1e6;

/// The peak resident memory of the process so far, in megabytes.
double ProcessPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

/// The processor time of all the process's threads, in nanoseconds.
double ProcessorNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

double NowNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

#ifdef KESTRANE_STEP_COUNTS
/// Whether callgrind counts the step: every step, or only those that `KESTRANE_COUNT_STEPS` names, separated
/// by commas, so that a walk of the larger building can be counted for one step at the simulator's bare
/// speed elsewhere.
bool IsCounted(const std::string& name)
{
    static const QByteArray named = qgetenv("KESTRANE_COUNT_STEPS");
    static const QList<QByteArray> counted = named.split(',');
    return named.isEmpty() || counted.contains(QByteArray::fromStdString(name));
}
#endif

} // namespace

void Steps::Progressed()
{
    const double now = NowNanoseconds();
    quiet_ = std::max(quiet_, now - shown_);
    shown_ = now;
    watched_ = true;
}

double Steps::Begin(const std::string& name)
{
    if (peak_ == StepPeak::OfTheStep)
        test::ResetHighWater();
#ifdef KESTRANE_STEP_COUNTS
    // Under callgrind: a step's count starts from nought and is written out as it ends. Between the steps
    // the walk runs uninstrumented, as it does from the start under --instr-atstart=no.
    if (IsCounted(name)) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
    }
#endif
    quiet_ = 0;
    processorAtStart_ = ProcessorNanoseconds();
    instructionsAtStart_ = instructions_.Read().value_or(0);
    sampled_.Begin(name);
    shown_ = NowNanoseconds();
    return shown_;
}

void Steps::End(const std::string& name, double start)
{
    const double now = NowNanoseconds();
    sampled_.End(name);
    const double ms = (now - start) / kNanosecondsPerMillisecond;
    const double processorMs = (ProcessorNanoseconds() - processorAtStart_) / kNanosecondsPerMillisecond;
    const double stepPeak = test::HighWaterMegabytes();
    const double megabytes = peak_ == StepPeak::OfTheStep && stepPeak > 0 ? stepPeak : ProcessPeakMegabytes();
    state_.counters[name + "_ms"] = state_.counters[name + "_ms"].value + ms;
    state_.counters[name + "_cpu_ms"] = state_.counters[name + "_cpu_ms"].value + processorMs;
    if (const std::optional<std::uint64_t> instructions = instructions_.Read()) {
        const double millions = static_cast<double>(*instructions - instructionsAtStart_) / kInstructionsPerMillion;
        state_.counters[name + "_Minstr"] = state_.counters[name + "_Minstr"].value + millions;
    }
#ifdef KESTRANE_STEP_COUNTS
    if (IsCounted(name)) {
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        CALLGRIND_STOP_INSTRUMENTATION;
    }
#endif
    Repeats& repeats = repeats_[name];
    repeats.longest = std::max(repeats.longest, ms);
    if (++repeats.runs > 1)
        state_.counters[name + "_longest_ms"] = repeats.longest;
    double& peak = state_.counters[name + "_MB"].value;
    peak = std::max(peak, megabytes);
    if (watched_) {
        double& quiet = state_.counters[name + "_quiet_ms"].value;
        quiet = std::max(quiet, std::max(quiet_, now - shown_) / kNanosecondsPerMillisecond);
    }
}

} // namespace kestrane::bench
