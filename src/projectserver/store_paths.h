/// Paths that a client names, read inside one folder of the server: a path never leaves its folder,
/// whatever it spells or whatever links lie on its way.
#pragma once

#include <QString>

#include <optional>

namespace kestrane::projectserver {

/// Whether a client's relative path reads as names joined by "/": no absolute path, no "\", no NUL, no
/// empty name, no "." or ".." (also percent-encoded), and none of the signs a folder name may not hold.
bool IsSafeRelativePath(QStringView path);

/// The absolute path of `relative` below `root`, or nothing when the path is not safe or when the part of it
/// that exists resolves, after its symbolic links, outside the root. An empty `relative` names the root.
std::optional<QString> ResolveInFolder(const QString& root, QStringView relative);

} // namespace kestrane::projectserver
