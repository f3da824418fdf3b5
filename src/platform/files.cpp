#include "platform/files.h"

#include "platform/strings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrane {
namespace {

constexpr int kMaxBackupNumber = 999;

/// The stored spelling of `name` in the folder `prefix`, which is empty or ends with a separator.
std::optional<QString> FindEntry(const QString& prefix, const QString& name)
{
    if (name.isEmpty() || QFileInfo::exists(prefix + name))
        return name;
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& entry : QDir(prefix).entryList(filter, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

} // namespace

QString WithForwardSlashes(QString path)
{
    return path.replace(u'\\', u'/');
}

bool FileExists(const QString& path)
{
    const bool trailing = path.size() > 1 && path.endsWith(u'/');
    return QFileInfo::exists(trailing ? path.chopped(1) : path);
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    const QFileInfo entry(path);
    const QString name = entry.fileName();
    if (folder.isEmpty() || name.isEmpty() || name == u"." || name == u"..")
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString parent = QFileInfo(entry.path()).canonicalFilePath();
    if (root.isEmpty() || parent.isEmpty())
        return false;
    return parent == root || parent.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

std::optional<QString> GetTrueCasePath(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QString found;
    for (const QString& name : path.split(u'/')) {
        const std::optional<QString> stored = FindEntry(found, name);
        if (!stored)
            return std::nullopt;
        found += *stored + u'/';
    }
    return found.chopped(1);
}

std::optional<QFileInfo> FindFileExact(const QString& path)
{
    const std::optional<QString> stored = GetTrueCasePath(path);
    return stored ? std::optional(QFileInfo(*stored)) : std::nullopt;
}

std::optional<qint64> GetFileTimeByKind(const QString& path, FileTime kind)
{
    const std::optional<QFileInfo> file = FindFileExact(path);
    if (!file)
        return std::nullopt;
    if (kind == FileTime::Access)
        return file->lastRead().toSecsSinceEpoch();
    // Not every file system records the creation.
    if (kind == FileTime::Creation && file->birthTime().isValid())
        return file->birthTime().toSecsSinceEpoch();
    return file->lastModified().toSecsSinceEpoch();
}

std::optional<qint64> GetFileWriteTime(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    return file.lastModified().toSecsSinceEpoch();
}

bool SetFileWriteTime(const QString& path, qint64 time)
{
    const timespec accessAndWrite[] = {{0, UTIME_OMIT}, {time, 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), accessAndWrite, 0) == 0;
}

qint64 GetFileSize64(const QString& path)
{
    const std::optional<QFileInfo> file = FindFileExact(path);
    return file && file->isFile() ? file->size() : 0;
}

bool IsFileLocked(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;
    // Programs use either kind of lock, and neither sees the other.
    return flock(file.handle(), LOCK_EX | LOCK_NB) != 0 || lockf(file.handle(), F_TEST, 0) != 0;
}

void KeepNewFilesPrivate()
{
    umask(S_IRWXG | S_IRWXO);
}

bool ClearReadOnly(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    return file.permissions().testFlag(QFile::WriteOwner) ||
           QFile::setPermissions(path, file.permissions() | QFile::WriteOwner);
}

QString MakeBackupPath(const QString& path, const QString& tag, bool deleteOld)
{
    if (!FileExists(path))
        return path;
    const QFileInfo file(QDir::cleanPath(path));
    for (int number = 0; number <= kMaxBackupNumber; ++number) {
        const QString prefix = number == 0 ? tag : tag + QString::number(number);
        const QString candidate = u"%1/%2_%3"_s.arg(file.path(), prefix, file.fileName());
        if (!FileExists(candidate) || (deleteOld && number > 0 && QFile::remove(candidate)))
            return candidate;
    }
    return path;
}

} // namespace kestrane
