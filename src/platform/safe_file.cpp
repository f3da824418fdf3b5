#include "platform/safe_file.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>

namespace kestrane {
namespace {

constexpr qint64 kCopyChunkSize = 1 << 16;

bool WriteSynced(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    // commit() does not notice that the last buffered bytes found no room, so flush first.
    return file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit();
}

/// Written beside its place and renamed over it, as `QSaveFile` does, but without waiting for the disk.
bool WriteHandedOver(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QTemporaryFile draft(path + QStringLiteral(".XXXXXX"));
    if (!draft.open() || !write(draft) || !draft.flush())
        return false;
    draft.close();
    std::error_code failure;
    std::filesystem::rename(draft.filesystemFileName(), QFile(path).filesystemFileName(), failure);
    if (failure)
        return false;
    draft.setAutoRemove(false);
    return true;
}

} // namespace

bool WriteFileSafely(const QString& path, QByteArrayView bytes, Durability durability)
{
    return WriteFileSafely(
        path,
        [bytes](QIODevice& file) { return bytes.isEmpty() || file.write(bytes.data(), bytes.size()) == bytes.size(); },
        durability);
}

bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write, Durability durability)
{
    if (path.isEmpty())
        return false;
    return durability == Durability::Synced ? WriteSynced(path, write) : WriteHandedOver(path, write);
}

bool CopyFileSafely(const QString& from, const QString& to)
{
    QFile source(from);
    if (from.isEmpty() || !source.open(QIODevice::ReadOnly))
        return false;
    return WriteFileSafely(to, [&source](QIODevice& target) {
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(kCopyChunkSize);
            if (chunk.isEmpty() || target.write(chunk) != chunk.size())
                return false;
        }
        return true;
    });
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace kestrane
