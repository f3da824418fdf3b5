/*
 * Copies a selection into a drawing file in the private folder, and pastes by bringing that file
 * in as a block. Pasting takes two stages: the first defines the block and posts a request, the
 * second arrives with its own parameter, places the block and explodes it. The file is the one
 * link between copy and paste, so a paste depends on its presence and age. The copy prompt also
 * offers the other items and leaves its loop when one is chosen.
 */
#include "utilities/ui/clip_drawing_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "records/ent_list.h"
#include "utilities/ui/flatten_command.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace kestrane {
namespace {

const QString kClipBlock = u"$QtvCLIP"_s;
const NumberedItems kItems{u"그룹 복사하기"_s, u"그룹 붙여넣기"_s, u"Z값 삭제하기"_s};
const QString kCopyFailed = u"Faild !"_s;
const QString kCopyFirst = u"복사하기를 먼저 실행하십시오."_s;
const QString kCopied = u"\n>> %1개의 엔티티를 복사했습니다."_s;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kOldestClipHours = 1;
constexpr int kLowerLeft = 1;
constexpr int kLaterMs = 200;

void CopyToClip(UcCadLink& link, const UcEntList& selection)
{
    const QString clip = GetClipDrawingPath();
    // The old clip goes first, so that a failed write cannot leave earlier entities to be pasted
    // as if they were new. If it cannot be removed, nothing is copied.
    if (QFileInfo::exists(clip) && !QFile::remove(clip)) {
        MessageBox(link, kCopyFailed);
        return;
    }
    EntIdList ids;
    for (const UcEnt& ent : selection)
        ids.Add(ent.handle);
    if (SetKeptSelection(link, ids) && WriteKeptEntsToDrawing(link, clip, {.keepGroups = true}))
        link.Printf(kCopied.arg(ids.GetCount()));
    // Freed whether or not the write succeeded, as the kept selection is held by the host.
    FreeKeptSelection(link);
}

/// A clip of more than an hour ago, in whole hours, is no longer taken.
bool IsClipFresh(const QString& clip)
{
    const QFileInfo file(clip);
    if (!file.exists())
        return false;
    const qint64 age = file.lastModified().secsTo(QDateTime::currentDateTime());
    // Whole-hour division drops the rest: 7199 seconds count as 1 hour and still pass, 7200 count
    // as 2 and do not.
    return age / kSecondsPerHour <= kOldestClipHours;
}

void StartPaste(UcCadLink& link)
{
    const QString clip = GetClipDrawingPath();
    if (!IsClipFresh(clip)) {
        MessageBox(link, kCopyFirst);
        return;
    }
    // Placing waits for a request of its own, which comes back through DrawingEntities; without a
    // defined block none is posted.
    if (InsertDrawingBlock(link, clip, kClipBlock) && theCore)
        theCore->PostCadRequestLater(nullptr, utility_command::kDrawingEntities, kPlaceClip, kLaterMs);
}

/// The clip placed as a reference of its block, which then comes apart into its entities, so that the
/// block goes and the next paste defines it again from the next copy.
void PlaceClip(UcCadLink& link)
{
    const QString clip = GetClipDrawingPath();
    if (const auto placed = DragBlockBoxFixed(link, clip, kClipBlock, kLowerLeft, 1.0)) {
        UcEntList reference;
        reference.AddInsert(clip, kClipBlock, {.point = placed->point});
        // Noted before drawing, because the new reference is found as whatever follows this
        // entity.
        const std::optional<UcEntId> before = GetLastEnt(link);
        if (before && DrawEntList(link, reference))
            if (const auto drawn = GetEntsAfter(link, *before))
                ExplodeBlocks(link, *drawn);
    }
    // Runs after a cancelled drag as well, since the first stage has already defined the block.
    PurgeBlock(link, kClipBlock);
}

} // namespace

QString GetClipDrawingPath()
{
    return GetPrivateFolder() + u'/' + kClipBlock + u".dxf"_s;
}

void DrawingEntities(UcCadLink& link, int param, const QString& title)
{
    // The second stage must not show the bar or ask for a selection, so it branches off before the
    // prompt.
    if (param == kPlaceClip) {
        PlaceClip(link);
        return;
    }
    NumberedPrompt prompt{title, kItems, kItems.Start(param, static_cast<int>(ClipItem::Copy))};
    // Copy is the one item that asks here; paste and flatten skip the loop, whether they came by
    // parameter or by keyword.
    while (prompt.current == static_cast<int>(ClipItem::Copy)) {
        ShowCommandBar(link, prompt.title, kItems.Items(), prompt.current);
        const UserSelection selection =
            SelectEnts(link, GetPromptText(Message::SelectEntity) + kItems.PromptKeywords(), {EntKind::Any});
        if (kItems.IsItem(selection.keyword)) {
            prompt.current = selection.keyword;
            continue;
        }
        if (link.WasCancelled())
            return;
        // An empty selection that was not a cancel asks again.
        if (selection) {
            CopyToClip(link, selection.ents);
            return;
        }
    }
    if (prompt.current == static_cast<int>(ClipItem::Paste))
        StartPaste(link);
    else
        FlattenZ(link, theCore ? theCore->GetSupportPath() : QString(), true);
}

} // namespace kestrane
