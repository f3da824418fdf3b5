/// The notes that the main program and the plug-in leave for the launcher in the user's private folder.
#pragma once

#include "platform/endpoint_token.h"
#include "records/launcher_notes.h"

#include <QString>

#include <optional>

namespace kestrane {

/// "Qtv.start" as read: a host window with the command text for it, or a program to start.
struct StartNote {
    EndpointToken window = EndpointToken::None;
    QString command{};
    QString program{}; ///< Set for a program; the window form leaves it empty.
};

/// The window form is "#", the window's number, '_' and the command; any other text is a program path.
StartNote ParseStartNote(const QString& text);

/// Nothing when the note is missing or unreadable.
std::optional<QString> ReadLauncherNote(QStringView name);

} // namespace kestrane
