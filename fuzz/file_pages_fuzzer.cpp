// A request of any content to the project server's file page, read as the page reads its fields and carried
// out by a manager of one company, of another or a session of no one, on that company's site or another. A
// request may change only the site it names, and only when its caller may write there: nothing else in the
// data folder or beside it changes.
#include "projectserver/agent_service.h"
#include "projectserver/file_service.h"
#include "projectserver/server_database.h"
#include "projectserver/server_init.h"
#include "records/server_protocol.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace kestrane;
using namespace kestrane::projectserver;
using namespace kestrane::protocol;

constexpr qint64 kLargestUpload = 4096;
constexpr int kFirstCommand = static_cast<int>(FileCommand::FolderSize) - 1;
constexpr int kCommandRange = static_cast<int>(FileCommand::CancelUpload) - kFirstCommand + 2;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class Server {
public:
    Server()
    {
        config_.dataFolder = folder_.filePath(u"data"_s);
        config_.database.file = config_.dataFolder + u"/kestrane.sqlite"_s;
        config_.maxUploadBytes = kLargestUpload;
        QString error;
        Check(QDir().mkpath(config_.dataFolder));
        Check(InitializeServer(config_, {u"admin1"_s, u"pass9x77"_s}, &error));
        database_ = std::make_unique<ServerDatabase>(config_.database);
        Check(OpenServerDatabase(*database_, &error));
        agent_ = std::make_unique<AgentService>(*database_, config_);
        files_ = std::make_unique<FileService>(*agent_, config_);

        const QString admin = LogIn(u"admin1"_s, u"pass9x77"_s);
        for (int company = 0; company < 2; ++company) {
            const QString name = u"mgr0%1"_s.arg(company + 1);
            companies_[company] = Insert(admin, Table::Company, {{u"NAME"_s, u"C%1"_s.arg(company + 1)}});
            Insert(admin, Table::Worker,
                   {{u"LOG_ID"_s, name},
                    {u"NAME"_s, name},
                    {u"NUM"_s, 2},
                    {u"SECT_ID"_s, companies_[company]},
                    {u"USERMODE"_s, 1},
                    {u"PASSWORD"_s, u"pw%1x"_s.arg(name)}});
            sessions_[company] = LogIn(name, u"pw%1x"_s.arg(name));
            sites_[company] =
                Insert(sessions_[company], Table::Site,
                       {{u"NAME"_s, u"S%1"_s.arg(company + 1)}, {u"SECT_ID"_s, companies_[company]}});
        }
        Check(QDir().mkpath(folder_.filePath(u"beside"_s)));
        WriteFile(folder_.filePath(u"beside/kept.txt"_s));
    }

    FileService& Files() { return *files_; }
    const QString& Session(int company) const { return sessions_[company]; }
    qint64 Site(int company) const { return sites_[company]; }

    /// Lays the store out anew: each site with a folder, a file in it and a worker's copy.
    void ResetStore()
    {
        QDir(files_->StoreRoot()).removeRecursively();
        for (int company = 0; company < 2; ++company) {
            const QString site = SiteFolder(company);
            Check(QDir().mkpath(site + u"/a"_s));
            WriteFile(site + u"/a/b.txt"_s);
            WriteFile(site + u"/Building_dbf.1"_s);
        }
    }

    QString SiteFolder(int company) const
    {
        return u"%1/%2/%3"_s.arg(files_->StoreRoot()).arg(companies_[company]).arg(sites_[company]);
    }

    /// Every path below the temporary folder with its size, but what lies in `except`.
    QStringList Listing(const QString& except) const
    {
        QStringList entries;
        QDirIterator it(folder_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            const QString path = entry.filePath();
            if (path.contains(u"kestrane.sqlite"_s) || (!except.isEmpty() && path.startsWith(except + u'/')))
                continue;
            entries << u"%1 %2"_s.arg(path).arg(entry.isDir() ? -1 : entry.size());
        }
        entries.sort();
        return entries;
    }

private:
    static void WriteFile(const QString& path)
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("0123456789") == 10);
    }

    Answer Call(const QString& session, int command, const QJsonObject& data)
    {
        AgentRequest request;
        request.session = session;
        request.database = config_.databaseName;
        request.command = command;
        request.data = QJsonDocument(data).toJson(QJsonDocument::Compact);
        request.peerAddress = 0x0100007F;
        return agent_->Handle(request);
    }

    QString LogIn(const QString& id, const QString& password)
    {
        const Answer answer = Call({}, static_cast<int>(AgentCommand::Login),
                                   {{u"LOG_ID"_s, id}, {u"PASSWORD"_s, password}, {u"IP2"_s, 0x0200000A}});
        Check(answer.IsOk());
        return answer.text;
    }

    qint64 Insert(const QString& session, Table table, const QJsonObject& row)
    {
        const Answer answer = Call(session, EncodeTableCommand(table, TableOperation::Insert), row);
        Check(answer.IsOk());
        return answer.id;
    }

    QTemporaryDir folder_;
    ServerConfig config_;
    std::unique_ptr<ServerDatabase> database_;
    std::unique_ptr<AgentService> agent_;
    std::unique_ptr<FileService> files_;
    std::array<qint64, 2> companies_{};
    std::array<qint64, 2> sites_{};
    std::array<QString, 2> sessions_;
};

Server* server = nullptr;

/// A number field as the page reads it: its trimmed text, or the page's fallback.
qint64 ReadNumber(const QByteArray& field, qint64 fallback)
{
    bool ok = false;
    const qint64 value = field.trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    static Server world;
    server = &world;
    return 0;
}

// The first byte is the command; the second's low bits the caller (the first company's manager, the
// second's, or the input's own session text) and its next bits the site (the first company's, the second's,
// or the input's own number). The rest is PATH, OFFSET, TOTAL, DATA and CHUNK, one to a line, and a session
// or a site number of the input before them where the second byte asks for one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int caller = data[1] % 3;
    const int site = (data[1] / 3) % 3;
    QList<QByteArray> fields =
        QByteArray(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2)).split('\n');
    const auto next = [&fields]() { return fields.isEmpty() ? QByteArray() : fields.takeFirst(); };

    FileRequest request;
    request.database = u"kestrane"_s;
    request.command = kFirstCommand + data[0] % kCommandRange;
    request.session = caller < 2 ? server->Session(caller) : QString::fromUtf8(next());
    request.site = site < 2 ? server->Site(site) : ReadNumber(next(), 0);
    request.path = QString::fromUtf8(next());
    request.offset = ReadNumber(next(), -1);
    request.total = ReadNumber(next(), -1);
    request.data = next();
    request.chunk = fields.join('\n');

    server->ResetStore();
    // Only a manager writes, and only to its own company's site, however the request names it.
    const bool mayWrite = caller < 2 && request.site == server->Site(caller);
    const QString writable = mayWrite ? server->SiteFolder(caller) : QString();
    const QStringList before = server->Listing(writable);
    const FileReply reply = server->Files().Handle(request);
    Check(server->Listing(writable) == before);
    if (reply.isDownload)
        Check(reply.answer.IsOk() && reply.file && reply.file->size() <= kLargestUpload);
    return 0;
}
