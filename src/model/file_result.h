/// What loading or saving a model file came to, for the caller to tell the user.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrane {

enum class FileStatus {
    Ok,
    Missing,
    /// Malformed or truncated.
    Damaged,
    /// Written by a newer version of the program.
    Newer,
    /// Another kind of file, or another building's.
    Foreign,
    WriteFailed,
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    QString path;
    /// Objects that could not be read, or that could no longer stand and were left out of a save.
    QStringList dropped;
    /// Objects read whole that the user must look at again, each told with what to do.
    QStringList notices;

    bool IsOk() const { return status == FileStatus::Ok; }
    /// Whether something was left out or must be looked at, for a file that was read or saved.
    bool NeedsTelling() const { return !dropped.isEmpty() || !notices.isEmpty(); }
    explicit operator bool() const { return IsOk(); }
};

/// The user's words for a failure, with the file name; empty for success.
QString DescribeFileResult(const FileResult& result);

} // namespace kestrane
