/*
 * Puts drawings on the project server and brings them back. A registration reads the sheet file,
 * packs it with the drawing into a scratch archive and uploads that; only then does it write the
 * drawing's row, its size and bar rows and a log row, so that a failed upload leaves the tables as
 * they were. A state change updates the drawing's row before it is logged. Upload and download
 * build the store's path with the same function, from the class texts kept in the row.
 */
#include "server/drawing_register.h"

#include "platform/archive/zip_archive.h"
#include "platform/user_folders.h"
#include "server/site_server_data.h"
#include "server/table_record.h"
#include "server/work_state.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

/// A floor's code character stands for floors 0 up to this.
constexpr int kLargestFloorCharacter = 70;
constexpr QLatin1StringView kArchiveExtension(".zip");
constexpr QLatin1StringView kSheetExtension(".rbs");
/// A registration's progress in two halves of this many steps: the packing, then the upload.
constexpr qint64 kProgressHalf = 1000;

// A reply that has no failure message of its own is reported as a failed save.
Message FailureOf(const AgentReply& reply)
{
    return GetAgentFailureMessage(reply).value_or(Message::DatabaseSaveFailed);
}

// The size total carries its weight in `spare`, which goes into KG. Nothing when grade and
// diameter do not fit the packed column.
std::optional<Row> SizeRow(const DwgItem& item, const UcBarSize& size)
{
    const std::optional<int> packed = PackBarSize(size);
    if (!packed)
        return std::nullopt;
    return Row{{u"DWG_ID"_s, item.id},
               {u"SITE_ID"_s, item.siteId},
               {u"BAR_SIZE"_s, *packed},
               {u"KG"_s, static_cast<double>(size.spare)}};
}

// The group and shape codes go as text, and AddRebarRow turns them back into numbers. The row
// names its drawing by `item.id`, so a new drawing needs its ID from the server before this is
// called.
std::optional<Row> BarRow(const DwgItem& item, const DwgRebarGroup& group, const DwgRebarRow& bar)
{
    const std::optional<int> packed = PackBarSize(bar.barSize);
    if (!packed)
        return std::nullopt;
    return Row{{u"DWG_ID"_s, item.id},
               {u"SITE_ID"_s, item.siteId},
               {u"GROUP_NAME"_s, group.name},
               {u"GROUP_CODE"_s, QString::number(group.code)},
               {u"MARK"_s, bar.mark},
               {u"NAME"_s, bar.name},
               {u"SHAPE_CODE"_s, QString::number(bar.shapeCode)},
               {u"QTY"_s, bar.quantity},
               {u"LEN"_s, static_cast<double>(bar.length)},
               {u"WEIGHT"_s, static_cast<double>(bar.weight)},
               {u"BAR_SIZE"_s, *packed}};
}

struct QuantityRows {
    RowList sizes;
    RowList bars;
};

/// The rows of the item's size totals and of its bars; nothing when a size does not fit the column.
std::optional<QuantityRows> MakeQuantityRows(const DwgItem& item)
{
    QuantityRows rows;
    for (const UcBarSize& size : item.rebar.sizeTotals) {
        std::optional<Row> row = SizeRow(item, size);
        if (!row)
            return std::nullopt;
        rows.sizes.push_back(std::move(*row));
    }
    for (const DwgRebarGroup& group : item.rebar.groups)
        for (const DwgRebarRow& bar : group.rows) {
            std::optional<Row> row = BarRow(item, group, bar);
            if (!row)
                return std::nullopt;
            rows.bars.push_back(std::move(*row));
        }
    return rows;
}

// The reverse of FloorClassText: "<" gives 60 - 48 = 12, while "71" and "-1" are read as written
// numbers. Text that is neither a code character nor a number gives 0.
int FloorOfClassText(const QString& text)
{
    if (text.size() == 1 && text[0].unicode() >= u'0' && text[0].unicode() <= u'0' + kLargestFloorCharacter)
        return text[0].unicode() - u'0';
    return text.toInt();
}

// Floor 44, for one, has the backslash as its character; its folder is "floor_44".
QString FloorFolderName(const QString& floorClass)
{
    // By the floor's number: its code character may be one that no folder name takes.
    return u"floor_%1"_s.arg(FloorOfClassText(floorClass));
}

} // namespace

// Floors 0 to 70 become one character counted on from "0": 9 gives "9", 10 gives ":" and 70 gives
// "v". Negative floors and those from 71 on are written out, as "-1" or "71".
QString FloorClassText(int floor)
{
    if (floor >= 0 && floor <= kLargestFloorCharacter)
        return QString(QChar(u'0' + floor));
    return QString::number(floor);
}

DrawingRegister::DrawingRegister(SiteServerData& data, Clock clock) : data_(data), clock_(std::move(clock)) {}

UnixTime DrawingRegister::Now() const
{
    return clock_ ? clock_() : CurrentTime();
}

// Register and SetState do not ask this themselves; it is for the caller to ask before either.
bool DrawingRegister::CanWrite() const
{
    return data_.IsServerMode() && !data_.IsLocalMode() && !data_.IsReducedUser() && data_.loggedIn;
}

// Cuts the site's folder off the building's local folder, so that the store mirrors the local
// tree: a building in "A/B" below the site, floor class "<" and "x.dwg" give
// "A/B/floor_12/x.dwg.zip". Where the building's folder is the site's own, the relative path is
// "." or empty and is left out.
QString DrawingRegister::GetArchivePath(const SiteRow& site, const QString& buildingKey,
                                        const QString& floorClass, const QString& fileName) const
{
    const QString folder = data_.GetItemFolderPath(site, buildingKey);
    const QString relative = QDir(data_.GetSiteFolder(site)).relativeFilePath(folder);
    const QString name = FloorFolderName(floorClass) + u'/' + fileName + kArchiveExtension;
    return relative == u"."_s || relative.isEmpty() ? name : relative + u'/' + name;
}

// All the class columns must match, the last of them being the floor's text and not what the
// building key may hold there. The member part is not compared, so a drawing registered under
// another part of the same floor is found too. Of several rows the first by ID is taken.
std::optional<DwgItem> DrawingRegister::FindRegistered(const SiteRow& site, const DrawingPlace& place,
                                                       const QString& fileName) const
{
    const DwgTable drawings(data_.Agent());
    Query query;
    query.conditions.push_back(drawings.Where(u"SITE_ID", ConditionOperator::Equal, site.id));
    query.conditions.push_back(drawings.Where(u"FILE_NAME", ConditionOperator::Equal, fileName));
    std::array<QString, kDrawingClassColumns> classes = SplitClassKey(place.buildingKey);
    classes[kDrawingClassColumns - 1] = FloorClassText(place.floor);
    for (int i = 0; i < kDrawingClassColumns; ++i)
        query.conditions.push_back(
            drawings.Where(u"CLASS_%1"_s.arg(i + 1), ConditionOperator::Equal, classes[i]));
    query.order.push_back(drawings.OrderBy(u"ID"));
    query.limit = 1;
    const std::optional<RowList> rows = drawings.Select(query);
    if (!rows || rows->empty())
        return std::nullopt;
    return ReadDwgItem(rows->front());
}

bool DrawingRegister::WriteQuantities(const DwgItem& item) const
{
    // Every row is made before the old ones go, so that a size that cannot be stored changes nothing.
    const std::optional<QuantityRows> rows = MakeQuantityRows(item);
    if (!rows)
        return false;
    const DwgSizeTable sizes(data_.Agent());
    const DwgRebarTable bars(data_.Agent());
    // The old rows go before the new ones come, or a replaced drawing would count its steel twice.
    if (!sizes.DeleteWhere({{u"DWG_ID", item.id}}) || !bars.DeleteWhere({{u"DWG_ID", item.id}}))
        return false;
    for (const Row& row : rows->sizes)
        if (!sizes.Insert(row))
            return false;
    for (const Row& row : rows->bars)
        if (!bars.Insert(row))
            return false;
    return true;
}

std::variant<DwgItem, Message> DrawingRegister::Register(const SiteRow& site, const QString& drawingPath,
                                                         const DrawingPlace& place, const DwgItem* replacing,
                                                         const SiteServerData::UploadProgress& progress)
{
    const QFileInfo drawing(drawingPath);
    if (!drawing.isFile())
        return Message::DrawingFileMissing;
    // A replacement starts from the old row, so that its ID and note live on.
    DwgItem item = replacing ? *replacing : DwgItem{};
    item.siteId = site.id;
    item.classes = SplitClassKey(place.buildingKey);
    // The floor overrides the last part of the split key, which holds one character at most and
    // could not carry "71".
    item.classes[kDrawingClassColumns - 1] = FloorClassText(place.floor);
    // Position 0 is stored as empty text, which GetStructPosition reads as 0 again.
    item.structId = place.structPosition > 0 ? QString::number(place.structPosition) : QString();
    item.fileName = drawing.fileName();
    item.state = static_cast<int>(WorkState::Requested);
    item.registerTime = Now();
    item.rebar = {};
    // A drawing without its sheet file yet is registered without quantities; one whose sheet file is
    // damaged is not registered, lest the server hold the drawing without its steel.
    const QString sheet = drawingPath + kSheetExtension;
    if (QFileInfo::exists(sheet)) {
        if (!item.rebar.ReadQuantityFile(sheet, true))
            return Message::FileReadFailed;
        item.rebar.CollectSizes();
    }

    // The folder and the archive in it are removed when the function returns, on success and
    // failure alike, so it has to live until the upload is over.
    const QTemporaryDir scratch(GetPrivateFolder() + u"/register-XXXXXX"_s);
    const QString archive = scratch.filePath(item.fileName + kArchiveExtension);
    QList<ZipSource> sources{{item.fileName, drawingPath}};
    if (QFileInfo::exists(sheet))
        sources.push_back({item.fileName + kSheetExtension, sheet});
    // Packing a large drawing takes about as long as sending it: each is half of what the progress is told.
    const ZipProgress packing = [&progress](double done) {
        // Half packed is told as 500 of 2000. Without a listener the answer is true, which lets
        // the work go on.
        return !progress || progress(static_cast<qint64>(done * kProgressHalf), 2 * kProgressHalf);
    };
    const SiteServerData::UploadProgress sending = [&progress](qint64 sent, qint64 total) {
        // The upload fills the second half: 30 of 120 bytes make 250, told as 1250 of 2000. A
        // total of 0 counts as sent in full, which also avoids a division by zero.
        const qint64 half = total > 0 ? sent * kProgressHalf / total : kProgressHalf;
        return !progress || progress(kProgressHalf + half, 2 * kProgressHalf);
    };
    if (!scratch.isValid() || !WriteZip(archive, sources, packing))
        return Message::DatabaseSaveFailed;
    item.zipSize = data_.UploadFile(
        site.id, archive,
        GetArchivePath(site, place.buildingKey, item.classes[kDrawingClassColumns - 1], item.fileName),
        sending);
    if (item.zipSize <= 0)
        return Message::FileServerUnreachable;

    const DwgTable drawings(data_.Agent());
    if (replacing) {
        if (!drawings.Update(WriteDwgItem(item)))
            return FailureOf(drawings.LastReply());
    } else {
        const std::optional<qint64> id = drawings.Insert(WriteDwgItem(item, false));
        if (!id)
            return FailureOf(drawings.LastReply());
        item.id = static_cast<int>(*id);
    }
    if (!WriteQuantities(item)) {
        // A new row without all its quantities would count wrong in the totals: it goes again.
        if (!replacing)
            drawings.Delete(item.id);
        return Message::DatabaseSaveFailed;
    }
    // The log names who registered it; a row that the log missed is registered all the same.
    WriteLog(item, item.state, item.registerTime);
    return item;
}

std::optional<Message> DrawingRegister::WriteLog(const DwgItem& item, int state, UnixTime time) const
{
    const WorkerRow& user = data_.user;
    const DwgLogTable log(data_.Agent());
    const Row row{{u"DWG_ID"_s, item.id},
                  {u"WORKER_ID"_s, user.id},
                  {u"IP1"_s, static_cast<double>(user.ip1)},
                  {u"IP2"_s, static_cast<double>(user.ip2)},
                  {u"STIME"_s, static_cast<double>(time)},
                  {u"STATE"_s, state}};
    if (!log.Insert(row))
        return FailureOf(log.LastReply());
    return std::nullopt;
}

QString DrawingRegister::GetLastWorkerName(const DwgItem& item) const
{
    const std::optional<RowList> rows = DwgLogTable(data_.Agent()).SelectOf(item.id, 0, 0, 0, true);
    if (!rows || rows->empty())
        return {};
    const WorkerRow* worker = data_.workers.Find(static_cast<int>(RowInteger(rows->front(), u"WORKER_ID")));
    return worker ? worker->name : QString();
}

std::optional<Message> DrawingRegister::SetState(DwgItem& item, int state)
{
    const UnixTime now = Now();
    DwgItem changed = item;
    changed.state = state;
    changed.workTime = now;
    // Only these two states have a date of their own; dates set earlier stay when the drawing
    // moves on.
    if (state == static_cast<int>(WorkState::Ordered))
        changed.orderTime = now;
    else if (state == static_cast<int>(WorkState::Delivered))
        changed.deliveryTime = now;
    const DwgTable drawings(data_.Agent());
    if (!drawings.Update(WriteDwgItem(changed)))
        return FailureOf(drawings.LastReply());
    item = std::move(changed);
    // The row and the item have moved by now: a message from here says that the log row is
    // missing, not that the state stayed as it was.
    return WriteLog(item, state, now);
}

// The archive is downloaded into a scratch folder and unpacked only when it lists the drawing's
// name, so that one without the drawing puts nothing into the floor's folder.
std::variant<QString, Message> DrawingRegister::FetchDrawing(const SiteRow& site, const DwgItem& item)
{
    const QString buildingKey = item.GetClassKey().left(kBuildingKeyLength);
    const QString floorClass = item.classes[kDrawingClassColumns - 1];
    const QString folder =
        data_.GetItemFolderPath(site, buildingKey, true) + u'/' + FloorFolderName(floorClass);
    const QTemporaryDir scratch(GetPrivateFolder() + u"/register-XXXXXX"_s);
    const QString archive = scratch.filePath(item.fileName + kArchiveExtension);
    if (!scratch.isValid() || !QDir().mkpath(folder))
        return Message::DrawingFileMissing;
    const QString path = GetArchivePath(site, buildingKey, floorClass, item.fileName);
    // A drawing registered before each floor had a folder of its own lies in the building's.
    const QString older = QString(path).remove(FloorFolderName(floorClass) + u'/');
    if (data_.DownloadFile(site.id, path, archive) <= 0 && data_.DownloadFile(site.id, older, archive) <= 0)
        return Message::DrawingFileMissing;
    const std::optional<QStringList> entries = ListZipEntries(archive);
    if (!entries || !entries->contains(item.fileName) || !ExtractZip(archive, folder))
        return Message::DrawingFileMissing;
    return QDir(folder).filePath(item.fileName);
}

} // namespace kestrane
