#include "projectserver/upload_writer.h"

#include "projectserver/write_failure.h"

#include <QFileInfo>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

constexpr mode_t kPrivateFile = 0600;

Answer Received(qint64 id, qint64 bytes)
{
    Answer answer;
    answer.id = id;
    answer.text = QString::number(bytes);
    return answer;
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// Nothing once the file's bytes are on the disk.
std::error_code SyncFile(QFile& file)
{
    if (!file.flush())
        return std::make_error_code(std::errc::io_error);
    return ::fsync(file.handle()) == 0 ? std::error_code() : LastError();
}

std::error_code SyncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return LastError();
    const std::error_code synced = ::fsync(descriptor) == 0 ? std::error_code() : LastError();
    ::close(descriptor);
    return synced;
}

/// The part file, opened for writing at its end, or afresh for a first chunk; never through a link.
int OpenPart(const QByteArray& part, bool afresh)
{
    if (!afresh)
        return ::open(part.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    // Whatever stands at the part's name that is no file of ours goes, a link as the link itself.
    struct stat standing {};
    if (::lstat(part.constData(), &standing) == 0 && !S_ISREG(standing.st_mode))
        ::unlink(part.constData());
    return ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
}

} // namespace

UploadWriter::UploadWriter(const QString& target, qint64 offset, qint64 total, Done done)
    : target_(target), partName_(target + kUploadSuffix.toString()), offset_(offset), total_(total),
      done_(std::move(done))
{
}

UploadWriter::~UploadWriter()
{
    part_.close();
    if (done_)
        done_(left_);
}

std::unique_ptr<UploadWriter> UploadWriter::Open(const QString& target, qint64 offset, qint64 total, Done done,
                                                 Answer& refusal)
{
    std::unique_ptr<UploadWriter> writer(new UploadWriter(target, offset, total, std::move(done)));
    if (const std::optional<Answer> failed = MakeFolders(QFileInfo(target).path())) {
        refusal = *failed;
        return nullptr;
    }
    const QString& partName = writer->partName_;
    const int descriptor = OpenPart(QFile::encodeName(partName), offset == 0);
    if (descriptor < 0 && errno == ELOOP) {
        // A link where the part should be holds nothing of the upload, which starts over.
        refusal = Answer::Failure(ServerError::BadRequest, u"the upload holds 0 bytes"_s);
        return nullptr;
    }
    if (descriptor < 0 || !writer->part_.open(descriptor, QIODevice::WriteOnly | QIODevice::Append,
                                              QFileDevice::AutoCloseHandle)) {
        const std::error_code cause = LastError();
        if (descriptor >= 0)
            ::close(descriptor);
        refusal = FailedWrite(u"opening %1"_s.arg(partName), cause);
        return nullptr;
    }
    // A chunk continues exactly where the last one ended; any other ends the upload, and the client starts
    // over.
    if (writer->part_.size() != offset) {
        refusal = writer->Abandon(
            Answer::Failure(ServerError::BadRequest, u"the upload holds %1 bytes"_s.arg(writer->part_.size())));
        return nullptr;
    }
    writer->left_ = UploadLeft::Part;
    return writer;
}

bool UploadWriter::Append(QByteArrayView bytes)
{
    if (failure_)
        return false;
    if (written_ + bytes.size() > total_ - offset_) {
        failure_ = Answer::Failure(ServerError::BadRequest, u"the chunk goes beyond the announced size"_s);
        return false;
    }
    if (part_.write(bytes.data(), bytes.size()) != bytes.size()) {
        failure_ = FailedWrite(u"writing %1"_s.arg(partName_), part_);
        return false;
    }
    written_ += bytes.size();
    return true;
}

Answer UploadWriter::Finish(bool whole)
{
    if (!failure_ && !whole)
        failure_ = Answer::Failure(ServerError::BadRequest, u"the chunk broke off"_s);
    if (!failure_ && !part_.flush())
        failure_ = FailedWrite(u"writing %1"_s.arg(partName_), part_);
    if (failure_)
        return Abandon(*failure_);
    const qint64 received = part_.size();
    if (received < total_)
        return Received(0, received);
    const Answer completed = Complete();
    return completed.IsOk() ? completed : Abandon(completed);
}

Answer UploadWriter::Abandon(Answer failure)
{
    part_.close();
    // Nothing but the part itself is removed: the name was opened without following a link.
    QFile::remove(partName_);
    left_ = UploadLeft::Nothing;
    return failure;
}

Answer UploadWriter::Complete()
{
    const qint64 received = part_.size();
    // Acknowledged is on the disk: the bytes, then the name, then the folder that holds the name.
    if (const std::error_code synced = SyncFile(part_))
        return FailedWrite(u"syncing %1"_s.arg(partName_), synced);
    part_.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partName_).toStdString(),
                            QFile::encodeName(target_).toStdString(), error);
    if (error)
        return FailedWrite(u"renaming %1 into place"_s.arg(partName_), error);
    left_ = UploadLeft::Nothing;
    if (const std::error_code synced = SyncFolder(QFileInfo(target_).path()))
        return FailedWrite(u"syncing the folder of %1"_s.arg(target_), synced);
    return Received(QFileInfo(target_).size(), received);
}

} // namespace kestrane::projectserver
