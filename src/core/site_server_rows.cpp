// A site's buildings on the project server: the BUILDING row, the classification and floor rows written
// when a building is made, its file in the site's store, and their moves and deletion.
#include "core/app_core.h"

#include "server/server_rows.h"
#include "server/table_record.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr int kBuildingRowFlag = 1;

Row ClassRow(const SiteRow& site, const QString& code, int floor, int order, qint64 startTime, qint64 building,
             int flag)
{
    return {{u"SITE_ID"_s, site.id}, {u"CODE"_s, code},        {u"FLOOR_NUM"_s, floor}, {u"ORD"_s, order},
            {u"STIME"_s, startTime}, {u"BLD_ID"_s, building}, {u"BLD_FLAG"_s, flag}};
}

/// The folder rows of the levels between the site's depth and the building that the site lacks: on the server
/// the classification rows are the trees' folders, and a building below a level without its row is listed
/// nowhere.
bool RegisterLevelFolders(const ClassRowTable& rows, SiteRow& site, const QString& key)
{
    for (qsizetype length = site.GetClassDepthMask().size() + 1; length < key.size(); ++length) {
        const QString code = key.left(length);
        if (site.HasFloorEntry(code, 0))
            continue;
        if (!rows.Insert(ClassRow(site, code, 0, 0, 0, 0, 0)))
            return false;
        site.floorRows.push_back({.classText = code});
    }
    return true;
}

} // namespace

bool CAppCore::RegisterBuildingOnServer(SiteRow& site, BuildingObject& building, const BuildingFloorSchedule& schedule)
{
    const PhpAgent& agent = siteData.Agent();
    const QString key = building.GetClassPath();
    const std::optional<qint64> id =
        BuildingTable(agent).Insert({{u"SITE_ID"_s, site.id}, {u"NAME"_s, building.GetName()}});
    if (!id)
        return false;
    building.serverId = static_cast<int>(*id);
    const ClassRowTable rows(agent);
    const FloorRowTable floors(agent);
    bool written = RegisterLevelFolders(rows, site, key) &&
                   rows.Insert(ClassRow(site, key, 0, 0, 0, *id, kBuildingRowFlag)).has_value();
    int order = 0;
    for (const BuildingFloorRow& floor : schedule.floors) {
        ++order;
        written = written && rows.Insert(ClassRow(site, key, floor.floor, order, floor.date, *id, 0)).has_value() &&
                  floors.Insert({{u"SITE_ID"_s, site.id}, {u"BLD_ID"_s, *id}, {u"FLOOR_NUM"_s, floor.floor}}).has_value();
    }
    // The level names that the building added belong to the site.
    written = written && SiteTable(agent).Update(WriteSiteRow(site));
    for (FloorProgressRow& row : site.floorRows) {
        if (row.classText == key && row.floor == 0) {
            row.buildingId = building.serverId;
            row.buildingFlag = kBuildingRowFlag;
        }
    }
    return written && UploadBuildingFile(site, building);
}

bool CAppCore::UploadBuildingFile(const SiteRow& site, const BuildingObject& building)
{
    const QString path = building.GetDbfPath();
    return QFileInfo::exists(path) && siteData.UploadFile(site.id, path, siteData.GetSiteRelativePath(site, path)) > 0;
}

bool CAppCore::FetchBuildingFile(const SiteRow& site, const QString& key)
{
    const QString path = GetBuildingFolder(site, key) + u"/Building.dbf"_s;
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return siteData.DownloadFile(site.id, siteData.GetSiteRelativePath(site, path), path) > 0;
}

bool CAppCore::MoveBuildingOnServer(const SiteRow& site, const BuildingObject& building, const QString& oldKey,
                                    const QString& oldFolder)
{
    const PhpAgent& agent = siteData.Agent();
    const QString newKey = building.GetClassPath();
    const ClassRowTable rows(agent);
    const std::optional<RowList> under = rows.SelectUnder(site.id, oldKey);
    if (!under)
        return false;
    bool written = true;
    for (Row row : *under) {
        row[u"CODE"_s] = newKey + RowText(row, u"CODE").mid(oldKey.size());
        written = rows.Update(row) && written;
    }
    if (building.serverId > 0)
        written = BuildingTable(agent).Update({{u"ID"_s, building.serverId}, {u"SITE_ID"_s, site.id},
                                               {u"NAME"_s, building.GetName()}}) &&
                  written;
    const QString from = siteData.GetSiteRelativePath(site, oldFolder);
    const QString to = siteData.GetSiteRelativePath(site, building.GetFolder());
    // The store may not have the folder yet; then there is nothing to move there.
    FileAgent files(agent);
    if (from != to && !files.Rename(site.id, from, to) &&
        files.LastReply().answer.error != ServerError::NotFound)
        written = false;
    return written && SiteTable(agent).Update(WriteSiteRow(site));
}

void CAppCore::RefreshBuildingFolders()
{
    const SiteRow* site = siteData.GetCurrentSite();
    if (!site)
        return;
    for (int i = 0; i < project.GetBuildingCount(); ++i) {
        BuildingObject* building = project.GetBuilding(i);
        building->SetFolder(GetBuildingFolder(*site, building->GetClassPath()));
    }
    RefreshAfterBuildingsChanged();
}

std::optional<Message> CAppCore::DeleteBuildingOnServer(const SiteRow& site, const BuildingObject& building,
                                                        bool force, bool foldersNow)
{
    const PhpAgent& agent = siteData.Agent();
    const AgentReply reply = agent.Send(
        AgentCommand::DeleteBuilding, {{u"SITE_ID"_s, site.id}, {u"CODE"_s, building.GetClassPath()}, {u"FORCE"_s, force}});
    if (!reply.IsOk()) {
        if (reply.reached && reply.answer.error == ServerError::InUse)
            return Message::CannotDeleteWithItems;
        return GetAgentFailureMessage(reply).value_or(Message::DatabaseSaveFailed);
    }
    // A forced deletion may leave the folders to be deleted by hand later.
    if (force && !foldersNow)
        return std::nullopt;
    FileAgent files(agent);
    if (!files.Remove(site.id, siteData.GetSiteRelativePath(site, building.GetFolder())) &&
        files.LastReply().answer.error != ServerError::NotFound)
        return Message::DatabaseSaveFailed;
    return std::nullopt;
}

} // namespace kestrane
