/// Finding files and asking about them. Times are seconds since 1970 (UTC).
#pragma once

#include <QString>

#include <optional>

class QFileInfo;

namespace kestrane {

enum class FileTime { Access, Creation, Write };

/// `path` with '/' for every '\', as paths in files from other systems need.
QString WithForwardSlashes(QString path);

/// True for a file or a folder; a trailing separator does not matter.
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

/// Whether `path` lies below `folder` once ".." and the links among its folders are resolved.
bool IsInsideFolder(const QString& path, const QString& folder);

/// `path` with each component spelled as it is stored; nothing when one does not exist in any case.
std::optional<QString> GetTrueCasePath(const QString& path);

/// The entry at `path`, whatever the case of its letters. Wildcards match only themselves.
std::optional<QFileInfo> FindFileExact(const QString& path);

std::optional<qint64> GetFileTimeByKind(const QString& path, FileTime kind);

/// Nothing when the file cannot be opened for reading.
std::optional<qint64> GetFileWriteTime(const QString& path);

/// Works for folders too.
bool SetFileWriteTime(const QString& path, qint64 time);

/// 0 when there is no such file.
qint64 GetFileSize64(const QString& path);

/// True when the file cannot be had for writing alone: in use, protected or missing.
bool IsFileLocked(const QString& path);

/// Files and folders that this process makes from now on may be read and written by its user alone.
void KeepNewFilesPrivate();

/// False when the path does not exist or stays read-only.
bool ClearReadOnly(const QString& path);

/// A free name beside an existing `path`: "tag_name", else "tag1_name" and so on. With `deleteOld`
/// the first numbered file is deleted to free its name. `path` itself when nothing is there or all fail.
QString MakeBackupPath(const QString& path, const QString& tag, bool deleteOld = false);

} // namespace kestrane
