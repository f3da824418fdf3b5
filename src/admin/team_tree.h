/// The organisation of the project server as the administration's tree shows it: a root "Kestrane", the
/// companies under it and each company's numbered teams, addressed by paths of one character a level
/// ("1" the root, "12" its second company, "123" that company's third team). A confined user sees only the
/// company "Others" and his own team.
#pragma once

#include "server/site_server_data.h"

#include <vector>

namespace kestrane {

inline constexpr QStringView kTeamTreeRootText = u"Kestrane";
/// The one company that a confined user sees.
inline constexpr QStringView kOpenCompanyName = u"Others";
/// What the accounts page selects by for a company's own accounts: its ID times this.
inline constexpr int kCompanyTeamKeyFactor = 1000;

/// The depth of an item is the length of its path.
enum class TeamTreeLevel : int { None = 0, Root = 1, Company = 2, Team = 3 };
TeamTreeLevel GetTeamTreeLevel(QStringView path);

struct TeamTreeTeam {
    int id = 0;
    QString text;
};

struct TeamTreeCompany {
    int id = 0;
    QString name;
    std::vector<TeamTreeTeam> teams;
};

struct TeamTreeLayout {
    std::vector<TeamTreeCompany> companies;
    /// The item to select after filling.
    QString selectPath;
};

/// The companies and teams that the user sees, and the item to select: that of the account's team (of his
/// company for a manager), else the root when the company list holds more than one company, else the first
/// company. An `accountId` of 0 selects no account's item.
TeamTreeLayout LayOutTeamTree(const SiteServerData& data, int accountId);

/// The path of a company's item ("1x") and of a team's ("1xy"), from 1.
QString CompanyPath(int position);
QString TeamPath(int companyPosition, int teamPosition);

/// The keys by which the accounts page selects accounts under the item at `path`: a confined user only his
/// TEAM_ID; the root each company's ID × 1000 and its teams' IDs, then 0; a company its ID × 1000 and its
/// teams' IDs; a team its ID; nothing without a selection.
std::vector<int> CollectTeamIds(const TeamTreeLayout& tree, QStringView path, const WorkerRow& user);

/// The company of the item at `path`: of a company item, or of a team item its team's company; 0 else.
int GetCompanyIdOfPath(const TeamTreeLayout& tree, QStringView path);

} // namespace kestrane
