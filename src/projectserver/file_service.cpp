#include "projectserver/file_service.h"

#include "projectserver/store_paths.h"
#include "projectserver/write_failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr int kMegabyteDecimals = 6;
/// A streamed chunk goes to its part file in pieces of this size.
constexpr qint64 kCopyBytes = 256 * 1024;

Answer Fail(ServerError error, const QString& message = {})
{
    return Answer::Failure(error, message);
}

Answer Ok(qint64 id = 0, const QString& text = {})
{
    Answer answer;
    answer.id = id;
    answer.text = text;
    return answer;
}

bool IsChangingCommand(FileCommand command)
{
    return command == FileCommand::Upload || command == FileCommand::MakeFolder ||
           command == FileCommand::Rename || command == FileCommand::Remove;
}

bool IsKnownCommand(int command)
{
    return command >= static_cast<int>(FileCommand::FolderSize) &&
           command <= static_cast<int>(FileCommand::Remove);
}

/// The bytes of the files below a folder, links not followed; nothing when a folder cannot be read.
std::optional<qint64> MeasureFolder(const QString& folder)
{
    std::error_code error;
    qint64 total = 0;
    std::filesystem::recursive_directory_iterator it(folder.toStdString(), error);
    if (error)
        return std::nullopt;
    for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return std::nullopt;
        if (it->is_regular_file(error) && !it->is_symlink(error))
            total += static_cast<qint64>(it->file_size(error));
        if (error)
            return std::nullopt;
    }
    return total;
}

Row EntryRow(const QFileInfo& entry)
{
    return Row{{u"NAME"_s, entry.fileName()},
               {u"SIZE"_s, entry.isDir() ? 0.0 : static_cast<double>(entry.size())},
               {u"WTIME"_s, static_cast<double>(entry.lastModified().toSecsSinceEpoch())},
               {u"FOLDER"_s, entry.isDir() ? 1 : 0}};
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

bool IsUploadName(const QString& path)
{
    return path.endsWith(kUploadSuffix);
}

/// A worker's own copy of a building file, "Building_dbf.<worker ID>", is written by that worker alone.
bool IsOthersWorkerCopy(const QString& path, qint64 workerId)
{
    static const QRegularExpression copy(u"^Building_dbf\\.(\\d+)$"_s);
    const QRegularExpressionMatch match = copy.match(QFileInfo(path).fileName());
    return match.hasMatch() && match.captured(1) != QString::number(workerId);
}

/// Whether the caller could write or remove, one by one, every file that a rename or removal of the path
/// moves: none of them another worker's copy. Links below a folder are looked at, not followed.
bool MovesOnlyOwnFiles(const QString& path, qint64 workerId)
{
    if (IsOthersWorkerCopy(path, workerId))
        return false;
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return true;
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        if (IsOthersWorkerCopy(entries.next(), workerId))
            return false;
    return true;
}

/// Whether an upload's part file, its name and the suffix, is a name that the store keeps.
bool FitsUploadName(const QString& path)
{
    return QFileInfo(path).fileName().toUtf8().size() + kUploadSuffix.size() <= kMaxNameBytes;
}

} // namespace

FileService::FileService(AgentService& agent, const ServerConfig& config) : agent_(agent), config_(config) {}

QString FileService::StoreRoot() const
{
    return config_.dataFolder + u"/files"_s;
}

FileReply FileService::Handle(const FileRequest& request)
{
    FileReply reply = Serve(request);
    if (!reply.answer.IsOk() && IsKnownCommand(request.command) &&
        IsChangingCommand(static_cast<FileCommand>(request.command)))
        LogRefusedWrite(u"file command %1 in site %2 on \"%3\""_s.arg(request.command)
                            .arg(request.site)
                            .arg(request.path),
                        reply.answer);
    return reply;
}

FileReply FileService::Serve(const FileRequest& request)
{
    ServerError error = ServerError::None;
    const std::optional<Caller> caller = agent_.OpenCaller(request.database, request.session, &error);
    if (!caller)
        return {Fail(error)};
    if (!IsKnownCommand(request.command))
        return {Fail(ServerError::UnknownCommand)};
    const auto command = static_cast<FileCommand>(request.command);
    if (command == FileCommand::FolderSize)
        return {CompanyFolderSize(*caller, request)};
    // An operator's site that no company holds keeps its files under company 0.
    const std::optional<qint64> company = agent_.CompanyOfVisibleSite(*caller, request.site);
    // The site's files are written by those who write its rows: who sees the site, guests and
    // subcontractors but reading.
    if (!company || *company < 0)
        return {Fail(ServerError::Forbidden, u"the account does not see the site"_s)};
    if (IsChangingCommand(command) && caller->IsReduced())
        return {Fail(ServerError::Forbidden, u"guests and subcontractors only read"_s)};
    if (const std::optional<Answer> failed = MakeFolders(SitePath(*company, request.site)))
        return {*failed};
    const QString siteFolder = SiteFolder(*company, request.site);
    if (siteFolder.isEmpty())
        return {Fail(ServerError::Internal)};
    const std::optional<QString> path = ResolveInFolder(siteFolder, request.path);
    if (!path || IsUploadName(*path) || (command == FileCommand::Upload && !FitsUploadName(*path)))
        return {Fail(ServerError::BadPath)};
    const bool movesEntry = command == FileCommand::Rename || command == FileCommand::Remove;
    if (IsChangingCommand(command) &&
        (movesEntry ? !MovesOnlyOwnFiles(*path, caller->id) : IsOthersWorkerCopy(*path, caller->id)))
        return {Fail(ServerError::Forbidden, u"another worker's copy"_s)};
    switch (command) {
    case FileCommand::List:
        return {List(*path)};
    case FileCommand::Upload:
        return {Upload(*path, request)};
    case FileCommand::Download:
        return Download(*path);
    case FileCommand::MakeFolder:
        return {MakeFolder(*path)};
    case FileCommand::Rename:
        return {Rename(siteFolder, *path, *caller, request)};
    case FileCommand::Remove:
        return {Remove(siteFolder, *path)};
    case FileCommand::FolderSize:
        break;
    }
    return {Fail(ServerError::UnknownCommand)};
}

QString FileService::SitePath(qint64 company, qint64 site) const
{
    return u"%1/%2/%3"_s.arg(StoreRoot()).arg(company).arg(site);
}

QString FileService::SiteFolder(qint64 company, qint64 site)
{
    // The company and site folders are the server's own: a link in their place is not followed.
    const std::optional<QString> resolved = ResolveInFolder(StoreRoot(), u"%1/%2"_s.arg(company).arg(site));
    return resolved.value_or(QString());
}

Answer FileService::CompanyFolderSize(const Caller& caller, const FileRequest& request)
{
    // The folder is the company's own by its ID alone: a path in the request is never read.
    bool ok = false;
    const qint64 company = request.data.trimmed().toLongLong(&ok);
    if (!ok || company <= 0)
        return Fail(ServerError::BadRequest);
    if (!caller.IsOperator() && caller.company != company)
        return Fail(ServerError::Forbidden);
    const QString folder = u"%1/%2"_s.arg(StoreRoot()).arg(company);
    if (!QFileInfo::exists(folder))
        return Ok(0, QString::number(0.0, 'f', kMegabyteDecimals));
    const std::optional<qint64> bytes = MeasureFolder(folder);
    if (!bytes)
        return Fail(ServerError::Internal, u"the company's folder cannot be measured"_s);
    return Ok(0, QString::number(static_cast<double>(*bytes) / kBytesPerMegabyte, 'f', kMegabyteDecimals));
}

Answer FileService::List(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.isDir())
        return Fail(ServerError::NotFound);
    Answer answer;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (!IsUploadName(entry.fileName()))
            answer.rows.push_back(EntryRow(entry));
    return answer;
}

bool FileService::BeginUpload(const QString& path)
{
    const QMutexLocker lock(&uploadsMutex_);
    if (uploading_.contains(path))
        return false;
    uploading_.insert(path);
    return true;
}

void FileService::EndUpload(const QString& path)
{
    const QMutexLocker lock(&uploadsMutex_);
    uploading_.remove(path);
}

Answer FileService::Upload(const QString& path, const FileRequest& request)
{
    if (request.total < 0 || request.offset < 0)
        return Fail(ServerError::BadRequest, u"an upload names its offset and total size"_s);
    if (request.total > config_.maxUploadBytes)
        return Fail(ServerError::TooLarge);
    // A chunk at hand is measured before anything is touched; a streamed one as it arrives.
    if (request.offset > request.total ||
        (!request.readChunk && request.chunk.size() > request.total - request.offset))
        return Fail(ServerError::BadRequest, u"the chunk goes beyond the announced size"_s);
    if (QFileInfo(path).isDir())
        return Fail(ServerError::BadPath, u"a folder of that name exists"_s);
    if (!BeginUpload(path))
        return Fail(ServerError::InUse, u"the file is being uploaded"_s);
    const auto end = qScopeGuard([&] { EndUpload(path); });
    if (const std::optional<Answer> failed = MakeFolders(QFileInfo(path).path()))
        return *failed;
    QFile part(path + kUploadSuffix.toString());
    const QIODevice::OpenMode mode =
        request.offset == 0 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    if (!part.open(mode))
        return FailedWrite(u"opening"_s, part);
    // A chunk continues exactly where the last one ended; any other is refused, and the client starts over.
    if (part.size() != request.offset)
        return Fail(ServerError::BadRequest, u"the upload holds %1 bytes"_s.arg(part.size()));
    if (const Answer appended = AppendChunk(part, request); !appended.IsOk()) {
        // What came of a chunk that broke off is taken back, so that the client may send it again.
        part.resize(request.offset);
        return appended;
    }
    const qint64 received = part.size();
    if (received < request.total)
        return Ok(0, QString::number(received));
    // Acknowledged is on the disk: the bytes, then the name, then the folder that holds the name.
    if (const std::error_code synced = SyncFile(part))
        return FailedWrite(u"syncing %1"_s.arg(part.fileName()), synced);
    part.close();
    std::error_code error;
    std::filesystem::rename(part.fileName().toStdString(), path.toStdString(), error);
    if (error)
        return FailedWrite(u"renaming %1 into place"_s.arg(part.fileName()), error);
    if (const std::error_code synced = SyncFolder(QFileInfo(path).path()))
        return FailedWrite(u"syncing the folder of %1"_s.arg(path), synced);
    return Ok(QFileInfo(path).size(), QString::number(received));
}

Answer FileService::AppendChunk(QFile& part, const FileRequest& request)
{
    const qint64 room = request.total - request.offset;
    if (!request.readChunk) {
        if (part.write(request.chunk) != request.chunk.size() || !part.flush())
            return FailedWrite(u"writing"_s, part);
        return Ok();
    }
    QByteArray buffer(kCopyBytes, Qt::Uninitialized);
    for (qint64 written = 0;;) {
        // One byte more than the room shows a chunk that goes beyond the size.
        const qint64 read =
            request.readChunk(buffer.data(), std::min<qint64>(kCopyBytes, room - written + 1));
        if (read < 0)
            return Fail(ServerError::BadRequest, u"the chunk broke off"_s);
        if (read == 0)
            return part.flush() ? Ok() : FailedWrite(u"writing"_s, part);
        written += read;
        if (written > room)
            return Fail(ServerError::BadRequest, u"the chunk goes beyond the announced size"_s);
        if (part.write(buffer.constData(), read) != read)
            return FailedWrite(u"writing"_s, part);
    }
}

int FileService::RemoveStaleUploads(qint64 quietSeconds)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-quietSeconds);
    int removed = 0;
    QDirIterator parts(StoreRoot(), {u"*"_s + kUploadSuffix.toString()}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (parts.hasNext()) {
        const QFileInfo part(parts.next());
        const QString target = part.filePath().chopped(kUploadSuffix.size());
        if (part.isSymLink() || (quietSeconds > 0 && part.lastModified() > before))
            continue;
        // An upload that is writing its part this moment keeps it.
        if (!BeginUpload(target))
            continue;
        removed += QFile::remove(part.filePath()) ? 1 : 0;
        EndUpload(target);
    }
    return removed;
}

FileReply FileService::Download(const QString& path)
{
    auto file = std::make_shared<QFile>(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly))
        return {Fail(ServerError::NotFound)};
    FileReply reply;
    reply.file = std::move(file);
    reply.isDownload = true;
    return reply;
}

Answer FileService::MakeFolder(const QString& path)
{
    if (QFileInfo(path).isFile())
        return Fail(ServerError::Duplicate);
    const std::optional<Answer> failed = MakeFolders(path);
    return failed ? *failed : Ok();
}

Answer FileService::Rename(const QString& siteFolder, const QString& path, const Caller& caller,
                           const FileRequest& request)
{
    const std::optional<QString> target = ResolveInFolder(siteFolder, QString::fromUtf8(request.data));
    if (!target || IsUploadName(*target) || path == siteFolder || *target == siteFolder)
        return Fail(ServerError::BadPath);
    if (IsOthersWorkerCopy(*target, caller.id))
        return Fail(ServerError::Forbidden, u"another worker's copy"_s);
    if (!QFileInfo::exists(path))
        return Fail(ServerError::NotFound);
    // Only a change of letter case may name the entry itself.
    if (QFileInfo::exists(*target) &&
        QFileInfo(*target).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
        return Fail(ServerError::Duplicate);
    if (target->startsWith(path + u'/'))
        return Fail(ServerError::BadPath, u"a folder cannot move into itself"_s);
    if (const std::optional<Answer> failed = MakeFolders(QFileInfo(*target).path()))
        return *failed;
    std::error_code error;
    std::filesystem::rename(path.toStdString(), target->toStdString(), error);
    return error ? FailedWrite(u"renaming %1 to %2"_s.arg(path, *target), error) : Ok();
}

Answer FileService::Remove(const QString& siteFolder, const QString& path)
{
    if (path == siteFolder)
        return Fail(ServerError::BadPath);
    const QFileInfo entry(path);
    if (!entry.exists())
        return Fail(ServerError::NotFound);
    // A folder goes with what it holds; links inside it are removed, never followed.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error);
    return error ? FailedWrite(u"removing %1"_s.arg(path), error) : Ok();
}

} // namespace kestrane::projectserver
