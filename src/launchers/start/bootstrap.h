/// The start program: it opens a document with the desktop, or starts the main program or the plug-in
/// launcher from its own folder, and ends at once.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr QStringView kMainProgramName = u"Kestrane";
inline constexpr QStringView kPluginLauncherName = u"QoEditLauncher";
/// Exactly this word, in this case, starts the plug-in launcher.
inline constexpr QStringView kLauncherKeyword = u"@qtv";
/// A leading '&' hands the rest to the desktop.
inline constexpr QChar kDocumentMark = u'&';

/// Acts on `argumentText` with the programs of `programFolder`. Nothing is reported: a program that
/// cannot start says so itself, and the desktop says when it has nothing for a document.
void RunBootstrap(const QString& argumentText, const QString& programFolder);

} // namespace kestrane
