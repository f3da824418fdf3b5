/// The names of the notes that the main program and the plug-in leave for the launcher, and the launcher
/// reads, in the user's private folder.
#pragma once

#include <QString>

namespace kestrane {

/// The program or host window that a start is for.
inline const QString kStartNoteName = QStringLiteral("Qtv.start");
/// The installer that the launcher runs once the programs have ended.
inline const QString kUpdateNoteName = QStringLiteral("Qtv.update");

} // namespace kestrane
