// The table requests of the agent page: read, select, count, insert, update and delete, each within what
// the caller may read and write.
#include "projectserver/agent_service.h"

#include "base/account_rules.h"
#include "projectserver/account_secrets.h"
#include "projectserver/rights.h"
#include "projectserver/row_removal.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// The one field of a WORKER row that is no column: the typed password of a new account or of a change.
constexpr QStringView kPasswordField = u"PASSWORD";

// Turns a failed store call into the caller's answer. A store error without a case of its own here
// reaches the caller as Internal.
Answer FromStore(StoreError error)
{
    switch (error) {
    case StoreError::Duplicate:
        return Answer::Failure(ServerError::Duplicate);
    case StoreError::NoSpace:
        return Answer::Failure(ServerError::NoSpace);
    default:
        return Answer::Failure(ServerError::Internal);
    }
}

// Yields an ID only from a JSON object whose ID is above zero: {"ID": 7} gives 7, while {"ID": 0},
// an array or broken JSON gives nothing, which the callers answer with BadRequest.
std::optional<qint64> ReadId(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const qint64 id = document.isObject() ? RowInteger(document.object(), u"ID") : 0;
    return id > 0 ? std::optional(id) : std::nullopt;
}

/// Takes the typed password out of a WORKER row's DATA.
QByteArray TakePassword(const QByteArray& data, QString& password)
{
    QJsonDocument document = QJsonDocument::fromJson(data);
    // DATA without the field goes back byte for byte. That covers DATA that is no JSON object,
    // such as the GET form's condition text, so the decoder that follows judges it.
    if (!document.isObject() || !document.object().contains(kPasswordField))
        return data;
    QJsonObject object = document.object();
    // take removes the field whatever its type; a value that is no string, such as 5, becomes an
    // empty password and so counts as none.
    password = object.take(kPasswordField).toString();
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Stores the hash, never the typed text, together with PW_VALID. A password that breaks the length
// and content check is still stored, with PW_VALID 0; false means that hashing or the update
// failed.
bool StorePassword(TableStore& store, qint64 id, const QString& password)
{
    const std::optional<QString> hash = HashPassword(password);
    const bool valid = IsValidPassword(password, kMinPasswordLength, kMaxAccountTextLength);
    return hash && store.Update(GetTableSpec(Table::Worker), id,
                                Row{{u"PW_HASH"_s, *hash}, {u"PW_VALID"_s, valid ? 1 : 0}});
}

// Lays the changed fields over a copy of the stored row: {ID 7, A 1, B 2} with {ID 7, B 5} gives
// {ID 7, A 1, B 5}.
Row Merged(Row before, const Row& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        before.insert(it.key(), it.value());
    return before;
}

} // namespace

// Reads pass through the caller's scope, so a row outside it looks as if it did not exist. Writes
// also need CheckWrite, which gets the row before and after: no before means an insert, no after a
// delete. The answer's id depends on the operation: a row's ID, or a number of rows.
Answer AgentService::TableRequest(Context& context, const protocol::TableRequest& request)
{
    const TableSpec& table = GetTableSpec(request.table);
    TableStore& store = context.store;
    const Caller& caller = context.caller;
    const SqlScope scope = ReadScope(caller, request.table);
    QString password;
    const QByteArray data =
        request.table == Table::Worker ? TakePassword(context.request.data, password) : context.request.data;
    // An empty password passes here as if it had not been sent, since the field is already out of
    // the DATA.
    if (!password.isEmpty() && request.operation != TableOperation::Insert)
        return Answer::Failure(ServerError::BadRequest); // a change of password has a request of its own

    switch (request.operation) {
    case TableOperation::Select:
    case TableOperation::Count: {
        const Parsed<Query> query = context.request.getForm
                                        ? DecodeConditionText(table, QString::fromUtf8(data))
                                        : DecodeQuery(table, data);
        if (!query)
            return Answer::Failure(ServerError::BadRequest, query.error);
        Answer answer;
        if (request.operation == TableOperation::Count) {
            const Stored<qint64> count = store.Count(table, *query.value, scope);
            if (!count)
                return FromStore(count.error);
            answer.id = *count.value;
            return answer;
        }
        Stored<std::vector<Row>> rows = store.Select(table, *query.value, scope);
        if (!rows)
            return FromStore(rows.error);
        answer.rows = std::move(*rows.value);
        answer.id = static_cast<qint64>(answer.rows.size());
        return answer;
    }
    case TableOperation::ReadById: {
        const std::optional<qint64> id = ReadId(data);
        if (!id)
            return Answer::Failure(ServerError::BadRequest);
        // The condition carries its number as a double, which is exact for IDs up to 2^53.
        Stored<std::vector<Row>> rows =
            store.Select(table, WhereEquals(table, u"ID", static_cast<double>(*id)), scope);
        if (!rows)
            return FromStore(rows.error);
        // An ID outside the caller's scope gets the same answer as one that does not exist.
        if (rows.value->empty())
            return Answer::Failure(ServerError::NotFound);
        Answer answer;
        answer.rows = std::move(*rows.value);
        answer.id = *id;
        return answer;
    }
    case TableOperation::Insert: {
        Parsed<Row> row = DecodeRow(table, data);
        if (!row)
            return Answer::Failure(ServerError::BadRequest, row.error);
        row.value->remove(u"ID"_s); // the server gives the ID
        if (const ServerError refused = CheckWrite(store, caller, {request.table, nullptr, &*row.value});
            refused != ServerError::None)
            return Answer::Failure(refused);
        const Stored<qint64> id = store.Insert(table, *row.value);
        if (!id)
            return FromStore(id.error);
        // The hash can only be written once the insert has given the row its ID, hence the second
        // write. An account sent without a password gets no hash here.
        if (!password.isEmpty() && !StorePassword(store, *id.value, password))
            return Answer::Failure(ServerError::Internal);
        Answer answer;
        answer.id = *id.value;
        return answer;
    }
    case TableOperation::Update: {
        const Parsed<Row> row = DecodeRow(table, data);
        if (!row)
            return Answer::Failure(ServerError::BadRequest, row.error);
        const qint64 id = RowInteger(*row.value, u"ID");
        Stored<std::vector<Row>> found =
            store.Select(table, WhereEquals(table, u"ID", static_cast<double>(id)), scope);
        if (!found)
            return FromStore(found.error);
        // A positive ID that is missing or out of scope is Forbidden, without telling which; zero
        // or a negative one is a malformed request.
        if (found.value->empty())
            return Answer::Failure(id > 0 ? ServerError::Forbidden : ServerError::BadRequest);
        const Row& before = found.value->front();
        // DATA may hold only the changed fields, so the rights check needs the whole row as it
        // will stand.
        const Row after = Merged(before, *row.value);
        if (const ServerError refused = CheckWrite(store, caller, {request.table, &before, &after});
            refused != ServerError::None)
            return Answer::Failure(refused);
        // Writes the sent fields alone, not the merged row.
        const Stored<qint64> changed = store.Update(table, id, *row.value);
        if (!changed)
            return FromStore(changed.error);
        Answer answer;
        answer.id = id;
        return answer;
    }
    case TableOperation::Delete:
    case TableOperation::DeleteWhere: {
        Query query;
        if (request.operation == TableOperation::Delete) {
            const std::optional<qint64> id = ReadId(data);
            if (!id)
                return Answer::Failure(ServerError::BadRequest);
            query = WhereEquals(table, u"ID", static_cast<double>(*id));
        } else {
            const Parsed<Query> parsed = DecodeQuery(table, data);
            // A query without conditions would match every row in the caller's scope, so it is
            // refused.
            if (!parsed || parsed.value->conditions.empty())
                return Answer::Failure(ServerError::BadRequest, parsed.error);
            query = *parsed.value;
        }
        const Stored<std::vector<Row>> rows = store.Select(table, query, scope);
        if (!rows)
            return FromStore(rows.error);
        // Only a delete by ID must find its row; a conditional delete that matches nothing
        // succeeds with id 0.
        if (rows.value->empty() && request.operation == TableOperation::Delete)
            return Answer::Failure(ServerError::Forbidden);
        // Check and removal alternate, so a refusal at the third row comes after the first two
        // were deleted within the request's transaction.
        for (const Row& row : *rows.value) {
            if (const ServerError refused = CheckWrite(store, caller, {request.table, &row, nullptr});
                refused != ServerError::None)
                return Answer::Failure(refused);
            if (!DeleteWithDependents(store, request.table, RowInteger(row, u"ID")))
                return Answer::Failure(ServerError::Internal);
        }
        Answer answer;
        // Counts the selected rows, not their dependents: two rows with five dependents each give
        // 2.
        answer.id = static_cast<qint64>(rows.value->size());
        return answer;
    }
    }
    return Answer::Failure(ServerError::UnknownCommand);
}

} // namespace kestrane::projectserver
