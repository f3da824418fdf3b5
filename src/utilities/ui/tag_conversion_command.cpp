/*
 * Takes the tags through an outside converter and back: the plug-in exports them to the exchange
 * folder, the converter writes its output file, and each record of that file is rebuilt into one
 * shared entity list. Shop drawing groups are also checked by comparing the bars of their
 * converted tags with the bars of the rebuilt group. The result keeps the handles of the old
 * entities, sorted into converted and failed. The list is drawn, and the old entities erased, only
 * when something was converted and nothing failed; failed groups are framed and highlighted
 * instead.
 */
#include "utilities/ui/tag_conversion_command.h"

#include "barlist/bar_count.h"
#include "barlist/bar_list.h"
#include "base/messages.h"
#include "base/missing_file.h"
#include "base/text_file.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/progress_displays.h"
#include "geometry/outlines.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "records/exchange_folder.h"
#include "records/link_modes.h"
#include "shop/area/shop_rect.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/tag_editor.h"
#include "tags/tag_xdata.h"
#include "utilities/converted_tags.h"

#include <QFile>
#include <QFileInfo>

namespace kestrane {
namespace {

const QString kConverterName = u"Pindrel64"_s;
const QString kExportName = u"XConv"_s;
const QString kConvertedCount = u"%1개의 변환작업이 완료되었습니다."_s;
constexpr int kMarkColor = 6;
/// A failed group is framed this far outside its extents.
constexpr double kMarkMargin = 1000;

/// Each kind of shop drawing draws its group again from the converted entities, into `out`.
bool RebuildShopDrawing(UcCadLink& link, ConvertedRecord& record, UcEntList& out)
{
    switch (record.kind) {
    case ConvertedKind::AreaBox: {
        VyShopRect rect;
        return rect.RebuildGroup(record.ents, out);
    }
    case ConvertedKind::WallVertical: {
        VyShopWallVert wall;
        return RedrawGroupFromList(link, wall, record.ents, out);
    }
    case ConvertedKind::WallHorizontal: {
        VyShopWallHorz wall;
        return wall.Regenerate(record.ents, out);
    }
    case ConvertedKind::WallCrossing: {
        VyShopWCross cross;
        if (!cross.ReadSelection(link, record.ents, 1))
            return false;
        UcArrayTemplate<UcEntId> handles;
        cross.RegenerateSelection(link, static_cast<int>(RegenerateMode::RedrawEach), &handles);
        // This kind gathers its entities in its own maker, so they are carried over to the
        // caller's list afterwards.
        out.Append(cross.maker);
        return true;
    }
    case ConvertedKind::Other:
        break;
    }
    return false;
}

/// A tag drawn again by the tag dialog's converter, into `out`.
bool RebuildTag(UcCadLink& link, UcEntList& ents, UcEntList& out)
{
    // The first entity decides whether the list is a tag, so emptiness has to be tested before it
    // is read.
    if (ents.IsEmpty() || GetRebarTagKind(ents[0]) == TagKind::None)
        return false;
    TagEditor editor(link);
    return editor.ConvertDrawnTag(ents, out);
}

// Rebuilds each tag into a list of its own, only to count its bars into the schedule; these
// entities are not drawn. One tag that cannot be rebuilt makes the whole schedule useless, so it
// ends the work.
bool AddConvertedTags(UcCadLink& link, std::vector<UcEntList>& tags, UcBarList& schedule)
{
    for (UcEntList& tag : tags) {
        UcEntList made;
        if (!RebuildTag(link, tag, made))
            return false;
        schedule.AddTags(made, MergeMode::Like);
    }
    return true;
}

// The handles come from the records and name the old entities, which are erased or framed later,
// not the rebuilt ones.
struct ConversionResult {
    EntIdList converted;
    EntIdList failed;
};

/// One record into `drawing`: converted, failed its check, or dropped when it could not be rebuilt.
void ConvertRecord(UcCadLink& link, ConvertedRecord& record, bool ignoreErrors, UcEntList& drawing,
                   ConversionResult& result)
{
    // The list already holds the entities of earlier records. If there are 40, this record's own
    // begin at index 40, and only those are compared with its schedule.
    const int start = drawing.GetCount();
    // These kinds bring no tags to compare with, so a rebuilt tag counts as converted at once.
    if (!HasConvertedTags(record.kind)) {
        if (RebuildTag(link, record.ents, drawing))
            result.converted.Add(record.handle);
        return;
    }
    UcBarList schedule;
    if (record.tagsUnreadable || !AddConvertedTags(link, record.tags, schedule))
        return;
    UcEntList rebuilt;
    if (!RebuildShopDrawing(link, record, rebuilt))
        return;
    // A group that then fails its check stays in the list too, which has no effect, because one
    // failure keeps the whole list from being drawn.
    drawing.Append(rebuilt);
    if (ignoreErrors || SameBarTotals(schedule, drawing, start))
        result.converted.Add(record.handle);
    else
        result.failed.Add(record.handle);
}

ConversionResult ConvertFile(UcCadLink& link, const QString& outputPath, bool ignoreErrors,
                             UcEntList& drawing)
{
    ConversionResult result;
    UcTextFile file;
    // Without a readable output file the result is empty, and the caller then replaces nothing.
    if (!file.OpenRead(outputPath))
        return result;
    ProgressDisplays& displays = GetProgressDisplays();
    while (std::optional<ConvertedRecord> record = ReadConvertedRecord(file)) {
        displays.UpdateProcessWindow(GetMessageText(Message::InternalProcessRunning));
        ConvertRecord(link, *record, ignoreErrors, drawing, result);
    }
    return result;
}

/// Frames each failed group on the temporary layer and shows them.
void MarkFailedGroups(UcCadLink& link, const EntIdList& failed)
{
    for (const UcEntId id : failed) {
        const std::optional<Extents> extents = GetEntExtents(link, id);
        // A group without extents gets no frame, but it is still highlighted with the others
        // below.
        if (!extents)
            continue;
        // A group from (0, 0) to (500, 300) is framed from (-1000, -1000) to (1500, 1300).
        const UcPoint margin(kMarkMargin, kMarkMargin);
        DrawPolyline(link, MakeRectPolygon(extents->min - margin, extents->max + margin), true, kMarkColor, 0,
                     kTemporaryLayer);
    }
    HighlightEnts(link, EntSet::Groups(failed));
    MessageBox(link, GetMessageText(Message::TagConversionFailed));
}

/// Draws the new drawing first: the old entities go only once it stands.
bool ReplaceConverted(UcCadLink& link, const ConversionResult& result, const UcEntList& drawing)
{
    SendDrawingEnv(link);
    const std::optional<UcEntId> marker = DrawEntList(link, drawing);
    if (!marker)
        return false;
    EraseEnts(link, result.converted, {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

} // namespace

QString GetTagConverterPath(const ToolSettings& tools, const QString& programFolder)
{
    return tools.tagConverter.isEmpty() ? programFolder + u'/' + kConverterName : tools.tagConverter;
}

bool SameBarTotals(const UcBarList& schedule, const UcEntList& tags, int startIndex)
{
    UcBarList fromTags;
    // Merges in the same mode as the schedule was built with, so both totals are formed alike.
    fromTags.AddTagRange(tags, MergeMode::Like, startIndex);
    return TotalBarCount(schedule) == TotalBarCount(fromTags);
}

void ConvertTagsCommand(UcCadLink& link, const QString& converter)
{
    if (!QFileInfo::exists(converter)) {
        MessageBox(link, FileNotFoundText(converter));
        return;
    }
    const std::optional<TagExport> exported = ConvertTags(link, kExportName);
    // The process window is not open yet, so a failed export or option 0 can simply return.
    if (!exported || exported->option == 0)
        return;
    ProgressDisplays& displays = GetProgressDisplays();
    displays.OpenProcessWindow(LabelText("Process"), GetMessageText(Message::InternalProcess));
    displays.UpdateProcessWindow(GetMessageText(Message::InternalProcessRunning));

    // The plug-in names a file of the exchange folder; only the name is taken.
    const QString exchangePath = GetExchangeFolder() + u'/' + QFileInfo(exported->fileName).fileName();
    const QString outputPath = GetConverterOutputPath(exchangePath);
    // An output file left from an earlier run would be read as this run's result if the converter
    // wrote none.
    QFile::remove(outputPath);
    // Has to wait for the converter to end, because its output is read right after.
    RunAndWait(converter, {GetConverterArgument(exchangePath, outputPath)});

    constexpr int kIgnoreErrors = 3;
    UcEntList drawing;
    const ConversionResult result = ConvertFile(link, outputPath, exported->option == kIgnoreErrors, drawing);
    // A single failed group holds back all the converted ones. With 20 converted and 1 failed
    // nothing is drawn or erased.
    const bool replace = !result.converted.IsEmpty() && result.failed.IsEmpty();
    if (replace && ReplaceConverted(link, result, drawing)) {
        displays.CloseProcessWindow();
        MessageBox(link, kConvertedCount.arg(result.converted.GetCount()));
    } else if (replace) {
        displays.CloseProcessWindow();
        MessageBox(link, GetMessageText(Message::CannotPerform));
    }
    QFile::remove(exchangePath);
    QFile::remove(outputPath);
    // Also covers the runs in which neither branch above closed the window, before the failed
    // groups are shown.
    displays.CloseProcessWindow();
    if (!result.failed.IsEmpty())
        MarkFailedGroups(link, result.failed);
}

} // namespace kestrane
