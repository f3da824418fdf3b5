/// The accounts that the accounts page lists and changes: which accounts a tree selection shows, the texts
/// of their cells, whether a login ID is free, and the changes, each sent to the server before the site
/// data's account list takes it.
#pragma once

#include "server/site_server_data.h"

#include "base/time_text.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kestrane {

/// The subcontractor's partner types, by type from 1; any other number reads as the last.
QString GetPartnerTypeText(const QString& typeText);
inline constexpr int kPartnerTypeCount = 3;
QStringList GetPartnerTypeTexts();

/// The rights of a subcontractor or guest as its dialog shows them: the two confirmations count only while
/// the total quantities are allowed.
struct PartnerRights {
    bool total = false;
    bool inspection = false;
    bool delivery = false;
};
PartnerRights ReadPartnerRights(const WorkerRow& worker);

/// The note column: RESERVE up to its first '^', a subcontractor's EMAIL.
QString GetAccountNoteText(const WorkerRow& worker);

/// The accounts of a tree selection, in the order of the team keys and within a key in list order: those of
/// the current company only while one is set, then the managers of `companyId` when a company is selected,
/// except for a user confined to his team. Subcontractors are left out.
std::vector<const WorkerRow*> CollectTeamAccounts(const SiteServerData& data, const std::vector<int>& teamIds,
                                                  int selectedCompanyId);

/// Whether another account of the current server (`ownId` excepted) has the login ID.
bool IsLoginIdTakenHere(const SiteServerData& data, const QString& loginId, int ownId);
/// Whether the firm's other server holds the login ID for any account, as the current server learns from it;
/// false when it cannot tell.
bool IsLoginIdTakenOnOtherServer(const SiteServerData& data, const QString& loginId);

/// A login of the history: its date, login and logout time.
struct LoginHistoryRow {
    QString date;
    QString login;
    QString logout;
};
/// The account's logins within the days, in ID order. A login of the day of the account's last check whose
/// logout lies before that check is still running: it shows the check time as its logout.
std::optional<std::vector<LoginHistoryRow>>
ReadLoginHistory(const SiteServerData& data, const WorkerRow& worker, UnixTime start, UnixTime end);

/// A site of the work history's site list.
struct WorkSiteRow {
    int id = 0;
    int workId2 = 0;
    QString name;
};
/// The sites of the first account's company (for one account of USERMODE below 1, those whose first work
/// slot is its negated team) in which an account of the list holds a work or check slot, each once, by name.
std::optional<std::vector<WorkSiteRow>>
ReadWorkSites(const SiteServerData& data, const std::vector<const WorkerRow*>& accounts, bool single);

/// Inserts the account with its password on the server and appends the stored row to the list.
std::optional<int> InsertAccount(SiteServerData& data, WorkerRow worker, const QString& password);
/// Writes the copy, and a typed password, to the server; the list's row takes the copy only then.
bool UpdateAccount(SiteServerData& data, const WorkerRow& copy, const QString& password);
/// Deletes the account on the server with its login and drawing logs, then from the list.
bool DeleteAccount(SiteServerData& data, int accountId);

} // namespace kestrane
