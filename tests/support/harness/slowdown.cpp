#include "slowdown.h"

#include <QFile>

#include <algorithm>
#include <thread>

namespace kestrane::test {

namespace {

/// A machine this loaded gives a program a quarter of a processor: limits grow no further, so that a program
/// that hangs still fails its test within ctest's own time limit.
constexpr double kMostLoad = 4;

/// How many processes wanted a processor over the last minute, for each one that the machine has; 1 at least.
double LoadFactor()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    bool read = false;
    const double load = file.readLine().split(' ').value(0).toDouble(&read);
    const unsigned processors = std::max(1U, std::thread::hardware_concurrency());
    return read ? std::clamp(load / processors, 1.0, kMostLoad) : 1;
}

} // namespace

int Slowdown()
{
    return KESTRANE_TEST_SLOWDOWN;
}

int Stretched(int limitMs)
{
    return static_cast<int>(limitMs * Slowdown() * LoadFactor());
}

} // namespace kestrane::test
