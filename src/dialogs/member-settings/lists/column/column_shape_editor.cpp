/*
 * Edits the section of an odd-shaped column: the bars of each face, the hoops and ties, and the
 * surface bars. All changes go to copy_, and Validate writes them to the caller's type. The three
 * grids are views of copy_, refilled after a change, while filling_ keeps those writes from being
 * taken as edits. Steps that pick from the drawing run through InCad, which hides the dialog
 * meanwhile. Such picks need the outline as it stands in the drawing, and fences and added
 * stirrups also need a bar size, so both are asked for first.
 */
#include "dialogs/member-settings/lists/column/column_shape_editor.h"

#include "dialogs/member-settings/lists/column/column_added_bar_dialog.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"
#include "dialogs/member-settings/lists/column/column_outline_pick.h"
#include "dialogs/member-settings/lists/column/column_stirrup_shape.h"
#include "dialogs/pickers/shape_pictures.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/column_edge_bars.h"
#include "schedule/column_pictures.h"
#include "schedule/column_polygon_items.h"
#include "schedule/column_ties.h"
#include "settings/std_bar_type_table.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <array>
#include <set>

namespace kestrane {
namespace {

// The distance of one press of an arrow button, both for rows of bars and for stirrups.
constexpr int kMoveStep = 10;
constexpr int kButtonMargin = 9;
/// The part of a count cell at its right end that opens the cell's menu.
constexpr int kButtonWidth = 20;
// The dimensions A to D. Column D is special for hoops of five or more segments, where it stands
// for the last one.
constexpr int kDimensionColumns = 4;
const QColor kLockedBack(0xEE, 0xEE, 0xEE);
const QString kCountCaption = u"점철근 개수입력"_s;
const QString kBarSizeCaption = u"점철근 크기"_s;

// The column kFirstDimension is 2, so grid column c stands for segment c - 1, and column 3 is
// segment 2.
enum StirrupColumn { kNumberColumn, kTypeColumn, kFirstDimension };
/// An added bar shows one button over the dimensions A to C.
constexpr int kAddedBarLastColumn = kFirstDimension + 2;
const QString kAddedBarText = u"덧살 보강근"_s;

constexpr int kSettleMilliseconds = 100;
/// As a position code: at the left edge, half way down.
constexpr int kLeftMiddle = 4;

/// The menu of "스터럽 추가": group titles, then the picks, each with its item.
struct AddMenuEntry {
    QStringView text;
    // An entry without a pick is a group title and cannot be chosen.
    std::optional<StirrupPick> pick;
    // Entries marked so are left out when the section allows no cap hoop.
    bool capHoops = false;
};
constexpr AddMenuEntry kAddMenu[] = {
    {u"=== 메인후프  ======="},
    {u" 폐쇄형 형상 추가", StirrupPick::MainHoopBox},
    {u" 폴리곤 형상 추가", StirrupPick::MainHoopPolygon},
    {u" PolyLine 직접 선택해서 추가 ", StirrupPick::MainHoopPicked},
    {u"=== 캡후프  =========", {}, true},
    {u" 폐쇄형 형상 추가", StirrupPick::CapHoopBox, true},
    {u" PolyLine 직접 선택해서 추가 ", StirrupPick::CapHoopPicked, true},
    {u"=== 보강근 ========="},
    {u" 일자형 보강근 추가", StirrupPick::StraightDrawn},
    {u" PolyLine 직접 선택해서 추가 ", StirrupPick::StraightPicked},
};

// Keeps handling window events for at least the settle time. Handlers of this dialog can run
// inside it, so the caller's data must be in order before the call.
void LetWindowsSettle()
{
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < kSettleMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMilliseconds);
}

/// What a fence may cross: the bars' dots, drawn as circles, donuts or blocks.
const EntKinds kBarKinds = {EntKind::Circle, EntKind::LwPolyline, EntKind::Polyline, EntKind::Insert};

// A face without bars in a row shows an empty cell, not a 0.
QString CountText(int count)
{
    return count > 0 ? QString::number(count) : QString();
}

// Offers 5, 10, 15 and so on up to 100. A measured size need not be among them.
QStringList BarSizeEntries()
{
    QStringList sizes;
    for (int size = 5; size <= 100; size += 5)
        sizes << QString::number(size);
    return sizes;
}

} // namespace

// Works on a copy of the type. A null type is allowed: the copy then starts as a general section,
// and there is nothing to write back to. The grids stay without data until OnInitDialog.
CSetMbColumnPolyDlg::CSetMbColumnPolyDlg(MbColumnType* type, const StdSettingsDB& settings, QWidget* parent)
    : FormDialog(u"기둥형상 정의"_s, parent), target_(type), settings_(settings), tabs_(Make<QTabBar>("shapeTabs")),
      panes_(Make<QStackedWidget>("shapePanes")), mainGrid_(Make<KtGridCtrl>("mainBarGrid")),
      stirrupGrid_(Make<KtGridCtrl>("stirrupGrid")), sideGrid_(Make<KtGridCtrl>("sideBarGrid")),
      preview_(Make<KtDrawRect>("preview")), outline_(MakeButton("defineOutline", u"외곽선 정의"_s)),
      measure_(MakeButton("measureBars", u"점철근 인식"_s)), continuous_(MakeButton("fenceBars", u"점철근 설정"_s)),
      deleteBars_(MakeButton("deleteBars", u"점철근 삭제"_s)), size_(MakeList("barSize", BarSizeEntries())),
      total_(MakeLabel("total")), addStirrup_(MakeButton("addStirrup", u"스터럽 추가"_s)),
      deleteStirrups_(MakeButton("deleteStirrups", u"스터럽 삭제"_s)), shape_(MakeButton("stirrupShape", {})),
      moveLabel_(MakeLabel("moveLabel", u"위치조정"_s)),
      moveMode_(MakeList("moveMode", {u"평행"_s, u"시점"_s, u"끝점"_s, u"방향"_s})),
      originMode_(MakeList("originMode", {u"원점"_s})),
      up_(MakeButton("moveUp", u"▲"_s)), down_(MakeButton("moveDown", u"▼"_s))
{
    if (type)
        copy_ = *type;
    else
        copy_.shape = SectionKind::General;
    for (const QString& tab : {u"주배근 정보"_s, u"스터럽 상세"_s, u"표면근"_s})
        tabs_->addTab(tab);
    panes_->addWidget(MakeMainBarPane());
    panes_->addWidget(MakeStirrupPane());
    panes_->addWidget(MakeSidePane());
    preview_->setMinimumSize(320, 320);
    SetContent(Row({Column({tabs_, Grow(panes_), Row({up_, down_, Stretch()})}), Grow(preview_)}));
    // Connected only after the tabs and panes exist, because adding the first tab to a QTabBar
    // already emits currentChanged.
    connect(tabs_, &QTabBar::currentChanged, this, &CSetMbColumnPolyDlg::OnTabChanged);
    connect(up_, &QPushButton::clicked, this, [this] { Move(1); });
    connect(down_, &QPushButton::clicked, this, [this] { Move(-1); });
}

QWidget* CSetMbColumnPolyDlg::MakeMainBarPane()
{
    mainGrid_->CreateGrid({{LabelText("Face"), 35}, {u"1열"_s, 48}, {u"2열"_s, 48}, {u"3열"_s, 48}});
    mainGrid_->setMinimumSize(35 + 3 * 48 + 24, 220);
    // Single cells are selected, since a cell names both a face and a row of bars, which is what
    // moving, deleting and fences work on.
    mainGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    auto* pane = new QWidget;
    pane->setLayout(Column({Row({outline_, measure_}), Row({continuous_, deleteBars_}),
                            Row({kBarSizeCaption, size_, total_, Stretch()}), Grow(mainGrid_)}));
    connect(outline_, &QPushButton::clicked, this, [this] { InCad([this] { DefineOutline(); }); });
    // The outline is checked before the dialog hides, so the warning appears over a visible
    // window.
    connect(measure_, &QPushButton::clicked, this, [this] {
        if (NeedsOutline())
            InCad([this] { MeasureBarSize(); });
    });
    connect(continuous_, &QPushButton::clicked, this, &CSetMbColumnPolyDlg::ShowContinuousMenu);
    connect(deleteBars_, &QPushButton::clicked, this, &CSetMbColumnPolyDlg::DeletePointBars);
    connect(size_, &QComboBox::activated, this, &CSetMbColumnPolyDlg::OnSizeChosen);
    connect(mainGrid_, &GridView::CellClicked, this, &CSetMbColumnPolyDlg::OnMainCellClicked);
    connect(mainGrid_, &GridView::CellDoubleClicked, this, [this](int row, int col) {
        if (row >= 1 && col >= 1)
            AskBarCount(row - 1, col - 1);
    });
    connect(mainGrid_, &GridView::SelectionChanged, this, &CSetMbColumnPolyDlg::RefreshStates);
    connect(mainGrid_, &GridView::DeletePressed, this, &CSetMbColumnPolyDlg::DeletePointBars);
    return pane;
}

// Builds the stirrup grid, whose line n stands for item n - 1 of copy_.barItems. The grid as a
// whole is editable; FillStirrupRow locks the cells that are not.
QWidget* CSetMbColumnPolyDlg::MakeStirrupPane()
{
    stirrupGrid_->CreateGrid({{u"No"_s, 30}, {u"타입"_s, 85}, {u"A"_s, 43}, {u"B"_s, 43}, {u"C"_s, 43},
                              {u"D"_s, 43}});
    stirrupGrid_->SetEditable(true);
    stirrupGrid_->setMinimumSize(30 + 85 + 4 * 43 + 24, 220);
    auto* pane = new QWidget;
    shape_->setToolTip(u"스터럽 형상"_s);
    shape_->setIconSize(kStirrupPictureSize);
    shape_->setFixedSize(kStirrupPictureSize + QSize(8, 8));
    pane->setLayout(Column({Grow(stirrupGrid_),
                            Row({shape_, Column({addStirrup_, deleteStirrups_, Stretch()}), Stretch()}),
                            Row({moveLabel_, moveMode_, originMode_, Stretch()})}));
    connect(addStirrup_, &QPushButton::clicked, this, &CSetMbColumnPolyDlg::ShowAddMenu);
    connect(shape_, &QPushButton::clicked, this, &CSetMbColumnPolyDlg::ChooseStirrupShape);
    connect(stirrupGrid_, &GridView::CellEdited, this, &CSetMbColumnPolyDlg::OnStirrupEdited);
    connect(stirrupGrid_, &GridView::CellClicked, this, &CSetMbColumnPolyDlg::OnStirrupCellClicked);
    connect(deleteStirrups_, &QPushButton::clicked, this, &CSetMbColumnPolyDlg::DeleteStirrups);
    connect(stirrupGrid_, &GridView::DeletePressed, this, &CSetMbColumnPolyDlg::DeleteStirrups);
    connect(stirrupGrid_, &GridView::SelectionChanged, this, &CSetMbColumnPolyDlg::RefreshStates);
    return pane;
}

// Builds the grid of surface bar counts. Only the middle column takes input; FillSideRow locks the
// other two.
QWidget* CSetMbColumnPolyDlg::MakeSidePane()
{
    sideGrid_->CreateGrid({{LabelText("Face"), 35}, {u"개수"_s, 60}, {QString(), 100}});
    sideGrid_->SetEditable(true);
    // A count below 0 is taken as none.
    sideGrid_->SetColumnNumberRule(1, MayBeEmpty(number_rules::kAnyWhole));
    sideGrid_->StretchColumnToFit();
    sideGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    sideGrid_->setMinimumSize(35 + 60 + 100 + 24, 220);
    auto* pane = new QWidget;
    pane->setLayout(Column({Grow(sideGrid_)}));
    connect(sideGrid_, &GridView::CellEdited, this, &CSetMbColumnPolyDlg::OnSideEdited);
    connect(sideGrid_, &GridView::SelectionChanged, this, &CSetMbColumnPolyDlg::RefreshStates);
    return pane;
}

// Fills the grids before the first refresh, which reads their selection.
void CSetMbColumnPolyDlg::OnInitDialog()
{
    // Beside the drawing, so that the section stays in sight while it is picked.
    PlaceWindowBeside(GetOwnerRect(*this), *this, kLeftMiddle);
    FillGrids();
    SelectTab(kMainBarTab);
    // Called directly because a tab bar emits nothing when the chosen tab is already the current
    // one.
    OnTabChanged(kMainBarTab);
}

// The one place where the caller's type is changed. Until then the edits exist only in copy_.
bool CSetMbColumnPolyDlg::Validate()
{
    if (target_)
        *target_ = copy_;
    return true;
}

void CSetMbColumnPolyDlg::resizeEvent(QResizeEvent* event)
{
    // The picture is drawn to the size of the preview, so it is made anew after a change of size.
    FormDialog::resizeEvent(event);
    RedrawPreview();
}

void CSetMbColumnPolyDlg::SelectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

// Surface bars have nothing to move, so their tab hides the arrows.
void CSetMbColumnPolyDlg::OnTabChanged(int tab)
{
    panes_->setCurrentIndex(tab);
    up_->setVisible(tab != kSideBarTab);
    down_->setVisible(tab != kSideBarTab);
    RefreshStates();
}

// Rebuilds the three grids from copy_ after a change of faces or stirrups. RefreshStates does
// nothing while filling_ is set, so callers refresh or redraw afterwards.
void CSetMbColumnPolyDlg::FillGrids()
{
    filling_ = true;
    const int faces = copy_.GetSideCount();
    for (KtGridCtrl* grid : {mainGrid_, sideGrid_}) {
        grid->DeleteNonFixedRows();
        // One line more than there are faces, for the heading: six faces need seven lines.
        grid->SetRowCount(faces + 1);
    }
    for (int face = 0; face < faces; ++face) {
        FillMainRow(face);
        FillSideRow(face);
    }
    stirrupGrid_->DeleteNonFixedRows();
    stirrupGrid_->SetRowCount(copy_.barItems.GetCount() + 1);
    for (int row = 1; row <= copy_.barItems.GetCount(); ++row)
        FillStirrupRow(row);
    // The first stirrup is selected, so whoever wants another selection must set it after this
    // call.
    if (copy_.barItems.GetCount() > 0)
        stirrupGrid_->SelectRow(1);
    filling_ = false;
}

// Shows the bars of one face, counted from 0, with a menu button in each count cell. Column 1
// holds bar row 0.
void CSetMbColumnPolyDlg::FillMainRow(int face)
{
    const int row = face + 1;
    mainGrid_->PutText(row, 0, QString::number(row));
    for (int bars = 0; bars < kColumnRowCount; ++bars) {
        mainGrid_->PutText(row, bars + 1, CountText(copy_.GetBarCount(face, false, bars)));
        mainGrid_->SetCellButton(row, bars + 1);
        mainGrid_->SetCellMargin(row, bars + 1, kButtonMargin);
    }
}

// Shows the count of one face; unlike the main bars, none is shown as 0.
void CSetMbColumnPolyDlg::FillSideRow(int face)
{
    const int row = face + 1;
    sideGrid_->PutText(row, 0, QString::number(row));
    sideGrid_->PutText(row, 1, QString::number(copy_.GetSurfaceCount(face)));
    sideGrid_->SetCellEditable(row, 0, false, kLockedBack);
    sideGrid_->SetCellEditable(row, 2, false, kLockedBack);
}

// Shows one stirrup, with row counted from 1. Callers that must not trigger OnStirrupEdited set
// filling_ around it.
void CSetMbColumnPolyDlg::FillStirrupRow(int row)
{
    const SectionBarItem& item = copy_.barItems[row - 1];
    const int dimensions = item.segments.GetCount();
    // Segments can be stored with a negative length; the grid shows the length without its sign,
    // and nothing for a segment that the bar does not have.
    const auto dimension = [&](int segment) {
        return segment <= dimensions ? QString::number(std::abs(item.GetSegment(segment))) : QString();
    };
    // A hoop of six segments shows 1, 2, 3 and 6, while a tie of six shows 1, 2, 3 and 4.
    // OnStirrupEdited repeats this choice, so the two must change together.
    const int last = item.IsHoop() && dimensions >= 5 ? dimensions : 4;
    const QStringList texts{QString::number(row), item.GetBarName(MemberKind::Column), dimension(1), dimension(2),
                            dimensions >= 3 ? dimension(3) : QString(), dimension(last)};
    for (int col = 0; col < texts.size(); ++col) {
        stirrupGrid_->PutText(row, col, texts[col]);
        // A and B can be edited even when empty, so a bar of one segment can be given a second. C
        // and D only change what is there.
        const bool editable = col >= kFirstDimension && (col < kFirstDimension + 2 || !texts[col].isEmpty());
        stirrupGrid_->SetCellEditable(row, col, editable, kLockedBack);
    }
    // Comes after the loop because it replaces the text and the editing rule that the loop gave
    // the first dimension cell.
    if (GetAddedBar(copy_, row - 1)) {
        stirrupGrid_->PutText(row, kFirstDimension, kAddedBarText);
        stirrupGrid_->MergeCellRange(row, kFirstDimension, row, kAddedBarLastColumn);
        stirrupGrid_->SetCellEditable(row, kFirstDimension, false, kLockedBack);
        stirrupGrid_->SetCellButton(row, kFirstDimension);
    }
}

// A, B and C are merged for an added bar, so a click in any of the three columns counts, but the
// button itself belongs to the first.
void CSetMbColumnPolyDlg::OnStirrupCellClicked(int row, int col)
{
    if (row < 1 || col < kFirstDimension || col > kAddedBarLastColumn ||
        !stirrupGrid_->TakeCellButtonPress(row, kFirstDimension))
        return;
    EditAddedBar(row - 1);
}

// Edits length and spacing of an added bar. Items that are no added bar are passed over. The row
// needs no refill, as it shows a fixed text instead of these values.
void CSetMbColumnPolyDlg::EditAddedBar(int item)
{
    const std::optional<UBarAnchor> bar = GetAddedBar(copy_, item);
    if (!bar)
        return;
    // Beside the grid, so that the row stays in sight.
    const QPoint beside = stirrupGrid_->mapToGlobal(QPoint(stirrupGrid_->width(), 0));
    CSetMbColumnUMainDlg dialog(bar->legLength, bar->value, beside, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetAddedBar(copy_, item, dialog.GetLength(), dialog.GetSpacing());
    RedrawPreview();
}

// Stores a typed dimension. Text that is no whole number above 0 is dropped, and refilling the row
// puts the stored length back in the cell.
void CSetMbColumnPolyDlg::OnStirrupEdited(int row, int col)
{
    if (filling_ || row < 1 || row > copy_.barItems.GetCount() || col < kFirstDimension)
        return;
    SectionBarItem& item = copy_.barItems[row - 1];
    const int dimensions = item.segments.GetCount();
    const int segment = col - kFirstDimension + 1;
    // Undoes the column choice of FillStirrupRow: column 5 is segment 4, but for a hoop of six
    // segments the length goes to segment 6.
    const int stored = segment == kDimensionColumns && item.IsHoop() && dimensions >= 5 ? dimensions : segment;
    bool number = false;
    const int value = stirrupGrid_->GetItemText(row, col).trimmed().toInt(&number);
    // The user's lengths are stored positive, so that a rebuild keeps them.
    if (number && value > 0 && stored <= std::max(dimensions, 2))
        item.SetSegment(stored, value);
    // Writing the cells again must not come back here as a further edit.
    filling_ = true;
    FillStirrupRow(row);
    filling_ = false;
    RedrawPreview();
}

// Gives the selected cells as grid row and column, both from 1, without headings. The set sorts
// them by row and removes duplicates.
std::vector<std::pair<int, int>> CSetMbColumnPolyDlg::SelectedCells(const KtGridCtrl* grid) const
{
    std::set<std::pair<int, int>> cells;
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) {
        if (index.row() >= 1 && index.column() >= 1)
            cells.insert({index.row(), index.column()});
    }
    return {cells.begin(), cells.end()};
}

// Gives the selected stirrups as item indexes from 0, in rising order. Rows past the end of the
// list are skipped, which matters while the grid still shows items already removed.
std::vector<int> CSetMbColumnPolyDlg::SelectedStirrups() const
{
    std::vector<int> items;
    for (const int row : stirrupGrid_->GetSelectedRows()) {
        if (row >= 1 && row <= copy_.barItems.GetCount())
            items.push_back(row - 1);
    }
    std::ranges::sort(items);
    return items;
}

// Checks the outline as it stands in the drawing, not the one in copy_: a type may have a complete
// shape and still lack the place that picks are compared with. At least three points are needed.
bool CSetMbColumnPolyDlg::NeedsOutline()
{
    if (outlinePoints.GetCount() > 2)
        return true;
    ShowWarning(this, kProgramCaption, FormatMessageText(Message::RunNamed, outline_->text()));
    return false;
}

bool CSetMbColumnPolyDlg::NeedsBarSize()
{
    if (barSize > 0)
        return true;
    MessageBox(GetCadLink(), FormatMessageText(Message::RunNamed, measure_->text()));
    return false;
}

// Runs a step that talks to the host, with the dialog hidden so that it does not cover the
// drawing. If the link check fails, the step does not run.
void CSetMbColumnPolyDlg::InCad(std::function<void()> step)
{
    if (!GetCadLink().CheckLink())
        return;
    RunInCadContext(this, [this, step = std::move(step)] {
        // The step can wait long for the user, and the dialog may be destroyed meanwhile. The
        // guarded pointer tells, and then no member may be touched.
        QPointer<CSetMbColumnPolyDlg> self = this;
        hide();
        step();
        if (!self)
            return;
        show();
        // Showing the dialog can take the focus, so it is given to the host after that.
        FocusCad(GetCadLink());
    });
}

// Takes a new outline along with the bars and ties drawn in it. After a cancel or a refusal the
// former outline points and bar size stay.
void CSetMbColumnPolyDlg::DefineOutline()
{
    const std::optional<PickedColumnOutline> picked =
        DefineOutlineFromCad(GetCadLink(), copy_, settings_, barSize);
    if (!picked)
        return;
    outlinePoints = picked->points;
    barSize = picked->barSize;
    // The pick may have changed the faces, counts and stirrups of copy_, so all grids are rebuilt
    // and not only the main bars.
    FillGrids();
    RefreshStates();
}

// Takes the bar size from picked dots. With nothing picked, or the box cancelled, the old size
// stays.
void CSetMbColumnPolyDlg::MeasureBarSize()
{
    const PointList bars = PickSpotBars(GetCadLink(), false);
    if (bars.IsEmpty())
        return;
    // The size of the first bar picked is offered; a size typed over it is the one taken.
    CSetDlg box(InputMode::Text, kBarSizeCaption, QString::number(bars[0].z, 'f', 1), this);
    box.number = number_rules::kLength;
    if (box.exec() != QDialog::Accepted)
        return;
    barSize = ParseDouble(box.value);
    RefreshStates();
}

void CSetMbColumnPolyDlg::OnSizeChosen()
{
    barSize = size_->currentText().toDouble();
    RedrawPreview();
}

// Assigns bars to one row of bars over several faces. The title has the id 0, and ids 1 to 3 stand
// for bar rows 0 to 2.
void CSetMbColumnPolyDlg::ShowContinuousMenu()
{
    if (!NeedsOutline())
        return;
    const int chosen = ShowPopupMenu(this,
                                     {u"=== 점철근 연속설정 ===="_s, u"1열 점철근 연속설정"_s, u"2열 점철근 연속설정"_s,
                                      u"3열 점철근 연속설정"_s},
                                     {0, 1, 2, 3});
    // The bar size is asked for only after a real choice, so closing the menu brings no message.
    if (chosen >= 1 && NeedsBarSize())
        InCad([this, row = chosen - 1] { AssignByFence(true, row); });
}

// Opens the menu of a count cell when its button was pressed. Dragging a fence needs the outline
// and the bar size, while typing a count needs neither.
void CSetMbColumnPolyDlg::OnMainCellClicked(int row, int col)
{
    if (row < 1 || col < 1 || !mainGrid_->TakeCellButtonPress(row, col))
        return;
    const int chosen = ShowPopupMenu(this, {u"=== 주근설정 ===="_s, u"점철근 드래그"_s, u"개수 입력"_s}, {0, 1, 2});
    if (chosen == 1 && NeedsOutline() && NeedsBarSize())
        InCad([this, col] { AssignByFence(false, col - 1); });
    else if (chosen == 2)
        AskBarCount(row - 1, col - 1);
}

// Sets a count by hand. The range starts at 1, so a row of bars is emptied through
// DeletePointBars, not by entering 0.
void CSetMbColumnPolyDlg::AskBarCount(int face, int row)
{
    if (face < 0 || face >= copy_.GetSideCount() || row < 0 || row >= kColumnRowCount)
        return;
    const std::optional<int> count = AskNumberInRange(this, kCountCaption, {}, 1, 1000);
    if (!count)
        return;
    copy_.SetBarCount(face, *count, row);
    FillMainRow(face);
    RedrawPreview();
}

// Sets the bars of a face from those that a fence crosses in the drawing. In continuous mode it
// goes on fence after fence and finds the face for each; otherwise it takes one fence for the
// selected face.
void CSetMbColumnPolyDlg::AssignByFence(bool continuous, int row)
{
    UcCadLink& link = GetCadLink();
    std::optional<int> face;
    // With no cell or several cells selected there is no single face to assign to.
    if (const auto cells = SelectedCells(mainGrid_); cells.size() == 1)
        face = cells.front().first - 1;
    if (!continuous && !face) {
        MessageBox(link, GetMessageText(Message::SelectRebarFaceFirst));
        return;
    }
    // Bars already taken stay highlighted until the end, so the user sees in the drawing what is
    // done.
    EntIdList lit;
    for (;;) {
        const std::optional<FenceLine> fence = PickFenceLine(link, kBarKinds);
        if (!fence)
            break;
        std::optional<UcEntList> ents = ReadEnts(link, fence->crossed);
        if (!ents)
            break;
        // An empty result means that the fence was matched to no edge; in continuous mode the next
        // fence is then asked for.
        const std::optional<int> edge = SetEdgePositionsFromPicks(copy_, row, continuous ? std::nullopt : face,
                                                                  fence->line, *ents, outlinePoints);
        if (edge) {
            EntIdList ids;
            for (const UcEnt& ent : *ents)
                ids.push_back(ent.handle);
            HighlightEnts(link, ids, HighlightMode::On);
            for (const UcEntId& id : ids)
                lit.Add(id);
            FillMainRow(*edge);
            // Selects the cell just filled before the redraw, because the preview marks the
            // selected cells.
            mainGrid_->ClickCell(*edge + 1, row + 1);
            RedrawPreview();
        }
        if (!continuous)
            break;
    }
    // Reached on each way out of the loop, including a failed read, so no highlight from this run
    // is left behind.
    if (!lit.IsEmpty())
        HighlightEnts(link, lit, HighlightMode::Off);
    RefreshStates();
}

// Empties the selected cells after a question. Afterwards the states are refreshed, which also
// redraws the picture and the total.
void CSetMbColumnPolyDlg::DeletePointBars()
{
    const auto cells = SelectedCells(mainGrid_);
    if (cells.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    for (const auto& [row, col] : cells) {
        if (col > kColumnRowCount || row > copy_.GetSideCount())
            continue;
        // The bar row comes first here and the face second, the other way round from the grid's
        // row and column.
        RemoveEdgeBars(copy_, col - 1, row - 1);
        FillMainRow(row - 1);
    }
    RefreshStates();
}

// Deletes the selected stirrups after a question; on the main bar tab the request goes to
// DeletePointBars instead.
void CSetMbColumnPolyDlg::DeleteStirrups()
{
    if (tabs_->currentIndex() == kMainBarTab) {
        DeletePointBars();
        return;
    }
    const std::vector<int> items = SelectedStirrups();
    if (items.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Removed from the back, so that the remaining indexes stay right: with items 1 and 3 chosen,
    // taking 1 first would turn item 3 into item 2.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        copy_.barItems.RemoveAt(*item);
    LetWindowsSettle();
    FillGrids();
    // An index from 0 used as a row from 1 is the row above the first one deleted: after deleting
    // rows 3 and 4, row 2 is selected. Deleting row 1 selects row 1 again.
    stirrupGrid_->SelectRow(std::max(1, items.front()));
    RefreshStates();
}

// Builds the menu from kAddMenu and keeps the offered picks beside it, since the entries vary with
// the section.
void CSetMbColumnPolyDlg::ShowAddMenu()
{
    if (!NeedsOutline() || !NeedsBarSize())
        return;
    QStringList items;
    QList<int> ids;
    std::vector<StirrupPick> picks;
    const bool caps = AllowsCapHoop(copy_);
    for (const AddMenuEntry& entry : kAddMenu) {
        if (entry.capHoops && !caps)
            continue;
        items << entry.text.toString();
        if (entry.pick) {
            picks.push_back(*entry.pick);
            // A pick's id is its place among the picks offered, counted from 1. The straight bar
            // drawn by hand is 6 with cap hoops in the menu and 4 without them.
            ids << static_cast<int>(picks.size());
        } else {
            // Titles get negative ids, the first one -101, so they can never pass the range check
            // below.
            ids << -static_cast<int>(items.size()) - 100;
        }
    }
    const int chosen = ShowPopupMenu(this, items, ids, addStirrup_->mapToGlobal(addStirrup_->rect().center()));
    if (chosen >= 1 && chosen <= static_cast<int>(picks.size()))
        InCad([this, pick = picks[static_cast<std::size_t>(chosen - 1)]] { AddStirrup(pick); });
}

// Adds a stirrup from the drawing and selects what is new. The count and the place of the first
// main hoop are noted beforehand, because the new item can shift the others.
void CSetMbColumnPolyDlg::AddStirrup(StirrupPick pick)
{
    const int before = copy_.barItems.GetCount();
    // Gives the item count when there is no main hoop, so the result is then one past the last
    // item.
    const auto firstMain = [this] {
        for (int i = 0; i < copy_.barItems.GetCount(); ++i)
            if (copy_.barItems[i].letter == bar_letter::kMain)
                return i;
        return copy_.barItems.GetCount();
    };
    const int firstMainBefore = firstMain();
    const std::optional<int> added =
        AddStirrupFromDrawing(GetCadLink(), copy_, settings_, outlinePoints, barSize, pick);
    if (!added || *added <= 0)
        return;
    // The new rows must exist before they can be selected.
    FillGrids();
    if (IsHoopPick(pick)) {
        // Hoops stand before the ties: the new one is among the hoops from the first main hoop on.
        int last = firstMainBefore;
        while (last + 1 < copy_.barItems.GetCount() && copy_.barItems[last + 1].IsHoop())
            ++last;
        SelectStirrupRows(std::min(firstMainBefore, copy_.barItems.GetCount() - 1) + 1, last + 1);
    } else {
        // Ties are added at the end: three items before and five after select rows 4 and 5.
        SelectStirrupRows(before + 1, copy_.barItems.GetCount());
    }
    SelectTab(kStirrupTab);
    // Needed even after SelectTab, which triggers no refresh when the stirrup tab was already
    // open.
    RefreshStates();
}

// Replaces the selection with the rows from first to last, both included. If last is below first,
// the selection is only cleared.
void CSetMbColumnPolyDlg::SelectStirrupRows(int first, int last)
{
    stirrupGrid_->SelectRow(kAllRows, false);
    for (int row = first; row <= last; ++row)
        stirrupGrid_->SelectRow(row, true, true);
    if (last >= first)
        stirrupGrid_->EnsureVisible(last, kNumberColumn);
}

void CSetMbColumnPolyDlg::ChooseStirrupShape()
{
    const std::vector<int> items = SelectedStirrups();
    // The namespace is named because this method hides the free function of the same name.
    if (!kestrane::ChooseStirrupShape(*shape_, copy_, settings_, items))
        return;
    filling_ = true;
    for (const int i : items)
        if (i < copy_.barItems.GetCount())
            FillStirrupRow(i + 1);
    filling_ = false;
    RefreshStates();
}

// Moves the selection by one step, up with 1 and down with -1: a row of bars on the main bar tab,
// otherwise the selected stirrups.
void CSetMbColumnPolyDlg::Move(int direction)
{
    const int step = direction * kMoveStep;
    if (tabs_->currentIndex() == kMainBarTab) {
        const auto cells = SelectedCells(mainGrid_);
        // The offsets of the bar rows are kept in the first stirrup item, so without a hoop there
        // they cannot be moved.
        if (cells.size() != 1 || copy_.barItems.IsEmpty() || !copy_.barItems[0].IsHoop())
            return;
        const auto [row, col] = cells.front();
        SectionBarItem& hoop = copy_.barItems[0];
        const int offset = GetEdgeOffsetEntry(hoop, row - 1, col - 1) + step;
        // A step that would end below 0 is dropped, not cut to 0: an offset of 10 goes down to 0,
        // and one of 5 stays at 5.
        if (offset < 0)
            return;
        SetEdgeOffsetEntry(hoop, row - 1, col - 1, offset);
    } else {
        // The list index is used directly as the enum value, so the entries of moveMode_ must keep
        // the order of TieShift.
        const auto mode = static_cast<TieShift>(moveMode_->currentIndex());
        for (const int item : SelectedStirrups()) {
            ShiftItem(copy_, settings_, copy_.barItems[item], step, mode);
            FillStirrupRow(item + 1);
        }
        ShowStirrupPicture();
    }
    RedrawPreview();
}

// Stores the surface bar count of one face. A negative entry such as -3 is stored as 0, and the
// refilled row shows that.
void CSetMbColumnPolyDlg::OnSideEdited(int row, int col)
{
    if (filling_ || col != 1 || row < 1 || row > copy_.GetSideCount())
        return;
    const int count = std::max(0, ParseInt(sideGrid_->GetItemText(row, col)));
    copy_.SetSurfaceCount(row - 1, count);
    filling_ = true;
    FillSideRow(row - 1);
    filling_ = false;
    RedrawPreview();
}

// Brings the buttons, the size list and the pictures in line with the selection and ends with a
// redraw. It is skipped during filling, when rows and items do not match yet.
void CSetMbColumnPolyDlg::RefreshStates()
{
    if (filling_)
        return;
    // A size that is not in the list, such as 22.5, leaves the list without a choice, but barSize
    // keeps it.
    size_->setCurrentIndex(barSize > 0 ? size_->findText(QString::number(barSize)) : -1);
    const int tab = tabs_->currentIndex();
    bool movable = false;
    if (tab == kMainBarTab) {
        const auto cells = SelectedCells(mainGrid_);
        // Only the second and third rows of bars can be moved, and only one cell at a time.
        movable = cells.size() == 1 && cells.front().second >= 2;
    } else if (tab == kStirrupTab) {
        const int state = MoveState();
        movable = state != 0;
        moveLabel_->setEnabled(movable);
        moveMode_->setEnabled(movable);
        // A single hoop with hooks has just one way to move, so its own short list takes the place
        // of the general one.
        moveMode_->setVisible(state != 2);
        originMode_->setVisible(state == 2);
        ShowStirrupPicture();
    }
    up_->setEnabled(movable);
    down_->setEnabled(movable);
    RedrawPreview();
}

// Gives 0 for a selection that cannot be moved, 1 for ties only, and 2 for exactly one hoop with
// hooks. Hoops mixed with ties, several hoops, or a hoop without hooks give 0.
int CSetMbColumnPolyDlg::MoveState() const
{
    const std::vector<int> items = SelectedStirrups();
    if (items.empty())
        return 0;
    const auto isHoop = [this](int i) { return copy_.barItems[i].IsHoop(); };
    if (std::ranges::none_of(items, isHoop))
        return 1;
    const bool turns = items.size() == 1 && GetHoopHooks(copy_.barItems[items.front()]) != HoopHooks::None;
    return turns ? 2 : 0;
}

void CSetMbColumnPolyDlg::ShowStirrupPicture()
{
    ShowStirrupShape(*shape_, copy_, settings_, SelectedStirrups());
}

// Draws the section from copy_ anew and marks the selection of the open tab: stirrups by item
// index, bars by grid row and column from 1. The total is renewed here too, so a change that
// redraws needs no step of its own for it.
void CSetMbColumnPolyDlg::RedrawPreview()
{
    const int tab = tabs_->currentIndex();
    std::vector<int> items;
    std::vector<ColumnRowMark> rows;
    if (tab == kStirrupTab)
        items = SelectedStirrups();
    else if (tab == kMainBarTab) {
        for (const auto& [row, col] : SelectedCells(mainGrid_))
            rows.push_back({row, col});
    } else {
        for (const auto& [row, col] : SelectedCells(sideGrid_))
            rows.push_back({row, 1});
    }
    KtDrawLib& canvas = preview_->canvas;
    canvas.RemoveAll();
    DrawColumnPreview(canvas, preview_->rect(), copy_, settings_, items, rows);
    preview_->update();
    total_->setText(LabelText("(Total : %1 Ea)").arg(copy_.GetTotalBarCount()));
}

} // namespace kestrane
