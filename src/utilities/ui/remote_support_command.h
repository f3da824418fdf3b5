/// "원격제어": starts the remote-support tool, fetching it first when the installation names where from.
#pragma once

#include "core/tool_settings.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace kestrane {

class UcCadLink;

/// Fetches `address` into `path`; false when nothing arrived.
using ToolDownload = std::function<bool(const QUrl& address, const QString& path)>;

/// The configured tool, else the one in the program folder's "patch" folder.
QString RemoteSupportPath(const ToolSettings& tools, const QString& programFolder);

/// A download is kept and started only when its SHA-256 is the configured one; without a digest or an
/// address a missing tool is only named.
void RemoteSupport(UcCadLink& link, const ToolSettings& tools, const QString& programFolder,
                   const ToolDownload& download);

} // namespace kestrane
