/// The messages that the programs exchange, and the titles by which they find each other.
#pragma once

#include "platform/messenger.h"
#include "records/link_request.h"

namespace kestrane {

enum class ProgramMessage : int {
    Probe = 0,     ///< Does nothing; its answer shows that the receiver is responsive.
    Close = 16,    ///< Asks a program to close.
    CopyData = 74, ///< A text, with a `CopyDataKind` in lParam.
    RestartProgram = 1121,
    QueryLogin = 1122,
    FunctionKey = 1123,  ///< lParam is the key.
    DockState = 1124,    ///< lParam is 1 for docked, 0 for floating.
    Attach = 1125,       ///< To the program: the host's window. To the plug-in: its auto-start flag.
    Link = 1126,         ///< wParam is the sender, lParam a `LinkRequest` or a `LinkNotice`.
    Command = 1127,      ///< A numbered command (wParam `kValueMark`), or the request that just ended.
    DrawingEvent = 1129, ///< lParam is a `DrawingEvent`.
};

enum class CopyDataKind : int { Word = 0, CancelAndType = 100, Type = 101 };
enum class DrawingEvent : int { PluginUnloaded = 2, Loaded = 3, Saving = 9, Activated = 100 };

/// In wParam in place of the sender: lParam then carries a plain value.
inline constexpr qint64 kValueMark = 100;

inline constexpr QStringView kRequestWindowTitle = u"COPY_DATA_WND";
inline constexpr QStringView kProgramTitleSuffix = u"[Kestrane]";

PeerMessage MakeMessage(ProgramMessage id, qint64 wParam = 0, qint64 lParam = 0);
PeerMessage MakeMessage(EndpointToken sender, LinkRequest request);
PeerMessage MakeMessage(EndpointToken sender, LinkNotice notice);

/// The receiver's answer; nothing when it is gone.
std::optional<qint64> SendCopyDataText(EndpointToken to, const QString& text,
                                       CopyDataKind kind = CopyDataKind::Word);

} // namespace kestrane
