/// Paths that a client names, read inside one folder of the server: a path never leaves its folder,
/// whatever it spells or whatever links lie on its way.
#pragma once

#include <QString>

#include <optional>

namespace kestrane::projectserver {

/// The longest file or folder name that the store keeps, in bytes of UTF-8.
inline constexpr qsizetype kMaxNameBytes = 255;

/// Whether a client's relative path reads as names joined by "/": no absolute path, no "\", no empty name,
/// no "." or ".." (also percent-encoded), no name over `kMaxNameBytes`, and none of the signs a folder name
/// may not hold, control characters and those that turn the direction of text among them.
bool IsSafeRelativePath(QStringView path);

/// The absolute path of `relative` below `root`, or nothing when the path is not safe or when the part of it
/// that exists resolves, after its symbolic links, outside the root. An empty `relative` names the root.
std::optional<QString> ResolveInFolder(const QString& root, QStringView relative);

/// The same for the entry itself that `relative` names: the folders on its way resolved, its last name as
/// it stands, so that a link there is the link, whatever it points to or whether its target is.
std::optional<QString> ResolveEntryInFolder(const QString& root, QStringView relative);

/// Whether an entry stands at the path, a link as the link.
bool EntryExists(const QString& path);
/// Whether two paths name one entry, links as themselves (as a change of letter case may on some disks).
bool SameEntry(const QString& first, const QString& second);

} // namespace kestrane::projectserver
