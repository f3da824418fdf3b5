/*
 * Connects the agent service to the HTTP server. A request to the agent page has its fields read
 * under the POST or the GET names, becomes an AgentRequest, goes through AgentService::Handle and
 * comes back as one JSON answer, held back for a while when a login was refused untried. The two
 * information pages return texts that are put together once, when the pages are added.
 */
#include "projectserver/agent_pages.h"

#include "platform/network/ip_address.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

quint32 PeerAddress(const QString& peer)
{
    // Text that is no IPv4 address becomes 0, which the login code takes as an unknown address
    // that matches no computer.
    const quint32 address = ParseIPv4(peer);
    return address == kNoIPv4Address ? 0 : address;
}

/// How long a login that is refused untried waits for its answer, so that a client that asks again at once
/// asks a few times a second rather than thousands.
constexpr std::chrono::milliseconds kBusyHoldBack{250};
constexpr std::chrono::milliseconds kLockedHoldBack{1000};

HttpReply AnswerReply(const Answer& answer)
{
    // A refusal also travels with status 200: the client reads the error from the encoded answer,
    // not from the HTTP status.
    HttpReply reply{200, "application/json; charset=utf-8", EncodeAnswer(answer)};
    if (answer.error == ServerError::Busy)
        reply.holdBack = kBusyHoldBack;
    else if (answer.error == ServerError::LoginLocked)
        reply.holdBack = kLockedHoldBack;
    return reply;
}

std::optional<int> ReadCommand(const QByteArray& text)
{
    bool ok = false;
    // The whole text has to be a number: " 12 " gives 12, while "12a" or an empty field gives
    // nothing and ends as UnknownCommand.
    const int command = text.trimmed().toInt(&ok);
    return ok ? std::optional(command) : std::nullopt;
}

/// A login's DATA is held only at the size of a login, as the program sends CMD before it; any other the
/// size of the page.
qint64 LoginDataBytes(const QMap<QString, QByteArray>& before, const QByteArray& name)
{
    if (name != kFieldData)
        return -1;
    // `before` can hold CMD just when it was sent ahead of DATA; otherwise -1 leaves the page's
    // own limit in force, and AgentService::Login checks the size again before it parses.
    const std::optional<int> command = ReadCommand(before.value(QString::fromLatin1(kFieldCommand)));
    const bool login = command && (*command == static_cast<int>(AgentCommand::Login) ||
                                   *command == static_cast<int>(AgentCommand::TokenLogin));
    return login ? kMaxLoginDataBytes : -1;
}

HttpReply ServeAgent(AgentService& agent, const HttpRequest& http, bool getForm)
{
    AgentRequest request;
    const std::optional<int> command = ReadCommand(http.Field(getForm ? kQueryCommand : kFieldCommand));
    if (!command)
        return AnswerReply(Answer::Failure(ServerError::UnknownCommand));
    request.command = *command;
    request.getForm = getForm;
    request.session = QString::fromUtf8(http.Field(getForm ? kQuerySession : kFieldSession));
    request.data = http.Field(getForm ? kQueryData : kFieldData);
    request.peerAddress = PeerAddress(http.peer);
    request.peer = http.peer;
    // The keep-alive's GET names no database: it is the server's own.
    const QString database = QString::fromUtf8(http.Field(getForm ? kQueryDatabase : kFieldDatabase));
    // A GET that carries the field, even empty, is taken at its word and compared with the
    // server's database name by Handle.
    request.database = getForm && !http.fields.contains(QString::fromLatin1(kQueryDatabase))
                           ? agent.DatabaseName()
                           : database;
    return AnswerReply(agent.Handle(request));
}

} // namespace

QString GetProgramBuildStamp(const QString& programFile)
{
    // The file has to exist: without a modification time the stamp is an empty text.
    return QFileInfo(programFile).lastModified().toUTC().toString(Qt::ISODate);
}

HttpSettings ServerHttpSettings(const ServerConfig& config)
{
    HttpSettings settings;
    settings.address = config.listenAddress;
    settings.port = config.port;
    settings.tlsCertificate = config.tlsCertificate;
    settings.tlsKey = config.tlsKey;
    settings.threads = config.threads;
    settings.requestSeconds = config.requestSeconds;
    settings.slowestBytesPerSecond = config.slowestBodyBytesPerSecond;
    settings.keepAliveSeconds = config.keepAliveSeconds;
    settings.connectionsPerAddress = config.connectionsPerAddress;
    return settings;
}

void AddAgentPages(HttpServer& http, AgentService& agent, const ServerInfo& info)
{
    // The handlers keep a reference to the agent, which therefore has to outlive the HTTP server's
    // use of them; the information texts below are captured by value and have no such tie.
    http.Post(info.agentPage,
              [&agent](const HttpRequest& request) { return ServeAgent(agent, request, false); },
              {agent.Config().maxRequestBytes,
               {kFieldSession, kFieldDatabase, kFieldCommand, kFieldData},
               {},
               {},
               LoginDataBytes});
    http.Get(info.agentPage,
             [&agent](const HttpRequest& request) { return ServeAgent(agent, request, true); });
    const QString infoText =
        QStringList{kMakerWord.toString(), info.buildStamp, info.oldestClientBuild}.join(u'\n');
    http.Get(kInfoPage.toString(),
             [infoText](const HttpRequest&) { return HttpReply::Text(infoText + u'\n'); });
    const QString addressText = QStringList{kMakerWord.toString(), info.agentPage}.join(u'\n');
    http.Get(kDatabaseAddressPage.toString(),
             [addressText](const HttpRequest&) { return HttpReply::Text(addressText + u'\n'); });
}

} // namespace kestrane::projectserver
