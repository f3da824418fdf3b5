/*
 * Edits the modules held in wall_, from which both the grid and the temporary preview in the
 * drawing are filled. A button handler changes wall_ first, then rewrites grid rows and calls
 * RequestRefresh, while actions that ask for points go through RunInCad and arrive in RunOwnStep.
 * Grid row r stands for module r - 1, so the grid must be refilled whenever modules are added,
 * removed or sorted. RunCommandMenu reads the walls, hides their tags and opens the undo group;
 * the destructor shows the tags and closes the group.
 */
#include "shop/wall/ui/prefab_wall_dialog.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "core/progress_displays.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "records/link_modes.h"
#include "schedule/wall_type.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"벽체 - 선조립 제작도"_s;
const QString kMaxLengthCaption = u"최대모듈 길이 :"_s;
const QStringList kMaxLengths = {kOtherEntry, u"2000"_s, u"2100"_s, u"2200"_s, u"2300"_s, u"2400"_s, u"2500"_s,
                                 u"2600"_s,   u"2700"_s, u"2800"_s, u"2900"_s, u"3000"_s};
constexpr double kLabelPickTolerance = 1;
constexpr int kGridHeight = 220;

/// The program's progress window, for a long read or drawing of the prefabricated walls.
class ProgressWindow : public PrefabProgress {
public:
    void Begin(int range) override { GetProgressDisplays().BeginProgress({.range = range}); }
    bool Step(int steps) override { return GetProgressDisplays().SetProgressValue(steps); }
    void End() override { GetProgressDisplays().EndProgress(); }
};

// A module without a piece, or whose piece has no member type, gets an empty mark instead of a
// null access.
QString MarkOf(const VyPrefabModule& module)
{
    return module.piece && module.piece->memberType ? module.piece->memberType->mark : QString();
}

} // namespace

CVyPrefabWallDlg::CVyPrefabWallDlg(UcCadLink& link, QWidget* parent)
    : WallShopDialog(kTitle, kDialogId, link, parent), progress_(std::make_unique<ProgressWindow>())
{
    setObjectName(u"prefabWallDialog"_s);
    // wall_ gets a plain pointer; progress_ keeps the ownership.
    wall_.progress = progress_.get();

    floors_ = MakeList("floor");
    // The list holds just the floor of the walls that were read, so there is nothing to choose.
    floors_->setEnabled(false);
    storey_ = MakeEdit("storeyHeight", 6);
    storey_->setReadOnly(true);
    maxLengths_ = MakeList("maxLength", kMaxLengths);
    // Qt emits `activated` for a choice by the user but not for setCurrentText, so UpdateControls
    // can fill the list without rebuilding the modules.
    connect(maxLengths_, &QComboBox::activated, this, [this] { OnMaxLengthChanged(); });

    left_ = MakeRadio("left", LabelText("Left"));
    right_ = MakeRadio("right", LabelText("Right"));
    // Resizing reads left_ alone; this button stands for "not left".
    right_->setChecked(true);
    auto* longer = MakeButton("lengthPlus", u"+"_s);
    auto* shorter = MakeButton("lengthMinus", u"-"_s);
    auto* back = MakeButton("moveMinus", u"-"_s);
    auto* on = MakeButton("movePlus", u"+"_s);
    auto* sidePlus = MakeButton("sidePlus", u"+"_s);
    auto* sideMinus = MakeButton("sideMinus", u"-"_s);
    auto* pick = MakeButton("pickOnScreen", u"화면에서\n선택"_s);
    auto* addAtEnd = MakeButton("addAtEnd", u"끝단부에\n추가"_s);
    auto* remove = MakeButton("delete", u"삭제"_s);
    auto* renumber = MakeButton("renumber", u"번호순서\n재설정"_s);
    // UpdateButtons enables these for exactly one selected module. Picking and renumbering stay
    // out of the list because they need no selection.
    editButtons_ = {addAtEnd, remove, longer, shorter, on, back, sidePlus, sideMinus};

    const auto resize = [this](int steps) {
        EditSelected([this, steps](int i) { return wall_.ResizeModule(i, steps, left_->isChecked()); });
    };
    connect(longer, &QPushButton::clicked, this, [resize] { resize(1); });
    connect(shorter, &QPushButton::clicked, this, [resize] { resize(-1); });
    connect(on, &QPushButton::clicked, this, [this] { EditSelected([this](int i) { return wall_.ShiftModule(i, 1); }); });
    connect(back, &QPushButton::clicked, this,
            [this] { EditSelected([this](int i) { return wall_.ShiftModule(i, -1); }); });
    connect(sidePlus, &QPushButton::clicked, this,
            [this] { EditSelected([this](int i) { return wall_.SetModuleSide(i, 1); }); });
    connect(sideMinus, &QPushButton::clicked, this,
            [this] { EditSelected([this](int i) { return wall_.SetModuleSide(i, -1); }); });
    connect(addAtEnd, &QPushButton::clicked, this, [this] { OnAddAtEnd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(pick, &QPushButton::clicked, this, [this] { RunInCad(prefab_step::kPickOnScreen); });
    connect(renumber, &QPushButton::clicked, this, [this] { RunInCad(prefab_step::kRenumber); });

    grid_ = new KtGridCtrl(this);
    grid_->setObjectName(u"modules"_s);
    grid_->CreateGrid(
        {{u"번호"_s, 32}, {u"부재명"_s, 60}, {u"길이"_s, 52}, {LabelText("SLAB"), 50}, {u"HCL"_s, 52}});
    grid_->StretchColumnToFit();
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->setMinimumHeight(kGridHeight);
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        UpdateButtons();
        RequestRefresh();
    });
    // A click with a negative row clears the selection; a click on a row is handled through
    // SelectionChanged.
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row >= 0)
            return;
        grid_->SelectRow(kAllRows, false);
        UpdateButtons();
        RequestRefresh();
    });

    QWidget* settings = Group(u"기본설정"_s, Form({{u"층 : "_s, floors_}, {u"  층고 :"_s, storey_},
                                                {kMaxLengthCaption, maxLengths_}}));
    QWidget* length = Group(u"길이조정"_s, Column({Row({left_, right_}), Row({longer, shorter})}));
    QWidget* move = Group(u"이동"_s, Row({back, on}));
    QWidget* side = Group(u"방향"_s, Row({sidePlus, sideMinus}));
    SetContent(Column({Row({settings, Column({pick, addAtEnd, remove, renumber})}), Grow(grid_),
                       Row({length, move, side})}));
}

CVyPrefabWallDlg::~CVyPrefabWallDlg()
{
    // Also runs when RunCommandMenu stopped early: undoOpen_ is then still false and no undo group
    // is closed. The marker passed to ErasePreview was taken before the bar dots were drawn,
    // whereas previewHandle_ comes after them.
    UcCadLink& link = GetLink();
    const UcArrayTemplate<UcEntId> tags = wall_.CollectMarkerHandles(-1);
    if (!tags.IsEmpty())
        ShowEnts(link, EntSet(EntIdSpan(tags)),
                 ShowMode::Show);
    ErasePreview(markerHandle_);
    if (undoOpen_)
        EndUndo(link);
}

CVyPrefabWallDlg* CVyPrefabWallDlg::Open(UcCadLink& link, QWidget* parent)
{
    return WallShopDialog::Open<CVyPrefabWallDlg>(link, 0, parent);
}

bool CVyPrefabWallDlg::RunCommandMenu(int)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink() || !wall_.SelectAndBuild(link))
        return false;
    const UcArrayTemplate<UcEntId> tags = wall_.CollectMarkerHandles(-1);
    if (!tags.IsEmpty())
        ShowEnts(link, EntSet(EntIdSpan(tags)),
                 ShowMode::Hide);
    // Must be taken before the first temporary entity is drawn, because the destructor erases the
    // preview by this marker.
    markerHandle_ = GetLastEnt(link).value_or(UcEntId());
    SendDrawingEnv(link);
    undoOpen_ = BeginUndo(link);
    // The bar dots stay while the dialog is open; the modules are drawn after them.
    preview_.Clear();
    preview_.SetScale(wall_.scale);
    wall_.DrawPlan(preview_, UcPoint(), false);
    preview_.SetLayerAll(kTemporaryLayer);
    DrawEntList(link, preview_);
    preview_.Clear();
    // RedrawPreview hands this marker to ReplaceEntList. It is read after the dots, so it differs
    // from markerHandle_ unless the last entity can't be read.
    previewHandle_ = GetLastEnt(link).value_or(markerHandle_);
    ShowOverCad();
    return true;
}

void CVyPrefabWallDlg::InitControls() {}

void CVyPrefabWallDlg::UpdateControls()
{
    floors_->clear();
    if (const BuildingObject* building = GetCurrentBuilding())
        floors_->addItem(building->GetFloorName(wall_.floor, true));
    storey_->setText(FormatInt(wall_.storeyHeight));
    const QString shown = FormatInt(wall_.maxModuleLength);
    // A list that isn't editable can only show text it holds, so a length such as 2350 is added
    // before it is made current.
    if (maxLengths_->findText(shown) < 0)
        maxLengths_->addItem(shown);
    maxLengths_->setCurrentText(shown);
    FillGrid();
    UpdateButtons();
    SetEditState(WallEditState::Ready);
}

// Text that is no number, or a value of 0 or less, leaves maxModuleLength as it was, which
// OnMaxLengthChanged then sees as no change.
void CVyPrefabWallDlg::ReadControls(QWidget*)
{
    bool ok = false;
    const int value = maxLengths_->currentText().toInt(&ok);
    if (ok && value > 0)
        wall_.maxModuleLength = value;
}

// The selection is carried over by row number, not by module. With rows 2 and 5 selected and four
// modules left, row 2 is selected again and row 5 is dropped. Callers that change which module a
// row shows must clear the selection first.
void CVyPrefabWallDlg::FillGrid()
{
    const std::vector<int> selected = SelectedRows();
    grid_->DeleteNonFixedRows();
    for (const auto& module : wall_.modules)
        SetGridRow(grid_->InsertRow(), *module);
    for (const int row : selected) {
        if (row < grid_->GetRowCount())
            grid_->SelectRow(row, true, true);
    }
}

void CVyPrefabWallDlg::SetGridRow(int row, const VyPrefabModule& module)
{
    // Without a piece the top zone counts as 0 and the last column shows the full storey height;
    // with a storey of 3000 and a top zone of 200 it shows 2800.
    const int topZone = module.piece ? module.piece->topZone : 0;
    grid_->PutText(row, 0, FormatInt(row));
    grid_->PutText(row, 1, MarkOf(module));
    grid_->PutText(row, 2, FormatInt(RoundToInt(module.faces.GetLength(DblLineSide::Center), 0.05)));
    grid_->PutText(row, 3, FormatInt(topZone));
    grid_->PutText(row, 4, FormatInt(wall_.storeyHeight - topZone));
}

std::vector<int> CVyPrefabWallDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (const int row : grid_->GetSelectedRows()) {
        // Row 0 is the header and never stands for a module.
        if (row >= 1)
            rows.push_back(row);
    }
    return rows;
}

// Turns the 1-based row into a 0-based index: row 3 gives 2. No row, several rows or a row past
// the modules give nothing.
std::optional<int> CVyPrefabWallDlg::SelectedModule() const
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1 || rows.front() > static_cast<int>(wall_.modules.size()))
        return std::nullopt;
    return rows.front() - 1;
}

// Clearing all rows first leaves a single selected row, as SelectedModule requires.
void CVyPrefabWallDlg::SelectRow(int row)
{
    grid_->SelectRow(kAllRows, false);
    grid_->SelectRow(row, true);
    grid_->EnsureVisible(row, 0);
}

void CVyPrefabWallDlg::UpdateButtons()
{
    const bool one = SelectedModule().has_value();
    for (QPushButton* button : editButtons_)
        button->setEnabled(one);
}

// Rewrites just the row of the edited module, so an edit passed here must not add, remove or
// reorder modules. When the edit returns false, neither the row nor the preview is touched.
void CVyPrefabWallDlg::EditSelected(const std::function<bool(int index)>& edit)
{
    const std::optional<int> index = SelectedModule();
    if (!index || !edit(*index))
        return;
    SetGridRow(*index + 1, *wall_.modules[static_cast<std::size_t>(*index)]);
    RequestRefresh();
}

void CVyPrefabWallDlg::OnAddAtEnd()
{
    const std::optional<int> index = SelectedModule();
    if (!index)
        return;
    // Taken before the module is added, so that the new module can't affect the maximum: with 7 as
    // the highest number it becomes 8.
    const int number = wall_.GetMaxModuleNumber() + 1;
    // Tries the end at -1 first and the end at 1 only if that fails; when neither accepts a
    // module, nothing changes.
    if (!wall_.AddModuleAtEnd(*index, -1) && !wall_.AddModuleAtEnd(*index, 1))
        return;
    // Relies on AddModuleAtEnd appending to the list, which also makes the last grid row the new
    // module's.
    wall_.modules.back()->number = number;
    FillGrid();
    SelectRow(static_cast<int>(wall_.modules.size()));
    UpdateButtons();
    RequestRefresh();
}

void CVyPrefabWallDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Goes backwards so that a deletion doesn't move the rows still to come: for rows 2 and 4,
    // index 3 goes first and index 1 still belongs to row 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row <= static_cast<int>(wall_.modules.size()))
            wall_.DeleteModule(wall_.modules[static_cast<std::size_t>(*row - 1)].get());
    }
    // Without this, FillGrid would select the same row numbers again, which may now show other
    // modules.
    grid_->SelectRow(kAllRows, false);
    FillGrid();
    UpdateButtons();
    RequestRefresh();
}

void CVyPrefabWallDlg::OnMaxLengthChanged()
{
    const int before = wall_.maxModuleLength;
    PromptComboOtherValue(maxLengths_, kMaxLengthCaption, before, kMinModuleLength, kMaxModuleLength);
    // The outcome of the prompt is read back from the list. Choosing the length already in use
    // then skips the rebuild and leaves the modules as edited.
    ReadControls(nullptr);
    if (wall_.maxModuleLength == before)
        return;
    wall_.BuildModules();
    grid_->SelectRow(kAllRows, false);
    FillGrid();
    UpdateButtons();
    RequestRefresh();
}

void CVyPrefabWallDlg::RunOwnStep(int step, int, QWidget*)
{
    if (step == prefab_step::kPickOnScreen)
        PickOnScreen();
    else if (step == prefab_step::kRenumber)
        Renumber();
}

void CVyPrefabWallDlg::PickOnScreen()
{
    // The dialog would cover the drawing during the pick; it is shown again before the reply is
    // examined, so a cancelled pick brings it back too.
    hide();
    const PointReply reply = GetPointKeywords(GetLink(), {}, {});
    show();
    if (!reply.point) {
        GiveFocusToCad(GetLink());
        return;
    }
    const VyPrefabModule* module = wall_.FindModuleByLabel(*reply.point, kLabelPickTolerance);
    // A point away from the labels keeps the present selection.
    if (!module)
        return;
    SelectRow(wall_.IndexOfModule(module) + 1);
    UpdateButtons();
    // Called directly rather than through RequestRefresh, because this step already runs in the
    // host's command context.
    RedrawPreview(false);
}

void CVyPrefabWallDlg::Renumber()
{
    // The loop below accepts only modules numbered 0, so it depends on this call having reset the
    // numbers.
    wall_.NumberModules(0);
    grid_->SelectRow(kAllRows, false);
    RedrawPreview(false);
    hide();
    int next = 1;
    for (;;) {
        const PointReply reply = GetPointKeywords(GetLink(), {}, {});
        // A reply without a point ends the picking; a miss or a module that already has a number
        // just asks again.
        if (!reply.point)
            break;
        VyPrefabModule* module = wall_.FindModuleByLabel(*reply.point, kLabelPickTolerance);
        if (!module || module->number != 0)
            continue;
        module->number = next++;
        // Drawn after each pick, so the user sees the state of the numbering while going on.
        RedrawPreview(false);
    }
    show();
    // The modules not picked follow the picked ones, in list order.
    wall_.NumberModules(wall_.GetMaxModuleNumber());
    // The order of the list decides the grid rows, so sorting comes before FillGrid. If C and then
    // A are picked out of A, B, C, D, they get 1 and 2, B and D get 3 and 4, and the rows become
    // C, A, B, D.
    wall_.SortModulesByNumber();
    FillGrid();
    UpdateButtons();
    RedrawPreview(false);
}

void CVyPrefabWallDlg::RedrawPreview(bool final)
{
    UcCadLink& link = GetLink();
    if (final) {
        // The module sheets are drawn only after the plan has been placed.
        if (wall_.PlacePlan(link))
            wall_.DrawModules(link);
        return;
    }
    // Keeps clicks from changing wall_ or the selection while the preview is being rebuilt.
    setEnabled(false);
    preview_.Clear();
    preview_.SetScale(wall_.scale);
    std::vector<int> selected = SelectedRows();
    // These are 1-based grid rows, not module indices.
    wall_.DrawPlanModules(preview_, UcPoint(), &selected);
    preview_.SetLayerAll(kTemporaryLayer);
    // If the replacement fails, the old marker stays in force for the next redraw.
    if (const std::optional<UcEntId> marker = ReplaceEntList(link, preview_, previewHandle_, kTemporaryLayer))
        previewHandle_ = *marker;
    preview_.Clear();
    setEnabled(true);
}

} // namespace kestrane
