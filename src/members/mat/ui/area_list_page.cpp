/*
 * Runs the grid, the buttons and the host work shared by pages that list areas, while a derived
 * page supplies the hooks that create, pick, draw, edit and delete them. The selected grid rows
 * are the shared state: the outlines drawn in the host and the plates in the model view are both
 * rebuilt from them. Adding goes from the menu through one input round to the derived page's
 * `CreateArea`, then posts the next round. Picking selects rows first and acts on that selection
 * afterwards. A docked window shows its selection in the host, an undocked one in the model view.
 */
#include "members/mat/ui/area_list_page.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "members/mat/mat_picks.h"
#include "members/mat/ui/attached_display.h"
#include "members/mat/ui/mat_window.h"
#include "platform/program_language.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/popup_menu.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Drawn outlines that the user can pick.
constexpr int kPickableColor = 5;
/// A polygon given for an area lies inside the mat's outline within this.
constexpr double kInsideTolerance = 0.1;

} // namespace

MatAreaListPage::MatAreaListPage(CRbFootSlabDlg& window, const char* name, const QString& caption)
    : MatWindowPage(window), grid_(new KtGridCtrl(this)), add_(MakeButton("add", LabelText("&Add"))),
      properties_(MakeButton("properties", u"속성변경"_s)),
      selectAtScreen_(MakeButton("selectAtScreen", LabelText("&Select\n at screen"))),
      selectMulti_(MakeCheck("selectMulti", LabelText("multi"))),
      delete_(MakeButton("delete", LabelText("&Delete"))),
      deleteAtScreen_(MakeButton("deleteAtScreen", LabelText("Delete\n at screen"))),
      deleteMulti_(MakeCheck("deleteMulti", LabelText("multi"))),
      clear_(MakeButton("clear", LabelText("&Clear"))), selectAll_(MakeButton("selectAll", u"전체선택"_s))
{
    setObjectName(QLatin1String(name));
    SetEdgeLines(!window.IsFlatSlab());
    grid_->setObjectName(QLatin1String(name) + u"Grid"_s);
    grid_->setToolTip(caption);
    connect(add_, &QPushButton::clicked, this, &MatAreaListPage::ShowAddMenu);
    connect(properties_, &QPushButton::clicked, this, [this] { EditProperties(); });
    // The pick draws and reads in the host, so the click only hands it to `RunInHost`, as
    // `AddAreaInput` requires too.
    connect(selectAtScreen_, &QPushButton::clicked, this,
            [this] { Window().RunInHost([this] { PickAtScreen(false); }); });
    connect(deleteAtScreen_, &QPushButton::clicked, this,
            [this] { Window().RunInHost([this] { PickAtScreen(true); }); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(selectAll_, &QPushButton::clicked, this, &MatAreaListPage::SelectAllRows);
    for (QCheckBox* multi : {selectMulti_, deleteMulti_})
        connect(multi, &QCheckBox::clicked, this, [this] { FocusCad(); });
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        ShowSelection(true, true);
        UpdateButtons();
    });
    connect(grid_, &GridView::DeletePressed, this, [this] { DeleteSelected(); });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) {
        if (row >= grid_->GetFixedRowCount())
            EditProperties();
    });
    // A negative row means the click met no row, which clears the selection. The redraw and the
    // button update are called here directly, not left to the selection handler above.
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row >= 0)
            return;
        grid_->SelectRow(-1, false);
        ShowSelection(true, true);
        UpdateButtons();
    });
}

// The derived page fills `commands` before this call: the stretch is appended after its buttons,
// which keeps them at the top and pushes `selectAll_` to the bottom.
void MatAreaListPage::SetUp(std::initializer_list<KtGridCtrl::Column> columns, QBoxLayout* commands,
                            QWidget* above)
{
    grid_->CreateGrid(columns);
    // In the palette's width the columns scroll, where they would be cut.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->StretchColumnToFit();
    commands->addStretch();
    commands->addWidget(selectAll_);
    QVBoxLayout* left = Column({});
    if (above)
        left->addWidget(above);
    left->addWidget(grid_, 1);
    setLayout(Row({Grow(left), commands}));
}

QoFSlab& MatAreaListPage::Mat() const
{
    return Window().EditMat();
}

RbFSlab& MatAreaListPage::Rebar() const
{
    return Window().EditRebar();
}

// These are grid rows, not area indexes: with one fixed row the first data row is 1, so a caller
// subtracts the fixed row count to get a position from 0.
std::vector<int> MatAreaListPage::GetSelectedRows() const
{
    std::vector<int> rows;
    for (const int row : grid_->GetSelectedRows()) {
        if (row >= grid_->GetFixedRowCount())
            rows.push_back(row);
    }
    return rows;
}

int MatAreaListPage::GetDataRowCount() const
{
    return grid_->GetRowCount() - grid_->GetFixedRowCount();
}

void MatAreaListPage::SelectAllRows()
{
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row)
        grid_->SelectRow(row, true, true);
    ShowSelection(true, true);
    UpdateButtons();
}

// --- The selection in the host --------------------------------------------------------------------

void MatAreaListPage::ShowPage(bool show)
{
    setVisible(show);
    if (show) {
        // Nothing is erased when the page comes up; its selection is added to what the temporary
        // layer already holds.
        ShowSelection(true, false);
        UpdateButtons();
    }
}

// A zero flag draws and erases nothing in a docked window, but an undocked one refreshes the model
// view either way.
void MatAreaListPage::RedrawSelection(int flag)
{
    ShowSelection(flag != 0, true);
}

// `what` is ignored, since a page has just one kind of plate. False tells the caller that the
// selection gave no outline.
bool MatAreaListPage::FillPlates(int what, UcPolySet& polylines)
{
    (void)what;
    for (const PointList& outline : CollectSelection())
        polylines.AddPolyline(outline);
    return !polylines.IsEmpty();
}

// The mat's display state is reset before `Update3DPart` rebuilds this page's plates, and the view
// is invalidated last so that it repaints the finished state.
void MatAreaListPage::ShowSelectionInModel()
{
    if (!theCore || !theCore->GetModelView())
        return;
    QoFSlab& mat = Mat();
    theCore->SetPartsState(mat, 0);
    ResetAttachedDisplay(mat);
    theCore->Update3DPart(mat, GetPlatesWhich(), true);
    theCore->InvalidateModelView();
}

void MatAreaListPage::ShowSelection(bool show, bool eraseFirst)
{
    if (!Window().IsDocked()) {
        ShowSelectionInModel();
        return;
    }
    if (!show)
        return;
    Window().RunInHost([this, eraseFirst] { DrawSelectionInCad(eraseFirst); });
}

// Also called directly by the add and pick rounds, which already run in the host, so it tests
// docking and the link itself. Erasing comes before the empty test: with no row selected, the old
// highlight still disappears and nothing replaces it.
void MatAreaListPage::DrawSelectionInCad(bool eraseFirst)
{
    UcCadLink& link = GetCadLink();
    if (!Window().IsDocked() || !link.CheckLink(false))
        return;
    if (eraseFirst)
        Window().EraseTemporary();
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    AddSelectionTo(list);
    if (!list.IsEmpty())
        DrawEntList(link, list);
}

// --- Adding ---------------------------------------------------------------------------------------

void MatAreaListPage::ShowAddMenu()
{
    if (!Window().IsDocked() || Mat().GetRegionCount() == 0)
        return;
    QStringList items{u"=== Kestrane ====="_s, u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s};
    // `ids` matches `items` by position, so an entry added to one needs its partner in the other.
    // The title line carries `kNoMenuChoice`.
    QList<int> ids{kNoMenuChoice, SelectPolyline, EnterPoints};
    for (const auto& [text, method] : GetExtraAddItems()) {
        items << text;
        ids << method;
    }
    const int choice = ShowPopupMenu(this, items, ids, add_->mapToGlobal(add_->rect().bottomLeft()));
    if (choice <= 0) {
        FocusCad();
        return;
    }
    Window().RunInHost([this, choice] { AddAreaInput(choice); });
}

// One round of adding. A cancelled input or a refused polygon ends the chain, while a round that
// reaches `CreateArea` queues another, even when no area was made.
void MatAreaListPage::AddAreaInput(int method)
{
    UcCadLink& link = GetCadLink();
    if (method == NoMethod || !link.CheckLink(false))
        return;
    grid_->SelectRow(-1, false);
    EnableHost(false);
    const PointList outline = Mat().outline.points;
    std::optional<PointList> polygon;
    int repeated = method;
    if (method == WholeOutline) {
        // The whole outline is offered once; further areas are picked polylines.
        repeated = SelectPolyline;
        OutlinePreview preview(link);
        preview.DrawPreviewColor(outline, kPreviewColor);
        // A page that does not confirm takes the outline at once, because the short circuit skips
        // the wait. Otherwise `polygon` stays empty unless the wait succeeds, and the round ends
        // below.
        if (!ConfirmsWholeOutline() || WaitForEnter(link, {}, true))
            polygon = outline;
    } else {
        // The method is cast by its number, so the `AddMethod` values other than `NoMethod` and
        // `WholeOutline` must stay equal to those of `RegionMethod`.
        if (const std::optional<XBoundPoly> given =
                InputBoundPoly(link, static_cast<RegionMethod>(method), {.mode = OutlineMode::Polygon}))
            polygon = given->points;
        // A polygon reaching more than 0.1 outside the mat is dropped after the warning, and the
        // empty `polygon` then takes the same way out as a cancel.
        if (polygon && !IsPointsInPolygon(outline, *polygon, 0, kInsideTolerance)) {
            ShowWarning(GetMessageText(Message::NotUsableAsRegion));
            polygon.reset();
        }
    }
    // Each way out after `EnableHost(false)` has to enable editing again, or the window would stay
    // locked.
    if (!polygon) {
        EnableHost(true);
        FocusCad();
        return;
    }
    if (CreateArea(*polygon))
        Window().SetModified(true);
    DrawSelectionInCad(true);
    EnableHost(true);
    RearmAdd(repeated);
}

// The next round is posted rather than called, so the current one returns first and repeated adds
// do not nest. Without `theCore` there is no repeat.
void MatAreaListPage::RearmAdd(int method)
{
    if (theCore)
        theCore->PostCadRequestEndLater(this, [this, method] { AddAreaInput(method); });
}

// --- Picking in the host --------------------------------------------------------------------------

void MatAreaListPage::PickAtScreen(bool deleting)
{
    // The mode packs two choices: 0 deletes one, 1 deletes several, 100 selects one and 101
    // selects several. `PickAndSelect` gets the sum.
    const int multi = (deleting ? deleteMulti_ : selectMulti_)->isChecked() ? 1 : 0;
    grid_->SelectRow(-1, false);
    EnableHost(false);
    const bool picked = PickAndSelect(multi + (deleting ? 0 : 100));
    EnableHost(true);
    // A failed pick leaves no row selected, and the redraw removes the pickable outlines from the
    // temporary layer. No sheet or deletion follows.
    if (!picked) {
        grid_->SelectRow(-1, false);
        DrawSelectionInCad(true);
        UpdateButtons();
        return;
    }
    DrawSelectionInCad(true);
    UpdateButtons();
    // Properties or deletion start from the event loop, after this call has left the host's
    // context. With `this` as context object, the timer's call is dropped if the page is destroyed
    // first.
    QTimer::singleShot(0, this, [this, deleting] {
        if (deleting)
            DeleteSelected();
        else
            EditProperties();
    });
}

// The layer is set on the list before the polyline is added, so that the entity takes it. The
// returned entity is for the caller to tag with its area's index; `DrawPickable` skips the tag on
// null.
UcEnt* AddPickableOutline(UcEntList& list, PointSpan outline)
{
    list.current.layer = kTemporaryLayer;
    return list.AddPolyline(outline, true, kPickableColor);
}

// Outlines are needed only where the user picks drawn entities; in other modes nothing is drawn.
// The page is disabled while the host draws and enabled again afterwards.
void MatAreaListPage::DrawPickableList(const UcEntList& list, int mode)
{
    if (!MatPickMode{mode}.BySelection())
        return;
    setEnabled(false);
    DrawEntList(GetCadLink(), list);
    setEnabled(true);
}

// `picked` gets grid rows, counted with the fixed ones. Signals are blocked because each
// `SelectRow` could otherwise trigger a redraw in the host in the middle of the loop; the caller
// therefore redraws and updates the buttons itself, as `PickAtScreen` does.
void MatAreaListPage::SelectRowsWhere(const std::function<bool(int row)>& picked)
{
    const QSignalBlocker block(grid_);
    grid_->SelectRow(-1, false);
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row) {
        if (picked(row))
            grid_->SelectRow(row, true, true);
    }
}

// --- The window's services ------------------------------------------------------------------------

void MatAreaListPage::EnableHost(bool enable)
{
    // Button states are worked out again only on enabling, after the window's general switch, so
    // that they follow the selection once more.
    Window().EnableEditing(enable);
    if (enable)
        UpdateButtons();
}

bool MatAreaListPage::AskYesNo(const QString& text)
{
    return Window().AskYesNo(text);
}

void MatAreaListPage::ShowWarning(const QString& text)
{
    Window().ShowWarning(text);
}

void MatAreaListPage::FocusCad()
{
    Window().FocusCad();
}

QWidget* MatAreaListPage::SheetOwner()
{
    return &Window();
}

bool MatAreaListPage::IsSheetBeside() const
{
    return !Window().IsDocked();
}

} // namespace kestrane
