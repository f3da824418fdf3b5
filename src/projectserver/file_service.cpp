/*
 * Carries out the file commands on the folders that the store keeps for each site. Admit turns a
 * request into a caller, a site folder and a resolved path, and Serve hands these to the method of
 * the command; FolderSize skips Admit because it concerns a company, not a site. An upload claims
 * its target in uploading_ while a writer is at work, and parts_ remembers which session may
 * continue the part file between chunks. Both are guarded by uploadsMutex_, and whoever claims a
 * path must release it with EndUpload.
 */
#include "projectserver/file_service.h"

#include "projectserver/store_paths.h"
#include "projectserver/write_failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
// Six decimals keep a single byte visible: 1 / 1048576 rounds to 0.000001.
constexpr int kMegabyteDecimals = 6;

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

// Decides both what guests and subcontractors are refused and which refusals are logged. A new
// command that writes must be added here, or it would escape both.
bool IsChangingCommand(FileCommand command)
{
    return command == FileCommand::Upload || command == FileCommand::MakeFolder ||
           command == FileCommand::Rename || command == FileCommand::Remove ||
           command == FileCommand::CancelUpload;
}

// Relies on FolderSize having the lowest value and CancelUpload the highest. A command added
// outside that range would be answered as unknown.
bool IsKnownCommand(int command)
{
    return command >= static_cast<int>(FileCommand::FolderSize) &&
           command <= static_cast<int>(FileCommand::CancelUpload);
}

/// Whether the command names a file that an upload writes.
bool NamesUpload(FileCommand command)
{
    return command == FileCommand::Upload || command == FileCommand::CancelUpload;
}

/// The bytes of the files below a folder, links not followed; nothing when a folder cannot be read.
std::optional<qint64> MeasureFolder(const QString& folder)
{
    // The calls that take this error_code report a failure through it instead of throwing.
    std::error_code error;
    qint64 total = 0;
    std::filesystem::recursive_directory_iterator it(folder.toStdString(), error);
    if (error)
        return std::nullopt;
    for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return std::nullopt;
        // A link is measured as itself, and one that leads nowhere is no failure.
        if (it->symlink_status(error).type() == std::filesystem::file_type::regular)
            total += static_cast<qint64>(it->file_size(error));
        if (error)
            return std::nullopt;
    }
    return total;
}

// A folder's size is given as 0, not as the sum of its contents. Sizes and times go out as
// doubles, which hold whole numbers exactly up to 2^53.
Row EntryRow(const QFileInfo& entry)
{
    return Row{{u"NAME"_s, entry.fileName()},
               {u"SIZE"_s, entry.isDir() ? 0.0 : static_cast<double>(entry.size())},
               {u"WTIME"_s, static_cast<double>(entry.lastModified().toSecsSinceEpoch())},
               {u"FOLDER"_s, entry.isDir() ? 1 : 0}};
}

// The suffix is reserved for part files. Names that carry it are refused in requests and left out
// of lists, so clients reach a part file through the upload commands.
bool IsUploadName(const QString& path)
{
    return path.endsWith(kUploadSuffix);
}

/// A worker's own copy of a building file, "Building_dbf.<worker ID>", is written by that worker alone.
bool IsOthersWorkerCopy(const QString& path, qint64 workerId)
{
    // For worker 7, "Building_dbf.12" is another's copy, while "Building_dbf.7" and plain
    // "Building_dbf" are not. The ID is compared as text, so "Building_dbf.07" counts as
    // another's.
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
    // A file or a link has nothing below it that would move along: renaming or removing a link
    // leaves its target alone.
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return true;
    // Hidden and System bring in dot files and broken links, which would otherwise be moved
    // without being checked.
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
    // Counted in UTF-8 bytes, not characters: an "é" takes two. The suffix is included because the
    // part file has the longer of the two names.
    return QFileInfo(path).fileName().toUtf8().size() + kUploadSuffix.size() <= kMaxNameBytes;
}

} // namespace

FileService::FileService(AgentService& agent, const ServerConfig& config) : agent_(agent), config_(config) {}

QString FileService::StoreRoot() const
{
    return config_.dataFolder + u"/files"_s;
}

// The entry for a request that has come whole. A streamed upload enters through OpenUpload
// instead, which does its own logging.
FileReply FileService::Handle(const FileRequest& request)
{
    FileReply reply = Serve(request);
    LogIfRefused(request, reply.answer);
    return reply;
}

// The number is checked before it is cast to a command. The path is filled in last, so a "%1"
// within it is not taken for a placeholder.
void FileService::LogIfRefused(const FileRequest& request, const Answer& answer)
{
    if (!answer.IsOk() && IsKnownCommand(request.command) &&
        IsChangingCommand(static_cast<FileCommand>(request.command)))
        LogRefusedWrite(u"file command %1 in site %2 on \"%3\""_s.arg(request.command)
                            .arg(request.site)
                            .arg(request.path),
                        answer);
}

// The checks run from the session to the site, the kind of user, the path and the worker's copies.
// The first that fails fills refusal and ends the request.
std::optional<FileService::Admitted> FileService::Admit(const FileRequest& request, FileReply& refusal)
{
    const auto refuse = [&refusal](FileReply reply) {
        refusal = std::move(reply);
        return std::nullopt;
    };
    ServerError error = ServerError::None;
    const std::optional<Caller> caller = agent_.OpenCaller(request.database, request.session, &error);
    if (!caller)
        return refuse({Fail(error)});
    const auto command = static_cast<FileCommand>(request.command);
    // An operator's site that no company holds keeps its files under company 0.
    const std::optional<qint64> company = agent_.CompanyOfVisibleSite(*caller, request.site);
    // The site's files are written by those who write its rows: who sees the site, guests and
    // subcontractors but reading.
    if (!company || *company < 0)
        return refuse({Fail(ServerError::Forbidden, u"the account does not see the site"_s)});
    if (IsChangingCommand(command) && caller->IsReduced())
        return refuse({Fail(ServerError::Forbidden, u"guests and subcontractors only read"_s)});
    // Reading commands make the folder too, so a List on a site that has stored nothing yet gives
    // an empty list, not NotFound.
    if (const std::optional<Answer> failed = MakeFolders(SitePath(*company, request.site)))
        return refuse({*failed});
    const QString siteFolder = SiteFolder(*company, request.site);
    // An empty string is how SiteFolder says that the folder did not resolve.
    if (siteFolder.isEmpty())
        return refuse({Fail(ServerError::Internal)});
    // What writes or moves an entry takes a link as the link; what reads through one reads its target,
    // which must lie in the site.
    const bool movesEntry = command == FileCommand::Rename || command == FileCommand::Remove;
    const std::optional<QString> path = movesEntry || NamesUpload(command)
                                            ? ResolveEntryInFolder(siteFolder, request.path)
                                            : ResolveInFolder(siteFolder, request.path);
    // Names with the upload suffix are refused for reading as well as writing.
    if (!path || IsUploadName(*path) || (NamesUpload(command) && !FitsUploadName(*path)))
        return refuse({Fail(ServerError::BadPath)});
    // A renamed or removed folder takes its contents along, so the tree below it is checked too;
    // the other changing commands concern the one name. The new name of a rename is judged later,
    // in Rename.
    if (IsChangingCommand(command) &&
        (movesEntry ? !MovesOnlyOwnFiles(*path, caller->id) : IsOthersWorkerCopy(*path, caller->id)))
        return refuse({Fail(ServerError::Forbidden, u"another worker's copy"_s)});
    return Admitted{*caller, siteFolder, *path};
}

FileReply FileService::Serve(const FileRequest& request)
{
    if (!IsKnownCommand(request.command)) {
        // The session is checked first, as for every command.
        ServerError error = ServerError::None;
        if (!agent_.OpenCaller(request.database, request.session, &error))
            return {Fail(error)};
        return {Fail(ServerError::UnknownCommand)};
    }
    const auto command = static_cast<FileCommand>(request.command);
    if (command == FileCommand::FolderSize) {
        ServerError error = ServerError::None;
        const std::optional<Caller> caller = agent_.OpenCaller(request.database, request.session, &error);
        if (!caller)
            return {Fail(error)};
        return {CompanyFolderSize(*caller, request)};
    }
    FileReply refusal;
    const std::optional<Admitted> admitted = Admit(request, refusal);
    if (!admitted)
        return refusal;
    const QString& path = admitted->path;
    switch (command) {
    case FileCommand::List:
        return {List(path)};
    case FileCommand::Upload:
        return {Upload(path, admitted->caller, request)};
    case FileCommand::CancelUpload:
        return {CancelUpload(path, admitted->caller)};
    case FileCommand::Download:
        return Download(path);
    case FileCommand::MakeFolder:
        return {MakeFolder(path)};
    case FileCommand::Rename:
        return {Rename(admitted->siteFolder, path, admitted->caller, request)};
    case FileCommand::Remove:
        return {Remove(admitted->siteFolder, path)};
    // Answered before the switch; the case is here so that the switch names the command.
    case FileCommand::FolderSize:
        break;
    }
    return {Fail(ServerError::UnknownCommand)};
}

// Applies the same admission as Serve to an upload whose chunk is still to come. It returns null
// with refusal filled in and logged, or a writer, whose final answer the holder must log.
std::unique_ptr<UploadWriter> FileService::OpenUpload(const FileRequest& request, Answer& refusal)
{
    FileReply refused;
    std::unique_ptr<UploadWriter> writer;
    if (request.command != static_cast<int>(FileCommand::Upload))
        refused = {Fail(ServerError::UnknownCommand)};
    else if (const std::optional<Admitted> admitted = Admit(request, refused))
        writer = StartUpload(admitted->path, admitted->caller, request, refused.answer);
    if (!writer) {
        refusal = refused.answer;
        LogIfRefused(request, refusal);
    }
    return writer;
}

// Company 4 and site 17 give "<store root>/4/17".
QString FileService::SitePath(qint64 company, qint64 site) const
{
    return u"%1/%2/%3"_s.arg(StoreRoot()).arg(company).arg(site);
}

// Returns an empty string when the folder does not resolve inside the store.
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
    // Company 0, which holds the files of sites without a company, cannot be measured through this
    // command.
    if (!ok || company <= 0)
        return Fail(ServerError::BadRequest);
    // Operators may measure a company other than their own; the rest are held to the one in their
    // account.
    if (!caller.IsOperator() && caller.company != company)
        return Fail(ServerError::Forbidden);
    const QString folder = u"%1/%2"_s.arg(StoreRoot()).arg(company);
    // A company that has stored nothing has no folder yet, which is a size of "0.000000" and not
    // an error.
    if (!QFileInfo::exists(folder))
        return Ok(0, QString::number(0.0, 'f', kMegabyteDecimals));
    const std::optional<qint64> bytes = MeasureFolder(folder);
    if (!bytes)
        return Fail(ServerError::Internal, u"the company's folder cannot be measured"_s);
    // 1572864 bytes are answered as "1.500000".
    return Ok(0, QString::number(static_cast<double>(*bytes) / kBytesPerMegabyte, 'f', kMegabyteDecimals));
}

Answer FileService::List(const QString& path)
{
    const QFileInfo folder(path);
    if (!folder.isDir())
        return Fail(ServerError::NotFound);
    Answer answer;
    // Links are not listed, though hidden files are; the order is by name.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (!IsUploadName(entry.fileName()))
            answer.rows.push_back(EntryRow(entry));
    return answer;
}

// Claims the path for one writer and returns false at once, without waiting, when it is taken. The
// test and the insertion share one lock, so two requests cannot both get it.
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

// For a chunk that came with the request: it passes the same checks as a streamed one and is then
// appended in one piece.
Answer FileService::Upload(const QString& path, const Caller& caller, const FileRequest& request)
{
    Answer refusal;
    const std::unique_ptr<UploadWriter> writer = StartUpload(path, caller, request, refusal);
    if (!writer)
        return refusal;
    writer->Append(request.chunk);
    return writer->Finish(true);
}

// The claim on the path is taken last, so the refusals before it have nothing to release.
std::unique_ptr<UploadWriter> FileService::StartUpload(const QString& path, const Caller& caller,
                                                       const FileRequest& request, Answer& refusal)
{
    const auto refuse = [&refusal](Answer answer) {
        refusal = std::move(answer);
        return nullptr;
    };
    // Catches the -1 of a field that was not given, and keeps the subtraction below within range.
    if (request.total < 0 || request.offset < 0)
        return refuse(Fail(ServerError::BadRequest, u"an upload names its offset and total size"_s));
    if (request.total > config_.maxUploadBytes)
        return refuse(Fail(ServerError::TooLarge));
    // The announced total is part of the ownership, so a later chunk that names another total does
    // not continue the upload.
    const PartOwner owner{caller.sessionId, request.total};
    // A first chunk starts the file over; a later one continues only its own upload, and another's part
    // file is left as it is.
    const bool continues = request.offset > 0;
    if (continues && !HoldsUpload(path, owner))
        return refuse(Fail(ServerError::BadRequest, u"the chunk continues no upload of this session"_s));
    // A chunk at hand is measured before anything is touched; a streamed one as it arrives.
    if (request.offset > request.total || request.chunk.size() > request.total - request.offset) {
        // A continuing session has shown that the part is its own, so the part is dropped and the
        // upload must begin again at 0. A first chunk has shown no such thing and leaves an
        // existing part alone.
        if (continues)
            RemovePart(path);
        return refuse(Fail(ServerError::BadRequest, u"the chunk goes beyond the announced size"_s));
    }
    if (QFileInfo(path).isDir())
        return refuse(Fail(ServerError::BadPath, u"a folder of that name exists"_s));
    if (!BeginUpload(path))
        return refuse(Fail(ServerError::InUse, u"the file is being uploaded"_s));
    return UploadWriter::Open(
        path, request.offset, request.total,
        [this, path, owner](UploadLeft left) {
            // The record is updated before the claim is released. In the other order, a new upload
            // could claim the path in between and have its own record overwritten by this one.
            NoteUploadLeft(path, owner, left);
            EndUpload(path);
        },
        refusal);
}

// Answers with ID 1 when a part was removed and 0 when no upload is recorded for the path.
Answer FileService::CancelUpload(const QString& path, const Caller& caller)
{
    {
        // The lock ends with this block because RemovePart takes the same mutex, and holding it
        // across that call would deadlock.
        const QMutexLocker lock(&uploadsMutex_);
        const auto part = parts_.constFind(path);
        if (part == parts_.cend())
            return Ok(0);
        // The session alone is compared, since a cancellation need not name the total.
        if (part->session != caller.sessionId)
            return Fail(ServerError::Forbidden, u"the upload is another session's"_s);
    }
    if (!RemovePart(path))
        return Fail(ServerError::InUse, u"the file is being uploaded"_s);
    return Ok(1);
}

// A continuation needs a record in parts_; a part file on disk is not enough by itself.
bool FileService::HoldsUpload(const QString& path, const PartOwner& owner)
{
    const QMutexLocker lock(&uploadsMutex_);
    return parts_.value(path) == owner;
}

void FileService::NoteUploadLeft(const QString& path, const PartOwner& owner, UploadLeft left)
{
    const QMutexLocker lock(&uploadsMutex_);
    // A part that stays on disk is recorded for its owner. In the other outcomes there is nothing
    // to continue, so the record goes.
    if (left == UploadLeft::Part)
        parts_.insert(path, owner);
    else
        parts_.remove(path);
}

// Claims the path first, so that the part is not deleted under a writer. False means that an
// upload holds it.
bool FileService::RemovePart(const QString& path)
{
    if (!BeginUpload(path))
        return false;
    // The result is not examined: the part may be gone already, and the record is dropped either
    // way.
    QFile::remove(path + kUploadSuffix.toString());
    {
        // Scoped so that the mutex is free again before EndUpload locks it.
        const QMutexLocker lock(&uploadsMutex_);
        parts_.remove(path);
    }
    EndUpload(path);
    return true;
}

// Returns how many part files were deleted. With 3600, a part written half an hour ago stays and
// one of two hours ago goes; with 0, age does not matter and parts go unless an upload is writing
// them.
int FileService::RemoveStaleUploads(qint64 quietSeconds)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-quietSeconds);
    int removed = 0;
    QDirIterator parts(StoreRoot(), {u"*"_s + kUploadSuffix.toString()}, QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (parts.hasNext()) {
        const QFileInfo part(parts.next());
        // Claims and records go by the target's path, so the suffix is cut off before either is
        // looked up.
        const QString target = part.filePath().chopped(kUploadSuffix.size());
        if (part.isSymLink() || (quietSeconds > 0 && part.lastModified() > before))
            continue;
        // An upload that is writing its part this moment keeps it.
        if (!BeginUpload(target))
            continue;
        removed += QFile::remove(part.filePath()) ? 1 : 0;
        {
            const QMutexLocker lock(&uploadsMutex_);
            parts_.remove(target);
        }
        EndUpload(target);
    }
    return removed;
}

FileReply FileService::Download(const QString& path)
{
    // Shared, so that copies of the reply refer to the same open file.
    auto file = std::make_shared<QFile>(path);
    // The test for a file comes first because a folder is not a download; it gives NotFound, as
    // does a file that cannot be opened.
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
    // DATA holds the new path, taken from the site folder and not from the entry's present folder.
    const std::optional<QString> target = ResolveEntryInFolder(siteFolder, QString::fromUtf8(request.data));
    if (!target || IsUploadName(*target) || path == siteFolder || *target == siteFolder)
        return Fail(ServerError::BadPath);
    // Admit has judged the entry that moves; this judges the name it would take.
    if (IsOthersWorkerCopy(*target, caller.id))
        return Fail(ServerError::Forbidden, u"another worker's copy"_s);
    if (!EntryExists(path))
        return Fail(ServerError::NotFound);
    // Only a change of letter case may name the entry itself.
    if (EntryExists(*target) && !SameEntry(*target, path))
        return Fail(ServerError::Duplicate);
    // The slash makes this a test for a folder below: moving "a" to "a/b" is refused, while "a" to
    // "ab" is allowed.
    if (target->startsWith(path + u'/'))
        return Fail(ServerError::BadPath, u"a folder cannot move into itself"_s);
    // Missing parent folders are made after the checks, so a rename refused by them leaves no
    // empty folders behind.
    if (const std::optional<Answer> failed = MakeFolders(QFileInfo(*target).path()))
        return *failed;
    std::error_code error;
    // On POSIX systems this replaces an existing file without asking, which is why a taken name is
    // refused beforehand.
    std::filesystem::rename(path.toStdString(), target->toStdString(), error);
    return error ? FailedWrite(u"renaming %1 to %2"_s.arg(path, *target), error) : Ok();
}

Answer FileService::Remove(const QString& siteFolder, const QString& path)
{
    // The site folder itself is not an entry of the site and stays.
    if (path == siteFolder)
        return Fail(ServerError::BadPath);
    // Asked separately because remove_all reports no error for a path that does not exist.
    if (!EntryExists(path))
        return Fail(ServerError::NotFound);
    // A folder goes with what it holds; links inside it are removed, never followed.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error);
    return error ? FailedWrite(u"removing %1"_s.arg(path), error) : Ok();
}

} // namespace kestrane::projectserver
