/*
 * Lets the user edit one four-edge slab: its outer edge lines, holes, end faces, strength and
 * place in the drawing. Tree items carry a kind and, for polygons, a list index, and the commands
 * read the selection back from them to find the polygon in the window's edited slab. Edits change
 * that slab and set the window's modified flag, while deleting whole slabs changes the floor and
 * saves it at once. Commands that pick or draw go through RunInHost. The tree and the object list
 * must be filled before anything is looked up in them, and ready_ mutes selection signals
 * meanwhile.
 */
#include "members/slab/ui/slab_member_page.h"

#include "base/messages.h"
#include "base/names.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "members/mat/ui/end_face_dialog.h"
#include "members/slab/ui/slab_window.h"
#include "members/slab/ui/slab_window_icons.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/trees/tree.h"
#include "widgets/windows/popup_menu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Data roles on column 0 of the tree items. The fixed items carry a kind alone; polygon items also
// carry their zero-based position in the slab's list.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
// Paths under which the three fixed items are inserted and later found again. Polygon items have
// no path and are reached as children of their category item.
const QString kRootPath = u"1"_s;
const QString kOuterEdgesPath = u"11"_s;
const QString kInnerHolesPath = u"12"_s;
/// The selected polygon in the drawing.
constexpr int kSelectionColor = 6;
/// What the host is told the polygon is for: an outer edge line, or a hole.
constexpr int kOuterEdgeMode = 0;
constexpr int kInnerHoleMode = 1;
constexpr int kOutlineCursor = 545;
/// The end-face dialog opens this far right of the page.
constexpr int kDialogGap = 13;

/// The menu's ids of the object commands; a negative one is shown disabled.
int MenuId(SlabObjectCommand command, bool enabled)
{
    // DeleteObject has the value 2, so it gives 2 when enabled and -2 when disabled. This works
    // because no command has the value 0, which could not be negated.
    const int id = static_cast<int>(command);
    return enabled ? id : -id;
}
// Values start at 1 because 0 is the id of the menu's title and a negated value marks a disabled
// entry.
enum TreeChoice : int { AddItem = 1, DeleteItem = 2, EndFaces = 3 };

bool IsPolygon(SlabPolygonItem kind)
{
    return kind == SlabPolygonItem::OuterEdge || kind == SlabPolygonItem::InnerHole;
}

// A category maps to itself and a polygon to the category it belongs to, so adding while a hole is
// selected adds another hole beside it.
SlabPolygonItem CategoryOf(SlabPolygonItem kind)
{
    switch (kind) {
    case SlabPolygonItem::OuterEdges:
    case SlabPolygonItem::OuterEdge:
        return SlabPolygonItem::OuterEdges;
    case SlabPolygonItem::InnerHoles:
    case SlabPolygonItem::InnerHole:
        return SlabPolygonItem::InnerHoles;
    default:
        return SlabPolygonItem::Root;
    }
}

// Takes a category, not the kind of a single polygon: anything other than OuterEdges gives the
// holes, so passing OuterEdge would return the wrong list.
SlabPolygonList& PolygonsOf(Qo4Slab& slab, SlabPolygonItem category)
{
    return category == SlabPolygonItem::OuterEdges ? slab.outerEdges : slab.innerHoles;
}

// Looks up the floor that the slab itself names, which need not be the current one. The result can
// be null, for instance without a current building, so callers test it before use.
FloorObject* FloorOf(const Qo4Slab& slab)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->FindFloor(slab.GetFloor()) : nullptr;
}

} // namespace

// Builds the widgets, their layout and the connections, but puts no slab data in them; that is
// left to Refresh. ready_ is still false here, so selection signals have no effect until the tree
// has been filled.
CRb4SlabSub1Dlg::CRb4SlabSub1Dlg(CRb4SlabDlg& window, QWidget* parent)
    : SlabWindowPage(window, parent), objects_(MakeList("objects")), objectMenu_(new QToolButton(this)),
      tree_(new QTreeWidget(this)), add_(MakeButton("add", LabelText("&Add"))),
      delete_(MakeButton("delete", LabelText("&Delete"))), properties_(MakeButton("endFaces", u"속성변경"_s)),
      fckLabel_(MakeLabel("fckLabel", u"Fck (MPa)"_s)), fck_(MakeList("fck")), fckNote_(MakeLabel("fckNote")),
      move_(MakeButton("moveSlab", u"객체이동"_s))
{
    setObjectName(u"slabMemberPage"_s);
    objectMenu_->setObjectName(u"objectMenu"_s);
    objectMenu_->setIcon(MakeSetIcon());
    objectMenu_->setText(LabelText("Set"));
    objectMenu_->setToolTip(LabelText("Set"));
    tree_->setObjectName(u"polygonTree"_s);
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    setLayout(Column({Row({Grow(objects_), objectMenu_}),
                      Row({Grow(tree_), Column({add_, delete_, properties_, fckLabel_, fck_, fckNote_,
                                                Stretch(), move_})})}));

    connect(add_, &QPushButton::clicked, this, &CRb4SlabSub1Dlg::AddPolygon);
    connect(delete_, &QPushButton::clicked, this, &CRb4SlabSub1Dlg::DeletePolygon);
    connect(properties_, &QPushButton::clicked, this, &CRb4SlabSub1Dlg::EditEndFaces);
    connect(move_, &QPushButton::clicked, this, &CRb4SlabSub1Dlg::MoveSlab);
    connect(objectMenu_, &QToolButton::clicked, this, &CRb4SlabSub1Dlg::ShowObjectMenu);
    // activated comes from a choice by the user, even of the entry already shown, and not from
    // setCurrentIndex. SelectObject and TakeFck therefore run for real choices and not while the
    // lists are being filled.
    connect(objects_, &QComboBox::activated, this, &CRb4SlabSub1Dlg::SelectObject);
    connect(fck_, &QComboBox::activated, this, &CRb4SlabSub1Dlg::TakeFck);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this] {
        // A right click selects the item under the cursor first, because the menu and its commands
        // work on the selection. A click beside the items leaves the selection as it was.
        if (QTreeWidgetItem* item = TreeHitTestCursor(*tree_))
            TreeSelectItem(*tree_, item);
        ShowTreeMenu();
    });
    // Double-clicking the root or a category does nothing, since EditEndFaces returns when no
    // polygon is selected.
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { EditEndFaces(); });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // While the tree is being rebuilt, a signal could come from a half-filled tree whose items
        // do not match the slab's lists yet.
        if (!ready_)
            return;
        ShowSelection(true);
        UpdateButtons();
    });
}

// --- Filling --------------------------------------------------------------------------------------

void CRb4SlabSub1Dlg::Refresh()
{
    // The order matters: the polygon items are hung under the category items that FillTree makes,
    // and SelectCurrentObject searches the list that FillObjects has just collected.
    FillTree();
    FillObjects();
    SelectCurrentObject();
    ShowFck();
    FillPolygonItems({});
    // The root is selected without the selection's own display: one display shows it, and one warning
    // tells of a drawing that is not ready.
    const bool wasReady = std::exchange(ready_, false);
    TreeSelectItem(*tree_, TreeFindItemByPath(*tree_, kRootPath));
    // The flag goes back on only after the root is selected; the single display that follows also
    // brings the buttons up to date.
    ready_ = wasReady;
    ShowSelection(true);
}

void CRb4SlabSub1Dlg::FillTree()
{
    // Clearing the tree can change the selection, so the signals are muted before the first item
    // goes. The flag is set to true at the end whatever it was before, which makes this the step
    // that first opens the page to selection signals.
    ready_ = false;
    tree_->clear();
    const Qo4Slab& slab = Window().EditSlab();
    const BuildingObject* building = GetCurrentBuilding();
    const QString floorName = building ? building->GetFloorName(slab.GetFloor()) : QString();
    // Each item gets its kind at once, because a later read of the selection relies on it. An item
    // without one would read as 0, which is Root.
    const auto add = [this](const QString& path, const QString& text, SlabPolygonItem kind) {
        QTreeWidgetItem* item = TreeInsertItem(*tree_, path, text);
        item->setData(0, kKindRole, static_cast<int>(kind));
        return item;
    };
    add(kRootPath, u"%1 (%2)"_s.arg(GetMemberKindName(MemberKind::FourEdgeSlab), floorName),
        SlabPolygonItem::Root);
    add(kOuterEdgesPath, u"외단선 특정"_s, SlabPolygonItem::OuterEdges);
    add(kInnerHolesPath, u"내부홀"_s, SlabPolygonItem::InnerHoles);
    TreeExpandAll(*tree_);
    ready_ = true;
}

// Collects the slabs of the edited slab's floor and lists them after the entry for a new object.
// Entry 0 is therefore the new slab and entry n stands for slabs_[n - 1]; SelectCurrentObject and
// SelectObject both count on this shift.
void CRb4SlabSub1Dlg::FillObjects()
{
    slabs_.RemoveAll();
    if (const FloorObject* floor = FloorOf(Window().EditSlab()))
        floor->GetMembersOfKind(slabs_, MemberKind::FourEdgeSlab);
    const QSignalBlocker blocker(objects_);
    objects_->clear();
    objects_->addItem(LabelText(" New Object"));
    for (int i = 1; i <= slabs_.GetCount(); ++i)
        objects_->addItem(LabelText(" Object #%1").arg(i));
}

// Puts the list back on the slab that is really being edited, found by its id. A slab that is not
// among the floor's slabs leaves entry 0, the new object. Also used to undo a choice in the list
// that was not carried out.
void CRb4SlabSub1Dlg::SelectCurrentObject()
{
    int entry = 0;
    for (int i = 0; i < slabs_.GetCount(); ++i) {
        if (slabs_[i]->GetId() == Window().EditSlab().GetId())
            entry = i + 1;
    }
    const QSignalBlocker blocker(objects_);
    objects_->setCurrentIndex(entry);
}

// Offers the strengths that the building's settings give for this kind of member, then marks the
// slab's own one. The own strength comes last because it is shown in the list just filled.
void CRb4SlabSub1Dlg::ShowFck()
{
    const BuildingObject* building = GetCurrentBuilding();
    QStringList strengths;
    if (building) {
        for (const int fck : building->settings.FillFckList(MemberKind::FourEdgeSlab))
            strengths << QString::number(fck);
    }
    const QSignalBlocker blocker(fck_);
    FillMemberFckList(fck_, strengths);
    ShowOwnFck();
}

void CRb4SlabSub1Dlg::ShowOwnFck()
{
    // "Auto" tells beside it the strength that the slab takes.
    const MemberList slab{&Window().EditSlab()};
    const QSignalBlocker blocker(fck_);
    ShowMemberFck(fck_, fckNote_, Window().EditSlab().GetOwnFck(), false, &slab);
}

// Rebuilds the polygon items of one category, or of both when none is given. The category items
// must exist already, and the slab's lists decide how many children each gets.
void CRb4SlabSub1Dlg::FillPolygonItems(std::optional<SlabPolygonItem> category)
{
    // The earlier state is restored at the end instead of setting true, so a caller that has muted
    // the signals itself keeps them muted.
    const bool wasReady = std::exchange(ready_, false);
    for (const SlabPolygonItem each : {SlabPolygonItem::OuterEdges, SlabPolygonItem::InnerHoles}) {
        if (category && *category != each)
            continue;
        QTreeWidgetItem* parent = CategoryItem(each);
        // takeChildren only detaches the items and hands them over, so they have to be deleted
        // here.
        qDeleteAll(parent->takeChildren());
        const int count = static_cast<int>(PolygonsOf(Window().EditSlab(), each).size());
        for (int i = 0; i < count; ++i)
            AddPolygonItem(each, i);
        parent->setExpanded(true);
    }
    ready_ = wasReady;
    // Needed because a selected polygon may have gone with its item while the selection signals
    // were muted.
    UpdateButtons();
}

// Expects one of the two categories; any other kind gives the item of the holes.
QTreeWidgetItem* CRb4SlabSub1Dlg::CategoryItem(SlabPolygonItem category) const
{
    return TreeFindItemByPath(*tree_,
                              category == SlabPolygonItem::OuterEdges ? kOuterEdgesPath : kInnerHolesPath);
}

// Appends an item for the polygon at index. The label counts from 1 and the stored index from 0,
// so index 2 shows as Poly3. The index is valid only while the slab's list keeps its order, which
// is why a deletion rebuilds the category.
QTreeWidgetItem* CRb4SlabSub1Dlg::AddPolygonItem(SlabPolygonItem category, int index)
{
    auto* item = new QTreeWidgetItem(CategoryItem(category), {u"Poly%1"_s.arg(index + 1)});
    const SlabPolygonItem kind =
        category == SlabPolygonItem::OuterEdges ? SlabPolygonItem::OuterEdge : SlabPolygonItem::InnerHole;
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kIndexRole, index);
    return item;
}

// --- Selection ------------------------------------------------------------------------------------

SlabPolygonItem CRb4SlabSub1Dlg::GetSelectedKind() const
{
    // No selection reads as Root too. A caller for which the difference matters must look at the
    // selected item as well, as UpdateButtons does for the move.
    const QTreeWidgetItem* item = TreeGetSelectedItem(*tree_);
    return item ? static_cast<SlabPolygonItem>(item->data(0, kKindRole).toInt()) : SlabPolygonItem::Root;
}

// Finds the polygon through the kind and index kept in the item, and gives null for the root, a
// category or no selection. What is changed through the pointer is changed in the edited slab, so
// the caller has to set the modified flag.
XBoundPoly* CRb4SlabSub1Dlg::GetSelectedPolygon() const
{
    const QTreeWidgetItem* item = TreeGetSelectedItem(*tree_);
    const SlabPolygonItem kind = GetSelectedKind();
    if (!item || !IsPolygon(kind))
        return nullptr;
    const int index = item->data(0, kIndexRole).toInt();
    Qo4Slab& slab = Window().EditSlab();
    return kind == SlabPolygonItem::OuterEdge ? slab.GetOuterEdge(index) : slab.GetInnerHole(index);
}

void CRb4SlabSub1Dlg::UpdateButtons()
{
    const auto kind = static_cast<int>(GetSelectedKind());
    // The last digit of a kind names its category: 1 and 11 are outer edges, 2 and 12 are holes,
    // and the root's 0 allows no adding. New enum values must keep this pattern, and polygons must
    // stay above 10.
    add_->setEnabled(kind % 10 == 1 || kind % 10 == 2);
    delete_->setEnabled(kind == 11 || kind == 12);
    properties_->setEnabled(kind > 10);
    // The whole slab is moved from the root. The item is tested too, since an empty selection also
    // gives kind 0.
    move_->setEnabled(kind == 0 && TreeGetSelectedItem(*tree_) && !Window().EditSlab().IsEmpty());
}

void CRb4SlabSub1Dlg::ShowPage(bool show)
{
    setVisible(show);
    if (show)
        ShowSelection(true);
}

// Replaces the outline drawn for the previous selection, so that at most one polygon is shown.
// Without the drawing program there is nothing to draw and only the buttons are updated.
void CRb4SlabSub1Dlg::ShowSelection(bool on)
{
    if (!Window().IsOverCad()) {
        UpdateButtons();
        return;
    }
    Window().RunInHost([this, on] {
        // The old outline goes first, because shownPolygon_ holds a single handle and drawing over
        // it would leave the earlier entity in the drawing with nothing to erase it by.
        EraseSelection();
        UcCadLink& link = GetCadLink();
        if (on && link.CheckLink(true))
            if (const XBoundPoly* polygon = GetSelectedPolygon())
                shownPolygon_ = DrawPolyline(link, polygon->points, true, kSelectionColor, kPickSizeWidth,
                                             kTemporaryLayer);
        UpdateButtons();
    });
}

// Forgets the handle after erasing, so a second call does not try to erase the same entity again.
void CRb4SlabSub1Dlg::EraseSelection()
{
    if (shownPolygon_)
        EraseEnt(GetCadLink(), *shownPolygon_);
    shownPolygon_.reset();
}

// --- Polygons -------------------------------------------------------------------------------------

void CRb4SlabSub1Dlg::AddPolygon()
{
    if (!Window().IsOverCad() || !GetCadLink().CheckLink())
        return;
    // With a polygon selected, the menu is headed by its category, since the new polygon becomes
    // its sibling.
    const SlabPolygonItem category = CategoryOf(GetSelectedKind());
    const QString title = CategoryItem(category)->text(0);
    for (;;) {
        // The input methods are shifted up by one to keep 0 free for the title, which opens the
        // menu again. A choice of 1 is turned back into method 0 below.
        const int choice = ShowPopupMenu(
            this, {u"=== %1 ==="_s.arg(title), u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s},
            {0, static_cast<int>(OutlineInput::Boundary) + 1, static_cast<int>(OutlineInput::Polyline) + 1},
            add_->mapToGlobal(add_->rect().bottomLeft()));
        if (choice == 0)
            continue;
        if (choice > 0)
            return AddPolygonBy(static_cast<OutlineInput>(choice - 1));
        Window().FocusCad();
        return;
    }
}

// Picks an outline in the drawing and appends it to the selected category; the root takes no
// polygons. The category is fixed at the start, so repeated picks go on filling it even if the
// selection moves.
void CRb4SlabSub1Dlg::AddPolygonBy(OutlineInput method)
{
    const SlabPolygonItem category = CategoryOf(GetSelectedKind());
    if (category == SlabPolygonItem::Root)
        return;
    // Captures by value, because the copy given to DeferCommand can run after this function has
    // returned.
    const auto add = [this, method, category] {
        // A repeat may find another category selected by then. A polygon of the same category may
        // stay selected, as the new item takes over the selection anyway.
        if (CategoryOf(GetSelectedKind()) != category)
            TreeSelectItem(*tree_, CategoryItem(category));
        // The window is locked while the host waits for points, and unlocked below whether or not
        // a polygon was picked.
        Window().EnableEditing(false);
        XBoundPoly polygon;
        const bool outer = category == SlabPolygonItem::OuterEdges;
        const bool added = Window().PickOutline(method, polygon, true,
                                                outer ? kOuterEdgeMode : kInnerHoleMode, kOutlineCursor);
        if (added) {
            Qo4Slab& slab = Window().EditSlab();
            if (outer)
                slab.AddOuterEdge(polygon.points);
            else
                slab.AddInnerHole(polygon.points);
            // The new polygon is taken to be the last of its list, so with three polygons after
            // adding its index is 2.
            const int index = static_cast<int>(PolygonsOf(slab, category).size()) - 1;
            TreeSelectItem(*tree_, AddPolygonItem(category, index));
            Window().SetModified(true);
            ShowSelection(true);
        }
        Window().EnableEditing(true);
        Window().FocusCad();
        return added;
    };
    // Enter at the host's empty prompt adds the next polygon the same way, until Escape.
    Window().RunInHost([this, add] {
        // The repeat is offered only after a successful pick; an abandoned one ends the command.
        if (add())
            GetCadLink().DeferCommand(this, [add] { add(); });
    });
}

void CRb4SlabSub1Dlg::DeletePolygon()
{
    const SlabPolygonItem kind = GetSelectedKind();
    const QTreeWidgetItem* item = TreeGetSelectedItem(*tree_);
    if (!IsPolygon(kind) || !item || !Window().AskYesNo(GetMessageText(Message::DeleteSelectedItems)))
        return;
    const SlabPolygonItem category = CategoryOf(kind);
    SlabPolygonList& polygons = PolygonsOf(Window().EditSlab(), category);
    const int index = item->data(0, kIndexRole).toInt();
    // The index comes from the tree item, so it is checked against the list before anything is
    // erased.
    if (index < 0 || index >= static_cast<int>(polygons.size()))
        return;
    polygons.erase(polygons.begin() + index);
    // The rest are numbered again.
    FillPolygonItems(category);
    // The deleted item was the selected one, so the selection moves to its category, from which
    // the next polygon can be added.
    TreeSelectItem(*tree_, CategoryItem(category));
    Window().SetModified(true);
    ShowSelection(true);
}

void CRb4SlabSub1Dlg::EditEndFaces()
{
    XBoundPoly* polygon = GetSelectedPolygon();
    if (!polygon)
        return;
    // The dialog works on ranges gathered from all end faces of the polygon, bottom and top apart.
    // Nothing is written back unless it is accepted, and then each range is applied to the whole
    // polygon.
    EndFaceRange bottom;
    EndFaceRange top;
    polygon->endFaces.bottom.MergeAll(bottom);
    polygon->endFaces.top.MergeAll(top);
    CRbShopEdgeDlg dialog(bottom, top, &Window());
    dialog.SetPosition(mapToGlobal(QPoint(width() + kDialogGap, 0)));
    dialog.ShowOuterNote(GetSelectedKind() == SlabPolygonItem::OuterEdge);
    if (dialog.exec() == QDialog::Accepted) {
        polygon->endFaces.bottom.ApplyAll(dialog.GetBuffer(CRbShopEdgeDlg::Bottom));
        polygon->endFaces.top.ApplyAll(dialog.GetBuffer(CRbShopEdgeDlg::Top));
        Window().SetModified(true);
    }
    Window().FocusCad();
}

// Offers the same commands as the buttons, for the selected item. Deleting and end faces are
// enabled for polygons only, as negated ids show the others disabled.
void CRb4SlabSub1Dlg::ShowTreeMenu()
{
    // Taken once, so that the menu opens again in the same place after a click on its title,
    // although the mouse has moved.
    const QPoint at = QCursor::pos();
    const SlabPolygonItem kind = GetSelectedKind();
    const bool polygon = IsPolygon(kind);
    const QTreeWidgetItem* category = CategoryOf(kind) == SlabPolygonItem::Root
                                          ? TreeGetSelectedItem(*tree_)
                                          : CategoryItem(CategoryOf(kind));
    const QString title = u"=== %1 ==="_s.arg(category ? category->text(0) : QString());
    for (;;) {
        const int choice = ShowPopupMenu(
            this, {title, u"아이템 추가"_s, u"아이템 삭제"_s, u"#"_s, u"단부면 속성"_s},
            {0, AddItem, polygon ? DeleteItem : -DeleteItem, kNoMenuChoice, polygon ? EndFaces : -EndFaces},
            at);
        // The title opens the menu again.
        if (choice == 0)
            continue;
        if (choice == AddItem) {
            QCursor::setPos(at);
            AddPolygon();
        } else if (choice == DeleteItem) {
            DeletePolygon();
        } else if (choice == EndFaces) {
            EditEndFaces();
        }
        return;
    }
}

// --- The slab -------------------------------------------------------------------------------------

void CRb4SlabSub1Dlg::MoveSlab()
{
    if (!Window().IsOverCad() || !GetCadLink().CheckLink())
        return;
    Window().RunInHost([this] {
        Window().EnableEditing(false);
        UcCadLink& link = GetCadLink();
        // Both points are needed before anything changes. If either pick is left, the slab and the
        // drawing stay as they are and only the window is unlocked again.
        const PointReply base =
            GetPointKeywords(link, {.prompt = GetMessageText(Message::PickBasePoint)}, {});
        if (base.point) {
            const PointReply to = GetPoint(
                link, {.prompt = GetMessageText(Message::PickPoint), .base = *base.point, .ortho = 0});
            if (to.point) {
                // From a base of (100, 200) to a point at (150, 180) the offset is (50, -20). The
                // slab's data and its drawn entities move by the same offset, or the drawing would
                // no longer match the slab.
                const UcPoint offset = *to.point - *base.point;
                Qo4Slab& slab = Window().EditSlab();
                slab.Translate(offset);
                UcArrayTemplate<UcEntId> drawn;
                if (slab.CollectEntHandles(drawn) > 0)
                    MoveEnts(link, drawn, offset);
                Window().SetModified(true);
            }
        }
        Window().EnableEditing(true);
        Window().FocusCad();
    });
}

void CRb4SlabSub1Dlg::TakeFck()
{
    Qo4Slab& slab = Window().EditSlab();
    // Without a usable value the slab keeps its strength and is not marked as modified.
    const std::optional<int> fck = TakeMemberFck(fck_, fckLabel_->text(), slab.GetFck());
    if (!fck)
        return;
    slab.SetFck(*fck);
    // Shown again from the slab, so the list and the note beside it tell what was really set.
    ShowOwnFck();
    Window().SetModified(true);
    Window().FocusCad();
}

// --- Objects --------------------------------------------------------------------------------------

void CRb4SlabSub1Dlg::ShowObjectMenu()
{
    if (!Window().CheckDrawing(true))
        return;
    // New and delete are meant for a stored slab; one that is not stored yet already is the new
    // object. Clearing needs at least one listed slab.
    const bool stored = Window().GetStoredRebar() != nullptr;
    const int choice = ShowPopupMenu(this,
                                     {LabelText("=== Object ==="), LabelText("New Object"),
                                      LabelText("Delete Current Object"), u"#"_s, LabelText("Clear All")},
                                     {kNoMenuChoice - 1, MenuId(SlabObjectCommand::NewObject, stored),
                                      MenuId(SlabObjectCommand::DeleteObject, stored), kNoMenuChoice,
                                      MenuId(SlabObjectCommand::ClearAll, !slabs_.IsEmpty())},
                                     objectMenu_->mapToGlobal(objectMenu_->rect().bottomLeft()));
    // The title, the separator and a menu that was left give ids outside 1 to 3 and end here.
    if (choice >= static_cast<int>(SlabObjectCommand::NewObject) &&
        choice <= static_cast<int>(SlabObjectCommand::ClearAll))
        Window().RunInHost([this, choice] { RunObjectCommand(static_cast<SlabObjectCommand>(choice)); });
}

// Carries out a choice of the object menu. A new object first settles unsaved edits: cancel keeps
// the slab, yes saves it, no goes on without saving. The two deletions ask once and then share
// AfterDeletion, which saves the floor.
void CRb4SlabSub1Dlg::RunObjectCommand(SlabObjectCommand command)
{
    CRb4SlabDlg& window = Window();
    if (command == SlabObjectCommand::NewObject) {
        if (window.IsModified()) {
            const Answer answer = window.AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
            if (answer == Answer::Cancel)
                return;
            if (answer == Answer::Yes) {
                // A failed save keeps the slab whose edits it could not save.
                if (!window.CommitToFloor()) {
                    window.ShowWarning(GetMessageText(Message::DatabaseSaveFailed));
                    return;
                }
                if (theCore)
                    theCore->LinkDrawingToFloor(kCurrentFloor);
            }
        }
        LoadObject(nullptr);
        return;
    }
    if (command == SlabObjectCommand::DeleteObject) {
        if (!window.AskYesNo(GetMessageText(Message::DeleteCurrentMember)))
            return;
        FloorObject* floor = FloorOf(window.EditSlab());
        // The stored member is looked up by id, because the slab edited in the window is not taken
        // to be the floor's own object.
        QoObject* stored = floor ? floor->FindMember(window.EditSlab().GetId()) : nullptr;
        if (!stored) {
            window.FocusCad();
            return;
        }
        floor->RemoveMember(stored);
        AfterDeletion();
        return;
    }
    if (command == SlabObjectCommand::ClearAll) {
        if (!window.AskYesNo(GetMessageText(Message::DeleteAllData)))
            return;
        // Runs from the end, since RemoveAt moves the later entries down: removing index 2 of
        // three leaves 0 and 1 in place, while a forward loop would skip entries.
        for (int i = slabs_.GetCount() - 1; i >= 0; --i) {
            // The cast relies on FillObjects having collected four-edge slabs only.
            FloorObject* floor = FloorOf(static_cast<const Qo4Slab&>(*slabs_[i]));
            if (QoObject* stored = floor ? floor->FindMember(slabs_[i]->GetId()) : nullptr) {
                floor->RemoveMember(stored);
                slabs_.RemoveAt(i);
            }
        }
        AfterDeletion();
    }
}

void CRb4SlabSub1Dlg::AfterDeletion()
{
    CRb4SlabDlg& window = Window();
    BuildingObject* building = GetCurrentBuilding();
    if (building && building->SaveCurrentFloor().IsOk()) {
        if (theCore)
            theCore->LinkDrawingToFloor(kCurrentFloor);
    } else {
        window.ShowWarning(GetMessageText(Message::DatabaseSaveFailed));
    }
    // Edits still pending in the window are dropped, so the next change of object does not ask to
    // save them. This and the new slab follow even when the save has failed.
    window.SetModified(false);
    LoadObject(nullptr);
}

void CRb4SlabSub1Dlg::LoadObject(Rb4Slab* rebar)
{
    Window().EraseTemporary();
    Window().LoadRebarObject(rebar);
    Window().RefreshAll();
    Window().FocusCad();
}

// The list already shows the chosen entry when this runs. Each way out that loads nothing
// therefore calls SelectCurrentObject, so the list does not name a slab other than the edited one.
void CRb4SlabSub1Dlg::SelectObject(int entry)
{
    if (!Window().CheckDrawing(true)) {
        SelectCurrentObject();
        return;
    }
    Window().RunInHost([this, entry] {
        CRb4SlabDlg& window = Window();
        if (window.IsModified()) {
            const Answer answer = window.AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
            if (answer == Answer::Cancel) {
                SelectCurrentObject();
                UpdateButtons();
                return;
            }
            if (answer == Answer::Yes) {
                if (!window.CommitToFloor()) {
                    window.ShowWarning(GetMessageText(Message::DatabaseSaveFailed));
                    SelectCurrentObject();
                    UpdateButtons();
                    return;
                }
                if (theCore)
                    theCore->LinkDrawingToFloor(kCurrentFloor);
            }
            // Reached after a successful save and after the answer no; in the second case the
            // edits are given up here.
            window.SetModified(false);
        }
        if (entry == 0) {
            LoadObject(nullptr);
        } else if (entry > 0 && entry <= slabs_.GetCount()) {
            // The list's first entry is the new object, so entry 3 loads the slab at index 2.
            LoadObject(dynamic_cast<Rb4Slab*>(slabs_[entry - 1]->FindRbObject()));
        } else {
            SelectCurrentObject();
        }
        UpdateButtons();
    });
}

// A slab that was new gets an entry of its own once it is stored. The list is collected again
// before the selection, which would otherwise search the old slabs.
void CRb4SlabSub1Dlg::OnCommitted()
{
    FillObjects();
    SelectCurrentObject();
    UpdateButtons();
}

// Registers a function that makes the page, so the page itself comes into being only when that
// function is called with a slab window.
void RegisterSlabMemberPage()
{
    RegisterSlabWindowPage(SlabPage::Member, [](CRb4SlabDlg& window) { return new CRb4SlabSub1Dlg(window); });
}

} // namespace kestrane
