/*
 * Shows and edits the walls grouped with a wall, the covers of its horizontal bars and its
 * horizontal-bar options. A reload fills the grid and the controls from the wall; the handlers
 * fetch the wall anew, change it and refresh what they touched. Group and option changes are
 * reported to the parent at once, while covers pass through an edit mode, a question and a rebuild
 * by the host. Picking and highlighting run in the CAD context with the window stepped aside.
 */
#include "members/wall/ui/wall_rebar_options_page.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/view_requests.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_cover_dialog.h"
#include "members/wall/ui/wall_horz_options.h"
#include "members/wall/ui/wall_prompts.h"
#include "model/floor_object.h"
#include "model/object_edit_state.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/step_aside.h"

#include <QComboBox>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The column from which GetSelectedIds reads the ids back; it has to match the order of the cells
// in FillGrid.
constexpr int kIdColumn = 2;
const QString kGroupRowType = u"일반 수평근"_s;

// With no current members the span is empty, so a lookup by id finds nothing.
MemberSpan CurrentMembers()
{
    const MemberList* members = GetEditState().currentMembers;
    return members ? MemberSpan(*members) : MemberSpan();
}

/// The rebar objects of the wall's floor, with which it may already be grouped.
RbObjectList FloorRebarObjects(const RbWall& wall)
{
    const QoWall* first = wall.GetFirstWall();
    const FloorObject* floor = first ? first->GetFloorObject() : nullptr;
    return floor ? floor->GetRbObjects() : RbObjectList();
}

} // namespace

CRbWallSub28Dlg::CRbWallSub28Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), grid_(Make<KtGridCtrl>("groups")), options_(new WallHorzOptions(this)),
      add_(MakeButton("addGroup", u"수평근 그룹추가"_s)),
      remove_(MakeButton("removeGroup", u"수평근 그룹삭제"_s)),
      show_(MakeButton("showGroup", u"객체 화면확인"_s)), edit_(MakeButton("editCovers", LabelText("Edit"))),
      save_(MakeButton("saveCovers", LabelText("Save")))
{
    grid_->CreateGrid({{u"No"_s, 32}, {LabelText("Type"), 90}, {u"ID"_s, 150}, {QString(), 10}});
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->StretchColumnToFit();
    setLayout(
        Row({Column({Grow(grid_), Row({add_, remove_, show_})}),
             Column({Group(u"피복두께"_s, Column({options_->CoverBlock(), Row({Stretch{}, edit_, save_})})),
                     options_->OptionBlock(), Stretch{}})}));
    connect(grid_, &GridView::SelectionChanged, this, &CRbWallSub28Dlg::UpdateButtons);
    connect(add_, &QPushButton::clicked, this, &CRbWallSub28Dlg::OnAddGroup);
    connect(remove_, &QPushButton::clicked, this, &CRbWallSub28Dlg::OnRemoveGroup);
    connect(show_, &QPushButton::clicked, this, &CRbWallSub28Dlg::OnShowGroup);
    connect(edit_, &QPushButton::clicked, this, &CRbWallSub28Dlg::OnEditCovers);
    connect(save_, &QPushButton::clicked, this, &CRbWallSub28Dlg::OnSaveCovers);
    // Only a choice of the order length may ask for input; the other two lists go straight to
    // storing.
    connect(options_->OrderLength(), &QComboBox::activated, this, [this] { OnOptionChosen(true); });
    connect(options_->ShortLength(), &QComboBox::activated, this, [this] { OnOptionChosen(false); });
    connect(options_->ExtraRows(), &QComboBox::activated, this, [this] { OnOptionChosen(false); });
    // The fields marked here are the ones OnSaveCovers checks before it reads them.
    for (QLineEdit* cover : options_->Covers())
        MarkNumberField(cover, field_ranges::kWallCover);
}

void CRbWallSub28Dlg::Reload(bool)
{
    RbWall* wall = Wall();
    if (!wall)
        return;
    FillGrid();
    options_->ShowCovers(*wall);
    // The edit mode is not reset by a reload: covers opened with "Edit" stay editable, though they
    // are shown anew from the wall.
    options_->SetCoversEditable(editingCovers_);
    options_->ShowOptions(*wall);
    UpdateButtons();
}

void CRbWallSub28Dlg::FillGrid()
{
    // Emptied before the wall is tested, so that without a wall no rows of an earlier one remain.
    grid_->DeleteNonFixedRows();
    const RbWall* wall = Wall();
    if (!wall)
        return;
    for (const MemberId id : wall->pickedWalls)
        grid_->AppendRow({QString(), kGroupRowType, FormatMemberId(id), QString()});
    grid_->NumberRows();
}

std::vector<MemberId> CRbWallSub28Dlg::GetSelectedIds() const
{
    std::vector<MemberId> ids;
    // The grid holds the ids as text only; a row whose text does not parse is passed over.
    for (const int row : grid_->GetSelectedRows())
        if (const std::optional<MemberId> id = ParseMemberId(grid_->GetItemText(row, kIdColumn)))
            ids.push_back(*id);
    return ids;
}

// To be called after each change of the selection or of editingCovers_. "Edit" and "Save" exclude
// each other; the delete button stays enabled, as OnRemoveGroup itself returns on an empty
// selection.
void CRbWallSub28Dlg::UpdateButtons()
{
    show_->setEnabled(!grid_->GetSelectedRows().empty());
    edit_->setEnabled(!editingCovers_);
    save_->setEnabled(editingCovers_);
}

void CRbWallSub28Dlg::OnOptionChosen(bool orderLength)
{
    RbWall* wall = Wall();
    if (!wall)
        return;
    if (orderLength)
        options_->RunOrderLengthInput(wall->horzOrderLength);
    // After the input, so that the wall takes what the controls hold by then; showing the options
    // again brings the controls in line with what was stored.
    options_->ReadOptions(*wall);
    options_->ShowOptions(*wall);
    NotifyParentChanged();
}

void CRbWallSub28Dlg::OnAddGroup()
{
    RbWall* wall = Wall();
    if (!wall)
        return;
    // A wall without picks of its own that another wall of the floor has picked belongs to that
    // wall's group and cannot start a second one. Once it has picks of its own the test is
    // skipped.
    if (wall->pickedWalls.IsEmpty() && wall->IsPickedByOther(FloorRebarObjects(*wall))) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::GroupedWithOtherMembers));
        return;
    }
    if (wall->IsSingleLayer() || wall->IsCurved()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::UnsupportedFormat));
        return;
    }
    RunInCadContext(this, [this] {
        // Asked for again instead of captured: the callback holds only the page, and without a
        // wall it ends here.
        RbWall* wall = Wall();
        if (!wall)
            return;
        bool changed = false;
        {
            // Lives only in this block, so the window is back before the grid is refilled and the
            // parent told.
            const StepAside aside(this);
            changed = PickGroupWalls(GetCadLink(), *wall, CurrentMembers(), {});
        }
        if (!changed)
            return;
        FillGrid();
        UpdateButtons();
        NotifyParentChanged();
    });
}

void CRbWallSub28Dlg::OnRemoveGroup()
{
    RbWall* wall = Wall();
    const std::vector<MemberId> ids = GetSelectedIds();
    if (!wall || ids.empty())
        return;
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    wall->RemovePickedWalls(ids);
    FillGrid();
    UpdateButtons();
    NotifyParentChanged();
}

void CRbWallSub28Dlg::OnShowGroup()
{
    RunInCadContext(this, [this] {
        const std::vector<MemberId> ids = GetSelectedIds();
        EntIdList handles;
        for (const QoObject* member : FindMembersByIds(CurrentMembers(), ids))
            if (!member->GetEntityHandle().IsNone())
                handles.Add(member->GetEntityHandle());
        // Leaves before the window steps aside: with nothing to highlight the user would be left
        // waiting for Enter.
        if (handles.empty())
            return;
        const StepAside aside(this);
        UcCadLink& link = GetCadLink();
        HighlightEnts(link, EntSet(handles), HighlightMode::On);
        WaitForEnter(link);
        // The same handles as above, so that no highlight stays behind.
        HighlightEnts(link, EntSet(handles), HighlightMode::Off);
    });
}

void CRbWallSub28Dlg::OnEditCovers()
{
    if (editingCovers_)
        return;
    editingCovers_ = true;
    options_->SetCoversEditable(true);
    UpdateButtons();
}

void CRbWallSub28Dlg::OnSaveCovers()
{
    RbWall* wall = Wall();
    if (!wall || !editingCovers_)
        return;
    // An emptied cover reads 0, as a cover of none; the question below guards every change.
    for (QLineEdit* cover : options_->Covers())
        if (!CheckMarkedField(cover))
            return;
    std::array<std::optional<int>, 4> covers = options_->ReadCovers();
    // Face 1, face 0, end -1, end 1: the order of the cover fields, which the comparison by index
    // relies on.
    const std::array<int, 4> current{wall->GetFaceCover(1), wall->GetFaceCover(0), wall->GetEndCover(-1),
                                     wall->GetEndCover(1)};
    int differing = 0;
    for (std::size_t i = 0; i < covers.size(); ++i) {
        // Every entry holds a number from here on. A field emptied over a cover of 40 counts as 0
        // and so as a difference.
        covers[i] = covers[i].value_or(0);
        differing += *covers[i] != current[i] ? 1 : 0;
    }
    // Editing ends whatever the answer. After a "No" nothing is stored and the wall's own covers
    // are shown again below; only a field that fails its check, further up, keeps the edit mode.
    editingCovers_ = false;
    if (differing > 0 && AskYesNo(this, kProgramCaption,
                                  u"%1 %2"_s.arg(GetMessageText(Message::AllRebarWillReset),
                                                 GetMessageText(Message::AskContinue)))) {
        StoreWallCovers(*wall, covers);
        // Every zone again, the bar pages reloaded and the sheet marked.
        Host().RebuildAll();
    }
    options_->ShowCovers(*wall);
    options_->SetCoversEditable(false);
    UpdateButtons();
}

} // namespace kestrane
