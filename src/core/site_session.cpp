#include "core/app_core.h"

#include "base/messages.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kInformationMark = u"$^$"_s;
/// The work mode of a session on the server.
constexpr int kServerWorkMode = 1;

} // namespace

bool CAppCore::LoginLocal()
{
    if (settingsFolder_.isEmpty() && !PrepareSettings())
        return false;
    serverIndex_ = kLocalServerIndex;
    siteData.workMode = kLocalWorkMode;
    siteData.loggedIn = true;
    if (!QDir().mkpath(siteData.settings.workFolder))
        return false;
    siteData.LoadSites(kLocalWorkMode);
    // The drawing options that the user stored are in force from the first command of the session.
    if (environment_)
        environment_->Init();
    if (SiteRow* last = siteData.GetCurrentSite())
        OpenSite(last);
    return true;
}

bool CAppCore::LoginServer(int serverIndex)
{
    if (settingsFolder_.isEmpty() && !PrepareSettings())
        return false;
    serverIndex_ = serverIndex;
    if (!QDir().mkpath(siteData.settings.workFolder))
        return false;
    siteData.LoadSites(kServerWorkMode);
    if (environment_)
        environment_->Init();
    if (SiteRow* last = siteData.GetCurrentSite())
        OpenSite(last);
    siteData.RecordLogin(1);
    siteData.UpdateUploadRate();
    return true;
}

bool CAppCore::OpenSite(SiteRow* site)
{
    if (!site || !siteData.SetCurrentSite(site))
        return false;
    ReadSiteInfo(site);
    bars_.SetStandard(static_cast<BarStandard>(site->rebarCode));
    XShapeCodeDB& catalogue = bars_.GetCatalogue();
    if (catalogue.GetSetCode() != site->shapeCode) {
        catalogue.SetSetCode(site->shapeCode);
        // The site opens all the same; its bars then keep the shapes they were read with.
        if (!catalogue.Load())
            ReportUnreadableFile(catalogue.GetCatalogueFilePath(), mainWindow_);
    }
    ClearBuildings();
    project.folder = siteData.GetSiteFolder(*site);
    project.siteId = site->id;
    project.siteName = site->name;
    if (siteData.IsServerMode()) {
        // The server's rows say which buildings the site has; their files lie in the same folders here.
        siteData.GetCurrentSite(true);
        site->RefreshFromServer(siteData.Agent(), true);
        AddBuildingsOfRows(*site);
    } else {
        site->floorRows.clear();
        BuildBuildingListFromFolders(*site);
    }
    ReadProjectInfo();
    WriteSiteInfo(site, 0);

    // Choosing the building remembers it, so take the floor first.
    const QString lastPath = siteData.settings.lastClassPath;
    int lastFloor = siteData.settings.lastClassNumber;
    BuildingObject* building = lastPath.isEmpty() ? nullptr : project.FindBuildingByPath(lastPath);
    // A remembered building that this site does not have gives way to its first one.
    if (!building && project.GetBuildingCount() > 0) {
        building = project.GetBuilding(0);
        lastFloor = 0;
    }
    if (building && SelectBuilding(building) && lastFloor != 0)
        SelectFloor(lastFloor);
    RefreshAfterBuildingsChanged();
    // The totals' worker filter was of the site before.
    RefreshWorkspace(true);
    return true;
}

void CAppCore::RefreshWorkspace(bool reset)
{
    if (workspace.refreshWorkspace)
        workspace.refreshWorkspace(reset);
}

void CAppCore::ShowWorkspacePage(int page, int option)
{
    if (workspace.showWorkspacePage)
        workspace.showWorkspacePage(page, option);
}

bool CAppCore::MakeCurrent(BuildingObject* building)
{
    if (!building->IsLoaded()) {
        const FileResult loaded = building->Load();
        // A building that was never saved starts from its defaults; any other failure keeps the file
        // from being written over.
        if (!loaded.IsOk() && loaded.status != FileStatus::Missing) {
            if (loaded.status == FileStatus::Newer)
                PostDeferredMessage(kInformationMark + GetMessageText(Message::DatabaseOfNewerVersion));
            else
                ReportFileResult(loaded);
            return false;
        }
    }
    project.SetCurrentBuilding(building);
    return true;
}

bool CAppCore::SelectBuilding(BuildingObject* building)
{
    if (!building || project.IndexOf(building) < 0 || !MakeCurrent(building))
        return false;
    FileResult floor;
    const bool loaded = building->GetOrLoadFloor(building->GetCurrentFloorNo(), &floor) != nullptr;
    // A floor that was read still names the members it left out and those to look at again.
    if (loaded ? floor.NeedsTelling() : !floor.IsOk())
        ReportFileResult(floor);
    RememberClassification();
    WriteSettings();
    if (commandWindow_)
        commandWindow_->RefreshBuilding();
    // A colleague's newer copy of the building is offered once the building shows.
    if (siteData.IsServerMode())
        PostCadRequestLater(nullptr, kBuildingOpenedCommand, 0, kBuildingOpenedDelayMs);
    return true;
}

bool CAppCore::SelectFloor(int floor)
{
    BuildingObject* building = project.GetCurrentBuilding();
    if (!building)
        return false;
    const int previous = building->GetCurrentFloorNo();
    if (!building->SetCurrentFloorNo(floor))
        return false;
    FileResult result;
    if (!building->GetOrLoadFloor(floor, &result)) {
        building->SetCurrentFloorNo(previous);
        ReportFileResult(result);
        return false;
    }
    if (result.NeedsTelling())
        ReportFileResult(result);
    RememberClassification();
    WriteSettings();
    if (commandWindow_)
        commandWindow_->SetFloor(floor);
    RefreshModelView();
    return true;
}

void CAppCore::RememberClassification()
{
    if (const BuildingObject* building = project.GetCurrentBuilding()) {
        siteData.settings.lastClassPath = building->GetClassPath();
        siteData.settings.lastClassNumber = building->GetCurrentFloorNo();
    }
}

void CAppCore::RefreshCommandPalette()
{
    if (commandWindow_)
        commandWindow_->RefreshBuilding();
}

void CAppCore::RefreshAfterBuildingsChanged()
{
    if (workspace.refreshBuildingSelectors)
        workspace.refreshBuildingSelectors();
    if (commandWindow_)
        commandWindow_->RefreshBuilding();
    if (workspace.refreshTrees)
        workspace.refreshTrees();
}

} // namespace kestrane
