#include "records/program_message.h"

namespace kestrane {

PeerMessage MakeMessage(ProgramMessage id, qint64 wParam, qint64 lParam)
{
    return {static_cast<int>(id), wParam, lParam};
}

PeerMessage MakeMessage(EndpointToken sender, LinkRequest request)
{
    return MakeMessage(ProgramMessage::Link, ToNumber(sender), static_cast<int>(request));
}

PeerMessage MakeMessage(EndpointToken sender, LinkNotice notice)
{
    return MakeMessage(ProgramMessage::Link, ToNumber(sender), static_cast<int>(notice));
}

std::optional<qint64> SendCopyDataText(EndpointToken to, const QString& text, CopyDataKind kind)
{
    return Send(to, {static_cast<int>(ProgramMessage::CopyData), 0, static_cast<int>(kind), text});
}

} // namespace kestrane
