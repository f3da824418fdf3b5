/*
 * Shows the regions and step chains of the mat being edited as a tree and runs the commands that
 * add, divide, merge, delete, reorder and edit them. A region or chain item holds an index into
 * `Mat().regions` or `Mat().stepChains`, so a command that changes those lists must bring the
 * items back in line with them. The chains are derived from the regions and are rebuilt after such
 * changes. Work in the CAD goes through `Window().RunInHost`, with editing locked by
 * `EnableHost(false)` until the command ends. The selection is drawn in the CAD while the window
 * is docked, otherwise highlighted in the 3D view.
 */
#include "members/mat/ui/region_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/point_input.h"
#include "cadlink/text_picks.h"
#include "core/app_core.h"
#include "core/model_parts.h"
#include "members/mat/ui/attached_display.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/region_dialog.h"
#include "members/mat/ui/step_pages.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "settings/option_keys.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/gl/gl_view.h"
#include "widgets/trees/multi_tree.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// What an item is, next to the index it stands for. The root and the step group are given a type
// but no number.
constexpr int kTypeRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;
/// The selection in the host: magenta, as wide as the pick size.
constexpr int kSelectionColor = 6;

// The ids count the rows of the list in `ShowAddMenu`, starting with its title at `kFirstMenuId`.
// `Separator` uses up the id of the "#" row, so that `Divide` falls on the fifth; a row added
// there needs its place here.
enum AddMenuChoice : int { SelectPolyline = kFirstMenuId + 1, EnterPoints, Separator, Divide };
enum StepMenuChoice : int { UpdateSteps = 1, StepInfo = 2 };

const QString kStepGroupText = u"단차라인"_s;
const QString kAskUpdateSteps = u"단차라인을 갱신합니다."_s;

/// The merge of several regions for one dialog: the first one's values, and those on which a further one
/// differs unset.
void MergeIntoBuffer(XREGION& buffer, const XREGION& region, bool first)
{
    // The first region has to come with `first` set, since otherwise its values would be compared
    // with those of an unfilled buffer. Fck is left out: it belongs to the member, and the caller
    // sets it.
    if (first) {
        buffer.name = region.name;
        buffer.top = region.top;
        buffer.thickness = region.thickness;
        buffer.foundation = region.foundation;
        return;
    }
    // A value once unset stays unset. With levels 0, -100 and 0 the second region makes the level
    // mixed, and the third differs from the mixed value and sets it again.
    if (buffer.name != region.name)
        buffer.name.clear();
    if (buffer.top != region.top)
        buffer.top = kMixedValue;
    if (buffer.thickness != region.thickness)
        buffer.thickness = kMixedValue;
    if (buffer.foundation != region.foundation)
        buffer.foundation = static_cast<MatFoundation>(kMixedValue);
}

// Undoes the merge: only what the dialog left set is written. Of two regions 600 and 800 thick,
// given a common level of -100, both take the level and each keeps its thickness.
void ApplyBuffer(const XREGION& buffer, XREGION& region)
{
    if (!buffer.name.isEmpty())
        region.name = buffer.name;
    if (buffer.top != kMixedValue)
        region.top = buffer.top;
    if (buffer.thickness != kMixedValue)
        region.thickness = buffer.thickness;
    if (static_cast<int>(buffer.foundation) != kMixedValue)
        region.foundation = buffer.foundation;
}

double ArcChord()
{
    const BuildingObject* building = GetCurrentBuilding();
    // The building's setting is handed on with its sign turned, the usual chord as it stands.
    return building ? -building->settings.Get(FootingOption::ArcStraightLength) : kUsualOutlineChord;
}

} // namespace

CRbFootSlabSub1Dlg::CRbFootSlabSub1Dlg(CRbFootSlabDlg& window, QWidget* parent)
    : MatWindowPage(window, parent), tree_(new KtMultiTree(this)), add_(MakeButton("add", LabelText("&Add"))),
      merge_(MakeButton("merge", LabelText("&Merge"))), divide_(MakeButton("divide", LabelText("&Divide"))),
      properties_(MakeButton("properties", u"속성변경"_s)),
      delete_(MakeButton("delete", LabelText("&Delete"))), clear_(MakeButton("clear", LabelText("&Clear"))),
      selectAll_(MakeButton("selectAll", u"전체선택"_s)), move_(MakeButton("moveObject", u"객체이동"_s)),
      up_(MakeButton("up", {})), down_(MakeButton("down", {}))
{
    setObjectName(u"regionPage"_s);
    tree_->setObjectName(u"regionTree"_s);
    tree_->setHeaderHidden(true);
    // In the palette's narrow panel the root, which stays open, gives its arrow's room to its name, and a
    // longer name scrolls rather than ends in "...".
    tree_->setRootIsDecorated(false);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    up_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    down_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    setLayout(Row({Grow(tree_), Column({add_, merge_, divide_, properties_, delete_, clear_, Stretch(),
                                        selectAll_, move_, Row({up_, down_})})}));

    connect(add_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::ShowAddMenu);
    // Dividing works on the CAD link and so needs the host's context, as it does when chosen from
    // the add menu.
    connect(divide_, &QPushButton::clicked, this, [this] { Window().RunInHost([this] { DivideRegion(); }); });
    connect(merge_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::MergeRegions);
    connect(properties_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::EditProperties);
    connect(delete_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::DeleteRegions);
    connect(clear_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::ClearRegions);
    connect(selectAll_, &QPushButton::clicked, this, &CRbFootSlabSub1Dlg::SelectAllRegions);
    connect(move_, &QPushButton::clicked, this,
            [this] { Window().RunInHost([this] { Window().MoveMat(); }); });
    connect(up_, &QPushButton::clicked, this, [this] { MoveRegionItem(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveRegionItem(1); });
    connect(tree_, &KtMultiTree::Clicked, this, [this](QTreeWidgetItem*, Qt::MouseButton button) {
        // Clicks are ignored while the tree is being filled, when items and numbers do not yet
        // agree with the mat.
        if (!treeReady_)
            return;
        if (button == Qt::RightButton) {
            ShowStepMenu();
            return;
        }
        ShowSelection(true, true);
        UpdateButtons();
    });
    // A changed selection updates the buttons only; drawing follows a click. Code that selects
    // items itself therefore also has to ask for the drawing.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &CRbFootSlabSub1Dlg::UpdateButtons);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { EditProperties(); });
}

QoFSlab& CRbFootSlabSub1Dlg::Mat() const
{
    return Window().EditMat();
}

// --- The tree -------------------------------------------------------------------------------------

int CRbFootSlabSub1Dlg::TypeOf(const QTreeWidgetItem* item)
{
    // 0 stands for no item, and in `GetSingleSelectionType` for anything but exactly one item, so
    // an item type of value 0 could not be told from these.
    return item ? item->data(0, kTypeRole).toInt() : 0;
}

int CRbFootSlabSub1Dlg::NumberOf(const QTreeWidgetItem* item)
{
    // -1 comes back only without an item. The root and the step group give 0, which is also the
    // first region's index, so the type has to be checked before the number is used.
    return item ? item->data(0, kNumberRole).toInt() : -1;
}

QTreeWidgetItem* CRbFootSlabSub1Dlg::RootItem() const
{
    // Null as long as the tree is empty, before the first `Refresh`.
    return tree_->topLevelItem(0);
}

QTreeWidgetItem* CRbFootSlabSub1Dlg::FindStepGroup() const
{
    QTreeWidgetItem* root = RootItem();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (TypeOf(root->child(i)) == StepGroup)
            return root->child(i);
    }
    return nullptr;
}

void CRbFootSlabSub1Dlg::Refresh()
{
    treeReady_ = false;
    // This deletes the items, so a pointer to one must not be kept across a `Refresh`.
    tree_->clear();
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = Window().EditRebar().GetFloor();
    const QString floorName = building ? building->GetFloorName(floor) : QString();
    auto* root =
        new QTreeWidgetItem(tree_, {u"%1 (%2)"_s.arg(GetMemberKindName(Window().GetKind()), floorName)});
    root->setData(0, kTypeRole, Root);
    for (int i = 0; i < Mat().GetRegionCount(); ++i)
        InsertRegionItem(i);
    root->setExpanded(true);
    // The earlier selection is not restored; after a refill the root is selected.
    SelectOnly(root);
    treeReady_ = true;
    if (Mat().GetRegionCount() > 0)
        RebuildStepLines();
    UpdateButtons();
}

// `number` must be a valid index, as the region is used without a check. The item goes behind the
// region items already there, so tree and list keep the same order only if `number` is the last
// index.
QTreeWidgetItem* CRbFootSlabSub1Dlg::InsertRegionItem(int number)
{
    QTreeWidgetItem* root = RootItem();
    auto* item = new QTreeWidgetItem({Mat().GetRegion(number)->name});
    item->setData(0, kTypeRole, Region);
    item->setData(0, kNumberRole, number);
    // Regions come before the step group.
    QTreeWidgetItem* group = FindStepGroup();
    // With three regions the group sits at child 3; the new item takes that place and the group
    // moves to 4. Without a group the item goes to the end.
    root->insertChild(group ? root->indexOfChild(group) : root->childCount(), item);
    return item;
}

// Computes the chains anew and replaces the whole group with its items. A selected chain thereby
// loses its selection, while the region items stay as they are and pointers to them remain valid.
void CRbFootSlabSub1Dlg::RebuildStepLines()
{
    treeReady_ = false;
    Mat().RebuildStepChains();
    // Deleting an item also takes it and its children out of the tree. Where there is no group the
    // pointer is null and nothing happens.
    delete FindStepGroup();
    if (Mat().stepChains.IsEmpty()) {
        treeReady_ = true;
        UpdateButtons();
        return;
    }
    // Created with the root as parent, the group becomes its last child, behind the regions.
    auto* group = new QTreeWidgetItem(RootItem(), {kStepGroupText});
    group->setData(0, kTypeRole, StepGroup);
    for (int i = 0; i < Mat().stepChains.GetCount(); ++i) {
        // The name counts from 1 and the stored number from 0: "Line1" holds 0.
        auto* chain = new QTreeWidgetItem(group, {u"Line%1"_s.arg(i + 1)});
        chain->setData(0, kTypeRole, StepChain);
        chain->setData(0, kNumberRole, i);
    }
    treeReady_ = true;
    group->setExpanded(true);
    UpdateButtons();
}

void CRbFootSlabSub1Dlg::RenumberRegionItems()
{
    QTreeWidgetItem* root = RootItem();
    // Numbers follow the order in the tree from top to bottom; other children do not count.
    int number = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        if (TypeOf(root->child(i)) == Region)
            root->child(i)->setData(0, kNumberRole, number++);
    }
}

void CRbFootSlabSub1Dlg::SelectOnly(QTreeWidgetItem* item)
{
    // The tree's signals are held back, so the buttons are updated once at the end instead of at
    // each step. A null `item` just clears the selection.
    const QSignalBlocker block(tree_);
    tree_->clearSelection();
    if (item) {
        item->setSelected(true);
        // `NoUpdate` moves the current item without touching the selection made the line before.
        tree_->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    UpdateButtons();
}

int CRbFootSlabSub1Dlg::GetSingleSelectionType() const
{
    const QList<QTreeWidgetItem*> selected = tree_->CollectSelected();
    return selected.size() == 1 ? TypeOf(selected.front()) : 0;
}

// Each type appears once, however many items have it. A result equal to `{Region}` therefore means
// at least one region and nothing else.
QList<int> CRbFootSlabSub1Dlg::GetSelectionTypes() const
{
    QList<int> types;
    for (const QTreeWidgetItem* item : tree_->CollectSelected()) {
        if (!types.contains(TypeOf(item)))
            types << TypeOf(item);
    }
    return types;
}

void CRbFootSlabSub1Dlg::SelectItemOfType(int type)
{
    // A single item of the type stays selected, even if it is not the first. Otherwise the first
    // one directly below the root is taken; step chains lie a level deeper and are not found, and
    // without a match the selection stays.
    if (GetSingleSelectionType() == type)
        return;
    if (type == Root) {
        SelectOnly(RootItem());
        return;
    }
    QTreeWidgetItem* root = RootItem();
    for (int i = 0; i < root->childCount(); ++i) {
        if (TypeOf(root->child(i)) == type) {
            SelectOnly(root->child(i));
            return;
        }
    }
}

std::vector<int> CRbFootSlabSub1Dlg::SelectedRegionNumbers() const
{
    std::vector<int> numbers;
    for (const QTreeWidgetItem* item : tree_->CollectSelected()) {
        if (TypeOf(item) == Region)
            numbers.push_back(NumberOf(item));
    }
    return numbers;
}

void CRbFootSlabSub1Dlg::UpdateButtons()
{
    const QList<int> types = GetSelectionTypes();
    // A selection of mixed types counts as type 0, which switches off everything but clearing and
    // selecting all.
    const int type = types.size() == 1 ? types.front() : 0;
    const int count = tree_->GetSelectedCount();
    const bool hasRegions = Mat().GetRegionCount() > 0;
    add_->setEnabled(type == Root || type == Region);
    merge_->setEnabled(type == Region && count > 1);
    // The step chains' properties open the step dialog.
    properties_->setEnabled(type == Region || type == StepChain);
    divide_->setEnabled(type == Region && count == 1);
    delete_->setEnabled(type == Region);
    clear_->setEnabled(hasRegions);
    selectAll_->setEnabled(hasRegions);
    move_->setEnabled(type == Root && hasRegions && Window().IsDocked());
    up_->setEnabled(type == Region && count == 1);
    down_->setEnabled(type == Region && count == 1);
}

// --- The selection in the host --------------------------------------------------------------------

void CRbFootSlabSub1Dlg::ShowPage(bool show)
{
    setVisible(show);
    if (show)
        ShowSelection(true, false);
}

void CRbFootSlabSub1Dlg::RedrawSelection(int flag)
{
    ShowSelection(flag != 0, true);
}

void CRbFootSlabSub1Dlg::ShowSelection(bool show, bool eraseFirst)
{
    // With `show` false nothing is drawn and nothing is erased.
    if (!show)
        return;
    if (!Window().IsDocked()) {
        Highlight3D();
        return;
    }
    Window().RunInHost([this, eraseFirst] { DrawSelectionInCad(eraseFirst); });
}

void CRbFootSlabSub1Dlg::Highlight3D()
{
    if (!theCore)
        return;
    QoFSlab& mat = Mat();
    // The earlier highlight is reset before the count is looked at, so a selection of several
    // items, or of none, leaves nothing highlighted.
    theCore->SetPartsState(mat, 0);
    ResetAttachedDisplay(mat);
    theCore->SetVisible3D(mat, kPreviewSlot, false);
    const QList<QTreeWidgetItem*> selected = tree_->CollectSelected();
    if (selected.size() != 1)
        return;
    const int number = NumberOf(selected.front());
    switch (TypeOf(selected.front())) {
    case Region:
        if (mat.GetRegion(number))
            theCore->Update3DPart(mat, number, true);
        break;
    case StepChain:
        // The chains' parts are numbered from `kChainPlate`: chain 2 is part `kChainPlate + 2`.
        // The range is checked because an item's number may no longer match the chains.
        if (number >= 0 && number < mat.stepChains.GetCount())
            theCore->Update3DPart(mat, QoFSlab::kChainPlate + number, true);
        break;
    default:
        // The mat as a whole.
        theCore->Update3DPart(mat);
        theCore->SetPartsState(mat, 1);
        break;
    }
}

// True means the click was used up here. A double click beside the regions is not taken, and
// neither is a single click while a step line or several items are selected.
bool CRbFootSlabSub1Dlg::PickInModelView(QPoint point, bool doubleClick)
{
    const KtGLView* view = theCore ? theCore->GetModelView() : nullptr;
    if (!view)
        return false;
    // The pick is made in window coordinates: the mouse point goes in as it is, and the function
    // passed along projects the model's points to the window.
    const XREGION* region = Mat().PickRegion3D(
        {static_cast<double>(point.x()), static_cast<double>(point.y()), 0}, [view](const UcPoint& p) {
            const QPoint at = view->ModelToWindow(p);
            return UcPoint(at.x(), at.y(), 0);
        });
    if (doubleClick) {
        if (!region)
            return false;
        SelectPickedRegion(region);
        // As "속성변경" does, once the click has ended.
        QTimer::singleShot(0, this, &CRbFootSlabSub1Dlg::EditProperties);
        return true;
    }
    const int type = GetSingleSelectionType();
    if (type != Root && type != Region)
        return false;
    SelectPickedRegion(region);
    return true;
}

void CRbFootSlabSub1Dlg::SelectPickedRegion(const XREGION* region)
{
    // A click beside the regions gives -1, which no region item holds, so `picked` stays the root.
    const int number = region ? Mat().regions.IndexOf(region) : -1;
    QTreeWidgetItem* root = RootItem();
    QTreeWidgetItem* picked = root;
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem* item = root->child(i);
        if (TypeOf(item) == Region && NumberOf(item) == number)
            picked = item;
    }
    if (root)
        root->setExpanded(true);
    SelectOnly(picked);
    tree_->scrollToItem(picked);
    Highlight3D();
}

// Expects to run in the host's context, which `ShowSelection` provides; the add and divide
// commands are in it already.
void CRbFootSlabSub1Dlg::DrawSelectionInCad(bool eraseFirst)
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink(false))
        return;
    if (eraseFirst)
        Window().EraseTemporary();
    const QList<int> types = GetSelectionTypes();
    // Mixed types draw nothing, but the earlier drawing has been erased by then.
    if (types.size() != 1)
        return;
    for (const QTreeWidgetItem* item : tree_->CollectSelected()) {
        const int type = types.front();
        if (type == Region) {
            if (const XREGION* region = Mat().GetRegion(NumberOf(item)))
                DrawPolyline(link, region->outline.points, true, kSelectionColor, kPickSizeWidth,
                             kTemporaryLayer);
            continue;
        }
        // From here on the item is not a region. Chains are drawn over the mat's boundary; for the
        // root and the step group the boundary is the whole drawing, and the loop ends below.
        Window().DrawBoundary();
        if (type == StepChain) {
            const int number = NumberOf(item);
            if (number >= 0 && number < Mat().stepChains.GetCount())
                DrawPolyline(link, Mat().stepChains[number].points, false, kSelectionColor, kPickSizeWidth,
                             kTemporaryLayer);
            continue;
        }
        break;
    }
}

// --- Adding ---------------------------------------------------------------------------------------

void CRbFootSlabSub1Dlg::ShowAddMenu()
{
    // Both the docked window and a working link are needed, since each choice leads to input in
    // the CAD.
    if (!Window().IsDocked() || !GetCadLink().CheckLink(false))
        return;
    const int type = GetSingleSelectionType();
    if (type != Root && type != Region)
        return;
    QStringList items{u"=== Kestrane ====="_s, u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s};
    if (type == Region)
        items << u"#"_s << u"영역 분할"_s;
    const int choice = ShowPopupMenu(this, items, {}, add_->mapToGlobal(add_->rect().bottomLeft()));
    switch (choice) {
    case Divide:
        Window().RunInHost([this] { DivideRegion(); });
        break;
    case SelectPolyline:
    case EnterPoints: {
        const AddInput input = choice == SelectPolyline ? AddInput::SelectPolyline : AddInput::EnterPoints;
        Window().RunInHost([this, input] { AddRegionInput(input); });
        break;
    }
    default:
        FocusCad();
    }
}

void CRbFootSlabSub1Dlg::AddRegionInput(AddInput input)
{
    SelectOnly(RootItem());
    DrawSelectionInCad(false);
    // Editing stays locked while the user draws. It is released below if the input ends without an
    // outline, otherwise in `AddRegionAfter`.
    EnableHost(false);
    const std::optional<BoundaryReply> reply = InputBoundary(
        GetCadLink(),
        {.mode = OutlineMode::Polygon, .chord = ArcChord(), .startDrawing = input == AddInput::EnterPoints});
    if (!reply || reply->points.GetCount() < 3) {
        // The add ends where the user cancels it.
        EnableHost(true);
        FocusCad();
        return;
    }
    AddRegionAfter(reply->points, input);
}

// Handles one finished outline: proposal, dialog, then acceptance or rejection. A proposal that
// was not refused has to end in either `AcceptRegion` or `RejectRegion`, so an early return
// between them would leave it open.
void CRbFootSlabSub1Dlg::AddRegionAfter(PointSpan outline, AddInput input)
{
    RegionProposal proposal;
    const CadInputStatus status = Mat().ProposeRegion(outline, proposal);
    if (status == CadInputStatus::Refused) {
        ShowWarning(GetMessageText(Message::CannotAddRegion));
    } else {
        // The mark drawn within the outline names the region, unless another region has it.
        if (const QString drawn = FindMarkWithin(GetCadLink(), outline, Window().GetKind(), Mat().GetFloor());
            !drawn.isEmpty() && Mat().FindRegionIndex(drawn) < 0)
            proposal.region.name = drawn;
        // The dialog edits Fck as if it were the region's. It is lent from the member here and
        // goes back to the member only on OK.
        proposal.region.fck = Mat().GetOwnFck();
        if (ShowRegionDialog(proposal.region, Window().GetKind(), &Window())) {
            // Fck has to be read out before the proposal is moved into `AcceptRegion`, after which
            // its contents can no longer be relied on.
            Mat().SetFck(proposal.region.fck);
            XREGION* added = Mat().AcceptRegion(std::move(proposal));
            SelectOnly(InsertRegionItem(Mat().regions.IndexOf(added)));
            Window().SetModified(true);
        } else {
            Mat().RejectRegion(proposal);
        }
    }
    EnableHost(true);
    // The chains are rebuilt after a cancelled dialog too, not just after an added region; only a
    // refused outline skips this.
    if (status != CadInputStatus::Refused) {
        const int type = GetSingleSelectionType();
        if (type == Root || type == Region)
            RebuildStepLines();
    }
    DrawSelectionInCad(true);
    // A refused outline or a cancelled dialog does not end the adding. The next outline is asked
    // for until an input yields fewer than three points.
    RearmAdd(input);
}

void CRbFootSlabSub1Dlg::RearmAdd(AddInput input)
{
    if (theCore)
        theCore->PostCadRequestEndLater(this, [this, input] { AddRegionInput(input); });
}

// --- Region commands ------------------------------------------------------------------------------

void CRbFootSlabSub1Dlg::DivideRegion()
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink(false) || GetSingleSelectionType() != Region)
        return;
    const int number = NumberOf(tree_->GetFirstSelectedItem());
    if (!Mat().GetRegion(number))
        return;
    EnableHost(false);
    Window().EraseTemporary();
    // New regions are taken to be at the end of the list. If dividing turns three regions into
    // four, only index 3 gets a new item, and the divided region keeps its item and number.
    const int before = Mat().GetRegionCount();
    if (!Mat().DivideRegion(link, number)) {
        EnableHost(true);
        DrawSelectionInCad(true);
        return;
    }
    QTreeWidgetItem* last = nullptr;
    for (int i = before; i < Mat().GetRegionCount(); ++i)
        last = InsertRegionItem(i);
    SelectOnly(last);
    RebuildStepLines();
    Window().SetModified(true);
    DrawSelectionInCad(true);
    EnableHost(true);
    FocusCad();
}

void CRbFootSlabSub1Dlg::MergeRegions()
{
    const std::vector<int> numbers = SelectedRegionNumbers();
    if (GetSelectionTypes() != QList<int>{Region} || numbers.size() < 2)
        return;
    // The question comes only for regions that unite into one outline.
    QoFSlab trial(false, Mat().GetKind());
    // `MergeRegions` changes the object it is called on, so it is tried on a copy. A No to the
    // question then leaves the mat as it was.
    trial.CopyFrom(Mat());
    if (!trial.MergeRegions(numbers)) {
        ShowWarning(GetMessageText(Message::CannotMergeRegions));
        return;
    }
    if (!AskYesNo(GetMessageText(Message::MergeRegions)))
        return;
    Mat().MergeRegions(numbers);
    // Merging shifts the region numbers, so the tree is filled anew rather than patched.
    Refresh();
    Window().SetModified(true);
    ShowSelection(true, true);
}

void CRbFootSlabSub1Dlg::DeleteRegions()
{
    std::vector<int> numbers = SelectedRegionNumbers();
    if (GetSelectionTypes() != QList<int>{Region})
        return;
    // All or none: if the selected regions cannot go together, none is removed.
    if (!Mat().CanDeleteRegions(numbers)) {
        ShowWarning(GetMessageText(Message::CannotDeleteMember));
        return;
    }
    // Clear has asked already.
    if (clear_->isEnabled() && !AskYesNo(GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The highest index goes first, so that those still to come stay valid. Removing 1 and then 3
    // from five regions would hit the former 4, as the rest has moved up by one.
    std::ranges::sort(numbers, std::greater<>());
    for (const int number : numbers)
        Mat().regions.RemoveAt(number);
    // What hangs on the regions is brought in line only after all are gone: first the remaining
    // outlines, then attached members and reinforcement areas, and last the pages.
    Mat().AlignRegionVertices();
    Mat().PruneAttachedMembers();
    Window().EditRebar().PruneAreas();
    Window().Reload();
    Window().SetModified(true);
    SelectOnly(RootItem());
    ShowSelection(true, true);
    UpdateButtons();
}

void CRbFootSlabSub1Dlg::ClearRegions()
{
    if (Mat().GetRegionCount() == 0)
        return;
    SelectAllRegions();
    // The disabled button tells `DeleteRegions` that the question has been asked. This has to
    // follow `SelectAllRegions`, whose `UpdateButtons` would enable it again; the call at the end
    // restores it after a No.
    clear_->setEnabled(false);
    if (AskYesNo(GetMessageText(Message::DeleteAllData)))
        DeleteRegions();
    UpdateButtons();
}

void CRbFootSlabSub1Dlg::SelectAllRegions()
{
    // Without the block each item selected would update the buttons. The selection is not drawn in
    // the CAD here.
    const QSignalBlocker block(tree_);
    tree_->clearSelection();
    QTreeWidgetItem* root = RootItem();
    for (int i = 0; i < root->childCount(); ++i) {
        if (TypeOf(root->child(i)) == Region)
            root->child(i)->setSelected(true);
    }
    UpdateButtons();
}

// Swaps two neighbouring regions. The items stay in place and exchange their texts: moving B down
// in A, B, C gives A, C, B, and the selection passes to the third item, which now reads B.
void CRbFootSlabSub1Dlg::MoveRegionItem(int step)
{
    QTreeWidgetItem* item = tree_->GetFirstSelectedItem();
    QTreeWidgetItem* root = RootItem();
    if (GetSingleSelectionType() == Region) {
        const int target = root->indexOfChild(item) + step;
        QTreeWidgetItem* other = target >= 0 ? root->child(target) : nullptr;
        // A target past either end yields no item, and the type check keeps the last region from
        // changing places with the step group.
        if (other && TypeOf(other) == Region) {
            Mat().regions.Swap(NumberOf(item), NumberOf(other));
            const QString text = item->text(0);
            item->setText(0, other->text(0));
            other->setText(0, text);
            RenumberRegionItems();
            // The chains hold region numbers.
            RebuildStepLines();
            SelectOnly(other);
            Window().SetModified(true);
        }
    }
    tree_->setFocus();
    FocusCad();
}

void CRbFootSlabSub1Dlg::EditProperties()
{
    if (GetSelectionTypes() == QList<int>{StepChain})
        return EditStepProperties();
    if (GetSelectionTypes() != QList<int>{Region})
        return;
    const std::vector<int> numbers = SelectedRegionNumbers();
    XREGION buffer;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        MergeIntoBuffer(buffer, *Mat().GetRegion(numbers[i]), i == 0);
    // The merge leaves Fck alone, so the member's is set once for all the regions.
    buffer.fck = Mat().GetOwnFck();
    EnableHost(false);
    if (ShowRegionDialog(buffer, Window().GetKind(), &Window())) {
        Mat().SetFck(buffer.fck);
        for (QTreeWidgetItem* item : tree_->CollectSelected()) {
            XREGION& region = *Mat().GetRegion(NumberOf(item));
            ApplyBuffer(buffer, region);
            // The name comes from the region, not from the buffer, which is empty where the names
            // differ and stayed so.
            item->setText(0, region.name);
        }
        // Levels may have changed, and with them the steps between regions.
        RebuildStepLines();
        Window().SetModified(true);
    }
    EnableHost(true);
    FocusCad();
}

// Edits all selected chains through one buffer, as `EditProperties` does for regions. The chain
// list itself is not rebuilt, so the items and their numbers stay valid.
void CRbFootSlabSub1Dlg::EditStepProperties()
{
    std::vector<int> numbers;
    for (const QTreeWidgetItem* item : tree_->CollectSelected())
        if (TypeOf(item) == StepChain)
            numbers.push_back(NumberOf(item));
    MatStep buffer;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        const bool valid = number >= 0 && number < Mat().stepChains.GetCount();
        // One chain without a difference in level, or with a number out of range, stops the
        // command for the whole selection. The range test comes first because the second one
        // indexes with the number.
        if (!valid || !Mat().stepChains[number].GetLevels(Mat().regions).HasStep()) {
            ShowWarning(GetMessageText(Message::NoStepSetLevelFirst));
            FocusCad();
            return;
        }
        Mat().stepChains[number].CopyToEditBuffer(buffer, i == 0);
    }
    // The lines below use the first number, so an empty selection has to end here.
    if (numbers.empty())
        return;
    // The sheet shows the levels of the first chain's regions.
    buffer.region1 = Mat().stepChains[numbers.front()].region1;
    buffer.region2 = Mat().stepChains[numbers.front()].region2;
    EnableHost(false);
    if (ShowStepDialog(buffer, Mat().regions, &Window())) {
        // Each chain takes what was set; what differed and stayed so keeps each one's own.
        for (const int number : numbers) {
            MatStep& chain = Mat().stepChains[number];
            chain.ApplyEditBuffer(buffer);
            Mat().ApplyStepSettings(chain);
        }
        Window().SetModified(true);
    }
    EnableHost(true);
    FocusCad();
}

void CRbFootSlabSub1Dlg::ShowStepMenu()
{
    const int type = GetSingleSelectionType();
    if (type != StepGroup && type != StepChain)
        return;
    // The step information opens the step dialog of the chain.
    const int choice = ShowPopupMenu(
        this, {u"=== 단차라인 ===="_s, u"갱신"_s, u"단차정보"_s},
        {0, type == StepChain ? -UpdateSteps : UpdateSteps, type == StepChain ? StepInfo : -StepInfo});
    if (choice == UpdateSteps && AskYesNo(kAskUpdateSteps))
        RebuildStepLines();
    else if (choice == StepInfo)
        EditStepProperties();
}

// --- The host's services --------------------------------------------------------------------------

void CRbFootSlabSub1Dlg::EnableHost(bool enable)
{
    Window().EnableEditing(enable);
    if (enable)
        UpdateButtons();
}

bool CRbFootSlabSub1Dlg::AskYesNo(const QString& text)
{
    return Window().AskYesNo(text);
}

void CRbFootSlabSub1Dlg::ShowWarning(const QString& text)
{
    Window().ShowWarning(text);
}

void CRbFootSlabSub1Dlg::FocusCad()
{
    Window().FocusCad();
}

void RegisterMatRegionPage()
{
    // Only a function that makes the page is registered; the page itself is created when that
    // function is called with a window.
    RegisterMatWindowPage(MatPage::Regions,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub1Dlg(window); });
}

} // namespace kestrane
