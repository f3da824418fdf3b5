/*
 * Lists the rebar areas of the current tab's kind, one row for each bottom range, and runs the
 * commands on them. A row stores the address of its area and the index of its range; commands turn
 * the selected rows back into areas, change these, and then rewrite or refill the grid and mark
 * the window modified. Since rows hold plain addresses, they must be refilled before use once
 * their areas have been removed. Splitting and scanning need picks and so run through the host,
 * with the window's controls switched off during picks and dialogs. The tabs for column strips
 * appear on demand, and while they are hidden the page works as on tab 0.
 */
#include "members/mat/ui/rebar_areas_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/view_requests.h"
#include "geometry/plane.h"
#include "members/mat/column_strip_scan.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/area_sheets.h"
#include "members/mat/ui/column_strip_dialog.h"
#include "members/mat/ui/end_face_dialog.h"
#include "members/mat/ui/mat_window.h"
#include "platform/program_language.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>

#include <set>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

enum GridColumn : int { NumberColumn = 0, MarkColumn = 1, StartColumn = 2, EndColumn = 3 };
// Used in the place of a column number: the item data of column 0 holds the area's address, that
// of column 1 the index of its range.
constexpr int kRangeRole = 1;
constexpr int kSelectionColor = 6;
constexpr double kPickTolerance = 10;
/// The end-face dialog and the sheets open this far right of the page.
constexpr int kBesideGap = 13;
constexpr int kSheetDx = 2;
constexpr int kSheetDy = 3;
/// A point given for a split is inserted when it lies this close to an edge.
constexpr double kInsertTolerance = 1;
/// An area lies inside the scanned one when its inner point does, within this.
constexpr double kInsideTolerance = 0.1;

/// The merge of several areas for one sheet: the first one's values, and those on which a further one
/// differs unset.
void MergeArea(RbShopPoly& buffer, const RbShopPoly& area, bool first)
{
    if (first) {
        buffer.typeMark = area.typeMark;
        // The kind is not compared for further areas: the grid lists one kind at a time, so the
        // selected areas share it.
        buffer.areaKind = area.areaKind;
        buffer.angleLx = area.angleLx;
        buffer.angleLy = area.angleLy;
        buffer.lxOn = area.lxOn;
        buffer.lyOn = area.lyOn;
        buffer.shortBarException = area.shortBarException;
        buffer.overlay = area.overlay;
        buffer.useSlabLengths = area.useSlabLengths;
        return;
    }
    // Once unset, a value stays unset. Marks A, B, B give a blank after the second area, and the
    // third differs from the blank and clears it again; lxOn values 1, 0, 1 end as mixed in the
    // same way.
    if (buffer.typeMark != area.typeMark)
        buffer.typeMark.clear();
    const auto merge = [](auto& field, const auto& value) {
        if (field != value)
            field = kMixedValue;
    };
    merge(buffer.angleLx, area.angleLx);
    merge(buffer.angleLy, area.angleLy);
    merge(buffer.lxOn, area.lxOn);
    merge(buffer.lyOn, area.lyOn);
    merge(buffer.shortBarException, area.shortBarException);
    merge(buffer.overlay, area.overlay);
    merge(buffer.useSlabLengths, area.useSlabLengths);
}

// The reverse of MergeArea: a blank mark or a mixed value means that the user left the difference
// alone, so the area keeps its own. The kind is not written back.
void ApplyArea(const RbShopPoly& buffer, RbShopPoly& area)
{
    if (!buffer.typeMark.isEmpty())
        area.typeMark = buffer.typeMark;
    const auto apply = [](auto& field, const auto& value) {
        if (value != kMixedValue)
            field = value;
    };
    apply(area.angleLx, buffer.angleLx);
    apply(area.angleLy, buffer.angleLy);
    apply(area.lxOn, buffer.lxOn);
    apply(area.lyOn, buffer.lyOn);
    apply(area.shortBarException, buffer.shortBarException);
    apply(area.overlay, buffer.overlay);
    apply(area.useSlabLengths, buffer.useSlabLengths);
}

// The kinds are numbered in steps of 100 in the order of the tabs, so tab 2 lists kind 200. Moving
// a tab would change what it lists.
AreaKind KindOfTab(int tab)
{
    return static_cast<AreaKind>(tab * 100);
}

// Returns the first vertex within the tolerance, which need not be the nearest. The outline's last
// point is not tried: with 5 points the indices run from 0 to 3.
std::optional<int> FindVertexNear(const RbShopPoly& area, const UcPoint& point, double tolerance)
{
    const int count = area.outline.points.GetCount() - 1;
    for (int i = 0; i < count; ++i) {
        if (GetDistance(area.outline.points[i], point) <= tolerance)
            return i;
    }
    return std::nullopt;
}

} // namespace

CRbFootSlabSub2Dlg::CRbFootSlabSub2Dlg(CRbFootSlabDlg& window, QWidget* parent)
    : MatAreaListPage(window, "rebarAreasPage", u"배근영역"_s), tabs_(new QTabBar),
      split_(MakeButton("split", u"면분리"_s)), endFaces_(MakeButton("endFaces", u"단부설정"_s)),
      stripToggle_(MakeButton("columnStrips", u"X-Y\n주열대"_s)),
      scan_(MakeButton("scan", LabelText("X-Y Scan"))), rescan_(MakeButton("rescan", LabelText("Re-Scan")))
{
    setParent(parent);
    tabs_->setObjectName(u"areaTabs"_s);
    for (const QString& text : {u"영역관리"_s, u"X방향"_s, u"Y방향"_s, u"교차"_s})
        tabs_->addTab(text);
    // Hidden until the user asks for the strips or Refresh finds some.
    tabs_->hide();
    stripToggle_->setCheckable(true);
    QVBoxLayout* commands = Column({add_, split_, endFaces_, properties_, selectAtScreen_, selectMulti_, delete_,
                                    deleteAtScreen_, deleteMulti_, clear_, stripToggle_, scan_, rescan_});
    SetUp({{u"No"_s, 25}, {u"부호"_s, 45}, {u"Sp"_s, 27}, {u"Ep"_s, 27}}, commands, tabs_);
    connect(split_, &QPushButton::clicked, this, [this] { Window().RunInHost([this] { SplitRange(); }); });
    connect(endFaces_, &QPushButton::clicked, this, &CRbFootSlabSub2Dlg::EditEndFaces);
    connect(clear_, &QPushButton::clicked, this, &CRbFootSlabSub2Dlg::ClearAreas);
    connect(stripToggle_, &QPushButton::clicked, this, &CRbFootSlabSub2Dlg::ToggleColumnStrips);
    // The dialog's picks and the scan ask the host.
    connect(scan_, &QPushButton::clicked, this, [this] { Window().RunInHost([this] { ScanColumnStrips(); }); });
    connect(rescan_, &QPushButton::clicked, this, &CRbFootSlabSub2Dlg::RescanCrossings);
    // Changing the tab changes the kind listed, so the rows are rebuilt before the selection is
    // drawn and the buttons are set from it.
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        Fill();
        ShowSelection(true, true);
        UpdateButtons();
    });
}

bool CRbFootSlabSub2Dlg::IsMat() const
{
    return !Window().IsFlatSlab();
}

// A hidden tab bar counts as tab 0 whatever its current index, so the page cannot act on a kind
// that the user has no tab for.
int CRbFootSlabSub2Dlg::GetTab() const
{
    return AreTabsShown() ? tabs_->currentIndex() : 0;
}

void CRbFootSlabSub2Dlg::SetTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

// Asks for the bar's own hidden flag. The test isVisible would also be false while the whole page
// is hidden, and a refresh at that time would then take the tabs for closed.
bool CRbFootSlabSub2Dlg::AreTabsShown() const
{
    return !tabs_->isHidden();
}

bool CRbFootSlabSub2Dlg::HasStrips() const
{
    return Rebar().HasAreaOfType(-1, std::nullopt);
}

void CRbFootSlabSub2Dlg::Refresh()
{
    Fill();
    // A mat that already holds strips opens with its tabs, otherwise there would be no way to see
    // them.
    if (IsMat() && HasStrips())
        ShowTabs(true);
    UpdateButtons();
}

// Without an area all rows end up selected. With one, a negative range index selects all its rows,
// and an index of 2 only the row of its third range.
void CRbFootSlabSub2Dlg::Fill(const RbShopPoly* area, int rangeIndex)
{
    // Selecting rows one by one would otherwise emit the grid's signals while it is still half
    // filled.
    const QSignalBlocker block(grid_);
    grid_->DeleteNonFixedRows();
    const AreaKind kind = KindOfTab(GetTab());
    int firstSelected = -1;
    for (const auto& held : Rebar().rebarAreas) {
        if (held->areaKind != kind)
            continue;
        for (int i = 0; i < held->Bottom().GetCount(); ++i) {
            const int row = grid_->InsertRow();
            // The grid does not own the area. The address is good for as long as the area stays in
            // the rebar object's list, even if that list grows, since the list holds pointers.
            grid_->SetItemData(row, NumberColumn, QVariant::fromValue(reinterpret_cast<quintptr>(held.get())));
            grid_->SetItemData(row, kRangeRole, i);
            WriteRow(row);
            const bool selected = !area || (held.get() == area && (rangeIndex < 0 || rangeIndex == i));
            if (selected) {
                grid_->SelectRow(row, true, true);
                if (firstSelected < 0)
                    firstSelected = row;
            }
        }
    }
    // Scrolls to the first selected row, not to the last one inserted.
    if (firstSelected >= 0)
        grid_->EnsureVisible(firstSelected, NumberColumn);
    stripToggle_->setChecked(AreTabsShown() || HasStrips());
    UpdateButtons();
}

// Null for the fixed heading rows and for rows outside the grid, so callers can pass an index
// unchecked but must test the result.
RbShopPoly* CRbFootSlabSub2Dlg::AreaAt(int row) const
{
    if (row < grid_->GetFixedRowCount() || row >= grid_->GetRowCount())
        return nullptr;
    return reinterpret_cast<RbShopPoly*>(grid_->GetItemData(row, NumberColumn).value<quintptr>());
}

int CRbFootSlabSub2Dlg::RangeAt(int row) const
{
    return grid_->GetItemData(row, kRangeRole).toInt();
}

void CRbFootSlabSub2Dlg::WriteRow(int row)
{
    const RbShopPoly* area = AreaAt(row);
    if (!area)
        return;
    // Counts data rows from 1: with one fixed row, grid row 1 shows "1".
    grid_->PutText(row, NumberColumn, QString::number(row - grid_->GetFixedRowCount() + 1));
    grid_->PutText(row, MarkColumn, area->typeMark);
    // The vertices shown are those of the bottom range; if the index no longer names one, both
    // cells are blanked.
    const EndFaceRange* range = area->GetRange(RangeAt(row), BarFace::Bottom);
    grid_->PutText(row, StartColumn, range ? QString::number(range->firstVertex) : QString());
    grid_->PutText(row, EndColumn, range ? QString::number(range->lastVertex) : QString());
}

// An area with three selected rows is returned once, in the order of its first row, so that a
// command does not change or remove it three times.
std::vector<RbShopPoly*> CRbFootSlabSub2Dlg::SelectedAreas() const
{
    std::vector<RbShopPoly*> areas;
    for (const int row : GetSelectedRows()) {
        RbShopPoly* area = AreaAt(row);
        if (area && std::ranges::find(areas, area) == areas.end())
            areas.push_back(area);
    }
    return areas;
}

void CRbFootSlabSub2Dlg::UpdateButtons()
{
    const int selected = static_cast<int>(GetSelectedRows().size());
    const bool hasRows = GetDataRowCount() > 0;
    const bool hasRegions = Mat().GetRegionCount() > 0;
    const int tab = GetTab();
    add_->setEnabled(hasRegions);
    // A split works on one range and therefore needs exactly one row.
    split_->setEnabled(selected == 1);
    endFaces_->setEnabled(selected > 0);
    properties_->setEnabled(selected > 0);
    selectAtScreen_->setEnabled(hasRows);
    selectMulti_->setEnabled(hasRegions && hasRows);
    delete_->setEnabled(selected > 0);
    deleteAtScreen_->setEnabled(hasRows);
    deleteMulti_->setEnabled(hasRegions && hasRows);
    clear_->setEnabled(hasRows);
    selectAll_->setEnabled(hasRows);
    // The strip commands exist for mats only, and on the tab of general areas, from which a scan
    // takes its boundary.
    const bool stripsShown = IsMat() && tab == 0;
    stripToggle_->setVisible(stripsShown);
    stripToggle_->setEnabled(selected > 0);
    scan_->setVisible(stripsShown);
    // Needs one row as the boundary, the strip mode switched on and no strips yet.
    scan_->setEnabled(selected == 1 && stripToggle_->isChecked() && !HasStrips());
    rescan_->setVisible(IsMat() && tab == 3);
}

// --- The host -------------------------------------------------------------------------------------

void CRbFootSlabSub2Dlg::AddSelectionTo(UcEntList& list) const
{
    UcCadLink& link = GetCadLink();
    const double pickSize = GetPickSize(link);
    for (const int row : GetSelectedRows()) {
        const RbShopPoly* area = AreaAt(row);
        if (!area)
            continue;
        list.AddPolyline(area->GetRangeVertices(RangeAt(row)), false, kSelectionColor);
        // Only general areas have their directions drawn; for other kinds the outline of the range
        // is all.
        if (area->areaKind == AreaKind::General)
            area->DrawDirections(list, pickSize);
    }
}

int CRbFootSlabSub2Dlg::GetPlatesWhich() const
{
    return QoFSlab::kPagePlates;
}

std::vector<PointList> CRbFootSlabSub2Dlg::CollectSelection() const
{
    std::vector<PointList> outlines;
    for (const int row : GetSelectedRows()) {
        if (const RbShopPoly* area = AreaAt(row))
            outlines.push_back(area->GetRangeVertices(RangeAt(row)));
    }
    return outlines;
}

std::vector<std::pair<QString, int>> CRbFootSlabSub2Dlg::GetExtraAddItems() const
{
    std::vector<std::pair<QString, int>> items;
    // Offered while the mat has no rebar area of whatever kind, not just while the current tab is
    // empty.
    if (Rebar().rebarAreas.empty()) {
        items.emplace_back(u"#"_s, 0);
        items.emplace_back(u"전체부재 경계영역 ..."_s, WholeOutline);
    }
    if (GetTab() != 0) {
        items.emplace_back(u"#"_s, 0);
        items.emplace_back(u"2P Box영역 입력"_s, TwoPointBox);
        items.emplace_back(u"3P Box영역 입력"_s, ThreePointBox);
        items.emplace_back(u"기준면 => 상대면 선택"_s, FacePair);
    }
    return items;
}

// On success the new area is selected with all its ranges; on failure the grid and its selection
// stay as they are.
bool CRbFootSlabSub2Dlg::CreateArea(PointSpan polygon)
{
    const RbShopPoly* area = CreateRebarArea(Rebar(), polygon, GetTab(), SheetOwner());
    if (area)
        Fill(area, -1);
    return area != nullptr;
}

bool CRbFootSlabSub2Dlg::PickAndSelect(int mode)
{
    UcCadLink& link = GetCadLink();
    // The areas must be drawn before the pick, since they are what the user picks from.
    DrawPickable(Rebar().rebarAreas, SetRbShopPolyXData, mode);
    const std::vector<RbShopPoly*> picked =
        Rebar().PickRebarAreas(link, KindOfTab(GetTab()), mode, kPickTolerance);
    if (picked.empty())
        return false;
    // A picked area selects the rows of all its ranges. An empty pick has already returned and
    // leaves the selection alone.
    SelectRowsWhere([&](int row) { return std::ranges::find(picked, AreaAt(row)) != picked.end(); });
    return true;
}

// --- Properties and end faces ---------------------------------------------------------------------

void CRbFootSlabSub2Dlg::EditProperties()
{
    const std::vector<RbShopPoly*> areas = SelectedAreas();
    if (areas.empty())
        return;
    // The sheet edits this merged copy, so cancelling it leaves the areas untouched.
    RbShopPoly buffer;
    for (std::size_t i = 0; i < areas.size(); ++i)
        MergeArea(buffer, *areas[i], i == 0);
    EnableHost(false);
    if (EditRebarAreaProperties(Rebar(), buffer,
                                {.owner = SheetOwner(), .beside = IsSheetBeside(), .dx = kSheetDx, .dy = kSheetDy})) {
        // Only fields that hold a definite value are written, so areas that differed in a field
        // left alone still differ afterwards.
        for (RbShopPoly* area : areas)
            ApplyArea(buffer, *area);
        // Rewrites every row, not just the selected ones: an area can have further rows outside
        // the selection that show its mark as well.
        for (int row = grid_->GetFixedRowCount(); row < grid_->GetRowCount(); ++row)
            WriteRow(row);
        Window().SetModified(true);
        ShowSelection(true, true);
    }
    EnableHost(true);
}

void CRbFootSlabSub2Dlg::EditEndFaces()
{
    const std::vector<int> rows = GetSelectedRows();
    // Checks all rows before the dialog opens. The range must exist on the bottom and on the top
    // face, and a single row that fails stops the command, so no selection is edited in part.
    for (const int row : rows) {
        const RbShopPoly* area = AreaAt(row);
        if (!area || !area->Bottom().IsValidIndex(RangeAt(row)) || !area->Top().IsValidIndex(RangeAt(row)))
            return;
    }
    if (rows.empty())
        return;
    EnableHost(false);
    // Made once the window's controls are off, which it would otherwise be among.
    CRbShopEdgeDlg dialog(&Window());
    dialog.SetPosition(mapToGlobal(QPoint(width() + kBesideGap, 0)));
    // As with the properties, the first range sets the values and the others are merged into them.
    for (std::size_t i = 0; i < rows.size(); ++i)
        dialog.MergeFromArea(*AreaAt(rows[i]), RangeAt(rows[i]), i == 0);
    if (dialog.exec() == QDialog::Accepted) {
        for (const int row : rows) {
            dialog.ApplyToArea(*AreaAt(row), RangeAt(row));
            WriteRow(row);
        }
        Window().SetModified(true);
        ShowSelection(true, true);
    }
    EnableHost(true);
}

// --- Splitting ------------------------------------------------------------------------------------

void CRbFootSlabSub2Dlg::SplitRange()
{
    const std::vector<int> rows = GetSelectedRows();
    UcCadLink& link = GetCadLink();
    if (rows.size() != 1 || !AreaAt(rows.front()) || !link.CheckLink(false))
        return;
    RbShopPoly& area = *AreaAt(rows.front());
    const int rangeIndex = RangeAt(rows.front());
    // From here each way out must switch the controls on again, which the branches below do before
    // they show a message or return.
    EnableHost(false);
    const double pickSize = GetPickSize(link);
    const PointReply start = GetPointKeywords(link, {.prompt = GetMessageText(Message::PickStartPoint)}, {});
    if (!start.point) {
        EnableHost(true);
        return;
    }
    OutlinePreview marker(link);
    marker.DrawCrossMarker(*start.point, kSelectionColor);
    const std::optional<int> a = FindVertexNear(area, *start.point, pickSize);
    // The start must be a vertex of the selected range itself. A vertex of another range, or a
    // point on an edge, goes on to the offer of a new vertex.
    if (!a || !area.GetOffsetInRange(rangeIndex, *a)) {
        EnableHost(true);
        OfferMiddleVertex(area, *start.point, pickSize);
        return;
    }
    const PointReply end = GetPointKeywords(link, {.prompt = GetMessageText(Message::PickEndPoint)}, {});
    EnableHost(true);
    if (!end.point)
        return;
    const std::optional<int> b = FindVertexNear(area, *end.point, pickSize);
    // Both a missed vertex and a pair that the range cannot be split at end as no value and give
    // the same warning.
    const std::optional<int> middle = b ? area.SplitRange(rangeIndex, *a, *b) : std::nullopt;
    if (!middle) {
        ShowWarning(GetMessageText(Message::InvalidPoint));
        return;
    }
    // Refills the grid, as the area now has different ranges, and selects the one whose index the
    // split returned.
    Fill(&area, *middle);
    Window().SetModified(true);
    DrawSelectionInCad(true);
}

void CRbFootSlabSub2Dlg::OfferMiddleVertex(RbShopPoly& area, const UcPoint& point, double pickSize)
{
    const bool onEdge = area.IsOnOutlineSegment(point, pickSize);
    // Allowed only while the area has a single bottom range, because the ranges are set anew after
    // the insertion and an earlier split would be lost.
    if (!onEdge || area.Bottom().GetCount() != 1) {
        ShowWarning(GetMessageText(Message::InvalidPoint));
        return;
    }
    // No to the question leaves the pick as wrong as any other.
    if (!AskYesNo(GetMessageText(Message::AskAddMiddlePoint))) {
        ShowWarning(GetMessageText(Message::InvalidPoint));
        return;
    }
    // The point goes into a copy, so an insertion that fails leaves the area's outline as it was.
    XBoundPoly outline = area.outline;
    if (!outline.InsertPointOnOutline(point, kInsertTolerance))
        return;
    // The ranges refer to vertices by index and the new vertex shifts these, so they must be
    // rebuilt with the outline. General areas take them from the mat's boundary, strips from their
    // own number of vertices, such as 4 for an outline of 6 points less one already counted out.
    area.outline = outline;
    if (GetTab() == 0)
        area.SetRangesFromBoundary(Mat().outline.points);
    else
        area.SetRangesAuto(outline.points.GetCount() - 1);
    Fill(&area, -1);
    Window().SetModified(true);
    DrawSelectionInCad(true);
}

// --- Deleting -------------------------------------------------------------------------------------

void CRbFootSlabSub2Dlg::DeleteSelected()
{
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty())
        return;
    // An area can only go as a whole. If it has three ranges and two of its rows are selected, 3
    // differs from 2 and the deletion is refused.
    int ranges = 0;
    for (const RbShopPoly* area : SelectedAreas())
        ranges += area->Bottom().GetCount();
    if (ranges != static_cast<int>(rows.size())) {
        ShowWarning(GetMessageText(Message::CannotDeletePartOfBoundary));
        return;
    }
    if (!AskYesNo(GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The areas are collected once before the loop, so removing one does not disturb the walk or
    // read the rows that still hold its address.
    for (RbShopPoly* area : SelectedAreas())
        Rebar().RemoveRebarArea(area);
    Fill(nullptr, -1);
    grid_->SelectRow(-1, false);
    Window().SetModified(true);
    ShowSelection(true, true);
    UpdateButtons();
    FocusCad();
}

void CRbFootSlabSub2Dlg::ClearAreas()
{
    clear_->setEnabled(false);
    // Selects all rows before the question, so the user sees what would go. An empty grid is not
    // asked about.
    SelectAllRows();
    if (GetDataRowCount() > 0 && !AskYesNo(GetMessageText(Message::DeleteAllData))) {
        UpdateButtons();
        return;
    }
    const int tab = GetTab();
    // The first tab clears the strips along with the general areas; the other tabs clear their own
    // kind only.
    if (tab == 0) {
        Rebar().ClearRebarAreas();
    } else {
        std::erase_if(Rebar().rebarAreas, [tab](const auto& area) { return area->areaKind == KindOfTab(tab); });
    }
    Fill(nullptr, -1);
    ShowSelection(true, true);
    Window().SetModified(true);
    // With the last strip gone the strip mode ends too, and ShowTabs brings the page back to the
    // first tab.
    if (stripToggle_->isChecked() && !HasStrips()) {
        stripToggle_->setChecked(false);
        ShowTabs(false);
    }
    UpdateButtons();
    FocusCad();
}

// --- Column strips --------------------------------------------------------------------------------

void CRbFootSlabSub2Dlg::ShowTabs(bool show)
{
    tabs_->setVisible(show);
    if (!show)
        tabs_->setCurrentIndex(0);
    // The button stays pressed while strips exist, even if the tabs are being hidden.
    stripToggle_->setChecked(show || HasStrips());
}

void CRbFootSlabSub2Dlg::ToggleColumnStrips()
{
    setFocus();
    // The click has already flipped the button, so an unchecked state here means that the user
    // wants the strips off.
    if (!stripToggle_->isChecked() && HasStrips() && AreTabsShown()) {
        // The strips keep their tabs.
        stripToggle_->setChecked(true);
        return;
    }
    ShowTabs(stripToggle_->isChecked());
    UpdateButtons();
    FocusCad();
}

void CRbFootSlabSub2Dlg::ScanColumnStrips()
{
    const std::vector<int> rows = GetSelectedRows();
    RbShopPoly* scanned = rows.size() == 1 ? AreaAt(rows.front()) : nullptr;
    if (!scanned)
        return;
    // The picks of the layers must meet the plan's lines, not the marks of the areas drawn over them.
    Window().EraseTemporary();
    // The dialog keeps its settings between the picks, and the scan runs after the host calls back.
    auto dialog = std::make_shared<CRbMRowScanDlg>();
    dialog->SetPosition(mapToGlobal(QPoint(width() + kBesideGap, 0)));
    EnableHost(false);
    int result = dialog->exec();
    // Each pick closes the dialog with its own result code, takes the layer from the drawing and
    // opens the same dialog again, until it is confirmed or cancelled.
    while (result == CRbMRowScanDlg::kPickStripLayer || result == CRbMRowScanDlg::kPickColumnLayer) {
        dialog->PickLayerColor(result);
        result = dialog->exec();
    }
    EnableHost(true);
    if (result != QDialog::Accepted)
        return;
    // The boundary is captured as a plain pointer, so the area must still exist when the host runs
    // this.
    Window().RunInHost([this, dialog, scanned] {
        ColumnStripScan& scan = dialog->Scan();
        // Gathers the strips and crossings whose inner point lies in the scanned area or on its
        // edge; general areas are never replaced. They are removed in a second loop, since
        // removing them here would change the list being walked.
        std::vector<const RbShopPoly*> existing;
        for (const auto& area : Rebar().rebarAreas) {
            if (area->areaKind != AreaKind::General &&
                scanned->TestPoint(area->GetInnerPoint(true), kInsideTolerance) != PointLocation::Outside)
                existing.push_back(area.get());
        }
        if (!existing.empty()) {
            // A refusal ends the command before the scan, with the old strips still in place.
            if (!AskYesNo(GetMessageText(Message::AskReplaceColumnStrip)))
                return;
            for (const RbShopPoly* area : existing)
                Rebar().RemoveRebarArea(area);
        }
        UcCadLink& link = GetCadLink();
        scan.Run(link, *scanned);
        UcEntList drawn;
        drawn.current.layer = kTemporaryLayer;
        for (std::unique_ptr<RbShopPoly>& made : scan.results) {
            // The mark follows from the scan, but the directions are those of the scanned area, so
            // strips and field bars run alike.
            made->typeMark = scan.GetMarkOfArea(*made);
            made->angleLx = scanned->angleLx;
            made->angleLy = scanned->angleLy;
            // Must come before the move below, which leaves this pointer empty.
            drawn.AddPolyline(made->GetRangeVertices(0), false, kSelectionColor);
            Rebar().rebarAreas.push_back(std::move(made));
        }
        // The entries are empty after the moves; the areas themselves now belong to the rebar
        // object.
        scan.results.clear();
        DrawEntList(link, drawn);
        Window().SetModified(true);
        UpdateButtons();
    });
}

void CRbFootSlabSub2Dlg::RescanCrossings()
{
    if (!AskYesNo(GetMessageText(Message::RescanCrossingRegions)))
        return;
    Rebar().RescanCrossingAreas();
    // A changed set of areas is a change of the mat that a close must not drop.
    Window().SetModified(true);
    // The rescan may have replaced areas, so the rows and the addresses in them are built anew.
    Fill(nullptr, -1);
    ShowSelection(true, true);
}

void RegisterMatRebarAreasPage()
{
    RegisterMatWindowPage(MatPage::RebarAreas,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub2Dlg(window); });
}

} // namespace kestrane
