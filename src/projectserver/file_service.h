/// The file page's work, without HTTP: uploads in chunks, downloads, folder lists, folder changes and a
/// company's folder size, in the store "<data folder>/files/<company ID>/<site ID>/<path in the site>".
/// Every request checks its session and that the caller may see the site it names.
#pragma once

#include "projectserver/agent_service.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <functional>
#include <memory>

namespace kestrane::projectserver {

struct FileRequest {
    QString session;
    QString database;
    int command = 0;
    qint64 site = 0;
    /// The file or folder in the site, names joined by "/".
    QString path;
    QByteArray data;
    qint64 offset = -1;
    qint64 total = -1;
    QByteArray chunk;
    /// Where the chunk is read from as it arrives, in place of `chunk`: up to the size asked for into the
    /// buffer, 0 at its end, below 0 when it broke off.
    std::function<qint64(char*, qint64)> readChunk;
};

struct FileReply {
    protocol::Answer answer;
    /// A download's file, open for reading, when the answer is good.
    std::shared_ptr<QFile> file;
    bool isDownload = false;
};

/// The name an upload grows under beside its target until its last chunk comes.
inline constexpr QStringView kUploadSuffix = u".kestrane-upload";

class FileService {
public:
    FileService(AgentService& agent, const ServerConfig& config);

    FileReply Handle(const FileRequest& request);
    /// "<data folder>/files".
    QString StoreRoot() const;
    qint64 MaxUploadBytes() const { return config_.maxUploadBytes; }
    /// Removes the part files of uploads that have not grown for this long (0: all, as at the start,
    /// when no upload runs); how many it removed.
    int RemoveStaleUploads(qint64 quietSeconds);

private:
    FileReply Serve(const FileRequest& request);
    protocol::Answer List(const QString& path);
    protocol::Answer Upload(const QString& path, const FileRequest& request);
    /// Appends the request's chunk to the part file, which holds the request's offset.
    protocol::Answer AppendChunk(QFile& part, const FileRequest& request);
    FileReply Download(const QString& path);
    protocol::Answer MakeFolder(const QString& path);
    protocol::Answer Rename(const QString& siteFolder, const QString& path, const Caller& caller,
                            const FileRequest& request);
    protocol::Answer Remove(const QString& siteFolder, const QString& path);
    protocol::Answer CompanyFolderSize(const Caller& caller, const FileRequest& request);
    /// "<store>/<company>/<site>", as it is spelled.
    QString SitePath(qint64 company, qint64 site) const;
    /// The site's folder in the store, resolved; empty when a link stands in its place.
    QString SiteFolder(qint64 company, qint64 site);

    /// One upload at a time to a file: the paths whose chunk is being written.
    bool BeginUpload(const QString& path);
    void EndUpload(const QString& path);

    AgentService& agent_;
    const ServerConfig& config_;
    QMutex uploadsMutex_;
    QSet<QString> uploading_;
};

} // namespace kestrane::projectserver
