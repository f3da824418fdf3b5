#include "process_memory.h"

#include <QFile>

#include <malloc.h>

namespace kestrane::test {
namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;

} // namespace

double HighWaterMegabytes()
{
    // The kernel's files tell no size, so they are read to their end rather than line by line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / kKilobytesPerMegabyte;
    }
    return 0;
}

bool ResetHighWater()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace kestrane::test
