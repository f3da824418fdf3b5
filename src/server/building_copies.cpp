#include "server/building_copies.h"

#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/model_file.h"
#include "platform/files.h"
#include "platform/safe_file.h"
#include "server/table_record.h"
#include "server/upload_marker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <unordered_map>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr QStringView kWorkerCopyPrefix = u"Building_dbf";
constexpr QStringView kDownloadSuffix = u"_save";
constexpr std::int64_t kSecondsPerMinute = 60;
/// A copy more than this many whole minutes newer is offered.
constexpr std::int64_t kOfferedCopyMinutes = 2;

std::int64_t Now()
{
    return QDateTime::currentSecsSinceEpoch();
}

/// A free name beside a data file for a copy of it that is kept: its name, the time and the backup suffix.
QString KeptSavePath(const QString& dataPath)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString kept = u"%1.%2%3"_s.arg(dataPath, stamp, kBackupSuffix);
    for (int again = 2; QFileInfo::exists(kept); ++again)
        kept = u"%1.%2-%3%4"_s.arg(dataPath, stamp).arg(again).arg(kBackupSuffix);
    return kept;
}

/// Replaces `to` by `from` in one step, so that a reader sees one file or the other.
bool ReplaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    return !error;
}

} // namespace

QString GetWorkerCopyName(int workerId)
{
    return u"%1.%2"_s.arg(kWorkerCopyPrefix).arg(workerId);
}

QString BuildingCopies::ServerPath(const QString& localPath) const
{
    return data_.GetSiteRelativePath(site_, localPath);
}

QString BuildingCopies::ServerFolder() const
{
    return ServerPath(building_.GetFolder());
}

std::optional<BuildingRow> BuildingCopies::GetBuildingRow() const
{
    const BuildingTable table(data_.Agent());
    Query query;
    query.conditions.push_back(table.Where(u"SITE_ID", ConditionOperator::Equal, site_.id));
    query.conditions.push_back(table.Where(u"NAME", ConditionOperator::Equal, building_.GetName()));
    const std::optional<RowList> rows = table.Select(query);
    if (!rows || rows->empty())
        return std::nullopt;
    const Row& row = rows->front();
    return BuildingRow{.id = static_cast<int>(RowInteger(row, u"ID")),
                       .siteId = static_cast<int>(RowInteger(row, u"SITE_ID")),
                       .name = RowText(row, u"NAME"),
                       .uploadedSize = RowInteger(row, u"UP_SIZE")};
}

std::vector<WorkerCopy> MatchWorkerCopies(const std::vector<ServerFile>& files, const WorkerList& workers)
{
    std::unordered_map<int, const WorkerRow*> byId;
    byId.reserve(workers.size());
    // The first row of an ID is the one that the list finds.
    for (const WorkerRow& worker : workers)
        byId.try_emplace(worker.id, &worker);
    std::vector<WorkerCopy> copies;
    for (const ServerFile& file : files) {
        if (file.folder || !file.name.startsWith(kWorkerCopyPrefix))
            continue;
        bool number = false;
        const int id = QStringView(file.name).sliced(file.name.lastIndexOf(u'.') + 1).toInt(&number);
        if (const auto found = number ? byId.find(id) : byId.end(); found != byId.end())
            copies.push_back({found->second, file.time});
    }
    return copies;
}

std::vector<WorkerCopy> BuildingCopies::ListWorkerCopies() const
{
    const std::optional<std::vector<ServerFile>> files =
        FileAgent(data_.Agent()).List(site_.id, ServerFolder());
    return files ? MatchWorkerCopies(*files, data_.workers) : std::vector<WorkerCopy>{};
}

std::int64_t BuildingCopies::GetWorkerCopyTime(int workerId) const
{
    const std::optional<std::vector<ServerFile>> files =
        FileAgent(data_.Agent()).List(site_.id, ServerFolder());
    if (!files)
        return 0;
    const QString name = GetWorkerCopyName(workerId);
    const auto count = std::ranges::count(*files, name, &ServerFile::name);
    const auto found = std::ranges::find(*files, name, &ServerFile::name);
    return count == 1 ? found->time : 0;
}

std::int64_t BuildingCopies::GetLocalFileTime() const
{
    return GetFileWriteTime(building_.GetDbfPath()).value_or(0);
}

bool BuildingCopies::IsLocalNewer(std::int64_t time) const
{
    const std::int64_t local = GetLocalFileTime();
    return local > 0 && (local - time) / kSecondsPerMinute >= kNewerCopyMinutes;
}

bool BuildingCopies::HasNewerCopy(std::int64_t localTime, const std::vector<WorkerCopy>& copies)
{
    if (copies.empty())
        return false;
    if (localTime <= 0)
        return true;
    return std::ranges::any_of(copies, [localTime](const WorkerCopy& copy) {
        return (copy.time - localTime) / kSecondsPerMinute > kOfferedCopyMinutes;
    });
}

bool BuildingCopies::UploadWorkerCopy(const BuildingRow& row, std::int64_t serverTime)
{
    const QString path = building_.GetDbfPath();
    if (data_.user.id <= 0 || row.id <= 0 || !QFileInfo::exists(path))
        return false;
    if (serverTime > 0 && !IsLocalNewer(serverTime))
        return false;
    if (serverTime != kUploadKeepingTime)
        SetFileWriteTime(path, Now());
    const QString copy = ServerFolder() + u'/' + GetWorkerCopyName(data_.user.id);
    const qint64 stored = data_.UploadFile(site_.id, path, copy);
    if (stored <= 0)
        return false;
    if (row.uploadedSize == 0)
        BuildingTable(data_.Agent()).Update({{u"ID"_s, row.id}, {u"UP_SIZE"_s, stored}});
    return true;
}

BuildingCopies::Download BuildingCopies::DownloadWorkerCopy(int workerId)
{
    if (!data_.IsServerMode())
        return Download::Failed;
    const QString path = building_.GetDbfPath();
    const QString scratch = path + kDownloadSuffix.toString();
    QFile::remove(scratch);
    const QString copy = ServerFolder() + u'/' + GetWorkerCopyName(workerId);
    if (data_.DownloadFile(site_.id, copy, scratch) <= 0)
        return Download::Failed;
    // The building is given up only for a copy that reads.
    if (!building_.CanRead(scratch).IsOk() || !ReplaceFile(scratch, path)) {
        QFile::remove(scratch);
        return Download::Unreadable;
    }
    SetFileWriteTime(path, Now());
    return building_.Load().IsOk() ? Download::Done : Download::Unreadable;
}

std::optional<RowList> BuildingCopies::SelectFloorRows(int floor, int buildingId) const
{
    const FloorRowTable table(data_.Agent());
    Query query;
    query.conditions.push_back(table.Where(u"BLD_ID", ConditionOperator::Equal, buildingId));
    query.conditions.push_back(table.Where(u"FLOOR_NUM", ConditionOperator::Equal, floor));
    return table.Select(query);
}

std::optional<bool> BuildingCopies::StoreHoldsLaterFloor(int floor, int buildingId) const
{
    const std::optional<RowList> rows = SelectFloorRows(floor, buildingId);
    if (!rows)
        return std::nullopt;
    const std::int64_t local = GetFileWriteTime(building_.GetFloorFilePath(floor)).value_or(0);
    return !rows->empty() && RowInteger(rows->front(), u"FTIME") > local;
}

bool BuildingCopies::UploadFloor(int floor, int buildingId)
{
    const QString path = building_.GetFloorFilePath(floor);
    if (buildingId <= 0 || !QFileInfo::exists(path))
        return false;
    const qint64 stored = data_.UploadFile(site_.id, path, ServerPath(path));
    if (stored <= 0)
        return false;
    const FloorRowTable table(data_.Agent());
    const std::optional<RowList> rows = SelectFloorRows(floor, buildingId);
    if (!rows)
        return false;
    Row row{{u"SITE_ID"_s, site_.id},
            {u"BLD_ID"_s, buildingId},
            {u"FLOOR_NUM"_s, floor},
            {u"FTIME"_s, GetFileWriteTime(path).value_or(0)},
            {u"UP_SIZE"_s, stored}};
    if (rows->empty())
        return table.Insert(row).has_value();
    row.insert(u"ID"_s, RowInteger(rows->front(), u"ID"));
    return table.Update(row);
}

BuildingCopies::FloorDownload BuildingCopies::DownloadFloor(int floor, int buildingId)
{
    if (!data_.IsServerMode() || buildingId <= 0)
        return {};
    const QString path = building_.GetFloorFilePath(floor);
    if (!IsOtherAccountsSave(path, data_.user.loginId))
        return DownloadStoreFloor(floor, buildingId);
    // What another account saved on this computer is not this one's floor: it is kept beside, and the floor
    // is what the store holds of it, or nothing.
    const QString owner = ReadUploadMarker(GetUploadMarkerPath(path)).value_or(UploadItem{}).owner;
    const QString kept = KeptSavePath(path);
    if (!QFile::rename(path, kept))
        return {Download::Failed};
    // Its marker goes along: the account that saved it is told where it went at its next read.
    MoveUploadMarker(path, kept);
    FloorDownload done = DownloadStoreFloor(floor, buildingId);
    done.keptSave = kept;
    done.keptOwner = owner;
    return done;
}

BuildingCopies::FloorDownload BuildingCopies::DownloadStoreFloor(int floor, int buildingId)
{
    const QString path = building_.GetFloorFilePath(floor);
    const bool reduced = data_.IsReducedUser();
    // A save that the server does not hold: a worker's that waits to go up, or a guest's or a
    // subcontractor's, which never goes up.
    const bool unsent = HasUploadMarker(path);
    const std::optional<RowList> rows = SelectFloorRows(floor, buildingId);
    if (!rows)
        return {Download::Failed};
    if (rows->empty())
        return {};
    const std::int64_t stored = RowInteger(rows->front(), u"FTIME");
    const qint64 size = RowInteger(rows->front(), u"UP_SIZE");
    const std::int64_t local = GetFileWriteTime(path).value_or(0);
    // Two saves of one second differ in their size, as a rule. Of a guest or a subcontractor the server
    // takes nothing: the store's file is the floor. A save here that the server does not hold stays, but
    // where another worker's later save went up meanwhile.
    const bool differs = stored != local || size != QFileInfo(path).size();
    const bool later =
        unsent ? stored > local : (reduced ? differs : stored > local || (stored == local && differs));
    if (size <= 0 || !later)
        return {};
    const QString scratch = path + kDownloadSuffix.toString();
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(scratch);
    if (data_.DownloadFile(site_.id, ServerPath(path), scratch) <= 0) {
        QFile::remove(scratch);
        return {Download::Failed};
    }
    if (!FloorObject::CheckFile(scratch).IsOk()) {
        QFile::remove(scratch);
        return {Download::Unreadable};
    }
    FloorDownload done{Download::Done};
    if (unsent) {
        done.keptSave = KeptSavePath(path);
        if (!CopyFileSafely(path, done.keptSave)) {
            QFile::remove(scratch);
            return {Download::Failed};
        }
    }
    if (!ReplaceFile(scratch, path)) {
        QFile::remove(scratch);
        return {Download::Unreadable};
    }
    SetFileWriteTime(path, stored);
    // The kept copy holds what waited; the floor's file is the store's again.
    if (unsent)
        RemoveUploadMarker(path);
    return done;
}

} // namespace kestrane
