// The wall page's part in the schedule scan: the scan and the table drawing, its embedding in the scan
// wizard, and the marks that the user reads from the drawing after a scan of coloured boxes.
#include "dialogs/member-settings/lists/wall/wall_list_page.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"

#include <QPointer>

#include <array>

namespace kestrane {

namespace {

const QString kScanEntryCaption = u"벽체 일람표"_s;
// Cells without a mark and the cell being picked share one colour; a cell that has its mark is
// outlined in kMarkedColour.
constexpr int kMarklessColour = 6;
constexpr int kMarkedColour = 5;
constexpr int kPickedColour = 6;
// Passed along with the cell outlines when they are drawn; the size of a cell itself comes from
// its corners.
constexpr double kCellWidth = 50.0;
constexpr double kCellTolerance = 0.1;

/// The cell that the scan read the type's mark from; null when the scan gave none.
const CellRect* MarkCellOf(const MbWallType& type)
{
    return type.sourceCells.GetCount() > 0 ? &type.sourceCells[0].bounds : nullptr;
}

std::array<UcPoint, 4> CornersOf(const CellRect& cell)
{
    // The corners go round the cell, so the closed polyline follows its border and does not cross
    // itself.
    return {cell.topLeft, UcPoint{cell.bottomRight.x, cell.topLeft.y}, cell.bottomRight,
            UcPoint{cell.topLeft.x, cell.bottomRight.y}};
}

bool CellHolds(const CellRect& cell, const UcPoint& point)
{
    // The two corners may lie either way round. With x values 100 and 40 the range is 40 to 100,
    // and the tolerance still accepts a point at 39.95.
    const auto [left, right] = std::minmax(cell.topLeft.x, cell.bottomRight.x);
    const auto [bottom, top] = std::minmax(cell.topLeft.y, cell.bottomRight.y);
    return point.x >= left - kCellTolerance && point.x <= right + kCellTolerance &&
           point.y >= bottom - kCellTolerance && point.y <= top + kCellTolerance;
}

} // namespace

void WallListPage::EnterWizard(int format)
{
    // Stored one higher so that 0 can mean "not in the wizard": format 0 becomes 1. ScanSchedule
    // and OutputSchedule act only while the value is 0.
    scanFormat = format + 1;
    floorsReversed = true;
}

void WallListPage::EditExternally(int index)
{
    if (index != kCommitEdit)
        SelectExternally(index);
}

std::vector<const MbType*> WallListPage::SelectedListTypes() const
{
    std::vector<const MbType*> types;
    // A type can own several selected rows, so it is added only once, at its first row. The linear
    // search keeps the order of the rows.
    for (const int row : SelectedRows())
        if (const MbType* type = RowAt(row).type; std::ranges::find(types, type) == types.end())
            types.push_back(type);
    return types;
}

void WallListPage::OnTypePicked(QObject* context, std::function<void(int)> picked)
{
    // The connection belongs to `context` as well as to the page: Qt drops it when either is
    // destroyed, so `picked` is not called after its context has gone.
    connect(this, &WallListPage::TypeSelected, context, std::move(picked));
}

bool WallListPage::UseListIn(MemberTableMaker& maker) const
{
    maker.UseList(list_);
    return true;
}

void WallListPage::ScanSchedule()
{
    if (scanFormat == 0 && IsEditable())
        ScanFromGallery(*this, MemberKind::Wall, kScanEntryCaption);
}

void WallListPage::OutputSchedule()
{
    if (scanFormat == 0)
        DrawScheduleTable(*this, MemberKind::Wall);
}

void WallListPage::SetMarksAtCad()
{
    if (scanFormat != kMarksAtCadFormat || !theCore)
        return;
    // The window can be destroyed while the user works in the drawing. The QPointer then turns
    // null, and neither hide nor show touches a dead widget.
    QPointer<QWidget> host = window();
    RunInCadContext(this, [this, host] {
        if (host)
            host->hide();
        SetMarksInCad(theCore->GetLink());
        if (host)
            host->show();
    });
}

void WallListPage::SetMarksInCad(UcCadLink& link)
{
    // Taken before anything is drawn: the clean-up at the end erases only entities that come after
    // this one.
    const std::optional<UcEntId> marker = GetLastEnt(link);
    UcEntList cells;
    cells.current.layer = kTemporaryLayer;
    for (const MbWallType& type : list_)
        if (const CellRect* cell = MarkCellOf(type))
            cells.AddPolyline(CornersOf(*cell), true, type.mark.isEmpty() ? kMarklessColour : kMarkedColour,
                              kCellWidth);
    DrawEntList(link, cells);
    bool changed = false;
    while (true) {
        const PointReply reply = GetPoint(link, {.prompt = GetMessageText(Message::PickBasePoint)});
        // No point ends the picking. A point outside the cells only asks again.
        if (!reply.point)
            break;
        const auto holds = [&](const MbWallType& type) {
            const CellRect* cell = MarkCellOf(type);
            return cell && CellHolds(*cell, *reply.point);
        };
        // The tolerance makes neighbouring cells overlap slightly, so a point on a shared border
        // goes to the type that comes first in the list.
        const auto found = std::ranges::find_if(list_, holds);
        if (found == list_.end())
            continue;
        const std::array<UcPoint, 4> corners = CornersOf(*MarkCellOf(*found));
        const std::optional<UcEntId> outline =
            DrawPolyline(link, corners, true, kPickedColour, 0, kTemporaryLayer);
        // Without a picked text the type keeps its old mark, and the loop goes on with the next
        // point.
        if (const std::optional<QString> text = PickTextEntity(link)) {
            found->mark = text->trimmed();
            DrawPolyline(link, corners, true, kMarkedColour, kCellWidth, kEtcLayer);
            changed = true;
        }
        // The highlight goes after each pick, with or without a text.
        if (outline)
            EraseEnt(link, *outline);
    }
    // The marked cells on their own layer stay.
    if (marker)
        EraseEntsAfter(link, *marker, {.layers = kTemporaryLayer});
    // The rows are refilled once, after the last pick, and the page counts as modified only if a
    // mark was set.
    if (changed)
        RefillAndMarkModified();
}

} // namespace kestrane
