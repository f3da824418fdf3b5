/*
 * Serves the system default page from the running core and writes the page's edits back to it. The
 * defaults lie in two stores, the site settings and the program settings, and are read and written
 * here as one value. The account methods work on the logged-in worker's row: a change goes to the
 * server first and reaches the copy in siteData after the server has taken it. Texts about the
 * host are asked for over the core's link and leave their part empty without an answer.
 */
#include "app/core_system_defaults.h"

#include "base/time_text.h"
#include "cadlink/host_requests.h"
#include "core/app_core.h"
#include "server/table_record.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

CoreSystemDefaults::CoreSystemDefaults(CAppCore& core, std::function<void()> rebuildSiteTree)
    : core_(core), rebuildSiteTree_(std::move(rebuildSiteTree))
{
}

SystemDefaults CoreSystemDefaults::GetDefaults() const
{
    // The values fill SystemDefaults by position, so their order has to follow its members: two
    // swapped function keys would still compile.
    const SiteSettings& site = core_.siteData.settings;
    return {site.workFolder, site.svUpload, site.svThread, core_.settings.functionKey1,
            core_.settings.functionKey2};
}

bool CoreSystemDefaults::SetDefaults(const SystemDefaults& defaults)
{
    SiteSettings& site = core_.siteData.settings;
    site.workFolder = defaults.workFolder;
    site.svUpload = defaults.uploadBuildings;
    site.svThread = defaults.checkThread;
    core_.settings.functionKey1 = defaults.uploadManagerKey;
    core_.settings.functionKey2 = defaults.programKey;
    // The drawing environment keeps a work folder of its own, which would go on naming the old
    // folder if the settings alone were changed.
    if (DrawingEnvironment* environment = core_.GetDrawingEnvironment())
        environment->workFolder = defaults.workFolder;
    return core_.WriteSettings();
}

void CoreSystemDefaults::WatchFunctionKey(int key, bool watch)
{
    SetPluginFlag(core_.GetLink(), key, watch);
}

void CoreSystemDefaults::RebuildSiteTree()
{
    if (rebuildSiteTree_)
        rebuildSiteTree_();
}

QString CoreSystemDefaults::SystemText() const
{
    const std::optional<CadInfo> info = GetCadInfo(core_.GetLink());
    return info ? u"%1 ver%2, %3 bit"_s.arg(info->product).arg(info->version).arg(info->bits) : QString();
}

QString CoreSystemDefaults::ReleasedText() const
{
    const UnixTime program = QFileInfo(QApplication::applicationFilePath()).lastModified().toSecsSinceEpoch();
    const std::optional<CadInfo> info = GetCadInfo(core_.GetLink());
    // Without an answer from the host the brackets stay, empty, behind the date of the program
    // file.
    return u"%1 / (%2)"_s.arg(FormatTimeText(program, TimeFormat::DottedDate),
                              info ? FormatTimeText(info->pluginTime, TimeFormat::DottedDate) : QString());
}

bool CoreSystemDefaults::IsServerMode() const
{
    return core_.siteData.IsServerMode();
}

bool CoreSystemDefaults::IsSiblingServer() const
{
    return core_.siteData.IsSiblingServer();
}

std::optional<UserAccount> CoreSystemDefaults::GetAccount() const
{
    const SiteServerData& data = core_.siteData;
    if (!data.IsServerMode())
        return std::nullopt;
    const WorkerRow& user = data.user;
    UserAccount account{.name = user.name, .loginId = user.loginId};
    // The last two digits of the kind, without its sign, tell the guest: 103 and -103 both give 3,
    // while -103 % 100 alone would give -3.
    account.guest = std::abs(user.kind) % 100 == static_cast<int>(UserKind::Guest);
    // A guest's row carries the affiliation as text; another worker's names a company by id, and a
    // failed look-up leaves the affiliation empty.
    if (account.guest) {
        account.affiliation = user.affiliation;
    } else if (const std::optional<protocol::Row> company = CompanyTable(data.Agent()).ReadById(user.companyId)) {
        account.affiliation = protocol::RowText(*company, u"NAME");
    }
    return account;
}

bool CoreSystemDefaults::IsLoginIdFree(const QString& id) const
{
    const SiteServerData& data = core_.siteData;
    const WorkerTable workers(data.Agent());
    const std::optional<WorkerRow> holder = workers.ReadByLogin(id);
    // A failed look-up frees nothing.
    if (!holder)
        return workers.LastReply().reached && workers.LastReply().answer.error == protocol::ServerError::NotFound;
    // The user's own id counts as free, so an unchanged login id passes this check.
    return holder->id == data.user.id;
}

bool CoreSystemDefaults::WriteAccount(const UserAccount& account)
{
    SiteServerData& data = core_.siteData;
    // The edits go into a copy, so a refused update leaves the logged-in user's row as it was.
    WorkerRow row = data.user;
    row.name = account.name;
    row.loginId = account.loginId;
    if (account.guest)
        row.affiliation = account.affiliation;
    if (!WorkerTable(data.Agent()).Update(row))
        return false;
    data.user = row;
    return true;
}

PasswordChangeReply CoreSystemDefaults::ChangePassword(const QString& current, const QString& password)
{
    const SiteServerData& data = core_.siteData;
    const WorkerTable workers(data.Agent());
    // The typed password goes once, to be checked and hashed on the server.
    if (workers.ChangePassword(data.user.id, current, password))
        return {PasswordChangeResult::Changed, {}};
    const AgentReply& reply = workers.LastReply();
    // The current password is called wrong just when a reply arrived and says so; an unreached
    // server ends in Refused with its reason.
    if (reply.reached && reply.answer.error == protocol::ServerError::LoginFailed)
        return {PasswordChangeResult::WrongCurrent, {}};
    return {PasswordChangeResult::Refused, DescribeAgentFailure(reply, Message::DatabaseSaveFailed)};
}

} // namespace kestrane
