/*
 * Answers the file page, the patch folder and the patch list over HTTP. A POST to the file page
 * becomes a FileRequest for FileService, and its Answer or open file becomes the reply. A chunk
 * field takes another path: OpenChunk judges the fields that came before it and picks a
 * StreamedChunk, which writes the pieces, or an IgnoredChunk, which drops them and runs ServeFile
 * at the end. The patch pages read straight from their folder and do not touch FileService.
 */
#include "projectserver/file_pages.h"

#include "projectserver/store_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

constexpr QByteArrayView kBytesType = "application/octet-stream";
constexpr QByteArrayView kHtmlType = "text/html; charset=utf-8";
/// The packages that the patch list names.
const QStringList kPackagePatterns = {u"*.zip"_s};

// Errors without a case here travel as 200, and the client learns of them from the encoded answer:
// InUse or Duplicate, for example, is a 200 whose JSON names the error.
int StatusOf(ServerError error)
{
    switch (error) {
    case ServerError::NotLoggedIn:
        return 401;
    case ServerError::Forbidden:
    case ServerError::BadPath:
        return 403;
    case ServerError::NotFound:
        return 404;
    case ServerError::TooLarge:
        return 413;
    default:
        return 200;
    }
}

// The whole trimmed text must be a number that fits 64 bits, or the fallback is returned: " 12 "
// gives 12, while "12x" and an empty field give the fallback.
qint64 ReadNumber(const HttpRequest& http, const char* field, qint64 fallback)
{
    bool ok = false;
    const qint64 value = http.Field(field).trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

FileRequest ToFileRequest(const HttpRequest& http)
{
    FileRequest request;
    request.session = QString::fromUtf8(http.Field(kFieldSession));
    request.database = QString::fromUtf8(http.Field(kFieldDatabase));
    request.command = static_cast<int>(ReadNumber(http, kFieldCommand, 0));
    request.site = ReadNumber(http, kFieldSite, 0);
    request.path = QString::fromUtf8(http.Field(kFieldPath));
    request.data = http.Field(kFieldData);
    // The fallback of -1 marks offset and total as not given. FileService refuses negative values,
    // so an upload with an unreadable offset is not mistaken for a first chunk at 0.
    request.offset = ReadNumber(http, kFieldOffset, -1);
    request.total = ReadNumber(http, kFieldTotal, -1);
    request.chunk = http.Field(kFieldChunk);
    return request;
}

HttpReply AnswerReply(const Answer& answer)
{
    return {StatusOf(answer.error), "application/json; charset=utf-8", EncodeAnswer(answer)};
}

/// An upload's chunk, written to its part file as it arrives.
class StreamedChunk : public StreamedField {
public:
    StreamedChunk(std::unique_ptr<UploadWriter> writer, FileRequest request)
        : writer_(std::move(writer)), request_(std::move(request))
    {
    }

    bool Take(QByteArrayView piece) override { return writer_->Append(piece); }

    HttpReply Finish(bool whole) override
    {
        const Answer answer = writer_->Finish(whole);
        // A streamed upload does not pass through FileService::Handle, which logs refusals for
        // other requests, so its final answer is logged here.
        FileService::LogIfRefused(request_, answer);
        // The part file is free for the next chunk once its answer is known.
        writer_.reset();
        return AnswerReply(answer);
    }

private:
    std::unique_ptr<UploadWriter> writer_;
    // Kept until the end of the chunk so that a refusal can be logged with its command, site and
    // path.
    FileRequest request_;
};

// Declared ahead because IgnoredChunk::Finish calls it.
HttpReply ServeFile(FileService& files, const HttpRequest& http);

/// The chunk field of a request that uploads nothing: dropped, and the request served once it has come.
class IgnoredChunk : public StreamedField {
public:
    IgnoredChunk(FileService& files, HttpRequest request) : files_(files), request_(std::move(request)) {}

    bool Take(QByteArrayView) override { return true; }

    HttpReply Finish(bool whole) override
    {
        // The command runs once the field has come whole. If the body breaks off, a rename or
        // removal is not carried out and the client gets BadRequest.
        return whole ? ServeFile(files_, request_) : AnswerReply(Answer::Failure(ServerError::BadRequest));
    }

private:
    FileService& files_;
    // A copy, since Finish uses it after OpenChunk has returned.
    HttpRequest request_;
};

// Returns the receiver for the chunk, or null with the refusal filled in. The session, site and
// path are judged here, before the first byte of the chunk is stored.
std::unique_ptr<StreamedField> OpenChunk(FileService& files, const HttpRequest& http, HttpReply& refusal)
{
    const FileRequest request = ToFileRequest(http);
    if (request.command != static_cast<int>(FileCommand::Upload))
        return std::make_unique<IgnoredChunk>(files, http);
    Answer refused;
    std::unique_ptr<UploadWriter> writer = files.OpenUpload(request, refused);
    if (!writer) {
        refusal = AnswerReply(refused);
        return nullptr;
    }
    return std::make_unique<StreamedChunk>(std::move(writer), request);
}

HttpReply ServeFile(FileService& files, const HttpRequest& http)
{
    const FileReply reply = files.Handle(ToFileRequest(http));
    if (!reply.answer.IsOk())
        return AnswerReply(reply.answer);
    // The flag decides, not the size, so an empty file is still sent as a download. The reply
    // carries the open file in place of a body.
    if (reply.isDownload)
        return {200, kBytesType.toByteArray(), {}, {}, reply.file};
    return {200, "application/json; charset=utf-8", EncodeAnswer(reply.answer)};
}

// What follows the page's prefix is taken as a path inside the patch folder, so "/patch/a.zip"
// serves "a.zip". A path that does not resolve, a folder and a file that cannot be opened all give
// the same 404.
HttpReply ServePatchFile(const QString& patchFolder, const HttpRequest& http)
{
    const QString relative = http.path.mid(kPatchFolderPage.size());
    const std::optional<QString> path = ResolveInFolder(patchFolder, relative);
    auto file = std::make_shared<QFile>(path.value_or(QString()));
    // The test of path must stay first: it keeps the later conditions from dereferencing an empty
    // optional.
    if (!path || !QFileInfo(*path).isFile() || !file->open(QIODevice::ReadOnly))
        return HttpReply::NotFound();
    return {200, kBytesType.toByteArray(), {}, {}, std::move(file)};
}

HttpReply ServePatchList(const QString& patchFolder)
{
    QString html =
        u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kestrane</title></head><body>"
        u"\n<ul>\n"_s;
    // Links are left out, and a missing folder gives an empty list, so the page then shows no
    // entries.
    const QFileInfoList packages =
        QDir(patchFolder).entryInfoList(kPackagePatterns, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& package : packages) {
        const QString name = package.fileName().toHtmlEscaped();
        // The name is percent-encoded for the link and HTML-escaped for the text: "a&b.zip"
        // becomes "a%26b.zip" and "a&amp;b.zip". The values go in through a single arg call
        // because chained calls would take the "%26" of an inserted name for a placeholder.
        html += u"<li><a href=\"%1%2\">%3</a> %4 %5</li>\n"_s.arg(
            kPatchFolderPage, QString::fromUtf8(QUrl::toPercentEncoding(package.fileName())), name,
            QLocale::c().formattedDataSize(package.size()),
            package.lastModified().toUTC().toString(Qt::ISODate));
    }
    html += u"</ul>\n</body></html>\n"_s;
    return {200, kHtmlType.toByteArray(), html.toUtf8()};
}

} // namespace

// The handlers hold files by reference, so the FileService must outlive their use by the server;
// the patch folder's path is copied into them.
void AddFilePages(HttpServer& http, FileService& files, const QString& patchFolder)
{
    // A chunk goes to its part file as it arrives, once the fields that judge it have come, as the program
    // sends them; the other fields of a request are a few bytes.
    constexpr qint64 kFieldsBytes = 1024 * 1024;
    // The limit on the request is the largest upload plus room for the other fields, so a file of
    // the full permitted size still fits in one chunk.
    http.Post(
        kFilePage.toString(), [&files](const HttpRequest& request) { return ServeFile(files, request); },
        {files.MaxUploadBytes() + kFieldsBytes,
         {kFieldSession, kFieldDatabase, kFieldCommand, kFieldSite, kFieldPath, kFieldOffset, kFieldTotal,
          kFieldChunk, kFieldData},
         QByteArray(kFieldChunk),
         {kFieldSession, kFieldDatabase, kFieldCommand, kFieldSite, kFieldPath, kFieldOffset, kFieldTotal},
         // A chunk is streamed but before the fields that judge it, where it is held as they are.
         [](const QMap<QString, QByteArray>&, const QByteArray&) { return kFieldsBytes; }},
        [&files](const HttpRequest& request, HttpReply& refusal) {
            return OpenChunk(files, request, refusal);
        });
    http.Get(kPatchFolderPage.toString(),
             [patchFolder](const HttpRequest& request) { return ServePatchFile(patchFolder, request); });
    http.Get(kPatchListPage.toString(),
             [patchFolder](const HttpRequest&) { return ServePatchList(patchFolder); });
}

} // namespace kestrane::projectserver
