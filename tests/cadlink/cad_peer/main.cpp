// The real drawing host with the real plug-in, as a process of its own, for the main program's side of
// the link to talk to. The first argument is the starter's endpoint, the second what the user does.
#include "cad_peer.h"

#include "platform/messenger.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/module/plugin_module.h"
#include "support/host/test_host.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

using namespace kestrane;

namespace {

constexpr int kQueueMs = 5;
constexpr int kKilledExitCode = 9;

void Script(drafter::test::ScriptedInput& user, const QString& action)
{
    if (action == QLatin1String(cad_peer::kClickOnce))
        user.Click({cad_peer::kClickedX, cad_peer::kClickedY});
    else if (action == QLatin1String(cad_peer::kDieAtPrompt))
        user.Do([] { std::_Exit(kKilledExitCode); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const EndpointToken starter{application.arguments().value(1).toLongLong()};
    drafter::test::TestHost host;
    Script(host.user, application.arguments().value(2));

    auto module = std::make_unique<QoEditModule>();
    QoEditModule* loaded = module.get();
    host.editor.Plugins().Add(std::move(module), QCoreApplication::applicationDirPath() + u"/QoEdit.so"_s);
    XCommandWnd* plugin = loaded->Window();
    // The starter is the main program, which the plug-in must not start.
    plugin->StopTimer(WindowTimer::AutoStart);

    QTimer queue;
    QObject::connect(&queue, &QTimer::timeout, [&host] { host.editor.RunQueued(); });
    queue.start(kQueueMs);
    Post(starter, {cad_peer::kReady, ToNumber(plugin->Frame().Token())});
    const int code = application.exec();
    host.editor.Plugins().UnloadAll();
    return code;
}
