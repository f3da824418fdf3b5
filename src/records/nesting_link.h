/// What the main program and the nesting program agree on: the start argument, one file and one message.
#pragma once

#include "platform/messenger.h"

#include <optional>

namespace kestrane {

/// "@time;host;Nest". `host` is the drawing host's endpoint, of which the main program's is a child.
QString MakeNestingArgument(EndpointToken host);
/// The host that the argument names; nothing when it has not that form.
std::optional<EndpointToken> ParseNestingArgument(const QString& argument);

/// Carries the bar lists to the nesting program, and the table to be drawn back from it.
QString GetNestingExchangePath(EndpointToken host);

/// The text of the copy-data message with which the nesting program calls the main program.
/// Its wParam is `kNestingEnded`, or anything else when the exchange file holds a table to draw.
inline constexpr QStringView kNestingWord = u"Mollivar";
inline constexpr qint64 kNestingEnded = 0;
inline constexpr qint64 kNestingTableReady = 1;

} // namespace kestrane
