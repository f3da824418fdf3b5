#include "sandbox.h"

namespace kestrane::test {
namespace {

QtMessageHandler printMessage = nullptr;

/// The off-screen display complains of every window that is laid out or raised.
void DropDisplayComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(u"This plugin does not support"))
        printMessage(type, context, text);
}

} // namespace

std::shared_ptr<void> OpenScreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    printMessage = qInstallMessageHandler(DropDisplayComplaints);
    return nullptr;
}

} // namespace kestrane::test
