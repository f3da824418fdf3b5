/*
 * Keeps a building's settings, its ordered floor list and its loaded floors in step, and moves
 * them between memory and the building folder. The floor table in `settings` is the source:
 * `UpdateFloorList` derives the sorted list from it and drops loaded floors that have left it, so
 * it has to run after the table changes. Floors are read on demand by `GetOrLoadFloor` and owned
 * here; callers only borrow the pointers. Reading a building parses into a scratch copy, swaps it
 * in, and then renews the floor list, the rebar links and the watchers, in that order.
 */
#include "model/building_object.h"

#include "model/model_file.h"
#include "model/model_services.h"
#include "model/project_object.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "settings/floor_text.h"
#include "settings/settings_stream.h"
#include "base/path_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Also stands in for a row whose height is 0 or negative.
constexpr int kStoreyHeightWithoutRow = 3000;
constexpr int kLocalBuildingId = 1;
const QString kDbfName = u"Building.dbf"_s;
const QString kFloorDbfName = u"Floor.dbf"_s;
const QString kCfgFolder = u"cfg"_s;
const QString kCfgExtension = u".cfg"_s;

QString EnsureFolder(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Reads no file: until `Load` succeeds, the floor list comes from the table of default settings.
BuildingObject::BuildingObject(const QString& folder, ProjectObject* project)
    : folder_(QDir::cleanPath(folder)), project_(project)
{
    // A building file's member lists are refused by settings that have nowhere to keep them.
    GetSchedules(settings);
    UpdateFloorList();
}

BuildingObject::~BuildingObject() = default;

QString BuildingObject::GetName() const
{
    if (folder_.isEmpty())
        return settings.name;
    // A level folder carries its position in brackets before the name: "[1]101동".
    const QString folder = QFileInfo(folder_).fileName();
    // For "[1]101동" the bracket is found at 2 and the name starts at 3. An opening bracket that is
    // never closed leaves the whole folder name.
    const qsizetype close = folder.startsWith(u'[') ? folder.indexOf(u']') : -1;
    return close < 0 ? folder : folder.mid(close + 1).trimmed();
}

void BuildingObject::SetFolder(const QString& folder)
{
    folder_ = QDir::cleanPath(folder);
}

int BuildingObject::GetId(bool allowLocal) const
{
    if (serverId > 0)
        return serverId;
    return allowLocal ? kLocalBuildingId : 0;
}

QString BuildingObject::GetDbfPath() const
{
    return folder_ + u'/' + kDbfName;
}

QString BuildingObject::GetCfgFolder() const
{
    return folder_ + u'/' + kCfgFolder;
}

QString BuildingObject::GetCfgFilePath(const QString& name) const
{
    return EnsureFolder(GetCfgFolder()) + u'/' + name + kCfgExtension;
}

QString BuildingObject::GetDataFilePath(const QString& name, const QString& subFolder, const QString& extension) const
{
    const QString folder = EnsureFolder(subFolder.isEmpty() ? folder_ : folder_ + u'/' + subFolder);
    QString file = name;
    // The extension has to bring its own dot, since none is added. Case is ignored, so "Plan.DBF"
    // with ".dbf" stays as it is.
    if (!extension.isEmpty() && !file.endsWith(extension, Qt::CaseInsensitive))
        file += extension;
    return folder + u'/' + file;
}

QString BuildingObject::GetFloorFolder(int floor) const
{
    // A floor's own name names its folder only when it can be one and is neither another floor's name nor
    // another floor's default name, so that no two floors ever share a folder.
    const QString name = GetFloorName(floor, true);
    // Case is ignored because two names that differ only in case are one folder on some file
    // systems. If floor 2 bears the default name of floor 3, floor 2 falls back to its own default
    // and floor 3 keeps its folder.
    const bool taken = std::ranges::any_of(settings.floorTable.CollectFloors(), [&](int other) {
        return other != floor && (GetFloorName(other, true).compare(name, Qt::CaseInsensitive) == 0 ||
                                  FormatFloorName(other, true).compare(name, Qt::CaseInsensitive) == 0);
    });
    return folder_ + u'/' + (IsUsableFolderName(name) && !taken ? name : FormatFloorName(floor, true));
}

// `before` has to come from `GetFloorFolders` while the old names still stand, because the new
// folders are worked out from the present table. Swapping the names of two floors that both have
// folders is refused, as each target exists already.
bool BuildingObject::MoveFloorFolders(const std::vector<std::pair<int, QString>>& before) const
{
    std::vector<std::pair<QString, QString>> moves;
    for (const auto& [floor, old] : before) {
        const QString now = GetFloorFolder(floor);
        // A floor that was never saved has no folder, so there is nothing to move and it cannot
        // make the call fail.
        if (QDir::cleanPath(old) != QDir::cleanPath(now) && QFileInfo::exists(old))
            moves.emplace_back(old, now);
    }
    // Never onto another folder: then nothing moves.
    if (std::ranges::any_of(moves, [](const auto& move) { return QFileInfo::exists(move.second); }))
        return false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (QDir().rename(moves[i].first, moves[i].second))
            continue;
        // Undoes the moves already made: when the third of three fails, `i` is 2 and the first two
        // are renamed back.
        for (std::size_t back = 0; back < i; ++back)
            QDir().rename(moves[back].second, moves[back].first);
        return false;
    }
    return true;
}

std::vector<std::pair<int, QString>> BuildingObject::GetFloorFolders() const
{
    std::vector<std::pair<int, QString>> folders;
    for (const int floor : settings.floorTable.CollectFloors())
        folders.emplace_back(floor, GetFloorFolder(floor));
    return folders;
}

QString BuildingObject::GetFloorFilePath(int floor) const
{
    return GetFloorFolder(floor) + u'/' + kFloorDbfName;
}

void BuildingObject::UpdateFloorList()
{
    UcArrayTemplate<int> floors = settings.floorTable.CollectFloors();
    // The order goes by rank and not by the bare number; `GetLowestFloor` and `StepFloor` rely on
    // it.
    std::ranges::sort(floors, {}, FloorRank);
    floorList_.clear();
    for (const int floor : floors) {
        if (floor != kPitFloor && floor != kFoundationFloor)
            floorList_.push_back(floor);
    }
    // Floors that left the table go with their data; the user was asked before.
    std::erase_if(floors_, [this](const auto& f) {
        // The foundation and the pit are left out of `floorList_` on purpose, so they are spared
        // here by number. For any floor that is erased, pointers handed out earlier are no longer
        // valid.
        return f->GetNumber() != kFoundationFloor && f->GetNumber() != kPitFloor &&
               std::ranges::find(floorList_, f->GetNumber()) == floorList_.end() &&
               !settings.floorTable.FindRow(f->GetNumber());
    });
    // An empty list keeps the current number, as there is no floor to fall back to.
    if (!floorList_.empty() && std::ranges::find(floorList_, currentFloor_) == floorList_.end() &&
        !settings.floorTable.FindRow(currentFloor_))
        currentFloor_ = floorList_.front();
}

// Looks only among the loaded floors; null can therefore also mean a floor of the building that
// was not read yet.
FloorObject* BuildingObject::FindFloor(int floor) const
{
    if (floor == kCurrentFloor)
        floor = currentFloor_;
    const auto found = std::ranges::find_if(floors_, [floor](const auto& f) { return f->GetNumber() == floor; });
    return found == floors_.end() ? nullptr : found->get();
}

FloorObject* BuildingObject::GetOrLoadFloor(int floor, FileResult* result)
{
    if (floor == kCurrentFloor)
        floor = currentFloor_;
    if (FloorObject* loaded = FindFloor(floor))
        return loaded;
    // `result` is written only once a file read was tried. It stays untouched for a floor that is
    // already loaded and for one the building does not have, so the caller should set it
    // beforehand.
    if (std::ranges::find(floorList_, floor) == floorList_.end() && !settings.floorTable.FindRow(floor))
        return nullptr;
    GetModelServices().BeforeFloorLoaded(*this, floor);
    auto made = std::make_unique<FloorObject>(this, floor);
    FileResult loaded = made->Load();
    // A floor without a file yet is simply empty.
    if (loaded.status == FileStatus::Missing)
        loaded.status = FileStatus::Ok;
    if (result)
        *result = loaded;
    // The failed floor is dropped here and never enters `floors_`, so a later call tries the file
    // again.
    if (!loaded.IsOk())
        return nullptr;
    // The list holds pointers, so its growth does not move floors that callers already hold.
    floors_.push_back(std::move(made));
    // Only a floor of the building can link its rebar objects to their members and types again; the
    // objects that cannot stand stay, and are named when the floor is next saved.
    floors_.back()->RefreshRebarObjects();
    return floors_.back().get();
}

void BuildingObject::RefreshRebarObjects()
{
    // The floors come first, so that a watcher finds their rebar objects already linked to the new
    // schedules.
    for (const std::unique_ptr<FloorObject>& floor : floors_)
        floor->RefreshRebarObjects();
    std::erase_if(scheduleWatches_, [](const auto& watch) { return watch.expired(); });
    // A listener may let go of its watch, or take one, while another is told.
    const std::vector watching = scheduleWatches_;
    for (const auto& watch : watching) {
        // Locking keeps the function alive while it runs, even if it lets go of its own watch. A
        // watch released earlier in this round is skipped, and one taken during it waits for the
        // next refresh.
        if (const ScheduleWatch told = watch.lock())
            (*told)();
    }
}

ScheduleWatch BuildingObject::WatchSchedules(std::function<void()> told)
{
    auto watch = std::make_shared<const std::function<void()>>(std::move(told));
    scheduleWatches_.push_back(watch);
    return watch;
}

bool BuildingObject::SetCurrentFloorNo(int floor)
{
    // A table row is enough, so the foundation or the pit can be current although `floorList_`
    // omits them. Nothing is loaded here, and `GetCurrentFloor` may stay null until the floor is
    // read.
    if (std::ranges::find(floorList_, floor) == floorList_.end() && !settings.floorTable.FindRow(floor))
        return false;
    currentFloor_ = floor;
    return true;
}

int BuildingObject::GetLowestFloor() const
{
    return floorList_.empty() ? 1 : floorList_.front();
}

int BuildingObject::StepFloor(int floor, int steps) const
{
    if (steps == 0 || floorList_.empty())
        return floor;
    const auto last = static_cast<int>(floorList_.size()) - 1;
    int index = 0;
    // Positions run from -1 for the foundation over 0 to `last` for the listed floors to `last +
    // 1` for a roof that is not listed. With floors 1, 2 and 3, two steps up from the foundation
    // reach index 1, which is floor 2.
    if (floor == kFoundationFloor)
        index = -1;
    else if (const auto found = std::ranges::find(floorList_, floor); found != floorList_.end())
        index = static_cast<int>(found - floorList_.begin());
    else if (floor == kRoofFloor)
        index = last + 1;
    else
        return floor;
    const int reached = index + steps;
    if (reached < 0)
        return kFoundationFloor;
    // Steps past the top stop at the roof, or at the highest listed floor when the roof itself is
    // in the list.
    if (reached > last)
        return std::ranges::find(floorList_, kRoofFloor) == floorList_.end() ? kRoofFloor : floorList_.back();
    return floorList_[static_cast<std::size_t>(reached)];
}

int BuildingObject::CompareFloors(int a, int b) const
{
    return CompareFloorCodes(a, b);
}

int BuildingObject::GetStoreyHeight(int floor) const
{
    const FloorTableRow* row = settings.floorTable.FindRow(floor);
    return row && row->storeyHeight > 0 ? row->storeyHeight : kStoreyHeightWithoutRow;
}

FloorClass BuildingObject::GetFloorClass(int floor) const
{
    if (floor == kFoundationFloor || floor == kPitFloor)
        return FloorClass::Foundation;
    // Tested before the top, so the only floor of a one-storey building counts as the lowest.
    if (StepFloor(floor, -1) == kFoundationFloor)
        return FloorClass::Lowest;
    const int above = StepFloor(floor, 1);
    if (above == kRoofFloor || above == kPenthouseRoofFloor)
        return FloorClass::Top;
    return FloorClass::Ordinary;
}

QString BuildingObject::GetFloorName(int floor, bool full) const
{
    if (full) {
        for (const FloorTableRow& row : settings.floorTable) {
            // A row that covers several floors cannot name one of them, so its name is passed
            // over. The first matching row wins.
            if (!row.name.isEmpty() && row.floors.codes.GetCount() == 1 && row.floors.GetFirstCode() == floor)
                return row.name;
        }
    }
    return FormatFloorName(floor, full);
}

QStringList BuildingObject::GetFloorNames(bool withRoof) const
{
    // Taken from the table and not from `floorList_`, so a foundation or pit with a row of its own
    // is named as well.
    UcArrayTemplate<int> floors = settings.floorTable.CollectFloors();
    std::ranges::sort(floors, {}, FloorRank);
    QStringList names;
    for (const int floor : floors) {
        if (floor == kRoofFloor && !withRoof)
            continue;
        const QString name = GetFloorName(floor, true);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

int BuildingObject::GetFloorNo(QStringView name) const
{
    return settings.floorTable.GetFloorNo(name);
}

QString BuildingObject::FormatFloorSet(const FloorSet& floors, bool full) const
{
    if (floors.codes.IsEmpty())
        return {};
    if (floors.IsAll())
        return u"All"_s;
    if (floors.IsRange())
        return u"%1~%2"_s.arg(GetFloorName(floors.codes[0], full), GetFloorName(floors.codes[1], full));
    if (floors.codes.GetCount() == 1)
        return GetFloorName(floors.codes[0], full);
    QString text;
    // Each name brings its separator in front, and `mid(1)` cuts off the first one: floors 1 and 3
    // followed by a range end 5 build ",1,3~5" and give "1,3~5", with plain numbers as names.
    for (const int code : floors.codes)
        text += (IsRangeEnd(code) ? u'~' : u',') + GetFloorName(FloorOfCode(code), full);
    return text.mid(1);
}

QString BuildingObject::GetFloorListText(std::span<const int> floors, bool full) const
{
    // Only the listed floors have to be present; a foundation given besides them disappears into
    // "All". An empty building never counts as complete.
    const bool every = !floorList_.empty() && std::ranges::all_of(floorList_, [floors](int floor) {
        return std::ranges::find(floors, floor) != floors.end();
    });
    if (every)
        return u"All"_s;
    QStringList names;
    for (const int floor : floors)
        names << GetFloorName(floor, full);
    return names.join(u',');
}

QString BuildingObject::FormatFloorListText(const QString& list, bool fullNames) const
{
    const auto name = [&](int floor) { return fullNames ? GetFloorName(floor, true) : FormatFloorName(floor, false); };
    QStringList written;
    for (const QString& entry : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = entry.split(u'~');
        if (ends.size() == 2) {
            const int from = GetFloorNo(ends[0]);
            const int to = GetFloorNo(ends[1]);
            // Only ranges are checked for pits; a pit that stands alone as an entry is written
            // like any other floor.
            if (IsPitFloor(from) || IsPitFloor(to))
                return {};
            written << (from == kAllFloors || to == kAllFloors ? u"All"_s : name(from) + u'~' + name(to));
            continue;
        }
        const int floor = GetFloorNo(entry);
        written << (floor == kAllFloors ? u"All"_s : name(floor));
    }
    return written.join(u',');
}

bool BuildingObject::IsValidFloorRange(int start, int end) const
{
    if (start == 0 && end == 0)
        return true;
    // The foundation is refused as an end even when it is the start too. Other ranges of a single
    // floor, such as 3 to 3, pass the comparison below.
    if (start == 0 || end == 0 || end == kFoundationFloor)
        return false;
    return CompareFloors(end, start) >= 0;
}

void BuildingObject::MarkCurrentFloorChanged()
{
    // Does nothing while the current floor is not loaded.
    if (FloorObject* floor = GetCurrentFloor())
        floor->changed = true;
}

void BuildingObject::Write(UcTypedBuffer& out) const
{
    settings.Write(out);
    // `Read` takes these in the same order and accepts no leftover items for the present version,
    // so a further field needs a higher `kTrailerVersion` and a matching step there.
    out.Write(kTrailerVersion, flag, basePoint, type);
}

FileResult BuildingObject::Read(const UcTypedBuffer& buffer, SettingsSection section)
{
    // A first reader looks at the header alone, so that a newer or foreign file is reported as
    // such and not as damaged.
    TypedReader peek(buffer);
    const std::optional<SettingsHeader> header = ReadSettingsHeader(peek);
    if (!header || !peek.IsOk())
        return {.status = FileStatus::Damaged};
    if (header->version > kLastReadableSettingsVersion)
        return {.status = FileStatus::Newer};
    if (!header->IsOfSiteStandard())
        return {.status = FileStatus::Foreign};

    TypedReader in(buffer);
    // Starting from a copy of the present settings lets the sections that are not asked for keep
    // their values.
    StdSettingsDB scratch = settings;
    if (!scratch.Read(in, section))
        return {.status = FileStatus::Damaged};
    const int trailer = in.ReadInt();
    int readFlag = 0;
    UcPoint readPoint;
    BuildingType readType = BuildingType::Main;
    in.Read(readFlag, readPoint, readType);
    if (!in.IsOk() || trailer < 1)
        return {.status = FileStatus::Damaged};
    // Leftover items are an error only in the present version. A higher version passes this test
    // and is reported as newer just below.
    if (trailer == kTrailerVersion && in.GetItemsLeft() != 0)
        return {.status = FileStatus::Damaged};
    if (trailer > kTrailerVersion)
        return {.status = FileStatus::Newer};

    // Every check lies above this line, so a refused file has changed nothing in the building.
    settings = std::move(scratch);
    if (section == SettingsSection::All) {
        flag = readFlag;
        basePoint = readPoint;
        type = readType;
    }
    // Goes before the refresh, so that floors missing from the new table are dropped and not
    // linked again.
    UpdateFloorList();
    // The rebar objects of the floors already read point into the schedules that were just replaced.
    RefreshRebarObjects();
    return {};
}

FileResult BuildingObject::Save()
{
    UcTypedBuffer out;
    Write(out);
    const QString path = GetDbfPath();
    return {.status = WriteModelFile(path, out) ? FileStatus::Ok : FileStatus::WriteFailed, .path = path};
}

FileResult BuildingObject::SaveCurrentFloor()
{
    FloorObject* floor = GetCurrentFloor();
    // The current floor has to be loaded already; saving does not read it first.
    if (!floor)
        return {.status = FileStatus::Missing, .path = GetFloorFilePath(currentFloor_)};
    return floor->Save();
}

bool BuildingObject::SaveWithNotice()
{
    const FileResult result = Save();
    if (!result.IsOk()) {
        GetModelServices().ReportFileResult(result);
        return false;
    }
    GetModelServices().AfterBuildingSaved(*this);
    return true;
}

FileResult BuildingObject::Load(SettingsSection section)
{
    // One section alone would leave the others at their defaults, which a later save would write.
    if (!loaded_)
        section = SettingsSection::All;
    UcTypedBuffer buffer;
    FileResult result = ReadModelFile(GetDbfPath(), buffer);
    if (!result.IsOk())
        return result;
    FileResult read = Read(buffer, section);
    // `Read` knows only the buffer, so the path for the report is filled in here.
    read.path = result.path;
    // A failed reload leaves the flag as it was, so a building that was read before still counts
    // as loaded.
    if (read.IsOk())
        loaded_ = true;
    return read;
}

FileResult BuildingObject::CanRead(const QString& path) const
{
    const QString file = path.isEmpty() ? GetDbfPath() : path;
    UcTypedBuffer buffer;
    const FileResult result = ReadModelFile(file, buffer);
    if (!result.IsOk())
        return result;
    // The scratch building has no floors and no watchers, so the refresh at the end of its `Read`
    // reaches nothing of this one.
    BuildingObject scratch(folder_);
    FileResult read = scratch.Read(buffer);
    read.path = file;
    return read;
}

void BuildingObject::DeleteData()
{
    // Pointers to floors handed out earlier end here. The settings, floor list and current number
    // stay, but with `loaded_` cleared the next `Load` takes all sections whatever it is asked
    // for.
    floors_.clear();
    loaded_ = false;
}

} // namespace kestrane
