#include "members/slab/ui/slab_level_page.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/ui/slab_region_grid.h"
#include "members/slab/ui/slab_window.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/popup_menu.h"

#include <QPushButton>
#include <QTimer>

#include <set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

QString LevelColumn(const CSlabRegion& region)
{
    return FormatDouble(region.levelOffset);
}

} // namespace

CRb4SlabSub3Dlg::CRb4SlabSub3Dlg(CRb4SlabDlg& window, QWidget* parent)
    : SlabWindowPage(window, parent), grid_(new SlabRegionGrid(u"LEVEL"_s, LevelColumn)),
      setLevel_(MakeButton("setLevel", u"레벨설정"_s)),
      selectAtScreen_(MakeButton("selectAtScreen", LabelText("Select\n at screen"))),
      thicknessList_(MakeButton("thicknessList", u"두께값\n리스트"_s)),
      levelList_(MakeButton("levelList", u"레벨값\n리스트"_s)),
      selectAll_(MakeButton("selectAll", u"전체선택"_s))
{
    setObjectName(u"levelPage"_s);
    grid_->setObjectName(u"levelGrid"_s);
    setLayout(Row({Grow(grid_),
                   Column({setLevel_, selectAtScreen_, thicknessList_, levelList_, Stretch(), selectAll_})}));
    connect(setLevel_, &QPushButton::clicked, this, &CRb4SlabSub3Dlg::SetLevel);
    connect(selectAtScreen_, &QPushButton::clicked, this, &CRb4SlabSub3Dlg::SelectAtScreen);
    connect(thicknessList_, &QPushButton::clicked, this, &CRb4SlabSub3Dlg::ShowThicknessList);
    connect(levelList_, &QPushButton::clicked, this, &CRb4SlabSub3Dlg::ShowLevelList);
    connect(selectAll_, &QPushButton::clicked, this, &CRb4SlabSub3Dlg::SelectAll);
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        if (grid_->TakeSelectionChange())
            OnSelectionChanged();
    });
    connect(grid_, &GridView::CellDoubleClicked, this, &CRb4SlabSub3Dlg::SetLevel);
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row >= 0)
            return;
        grid_->ClearSelection();
        OnSelectionChanged();
    });
    UpdateButtons();
}

Qo4Slab& CRb4SlabSub3Dlg::Slab() const
{
    return Window().EditSlab();
}

void CRb4SlabSub3Dlg::Refresh(bool full)
{
    if (full || grid_->GetRegionCount() != Slab().GetCount())
        Fill();
    const bool any = !Slab().IsEmpty();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(any);
    UpdateButtons();
}

void CRb4SlabSub3Dlg::Fill()
{
    gridFilled_ = false;
    grid_->Fill(Slab());
    OnSelectionChanged();
    gridFilled_ = true;
}

void CRb4SlabSub3Dlg::ShowPage(bool show)
{
    setVisible(show);
    if (!show)
        return;
    Refresh(false);
    ShowSelection(true);
    UpdateButtons();
}

void CRb4SlabSub3Dlg::SelectRegionRows(const CSlabRegionPtrArray& regions, bool display)
{
    grid_->SelectRegions(regions);
    if (display)
        ShowSelection(true);
    UpdateButtons();
}

void CRb4SlabSub3Dlg::ShowSelection(bool on)
{
    if (!Window().IsOverCad())
        return;
    RunInCadContext(this, [this, on] {
        CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
        ShowRegionSelection(GetCadLink(), Slab(), selected, on, false);
    });
}

void CRb4SlabSub3Dlg::OnSelectionChanged()
{
    if (gridFilled_) {
        ShowSelection(true);
        Window().SyncRegionSelection(grid_->GetSelectedRegions());
    }
    UpdateButtons();
}

void CRb4SlabSub3Dlg::UpdateButtons()
{
    const bool any = !Slab().IsEmpty();
    setLevel_->setEnabled(!grid_->GetSelectedRows().empty());
    for (QPushButton* button : {selectAll_, thicknessList_, levelList_})
        button->setEnabled(any);
}

void CRb4SlabSub3Dlg::SetLevel()
{
    SetLevelOf(grid_->GetSelectedRegions());
}

void CRb4SlabSub3Dlg::SetLevelOf(const CSlabRegionPtrArray& regions)
{
    if (regions.IsEmpty())
        return;
    const int common = regions[0]->levelOffset;
    const bool same =
        std::ranges::all_of(regions, [&](const CSlabRegion* r) { return r->levelOffset == common; });
    QString text = same ? FormatDouble(common) : QString();
    for (;;) {
        CSetDlg dialog(InputMode::Text, LabelText("Level"), text, &Window());
        // Either way from the floor; the box refuses what is no number.
        dialog.number = number_rules::kLevel;
        dialog.position = setLevel_->mapToGlobal(QPoint(setLevel_->width(), 0));
        if (dialog.exec() != QDialog::Accepted)
            return;
        text = dialog.value.trimmed();
        if (IsNumberText(text))
            break;
    }
    // Whole millimetres.
    const int level = ParseInt(text);
    for (CSlabRegion* region : regions) {
        region->levelOffset = level;
        grid_->WriteRegionRow(region);
    }
    Window().SetModified(true);
}

void CRb4SlabSub3Dlg::SelectAtScreen()
{
    grid_->ClearSelection();
    ShowSelection(true);
    RunInCadContext(this, [this] {
        Window().EnableEditing(false);
        CSlabRegionPtrArray picked;
        Slab().PickRegions(GetCadLink(), picked, false);
        Window().EnableEditing(true);
        UpdateButtons();
        if (picked.IsEmpty())
            return;
        SelectRegionRows(picked, true);
        // Asked once the host's command has ended.
        QTimer::singleShot(0, this, [this, picked] { SetLevelOf(picked); });
    });
}

void CRb4SlabSub3Dlg::ChooseByValue(const QString& title, const std::function<int(const CSlabRegion&)>& value)
{
    std::set<int> values;
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row) {
        if (const CSlabRegion* region = grid_->RegionAt(row))
            values.insert(value(*region));
    }
    QStringList items{title};
    QList<int> ids{0};
    for (const int v : values) {
        items << QString::number(v);
        ids << static_cast<int>(ids.size());
    }
    const int choice = ShowPopupMenu(this, items, ids);
    if (choice <= 0 || choice > static_cast<int>(values.size()))
        return;
    const int chosen = *std::next(values.begin(), choice - 1);
    CSlabRegionPtrArray matching;
    for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row) {
        if (CSlabRegion* region = grid_->RegionAt(row); region && value(*region) == chosen)
            matching.push_back(region);
    }
    grid_->SelectRegions(matching);
    OnSelectionChanged();
}

void CRb4SlabSub3Dlg::ShowThicknessList()
{
    ChooseByValue(u"== 슬라브 두께확인 =="_s,
                  [](const CSlabRegion& region) { return region.GetThickness(); });
}

void CRb4SlabSub3Dlg::ShowLevelList()
{
    ChooseByValue(u"== 슬라브 레벨확인 =="_s, [](const CSlabRegion& region) { return region.levelOffset; });
}

void CRb4SlabSub3Dlg::SelectAll()
{
    grid_->SelectAllRows();
    ShowSelection(true);
    UpdateButtons();
}

void RegisterSlabLevelPage()
{
    RegisterSlabWindowPage(SlabPage::Levels, [](CRb4SlabDlg& window) { return new CRb4SlabSub3Dlg(window); });
}

} // namespace kestrane
