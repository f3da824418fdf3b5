/*
 * Turns each request into a form POST and its response into an AgentReply, and words a failed
 * reply for the user. The Send variants, SendTable, Select and SendFile differ only in page,
 * command number and data; they all end in Post, which puts the session, database and command in
 * front. FetchFile and GetPageText go past Post and hand back what the server sent. SetAddress has
 * to come before any request, since the page URLs are built on its base.
 */
#include "server/php_agent.h"

#include "base/messages.h"
#include "server/server_refusal.h"

#include <QDateTime>
#include <QJsonDocument>

#include <vector>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

QByteArray Compact(const QJsonObject& data)
{
    return QJsonDocument(data).toJson(QJsonDocument::Compact);
}

// Sorts a response into three cases: no usable response (not reached, Internal with the
// transport's error), a page that is not the agent's (decoded, but not reached), and the agent's
// own answer, be it a success or a refusal.
AgentReply ReplyOf(const HttpResponse& response)
{
    AgentReply reply;
    // A page that answers something else is no agent of ours: as good as no server.
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    // The mark of an agent answer is a JSON object whose "ok" is a boolean; a router's HTML page
    // or a JSON list fails it.
    const bool ours = document.isObject() && document.object().value(u"ok"_s).isBool();
    // The file page answers a refusal under a status of its own (401, 403, 404), and it is still its answer.
    if (!response.IsOk() && !(response.failure == HttpFailure::Status && ours)) {
        reply.answer = Answer::Failure(ServerError::Internal, response.error);
        return reply;
    }
    reply.answer = DecodeAnswer(response.body);
    reply.reached = ours;
    return reply;
}

} // namespace

// Nothing is returned both for success and for an error without a message of its own, so an empty
// result does not mean that the request succeeded.
std::optional<Message> GetAgentFailureMessage(const AgentReply& reply)
{
    if (!reply.reached)
        return Message::NoInternet;
    switch (reply.answer.error) {
    case ServerError::None:
        return std::nullopt;
    case ServerError::LoginFailed:
        return Message::LoginFailed;
    case ServerError::InUseElsewhere:
        return Message::IdInUseElsewhere;
    case ServerError::NotLoggedIn:
        return Message::LogInAgain;
    default:
        return std::nullopt;
    }
}

// Tries the fixed message first, then the fallback joined with the server's reason. A reply that
// is in fact a success gives the bare fallback, for a step that failed for a reason other than the
// server.
QString DescribeAgentFailure(const AgentReply& reply, Message fallback)
{
    if (const std::optional<Message> known = GetAgentFailureMessage(reply))
        return GetMessageText(*known);
    const QString text = GetMessageText(fallback);
    if (!reply.reached || reply.answer.IsOk())
        return text;
    QString reason = DescribeRefusal(reply.answer, QDateTime::currentSecsSinceEpoch());
    // The server's own wording of the error says again, in English, what the reason already says, and for a
    // held-back login the reason says it all.
    const QString& detail = reply.answer.message;
    if (!detail.isEmpty() && detail != protocol::GetServerErrorText(reply.answer.error) &&
        reply.answer.error != protocol::ServerError::LoginLocked)
        reason += u" (%1)"_s.arg(detail);
    return IsRefusalOfItsOwn(reply.answer.error) ? reason : u"%1\n서버: %2"_s.arg(text, reason);
}

void PhpAgent::SetAddress(const QString& host, const QString& page, const QString& database)
{
    const QString trimmed = host.trimmed();
    base_ = QUrl(trimmed.contains(u"://"_s) ? trimmed : u"http://"_s + trimmed);
    // Any path typed with the host is dropped, as GetPageUrl sets the path for each request.
    base_.setPath({});
    page_ = page.isEmpty() ? kDefaultAgentPage.toString() : page;
    if (!page_.startsWith(u'/'))
        page_.prepend(u'/');
    database_ = database.isEmpty() ? kDefaultDatabaseName.toString() : database;
}

QUrl PhpAgent::GetPageUrl(QStringView path) const
{
    QUrl url = base_;
    url.setPath(path.toString());
    return url;
}

// Every request that goes through here replaces the latest reply, which is mutable because the
// senders are const.
AgentReply PhpAgent::Post(QStringView page, int command, std::span<const HttpFormField> fields) const
{
    std::vector<HttpFormField> form = {
        {kFieldSession, session_.toUtf8(), {}},
        {kFieldDatabase, database_.toUtf8(), {}},
        {kFieldCommand, QByteArray::number(command), {}},
    };
    form.insert(form.end(), fields.begin(), fields.end());
    latest_ = ReplyOf(http_.PostForm(GetPageUrl(page), form));
    return latest_;
}

AgentReply PhpAgent::Send(int command, const QJsonObject& data) const
{
    // The span points at this local field, which lives until Post has returned.
    const HttpFormField field{kFieldData, Compact(data), {}};
    return Post(page_, command, std::span(&field, 1));
}

AgentReply PhpAgent::Send(AgentCommand command, const QJsonObject& data) const
{
    return Send(static_cast<int>(command), data);
}

AgentReply PhpAgent::SendTable(Table table, TableOperation operation, const QJsonObject& data) const
{
    return Send(EncodeTableCommand(table, operation), data);
}

AgentReply PhpAgent::Select(Table table, const Query& query) const
{
    const HttpFormField field{kFieldData, EncodeQuery(GetTableSpec(table), query), {}};
    return Post(page_, EncodeTableCommand(table, TableOperation::Select), std::span(&field, 1));
}

AgentReply PhpAgent::SendFile(FileCommand command, std::span<const HttpFormField> fields) const
{
    return Post(kFilePage, static_cast<int>(command), fields);
}

// Sends the same leading fields as Post but returns the response undecoded, because a download's
// body is the file and not JSON. The latest reply therefore stays that of an earlier request.
HttpResponse PhpAgent::FetchFile(int siteId, const QString& path) const
{
    const std::vector<HttpFormField> form = {
        {kFieldSession, session_.toUtf8(), {}},
        {kFieldDatabase, database_.toUtf8(), {}},
        {kFieldCommand, QByteArray::number(static_cast<int>(FileCommand::Download)), {}},
        {kFieldSite, QByteArray::number(siteId), {}},
        {kFieldPath, path.toUtf8(), {}},
    };
    return http_.PostForm(GetPageUrl(kFilePage), form);
}

// A plain GET without session or database, under the same HTTP settings as the POSTs.
std::optional<QString> PhpAgent::GetPageText(QStringView path) const
{
    return HttpGetText(GetPageUrl(path), http_.Settings());
}

} // namespace kestrane
