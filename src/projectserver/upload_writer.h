/// One chunk of an upload, written to its part file `NAME.kestrane-upload` beside the target as its bytes
/// arrive. The part file is opened without following links: a link at its name is never written through.
/// The chunk must start where the part file ends; the last chunk syncs it, renames it over the target and
/// syncs the folder before it is answered.
#pragma once

#include "records/server_protocol.h"

#include <QFile>

#include <functional>
#include <memory>

namespace kestrane::projectserver {

/// The name an upload grows under beside its target until its last chunk comes.
inline constexpr QStringView kUploadSuffix = u".kestrane-upload";

/// What a chunk left of its upload when its writer goes.
enum class UploadLeft : int {
    Part,   ///< a part file that awaits the next chunk
    Nothing ///< the file in place, or nothing of the upload
};

class UploadWriter {
public:
    using Done = std::function<void(UploadLeft)>;
    /// The writer of a chunk at `offset` of a file of `total` bytes, or nothing with the answer that
    /// refuses it. `done` runs when the writer goes.
    static std::unique_ptr<UploadWriter> Open(const QString& target, qint64 offset, qint64 total, Done done,
                                              protocol::Answer& refusal);
    ~UploadWriter();
    UploadWriter(const UploadWriter&) = delete;
    UploadWriter& operator=(const UploadWriter&) = delete;

    /// Appends the chunk's next bytes; false when they go beyond the announced size or do not write, which
    /// `Finish` then tells.
    bool Append(QByteArrayView bytes);
    /// The answer to the chunk. One that came whole answers the bytes received, and the last puts the file
    /// in place; one that broke off, or was refused, removes the part file.
    protocol::Answer Finish(bool whole);

private:
    UploadWriter(const QString& target, qint64 offset, qint64 total, Done done);
    protocol::Answer Complete();
    /// Removes the part file, with the answer that ended the upload.
    protocol::Answer Abandon(protocol::Answer failure);

    QString target_;
    QString partName_;
    QFile part_;
    qint64 offset_;
    qint64 total_;
    qint64 written_ = 0;
    std::optional<protocol::Answer> failure_;
    UploadLeft left_ = UploadLeft::Nothing;
    Done done_;
};

} // namespace kestrane::projectserver
