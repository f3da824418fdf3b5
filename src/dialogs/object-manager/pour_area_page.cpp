/*
 * Keeps three things in step: the rows of the tree, the host's PourAreaSet, and a temporary
 * picture of the selection in the drawing. A command turns the selected rows into area indices,
 * changes the set, updates or rebuilds the rows, marks the host modified and refreshes picture and
 * buttons. Work on the drawing goes through RunInCad; commands that ask for input there also go
 * through Edit, which locks the window meanwhile. Rows are found by paths computed from area
 * indices, so the tree and the set must change together.
 */
#include "dialogs/object-manager/pour_area_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "dialogs/object-manager/pour_area_dialog.h"
#include "dialogs/object-manager/pour_area_input.h"
#include "geometry/polygon_measures.h"
#include "model/pour_area.h"
#include "model/pour_area_edits.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/trees/multi_tree.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidgetItem>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Area rows carry only kAreaRole and the boundary row only kBoundaryRole. The root row has
// neither, so it never counts in a Selection.
constexpr int kAreaRole = Qt::UserRole;
constexpr int kBoundaryRole = Qt::UserRole + 1;
// A path has one character per level: "1" is the root and "11" its first child, the boundary row.
// Areas therefore begin at the second child, which is where the "+ 2" in the path arithmetic comes
// from.
constexpr QStringView kRootPath = u"1";
constexpr QStringView kBoundaryPath = u"11";

/// The menu of "&Add".
enum AddChoice { kByPoints = 1, kPicked = 2, kWholeOutline = 100, kSingleArea = 200 };

/// The display is as wide as the pick box, but never wider; its numbers at least this high.
constexpr double kMaxDisplayWidth = 300;
constexpr double kLeastNumberHeight = 1000;
constexpr double kNumberRingFactor = -1.25;
constexpr int kDisplayColour = 6;

const QString kApplyFirst = u"적용 (A) 후에 배근도를 작도할 수 있습니다."_s;

// The pointer is stored in the item as an integer; a row without the role yields 0 and so null.
// This page uses the result as a key for IndexOf or as a null test and does not dereference it.
PourArea* AreaOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<PourArea*>(item->data(0, kAreaRole).value<quintptr>()) : nullptr;
}

bool IsBoundary(const QTreeWidgetItem* item)
{
    return item && item->data(0, kBoundaryRole).toBool();
}

QPushButton* MakeArrowButton(const char* name, QStyle::StandardPixmap arrow)
{
    auto* button = MakeButton(name, {});
    button->setIcon(QApplication::style()->standardIcon(arrow));
    return button;
}

} // namespace

// The constructor ends with Refresh, which already asks the host for its areas, its modified state
// and what is missing for drawing. The host must be able to answer these before it creates the
// page.
PourAreaPage::PourAreaPage(PourAreaPageHost& host, QWidget* parent, PourAreaButtons buttons)
    : QWidget(parent), host_(host), tree_(Make<KtMultiTree>("pourTree")),
      add_(MakeButton("add", LabelText("&Add"))), properties_(MakeButton("properties", u"영역속성"_s)),
      resetDirections_(MakeButton("resetDirections", u"타설방향\n초기화"_s)),
      delete_(MakeButton("delete", LabelText("&Delete"))), clear_(MakeButton("clear", LabelText("&Clear"))),
      draw_(MakeButton("draw", u"배근도\n 작도"_s)), selectAll_(MakeButton("selectAll", u"전체선택"_s)),
      move_(MakeButton("move", u"객체이동"_s)), up_(MakeArrowButton("up", QStyle::SP_ArrowUp)),
      down_(MakeArrowButton("down", QStyle::SP_ArrowDown)), drawHint_(new QLabel)
{
    setObjectName(u"pourAreaPage"_s);
    tree_->setHeaderHidden(true);
    drawHint_->setObjectName(u"drawHint"_s);
    drawHint_->setWordWrap(true);
    drawHint_->hide();
    // Both branches place the same buttons, so a new button has to be added to each of them.
    if (buttons == PourAreaButtons::BelowTree)
        setLayout(Column({Grow(tree_), drawHint_, Row({add_, properties_}), Row({delete_, clear_}),
                          Row({resetDirections_, draw_}), Row({up_, down_}), Row({move_, selectAll_})}));
    else
        setLayout(Row({Grow(Column({Grow(tree_), drawHint_})), Column({Row({add_, properties_}), Row({resetDirections_, delete_}),
                                            Row({clear_, draw_}), Stretch(), Row({up_, down_}),
                                            Row({move_, selectAll_})})}));
    connect(add_, &QPushButton::clicked, this, &PourAreaPage::ShowAddMenu);
    connect(properties_, &QPushButton::clicked, this, &PourAreaPage::ShowProperties);
    connect(resetDirections_, &QPushButton::clicked, this, &PourAreaPage::ResetDirections);
    // The lambda drops the checked flag of `clicked`, which a direct connection would pass on as
    // `confirmed`.
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(clear_, &QPushButton::clicked, this, &PourAreaPage::ClearAll);
    connect(draw_, &QPushButton::clicked, this, &PourAreaPage::DrawRebar);
    connect(selectAll_, &QPushButton::clicked, this, &PourAreaPage::SelectAll);
    connect(move_, &QPushButton::clicked, this, &PourAreaPage::MoveAll);
    connect(up_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // Clicks are ignored while ready_ is false, that is during a rebuild of the tree and while the
    // properties dialog is open.
    connect(tree_, &KtMultiTree::Clicked, this, [this] {
        if (!ready_)
            return;
        // A click that leaves nothing selected falls back to the root row, so that the tree keeps
        // a current path for UpdateButtons.
        if (tree_->CollectSelected().isEmpty())
            TreeSelectItemByPath(*tree_, kRootPath);
        ShowSelection();
        UpdateButtons();
    });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { ShowProperties(); });
    Refresh();
}

PourAreaPage::~PourAreaPage() = default;

// The old selection is lost: afterwards the boundary row is the selected one. Callers that want
// another selection must set it after this call, as ResetDirections does. The picture in the
// drawing is not touched here.
void PourAreaPage::Refresh()
{
    ready_ = false;
    tree_->clear();
    TreeInsertItem(*tree_, kRootPath, u"타설영역"_s);
    QTreeWidgetItem* boundary = TreeInsertItem(*tree_, kBoundaryPath, {});
    boundary->setData(0, kBoundaryRole, true);
    UpdateBoundaryItem(true);
    for (int i = 0; i < host_.GetPourAreas().GetCount(); ++i)
        AddAreaItem(i, false);
    TreeExpandAll(*tree_);
    ready_ = true;
    UpdateButtons();
}

QTreeWidgetItem* PourAreaPage::BoundaryItem() const
{
    return TreeFindItemByPath(*tree_, kBoundaryPath);
}

// The longer label appears only when an outline exists and the set is not one area covering the
// whole, so call this after each change that can alter either condition.
void PourAreaPage::UpdateBoundaryItem(bool select)
{
    const PourAreaSet& areas = host_.GetPourAreas();
    QTreeWidgetItem* item = BoundaryItem();
    item->setText(0, areas.HasBoundary() && !areas.IsSingleWholeArea() ? u"전체영역 외곽선"_s : u"전체"_s);
    if (select)
        TreeSelectItem(*tree_, item);
}

// The row must be added when the area is already in the set, since the item stores the address
// that GetArea returns for `index`.
QTreeWidgetItem* PourAreaPage::AddAreaItem(int index, bool select)
{
    // Index 0 gets the path character for position 2 and the text "Poly1"; index 1 gets position 3
    // and "Poly2". Position 1 belongs to the boundary row.
    const QString path = kRootPath.toString() + TreeIndexToPathChar(index + 2);
    QTreeWidgetItem* item = TreeInsertItem(*tree_, path, u"Poly%1"_s.arg(index + 1));
    item->setData(0, kAreaRole, QVariant::fromValue(reinterpret_cast<quintptr>(host_.GetPourAreas().GetArea(index))));
    if (select)
        TreeSelectItem(*tree_, item);
    return item;
}

// Indices are looked up in the set afresh on each call instead of being read from the row's text
// or path. Rows whose pointer the set does not know are left out.
PourAreaPage::Selection PourAreaPage::GetSelection() const
{
    Selection selection;
    for (const QTreeWidgetItem* item : tree_->CollectSelected()) {
        if (IsBoundary(item))
            selection.boundary = true;
        else if (const int index = host_.GetPourAreas().IndexOf(AreaOf(item)); index >= 0)
            selection.areas.push_back(index);
    }
    return selection;
}

// Derives every button's state from the set, the selection and the host, so it has to run after a
// change to any of the three.
void PourAreaPage::UpdateButtons()
{
    const PourAreaSet& areas = host_.GetPourAreas();
    const int n = areas.GetCount();
    const Selection selection = GetSelection();
    const int areasSelected = static_cast<int>(selection.areas.size());
    const QString missing = host_.GetMissingForDrawing();
    // What is missing comes before the request to apply, so the user sees one reason at a time. An
    // empty hint means that neither stands in the way, and only then can the draw button be
    // enabled.
    const QString hint = !missing.isEmpty() ? missing : host_.IsModified() ? kApplyFirst : QString();
    const bool drawable = hint.isEmpty();
    drawHint_->setText(hint);
    drawHint_->setVisible(!hint.isEmpty());
    draw_->setToolTip(hint);
    const QString path = TreeGetItemPath(*tree_, tree_->GetFirstSelectedItem());
    clear_->setEnabled(n > 0 || areas.HasBoundary());
    selectAll_->setEnabled(n > 0);
    resetDirections_->setEnabled(n > 0);
    // The root row stands for the whole floor only while there are no areas. With areas present it
    // gives a count of 0 and leaves the button off.
    draw_->setEnabled(drawable && (path == kBoundaryPath || (path == kRootPath && n == 0) || selection.Count() == 1));
    delete_->setEnabled(n > 0 && areasSelected > 0);
    // Moving shifts the whole set, so with three areas all three must be selected. With none, an
    // existing boundary is enough.
    move_->setEnabled(areasSelected >= n && areas.HasBoundary());
    const bool oneArea = areasSelected == 1 && !selection.boundary;
    for (QPushButton* button : {properties_, up_, down_})
        button->setEnabled(oneArea);
}

void PourAreaPage::RunInCad(std::function<void()> step)
{
    RunInCadContext(this, std::move(step));
}

// ShowSelection enters the host's command context by itself, while EraseDisplay expects to be
// called inside it; hence the different calls in the two branches.
void PourAreaPage::ShowPage(bool show)
{
    setVisible(show);
    if (show) {
        ShowSelection();
        UpdateButtons();
    } else {
        RunInCad([this] { EraseDisplay(); });
    }
}

void PourAreaPage::RequestDisplay(bool show)
{
    if (show)
        ShowSelection();
    else
        RunInCad([this] { EraseDisplay(); });
}

void PourAreaPage::SetDisplayMarker(const UcEntId& marker)
{
    displayMarker_ = marker.handle;
}

// Erases what follows the marker on the temporary layer only, so other layers keep their entities.
// Without a marker nothing has been bounded yet and nothing is erased. Must run in the host's
// command context.
void PourAreaPage::EraseDisplay()
{
    UcCadLink& link = GetCadLink();
    if (host_.IsOverCad() && displayMarker_ && link.GetCadFrame() != EndpointToken::None)
        EraseEntsAfter(link, UcEntId(*displayMarker_), {.layers = kTemporaryLayer});
}

// The selection is read inside the step, so the picture shows the rows as they are selected when
// the step runs.
void PourAreaPage::ShowSelection()
{
    if (!host_.IsOverCad())
        return;
    RunInCad([this] {
        UcCadLink& link = GetCadLink();
        if (link.GetCadFrame() == EndpointToken::None)
            return;
        // Taken once, before the first picture, and then kept, so that later pictures replace the
        // earlier ones. In a drawing without entities it stays empty, and the replacement below
        // starts from kNone.
        if (!displayMarker_)
            if (const std::optional<UcEntId> last = GetLastEnt(link))
                displayMarker_ = last->handle;
        const double width = std::min(GetPickSize(link), kMaxDisplayWidth);
        const double height = std::max(2 * width, kLeastNumberHeight);
        QoEntMake maker;
        maker.scale = 1;
        maker.current.layer = kTemporaryLayer;
        const PourAreaSet& areas = host_.GetPourAreas();
        const Selection selection = GetSelection();
        // A single area alone is drawn in detail by DrawArea; any other selection shows plain
        // outlines, with the areas numbered.
        if (selection.Count() == 1 && selection.areas.size() == 1) {
            DrawArea(areas, selection.areas.front(), width, maker);
        } else {
            // With a single whole area the outline is not drawn separately, as the area's own
            // outline stands for it.
            if (selection.boundary && !areas.IsSingleWholeArea() && areas.HasBoundary())
                maker.AddPolyline(areas.boundary.points, true, kDisplayColour, width);
            for (const int index : selection.areas) {
                const PointList& outline = areas.GetArea(index)->outline.points;
                maker.AddPolyline(outline, true, kDisplayColour, width);
                // An outline for which no inner point is found is still drawn, only without its
                // number. Numbers are index + 1, matching the "Poly" texts in the tree.
                if (const std::optional<UcPoint> inner = GetPolygonInnerPoint(outline))
                    maker.AddEncircledText(QString::number(index + 1), *inner, height / maker.scale, kNumberRingFactor);
            }
        }
        // With nothing to draw, for instance when only the root is selected, the previous picture
        // still has to go.
        if (maker.IsEmpty()) {
            EraseDisplay();
            return;
        }
        // The set's points are relative to the host's base point. The shift comes last so that it
        // covers everything added above.
        maker.Move(host_.GetBasePoint());
        ReplaceEntList(link, maker, UcEntId(displayMarker_.value_or(UcEntId::kNone)), kTemporaryLayer);
    });
}

void PourAreaPage::ShowAddMenu()
{
    const bool outlined = host_.GetPourAreas().HasBoundary();
    // An entry gets its negated id while its command does not apply. Without a boundary these are
    // the two ways of adding an area inside it; with one, it is the definition of the whole
    // outline. The title and the separators have id 0.
    const int choice = ShowPopupMenu(this,
                                     {u"=== Kestrane ====="_s, u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s, u"#"_s,
                                      u"전체영역 지정 (분할을 위한)"_s, u"#"_s, u"단일 타설영역 추가"_s},
                                     {0, outlined ? kPicked : -kPicked, outlined ? kByPoints : -kByPoints, 0,
                                      outlined ? -kWholeOutline : kWholeOutline, 0, kSingleArea});
    switch (choice) {
    case kPicked:
    case kByPoints:
        AddAreasInOutline(choice == kPicked);
        break;
    case kWholeOutline:
        AddBoundary();
        break;
    case kSingleArea:
        AddSingleArea();
        break;
    default:
        RunInCad([] { FocusCad(GetCadLink()); });
    }
}

// Wraps an input step that returns whether it changed the set. Editing is enabled again before the
// result is used, and a cancelled step leaves the host's modified state alone. Picture and buttons
// are refreshed either way, which also restores a picture erased before the input.
void PourAreaPage::Edit(const std::function<bool()>& edit)
{
    host_.EnableEditing(false);
    const bool done = edit();
    host_.EnableEditing(true);
    if (done)
        host_.SetModified();
    ShowSelection();
    UpdateButtons();
}

// The picture is erased before the user is asked for the outline; the refresh at the end of Edit
// draws it again, also after a cancelled input.
void PourAreaPage::AddBoundary()
{
    RunInCad([this] {
        EraseDisplay();
        Edit([this] {
            if (!InputPourBoundary(GetCadLink(), host_.GetPourAreas(), RegionMethod::Boundary, host_.GetBasePoint()))
                return false;
            UpdateBoundaryItem(true);
            return true;
        });
        FocusCad(GetCadLink());
    });
}

void PourAreaPage::AddSingleArea()
{
    RunInCad([this] {
        Edit([this] {
            PourAreaSet& areas = host_.GetPourAreas();
            if (!InputSinglePourArea(GetCadLink(), areas, RegionMethod::Boundary, host_.GetBasePoint()))
                return false;
            // The new area can change whether the set counts as a single whole area, and with it
            // the boundary row's text. The selection goes to the new area's row instead.
            UpdateBoundaryItem(false);
            AddAreaItem(areas.GetCount() - 1, true);
            return true;
        });
        FocusCad(GetCadLink());
    });
}

// `picked` is captured by value in both steps because the repeated request runs after this call
// has returned.
void PourAreaPage::AddAreasInOutline(bool picked)
{
    RunInCad([this, picked] {
        EraseDisplay();
        UcCadLink& link = GetCadLink();
        const RegionMethod method = picked ? RegionMethod::Boundary : RegionMethod::Polygon;
        Edit([&] {
            PourAreaSet& areas = host_.GetPourAreas();
            const bool added = InputPourAreaInOutline(link, areas, method, host_.GetBasePoint());
            if (added)
                AddAreaItem(areas.GetCount() - 1, true);
            return added;
        });
        // Added or not, Enter in the host then adds the next area the same way.
        if (theCore)
            theCore->PostCadRequestEndLater(this, [this, picked] { AddAreasInOutline(picked); });
        FocusCad(link);
    });
}

// Also reached by a double click on any row, so the root, the boundary and multiple selections are
// turned away here and not only by the button state.
void PourAreaPage::ShowProperties()
{
    const Selection selection = GetSelection();
    if (selection.boundary || selection.areas.size() != 1)
        return;
    // Clicks in the tree are muted and the host is locked while the dialog works on the set, so
    // that the index handed to it stays valid.
    ready_ = false;
    host_.EnableEditing(false);
    CVyConstSetDlg dialog(host_.GetPourAreas(), selection.areas.front(), host_.IsOverCad(), host_.GetBasePoint(), this);
    if (dialog.exec() == QDialog::Accepted)
        host_.SetModified();
    host_.EnableEditing(true);
    ready_ = true;
    ShowSelection();
}

// The root row is skipped: it is neither boundary nor area.
void PourAreaPage::SelectAllItems()
{
    tree_->clearSelection();
    for (QTreeWidgetItem* item : TreeCollectItems(*tree_))
        if (IsBoundary(item) || AreaOf(item))
            item->setSelected(true);
}

void PourAreaPage::SelectAll()
{
    SelectAllItems();
    ShowSelection();
    UpdateButtons();
}

// All rows are selected before the question, so the user sees what the answer will affect. They
// stay selected when the answer is no.
void PourAreaPage::ResetDirections()
{
    SelectAllItems();
    resetDirections_->setEnabled(false);
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::SetPourDirections))) {
        UpdateButtons();
        return;
    }
    RunInCad([this] {
        host_.GetPourAreas().ResetDirections();
        // Refresh leaves only the boundary selected, so the full selection has to be made again
        // after it.
        Refresh();
        SelectAllItems();
        host_.SetModified();
        ShowSelection();
        UpdateButtons();
    });
}

// The boundary can go only together with all areas: with three areas, boundary plus two of them is
// refused with a warning. With no areas the boundary may go alone, which ClearAll relies on.
void PourAreaPage::DeleteSelected(bool confirmed)
{
    const Selection selection = GetSelection();
    PourAreaSet& areas = host_.GetPourAreas();
    if (selection.boundary && static_cast<int>(selection.areas.size()) < areas.GetCount()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::CannotDeleteOutline));
        return;
    }
    if (selection.Count() == 0)
        return;
    if (!confirmed && !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The selection is captured by value, since Refresh inside the step replaces the rows that it
    // was read from.
    RunInCad([this, selection] {
        PourAreaSet& set = host_.GetPourAreas();
        std::vector<int> doomed = selection.areas;
        // Highest index first, so that a removal does not shift those still to come. For 0 and 2,
        // removing 0 first would turn the old 2 into 1.
        std::ranges::sort(doomed, std::greater<>());
        for (const int index : doomed)
            set.RemoveAreaAt(index);
        if (selection.boundary)
            set.boundary.points.RemoveAll();
        Refresh();
        host_.SetModified();
        ShowSelection();
        UpdateButtons();
        FocusCad(GetCadLink());
    });
}

// Works by selecting everything and deleting the selection. Its own question replaces the one in
// DeleteSelected, hence the `true`. The final UpdateButtons also restores the clear button when
// the user declines.
void PourAreaPage::ClearAll()
{
    clear_->setEnabled(false);
    SelectAllItems();
    const PourAreaSet& areas = host_.GetPourAreas();
    if ((!areas.IsEmpty() || areas.HasBoundary()) &&
        AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        DeleteSelected(true);
    UpdateButtons();
}

// Shifts the whole set by the vector between two picked points: from (1000, 0) to (1500, 200)
// gives (500, 200). Giving up at either point leaves the set as it was.
void PourAreaPage::MoveAll()
{
    if (!host_.GetPourAreas().HasBoundary())
        return;
    RunInCad([this] {
        UcCadLink& link = GetCadLink();
        if (!link.CheckLink())
            return;
        Edit([&] {
            const PointReply from = GetPointKeywords(link, {.prompt = GetMessageText(Message::PickBasePoint)}, {});
            if (!from.point)
                return false;
            const PointReply to = GetPoint(link, {.prompt = GetMessageText(Message::PickPoint), .base = from.point});
            if (!to.point)
                return false;
            host_.GetPourAreas().Move(*to.point - *from.point);
            return true;
        });
    });
}

// `step` is -1 for up and 1 for down. The selection is checked first because the neighbour is
// computed from exactly one area index.
void PourAreaPage::MoveSelected(int step)
{
    const Selection selection = GetSelection();
    if (selection.boundary || selection.areas.size() != 1)
        return;
    const int from = selection.areas.front();
    const int to = from + step;
    PourAreaSet& areas = host_.GetPourAreas();
    // The whole outline keeps the first place.
    if (!areas.GetArea(to))
        return;
    // Both rows are found before anything is changed, so a missing row leaves the tree and the set
    // alike. Moving area 0 down looks up positions 2 and 3.
    QTreeWidgetItem* a = TreeFindItemByPath(*tree_, kRootPath.toString() + TreeIndexToPathChar(from + 2));
    QTreeWidgetItem* b = TreeFindItemByPath(*tree_, kRootPath.toString() + TreeIndexToPathChar(to + 2));
    if (!a || !b)
        return;
    // The rows and the areas are swapped together; doing only one would break the match between a
    // row's path and its area's index.
    TreeSwapItems(*a, *b);
    areas.SwapAreas(from, to);
    // The pour order is the areas' order: the window must save it.
    host_.SetModified();
    TreeSelectItem(*tree_, b);
    tree_->setFocus();
    ShowSelection();
    UpdateButtons();
}

// Copes with no area selected, meaning the whole floor, or with exactly one area.
void PourAreaPage::DrawRebar()
{
    const Selection selection = GetSelection();
    // The button state lets the boundary row pass by its path alone, without counting further
    // rows, so the count is checked here.
    if (selection.Count() > 1)
        return;
    const PourAreaSet& areas = host_.GetPourAreas();
    const int pourIndex = selection.areas.empty() ? -1 : selection.areas.front();
    // A set that is one area equal to the whole outline draws within its second outline, when it has one.
    const bool secondOutline = areas.IsSingleWholeArea() && !areas.secondBoundary.points.IsEmpty();
    const PointList& target = pourIndex >= 0   ? areas.GetArea(pourIndex)->outline.points
                              : secondOutline ? areas.secondBoundary.points
                                              : areas.boundary.points;
    // Capturing `target` by value copies the points, so the step does not depend on a reference
    // into the set when it runs.
    RunInCad([this, target, pourIndex] {
        if (!GetCadLink().CheckLink())
            return;
        host_.DrawRebar(target, pourIndex);
    });
}

} // namespace kestrane
