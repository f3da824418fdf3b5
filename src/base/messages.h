/// The table of the messages that the program shows to the user.
#pragma once

#include "base/message_id.h"
#include "base/text_format.h"

#include <QString>

namespace kestrane {

/// A message's number raised by this stands for its prompt form.
inline constexpr int kPromptFormOffset = 9999;

QString GetMessageText(Message message);
/// For numbers that are stored or sent. One without a message gives an empty text.
QString GetMessageText(int number);
/// The text as a prompt of the drawing's command line: with "\n>> " in front, unless it starts so already.
QString GetPromptText(Message message);

/// The text with its %s and %d filled in.
template <class... Arguments>
QString FormatMessageText(Message message, const Arguments&... arguments)
{
    return FormatText(GetMessageText(message), arguments...);
}

} // namespace kestrane
