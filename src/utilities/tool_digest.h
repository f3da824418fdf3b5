/// Whether a downloaded program is the one the installation expects, by its SHA-256.
#pragma once

#include <QString>

namespace kestrane {

/// True when the file's SHA-256 equals `expectedHex` (any letter case, blanks around it ignored); false
/// for an unreadable file or an empty digest.
bool HasSha256(const QString& path, const QString& expectedHex);

} // namespace kestrane
