/// The rows of the firm that the administration works on besides the accounts: companies with their quotas,
/// the numbered teams of each company, and each company's customer companies; and the lists that the site
/// data keeps of them and of the accounts. A list is changed only after the server has accepted the change.
#pragma once

#include "records/server_protocol.h"
#include "server/worker_row.h"

#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kestrane {

/// A COMPANY row.
struct CompanyRow {
    int id = 0;
    QString name;
    /// The sites the company may have (PRJ_NUM).
    int projectLimit = 0;
    /// The accounts it may have (USR_NUM); 0 for no limit.
    int userLimit = 0;
    /// TEAM_NUM.
    int teamLimit = 0;
    /// The disk quota in megabytes (FDISK_MB).
    int diskQuotaMB = 0;
    /// The disk in use, in hundredths of a megabyte (USE_MB).
    std::int64_t usedHundredthsMB = 0;
    std::int64_t logoTime = 0;
    QString reserve;
    /// The shape-code choice (EXT): 0 "Only Mbq", 1 "All Shape".
    int ext = 0;
};

/// A team of a company (a SECTOR row): NUM is companyID×10−9 … companyID×10−1.
struct TeamRow {
    int id = 0;
    int num = 0;
    int companyId = 0;
    QString reserve;
};

/// A customer company of a company (a TEAM row).
struct CustomerCompanyRow {
    int id = 0;
    int companyId = 0;
    QString name;
    QString reserve;
};

CompanyRow ReadCompanyRow(const protocol::Row& row);
/// Without ID for an insert.
protocol::Row WriteCompanyRow(const CompanyRow& company, bool withId = true);
TeamRow ReadTeamRow(const protocol::Row& row);
protocol::Row WriteTeamRow(const TeamRow& team, bool withId = true);
CustomerCompanyRow ReadCustomerCompanyRow(const protocol::Row& row);
protocol::Row WriteCustomerCompanyRow(const CustomerCompanyRow& company, bool withId = true);

/// The first company of the ID, or null.
const CompanyRow* FindCompany(const std::vector<CompanyRow>& companies, int id);
CompanyRow* FindCompany(std::vector<CompanyRow>& companies, int id);

/// A team of a company has a number from c×10−9 to c×10−1.
inline constexpr int kTeamsPerCompany = 10;
/// The smallest number from c×10−9 upward that no team of the list has; c×10 when all are taken.
int NextFreeTeamNumber(const std::vector<TeamRow>& teams, int companyId);

/// Teams by ID, for the texts of a whole list of accounts; valid while the list is unchanged.
using TeamIndex = std::unordered_map<int, const TeamRow*>;

class TeamList : public std::vector<TeamRow> {
public:
    TeamIndex IndexById() const;
    /// Empties `names`, then appends "%d 팀" of each team in order; the count.
    int GetNames(QStringList& names) const;
    const TeamRow* Find(int id) const;
    /// The teams of the company, in list order.
    std::vector<const TeamRow*> OfCompany(int companyId) const;
    bool Remove(int id);
};

class CustomerCompanyList : public std::vector<CustomerCompanyRow> {
public:
    /// Appends a copy of the row, or with `sorted` puts it before the first row whose NAME is greater; the
    /// copy's index.
    int Insert(const CustomerCompanyRow& company, bool sorted);
    /// The rows whose NAME is the text exactly.
    std::vector<const CustomerCompanyRow*> FindByName(const QString& name) const;
    /// False when no row has the ID.
    bool Remove(int id);
};

/// The accounts that the site data keeps, in the order of their IDs as the server answers them.
class WorkerList : public std::vector<WorkerRow> {
public:
    /// Puts the row before the first one of a greater ID (`byId`) or a greater NAME (case folded).
    void InsertSorted(const WorkerRow& worker, bool byId);
    /// Subcontractor accounts; with a company above 0 only that company's.
    std::vector<const WorkerRow*> SelectPartners(int companyId) const;
    /// Guest accounts of the site.
    std::vector<const WorkerRow*> SelectSiteGuests(int siteId) const;
    /// The account of that ID, or -1 for any; of that team, or -1 for any; whose login or name is the text
    /// in any letter case, or a null text for any.
    std::vector<const WorkerRow*> SelectWorkers(int id, int teamId, const QString& text) const;
    const WorkerRow* Find(int id) const;
    WorkerRow* Find(int id);
    /// False when no row has the ID.
    bool Remove(int id);
};

/// Rewrites the RESERVE of a guest or subcontractor as "%d%d%d": delivery, inspection, then 1 for total on
/// or 2 for off. Each argument is 0 or 1, or `kKeepPermission` for what the old text has.
inline constexpr int kKeepPermission = -1;
void SetGuestPermissions(WorkerRow& worker, int total, int inspection, int delivery);
/// The old text padded on the left with "0" to three characters; "000" when empty or longer.
QString GetGuestPermissionText(const WorkerRow& worker);

} // namespace kestrane
