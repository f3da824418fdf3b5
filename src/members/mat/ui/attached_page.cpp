/*
 * Lists one kind of member attached to the mat and lets the user add, select, edit, delete, mark
 * and zoom to them. Each data row of the grid carries a member pointer and a range index, and the
 * actions read the selection back from these rows. ShowSelection draws the selection in the host
 * when the window is docked and highlights it in the model view when it is not. Steps that wait
 * for input in the host turn editing off with EnableHost(false) and on again at their end. Pauses
 * pump messages, so the page may be destroyed during one.
 */
#include "members/mat/ui/attached_page.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "members/mat/mat_picks.h"
#include "members/mat/ui/area_list_page.h"
#include "members/mat/ui/attached_display.h"
#include "members/mat/ui/mat_window.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "settings/drawing/draw_category.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <numbers>
#include <unordered_map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Besides its text, the cell in this column holds the pointer to the row's member as item data.
constexpr int kMemberColumn = 0;
// The cell in this column holds the row's range index as item data, counted from 0 within its
// member.
constexpr int kRangeColumn = 1;
constexpr int kSelectionColor = 6;
constexpr double kPickTolerance = 10;
/// A pick that asks the user to confirm with Enter.
constexpr int kConfirmedPick = 100;
constexpr int kAfterSelectionMs = 200;
constexpr int kBeforeQuestionMs = 100;
/// The zoom shows this much round the members at both ends of their diagonal.
constexpr double kZoomMargin = 4000;
constexpr int kMarkJustification = 5;
const QString kMenuTitle = u"=== Kestrane ====="_s;
const QString kToolSuffix = u" .."_s;

QCheckBox* MakeMulti(const char* name)
{
    auto* box = new QCheckBox(LabelText("multi"));
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

AttachedMemberPage::AttachedMemberPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption,
                                       AttachedList list)
    : MatWindowPage(window), grid_(new KtGridCtrl(this)), add_(MakeButton("add", LabelText("&Add"))),
      tools_(MakeButton("tools", LabelText("&Tools"))), properties_(MakeButton("properties", u"속성변경"_s)),
      selectAtScreen_(MakeButton("selectAtScreen", LabelText("&Select\n at screen"))),
      selectMulti_(MakeMulti("selectMulti")), delete_(MakeButton("delete", LabelText("&Delete"))),
      deleteAtScreen_(MakeButton("deleteAtScreen", LabelText("Delete\n at screen"))),
      deleteMulti_(MakeMulti("deleteMulti")), clear_(MakeButton("clear", LabelText("&Clear"))),
      selectAll_(MakeButton("selectAll", u"전체선택"_s)), drawing_(MakeButton("drawing", u"배근도"_s)),
      note_(new QLabel), kind_(kind), list_(std::move(list)), caption_(caption)
{
    SetEdgeLines(true);
    grid_->setObjectName(u"memberList"_s);
    grid_->setAccessibleName(caption);
}

// Makes split_ and endFaces_ just for a page with ranges; elsewhere they have to be tested for
// null, as UpdateButtons does.
void AttachedMemberPage::Build(std::initializer_list<std::pair<QString, int>> columns, bool withRanges)
{
    for (const auto& [heading, width] : columns)
        grid_->AddColumn(heading, width);
    // Row 0 is the heading, so loops over the data start at GetFixedRowCount().
    grid_->SetFixedRowCount(1);
    grid_->SetListMode(true);
    grid_->StretchColumnToFit(kRangeColumn);
    // In the palette's width the columns scroll, where they would be cut.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    drawing_->setVisible(false);
    LayoutItems buttons{add_, tools_};
    if (withRanges) {
        split_ = MakeButton("split", u"분리"_s);
        endFaces_ = MakeButton("endFaces", u"단부면"_s);
        buttons.push_back(split_);
        buttons.push_back(endFaces_);
    }
    for (LayoutItem item : LayoutItems{properties_, selectAtScreen_, selectMulti_, delete_, deleteAtScreen_,
                                       deleteMulti_, clear_, Stretch(), drawing_, selectAll_})
        buttons.push_back(item);
    note_->setObjectName(u"note"_s);
    note_->setWordWrap(true);
    note_->hide();
    setLayout(Row({Grow(Column({Grow(grid_), note_})), Column(buttons)}));

    connect(add_, &QPushButton::clicked, this, &AttachedMemberPage::ShowAddMenu);
    connect(tools_, &QPushButton::clicked, this, &AttachedMemberPage::ShowToolsMenu);
    connect(properties_, &QPushButton::clicked, this, &AttachedMemberPage::EditProperties);
    connect(selectAtScreen_, &QPushButton::clicked, this,
            [this] { Window().RunInHost([this] { SelectAtScreen(); }); });
    connect(deleteAtScreen_, &QPushButton::clicked, this,
            [this] { Window().RunInHost([this] { DeleteAtScreen(); }); });
    connect(delete_, &QPushButton::clicked, this, &AttachedMemberPage::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &AttachedMemberPage::ClearAll);
    connect(selectAll_, &QPushButton::clicked, this, &AttachedMemberPage::SelectAll);
    for (QCheckBox* multi : {selectMulti_, deleteMulti_})
        connect(multi, &QCheckBox::clicked, this, [this] { Window().FocusCad(); });
    connect(grid_, &GridView::SelectionChanged, this, &AttachedMemberPage::OnSelectionChange);
    connect(grid_, &GridView::DeletePressed, this, &AttachedMemberPage::DeleteSelected);
    connect(grid_, &GridView::CellRightClicked, this, [this] { ShowZoomMenu(); });
    connect(grid_, &GridView::CellClicked, this, [this](int row) {
        if (row < grid_->GetFixedRowCount()) {
            grid_->ClickCell(-1, -1);
            OnSelectionChange();
        }
    });
}

// The note takes up no room until the first call; nothing here hides it again.
void AttachedMemberPage::ShowNote(const QString& text, const QString& tip)
{
    note_->setText(text);
    note_->setToolTip(tip);
    note_->show();
}

QoFSlab& AttachedMemberPage::Mat() const
{
    return Window().EditMat();
}

std::vector<QoObject*> AttachedMemberPage::GetMembers() const
{
    return list_.members(Mat());
}

// --- The list -------------------------------------------------------------------------------------

AttachedRow AttachedMemberPage::RowData(int row) const
{
    // The pointer went in as a QoObject* turned into void*, so it has to come out as QoObject* and
    // not as a derived type.
    return {static_cast<QoObject*>(grid_->GetItemData(row, kMemberColumn).value<void*>()),
            grid_->GetItemData(row, kRangeColumn).toInt()};
}

bool AttachedMemberPage::HasDataRow() const
{
    return grid_->GetRowCount() > grid_->GetFixedRowCount();
}

std::vector<AttachedRow> AttachedMemberPage::GetSelectedRows() const
{
    std::vector<AttachedRow> rows;
    for (const int row : grid_->GetSelectedRows()) {
        if (row >= grid_->GetFixedRowCount())
            rows.push_back(RowData(row));
    }
    return rows;
}

// A member with several selected rows is returned once, at the place of its first row.
std::vector<QoObject*> AttachedMemberPage::GetSelectedMembers() const
{
    std::vector<QoObject*> members;
    for (const AttachedRow& row : GetSelectedRows()) {
        if (row.member && std::ranges::find(members, row.member) == members.end())
            members.push_back(row.member);
    }
    return members;
}

void AttachedMemberPage::Refresh()
{
    FillList(nullptr, -1, SelectsFirstOnRefresh());
}

// Rebuilds the rows, one for each range of each member. With `member` given, a negative `range`
// selects all its rows and another value just the row of that index; a null `member` selects
// nothing unless `selectFirst` puts the first member in its place.
void AttachedMemberPage::FillList(const QoObject* member, int range, bool selectFirst)
{
    const std::vector<QoObject*> members = GetMembers();
    if (!member && selectFirst && !members.empty()) {
        member = members.front();
        range = -1;
    }
    // Without the block, filling and selecting would set off OnSelectionChange, which redraws and
    // pumps messages while the rows are half built.
    const QSignalBlocker block(grid_);
    grid_->DeleteNonFixedRows();
    bool first = true;
    for (QoObject* each : members) {
        for (int index = 0; index < RowCount(*each); ++index) {
            const int row = grid_->InsertRow();
            grid_->SetItemData(row, kMemberColumn, QVariant::fromValue(static_cast<void*>(each)));
            grid_->SetItemData(row, kRangeColumn, index);
            WriteRow(row, {each, index});
            if (each == member && (range < 0 || range == index)) {
                grid_->SelectRow(row, true, !first);
                grid_->EnsureVisible(row, 0);
                first = false;
            }
        }
    }
    NumberDataRows();
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    UpdateButtons();
}

// Fills the list with nothing selected, then selects all rows of the given members. The buttons
// are updated again because the first fill saw no selection.
void AttachedMemberPage::FillList(const std::vector<QoObject*>& selected)
{
    FillList(nullptr, -1, false);
    const QSignalBlocker block(grid_);
    bool first = true;
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row) {
        if (std::ranges::find(selected, RowData(row).member) != selected.end()) {
            grid_->SelectRow(row, true, !first);
            grid_->EnsureVisible(row, 0);
            first = false;
        }
    }
    UpdateButtons();
}

// Rewrites the texts in place, so the rows, their data and the selection stay. It suits changes
// that leave each member's number of ranges alone; after others the list has to be filled anew.
void AttachedMemberPage::RewriteRows()
{
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row)
        WriteRow(row, RowData(row));
    NumberDataRows();
}

// Counts rows, not members: a member with three ranges takes three numbers. With one heading row,
// grid row 1 gets the number 1.
void AttachedMemberPage::NumberDataRows()
{
    const int fixed = grid_->GetFixedRowCount();
    for (int row = fixed; row < grid_->GetRowCount(); ++row)
        grid_->PutTextFormat(row, kMemberColumn, QString::number(row - fixed + 1), kCellCentre);
}

void AttachedMemberPage::PutCell(int row, int col, const QString& text)
{
    grid_->PutTextFormat(row, col, text, kCellCentre);
}

// Selects all rows of each given member; an empty list clears the selection. Signals are blocked
// meanwhile, so the result is shown once at the end and without the pause of OnSelectionChange.
void AttachedMemberPage::SelectMembers(const std::vector<QoObject*>& members)
{
    {
        const QSignalBlocker block(grid_);
        grid_->SelectRow(kAllRows, false);
        bool first = true;
        for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row) {
            if (std::ranges::find(members, RowData(row).member) == members.end())
                continue;
            grid_->SelectRow(row, true, !first);
            grid_->EnsureVisible(row, 0);
            first = false;
        }
    }
    ShowSelection(true, true);
    UpdateButtons();
}

void AttachedMemberPage::UpdateButtons()
{
    // Counts rows, so two selected ranges of one member are 2 and turn off the splitting, which
    // needs exactly one.
    const std::size_t selected = GetSelectedRows().size();
    const bool hasRows = HasDataRow();
    const bool hasRegions = Mat().GetRegionCount() > 0;
    add_->setEnabled(hasRegions);
    if (split_)
        split_->setEnabled(selected == 1);
    if (endFaces_)
        endFaces_->setEnabled(selected > 0);
    properties_->setEnabled(selected > 0);
    delete_->setEnabled(selected > 0);
    for (QPushButton* button : {selectAtScreen_, deleteAtScreen_, clear_, selectAll_})
        button->setEnabled(hasRows);
    for (QCheckBox* multi : {selectMulti_, deleteMulti_})
        multi->setEnabled(hasRegions && hasRows);
    drawing_->setEnabled(selected > 0);
}

// Shows the selection, then pauses so that quick changes are gathered. Returns false if the page
// was destroyed in the pause; the caller must not touch it after that.
bool AttachedMemberPage::OnSelectionChange()
{
    // Reached when a change comes in while the pause below pumps messages. It is just noted: three
    // changes within one pause lead to one more round of the loop, which shows the latest
    // selection.
    if (pausing_) {
        selectionPending_ = true;
        return true;
    }
    do {
        selectionPending_ = false;
        ShowSelection(true, true);
        pausing_ = true;
        if (!Pause(kAfterSelectionMs))
            return false;
        pausing_ = false;
    } while (selectionPending_);
    UpdateButtons();
    return true;
}

// False means the page is gone. The guard is a local variable, so it can still be read when the
// members cannot.
bool AttachedMemberPage::Pause(int milliseconds)
{
    const QPointer<AttachedMemberPage> alive(this);
    PumpMessages(milliseconds);
    return !alive.isNull();
}

// --- The selection in the host --------------------------------------------------------------------

void AttachedMemberPage::ShowPage(bool show)
{
    setVisible(show);
    if (!show)
        return;
    ShowSelection(true, false);
    UpdateButtons();
}

void AttachedMemberPage::RedrawSelection(int flag)
{
    ShowSelection(flag != 0, true);
}

// `redraw` and `eraseFirst` count in the host alone; undocked, the model view is brought up to
// date in any case.
void AttachedMemberPage::ShowSelection(bool redraw, bool eraseFirst)
{
    if (!Window().IsDocked()) {
        ShowSelectionInModel();
        return;
    }
    Window().RunInHost([this, redraw, eraseFirst] {
        UcCadLink& link = GetCadLink();
        if (!redraw || !link.CheckLink(false))
            return;
        if (eraseFirst)
            Window().EraseTemporary();
        // The boundary is drawn again on each pass, before the shapes of the selected rows.
        Window().DrawBoundary();
        UcEntList shapes;
        shapes.current.layer = kTemporaryLayer;
        // The rows are read when the host runs this step, so it draws the selection of that moment
        // and not the one at the call.
        for (const AttachedRow& row : GetSelectedRows()) {
            if (row.member)
                AddRowShape(shapes, row);
        }
        if (!shapes.IsEmpty())
            DrawEntList(link, shapes);
    });
}

// Sets the mat and its attached members back to state 0 before this page's selected members get 1,
// so no highlight from an earlier selection remains. The view is invalidated once, after all the
// states are set.
void AttachedMemberPage::ShowSelectionInModel()
{
    if (!theCore || !theCore->GetModelView())
        return;
    QoFSlab& mat = Mat();
    theCore->Update3DPart(mat);
    theCore->SetPartsState(mat, 0);
    ResetAttachedDisplay(mat);
    const std::vector<QoObject*> selected = GetSelectedMembers();
    for (QoObject* member : GetMembers())
        theCore->SetPartsState(*member, std::ranges::find(selected, member) != selected.end() ? 1 : 0);
    theCore->InvalidateModelView();
}

// Takes the whole outline, whichever range the row stands for.
void AttachedMemberPage::AddRowShape(UcEntList& list, const AttachedRow& row) const
{
    list.AddPolyline(row.member->GetOutlinePoints(), true, kSelectionColor);
}

void AttachedMemberPage::DrawPickableMembers()
{
    setEnabled(false);
    Window().DrawBoundary();
    UcEntList pickable;
    for (const QoObject* member : GetMembers()) {
        // The link ties the drawn outline to its member, so that a pick on the outline can lead
        // back to it.
        if (UcEnt* ent = AddPickableOutline(pickable, member->GetOutlinePoints()))
            member->AttachLinkTo(*ent);
    }
    if (!pickable.IsEmpty())
        DrawEntList(GetCadLink(), pickable);
    setEnabled(true);
}

// Picks with editing off and returns just members of this page's kind. Editing is on again
// afterwards, so a caller that goes on working in the host has to turn it off once more, as
// ShowMarksInHost does.
std::vector<QoObject*> AttachedMemberPage::PickMembers(int mode)
{
    UcCadLink& link = GetCadLink();
    // Members added in this window are in no drawing yet: their outlines are drawn to be selected.
    if (MatPickMode{mode}.BySelection())
        DrawPickableMembers();
    EnableHost(false);
    std::vector<QoObject*> picked = Mat().PickAttached(link, kind_, mode, kPickTolerance);
    std::erase_if(picked, [this](const QoObject* member) { return member->GetKind() != kind_; });
    EnableHost(true);
    return picked;
}

// Acts on the window's editing. Once that is on again, UpdateButtons sets each button by the
// current rows and selection.
void AttachedMemberPage::EnableHost(bool enable)
{
    Window().EnableEditing(enable);
    if (enable)
        UpdateButtons();
}

// Hands theCore a step to run after the present host request has ended, which is how adding and
// the tools repeat. Without theCore nothing is repeated.
void AttachedMemberPage::Rearm(std::function<void()> step)
{
    if (theCore)
        theCore->PostCadRequestEndLater(this, std::move(step));
}

// --- Adding ---------------------------------------------------------------------------------------

void AttachedMemberPage::ShowAddMenu()
{
    // Adding needs the host, so the menu opens just in a docked window.
    if (!Window().IsDocked() || !CanAdd())
        return;
    PageMenu menu = GetAddMenu();
    menu.items.prepend(kMenuTitle);
    menu.ids.prepend(0);
    const int choice =
        ShowPopupMenu(this, menu.items, menu.ids, add_->mapToGlobal(add_->rect().bottomLeft()));
    // The title has the id 0, so choosing it counts as no choice.
    if (choice <= 0) {
        Window().FocusCad();
        return;
    }
    // True means the choice is dealt with already and needs no step in the host.
    if (RunAtOnce(choice))
        return;
    Window().RunInHost([this, choice] { AddInHost(choice); });
}

// One round of adding. When a member was made, editing stays off beyond the end of this method,
// and RunAddedSheet turns it on again; without a member the repetition ends here.
void AttachedMemberPage::AddInHost(int method)
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink(false) || method == 0)
        return;
    EnableHost(false);
    const auto [status, added] = list_.add(Mat(), link, static_cast<RegionMethod>(method));
    if (!added) {
        // Other ends without a member, whatever their status, pass without a message.
        if (status == CadInputStatus::Refused)
            Window().ShowWarning(GetMessageText(Message::CannotAddMember));
        EnableHost(true);
        Window().FocusCad();
        return;
    }
    // Its sheet opens once the host's command has ended.
    QTimer::singleShot(0, this, [this, added, method] { RunAddedSheet(added, method); });
}

// The member is already attached to the mat when its sheet opens. OK gives it rows in the list and
// marks the window as modified; cancelling takes it off the mat again, and the list needs no
// change as it never had a row.
void AttachedMemberPage::RunAddedSheet(QoObject* added, int method)
{
    if (EditNewMember(*added)) {
        FillList(added, -1, false);
        Window().SetModified(true);
        if (!ShowAddedMember())
            return;
    } else {
        Mat().RemoveAttached(added);
    }
    EnableHost(true);
    // Starts the next round with the same method, after a cancelled sheet as well.
    Rearm([this, method] { AddInHost(method); });
}

// --- Deleting -------------------------------------------------------------------------------------

void AttachedMemberPage::RemoveMember(QoObject& member)
{
    // The highlight is reset first, while the member still belongs to the mat.
    if (theCore)
        theCore->SetPartsState(member, 0);
    Mat().RemoveAttached(&member);
}

void AttachedMemberPage::DeleteSelected()
{
    const std::vector<AttachedRow> rows = GetSelectedRows();
    if (rows.empty())
        return;
    const std::vector<QoObject*> members = GetSelectedMembers();
    std::size_t ranges = 0;
    for (const QoObject* member : members)
        ranges += static_cast<std::size_t>(RowCount(*member));
    // Members are deleted whole. Each selected row belongs to a counted member, so the numbers
    // agree just when all their rows are selected: two selected rows of a member with three ranges
    // give 3 against 2 and are refused.
    if (ranges != rows.size()) {
        Window().ShowWarning(GetMessageText(Message::CannotDeletePartOfBoundary));
        return;
    }
    if (!Window().AskYesNo(GetMessageText(Message::DeleteSelectedItems))) {
        Window().FocusCad();
        return;
    }
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        RemoveMember(**member);
    // The old rows still hold pointers to the removed members, so the list is rebuilt before
    // ShowSelection reads it.
    FillList(nullptr, -1, false);
    Window().SetModified(true);
    ShowSelection(true, true);
    UpdateButtons();
    Window().FocusCad();
}

// Selects all rows before asking, so the user sees what would go. After a No they stay selected.
void AttachedMemberPage::ClearAll()
{
    clear_->setEnabled(false);
    SelectAll();
    // Gives the host or the view time to show the selection before the question covers it.
    if (!Pause(kBeforeQuestionMs))
        return;
    if (HasDataRow() && !Window().AskYesNo(GetMessageText(Message::DeleteAllData))) {
        UpdateButtons();
        return;
    }
    // GetMembers returns a vector of its own, so removing members from the mat does not disturb
    // the loop.
    for (QoObject* member : GetMembers())
        RemoveMember(*member);
    FillList(nullptr, -1, false);
    ShowSelection(true, true);
    UpdateButtons();
    Window().SetModified(true);
    Window().FocusCad();
}

void AttachedMemberPage::SelectAll()
{
    {
        const QSignalBlocker block(grid_);
        grid_->SelectRow(kAllRows, true);
    }
    ShowSelection(true, true);
    UpdateButtons();
}

// Passes mode 100 for a single pick and 101 for a multiple one, both to be confirmed with Enter.
void AttachedMemberPage::SelectAtScreen()
{
    SelectMembers({});
    const std::vector<QoObject*> picked = PickMembers(kConfirmedPick + (selectMulti_->isChecked() ? 1 : 0));
    SelectMembers(picked);
    // Queued so that the sheet opens after this step in the host has returned.
    if (!picked.empty())
        QTimer::singleShot(0, this, &AttachedMemberPage::EditProperties);
}

// Uses the modes 0 and 1, without the Enter. SelectMembers takes all rows of a picked member, so
// DeleteSelected does not find it partly selected; it still asks before deleting.
void AttachedMemberPage::DeleteAtScreen()
{
    SelectMembers({});
    const std::vector<QoObject*> picked = PickMembers(deleteMulti_->isChecked() ? 1 : 0);
    SelectMembers(picked);
    if (!picked.empty())
        QTimer::singleShot(0, this, &AttachedMemberPage::DeleteSelected);
}

// --- Properties -----------------------------------------------------------------------------------

void AttachedMemberPage::EditProperties()
{
    const std::vector<QoObject*> members = GetSelectedMembers();
    if (members.empty())
        return;
    const bool disable = DisablesWindowForSheets();
    if (disable)
        EnableHost(false);
    if (EditMembers(members)) {
        // Rewriting in place keeps the selection that ShowSelection reads next.
        RewriteRows();
        Window().SetModified(true);
        ShowSelection(true, true);
        // On false the page is gone, so editing is not turned on again here.
        if (!Pause(kAfterSelectionMs))
            return;
    }
    if (disable)
        EnableHost(true);
    UpdateButtons();
}

// --- Tools ----------------------------------------------------------------------------------------

PageMenu AttachedMemberPage::GetToolsMenu() const
{
    const std::size_t selected = GetSelectedRows().size();
    const bool marks = MarksNeedSelection() ? selected > 0 : HasDataRow();
    // A negated id stands for an entry that cannot be used now: with two rows selected the zoom
    // gets -ZoomSelected, and the callers run nothing for a negative choice.
    return {{u"선택부재 부호표시"_s + kToolSuffix, u"선택부재 Zoom"_s + kToolSuffix},
            {marks ? ShowMarks : -ShowMarks, selected == 1 ? ZoomSelected : -ZoomSelected}};
}

void AttachedMemberPage::ShowToolsMenu()
{
    PageMenu menu = GetToolsMenu();
    menu.items.prepend(kMenuTitle);
    menu.ids.prepend(0);
    const int choice =
        ShowPopupMenu(this, menu.items, menu.ids, tools_->mapToGlobal(tools_->rect().bottomLeft()));
    // No choice, the title's included, still re-arms the tools in the host.
    const int id = choice > 0 ? choice : kNoMenuChoice;
    Window().RunInHost([this, id] { RunTool(id); });
}

// Runs one tool in the host. Ids other than the two handled here, kNoMenuChoice included, go to
// RunOwnTool.
void AttachedMemberPage::RunTool(int id)
{
    switch (id) {
    case ShowMarks:
        ShowMarksInHost();
        break;
    case ZoomSelected:
        ZoomToMembers(GetSelectedMembers());
        break;
    default:
        RunOwnTool(id);
    }
    // The same tool is armed again after each run, even if nothing was picked.
    Rearm([this, id] { RunTool(id); });
    Window().FocusCad();
}

// Puts the mark under the first edge of the outline. The middle of the extents is projected on the
// line through the first two points, then moved down by 1.25 text heights: for an edge from (0, 0)
// to (4000, 0), a centre of (2000, 1500) and a height of 200 the mark is at (2000, -250). With
// fewer than two points it is the centre itself.
std::pair<UcPoint, double> AttachedMemberPage::GetMarkPlace(const QoObject& member, double height) const
{
    const BulgePolyline outline = member.GetOutline();
    const Extents box = GetPolylineExtents(outline.points, outline.bulges);
    const UcPoint centre = box.Center();
    if (outline.points.GetCount() < 2)
        return {centre, 0};
    const UcPoint& a = outline.points[0];
    const UcPoint& b = outline.points[1];
    const UcPoint foot = ProjectPointOnLine(centre, a, b);
    return {{foot.x, foot.y - 1.25 * height, 0}, 0};
}

// Writes the names of the picked members on the temporary layer, waits for the user and erases
// them again.
void AttachedMemberPage::ShowMarksInHost()
{
    UcCadLink& link = GetCadLink();
    SelectMembers({});
    const std::vector<QoObject*> picked = PickMembers(1);
    if (picked.empty())
        return;
    SelectMembers(picked);
    QoEntMake maker;
    maker.SetScale(1);
    maker.SetLayer(EntClass::DimensionText);
    maker.current.layer = kTemporaryLayer;
    // Needed a second time, because PickMembers turned editing on when it ended.
    EnableHost(false);
    const double height = GetMarkHeight(GetPickSize(link));
    for (const QoObject* member : picked) {
        const auto [point, angle] = GetMarkPlace(*member, height);
        // The qualified name calls the AddText of UcEntList, past any that QoEntMake declares
        // itself.
        maker.UcEntList::AddText(member->GetName(), point, height, kMarkJustification, angle, maker.textStyle,
                                 kSelectionColor);
    }
    SendDrawingEnv(link);
    // Has to be read before the names are drawn: what comes after this entity on the temporary
    // layer is what gets erased.
    const std::optional<UcEntId> marker = GetLastEnt(link);
    DrawEntList(link, maker);
    WaitForEnter(link, u"\n>> Enter to continue."_s, MarksOfferEscape());
    if (marker)
        EraseEntsAfter(link, *marker, {.layers = kTemporaryLayer});
    EnableHost(true);
}

// Joins the extents of all the members by their corner points, and shows the selection again after
// the zoom.
void AttachedMemberPage::ZoomToMembers(const std::vector<QoObject*>& members)
{
    if (members.empty())
        return;
    Extents box;
    for (const QoObject* member : members) {
        const Extents own = member->GetExtents();
        UpdateExtents(box, own.min);
        UpdateExtents(box, own.max);
    }
    // Lengthens the diagonal at both ends. For a box from (0, 0) to (3000, 4000) the diagonal is
    // 5000 long, so 4000 more at each end gives (-2400, -3200) to (5400, 7200).
    const LineSegment diagonal = ExtendSegment(box.min, box.max, kZoomMargin);
    ZoomWindow(GetCadLink(), diagonal.start, diagonal.end);
    ShowSelection(true, true);
}

void AttachedMemberPage::ShowZoomMenu()
{
    const bool one = GetSelectedRows().size() == 1;
    const int choice = ShowPopupMenu(this, {kMenuTitle, u"선택부재 Zoom"_s + kToolSuffix},
                                     {0, one ? ZoomSelected : -ZoomSelected});
    // Compared with the one usable id, so the title, the negated entry and a closed menu just
    // return the focus to the host.
    if (choice == ZoomSelected)
        Window().RunInHost([this] { ZoomToMembers(GetSelectedMembers()); });
    Window().FocusCad();
}

} // namespace kestrane
