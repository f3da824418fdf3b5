/*
 * Saves and loads a typed buffer as one whole file and checks the sizes and the header found in
 * it. A save makes the folder, copies the old file aside and only then replaces it, and each step
 * must succeed before the next.
 */
#include "model/model_file.h"

#include "platform/safe_file.h"
#include "records/typed_reader.h"

#include <QDir>
#include <QFileInfo>

namespace kestrane {

bool WriteModelFile(const QString& path, const UcTypedBuffer& content)
{
    return ReplaceModelFile(path, content.Serialize());
}

bool ReplaceModelFile(const QString& path, QByteArrayView bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A first save has no old file, so it goes on without a backup.
    if (QFileInfo::exists(path) && !CopyFileSafely(path, path + kBackupSuffix.toString()))
        return false;
    return WriteFileSafely(path, bytes);
}

FileResult ReadModelFile(const QString& path, UcTypedBuffer& content)
{
    content.ClearItems();
    FileResult result{.path = path};
    const std::optional<QByteArray> block = ReadWholeFile(path);
    if (!block) {
        result.status = QFileInfo::exists(path) ? FileStatus::Damaged : FileStatus::Missing;
        return result;
    }
    if (!content.Parse(*block)) {
        // A failed parse may leave items behind; the caller must find none.
        content.ClearItems();
        result.status = FileStatus::Damaged;
    }
    return result;
}

std::optional<int> ReadCountedBlockSize(TypedReader& in)
{
    const int size = in.ReadInt();
    // With 5 items left, a stored size of 0 or 5 passes, while 6 or -1 fails the reader.
    if (in.IsOk() && size >= 0 && size <= in.GetItemsLeft())
        return size;
    in.Fail();
    return std::nullopt;
}

FileStatus CheckFileHeader(const UcTypedBuffer& content, QStringView tag, int version)
{
    const std::optional<QString> text = content.GetString(0);
    const std::optional<int> stored = content.GetInt(1);
    // Without the tag, an empty buffer counts as damaged and one with other content as foreign.
    if (!text || *text != tag)
        return content.GetItemCount() == 0 ? FileStatus::Damaged : FileStatus::Foreign;
    if (!stored || *stored < 1)
        return FileStatus::Damaged;
    // For a reader of version 2, a stored 3 is newer, and 1 and 2 are fine.
    return *stored > version ? FileStatus::Newer : FileStatus::Ok;
}

} // namespace kestrane
