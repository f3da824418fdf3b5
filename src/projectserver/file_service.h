/// The file page's work, without HTTP: uploads in chunks, downloads, folder lists, folder changes and a
/// company's folder size, in the store "<data folder>/files/<company ID>/<site ID>/<path in the site>".
/// Every request checks its session and that the caller may see the site it names.
#pragma once

#include "projectserver/agent_service.h"
#include "projectserver/upload_writer.h"

#include <QFile>
#include <QHash>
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
    /// An upload's chunk when it came whole with the request.
    QByteArray chunk;
};

struct FileReply {
    protocol::Answer answer;
    /// A download's file, open for reading, when the answer is good.
    std::shared_ptr<QFile> file;
    bool isDownload = false;
};

class FileService {
public:
    FileService(AgentService& agent, const ServerConfig& config);

    FileReply Handle(const FileRequest& request);
    /// The writer of an upload's chunk (CMD 92) that arrives after the request's other fields, once the
    /// request is checked as `Handle` checks it; nothing, with the answer that refuses it.
    std::unique_ptr<UploadWriter> OpenUpload(const FileRequest& request, protocol::Answer& refusal);
    /// Logs a change that the answer refuses.
    static void LogIfRefused(const FileRequest& request, const protocol::Answer& answer);
    /// "<data folder>/files".
    QString StoreRoot() const;
    qint64 MaxUploadBytes() const { return config_.maxUploadBytes; }
    /// Removes the part files of uploads that have not grown for this long (0: all, as at the start,
    /// when no upload runs); how many it removed.
    int RemoveStaleUploads(qint64 quietSeconds);

private:
    /// What a request names, once its session, site and path are checked.
    struct Admitted {
        Caller caller;
        QString siteFolder;
        QString path;
    };
    std::optional<Admitted> Admit(const FileRequest& request, FileReply& refusal);
    FileReply Serve(const FileRequest& request);
    protocol::Answer List(const QString& path);
    protocol::Answer Upload(const QString& path, const Caller& caller, const FileRequest& request);
    std::unique_ptr<UploadWriter> StartUpload(const QString& path, const Caller& caller,
                                              const FileRequest& request, protocol::Answer& refusal);
    protocol::Answer CancelUpload(const QString& path, const Caller& caller);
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

    /// The upload that a part file holds: the session that began it and the size it announced. A later
    /// chunk continues only that upload, never one of another session or of a server that ran before.
    struct PartOwner {
        qint64 session = 0;
        qint64 total = 0;
        bool operator==(const PartOwner&) const = default;
    };
    /// Whether the part file at `path` holds the upload of `owner`.
    bool HoldsUpload(const QString& path, const PartOwner& owner);
    /// Marks the part file as `owner`'s when the chunk left one, and forgets it otherwise.
    void NoteUploadLeft(const QString& path, const PartOwner& owner, UploadLeft left);
    /// Removes a part file that no chunk is writing, and forgets its upload; false when one is.
    bool RemovePart(const QString& path);

    AgentService& agent_;
    const ServerConfig& config_;
    QMutex uploadsMutex_;
    QSet<QString> uploading_;
    QHash<QString, PartOwner> parts_;
};

} // namespace kestrane::projectserver
