/*
 * Carries out the managers' requests by looking a site or building up by name in the core and
 * letting the core make the change. Neither catalog keeps a list of its own, so each call works on
 * what the core holds at that moment; the one thing remembered between calls is the folder choice
 * for a building's deletion. Calls that answer with text return a message to show, or an empty
 * string when there is none.
 */
#include "app/local_catalogs.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "core/system_services.h"
#include "model/file_result.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Indexed by level minus one: level 1 reads the first title, level 4 the last. The number of
// titles has to match `kLevelsAboveFloor`.
const QString kLevelTitles[] = {u"블럭"_s, u"공구"_s, u"건물군"_s, u"빌딩명"_s};
constexpr int kLevelsAboveFloor = 4;

// Positions count from 1, not 0. Unnamed positions are dropped, so an index in the result need not
// match a position in the site's list.
QStringList NamesOfLevel(const SiteRow& site, int level)
{
    QStringList names;
    const QStringList& list = site.GetLevelList(level);
    for (int position = 1; position <= list.size(); ++position) {
        const QString name = site.GetLevelName(level, position);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

} // namespace

std::vector<SiteRecord> LocalSiteCatalog::ListSites()
{
    std::vector<SiteRecord> sites;
    for (const SiteRow* site : core_.siteData.GetVisibleSites())
        sites.push_back(ToSiteRecord(*site));
    return sites;
}

QString LocalSiteCatalog::AddSite(const SiteRecord& site)
{
    QString error;
    // The reason the site data gives is preferred; the general message stands in only when it
    // gives none.
    if (!core_.siteData.AddLocalSite({site.name, site.classDepth, site.barStandard, site.shapeCodeSet}, &error))
        return error.isEmpty() ? GetMessageText(Message::DatabaseSaveFailed) : error;
    return {};
}

QString LocalSiteCatalog::UpdateSite(const QString& name, const SiteRecord& site)
{
    SiteRow* row = core_.siteData.FindSiteByName(name);
    if (!row)
        return GetMessageText(Message::FileReadFailed);
    // The name is the key by which the row was found, so a rename is refused before any field of
    // the row is touched.
    if (row->name != site.name)
        return u"현장명은 바꿀 수 없습니다."_s;
    row->classHead = site.classDepth;
    row->rebarCode = site.barStandard;
    row->shapeCode = site.shapeCodeSet;
    // Opening a site takes its shape set and depth back from the info file, which must know them first.
    if (!core_.siteData.SaveSite(*row) || !core_.UpdateSiteInfo(*row))
        return GetMessageText(Message::DatabaseSaveFailed);
    // The open site is opened again so that the core takes up the new values; any other site gets
    // them when it is next opened.
    if (row == core_.siteData.GetCurrentSite())
        core_.OpenSite(row);
    return {};
}

QString LocalSiteCatalog::DeleteSite(const QString& name)
{
    SiteRow* row = core_.siteData.FindSiteByName(name);
    // A site that is already gone needs no deletion, so there is no message.
    if (!row)
        return {};
    // The current site is closed first, while its row still exists: its buildings go, then the
    // pointer to it. Otherwise the core would go on pointing at a deleted row.
    if (row == core_.siteData.GetCurrentSite()) {
        core_.ClearBuildings();
        core_.siteData.SetCurrentSite(nullptr);
    }
    QString error;
    if (!core_.siteData.DeleteLocalSite(row, &error))
        return error.isEmpty() ? GetMessageText(Message::CannotDeleteWithItems) : error;
    return {};
}

QString LocalSiteCatalog::OpenSite(const QString& name)
{
    SiteRow* row = core_.siteData.FindSiteByName(name);
    if (!row || !core_.OpenSite(row))
        return GetMessageText(Message::FileReadFailed);
    // Reached only after a successful opening, so a site that fails to open is not written to the
    // settings as a result.
    core_.WriteSettings();
    return {};
}

QString LocalSiteCatalog::CurrentSite() const
{
    const SiteRow* site = core_.siteData.GetCurrentSite();
    return site ? site->name : QString();
}

std::vector<BuildingEntry> LocalBuildingCatalog::ListBuildings()
{
    std::vector<BuildingEntry> buildings;
    for (int i = 0; i < core_.project.GetBuildingCount(); ++i) {
        const BuildingObject& building = *core_.project.GetBuilding(i);
        BuildingRecord record;
        record.TakeFrom(building);
        QStringList levels;
        // Stops before level 4, the building's own name, which the entry carries separately.
        // Levels named A, nothing and C are joined as A, the default name of level 2, and C, with
        // slashes between.
        for (int level = 1; level < kLevelsAboveFloor; ++level) {
            const QString& name = record.levelNames[static_cast<std::size_t>(level - 1)];
            levels << (name.isEmpty() ? GetDefaultLevelName(level) : name);
        }
        buildings.push_back({building.GetName(), levels.join(u'/'), static_cast<int>(building.GetFloorList().size())});
    }
    return buildings;
}

BuildingDialogChoices LocalBuildingCatalog::GetChoices(const QString& name)
{
    BuildingDialogChoices choices;
    const SiteRow* site = core_.siteData.GetCurrentSite();
    if (!site)
        return choices;
    // The levels that the site leaves undivided keep their default names.
    const int depth = static_cast<int>(site->GetClassDepthMask().size());
    // Lists the levels from the site's depth down to the building itself. A mask of length 2 gives
    // levels 2, 3 and 4; one of length 4 gives level 4 alone.
    for (int level = depth; level <= kLevelsAboveFloor; ++level)
        choices.levels.push_back({level, kLevelTitles[level - 1], NamesOfLevel(*site, level)});
    // The building being edited is left out of the taken names, whatever the case of its letters,
    // so that it may keep its own name.
    for (const QString& building : core_.project.GetBuildingNames()) {
        if (building.compare(name, Qt::CaseInsensitive) != 0)
            choices.takenNames << building;
    }
    return choices;
}

BuildingRecord LocalBuildingCatalog::GetRecord(const QString& name)
{
    // An unknown name gives back this record as it was constructed.
    BuildingRecord record;
    const BuildingObject* building = core_.project.FindBuildingByName(name);
    if (!building)
        return record;
    record.TakeFrom(*building);
    // The dialog shows the building under the names of its levels, its own among them.
    if (const SiteRow* site = core_.siteData.GetCurrentSite()) {
        const std::array<QString, kLevelsAboveFloor> names = site->GetLevelNamesOfKey(building->GetClassPath());
        // Overwrites the level names that `TakeFrom` put in the record; without an open site those
        // stay.
        std::ranges::copy(names, record.levelNames.begin());
    }
    return record;
}

QString LocalBuildingCatalog::AddBuilding(const BuildingRecord& record)
{
    QString error;
    BuildingObject* building = core_.CreateBuilding(record, &error);
    if (!building)
        return error.isEmpty() ? GetMessageText(Message::DatabaseSaveFailed) : error;
    // A new building becomes the current one at once.
    core_.SelectBuilding(building);
    return {};
}

QString LocalBuildingCatalog::UpdateBuilding(const QString& name, const BuildingRecord& record)
{
    BuildingObject* building = core_.project.FindBuildingByName(name);
    if (!building)
        return GetMessageText(Message::FileReadFailed);
    // Only the current building takes a changed record; the others only move.
    if (building != core_.project.GetCurrentBuilding() && !core_.SelectBuilding(building))
        return {};
    // The building keeps its present class path, whatever the dialog sent. The call below names no
    // building, which is why the right one had to be made current first.
    BuildingRecord applied = record;
    applied.classText = building->GetClassPath();
    const FileResult result = core_.ApplyBuildingRecord(applied);
    return result ? QString() : DescribeFileResult(result);
}

QString LocalBuildingCatalog::DeleteBuilding(const QString& name)
{
    BuildingObject* building = core_.project.FindBuildingByName(name);
    std::optional<Message> refused;
    // The folder choice holds for one deletion: the exchange hands it over and puts `Now` back, so
    // a choice of `Later` cannot carry over to the next building. An unknown building gives no
    // message.
    if (building && !core_.DeleteBuilding(building, &refused, std::exchange(folders_, FolderRemoval::Now)))
        return GetMessageText(refused.value_or(Message::CannotDeleteWithItems));
    return {};
}

bool LocalBuildingCatalog::OpenBuilding(const QString& name)
{
    // The core tells the user why a building's file cannot be read.
    BuildingObject* building = core_.project.FindBuildingByName(name);
    return building && core_.SelectBuilding(building);
}

QString LocalBuildingCatalog::CurrentBuilding() const
{
    return core_.project.GetCurrentBuildingName();
}

bool LocalBuildingCatalog::CanAddBuilding() const
{
    // The namespace is needed: inside this method the bare name would find the method itself,
    // which takes no argument.
    return kestrane::CanAddBuilding(core_.project);
}

} // namespace kestrane
