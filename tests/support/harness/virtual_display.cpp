#include "sandbox.h"

#include <algorithm>
#include <cstdio>

namespace kestrane::test {
namespace {

/// "WIDTHxHEIGHT" in digits, as it is handed to the server's command line.
bool IsScreenSize(const QByteArray& size)
{
    const QList<QByteArray> sides = size.split('x');
    const auto isNumber = [](const QByteArray& side) {
        return !side.isEmpty() &&
               std::all_of(side.begin(), side.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return sides.size() == 2 && isNumber(sides[0]) && isNumber(sides[1]);
}

} // namespace

std::shared_ptr<void> OpenScreen()
{
    // The server picks a free display, prints its number when ready, and ends with its last client. Its
    // screen is as large as `KESTRANE_TEST_SCREEN` asks ("1280x800").
    QByteArray size = qgetenv("KESTRANE_TEST_SCREEN");
    if (size.isEmpty())
        size = "1600x1000";
    else if (!IsScreenSize(size))
        qFatal("KESTRANE_TEST_SCREEN must read WIDTHxHEIGHT, not %s", size.constData());
    const QByteArray command =
        "exec Xvfb -displayfd 1 -screen 0 " + size + "x24 -nolisten tcp -terminate 2>/dev/null";
    FILE* server = popen(command.constData(), "r");
    int display = 0;
    if (!server || std::fscanf(server, "%d", &display) != 1)
        qFatal("This test needs Xvfb, which did not start.");
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    return std::shared_ptr<FILE>(server, pclose);
}

} // namespace kestrane::test
