/*
 * Edits the reinforcement of a step chain: either the bar ends of the upper and lower step, or a
 * girder with its stirrup, cap tie and covers. All changes go to the working copy `edit_`; the
 * chain itself is written only by Store. Control handlers read the widgets into `edit_` through
 * ReadControls and then redraw what depends on it with the Show methods. While the girder is on,
 * ReadControls reads the girder's fields and leaves the bar ends alone. The step width belongs to
 * the haunch page and is fetched each time this page is shown.
 */
#include "members/mat/ui/step_pages.h"

#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/names.h"
#include "base/number_parse.h"
#include "base/number_rule.h"
#include "core/app_core.h"
#include "core/pictures.h"
#include "members/mat/ui/step_pictures.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// An entry of a bar-end list and the code it stands for; the entries without a code are numbers.
struct CodeEntry {
    const char16_t* text;
    int code;
};

constexpr int kHook = static_cast<int>(StepLengthCode::StandardHook);
constexpr int kNoLeg = static_cast<int>(StepLengthCode::NoLeg);
constexpr std::array kHk1Codes{CodeEntry{u"표준후크", kHook},
                               CodeEntry{u"이음길이", static_cast<int>(StepLengthCode::LapLength)}};
constexpr std::array kHk2Codes{CodeEntry{u"표준후크", kHook}};
// The last entry shares its code with the lap length entry of Hk1, so the same stored value reads
// differently in the two kinds of list.
constexpr std::array kElCodes{CodeEntry{u"상부정착", static_cast<int>(StepLengthCode::TopDevelopment)},
                              CodeEntry{u"하부정착", static_cast<int>(StepLengthCode::BottomDevelopment)},
                              CodeEntry{u"상부이음", static_cast<int>(StepLengthCode::TopLap)},
                              CodeEntry{u"하부이음", static_cast<int>(StepLengthCode::LapLength)}};
// The words in these lists must match the CodeEntry texts exactly, because ShowCode finds them and
// ReadCode compares them by text. The first entry of each list is also what TakeOther falls back
// to when its box is cancelled.
const QStringList kHk1Entries{u"표준후크"_s, u"이음길이"_s, kOtherEntry, u"100"_s, u"150"_s, u"200"_s,
                              u"250"_s, u"300"_s, u"350"_s};
const QStringList kTopHk2Entries{u"표준후크"_s, kOtherEntry, u"100"_s, u"150"_s, u"200"_s, u"250"_s,
                                 u"300"_s, u"350"_s};
const QStringList kBottomHk2Entries{u"표준후크"_s, kOtherEntry, u"0"_s, u"100"_s, u"150"_s, u"200"_s,
                                    u"250"_s, u"300"_s, u"350"_s};
const QStringList kElEntries{u"상부정착"_s, u"하부정착"_s, u"상부이음"_s, u"하부이음"_s, kOtherEntry,
                             u"300"_s, u"350"_s, u"400"_s, u"450"_s, u"500"_s};

constexpr QSize kButtonPictureSize{150, 80};
constexpr QSize kPreviewSize{300, 170};
constexpr int kLargestSpacing = 500;
constexpr int kSpacingStep = 25;
const QColor kLockedCell(0xEE, 0xEE, 0xEE);
const QString kAuto = u"Auto"_s;
/// What "Other" takes for a bar end.
constexpr NumberRule kOtherRule = Whole(number_rules::kLength);

// The length columns must stay consecutive: GridCellEdited takes the segment index as column minus
// AColumn, so column C is segment 2.
enum GridColumn : int { TypeColumn = 0, AColumn, BColumn, CColumn, DColumn };

// The list is recognised by the end of its object name, which MakeEndControls assigns; any name
// that ends in neither Hk1 nor Hk2 gets the EL codes.
std::span<const CodeEntry> CodesOf(const QComboBox* combo)
{
    const QString name = combo->objectName();
    if (name.endsWith(u"Hk1"))
        return kHk1Codes;
    if (name.endsWith(u"Hk2"))
        return kHk2Codes;
    return kElCodes;
}

// Shows a stored value as its word or, if it is no code of this list, as a number. A length of 275
// is not among the listed entries, so it is appended once and then selected; later calls find it
// again. Codes are tested first, so a code of the list is never shown as a figure. Signals are
// blocked so that showing a value does not look like a choice by the user.
void ShowCode(QComboBox* combo, int value)
{
    const QSignalBlocker block(combo);
    // Index -1 clears the text of an editable list. ReadCode turns an empty text back into kNoLeg
    // where the rule allows it, so showing and reading agree.
    if (value == kNoLeg && combo->objectName().endsWith(u"Hk2")) {
        combo->setCurrentIndex(-1);
        return;
    }
    for (const CodeEntry& entry : CodesOf(combo)) {
        if (entry.code == value) {
            combo->setCurrentIndex(combo->findText(QString::fromUtf16(entry.text)));
            return;
        }
    }
    const QString text = QString::number(value);
    if (combo->findText(text) < 0)
        combo->addItem(text);
    combo->setCurrentIndex(combo->findText(text));
}

/// A typed or listed length is read by integer parsing. No Hk2 (an empty list) is a choice too, and the
/// bottom Hk2 lists 0.
NumberRule EndRule(const QComboBox* combo)
{
    const QString name = combo->objectName();
    if (name == u"bottomHk2")
        return MayBeEmpty(Whole(number_rules::kNotNegative));
    if (name.endsWith(u"Hk2"))
        return field_ranges::kStepTopHk2;
    return Whole(number_rules::kLength);
}

// These words are handed to MarkNumberField along with the number rule, since the lists accept
// them as well as figures.
QStringList CodeWords(const QComboBox* combo)
{
    QStringList words;
    for (const CodeEntry& entry : CodesOf(combo))
        words << QString::fromUtf16(entry.text);
    return words;
}

/// A text that its rule refuses keeps `former`, and OK refuses it by name.
int ReadCode(const QComboBox* combo, int former)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return EndRule(combo).mayBeEmpty ? kNoLeg : former;
    for (const CodeEntry& entry : CodesOf(combo))
        if (text == QString::fromUtf16(entry.text))
            return entry.code;
    const std::optional<double> value = ReadNumber(text, EndRule(combo));
    return value ? static_cast<int>(*value) : former;
}

// Lets TakeOther tell a stored code from a length, so that the internal number of a code is not
// offered to the user as a length.
bool IsCode(const QComboBox* combo, int value)
{
    return std::ranges::any_of(CodesOf(combo), [value](const CodeEntry& entry) { return entry.code == value; });
}

QStringList SpacingEntries(bool withAuto)
{
    QStringList entries;
    if (withAuto)
        entries << kAuto;
    // Both limits are included: 0, 25, 50 and so on up to 500, which makes 21 entries.
    for (int spacing = 0; spacing <= kLargestSpacing; spacing += kSpacingStep)
        entries << QString::number(spacing);
    return entries;
}

// A segment the bar does not have counts as 0, and 0 is shown as "Auto". The sign is dropped for
// display, so -250 appears as 250.
QString SegmentText(const SectionBarItem& item, int segment)
{
    const int value = segment < item.segments.GetCount() ? item.segments[segment] : 0;
    return value == 0 ? kAuto : QString::number(std::abs(value));
}

// Null when there is no current building; the callers then skip the calculation of the girder's
// bars.
const StdSettingsDB* Settings()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &building->settings : nullptr;
}

} // namespace

// `edit_` starts as a copy of the chain, so the controls can be filled and changed without
// touching the chain. The haunch page is read again in Shown and therefore has to outlive this
// page.
CQoIntPLNSub1Dlg::CQoIntPLNSub1Dlg(MatStep& chain, const StepChainView& view, const CQoIntPLNSub0Dlg& haunch,
                                   QWidget* parent)
    : OptionPage(parent), chain_(chain), view_(view), haunch_(haunch), edit_(chain),
      girder_(MakeCheck("girder", u"단차보"_s)), girderBlock_(new QWidget), preview_(MakePicture("girderPreview")),
      grid_(Make<KtGridCtrl>("girderBars")), shape_(MakeButton("shapePicture", {})),
      capBar_(MakeCheck("capBar", u"포함"_s)),
      spotBar_(MakeList("spotBar", GetBarTable().FillDiameterList())),
      stirrupBar_(MakeList("stirrupBar", GetBarTable().FillDiameterList())),
      stirrupSpacing_(MakeList("stirrupSpacing", SpacingEntries(false))), coverTopBottom_(MakeEdit("coverTopBottom")),
      coverLeftRight_(MakeEdit("coverLeftRight"))
{
    edit_.CopyBarSettings(chain, true);
    top_ = MakeEndControls(true);
    bottom_ = MakeEndControls(false);
    const auto endGroup = [](const QString& title, const EndControls& end) {
        return Group(title, Row({end.picture, Form({{MakeLabel("hk1Label", u"Hk1 :"_s), end.hk1},
                                                     {MakeLabel("hk2Label", u"Hk2 :"_s), end.hk2},
                                                     {MakeLabel("elLabel", u"EL :"_s), end.el}})}));
    };
    grid_->CreateGrid({{u"타입"_s, 69}, {u"A"_s, 44}, {u"B"_s, 44}, {u"C"_s, 44}, {u"D"_s, 46}});
    grid_->SetFixedRowCount(1);
    // A bar's lengths are typed into its cells, in whole millimetres; 0 or "Auto" leaves the length to
    // the girder.
    grid_->SetEditable(true);
    for (const int col : {AColumn, BColumn, CColumn, DColumn})
        grid_->SetColumnNumberRule(col, Whole(number_rules::kNotNegative), {kAuto});
    for (QLineEdit* cover : {coverTopBottom_, coverLeftRight_})
        MarkNumberField(cover, Whole(number_rules::kNotNegative));
    girderBlock_->setObjectName(u"girderBlock"_s);
    girderBlock_->setLayout(
        Column({preview_, Row({grid_, shape_}),
                Form({{MakeLabel("capBarLabel", u"캡바  : "_s), capBar_},
                      {MakeLabel("spotBarLabel", u"점철근 :"_s), spotBar_},
                      {MakeLabel("stirrupBarLabel", u"대근 :"_s), stirrupBar_},
                      {MakeLabel("stirrupSpacingLabel", u"스터럽간격 :"_s), stirrupSpacing_},
                      {MakeLabel("coverTopBottomLabel", u"피복 (상/하) : "_s), coverTopBottom_,
                       MakeLabel("coverLeftRightLabel", u" (좌/우) : "_s), coverLeftRight_}})}));
    setLayout(Column({endGroup(u"상부단차 설정"_s, top_), endGroup(u"하부단차 설정"_s, bottom_), girder_,
                      girderBlock_, Stretch()}));
    // The first fill comes before the connections below, so none of these handlers runs for it and
    // it does not mark the page as modified.
    ShowAll();

    for (QComboBox* combo : {top_.hk1, top_.hk2, top_.el, bottom_.hk1, bottom_.hk2, bottom_.el}) {
        // A typed length is taken as it is left; the lists are refilled only from a choice, so that a
        // refused text stays for OK to name.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            ReadControls();
            ShowButtons();
            SetModified();
        });
        // `activated` comes from a user's choice, not from setCurrentIndex, so the refills below
        // do not call this handler again. "Other" has to be replaced by a figure before
        // ReadControls, which would otherwise find a text that is neither a word nor a number.
        // Only the lower Hk2 affects a button picture, hence the separate branch.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            if (combo->currentText() == kOtherEntry)
                TakeOther(combo);
            ReadControls();
            if (combo == bottom_.hk2)
                ShowButtons();
            else
                ShowControls();
            SetModified();
        });
    }
    connect(top_.picture, &QPushButton::clicked, this, [this] { ChooseEndType(true); });
    connect(bottom_.picture, &QPushButton::clicked, this, [this] { ChooseEndType(false); });
    connect(girder_, &QCheckBox::clicked, this, &CQoIntPLNSub1Dlg::SwitchGirder);
    connect(capBar_, &QCheckBox::clicked, this, [this] {
        ReadControls();
        GirderBarsChanged();
    });
    // These three choices are only stored; the bars, the grid and the preview are not rebuilt for
    // them, unlike for the cap bar and the covers.
    for (QComboBox* combo : {spotBar_, stirrupBar_, stirrupSpacing_})
        connect(combo, &QComboBox::activated, this, [this] {
            ReadControls();
            SetModified();
        });
    for (QLineEdit* cover : {coverTopBottom_, coverLeftRight_}) {
        connect(cover, &QLineEdit::editingFinished, this, [this] {
            // Without a girder ReadControls would read the bar ends instead of the covers.
            if (!edit_.HasGirder())
                return;
            // editingFinished also fires when the field is left without a change. Comparing the
            // stored covers before and after keeps that from recalculating the bars and marking
            // the page as modified. A refused text leaves the former value and so counts as no
            // change.
            const std::pair before{edit_.girder.coverTopBottom, edit_.girder.coverLeftRight};
            ReadControls();
            if (before != std::pair{edit_.girder.coverTopBottom, edit_.girder.coverLeftRight})
                GirderBarsChanged();
        });
    }
    connect(grid_, &GridView::CellEdited, this, &CQoIntPLNSub1Dlg::GridCellEdited);
    connect(grid_, &GridView::SelectionChanged, this, [this] { ShowShapePicture(); });
}

// The object names given here carry meaning. The prefix top or bottom tells TakeOther which end to
// use, and the suffix Hk1, Hk2 or El selects the codes and the number rule. Renaming a control
// changes how its text is read.
CQoIntPLNSub1Dlg::EndControls CQoIntPLNSub1Dlg::MakeEndControls(bool top)
{
    EndControls end;
    end.picture = MakeButton(top ? "topPicture" : "bottomPicture", {});
    end.picture->setIconSize(kButtonPictureSize);
    end.hk1 = MakeList(top ? "topHk1" : "bottomHk1", kHk1Entries);
    end.hk2 = MakeList(top ? "topHk2" : "bottomHk2", top ? kTopHk2Entries : kBottomHk2Entries);
    end.el = MakeList(top ? "topEl" : "bottomEl", kElEntries);
    for (QComboBox* combo : {end.hk1, end.hk2, end.el}) {
        // The constructor connects to lineEdit(), which is null for a list that is not editable.
        Editable(combo);
        MarkNumberField(combo, EndRule(combo), CodeWords(combo));
    }
    return end;
}

// Takes the same four conditions as the drawing in ShowButtons, so a change to one has to be made
// in the other. The leg of Hk2 counts only for the lower end, and only when it is above 0.
QString CQoIntPLNSub1Dlg::GetButtonPictureName(bool top) const
{
    const StepBarEnd& end = top ? edit_.top : edit_.bottom;
    return BarEndPictureName(top, end.type, edit_.HasGirder(), !top && edit_.bottom.hk2 > 0);
}

void CQoIntPLNSub1Dlg::ShowAll()
{
    ShowVisibility();
    ShowControls();
    ShowGrid();
    ShowPreview();
    ShowButtons();
}

void CQoIntPLNSub1Dlg::ShowVisibility()
{
    // A girder can only be set where both faces step.
    girderBlock_->setVisible(edit_.HasGirder());
    girder_->setEnabled(view_.levels.topDiff > 0 && view_.levels.bottomDiff > 0);
}

// Copies `edit_` into the controls. The girder's fields are filled only while there is a girder;
// otherwise they keep their last contents inside the hidden block.
void CQoIntPLNSub1Dlg::ShowControls()
{
    ShowCode(top_.hk1, edit_.top.hk1);
    ShowCode(top_.hk2, edit_.top.hk2);
    ShowCode(top_.el, edit_.top.el);
    ShowCode(bottom_.hk1, edit_.bottom.hk1);
    ShowCode(bottom_.hk2, edit_.bottom.hk2);
    ShowCode(bottom_.el, edit_.bottom.el);
    const bool girder = edit_.HasGirder();
    // A bar end without a leg has nothing to enter in Hk2, so the list is locked as well as empty.
    // Choosing another end type through the picture can open it again. A girder locks it in any
    // case.
    top_.hk2->setEnabled(edit_.top.hk2 != kNoLeg && !girder);
    bottom_.hk2->setEnabled(edit_.bottom.hk2 != kNoLeg && !girder);
    {
        const QSignalBlocker block(girder_);
        girder_->setChecked(girder);
    }
    if (girder) {
        capBar_->setChecked(edit_.girder.capBar != 0);
        spotBar_->setCurrentText(QString::number(edit_.girder.spotBarSize));
        stirrupBar_->setCurrentText(QString::number(edit_.girder.stirrupBarSize));
        stirrupSpacing_->setCurrentText(QString::number(edit_.girder.stirrupSpacing));
        coverTopBottom_->setText(QString::number(edit_.girder.coverTopBottom));
        coverLeftRight_->setText(QString::number(edit_.girder.coverLeftRight));
    }
    for (QWidget* control : {static_cast<QWidget*>(capBar_), static_cast<QWidget*>(coverTopBottom_),
                             static_cast<QWidget*>(coverLeftRight_)})
        control->setEnabled(girder);
}

void CQoIntPLNSub1Dlg::ShowButtons()
{
    for (const bool top : {true, false}) {
        const StepBarEnd& end = top ? edit_.top : edit_.bottom;
        const QPixmap picture = DrawBarEndPicture(top, end.type, edit_.HasGirder(),
                                                  !top && edit_.bottom.hk2 > 0, kButtonPictureSize);
        (top ? top_ : bottom_).picture->setIcon(QIcon(picture));
    }
}

// Maps a grid row to the bar in `edit_` that it shows. Row 0 is the heading and gives null, as
// does row 2 without a cap bar. ShowGrid uses the first null from row 1 on as the end of its loop,
// so the rows must have no gaps.
SectionBarItem* CQoIntPLNSub1Dlg::GirderItemOfRow(int row)
{
    // The stirrup, then the cap tie when the cap bar is included.
    if (row == 1)
        return &edit_.girder.bars.Stirrup();
    if (row == 2 && edit_.girder.capBar)
        return &edit_.girder.bars.CapTie();
    return nullptr;
}

// Rebuilds the rows from `edit_` and locks the cells of segments the bar lacks. With three
// segments C can be typed and D is locked; with two both are locked. Without a girder only the
// heading remains.
void CQoIntPLNSub1Dlg::ShowGrid()
{
    grid_->DeleteNonFixedRows();
    if (edit_.HasGirder()) {
        for (int row = 1; SectionBarItem* item = GirderItemOfRow(row); ++row) {
            grid_->AppendRow({GetExtraBarName(MemberKind::Girder, item->letter), SegmentText(*item, 0),
                              SegmentText(*item, 1), SegmentText(*item, 2), SegmentText(*item, 3)});
            const int segments = item->segments.GetCount();
            grid_->SetCellEditable(row, TypeColumn, false, kLockedCell);
            grid_->SetCellEditable(row, CColumn, segments > 2, kLockedCell);
            grid_->SetCellEditable(row, DColumn, segments == 4, kLockedCell);
        }
        // The row count includes the heading, so more than 1 means there is at least one bar to
        // select.
        if (grid_->GetRowCount() > 1)
            grid_->SelectRow(1);
    }
    ShowShapePicture();
}

// Shape 0 stands for no single bar: nothing selected, several rows selected, the heading, or no
// girder.
void CQoIntPLNSub1Dlg::ShowShapePicture()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    const SectionBarItem* item = rows.size() == 1 ? GirderItemOfRow(rows.front()) : nullptr;
    const int shape = edit_.HasGirder() && item ? item->shapeCode : 0;
    if (theCore)
        SetTagStyleButtonImage(*shape_, theCore->GetImagePath(), shape);
}

void CQoIntPLNSub1Dlg::ShowPreview()
{
    QPixmap picture(kPreviewSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawGirderSection(painter, QRectF(QPointF(0, 0), kPreviewSize), edit_, view_.levels);
    // The painter has to be finished before the pixmap is handed on, since a pixmap should not be
    // copied while it is being painted.
    painter.end();
    preview_->setPixmap(picture);
}

// Brings `edit_` up to date with one of two groups of controls, depending on the girder. With a
// girder it returns early, so the bar ends keep the values SwitchGirder gave them.
void CQoIntPLNSub1Dlg::ReadControls()
{
    if (edit_.HasGirder()) {
        edit_.girder.capBar = capBar_->isChecked() ? 1 : 0;
        edit_.girder.spotBarSize = ParseInt(spotBar_->currentText());
        edit_.girder.stirrupBarSize = ParseInt(stirrupBar_->currentText());
        edit_.girder.stirrupSpacing = ParseInt(stirrupSpacing_->currentText());
        // A cover that its rule refuses stays, and OK refuses it by name.
        edit_.girder.coverTopBottom = ReadWholeField(coverTopBottom_).value_or(edit_.girder.coverTopBottom);
        edit_.girder.coverLeftRight = ReadWholeField(coverLeftRight_).value_or(edit_.girder.coverLeftRight);
        return;
    }
    for (auto [controls, end] : {std::pair{&top_, &edit_.top}, std::pair{&bottom_, &edit_.bottom}}) {
        end->hk1 = ReadCode(controls->hk1, end->hk1);
        end->hk2 = ReadCode(controls->hk2, end->hk2);
        end->el = ReadCode(controls->el, end->el);
    }
}

// Asks for a length after "Other" was chosen and leaves it selected in the list; the caller then
// stores it with ReadControls. The list already shows "Other", so the former value comes from
// `edit_`: 275 opens the box with 275, a code or a missing leg opens it empty. If the user enters
// 320, it is added unless already listed, and selected. A refused text brings a warning and the
// box again with that text.
void CQoIntPLNSub1Dlg::TakeOther(QComboBox* combo)
{
    StepBarEnd& end = combo->objectName().startsWith(u"top") ? edit_.top : edit_.bottom;
    const QString name = combo->objectName();
    const int value = name.endsWith(u"Hk1") ? end.hk1 : name.endsWith(u"Hk2") ? end.hk2 : end.el;
    QString shown = IsCode(combo, value) || value == kNoLeg ? QString() : QString::number(value);
    for (;;) {
        CSetDlg box(InputMode::Text, kOtherEntry, shown, this);
        if (box.exec() != QDialog::Accepted) {
            // Cancelling selects the first entry, a standard hook or the upper development length,
            // and the caller stores that rather than the former value.
            combo->setCurrentIndex(0);
            return;
        }
        if (const std::optional<double> number = ReadNumber(box.value, kOtherRule)) {
            const QString text = QString::number(static_cast<int>(*number));
            if (combo->findText(text) < 0)
                combo->addItem(text);
            combo->setCurrentIndex(combo->findText(text));
            return;
        }
        ShowWarning(this, std::nullopt, GetMessageText(Message::EnterNumber));
        shown = box.value;
    }
}

// Offers the three end types as pictures, drawn without girder or lower leg. SetType may change
// the lengths along with the type, so both the button and the controls are shown anew. With a
// girder the ends are fixed and a click only returns the focus to the window.
void CQoIntPLNSub1Dlg::ChooseEndType(bool top)
{
    QPushButton* button = (top ? top_ : bottom_).picture;
    if (!edit_.HasGirder()) {
        CBarTypeDlg picker(this);
        for (int type = 1; type <= 3; ++type)
            picker.AddPicture(DrawBarEndPicture(top, type, false, false, kButtonPictureSize), type);
        // The picker opens 2 pixels to the right of the button, in screen coordinates.
        picker.position = button->mapToGlobal(QPoint(button->width() + 2, 0));
        if (picker.exec() == QDialog::Accepted && picker.chosen >= 1) {
            (top ? edit_.top : edit_.bottom).SetType(picker.chosen, top);
            ShowButtons();
            ShowControls();
            SetModified();
        }
    }
    window()->setFocus();
}

// The check box has already changed when this runs. If a face does not step or there are no
// settings, ShowControls sets it back to the state in `edit_`.
void CQoIntPLNSub1Dlg::SwitchGirder()
{
    const StepLevels& levels = view_.levels;
    const StdSettingsDB* settings = Settings();
    if (levels.topDiff <= 0 || levels.bottomDiff <= 0 || !settings) {
        ShowControls();
        return;
    }
    edit_.SetGirder(girder_->isChecked() ? 1 : 0, *settings, levels);
    // Both ends are reset whether the girder is switched on or off, so lengths entered earlier do
    // not return when it is removed. Hk2 stays locked afterwards because it has no leg.
    for (StepBarEnd* end : {&edit_.top, &edit_.bottom}) {
        end->type = 3;
        end->hk1 = kHook;
        end->hk2 = kNoLeg;
        end->el = static_cast<int>(StepLengthCode::BottomDevelopment);
    }
    ShowAll();
    SetModified();
}

// The bars are recalculated first because the grid shows their lengths. Without settings they stay
// as they are and only the display is refreshed.
void CQoIntPLNSub1Dlg::GirderBarsChanged()
{
    if (const StdSettingsDB* settings = Settings())
        edit_.UpdateGirderBars(*settings, view_.levels);
    ShowGrid();
    ShowPreview();
    SetModified();
}

void CQoIntPLNSub1Dlg::GridCellEdited(int row, int col)
{
    SectionBarItem* item = GirderItemOfRow(row);
    if (!item || col < AColumn)
        return;
    const int segment = col - AColumn;
    // The bar may have fewer segments than the edited column needs. A bar with one segment edited
    // in C grows to three, with B at 0, which is shown as "Auto".
    while (item->segments.GetCount() <= segment)
        item->segments.Add(0);
    item->segments[segment] = ParseInt(grid_->GetItemText(row, col));
    // Writing the text back gives the cell its usual form, so a typed 0 becomes "Auto".
    grid_->SetItemText(row, col, SegmentText(*item, segment));
    SetModified();
}

// The width may have been changed on the haunch page since the last visit. It must be stored
// before UpdateGirderBars, which works on `edit_`. If it is unchanged, nothing is recalculated, so
// lengths typed into the grid are left alone.
void CQoIntPLNSub1Dlg::Shown(int subPage)
{
    OptionPage::Shown(subPage);
    // The width is the haunch page's.
    if (haunch_.Working().width != edit_.width) {
        edit_.width = haunch_.Working().width;
        if (const StdSettingsDB* settings = Settings())
            edit_.UpdateGirderBars(*settings, view_.levels);
        ShowPreview();
        ShowGrid();
    }
}

bool CQoIntPLNSub1Dlg::Check()
{
    // The covers are checked while the girder, which enables them, is on.
    return CheckNumberFields(this) && OptionPage::Check();
}

// Reads the controls once more before copying, to include a text that no handler has taken over
// yet. ReadControls silently keeps the former value for a refused text, so Check has to come first
// if the user is to be told.
bool CQoIntPLNSub1Dlg::Store()
{
    ReadControls();
    chain_.CopyBarSettings(edit_, false);
    return OptionPage::Store();
}

} // namespace kestrane
