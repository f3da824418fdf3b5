/*
 * Keeps a site's buildings in step between the folders on disk, the open project, the site's rows
 * and, in server mode, the project server. Four nested folders named [position]name hold a
 * Building.dbf, and the building's key has one character for each of these positions. Whether
 * found on disk, listed in rows or newly made, a building enters the project through
 * AddBuildingFromRecord, which needs the key's row in the current site first. A rename moves
 * folder, rows and key together, and a deletion asks the server before it touches the disk.
 */
#include "core/app_core.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/prompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kBuildingDbfName = u"Building.dbf"_s;
constexpr int kLevelFolders = 4;
// Levels count from 1, so key[kBuildingLevel] is the building's character, but
// levelNames[kBuildingLevel - 1] its name.
constexpr int kBuildingLevel = static_cast<int>(ClassLevel::Building);

/// A level folder: its position number in brackets, then the name.
struct LevelFolder {
    int number = 0;
    QString name;
};

// "[3] Block A" gives 3 and "Block A"; "[2]" gives 2 with an empty name, which the caller may
// fill. A folder without the bracketed number gives nothing.
std::optional<LevelFolder> ParseLevelFolder(const QString& folder)
{
    static const QRegularExpression form(u"^\\[(\\d+)\\](.*)$"_s);
    const QRegularExpressionMatch match = form.match(folder.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    // Positions count from 1. toInt also gives 0 for digits that overflow an int, so such folders
    // are refused here too.
    if (number <= 0)
        return std::nullopt;
    return LevelFolder{number, match.captured(2).trimmed()};
}

// A position takes exactly one character, so that key[level] finds it: 3 gives '3' and 12 gives
// '<', twelve after '0'. GetBuildingFolder subtracts '0' again, so positions above 9 come back
// intact.
QChar PositionChar(int position)
{
    return QChar(u'0' + position);
}

/// The position of a name in a level, which is added after the last when the level lacks it.
int PlaceLevelName(SiteRow& site, int level, const QString& name)
{
    if (const int position = site.FindLevelPosition(level, name); position > 0)
        return position;
    // With two names in the list the new one takes position 3. The site row changes at once;
    // storing it is left to the caller.
    const int position = static_cast<int>(site.GetLevelList(level).size()) + 1;
    site.SetLevelName(level, position, name);
    return position;
}

} // namespace

// The key's first character belongs to no folder, so level 1 reads key[1]. Positions 2, 1, 1 and 3
// give a path ending in /[2]a/[1]b/[1]c/[3]d, built from the site's names without a look at the
// disk.
QString CAppCore::GetBuildingFolder(const SiteRow& site, const QString& key) const
{
    const std::array<QString, 4> names = site.GetLevelNamesOfKey(key);
    QString folder = siteData.GetSiteFolder(site);
    for (int level = 1; level <= kLevelFolders; ++level) {
        // A key too short to reach this level counts as position 1.
        const int position = level < key.size() ? key[level].unicode() - u'0' : 1;
        folder += u"/[%1]%2"_s.arg(position).arg(names[static_cast<std::size_t>(level - 1)]);
    }
    return folder;
}

// Does nothing while the site has rows, so OpenSite clears them first for a local site.
// CreateBuildingFromPath adds rows and level names to the site as it goes, and one save after the
// loop stores them.
void CAppCore::BuildBuildingListFromFolders(SiteRow& site)
{
    if (!site.floorRows.empty())
        return;
    const QString siteFolder = siteData.GetSiteFolder(site);
    QStringList paths;
    QDirIterator found(siteFolder, {kBuildingDbfName}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        paths << found.next();
    // The iterator promises no order. Sorting makes the result repeatable, which matters twice:
    // the first building added becomes current when there is none, and of two folders with the
    // same key the first is kept.
    paths.sort();
    QStringList skipped;
    const std::unique_ptr<Progress> progress = CurrentPrompts().BeginProgress(kProgramCaption, static_cast<int>(paths.size()));
    for (const QString& path : paths) {
        QString folder;
        if (!CreateBuildingFromPath(site, path, &folder) && !folder.isEmpty())
            skipped << folder;
        if (progress)
            progress->Step();
    }
    siteData.SaveSite(site);
    if (!skipped.isEmpty())
        CurrentPrompts().ShowMessage({.text = u"동 폴더로 읽을 수 없어 건너뛰었습니다:\n"_s + skipped.join(u'\n'),
                                      .icon = MessageIcon::Warning,
                                      .caption = kProgramCaption});
}

// Only a floor 0 row with a full-length key stands for a building; shorter keys are the folder
// rows of the levels above it.
void CAppCore::AddBuildingsOfRows(const SiteRow& site)
{
    constexpr int kLoadOrSave = 100;
    for (const FloorProgressRow& row : site.floorRows) {
        if (row.floor != 0 || row.classText.size() < kBuildingKeyLength)
            continue;
        BuildingRecord record;
        record.classText = row.classText;
        const std::array<QString, 4> names = site.GetLevelNamesOfKey(row.classText);
        std::copy(names.begin(), names.end(), record.levelNames.begin());
        // Has to come before the next call: mode 100 loads the file when it is on disk and
        // otherwise saves a new one.
        FetchBuildingFile(site, row.classText);
        if (BuildingObject* building = AddBuildingFromRecord(record, kLoadOrSave))
            building->serverId = row.buildingId;
    }
}

// Takes the key and level names from the folders above the file and the rest from the file itself.
// A refusal returns null and puts the folder into skipped, with the reason added when the file
// could not be read.
BuildingObject* CAppCore::CreateBuildingFromPath(SiteRow& site, const QString& path, QString* skipped)
{
    const QString siteFolder = siteData.GetSiteFolder(site);
    const QString relative = QDir(siteFolder).relativeFilePath(QDir::cleanPath(path));
    const QStringList parts = relative.split(u'/');
    const auto skip = [&](const QString& folder) -> BuildingObject* {
        if (skipped)
            *skipped = folder;
        return nullptr;
    };
    // Four folders and the file name make five parts, as in [1]A/[2]B/[1]C/[3]D/Building.dbf. A
    // file higher up, deeper down or outside the site's folder has no key here.
    if (parts.size() != kLevelFolders + 1 || relative.startsWith(u".."))
        return skip(QFileInfo(path).absolutePath());

    const int depth = static_cast<int>(site.GetClassDepthMask().size());
    BuildingRecord record;
    // The mask supplies the start of the key and the folders the rest. A mask of 3 characters
    // fills indexes 0 to 2, so only levels 3 and 4 append and the key ends up with 5.
    QString key = site.GetClassDepthMask();
    for (int level = 1; level <= kLevelFolders; ++level) {
        const std::optional<LevelFolder> folder = ParseLevelFolder(parts[level - 1]);
        if (!folder)
            return skip(QFileInfo(path).absolutePath());
        QString name = folder->name;
        if (name.isEmpty() && depth <= level)
            name = GetDefaultLevelName(level);
        record.levelNames[static_cast<std::size_t>(level - 1)] = name;
        // Uses the folder's own number, not the next free one as PlaceLevelName does, so that the
        // key leads back to this position.
        site.SetLevelName(level, folder->number, name);
        if (level >= depth)
            key += PositionChar(folder->number);
    }
    if (depth == kMaxClassDepth)
        site.SetLevelName(kBuildingLevel, 1, site.name);
    if (const FileResult loaded = record.LoadFrom(path); !loaded.IsOk()) {
        const QString why = loaded.status == FileStatus::Newer ? GetMessageText(Message::DatabaseOfNewerVersion)
                                                               : DescribeFileResult(loaded).section(u'\n', 0, 0);
        return skip(u"%1 (%2)"_s.arg(QFileInfo(path).absolutePath(), why));
    }
    // Set after the load, so that the folders decide the key whatever the file brought along.
    record.classText = key;
    // [1]A and [1]B on the same level both give '1'. If the other levels agree too, the keys are
    // equal and the second folder is refused.
    if (site.HasFloorEntry(key, 0))
        return skip(QFileInfo(path).absolutePath());
    // The row comes first because AddBuildingFromRecord refuses a key without one. Mode 0 then
    // neither loads nor saves the building; MakeCurrent loads it when it is chosen.
    site.floorRows.push_back({.classText = key});
    BuildingObject* building = AddBuildingFromRecord(record, 0);
    // The folder as found, even where its names differ from the site's lists.
    if (building)
        building->SetFolder(QFileInfo(path).absolutePath());
    return building;
}

// Works on the current site and returns null when that has no floor 0 row for the key. Mode 0
// leaves the disk alone, 100 loads an existing file or else saves one, and any other mode saves. A
// failed load or save is reported, but the building stays in the project.
BuildingObject* CAppCore::AddBuildingFromRecord(const BuildingRecord& record, int mode)
{
    SiteRow* site = siteData.GetCurrentSite();
    if (!site || !site->HasFloorEntry(record.classText, 0))
        return nullptr;
    auto made = std::make_unique<BuildingObject>(GetBuildingFolder(*site, record.classText), &project);
    made->settings.ResetSection();
    record.ApplyTo(*made);
    buildingOption = record.optionValue;
    // The project takes ownership and made is empty from here on, so the rest works with the
    // returned pointer.
    BuildingObject* building = project.AddBuilding(std::move(made));
    constexpr int kLoadOrSave = 100;
    if (mode == kLoadOrSave && QFileInfo::exists(building->GetDbfPath())) {
        const FileResult loaded = building->Load();
        if (!loaded.IsOk())
            ReportFileResult(loaded);
    } else if (mode != 0) {
        const FileResult saved = building->Save();
        if (!saved.IsOk())
            ReportFileResult(saved);
    }
    if (!project.GetCurrentBuilding())
        project.SetCurrentBuilding(building);
    RefreshAfterBuildingsChanged();
    return building;
}

BuildingObject* CAppCore::CreateBuilding(BuildingRecord record, QString* error)
{
    const auto refuse = [error](const QString& why) -> BuildingObject* {
        if (error)
            *error = why;
        return nullptr;
    };
    SiteRow* site = siteData.GetCurrentSite();
    if (!site)
        return refuse(u"현장을 먼저 선택하십시오."_s);
    const int depth = static_cast<int>(site->GetClassDepthMask().size());
    QString key = site->GetClassDepthMask();
    for (int level = 1; level <= kLevelFolders; ++level) {
        QString& name = record.levelNames[static_cast<std::size_t>(level - 1)];
        name = name.trimmed();
        // At full depth an empty building name takes the site's, the same name that
        // CreateBuildingFromPath enters for such a site.
        if (name.isEmpty())
            name = level == kBuildingLevel && depth == kMaxClassDepth ? site->name : GetDefaultLevelName(level);
        if (!IsUsableFolderName(name))
            return refuse(u"폴더 이름으로 쓸 수 없습니다: %1"_s.arg(name));
        // Levels inside the mask are already fixed by the site; their names are checked but add no
        // character.
        if (level >= depth)
            key += PositionChar(PlaceLevelName(*site, level, name));
    }
    // Both tests are needed: a row can exist without its file, and a folder on disk without a row
    // would have its Building.dbf written over by the save below.
    if (site->HasFloorEntry(key, 0) || QFileInfo::exists(GetBuildingFolder(*site, key) + u'/' + kBuildingDbfName))
        return refuse(u"같은 동이 이미 있습니다."_s);
    record.classText = key;
    site->floorRows.push_back({.classText = key});
    if (!siteData.IsServerMode())
        siteData.SaveSite(*site);
    // Mode 1 saves Building.dbf at once. RegisterBuildingOnServer uploads that file from disk and
    // fails without it.
    BuildingObject* building = AddBuildingFromRecord(record, 1);
    // A building that the server did not take is not the site's: the others would never see it.
    if (building && siteData.IsServerMode() && !RegisterBuildingOnServer(*site, *building, record.schedule)) {
        std::erase_if(site->floorRows, [&key](const FloorProgressRow& row) { return row.classText == key; });
        project.RemoveBuilding(building);
        RefreshAfterBuildingsChanged();
        return refuse(siteData.DescribeFailure(Message::DatabaseSaveFailed));
    }
    return building;
}

// Looks the building up by the key in the record, so that must be the key from before a rename.
// The rename comes first; options, floors and type follow for the current building only.
FileResult CAppCore::ApplyBuildingRecord(const BuildingRecord& record)
{
    SiteRow* site = siteData.GetCurrentSite();
    BuildingObject* building = project.FindBuildingByPath(record.classText);
    if (!site || !building)
        return {.status = FileStatus::Missing};
    const QString& newName = record.levelNames[kBuildingLevel - 1];
    // Case is ignored, so a change of case alone moves nothing.
    if (site->classHead != kMaxClassDepth && !newName.isEmpty() &&
        building->GetName().compare(newName, Qt::CaseInsensitive) != 0) {
        if (!IsUsableFolderName(newName))
            return {.status = FileStatus::WriteFailed, .path = newName};
        QString key = building->GetClassPath();
        // Only the building's character changes. With three names in the level, a new one gives
        // '4'; a listed name gives its old position, and the move then fails if that folder
        // exists.
        if (key.size() > kBuildingLevel)
            key[kBuildingLevel] = PositionChar(PlaceLevelName(*site, kBuildingLevel, newName));
        if (!MoveBuildingFiles(*building, key))
            return {.status = FileStatus::WriteFailed, .path = building->GetFolder()};
        siteData.SaveSite(*site);
    }
    if (building != project.GetCurrentBuilding())
        return {.status = FileStatus::Ok};
    buildingOption = record.optionValue;
    BuildingRecord applied = record;
    // The record still carries the key from before the rename.
    applied.classText = building->GetClassPath();
    // Floor folders carry the floors' names: a renamed floor takes its files along.
    const auto floorFolders = building->GetFloorFolders();
    // Floor table and type are kept before ApplyTo changes them, to be put back if the floor
    // folders cannot be moved.
    const FloorTable previousFloors = building->settings.floorTable;
    const BuildingType previousType = building->type;
    applied.ApplyTo(*building);
    if (!building->MoveFloorFolders(floorFolders)) {
        building->settings.floorTable = previousFloors;
        building->type = previousType;
        building->UpdateFloorList();
        return {.status = FileStatus::WriteFailed, .path = building->GetFolder()};
    }
    const FileResult saved = building->Save();
    RefreshAfterBuildingsChanged();
    return saved;
}

// The folder goes first, so that a failure there leaves rows and key as they were. A source folder
// that does not exist is no failure; then only rows and key change.
bool CAppCore::MoveBuildingFiles(BuildingObject& building, const QString& newKey)
{
    SiteRow* site = siteData.GetCurrentSite();
    if (!site)
        return false;
    const QString from = building.GetFolder();
    const QString oldKey = building.GetClassPath();
    const QString to = GetBuildingFolder(*site, newKey);
    if (QDir::cleanPath(from) != QDir::cleanPath(to)) {
        // The whole folder moves: settings, presets and member drawings go with the building.
        if (QFileInfo::exists(to) || !QDir().mkpath(QFileInfo(to).absolutePath()) ||
            (QFileInfo::exists(from) && !QDir().rename(from, to)))
            return false;
    }
    // Matches against the building's present key, so this must run before SetClassPath.
    for (FloorProgressRow& row : site->floorRows) {
        if (row.classText == building.GetClassPath())
            row.classText = newKey;
    }
    building.SetFolder(to);
    building.SetClassPath(newKey);
    // The building now gives the new key and folder; the old ones survive only in the copies taken
    // above.
    const bool moved = !siteData.IsServerMode() || MoveBuildingOnServer(*site, building, oldKey, from);
    RefreshAfterBuildingsChanged();
    return moved;
}

// The refused message is set only when the server says no; a false without it has another cause.
bool CAppCore::DeleteBuilding(BuildingObject* building, std::optional<Message>* refused, FolderRemoval folders)
{
    SiteRow* site = siteData.GetCurrentSite();
    if (!site || !building || project.IndexOf(building) < 0)
        return false;
    // Both paths are cleaned before they are compared, and the slash in the test keeps a neighbour
    // out: Site10 starts with Site1 but not with Site1/.
    const QString siteFolder = QDir::cleanPath(siteData.GetSiteFolder(*site));
    const QString folder = QDir::cleanPath(building->GetFolder());
    // Only a folder inside the site is ever removed.
    if (!folder.startsWith(siteFolder + u'/'))
        return false;
    // The server refuses while it holds drawings under the building; then nothing is deleted here either.
    const bool force = siteData.IsServerMode() && siteData.forcedDeleteUser;
    // Only a forced deletion can leave the folders for later; otherwise the argument has no
    // effect.
    const bool foldersNow = !force || folders == FolderRemoval::Now;
    if (siteData.IsServerMode()) {
        if (const std::optional<Message> why = DeleteBuildingOnServer(*site, *building, force, foldersNow)) {
            if (refused)
                *refused = why;
            return false;
        }
    }
    building->DeleteData();
    const bool removed = !foldersNow || !QFileInfo::exists(folder) || QDir(folder).removeRecursively();
    // The upload list reads the markers on disk again: those of the deleted building are gone with it.
    RefreshUploadList();
    if (!removed)
        return false;
    // Every text starts with the empty text, so without the second test a building with an empty
    // key would take all rows of the site with it. The building must still exist here, as its key
    // is read for each row.
    std::erase_if(site->floorRows, [&](const FloorProgressRow& row) {
        return row.classText.startsWith(building->GetClassPath()) && !building->GetClassPath().isEmpty();
    });
    project.RemoveBuilding(building);
    if (!siteData.IsServerMode())
        siteData.SaveSite(*site);
    RefreshAfterBuildingsChanged();
    return true;
}

} // namespace kestrane
