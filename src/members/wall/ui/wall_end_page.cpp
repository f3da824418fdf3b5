/*
 * Lists the vertical bar zones of one wall face and shows the bars of the selected ones, either as
 * bar shapes or as zone settings. Data flows from the wall into the grid, from the selected zones
 * into a merged record, and from there into the two panels and the bar number list. Edits go the
 * other way: they change the wall first, then refill the page through Reload and notify the
 * parent. The loading_ flag mutes the selection handlers while code, not the user, changes the
 * lists.
 */
#include "members/wall/ui/wall_end_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_added_bars_panel.h"
#include "members/wall/ui/wall_bar_shape_panel.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kRebuildQuestion = u"Rebuild all data ?"_s;
/// An opening closer than this to a wall end blocks the end's bars.
constexpr double kEndBlockReach = 2;
// Zones of this kind are kept out of the grid.
constexpr int kDowelKind = 6;

/// The record of a selection without zones.
WallBarGroup DefaultGroup()
{
    WallBarGroup group;
    group.barSize = WallJunctionBars::kDefaultBar;
    return group;
}

} // namespace

// Rows come back in ascending order, counted from 0, so the item labelled 1 is row 0.
std::vector<int> GetListBoxSelection(const QListWidget& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

CRbWallSub25Dlg::CRbWallSub25Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), grid_(Make<WallZoneGrid>("zones")), tabs_(Make<QTabBar>("panelTabs")),
      panels_(Make<QStackedWidget>("panels")), bars_(Make<QListWidget>("bars")),
      leftEnd_(MakeCheck("leftEnd", u"좌측 단부보강"_s)),
      rightEnd_(MakeCheck("rightEnd", u"우측 단부보강"_s)),
      delete_(MakeButton("delete", LabelText("Delete"))), regen_(MakeButton("regen", LabelText("Regen")))
{
    grid_->Create({{u"No"_s, 32}, {LabelText("Type"), 124}, {u"Sp"_s, 50}, {u"Ep"_s, 50}});
    shapePanel_ = new CRbWallSubCShapeDlg(host, *this);
    shapePanel_->setObjectName(QStringLiteral("shapePanel"));
    barPanel_ = new CRbWallSubCBarDlg(host);
    barPanel_->setObjectName(QStringLiteral("barPanel"));
    // The order must match the tabs added below, as ShowPanel uses the tab number as the stack
    // index.
    panels_->addWidget(shapePanel_);
    panels_->addWidget(barPanel_);
    tabs_->addTab(u"상세형상"_s);
    tabs_->addTab(u"보강근 설정"_s);
    bars_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bars_->setMaximumWidth(60);

    setLayout(Row({Grow(Column({Grow(grid_), Row({leftEnd_, rightEnd_}), Row({delete_, regen_, Stretch()})})),
                   Column({tabs_, Row({Grow(panels_), bars_})})}));

    connect(grid_, &GridView::SelectionChanged, this, &CRbWallSub25Dlg::OnZoneSelected);
    connect(grid_, &GridView::DeletePressed, this, &CRbWallSub25Dlg::OnDelete);
    connect(bars_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!loading_)
            OnBarsSelected();
    });
    // Connected after the tabs are added, because QTabBar already reports a current tab when it
    // gets its first one.
    connect(tabs_, &QTabBar::currentChanged, this, &CRbWallSub25Dlg::OnTabChanged);
    // clicked, not toggled: FillGrid sets the boxes by code, and that must not rebuild the end
    // zones.
    for (QCheckBox* box : {leftEnd_, rightEnd_})
        connect(box, &QCheckBox::clicked, this, [this, box] { OnEndBox(box); });
    connect(delete_, &QPushButton::clicked, this, &CRbWallSub25Dlg::OnDelete);
    connect(regen_, &QPushButton::clicked, this, &CRbWallSub25Dlg::OnRegen);
}

// The argument has no effect here; the panel tab stays as it is and the zone selection starts
// again at row 1.
void CRbWallSub25Dlg::Reload(bool)
{
    if (!Wall())
        return;
    FillGrid();
}

// Needs a wall, which Reload checks. Signals raised while filling are ignored through loading_,
// and one call of OnZoneSelected at the end brings the panels up to date.
void CRbWallSub25Dlg::FillGrid()
{
    RbWall& wall = *Wall();
    loading_ = true;
    grid_->Clear(&wall.vertZones);
    for (int i = 0; i < wall.vertZones.GetCount(); ++i) {
        const WallBarZone& zone = wall.vertZones[i];
        if (zone.face != 1 || !zone.group || zone.group->count1 <= 0 || zone.kind == kDowelKind)
            continue;
        // Passes the index in vertZones, not a running count: if zone 1 is skipped, the rows carry
        // 0 and 2.
        grid_->AddZone(i, {zone.GetKindName(), FormatZoneNumber(zone.start), FormatZoneNumber(zone.end)});
    }
    grid_->StretchColumnToFit();
    grid_->SelectOnly(1);
    leftEnd_->setChecked(wall.endBarsStart.count1 > 0);
    rightEnd_->setChecked(wall.endBarsEnd.count1 > 0);
    const UcArrayTemplate<WallJunction*> openings = wall.SelectCrossJunctions(-1);
    const double length = wall.GetChainLength();
    const bool basement = wall.IsBasementExteriorWall();
    // Looks at the first and last opening only, so it relies on their order along the wall. Both
    // tests are strict: on a length of 500, an opening ending at 498 leaves the right end free,
    // one ending at 499 blocks it.
    const bool startBlocked = !openings.IsEmpty() && openings.GetFirst()->start < kEndBlockReach;
    const bool endBlocked = !openings.IsEmpty() && openings.GetLast()->end > length - kEndBlockReach;
    leftEnd_->setEnabled(!basement && !startBlocked);
    rightEnd_->setEnabled(!basement && !endBlocked);
    loading_ = false;
    OnZoneSelected();
}

// The first zone that has a group supplies the merged record and later ones are merged into it.
// Zones without a group are passed over but still counted, so a result above 0 can come with the
// default record.
int CRbWallSub25Dlg::GetSelectedZones(WallZoneSelection& out, WallBarGroup* merged)
{
    out = grid_->GetSelectedZones();
    if (merged) {
        *merged = DefaultGroup();
        bool first = true;
        for (const WallBarZone* zone : out) {
            if (!zone->group)
                continue;
            if (first)
                *merged = *zone->group;
            else
                merged->MergeForEdit(*zone->group);
            first = false;
        }
    }
    return static_cast<int>(out.size());
}

std::vector<int> CRbWallSub25Dlg::GetSelectedBars() const
{
    return GetListBoxSelection(*bars_);
}

// Works for exactly one selected zone, as bar numbers mean nothing across several. On false,
// `merged` is left untouched. The pointers added to `entries` refer to the wall's own bar ends, so
// writing through them edits the wall; don't keep them past a rebuild.
bool CRbWallSub25Dlg::GetSelectedBarDetail(WallBarEnd& merged, std::vector<WallBarEnd*>* entries)
{
    const WallZoneSelection zones = grid_->GetSelectedZones();
    if (zones.size() != 1 || !zones.front()->group)
        return false;
    WallBarGroup& group = *zones.front()->group;
    bool first = true;
    for (const int index : GetSelectedBars()) {
        // The list has as many rows as GetBarNumber() says, which need not match the size of ends.
        if (!group.ends.IsValidIndex(index))
            continue;
        if (first)
            merged = group.ends[index];
        else
            merged.MergeForEdit(group.ends[index]);
        first = false;
        if (entries)
            entries->push_back(&group.ends[index]);
    }
    return !first;
}

void CRbWallSub25Dlg::ShowPanel(int tab)
{
    // Restores the former value instead of clearing it, so a caller that is itself loading stays
    // muted.
    const bool loading = std::exchange(loading_, true);
    panels_->setCurrentIndex(tab);
    const bool shape = tab == kShapeTab;
    // The shape tab starts with all bars selected, the other with none. Since the handler is muted
    // here, the caller has to run OnBarsSelected itself where the shape must follow.
    for (int i = 0; i < bars_->count(); ++i)
        bars_->item(i)->setSelected(shape);
    bars_->setEnabled(shape && bars_->count() > 0);
    loading_ = loading;
}

void CRbWallSub25Dlg::OnZoneSelected()
{
    if (loading_ || !Wall())
        return;
    WallZoneSelection zones;
    WallBarGroup merged;
    const int count = GetSelectedZones(zones, &merged);
    // The list of choices is set up before ShowBars puts the merged values in.
    barPanel_->FillTopList(merged.zoneWidth != 0);
    barPanel_->ShowBars(merged, count > 0);
    loading_ = true;
    // Clearing a list with selected rows changes its selection, hence the muting around it.
    bars_->clear();
    if (count == 1 && zones.front()->group) {
        for (int i = 1; i <= zones.front()->group->GetBarNumber(); ++i)
            bars_->addItem(QString::number(i));
    }
    loading_ = false;
    ShowPanel(tabs_->currentIndex());
    OnBarsSelected();
    // The count is tested as well because all_of holds for an empty selection. One zone without a
    // group or with zoneWidth 0 is enough to disable the button.
    const bool deletable = count > 0 && std::ranges::all_of(zones, [](const WallBarZone* zone) {
                               return zone->group && zone->group->zoneWidth != 0;
                           });
    delete_->setEnabled(deletable);
}

void CRbWallSub25Dlg::OnBarsSelected()
{
    WallBarEnd merged;
    const bool shown = GetSelectedBarDetail(merged, nullptr);
    shapePanel_->ShowShape(shown ? merged : WallBarEnd{}, shown);
    Host().RedrawPreview();
}

void CRbWallSub25Dlg::OnTabChanged(int tab)
{
    if (tab < 0)
        return;
    ShowPanel(tab);
    // With several zones on the shape tab the bar list is empty, so there is nothing to refresh.
    if (tab == kBarsTab || grid_->GetSelectedRows().size() == 1)
        OnZoneSelected();
    Host().RedrawPreview();
}

// Passes the state of both boxes, so that changing one end keeps the other.
void CRbWallSub25Dlg::OnEndBox(QCheckBox* box)
{
    RbWall& wall = *Wall();
    wall.RebuildEndBarZones(leftEnd_->isChecked() ? 1 : 0, rightEnd_->isChecked() ? 1 : 0);
    Reload(false);
    // Read after Reload, which has set the box from the wall again: if the rebuild left that end
    // without bars, the box is off and no zone is selected.
    if (box->isChecked()) {
        const WallBarGroup* group = box == leftEnd_ ? &wall.endBarsStart : &wall.endBarsEnd;
        for (const WallBarZone& zone : wall.vertZones) {
            // End zones are recognised by address, as they point at the wall's own end record; an
            // equal copy would not match.
            if (zone.group == group && zone.face == 1 && !zone.IsAdded()) {
                grid_->SelectOnly(grid_->FindRow(&zone));
                OnZoneSelected();
                break;
            }
        }
    }
    NotifyParentChanged();
}

// Closes the gap a zone will leave, without removing the zone itself. With ordinary zones at 0 to
// 100 and 150 to 400, taking out 100 to 150 stretches the first to 150; only if there is none
// before does the one after start earlier.
void CRbWallSub25Dlg::RemoveZoneBars(const WallBarZone& zone)
{
    RbWall& wall = *Wall();
    constexpr int kOrdinary = static_cast<int>(WallBarKind::Vertical);
    if (WallBarZone* before = wall.FindZoneAt(zone.face, kOrdinary, zone.start, -1))
        before->end = zone.end;
    else if (WallBarZone* after = wall.FindZoneAt(zone.face, kOrdinary, zone.end, 1))
        after->start = zone.start;
}

void CRbWallSub25Dlg::OnDelete()
{
    RbWall& wall = *Wall();
    const WallZoneSelection zones = grid_->GetSelectedZones();
    if (zones.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    int left = wall.endBarsStart.count1 > 0 ? 1 : 0;
    int right = wall.endBarsEnd.count1 > 0 ? 1 : 0;
    std::vector<int> indices;
    for (auto it = zones.rbegin(); it != zones.rend(); ++it) {
        const WallBarZone& zone = **it;
        // Tested again per zone because the grid's delete key gets here without the button's
        // check.
        if (!zone.group || zone.group->zoneWidth == 0)
            continue;
        // End zones are not removed by index; clearing their flag lets RebuildEndBarZones leave
        // that end out.
        if (zone.group == &wall.endBarsStart) {
            left = 0;
            continue;
        }
        if (zone.group == &wall.endBarsEnd) {
            right = 0;
            continue;
        }
        // The grid shows one face only, so the matching zone on the other face has to go along
        // with it.
        if (const WallBarZone* twin = wall.vertZones.FindFaceTwin(zone)) {
            RemoveZoneBars(*twin);
            indices.push_back(wall.vertZones.IndexOf(twin));
        }
        RemoveZoneBars(zone);
        indices.push_back(wall.vertZones.IndexOf(&zone));
    }
    // Removed in one go after the loop, since an earlier removal would shift the indices already
    // collected.
    wall.vertZones.RemoveZonesAt(std::move(indices));
    wall.RebuildEndBarZones(left, right);
    wall.FinishVertZones(nullptr);
    Reload(false);
    NotifyParentChanged();
}

void CRbWallSub25Dlg::OnRegen()
{
    if (!AskYesNo(this, kProgramCaption, kRebuildQuestion))
        return;
    Wall()->RefreshJunctionZones();
    Reload(false);
    NotifyParentChanged();
}

} // namespace kestrane
