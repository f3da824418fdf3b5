#include "process_memory.h"

#include <QFile>

#include <malloc.h>

namespace kestrane::test {
namespace {

constexpr double kKilobytesPerMegabyte = 1024.0;

} // namespace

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

bool ResetHighWater()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace kestrane::test
