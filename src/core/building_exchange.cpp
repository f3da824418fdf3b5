/*
 * Brings building and floor database files into the project from a chosen file, a zip archive or
 * the drawing, and exports a building as a zip. The imports share one path: check that the
 * candidate reads, take its bytes into memory, replace the model file, then load the object again
 * from it. The order matters, because a file that fails the check must never reach the project's
 * own place. All of them work on the project's current building and give up without one. After a
 * successful import, those that talk to the user refresh the command window's lists.
 */
#include "core/app_core.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "base/text_file.h"
#include "cadlink/host_requests.h"
#include "cadlink/xdata_requests.h"
#include "model/model_file.h"
#include "platform/archive/zip_archive.h"
#include "platform/prompts.h"
#include "platform/safe_file.h"
#include "platform/shell.h"
#include "platform/user_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kBuildingDbfName = u"Building.dbf"_s;
const QString kBuildingInfoName = u"Building.info"_s;
const QString kZipFilter = u"ZIP Files(*.ZIP)|*.ZIP||"_s;
const QString kDone = u"Ok Done."_s;
/// The entries that a building archive may hold; nothing else is taken from it.
const QStringList kArchiveEntries = {kBuildingDbfName, kBuildingInfoName};

void Tell(const QString& text, QWidget* owner, MessageIcon icon = MessageIcon::Information)
{
    CurrentPrompts().ShowMessage({.text = text, .icon = icon, .caption = kProgramCaption, .owner = owner});
}

// Any answer other than Yes, such as a closed prompt, counts as a refusal.
bool AskYes(const QString& text, QWidget* owner, MessageIcon icon = MessageIcon::Question)
{
    return CurrentPrompts().ShowMessage({.text = text,
                                         .icon = icon,
                                         .buttons = MessageButtons::YesNo,
                                         .caption = kProgramCaption,
                                         .owner = owner}) == Answer::Yes;
}

/// What keeps the drawing's copy of a floor file, or with 0 of the building file.
struct DrawingKey {
    // Floor 3 of a building whose id reads 7 is kept under the dictionary "Kestrane7" with the key
    // "3"; the building file itself has the key "0".
    QString dictionary;
    QString key;
};

// Storing and fetching must both take their key from here, or a copy put into the drawing would
// not be found again.
DrawingKey MakeDrawingKey(const BuildingObject& building, int floor)
{
    return {u"Kestrane%1"_s.arg(building.GetId(true)), QString::number(floor)};
}

// A file of a newer version has its own message; other results are described in general terms.
QString ExplainRefusal(const FileResult& result)
{
    return result.status == FileStatus::Newer ? GetMessageText(Message::DatabaseOfNewerVersion)
                                              : DescribeFileResult(result);
}

/// A scratch file of the private folder, which `ReadWholeFile` then takes.
QString MakeScratchPath(const QString& name)
{
    return GetPrivateFolder() + u"/qtv%1_%2"_s.arg(QDateTime::currentSecsSinceEpoch()).arg(name);
}

/// Puts the building file `source` in the place of the building's own once it reads and the user agrees,
/// and loads it; says what failed.
bool TakeBuildingFile(BuildingObject& building, const QString& source, QWidget* caller)
{
    // The check comes before the question, so the user is never asked to agree to a file that
    // can't be used.
    const FileResult readable = building.CanRead(source);
    if (!readable.IsOk()) {
        Tell(ExplainRefusal(readable), caller, MessageIcon::Error);
        return false;
    }
    if (!AskYes(GetMessageText(Message::AskUpdateBuildingData), caller))
        return false;
    // The source is read whole before the replacement starts, so a failed read leaves the
    // building's file as it was.
    const std::optional<QByteArray> bytes = ReadWholeFile(source);
    if (!bytes || !ReplaceModelFile(building.GetDbfPath(), *bytes)) {
        Tell(GetMessageText(Message::DatabaseSaveFailed), caller, MessageIcon::Error);
        return false;
    }
    const FileResult loaded = building.Load();
    if (!loaded.IsOk()) {
        Tell(ExplainRefusal(loaded), caller, MessageIcon::Error);
        return false;
    }
    return true;
}

} // namespace

bool CAppCore::ImportBuildingDb(QWidget* caller)
{
    BuildingObject* building = project.GetCurrentBuilding();
    if (!building)
        return false;
    const std::optional<QString> chosen =
        BrowseOpenFile(u"dbf"_s, QFileInfo(building->GetFolder()).absolutePath() + u'/' + kBuildingDbfName,
                       u"Building DB Files(Building.DBF)|Building.DBF||"_s, caller);
    // Choosing the building's own file ends the import quietly, as there is nothing to replace.
    // Absolute paths are compared so that different spellings of the folder still match.
    if (!chosen || QFileInfo(*chosen).absoluteFilePath().compare(QFileInfo(building->GetDbfPath()).absoluteFilePath(),
                                                                Qt::CaseInsensitive) == 0)
        return false;
    if (!TakeBuildingFile(*building, *chosen, caller))
        return false;
    if (commandWindow_)
        commandWindow_->RefreshLists();
    Tell(kDone, caller);
    return true;
}

bool CAppCore::ExportBuildingZip(QWidget* caller)
{
    const SiteRow* site = siteData.GetCurrentSite();
    BuildingObject* building = project.GetCurrentBuilding();
    if (!site || !building)
        return false;
    const std::optional<QString> path =
        BrowseSaveFile(u"zip"_s, u"%1_%2.zip"_s.arg(site->name, building->GetName()), kZipFilter, caller);
    if (!path)
        return false;
    // The info file holds the id on its first line and the name on its second. ImportBuildingZip
    // compares both with the current building, so the two methods must agree on this layout.
    const QString info = building->GetFolder() + u'/' + kBuildingInfoName;
    const bool written = WriteTextFile(info, u"%1\n%2"_s.arg(building->GetId()).arg(building->GetName())) &&
                         WriteZip(*path, {{kBuildingDbfName, building->GetDbfPath()}, {kBuildingInfoName, info}});
    // The info file serves only as input for the archive and goes again whether or not the zip was
    // written.
    QFile::remove(info);
    if (!written) {
        Tell(GetMessageText(Message::DatabaseSaveFailed), caller, MessageIcon::Error);
        return false;
    }
    // The answer only decides whether the folder opens; the export has succeeded either way.
    if (AskYes(GetMessageText(Message::AskOpenExportFolder), caller))
        OpenWithShell(QFileInfo(*path).absolutePath());
    return true;
}

bool CAppCore::ImportBuildingZip(QWidget* caller)
{
    const SiteRow* site = siteData.GetCurrentSite();
    BuildingObject* building = project.GetCurrentBuilding();
    if (!site || !building)
        return false;
    const std::optional<QString> zip =
        BrowseOpenFile(u"zip"_s, u"%1_%2.zip"_s.arg(site->name, building->GetName()), kZipFilter, caller);
    if (!zip)
        return false;
    const QString folder = GetPrivateFolder() + u"/qtv%1"_s.arg(QDateTime::currentSecsSinceEpoch());
    const std::optional<QStringList> entries = ListZipEntries(*zip);
    // What an earlier import of the same second left must not pass for this archive's.
    if (folder.isEmpty() || !entries || !QDir(folder).removeRecursively() || !QDir().mkpath(folder)) {
        Tell(GetMessageText(Message::FileReadFailed), caller, MessageIcon::Error);
        return false;
    }
    // Only the two known entries are taken, each under its own name inside the folder.
    for (const QString& name : kArchiveEntries) {
        // A missing entry does not stop the import at this point: without the info file the user
        // is asked whether to go on, and without the database the import ends further down.
        if (!entries->contains(name))
            continue;
        const std::optional<QByteArray> bytes = ReadZipEntry(*zip, name);
        if (!bytes || !WriteFileSafely(folder + u'/' + name, *bytes)) {
            Tell(GetMessageText(Message::FileReadFailed), caller, MessageIcon::Error);
            return false;
        }
    }
    const std::optional<QString> info = ReadTextFile(folder + u'/' + kBuildingInfoName);
    const QStringList values = info ? info->split(u'\n') : QStringList();
    // Takes the part of a line before the first semicolon, so "12;x" reads as 12. A line that does
    // not exist gives an empty text.
    const auto value = [&values](int line) { return values.value(line).section(u';', 0, 0); };
    // An archive with the lines "12" and "Tower" matches only a building with id 12 and name
    // Tower; a missing or short info file counts as a mismatch.
    const bool sameBuilding = values.size() >= 2 && value(0) == QString::number(building->GetId()) &&
                              value(1) == building->GetName();
    // A mismatch is a warning and no refusal, so data can be carried from one building to another
    // on purpose.
    if (!sameBuilding && !AskYes(u"%1 %2"_s.arg(GetMessageText(Message::BuildingCodeMismatch),
                                                  GetMessageText(Message::AskContinue)),
                                 caller, MessageIcon::Error))
        return false;
    const QString dbf = folder + u'/' + kBuildingDbfName;
    if (!QFileInfo::exists(dbf))
        return false;
    const bool taken = TakeBuildingFile(*building, dbf, caller);
    // The folder can go even after a success, since TakeBuildingFile has already copied the
    // database into the building's own place.
    QDir(folder).removeRecursively();
    if (!taken)
        return false;
    if (commandWindow_)
        commandWindow_->RefreshLists();
    Tell(kDone, caller);
    return true;
}

// Unlike the building imports, this one asks for no confirmation: choosing a readable file is
// enough to replace the floor's data.
bool CAppCore::ImportFloorDb(QWidget* caller)
{
    BuildingObject* building = project.GetCurrentBuilding();
    FloorObject* floor = building ? building->GetCurrentFloor() : nullptr;
    if (!floor)
        return false;
    const std::optional<QString> chosen =
        BrowseOpenFile(u"dbf"_s, floor->GetDbfPath(), u"DBF Files(*.DBF)|*.DBF||"_s, caller);
    if (!chosen || QFileInfo(*chosen).absoluteFilePath() == QFileInfo(floor->GetDbfPath()).absoluteFilePath())
        return false;
    // The chosen file must read whole before it takes the floor's place.
    const FileResult readable = FloorObject::CheckFile(*chosen);
    if (!readable.IsOk()) {
        Tell(ExplainRefusal(readable), caller, MessageIcon::Error);
        return false;
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(*chosen);
    if (!bytes || !ReplaceModelFile(floor->GetDbfPath(), *bytes)) {
        Tell(GetMessageText(Message::DatabaseSaveFailed), caller, MessageIcon::Error);
        return false;
    }
    const FileResult loaded = floor->Load();
    if (!loaded.IsOk()) {
        Tell(ExplainRefusal(loaded), caller, MessageIcon::Error);
        return false;
    }
    // Runs on the newly loaded data and before the lists are refreshed. What it returns is
    // reported together with the entries dropped during loading.
    const QStringList stale = floor->RefreshRebarObjects();
    if (commandWindow_)
        commandWindow_->RefreshLists();
    // The report names the file the user chose and not the floor's own, which now holds the same
    // bytes.
    if (loaded.NeedsTelling() || !stale.isEmpty())
        ReportFileResult({.path = *chosen, .dropped = loaded.dropped + stale, .notices = loaded.notices});
    Tell(kDone, caller);
    return true;
}

bool CAppCore::LinkDrawingToFloor(int floor)
{
    BuildingObject* building = project.GetCurrentBuilding();
    if (!building)
        return false;
    // The placeholder is resolved before the key is made, so the drawing holds a real floor
    // number.
    if (floor == kCurrentFloor)
        floor = building->GetCurrentFloorNo();
    const DrawingKey key = MakeDrawingKey(*building, floor);
    if (floor == 0)
        return ImportDictData(link_, key.dictionary, key.key, building->GetDbfPath());
    const FloorObject* floorObject = building->FindFloor(floor);
    return floorObject && ImportDictData(link_, key.dictionary, key.key, floorObject->GetDbfPath());
}

// Works only inside a CAD command. Floor 0 stands for the building file. The result tells only
// success or failure; refreshing the lists is left to the caller.
bool CAppCore::LoadDbFromDrawing(int floor)
{
    BuildingObject* building = project.GetCurrentBuilding();
    if (!building || !link_.inCadCommand)
        return false;
    if (floor == kCurrentFloor)
        floor = building->GetCurrentFloorNo();
    FloorObject* floorObject = floor == 0 ? nullptr : building->GetOrLoadFloor(floor);
    if (floor != 0 && !floorObject)
        return false;
    // The drawing's copy goes to a scratch file first; the floor's own file changes only once it reads.
    const QString scratch = MakeScratchPath(floor == 0 ? kBuildingDbfName : u"Floor.dbf"_s);
    const DrawingKey key = MakeDrawingKey(*building, floor);
    const bool fetched = ExportDictData(link_, key.dictionary, key.key, scratch);
    // A copy that could not be fetched is treated as a missing file, which keeps the checks from
    // running on a scratch file that may not exist.
    const FileResult readable = !fetched ? FileResult{.status = FileStatus::Missing, .path = scratch}
                                : floor == 0 ? building->CanRead(scratch)
                                             : FloorObject::CheckFile(scratch);
    const std::optional<QByteArray> bytes = readable.IsOk() ? ReadWholeFile(scratch) : std::nullopt;
    // With the bytes in memory the scratch file is no longer needed, and removing it here covers
    // success and failure alike.
    QFile::remove(scratch);
    if (!bytes) {
        // Only a copy that was fetched but does not read is reported; a drawing without a copy
        // gives a plain false.
        if (fetched)
            ReportFileResult(readable);
        return false;
    }
    const QString target = floor == 0 ? building->GetDbfPath() : floorObject->GetDbfPath();
    if (!ReplaceModelFile(target, *bytes))
        return false;
    if (floor == 0)
        return building->Load().IsOk();
    if (!floorObject->Load().IsOk())
        return false;
    floorObject->RefreshRebarObjects();
    return true;
}

void CAppCore::ImportBuildingDbFromDrawing(QWidget* caller)
{
    BuildingObject* building = project.GetCurrentBuilding();
    if (!building || !AskYes(GetMessageText(Message::LoadBuildingFromDrawing), caller))
        return;
    // The name is the prefix that MakeDrawingKey puts before the building id, and it is set before
    // the numbers are asked for.
    SetNameText(link_, u"Kestrane"_s);
    const std::optional<UcArrayTemplate<int>> ids = GetDictNumbers(link_);
    // The id is taken in the same form as in MakeDrawingKey. The load is tried only when the
    // drawing lists that id, and a failed load ends in the same warning as an absent one.
    if (ids && ids->Contains(building->GetId(true)) && LoadDbFromDrawing(0)) {
        if (commandWindow_)
            commandWindow_->RefreshLists();
        Tell(GetMessageText(Message::BuildingDataUpdated), caller);
        return;
    }
    Tell(GetMessageText(Message::BuildingDataMissing), caller, MessageIcon::Warning);
}

bool CAppCore::ClearAllRebarObjects()
{
    for (int i = 0; i < project.GetBuildingCount(); ++i) {
        BuildingObject* building = project.GetBuilding(i);
        for (const int floor : building->GetFloorList()) {
            // FindFloor gives null for a floor it does not have, and such floors are skipped;
            // nothing is loaded just to be cleared.
            if (FloorObject* loaded = building->FindFloor(floor))
                loaded->ClearRebarObjects();
        }
    }
    return true;
}

} // namespace kestrane
