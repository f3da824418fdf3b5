#include "sandbox.h"

#include <QTemporaryFile>

namespace kestrane::test {
namespace {

QtMessageHandler printMessage = nullptr;

/// The off-screen display complains of every window that is laid out or raised.
void DropDisplayComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(u"This plugin does not support"))
        printMessage(type, context, text);
}

/// A screen of `size` ("1280x800"), which `KESTRANE_TEST_SCREEN` gives; windows get frames as on a desktop.
std::shared_ptr<void> ConfigureScreen(const QByteArray& size)
{
    const QList<QByteArray> sides = size.split('x');
    if (sides.size() != 2)
        qFatal("KESTRANE_TEST_SCREEN must read WIDTHxHEIGHT, not %s", size.constData());
    auto file = std::make_shared<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("screen-XXXXXX.json")));
    if (!file->open())
        qFatal("The screen's settings could not be written.");
    file->write(R"({"windowFrameMargins": true, "screens": [{"name": "test", "x": 0, "y": 0, "width": )" +
                sides[0] + R"(, "height": )" + sides[1] +
                R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file->flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file->fileName()));
    return file;
}

} // namespace

std::shared_ptr<void> OpenScreen()
{
    // A desktop of its own, that no server answers: the processes that the test starts are told from
    // those of the user's desktops and of the tests beside it.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", "offscreen-" + QByteArray::number(QCoreApplication::applicationPid()));
    printMessage = qInstallMessageHandler(DropDisplayComplaints);
    if (const QByteArray size = qgetenv("KESTRANE_TEST_SCREEN"); !size.isEmpty())
        return ConfigureScreen(size);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return nullptr;
}

} // namespace kestrane::test
