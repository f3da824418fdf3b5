// The site data's lists of the firm: companies, teams, guests and customer companies, and what the
// administration counts and asks of them.
#include "server/site_server_data.h"

#include "base/rounding.h"
#include "server/table_record.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

// Used space is stored as whole hundredths of a megabyte, so 2550 stands for 25.5 MB.
constexpr double kHundredths = 100.0;

// Replaces a list with the table's rows, ordered by ID. The old list is cleared only once the
// answer is good, so a failed request leaves it as it was.
template <typename Row, typename Read>
bool ReadAll(const PhpAgent& agent, Table table, std::vector<Row>& out, Read read)
{
    Query query;
    query.order.push_back({FindColumn(GetTableSpec(table), u"ID"), false});
    const AgentReply reply = agent.Select(table, query);
    if (!reply.IsOk())
        return false;
    out.clear();
    for (const protocol::Row& row : reply.answer.rows)
        out.push_back(read(row));
    return true;
}

bool Names(const std::array<int, 3>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

bool SiteServerData::LoadAdminLists()
{
    if (!agent_.HasSession())
        return false;
    // What the server lets the user read: every company and team, the company's customer companies.
    bool read = ReadAll(agent_, Table::Company, companies, ReadCompanyRow);
    // The request stands before "&& read" so that it is sent even when an earlier list failed; the
    // other way round, one failure would skip the rest. The result is true only if every list
    // asked for was read.
    read = ReadAll(agent_, Table::Sector, teams, ReadTeamRow) && read;
    // For a reduced user the customer companies are neither asked for nor counted as a failure.
    if (!IsReducedUser())
        read = ReadAll(agent_, Table::Team, customerCompanies, ReadCustomerCompanyRow) && read;
    return read;
}

// An operator passes whatever is asked. A 0 among the three marks an unused place and matches no
// kind.
bool SiteServerData::UserKindIs(int a, int b, int c) const
{
    if (IsOperator(user))
        return true;
    const int kind = static_cast<int>(GetUserKind(user));
    return (a != 0 && kind == a) || (b != 0 && kind == b) || (c != 0 && kind == c);
}

// Only a member or leader who is also confined is kept from editing.
bool SiteServerData::CanEdit() const
{
    const UserKind kind = GetUserKind(user);
    return !(IsConfined(user) && (kind == UserKind::Member || kind == UserKind::Leader));
}

// An account can go once no site refers to it. For a guest, teamId is looked up as a site; a
// subcontractor must be in no partner slot, and a worker account in no work or check slot. Other
// kinds are not tied to sites here.
bool SiteServerData::CanDeleteAccount(const WorkerRow& worker) const
{
    const UserKind kind = GetUserKind(worker);
    const std::vector<SiteRow*> sites = GetSites();
    if (kind == UserKind::Guest)
        return FindSite(worker.teamId) == nullptr;
    if (kind == UserKind::Subcontractor)
        return std::ranges::none_of(sites,
                                    [&](const SiteRow* site) { return Names(site->subconIds, worker.id); });
    if (IsWorkerAccount(worker))
        return std::ranges::none_of(sites, [&](const SiteRow* site) {
            return Names(site->workIds, worker.id) || Names(site->checkIds, worker.id);
        });
    return true;
}

// The sign of a slot tells what it holds: 12 is the account with ID 12, -3 the team with ID 3. An
// empty slot or an ID that is not in the lists gives 0.
int SiteServerData::GetSlotCompany(int slotId) const
{
    const WorkerRow* worker = slotId > 0 ? workers.Find(slotId) : nullptr;
    const auto team = slotId < 0 ? std::ranges::find(teams, -slotId, &TeamRow::id) : teams.end();
    return worker ? worker->companyId : team != teams.end() ? team->companyId : 0;
}

// Finds the one company that a site can belong to, judged by its work and check slots. Nothing
// means that they conflict, while 0 means that no company is known at all.
std::optional<int> SiteServerData::ChooseSiteCompany(const SiteRow& site) const
{
    std::vector<int> named;
    const auto add = [&](int id) {
        const int company = GetSlotCompany(id);
        if (company != 0 && std::ranges::find(named, company) == named.end())
            named.push_back(company);
    };
    std::ranges::for_each(site.workIds, add);
    std::ranges::for_each(site.checkIds, add);
    const int own = site.companyId != 0 ? site.companyId : user.companyId;
    // With own company 5, slots of company 4 are a conflict; with no own company they make it 4.
    // Slots of both 4 and 5 conflict in any case.
    if (named.size() > 1 || (own != 0 && !named.empty() && named.front() != own))
        return std::nullopt;
    return own != 0 ? own : named.empty() ? 0 : named.front();
}

int SiteServerData::CountSites(int companyId) const
{
    // A companyId of 0 stands for the current company, and if that is 0 as well, all sites are
    // counted.
    const int company = companyId != 0 ? companyId : currentCompanyId;
    const std::vector<SiteRow*> sites = GetSites();
    if (company == 0)
        return static_cast<int>(sites.size());
    return static_cast<int>(std::ranges::count(sites, company, &SiteRow::companyId));
}

int SiteServerData::CountWorkers(int companyId) const
{
    const int company = companyId != 0 ? companyId : currentCompanyId;
    return static_cast<int>(std::ranges::count_if(workers, [&](const WorkerRow& worker) {
        // Here too a company of 0 after the fallback counts the worker accounts of every company.
        return IsWorkerAccount(worker) && (company == 0 || worker.companyId == company);
    }));
}

const CompanyRow* SiteServerData::FindCompany(int companyId) const
{
    return kestrane::FindCompany(companies, companyId != 0 ? companyId : currentCompanyId);
}

// A quota of 100 MB with 2550 hundredths used leaves 74.5, rounded to 75. An unknown company or an
// exceeded quota gives 0.
int SiteServerData::GetFreeMB(int companyId) const
{
    const CompanyRow* company = FindCompany(companyId);
    if (!company)
        return 0;
    const double used = static_cast<double>(company->usedHundredthsMB) / kHundredths;
    if (used > company->diskQuotaMB)
        return 0;
    return static_cast<int>(std::lround(company->diskQuotaMB - used));
}

// Gives the stored figure, after measuring the folder anew if asked. A failed measurement or
// update still returns the old figure, so only measurementFailed tells the caller that it is not
// fresh.
int SiteServerData::GetUsedMB(int companyId, bool measure, bool* measurementFailed)
{
    if (measurementFailed)
        *measurementFailed = false;
    const CompanyRow* found = FindCompany(companyId);
    if (!found)
        return 0;
    // The member lookup resolves an ID of 0 but gives a const row; this second one gives the row
    // to change.
    CompanyRow* company = kestrane::FindCompany(companies, found->id);
    if (measure) {
        const std::optional<double> megabytes = FileAgent(agent_).GetFolderSizeMB(company->id);
        // Works on a copy, so that the update sends the whole row while the list stays untouched.
        CompanyRow measured = *company;
        if (megabytes)
            measured.usedHundredthsMB = static_cast<std::int64_t>(TruncateNumber(*megabytes * kHundredths));
        // The list takes the figure only once the server has it; a failure keeps the old one.
        if (megabytes && CompanyTable(agent_).Update(WriteCompanyRow(measured)))
            *company = measured;
        else if (measurementFailed)
            *measurementFailed = true;
    }
    // Whole megabytes, with the rest cut off: 1234 hundredths give 12.
    return static_cast<int>(company->usedHundredthsMB / 100);
}

// The index saves a search of the teams for each account when many are listed. Where one is given
// it alone decides: a team that it lacks is not looked for in the list, and the kind's name stands
// without a team.
QString SiteServerData::GetWorkerKindText(const WorkerRow& worker, const TeamIndex* teamIndex) const
{
    const UserKind kind = GetUserKind(worker);
    const QString name = GetUserKindName(kind);
    if (kind == UserKind::Member || kind == UserKind::Leader) {
        const TeamRow* team = nullptr;
        if (!teamIndex) {
            team = teams.Find(worker.teamId);
        } else if (const auto found = teamIndex->find(worker.teamId); found != teamIndex->end()) {
            team = found->second;
        }
        return team ? u"%1  (%2)"_s.arg(name, FormatTeamName(team->num)) : name;
    }
    // The company is added for an operator only.
    if (kind == UserKind::Manager && IsOperator(user)) {
        const CompanyRow* company = kestrane::FindCompany(companies, worker.companyId);
        return company ? u"%1  (%2)"_s.arg(name, company->name) : name;
    }
    return name;
}

} // namespace kestrane
