// A floor's file on the project server: after a save it goes up at once, or its marker is written beside it
// and the upload list learns of it; before it is read, a later file that another worker saved comes down.
#include "core/app_core.h"

#include "base/program_caption.h"
#include "model/floor_object.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "server/building_copies.h"
#include "server/server_refusal.h"
#include "server/upload_marker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The retry setting is in seconds, while `Defer` is given milliseconds.
constexpr int kMillisecondsPerSecond = 1000;

/// The building's folder of a data file: the file's own for the building file, the one above for a floor's.
QString BuildingFolderOf(const UploadItem& item)
{
    QDir folder = QFileInfo(item.dataPath).absoluteDir();
    // Floor 0 stands for the building file throughout these functions, so only a real floor's file
    // lies one folder deeper.
    if (item.floor != 0)
        folder.cdUp();
    return folder.path();
}

/// Whether the site's rows have the floor of the building, read again from the server when they do not.
bool ListsFloor(SiteRow& site, const PhpAgent& agent, int buildingId, int floor)
{
    // A lambda, so that the whole search can run a second time: the refresh may change the rows,
    // and nothing found in them before it may be used after it. The row with floor 0 is the
    // building's own, and its class text is the key for the floor entry.
    const auto lists = [&] {
        const auto key = std::ranges::find_if(site.floorRows, [&](const FloorProgressRow& r) {
            return r.floor == 0 && r.buildingId == buildingId;
        });
        return key != site.floorRows.end() && site.HasFloorEntry(key->classText, floor);
    };
    // The server is read only when the rows at hand lack the floor, and a failed read counts as
    // not listed.
    return lists() || (site.RefreshFromServer(agent, true) && lists());
}

} // namespace

// Takes the buildings from the site's rows with floor 0; rows of floors and rows whose class text
// is too short for a building key are passed over. The result of the refresh is not looked at, so
// when it fails the rows already here are listed.
std::vector<SiteBuilding> CAppCore::ListSiteBuildings(SiteRow& site)
{
    if (siteData.IsServerMode())
        site.RefreshFromServer(siteData.Agent(), false);
    std::vector<SiteBuilding> buildings;
    for (const FloorProgressRow& row : site.floorRows) {
        if (row.floor != 0 || row.classText.size() < kBuildingKeyLength)
            continue;
        const QString folder = GetBuildingFolder(site, row.classText);
        buildings.push_back({BuildingObject(folder).GetName(), row.classText, folder});
    }
    return buildings;
}

// The building file comes first, as floor 0, and is listed without a look at the disk. A floor
// that the building names but that has no file here is left out, as there is nothing to send.
std::vector<UploadItem> CAppCore::ListBuildingUploadItems(const SiteRow& site, const SiteBuilding& building)
{
    BuildingObject object(building.folder);
    object.Load();
    std::vector<UploadItem> items{{site.id, building.name, 0, object.GetDbfPath()}};
    for (const int floor : object.GetFloorList()) {
        const QString path = object.GetFloorFilePath(floor);
        if (QFileInfo(path).isFile())
            items.push_back({site.id, building.name, floor, path});
    }
    return items;
}

// Sends one file and tells the caller what to do with the item. `NotAllowed` and `StoreLater` are
// decisions that sending again at once would not change, while `Failed` covers whatever may work
// on another try, such as an unknown site or a building without a row on the server.
// `RetryWaitingUploads` relies on this difference to choose what stays in its list.
CAppCore::ItemUpload CAppCore::UploadItemToServer(const UploadItem& item)
{
    // Another account's save goes up only under its own login.
    if (siteData.IsReducedUser() || IsOtherAccountsSave(item.dataPath, siteData.user.loginId))
        return ItemUpload::NotAllowed;
    SiteRow* site = siteData.FindSite(item.siteId);
    if (!site)
        return ItemUpload::Failed;
    BuildingObject building(BuildingFolderOf(item));
    BuildingCopies copies(siteData, *site, building);
    const std::optional<BuildingRow> row = copies.GetBuildingRow();
    if (!row)
        return ItemUpload::Failed;
    bool uploaded = false;
    // The building file gets neither the floor listing check nor the question about a later save
    // that floors get below.
    if (item.floor == 0) {
        uploaded = copies.UploadWorkerCopy(*row, kUploadAnyAge);
    } else {
        if (!ListsFloor(*site, siteData.Agent(), row->id, item.floor))
            return ItemUpload::Failed;
        // A save that waited goes over the store's file only where nobody saved the floor later.
        const std::optional<bool> later = HasUploadMarker(item.dataPath)
                                              ? copies.StoreHoldsLaterFloor(item.floor, row->id)
                                              : std::optional(false);
        // No value means the question had no answer. Nothing is sent then, since the store's floor
        // might be the later one. A file without a marker skips the question and arrives here with
        // false.
        if (!later)
            return ItemUpload::Failed;
        if (*later)
            return ItemUpload::StoreLater;
        uploaded = copies.UploadFloor(item.floor, row->id);
    }
    // Removing the marker is part of success: if it stays behind, the item counts as failed and
    // remains listed as work to send. The marker is touched only after the upload went through, so
    // a failure in between loses no record of the save.
    return uploaded && RemoveUploadMarker(item.dataPath) ? ItemUpload::Done : ItemUpload::Failed;
}

// Only tells the user. The marker and the file stay as they are until the floor is read again.
void CAppCore::SayFloorLaterOnServer(int floor)
{
    const QString text =
        QCoreApplication::translate(
            kMessageContext, "Another worker saved %1 on the server later than this computer's save, so this "
                             "computer's %1 was not uploaded.\nReading %1 again downloads the server's data "
                             "and keeps this computer's save beside it.")
            .arg(GetFloorName(floor, true));
    ShowOverProgram({.text = text, .icon = MessageIcon::Warning, .caption = kProgramCaption});
}

bool CAppCore::UploadFloorFile(const SiteRow& site, BuildingObject& building, int floor)
{
    return BuildingCopies(siteData, site, building).UploadFloor(floor, building.GetId());
}

// Every save of a floor ends here in one of three ways: uploaded, with any old marker removed;
// kept with a marker after a failed try, with a message; or kept with a marker and no message,
// when the settings ask for no upload. Accounts that may not upload take a path of their own and
// are told each time. Nothing happens outside server mode or for a building without a positive id.
void CAppCore::AfterFloorSaved(FloorObject& floor)
{
    BuildingObject* building = floor.GetBuilding();
    const SiteRow* site = siteData.GetCurrentSite();
    // Only a building that the server knows has a place for its floors there.
    if (!building || !site || !siteData.IsServerMode() || building->GetId() <= 0)
        return;
    const UploadItem item{.siteId = site->id,
                          .building = building->GetName(),
                          .floor = floor.GetNumber(),
                          .dataPath = floor.GetDbfPath(),
                          .owner = siteData.user.loginId};
    // The server keeps no floor of a guest or a subcontractor: its marker tells that the file holds work
    // that is here alone.
    if (siteData.IsReducedUser()) {
        // The upload list is given the marker's path, so it hears of the file only once the marker
        // has been written.
        if (WriteUploadMarker(item))
            AddUploadFile(GetUploadMarkerPath(item.dataPath));
        SayFloorKeptHere(item, false);
        return;
    }
    // Zero and the negative values other than `kUploadSuspended` mean that no upload is tried now.
    const bool tried = siteData.settings.svUpload > 0 || siteData.settings.svUpload == kUploadSuspended;
    if (tried && UploadFloorFile(*site, *building, item.floor)) {
        // An earlier save of this floor may have left a marker. Left in place, it would make the
        // retry send a file that the server already has.
        RemoveUploadMarker(item.dataPath);
        return;
    }
    if (WriteUploadMarker(item))
        AddUploadFile(GetUploadMarkerPath(item.dataPath));
    // Without a try there is no failure to report, and the upload list shows the waiting file.
    if (tried)
        SayFloorKeptHere(item, true);
}

// Picks the message from the reason the floor stayed here, and in the last case also queues it for
// a retry. It must follow the failed upload directly, because it reads the agent's latest reply:
// another request in between would replace the reason.
void CAppCore::SayFloorKeptHere(const UploadItem& item, bool uploadTried)
{
    const QString floor = GetFloorName(item.floor, true);
    QString text;
    // Accounts that may not upload are handled before the reply is looked at, since no request was
    // made for them and the latest reply belongs to something else.
    if (!uploadTried) {
        text = QCoreApplication::translate(
                   kMessageContext, "Floors that guest and subcontractor accounts change are not saved on "
                                    "the server.\n%1 was saved on this computer only.")
                   .arg(floor);
    } else if (const AgentReply& reply = siteData.Agent().LatestReply(); reply.reached) {
        text = QCoreApplication::translate(kMessageContext,
                                           "The project server refused to save %1: %2\nIt was saved on this "
                                           "computer and stays in the %3 window.")
                   .arg(floor, GetServerRefusalText(reply.answer.error), LabelText("UPLOAD"));
    } else if (siteData.settings.uploadRetrySeconds <= 0) {
        text = QCoreApplication::translate(kMessageContext,
                                           "The project server could not be reached, so %1 was saved on this "
                                           "computer only.\nIt stays in the %2 window.")
                   .arg(floor, LabelText("UPLOAD"));
    } else {
        text = QCoreApplication::translate(kMessageContext,
                                           "The project server could not be reached, so %1 was saved on this "
                                           "computer only.\nIt goes up when the server answers again.")
                   .arg(floor);
        // A floor saved twice while the server is away waits once, because the entry names the
        // file and not its contents at the time of the save.
        if (std::ranges::find(waitingUploads_, item.dataPath, &UploadItem::dataPath) == waitingUploads_.end())
            waitingUploads_.push_back(item);
        // One retry goes through the whole list, so a second waiting floor starts no timer of its
        // own.
        if (waitingUploads_.size() == 1)
            Defer(siteData.settings.uploadRetrySeconds * kMillisecondsPerSecond, [this] { RetryWaitingUploads(); });
    }
    CurrentPrompts().ShowMessage({.text = text, .icon = MessageIcon::Warning, .caption = kProgramCaption});
}

// Runs from the timer and starts the next one itself while items remain. When the server still
// does not answer, the list is left untouched and only the timer is set again.
void CAppCore::RetryWaitingUploads()
{
    if (waitingUploads_.empty() || !siteData.IsServerMode())
        return;
    if (siteData.CheckServer())
        std::erase_if(waitingUploads_, [this](const UploadItem& item) {
            // A missing marker means the floor no longer waits: a later save may have gone up and
            // removed it in `AfterFloorSaved`.
            if (!HasUploadMarker(item.dataPath))
                return true;
            const ItemUpload upload = UploadItemToServer(item);
            if (upload == ItemUpload::StoreLater)
                SayFloorLaterOnServer(item.floor);
            // Only a failure is tried again. An item that is not allowed or is older than the
            // store's floor leaves this list, but its marker stays, as `UploadItemToServer`
            // removes it only after an upload.
            return upload != ItemUpload::Failed;
        });
    if (!waitingUploads_.empty() && siteData.settings.uploadRetrySeconds > 0)
        Defer(siteData.settings.uploadRetrySeconds * kMillisecondsPerSecond, [this] { RetryWaitingUploads(); });
}

// Has to run before the floor's file is opened, because the download may put another file in its
// place. A local save that had to give way is kept beside it, and the user is told where.
void CAppCore::BeforeFloorLoaded(BuildingObject& building, int floor)
{
    const SiteRow* site = siteData.GetCurrentSite();
    if (!site || !siteData.IsServerMode() || building.GetId() <= 0)
        return;
    // A floor that cannot come down is read as it is here.
    const BuildingCopies::FloorDownload download =
        BuildingCopies(siteData, *site, building).DownloadFloor(floor, building.GetId());
    // A kept save can be reported even when the download did not finish. The last argument tells
    // the two apart, so the message claims a download only where there was one.
    if (!download.keptSave.isEmpty())
        SayFloorSaveKept(floor, download.keptSave, download.keptOwner,
                         download.result == BuildingCopies::Download::Done);
    // What this login saved here and another login's read set aside is told to it once.
    for (const QString& kept : TakeKeptSaves(building.GetFloorFilePath(floor), siteData.user.loginId))
        SayFloorSaveKept(floor, kept, {}, false);
}

// Chooses among four texts by two questions: whether the save belongs to another account, and
// whether the server's floor was read. With no owner and a finished download, for example, the
// text speaks of newer data on the server; with an owner it names the account instead.
void CAppCore::SayFloorSaveKept(int floor, const QString& keptPath, const QString& owner, bool storeFloorRead)
{
    // Another account's save is kept whatever the store holds: it says nothing of which file is later.
    QString text;
    if (owner.isEmpty() && storeFloorRead)
        text = QCoreApplication::translate(kMessageContext,
                                           "The server had newer data of %1, which was downloaded.\n"
                                           "%1 as saved on this computer only was kept as this file:\n%2");
    else if (owner.isEmpty())
        text = QCoreApplication::translate(kMessageContext,
                                           "%1 as saved on this computer only was kept as this file:\n%2");
    else if (storeFloorRead)
        text = QCoreApplication::translate(kMessageContext,
                                           "%1 as the account %3 saved it on this computer was kept as this "
                                           "file:\n%2\nThis login's %1 was downloaded from the server.");
    else
        text = QCoreApplication::translate(
            kMessageContext, "%1 as the account %3 saved it on this computer was kept as this file:\n%2");
    const QString floorName = GetFloorName(floor, true);
    const QString shownPath = QDir::toNativeSeparators(keptPath);
    // Only the texts about another account contain %3, so the owner is passed only to them.
    // Filling all places in one call keeps a percent sign with a digit in a path or name from
    // being taken for a place to fill.
    text = owner.isEmpty() ? text.arg(floorName, shownPath) : text.arg(floorName, shownPath, owner);
    ShowOverProgram({.text = text, .icon = MessageIcon::Warning, .caption = kProgramCaption});
}

// Shows the message over the command window, or stores it while messages are held. The owner is
// set only when the box is shown, so a held message gets the command window that exists then and
// not the one at the time it was raised.
void CAppCore::ShowOverProgram(MessagePrompt message)
{
    if (holdingMessages_) {
        heldMessages_.push_back(std::move(message));
        return;
    }
    if (commandWindow_)
        message.owner = commandWindow_->GetWidget();
    CurrentPrompts().ShowMessage(message);
}

// Starts a new hold with an empty list, so messages still held from before are dropped.
// `ShowHeldMessages` ends the hold.
void CAppCore::HoldMessages()
{
    holdingMessages_ = true;
    heldMessages_.clear();
}

void CAppCore::ShowHeldMessages()
{
    // The flag must fall first: otherwise `ShowOverProgram` would put each message straight back
    // into the list and the loop would never end.
    holdingMessages_ = false;
    // Each box waits for its answer, meanwhile another may be kept.
    while (!heldMessages_.empty()) {
        // The message is moved out and its entry erased before the box opens. A reference into the
        // list would not survive another message being added while the box waits.
        MessagePrompt message = std::move(heldMessages_.front());
        heldMessages_.erase(heldMessages_.begin());
        ShowOverProgram(std::move(message));
    }
}

} // namespace kestrane
