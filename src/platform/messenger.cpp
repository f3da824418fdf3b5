/*
 * Ties each `Endpoint` to two places, its handler in the `MessageRouter` and its published info in
 * the endpoint directory, and passes the free functions on to the router.
 */
#include "platform/messenger.h"

#include "platform/endpoint_directory.h"
#include "platform/files.h"
#include "platform/message_router.h"

namespace kestrane {

// The token must exist before `SetInfo`, which publishes under it.
Endpoint::Endpoint(EndpointInfo info, Handler handler) : token_(MessageRouter::Get().Add(std::move(handler)))
{
    SetInfo(std::move(info));
}

Endpoint::~Endpoint()
{
    MessageRouter::Get().Remove(token_);
    WithdrawEndpoint(token_);
}

void Endpoint::SetInfo(EndpointInfo info)
{
    info_ = std::move(info);
    if (!PublishEndpoint(token_, info_))
        qWarning("Other programs will not find this one: its private temporary folder cannot be written.");
}

std::optional<qint64> Send(EndpointToken to, const PeerMessage& message)
{
    return MessageRouter::Get().Send(to, message, QDeadlineTimer::Forever);
}

std::optional<qint64> SendWithin(EndpointToken to, const PeerMessage& message,
                                 std::chrono::milliseconds limit)
{
    return MessageRouter::Get().Send(to, message, QDeadlineTimer(limit));
}

bool Post(EndpointToken to, const PeerMessage& message)
{
    // The check comes first because the router's own `Post` accepts a message for a local endpoint
    // that no longer exists.
    return IsEndpointAlive(to) && MessageRouter::Get().Post(to, message);
}

bool IsEndpointAlive(EndpointToken token)
{
    MessageRouter& router = MessageRouter::Get();
    // For another process `CanReach` vouches only for the process, so the endpoint's folder must
    // show that this endpoint is still there.
    return router.CanReach(token) && (router.IsLocal(token) || FolderExists(GetEndpointFolder(token)));
}

} // namespace kestrane
