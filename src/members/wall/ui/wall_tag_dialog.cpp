/*
 * Lets the user arrange wall tags on a preview drawn in the CAD drawing while the dialog stays
 * open. LoadEntries takes saved placements from the walls into entries kept per direction,
 * DrawPreview draws a group from them, and RecordHandles ties the drawn entities back to the
 * entries. Before a change of tab, direction or option redraws anything, ReadBackLayout brings
 * moved tags back into the entries, since the redraw erases the old entities. On acceptance Finish
 * reads the layout a last time and stores it in the walls; on either way out the preview is erased
 * and the hidden wall drawings are shown again.
 */
#include "members/wall/ui/wall_tag_dialog.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"
#include "members/wall/wall_tag_placement_layout.h"
#include "model/object_lists.h"
#include "platform/program_language.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/shop_group_list.h"
#include "tags/tag_placement.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/trees/multi_tree.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <unordered_set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr auto kWallRole = Qt::UserRole;
constexpr int kLeftEdgeCentre = 4;
constexpr int kNormalColour = 7;
constexpr int kHighlightColour = 1;
constexpr int kPickedColour = 6;
constexpr int kArrowVertices = 8;
/// "Centred above the tag".
constexpr int kAboveTag = 8;
// Stored in fitOption in place of 1 when normal U-bars stay visible, so one field carries the
// state of two check boxes.
constexpr int kFitNormalUBars = 100;
const QString kCaption = u"Kestrane"_s;
const QString kArrowPrompt = u"\n>> Select Arrow polyline : "_s;

bool IsPolyline(const UcEnt& ent)
{
    return ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
}

UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

// FillTree stores an RbWall pointer as void*, and the cast here is valid because it goes back to
// exactly that type. A null row, or one without the data, gives null.
RbWall* WallOf(const QTreeWidgetItem* row)
{
    return row ? static_cast<RbWall*>(row->data(0, kWallRole).value<void*>()) : nullptr;
}

std::span<RbObject* const> ObjectsOf(const ShopDrawPage& page)
{
    return {page.rebarObjects.begin(), page.rebarObjects.end()};
}

/// Checked 1, unchecked 0, indeterminate the mixed value.
int ReadCheck(const QCheckBox* check)
{
    switch (check->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return kMixedValue;
    default:
        return 0;
    }
}

void Recolour(UcCadLink& link, const EntIdList& handles, int colour)
{
    // An empty list sends no request to the host.
    if (!handles.IsEmpty())
        ChangeEntProps(link, handles, {.color = colour});
}

} // namespace

// The base point is taken once, at construction. DrawPreview adds it to what it draws and the
// read-back steps subtract it again, so both must work with the same value or stored positions
// would shift.
CVyShopWallTagPostDlg::CVyShopWallTagPostDlg(QWidget* parent)
    : FormDialog(u"배근도 태그설정"_s, parent),
      editorBasePoint_(GetEditorBasePoint()),
      horizontal_(MakeRadio("horizontal", u"수평근"_s)), vertical_(MakeRadio("vertical", u"수직근"_s)),
      tabs_(Make<QTabBar>("groups")), tree_(Make<KtMultiTree>("walls")),
      tagMemberName_(MakeCheck("tagMemberName", u"부호 표시"_s)),
      tagMark_(MakeCheck("tagMark", u"부재명 표시"_s)), tagShape_(MakeCheck("tagShape", u"태그형상 표시"_s)),
      shortTag_(MakeCheck("shortTag", u"단축태그"_s)), fitOption_(MakeCheck("fitOption", u"UBAR 숨기기"_s)),
      normalUBar_(MakeCheck("normalUBar", u"일반 UBAR 표시"_s)),
      lineWidthStep_(MakeCheck("lineWidthStep", u"Pline Thk. 적용"_s)),
      shapesToTop_(MakeButton("shapesToTop", u"형상위치->상단"_s))
{
    tree_->setHeaderHidden(true);
    auto* all = MakeButton("selectAll", u"전체선택"_s);
    auto* invert = MakeButton("invert", u"선택반전"_s);
    auto* reset = MakeButton("reset", u"초기화"_s);
    auto* assign = MakeButton("assignArrows", u"화살표 지정"_s);
    auto* remove = MakeButton("deleteArrows", u"화살표 삭제"_s);
    // Complete, but offered by nothing on the dialog.
    shapesToTop_->setVisible(false);
    shapesToTop_->setEnabled(false);
    SetContent(Column({Row({horizontal_, vertical_, Stretch()}), tabs_, Grow(tree_),
                       Row({all, invert, reset}), MakeSwitches(), Row({assign, remove}), shapesToTop_}));

    // Wraps a member step so that a click runs it through RunInCadContext, as the steps send
    // requests to the drawing. A handler that reaches the link should be connected through this.
    const auto inCad = [this](void (CVyShopWallTagPostDlg::*step)()) {
        return [this, step] { RunInCadContext(this, [this, step] { (this->*step)(); }); };
    };
    connect(horizontal_, &QRadioButton::clicked, this, inCad(&CVyShopWallTagPostDlg::ChangeDirection));
    connect(vertical_, &QRadioButton::clicked, this, inCad(&CVyShopWallTagPostDlg::ChangeDirection));
    connect(tabs_, &QTabBar::currentChanged, this, inCad(&CVyShopWallTagPostDlg::ChangeTab));
    // This sets a mark and nothing more. ClickTree consumes it on Clicked, so a click that leaves
    // the selection as it was sends nothing to the drawing.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged_ = true; });
    connect(tree_, &KtMultiTree::Clicked, this, inCad(&CVyShopWallTagPostDlg::ClickTree));
    // clicked is emitted for the user's own clicks, not when code sets the state. ShowOptions can
    // therefore set the boxes without starting ChangeSwitches, which would redraw and call
    // ShowOptions again.
    for (QCheckBox* check :
         {tagMemberName_, tagMark_, tagShape_, shortTag_, fitOption_, normalUBar_, lineWidthStep_})
        connect(check, &QCheckBox::clicked, this, inCad(&CVyShopWallTagPostDlg::ChangeSwitches));
    connect(all, &QPushButton::clicked, this, inCad(&CVyShopWallTagPostDlg::SelectAllRows));
    connect(invert, &QPushButton::clicked, this, inCad(&CVyShopWallTagPostDlg::InvertRows));
    connect(assign, &QPushButton::clicked, this, inCad(&CVyShopWallTagPostDlg::AssignArrows));
    connect(remove, &QPushButton::clicked, this, inCad(&CVyShopWallTagPostDlg::DeleteArrows));
    connect(reset, &QPushButton::clicked, this,
            [this, resetting = inCad(&CVyShopWallTagPostDlg::ResetGroup)] {
                // The question is put before the step is handed to RunInCadContext. A call that is
                // already in that context skips the question and resets at once.
                if (!Services().IsInCadContext() &&
                    !AskYesNo(this, kCaption, GetMessageText(Message::ResetGroupTags)))
                    return;
                resetting();
            });
    connect(shapesToTop_, &QPushButton::clicked, this,
            [this, moving = inCad(&CVyShopWallTagPostDlg::MoveShapesToTop)] {
                if (!Services().IsInCadContext() &&
                    !AskYesNo(this, kCaption, u"태그형상 위치를 상단으로 일괄 조정합니다."_s))
                    return;
                moving();
            });
}

CVyShopWallTagPostDlg::~CVyShopWallTagPostDlg() = default;

QWidget* CVyShopWallTagPostDlg::MakeSwitches()
{
    for (QCheckBox* check :
         {tagMemberName_, tagMark_, tagShape_, shortTag_, fitOption_, normalUBar_, lineWidthStep_})
        check->setEnabled(false);
    return Group(u"태그옵션"_s, Column({tagMemberName_, tagMark_, tagShape_, shortTag_, fitOption_,
                                        normalUBar_, lineWidthStep_}));
}

UcCadLink& CVyShopWallTagPostDlg::Link() const
{
    return GetCadLink();
}

// Must come before LoadEntries and exec, which work from page_ and groups_. Both objects are held
// by address and have to outlive the dialog. When both kinds of drawing are selected the
// horizontal bars win; when neither is, direction_ keeps its value.
void CVyShopWallTagPostDlg::Attach(ShopGroupList& groups, ShopDrawPage& page)
{
    groups_ = &groups;
    page_ = &page;
    walls_.emplace(ObjectsOf(page));
    if (page.IsDrawingSelected(drawing_kind::kHorizontalBars))
        direction_ = 0;
    else if (page.IsDrawingSelected(drawing_kind::kColumnOrVerticalBars))
        direction_ = 1;
}

void CVyShopWallTagPostDlg::LoadEntries()
{
    if (!page_)
        return;
    // StoreEntries computes the key the same way, so placements are found again under the key they
    // were saved with.
    const int key = GetWallTagKey(*page_);
    for (int direction = 0; direction < static_cast<int>(entries_.size()); ++direction)
        for (RbObject* object : page_->rebarObjects) {
            auto* wall = dynamic_cast<RbWall*>(object);
            if (!wall)
                continue;
            for (const WallTagPlacement& place : wall->GetSavedTagPlaces(direction, key)) {
                // The first point is the entry's position below, so a placement without points
                // cannot become an entry.
                if (place.points.IsEmpty())
                    continue;
                WallTagPostEntry& entry =
                    entries_[direction].AddNew(wall, place.points[0], place.points[0].z);
                // Overwrites just the placement part of the entry; what the entry type adds, such
                // as its wall, stays as AddNew left it.
                static_cast<WallTagPlacement&>(entry) = place;
                // Gives each point a slot for a handle, which RecordHandles fills once the preview
                // is drawn. A placement with three points and one handle gets two empty ids.
                while (entry.handles.GetCount() < entry.points.GetCount())
                    entry.handles.Add(UcEntId{});
            }
        }
}

void CVyShopWallTagPostDlg::OnInitDialog()
{
    // setChecked does not emit clicked, so choosing the initial direction does not run
    // ChangeDirection.
    horizontal_->setChecked(direction_ == 0);
    vertical_->setChecked(direction_ == 1);
    if (groups_)
        for (int i = 0; i < static_cast<int>(groups_->groups.size()); ++i)
            AddGroupTab(i);
    FillTree(0);
    // Over the drawing, at its left edge, so that the preview stays in sight.
    if (const std::optional<QRect> cad = Services().CadWindowAround(parentWidget()))
        PlaceWindowBeside(*cad, *this, kLeftEdgeCentre);
    // Nothing works in the drawing before the preview is there.
    EnableControls(false);
    // Once the modal run has begun: the drawing stays usable while the dialog is open.
    QTimer::singleShot(0, this, [this] {
        Services().EnableCadWindow();
        RunInCadContext(this, [this] { Start(); });
    });
}

void CVyShopWallTagPostDlg::AddGroupTab(int index)
{
    // A tab bar emits currentChanged when its first tab is added. Unblocked, that would run
    // ChangeTab while the dialog is still being filled.
    const QSignalBlocker quiet(tabs_);
    // Tabs are lettered by index: 0 gives GROUP A and 2 gives GROUP C.
    tabs_->addTab(LabelText("GROUP %1").arg(QChar(u'A' + index)));
}

// Finds the walls of a group through the first member of each item. An item without a member, or
// whose object is not a wall, is left out, so the result can be shorter than the item list. An
// index out of range, such as the -1 of an empty tab bar, gives an empty list.
CVyShopWallTagPostDlg::Walls CVyShopWallTagPostDlg::GroupWalls(int group) const
{
    Walls walls;
    if (!groups_ || !page_ || group < 0 || group >= static_cast<int>(groups_->groups.size()))
        return walls;
    for (const ShopGroupItem& item : groups_->groups[static_cast<std::size_t>(group)].items) {
        if (!item.firstMember)
            continue;
        if (auto* wall = dynamic_cast<RbWall*>(FindRbObjectOfMember(ObjectsOf(*page_), item.firstMember)))
            walls.push_back(wall);
    }
    return walls;
}

void CVyShopWallTagPostDlg::FillTree(int group)
{
    // Clearing and selecting rows would set selectionChanged_, and the next click would then be
    // taken for a change by the user.
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    int number = 0;
    for (RbWall* wall : GroupWalls(group)) {
        auto* row = new QTreeWidgetItem(tree_, {u"item_%1"_s.arg(++number)});
        row->setData(0, kWallRole, QVariant::fromValue<void*>(wall));
    }
    // A fresh group starts wholly selected, matching RedrawGroup, which highlights the whole group
    // and shows its options.
    tree_->SelectAll(true);
}

CVyShopWallTagPostDlg::Walls CVyShopWallTagPostDlg::SelectedWalls() const
{
    Walls walls;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree_->topLevelItem(i);
        if (row->isSelected())
            if (RbWall* wall = WallOf(row))
                walls.push_back(wall);
    }
    return walls;
}

// Selects exactly the rows whose wall is in the list; walls without a row in the current tab are
// ignored. Signals are blocked because the caller updates highlight and options itself.
void CVyShopWallTagPostDlg::SelectWalls(const Walls& walls)
{
    const QSignalBlocker quiet(tree_);
    tree_->clearSelection();
    bool first = true;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree_->topLevelItem(i);
        if (std::ranges::find(walls, WallOf(row)) == walls.end())
            continue;
        row->setSelected(true);
        // exchange returns true once, so the tree scrolls to the topmost match and stays there.
        if (std::exchange(first, false))
            tree_->scrollToItem(row);
    }
}

UcPoint CVyShopWallTagPostDlg::ReferenceOf(const RbWall& wall) const
{
    return GetTagReferencePoint(wall);
}

void CVyShopWallTagPostDlg::Start()
{
    UcCadLink& link = Link();
    if (!page_ || !link.CheckLink())
        return;
    // Whatever comes after this entity counts as preview: it is what ReadBackLayout reads and what
    // EraseEntsAfter removes. It must be taken before the first preview is drawn. A drawing
    // without entities gives kNullEntity.
    marker_ = GetLastEnt(link).value_or(kNullEntity);
    // From here on there is something to undo. ReadBackLayout and EndPreview do nothing while this
    // is false, so a dialog closed before its start leaves the drawing alone.
    started_ = true;
    EnableControls(false);
    ShowWallDrawings(false);
    RedrawGroup(false);
    FocusCad(link);
    // A double click on tags in the drawing selects their walls here.
    if (theCore)
        theCore->SetDoubleClickReceiver(this,
                                        [this](const UcEntList& picked) { ReceiveDoubleClick(picked); });
}

// Switches the dialog's widgets off while a step works in the drawing, and on again afterwards.
// Enabling also turns on the option boxes, so ShowOptions has to run after it to narrow them to
// what the selection and the direction allow. A direction whose drawing is not selected on the
// page stays disabled.
void CVyShopWallTagPostDlg::EnableControls(bool enable)
{
    for (QWidget* child : findChildren<QWidget*>())
        if (child != shapesToTop_)
            child->setEnabled(enable);
    if (!enable || !page_)
        return;
    horizontal_->setEnabled(page_->IsDrawingSelected(drawing_kind::kHorizontalBars));
    vertical_->setEnabled(page_->IsDrawingSelected(drawing_kind::kColumnOrVerticalBars));
}

// Covers the members and objects of the whole page, not just the walls of the current tab, so a
// change of tab need not touch them. It uses page_ unchecked: Start tests it first, and EndPreview
// calls this only after a start.
void CVyShopWallTagPostDlg::ShowWallDrawings(bool show)
{
    EntIdList members;
    EntIdList objects;
    for (const RbObject* object : page_->rebarObjects) {
        for (const QoObject* member : object->GetMembers())
            members.Add(member->GetEntityHandle());
        objects.Add(object->GetEntityHandle());
    }
    const ShowMode mode = show ? ShowMode::Show : ShowMode::Hide;
    UcCadLink& link = Link();
    if (!EntSet(members).IsEmpty())
        ShowEnts(link, members, mode);
    if (!EntSet(objects).IsEmpty())
        ShowEnts(link, EntSet::Groups(objects), mode);
}

// Draws the current tab's group anew from the entries. The first draw passes false and sends the
// drawing environment; later ones pass true, erase the old preview and drop the handles that
// pointed into it. Positions moved by the user must have been read back by then, or they are lost.
void CVyShopWallTagPostDlg::RedrawGroup(bool eraseFirst)
{
    UcCadLink& link = Link();
    if (eraseFirst) {
        EraseEntsAfter(link, marker_);
        drawn_.clear();
        tagHighlight_.RemoveAll();
        anchorHighlight_.RemoveAll();
    } else {
        SendDrawingEnv(link);
    }
    const Walls walls = GroupWalls(tabs_->currentIndex());
    DrawPreview(walls);
    Highlight(&walls);
    // Has to precede ShowOptions, whose narrower enabling of the boxes it would otherwise
    // overwrite.
    EnableControls(true);
    ShowOptions(&walls);
}

// Builds the bars and tags of the walls in the page's list, sends the list to the host and reads
// the result back to learn the new handles. The walls passed may be a part of the group, as when
// ChangeSwitches redraws just the selected ones, so the records of other walls are left as they
// are.
void CVyShopWallTagPostDlg::DrawPreview(const Walls& walls)
{
    ShopDrawPage& page = *page_;
    page.Reset(-1);
    // The preview is drawn with a number colour of -1. The page's own value is put back before the
    // early returns further down, so a failed draw does not leave the page changed.
    const int numberColour = std::exchange(page.numberColor, -1);
    std::vector<int> starts;
    for (RbWall* wall : walls) {
        starts.push_back(page.maker.GetCount());
        // The options are reset for each wall, so that those of one wall do not carry over to the
        // next. A wall without entries is drawn with the defaults.
        page.pageOption = 0;
        page.SetTagDefaults();
        if (const auto entries = Current().CollectOf(wall); !entries.empty())
            entries.front().MergeOptionsInto(page, true);
        wall->DrawRebar(page, direction_);
        PlaceTags(*wall, page.maker, starts.back(), direction_, Current());
    }
    // The whole list is moved at once, after the tags are placed, so PlaceTags works in
    // coordinates without the base point.
    page.maker.Move(Flat(editorBasePoint_));
    page.numberColor = numberColour;
    if (page.maker.IsEmpty())
        return;
    UcCadLink& link = Link();
    const std::optional<UcEntId> drawnAfter = DrawEntList(link, page.maker);
    if (!drawnAfter)
        return;
    const std::optional<UcEntList> drawn = ReadEntsAfter(link, *drawnAfter, kTagApplication);
    if (!drawn)
        return;
    // The host draws the list in its order: each wall's part of it is known again by its place.
    if (drawn->GetCount() == page.maker.GetCount()) {
        // The total closes the last range. With starts 0 and 12 and 20 entities, the first wall
        // gets 0 to 11 and the second 12 to 19. If the counts differ, no ranges are recorded, and
        // ChangeSwitches falls back on the highlighted handles.
        starts.push_back(drawn->GetCount());
        for (std::size_t w = 0; w < walls.size(); ++w) {
            EntIdList& own = drawn_[walls[w]];
            own.RemoveAll();
            for (int i = starts[w]; i < starts[w + 1]; ++i)
                own.Add((*drawn)[i].handle);
        }
    }
    RecordHandles(*drawn);
}

// Ties drawn entities to entries by the wall, index and part that FindWallOfTag finds for them. An
// arrow goes to the entry's arrowHandle, other parts into its list of handles. An entity that
// belongs to no known wall is passed over.
void CVyShopWallTagPostDlg::RecordHandles(const UcEntList& drawn)
{
    const auto record = [&](const auto& takes) {
        for (const UcEnt& ent : drawn) {
            if (!takes(ent))
                continue;
            const WallTagWallIndex::Found found = walls_->FindWallOfTag(ent);
            if (!found.wall)
                continue;
            if (found.part != kTagArrowPart)
                Current().SetHandle(found.wall, found.index, found.part, ent.handle);
            else if (WallTagPostEntry* entry = Current().Find(found.wall, found.index))
                entry->arrowHandle = ent.handle;
        }
    };
    // Separate passes record inserts first, then lines, then polylines, whatever their order in
    // the drawing.
    record([](const UcEnt& ent) { return ent.kind == EntKind::Insert; });
    record([](const UcEnt& ent) { return ent.kind == EntKind::Line; });
    record([](const UcEnt& ent) { return IsPolyline(ent); });
}

// Updates the entries from the preview as it now stands in the drawing. It has to run while that
// preview still exists and while direction_ still names the direction it was drawn for. If the
// read fails, the entries keep their last known layout.
void CVyShopWallTagPostDlg::ReadBackLayout(const Walls* walls)
{
    if (!started_)
        return;
    const std::optional<UcEntList> drawn = ReadEntsAfter(Link(), marker_, kTagApplication);
    if (!drawn)
        return;
    std::unordered_set<const RbWall*> resetting;
    if (walls)
        resetting.insert(walls->begin(), walls->end());
    ReadArrowsAgain(
        ReadTagPlacesBack(*drawn, *walls_, Current(), editorBasePoint_, walls ? &resetting : nullptr));
}

void CVyShopWallTagPostDlg::ReadArrowsAgain(const std::vector<WallTagPostEntry*>& entries)
{
    if (entries.empty())
        return;
    EntIdList handles;
    for (const WallTagPostEntry* entry : entries)
        handles.Add(entry->arrowHandle);
    const std::optional<UcEntList> read = ReadEnts(Link(), handles);
    // Taken only when every arrow came back, in order.
    if (!read || read->GetCount() != static_cast<int>(entries.size()))
        return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const UcEnt& ent = (*read)[static_cast<int>(i)];
        if (ent.points.GetCount() != kArrowVertices)
            continue;
        WallTagPostEntry& entry = *entries[i];
        // Arrow points are kept relative to the base point plus the wall's reference point. With a
        // base of (1000, 0) and a reference of (200, 0), a vertex at (1250, 40) is stored as (50,
        // 40).
        const UcPoint origin = Flat(editorBasePoint_) + ReferenceOf(*entry.wall);
        entry.arrowPoints = {Flat(ent.points[1]) - origin, Flat(ent.points[6]) - origin,
                             Flat(ent.points[7]) - origin};
    }
}

// Moves the highlight to the given walls, or to the tree's selection when walls is null. The
// previous tags get their normal colour back first, since their handles are forgotten right after.
// Anchor handles are collected but not recoloured; ChangeSwitches uses them when it has no record
// of the drawn entities.
void CVyShopWallTagPostDlg::Highlight(const Walls* walls)
{
    UcCadLink& link = Link();
    if (!tagHighlight_.IsEmpty()) {
        Recolour(link, tagHighlight_, kNormalColour);
        tagHighlight_.RemoveAll();
        anchorHighlight_.RemoveAll();
    }
    for (const RbWall* wall : walls ? *walls : SelectedWalls()) {
        tagHighlight_.Append(Current().CollectHandles(wall, 0));
        anchorHighlight_.Append(Current().CollectHandles(wall, 1));
    }
    Recolour(link, tagHighlight_, kHighlightColour);
}

// Uses the page as a scratch pad: the options of the walls are merged into it, and the boxes are
// set from the result. A field that comes out as kMixedValue shows as partially checked. Only the
// first entry of a wall is asked, as ApplyOptions writes a wall's entries alike.
void CVyShopWallTagPostDlg::ShowOptions(const Walls* walls)
{
    ShopDrawPage& page = *page_;
    const Walls shown = walls ? *walls : SelectedWalls();
    page.pageOption = 0;
    page.SetTagDefaults();
    bool first = true;
    // The first wall that has entries is merged with true and later ones with false; walls without
    // entries do not use up that first turn.
    for (const RbWall* wall : shown)
        if (const auto entries = Current().CollectOf(wall); !entries.empty())
            entries.front().MergeOptionsInto(page, std::exchange(first, false));
    // With nothing selected in the tree the boxes are cleared, rather than showing the page's
    // defaults as if they belonged to a wall.
    if (!walls && shown.empty())
        page.tagMemberName = page.tagMark = page.tagShape = page.shortTag = page.fitOption =
            page.lineWidthStep = 0;
    SetCtrlCheckOrMixed(tagMemberName_, page.tagMemberName, kMixedValue);
    SetCtrlCheckOrMixed(tagMark_, page.tagMark, kMixedValue);
    SetCtrlCheckOrMixed(tagShape_, page.tagShape, kMixedValue);
    SetCtrlCheckOrMixed(shortTag_, page.shortTag, kMixedValue);
    SetCtrlCheckOrMixed(fitOption_, page.fitOption, kMixedValue);
    SetCtrlCheckOrMixed(lineWidthStep_, page.lineWidthStep, kMixedValue);
    SetCtrlCheck(normalUBar_, page.fitOption == kMixedValue       ? Qt::PartiallyChecked
                              : page.fitOption == kFitNormalUBars ? Qt::Checked
                                                                  : Qt::Unchecked);
    const bool any = !shown.empty();
    const bool horizontal = direction_ == 0;
    for (QCheckBox* check : {tagMemberName_, tagMark_, tagShape_, shortTag_})
        check->setEnabled(any);
    // These three boxes apply to horizontal bars, and normalUBar_ additionally needs a fitOption
    // above 0, because its state is stored inside that value.
    fitOption_->setEnabled(any && horizontal);
    lineWidthStep_->setEnabled(any && horizontal);
    normalUBar_->setEnabled(any && horizontal && page.fitOption > 0);
}

void CVyShopWallTagPostDlg::ApplyOptions(const Walls& walls)
{
    // fitOption_ checked gives 1, or 100 when normalUBar_ is checked as well. Unchecked it gives
    // 0, whatever normalUBar_ says.
    int fit = ReadCheck(fitOption_);
    if (fit > 0 && normalUBar_->checkState() == Qt::Checked)
        fit = kFitNormalUBars;
    const std::array<std::pair<std::uint8_t WallTagPlacement::*, int>, 6> values{{
        {&WallTagPlacement::tagMemberName, ReadCheck(tagMemberName_)},
        {&WallTagPlacement::tagMark, ReadCheck(tagMark_)},
        {&WallTagPlacement::tagShape, ReadCheck(tagShape_)},
        {&WallTagPlacement::shortTag, ReadCheck(shortTag_)},
        {&WallTagPlacement::fitOption, fit},
        {&WallTagPlacement::lineWidthStep, ReadCheck(lineWidthStep_)},
    }};
    // A partially checked box is skipped, so walls that differ in that option keep their own
    // values while the other options are set.
    for (const RbWall* wall : walls)
        for (WallTagPostEntry& entry : Current().CollectOf(wall))
            for (const auto& [field, value] : values)
                if (value != kMixedValue)
                    entry.*field = static_cast<std::uint8_t>(value);
}

void CVyShopWallTagPostDlg::ChangeSwitches()
{
    const Walls walls = SelectedWalls();
    if (walls.empty() || !started_)
        return;
    UcCadLink& link = Link();
    EnableControls(false);
    // Read before the erase below, and before ApplyOptions, so that the redraw starts from where
    // the user left the tags.
    ReadBackLayout(&walls);
    // The walls' earlier preview goes whole; without a record of it, what the highlight holds.
    if (std::ranges::all_of(walls, [&](const RbWall* wall) { return drawn_.contains(wall); })) {
        EntIdList earlier;
        // extract takes the record out of the map as it hands over the handles. If the redraw
        // cannot record new ones, no handles of erased entities stay behind.
        for (const RbWall* wall : walls)
            earlier.Append(drawn_.extract(wall).mapped());
        EraseEnts(link, earlier);
    } else {
        EraseEnts(link, tagHighlight_);
        EraseEnts(link, anchorHighlight_, {.scope = EraseScope::OwningGroups});
    }
    tagHighlight_.RemoveAll();
    anchorHighlight_.RemoveAll();
    // DrawPreview takes the options from the entries, so they have to be written first.
    ApplyOptions(walls);
    DrawPreview(walls);
    Highlight(&walls);
    EnableControls(true);
    ShowOptions(&walls);
}

// Drops the current entries of the tab's walls and redraws the group. Unlike the other redraws it
// does not read the layout back, as that would bring back the positions being discarded. The walls
// are then drawn with the page's default options.
void CVyShopWallTagPostDlg::ResetGroup()
{
    const int tab = tabs_->currentIndex();
    if (!groups_ || tab < 0 || tab >= static_cast<int>(groups_->groups.size()) || !started_)
        return;
    for (const RbWall* wall : GroupWalls(tab))
        Current().RemoveOf(wall);
    EnableControls(false);
    RedrawGroup(true);
    FocusCad(Link());
}

// Repeats a pair of picks, first an arrow polyline and then the tag it belongs to, until the user
// ends the first pick. The controls stay disabled meanwhile, so no other step can redraw the
// preview between the picks.
void CVyShopWallTagPostDlg::AssignArrows()
{
    UcCadLink& link = Link();
    const QString tagPrompt = GetMessageText(Message::SelectRebarTag);
    EnableControls(false);
    for (;;) {
        const UserSelection line = PickEnt(link, kArrowPrompt, {EntKind::Polyline, EntKind::LwPolyline});
        if (!line)
            break;
        const UcEnt& arrow = line.ents[0];
        // An arrow is recognised by its eight vertices, and the code below indexes up to 7. Any
        // other polyline is ignored and the prompt comes again.
        if (arrow.points.GetCount() != kArrowVertices)
            continue;
        const PointList points{arrow.points[1], arrow.points[0], arrow.points[7]};
        ChangeEntProps(link, arrow.handle, {.color = kPickedColour});
        const UserSelection tag = PickEnt(link, tagPrompt, {EntKind::Insert},
                                          {.application = kTagApplication, .onlyWithXData = true});
        const WallTagWallIndex::Found found =
            tag ? walls_->FindWallOfTag(tag.ents[0]) : WallTagWallIndex::Found{};
        // The second pick was ended or hit no known wall's tag: the polyline gets its former
        // colour back and the loop asks for a new arrow.
        if (!found.wall) {
            ChangeEntProps(link, arrow.handle, {.color = arrow.color});
            continue;
        }
        if (WallTagPostEntry* entry = Current().Find(found.wall, found.index)) {
            const UcPoint origin = Flat(editorBasePoint_) + ReferenceOf(*found.wall);
            entry->arrowPoints.RemoveAll();
            for (const UcPoint& p : points) {
                const UcPoint relative = Flat(p) - origin;
                // The z of a stored arrow point is no height here but the mark kUnreadArrowZ.
                // ReadArrowsAgain stores 0 instead once it has read the vertices from the drawing.
                entry->arrowPoints.Add({relative.x, relative.y, kUnreadArrowZ});
            }
            entry->arrowHandle = arrow.handle;
        }
        ChangeEntProps(link, arrow.handle, {.color = kHighlightColour});
    }
    EnableControls(true);
}

// Lets the user select arrows again and again until a selection comes back empty, asking for
// confirmation each time. A refusal recolours the selection and returns to selecting.
void CVyShopWallTagPostDlg::DeleteArrows()
{
    UcCadLink& link = Link();
    EnableControls(false);
    for (;;) {
        const UserSelection chosen = SelectEnts(link, {}, {EntKind::Polyline, EntKind::LwPolyline},
                                                {.application = kTagApplication, .onlyWithXData = true});
        if (!chosen)
            break;
        EntIdList handles;
        for (const UcEnt& ent : chosen.ents)
            handles.Add(ent.handle);
        Recolour(link, handles, kPickedColour);
        if (!AskYesNo(link, GetMessageText(Message::DeleteSelectedItems))) {
            Recolour(link, handles, kHighlightColour);
            continue;
        }
        for (const UcEnt& ent : chosen.ents) {
            const WallTagWallIndex::Found found = walls_->FindWallOfTag(ent);
            // The filter lets any polyline with tag data through, so the part is checked again:
            // polylines of a tag that are not its arrow are not erased.
            if (!found.wall || found.part != kTagArrowPart || !IsPolyline(ent))
                continue;
            if (WallTagPostEntry* entry = Current().Find(found.wall, found.index)) {
                // The entry is cleared together with the entity; otherwise the deleted arrow's
                // points would still be there for StoreEntries to save.
                entry->arrowPoints.RemoveAll();
                entry->arrowHandle = UcEntId{};
            }
            EraseEnt(link, ent.handle);
        }
    }
    EnableControls(true);
}

void CVyShopWallTagPostDlg::MoveShapesToTop()
{
    UcCadLink& link = Link();
    if (!started_)
        return;
    const std::optional<UcEntList> drawn = ReadEntsAfter(link, marker_, kTagApplication);
    if (!drawn)
        return;
    std::vector<const UcEnt*> tags;
    for (const UcEnt& ent : *drawn)
        if (ent.kind == EntKind::Insert)
            tags.push_back(&ent);
    if (tags.empty())
        return;
    std::vector<std::unique_ptr<UcTagText>> texts;
    if (!ReadTagTexts(link, tags, false, texts) || texts.size() != tags.size())
        return;
    std::vector<WallTagPostEntry*> entries;
    // Runs backwards so that an erase does not shift the indices still to be visited. Entries are
    // inserted at the front for the same reason, which keeps tags, texts and entries parallel.
    for (std::size_t i = tags.size(); i-- > 0;) {
        const WallTagWallIndex::Found found = walls_->FindWallOfTag(*tags[i]);
        WallTagPostEntry* entry = found.wall ? Current().Find(found.wall, found.index) : nullptr;
        if (!entry || entry->tagShape == 0) {
            tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(i));
            texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            entries.insert(entries.begin(), entry);
        }
    }
    EntIdList anchors;
    for (const WallTagPostEntry* entry : entries)
        for (int j = 1; j < entry->handles.GetCount(); ++j)
            anchors.Add(entry->handles[j]);
    const std::optional<UcEntList> read = anchors.IsEmpty() ? std::nullopt : ReadEnts(link, anchors);
    if (!read)
        return;
    std::vector<UcEntId> groups;
    for (const UcEnt& ent : *read)
        if (!ent.firstRelated.IsNone() && std::ranges::find(groups, ent.firstRelated) == groups.end())
            groups.push_back(ent.firstRelated);
    const std::optional<std::vector<UcEntList>> shapes =
        groups.empty() ? std::nullopt : ReadEntsEach(link, groups, {.application = kTagApplication});
    if (!shapes || shapes->size() != groups.size())
        return;
    std::size_t g = 0;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        UcTagText& text = *texts[t];
        text.entities.Add(*tags[t]);
        std::vector<UcEntId> moving;
        bool complete = true;
        for (int j = 1; j < entries[t]->handles.GetCount(); ++j) {
            if (g >= groups.size()) {
                complete = false;
                break;
            }
            moving.push_back(groups[g]);
            for (const UcEnt& ent : (*shapes)[g])
                text.entities.Add(ent);
            ++g;
        }
        if (!complete) {
            text.entities.RemoveAll();
            continue;
        }
        const std::optional<UcVector> offset = GetShapeOffset(text, kAboveTag);
        if (offset && !moving.empty())
            MoveEnts(link, EntSet::Groups(moving), *offset);
    }
}

void CVyShopWallTagPostDlg::ChangeTab()
{
    EnableControls(false);
    // The tab has already changed, but the drawing still holds the old group's preview. Its layout
    // is saved here before RedrawGroup erases it.
    ReadBackLayout(nullptr);
    FillTree(tabs_->currentIndex());
    if (started_)
        RedrawGroup(true);
    else
        EnableControls(true);
}

void CVyShopWallTagPostDlg::ChangeDirection()
{
    const int chosen = horizontal_->isChecked() ? 0 : vertical_->isChecked() ? 1 : direction_;
    // Clicking the radio button that is already checked also emits clicked; it ends here without a
    // redraw.
    if (chosen == direction_)
        return;
    EnableControls(false);
    {
        // The redraw highlights the whole group, so the tree is made to show the same selection.
        const QSignalBlocker quiet(tree_);
        tree_->SelectAll(true);
    }
    // Read while direction_ still names the direction that was drawn; after the assignment below,
    // the old positions would be matched against the other direction.
    ReadBackLayout(nullptr);
    direction_ = chosen;
    if (started_)
        RedrawGroup(true);
    else
        EnableControls(true);
}

void CVyShopWallTagPostDlg::ClickTree()
{
    // Takes the mark and clears it in one step, so that one change of selection is handled once.
    if (!std::exchange(selectionChanged_, false))
        return;
    Highlight(nullptr);
    ShowOptions(nullptr);
}

void CVyShopWallTagPostDlg::SelectAllRows()
{
    {
        // With signals blocked selectionChanged_ stays unset, and the next click in the tree does
        // not repeat the work done here.
        const QSignalBlocker quiet(tree_);
        tree_->SelectAll(true);
    }
    EnableControls(false);
    Highlight(nullptr);
    EnableControls(true);
    ShowOptions(nullptr);
}

// Inverts row by row: with rows 1 and 3 of four selected, 2 and 4 are selected afterwards.
// Inverting a full selection leaves none, and ShowOptions then clears and disables the boxes.
void CVyShopWallTagPostDlg::InvertRows()
{
    {
        const QSignalBlocker quiet(tree_);
        for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree_->topLevelItem(i);
            row->setSelected(!row->isSelected());
        }
    }
    EnableControls(false);
    Highlight(nullptr);
    EnableControls(true);
    ShowOptions(nullptr);
}

// Turns tags picked in the drawing into a selection of their walls in the tree. Several tags of
// one wall count once. Picks that belong to no known wall are ignored, and if none is left the
// selection stays as it is.
void CVyShopWallTagPostDlg::ReceiveDoubleClick(const UcEntList& picked)
{
    Walls found;
    for (const UcEnt& ent : picked)
        if (RbWall* wall = walls_->FindWallOfTag(ent).wall;
            wall && std::ranges::find(found, wall) == found.end())
            found.push_back(wall);
    if (found.empty())
        return;
    const Walls selected = SelectedWalls();
    // found holds no duplicates, so equal sizes plus each selected wall being in it mean the same
    // set, whatever the order.
    const bool same =
        found.size() == selected.size() && std::ranges::all_of(selected, [&](const RbWall* wall) {
            return std::ranges::find(found, wall) != found.end();
        });
    if (same)
        return;
    EnableControls(false);
    SelectWalls(found);
    Highlight(&found);
    EnableControls(true);
    ShowOptions(&found);
}

// Undoes what Start did in the drawing: the hidden drawings are shown and everything after marker_
// is erased. Clearing started_ makes a second call do nothing.
void CVyShopWallTagPostDlg::EndPreview()
{
    if (!started_)
        return;
    UcCadLink& link = Link();
    ShowWallDrawings(true);
    EraseEntsAfter(link, marker_);
    started_ = false;
}

// Writes both directions back to the walls, not just the one on show, as the user may have
// switched between them. It reads page_ unchecked, so the caller has to test it.
void CVyShopWallTagPostDlg::StoreEntries()
{
    const int key = GetWallTagKey(*page_);
    for (int direction = 0; direction < static_cast<int>(entries_.size()); ++direction)
        for (RbObject* object : page_->rebarObjects) {
            auto* wall = dynamic_cast<RbWall*>(object);
            if (!wall)
                continue;
            const std::span<const WallTagPostEntry> entries =
                std::as_const(entries_[direction]).CollectOf(wall);
            // A wall without tags in a direction keeps what it had there.
            if (!entries.empty())
                wall->SetSavedTagPlaces(direction, key,
                                        MakeTagPlacements(entries, static_cast<std::uint8_t>(key)));
        }
}

// The common way out for both answers. Reading back and storing have to come before EndPreview,
// which erases the entities the positions are read from. On a refusal neither happens, and the
// walls keep their saved placements.
void CVyShopWallTagPostDlg::Finish(bool accepted)
{
    EnableControls(false);
    if (accepted && page_) {
        ReadBackLayout(nullptr);
        StoreEntries();
    }
    EndPreview();
    // The qualified calls go straight to the base classes. A plain accept or reject would reach
    // the overrides below and run Finish again.
    accepted ? FormDialog::accept() : QDialog::reject();
}

void CVyShopWallTagPostDlg::accept()
{
    RunInCadContext(this, [this] { Finish(true); });
}

void CVyShopWallTagPostDlg::reject()
{
    // Escape and the window's close button also end in reject, so the preview is cleared on those
    // ways out too.
    RunInCadContext(this, [this] { Finish(false); });
}

bool RunWallTagDialog(QWidget* owner, ShopGroupList& groups, ShopDrawPage& page)
{
    // The owner may go while the dialog runs, and take the dialog with it.
    const QPointer dialog = new CVyShopWallTagPostDlg(owner);
    // Attach has to come first, because LoadEntries returns without doing anything while there is
    // no page.
    dialog->Attach(groups, page);
    dialog->LoadEntries();
    // The pointer is tested after exec has returned, because the dialog may have been destroyed
    // during the run. It is null then, the result is false, and the delete below has no effect.
    const bool kept = dialog->exec() == QDialog::Accepted && dialog;
    delete dialog.data();
    return kept;
}

} // namespace kestrane
