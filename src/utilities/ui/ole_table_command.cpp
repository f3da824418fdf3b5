/*
 * Converts OLE objects to drawn tables one at a time, by way of the clipboard. The first run
 * selects the objects, asks for a place and has the host copy the first picture; each later run,
 * posted with a delay, pastes that picture as a table and starts the copy of the next. Between
 * runs the state lives in the command selection, which holds the objects still to do, in
 * `placement`, and in the progress display. The first pending object must be the one whose picture
 * was copied last.
 */
#include "utilities/ui/ole_table_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/progress_displays.h"
#include "core/system_services.h"
#include "drafting/emf_import.h"
#include "platform/strings.h"
#include "tags/tag_xdata.h"
#include "utilities/ui/utility_commands.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kLaterMs = 200;
constexpr int kUpperLeft = 7;
/// Of each object's width, the gap between the tables of two objects.
constexpr double kMarginShare = 0.05;
const QString kNoPictureServer = u"이 호스트에는 OLE 개체를 그림으로 옮길 프로그램이 없습니다."_s;

/// From the selected objects' common lower left corner to where their tables go; z holds half the margin.
UcPoint placement{};

bool OnlyOleObjects(const UcEntList& ents)
{
    // An empty list must not pass, since all_of is true for it and ExcelOleToTable would start a
    // next run with no object.
    return !ents.IsEmpty() &&
           std::ranges::all_of(ents, [](const UcEnt& ent) { return ent.kind == EntKind::Ole2Frame; });
}

void PostNextRun()
{
    // The paste is left to a later command call and not done here, so control returns to the host
    // after the copy was requested.
    if (theCore)
        theCore->PostCadRequestLater(nullptr, utility_command::kOleToTables, kNextOleObject, kLaterMs);
}

/// Has the host copy the first pending object's picture to the clipboard.
bool CopyFirstPending(UcCadLink& link, const UcEntList& pending)
{
    const UcEntId first = pending[0].handle;
    // Clearing first keeps an older picture from being pasted as this object's table.
    return ClearClipboard() && CopyEntsToClipboard(link, {&first, 1});
}

void CannotPerform(UcCadLink& link)
{
    MessageBox(link, GetMessageText(Message::CannotPerform));
}

void FirstRun(UcCadLink& link)
{
    const UserSelection selected = SelectEnts(link, GetPromptText(Message::SelectObjects), {EntKind::Ole2Frame},
                                              {.application = kTagApplication});
    if (!selected)
        return;
    Extents box;
    double margin = 0;
    // Taken by value, because UpdateExtents changes the entity. The margin ends up as 5% of the
    // widest object.
    for (UcEnt ent : selected.ents) {
        ent.UpdateExtents();
        UpdateExtents(box, std::array{ent.extents.min, ent.extents.max});
        margin = std::max(margin, kMarginShare * ent.extents.Width());
    }
    const double count = selected.ents.GetCount();
    const double height = box.Height();
    const PointReply placed = DragBox(link, (count - 1) * margin + box.Width(), height, kUpperLeft,
                                      GetPromptText(Message::PickBasePoint));
    if (!placed.point)
        return;
    // The user places the upper left corner, while the shift is measured from the lower left. With
    // box.min (100, 200), height 50 and a placed point (1000, 1000), the lower left is (1000, 950)
    // and the shift is (900, 750).
    const UcPoint lowerLeft = *placed.point - UcPoint(0, height, 0);
    placement = UcPoint(lowerLeft.x - box.min.x, lowerLeft.y - box.min.y, margin / 2);

    UcEntList pending = selected.ents;
    SendDrawingEnv(link);
    if (!CopyFirstPending(link, pending)) {
        SetCommandSelection(std::move(pending));
        link.Printf(kNoPictureServer);
        CannotPerform(link);
        return;
    }
    // The count has to be read before the list is moved away below.
    GetProgressDisplays().BeginProgress({.range = pending.GetCount()});
    SetCommandSelection(std::move(pending));
    PostNextRun();
}

void NextRun(UcCadLink& link, UcEntList pending)
{
    // The object whose picture is now on the clipboard; it leaves the list before the paste, so a
    // failed paste does not bring it back.
    UcEnt object = pending[0];
    pending.RemoveAt(0);
    object.UpdateExtents();
    const UcPoint shift(placement.x, placement.y, 0);
    const UcPoint lower = object.extents.min + shift;
    // Right and top edges are drawn in by half the margin, which leaves a gap beside a neighbour:
    // a margin of 50 takes off 25.
    const UcPoint upper = object.extents.max + shift - UcPoint(placement.z, placement.z, 0);
    ProgressDisplays& progress = GetProgressDisplays();
    progress.StepProgress();
    if (!PasteClipboardMetafile(link, UcPoint(lower.x, lower.y, 0), UcPoint(upper.x, upper.y, 0))) {
        progress.EndProgress();
        SetCommandSelection(std::move(pending));
        CannotPerform(link);
        return;
    }
    // The empty test comes first, as CopyFirstPending reads element 0. Both outcomes end the
    // progress and post no further run.
    if (pending.IsEmpty() || !CopyFirstPending(link, pending)) {
        progress.EndProgress();
        SetCommandSelection(std::move(pending));
        return;
    }
    SetCommandSelection(std::move(pending));
    PostNextRun();
}

} // namespace

void ExcelOleToTable(UcCadLink& link)
{
    // What the stored selection holds decides between continuing and starting anew, so a selection
    // made only of OLE objects counts as work in progress.
    UcEntList pending = TakeCommandSelection();
    if (OnlyOleObjects(pending))
        return NextRun(link, std::move(pending));
    // A selection of other entities stays for the command it was made for.
    SetCommandSelection(std::move(pending));
    FirstRun(link);
}

bool PasteClipboardMetafile(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2)
{
    UcEmfImport import;
    // A clipboard that cannot be read, or whose picture is not a table, fails here before anything
    // is drawn.
    if (!import.ReadClipboard() || !import.IsTable())
        return false;
    QoEntMake maker;
    // The corners are given in drawing coordinates already, so the maker works at scale 1.
    maker.SetScaleValue(1);
    import.DrawInto(maker, corner1, corner2);
    return DrawEntList(link, maker).has_value();
}

void ResetOleTables()
{
    // Clears the shift and margin only; objects still pending are kept in the command selection.
    placement = {};
}

} // namespace kestrane
