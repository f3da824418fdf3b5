/*
 * Edits the openings of a wall and its three level lines, for girder, top and bottom, in four tabs
 * with one grid each. Each listed row carries the index of its item in the wall, and dialogs, cell
 * edits and the bar panel use it to write straight into the wall. After a change the host rebuilds
 * or redraws, the grid is filled again where rows may have moved, and the parent is told that
 * there is something to apply. The flag loading_ keeps the selection and tab handlers quiet while
 * grids are being filled, so code that fills a grid must refresh buttons and panel itself
 * afterwards.
 */
#include "members/wall/ui/wall_elevation_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_opening_bars_panel.h"
#include "members/wall/ui/wall_opening_dialog.h"
#include "members/wall/ui/wall_prompts.h"
#include "members/wall/ui/wall_step_dialog.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/step_aside.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The values are positions in the column lists that the constructor gives to CreateGrid. Column 0
// is the number column in both kinds of grid and also carries the item index of the row.
enum StepColumn : int { kNumberColumn, kPlaceColumn, kDistanceColumn, kHeightColumn };
enum OpeningColumn : int { kOpeningDistance = 1, kOpeningBase = 2, kOpeningTop = 3 };

/// What a typed cell may hold: an opening's distance and levels in whole millimetres, a step's distance and
/// height change in millimetres, each either way from its datum.
void SetNumberColumns(GridView& grid, bool openings)
{
    if (openings) {
        for (const int col : {kOpeningDistance, kOpeningBase, kOpeningTop})
            grid.SetColumnNumberRule(col, Whole(number_rules::kLevel));
        return;
    }
    grid.SetColumnNumberRule(kDistanceColumn, number_rules::kLevel);
    grid.SetColumnNumberRule(kHeightColumn, number_rules::kOffset);
}
const QSize kPicturePixels(220, 140);
/// The face offset is rounded as a length is.
constexpr double kOffsetRounding = 0.05;
// Indexed by tab minus one, since the openings tab comes first: tab 2, the top steps, takes entry
// 1, "Top".
const std::array<QString, 3> kPlaces{u"Girder"_s, u"Top"_s, u"Bottom"_s};

// Gives -1 for a row without an index, such as the header. Callers that edit look the result up
// and test what they get before using it.
int RowData(const KtGridCtrl& grid, int row)
{
    const QVariant data = grid.GetItemData(row, kNumberColumn);
    return data.isValid() ? data.toInt() : -1;
}

} // namespace

CRbWallSub22Dlg::CRbWallSub22Dlg(WallDetailHost& host, QWidget* parent)
    : WallTabPage(host, parent), tabs_(Make<QTabBar>("tabs")), stack_(Make<QStackedWidget>("grids")),
      panel_(Make<CRbWallSubCrxDlg>("openingBars")), picture_(MakePicture("linePicture")),
      add_(MakeButton("add", LabelText("Add"))), delete_(MakeButton("delete", LabelText("Delete"))),
      modify_(MakeButton("modify", LabelText("Modify")))
{
    // One index serves for everything: the grid's name, its place in grids_, its page in the stack
    // and its tab. These names, the tab texts below and the tab constants must therefore stay in
    // the same order.
    const char* names[kTabCount] = {"openings", "girderLine", "topSteps", "bottomSteps"};
    for (int i = 0; i < kTabCount; ++i) {
        auto* grid = Make<KtGridCtrl>(names[i]);
        if (i == kOpeningsTab)
            grid->CreateGrid({{u"No"_s, 32},
                              {LabelText("Distance"), 72},
                              {LabelText("Base Ht"), 70},
                              {LabelText("Height"), 70}});
        else
            grid->CreateGrid({{u"No"_s, 32},
                              {LabelText("Place"), 72},
                              {LabelText("Distance"), 70},
                              {LabelText("Height"), 70}});
        grid->SetEditable(true);
        SetNumberColumns(*grid, i == kOpeningsTab);
        grid->ShowGridScrollBar(Qt::Horizontal, false);
        grid->ShowGridScrollBar(Qt::Vertical, true);
        grids_[i] = grid;
        stack_->addWidget(grid);
        // Filling a grid selects its first row, which would otherwise refresh the panel and
        // preview from a grid that is only partly filled.
        connect(grid, &GridView::SelectionChanged, this, [this] {
            if (!loading_) {
                UpdateButtons();
                UpdateOpeningPanel();
            }
        });
        connect(grid, &GridView::CellEdited, this, &CRbWallSub22Dlg::OnCellEdited);
        connect(grid, &GridView::DeletePressed, this, &CRbWallSub22Dlg::OnDelete);
        connect(grid, &GridView::CellDoubleClicked, this, &CRbWallSub22Dlg::OnModify);
    }
    for (const QString& text : {u"개구부"_s, u"보하단선"_s, u"상부단차"_s, u"하부단차"_s})
        tabs_->addTab(text);
    picture_->setFixedSize(kPicturePixels);
    setLayout(Row({Grow(Column({tabs_, Grow(stack_), Row({add_, delete_, modify_, Stretch()})})),
                   Column({panel_, picture_, Stretch()})}));
    // Connected after the tabs were added, because QTabBar already reports a current tab when it
    // gets its first one.
    connect(tabs_, &QTabBar::currentChanged, this, &CRbWallSub22Dlg::OnTabChanged);
    connect(panel_, &CRbWallSubCrxDlg::Changed, this, &CRbWallSub22Dlg::ApplyOpeningBars);
    connect(add_, &QPushButton::clicked, this, &CRbWallSub22Dlg::OnAdd);
    connect(delete_, &QPushButton::clicked, this, &CRbWallSub22Dlg::OnDelete);
    connect(modify_, &QPushButton::clicked, this, &CRbWallSub22Dlg::OnModify);
}

// Valid only with a wall present and for the three line tabs; callers handle the openings tab
// before they come here. The reference is to the wall's own list, so a change through it takes
// effect at once, even though the method is const.
LevelMarkList& CRbWallSub22Dlg::Marks(int tab) const
{
    return Wall()->levelMarks[static_cast<std::size_t>(LineOfTab(tab))];
}

// Shows the wall again and keeps the tab that the user was on. loading_ is held over
// setCurrentIndex, so OnTabChanged does nothing and ShowTab is called directly; panel and buttons
// are then brought up to date once at the end.
void CRbWallSub22Dlg::Reload(bool)
{
    if (!Wall())
        return;
    loading_ = true;
    FillGrids(-1);
    tabs_->setCurrentIndex(currentTab_);
    ShowTab(currentTab_);
    loading_ = false;
    UpdateOpeningPanel();
    UpdateButtons();
}

// Shows the bar panel for openings and the line picture for the other tabs, never both. It does
// not set currentTab_, which UpdateButtons reads at the end, so the caller must have set it
// before.
void CRbWallSub22Dlg::ShowTab(int tab)
{
    stack_->setCurrentIndex(tab);
    panel_->setVisible(tab == kOpeningsTab);
    picture_->setVisible(tab != kOpeningsTab);
    if (tab != kOpeningsTab)
        picture_->setPixmap(DrawWallLevelLinePicture(LineOfTab(tab), kPicturePixels));
    UpdateButtons();
}

// Fills one tab's grid, or all four for -1.
void CRbWallSub22Dlg::FillGrids(int tab)
{
    // The former value is put back at the end instead of false, because Reload calls this with the
    // flag already set and still needs it afterwards.
    const bool loading = std::exchange(loading_, true);
    for (int i = 0; i < kTabCount; ++i) {
        if (tab != -1 && tab != i)
            continue;
        if (i == kOpeningsTab)
            FillOpenings();
        else
            FillSteps(i);
    }
    loading_ = loading;
}

// The wall's junctions also include ones that are not openings, so a row's place says nothing
// about its index. With an opening, another junction and an opening, rows 1 and 2 carry the
// indices 0 and 2. The last column shows the top level and not the height above the base: an
// opening 1200 high with its base at 900 has 2100 there.
void CRbWallSub22Dlg::FillOpenings()
{
    KtGridCtrl& grid = *grids_[kOpeningsTab];
    grid.DeleteNonFixedRows();
    const RbWall& wall = *Wall();
    for (int i = 0; i < wall.junctions.GetCount(); ++i) {
        const WallJunction& opening = wall.junctions[i];
        if (!opening.IsOpening())
            continue;
        const int row = grid.AppendRow({QString::number(grid.GetRowCount()), FormatZoneNumber(opening.start),
                                        FormatZoneNumber(opening.junctionParam1),
                                        FormatZoneNumber(opening.junctionParam2)});
        grid.SetItemData(row, kNumberColumn, i);
        grid.SetCellEditable(row, kNumberColumn, false, kWallReadOnlyCell);
    }
    if (grid.GetRowCount() <= grid.GetFixedRowCount()) {
        // No opening: the panel shows the bars that a new window gets.
        WallJunctionBars defaults;
        panel_->ShowOpeningBars(0, defaults, false);
    }
    grid.SelectRow(kAllRows, false);
    if (grid.GetRowCount() > 1)
        grid.SelectRow(1);
}

// Unlike the openings, the points are listed without gaps, so the point with index i is in row i +
// 1; OnAdd and MovePoint rely on this to select a point. An empty list or one with a single point
// gives no rows.
void CRbWallSub22Dlg::FillSteps(int tab)
{
    KtGridCtrl& grid = *grids_[tab];
    grid.DeleteNonFixedRows();
    const LevelMarkList& marks = Marks(tab);
    const RbWall& wall = *Wall();
    // The last point closes the line at the wall's end and is not listed.
    for (int i = 0; i + 1 < marks.GetCount(); ++i) {
        const int row = grid.AppendRow({QString::number(i + 1), kPlaces[static_cast<std::size_t>(tab - 1)],
                                        FormatZoneNumber(marks[i].station), FormatZoneNumber(marks[i].b)});
        grid.SetItemData(row, kNumberColumn, i);
        grid.SetCellEditable(row, kNumberColumn, false, kWallReadOnlyCell);
        grid.SetCellEditable(row, kPlaceColumn, false, kWallReadOnlyCell);
        // The point at the wall's start stays there.
        if (marks[i].station == 0)
            grid.SetCellEditable(row, kDistanceColumn, false, kWallReadOnlyCell);
        // The height of the girder line can be typed only while the wall has a positive
        // upperBeamDepth.
        if (tab == kGirderTab && wall.upperBeamDepth <= 0)
            grid.SetCellEditable(row, kHeightColumn, false, kWallReadOnlyCell);
    }
    grid.SelectRow(kAllRows, false);
    if (grid.GetRowCount() > 1)
        grid.SelectRow(1);
}

// Makes `row` the only selected row and scrolls to it. The header row or a row past the end just
// clears the selection.
void CRbWallSub22Dlg::SelectRow(int row)
{
    KtGridCtrl& grid = Grid();
    grid.SelectRow(kAllRows, false);
    if (row > 0 && row < grid.GetRowCount()) {
        grid.SelectRow(row);
        grid.EnsureVisible(row, kNumberColumn);
    }
}

// The pointers lead into the wall's own junctions; use them before any junction is added or
// removed. Empty on the other tabs and without a wall.
std::vector<WallJunction*> CRbWallSub22Dlg::GetSelectedOpenings() const
{
    std::vector<WallJunction*> openings;
    RbWall* wall = Wall();
    if (!wall || currentTab_ != kOpeningsTab)
        return openings;
    const KtGridCtrl& grid = *grids_[kOpeningsTab];
    for (const int row : grid.GetSelectedRows()) {
        if (WallJunction* opening = wall->GetJunction(RowData(grid, row)))
            openings.push_back(opening);
    }
    return openings;
}

// Indices into the marks of the current line. The point at the wall's start is included, so code
// that deletes must leave it out itself.
std::vector<int> CRbWallSub22Dlg::GetSelectedSteps() const
{
    std::vector<int> steps;
    if (currentTab_ == kOpeningsTab || !Wall())
        return steps;
    const KtGridCtrl& grid = *grids_[currentTab_];
    for (const int row : grid.GetSelectedRows()) {
        if (const int index = RowData(grid, row); Marks(currentTab_).IsValidIndex(index))
            steps.push_back(index);
    }
    return steps;
}

// Three conditions must hold together: both faces are the same, there are no added bars at the
// bottom, and both splice codes are 0 unless the wall is in balcony mode. A spliceCode0 of 1 thus
// blocks an ordinary wall but not one in balcony mode. The wall must exist, which UpdateButtons
// tests first.
bool CRbWallSub22Dlg::CanAddOpening() const
{
    const RbWall& wall = *Wall();
    const bool lapped = wall.IsBalconyMode() || (wall.spliceCode1 == 0 && wall.spliceCode0 == 0);
    return wall.sameBothFaces != 0 && !wall.HasBottomAddedBars() && lapped;
}

void CRbWallSub22Dlg::UpdateButtons()
{
    const std::size_t selected = Grid().GetSelectedRows().size();
    if (currentTab_ == kOpeningsTab) {
        delete_->setEnabled(selected > 0);
        add_->setEnabled(Wall() && CanAddOpening());
    } else {
        const std::vector<int> steps = GetSelectedSteps();
        // The point at station 0 cannot be deleted, so selecting it alone leaves the button
        // disabled. With the points at 0 and 3000 selected the button works, and OnDelete takes
        // only the one at 3000.
        delete_->setEnabled(
            std::ranges::any_of(steps, [&](int i) { return Marks(currentTab_)[i].station != 0; }));
        add_->setEnabled(true);
    }
    modify_->setEnabled(selected == 1);
}

// Starts from the bars of the first selected opening and merges the others into them. The result
// is the door flag for the panel: 1 when all are doors, 0 when none is, -1 when they are mixed, so
// one door among three openings gives -1. With nothing selected it returns 0 and leaves `merged`
// untouched.
int CRbWallSub22Dlg::MergeSelectedBars(WallJunctionBars& merged) const
{
    const std::vector<WallJunction*> openings = GetSelectedOpenings();
    int doors = 0;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        if (i == 0)
            merged = openings[i]->bars;
        else
            merged.MergeForEdit(openings[i]->bars);
        doors += openings[i]->type == WallJunctionType::Door ? 1 : 0;
    }
    if (doors == 0)
        return 0;
    return doors == static_cast<int>(openings.size()) ? 1 : -1;
}

void CRbWallSub22Dlg::UpdateOpeningPanel()
{
    if (!Wall())
        return;
    // Redrawn before the tab is checked, because the selection on the line tabs also comes through
    // here.
    Host().RedrawPreview();
    if (currentTab_ != kOpeningsTab)
        return;
    WallJunctionBars merged;
    const int door = MergeSelectedBars(merged);
    const bool any = !GetSelectedOpenings().empty();
    if (any)
        panel_->ShowOpeningBars(door, merged, true);
    else
        panel_->ShowOpeningBars(0, WallJunctionBars{}, false);
    add_->setEnabled(CanAddOpening());
}

// Half the difference between the two skew ends, in whole millimetres: ends of 200 and 100 give
// 50. OnModify uses it to turn the stored start of an opening into the distance shown in the
// dialog and back.
int CRbWallSub22Dlg::GetFaceOffset() const
{
    RbWall& wall = *Wall();
    const double first = wall.GetSkewEnd(1, false).first;
    const double second = wall.GetSkewEnd(0, false).first;
    return RoundToInt((first - second) / 2, kOffsetRounding);
}

// Runs the dialog until it is accepted or given up. Asking for a pick closes it; the points are
// then picked in the drawing and a new dialog opens with the values typed so far, which a
// cancelled pick leaves as they were. `input` changes even when the result is false, so the caller
// must then discard it.
bool CRbWallSub22Dlg::RunOpeningDialog(WallOpeningInput& input)
{
    for (;;) {
        CRbWallOpenDlg dialog(this);
        dialog.values = input;
        const int result = dialog.exec();
        input = dialog.values;
        if (result == QDialog::Accepted)
            return true;
        if (result != kPickPointResult || !theCore)
            return false;
        // Lives until the end of this round, so it covers the pick and is gone before the dialog
        // opens again.
        const StepAside aside(this);
        if (const std::optional<PickedStations> picked = PickStations(theCore->GetLink(), *Wall(), true)) {
            input.pointDistance = picked->from;
            input.width = picked->length;
        }
    }
}

// Works in rounds like RunOpeningDialog, but a pick sets only the distance and the picked length
// is not used. `fixed` tells the dialog that the point must stay where it is.
bool CRbWallSub22Dlg::RunStepDialog(int& distance, int& height, bool fixed)
{
    for (;;) {
        CRbWallStepDlg dialog(this);
        dialog.pointDistance = distance;
        dialog.stepHeight = height;
        dialog.atTop = currentTab_ == kTopTab;
        dialog.pointFixed = fixed;
        const int result = dialog.exec();
        distance = dialog.pointDistance;
        height = dialog.stepHeight;
        if (result == QDialog::Accepted)
            return true;
        if (result != kPickPointResult || !theCore)
            return false;
        const StepAside aside(this);
        if (const std::optional<PickedStations> picked = PickStations(theCore->GetLink(), *Wall(), false))
            distance = picked->from;
    }
}

void CRbWallSub22Dlg::OnAdd()
{
    RbWall& wall = *Wall();
    if (currentTab_ == kOpeningsTab) {
        WallOpeningInput input;
        if (!RunOpeningDialog(input))
            return;
        // Junctions store levels and not heights: a window with its sill at 900 and a height of
        // 1200 runs from 900 to 2100, and a door 2100 high from 0 to 2100.
        const int base = input.isDoor ? 0 : input.sillHeight;
        const int index = wall.AddJunction(input.pointDistance, input.pointDistance + input.width, base,
                                           base + input.openingHeight, input.isDoor);
        Host().RebuildAll();
        FillGrids(kOpeningsTab);
        // The row is found by the junction index it carries, because junctions that are not
        // openings have no row.
        for (int row = 1; row < Grid().GetRowCount(); ++row) {
            if (RowData(Grid(), row) == index)
                SelectRow(row);
        }
    } else {
        int distance = 0;
        int height = CRbWallStepDlg::kDefaultStepHeight;
        if (!RunStepDialog(distance, height, false))
            return;
        const LevelMark& added = Marks(currentTab_).Insert(distance, 0, height);
        // The new point need not be the last one, so its place is asked for after the insertion;
        // the row is one further on because of the header.
        const int index = Marks(currentTab_).IndexOf(added);
        FillGrids(currentTab_);
        SelectRow(index + 1);
        Host().RebuildAll();
    }
    AfterEdit();
}

void CRbWallSub22Dlg::OnModify()
{
    const std::vector<int> rows = Grid().GetSelectedRows();
    if (rows.size() != 1)
        return;
    const int row = rows.front();
    RbWall& wall = *Wall();
    if (currentTab_ == kOpeningsTab) {
        WallJunction* opening = wall.GetJunction(RowData(Grid(), row));
        if (!opening)
            return;
        const int w = GetFaceOffset();
        const bool wasDoor = opening->type == WallJunctionType::Door;
        // The dialog shows the start less the face offset w. On the way back start and end get the
        // distance plus w, start0 and end0 the distance minus w. With w at 50 a start of 1050 is
        // shown as 1000; entering 1200 stores 1250 in start and 1150 in start0.
        WallOpeningInput input{.pointDistance = opening->start - w,
                               .width = opening->end - opening->start,
                               .sillHeight = opening->junctionParam1,
                               .openingHeight = opening->junctionParam2 - opening->junctionParam1,
                               .isDoor = wasDoor};
        if (!RunOpeningDialog(input))
            return;
        const int d = input.pointDistance;
        opening->start = d + w;
        opening->end = d + input.width + w;
        opening->start0 = d - w;
        opening->end0 = d + input.width - w;
        opening->junctionParam1 = input.isDoor ? 0 : input.sillHeight;
        opening->junctionParam2 = input.sillHeight + input.openingHeight;
        opening->type = input.isDoor ? WallJunctionType::Door : WallJunctionType::Window;
        // Changing between door and window discards the bars set so far and starts from the wall's
        // initial ones; an unchanged kind keeps them.
        if (input.isDoor != wasDoor) {
            // The bars of the other kind, on the sides that it has.
            opening->bars = wall.InitJunctionBars();
            for (int i = WallJunctionBars::kFirstSwitch; i <= WallJunctionBars::kLastSwitch; ++i)
                opening->bars.values[static_cast<std::size_t>(i)] = input.isDoor ? 0 : 1;
            wall.InitJunctionEndBars(*opening);
        }
        // Taken before the grid is filled again, so that the same opening can be selected
        // afterwards.
        const int index = RowData(Grid(), row);
        Host().RebuildAll();
        FillGrids(kOpeningsTab);
        for (int r = 1; r < Grid().GetRowCount(); ++r) {
            if (RowData(Grid(), r) == index)
                SelectRow(r);
        }
    } else {
        const int index = RowData(Grid(), row);
        LevelMarkList& marks = Marks(currentTab_);
        if (!marks.IsValidIndex(index))
            return;
        int distance = RoundToInt(marks[index].station);
        int height = RoundToInt(marks[index].b);
        // The first point is shown as fixed and goes back to 0 whatever distance the dialog
        // returns.
        const bool atStart = marks[index].station == 0;
        if (!RunStepDialog(distance, height, atStart))
            return;
        // The height must be set before the move: MovePoint copies it from the list and then
        // removes the entry, after which `index` may belong to another point.
        marks[index].b = height;
        MovePoint(currentTab_, index, atStart ? 0 : distance);
        Host().RebuildAll();
    }
    AfterEdit();
}

// Takes the point out and inserts it again instead of changing its station in place, so that the
// list decides its position. The values are copied before RemoveAt, and the new index is asked for
// because it may differ from the old one. The grid is filled again with the moved point selected.
void CRbWallSub22Dlg::MovePoint(int tab, int index, double station)
{
    LevelMarkList& marks = Marks(tab);
    const LevelMark moved{station, marks[index].a, marks[index].b};
    marks.RemoveAt(index);
    const LevelMark& placed = marks.Insert(moved.station, moved.a, moved.b);
    const int at = marks.IndexOf(placed);
    FillGrids(tab);
    SelectRow(at + 1);
}

void CRbWallSub22Dlg::OnCellEdited(int row, int col)
{
    // The grid is filled again: after its editor has closed.
    const QString text = Grid().GetItemText(row, col).trimmed();
    // Text and index are read now and captured by value, since rows and selection may have changed
    // by the time the timer fires. With the page as context, Qt drops the call if the page is
    // destroyed first.
    const int index = RowData(Grid(), row);
    QTimer::singleShot(0, this, [this, row, col, text, index] { ApplyCellEdit(row, col, text, index); });
}

void CRbWallSub22Dlg::ApplyCellEdit(int row, int col, const QString& text, int index)
{
    RbWall& wall = *Wall();
    if (currentTab_ == kOpeningsTab) {
        WallJunction* opening = wall.GetJunction(index);
        if (!opening)
            return;
        const int value = ParseInt(text);
        if (col == kOpeningDistance) {
            // All four stations move by the same amount, which keeps the width and the offset
            // between the faces. Typing 1200 over a start of 1000, with end 1900, start0 950 and
            // end0 1850, adds 200 to each and gives 1200, 2100, 1150 and 2050.
            const int delta = value - opening->start;
            opening->start += delta;
            opening->end += delta;
            opening->start0 += delta;
            opening->end0 += delta;
        } else if (col == kOpeningBase) {
            opening->junctionParam1 = value;
        } else if (col == kOpeningTop) {
            opening->junctionParam2 = value;
        }
    } else {
        LevelMarkList& marks = Marks(currentTab_);
        if (!marks.IsValidIndex(index))
            return;
        const double value = ParseDouble(text);
        // A distance typed for the point at the wall's start is ignored, matching its locked cell.
        if (col == kDistanceColumn && marks[index].station != 0) {
            MovePoint(currentTab_, index, value);
        } else if (col == kHeightColumn) {
            marks[index].b = value;
            // A new height does not move the row, so the grid is not filled again and the cell
            // gets its formatted text here. A new distance gets it through MovePoint.
            Grid().PutText(row, col, FormatZoneNumber(value));
        }
        UpdateButtons();
    }
    Host().RebuildAll();
    NotifyParentChanged();
}

void CRbWallSub22Dlg::OnDelete()
{
    RbWall& wall = *Wall();
    if (currentTab_ == kOpeningsTab) {
        std::vector<int> indices;
        for (const int row : Grid().GetSelectedRows()) {
            if (wall.GetJunction(RowData(Grid(), row)))
                indices.push_back(RowData(Grid(), row));
        }
        // With nothing left to delete the question is not asked.
        if (indices.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
            return;
        // Removed from the highest index down, so that the remaining indices still fit: for 1 and
        // 3, junction 3 goes first and junction 1 keeps its place.
        std::ranges::sort(indices);
        for (auto it = indices.rbegin(); it != indices.rend(); ++it)
            wall.RemoveJunction(*it);
        FillGrids(kOpeningsTab);
    } else {
        // RemoveLevelMark finds a point by line and station, so stations are collected instead of
        // indices. The point at 0 is left out without a message, even when it was selected with
        // others.
        std::vector<double> stations;
        for (const int index : GetSelectedSteps()) {
            if (Marks(currentTab_)[index].station != 0)
                stations.push_back(Marks(currentTab_)[index].station);
        }
        if (stations.empty() ||
            !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
            return;
        for (auto it = stations.rbegin(); it != stations.rend(); ++it)
            wall.RemoveLevelMark(static_cast<int>(LineOfTab(currentTab_)), *it);
        FillGrids(currentTab_);
    }
    // Filling the grid selected a row while the selection handler was off, so the buttons here and
    // the panel below are refreshed explicitly.
    UpdateButtons();
    NotifyParentChanged();
    Host().RebuildAll();
    UpdateOpeningPanel();
}

void CRbWallSub22Dlg::OnTabChanged(int tab)
{
    // QTabBar reports -1 when it has no current tab. During Reload the tab is set by code, and
    // Reload does the rest itself.
    if (tab < 0 || loading_)
        return;
    // Must come first, because the button and panel updates that follow read currentTab_.
    currentTab_ = tab;
    ShowTab(tab);
    UpdateOpeningPanel();
    Host().RedrawPreview();
}

// Common end of OnAdd and OnModify, called after the grid has its new rows and selection.
void CRbWallSub22Dlg::AfterEdit()
{
    UpdateButtons();
    UpdateOpeningPanel();
    NotifyParentChanged();
}

// Writes the panel's contents to all selected openings. `merged` is built again from their bars,
// the panel's entries are read over it, and the result is shown and then applied to each opening.
// The wrongly typed texts are saved before the panel is filled and put back after it; in another
// order they would be lost.
void CRbWallSub22Dlg::ApplyOpeningBars()
{
    RbWall* wall = Wall();
    if (!wall || currentTab_ != kOpeningsTab)
        return;
    const std::vector<WallJunction*> openings = GetSelectedOpenings();
    WallJunctionBars merged;
    MergeSelectedBars(merged);
    // A wrong length is not written over by the bars shown again, so that OK refuses it.
    const std::vector<TypedText> typed = WrongTypedTexts(panel_->NumberEdits());
    panel_->ReadOpeningBars(merged);
    const int door = panel_->GetDoorFlag();
    panel_->ShowOpeningBars(door, merged, !openings.empty());
    RestoreTypedTexts(typed);
    bool kindChanged = false;
    for (WallJunction* opening : openings) {
        const WallJunctionType kind = door == 1 ? WallJunctionType::Door : WallJunctionType::Window;
        // A flag of -1, a mixed selection, leaves the kind of each opening as it is, while the
        // bars are still applied to all of them.
        if ((door == 0 || door == 1) && opening->type != kind) {
            opening->type = kind;
            kindChanged = true;
        }
        opening->bars.ApplyEdit(merged);
    }
    // Done once after the loop, and only if a door became a window or the reverse; a change of
    // bars alone needs just the redraw below.
    if (kindChanged)
        wall->RefreshJunctionZones();
    Host().RedrawPreview();
    // The bars are the wall's: the sheet has a change to apply or to discard.
    NotifyParentChanged();
}

} // namespace kestrane
