/// The messenger's test partner as a real process, with the endpoint that started it.
#pragma once

#include "peer/peer_messages.h"
#include "platform/messenger.h"
#include "platform/strings.h"
#include "support/harness/paths.h"

#include <QProcess>
#include <QTest>

namespace kestrane {

// The constructor passes the token of own to the partner and runs the event loop until kReady has
// filled token, so a finished object can be used at once. Since own is declared last, the members
// its callback uses exist before it and outlive it.
struct PeerProcess {
    PeerProcess()
    {
        constexpr int kPatienceMs = 60'000;
        process.start(test::ProgramPath(u"messenger_peer"_s), {QString::number(ToNumber(own.Token()))});
        if (!QTest::qWaitFor([this] { return token != EndpointToken::None; }, kPatienceMs))
            qFatal("The test partner did not start.");
    }

    ~PeerProcess()
    {
        process.kill();
        process.waitForFinished();
    }

    Endpoint::Handler handler;
    EndpointToken token = EndpointToken::None;
    QProcess process;
    Endpoint own{{u"Test"_s}, [this](const PeerMessage& message) -> qint64 {
                     // Taken here because tests set handler only after construction.
                     if (message.id != peer::kReady)
                         return handler(message);
                     token = EndpointToken{message.wParam};
                     return 0;
                 }};
};

} // namespace kestrane
