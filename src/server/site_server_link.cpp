// The site data's side of the project server: the login, the server check, the user's rows and the
// sites the user may see, and file transfers.
#include "server/site_server_data.h"

#include "base/messages.h"

#include "platform/archive/zip_archive.h"
#include "platform/files.h"
#include "platform/network/ip_address.h"
#include "platform/safe_file.h"
#include "records/link_request.h"
#include "server/server_rows.h"
#include "server/table_record.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr int kUnzipWaitRounds = 50;
constexpr int kUnzipWaitMilliseconds = 20;

bool IsOperatorKind(int kind)
{
    const int k = std::abs(kind) % 100;
    return k == static_cast<int>(UserKind::Supervisor) || k == static_cast<int>(UserKind::Admin);
}

/// The server paths being uploaded now: one upload at a time for each.
QSet<QString>& UploadsInProgress()
{
    static QSet<QString> paths;
    return paths;
}

/// When the program file was written, as the server's builds are stamped.
std::optional<QDateTime> ProgramFileTime()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    if (!program.exists())
        return std::nullopt;
    return program.lastModified().toUTC();
}

} // namespace

bool SiteServerData::IsServerMode() const
{
    if (IsLocalMode())
        return false;
    return std::abs(user.kind) % 100 == static_cast<int>(UserKind::Guest) || !workers.empty();
}

bool SiteServerData::SelectServer(int index)
{
    const ServerHost* server = deployment.Find(index);
    if (!server || (!server->IsSet() && settings.serverHost.isEmpty()))
        return false;
    serverIndex = index;
    ConfigureAgent();
    return true;
}

QString SiteServerData::GetServerHost() const
{
    if (!settings.serverHost.isEmpty())
        return settings.serverHost;
    const ServerHost* server = deployment.Find(serverIndex);
    return server ? server->host : QString();
}

bool SiteServerData::IsTemporaryServer() const
{
    return !deployment.temporaryHost.isEmpty() && GetServerHost() == deployment.temporaryHost;
}

bool SiteServerData::IsSiblingServer() const
{
    return !deployment.siblingWord.isEmpty() &&
           GetServerHost().contains(deployment.siblingWord, Qt::CaseInsensitive);
}

void SiteServerData::ConfigureAgent()
{
    // An override names its own page; the deployment's server may name one, and its database.
    QString page = settings.agentPage;
    QString database = settings.databaseName;
    if (const ServerHost* server = deployment.Find(serverIndex); server && settings.serverHost.isEmpty()) {
        if (!server->page.isEmpty())
            page = server->page;
        if (!server->database.isEmpty())
            database = server->database;
    }
    agent_.SetAddress(GetServerHost(), page, database);
    agent_.SetHttpSettings({.timeoutMilliseconds = settings.requestTimeoutMilliseconds,
                            .caFile = settings.caFile.isEmpty() ? deployment.caFile : settings.caFile});
    UpdateUploadRate();
}

std::optional<Message> SiteServerData::LogIn(const QString& loginId, const QString& password, bool autoLogin,
                                             bool takeOver)
{
    loginToken_.clear();
    const AgentReply reply = agent_.Send(AgentCommand::Login, {{u"LOG_ID"_s, loginId},
                                                               {u"PASSWORD"_s, password},
                                                               {u"IP2"_s, GetLocalIPText()},
                                                               {u"AUTO"_s, autoLogin},
                                                               {kComputerKeyField.toString(), computerKey},
                                                               {kTakeOverField.toString(), takeOver}});
    if (const std::optional<Message> refused = AcceptLogin(reply))
        return refused;
    if (autoLogin && reply.answer.rows.size() > 1)
        loginToken_ = RowText(reply.answer.rows[1], u"TOKEN");
    return std::nullopt;
}

std::optional<Message> SiteServerData::LogInWithToken(const QString& loginId, const QString& token, bool takeOver)
{
    loginToken_.clear();
    const AgentReply reply = agent_.Send(AgentCommand::TokenLogin, {{u"LOG_ID"_s, loginId},
                                                                    {u"TOKEN"_s, token},
                                                                    {u"IP2"_s, GetLocalIPText()},
                                                                    {kComputerKeyField.toString(), computerKey},
                                                                    {kTakeOverField.toString(), takeOver}});
    return AcceptLogin(reply);
}

std::optional<Message> SiteServerData::AcceptLogin(const AgentReply& reply)
{
    agent_.ClearSession();
    if (!reply.IsOk() || reply.answer.rows.empty() || reply.answer.text.isEmpty()) {
        const std::optional<Message> message = GetAgentFailureMessage(reply);
        return message.value_or(Message::LoginFailed);
    }
    agent_.SetSession(reply.answer.text);
    user = ReadWorkerRow(reply.answer.rows.front());
    forcedDeleteUser = reply.answer.rows.front().value(kForcedDeleteField.toString()).toBool();
    loggedIn = true;
    ReloadUserData();
    return std::nullopt;
}

QStringList SiteServerData::FillShapeCodeSetNames(const QStringList& allNames) const
{
    if (IsLocalMode() || companyExt == kAllShapeCodeSets)
        return allNames;
    return allNames.mid(0, 1);
}

bool SiteServerData::CheckServer()
{
    if (IsLocalMode())
        return true;
    const std::optional<QString> text = agent_.GetPageText(kInfoPage);
    if (!text)
        return false;
    const QStringList lines = text->split(u'\n');
    if (lines.value(0).trimmed() != kMakerWord)
        return false;
    const QDateTime oldest = QDateTime::fromString(lines.value(2).trimmed(), Qt::ISODate);
    if (oldest.isValid()) {
        const std::optional<QDateTime> program = ProgramFileTime();
        if (program && *program < oldest.toUTC())
            outdatedFlag = kProgramOutdated;
    }
    return true;
}

QString SiteServerData::DescribeFailure(Message message) const
{
    const AgentReply& latest = agent_.LatestReply();
    // A step that failed here, after the server had taken its request, has no reason of the server's.
    if (IsLocalMode() || latest.IsOk() || GetAgentFailureMessage(latest) == message)
        return GetMessageText(message);
    return DescribeAgentFailure(latest, message);
}

void SiteServerData::RecordLogin(int login)
{
    if (IsLocalMode() || !agent_.HasSession())
        return;
    // The login request itself records the login; what is left to record is the logout.
    if (login != 0)
        return;
    // The request waits in an event loop of its own, where the program's close may end the session again:
    // the session is given up before it goes, so that it is ended once.
    PhpAgent ending = agent_;
    agent_.ClearSession();
    loggedIn = false;
    HttpSettings limited = ending.GetHttpSettings();
    limited.timeoutMilliseconds = std::min(limited.timeoutMilliseconds, kLogoutTimeoutMilliseconds);
    ending.SetHttpSettings(limited);
    ending.Send(AgentCommand::Logout, {});
}

bool SiteServerData::ReloadUserData()
{
    if (!agent_.HasSession())
        return false;
    const AgentReply own = agent_.SendTable(Table::Worker, TableOperation::ReadById, {{u"ID"_s, user.id}});
    if (!own.IsOk() || own.answer.rows.empty())
        return false;
    user = ReadWorkerRow(own.answer.rows.front());
    workers.clear();
    currentCompanyId = IsOperatorKind(user.kind) ? 0 : user.companyId;
    // EXT 1 of the user's company opens all the shape-code sets.
    const AgentReply company =
        agent_.SendTable(Table::Company, TableOperation::ReadById, {{u"ID"_s, user.companyId}});
    companyExt =
        company.IsOk() && !company.answer.rows.empty() ? RowInteger(company.answer.rows.front(), u"EXT") : 0;
    if (IsReducedUser()) {
        workers.push_back(user);
        return true;
    }
    const TableSpec& spec = GetTableSpec(Table::Worker);
    Query query;
    if (!IsOperatorKind(user.kind))
        query.conditions.push_back({FindColumn(spec, u"SECT_ID"), ConditionOperator::Equal, user.companyId});
    query.order.push_back({FindColumn(spec, u"ID"), false});
    const AgentReply all = agent_.Select(Table::Worker, query);
    if (!all.IsOk())
        return false;
    guests.clear();
    for (const Row& row : all.answer.rows) {
        WorkerRow worker = ReadWorkerRow(row);
        (GetUserKind(worker) == UserKind::Guest ? guests : workers).push_back(std::move(worker));
    }
    return LoadAdminLists();
}

qint64 SiteServerData::UpdateUploadRate()
{
    uploadChunk_ = std::max(1, settings.upRate) * kUploadRateStep;
    return uploadChunk_;
}

bool SiteServerData::LoadServerSites()
{
    if (!agent_.HasSession())
        return false;
    const AgentReply reply = agent_.Send(AgentCommand::VisibleSites, {});
    if (!reply.IsOk())
        return false;
    for (const Row& row : reply.answer.rows)
        sites_.push_back(std::make_unique<SiteRow>(ReadSiteRow(row)));
    for (const auto& site : sites_)
        site->RefreshFromServer(agent_, true);
    SortSites();
    current_ = FindSiteByName(settings.lastSite);
    return true;
}

qint64 SiteServerData::UploadFile(int siteId, const QString& localPath, const QString& serverPath,
                                  const UploadProgress& progress)
{
    const QString key = u"%1/%2"_s.arg(siteId).arg(serverPath);
    if (IsLocalMode() || UploadsInProgress().contains(key))
        return 0;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    UploadsInProgress().insert(key);
    const qint64 total = file.size();
    qint64 offset = 0;
    qint64 stored = 0;
    // A refused chunk took its part file with it; one given up here, or whose answer was lost, did not.
    bool partLeft = false;
    do {
        const QByteArray chunk = file.read(uploadChunk_);
        const HttpFormField fields[] = {
            {kFieldSite, QByteArray::number(siteId), {}},
            {kFieldPath, serverPath.toUtf8(), {}},
            {kFieldOffset, QByteArray::number(offset), {}},
            {kFieldTotal, QByteArray::number(total), {}},
            {kFieldChunk, chunk, QFileInfo(localPath).fileName()},
        };
        const AgentReply reply = agent_.SendFile(FileCommand::Upload, fields);
        if (!reply.IsOk() || (chunk.isEmpty() && offset < total)) {
            partLeft = !reply.reached && offset > 0;
            stored = 0;
            break;
        }
        offset += chunk.size();
        stored = reply.answer.id;
        if (progress && !progress(offset, total) && offset < total) {
            partLeft = true;
            break;
        }
    } while (offset < total);
    // An upload given up half way leaves nothing on the server for a later one to find.
    if (partLeft)
        FileAgent(agent_).CancelUpload(siteId, serverPath);
    UploadsInProgress().remove(key);
    return offset == total ? stored : 0;
}

qint64 SiteServerData::DownloadFile(int siteId, const QString& serverPath, const QString& localPath)
{
    if (IsLocalMode())
        return 0;
    const HttpResponse response = agent_.FetchFile(siteId, serverPath);
    // A refusal comes as the agent's JSON answer rather than the file's bytes.
    if (!response.IsOk() || response.contentType.startsWith("application/json"))
        return 0;
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    if (!WriteFileSafely(localPath, response.body))
        return 0;
    return std::max<qint64>(1, response.body.size());
}

bool SiteServerData::UnzipAndWait(const QString& zipPath, const QString& folder, const QString& fileName)
{
    QDir target(folder);
    if (target.exists() && !target.removeRecursively())
        return false;
    if (!ExtractZip(zipPath, folder))
        return false;
    const QString expected = target.filePath(fileName);
    for (int round = 0; round < kUnzipWaitRounds; ++round) {
        if (QFileInfo::exists(expected))
            return true;
        QThread::msleep(kUnzipWaitMilliseconds);
    }
    return QFileInfo::exists(expected);
}

} // namespace kestrane
