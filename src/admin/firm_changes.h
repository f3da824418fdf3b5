/// The changes of the firm's companies and teams that the administration's tree makes: each is sent to the
/// server first and mirrored in the site data's lists only when the server accepts it. What to ask the user
/// is decided before a change, so that the window only asks.
#pragma once

#include "base/message_id.h"
#include "server/site_server_data.h"

#include <optional>
#include <variant>

namespace kestrane {

/// Managers and operators change teams; operators companies.
bool MayChangeTeams(const WorkerRow& user);

/// What comes before a change: nothing to do, a refusal to show, or the question to ask.
struct ChangeCheck {
    enum class Step { Nothing, Refuse, Ask } step = Step::Nothing;
    Message message = Message::DeleteSelectedItems;

    static ChangeCheck Nothing() { return {}; }
    static ChangeCheck Refuse(Message why) { return {Step::Refuse, why}; }
    static ChangeCheck Ask(Message question) { return {Step::Ask, question}; }
};

/// Adding a team to the company: message 77 without the right, 80 when its nine numbers are taken or the
/// core allows no further team (`canAddTeam`), else the question 79.
ChangeCheck CheckAddTeam(const SiteServerData& data, int companyId, bool canAddTeam);
/// Inserts the company's next free team on the server and appends it to the list; the new row, or the
/// message why not.
std::variant<TeamRow, Message> AddTeam(SiteServerData& data, int companyId);

/// Deleting a team: nothing when the server has no such team, 77 without the right, 78 while accounts of
/// kinds 0-2 are in it, else the question 0.
ChangeCheck CheckDeleteTeam(SiteServerData& data, int teamId);
bool DeleteTeam(SiteServerData& data, int teamId);

/// A new company's row: ten projects and teams, no limit of accounts.
CompanyRow MakeNewCompany();
/// Inserts the company on the server and appends it to the list; the new ID.
std::optional<int> AddCompany(SiteServerData& data, CompanyRow company);
/// Writes the edited copy; the list's row takes it only when the server accepts.
bool UpdateCompany(SiteServerData& data, const CompanyRow& copy);
/// Deleting a company: nothing while it has teams or when the server has none of its ID, 78 while an account
/// belongs to it, else the question 0.
ChangeCheck CheckDeleteCompany(SiteServerData& data, int companyId, bool hasTeams);
bool DeleteCompany(SiteServerData& data, int companyId);

} // namespace kestrane
