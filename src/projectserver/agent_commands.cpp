// The agent page's requests that are no single table's: the visible sites, a look-up by login, the in-use
// check and deletion of a building or folder, and the dumps and restores of tables.
#include "projectserver/agent_service.h"

#include "projectserver/rights.h"
#include "projectserver/row_removal.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// The tables that an operator may restore whole.
constexpr Table kRestorableTables[] = {Table::Sector, Table::Team, Table::Worker, Table::Company};
/// The tables of a site's restore, in the order they are put back.
constexpr Table kSiteTables[] = {Table::Building, Table::Floor,   Table::ClassRow,
                                 Table::Dwg,      Table::DwgSize, Table::DwgRebar};

QJsonObject ReadObject(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    return document.isObject() ? document.object() : QJsonObject();
}

/// The classification key of a drawing, from its five levels and its structure.
constexpr QStringView kDrawingKey = u"CLASS_1 || CLASS_2 || CLASS_3 || CLASS_4 || CLASS_5 || STRUCT_ID";

/// The rows read, with their count as the answer's ID.
Answer AnswerRows(Stored<std::vector<Row>> rows)
{
    if (!rows)
        return Answer::Failure(ServerError::Internal);
    Answer answer;
    answer.rows = std::move(*rows.value);
    answer.id = static_cast<qint64>(answer.rows.size());
    return answer;
}

SqlScope KeyPrefix(QStringView key, qint64 siteId, const QString& code)
{
    return {u"SITE_ID = ? AND SUBSTR(%1, 1, ?) = ?"_s.arg(key), {siteId, code.size(), code}};
}

/// A restored row: every key a column that a request may name (read-only ones too, as they were dumped).
std::optional<Row> ReadRestoredRow(const TableSpec& table, const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const Row row = value.toObject();
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int column = FindVisibleColumn(table, it.key());
        if (column < 0 || !FitsColumn(table.columns[column], it.value()))
            return std::nullopt;
    }
    return RowInteger(row, u"ID") > 0 ? std::optional(row) : std::nullopt;
}

/// Puts a row back under its ID: over the row that has it, or as a new row with it.
bool PutBack(TableStore& store, const TableSpec& table, const Row& row)
{
    const qint64 id = RowInteger(row, u"ID");
    if (store.ReadById(table, id))
        return static_cast<bool>(store.Update(table, id, row));
    return static_cast<bool>(store.Insert(table, row));
}

} // namespace

Answer AgentService::VisibleSites(Context& context)
{
    const QJsonObject data = ReadObject(context.request.data);
    const SqlScope own = VisibleSitesScope(context.caller);
    const qint64 other = RowInteger(data, u"ID");
    if (other <= 0 || other == context.caller.id)
        return AnswerRows(context.store.Select(GetTableSpec(Table::Site), {}, own));
    // Another account's sites, for the check before it is deleted: only for those who see its row, and only
    // the sites that the caller sees too.
    const TableSpec& workers = GetTableSpec(Table::Worker);
    const Stored<std::vector<Row>> rows =
        context.store.Select(workers, WhereEquals(workers, u"ID", static_cast<double>(other)),
                             ReadScope(context.caller, Table::Worker));
    if (!rows || rows.value->empty() || context.caller.IsReduced())
        return Answer::Failure(ServerError::Forbidden);
    const SqlScope theirs = VisibleSitesScope(Caller::FromRow(rows.value->front()));
    return AnswerRows(context.store.Select(GetTableSpec(Table::Site), {}, theirs.And(own)));
}

Answer AgentService::ReadByLogin(Context& context)
{
    const QString login = ReadObject(context.request.data).value(u"LOG_ID"_s).toString();
    const TableSpec& workers = GetTableSpec(Table::Worker);
    Query query;
    query.conditions.push_back({FindColumn(workers, u"LOG_ID"), ConditionOperator::EqualNoCase, login});
    const Stored<std::vector<Row>> rows = context.store.Select(workers, query);
    if (!rows)
        return Answer::Failure(ServerError::Internal);
    if (rows.value->empty())
        return Answer::Failure(ServerError::NotFound);
    const Row& row = rows.value->front();
    const bool sees =
        context.caller.IsOperator() ||
        (!context.caller.IsReduced() && RowInteger(row, u"SECT_ID") == context.caller.company) ||
        RowInteger(row, u"ID") == context.caller.id;
    Answer answer;
    // Of another company's account a caller learns only that it exists, its ID and its company.
    answer.rows.push_back(sees ? row
                               : Row{{u"ID"_s, row.value(u"ID")}, {u"SECT_ID"_s, row.value(u"SECT_ID")}});
    answer.id = RowInteger(row, u"ID");
    return answer;
}

Answer AgentService::CountClassDrawings(Context& context)
{
    const QJsonObject data = ReadObject(context.request.data);
    const qint64 siteId = RowInteger(data, u"SITE_ID");
    const QString code = data.value(u"CODE"_s).toString();
    if (!SeesSite(context.store, context.caller, siteId))
        return Answer::Failure(ServerError::Forbidden);
    const Stored<qint64> count =
        context.store.Count(GetTableSpec(Table::Dwg), {}, KeyPrefix(kDrawingKey, siteId, code));
    if (!count)
        return Answer::Failure(ServerError::Internal);
    Answer answer;
    answer.id = *count.value;
    return answer;
}

Answer AgentService::DeleteBuilding(Context& context)
{
    const QJsonObject data = ReadObject(context.request.data);
    const qint64 siteId = RowInteger(data, u"SITE_ID");
    const QString code = data.value(u"CODE"_s).toString();
    const bool force = data.value(u"FORCE"_s).toBool();
    TableStore& store = context.store;
    if (code.isEmpty() || !WritesSite(store, context.caller, siteId))
        return Answer::Failure(ServerError::Forbidden);
    // Only the workers that the server names may skip the in-use check; a client cannot ask for it.
    if (force && !config_.forcedDeleteWorkers.contains(context.caller.id))
        return Answer::Failure(ServerError::Forbidden);
    if (!force) {
        const Stored<qint64> drawings =
            store.Count(GetTableSpec(Table::Dwg), {}, KeyPrefix(kDrawingKey, siteId, code));
        if (!drawings)
            return Answer::Failure(ServerError::Internal);
        if (*drawings.value > 0)
            return Answer::Failure(ServerError::InUse);
    }
    const TableSpec& rows = GetTableSpec(Table::ClassRow);
    const Stored<std::vector<Row>> found = store.Select(rows, {}, KeyPrefix(u"CODE", siteId, code));
    if (!found)
        return Answer::Failure(ServerError::Internal);
    for (const Row& row : *found.value) {
        const qint64 building = RowInteger(row, u"BLD_ID");
        if ((building > 0 && store.ReadById(GetTableSpec(Table::Building), building) &&
             !DeleteWithDependents(store, Table::Building, building)) ||
            !store.DeleteById(rows, RowInteger(row, u"ID")))
            return Answer::Failure(ServerError::Internal);
    }
    Answer answer;
    answer.id = static_cast<qint64>(found.value->size());
    return answer;
}

Answer AgentService::Dump(Context& context)
{
    const std::optional<Table> table =
        FindTable(ReadObject(context.request.data).value(u"table"_s).toString());
    if (!table || *table == Table::Session)
        return Answer::Failure(ServerError::BadRequest);
    return AnswerRows(context.store.Select(GetTableSpec(*table), {}, ReadScope(context.caller, *table)));
}

Answer AgentService::RestoreTable(Context& context)
{
    const QJsonObject data = ReadObject(context.request.data);
    const std::optional<Table> table = FindTable(data.value(u"table"_s).toString());
    if (!table || std::ranges::find(kRestorableTables, *table) == std::end(kRestorableTables))
        return Answer::Failure(ServerError::BadRequest);
    if (!context.caller.IsOperator())
        return Answer::Failure(ServerError::Forbidden);
    const TableSpec& spec = GetTableSpec(*table);
    const QJsonArray rows = data.value(u"rows"_s).toArray();
    for (const QJsonValue& value : rows) {
        const std::optional<Row> row = ReadRestoredRow(spec, value);
        // An account keeps the password it has; one that no longer exists gets none until one is set.
        if (!row)
            return Answer::Failure(ServerError::BadRequest);
        if (!PutBack(context.store, spec, *row))
            return Answer::Failure(ServerError::Internal);
    }
    if (!context.store.ContinueIds(spec))
        return Answer::Failure(ServerError::Internal);
    Answer answer;
    answer.id = rows.size();
    return answer;
}

Answer AgentService::RestoreSite(Context& context)
{
    const QJsonObject data = ReadObject(context.request.data);
    const TableSpec& sites = GetTableSpec(Table::Site);
    const std::optional<Row> site = ReadRestoredRow(sites, data.value(u"SITE"_s));
    if (!site)
        return Answer::Failure(ServerError::BadRequest);
    const qint64 siteId = RowInteger(*site, u"ID");
    const std::optional<Row> existing = context.store.ReadById(sites, siteId);
    // Operators restore any site, managers those of their company, as it is and as it was.
    const auto ofCompany = [&](const std::optional<Row>& row) {
        return !row || RowInteger(*row, u"SECT_ID") == context.caller.company;
    };
    if (!context.caller.IsOperator() &&
        (context.caller.GetKind() != Kind::Manager || !ofCompany(site) || !ofCompany(existing)))
        return Answer::Failure(ServerError::Forbidden);

    std::vector<std::pair<const TableSpec*, Row>> rows;
    for (Table table : kSiteTables) {
        const TableSpec& spec = GetTableSpec(table);
        for (const QJsonValue& value : data.value(spec.name.toString()).toArray()) {
            const std::optional<Row> row = ReadRestoredRow(spec, value);
            if (!row || RowInteger(*row, u"SITE_ID") != siteId)
                return Answer::Failure(ServerError::BadRequest);
            rows.emplace_back(&spec, *row);
        }
    }
    if ((existing && !DeleteDependents(context.store, Table::Site, siteId)) ||
        !PutBack(context.store, sites, *site))
        return Answer::Failure(ServerError::Internal);
    for (const auto& [spec, row] : rows)
        if (!PutBack(context.store, *spec, row))
            return Answer::Failure(ServerError::Internal);
    for (Table table : kSiteTables)
        if (!context.store.ContinueIds(GetTableSpec(table)))
            return Answer::Failure(ServerError::Internal);
    if (!context.store.ContinueIds(sites))
        return Answer::Failure(ServerError::Internal);
    Answer answer;
    answer.id = static_cast<qint64>(rows.size());
    return answer;
}

} // namespace kestrane::projectserver
