/*
 * Runs the face tabs and their grids for pages that supply the zones. BuildTabs sets up the tabs
 * from whether the faces are the same, FillGrids has the derived page fill the rows, and a change
 * of tab or selection ends in OnZonesSelected. Deleting and laying again both finish in
 * AfterZonesChanged, which brings grids, details and preview back in step with the list.
 */
#include "members/wall/ui/wall_zone_tab_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The grid moves down by this much while its one tab is hidden.
constexpr int kTabShift = 5;
const QString kRebuildQuestion = u"Rebuild all data ?"_s;

} // namespace

WallZoneTabPage::WallZoneTabPage(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), tabs_(Make<QTabBar>("faceTabs")), stack_(Make<QStackedWidget>("grids")),
      sameFaces_(MakeCheck("sameFaces", u"내/외측 동일"_s))
{
    const char* names[kGridCount] = {"innerGrid", "outerGrid", "addedGrid"};
    for (int i = 0; i < kGridCount; ++i) {
        grids_[i] = Make<WallZoneGrid>(names[i]);
        grids_[i]->Create({{u"No"_s, 32}, {LabelText("Type"), 100}, {u"Sp"_s, 60}, {u"Ep"_s, 60}});
        stack_->addWidget(grids_[i]);
        // This handler does not test filling_, so OnZonesSelected can also run while rows are
        // being filled; an override that must stay quiet then has to test the flag itself.
        connect(grids_[i], &GridView::SelectionChanged, this, [this] { OnZonesSelected(); });
        connect(grids_[i], &GridView::DeletePressed, this, &WallZoneTabPage::OnDelete);
    }
    // The box just reports the state that BuildTabs reads from FacesSame; the user cannot switch
    // it here.
    sameFaces_->setEnabled(false);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (filling_ || tab < 0)
            return;
        ShowGrid(tab);
        FaceTabShown(tab);
        OnZonesSelected();
    });
}

int WallZoneTabPage::CurrentTab() const
{
    return std::max(tabs_->currentIndex(), 0);
}

bool WallZoneTabPage::IsInnerTab() const
{
    return CurrentTab() == kInnerTab;
}

WallZoneGrid& WallZoneTabPage::CurrentGrid() const
{
    return *grids_[stack_->currentIndex()];
}

void WallZoneTabPage::BuildTabs(int tab)
{
    // Removing and adding tabs emits currentChanged, which the flag silences; the grid and
    // FaceTabShown are therefore handled by hand below. The earlier value is put back at the end,
    // so a caller that is itself filling stays so.
    const bool filling = std::exchange(filling_, true);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    const bool same = FacesSame();
    if (same) {
        tabs_->addTab(u"내/외측면"_s);
        tabs_->hide();
        stack_->setContentsMargins(0, kTabShift, 0, 0);
    } else {
        tabs_->addTab(u"내측면"_s);
        tabs_->addTab(u"외측면"_s);
        if (HasAddedTab())
            tabs_->addTab(LabelText("Add-BAR"));
        tabs_->show();
        stack_->setContentsMargins(0, 0, 0, 0);
    }
    // A remembered tab may no longer exist: tab 2 becomes 1 without the added tab, and 0 when the
    // faces are the same.
    tabs_->setCurrentIndex(std::clamp(tab, 0, tabs_->count() - 1));
    ShowGrid(CurrentTab());
    FaceTabShown(CurrentTab());
    sameFaces_->setChecked(same);
    filling_ = filling;
}

void WallZoneTabPage::ShowGrid(int tab)
{
    stack_->setCurrentIndex(std::clamp(tab, 0, kGridCount - 1));
}

void WallZoneTabPage::FillGrids()
{
    const bool same = FacesSame();
    for (int i = 0; i < kGridCount; ++i) {
        if (!same || i == kInnerTab)
            FillGrid(i);
    }
}

void WallZoneTabPage::AfterZonesChanged(std::optional<int> selectBefore)
{
    WallZoneGrid& grid = CurrentGrid();
    filling_ = true;
    FillGrids();
    if (selectBefore)
        grid.SelectBefore(*selectBefore);
    // The flag is cleared before the details are shown, and that happens once, after the final
    // selection is in place.
    filling_ = false;
    OnZonesSelected();
    Host().RedrawPreview();
    NotifyParentChanged();
}

void WallZoneTabPage::OnRegen()
{
    if (!AskYesNo(this, kProgramCaption, kRebuildQuestion))
        return;
    LayZonesAgain();
    AfterZonesChanged();
}

void WallZoneTabPage::OnDelete()
{
    const WallZoneGrid& grid = CurrentGrid();
    const WallZoneSelection selected = grid.GetSelectedZones();
    if (selected.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The rows are noted before the removal, since the refill discards the selection. The zone
    // pointers in `selected` lead into the list and must not be used after RemoveZonesAt.
    const std::vector<int> rows = grid.GetSelectedRows();
    Zones().RemoveZonesAt(ZonesToDelete(selected));
    AfterZonesChanged(rows.empty() ? 1 : rows.front());
}

} // namespace kestrane
