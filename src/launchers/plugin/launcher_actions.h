/// What the plug-in launcher does for one start: one keyword, or the install dialog.
#pragma once

#include <QString>

namespace kestrane {

/// Acts on the argument text with the plug-in of `programFolder`; returns when the action or the install
/// dialog has ended.
void RunPluginLauncher(const QString& argumentText, const QString& programFolder);

/// The host kind that the install dialog offers alone: the settings file's first line when it can be
/// read, else the argument without a leading "@"; kNoCadHost for none.
int GetPreselectedHostKind(const QString& argumentText, const QString& settingsPath);

} // namespace kestrane
