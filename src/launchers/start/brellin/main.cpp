// The start program: "Brellin" starts the main program, "Brellin @qtv" the plug-in launcher and
// "Brellin &FILE" opens FILE with the desktop. It shows no window of its own.
#include "launchers/start/bootstrap.h"
#include "launchers/start/command_arguments.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString text = kestrane::GetCommandArguments(arguments);
    // Only the desktop's opener needs the window system.
    std::unique_ptr<QCoreApplication> application;
    if (text.startsWith(kestrane::kDocumentMark))
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    kestrane::RunBootstrap(text, QCoreApplication::applicationDirPath());
    return 0;
}
