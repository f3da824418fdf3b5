/// The project server's tables as the program reads and writes them, each request through the agent of
/// the current server. A failed request answers nothing (or false); `LastReply` tells why.
#pragma once

#include "server/php_agent.h"
#include "server/site_server_data.h"

#include <optional>
#include <vector>

namespace kestrane {

using RowList = std::vector<protocol::Row>;

class TableRecord {
public:
    TableRecord(const PhpAgent& agent, protocol::Table table);

    std::optional<protocol::Row> ReadById(qint64 id) const;
    std::optional<RowList> Select(const protocol::Query& query) const;
    /// The new ID.
    std::optional<qint64> Insert(const protocol::Row& row) const;
    /// Writes the row's columns back by its ID.
    bool Update(const protocol::Row& row) const;
    bool Delete(qint64 id) const;
    /// Deletes the rows whose columns equal the values; a value of 0 leaves its condition out.
    bool DeleteWhere(std::initializer_list<std::pair<QStringView, qint64>> equalities) const;

    const AgentReply& LastReply() const { return last_; }
    const protocol::TableSpec& Spec() const { return protocol::GetTableSpec(table_); }
    /// A condition on a column of this table, by name.
    protocol::Condition Where(QStringView column, protocol::ConditionOperator op,
                              const QJsonValue& value) const;
    protocol::OrderBy OrderBy(QStringView column, bool descending = false) const;

protected:
    const PhpAgent& Agent() const { return agent_; }
    const AgentReply& Send(protocol::TableOperation operation, const QJsonObject& data) const;
    /// A request of its own command, kept as the last reply.
    const AgentReply& SendCommand(protocol::AgentCommand command, const QJsonObject& data) const;

private:
    const PhpAgent& agent_;
    protocol::Table table_;
    mutable AgentReply last_;
};

/// A period of days: from 00:00:00 of the first to 23:59:59 of the last, local time; none when either
/// bound is 0 or less.
void AddDayPeriod(const TableRecord& table, protocol::Query& query, QStringView column, qint64 from,
                  qint64 to);

class CompanyTable : public TableRecord {
public:
    explicit CompanyTable(const PhpAgent& agent);
};

/// The teams of the companies: NUM is companyID×10−9 … companyID×10−1.
class SectorNumTable : public TableRecord {
public:
    explicit SectorNumTable(const PhpAgent& agent);
    /// The teams of a company, in the order of their numbers.
    std::optional<RowList> SelectOfCompany(qint64 companyId) const;
};

/// "%d 팀" of the team's NUM modulo 10.
QString FormatTeamName(qint64 num);

/// The customer companies of a company.
class TeamTable : public TableRecord {
public:
    explicit TeamTable(const PhpAgent& agent);
};

class WorkerTable : public TableRecord {
public:
    explicit WorkerTable(const PhpAgent& agent);

    std::optional<WorkerRow> ReadWorker(qint64 id) const;
    /// The account of a login ID; of another company's account only its ID and company are known.
    std::optional<WorkerRow> ReadByLogin(const QString& loginId) const;
    /// Whether an account of the firm's other server holds the login ID, which this server asks there;
    /// nothing when it cannot tell.
    std::optional<bool> HoldsLoginOnOtherServer(const QString& loginId) const;
    std::optional<std::vector<WorkerRow>> SelectTeam(qint64 teamId) const;
    /// Stores the new ID in the row. The password is hashed on the server and never kept here.
    bool Insert(WorkerRow& worker, const QString& password) const;
    bool Update(const WorkerRow& worker) const;
    bool Delete(qint64 id) const { return TableRecord::Delete(id); }
    /// Sends the typed password once, to be hashed on the server.
    bool ChangePassword(qint64 id, const QString& password) const;
    /// The user's own change, which the server makes only when `current` is the password it replaces; a
    /// wrong one leaves `LastReply` with `LoginFailed`.
    bool ChangePassword(qint64 id, const QString& current, const QString& password) const;
};

class WorkerLogTable : public TableRecord {
public:
    explicit WorkerLogTable(const PhpAgent& agent);
    std::optional<RowList> SelectOfWorker(qint64 workerId, qint64 from, qint64 to, bool descending) const;
    bool DeleteOfWorker(qint64 workerId) const { return DeleteWhere({{u"WORKER_ID", workerId}}); }
};

class DwgTable : public TableRecord {
public:
    explicit DwgTable(const PhpAgent& agent);
};

/// A drawing's kilograms per bar size.
class DwgSizeTable : public TableRecord {
public:
    explicit DwgSizeTable(const PhpAgent& agent);
};

/// A drawing's bar rows.
class DwgRebarTable : public TableRecord {
public:
    explicit DwgRebarTable(const PhpAgent& agent);
};

class DwgLogTable : public TableRecord {
public:
    explicit DwgLogTable(const PhpAgent& agent);
    /// By drawing or worker (0 leaves it out) and an optional period of STIME.
    std::optional<RowList> SelectOf(qint64 dwgId, qint64 workerId, qint64 from, qint64 to,
                                    bool descending) const;
    bool DeleteOf(qint64 dwgId, qint64 workerId) const
    {
        return DeleteWhere({{u"DWG_ID", dwgId}, {u"WORKER_ID", workerId}});
    }
};

class SiteTable : public TableRecord {
public:
    explicit SiteTable(const PhpAgent& agent);
    /// By company and first work slot, each left out when 0.
    std::optional<RowList> SelectOf(qint64 companyId, qint64 workId1) const;
};

/// A site's buildings, floors and classification rows.
class BuildingTable : public TableRecord {
public:
    explicit BuildingTable(const PhpAgent& agent);
};

class FloorRowTable : public TableRecord {
public:
    explicit FloorRowTable(const PhpAgent& agent);
};

class ClassRowTable : public TableRecord {
public:
    explicit ClassRowTable(const PhpAgent& agent);
    /// The rows of the site whose code is `code` or begins with it.
    std::optional<RowList> SelectUnder(qint64 siteId, const QString& code) const;
};

/// A file or folder of a site's store.
struct ServerFile {
    QString name;
    qint64 size = 0;
    /// Last written, seconds since 1970.
    qint64 time = 0;
    bool folder = false;
};

/// An entry of the file page's folder list, as the server answers it.
ServerFile ReadServerFile(const protocol::Row& row);

/// The file page's requests that are no transfer.
class FileAgent {
public:
    /// What a folder of the site's store holds; nothing when the server did not answer.
    std::optional<std::vector<ServerFile>> List(qint64 siteId, const QString& path) const;
    explicit FileAgent(const PhpAgent& agent) : agent_(agent) {}
    /// The megabytes that the company's folder holds, as the server measures it; nothing on failure.
    std::optional<double> GetFolderSizeMB(qint64 companyId) const;
    /// A folder of the site's store, with those above it.
    bool MakeFolder(qint64 siteId, const QString& path) const;
    /// Within the site; a name taken is refused unless only its letter case changes.
    bool Rename(qint64 siteId, const QString& from, const QString& to) const;
    /// A file, or a folder with what it holds.
    bool Remove(qint64 siteId, const QString& path) const;
    /// Gives up this session's upload of the file half way: its part on the server goes.
    bool CancelUpload(qint64 siteId, const QString& path) const;
    const AgentReply& LastReply() const { return last_; }

private:
    bool SendPath(protocol::FileCommand command, qint64 siteId, const QString& path,
                  const QString& data = {}) const;

    mutable AgentReply last_;
    const PhpAgent& agent_;
};

} // namespace kestrane
