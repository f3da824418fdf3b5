/// Whole-file reading, and writing that never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace kestrane {

/// Whether a write waits until its file is on the disk. What users keep does. A file that only carries
/// data to another process, which reads it once and deletes it, need not: a crash loses it together with
/// the request that named it, and no reader sees it before it is whole either way.
enum class Durability {
    Synced,
    HandOver,
    /// A hand-over under a new name that no reader learns before it is whole: written in its place, as a
    /// new file that only its owner may read, and refused where a file has that name already.
    HandOverNew,
};

/// Writes under a temporary name, checks, and renames. On failure the old file is as it was.
[[nodiscard]] bool WriteFileSafely(const QString& path, QByteArrayView bytes,
                                   Durability durability = Durability::Synced);

/// The same for content that is produced piece by piece; `write` answers false to give up. It is given the
/// new file open for reading too, that it may go back over what it wrote.
[[nodiscard]] bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                                   Durability durability = Durability::Synced);

/// Replaces `to` by a copy of `from`, with the same guarantee.
[[nodiscard]] bool CopyFileSafely(const QString& from, const QString& to);

/// Nothing when the file cannot be opened or read to its end.
std::optional<QByteArray> ReadWholeFile(const QString& path);

} // namespace kestrane
