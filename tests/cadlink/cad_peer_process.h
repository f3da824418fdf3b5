/// The drawing host with its plug-in in a process of its own, and this process as the main program.
#pragma once

#include "cad_peer/cad_peer.h"
#include "cadlink/cad_link.h"
#include "platform/messenger.h"
#include "platform/strings.h"
#include "records/program_message.h"
#include "support/harness/paths.h"

#include <QProcess>
#include <QTest>

#include <functional>
#include <optional>

namespace kestrane::test {

inline constexpr int kPeerPatienceMs = 60'000;
/// This process is the main program; the drawing host with its plug-in runs in another one.
class CadPeer {
public:
    explicit CadPeer(const char* action)
    {
        process_.start(ProgramPath(u"cad_peer"_s),
                       {QString::number(ToNumber(starter_.Token())), QString::fromLatin1(action)});
        if (!QTest::qWaitFor([this] { return frame_ != EndpointToken::None; }, kPeerPatienceMs))
            qFatal("The drawing host did not start.");
        program_.emplace(EndpointInfo{.title = u"Test [Kestrane]"_s, .parent = frame_},
                         [this](const PeerMessage& message) { return Receive(message); });
        link.SetOwnWnd(program_->Token());
        link.Bind(frame_, BindMode::Quiet);
    }

    ~CadPeer()
    {
        program_.reset();
        process_.kill();
        process_.waitForFinished();
    }

    /// Runs `step` while the host waits in its command, by the real round trip.
    bool InCommand(const std::function<void()>& step)
    {
        bool ran = false;
        if (!link.RunCommandInCad(nullptr, [&] {
                step();
                ran = true;
            }))
            return false;
        return QTest::qWaitFor([&] { return ran; }, kPeerPatienceMs);
    }

    bool HasEnded() { return process_.waitForFinished(kPeerPatienceMs); }

    UcCadLink link;

private:
    qint64 Receive(const PeerMessage& message)
    {
        if (message.id == static_cast<int>(ProgramMessage::Link) &&
            message.lParam == static_cast<qint64>(LinkNotice::CallBack)) {
            link.RunDeferredCommand();
            return 1;
        }
        return 0;
    }

    EndpointToken frame_ = EndpointToken::None;
    Endpoint starter_{{u"Starter"_s}, [this](const PeerMessage& message) -> qint64 {
                          if (message.id == cad_peer::kReady)
                              frame_ = EndpointToken{message.wParam};
                          return 0;
                      }};
    std::optional<Endpoint> program_;
    QProcess process_;
};

} // namespace kestrane::test
