#include "server/table_record.h"

#include "server/server_rows.h"

#include <QDateTime>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

std::optional<RowList> RowsOf(const AgentReply& reply)
{
    if (!reply.IsOk())
        return std::nullopt;
    return reply.answer.rows;
}

} // namespace

TableRecord::TableRecord(const PhpAgent& agent, Table table) : agent_(agent), table_(table) {}

const AgentReply& TableRecord::Send(TableOperation operation, const QJsonObject& data) const
{
    last_ = agent_.SendTable(table_, operation, data);
    return last_;
}

const AgentReply& TableRecord::SendCommand(AgentCommand command, const QJsonObject& data) const
{
    last_ = agent_.Send(command, data);
    return last_;
}

Condition TableRecord::Where(QStringView column, ConditionOperator op, const QJsonValue& value) const
{
    return {FindColumn(Spec(), column), op, value};
}

OrderBy TableRecord::OrderBy(QStringView column, bool descending) const
{
    return {FindColumn(Spec(), column), descending};
}

std::optional<Row> TableRecord::ReadById(qint64 id) const
{
    const AgentReply& reply = Send(TableOperation::ReadById, {{u"ID"_s, id}});
    if (!reply.IsOk() || reply.answer.rows.empty())
        return std::nullopt;
    return reply.answer.rows.front();
}

std::optional<RowList> TableRecord::Select(const Query& query) const
{
    last_ = agent_.Select(table_, query);
    return RowsOf(last_);
}

std::optional<qint64> TableRecord::Insert(const Row& row) const
{
    const AgentReply& reply = Send(TableOperation::Insert, row);
    if (!reply.IsOk() || reply.answer.id <= 0)
        return std::nullopt;
    return reply.answer.id;
}

bool TableRecord::Update(const Row& row) const
{
    return Send(TableOperation::Update, row).IsOk();
}

bool TableRecord::Delete(qint64 id) const
{
    return Send(TableOperation::Delete, {{u"ID"_s, id}}).IsOk();
}

bool TableRecord::DeleteWhere(std::initializer_list<std::pair<QStringView, qint64>> equalities) const
{
    Query query;
    for (const auto& [column, value] : equalities) {
        if (value != 0)
            query.conditions.push_back(Where(column, ConditionOperator::Equal, value));
    }
    // With every condition left out there is nothing to name, and nothing is deleted.
    if (query.conditions.empty())
        return false;
    const QJsonObject data = QJsonDocument::fromJson(EncodeQuery(Spec(), query)).object();
    return Send(TableOperation::DeleteWhere, data).IsOk();
}

void AddDayPeriod(const TableRecord& table, Query& query, QStringView column, qint64 from, qint64 to)
{
    if (from <= 0 || to <= 0)
        return;
    const QDate first = QDateTime::fromSecsSinceEpoch(from).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(to).date();
    const qint64 start = first.startOfDay().toSecsSinceEpoch();
    const qint64 end = last.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
    query.conditions.push_back(table.Where(column, ConditionOperator::GreaterEqual, start));
    query.conditions.push_back(table.Where(column, ConditionOperator::LessEqual, end));
}

CompanyTable::CompanyTable(const PhpAgent& agent) : TableRecord(agent, Table::Company) {}

SectorNumTable::SectorNumTable(const PhpAgent& agent) : TableRecord(agent, Table::Sector) {}

std::optional<RowList> SectorNumTable::SelectOfCompany(qint64 companyId) const
{
    Query query;
    query.conditions.push_back(Where(u"SECT_ID", ConditionOperator::Equal, companyId));
    query.order.push_back(OrderBy(u"NUM"));
    return Select(query);
}

QString FormatTeamName(qint64 num)
{
    return u"%1 팀"_s.arg(num % kTeamsPerCompany);
}

TeamTable::TeamTable(const PhpAgent& agent) : TableRecord(agent, Table::Team) {}

WorkerTable::WorkerTable(const PhpAgent& agent) : TableRecord(agent, Table::Worker) {}

std::optional<WorkerRow> WorkerTable::ReadWorker(qint64 id) const
{
    const std::optional<Row> row = ReadById(id);
    return row ? std::optional(ReadWorkerRow(*row)) : std::nullopt;
}

std::optional<WorkerRow> WorkerTable::ReadByLogin(const QString& loginId) const
{
    const AgentReply& reply = SendCommand(AgentCommand::ReadByLogin, {{u"LOG_ID"_s, loginId}});
    if (!reply.IsOk() || reply.answer.rows.empty())
        return std::nullopt;
    return ReadWorkerRow(reply.answer.rows.front());
}

std::optional<bool> WorkerTable::HoldsLoginOnOtherServer(const QString& loginId) const
{
    const AgentReply& reply = SendCommand(AgentCommand::LoginOnOtherServer, {{u"LOG_ID"_s, loginId}});
    if (!reply.IsOk())
        return std::nullopt;
    return reply.answer.id == 1;
}

std::optional<std::vector<WorkerRow>> WorkerTable::SelectTeam(qint64 teamId) const
{
    Query query;
    query.conditions.push_back(Where(u"TEAM_ID", ConditionOperator::Equal, teamId));
    query.order.push_back(OrderBy(u"ID"));
    const std::optional<RowList> rows = Select(query);
    if (!rows)
        return std::nullopt;
    std::vector<WorkerRow> workers;
    for (const Row& row : *rows)
        workers.push_back(ReadWorkerRow(row));
    return workers;
}

bool WorkerTable::Insert(WorkerRow& worker, const QString& password) const
{
    Row row = WriteWorkerRow(worker, false);
    row.insert(u"PASSWORD"_s, password);
    const std::optional<qint64> id = TableRecord::Insert(row);
    if (!id)
        return false;
    worker.id = static_cast<int>(*id);
    return true;
}

bool WorkerTable::Update(const WorkerRow& worker) const
{
    return TableRecord::Update(WriteWorkerRow(worker));
}

bool WorkerTable::ChangePassword(qint64 id, const QString& password) const
{
    return SendCommand(AgentCommand::ChangePassword, {{u"ID"_s, id}, {u"PASSWORD"_s, password}}).IsOk();
}

bool WorkerTable::ChangePassword(qint64 id, const QString& current, const QString& password) const
{
    return SendCommand(AgentCommand::ChangePassword,
                       {{u"ID"_s, id}, {u"PASSWORD"_s, password}, {kCurrentPasswordField.toString(), current}})
        .IsOk();
}

WorkerLogTable::WorkerLogTable(const PhpAgent& agent) : TableRecord(agent, Table::WorkerLog) {}

std::optional<RowList> WorkerLogTable::SelectOfWorker(qint64 workerId, qint64 from, qint64 to,
                                                      bool descending) const
{
    Query query;
    query.conditions.push_back(Where(u"WORKER_ID", ConditionOperator::Equal, workerId));
    AddDayPeriod(*this, query, u"DATE", from, to);
    query.order.push_back(OrderBy(u"ID", descending));
    return Select(query);
}

DwgTable::DwgTable(const PhpAgent& agent) : TableRecord(agent, Table::Dwg) {}

DwgSizeTable::DwgSizeTable(const PhpAgent& agent) : TableRecord(agent, Table::DwgSize) {}

DwgRebarTable::DwgRebarTable(const PhpAgent& agent) : TableRecord(agent, Table::DwgRebar) {}

DwgLogTable::DwgLogTable(const PhpAgent& agent) : TableRecord(agent, Table::DwgLog) {}

std::optional<RowList> DwgLogTable::SelectOf(qint64 dwgId, qint64 workerId, qint64 from, qint64 to,
                                             bool descending) const
{
    Query query;
    if (dwgId != 0)
        query.conditions.push_back(Where(u"DWG_ID", ConditionOperator::Equal, dwgId));
    if (workerId != 0)
        query.conditions.push_back(Where(u"WORKER_ID", ConditionOperator::Equal, workerId));
    AddDayPeriod(*this, query, u"STIME", from, to);
    query.order.push_back(OrderBy(u"ID", descending));
    return Select(query);
}

SiteTable::SiteTable(const PhpAgent& agent) : TableRecord(agent, Table::Site) {}

std::optional<RowList> SiteTable::SelectOf(qint64 companyId, qint64 workId1) const
{
    Query query;
    if (companyId != 0)
        query.conditions.push_back(Where(u"SECT_ID", ConditionOperator::Equal, companyId));
    if (workId1 != 0)
        query.conditions.push_back(Where(u"WORK_ID1", ConditionOperator::Equal, workId1));
    query.order.push_back(OrderBy(u"ID"));
    return Select(query);
}

ServerFile ReadServerFile(const Row& row)
{
    return {.name = RowText(row, u"NAME"),
            .size = RowInteger(row, u"SIZE"),
            .time = RowInteger(row, u"WTIME"),
            .folder = RowInteger(row, u"FOLDER") != 0};
}

std::optional<double> FileAgent::GetFolderSizeMB(qint64 companyId) const
{
    const HttpFormField field{kFieldData, QByteArray::number(companyId), {}};
    const AgentReply reply = agent_.SendFile(FileCommand::FolderSize, std::span(&field, 1));
    if (!reply.IsOk())
        return std::nullopt;
    bool ok = false;
    const double megabytes = reply.answer.text.trimmed().toDouble(&ok);
    return ok ? std::optional(megabytes) : std::nullopt;
}

bool FileAgent::SendPath(FileCommand command, qint64 siteId, const QString& path, const QString& data) const
{
    std::vector<HttpFormField> fields = {{kFieldSite, QByteArray::number(siteId), {}},
                                         {kFieldPath, path.toUtf8(), {}}};
    if (!data.isEmpty())
        fields.push_back({kFieldData, data.toUtf8(), {}});
    last_ = agent_.SendFile(command, fields);
    return last_.IsOk();
}

std::optional<std::vector<ServerFile>> FileAgent::List(qint64 siteId, const QString& path) const
{
    if (!SendPath(FileCommand::List, siteId, path))
        return std::nullopt;
    std::vector<ServerFile> files;
    for (const Row& row : last_.answer.rows)
        files.push_back(ReadServerFile(row));
    return files;
}

bool FileAgent::MakeFolder(qint64 siteId, const QString& path) const
{
    return SendPath(FileCommand::MakeFolder, siteId, path);
}

bool FileAgent::Rename(qint64 siteId, const QString& from, const QString& to) const
{
    return SendPath(FileCommand::Rename, siteId, from, to);
}

bool FileAgent::Remove(qint64 siteId, const QString& path) const
{
    return SendPath(FileCommand::Remove, siteId, path);
}

bool FileAgent::CancelUpload(qint64 siteId, const QString& path) const
{
    return SendPath(FileCommand::CancelUpload, siteId, path);
}

BuildingTable::BuildingTable(const PhpAgent& agent) : TableRecord(agent, Table::Building) {}

FloorRowTable::FloorRowTable(const PhpAgent& agent) : TableRecord(agent, Table::Floor) {}

ClassRowTable::ClassRowTable(const PhpAgent& agent) : TableRecord(agent, Table::ClassRow) {}

std::optional<RowList> ClassRowTable::SelectUnder(qint64 siteId, const QString& code) const
{
    Query query;
    query.conditions.push_back(Where(u"SITE_ID", ConditionOperator::Equal, siteId));
    // Codes are position characters from '1' on: those under a code sort between it and it followed by DEL.
    query.conditions.push_back(Where(u"CODE", ConditionOperator::GreaterEqual, code));
    query.conditions.push_back(Where(u"CODE", ConditionOperator::Less, code + QChar(0x7f)));
    query.order.push_back(OrderBy(u"CODE"));
    query.order.push_back(OrderBy(u"ORD"));
    return Select(query);
}

} // namespace kestrane
