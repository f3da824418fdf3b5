/// The host's list of plug-ins that it loads at every start, one path or file name to a line.
#pragma once

#include <QString>

namespace kestrane {

/// Names the plug-in once, at the end; other lines of up to four characters are dropped.
bool RegisterInAutoloadList(const QString& listPath, const QString& pluginPath);
/// Leaves the list as it was when no line names the plug-in.
bool UnregisterFromAutoloadList(const QString& listPath, const QString& pluginPath);

} // namespace kestrane
