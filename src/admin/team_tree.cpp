/*
 * Builds the tree of companies and teams that a user may see and translates between its items and
 * their paths. LayOutTeamTree gives the layout, and the positions in a path are indexes, counted
 * from 1, into that layout. CollectTeamIds and GetCompanyIdOfPath must therefore be given the same
 * layout that the path was made for. A position outside the layout yields no keys or the company
 * 0.
 */
#include "admin/team_tree.h"

#include "server/table_record.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Each level must stay one character long, since GetTeamTreeLevel takes the depth from the length:
// the eleventh position is ';', where "11" would count as two levels.
QChar PathChar(int position)
{
    // The positions are those of the trees' paths: '1' for the first, ':' for the tenth.
    return QChar(u'0' + position);
}

int PathPosition(QChar character)
{
    return character.unicode() - u'0';
}

} // namespace

TeamTreeLevel GetTeamTreeLevel(QStringView path)
{
    // An empty path is None through its length of 0, a path of more than three characters through
    // the comparison.
    return path.size() <= static_cast<int>(TeamTreeLevel::Team) ? static_cast<TeamTreeLevel>(path.size())
                                                                : TeamTreeLevel::None;
}

QString CompanyPath(int position)
{
    return u"1"_s + PathChar(position);
}

QString TeamPath(int companyPosition, int teamPosition)
{
    return CompanyPath(companyPosition) + PathChar(teamPosition);
}

TeamTreeLayout LayOutTeamTree(const SiteServerData& data, int accountId)
{
    TeamTreeLayout tree;
    const WorkerRow* account = accountId != 0 ? data.workers.Find(accountId) : nullptr;
    const bool confined = IsConfined(data.user);
    for (const CompanyRow& company : data.companies) {
        if (confined && company.name != kOpenCompanyName)
            continue;
        TeamTreeCompany node{company.id, company.name, {}};
        // Counted among the companies shown, not those loaded, so a skipped one leaves no gap and
        // the position minus one is the index in tree.companies.
        const int position = static_cast<int>(tree.companies.size()) + 1;
        if (account && GetUserKind(*account) == UserKind::Manager && account->companyId == company.id)
            tree.selectPath = CompanyPath(position);
        for (const TeamRow& team : data.teams) {
            if (team.companyId != company.id || (confined && team.id != data.user.teamId))
                continue;
            node.teams.push_back({team.id, FormatTeamName(team.num)});
            const UserKind kind = account ? GetUserKind(*account) : UserKind::Guest;
            // The team was just appended, so the size of node.teams is its position counted from
            // 1.
            if (account && (kind == UserKind::Member || kind == UserKind::Leader) &&
                account->teamId == team.id)
                tree.selectPath = TeamPath(position, static_cast<int>(node.teams.size()));
        }
        tree.companies.push_back(std::move(node));
    }
    if (tree.selectPath.isEmpty())
        tree.selectPath = data.companies.size() > 1 ? u"1"_s : CompanyPath(1);
    return tree;
}

std::vector<int> CollectTeamIds(const TeamTreeLayout& tree, QStringView path, const WorkerRow& user)
{
    if (path.isEmpty())
        return {};
    if (IsConfined(user))
        return {user.teamId};
    const auto addCompany = [](const TeamTreeCompany& company, std::vector<int>& keys) {
        // Company 3 with the teams 7 and 8 adds 3000, 7 and 8.
        keys.push_back(company.id * kCompanyTeamKeyFactor);
        for (const TeamTreeTeam& team : company.teams)
            keys.push_back(team.id);
    };
    std::vector<int> keys;
    const TeamTreeLevel level = GetTeamTreeLevel(path);
    if (level == TeamTreeLevel::Root) {
        for (const TeamTreeCompany& company : tree.companies)
            addCompany(company, keys);
        keys.push_back(0);
        return keys;
    }
    // The empty and the one-character path are dealt with above, so path[1] exists.
    const int companyIndex = PathPosition(path[1]) - 1;
    if (companyIndex < 0 || companyIndex >= static_cast<int>(tree.companies.size()))
        return {};
    const TeamTreeCompany& company = tree.companies[companyIndex];
    if (level == TeamTreeLevel::Company) {
        addCompany(company, keys);
        return keys;
    }
    // A path of more than three characters also comes here, and the level test leaves its keys
    // empty.
    const int teamIndex = PathPosition(path[2]) - 1;
    if (level == TeamTreeLevel::Team && teamIndex >= 0 && teamIndex < static_cast<int>(company.teams.size()))
        keys.push_back(company.teams[teamIndex].id);
    return keys;
}

int GetCompanyIdOfPath(const TeamTreeLayout& tree, QStringView path)
{
    const TeamTreeLevel level = GetTeamTreeLevel(path);
    if (level != TeamTreeLevel::Company && level != TeamTreeLevel::Team)
        return 0;
    // The level test made sure of this character. In "123" it is '2', which gives index 1, the
    // second company.
    const int companyIndex = PathPosition(path[1]) - 1;
    return companyIndex >= 0 && companyIndex < static_cast<int>(tree.companies.size())
               ? tree.companies[companyIndex].id
               : 0;
}

} // namespace kestrane
