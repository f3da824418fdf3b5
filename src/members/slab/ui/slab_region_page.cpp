/*
 * Lets the user recognise, draw, rename, band, move, reorder and delete the regions of the slab
 * being edited, and keeps the grid, the drawing in the host and the window's modified state in
 * step. Button handlers do the checks that need no host and pass the rest to RunInCad. Host
 * commands switch editing off with Disable, take their input, change the slab, then the rows and
 * the drawing, and call Enable; several then queue themselves again through Repeat. The areas left
 * by the scan stay in candidates_ between commands, for the drag. Rows hold region pointers, so a
 * row has to go no later than its region is last used.
 */
#include "members/slab/ui/slab_region_page.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "core/notices.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "geometry/angles.h"
#include "geometry/point_list.h"
#include "geometry/polygon.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/slab_type_lookup.h"
#include "members/slab/ui/slab_region_grid.h"
#include "members/slab/ui/slab_window.h"
#include "platform/program_language.h"
#include "schedule/member_schedules.h"
#include "schedule/slab_type.h"
#include "settings/std_settings_db.h"
#include "shop/slab/ui/zone_band_dialog.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/controls/button_face.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Areas found by the recognition within this of each other are one.
constexpr double kScanTolerance = 50.1;
/// How near a point, or a dragged line, must come to a region or a candidate area.
constexpr double kRegionTolerance = 10;
// Used to look for regions under a newly drawn outline. A hit leads to a question, not to a
// refusal.
constexpr double kOverlapTolerance = 1;
// Used to decide whether a picked polyline is closed; one that fails the test is passed over
// without a message.
constexpr double kClosingTolerance = 0.1;
/// The host's cursor for picking faces and outlines.
constexpr int kOutlineCursor = 545;
/// The host's input mode for a rectangle between faces (0) and for a polygon with arcs (1).
constexpr int kFaceMode = 0;
constexpr int kPolygonMode = 1;
/// A four-sided outline in polygon form: its corners and the first again.
constexpr int kFourSidedVertices = 5;
/// The notices of the core: a mark that the schedule does not hold, and a building without slab types.
constexpr int kUnknownMarkNotice = 1;
constexpr int kNoSlabTypesNotice = 3;
/// The prefix of a slab mark in the drawing.
const QString kSlabMarkPrefix = u"S"_s;
// UpdateControls appends the slab's own limit when it is not among these, so the list can grow at
// run time.
const QStringList kAngleLimits = {u"1.0"_s, u"2.0"_s, u"3.0"_s, u"4.0"_s, u"5.0"_s,
                                  u"6.0"_s, u"7.0"_s, u"8.0"_s, u"9.0"_s};
/// Shown in whole degrees, with one decimal.
constexpr double kAngleRounding = 0.05;
/// The slab type data opens beside the window, this many pixels above its top.
constexpr int kTypeDataRaise = 5;

// Fills the third column of the grid. A deck is shown as such whatever its type letter, and a
// region without a letter leaves the cell empty.
QString TypeColumn(const CSlabRegion& region)
{
    if (region.IsDeck())
        return u"DECK"_s;
    const char16_t letter = region.GetTypeLetter();
    return letter ? QString(QChar(letter)) : QString();
}

QPushButton* MakeArrowButton(const char* name, QStyle::StandardPixmap arrow)
{
    auto* button = MakeButton(name, {});
    button->setIcon(QApplication::style()->standardIcon(arrow));
    return button;
}

// Missing settings count as a building without slab types, so callers need no null check of their
// own.
bool BuildingHasSlabTypes()
{
    const StdSettingsDB* settings = GetSlabSettings();
    return settings && GetSchedules(*settings).slabs.GetCount() > 0;
}

// A deck with a polygon outline must have four sides. The closed form repeats the first corner, so
// four sides give 5 vertices; a triangle gives 4 and a five-sided outline 6, and both are bad. A
// deck whose outline is not a polygon passes.
bool IsBadDeck(const CSlabRegion& region)
{
    return region.IsDeck() && region.IsPolygonOutline() &&
           region.outline.first.vertices.GetCount() != kFourSidedVertices;
}

} // namespace

// Makes, lays out and connects the widgets. The scan frame and the grid share one growing column,
// and UpdateControls shows one of them at a time. The closing calls already read the slab through
// the window, so the window must have its slab before it makes this page.
CRb4SlabSub2Dlg::CRb4SlabSub2Dlg(CRb4SlabDlg& window, QWidget* parent)
    : SlabWindowPage(window, parent), faces_(std::make_unique<ButtonFaceCache>(ButtonFaceColors{
                                          palette().color(QPalette::Base), palette().color(QPalette::Button),
                                          QColor(0x2D, 0x50, 0x82), QColor(0x9B, 0xAF, 0xD2)})),
      grid_(new SlabRegionGrid(u"TYPE"_s, TypeColumn)), scanFrame_(Make<QFrame>("scanFrame")),
      scanCheck_(MakeCheck("scanMode", u"스캔 모드"_s)),
      autoScan_(Make<KtButtonST>("autoScan", u"영역 자동스캔 "_s)),
      scanNotes_({MakeLabel("note1", LabelText("* Note :")), MakeLabel("note2", u"생성된 보,기둥 부재를"_s),
                  MakeLabel("note3", u"자동 인식하여 영역을"_s), MakeLabel("note4", u"스캔 합니다."_s),
                  MakeLabel("angleNote1", u"* 같은 각으로"_s), MakeLabel("angleNote2", u"인식하는 한계값"_s),
                  MakeLabel("angleNote3", u"(a) ="_s)}),
      angleList_(MakeList("angleLimit", kAngleLimits)), fixedMarkCheck_(MakeCheck("useFixedMark", {})),
      fixedMarkEdit_(MakeEdit("fixedMark", 4)), multiDrag_(MakeButton("multiDrag", LabelText("Multi &Drag"))),
      addRect_(MakeButton("addRect", LabelText("&Add Rect"))),
      addPoly_(MakeButton("addPoly", LabelText("&Add Poly"))),
      addMulti_(MakeButton("addMulti", LabelText("&Add Multi"))),
      rename_(MakeButton("rename", LabelText("&Rename"))),
      renameAtScreen_(MakeButton("renameAtScreen", LabelText("Rename\n at screen"))),
      renameMulti_(MakeCheck("renameMulti", LabelText("multi"))),
      cutoffSides_(MakeButton("cutoffSides", u"구간대 \n재정의"_s)),
      cutoffValues_(MakeButton("cutoffValues", u"구간대 \nReset"_s)),
      direction_(MakeButton("direction", u"장방향\n재정의"_s)),
      delete_(MakeButton("delete", LabelText("&Delete"))), clear_(MakeButton("clear", LabelText("&Clear"))),
      deleteAtScreen_(MakeButton("deleteAtScreen", LabelText("Delete\n at screen"))),
      deleteMulti_(MakeCheck("deleteMulti", LabelText("multi"))),
      showMarks_(MakeButton("showMarks", u"부호확인"_s)), selectAll_(MakeButton("selectAll", u"전체선택"_s)),
      move_(MakeButton("move", u"객체이동"_s)), up_(MakeArrowButton("up", QStyle::SP_ArrowUp)),
      down_(MakeArrowButton("down", QStyle::SP_ArrowDown))
{
    setObjectName(u"regionPage"_s);
    grid_->setObjectName(u"regionGrid"_s);
    scanFrame_->setFrameShape(QFrame::Box);
    faces_->ApplyTo(*autoScan_);
    autoScan_->setMinimumHeight(2 * autoScan_->sizeHint().height());

    auto* scanColumn =
        Column({scanCheck_, autoScan_, scanNotes_[0], scanNotes_[1], scanNotes_[2], scanNotes_[3],
                scanNotes_[4], scanNotes_[5], Row({scanNotes_[6], angleList_}), Stretch()});
    scanFrame_->setLayout(scanColumn);
    setLayout(Row({Grow(Column({Grow(scanFrame_), Grow(grid_)})),
                   Column({Row({fixedMarkCheck_, fixedMarkEdit_}), multiDrag_, Row({addRect_, addPoly_}),
                           addMulti_, rename_, Row({renameAtScreen_, renameMulti_}), cutoffValues_,
                           cutoffSides_, direction_, delete_, clear_, Row({deleteAtScreen_, deleteMulti_}),
                           Stretch(), Row({up_, down_}), showMarks_, selectAll_, move_})}));

    // `clicked` comes from the user only, so the setChecked in UpdateControls does not lead back
    // here. The flag is only the wish for scan mode; IsScanMode also wants an empty slab.
    connect(scanCheck_, &QCheckBox::clicked, this, [this](bool on) {
        scanMode_ = on;
        ApplyModeLayout();
        UpdateControls();
        FocusCad();
    });
    connect(fixedMarkCheck_, &QCheckBox::clicked, this, [this](bool on) {
        // Keep the typed mark while the box still counts as on: UpdateControls blanks the field
        // once it is off, and puts this text back when the box is checked again.
        if (fixedMarkOn_)
            fixedMark_ = fixedMarkEdit_->text().trimmed();
        fixedMarkOn_ = on;
        UpdateControls();
    });
    connect(autoScan_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::AutoScan);
    connect(addRect_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::AddRect);
    connect(addPoly_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::AddPoly);
    connect(addMulti_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::AddMulti);
    connect(multiDrag_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::MultiDrag);
    connect(direction_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::SetMainDirection);
    connect(cutoffSides_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::SetSupportedSides);
    connect(cutoffValues_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::EditCutoffValues);
    connect(rename_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::Rename);
    connect(renameAtScreen_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::RenameAtScreen);
    connect(deleteAtScreen_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::DeleteAtScreen);
    connect(delete_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::ClearAll);
    connect(showMarks_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::ShowTypeMarks);
    connect(move_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::MoveSelected);
    connect(up_, &QPushButton::clicked, this, [this] { MoveInList(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveInList(1); });
    connect(selectAll_, &QPushButton::clicked, this, &CRb4SlabSub2Dlg::SelectAll);
    // The boxes are read when a pick command starts, so a click has nothing to store and only
    // gives the focus back to the host.
    for (QCheckBox* multi : {renameMulti_, deleteMulti_})
        connect(multi, &QCheckBox::clicked, this, [this] { FocusCad(); });
    // Qt may report a selection that the page made itself, and late. TakeSelectionChange filters
    // those out; without it they would highlight and sync the selection a second time.
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        if (grid_->TakeSelectionChange())
            OnSelectionChanged();
    });
    connect(grid_, &GridView::DeletePressed, this, &CRb4SlabSub2Dlg::DeleteSelected);
    connect(grid_, &GridView::CellDoubleClicked, this, &CRb4SlabSub2Dlg::ShowTypeData);
    // A click with a negative row clears the selection. The handler is called directly, because a
    // selection made through the grid's own methods does not count as a change for
    // TakeSelectionChange.
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row >= 0)
            return;
        grid_->ClearSelection();
        OnSelectionChanged();
    });
    ApplyModeLayout();
    UpdateControls();
}

// Defined here, where button_face.h is included, because destroying the owned ButtonFaceCache
// needs its full type.
CRb4SlabSub2Dlg::~CRb4SlabSub2Dlg() = default;

// Asked of the window on every call and not kept, so the page holds no reference that could fall
// behind the slab being edited.
Qo4Slab& CRb4SlabSub2Dlg::Slab() const
{
    return Window().EditSlab();
}

bool CRb4SlabSub2Dlg::IsScanMode() const
{
    // The first region added ends scan mode in effect while scanMode_ stays set, so deleting the
    // last region brings the scan view back without a click.
    return scanMode_ && Slab().IsEmpty();
}

// The steps in this page capture their data by value. Keep to that, so that a step does not depend
// on the caller's locals still being there when it runs.
void CRb4SlabSub2Dlg::RunInCad(std::function<void()> step)
{
    RunInCadContext(this, std::move(step));
}

// Hands the command to the link as a deferred one. A direct call would nest one level deeper for
// each region the user adds. Pass the methods that run inside the host, since the button handlers
// would wrap the work in RunInCad again.
void CRb4SlabSub2Dlg::Repeat(void (CRb4SlabSub2Dlg::*command)())
{
    UcCadLink& link = GetCadLink();
    link.DeferCommand(this, [this, command] { (this->*command)(); });
    FocusCad();
}

void CRb4SlabSub2Dlg::FocusCad()
{
    Window().FocusCad();
}

// Pair this with Enable on every way out of a command, cancelled input included; a return without
// it leaves editing switched off.
void CRb4SlabSub2Dlg::Disable()
{
    Window().EnableEditing(false);
}

void CRb4SlabSub2Dlg::Enable()
{
    Window().EnableEditing(true);
    // Which buttons apply depends on the selection and the candidates, which the window's switch
    // does not take into account, so they are worked out afresh.
    UpdateButtons();
}

// Filling and showing.

void CRb4SlabSub2Dlg::Refresh()
{
    // While this is false OnSelectionChanged returns at once, so the rows that Fill selects are
    // neither highlighted nor passed to the window before the page is up to date.
    gridFilled_ = false;
    grid_->Fill(Slab());
    if (Window().IsOverCad() && !Slab().IsEmpty()) {
        RunInCad([this] {
            Slab().Draw(GetCadLink());
            Window().NoteRegionsDrawn();
        });
    }
    UpdateControls();
    gridFilled_ = true;
}

// Gives rows to regions that are already in the slab's list; it adds nothing to the slab. The rows
// are made even when the window is not over the host, and only the drawing is left out then.
void CRb4SlabSub2Dlg::AddRows(const CSlabRegionPtrArray& regions, bool display)
{
    for (CSlabRegion* region : regions)
        grid_->AddRegionRow(region, true);
    if (!Window().IsOverCad() || regions.IsEmpty())
        return;
    RunInCad([this, regions, display] {
        UcCadLink& link = GetCadLink();
        // Draw before highlighting, so that ShowSelection finds the new regions in the drawing.
        Slab().Draw(link, regions);
        Window().NoteRegionsDrawn();
        if (display)
            ShowSelection(true);
    });
}

// Hiding the page leaves the highlight as it is; DropHighlight takes it away.
void CRb4SlabSub2Dlg::ShowPage(bool show)
{
    setVisible(show);
    if (show)
        ShowSelection(true);
}

void CRb4SlabSub2Dlg::ShowSelection(bool on)
{
    if (!Window().IsOverCad())
        return;
    RunInCad([this, on] {
        // The selection is read inside the step, so it is the one that holds when the step runs,
        // not when it was asked for.
        CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
        ShowRegionSelection(GetCadLink(), Slab(), selected, on, true);
    });
}

void CRb4SlabSub2Dlg::DropHighlight()
{
    if (!Window().IsOverCad())
        return;
    RunInCad([this] {
        UcCadLink& link = GetCadLink();
        // Goes by the regions that the slab reports as marked, not by the grid, so it does not
        // depend on which rows are selected now.
        CSlabRegionPtrArray shown;
        Slab().GetMarked(shown);
        shown.Highlight(link, false, kPlainSelectionWidth);
        shown.ShowMarks(link, false, kMarkTextHeight);
    });
}

void CRb4SlabSub2Dlg::SelectRegionRows(const CSlabRegionPtrArray& regions, bool display)
{
    // SelectRegions sends no signal, so the highlight and the buttons are updated here. Unlike
    // OnSelectionChanged, this does not pass the selection on to the window.
    grid_->SelectRegions(regions);
    if (display)
        ShowSelection(true);
    UpdateButtons();
}

// The path for selections made by the user in the grid: highlight them in the host, pass them to
// the window, then set the buttons. Selections made by the program go through SelectRegionRows or
// the grid itself.
void CRb4SlabSub2Dlg::OnSelectionChanged()
{
    if (!gridFilled_)
        return;
    ShowSelection(true);
    CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
    Window().SyncRegionSelection(selected);
    UpdateButtons();
    setFocus();
}

// Modes and buttons.

void CRb4SlabSub2Dlg::ApplyModeLayout()
{
    // The fixed mark and the drag work on scan candidates, so they show only in scan mode; adding
    // by polyline and resetting bands show only outside it.
    const bool scan = IsScanMode();
    for (QWidget* widget : std::initializer_list<QWidget*>{fixedMarkCheck_, fixedMarkEdit_, multiDrag_})
        widget->setVisible(scan);
    addMulti_->setVisible(!scan);
    cutoffValues_->setVisible(!scan);
}

void CRb4SlabSub2Dlg::UpdateControls()
{
    // In scan mode every direct child is disabled first, and what scanning needs is switched on
    // again afterwards. The widgets inside the scan frame are not direct children and get their
    // state separately. UpdateButtons has to come last, as it enables the drag and the fixed mark
    // when there are candidates.
    const bool scan = IsScanMode();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(!scan);
    scanFrame_->setEnabled(true);
    scanFrame_->setVisible(scan);
    grid_->setVisible(!scan);
    // In scan mode these two are of use only with the host behind the window, since the scan reads
    // the drawing.
    for (QWidget* widget : std::initializer_list<QWidget*>{scanCheck_, autoScan_})
        widget->setEnabled(!scan || Window().IsOverCad());
    for (QLabel* note : scanNotes_)
        note->setEnabled(true);
    angleList_->setEnabled(true);
    ApplyModeLayout();

    scanCheck_->setChecked(scanMode_);
    // The small addition keeps a limit that division leaves just under a whole degree from
    // dropping by one: 2.9999 becomes 3.0499 and shows as 3.0, while 2.9 becomes 2.95 and shows as
    // 2.0.
    const double degrees = std::floor(Slab().angleTol / kDegree + kAngleRounding);
    const QString angle = QString::number(degrees, 'f', 1);
    // A list that cannot be edited ignores setCurrentText for a text it lacks, so a limit such as
    // 12.0 is added first.
    if (angleList_->findText(angle) < 0)
        angleList_->addItem(angle);
    angleList_->setCurrentText(angle);
    fixedMarkCheck_->setChecked(fixedMarkOn_);
    fixedMarkEdit_->setText(fixedMarkOn_ ? fixedMark_ : QString());
    UpdateButtons();
}

void CRb4SlabSub2Dlg::UpdateButtons()
{
    const CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
    const int n = selected.GetCount();
    // Only the answer of GetRatios counts here; the merged values are dropped. The count is tested
    // first because all_of is true for an empty selection, which would enable the button with
    // nothing selected.
    SlabCutoffValues merged;
    const bool bands = n > 0 && std::ranges::all_of(selected, [&](const CSlabRegion* region) {
                           return region->GetRatios(merged);
                       });
    const bool any = !Slab().IsEmpty();
    for (QPushButton* button : {rename_, delete_, showMarks_, move_})
        button->setEnabled(n > 0);
    fixedMarkEdit_->setEnabled(fixedMarkOn_);
    multiDrag_->setEnabled(!candidates_.IsEmpty());
    fixedMarkCheck_->setEnabled(!candidates_.IsEmpty());
    cutoffValues_->setEnabled(bands);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{cutoffSides_, direction_, renameAtScreen_, deleteAtScreen_,
                                         renameMulti_, deleteMulti_, selectAll_})
        widget->setEnabled(any);
    // Clear also serves as the way back to scan mode, so with an empty slab it stays enabled as
    // long as scanMode_ is off.
    clear_->setEnabled(any || !scanMode_);
    // MoveInList swaps one region with its neighbour, so it needs exactly one selected row.
    up_->setEnabled(n == 1);
    down_->setEnabled(n == 1);
}

// Marks of new regions.

std::optional<QString> CRb4SlabSub2Dlg::AskMark(UcCadLink& link, std::optional<PointSpan> polygon)
{
    // With a fixed mark the user is not asked, but the mark must still be in the schedule. An
    // empty result means either that the input was given up or that the mark is unknown; a caller
    // that has to tell them apart asks the link whether it was cancelled.
    QString mark = fixedMark_;
    if (!fixedMarkOn_) {
        // The proposal is a slab mark found in the drawing near the outline. A drag has no outline
        // yet, so it starts from an empty proposal.
        const QString proposal =
            polygon ? FindTextNearPolygon(link, *polygon, kSlabMarkPrefix, 0, true) : QString();
        const std::optional<QString> given = InputText(link, proposal);
        if (!given)
            return std::nullopt;
        mark = *given;
    }
    if (!Slab().FindSlabType(mark)) {
        ShowMessageByCode(&Window(), kUnknownMarkNotice, mark, Slab().GetFloor());
        return std::nullopt;
    }
    return mark;
}

// The region is added first and tested afterwards, because the test needs the finished region with
// its type and outline. Null means that nothing was kept in the slab, so the caller must not make
// a row.
CSlabRegion* CRb4SlabSub2Dlg::AddCheckedRegion(PointSpan polygon, const QString& mark, bool warn)
{
    CSlabRegion* region = Slab().AddRegion(polygon, mark, CSlabRegionPtrArray::kOwnTolerance);
    if (!region || !IsBadDeck(*region))
        return region;
    if (warn)
        Window().ShowWarning(GetMessageText(Message::DeckSlabNeedsFourEdges));
    Slab().RemoveRegion(region);
    return nullptr;
}

// Recognition and adding.

void CRb4SlabSub2Dlg::AutoScan()
{
    // The check for slab types is left out when the link is already inside a host command.
    if (!GetCadLink().inCadCommand && !BuildingHasSlabTypes()) {
        ShowMessageByCode(&Window(), kNoSlabTypesNotice);
        return;
    }
    RunInCad([this] {
        // Off for the length of the scan, so that it cannot be started twice nor its angle limit
        // changed on the way.
        for (QWidget* widget : std::initializer_list<QWidget*>{scanCheck_, autoScan_, angleList_})
            widget->setEnabled(false);
        UcCadLink& link = GetCadLink();
        Slab().angleTol = ParseInt(angleList_->currentText()) * kDegree;
        // New regions are taken to be those behind the old end of the list: with 4 before and 7
        // after, the regions at 4, 5 and 6 get rows.
        const int before = Slab().GetCount();
        if (Slab().AutoScan(link, candidates_, kScanTolerance) && Slab().GetCount() > before) {
            CSlabRegionPtrArray added;
            for (int i = before; i < Slab().GetCount(); ++i)
                added.push_back(Slab()[i]);
            AddRows(added, true);
            Window().SetModified(true);
        }
        // Regions found make the slab non-empty, which switches the page from the scan view to the
        // grid; the candidates left over decide whether the drag is offered.
        UpdateControls();
        for (QWidget* widget : std::initializer_list<QWidget*>{scanCheck_, autoScan_, angleList_})
            widget->setEnabled(true);
        FocusCad();
    });
}

void CRb4SlabSub2Dlg::AddRect()
{
    RunInCad([this] { AddRectInCad(); });
}

void CRb4SlabSub2Dlg::AddPoly()
{
    RunInCad([this] { AddPolyInCad(); });
}

void CRb4SlabSub2Dlg::AddRectInCad()
{
    AddOutlineRegion(true);
}

void CRb4SlabSub2Dlg::AddPolyInCad()
{
    AddOutlineRegion(false);
}

// Picks an outline, asks about overlaps, asks for the mark, adds the region and queues itself
// again. Giving up the outline, declining an overlap or cancelling the mark ends the chain.
void CRb4SlabSub2Dlg::AddOutlineRegion(bool rectangle)
{
    UcCadLink& link = GetCadLink();
    Disable();
    XBoundPoly picked;
    const bool given =
        rectangle ? Window().PickOutline(OutlineInput::BetweenFaces, picked, false, kFaceMode, kOutlineCursor)
                  : Window().PickOutline(OutlineInput::Polyline, picked, false, kPolygonMode, kOutlineCursor);
    if (!given) {
        Enable();
        return;
    }
    std::optional<PointList> polygon = picked.points;
    // Closing turns four picked corners into five vertices, the count that IsBadDeck expects of a
    // four-sided deck. A polygon is used as it was picked.
    if (rectangle)
        MakeCounterClockwise(*polygon, Closing::Close);
    if (Slab().FindOverlapping(*polygon, kOverlapTolerance) &&
        !Window().AskYesNo(GetMessageText(Message::AskSlabRegionsOverlap))) {
        Enable();
        return;
    }
    // Drawn before the mark is asked for, so that the outline in question can be seen during the
    // input.
    OutlinePreview preview(link);
    preview.DrawPreview(*polygon);
    const std::optional<QString> mark = AskMark(link, PointSpan(*polygon));
    if (!mark) {
        Enable();
        // After a mark that the schedule lacks, Enter tries again; Escape at the mark ends it.
        if (!link.WasCancelled())
            Repeat(rectangle ? &CRb4SlabSub2Dlg::AddRectInCad : &CRb4SlabSub2Dlg::AddPolyInCad);
        return;
    }
    // A refused deck gets no row, but the command still goes on to the next outline.
    if (CSlabRegion* region = AddCheckedRegion(*polygon, *mark, true)) {
        CSlabRegionPtrArray one;
        one.push_back(region);
        AddRows(one, true);
    }
    Enable();
    Window().SetModified(true);
    Repeat(rectangle ? &CRb4SlabSub2Dlg::AddRectInCad : &CRb4SlabSub2Dlg::AddPolyInCad);
}

void CRb4SlabSub2Dlg::AddMulti()
{
    RunInCad([this] { AddMultiInCad(); });
}

void CRb4SlabSub2Dlg::AddMultiInCad()
{
    UcCadLink& link = GetCadLink();
    Disable();
    const UserSelection selection =
        SelectEnts(link, GetMessageText(Message::SelectBoundaryPolyline), {EntKind::LwPolyline});
    CSlabRegionPtrArray added;
    bool closed = false;
    // Each closed polyline becomes a region only if a slab mark from the schedule is found near
    // it. The others are skipped silently, so one outline without a mark does not stop the rest.
    for (const UcEnt& entity : selection.ents) {
        if (!IsClosedPolyline(entity.points, kClosingTolerance))
            continue;
        closed = true;
        const QString mark = FindTextNearPolygon(link, entity.points, kSlabMarkPrefix, 0, true);
        if (mark.isEmpty() || !Slab().FindSlabType(mark))
            continue;
        // No warning here: the picks are handled as a batch, and a deck without four sides is
        // simply left out.
        if (CSlabRegion* region = AddCheckedRegion(entity.points, mark, false))
            added.push_back(region);
    }
    AddRows(added, true);
    if (closed)
        Window().SetModified(true);
    Enable();
    // The command repeats as long as a selection is given; an ended selection finishes it.
    if (selection)
        Repeat(&CRb4SlabSub2Dlg::AddMultiInCad);
}

void CRb4SlabSub2Dlg::MultiDrag()
{
    if (candidates_.IsEmpty())
        return;
    // The field may have been edited since the box was checked, so its text is taken now; AskMark
    // reads only the stored mark.
    if (fixedMarkOn_)
        fixedMark_ = fixedMarkEdit_->text().trimmed();
    RunInCad([this] { MultiDragInCad(); });
}

void CRb4SlabSub2Dlg::MultiDragInCad()
{
    UcCadLink& link = GetCadLink();
    Disable();
    const std::optional<QString> mark = AskMark(link, std::nullopt);
    // Without a valid mark the two points are not asked for, and either one missing ends the
    // command without a repeat.
    const std::optional<LineSegment> line = mark ? GetTwoPoints(link) : std::nullopt;
    if (!line) {
        Enable();
        return;
    }
    // As in AutoScan, the regions added are recognised by their place behind the old end of the
    // list.
    const int before = Slab().GetCount();
    Slab().AddRegionsByDrag(line->start, line->end, *mark, candidates_, kRegionTolerance);
    CSlabRegionPtrArray added;
    for (int i = before; i < Slab().GetCount(); ++i)
        added.push_back(Slab()[i]);
    AddRows(added, true);
    Enable();
    Window().SetModified(true);
    Repeat(&CRb4SlabSub2Dlg::MultiDragInCad);
}

// Direction and bands.

void CRb4SlabSub2Dlg::SetMainDirection()
{
    grid_->ClearSelection();
    RunInCad([this] { SetMainDirectionInCad(); });
}

void CRb4SlabSub2Dlg::SetMainDirectionInCad()
{
    UcCadLink& link = GetCadLink();
    // Cleared here as well as in the button handler, because Repeat enters at this method and the
    // region of the last round is still selected.
    grid_->ClearSelection();
    Disable();
    const std::optional<LineSegment> line = GetTwoPoints(link);
    if (!line) {
        Enable();
        return;
    }
    // The middle of the line picks the region and its slope gives the direction. A line from (0,
    // 0) to (4000, 0) looks for a region at (2000, 0), so its ends may lie outside the region.
    CSlabRegion* region = Slab().FindAtPoint(GetMidPoint(line->start, line->end), kRegionTolerance);
    if (region && !region->IsPlain() && region->innerKind == SlabInnerKind::None) {
        region->mainAngle = NormalizeRegionAngle(GetAngle(line->start, line->end));
        Slab().Redraw(link, *region);
        CSlabRegionPtrArray one;
        one.push_back(region);
        grid_->SelectRegions(one);
        Enable();
        Window().SetModified(true);
    } else {
        Window().ShowWarning(GetMessageText(Message::SlabTypeHasStrips));
        Enable();
    }
    Repeat(&CRb4SlabSub2Dlg::SetMainDirectionInCad);
}

void CRb4SlabSub2Dlg::SetSupportedSides()
{
    grid_->ClearSelection();
    RunInCad([this] { SetSupportedSidesInCad(); });
}

void CRb4SlabSub2Dlg::SetSupportedSidesInCad()
{
    UcCadLink& link = GetCadLink();
    grid_->ClearSelection();
    Disable();
    // Picks go on within one command, after a success as well as after a warning. The loop ends
    // when no outline is given, when it does not have four corners, or when no region lies at its
    // middle.
    for (;;) {
        XBoundPoly picked;
        if (!Window().PickOutline(OutlineInput::BetweenFaces, picked, false, kFaceMode, kOutlineCursor))
            break;
        const std::optional<PointList> rect = picked.points;
        if (rect->GetCount() != 4)
            break;
        // The picked face and the side opposite, both running the same way.
        UcDblLine sides;
        // With corners (0, 0), (4000, 0), (4000, 3000) and (0, 3000), the sides 0 to 1 and 3 to 2
        // both run towards greater x; taking 2 to 3 would turn the second one round.
        sides.SetFaces(UcCurve((*rect)[0], (*rect)[1]), UcCurve((*rect)[3], (*rect)[2]));
        if (!Slab().FindAtPoint(sides.GetMidPoint(), kRegionTolerance))
            break;
        // A region is known to lie here, so a null result means that these sides give it no bands,
        // and the user is told so.
        if (CSlabRegion* region = Slab().SetCutoffSidesAt(sides, kRegionTolerance)) {
            Slab().Redraw(link, *region);
            CSlabRegionPtrArray one;
            one.push_back(region);
            grid_->SelectRegions(one);
            Window().SetModified(true);
        } else {
            Window().ShowWarning(GetMessageText(Message::CannotFormStrips));
        }
    }
    Enable();
    Repeat(&CRb4SlabSub2Dlg::SetSupportedSidesInCad);
}

void CRb4SlabSub2Dlg::EditCutoffValues()
{
    CSlabRegionPtrArray banded;
    SlabCutoffValues merged;
    // GetRatios works on the same merged values for each region, and these become the starting
    // values of the dialog. Regions without ratios are left out of the change.
    for (CSlabRegion* region : grid_->GetSelectedRegions()) {
        if (region->GetRatios(merged))
            banded.push_back(region);
    }
    if (!banded.IsEmpty()) {
        CShopSlabGuganDlg dialog(CShopSlabGuganDlg::Use::Embedded, &Window());
        dialog.SetValues(merged.x, merged.y, static_cast<int>(merged.z));
        if (dialog.exec() == QDialog::Accepted) {
            SlabCutoffValues values;
            int lxFlag = 0;
            dialog.GetValues(values.x, values.y, lxFlag);
            values.z = lxFlag;
            // The regions are changed before the host step, which only redraws them. The new
            // values replace those of all banded regions, even where they differed before.
            for (CSlabRegion* region : banded)
                region->ApplyRatios(values, Slab().angleTol);
            Window().SetModified(true);
            RunInCad([this, banded] {
                for (CSlabRegion* region : banded)
                    Slab().Redraw(GetCadLink(), *region);
            });
        }
    }
    FocusCad();
}

// Marks.

void CRb4SlabSub2Dlg::Rename()
{
    const CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
    if (selected.IsEmpty())
        return;
    const QString common = selected[0]->typeMark;
    // Regions marked S1 and S1 propose S1; S1 and S2 propose an empty text, so that no region's
    // mark is put forward for the others.
    const bool same =
        std::ranges::all_of(selected, [&](const CSlabRegion* r) { return r->typeMark == common; });
    RenameTo(same ? common : QString());
}

// Asks until the schedule knows the mark or the box is dismissed. Picking the text from the
// drawing leaves this loop and starts a new one with the picked text.
void CRb4SlabSub2Dlg::RenameTo(QString proposal)
{
    for (;;) {
        CSetDlg dialog(InputMode::TextOrFromDrawing, LabelText("Rename"), proposal, &Window());
        const int result = dialog.exec();
        if (result == CSetDlg::kFromText) {
            // The text is picked in the host; the box opens again once that has ended.
            RunInCad([this, proposal] {
                // If no text is picked, the box comes back with the proposal it had before.
                const QString picked = PickText(GetCadLink()).value_or(proposal);
                QTimer::singleShot(0, this, [this, picked] { RenameTo(picked); });
            });
            return;
        }
        if (result != QDialog::Accepted)
            return;
        const QString mark = dialog.value.trimmed();
        if (Slab().FindSlabType(mark)) {
            ApplyMark(mark);
            return;
        }
        ShowMessageByCode(&Window(), kUnknownMarkNotice, mark, Slab().GetFloor());
        // The rejected mark is offered again, so that a typing error can be corrected.
        proposal = mark;
    }
}

void CRb4SlabSub2Dlg::ApplyMark(const QString& mark)
{
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    const MbSlabType* type = Slab().FindSlabType(mark);
    CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
    for (CSlabRegion* region : selected) {
        region->typeMark = mark;
        // Without a letter table the standard type falls back to 0. The mark and the type are set
        // before the inner figure is built, and the row is written last so that it shows the new
        // state.
        region->standardType = letters && type ? letters->GetStandardType(type->letter) : 0;
        region->BuildInnerFigure(Slab().angleTol);
        grid_->WriteRegionRow(region);
    }
    Window().SetModified(true);
    RunInCad([this, selected] {
        UcCadLink& link = GetCadLink();
        // The old drawing has to go before the new one is made, or both would stay in the host.
        selected.EraseDrawn(link);
        Slab().Draw(link, selected);
        // The captured array is const inside the lambda, so Highlight gets a second array with the
        // same region pointers.
        CSlabRegionPtrArray shown(selected);
        shown.Highlight(link, true, kPlainSelectionWidth);
        Window().NoteRegionsDrawn();
    });
}

void CRb4SlabSub2Dlg::RenameAtScreen()
{
    grid_->ClearSelection();
    RunInCad([this] { RenameAtScreenInCad(); });
}

void CRb4SlabSub2Dlg::DeleteAtScreen()
{
    grid_->ClearSelection();
    RunInCad([this] { DeleteAtScreenInCad(); });
}

void CRb4SlabSub2Dlg::RenameAtScreenInCad()
{
    PickAndRun(renameMulti_->isChecked(), &CRb4SlabSub2Dlg::Rename, &CRb4SlabSub2Dlg::RenameAtScreenInCad);
}

void CRb4SlabSub2Dlg::DeleteAtScreenInCad()
{
    PickAndRun(deleteMulti_->isChecked(), &CRb4SlabSub2Dlg::DeleteSelected,
               &CRb4SlabSub2Dlg::DeleteAtScreenInCad);
}

// The shared body of renaming and deleting at the screen: `then` handles the picked regions and
// `self` is the command to queue again.
void CRb4SlabSub2Dlg::PickAndRun(bool windowMode, void (CRb4SlabSub2Dlg::*then)(),
                                 void (CRb4SlabSub2Dlg::*self)())
{
    UcCadLink& link = GetCadLink();
    grid_->ClearSelection();
    Disable();
    CSlabRegionPtrArray picked;
    Slab().PickRegions(link, picked, windowMode);
    const bool any = !picked.IsEmpty();
    if (any) {
        // Selected in the grid first, because `then` takes its regions from the grid's selection.
        SelectRegionRows(picked, true);
        // Run once this command has ended, as if the user had pressed the button.
        QTimer::singleShot(0, this, [this, then] { (this->*then)(); });
    }
    Enable();
    Repeat(self);
}

// Deleting.

void CRb4SlabSub2Dlg::DeleteSelected()
{
    // The Delete key in the grid also leads here, where the disabled button gives no protection,
    // so an empty selection is turned away.
    if (grid_->GetSelectedRows().empty())
        return;
    RunInCad([this] {
        delete_->setEnabled(false);
        CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
        if (!selected.IsEmpty() && Window().AskYesNo(GetMessageText(Message::DeleteSelectedItems))) {
            UcCadLink& link = GetCadLink();
            // Outlines and marks are erased while the regions still exist, since the host entities
            // are reached through them.
            selected.EraseDrawn(link);
            selected.ShowMarks(link, false, kMarkTextHeight);
            for (int i = selected.GetCount() - 1; i >= 0; --i) {
                // The row is found by the region's pointer, so it goes before the region leaves
                // the slab.
                grid_->DeleteRegionRow(selected[i]);
                Slab().RemoveRegion(selected[i]);
            }
            // Deleting leaves gaps in the numbering: of rows 1, 2 and 3 without the second, 1 and
            // 3 remain and become 1 and 2.
            grid_->NumberRows();
            ShowSelection(true);
            // With the last region gone the old scan areas are dropped too, so the drag stays off
            // until a new scan has been made.
            if (Slab().IsEmpty())
                candidates_.Clear();
            UpdateControls();
            Window().SetModified(true);
        }
        // Needed after a declined question as well, because the delete button was switched off
        // above.
        UpdateButtons();
        FocusCad();
    });
}

void CRb4SlabSub2Dlg::ClearAll()
{
    // With no host or nothing in the grid there is nothing to ask about, and Clear only turns scan
    // mode on. If regions remain, the grid stays visible all the same, as IsScanMode wants an
    // empty slab.
    if (!GetCadLink().CheckLink() || grid_->GetRegionCount() == 0) {
        scanMode_ = true;
        ApplyModeLayout();
        UpdateControls();
        return;
    }
    RunInCad([this] {
        clear_->setEnabled(false);
        // Shows what the question is about; after a refusal all rows stay selected.
        grid_->SelectAllRows();
        if (Window().AskYesNo(GetMessageText(Message::DeleteAllData))) {
            Slab().DeleteAll();
            candidates_.Clear();
            Window().EraseTemporary();
            // The rows go before ShowSelection reads the selection, so that it does not come upon
            // regions that DeleteAll has removed.
            grid_->DeleteNonFixedRows();
            ShowSelection(true);
            scanMode_ = true;
            ApplyModeLayout();
            UpdateControls();
            Window().SetModified(true);
        }
        UpdateButtons();
        FocusCad();
    });
}

// Showing, moving and ordering.

void CRb4SlabSub2Dlg::ShowTypeMarks()
{
    if (!Window().IsOverCad() || !GetCadLink().CheckLink())
        return;
    RunInCad([this] {
        UcCadLink& link = GetCadLink();
        // All marks are erased first; otherwise those of an earlier selection would remain beside
        // the new ones.
        Slab().ShowMarks(link, false, kMarkTextHeight);
        CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
        selected.ShowMarks(link, true, kMarkTextHeight);
    });
}

void CRb4SlabSub2Dlg::MoveSelected()
{
    if (!Window().IsOverCad() || !GetCadLink().CheckLink() || grid_->GetSelectedRows().empty())
        return;
    RunInCad([this] {
        UcCadLink& link = GetCadLink();
        Disable();
        const PointReply from =
            GetPointKeywords(link, {.prompt = GetMessageText(Message::PickBasePoint)}, {});
        // The second point is asked for only when the first was given, and is measured from it.
        const PointReply to =
            from.point ? GetPoint(link, {.prompt = GetMessageText(Message::PickPoint), .base = from.point})
                       : PointReply();
        if (from.point && to.point) {
            // From (1000, 500) to (1300, 900) the offset is (300, 400). The regions and their host
            // entities are moved by the same offset and nothing is redrawn, so the two must not be
            // given different values.
            const UcPoint offset = *to.point - *from.point;
            CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
            selected.Translate(offset);
            EntIdList handles;
            if (selected.CollectEntHandles(handles) > 0)
                MoveEnts(link, handles, offset);
            Window().SetModified(true);
        }
        Enable();
        FocusCad();
    });
}

void CRb4SlabSub2Dlg::MoveInList(int step)
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.size() != 1)
        return;
    CSlabRegion* region = grid_->RegionAt(rows.front());
    Qo4Slab& slab = Slab();
    const auto found = std::ranges::find(slab, region);
    if (found == slab.end())
        return;
    const int from = static_cast<int>(found - slab.begin());
    const int to = from + step;
    // The first region cannot go up nor the last one down; the click then has no effect.
    if (to < 0 || to >= slab.GetCount())
        return;
    // After the swap slab[to] is the selected region and slab[from] its neighbour, while the rows
    // still hold the old order. With A, B, C and B moved up, the list is B, A, C; fromRow is the
    // row that still holds B, and it is given A.
    std::swap(slab[from], slab[to]);
    const int fromRow = grid_->FindRow(slab[to]);
    const int toRow = grid_->FindRow(slab[from]);
    grid_->SetItemData(fromRow, 0, QVariant::fromValue(reinterpret_cast<quintptr>(slab[from])));
    grid_->SetItemData(toRow, 0, QVariant::fromValue(reinterpret_cast<quintptr>(slab[to])));
    // The text is written after both rows have their new regions, since it comes from the region a
    // row keeps.
    grid_->WriteRow(fromRow);
    grid_->WriteRow(toRow);
    // The selection follows the region and not the row, so that repeated clicks carry the same
    // region further.
    CSlabRegionPtrArray moved;
    moved.push_back(region);
    grid_->SelectRegions(moved);
    Window().SetModified(true);
    Enable();
    FocusCad();
}

void CRb4SlabSub2Dlg::SelectAll()
{
    grid_->SelectAllRows();
    ShowSelection(true);
    UpdateButtons();
}

void CRb4SlabSub2Dlg::ShowTypeData()
{
    const CSlabRegionPtrArray selected = grid_->GetSelectedRegions();
    // With no region or several selected there is no single type to show, and the dialog is opened
    // with a null type.
    const MbSlabType* type = selected.GetCount() == 1 ? selected[0]->FindSlabType() : nullptr;
    Disable();
    CSetMbDataDlg dialog(MemberKind::FourEdgeSlab, type, &Window());
    const QRect frame = WindowFrameAround(Window());
    // A window frame with its left edge at 200, a width of 600 and its top at 100 puts the dialog
    // at (799, 95), as QRect::right() is the last pixel inside the frame.
    dialog.position = {frame.right(), frame.top() - kTypeDataRaise};
    dialog.exec();
    Enable();
}

// Gives the window a factory for this page. The page is made with new and without a parent, so
// whoever calls the factory has to take it over.
void RegisterSlabRegionPage()
{
    RegisterSlabWindowPage(SlabPage::Regions,
                           [](CRb4SlabDlg& window) { return new CRb4SlabSub2Dlg(window); });
}

} // namespace kestrane
