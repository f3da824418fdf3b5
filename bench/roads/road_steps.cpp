#include "road_steps.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <sys/resource.h>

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

/// The kernel's high-water mark of resident memory, in megabytes; 0 when it cannot be read.
double HighWaterMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    while (!status.atEnd()) {
        const QByteArray line = status.readLine();
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / kKilobytesPerMegabyte;
    }
    return 0;
}

/// Gives the memory freed so far back to the system and sets the high-water mark back to what is resident
/// then; false where the kernel does not allow it.
bool ResetHighWater()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

double Steps::Begin() const
{
    if (peak_ == StepPeak::OfTheStep)
        ResetHighWater();
    return static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void Steps::End(const std::string& name, double start)
{
    const double now = static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count());
    const double ms = (now - start) * std::chrono::steady_clock::period::num /
                      std::chrono::steady_clock::period::den * 1e3;
    const double stepPeak = HighWaterMegabytes();
    const double megabytes =
        peak_ == StepPeak::OfTheStep && stepPeak > 0 ? stepPeak : ProcessPeakMegabytes();
    state_.counters[name + "_ms"] = state_.counters[name + "_ms"].value + ms;
    Repeats& repeats = repeats_[name];
    repeats.longest = std::max(repeats.longest, ms);
    if (++repeats.runs > 1)
        state_.counters[name + "_longest_ms"] = repeats.longest;
    double& peak = state_.counters[name + "_MB"].value;
    peak = std::max(peak, megabytes);
}

} // namespace kestrane::bench
