/// The temporary copy that a file is written into beside its place and then renamed over it.
#pragma once

#include "platform/safe_file.h"

#include <QFile>
#include <QString>

namespace kestrane {

/// A draft of `path`, named "NAME.XXXXXX.saving" beside it and locked while its writer runs, so that a writer
/// killed before its rename leaves a draft that the next save of the same file finds unlocked and removes.
/// A synced draft takes the permissions of the file it replaces, or those of a new file, and is on the disk
/// before its rename; a handed-over one only its owner may read.
class DraftFile {
public:
    /// Opens the draft; the leftovers of writers that no longer run are removed first.
    DraftFile(const QString& path, Durability durability);
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    /// Removes the leftover drafts of `path` of writers that no longer run; the drafts of live ones stay.
    static void RemoveLeftovers(const QString& path);

    /// Whether the draft is open for writing, and reading back what was written.
    bool IsOpen() const { return file_.isOpen(); }
    QIODevice& Device() { return file_; }
    /// Puts the written draft in the place of the file. On failure the draft is removed and the file is as
    /// it was.
    [[nodiscard]] bool Commit();

private:
    bool Open();

    QString path_;
    Durability durability_;
    QString name_;
    bool committed_ = false;
    QFile file_;
};

} // namespace kestrane
