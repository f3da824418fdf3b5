/*
 * Lists the chair areas of the mat's rebar object, one grid row each, and carries out adding,
 * picking, editing and deleting them. Each row stores the address of its area, and AreaAt turns a
 * row back into the area for all the other methods. The rebar object's list owns the areas, so
 * whenever areas are added or removed Fill has to rebuild the rows before anything reads them.
 * Edits and deletions also mark the window modified and redraw the selection in the host.
 */
#include "members/mat/ui/chair_areas_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/area_sheets.h"
#include "members/mat/ui/mat_window.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

enum GridColumn : int { NumberColumn = 0, ThicknessColumn = 1, SpacingColumn = 2 };
constexpr int kSelectionColor = 6;
constexpr double kPickTolerance = 10;
constexpr int kSheetDx = 2;
constexpr int kSheetDy = 3;

} // namespace

CRbFootSlabSub8Dlg::CRbFootSlabSub8Dlg(CRbFootSlabDlg& window, QWidget* parent)
    : MatAreaListPage(window, "chairAreasPage", u"우마"_s)
{
    // The base constructor is given no parent, so it is set here.
    setParent(parent);
    QVBoxLayout* commands = Column(
        {add_, properties_, selectAtScreen_, selectMulti_, delete_, deleteAtScreen_, deleteMulti_, clear_});
    SetUp({{u"No"_s, 25}, {u"Thk"_s, 30}, {u"배근간격"_s, 100}}, commands);
    connect(clear_, &QPushButton::clicked, this, &CRbFootSlabSub8Dlg::ClearAreas);
}

void CRbFootSlabSub8Dlg::Refresh()
{
    Fill(Rebar().chairAreas.empty() ? nullptr : Rebar().chairAreas.front().get());
}

// Rebuilds the whole grid and selects the row of the given area, or none for null. Grid signals
// are blocked meanwhile, so the buttons are updated by hand at the end.
void CRbFootSlabSub8Dlg::Fill(const RbRChPoly* selected)
{
    const QSignalBlocker block(grid_);
    grid_->DeleteNonFixedRows();
    for (const auto& area : Rebar().chairAreas) {
        const int row = grid_->InsertRow();
        // Has to come before WriteRow, which finds the area through this address. The address
        // survives growth of the list, since the list holds pointers, but not removal of the area.
        grid_->SetItemData(row, NumberColumn, QVariant::fromValue(reinterpret_cast<quintptr>(area.get())));
        WriteRow(row);
        if (area.get() == selected) {
            grid_->SelectRow(row, true, true);
            grid_->EnsureVisible(row, NumberColumn);
        }
    }
    UpdateButtons();
}

// Null for heading rows and for rows past the end.
RbRChPoly* CRbFootSlabSub8Dlg::AreaAt(int row) const
{
    if (row < grid_->GetFixedRowCount() || row >= grid_->GetRowCount())
        return nullptr;
    return reinterpret_cast<RbRChPoly*>(grid_->GetItemData(row, NumberColumn).value<quintptr>());
}

void CRbFootSlabSub8Dlg::WriteRow(int row)
{
    const RbRChPoly* area = AreaAt(row);
    if (!area)
        return;
    const int thickness = Rebar().GetRegionThickness(*area);
    // Numbers start at 1 below the headings: with one fixed row, row 1 gives 1 - 1 + 1 = 1.
    grid_->PutText(row, NumberColumn, QString::number(row - grid_->GetFixedRowCount() + 1));
    grid_->PutText(row, ThicknessColumn, thickness != 0 ? FormatDouble(thickness) : QString());
    grid_->PutText(row, SpacingColumn, area->chair.GetSpacingText());
}

// Adding needs a region in the mat, while properties and deletion need a selected row. The two
// multiple-pick boxes need both regions and rows.
void CRbFootSlabSub8Dlg::UpdateButtons()
{
    const bool selected = !GetSelectedRows().empty();
    const bool hasRows = GetDataRowCount() > 0;
    const bool hasRegions = Mat().GetRegionCount() > 0;
    add_->setEnabled(hasRegions);
    properties_->setEnabled(selected);
    selectAtScreen_->setEnabled(hasRows);
    selectMulti_->setEnabled(hasRegions && hasRows);
    delete_->setEnabled(selected);
    deleteAtScreen_->setEnabled(hasRows);
    deleteMulti_->setEnabled(hasRegions && hasRows);
    clear_->setEnabled(hasRows);
    selectAll_->setEnabled(hasRows);
}

void CRbFootSlabSub8Dlg::AddSelectionTo(UcEntList& list) const
{
    for (const PointList& outline : CollectSelection())
        list.AddPolyline(outline, false, kSelectionColor);
}

int CRbFootSlabSub8Dlg::GetPlatesWhich() const
{
    return QoFSlab::kRegionPlates;
}

std::vector<PointList> CRbFootSlabSub8Dlg::CollectSelection() const
{
    std::vector<PointList> outlines;
    for (const int row : GetSelectedRows()) {
        if (const RbRChPoly* area = AreaAt(row))
            outlines.push_back(area->outline.points);
    }
    return outlines;
}

std::vector<std::pair<QString, int>> CRbFootSlabSub8Dlg::GetExtraAddItems() const
{
    // The whole-outline choice, with its separator, is offered only while there are no chair
    // areas.
    if (!Rebar().chairAreas.empty())
        return {};
    return {{u"#"_s, 0}, {u"전체부재 경계영역 ..."_s, WholeOutline}};
}

bool CRbFootSlabSub8Dlg::CreateArea(PointSpan polygon)
{
    // Null means that no area was made; the list and its selection then stay as they are.
    const RbRChPoly* area = CreateChairArea(Rebar(), polygon, SheetOwner());
    if (area)
        Fill(area);
    return area != nullptr;
}

bool CRbFootSlabSub8Dlg::PickAndSelect(int mode)
{
    UcCadLink& link = GetCadLink();
    // The outlines are drawn with each area's link data before the pick, so that there is
    // something in the host to pick. An empty pick leaves the selected rows unchanged.
    DrawPickable(Rebar().chairAreas, SetRbRChPolyXData, mode);
    const std::vector<RbRChPoly*> picked = Rebar().PickChairAreas(link, mode, kPickTolerance);
    if (picked.empty())
        return false;
    SelectRowsWhere([&](int row) { return std::ranges::find(picked, AreaAt(row)) != picked.end(); });
    return true;
}

void CRbFootSlabSub8Dlg::EditProperties()
{
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty())
        return;
    // The buffer starts as a full copy of the first selected area, outline included; after that
    // only the chair values are merged. With spacings of 1000 and 800 in two areas, the buffer's
    // spacing becomes mixed, and unless the user sets it each area keeps its own.
    RbRChPoly buffer;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RbRChPoly* area = AreaAt(rows[i]);
        if (!area)
            return;
        if (i == 0)
            buffer = *area;
        area->chair.CopyToEditBuffer(buffer.chair, i == 0);
    }
    // The host is disabled while the sheet is open and enabled again after OK and Cancel alike.
    EnableHost(false);
    if (EditChairAreaProperties(Rebar(), buffer,
                                {.owner = SheetOwner(), .beside = IsSheetBeside(), .dx = kSheetDx, .dy = kSheetDy})) {
        for (const int row : rows)
            AreaAt(row)->chair.ApplyEditBuffer(buffer.chair);
        // Rewriting the texts in place, instead of calling Fill, keeps the selected rows selected.
        for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row)
            WriteRow(row);
        ShowSelection(true, true);
        Window().SetModified(true);
    }
    EnableHost(true);
}

void CRbFootSlabSub8Dlg::DeleteSelected()
{
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty() || !AskYesNo(GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The addresses are collected while the rows still match the list. Once the areas are erased
    // their rows point at freed objects, so Fill must come before ShowSelection, which reads the
    // areas through the rows.
    std::vector<const RbRChPoly*> doomed;
    for (const int row : rows)
        doomed.push_back(AreaAt(row));
    std::erase_if(Rebar().chairAreas, [&](const auto& area) { return std::ranges::find(doomed, area.get()) != doomed.end(); });
    Fill(nullptr);
    Window().SetModified(true);
    ShowSelection(true, true);
    UpdateButtons();
    FocusCad();
}

void CRbFootSlabSub8Dlg::ClearAreas()
{
    // The button goes off at once, and all rows are selected to show what is about to go. If the
    // user declines, the rows stay selected and UpdateButtons turns the button on again.
    clear_->setEnabled(false);
    SelectAllRows();
    if (GetDataRowCount() > 0 && !AskYesNo(GetMessageText(Message::DeleteAllData))) {
        UpdateButtons();
        return;
    }
    Rebar().chairAreas.clear();
    Fill(nullptr);
    Window().SetModified(true);
    ShowSelection(true, true);
    UpdateButtons();
    FocusCad();
}

// Registering creates no page; the factory makes a new one for the window it is called with.
void RegisterMatChairAreasPage()
{
    RegisterMatWindowPage(MatPage::ChairAreas,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub8Dlg(window); });
}

} // namespace kestrane
