/*
 * Edits the construction joints of the girder that the host page holds: a grid lists them, the
 * controls beside it show the selected one, and a menu adds or moves joints by a typed distance or
 * a line picked in the drawing. For most controls ApplyPage writes the edit into the joint,
 * LoadJoint shows the result, and preview and host are told. Adding, moving and deleting change
 * the joint list, put the wanted row in `rowToSelect_` and refill the grid. Grid row n stands for
 * joint n - 1, and signs carry settings: cut side in `position`, coupler on or off in `kind`,
 * standard or user value in the laps.
 */
#include "members/girder/ui/girder_joint_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_standards.h"
#include "members/girder/pour_lines.h"
#include "members/girder/rb_girder.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/ui/girder_detail_page.h"
#include "widgets/application_services.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"

#include <QButtonGroup>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kPickLine = 1;
constexpr int kTypeDistance = 2;
// The two coupler ends share one decimal number: the tens digit is the index in the left combo,
// the ones digit that in the right. 32 therefore means index 3 on the left and 2 on the right.
constexpr int kCouplerDigits = 10;
/// The coupler ends of a new coupler joint, by the girder's coupler kind and the side that is cut.
constexpr int kSleeveForwards = 32;
constexpr int kSleeveBackwards = 23;
constexpr int kThreadForwards = 12;
constexpr int kThreadBackwards = 21;
constexpr int kSleeveCouplers = 1;
const QString kWrongData = u"Wrong data !"_s;

// Gives a reference so that callers can change the lap in place; any index other than 0 and 1
// means the side bars. A negative lap is a standard length, while 0 or more counts as set by the
// user.
int& LapOf(RbGirderJoint& joint, int index)
{
    return index == 0 ? joint.topLap : index == 1 ? joint.bottomLap : joint.sideLap;
}

int NewCouplerCode(int spliceMethod, int position)
{
    // The sign of the position is the cut side, and 0 counts as backwards. Splice method 1 at
    // position -4200 gives 23; another method at 4200 gives 12.
    const bool backwards = position <= 0;
    if (spliceMethod == kSleeveCouplers)
        return backwards ? kSleeveBackwards : kSleeveForwards;
    return backwards ? kThreadBackwards : kThreadForwards;
}

/// Inside the clear length of a span, off the faces of its supports.
bool IsInClearSpan(const RbGirder& girder, int station)
{
    // The index is tested before the span's ends are read, as a station may lie in no span. Both
    // comparisons are strict: in a span from 400 to 6000 the station 400 is refused and 401
    // accepted.
    const int span = girder.spans.FindSpanIndexAt(station);
    return station >= 0 && girder.spans.IsValidIndex(span) && station > girder.spans.GetSpanStart(span) &&
           station < girder.spans.GetSpanEnd(span);
}

} // namespace

CRbGirderSub15Dlg::CRbGirderSub15Dlg(CRbGirderSub1Dlg& host)
    : host_(host), grid_(Make<KtGridCtrl>("joints")), add_(MakeButton("addJoint", u"추가"_s)),
      delete_(MakeButton("deleteJoint", u"삭제"_s)), clear_(MakeButton("clearJoints", u"초기화"_s)),
      distance_(MakeEdit("jointDistance", 6)), resetDistance_(MakeButton("resetDistance", u"..."_s)),
      cutLeft_(MakeRadio("cutLeft", u"좌측 끊어치기"_s)), cutRight_(MakeRadio("cutRight", u"우측 끊어치기"_s)),
      laps_{LapControls{MakeEdit("jointTopLap", 5), MakeCheck("userJointTopLap", QString())},
            LapControls{MakeEdit("jointBottomLap", 5), MakeCheck("userJointBottomLap", QString())},
            LapControls{MakeEdit("jointSideLap", 5), MakeCheck("userJointSideLap", QString())}},
      showLeft_(MakeRadio("showLeft", u"◀ 표시"_s)), showRight_(MakeRadio("showRight", u"표시 ▶"_s)),
      coupler_(MakeCheck("jointCoupler", u"커플러"_s)), leftCoupler_(Make<CCouplerCombo>("leftCoupler")),
      rightCoupler_(Make<CCouplerCombo>("rightCoupler")), leftOverlay_(MakeCheck("leftOverlay", u"덧댐시공"_s)),
      rightOverlay_(MakeCheck("rightOverlay", u"덧댐시공"_s))
{
    grid_->CreateGrid({{u"No"_s, 30}, {u"지점거리"_s, 94}, {u"상부근 (이음길이)"_s, 140},
                       {u"하부근 (이음길이)"_s, 140}, {u"측면근 (이음길이)"_s, 140}});
    grid_->SetListMode(true, true);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    leftCoupler_->Fill(CouplerEnd::Start);
    rightCoupler_->Fill(CouplerEnd::End);
    // The cut side and the shown side are separate choices. Without their own groups, radio
    // buttons under one parent form a single exclusive set, and choosing one pair would switch off
    // the other.
    auto* cutSides = new QButtonGroup(this);
    cutSides->addButton(cutLeft_);
    cutSides->addButton(cutRight_);
    auto* shown = new QButtonGroup(this);
    shown->addButton(showLeft_);
    shown->addButton(showRight_);

    setLayout(Row({Grow(Column({Grow(grid_), Row({add_, delete_, clear_, Stretch()})})),
                   Column({Form({{u"지점거리"_s, distance_, resetDistance_}}), Row({cutLeft_, cutRight_}),
                           Group(u"내민길이 (이음길이)"_s, Form({{u"상부근 :"_s, laps_[0].edit, laps_[0].user},
                                                                {u"하부근 :"_s, laps_[1].edit, laps_[1].user},
                                                                {u"측면근 :"_s, laps_[2].edit, laps_[2].user}})),
                           Row({showLeft_, showRight_}),
                           Group(u"커플러"_s, Form({{coupler_},
                                                    {u"좌측"_s, leftCoupler_, leftOverlay_},
                                                    {u"우측"_s, rightCoupler_, rightOverlay_}})),
                           Stretch()})}));

    connect(add_, &QPushButton::clicked, this, [this] { ShowMenu(true); });
    connect(resetDistance_, &QPushButton::clicked, this, [this] { ShowMenu(false); });
    connect(delete_, &QPushButton::clicked, this, &CRbGirderSub15Dlg::DeleteSelected);
    connect(grid_, &GridView::DeletePressed, this, &CRbGirderSub15Dlg::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &CRbGirderSub15Dlg::DeleteAll);
    // `clicked` and `activated` come from the user and not from setChecked or setCurrentIndex, so
    // LoadJoint can fill the controls without starting another round of OnChanged.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             cutLeft_, cutRight_, laps_[0].user, laps_[1].user, laps_[2].user, coupler_, leftOverlay_, rightOverlay_})
        connect(button, &QAbstractButton::clicked, this, [this] { OnChanged(true); });
    for (QComboBox* combo : {static_cast<QComboBox*>(leftCoupler_), static_cast<QComboBox*>(rightCoupler_)})
        connect(combo, &QComboBox::activated, this, [this] { OnChanged(true); });
    // The shown side changes the preview but nothing in the girder, so the host is not told of a
    // changed option.
    for (QRadioButton* radio : {showLeft_, showRight_})
        connect(radio, &QRadioButton::clicked, this, [this] { OnChanged(false); });
    connect(distance_, &QLineEdit::editingFinished, this, &CRbGirderSub15Dlg::OnDistanceEdited);
    // Whole millimetres, 0 at a coupler; an empty field keeps the joint's lap.
    for (const LapControls& lap : laps_)
        MarkNumberField(lap.edit, MayBeEmpty(Whole(number_rules::kNotNegative)));
    for (const LapControls& lap : laps_)
        connect(lap.edit, &QLineEdit::editingFinished, this, [this] {
            ApplyPage();
            RedrawPreview();
            host_.NotifyOptionChanged();
        });
    connect(grid_, &GridView::SelectionChanged, this, [this](int row, int) {
        // With no row or the header row selected, the first joint is taken instead, provided the
        // grid has a joint row.
        if (row <= 0 && grid_->GetRowCount() > 1)
            grid_->SelectRow(1);
        LoadJoint();
        UpdateButtons();
        RedrawPreview();
    });
}

std::optional<int> CRbGirderSub15Dlg::GetSelectedJoint() const
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    // Several selected rows count as no joint, and so does the header. Row 3 gives joint 2.
    if (rows.size() != 1 || rows.front() < 1)
        return std::nullopt;
    return rows.front() - 1;
}

void CRbGirderSub15Dlg::LoadPage()
{
    // The grid comes first, because the buttons and the preview's view are worked out from its
    // selected row. The view is just filled in here; no redraw is asked for.
    FillGrid(true);
    UpdateButtons();
    UpdatePreviewView();
}

void CRbGirderSub15Dlg::WriteRow(int row, const RbGirderJoint& joint)
{
    grid_->PutText(row, 0, QString::number(row));
    grid_->PutText(row, 1, QString::number(joint.GetStation()));
    const std::array bars{GirderBarKind::Top, GirderBarKind::Bottom, GirderBarKind::Side};
    // The shown length comes from GetLap and not from the raw field, whose sign is a marker.
    for (int i = 0; i < 3; ++i)
        grid_->PutTextFormat(row, 2 + i, u" lap=%1"_s.arg(joint.GetLap(bars[i])), Qt::AlignLeft | Qt::AlignVCenter);
}

void CRbGirderSub15Dlg::FillGrid(bool reselect)
{
    const RbGirder* girder = host_.GetGirder();
    if (reselect)
        grid_->DeleteNonFixedRows();
    if (girder && !girder->IsBarSizeTableCollapsed()) {
        const RbGirderJointList& joints = girder->spans.joints;
        grid_->SetRowCount(joints.GetCount() + 1);
        for (int i = 0; i < joints.GetCount(); ++i)
            WriteRow(i + 1, joints[i]);
    }
    if (reselect) {
        // A wanted row of 0 or -1 stands for the first joint. A row past the end of the grid is
        // not selected; with no joint selected, LoadJoint clears and disables the controls.
        const int row = rowToSelect_ < 2 ? 1 : rowToSelect_;
        if (row < grid_->GetRowCount())
            grid_->SelectRow(row);
        LoadJoint();
    }
    grid_->viewport()->update();
}

void CRbGirderSub15Dlg::UpdateButtons()
{
    const RbGirder* girder = host_.GetGirder();
    const bool single = girder && !girder->IsBarSizeTableCollapsed();
    delete_->setEnabled(GetSelectedJoint().has_value());
    clear_->setEnabled(grid_->GetRowCount() > 1);
    add_->setEnabled(single && !girder->spans.IsSingleLintel());
}

std::array<int, 3> CRbGirderSub15Dlg::GetStandardLaps() const
{
    // The girder is used without a test, so callers must have checked it. Bar sizes are taken from
    // the first span, wherever the joint lies, and the lengths come in the order LapOf counts:
    // top, bottom, side.
    const RbGirder& girder = *host_.GetGirder();
    const int fck = girder.GetFck();
    const UcBarSize main = girder.GetSpanMainBarSize(0);
    return {GetGirderLapLength(GirderBarKind::Top, main, fck), GetGirderLapLength(GirderBarKind::Bottom, main, fck),
            GetGirderLapLength(GirderBarKind::Bottom, girder.GetSpanSideBarSize(0), fck)};
}

void CRbGirderSub15Dlg::ClearJoint()
{
    for (QLineEdit* edit : {distance_, laps_[0].edit, laps_[1].edit, laps_[2].edit})
        edit->clear();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             cutLeft_, cutRight_, laps_[0].user, laps_[1].user, laps_[2].user, showLeft_, showRight_, coupler_,
             leftOverlay_, rightOverlay_}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(qobject_cast<QRadioButton*>(button) != nullptr);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             distance_, resetDistance_, cutLeft_, cutRight_, laps_[0].edit, laps_[1].edit, laps_[2].edit,
             laps_[0].user, laps_[1].user, laps_[2].user, showLeft_, showRight_, coupler_, leftCoupler_,
             rightCoupler_, leftOverlay_, rightOverlay_})
        control->setEnabled(false);
    // Index -1 leaves the combo blank; ApplyPage takes it as no choice and keeps the digit it has.
    leftCoupler_->setCurrentIndex(-1);
    rightCoupler_->setCurrentIndex(-1);
}

void CRbGirderSub15Dlg::LoadJoint()
{
    RbGirder* girder = host_.GetGirder();
    const std::optional<int> index = GetSelectedJoint();
    if (!girder || girder->IsBarSizeTableCollapsed() || !index || !girder->spans.joints.IsValidIndex(*index)) {
        ClearJoint();
        return;
    }
    const RbGirderJoint& joint = girder->spans.joints[*index];
    SetCtrlNumber(distance_, joint.GetStation());
    cutLeft_->setChecked(joint.position < 0);
    cutRight_->setChecked(joint.position > 0);
    for (QWidget* control : std::initializer_list<QWidget*>{distance_, cutLeft_, cutRight_, resetDistance_,
                                                          showLeft_, showRight_, coupler_, leftCoupler_,
                                                          rightCoupler_, leftOverlay_, rightOverlay_})
        control->setEnabled(true);
    const std::array bars{GirderBarKind::Top, GirderBarKind::Bottom, GirderBarKind::Side};
    for (int i = 0; i < 3; ++i) {
        // LapOf takes a joint it may change, hence the cast; the lap is just read here. The raw
        // value is needed for its sign: -850 leaves the user box unticked and the field read-only,
        // while 0 or 850 ticks the box and lets the user type.
        const int lap = LapOf(const_cast<RbGirderJoint&>(joint), i);
        SetCtrlNumber(laps_[i].edit, joint.GetLap(bars[i]));
        laps_[i].edit->setEnabled(true);
        laps_[i].edit->setReadOnly(lap < 0);
        laps_[i].user->setEnabled(true);
        laps_[i].user->setChecked(lap >= 0);
    }
    showLeft_->setChecked(shownSide_ == kShowLeft);
    showRight_->setChecked(shownSide_ == kShowRight);
    // A negative `kind` still holds coupler digits but means the coupler is off, so the combos
    // stay blank and disabled.
    const bool hasCoupler = joint.kind > 0;
    coupler_->setChecked(hasCoupler);
    leftCoupler_->setEnabled(hasCoupler);
    rightCoupler_->setEnabled(hasCoupler);
    leftCoupler_->setCurrentIndex(hasCoupler ? joint.kind / kCouplerDigits : -1);
    rightCoupler_->setCurrentIndex(hasCoupler ? joint.kind % kCouplerDigits : -1);
    leftOverlay_->setChecked(joint.couplerCode / kCouplerDigits > 0);
    rightOverlay_->setChecked(joint.couplerCode % kCouplerDigits > 0);
    // The overlaid bar can be chosen just for a joint with a coupler in a girder of splice method
    // 0; the marks above are shown in either case.
    const bool overlays = hasCoupler && girder->spliceMethod == 0;
    leftOverlay_->setEnabled(overlays);
    rightOverlay_->setEnabled(overlays);
}

void CRbGirderSub15Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    const std::optional<int> index = GetSelectedJoint();
    if (!girder || !index || !girder->spans.joints.IsValidIndex(*index))
        return;
    RbGirderJoint& joint = girder->spans.joints[*index];
    const std::array<int, 3> standard = GetStandardLaps();
    const int oldPosition = joint.position;
    // The station stays as it is and only the sign is set: at station 4200 a cut on the left
    // stores -4200, otherwise 4200. The order of the joints is therefore not disturbed.
    joint.position = cutLeft_->isChecked() ? -joint.GetStation() : joint.GetStation();
    for (int i = 0; i < 3; ++i) {
        int& lap = LapOf(joint, i);
        // The typed number counts only if the lap was already the user's, since a standard one
        // sits in a read-only field. Ticking the box turns -850 into 850 as a starting value.
        // Unticking it drops the typed length for the negated standard, and a lap that was
        // standard before keeps its stored value.
        const bool wasUser = lap >= 0;
        if (wasUser)
            if (const std::optional<int> typed = ReadWholeField(laps_[i].edit))
                lap = *typed;
        if (laps_[i].user->isChecked())
            lap = std::abs(lap);
        else
            lap = wasUser ? -standard[i] : -std::abs(lap);
    }
    if (showLeft_->isChecked())
        shownSide_ = kShowLeft;
    else if (showRight_->isChecked())
        shownSide_ = kShowRight;
    // The digits are worked on without the on/off sign. Each combo replaces its own digit: with 32
    // stored, left index 1 gives 12, and right index 3 then gives 13.
    int code = std::abs(joint.kind);
    if (leftCoupler_->currentIndex() >= 0)
        code = leftCoupler_->currentIndex() * kCouplerDigits + code % kCouplerDigits;
    if (rightCoupler_->currentIndex() >= 0)
        code = code / kCouplerDigits * kCouplerDigits + rightCoupler_->currentIndex();
    if (!coupler_->isChecked()) {
        // Only a joint that had its coupler until now gets its laps back: those of 0 or more, such
        // as the zeros set with a coupler, become the negated standard lengths. If the coupler was
        // already off, the laps stay as set above.
        if (joint.kind > 0) {
            for (int i = 0; i < 3; ++i) {
                if (LapOf(joint, i) >= 0)
                    LapOf(joint, i) = -standard[i];
            }
        }
        // The digits stay in the number and the minus sign marks the coupler as off: 32 becomes
        // -32.
        joint.kind = -code;
    } else {
        // Switching the coupler on, or moving the cut to the other side, replaces whatever the
        // combos show with the default ends for the splice method and side. Standard laps become 0
        // at the same time and from then on count as user values; laps already set by the user are
        // kept.
        const bool sideChanged = (oldPosition < 0) != (joint.position < 0);
        if (joint.kind <= 0 || sideChanged) {
            code = NewCouplerCode(girder->spliceMethod, joint.position);
            for (int i = 0; i < 3; ++i) {
                if (LapOf(joint, i) < 0)
                    LapOf(joint, i) = 0;
            }
        }
        joint.kind = code;
        const bool overlays = girder->spliceMethod == 0;
        // Tens digit for the left overlay, ones digit for the right: both give 11, the left alone
        // 10. With a splice method other than 0 the result is 0, whatever the boxes say.
        joint.couplerCode = kCouplerDigits * (overlays && leftOverlay_->isChecked() ? 1 : 0) +
                            (overlays && rightOverlay_->isChecked() ? 1 : 0);
    }
    WriteRow(*index + 1, joint);
}

void CRbGirderSub15Dlg::UpdatePreviewView()
{
    GirderPreviewView& view = host_.PreviewView();
    const std::optional<int> joint = GetSelectedJoint();
    // Without a single selected joint nothing is highlighted and the bars of all pour parts are
    // drawn. Otherwise the part is counted from the joint's index, shifted by `shownSide_`.
    view.highlightedJoint = joint.value_or(-1);
    view.pourPart = joint ? *joint + shownSide_ : kAllPourSegments;
}

void CRbGirderSub15Dlg::RedrawPreview()
{
    UpdatePreviewView();
    host_.RedrawPreview();
}

void CRbGirderSub15Dlg::OnChanged(bool notify)
{
    // The order matters: LoadJoint first would overwrite the user's change with the stored values.
    // Run afterwards, it shows what ApplyPage made of the change, such as default coupler ends,
    // and enables the controls that now apply.
    ApplyPage();
    LoadJoint();
    RedrawPreview();
    if (notify)
        host_.NotifyOptionChanged();
}

void CRbGirderSub15Dlg::OnDistanceEdited()
{
    const std::optional<int> index = GetSelectedJoint();
    RbGirder* girder = host_.GetGirder();
    if (!index || !girder)
        return;
    const int stored = girder->spans.joints[*index].GetStation();
    const std::optional<int> typed = ReadCtrlInt(distance_);
    // Leaving the field with the same distance ends here, so the joints are not sorted again and
    // the host hears of no change.
    if (typed && *typed == stored)
        return;
    // A typed distance is held to what a picked one must meet; else the joint keeps its own.
    if (!typed || !SetDistance(*typed)) {
        SetCtrlNumber(distance_, stored);
        ShowWarning(this, kProgramCaption, kWrongData);
    }
}

bool CRbGirderSub15Dlg::SetDistance(int distance)
{
    RbGirder& girder = *host_.GetGirder();
    const std::optional<int> index = GetSelectedJoint();
    // Nothing is changed until both tests have passed, so an answer of false leaves the joint
    // where it was.
    if (!index || distance < 0 || GetPositionCode(girder.spans, distance) == 0)
        return false;
    const std::optional<double> placed = PlaceJoint(girder.spans, distance, *index);
    if (!placed)
        return false;
    RbGirderJoint& joint = girder.spans.joints[*index];
    // PlaceJoint has the last word on the station, so its answer is used from here on and not the
    // distance asked for, cut to whole millimetres. The sign keeps the cut side: a joint at -4200
    // moved to 5000 becomes -5000.
    const int station = static_cast<int>(*placed);
    joint.position = joint.position < 0 ? -station : station;
    // The list is kept in order of station, as rows and pour parts are counted by index. Sorting
    // can put another joint where `joint` points, so the moved one is looked up again by its
    // station.
    std::ranges::stable_sort(girder.spans.joints, {}, &RbGirderJoint::GetStation);
    const std::optional<int> found = FindJoint(girder.spans, station, 1);
    rowToSelect_ = found ? *found + 1 : 0;
    FillGrid(true);
    UpdateButtons();
    RedrawPreview();
    host_.NotifyOptionChanged();
    return true;
}

void CRbGirderSub15Dlg::AddJoint(int distance)
{
    RbGirder& girder = *host_.GetGirder();
    const int method = girder.spliceMethod;
    // Splice methods 1 and 2 are cast straight to the coupler value of the same number; any other
    // method adds the joint without a coupler.
    const JointCoupler coupler = method == 1 || method == 2 ? static_cast<JointCoupler>(method) : JointCoupler::None;
    // The qualifier is needed: the member function of the same name hides the free one. If no
    // joint was added, the wanted row becomes 0 and the grid goes to the first joint.
    const std::optional<int> added = kestrane::AddJoint(girder.spans, distance, 0, girder.GetFck(), coupler);
    rowToSelect_ = added ? *added + 1 : 0;
    FillGrid(true);
    UpdateButtons();
    RedrawPreview();
    host_.NotifyOptionChanged();
}

std::optional<int> CRbGirderSub15Dlg::AskDistance()
{
    // Asks again after wrong input until a distance fits or the box is cancelled. Text that is no
    // number is refused by IsNumberText, whatever ParseInt made of it.
    for (;;) {
        CSetDlg box(InputMode::Text, u"지점거리 입력"_s, QString(), this);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        const QString text = box.value.trimmed();
        const int distance = ParseInt(text);
        if (IsNumberText(text) && IsInClearSpan(*host_.GetGirder(), distance))
            return distance;
        ShowWarning(this, kProgramCaption, kWrongData);
    }
}

void CRbGirderSub15Dlg::ShowMenu(bool adding)
{
    const QString title = adding ? u"=== C.J 지점 ===="_s : u"=== 지점 재설정 ===="_s;
    const bool underCad = IsUnderCadWindow(this);
    const int chosen = ShowPopupMenu(this, {title, GetMessageText(Message::SelectLineCaption),
                                                    GetMessageText(Message::SupportDistanceCaption)},
                                     {0, underCad ? kPickLine : -kPickLine, kTypeDistance});
    if (chosen == kPickLine) {
        RunInCadContext(this, [this, adding] { PickFromDrawing(adding); });
    } else if (chosen == kTypeDistance) {
        // Cancelling the input ends without a message; a distance that SetDistance refuses is
        // reported.
        if (const std::optional<int> distance = AskDistance()) {
            if (adding)
                AddJoint(*distance);
            else if (!SetDistance(*distance))
                ShowWarning(this, kProgramCaption, kWrongData);
        }
    }
}

void CRbGirderSub15Dlg::PickFromDrawing(bool adding)
{
    const UcPoint base = GetEditorBasePoint();
    std::optional<int> station;
    {
        // The guard lives just for this block, so the window's stepping aside is over before the
        // joint list and the grid are changed.
        const StepAside aside(this);
        for (;;) {
            station = PickLineCrossing(GetCadLink(), *host_.GetGirder(), std::nullopt, base);
            // A pick ends with no station, or with one that is not negative and has a position
            // code. Any other crossing asks for the next line.
            if (!station || (*station >= 0 && GetPositionCode(host_.GetGirder()->spans, *station) != 0))
                break;
        }
    }
    if (!station)
        return;
    if (adding)
        AddJoint(*station);
    else
        SetDistance(*station);
}

void CRbGirderSub15Dlg::DeleteSelected()
{
    RbGirder* girder = host_.GetGirder();
    const std::optional<int> index = GetSelectedJoint();
    if (!girder || !index)
        return;
    if (!AskYesNo(this, host_.GetCurrentTabText(), GetMessageText(Message::DeleteSelectedItems)))
        return;
    RemoveJoint(girder->spans, *index);
    // The row wanted is the one before the deleted joint: deleting joint 2, shown in row 3,
    // selects row 2. For joint 0 the first row is wanted again, which is then the joint that
    // followed.
    rowToSelect_ = std::max(1, *index);
    FillGrid(true);
    UpdateButtons();
    RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub15Dlg::DeleteAll()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder || !AskYesNo(this, host_.GetCurrentTabText(), u"Clear all item ?"_s))
        return;
    RemoveAllJoints(girder->spans);
    // No joint is left to select, so the refill finds no row 1, and LoadJoint clears the controls.
    rowToSelect_ = -1;
    FillGrid(true);
    UpdateButtons();
    RedrawPreview();
    host_.NotifyOptionChanged();
}

} // namespace kestrane
