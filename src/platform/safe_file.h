/// Whole-file reading, and writing that never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace kestrane {

/// Writes under a temporary name, checks, and renames. On failure the old file is as it was.
[[nodiscard]] bool WriteFileSafely(const QString& path, QByteArrayView bytes);

/// The same for content that is produced piece by piece; `write` answers false to give up.
[[nodiscard]] bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);

/// Replaces `to` by a copy of `from`, with the same guarantee.
[[nodiscard]] bool CopyFileSafely(const QString& from, const QString& to);

/// Nothing when the file cannot be opened or read to its end.
std::optional<QByteArray> ReadWholeFile(const QString& path);

} // namespace kestrane
