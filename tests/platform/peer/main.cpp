/*
 * Plays the other side of the messenger tests as a program of its own. It takes the starter's
 * token from the command line, opens an endpoint beneath it, posts kReady with its own token and
 * then serves requests from the event loop.
 */
#include "peer_messages.h"
#include "platform/messenger.h"
#include "platform/shared_page.h"
#include "platform/strings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdlib>

using namespace kestrane;

namespace {

qint64 Serve(EndpointToken self, const PeerMessage& message)
{
    constexpr int kLongerThanAnyTestSeconds = 600;
    const EndpointToken sender{message.wParam};
    switch (message.id) {
    case peer::kCountDown:
        return message.lParam == 0
                   ? 0
                   : 1 + Send(sender, {message.id, ToNumber(self), message.lParam - 1}).value();
    case peer::kPostBack:
        return Post(sender, {peer::kEcho, 0, message.lParam, message.text});
    case peer::kHang:
        // The sender's handler runs first and may end this process. If it only answers, the sleep
        // blocks the event loop and the first caller gets nothing.
        Send(sender, {peer::kHang});
        QThread::sleep(kLongerThanAnyTestSeconds);
        return 0;
    case peer::kDawdle:
        // Posted before the sleep, so that it arrives while the caller still waits.
        if (sender != EndpointToken::None)
            Post(sender, {peer::kEcho, 0, message.lParam});
        if (!message.text.isEmpty())
            QProcess::execute(u"xdotool"_s, message.text.split(u' '));
        QThread::msleep(message.lParam);
        return message.lParam;
    case peer::kDieAfter:
        QThread::msleep(message.lParam);
        // Ends without destructors or exit handlers, so the endpoint gets no chance to tidy up.
        std::_Exit(1);
    case peer::kShout: {
        const auto page = SharedPage::Open(self);
        return page->Bytes()[0] = static_cast<char>(std::toupper(page->Bytes()[0]));
    }
    default:
        return message.lParam + message.text.size();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const EndpointToken starter{application.arguments().value(1).toLongLong()};
    const Endpoint endpoint({u"Test Peer"_s, starter}, [&endpoint](const PeerMessage& message) {
        return Serve(endpoint.Token(), message);
    });
    Post(starter, {peer::kReady, ToNumber(endpoint.Token())});
    return application.exec();
}
