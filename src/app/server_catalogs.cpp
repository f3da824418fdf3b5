/*
 * Site changes go to the project server first and into the core's loaded rows only once it accepts
 * them, so a refused write leaves those rows as they were. An edit fills a SiteRow copy, passes
 * the company check and is sent through a SiteTable on the data's agent. Methods that return a
 * QString answer with an empty one for success and with words for the user otherwise. Both
 * catalogs share the core's siteData, where sites are found again by name after a reload.
 */
#include "app/server_catalogs.h"

#include "admin/ui/class_head_dialog.h"
#include "app/forced_deletion.h"
#include "base/program_caption.h"
#include "widgets/windows/message_boxes.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "server/admin_rows.h"
#include "server/server_rows.h"
#include "server/table_record.h"

#include <QDir>

#include <variant>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kServerWorkMode = 1;
/// A site belongs to one company, whose workers alone see it.
constexpr QStringView kWorkersOfTwoCompanies = u"작업자와 검수자는 현장과 같은 회사의 사람으로 지정하십시오.";

QString DescribeFailure(const AgentReply& reply)
{
    return DescribeAgentFailure(reply, Message::DatabaseSaveFailed);
}

/// The company that the site goes to, or the words that refuse it. A site of no company, or of one that is
/// gone, would be seen by no worker; `kept` is the company that the site has on the server already.
std::variant<int, QString> ChooseCompany(const SiteServerData& data, const SiteRow& site, int kept = 0)
{
    const std::optional<int> company = data.ChooseSiteCompany(site);
    if (!company)
        return kWorkersOfTwoCompanies.toString();
    // A company missing from the list passes only if the site already has it. With company 7 gone
    // from the list, a site stored with 7 keeps it because `kept` is 7, while a new site, whose
    // `kept` is 0, is refused. Zero itself is refused in both cases.
    if (*company == 0 || (*company != kept && !FindCompany(data.companies, *company)))
        return kChooseSiteCompany.toString();
    return *company;
}

} // namespace

SiteServerData* ServerSiteCatalog::ServerData()
{
    return &core_.siteData;
}

void ServerSiteCatalog::ReloadSites()
{
    SiteServerData& data = core_.siteData;
    const SiteRow* current = data.GetCurrentSite();
    // The name is copied because the row pointer is not used past LoadSites. The site is then
    // looked up by name, and if the server no longer lists it, none is reopened.
    const QString name = current ? current->name : QString();
    if (!name.isEmpty())
        data.settings.lastSite = name;
    core_.ClearBuildings();
    data.LoadSites(kServerWorkMode);
    if (SiteRow* again = data.FindSiteByName(name))
        core_.OpenSite(again);
}

bool ServerSiteCatalog::IsReadOnly() const
{
    return core_.siteData.IsReducedUser();
}

QString ServerSiteCatalog::AddSite(const SiteRecord& site)
{
    SiteServerData& data = core_.siteData;
    // Surrounding spaces go first, so " A " is checked, compared and stored as "A". The name must
    // also serve as a folder name.
    const QString name = site.name.trimmed();
    if (!IsUsableFolderName(name))
        return u"폴더 이름으로 쓸 수 없습니다: %1"_s.arg(name);
    if (data.FindSiteByName(name))
        return u"같은 이름의 현장이 있습니다."_s;
    SiteRow row;
    row.name = name;
    ApplySiteRecord(row, site);
    const std::variant<int, QString> company = ChooseCompany(data, row);
    if (const QString* refusal = std::get_if<QString>(&company))
        return *refusal;
    row.companyId = std::get<int>(company);
    const SiteTable sites(data.Agent());
    if (!sites.Insert(WriteSiteRow(row, false)))
        return DescribeFailure(sites.LastReply());
    const SiteRow* current = data.GetCurrentSite();
    const QString keep = current ? current->name : QString();
    core_.ClearBuildings();
    // The new row is not added to the list by hand: the reload brings it from the server, and the
    // folder and the site info are made from that row.
    data.LoadSites(kServerWorkMode);
    SiteRow* made = data.FindSiteByName(name);
    if (!made)
        return data.DescribeFailure(Message::DatabaseSaveFailed);
    QDir().mkpath(data.GetSiteFolder(*made));
    core_.UpdateSiteInfo(*made);
    if (SiteRow* again = data.FindSiteByName(keep))
        core_.OpenSite(again);
    return {};
}

QString ServerSiteCatalog::UpdateSite(const QString& name, const SiteRecord& site)
{
    SiteServerData& data = core_.siteData;
    SiteRow* row = data.FindSiteByName(name);
    if (!row)
        return GetMessageText(Message::FileReadFailed);
    if (row->name != site.name)
        return u"현장명은 바꿀 수 없습니다."_s;
    // The edit works on a copy, so that a refusal by the company check or the server leaves the
    // listed row unchanged.
    SiteRow changed = *row;
    ApplySiteRecord(changed, site);
    // A site that was stored without a company takes its workers', or the one the operator chose.
    const std::variant<int, QString> company = ChooseCompany(data, changed, row->companyId);
    if (const QString* refusal = std::get_if<QString>(&company))
        return *refusal;
    changed.companyId = std::get<int>(company);
    const SiteTable sites(data.Agent());
    if (!sites.Update(WriteSiteRow(changed)))
        return DescribeFailure(sites.LastReply());
    *row = changed;
    QDir().mkpath(data.GetSiteFolder(*row));
    core_.UpdateSiteInfo(*row);
    if (row == data.GetCurrentSite())
        core_.OpenSite(row);
    return {};
}

QString ServerSiteCatalog::DeleteSite(const QString& name)
{
    SiteServerData& data = core_.siteData;
    SiteRow* row = data.FindSiteByName(name);
    if (!row)
        return {};
    // A site that still has buildings keeps them: they are deleted one by one, each through its check.
    if (std::ranges::any_of(row->floorRows, [](const FloorProgressRow& r) { return r.floor == 0; }))
        return GetMessageText(Message::CannotDeleteWithItems);
    const SiteTable sites(data.Agent());
    if (!sites.Delete(row->id))
        return DescribeFailure(sites.LastReply());
    // The deleted site is let go before the reload. ReloadSites would otherwise remember its name
    // as the last site and look for it again; with no current site it leaves lastSite alone.
    if (row == data.GetCurrentSite()) {
        core_.ClearBuildings();
        data.SetCurrentSite(nullptr);
    }
    ReloadSites();
    return {};
}

// An empty answer lets the deletion go ahead, also when no building or open site is found. The
// folder choice is set anew on each call, so the answer for one building does not carry over to
// the next.
QString ServerBuildingCatalog::RefuseDeletion(const QString& name)
{
    const BuildingObject* building = core_.project.FindBuildingByName(name);
    const SiteRow* site = core_.siteData.GetCurrentSite();
    // A forced-delete account is asked about the folders first; its deletions pass the drawings' check.
    folders_ = building && site ? AskFolderRemoval(core_.siteData) : FolderRemoval::Now;
    if (!building || !site || core_.siteData.CanDeleteBuilding(*site, building->GetClassPath()))
        return {};
    return GetMessageText(Message::CannotDeleteWithItems);
}

bool ServerBuildingCatalog::IsReadOnly() const
{
    return core_.siteData.IsReducedUser();
}

BuildingDialogChoices ServerBuildingCatalog::GetChoices(const QString& name)
{
    BuildingDialogChoices choices = LocalBuildingCatalog::GetChoices(name);
    // The callback holds this catalog by pointer and the name by value, so the catalog must
    // outlive whatever keeps the choices.
    choices.chooseClassDepth = [this, name](QWidget* button) { return ChooseClassDepth(name, button); };
    return choices;
}

// New levels come back only after a stored change. No open site, a cancelled dialog, an unchanged
// classification and a server refusal each give nullopt.
std::optional<std::vector<BuildingLevelChoice>> ServerBuildingCatalog::ChooseClassDepth(const QString& name,
                                                                                        QWidget* button)
{
    SiteServerData& data = core_.siteData;
    SiteRow* site = data.GetCurrentSite();
    if (!site)
        return std::nullopt;
    // Buildings stand in the classification by its depth: once the site has any, it stays.
    const bool mayChange =
        std::ranges::none_of(site->floorRows, [](const FloorProgressRow& row) { return row.floor == 0; });
    SiteRow changed = *site;
    CSetClassHeadDlg dialog(changed, mayChange, button);
    dialog.position = button->mapToGlobal(QPoint(button->width() + kClassChooserGap, 0));
    if (dialog.exec() != QDialog::Accepted || changed.classHead == site->classHead)
        return std::nullopt;
    const SiteTable sites(data.Agent());
    if (!sites.Update(WriteSiteRow(changed))) {
        ShowWarning(button, kProgramCaption, DescribeFailure(sites.LastReply()));
        return std::nullopt;
    }
    // The dialog edited a copy; the site's own row takes the classification here, after the
    // server's consent and before the levels are fetched again.
    site->classHead = changed.classHead;
    core_.UpdateSiteInfo(*site);
    return LocalBuildingCatalog::GetChoices(name).levels;
}

} // namespace kestrane
