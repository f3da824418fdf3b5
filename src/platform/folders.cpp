#include "platform/folders.h"

#include "platform/files.h"
#include "platform/strings.h"

#include <QDir>
#include <QFileInfo>

namespace kestrane {
namespace {

QFileInfoList ListEntries(const QString& folder, QDir::Filters kinds, const QStringList& patterns = {})
{
    return QDir(folder).entryInfoList(patterns, kinds | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

/// Only '*' and '?' are wildcards; Qt would also read brackets, which drawing names often hold.
QString ToNameFilter(QString pattern)
{
    return pattern == u"*.*" ? u"*"_s : pattern.replace(u'[', u"[[]"_s);
}

/// Without a trailing separator, which would make the system follow a link.
QFileInfo EntryAt(QString path)
{
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u"/.")))
        path.chop(1);
    return QFileInfo(path);
}

} // namespace

bool EnsureFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

bool CreateFolderPath(const QString& path)
{
    return !FolderExists(path) && EnsureFolder(path);
}

QStringList FindFilesInFolder(const QString& folder, const QString& pattern, bool descend)
{
    if (folder.isEmpty())
        return {};
    const QFileInfoList matches = pattern == u"<>"
                                      ? ListEntries(folder, QDir::Dirs)
                                      : ListEntries(folder, QDir::Files, {ToNameFilter(pattern)});
    QStringList paths;
    for (const QFileInfo& match : matches)
        paths.append(match.filePath());
    if (descend) {
        for (const QFileInfo& subFolder : ListEntries(folder, QDir::Dirs | QDir::NoSymLinks))
            paths.append(FindFilesInFolder(subFolder.filePath(), pattern, descend));
    }
    return paths;
}

bool DeletePath(const QString& path, Deletion deletion)
{
    if (path.isEmpty())
        return false;
    const QFileInfo entry = EntryAt(path);
    if (!entry.isSymLink() && !ClearReadOnly(entry.filePath()))
        return false;
    if (deletion == Deletion::Recycle)
        return QFile::moveToTrash(entry.filePath());
    return entry.isDir() && !entry.isSymLink() ? QDir().rmdir(entry.filePath())
                                               : QFile::remove(entry.filePath());
}

bool EmptyFolder(const QString& folder, Deletion deletion)
{
    const QFileInfo top = EntryAt(folder);
    if (folder.isEmpty() || !top.isDir() || top.isSymLink() || top.canonicalFilePath() == QDir::rootPath())
        return false;
    ClearReadOnly(folder);
    bool emptied = true;
    for (const QFileInfo& entry : ListEntries(folder, QDir::AllEntries | QDir::System)) {
        const bool isFolder = entry.isDir() && !entry.isSymLink();
        emptied &=
            isFolder ? DeleteFolder(entry.filePath(), deletion) : DeletePath(entry.filePath(), deletion);
    }
    return emptied;
}

bool DeleteFolder(const QString& folder, Deletion deletion)
{
    return (EntryAt(folder).isSymLink() || EmptyFolder(folder, deletion)) && DeletePath(folder);
}

} // namespace kestrane
