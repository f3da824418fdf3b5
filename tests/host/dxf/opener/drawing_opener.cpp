// Opens a drawing and builds its index, in a process that does nothing else, and prints the process's
// highest resident memory before the opening and after it, in megabytes.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "host/dxf/drawing_file.h"
#include "support/harness/process_memory.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2)
        return 2;
    const double started = kestrane::test::HighWaterMegabytes();
    const drafter::LoadedDrawing loaded = drafter::LoadDrawing(arguments[1]);
    if (!loaded.database)
        return 1;
    loaded.database->DrawingExtents();
    std::printf("%.3f %.3f\n", started, kestrane::test::HighWaterMegabytes());
    return 0;
}
