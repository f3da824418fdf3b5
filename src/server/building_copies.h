/// The building and floor files of a site on the project server: each worker's own copy of a building file
/// ("Building_dbf.<worker ID>" beside it in the building's folder of the store), whether a copy is newer
/// than the local file, taking one over the local file, and a floor file's upload with its FLOOR row.
/// Times are seconds since 1970.
#pragma once

#include "server/site_server_data.h"
#include "server/table_record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kestrane {

class BuildingObject;

/// A copy counts as newer than the local file only this much later, and the local file as newer than the
/// own copy only this much later.
inline constexpr std::int64_t kNewerCopyMinutes = 3;
/// The server time that uploads the own copy whatever its age, and the one that also keeps the file's time.
inline constexpr std::int64_t kUploadAnyAge = 0;
inline constexpr std::int64_t kUploadKeepingTime = -1;

struct WorkerCopy {
    const WorkerRow* worker = nullptr;
    std::int64_t time = 0;
};

/// The site's BUILDING row of the building, by its name.
struct BuildingRow {
    int id = 0;
    int siteId = 0;
    QString name;
    /// The size stored by the first upload of the building file; 0 before.
    qint64 uploadedSize = 0;
};

/// "Building_dbf.%d".
QString GetWorkerCopyName(int workerId);

/// The worker copies among the files of a building's folder whose worker the list holds, in the files'
/// order. The workers are looked up by a hash of their IDs, made once, so that a folder of many copies
/// costs what it holds and not copies times workers.
std::vector<WorkerCopy> MatchWorkerCopies(const std::vector<ServerFile>& files, const WorkerList& workers);

class BuildingCopies {
public:
    BuildingCopies(SiteServerData& data, const SiteRow& site, BuildingObject& building)
        : data_(data), site_(site), building_(building)
    {
    }

    std::optional<BuildingRow> GetBuildingRow() const;
    /// The copies of the workers of the site data's list, in the store's order.
    std::vector<WorkerCopy> ListWorkerCopies() const;
    /// 0 unless exactly one copy of the worker is there.
    std::int64_t GetWorkerCopyTime(int workerId) const;
    /// 0 when the local building file is missing.
    std::int64_t GetLocalFileTime() const;
    /// The local file is at least `kNewerCopyMinutes` later than the time.
    bool IsLocalNewer(std::int64_t time) const;
    /// Some copy is newer than the local file by more than two whole minutes, or the local file is missing.
    static bool HasNewerCopy(std::int64_t localTime, const std::vector<WorkerCopy>& copies);

    /// Sends the local building file as the user's own copy: with a server time above 0 only when the local
    /// file is newer than it; unless `kUploadKeepingTime`, the local file's time is set to now first. The
    /// first upload's size goes into the BUILDING row.
    bool UploadWorkerCopy(const BuildingRow& row, std::int64_t serverTime);

    /// `Current`: the local file is as new as the store's, or waits for upload, and stays.
    enum class Download { Done, Failed, Unreadable, Current };
    /// Takes the worker's copy over the local building file and reads the building again. The copy is read
    /// first: one that does not read leaves the local file as it was.
    Download DownloadWorkerCopy(int workerId);

    /// Sends the floor's local file to its place in the store and writes its FLOOR row.
    bool UploadFloor(int floor, int buildingId);
    /// Whether the store's file of the floor was saved later than the local one, as another worker's save
    /// after a save here that waited for upload; nothing when the FLOOR rows cannot be read.
    std::optional<bool> StoreHoldsLaterFloor(int floor, int buildingId) const;
    struct FloorDownload {
        Download result = Download::Current;
        /// Where a local save that the server never took was kept before the store's file replaced it.
        QString keptSave;
        /// The login whose save that was, where it was another account's than the user's.
        QString keptOwner;
    };
    /// Takes the store's file of the floor over the local one when its FLOOR row holds a later time than the
    /// local file, or the same time and another size; the local file then takes the row's time. A file that
    /// does not read leaves the local one as it was. A save here that the server does not hold, a worker's
    /// that waits for upload or a guest's or a subcontractor's that never goes up, stays until the store's
    /// file is later than it; then it is copied beside the floor's file first. Such a save of another
    /// account than the user's is kept beside the floor's file before anything else, and the floor is then
    /// read as the store holds it: the user's floor is not what another login saved here.
    FloorDownload DownloadFloor(int floor, int buildingId);

private:
    FloorDownload DownloadStoreFloor(int floor, int buildingId);
    std::optional<RowList> SelectFloorRows(int floor, int buildingId) const;
    QString ServerPath(const QString& localPath) const;
    QString ServerFolder() const;

    SiteServerData& data_;
    const SiteRow& site_;
    BuildingObject& building_;
};

} // namespace kestrane
