/*
 * Finds the bar-list tables drawn in the current drawing through their marker solids, reads them
 * into lists and writes those lists to a sheet file. CollectDrawnTables cuts the solids down to
 * one marker per group and ReadDrawnTables loads a list from each; the drawing event, the sheet
 * writer and the changed count all rest on that read. ConvertTakeoffFile reaches the same kind of
 * sheet file from an entity list saved on disk. No state is kept between calls.
 */
#include "barlist/drawn_tables.h"

#include "barlist/sheet_file.h"
#include "barlist/table_record_keys.h"
#include "base/program_caption.h"
#include "base/text_file.h"
#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "records/ent_file.h"
#include "records/takeoff_table.h"
#include "records/typed_reader.h"
#include "settings/drawing/drawing_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unordered_set>

namespace kestrane {
namespace {

const QString kTakeoffExtension = u".rbx"_s;

/// The tables of the drawing, each read with its multipliers folded into its counts.
struct ReadTables {
    UcBarListArray lists;
    int changed = 0;
};

ReadTables ReadDrawnTables()
{
    ReadTables read;
    UcEntList markers;
    CollectDrawnTables(markers);
    for (const UcEnt& marker : markers) {
        auto list = std::make_unique<UcBarList>();
        if (!list->LoadTable(marker.firstRelated, UcBarList::Transform::FoldMultipliers, 1, false))
            continue;
        // Counted but not listed: with five markers, one unreadable and one changed, `lists` holds
        // three tables and `changed` is 1.
        if (list->changedTable) {
            ++read.changed;
            continue;
        }
        read.lists.push_back(std::move(list));
    }
    return read;
}

// The pointers borrow from `lists`, which must outlive the returned vector.
std::vector<const UcBarList*> Sheets(const UcBarListArray& lists)
{
    std::vector<const UcBarList*> sheets;
    for (const auto& list : lists)
        sheets.push_back(list.get());
    return sheets;
}

} // namespace

// Callers must test the optional and not its value: a colour member kind of 0 still means that a
// record was found.
std::optional<int> TableHasBarList(const UcEnt& marker)
{
    UcBarList list;
    if (!list.ReadTableRecord(marker, 0))
        return std::nullopt;
    return list.settings.colorMemberKind;
}

// When no solids are found or the read fails, the result is 0 and `markers` keeps what the caller
// passed in.
int CollectDrawnTables(UcEntList& markers)
{
    UcCadLink& link = GetCadLink();
    const QString layer = GetDrawingEnvironment().GetEntLayerName(EntClass::DimensionLine, MemberKind::Any);
    const std::optional<EntIdList> ids = GetEntsOfKinds(link, {{EntKind::Solid}, layer, kTableApplication});
    if (!ids || ids->IsEmpty())
        return 0;
    std::optional<UcEntList> read = ReadEnts(link, *ids, kTableApplication);
    if (!read)
        return 0;
    markers = std::move(*read);
    std::unordered_set<std::int64_t> groups;
    // Going from the end, a removal does not shift the entries still to be visited. Of several
    // markers with one group the last survives: for A(g1), B(g2), C(g1), C claims g1 first and A
    // goes.
    for (int i = markers.GetCount() - 1; i >= 0; --i) {
        const UcEnt& marker = markers[i];
        // The record test comes first, so a solid without a record cannot claim a group and push
        // out its real marker.
        if (!TableHasBarList(marker) || !groups.insert(marker.firstRelated.handle).second)
            markers.RemoveAt(i);
    }
    return markers.GetCount();
}

DrawingEventResult OnDrawingChanged()
{
    DrawingEventResult result;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const bool writeSheets = environment.GetBool(DrawingOption::ScheduleMemberAttribute);
    const bool warnChanged = environment.GetBool(DrawingOption::WarnModifiedSchedule);
    if (!writeSheets && !warnChanged)
        return result;
    UcCadLink& link = GetCadLink();
    const std::optional<QString> path = GetCadVarString(link, kDrawingPathVariable);
    if (!path || path->isEmpty() || IsInTakeoffFolder(*path))
        return result;
    int changed = 0;
    if (writeSheets) {
        const SheetFileResult written = WriteDrawingBarListFile(*path);
        result.sheetFileFailed = !written.written;
        if (result.sheetFileFailed)
            CurrentPrompts().ShowMessage({u"물량파일을 저장하지 못했습니다.\n"_s + SheetFilePathOf(*path),
                                          MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        changed = written.changedTables;
    }
    // Without the sheet file no table has been read yet, so the count is made here. After it, a
    // count of 0 settles the matter and saves a second read of the drawing.
    if (warnChanged && (!writeSheets || changed > 0))
        result.changedTables = CountChangedTables();
    if (result.changedTables > 0)
        result.notice = u"$^$주의!!  변경된 집계표 %1개가 있습니다."_s.arg(result.changedTables);
    return result;
}

SheetFileResult WriteDrawingBarListFile(const QString& path)
{
    const ReadTables tables = ReadDrawnTables();
    // The changed count is returned whether or not the file could be written.
    return {WriteSheetFile(Sheets(tables.lists), SheetFilePathOf(path)), tables.changed};
}

int CountChangedTables()
{
    return ReadDrawnTables().changed;
}

bool ConvertTakeoffFile(const QString& path, bool takeAll)
{
    // The host names the file in lower case; the folders keep theirs.
    const QFileInfo info(path);
    QString takeoffPath = path + kTakeoffExtension;
    // For "Site/Plan.dwg" this tries "Site/Plan.dwg.rbx" first, then "Site/plan.dwg.rbx".
    if (!QFileInfo::exists(takeoffPath))
        takeoffPath = info.dir().filePath(info.fileName().toLower() + kTakeoffExtension);
    // The host writes it as an entity list with its block definitions.
    UcEntList read;
    if (!LoadEntListFile(read, takeoffPath))
        return false;
    const UcEntPtrArray* records = &read;
    UcBarListArray lists;
    // Entities come in pairs, label then marker. Of five, (0,1) and (2,3) are read and the last is
    // ignored.
    for (int i = 0; i + 1 < records->GetCount(); i += 2) {
        const UcEnt& label = (*records)[i];
        const UcEnt& marker = (*records)[i + 1];
        if (!takeAll && (label.kind == EntKind::None || marker.firstRelated.IsNone()))
            continue;
        auto list = std::make_unique<UcBarList>();
        if (list->ReadTableRecord(marker, 1))
            lists.push_back(std::move(list));
    }
    // The new file replaces the old one whole, or not at all.
    if (!WriteSheetFile(Sheets(lists), SheetFilePathOf(path)))
        return false;
    // Removed only after the sheet file is written, so a failure leaves the source for another
    // try.
    QFile::remove(takeoffPath);
    return true;
}

bool IsInTakeoffFolder(const QString& drawingPath)
{
    // Climbs from the drawing's own folder, so a site info file at a higher level counts too. The
    // loop ends when cdUp fails, as it does at the root.
    for (QDir folder = QFileInfo(drawingPath).dir();;) {
        if (folder.exists(kSiteInfoFileName))
            return true;
        if (!folder.cdUp())
            return false;
    }
}

} // namespace kestrane
