/*
 * Lets the user regroup and reorder the entries of a member drawing on a working copy of its
 * groups. The tabs choose a group, the tree lists its entries, and each row holds a pointer to its
 * entry in the working copy. Moving entries or replacing a group's list therefore has to be
 * followed by refilling the tree. The tree's selection decides which buttons are enabled and what
 * is coloured in the drawing, and highlighted_ remembers what was coloured so that it can be
 * restored. SetGroups has to come before the dialog is shown, and Finish copies the groups back
 * when the dialog is accepted.
 */
#include "shop/member/ui/shop_batch_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "model/object_edit_state.h"
#include "model/object_lists.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/trees/multi_tree.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"
#include "widgets/windows/window_tools.h"

#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <new>
#include <optional>

namespace kestrane {
namespace {

constexpr int kAddGroupQuestion = 160;
constexpr int kPickObjectPrompt = 32;
constexpr int kAskQuit = 76;
constexpr int kDimmedColour = -8;
constexpr double kPickTolerance = 1.0;
/// The dialog shows before the drawing is highlighted and the host has the focus again.
constexpr int kSettleMs = 200;
constexpr int kLeftEdgeCentre = 4;
constexpr auto kItemRole = Qt::UserRole;
const QString kCaption = u"Kestrane"_s;

// A kind needs a row here only where it differs from kOtherKinds, which GetShopBatchStyle returns
// for kinds not listed.
constexpr ShopBatchStyle kBatchStyles[] = {
    {.kind = MemberKind::Girder,
     .caption = u"배근그룹",
     .tabLabel = u"GROUP %1",
     .picksOrder = true,
     .highlightColour = -1,
     .highlightsIdentical = true,
     .freesHostAlways = false},
    {.kind = MemberKind::Wall,
     .caption = u"벽체 GROUP",
     .tabLabel = u"%1",
     .picksOrder = false,
     .highlightColour = 1,
     .highlightsIdentical = false,
     .freesHostAlways = true},
};

constexpr ShopBatchStyle kOtherKinds = {.kind = MemberKind::None,
                                        .caption = u"배근그룹",
                                        .tabLabel = u"GROUP %1",
                                        .picksOrder = false,
                                        .highlightColour = -1,
                                        .highlightsIdentical = true,
                                        .freesHostAlways = false};

// Null for a null row and for a row without a stored pointer, such as the root of the tree.
ShopGroupItem* ItemOf(const QTreeWidgetItem* row)
{
    return row ? static_cast<ShopGroupItem*>(row->data(0, kItemRole).value<void*>()) : nullptr;
}

} // namespace

const ShopBatchStyle& GetShopBatchStyle(MemberKind kind)
{
    for (const ShopBatchStyle& style : kBatchStyles) {
        if (style.kind == kind)
            return style;
    }
    return kOtherKinds;
}

CVyShopGirderBatchDlg::CVyShopGirderBatchDlg(MemberKind kind, QWidget* parent)
    : FormDialog(GetShopBatchStyle(kind).caption.toString(), parent), kind_(kind),
      style_(GetShopBatchStyle(kind)), tabs_(Make<QTabBar>("groups")), tree_(Make<KtMultiTree>("entries")),
      moveTo_(MakeButton("moveTo", LabelText("&Move to.."))), up_(MakeButton("up", u"▲"_s)),
      down_(MakeButton("down", u"▼"_s))
{
    tree_->setHeaderHidden(true);
    auto* add = MakeButton("newGroup", u"새그룹\n추가"_s);
    auto* all = MakeButton("selectAll", u"전체선택"_s);
    auto* invert = MakeButton("invert", u"선택반전"_s);
    LayoutItems buttons{add, moveTo_, Row({up_, down_}), all, invert};
    if (style_.picksOrder) {
        auto* reorder = MakeButton("reorder", u"배근순서\n재설정"_s);
        connect(reorder, &QPushButton::clicked, this,
                [this] { RunInCadContext(this, [this] { PickOrder(); }); });
        buttons.push_back(reorder);
    }
    buttons.push_back(Stretch());
    SetContent(Row({Column({tabs_, Grow(tree_)}), Column(buttons)}));
    // The tree is filled first, because the highlight and the buttons are worked out from its
    // selection.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        FillTree(index);
        RunInCadContext(this, [this] { RefreshHighlight(true); });
        UpdateButtons();
    });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        UpdateButtons();
        RunInCadContext(this, [this] { RefreshHighlight(true); });
    });
    connect(add, &QPushButton::clicked, this, &CVyShopGirderBatchDlg::AddGroup);
    connect(moveTo_, &QPushButton::clicked, this, &CVyShopGirderBatchDlg::MoveTo);
    connect(up_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { Step(1); });
    connect(all, &QPushButton::clicked, this, &CVyShopGirderBatchDlg::SelectAll);
    connect(invert, &QPushButton::clicked, this, &CVyShopGirderBatchDlg::Invert);
}

// Copies the entries, so edits stay in working_ until CopyBack. The address of `target` is kept,
// so the list must live until the dialog has finished.
void CVyShopGirderBatchDlg::SetGroups(ShopGroupList& target, const PourArea* /*pourArea*/)
{
    working_.groups.clear();
    for (const ShopGroup& group : target.groups)
        working_.groups.push_back({.key = -1, .items = group.items});
    target_ = &target;
}

void CVyShopGirderBatchDlg::OnInitDialog()
{
    // AddTab keeps the tab bar quiet, so nothing fills the tree by signal here; the first group is
    // shown by the explicit call below.
    for (int i = 0; i < static_cast<int>(working_.groups.size()); ++i)
        AddTab(i);
    FillTree(0);
    UpdateButtons();
    const std::optional<QRect> cad = Services().CadWindowAround(parentWidget());
    // Over the drawing, at its left edge, so that the highlighted members stay in sight.
    if (cad)
        PlaceWindowBeside(*cad, *this, kLeftEdgeCentre);
    // With `this` as the timer's context object, the call is dropped if the dialog is destroyed
    // within the delay.
    QTimer::singleShot(kSettleMs, this, [this, inCad = cad.has_value()] {
        // The drawing stays usable while the dialog is open.
        if (inCad || style_.freesHostAlways)
            Services().EnableCadWindow();
        RunInCadContext(this, [this] {
            RefreshHighlight(true);
            FocusCad(GetCadLink());
        });
    });
}

void CVyShopGirderBatchDlg::AddTab(int index)
{
    // QTabBar selects the first tab added to it and would signal that change, refreshing the
    // highlight before the dialog is ready.
    const QSignalBlocker quiet(tabs_);
    // Index 0 gives the letter A, index 2 the letter C.
    tabs_->addTab(style_.tabLabel.toString().arg(QChar(u'A' + index)));
}

// Null while no tab is selected, as QTabBar then reports -1. The pointer is good until the list of
// groups changes.
ShopGroup* CVyShopGirderBatchDlg::CurrentGroup()
{
    const int index = tabs_->currentIndex();
    if (index < 0 || index >= static_cast<int>(working_.groups.size()))
        return nullptr;
    return &working_.groups[static_cast<std::size_t>(index)];
}

// Rebuilds the rows of one group; an index outside the groups leaves just the root. Signals are
// blocked throughout, so callers update the buttons and the highlight themselves.
void CVyShopGirderBatchDlg::FillTree(int index)
{
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {u"리스트"_s});
    if (index < 0 || index >= static_cast<int>(working_.groups.size()))
        return;
    ShopGroup& group = working_.groups[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < group.items.size(); ++i) {
        auto* row = new QTreeWidgetItem(root, {u"item_%1"_s.arg(i + 1)});
        // The row stores the entry's address inside group.items. Erasing, inserting or replacing
        // entries makes it stale, and the tree must be filled again before the selection is read.
        row->setData(0, kItemRole, QVariant::fromValue<void*>(&group.items[i]));
    }
    tree_->expandAll();
    tree_->SelectAllBut(true, root);
}

QList<ShopGroupItem*> CVyShopGirderBatchDlg::SelectedItems() const
{
    QList<ShopGroupItem*> items;
    for (const QTreeWidgetItem* row : tree_->CollectSelected())
        if (ShopGroupItem* item = ItemOf(row))
            items.push_back(item);
    return items;
}

void CVyShopGirderBatchDlg::UpdateButtons()
{
    const int selected = static_cast<int>(SelectedItems().size());
    up_->setEnabled(selected == 1);
    down_->setEnabled(selected == 1);
    // Moving needs a second group to move to, whereas the step buttons need exactly one entry.
    moveTo_->setEnabled(tabs_->count() >= 2 && selected >= 1);
}

// Gives back the normal colour to what was coloured last, then colours the present selection.
// Running in that order lets an entry that stays selected end up highlighted. Without a link,
// highlighted_ is left as it is, so a later call can still restore those objects.
void CVyShopGirderBatchDlg::RefreshHighlight(bool show)
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink())
        return;
    if (!highlighted_.IsEmpty()) {
        ChangeEntProps(link, highlighted_, {.color = NormalColour()});
        highlighted_.RemoveAll();
    }
    if (!show)
        return;
    for (const ShopGroupItem* item : SelectedItems())
        AddHandles(highlighted_, *item);
    if (!highlighted_.IsEmpty())
        ChangeEntProps(link, highlighted_, {.color = style_.highlightColour});
}

// An entry without an object adds nothing. For kinds that highlight identical objects, the handles
// of its twins are added too, so one entry may stand for several objects in the drawing.
void CVyShopGirderBatchDlg::AddHandles(EntIdList& handles, const ShopGroupItem& item) const
{
    if (!item.object)
        return;
    handles.Add(item.object->GetEntityHandle());
    if (style_.highlightsIdentical)
        for (const RbObject* twin : item.object->identical)
            handles.Add(twin->GetEntityHandle());
}

int CVyShopGirderBatchDlg::NormalColour() const
{
    return GetDrawingEnvironment().GetEntColor(EntClass::MemberBars, kind_, 0);
}

// Puts the handles of all groups into highlighted_ and then lets RefreshHighlight(false) restore
// and empty the list, so objects that were not highlighted get their normal colour as well.
void CVyShopGirderBatchDlg::ClearHighlightForGood()
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink())
        return;
    // Every rebar object of the drawing, dimmed or highlighted, takes its own colour again.
    for (const ShopGroup& group : working_.groups)
        for (const ShopGroupItem& item : group.items)
            AddHandles(highlighted_, item);
    RefreshHighlight(false);
}

void CVyShopGirderBatchDlg::AddGroup()
{
    if (!AskYesNo(this, kCaption, GetMessageText(kAddGroupQuestion)))
        return;
    // The new group is empty. If it is still empty on OK, CopyBack leaves it out.
    working_.groups.push_back({.key = -1, .items = {}});
    // The tree keeps its entries: adding a tab may not select it.
    const int shown = tabs_->currentIndex();
    AddTab(static_cast<int>(working_.groups.size()) - 1);
    tabs_->setCurrentIndex(shown);
    UpdateButtons();
}

// Moves the selected entries to the end of another group chosen from a popup menu. The rows'
// pointers stay usable until the first erase, so the copies and the positions are taken before it.
void CVyShopGirderBatchDlg::MoveTo()
{
    ShopGroup* current = CurrentGroup();
    const QList<ShopGroupItem*> chosen = SelectedItems();
    if (!current || chosen.isEmpty() || working_.groups.size() < 2)
        return;
    QStringList entries{LabelText("=== Move to ====")};
    QList<int> ids{0};
    for (int i = 0; i < tabs_->count(); ++i) {
        entries << tabs_->tabText(i);
        // The current tab gets a negated id. With three tabs and the second current, the ids are
        // kFirstMenuId, -(kFirstMenuId + 1) and kFirstMenuId + 2; choosing the third gives the
        // group index 2.
        ids << (i == tabs_->currentIndex() ? -(kFirstMenuId + i) : kFirstMenuId + i);
    }
    const int choice = ShowPopupMenu(this, entries, ids) - kFirstMenuId;
    // Refuses whatever is not the index of another group, the current one included.
    if (choice < 0 || choice >= static_cast<int>(working_.groups.size()) || choice == tabs_->currentIndex())
        return;
    // Copied by value, since erasing shifts the entries that the chosen pointers refer to.
    std::vector<ShopGroupItem> moved;
    for (const ShopGroupItem* item : chosen)
        moved.push_back(*item);
    // The distance from the start of the list turns each pointer into an index. This holds because
    // the selected rows belong to the current group.
    std::vector<bool> leaving(current->items.size(), false);
    for (const ShopGroupItem* item : chosen)
        leaving[static_cast<std::size_t>(item - current->items.data())] = true;
    // Runs from the back so that an erase does not shift the positions still to be tested: with 1
    // and 3 marked, 3 goes first and 1 is still right. The decrement inside the condition lets the
    // unsigned index stop at 0.
    for (std::size_t i = current->items.size(); i-- > 0;)
        if (leaving[i])
            current->items.erase(current->items.begin() + static_cast<std::ptrdiff_t>(i));
    ShopGroup& target = working_.groups[static_cast<std::size_t>(choice)];
    target.items.insert(target.items.end(), moved.begin(), moved.end());
    // The erase has made the rows' pointers stale, so the tree is rebuilt before anything reads
    // the selection.
    FillTree(tabs_->currentIndex());
    UpdateButtons();
    RunInCadContext(this, [this] { RefreshHighlight(true); });
}

// Swaps the selected entry with its neighbour, -1 being up and 1 down. At either end of the list
// nothing happens. The swap exchanges contents and moves no storage, so the rows' pointers stay
// valid and the tree needs no refill.
void CVyShopGirderBatchDlg::Step(int step)
{
    ShopGroup* group = CurrentGroup();
    const QList<QTreeWidgetItem*> selected = tree_->CollectSelected();
    if (!group || selected.size() != 1 || !ItemOf(selected.front()))
        return;
    QTreeWidgetItem* row = selected.front();
    QTreeWidgetItem* root = row->parent();
    const int to = root->indexOfChild(row) + step;
    if (to < 0 || to >= root->childCount())
        return;
    const int from = root->indexOfChild(row);
    std::swap(group->items[static_cast<std::size_t>(from)], group->items[static_cast<std::size_t>(to)]);
    // The rows keep their places and labels; each points at the entry now in its place.
    const QSignalBlocker quiet(tree_);
    tree_->clearSelection();
    // The selection follows the entry to its new row, so repeated clicks carry the same entry
    // further.
    root->child(to)->setSelected(true);
    tree_->setFocus();
    UpdateButtons();
    RunInCadContext(this, [this] { RefreshHighlight(true); });
}

void CVyShopGirderBatchDlg::SelectAll()
{
    if (QTreeWidgetItem* root = tree_->topLevelItem(0)) {
        const QSignalBlocker quiet(tree_);
        tree_->SelectAllBut(true, root);
    }
    UpdateButtons();
    RunInCadContext(this, [this] { RefreshHighlight(true); });
}

void CVyShopGirderBatchDlg::Invert()
{
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    if (!root)
        return;
    {
        // Blocked so that the buttons and the drawing are refreshed once after the loop, not for
        // each row that flips.
        const QSignalBlocker quiet(tree_);
        // The root is deselected and not flipped, as it stands for no entry.
        root->setSelected(false);
        for (int i = 0; i < root->childCount(); ++i)
            root->child(i)->setSelected(!root->child(i)->isSelected());
    }
    UpdateButtons();
    RunInCadContext(this, [this] { RefreshHighlight(true); });
}

// Other groups are told apart by address, so `group` must be an element of working_.groups and not
// a copy.
EntIdList CVyShopGirderBatchDlg::HandlesOutside(const ShopGroup& group) const
{
    EntIdList handles;
    for (const ShopGroup& other : working_.groups)
        if (&other != &group)
            for (const ShopGroupItem& item : other.items)
                AddHandles(handles, item);
    return handles;
}

// Finds the entry of the group that a picked point means. Members containing the point come first,
// then the drawing's current members near it within twice the pick size. Null when no member is
// found, when it belongs to no entry of this group, or when its entry has been picked already.
const ShopGroupItem* CVyShopGirderBatchDlg::PickEntry(const ShopGroup& group, const UcPoint& at,
                                                      std::span<const ShopGroupItem* const> picked,
                                                      double pickSize) const
{
    const auto holds = [](const ShopGroupItem& item, const QoObject* member) {
        return item.object && member && item.object->ContainsMember(member);
    };
    const QoObject* member = nullptr;
    for (const ShopGroupItem& item : group.items) {
        // Entries already picked are passed over, so where members overlap the point can still
        // reach one that is left. If several contain the point, the last one found wins.
        if (std::ranges::find(picked, &item) != picked.end() || !item.object)
            continue;
        for (const QoObject* candidate : item.object->GetMembers())
            if (candidate->ContainsPoint(at, kPickTolerance))
                member = candidate;
    }
    if (!member)
        if (const MemberList* listed = GetEditState().currentMembers)
            member = FindMemberAtPoint(*listed, at, 2 * pickSize);
    for (const ShopGroupItem& item : group.items)
        if (holds(item, member))
            return std::ranges::find(picked, &item) == picked.end() ? &item : nullptr;
    return nullptr;
}

// The chosen order replaces the group's entries only when every entry has been picked and the user
// confirms. Until then `picked` holds pointers into group->items, so that list must not change
// during the loop.
void CVyShopGirderBatchDlg::PickOrder()
{
    ShopGroup* group = CurrentGroup();
    UcCadLink& link = GetCadLink();
    if (!group || group->items.empty() || !link.CheckLink())
        return;
    const EntIdList others = HandlesOutside(*group);
    // Also empties highlighted_, which then collects the picks of this run.
    RefreshHighlight(false);
    // Held in an optional so that stepping aside can be ended by reset() before the function
    // returns, ahead of the tree being refilled.
    std::optional<StepAside> aside(std::in_place, this);
    if (!others.IsEmpty())
        ChangeEntProps(link, others, {.color = kDimmedColour});
    const UcPoint base = GetEditorBasePoint();
    const double pickSize = GetPickSize(link);
    std::vector<const ShopGroupItem*> picked;
    bool confirmed = false;
    while (true) {
        const PointReply reply = GetPointKeywords(link, {.prompt = GetMessageText(kPickObjectPrompt)}, {});
        const bool complete = picked.size() == group->items.size();
        // Input that ends without a point asks whether to quit; answering no goes back to picking.
        // Quitting with entries left keeps confirmed false and the old order in place.
        if (!reply.point) {
            if (complete || AskYesNo(link, GetMessageText(kAskQuit))) {
                confirmed = complete;
                break;
            }
            continue;
        }
        // The base point is subtracted to bring the picked point into the coordinates in which the
        // members are tested.
        const ShopGroupItem* entry = PickEntry(*group, *reply.point - base, picked, pickSize);
        if (!entry)
            continue;
        picked.push_back(entry);
        highlighted_.Add(entry->object->GetEntityHandle());
        ChangeEntProps(link, highlighted_, {.color = style_.highlightColour});
        if (picked.size() == group->items.size()) {
            // After the last pick, Enter confirms. Otherwise the quit question decides: yes drops
            // the new order, no keeps it.
            confirmed = WaitForEnter(link, {}, true) || !AskYesNo(link, GetMessageText(kAskQuit));
            break;
        }
    }
    if (!others.IsEmpty())
        ChangeEntProps(link, others, {.color = -NormalColour()});
    aside.reset();
    if (confirmed) {
        // Built as a separate list because `picked` still points into the old one. PickEntry
        // returns no entry twice, so a full count means each entry appears exactly once.
        std::vector<ShopGroupItem> ordered;
        for (const ShopGroupItem* entry : picked)
            ordered.push_back(*entry);
        group->items = std::move(ordered);
    }
    // Needed even when the order was dropped to reset the selection, and after a confirmed order
    // because the rows point into the replaced list.
    FillTree(tabs_->currentIndex());
    RefreshHighlight(true);
    UpdateButtons();
    QTimer::singleShot(kSettleMs, this, [] { FocusCad(GetCadLink()); });
}

bool CVyShopGirderBatchDlg::CopyBack()
{
    if (!target_)
        return true;
    try {
        // The copy is complete before the target is touched, so running out of memory while
        // copying leaves the caller's groups as they were.
        ShopGroupList copy;
        for (const ShopGroup& group : working_.groups)
            if (!group.items.empty())
                copy.groups.push_back({.key = -1, .items = group.items});
        *target_ = std::move(copy);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The colours are restored first on both ways out, while the dialog and its groups still exist.
void CVyShopGirderBatchDlg::Finish(bool accepted)
{
    ClearHighlightForGood();
    if (accepted && !CopyBack()) {
        // The page keeps its groups; the user may try again or cancel.
        ShowWarning(this, kCaption, u"그룹을 적용하지 못했습니다. 이전 그룹을 유지합니다."_s);
        // Returns without closing, so the working groups remain for another try.
        return;
    }
    // The qualified names call the base class; calling accept() or reject() plainly would lead
    // back here through the overrides.
    accepted ? FormDialog::accept() : FormDialog::reject();
}

void CVyShopGirderBatchDlg::accept()
{
    // Finish changes colours in the drawing, so it runs in the host's command context like the
    // other handlers that do so.
    RunInCadContext(this, [this] { Finish(true); });
}

void CVyShopGirderBatchDlg::reject()
{
    RunInCadContext(this, [this] { Finish(false); });
}

} // namespace kestrane
