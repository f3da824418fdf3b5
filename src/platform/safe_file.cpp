#include "platform/safe_file.h"

#include "platform/draft_file.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace kestrane {
namespace {

constexpr qint64 kCopyChunkSize = 1 << 16;
constexpr mode_t kOwnerOnlyMode = 0600;

/// Nobody knows the name yet, so nobody meets the file before it is whole; one cut short is removed.
bool WriteNewFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    const QByteArray name = QFile::encodeName(path);
    const int handle =
        open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnlyMode);
    if (handle < 0)
        return false;
    QFile file;
    const bool written =
        file.open(handle, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle) && write(file) && file.flush();
    if (!file.isOpen())
        close(handle);
    file.close();
    if (!written)
        unlink(name.constData());
    return written;
}

} // namespace

bool WriteFileSafely(const QString& path, QByteArrayView bytes, Durability durability)
{
    return WriteFileSafely(
        path,
        [bytes](QIODevice& file) {
            return bytes.isEmpty() || file.write(bytes.data(), bytes.size()) == bytes.size();
        },
        durability);
}

bool WriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write, Durability durability)
{
    if (path.isEmpty())
        return false;
    if (durability == Durability::HandOverNew)
        return WriteNewFile(path, write);
    DraftFile draft(path, durability);
    return draft.IsOpen() && write(draft.Device()) && draft.Commit();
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
