/*
 * Shows one stair's values in a sheet page and writes the user's changes back into that same stair
 * while the sheet is still open. LoadLists fills the choices, ShowValues copies the stair into the
 * controls, and ReadBack copies the controls into the stair, skipping what is empty. ReadBack
 * therefore has to run before ShowValues or a landing step change, or typed text is lost. The
 * selected tab decides which landing the step handlers work on, and Redraw draws the solid and the
 * plan from the stair, not from the controls.
 */
#include "members/stair/ui/stair_member_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "core/core_windows.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/stair/ui/landing_step_dialog.h"
#include "members/stair/ui/member_level_values.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "settings/std_settings_db.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/gl/gl_part.h"
#include "widgets/gl/gl_view.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Compared with the chosen text in AskOtherEndLevel, and also the title of the box that asks for
// the level.
const QString kOther = u"Other"_s;
const QString kEndLevelZero = u"FH + 0"_s;
constexpr int kLeastSteps = static_cast<int>(kFlightStepsRule.least);
constexpr int kMostSteps = static_cast<int>(kFlightStepsRule.most);
const QSize kPreviewSize(300, 240);
const QSize kSolidSize(220, 170);
constexpr GlColor kConcrete = MakeGlColor(200, 200, 205);

/// The preview's highlight codes.
enum Highlight { None = 0, Flight0 = 1, Flight1 = 2, StartLanding = 3, IntermediateLanding = 4 };

// The sign is written apart from the digits, so -150 gives "FH - 150". Zero gives "FH + 0", the
// same text as kEndLevelZero, so the two must keep the same form.
QString EndLevelText(int level)
{
    return u"FH %1 %2"_s.arg(QChar(level < 0 ? u'-' : u'+')).arg(std::abs(level));
}

/// An empty level leaves each stair's own.
constexpr NumberRule kLevelRule = MayBeEmpty(Whole(number_rules::kLevel));

// Empty or refused text gives no value, which ReadBack takes as "leave the stair's level alone",
// not as zero.
std::optional<int> ReadLevel(const QLineEdit* edit)
{
    const std::optional<double> level = ReadNumber(edit->text(), kLevelRule);
    return level ? std::optional(static_cast<int>(*level)) : std::nullopt;
}

// The whole text has to match: with a looser match "1" could select "10".
void SelectText(QComboBox* list, const QString& text)
{
    SelectComboString(list, text, ComboSelect::Yes, ComboMatch::Exact);
}

} // namespace

// Keeps a reference to the stair, which must outlive the page. LoadLists has to come before
// ShowValues, which selects among the entries and reads the current tab.
CRbStairSub0Dlg::CRbStairSub0Dlg(QoStair& stair, bool noGeometry, QWidget* parent)
    : OptionPage(parent), stair_(stair), noGeometry_(noGeometry), mark_(Editable(MakeList("mark"))),
      fck_(MakeList("fck")), fckNote_(MakeLabel("fckNote", u"(MPa)"_s)), startLevel_(MakeEdit("startLevel")),
      endLevel_(MakeList("endLevel", {kEndLevelZero, kOther})),
      typeLabel_(MakeLabel("typeLabel", u"계단타입 :"_s)), types_{MakeRadio("typeA", u"A"_s),
                                                                  MakeRadio("typeB", u"B"_s),
                                                                  MakeRadio("typeC", u"C"_s)},
      tabs_(Make<QTabBar>("tabs")), steps1_(MakeList("steps1")), steps2_(MakeList("steps2")),
      landingLevel_(MakeEdit("landingLevel")), grids_{Make<KtGridCtrl>("grid1"), Make<KtGridCtrl>("grid2")},
      add_(MakeButton("add", LabelText("&Add"))), delete_(MakeButton("delete", LabelText("&Delete"))),
      preview_(Make<KtDrawRect>("preview")), solid_(Make<KtGLView>("solid"))
{
    preview_->setMinimumSize(kPreviewSize);
    solid_->setFixedSize(kSolidSize);
    stepsPanel_ =
        Panel(Form({{MakeLabel("steps1Label", u"① 계단 :"_s), steps1_, MakeLabel("unit1", u"(개)"_s)},
                    {MakeLabel("steps2Label", u"② 계단 :"_s), steps2_, MakeLabel("unit2", u"(개)"_s)},
                    {MakeLabel("landingLabel", u"계단참 높이 :"_s), landingLevel_}}));
    landingPanel_ = Panel(Column({grids_[0], grids_[1], Row({Stretch{}, add_, delete_})}));
    LayoutItems values{Grow(Form({{MakeLabel("markLabel", u"부호 :"_s), mark_},
                                  {MakeLabel("fckLabel", u"Fck :"_s), fck_, fckNote_},
                                  {MakeLabel("startLabel", u"시점 레벨 :"_s), startLevel_,
                                   MakeLabel("startUnit", u"(FL+)"_s)},
                                  {MakeLabel("endLabel", u"끝점 레벨 :"_s), endLevel_,
                                   MakeLabel("endUnit", u"(FH=층고)"_s)},
                                  {typeLabel_, Row({types_[0], types_[1], types_[2], Stretch{}})}}))};
    // Either the layout or unshownSolid_ takes the view, and solid_ points to it in both cases, so
    // ShowSolid needs no check.
    if (KtGLView::CanShow())
        values.emplace_back(solid_);
    else
        // Even hidden, a child of the sheet would have the sheet composed through OpenGL.
        unshownSolid_.reset(solid_);
    setLayout(Column({Row(values), tabs_, stepsPanel_, landingPanel_, Grow(preview_)}));
    for (KtGridCtrl* grid : grids_)
        grid->CreateGrid({{u"No"_s, 24}, {u"Ht"_s, 45}, {u"Sd1"_s, 45}, {u"Sd2"_s, 45}});
    LoadLists();
    ShowValues();
    Connect();
}

// Defined here because unique_ptr needs the complete KtGLView to delete it, and the header only
// declares that class.
CRbStairSub0Dlg::~CRbStairSub0Dlg() = default;

void CRbStairSub0Dlg::Connect()
{
    for (KtGridCtrl* grid : grids_) {
        connect(grid, &GridView::SelectionChanged, this, [this] {
            Redraw();
            UpdateButtons();
        });
        connect(grid, &GridView::CellDoubleClicked, this,
                [this](int row, int) { EditStep(CurrentLanding(), row); });
        connect(grid, &GridView::DeletePressed, this, [this] { DeleteSteps(); });
    }
    connect(tabs_, &QTabBar::currentChanged, this, &CRbStairSub0Dlg::ChangeTab);
    // A combo box emits activated only when the user chooses, so the selections made by ShowValues
    // do not come back through ReadBack.
    for (QComboBox* list : {steps1_, steps2_, fck_})
        connect(list, &QComboBox::activated, this, [this] {
            ReadBack();
            Redraw();
        });
    connect(endLevel_, &QComboBox::activated, this, &CRbStairSub0Dlg::AskOtherEndLevel);
    // The button's place in types_ is the number stored: the third button stores 2. The array
    // order must therefore follow the type numbers.
    for (std::size_t type = 0; type < types_.size(); ++type)
        connect(types_[type], &QRadioButton::clicked, this,
                [this, type] {
                    stair_.stairType = static_cast<int>(type);
                    ShowSolid();
                });
    connect(add_, &QPushButton::clicked, this, &CRbStairSub0Dlg::AddStep);
    connect(delete_, &QPushButton::clicked, this, &CRbStairSub0Dlg::DeleteSteps);
    // These are the fields that Redraw matches against the focus; eventFilter needs to see their
    // focus events to keep the highlight current.
    for (QWidget* focusing : std::initializer_list<QWidget*>{steps1_, steps2_, landingLevel_})
        focusing->installEventFilter(this);
    for (QLineEdit* level : {startLevel_, landingLevel_})
        CheckNumber(level, kLevelRule);
}

// Asks the shared edit state at each call, so the answer follows the mode and not the moment the
// page was made.
bool CRbStairSub0Dlg::IsReadOnly() const
{
    return GetEditState().mode == EditContext::RebarObjects;
}

void CRbStairSub0Dlg::LoadLists()
{
    const BuildingObject* building = GetCurrentBuilding();
    QStringList marks;
    if (building)
        marks = building->settings.GetTypeMarkList(MemberKind::Stair, stair_.GetFloor())
                    .split(u',', Qt::SkipEmptyParts);
    marks.sort();
    marks.removeDuplicates();
    mark_->addItems(marks);
    // Filling an empty combo box selects its first item. Without this reset, ReadBack could take a
    // mark that nobody chose.
    mark_->setCurrentIndex(-1);
    FillMemberFckList(fck_, building ? building->settings.FillFckTextList(MemberKind::Stair) : QStringList());
    for (int count = kLeastSteps; count <= kMostSteps; ++count) {
        steps1_->addItem(QString::number(count));
        steps2_->addItem(QString::number(count));
    }
    // Cleared for the same reason as the mark: an unset count must read as empty text, or ReadBack
    // would store the least count.
    steps1_->setCurrentIndex(-1);
    steps2_->setCurrentIndex(-1);
    tabs_->addTab(u"계단 단수"_s);
    // The order of the tabs matters: CurrentLanding subtracts one from the tab index to get the
    // landing.
    if (stair_.GetStairType() == StairType::A && !noGeometry_) {
        tabs_->addTab(u"계단참 ①번"_s);
        tabs_->addTab(u"계단참 ②번"_s);
    }
    const bool choosesType = noGeometry_;
    typeLabel_->setVisible(choosesType);
    for (QRadioButton* radio : types_)
        radio->setVisible(choosesType);
    tabs_->setVisible(!noGeometry_);
    stepsPanel_->setVisible(!noGeometry_);
    // ShowValues picks the visible panel later, but returns early without geometry, so the landing
    // panel has to start hidden.
    landingPanel_->setVisible(false);
    preview_->setVisible(!noGeometry_);
    // A negative type checks the first button, as -1 becomes 0. The stair's own number stays as it
    // is until a button is clicked.
    if (choosesType)
        types_[static_cast<std::size_t>(std::max(stair_.stairType, 0))]->setChecked(true);
    const bool readOnly = IsReadOnly();
    for (QWidget* control : std::initializer_list<QWidget*>{mark_, fck_, endLevel_, steps1_, steps2_, add_,
                                                            delete_, types_[0], types_[1], types_[2]})
        control->setEnabled(!readOnly);
    // Read-only line edits, unlike disabled ones, still let their text be selected and copied.
    for (QLineEdit* edit : {startLevel_, landingLevel_})
        edit->setReadOnly(readOnly);
    for (int landing = 0; landing < 2; ++landing)
        FillGrid(landing);
}

// Overwrites whatever the controls hold. Without geometry it stops after the mark, Fck and levels,
// as the remaining controls are hidden.
void CRbStairSub0Dlg::ShowValues()
{
    ShowMemberLevels({mark_, fck_, fckNote_, startLevel_, endLevel_}, stair_, EndLevelText);
    if (noGeometry_)
        return;
    // A mixed landing level shows as an empty, disabled field. ReadBack skips empty text, so the
    // mixed value stays in the stair.
    const bool mixed = stair_.landingLevel == kMixedValue;
    // For type B the landing level and the second step count are shown but cannot be edited;
    // ReadBack skips its landing level too.
    const bool oneFlight = stair_.GetStairType() == StairType::B;
    const bool normal = GetEditState().mode == EditContext::Normal;
    landingLevel_->setText(mixed ? QString() : QString::number(stair_.landingLevel));
    landingLevel_->setEnabled(!mixed && normal);
    landingLevel_->setReadOnly(oneFlight || IsReadOnly());
    const auto showCount = [](QComboBox* list, int count) {
        if (count == kMixedValue)
            list->setCurrentIndex(-1);
        else
            SelectText(list, QString::number(count));
    };
    showCount(steps1_, stair_.stepCount[0]);
    showCount(steps2_, stair_.stepCount[1]);
    steps1_->setEnabled(normal && stair_.stepCount[0] != kMixedValue);
    steps2_->setEnabled(normal && !oneFlight && stair_.stepCount[1] != kMixedValue);
    const int tab = tabs_->currentIndex();
    stepsPanel_->setVisible(tab == StepsTab);
    landingPanel_->setVisible(tab != StepsTab);
    grids_[0]->setVisible(tab == StartLandingTab);
    grids_[1]->setVisible(tab == IntermediateLandingTab);
    UpdateButtons();
    Redraw();
}

// Each field is taken on its own, and an empty one leaves the stair's value. The end level is not
// read here, because AskOtherEndLevel stores it at the moment it is chosen.
void CRbStairSub0Dlg::ReadBack()
{
    if (const QString name = mark_->currentText().trimmed(); !name.isEmpty())
        stair_.SetName(name);
    if (const std::optional<int> fck = TakeMemberFck(fck_, u"Fck"_s, stair_.GetOwnFck()))
        stair_.SetFck(*fck);
    if (const std::optional<int> start = ReadLevel(startLevel_))
        stair_.SetTopLevel(*start);
    if (noGeometry_)
        return;
    if (stair_.GetStairType() != StairType::B) {
        if (const std::optional<int> level = ReadLevel(landingLevel_))
            stair_.landingLevel = *level;
    }
    if (!steps1_->currentText().isEmpty())
        stair_.stepCount[0] = ParseInt(steps1_->currentText());
    if (!steps2_->currentText().isEmpty())
        stair_.stepCount[1] = ParseInt(steps2_->currentText());
}

// Rebuilds all rows, which drops the old selection. `selected` is a step index, not a row: with
// one fixed row, step 2 is row 3 of the grid and shows the number 3.
void CRbStairSub0Dlg::FillGrid(int landing, int selected)
{
    KtGridCtrl& grid = StepGrid(landing);
    grid.DeleteNonFixedRows();
    const StairLandingStepArray& steps = stair_.landingSteps[static_cast<std::size_t>(landing)];
    for (int k = 0; k < steps.GetCount(); ++k) {
        const StairLandingStep& step = steps[k];
        grid.AppendRow({QString::number(k + 1), QString::number(step.height), QString::number(step.sd1),
                        QString::number(step.sd2)});
    }
    if (selected >= 0)
        grid.SelectRow(selected + grid.GetFixedRowCount());
}

// Tab 0, the step counts, gives -1 for no landing; tabs 1 and 2 give landings 0 and 1. Callers
// must check for the negative value before they index with it.
int CRbStairSub0Dlg::CurrentLanding() const
{
    return tabs_->currentIndex() - 1;
}

// Turns grid rows into step indices, leaving out fixed rows. A negative landing gives an empty
// list before any grid is indexed, so callers may pass CurrentLanding unchecked. The ascending
// order is what DeleteSteps relies on.
std::vector<int> CRbStairSub0Dlg::SelectedSteps(int landing) const
{
    std::vector<int> steps;
    if (landing < 0)
        return steps;
    const KtGridCtrl& grid = StepGrid(landing);
    for (const int row : grid.GetSelectedRows()) {
        if (row >= grid.GetFixedRowCount())
            steps.push_back(row - grid.GetFixedRowCount());
    }
    std::ranges::sort(steps);
    return steps;
}

void CRbStairSub0Dlg::UpdateButtons()
{
    // LoadLists has already disabled both buttons in this mode, and going on could enable them
    // again.
    if (IsReadOnly())
        return;
    const int landing = CurrentLanding();
    add_->setEnabled(landing >= 0 && IsUnderCadWindow(window()));
    delete_->setEnabled(landing >= 0 && !SelectedSteps(landing).empty());
}

void CRbStairSub0Dlg::ShowSolid()
{
    UcPolyFace mesh;
    if (noGeometry_) {
        QoStair sample;
        sample.MakeSample(static_cast<StairType>(std::max(0, stair_.stairType)));
        sample.Build3D(mesh);
    } else {
        stair_.Build3D(mesh);
    }
    // The part is made at the first call and kept; later calls only replace its mesh.
    if (!solidPart_) {
        solidPart_ = solid_->AddPart(nullptr, kNextFreePartId);
        solidPart_->SetColor(kConcrete, false);
        solidPart_->SetEdgeColor({});
        solidPart_->edgeState = gl_edges::kWithEdges;
    }
    solidPart_->SetMesh(mesh);
    solid_->Rebuild();
}

void CRbStairSub0Dlg::Redraw()
{
    ShowSolid();
    if (noGeometry_)
        return;
    int highlight = None;
    const int landing = CurrentLanding();
    // The first match wins: focus on the landing level comes before the tab, and the tab before
    // the step counts. On a landing tab the code is 3 + 0 = 3 for the first landing and 3 + 1 = 4
    // for the second.
    if (focusWidget() == landingLevel_)
        highlight = IntermediateLanding;
    else if (landing >= 0)
        highlight = StartLanding + landing;
    else if (focusWidget() == steps1_)
        highlight = Flight0;
    else if (focusWidget() == steps2_)
        highlight = Flight1;
    stair_.DrawPlanPreview(preview_->canvas, preview_->rect(), highlight, SelectedSteps(landing));
    preview_->update();
}

void CRbStairSub0Dlg::ChangeTab(int)
{
    // Must come first: ShowValues would otherwise replace a landing level just typed with the
    // stair's old one.
    ReadBack();
    ShowValues();
}

void CRbStairSub0Dlg::AskOtherEndLevel()
{
    // Choosing "FH + 0" stores zero at once; an entry that is neither this nor "Other" stores
    // nothing.
    if (endLevel_->currentText() != kOther) {
        if (endLevel_->currentText() == kEndLevelZero)
            stair_.SetBottomLevel(0);
        return;
    }
    for (;;) {
        CSetDlg box(InputMode::Text, kOther, QString::number(stair_.GetBottomLevel()), this);
        if (box.exec() != QDialog::Accepted) {
            endLevel_->setCurrentIndex(0);
            return;
        }
        bool number = false;
        // Takes whole numbers only: "12.5" or empty text fails, and the box opens again after the
        // warning.
        const int level = box.value.trimmed().toInt(&number);
        if (number) {
            stair_.SetBottomLevel(level);
            stair_.DistributeSteps();
            ShowValues();
            return;
        }
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EnterNumber));
    }
}

void CRbStairSub0Dlg::AddStep()
{
    // Puts the typed values into the stair before the pick works on it.
    ReadBack();
    const int landing = CurrentLanding();
    if (landing < 0 || !IsUnderCadWindow(window()) || !CObjectManagerDlg::GetOpen())
        return;
    RunInCadContext(this, [this, landing] { AddStepInCad(landing); });
}

void CRbStairSub0Dlg::AddStepInCad(int landing)
{
    UcCadLink& link = GetCadLink();
    const double tolerance = GetPickSize(link);
    // The sheet stays hidden during the pick in the drawing and the step dialog, and is shown
    // again whether or not a step was added.
    window()->hide();
    std::optional<int> stored;
    if (std::optional<StairLandingStepPick> pick = stair_.PickLandingStepEdge(link, landing, tolerance)) {
        CRbStairPlateDlg dialog(pick->step, stair_.IsAcrossFlight(landing, pick->p0, pick->p1), this);
        if (dialog.exec() == QDialog::Accepted)
            stored = stair_.AddLandingStep(pick->step, pick->p0, pick->p1, tolerance);
    }
    window()->show();
    // After a cancelled pick or dialog there is no new step, so the grid and the modified state
    // stay as they are.
    if (!stored)
        return;
    FillGrid(landing, *stored);
    SetModified();
    Redraw();
    UpdateButtons();
}

void CRbStairSub0Dlg::EditStep(int landing, int row)
{
    // The landing is raised to 0 just for indexing, because the check for a negative one comes
    // below. A double click on a fixed row gives a negative step, which IsValidIndex is there to
    // refuse.
    const int step = row - StepGrid(std::max(landing, 0)).GetFixedRowCount();
    StairLandingStepArray& steps = stair_.landingSteps[static_cast<std::size_t>(std::max(landing, 0))];
    if (landing < 0 || IsReadOnly() || !steps.IsValidIndex(step))
        return;
    CRbStairPlateDlg dialog(steps[step], stair_.IsLandingStepAcross(landing, step), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FillGrid(landing, step);
    SetModified();
    Redraw();
    UpdateButtons();
}

void CRbStairSub0Dlg::DeleteSteps()
{
    const int landing = CurrentLanding();
    const std::vector<int> selected = SelectedSteps(landing);
    // The question comes last, so the user is not asked when nothing is selected or the page is
    // read-only. An empty selection also covers landing -1, which must not index the array below.
    if (selected.empty() || IsReadOnly() ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    StairLandingStepArray& steps = stair_.landingSteps[static_cast<std::size_t>(landing)];
    // Removes from the back so that the remaining indices stay right: for steps 1 and 3, removing
    // 1 first would move step 3 to index 2.
    for (auto step = selected.rbegin(); step != selected.rend(); ++step)
        steps.RemoveAt(*step);
    FillGrid(landing);
    SetModified();
    Redraw();
    UpdateButtons();
}

bool CRbStairSub0Dlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        Redraw();
    // The event is passed on, so the fields still handle their focus as usual.
    return OptionPage::eventFilter(watched, event);
}

void CRbStairSub0Dlg::Shown(int subPage)
{
    OptionPage::Shown(subPage);
    // The plan is drawn to the preview's present rectangle, which may have changed since the last
    // drawing.
    Redraw();
}

bool CRbStairSub0Dlg::Check()
{
    if (IsReadOnly()) {
        // Beside the rebar pages there is nothing to apply here, and nothing to refuse.
        if (GetEditState().editedRbObjects)
            return true;
        ShowWarning(this, kProgramCaption, GetMessageText(Message::CannotChangeWithRebar));
        return false;
    }
    // Wrong numbers are refused here because ReadLevel drops them silently, and the old level
    // would be kept without notice.
    if (!RefuseWrongNumbers())
        return false;
    // The mark typed, else the stair's own.
    if (noGeometry_ && mark_->currentText().trimmed().isEmpty() && stair_.GetName().isEmpty()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetMemberName));
        return false;
    }
    return true;
}

bool CRbStairSub0Dlg::Store()
{
    if (IsReadOnly())
        return true;
    // The level fields have no handler that stores them as they are typed, so this call picks up
    // their last text.
    ReadBack();
    return OptionPage::Store();
}

} // namespace kestrane
