#include "admin/accounts.h"

#include "server/table_record.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QChar kNoteEnd = u'^';
constexpr QChar kRightOn = u'1';

} // namespace

QStringList GetPartnerTypeTexts()
{
    return {u"시공사"_s, u"골조, 공사반장"_s, u"가공장"_s};
}

QString GetPartnerTypeText(const QString& typeText)
{
    const int type = typeText.toInt();
    const QStringList texts = GetPartnerTypeTexts();
    return type >= 1 && type <= kPartnerTypeCount ? texts[type - 1] : texts.back();
}

PartnerRights ReadPartnerRights(const WorkerRow& worker)
{
    const QString text = GetGuestPermissionText(worker);
    const bool total = text[2] == kRightOn;
    return {
        .total = total, .inspection = total && text[1] == kRightOn, .delivery = total && text[0] == kRightOn};
}

QString GetAccountNoteText(const WorkerRow& worker)
{
    if (GetUserKind(worker) == UserKind::Subcontractor)
        return worker.email;
    const qsizetype end = worker.reserve.indexOf(kNoteEnd);
    return end < 0 ? worker.reserve : worker.reserve.left(end);
}

std::vector<const WorkerRow*> CollectTeamAccounts(const SiteServerData& data, const std::vector<int>& teamIds,
                                                  int selectedCompanyId)
{
    // One walk of the list indexes the accounts of each team in list order.
    std::unordered_map<int, std::vector<const WorkerRow*>> byTeam;
    for (const WorkerRow& worker : data.workers) {
        if (data.currentCompanyId != 0 && worker.companyId != data.currentCompanyId)
            continue;
        const UserKind kind = GetUserKind(worker);
        if (kind == UserKind::Member || kind == UserKind::Leader)
            byTeam[worker.teamId].push_back(&worker);
    }
    std::vector<const WorkerRow*> out;
    for (const int teamId : teamIds)
        if (const auto found = byTeam.find(teamId); found != byTeam.end())
            out.insert(out.end(), found->second.begin(), found->second.end());
    // A user confined to his team is shown that team alone.
    if (selectedCompanyId > 0 && !IsConfined(data.user))
        for (const WorkerRow& worker : data.workers)
            if (GetUserKind(worker) == UserKind::Manager && worker.companyId == selectedCompanyId)
                out.push_back(&worker);
    return out;
}

std::optional<std::vector<LoginHistoryRow>>
ReadLoginHistory(const SiteServerData& data, const WorkerRow& worker, UnixTime start, UnixTime end)
{
    const std::optional<RowList> rows =
        WorkerLogTable(data.Agent()).SelectOfWorker(worker.id, start, end, false);
    if (!rows)
        return std::nullopt;
    const QString checkDay = FormatTimeText(worker.checkTime, TimeFormat::Date);
    std::vector<LoginHistoryRow> out;
    out.reserve(rows->size());
    for (const protocol::Row& row : *rows) {
        const UnixTime date = protocol::RowInteger(row, u"DATE");
        UnixTime logout = protocol::RowInteger(row, u"LOGOUT_TIME");
        if (worker.checkTime > 0 && FormatTimeText(date, TimeFormat::Date) == checkDay &&
            logout < worker.checkTime)
            logout = worker.checkTime;
        out.push_back({FormatTimeText(date, TimeFormat::Date),
                       FormatTimeText(protocol::RowInteger(row, u"LOGIN_TIME"), TimeFormat::HourAndMinute),
                       FormatTimeText(logout, TimeFormat::HourAndMinute)});
    }
    return out;
}

std::optional<std::vector<WorkSiteRow>>
ReadWorkSites(const SiteServerData& data, const std::vector<const WorkerRow*>& accounts, bool single)
{
    if (accounts.empty())
        return std::vector<WorkSiteRow>{};
    const WorkerRow& first = *accounts.front();
    const std::optional<RowList> rows =
        SiteTable(data.Agent()).SelectOf(first.companyId, single ? -first.teamId : 0);
    if (!rows)
        return std::nullopt;
    std::unordered_set<int> ids;
    for (const WorkerRow* account : accounts)
        ids.insert(account->id);
    static constexpr QStringView kSlots[] = {u"WORK_ID1",  u"WORK_ID2",  u"WORK_ID3",
                                             u"CHECK_ID1", u"CHECK_ID2", u"CHECK_ID3"};
    std::vector<WorkSiteRow> out;
    for (const protocol::Row& row : *rows) {
        const bool named = std::ranges::any_of(kSlots, [&](QStringView slot) {
            return ids.contains(static_cast<int>(protocol::RowInteger(row, slot)));
        });
        if (named)
            out.push_back({static_cast<int>(protocol::RowInteger(row, u"ID")),
                           static_cast<int>(protocol::RowInteger(row, u"WORK_ID2")),
                           protocol::RowText(row, u"NAME")});
    }
    std::ranges::stable_sort(out, {}, &WorkSiteRow::name);
    return out;
}

bool IsLoginIdTakenHere(const SiteServerData& data, const QString& loginId, int ownId)
{
    const WorkerTable table(data.Agent());
    const std::optional<WorkerRow> found = table.ReadByLogin(loginId);
    return found && found->id != ownId;
}

bool IsLoginIdTakenOnOtherServer(const SiteServerData& data, const QString& loginId)
{
    // The current server asks its peer; a look-up that fails counts as not found.
    return WorkerTable(data.Agent()).HoldsLoginOnOtherServer(loginId).value_or(false);
}

std::optional<int> InsertAccount(SiteServerData& data, WorkerRow worker, const QString& password)
{
    if (!WorkerTable(data.Agent()).Insert(worker, password))
        return std::nullopt;
    data.workers.push_back(worker);
    return worker.id;
}

bool UpdateAccount(SiteServerData& data, const WorkerRow& copy, const QString& password)
{
    const WorkerTable table(data.Agent());
    if (!table.Update(copy))
        return false;
    if (!password.isEmpty() && !table.ChangePassword(copy.id, password))
        return false;
    if (WorkerRow* row = data.workers.Find(copy.id))
        *row = copy;
    if (data.user.id == copy.id)
        data.user = copy;
    return true;
}

bool DeleteAccount(SiteServerData& data, int accountId)
{
    const WorkerTable table(data.Agent());
    if (!table.ReadWorker(accountId) || !table.Delete(accountId))
        return false;
    // The logs go with the account; a log that stays is only history.
    DwgLogTable(data.Agent()).DeleteOf(0, accountId);
    WorkerLogTable(data.Agent()).DeleteOfWorker(accountId);
    data.workers.Remove(accountId);
    return true;
}

} // namespace kestrane
