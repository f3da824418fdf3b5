#include "sandbox.h"

#include <cstdio>

namespace kestrane::test {

std::shared_ptr<void> OpenScreen()
{
    // The server picks a free display, prints its number when ready, and ends with its last client.
    FILE* server =
        popen("exec Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -terminate 2>/dev/null", "r");
    int display = 0;
    if (!server || std::fscanf(server, "%d", &display) != 1)
        qFatal("This test needs Xvfb, which did not start.");
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    return std::shared_ptr<FILE>(server, pclose);
}

} // namespace kestrane::test
