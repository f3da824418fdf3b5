/// Creating, listing and deleting folders and what they hold.
#pragma once

#include <QStringList>

namespace kestrane {

enum class Deletion { Permanent, Recycle };

/// Creates every missing folder of `path`. True when the folder exists afterwards.
bool EnsureFolder(const QString& path);

/// The same, but true only when this call made the folder exist.
bool CreateFolderPath(const QString& path);

/// Full paths of the files that match `pattern` in any letter case, by name; "*.*" matches all.
/// With `descend` each sub-folder follows, depth first. The pattern "<>" lists the sub-folders instead.
QStringList FindFilesInFolder(const QString& folder, const QString& pattern, bool descend = false);

/// Deletes a file, a link or an empty folder, even when it is read-only.
bool DeletePath(const QString& path, Deletion deletion = Deletion::Permanent);

/// These two refuse an empty path and the root, and follow no link. False when something is left.
bool EmptyFolder(const QString& folder, Deletion deletion = Deletion::Permanent);
bool DeleteFolder(const QString& folder, Deletion deletion = Deletion::Permanent);

} // namespace kestrane
