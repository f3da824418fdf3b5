/// One building of a site: its standard settings with the member schedules, kept in `Building.dbf` in the
/// building folder, and its floors, each in `Floor.dbf` of a floor folder named after the floor.
#pragma once

#include "model/file_result.h"
#include "model/floor_object.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace kestrane {

class ProjectObject;

/// What is run when the building's schedules were replaced, once the floors' rebar objects found their types
/// again: whoever keeps copies of rebar objects finds their types again as well. The listener keeps it and the
/// building only looks at it, so letting go of it is all that ends the watch.
using ScheduleWatch = std::shared_ptr<const std::function<void()>>;

/// What the building dialog offers as "빌딩타입".
enum class BuildingType : int { Parking = 0, Main = 1, Neighbourhood = 2 };

class BuildingObject final : public BuildingView {
public:
    /// `folder` is the building folder; its last name, without the position "[n]", is the building's.
    explicit BuildingObject(const QString& folder = {}, ProjectObject* project = nullptr);
    ~BuildingObject() override;
    BuildingObject(const BuildingObject&) = delete;
    BuildingObject& operator=(const BuildingObject&) = delete;

    StdSettingsDB settings;
    BuildingType type = BuildingType::Main;
    /// Kept with the settings for the drawings of the building.
    int flag = 0;
    UcPoint basePoint;
    /// The server's id; 0 in local mode.
    int serverId = 0;

    // BuildingView
    std::span<const int> GetFloorList() const override { return floorList_; }
    int GetCurrentFloorNo() const override { return currentFloor_; }
    const StdSettingsDB& GetSettings() const override { return settings; }

    ProjectObject* GetProject() const { return project_; }
    QString GetName() const;
    QString GetFolder() const { return folder_; }
    /// Moves nothing; the building manager moves the folder first.
    void SetFolder(const QString& folder);
    /// The classification path: the names of the site's levels down to the building, joined by '/'.
    QString GetClassPath() const { return classPath_; }
    void SetClassPath(const QString& path) { classPath_ = path; }
    /// The server id; with `allowLocal` 1 in local mode.
    int GetId(bool allowLocal = false) const;
    bool IsLoaded() const { return loaded_; }
    bool IsMainBuilding() const { return type == BuildingType::Main; }

    // Paths.

    QString GetDbfPath() const;
    /// `name`.cfg in the cfg folder, which is made when missing.
    QString GetCfgFilePath(const QString& name) const;
    QString GetCfgFolder() const;
    /// A file of the building folder or of a sub-folder of it, which is made when missing; the extension is
    /// added unless the name ends with it.
    QString GetDataFilePath(const QString& name, const QString& subFolder = {},
                            const QString& extension = {}) const;
    /// Named after the floor, or with its default name where the floor's own cannot be a folder.
    QString GetFloorFolder(int floor) const;
    /// Every floor of the table with its folder, to be kept before the names change.
    std::vector<std::pair<int, QString>> GetFloorFolders() const;
    /// After the floors were renamed: each folder of `before` goes to the floor's new name. False, with
    /// every folder where it was, when one cannot move.
    bool MoveFloorFolders(const std::vector<std::pair<int, QString>>& before) const;
    QString GetFloorFilePath(int floor) const;

    // Floors. The list runs from the lowest floor up, without the plain pit floor.

    /// Takes the floor list from the floor table, keeping the floors that are loaded.
    void UpdateFloorList();
    FloorObject* FindFloor(int floor) const;
    /// Made empty when missing, with its rebar objects refreshed when read; null for a floor not in the list.
    FloorObject* GetOrLoadFloor(int floor, FileResult* result = nullptr);
    /// After the schedules were replaced: the rebar objects of every loaded floor find their types again,
    /// as they keep pointers into the lists that were replaced; then each watcher is told.
    void RefreshRebarObjects();
    /// `told` runs after each `RefreshRebarObjects` while the answer is kept.
    [[nodiscard]] ScheduleWatch WatchSchedules(std::function<void()> told);
    FloorObject* GetCurrentFloor() const { return FindFloor(currentFloor_); }
    /// False for a floor not in the list.
    bool SetCurrentFloorNo(int floor);
    int GetLowestFloor() const;
    /// The floor that many places up (> 0) or down; the roof lies above the list and the foundation below.
    int StepFloor(int floor, int steps) const;
    /// 0 equal, 1 when `a` lies above `b`, -1 below.
    int CompareFloors(int a, int b) const;
    /// 3000 without a row; the foundation gives the footing height.
    int GetStoreyHeight(int floor) const;
    FloorClass GetFloorClass(int floor) const;
    /// The floor's name from the floor table; without one the default name, long or short.
    QString GetFloorName(int floor, bool full = true) const;
    /// The full names in order, empty ones left out, and the roof's only `withRoof`.
    QStringList GetFloorNames(bool withRoof) const;
    /// The number of a floor name of the table, else the number the text gives; "All" gives 0.
    int GetFloorNo(QStringView name) const;
    /// "All" when the set holds every floor; else the names, ranges as "a~b".
    QString FormatFloorSet(const FloorSet& floors, bool full) const;
    /// The names of the floors joined by ","; "All" when they are every floor of the building.
    QString GetFloorListText(std::span<const int> floors, bool full) const;
    /// Each comma-separated floor name or range "a~b" as default short texts or the building's full names;
    /// an entry that names no floor becomes "All", and a range that ends at a pit makes the whole text empty.
    QString FormatFloorListText(const QString& list, bool fullNames) const;
    /// Both 0, or both set with the end not below the start and the foundation only as a start.
    bool IsValidFloorRange(int start, int end) const;
    void MarkCurrentFloorChanged();

    // Files.

    /// Writes the settings and the building's own fields safely, keeping the old file as the backup.
    FileResult Save();
    FileResult SaveCurrentFloor();
    /// `Save`, telling the user of a failure (message 203) once, and linking the drawing again after
    /// success. False when saving failed.
    bool SaveWithNotice();
    /// Reads the building file: all sections or one. Changes nothing unless the whole file reads.
    FileResult Load(SettingsSection section = SettingsSection::All);
    FileResult Reload(SettingsSection section) { return Load(section); }
    /// Whether this program can read the whole file, the building's own without a path; changes nothing.
    FileResult CanRead(const QString& path = {}) const;

    void Write(UcTypedBuffer& out) const;
    /// Into scratch copies first; the building changes only on success.
    FileResult Read(const UcTypedBuffer& in, SettingsSection section = SettingsSection::All);

    /// The stream holds the settings, then this version and the building's own fields.
    static constexpr int kTrailerVersion = 1;

    /// Forgets every floor.
    void DeleteData();

private:
    QString folder_;
    QString classPath_;
    ProjectObject* project_;
    bool loaded_ = false;
    int currentFloor_ = 1;
    std::vector<int> floorList_;
    std::vector<std::unique_ptr<FloorObject>> floors_;
    std::vector<std::weak_ptr<const std::function<void()>>> scheduleWatches_;
};

} // namespace kestrane
