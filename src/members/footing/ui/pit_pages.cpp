/*
 * Builds the pages for a pit and its bars. The pages derived from PitRebarPage share one cycle: a
 * change stores the controls into the RbPIT, loads them back from it so that computed lengths and
 * enabled states follow, then notes the change. Their constructors make the controls, bind them to
 * the fields of the RbPIT and end with a load. The page of the pit itself works on a copy that
 * reaches the pit on Store. In Creating mode the pages report no modification, and a change to the
 * bars clears the draw block and emits ExitOnlyRequested.
 */
#include "members/footing/ui/pit_pages.h"

#include "base/field_ranges.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "members/footing/footing_bar_rules.h"
#include "members/footing/footing_types.h"
#include "members/footing/ui/chair_rules.h"
#include "members/footing/ui/footing_pictures.h"
#include "members/footing/ui/length_code_list.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "schedule/footing_type.h"
#include "schedule/member_schedules.h"
#include "schedule/pit_type.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kSwitchedOnDiameter = 13;
constexpr int kMaxLayers = 10;
constexpr int kMaxCount = 10;
constexpr QSize kTypePictureSize{90, 40};
constexpr QSize kPictureSize{160, 110};
// The radio buttons and pickers write these numbers into the type fields of the bar records, and
// the pages compare the fields with them. With a changed number, types that are already set would
// no longer be recognized.
constexpr int kHookedEnd = 4;
constexpr int kLappedEnd = 3;
constexpr int kStraightEnd = 1;
constexpr int kBentEnd = 7;
constexpr int kEstimatedMatBar = 19;

const int kStandardHook = static_cast<int>(PitLengthCode::StandardHook);
const int kLapLength = static_cast<int>(PitLengthCode::LapLength);
const int kBottomCover = static_cast<int>(PitLengthCode::BottomCover);

// The standard cover is the first entry, so 0 or a negative number given under "Other" selects it
// instead of becoming a clearance.
QComboBox* MakeClearanceList(const char* name)
{
    return MakeLengthCodeList(name, {{u"표준피복"_s, kBottomCover}}, {100, 150, 200},
                              OtherNumbers::FirstEntryUnlessPositive);
}

// No rule is passed, so "Other" takes any number here, while the clearance lists turn 0 and below
// into their first entry. The standard hook comes first with or without the lap length, so Cancel
// under "Other" selects it.
QComboBox* MakeHookList(const char* name, bool withLap)
{
    std::vector<LengthCodeEntry> codes{{u"표준후크"_s, kStandardHook}};
    if (withLap)
        codes.push_back({u"이음길이"_s, kLapLength});
    return MakeLengthCodeList(name, codes, Steps(300, 500, 50));
}

QComboBox* MakeDiameterList(const char* name)
{
    return MakeNumberList(name, GetBarTable().GetDiameters());
}

QLineEdit* MakeShown(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 5);
    edit->setReadOnly(true);
    return edit;
}

/// A bar kind that is on while its diameter is above 0; switched on it takes 13.
Field<int> DiameterSwitch(int& diameter)
{
    // Both functions hold a reference to the diameter, so the record has to outlive the page that
    // binds this field. A mixed diameter gives no value, since the bars are then neither on nor
    // off as a whole.
    return {[&diameter]() -> std::optional<int> {
                return diameter == kMixedValue ? std::nullopt : std::optional(diameter > 0 ? 1 : 0);
            },
            [&diameter](const int& on) {
                // A diameter already above 0 is left alone: storing the page again with the box
                // checked does not turn 16 back into 13.
                if (on && diameter <= 0)
                    diameter = kSwitchedOnDiameter;
                else if (!on && diameter > 0)
                    diameter = 0;
            }};
}

/// The diameter of a bar kind, taken only while the kind is on: switching it off wins over the list.
Field<int> WhileOn(int& diameter)
{
    Field<int> field = OrMixed(diameter);
    // Only the setter is replaced; the value is shown as OrMixed gives it. Once the switch has
    // stored 0, the 16 still standing in the list is dropped here, whereas a plain setter would
    // switch the bars on again.
    field.set = [&diameter](const int& value) {
        if (diameter > 0)
            diameter = value;
    };
    return field;
}

/// A length given in place of the computed one, which 0 leaves computed.
constexpr NumberRule kOverrideRule = MayBeEmpty(Whole(number_rules::kNotNegative));

// Only a missing value blanks the field. 0 is written as "0", which is what the pages pass for a
// bar when the rebar has no pit type.
void ShowOrBlank(QLineEdit* edit, std::optional<int> value)
{
    edit->setText(value ? QString::number(*value) : QString());
}

/// A computed length or its override: the override checks the box; 0 shows the computed one read-only.
void ShowOverride(QLineEdit* edit, QCheckBox* given, int stored, int computed, bool mixedChecks)
{
    // Mixed lengths have no single number to show, so the field is blank. The caller chooses how
    // the box looks: a half-checked box makes StoreOverride leave the stored value alone, while a
    // checked one lets a typed number replace it.
    if (stored == kMixedValue) {
        edit->clear();
        SetCtrlCheck(given, mixedChecks ? Qt::Checked : Qt::PartiallyChecked);
    } else {
        // With a computed length of 300, a stored 0 shows 300 with the box unchecked, and a stored
        // 450 shows 450 with the box checked.
        edit->setText(QString::number(stored != 0 ? stored : computed));
        SetCtrlCheck(given, stored != 0 ? Qt::Checked : Qt::Unchecked);
    }
    // The box is set before this line because its state decides here; checked and half-checked
    // both leave the field open for typing.
    SetEditEditable(edit, given->checkState() != Qt::Unchecked);
}

void StoreOverride(const QLineEdit* edit, const QCheckBox* given, int& stored)
{
    // Unchecking stores 0, so the next load shows the computed length again. Checking stores the
    // number then in the field: a computed 300 becomes a given 300 and no longer follows the
    // thickness or covers. If the field holds no number, the stored value stays.
    if (given->checkState() == Qt::Unchecked)
        stored = 0;
    else if (const std::optional<int> typed = ReadWholeField(edit);
             typed && given->checkState() == Qt::Checked)
        stored = *typed;
}

// With `on` true the controls are only enabled and keep what they show. With false they are
// disabled as well as emptied, lists by index -1. The bar record itself is not touched here.
void SetOff(const std::vector<QWidget*>& controls, bool on)
{
    for (QWidget* control : controls) {
        control->setEnabled(on);
        if (on)
            continue;
        if (auto* list = qobject_cast<QComboBox*>(control))
            list->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
    }
}

const MbPitType* TypeOf(const RbPIT& rebar)
{
    return rebar.GetPitType();
}

} // namespace

// RunPitCommand's dialog sets this mode for as long as it runs, and the pages use it to tell that
// dialog from other editing.
bool IsPitCommandMode()
{
    return GetEditState().mode == EditContext::Creating;
}

PitRebarPage::PitRebarPage(RbPIT& rebar, QWidget* parent) : OptionPage(parent), rebar_(rebar) {}

bool PitRebarPage::IsModified() const
{
    return !IsPitCommandMode() && OptionPage::IsModified();
}

void PitRebarPage::DrawRebar()
{
    // NoteChange clears this block in the pit command, so there a change to the bars allows
    // drawing again.
    if (GetEditState().drawBlocked)
        return;
    // When a host command is already running the drawing starts directly; otherwise
    // RunInCadContext is asked to run it.
    if (GetCadLink().inCadCommand) {
        DrawInCad();
        return;
    }
    RunInCadContext(this, [this] { DrawInCad(); });
}

void PitRebarPage::DrawInCad()
{
    // The sheet may be destroyed while the user drags or while Enter is awaited, so a QPointer
    // watches it and is tested after each of these. Once it is null, this page, a child of the
    // sheet, is gone too, and no member may be used any more.
    QPointer<QWidget> sheet = window();
    UcCadLink& link = GetCadLink();
    sheet->hide();
    const bool drawn = rebar_.DrawSheetByDragging(link);
    if (!sheet)
        return;
    // The pit command's dialog ends with its sheet; elsewhere Enter brings the dialog back.
    const bool back = !IsPitCommandMode() && drawn && WaitForEnter(link, {}, true);
    if (!sheet)
        return;
    // `back` is false in the pit command, when nothing was drawn and when the wait for Enter
    // fails. In each of these cases the hidden sheet goes on to be closed.
    if (back) {
        sheet->show();
        return;
    }
    // Closed as it stands hidden: shown again only to close, the sheet left the program's other windows
    // taking no clicks or keys once it had gone.
    QTimer::singleShot(0, sheet, [sheet] {
        // The sheet is the timer's context object, so this does not run if the sheet is destroyed
        // first. The cast covers a window that is not a dialog, which is then left as it is.
        if (auto* dialog = qobject_cast<QDialog*>(sheet.data()))
            dialog->reject();
    });
}

void PitRebarPage::OnControlChanged()
{
    // `filling_` keeps the values that Reload puts into the controls from being stored back as
    // changes by the user. A list whose "Other" box is open shows no length yet, so storing waits
    // as well.
    if (filling_ || IsAskingOther(*this))
        return;
    // The order matters: Reload overwrites the controls from the rebar, so anything not stored by
    // then would be lost. Loading again also brings the computed lengths and the enabled states up
    // to date with the new values.
    StoreControls();
    Reload();
    NoteChange();
}

void PitRebarPage::Reload()
{
    // Code that writes the rebar directly, such as ChooseType, calls Reload and then NoteChange
    // itself, because no bound control has changed.
    filling_ = true;
    LoadControls();
    filling_ = false;
}

void PitRebarPage::NoteChange()
{
    SetModified();
    // The rest concerns the pit command alone: its drawing is allowed again and the signal goes
    // out. Elsewhere marking the page as modified is enough.
    if (!IsPitCommandMode())
        return;
    GetEditState().drawBlocked = false;
    emit ExitOnlyRequested();
}

CRbPITSub0Dlg::CRbPITSub0Dlg(QoPIT& pit, QWidget* parent)
    : OptionPage(parent), pit_(pit), copy_(pit), mark_(Editable(MakeList("mark"))),
      wallThickness_(MakeEdit("wallThickness", 6)), depth_(MakeEdit("depth", 6)),
      footingThickness_(MakeEdit("footingThickness", 6)),
      picture_(MakePicture("picture", DrawFootingPicture(FootingPictureKind::Pit, kPictureSize)))
{
    setLayout(Row({Column({Group(u"구조물"_s, Form({{u"부호 :"_s, mark_},
                                                    {u"벽체두께 :"_s, wallThickness_},
                                                    {u"피트깊이 :"_s, depth_},
                                                    {u"기초두께 :"_s, footingThickness_}})),
                           Stretch()}),
                   picture_}));
    const BuildingObject* building = GetCurrentBuilding();
    // The marks of the building's pit types are offered except in RebarObjects mode, where the
    // list stays without entries and the mark is typed.
    if (building && GetEditState().mode != EditContext::RebarObjects)
        for (const MbPitType& type : GetSchedules(building->settings).pits)
            mark_->addItem(type.mark);
    // The mark is set after the entries, since the first entry added to an empty combo box becomes
    // the current one and would take the place of the mark.
    mark_->setCurrentText(copy_.GetName());
    Bind(wallThickness_, OrMixed(copy_.wallThickness), number_rules::kThickness);
    // The depth goes through GetHeight and SetHeight of the copy, unlike the two thicknesses,
    // which are bound to their fields.
    Bind(depth_,
         Field<int>([this]() -> std::optional<int> { return copy_.GetHeight(); },
                    [this](const int& depth) { copy_.SetHeight(depth); }),
         field_ranges::kPitDepth);
    Bind(footingThickness_, OrMixed(copy_.footingThickness), field_ranges::kFootingThickness);
    LoadControls();
    filled_ = true;
    // Connected after the mark has been filled in, so opening the page does not count as a change.
    connect(mark_, &QComboBox::editTextChanged, this, [this] {
        if (filled_)
            SetModified();
    });
}

bool CRbPITSub0Dlg::IsModified() const
{
    // Edits here count as modifications in RebarObjects mode only; in the others the page reports
    // none, whatever has been typed.
    return GetEditState().mode == EditContext::RebarObjects && OptionPage::IsModified();
}

bool CRbPITSub0Dlg::Store()
{
    StoreControls();
    // A blank mark keeps the name the copy already has.
    if (const QString mark = mark_->currentText().trimmed(); !mark.isEmpty())
        copy_.SetName(mark);
    // The pit is overwritten in place and not replaced, so pointers to it, such as those a rebar
    // object holds for its members, stay valid. Up to this line none of the edits has reached it.
    pit_ = copy_;
    return true;
}

CRbPITSub1Dlg::CRbPITSub1Dlg(RbPIT& rebar, QWidget* parent) : CRbOPNSub1Dlg(rebar, parent)
{
    // The base class of this page is not PitRebarPage, so the pit command's part of NoteChange is
    // done here by hand.
    const auto note = [] {
        if (!IsPitCommandMode())
            return;
        GetEditState().drawBlocked = false;
    };
    // The base constructor has already laid out the lists and connected its own handlers. They run
    // first, so the change is in the bar sets before the signal goes out.
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, [this, note] {
            note();
            if (IsPitCommandMode())
                emit ExitOnlyRequested();
        });
    for (QCheckBox* check : findChildren<QCheckBox*>())
        connect(check, &QCheckBox::clicked, this, [this, note] {
            note();
            if (IsPitCommandMode())
                emit ExitOnlyRequested();
        });
}

bool CRbPITSub1Dlg::IsModified() const
{
    return !IsPitCommandMode() && CRbOPNSub1Dlg::IsModified();
}

bool CRbPITSub1Dlg::Store()
{
    // The click handlers clear the block in the pit command only; storing clears it in every mode.
    GetEditState().drawBlocked = false;
    return CRbOPNSub1Dlg::Store();
}

CRbPITSub2Dlg::CRbPITSub2Dlg(RbPIT& rebar, QWidget* parent)
    : PitRebarPage(rebar, parent), topType_(MakeButton("topType", QString())),
      topClearance_(MakeClearanceList("topClearance")), topHook_(MakeHookList("topHook", false)),
      bottomType_(MakeButton("bottomType", QString())),
      bottomClearance_(MakeClearanceList("bottomClearance")), bottomHook_(MakeHookList("bottomHook", false)),
      diameter_(MakeDiameterList("chairDiameter")),
      spacingX_(MakeNumberList("chairSpacingX", Steps(500, 2000, 100))),
      spacingY_(MakeNumberList("chairSpacingY", Steps(500, 2000, 100))), thickness_(MakeShown("thickness")),
      topCover_(MakeShown("topCover")), bottomCover_(MakeShown("bottomCover")), topBar_(MakeShown("topBar")),
      bottomBar_(MakeShown("bottomBar")), height_(MakeEdit("chairHeight", 5)),
      heightGiven_(MakeCheck("chairHeightGiven", QString()))
{
    // The controls that only the bindings need are local to the constructor, and the layout makes
    // the page their parent. Those that other methods use are members.
    auto* lengthA = MakeEdit("chairA", 5);
    auto* lengthC = MakeEdit("chairC", 5);
    auto* lengthE = MakeEdit("chairE", 5);
    auto* topLayers = MakeNumberList("topLayers", Steps(0, kMaxLayers));
    auto* bottomLayers = MakeNumberList("bottomLayers", Steps(0, kMaxLayers));
    for (QPushButton* button : {topType_, bottomType_})
        button->setIconSize(kTypePictureSize);
    setLayout(Column(
        {Group(u"기초슬라브"_s, Form({{u"상면 배근"_s, topType_, u"양단이격 :"_s, topClearance_,
                                       LabelText("Hook :"), topHook_},
                                      {u"하면 배근"_s, bottomType_, u"양단이격 :"_s, bottomClearance_,
                                       LabelText("Hook :"), bottomHook_}})),
         Group(
             u"우마근"_s,
             // The lists keep their own widths, the room to spare going past the lengths.
             Column({Form({{u"철근규격 :"_s, diameter_, {}},
                           {u"배근간격 :"_s, spacingX_, u"x"_s, spacingY_, {}},
                           {u"A :"_s, lengthA, u"C :"_s, lengthC, u"E :"_s, lengthE, Stretch()}}),
                     MakePicture("chairPicture", DrawChairPicture(kPictureSize)),
                     Form({{u"부재두께"_s, thickness_, u"상부피복"_s, topCover_, u"하부피복"_s, bottomCover_},
                           {u"상부근"_s, topBar_, u"x"_s, topLayers, QString(), QString()},
                           {u"하부근"_s, bottomBar_, u"x"_s, bottomLayers, QString(), QString()}}),
                     Row({u"높이(L2) ="_s, height_, heightGiven_, Stretch()})})),
         Stretch()}));
    Bind(topClearance_, OrMixed(rebar_.footingTopEnd.endClearance));
    Bind(topHook_, OrMixed(rebar_.footingTopEnd.hookLength));
    Bind(bottomClearance_, OrMixed(rebar_.footingBottomEnd.endClearance));
    Bind(bottomHook_, OrMixed(rebar_.footingBottomEnd.hookLength));
    Bind(diameter_, OrMixed(rebar_.chair.diameter));
    Bind(spacingX_, OrMixed(rebar_.chair.spacingX));
    Bind(spacingY_, OrMixed(rebar_.chair.spacingY));
    Bind(lengthA, OrMixed(rebar_.chair.lengthA), chair_rules::kLeg);
    Bind(lengthC, OrMixed(rebar_.chair.lengthC), chair_rules::kLeg);
    Bind(lengthE, OrMixed(rebar_.chair.lengthE), chair_rules::kLeg);
    Bind(topLayers, OrMixed(rebar_.chair.topLayers));
    Bind(bottomLayers, OrMixed(rebar_.chair.bottomLayers));
    // The height takes two controls and a computed value, so no plain binding fits: the box and
    // the field together decide between 0 and a given length.
    BindCustom([this] { ShowHeight(); }, [this] { StoreHeight(); });
    // BindCustom names no control, so the range check of the height and the signals that start a
    // store have to be set up for it separately.
    CheckNumber(height_, chair_rules::kHeight);
    Watch(height_, &QLineEdit::textEdited);
    Watch(heightGiven_, &QCheckBox::clicked);
    connect(spacingX_, &QComboBox::activated, this,
            [this] { SetListValue(spacingY_, GetListValue(spacingX_)); });
    connect(topType_, &QPushButton::clicked, this, [this] { ChooseType(true); });
    connect(bottomType_, &QPushButton::clicked, this, [this] { ChooseType(false); });
    OnRefresh([this] { ShowState(); });
    // Comes last, when the bindings and the refresh are in place: ShowState gives the two type
    // buttons their pictures, as they are made without text.
    Reload();
}

void CRbPITSub2Dlg::ChooseType(bool top)
{
    CBarTypeDlg picker(this, 2);
    picker.AddPicture(DrawBarEndPicture(top, false, kTypePictureSize), kStraightEnd);
    picker.AddPicture(DrawBarEndPicture(top, true, kTypePictureSize), kHookedEnd);
    QPushButton* button = top ? topType_ : bottomType_;
    picker.position = button->mapToGlobal(QPoint(button->width(), 0));
    // Closing the picker, or a choice below 0, leaves the type as it was.
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    (top ? rebar_.footingTopEnd : rebar_.footingBottomEnd).type = picker.chosen;
    // The type has no bound control, so the choice went straight into the rebar. What remains are
    // the last two steps of OnControlChanged.
    Reload();
    NoteChange();
}

void CRbPITSub2Dlg::ShowState()
{
    for (const bool top : {true, false}) {
        const RbBarEndSpec& end = top ? rebar_.footingTopEnd : rebar_.footingBottomEnd;
        // A mixed type is drawn with the straight end, yet its hook list stays enabled, since some
        // of the bars may have a hook. Only a plain straight end disables the list.
        const bool hooked = end.type != kStraightEnd && end.type != kMixedValue;
        (top ? topType_ : bottomType_)->setIcon(QIcon(DrawBarEndPicture(top, hooked, kTypePictureSize)));
        (top ? topHook_ : bottomHook_)->setEnabled(end.type != kStraightEnd);
    }
}

void CRbPITSub2Dlg::ShowHeight()
{
    // The first member is tested before it is fetched, so a rebar without a pit shows a blank
    // thickness.
    const QoPIT* pit = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
    const MbPitType* type = TypeOf(rebar_);
    const FootingCovers covers = FootingCovers::Current();
    // These five fields are read-only and never stored. They are filled again with each load,
    // while the height itself comes from GetChairHeight.
    ShowOrBlank(thickness_, pit ? std::optional(pit->footingThickness) : std::nullopt);
    ShowOrBlank(topCover_, covers.top);
    ShowOrBlank(bottomCover_, covers.bottom);
    ShowOrBlank(topBar_, type ? type->slabDiameters.topX : 0);
    ShowOrBlank(bottomBar_, type ? type->slabDiameters.bottomX : 0);
    // Mixed heights show a checked box here, because of the last argument; the other pages pass
    // false and show it half-checked.
    ShowOverride(height_, heightGiven_, rebar_.chair.height, rebar_.GetChairHeight(nullptr), true);
}

void CRbPITSub2Dlg::StoreHeight()
{
    StoreOverride(height_, heightGiven_, rebar_.chair.height);
}

CRbPITSub3Dlg::CRbPITSub3Dlg(RbPIT& rebar, QWidget* parent)
    : PitRebarPage(rebar, parent), outerType1_(MakeRadio("outerType1", u"1"_s)),
      outerType2_(MakeRadio("outerType2", u"2"_s)), outerHook_(MakeHookList("outerHook", true)),
      innerType1_(MakeRadio("innerType1", u"1"_s)), innerType2_(MakeRadio("innerType2", u"2"_s)),
      shearOn_(MakeCheck("shearOn", u"벽체 전단보강근"_s)), shearDiameter_(MakeDiameterList("shearDiameter")),
      lengthL2_(MakeEdit("shearL2", 5)), lengthGiven_(MakeCheck("shearL2Given", QString())),
      outerPicture_(MakePicture("outerPicture")), innerPicture_(MakePicture("innerPicture"))
{
    auto* outerClearance = MakeClearanceList("outerClearance");
    auto* innerClearance = MakeClearanceList("innerClearance");
    auto* innerHook = MakeHookList("innerHook", true);
    auto* spacingH = MakeNumberList("shearSpacingH", Steps(100, 1000, 100));
    auto* spacingV = MakeNumberList("shearSpacingV", Steps(100, 1000, 100));
    // Both hook lists name their first entry alike, but the codes differ: L1 takes the one for a
    // 90 degree tie hook and L3 the one for 135 degrees, so the two lists cannot be exchanged.
    auto* hookL1 = MakeLengthCodeList(
        "shearL1", {{u"표준후크"_s, static_cast<int>(PitLengthCode::TieHook90)}}, Steps(100, 400, 100));
    auto* hookL3 = MakeLengthCodeList(
        "shearL3", {{u"표준후크"_s, static_cast<int>(PitLengthCode::TieHook135)}}, Steps(100, 400, 100));
    auto* wall = MakeShown("wallThickness");
    auto* inner = MakeShown("innerCover");
    auto* outer = MakeShown("outerCover");
    // The shear controls have a panel of their own, so that ShowState can hide them together while
    // the check box that brings them back stays outside it.
    shearControls_ =
        Panel(Column({Form({{u"철근규격 :"_s, shearDiameter_, {}},
                            {u"배근간격 :"_s, spacingH, u"x"_s, spacingV, Stretch()},
                            {u"L1"_s, hookL1, u"L3"_s, hookL3, {}},
                            {u"L2="_s, lengthL2_, lengthGiven_, {}}}),
                      Row({u"L2 계산 : 부재두께"_s, wall, u"- 내부피복"_s, inner, u"- 외부피복"_s, outer})}));
    setLayout(Column(
        {Row({Group(u"외측면"_s,
                    Column({Row({outerType1_, outerType2_}), outerPicture_,
                            Form({{u"양단이격 :"_s, outerClearance}, {LabelText("Hook : "), outerHook_}})})),
              Group(u"내측면"_s,
                    Column({Row({innerType1_, innerType2_}), innerPicture_,
                            Form({{u"양단이격 :"_s, innerClearance}, {LabelText("Hook : "), innerHook}})}))}),
         Group(QString(), Column({shearOn_, shearControls_})), Stretch()}));
    // The faces differ in their second choice: button 2 stores 3, a lapped end, for the outer
    // face, but 1, a straight end, for the inner one. Button 1 stores 4 for both.
    Bind({{outerType1_, kHookedEnd}, {outerType2_, kLappedEnd}}, OrMixed(rebar_.outerHorizontal.type));
    Bind({{innerType1_, kHookedEnd}, {innerType2_, kStraightEnd}}, OrMixed(rebar_.innerHorizontal.type));
    Bind(outerClearance, OrMixed(rebar_.outerHorizontal.endClearance));
    Bind(outerHook_, OrMixed(rebar_.outerHorizontal.hookLength));
    Bind(innerClearance, OrMixed(rebar_.innerHorizontal.endClearance));
    Bind(innerHook, OrMixed(rebar_.innerHorizontal.hookLength));
    // The box and the list share one field, the diameter. Unchecking sets it to 0, and WhileOn
    // then refuses the list's value.
    Bind(shearOn_, DiameterSwitch(rebar_.wallShear.diameter));
    Bind(shearDiameter_, WhileOn(rebar_.wallShear.diameter));
    Bind(spacingH, OrMixed(rebar_.wallShear.spacingH));
    Bind(spacingV, OrMixed(rebar_.wallShear.spacingV));
    Bind(hookL1, OrMixed(rebar_.wallShear.hookL1));
    Bind(hookL3, OrMixed(rebar_.wallShear.hookL3));
    BindCustom(
        [this, wall, inner, outer] {
            const QoPIT* pit = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
            const FootingCovers covers = FootingCovers::Current();
            ShowOrBlank(wall, pit ? std::optional(pit->wallThickness) : std::nullopt);
            ShowOrBlank(inner, covers.top);
            ShowOrBlank(outer, covers.bottom);
            ShowOverride(lengthL2_, lengthGiven_, rebar_.wallShear.lengthL2,
                         rebar_.GetShearBarLength(nullptr), false);
            // Keeps the type as last shown, so that the store can tell a newly chosen type from an
            // unchanged one.
            shownOuterType_ = rebar_.outerHorizontal.type;
        },
        [this] {
            StoreOverride(lengthL2_, lengthGiven_, rebar_.wallShear.lengthL2);
            // A new outer type takes its own hook.
            RbPitHorzSpec& outer = rebar_.outerHorizontal;
            // Going from type 4 to 3 replaces the hook by the lap length, and going back brings
            // the standard hook. With the type unchanged, a hook the user has chosen stays. The
            // type buttons and the hook list must have been stored before this: the type would
            // otherwise still be the old one, and the list would put the old hook back.
            if (outer.type != shownOuterType_ && outer.type != kMixedValue)
                outer.hookLength = outer.type == kHookedEnd ? kStandardHook : kLapLength;
        });
    CheckNumber(lengthL2_, kOverrideRule);
    Watch(lengthL2_, &QLineEdit::textEdited);
    Watch(lengthGiven_, &QCheckBox::clicked);
    OnRefresh([this] { ShowState(); });
    Reload();
}

void CRbPITSub3Dlg::ShowState()
{
    // Anything but a hooked end, a mixed type included, is drawn without a hook.
    outerPicture_->setPixmap(
        DrawBarEndPicture(false, rebar_.outerHorizontal.type == kHookedEnd, kTypePictureSize));
    innerPicture_->setPixmap(
        DrawBarEndPicture(true, rebar_.innerHorizontal.type == kHookedEnd, kTypePictureSize));
    // The shear controls are emptied and hidden while the bars are off; the switch stays.
    const bool on = rebar_.wallShear.diameter > 0;
    // The search covers all depths of the panel and so returns labels too; SetOff only enables or
    // disables those, and empties the lists and edits.
    const QList<QWidget*> controls = shearControls_->findChildren<QWidget*>();
    SetOff(std::vector<QWidget*>(controls.begin(), controls.end()), on);
    shearControls_->setVisible(on);
}

CRbPITSub4Dlg::CRbPITSub4Dlg(RbPIT& rebar, QWidget* parent)
    : PitRebarPage(rebar, parent), innerType_(MakeButton("innerType", u"내측면"_s)),
      outerType_(MakeButton("outerType", u"외측면"_s)), matTopBar_(MakeShown("matTopBar")),
      estimateNote_(MakeLabel("estimateNote", u"*19 = 추정치"_s)), height_(MakeEdit("wallBarHeight", 5)),
      heightGiven_(MakeCheck("wallBarHeightGiven", QString()))
{
    auto* topHook = MakeHookList("topHook", false);
    auto* bottomHook = MakeHookList("bottomHook", false);
    auto* thickness = MakeShown("thickness");
    auto* topCover = MakeShown("topCover");
    auto* bottomCover = MakeShown("bottomCover");
    auto* topLayers = MakeNumberList("topLayers", Steps(0, kMaxLayers));
    auto* pitBar = MakeShown("pitBottomBar");
    auto* bottomLayers = MakeNumberList("bottomLayers", Steps(0, kMaxLayers));
    auto* allowance = MakeNumberList("allowance", Steps(100, 500, 50));
    for (QPushButton* button : {innerType_, outerType_}) {
        button->setIconSize(kTypePictureSize);
    }
    setLayout(
        Column({Group(u"배근타입"_s, Row({innerType_, outerType_, Stretch()})),
                Form({{u"상면 Hook = "_s, topHook, Stretch()}, {u"하면 Hook = "_s, bottomHook, Stretch()}}),
                Group(u"높이계산"_s,
                      Form({{u"부재두께"_s, thickness, u"상부피복"_s, topCover, u"하부피복"_s, bottomCover},
                            {u"기초 상부근"_s, matTopBar_, u"x"_s, topLayers, estimateNote_, QString()},
                            {u"피트 하부근"_s, pitBar, u"x"_s, bottomLayers, QString(), QString()},
                            {u"여유치"_s, allowance, u"Ht ="_s, height_, heightGiven_, QString()}})),
                Stretch()}));
    // The controls are bound to the inner face alone. The store below copies its values to the
    // outer face, so differing values there are overwritten by the first store.
    RbPitVertSpec& face = rebar_.innerVertical;
    Bind(topHook, OrMixed(face.topHook));
    Bind(bottomHook, OrMixed(face.bottomHook));
    Bind(topLayers, OrMixed(face.topLayers));
    Bind(bottomLayers, OrMixed(face.bottomLayers));
    Bind(allowance, OrMixed(face.allowance));
    BindCustom(
        [this, thickness, topCover, bottomCover, pitBar] {
            const QoPIT* pit = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
            const MbPitType* type = TypeOf(rebar_);
            const MbFootType* mat = rebar_.GetMatTopBarType();
            const FootingCovers covers = FootingCovers::Current();
            // The wall bars run through the pit and its slab, so both count: a pit height of 1500
            // and a footing thickness of 600 show 2100.
            ShowOrBlank(thickness,
                        pit ? std::optional(pit->GetHeight() + pit->footingThickness) : std::nullopt);
            ShowOrBlank(topCover, covers.top);
            ShowOrBlank(bottomCover, covers.bottom);
            // Without a mat type, or with a size below 1, the field shows *19 and the note beside
            // it says that this is an estimate. A known size, such as 22, is shown plainly and
            // hides the note.
            const int matBar = mat ? mat->GetMaxBarSize(BarFace::Top) : 0;
            matTopBar_->setText(matBar >= 1 ? QString::number(matBar) : u"*%1"_s.arg(kEstimatedMatBar));
            estimateNote_->setVisible(matBar < 1);
            // The larger of the slab's two bottom diameters is shown: 16 and 19 give 19. Without a
            // pit type it is 0.
            ShowOrBlank(pitBar,
                        type ? std::max(type->slabDiameters.bottomX, type->slabDiameters.bottomY) : 0);
            ShowOverride(height_, heightGiven_, rebar_.innerVertical.height, rebar_.GetWallBarHeight(nullptr),
                         false);
        },
        [this] {
            // The height has to be stored before the copy below, or the outer face would keep the
            // former one.
            StoreOverride(height_, heightGiven_, rebar_.innerVertical.height);
            // Both faces share everything but their type.
            const int outerType = rebar_.outerVertical.type;
            // The whole record is copied and only the type put back, so a field added to
            // RbPitVertSpec is shared by both faces unless it is saved and restored in the same
            // way.
            rebar_.outerVertical = rebar_.innerVertical;
            rebar_.outerVertical.type = outerType;
        });
    CheckNumber(height_, kOverrideRule);
    Watch(height_, &QLineEdit::textEdited);
    Watch(heightGiven_, &QCheckBox::clicked);
    connect(innerType_, &QPushButton::clicked, this, [this] { ChooseType(true); });
    connect(outerType_, &QPushButton::clicked, this, [this] { ChooseType(false); });
    OnRefresh([this] { ShowState(); });
    Reload();
}

void CRbPITSub4Dlg::ChooseType(bool inner)
{
    CBarTypeDlg picker(this, 3);
    // Both faces offer the same ends, each picture carrying the number that is stored when it is
    // chosen.
    for (const int type : {kHookedEnd, kLappedEnd, kBentEnd})
        picker.AddPicture(DrawWallBarPicture(inner, type, kTypePictureSize), type);
    QPushButton* button = inner ? innerType_ : outerType_;
    picker.position = button->mapToGlobal(QPoint(0, button->height()));
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    (inner ? rebar_.innerVertical : rebar_.outerVertical).type = picker.chosen;
    // Only one face's type was written. The store keeps the outer type apart from the copy, so a
    // choice for one face never changes the other.
    Reload();
    NoteChange();
}

void CRbPITSub4Dlg::ShowState()
{
    innerType_->setIcon(QIcon(DrawWallBarPicture(true, rebar_.innerVertical.type, kTypePictureSize)));
    outerType_->setIcon(QIcon(DrawWallBarPicture(false, rebar_.outerVertical.type, kTypePictureSize)));
}

CRbPITSub5Dlg::CRbPITSub5Dlg(RbPIT& rebar, QWidget* parent)
    : PitRebarPage(rebar, parent), anchorOn_(MakeCheck("anchorOn", u"기초앙카 고정근"_s)),
      anchorCount_(MakeNumberList("anchorCount", Steps(1, kMaxCount), u"%1 Ea"_s, {{u"Auto"_s, 0}})),
      verticalOn_(MakeCheck("verticalOn", u"벽체수직 고정근"_s)),
      widthOn_(MakeCheck("widthOn", u"벽체 폭정근"_s)), widthL1_(MakeEdit("widthL1", 5)),
      widthL1Given_(MakeCheck("widthL1Given", QString()))
{
    auto* anchorDiameter = MakeDiameterList("anchorDiameter");
    auto* anchorClearance = MakeClearanceList("anchorClearance");
    auto* anchorLength = MakeNumberList("anchorLength", Steps(2000, 5000, 500));
    auto* verticalDiameter = MakeDiameterList("verticalDiameter");
    auto* length1 = MakeNumberList("verticalLength1", Steps(2000, 5000, 500));
    auto* count1 = MakeNumberList("verticalCount1", Steps(0, kMaxCount));
    auto* length2 = MakeNumberList("verticalLength2", Steps(2000, 5000, 500));
    auto* count2 = MakeNumberList("verticalCount2", Steps(0, kMaxCount));
    auto* widthDiameter = MakeDiameterList("widthDiameter");
    // "Auto" is stored as a count of 0, as it is for the anchor bars.
    auto* widthCount = MakeNumberList("widthCount", Steps(1, kMaxCount), {}, {{u"Auto"_s, 0}});
    auto* widthL2 = MakeNumberList("widthL2", {100, 200, 300});
    auto* wall = MakeShown("wallThickness");
    auto* inner = MakeShown("innerCover");
    auto* outer = MakeShown("outerCover");
    // Each of these labels shares a panel with its list, so that ShowState can hide or show the
    // two together.
    anchorClearanceRow_ = Panel(Form({{u"양단이격 :"_s, anchorClearance}}));
    anchorLengthRow_ = Panel(Form({{u"사용길이 :"_s, anchorLength}}));
    setLayout(Column({Group(QString(), Form({{anchorOn_, anchorDiameter, u"소요개수 :"_s, anchorCount_},
                                             {QString(), anchorClearanceRow_, QString(), anchorLengthRow_}})),
                      Group(QString(), Form({{verticalOn_, verticalDiameter},
                                             {u"①"_s, length1, u"x"_s, count1},
                                             {u"②"_s, length2, u"x"_s, count2}})),
                      Group(QString(), Column({Form({{widthOn_, widthDiameter, u"(소요개수)"_s, widthCount},
                                                     {u"L2"_s, widthL2, u"L1="_s, widthL1_, widthL1Given_}}),
                                               Row({u"L2 계산 : 부재두께"_s, wall, u"- 내부피복"_s, inner,
                                                    u"- 외부피복"_s, outer})})),
                      Stretch()}));
    // The check boxes that switch the kinds on are left out of these groups; disabled along with
    // the rest, they could not be used to switch a kind on again.
    anchorControls_ = {anchorDiameter, anchorCount_, anchorClearance, anchorLength};
    verticalControls_ = {verticalDiameter, length1, count1, length2, count2};
    widthControls_ = {widthDiameter, widthCount, widthL2, widthL1_, widthL1Given_};
    Bind(anchorOn_, DiameterSwitch(rebar_.anchorBars.diameter));
    Bind(anchorDiameter, WhileOn(rebar_.anchorBars.diameter));
    Bind(anchorCount_, OrMixed(rebar_.anchorBars.count));
    Bind(anchorClearance, OrMixed(rebar_.anchorBars.endClearance));
    Bind(anchorLength, OrMixed(rebar_.anchorBars.usedLength));
    Bind(verticalOn_, DiameterSwitch(rebar_.wallVerticalFix.diameter));
    Bind(verticalDiameter, WhileOn(rebar_.wallVerticalFix.diameter));
    Bind(length1, OrMixed(rebar_.wallVerticalFix.length1));
    Bind(count1, OrMixed(rebar_.wallVerticalFix.count1));
    Bind(length2, OrMixed(rebar_.wallVerticalFix.length2));
    Bind(count2, OrMixed(rebar_.wallVerticalFix.count2));
    Bind(widthOn_, DiameterSwitch(rebar_.wallWidthBars.diameter));
    Bind(widthDiameter, WhileOn(rebar_.wallWidthBars.diameter));
    Bind(widthCount, OrMixed(rebar_.wallWidthBars.count));
    Bind(widthL2, OrMixed(rebar_.wallWidthBars.legL2));
    // The wall thickness and covers are for display only. L1 alone is stored by the second
    // function, as 0 for the computed length or as the given number.
    BindCustom(
        [this, wall, inner, outer, length1, length2] {
            const QoPIT* pit = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
            const FootingCovers covers = FootingCovers::Current();
            ShowOrBlank(wall, pit ? std::optional(pit->wallThickness) : std::nullopt);
            ShowOrBlank(inner, covers.top);
            ShowOrBlank(outer, covers.bottom);
            ShowOverride(widthL1_, widthL1Given_, rebar_.wallWidthBars.lengthL1,
                         rebar_.GetWidthBarLength(nullptr), false);
            // A length without bars shows nothing.
            if (rebar_.wallVerticalFix.count1 < 1)
                length1->setCurrentIndex(-1);
            if (rebar_.wallVerticalFix.count2 < 1)
                length2->setCurrentIndex(-1);
        },
        [this] { StoreOverride(widthL1_, widthL1Given_, rebar_.wallWidthBars.lengthL1); });
    Watch(widthL1_, &QLineEdit::textEdited);
    Watch(widthL1Given_, &QCheckBox::clicked);
    OnRefresh([this] { ShowState(); });
    Reload();
}

void CRbPITSub5Dlg::ShowState()
{
    // Each kind follows its own diameter, so one can be off while the other two stay open for
    // editing.
    SetOff(anchorControls_, rebar_.anchorBars.diameter > 0);
    SetOff(verticalControls_, rebar_.wallVerticalFix.diameter > 0);
    SetOff(widthControls_, rebar_.wallWidthBars.diameter > 0);
    // With the count at 0, that is "Auto", the end clearance is asked for; with a count such as 3,
    // the length to use takes its place. One of the two rows is always hidden.
    const bool automatic = rebar_.anchorBars.count == 0;
    anchorClearanceRow_->setVisible(automatic);
    anchorLengthRow_->setVisible(!automatic);
}

} // namespace kestrane
