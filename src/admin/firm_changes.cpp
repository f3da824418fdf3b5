#include "admin/firm_changes.h"

#include "server/table_record.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kDefaultProjects = 10;
constexpr int kDefaultTeams = 10;

} // namespace

bool MayChangeTeams(const WorkerRow& user)
{
    return GetUserKind(user) == UserKind::Manager || IsOperator(user);
}

ChangeCheck CheckAddTeam(const SiteServerData& data, int companyId, bool canAddTeam)
{
    if (!MayChangeTeams(data.user))
        return ChangeCheck::Refuse(Message::AdministratorNeeded);
    if (NextFreeTeamNumber(data.teams, companyId) >= companyId * kTeamsPerCompany || !canAddTeam)
        return ChangeCheck::Refuse(Message::ItemLimitExceeded);
    return ChangeCheck::Ask(Message::AddItem);
}

std::variant<TeamRow, Message> AddTeam(SiteServerData& data, int companyId)
{
    TeamRow team{
        .id = 0, .num = NextFreeTeamNumber(data.teams, companyId), .companyId = companyId, .reserve = {}};
    const SectorNumTable table(data.Agent());
    const std::optional<qint64> id = table.Insert(WriteTeamRow(team, false));
    if (!id || *id <= 0) {
        const protocol::ServerError error = table.LastReply().answer.error;
        return error == protocol::ServerError::Limit || error == protocol::ServerError::Duplicate
                   ? Message::ItemLimitExceeded
                   : GetAgentFailureMessage(table.LastReply()).value_or(Message::NoPermission);
    }
    team.id = static_cast<int>(*id);
    data.teams.push_back(team);
    return team;
}

ChangeCheck CheckDeleteTeam(SiteServerData& data, int teamId)
{
    if (!SectorNumTable(data.Agent()).ReadById(teamId))
        return ChangeCheck::Nothing();
    if (!MayChangeTeams(data.user))
        return ChangeCheck::Refuse(Message::AdministratorNeeded);
    const std::optional<std::vector<WorkerRow>> members = WorkerTable(data.Agent()).SelectTeam(teamId);
    const bool occupied = !members || std::ranges::any_of(*members, [](const WorkerRow& worker) {
        const UserKind kind = GetUserKind(worker);
        return kind == UserKind::Member || kind == UserKind::Leader || kind == UserKind::Manager;
    });
    return occupied ? ChangeCheck::Refuse(Message::CannotDeleteWithItems)
                    : ChangeCheck::Ask(Message::DeleteSelectedItems);
}

bool DeleteTeam(SiteServerData& data, int teamId)
{
    if (!SectorNumTable(data.Agent()).Delete(teamId))
        return false;
    data.teams.Remove(teamId);
    return true;
}

CompanyRow MakeNewCompany()
{
    return {.id = 0,
            .name = {},
            .projectLimit = kDefaultProjects,
            .userLimit = 0,
            .teamLimit = kDefaultTeams,
            .diskQuotaMB = 0,
            .usedHundredthsMB = 0,
            .logoTime = 0,
            .reserve = {},
            .ext = 0};
}

std::optional<int> AddCompany(SiteServerData& data, CompanyRow company)
{
    const std::optional<qint64> id = CompanyTable(data.Agent()).Insert(WriteCompanyRow(company, false));
    if (!id || *id <= 0)
        return std::nullopt;
    company.id = static_cast<int>(*id);
    data.companies.push_back(company);
    return company.id;
}

bool UpdateCompany(SiteServerData& data, const CompanyRow& copy)
{
    CompanyRow* row = FindCompany(data.companies, copy.id);
    if (!row || !CompanyTable(data.Agent()).Update(WriteCompanyRow(copy)))
        return false;
    *row = copy;
    return true;
}

ChangeCheck CheckDeleteCompany(SiteServerData& data, int companyId, bool hasTeams)
{
    if (hasTeams || !CompanyTable(data.Agent()).ReadById(companyId))
        return ChangeCheck::Nothing();
    const bool hasAccounts = std::ranges::any_of(
        data.workers, [&](const WorkerRow& worker) { return worker.companyId == companyId; });
    return hasAccounts ? ChangeCheck::Refuse(Message::CannotDeleteWithItems)
                       : ChangeCheck::Ask(Message::DeleteSelectedItems);
}

bool DeleteCompany(SiteServerData& data, int companyId)
{
    if (!CompanyTable(data.Agent()).Delete(companyId))
        return false;
    std::erase_if(data.companies, [&](const CompanyRow& company) { return company.id == companyId; });
    return true;
}

} // namespace kestrane
