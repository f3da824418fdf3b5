/// The program's side of the project server's agent page: each request a multipart POST of the session
/// (NON), the database name (PDB), the request number (CMD) and its DATA, answered in the protocol's JSON.
#pragma once

#include "base/message_id.h"
#include "platform/network/http_client.h"
#include "records/server_protocol.h"

#include <QJsonObject>

#include <optional>

namespace kestrane {

/// An answer of the agent, or why none came.
struct AgentReply {
    /// False when the server was not reached or answered no page of ours.
    bool reached = false;
    protocol::Answer answer;

    bool IsOk() const { return reached && answer.IsOk(); }
};

/// The message that tells the user why a request failed: 124 for no server, 129 for a refused login,
/// 106 for an account in use elsewhere, 169 for a session the server no longer knows.
std::optional<Message> GetAgentFailureMessage(const AgentReply& reply);

/// What the user is told of a failed request: the message that names its cause where there is one
/// (`GetAgentFailureMessage`), else `fallback` with the server's reason beneath it.
QString DescribeAgentFailure(const AgentReply& reply, Message fallback);

class PhpAgent {
public:
    /// `host` is "scheme://address:port" or "address:port" (then http); `page` the agent page's path.
    void SetAddress(const QString& host, const QString& page, const QString& database);
    void SetHttpSettings(const HttpSettings& settings) { http_.SetSettings(settings); }
    const HttpSettings& GetHttpSettings() const { return http_.Settings(); }

    void SetSession(const QString& session) { session_ = session; }
    bool HasSession() const { return !session_.isEmpty(); }
    const QString& Session() const { return session_; }
    void ClearSession() { session_.clear(); }

    bool HasAddress() const { return base_.isValid() && !base_.host().isEmpty(); }
    /// A page of the server, such as the information page.
    QUrl GetPageUrl(QStringView path) const;
    QUrl GetAgentPageUrl() const { return GetPageUrl(page_); }

    AgentReply Send(int command, const QJsonObject& data) const;
    AgentReply Send(protocol::AgentCommand command, const QJsonObject& data) const;
    AgentReply SendTable(protocol::Table table, protocol::TableOperation operation,
                         const QJsonObject& data) const;
    AgentReply Select(protocol::Table table, const protocol::Query& query) const;
    /// A request of the file page; `fields` beside NON, PDB and CMD.
    AgentReply SendFile(protocol::FileCommand command, std::span<const HttpFormField> fields) const;
    /// The raw answer of the file page for a download of a path in a site.
    HttpResponse FetchFile(int siteId, const QString& path) const;
    /// The plain text of one of the server's pages.
    std::optional<QString> GetPageText(QStringView path) const;
    /// The answer to the latest request of the agent or file page, which tells why a step that sent it failed.
    const AgentReply& LatestReply() const { return latest_; }

private:
    AgentReply Post(QStringView page, int command, std::span<const HttpFormField> fields) const;

    QUrl base_;
    QString page_ = protocol::kDefaultAgentPage.toString();
    QString database_ = protocol::kDefaultDatabaseName.toString();
    QString session_;
    HttpClient http_;
    mutable AgentReply latest_;
};

} // namespace kestrane
