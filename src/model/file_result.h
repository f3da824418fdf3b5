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

    bool IsOk() const { return status == FileStatus::Ok; }
    explicit operator bool() const { return IsOk(); }
};

/// The user's words for a failure, with the file name; empty for success.
QString DescribeFileResult(const FileResult& result);

} // namespace kestrane
