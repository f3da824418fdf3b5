/// Numbered messages between the programs of one user, and with the same calls inside one program.
/// Everything here belongs to the user-interface thread.
#pragma once

#include "platform/endpoint_token.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace kestrane {

struct PeerMessage {
    int id = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    QString text{};
};

/// What other programs can learn about an endpoint, even while its own program is busy.
struct EndpointInfo {
    QString title{};
    EndpointToken parent = EndpointToken::None; ///< Keeps the endpoints of two hosts apart.
    qint64 nativeWindow = 0;                    ///< For docking into or raising the window behind it.
    bool visible = false;
    bool enabled = true;
};

/// Asks the program behind a window's endpoint to restore its window and bring it to the front.
inline constexpr int kRaiseWindowMessage = 1130;

/// Receives messages for as long as it lives.
class Endpoint {
public:
    /// Its result is the answer to a sent message.
    using Handler = std::function<qint64(const PeerMessage&)>;

    Endpoint(EndpointInfo info, Handler handler);
    ~Endpoint();
    Endpoint(const Endpoint&) = delete;
    Endpoint& operator=(const Endpoint&) = delete;

    EndpointToken Token() const { return token_; }
    const EndpointInfo& Info() const { return info_; }
    void SetInfo(EndpointInfo info);

private:
    EndpointToken token_;
    EndpointInfo info_;
};

/// Waits for the answer, and meanwhile serves what is sent to this program, to any depth. A wait that
/// lasts repaints this program's windows; the user's input, timers and posted messages wait for its end.
/// Nothing when the endpoint is gone or its program dies, and when a window's paint calls while this
/// program waits, which would reach the other side in the middle of the call.
std::optional<qint64> Send(EndpointToken to, const PeerMessage& message);

/// The same, but gives up after `limit`; `IsEndpointAlive` then tells a silent peer from a dead one.
std::optional<qint64> SendWithin(EndpointToken to, const PeerMessage& message,
                                 std::chrono::milliseconds limit);

/// Queues the message for the receiver's event loop. False when the endpoint is gone.
bool Post(EndpointToken to, const PeerMessage& message);

/// Does not wait for the endpoint's program.
bool IsEndpointAlive(EndpointToken token);

} // namespace kestrane
