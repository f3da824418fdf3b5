/*
 * Moves the main-bar settings of the host's girder into the page's controls and back. LoadPage
 * fills all the controls; after that a control's event normally runs ApplyValues, which writes the
 * controls to the girder, and then reloads all or part of the page from it. The lap and cut-end
 * controls show one bar size at a time, picked by lapSize_ and cutSize_, which must stay on the
 * size on show until its values are stored. OnEdited acts only while inLoad_ is true. kMixedValue
 * marks a setting in which girders edited together differ.
 */
#include "members/girder/ui/girder_main_bar_page.h"

#include "base/mixed_value.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_page_pictures.h"
#include "members/girder/ui/order_length_choice.h"
#include "platform/program_language.h"
#include "rebar/bar_table.h"
#include "shop/area/ui/coupler_dialog.h"
#include "widgets/controls/label.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kEndPictureSize{150, 96};
const QSize kRatioPictureSize{220, 80};
const QString kAllSizes = u"All"_s;
// ApplyJointMode cuts an entry at its first equals sign, so this text must hold none.
const QString kHalfJoints = u"반수"_s;
// Stands both in the joint list and in the comparison that reads the choice back; the two must
// stay the same text.
const QString kLapEntry = u"Lap"_s;
/// The staggers that the joint list offers, after "all joints" and "by one lap".
constexpr std::array kJointStaggers{200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000};
/// While the coupler dialog that the check opened has not answered.
constexpr int kCouplerPending = 99;
/// The coupler kind of the splices whose coupler code is "1X"; any other kind takes "2X".
constexpr int kOneCouplerKind = 1;
constexpr int kTwoCouplersKind = 2;
/// The compact coupler dialog leaves the least end length out.
constexpr int kNoMinEndLength = -1;
/// The bars of a main-bar size where a span has no type.
constexpr int kDefaultMainDiameter = 22;
const QColor kNoteColour = FromColorRef(0x8000);

// A mixed ratio becomes an empty field, which ApplyRatios in turn leaves alone, so loading and
// applying it changes nothing.
QString RatioText(double ratio)
{
    return ratio == kMixedValue ? QString() : FormatDouble(ratio);
}

QString LengthText(int value)
{
    return value == kMixedValue ? QString() : QString::number(value);
}

// ApplyJointMode parses this text back, so the number must follow the equals sign directly and end
// at a space.
QString StaggerText(int millimetres)
{
    return u"%1=%2 mm"_s.arg(kHalfJoints).arg(millimetres);
}

bool IsKnown(int value)
{
    return value != kMixedValue;
}

/// A part of the span, as 0.25.
constexpr NumberRule kRatioRule = MayBeEmpty(number_rules::kAboveZero);

} // namespace

// Builds the controls without reading a girder; their values come with LoadPage.
CRbGirderSub11Dlg::CRbGirderSub11Dlg(CRbGirderSub1Dlg& host)
    : host_(host), sameEnds_(MakeCheck("sameEnds", u"상/하부 동일"_s)),
      showTopEnds_(MakeRadio("showTopEnds", u"상부"_s)),
      showBottomEnds_(MakeRadio("showBottomEnds", u"하부"_s)), leftPicture_(MakePicture("leftEndPicture")),
      rightPicture_(MakePicture("rightEndPicture")), leftEnd_(u"leftEnd"_s), rightEnd_(u"rightEnd"_s),
      ratioPicture_(MakePicture("ratioPicture")), topOuterRatio_(MakeEdit("topOuterRatio", 5)),
      topInnerRatio_(MakeEdit("topInnerRatio", 5)), bottomOuterRatio_(MakeEdit("bottomOuterRatio", 5)),
      bottomInnerRatio_(MakeEdit("bottomInnerRatio", 5)), coupler_(MakeCheck("coupler", u"커플러"_s)),
      couplerSet_(MakeButton("couplerSet", LabelText("Set ..."))), jointMode_(MakeList("jointMode")),
      lapSizeList_(MakeList("lapSize")), topLap_(MakeEdit("topLap", 5)), bottomLap_(MakeEdit("bottomLap", 5)),
      userTopLap_(MakeCheck("userTopLap", QString())), userBottomLap_(MakeCheck("userBottomLap", QString())),
      orderLength_(MakeOrderLengthList("orderLength")), startLength_(MakeOrderLengthList("startLength")),
      rounding_(MakeList("rounding", UcBarLapDB::FillRoundingList())),
      cutSizeList_(MakeList("cutSize")), topCut_{MakeList("topCutKind", {u"정착"_s, u"Hook"_s}),
                                                 MakeLabel("topCutLabel", u"정착 :"_s),
                                                 MakeEdit("topCutValue", 5),
                                                 MakeCheck("topCutUserHook", QString()),
                                                 MakeEdit("topCutCover", 4)},
      bottomCut_{MakeList("bottomCutKind", {u"정착"_s, u"Hook"_s}), MakeLabel("bottomCutLabel", u"정착 :"_s),
                 MakeEdit("bottomCutValue", 5), MakeCheck("bottomCutUserHook", QString()),
                 MakeEdit("bottomCutCover", 4)}
{
    MarkNumberFields();
    auto* note = Make<KtLabel>("spliceNote", u"*주의) 연결부 설정이 우선함."_s);
    note->MakeBold().SetTextColor(kNoteColour);
    auto* shown = new QButtonGroup(this);
    shown->addButton(showTopEnds_);
    shown->addButton(showBottomEnds_);
    setLayout(Row({Column({MakeEndsGroup(), MakeRatiosGroup(), Stretch()}),
                   Column({MakeSpliceGroup(), MakeCutEndsGroup(), note, Stretch()})}));
    ConnectEvents();
}

QWidget* CRbGirderSub11Dlg::MakeEndsGroup()
{
    auto endColumn = [](QLabel* picture, const GirderBarEndEditor& end) {
        return Column({picture, end.kind,
                       Form({{u"L ="_s, end.length}, {LabelText("Hook :"), end.hook, end.userHook}})});
    };
    return Group(u"주근 단부정착"_s, Column({Row({sameEnds_, showTopEnds_, showBottomEnds_, Stretch()}),
                                            Row({endColumn(leftPicture_, leftEnd_),
                                                 endColumn(rightPicture_, rightEnd_)})}));
}

QWidget* CRbGirderSub11Dlg::MakeRatiosGroup()
{
    return Group(u"주근 단부비율"_s,
                 Column({ratioPicture_, Form({{u"상부 외단"_s, topOuterRatio_, u"내단"_s, topInnerRatio_},
                                              {u"하부 외단"_s, bottomOuterRatio_, u"내단"_s, bottomInnerRatio_}})}));
}

QWidget* CRbGirderSub11Dlg::MakeSpliceGroup()
{
    return Group(u"이음 설정"_s, Form({{coupler_, couplerSet_, LabelText("JOINT :"), jointMode_},
                                       {u"철근"_s, lapSizeList_},
                                       {u"상부근 :"_s, u"이음길이"_s, topLap_, userTopLap_},
                                       {u"하부근 :"_s, u"이음길이"_s, bottomLap_, userBottomLap_},
                                       {u"주문길이"_s, orderLength_, u"시작길이"_s, startLength_},
                                       {u"단척조정"_s, rounding_}}));
}

QWidget* CRbGirderSub11Dlg::MakeCutEndsGroup()
{
    auto row = [](const QString& caption, const CutEndControls& cut) -> LayoutItems {
        return {caption, cut.kind, cut.lengthLabel, cut.value, cut.userHook, u"피복"_s, cut.cover};
    };
    return Group(u"끊어진 주근 설정"_s,
                 Column({Row({cutSizeList_, Stretch()}),
                         Form({row(u"상부근 :"_s, topCut_), row(u"하부근 :"_s, bottomCut_)})}));
}

// The lists and boxes use activated and clicked, which Qt sends for the user's action only, so the
// setCurrentIndex and setChecked calls of a load do not come back as changes.
void CRbGirderSub11Dlg::ConnectEvents()
{
    for (QComboBox* combo : {leftEnd_.kind, rightEnd_.kind, topCut_.kind, bottomCut_.kind, rounding_})
        connect(combo, &QComboBox::activated, this, [this] { OnChanged(true, true); });
    for (QComboBox* combo : {orderLength_, startLength_})
        connect(combo, &QComboBox::activated, this, [this, combo] { OnOrderLengthChosen(*combo); });
    // The pictures depend on the end kinds and on which ends are shown. These boxes change
    // neither, so no picture is redrawn.
    for (QCheckBox* check : {leftEnd_.userHook, rightEnd_.userHook, topCut_.userHook, bottomCut_.userHook,
                             userTopLap_, userBottomLap_})
        connect(check, &QCheckBox::clicked, this, [this] { OnChanged(false, false); });
    connect(jointMode_, &QComboBox::activated, this, [this] { OnChanged(false, false); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{sameEnds_, showTopEnds_, showBottomEnds_})
        connect(button, &QAbstractButton::clicked, this, [this] { OnChanged(true, true); });
    for (QLineEdit* edit : {topOuterRatio_, topInnerRatio_, bottomOuterRatio_, bottomInnerRatio_, topLap_,
                            bottomLap_, leftEnd_.length, rightEnd_.length, topCut_.value, bottomCut_.value,
                            topCut_.cover, bottomCut_.cover, leftEnd_.hook, rightEnd_.hook})
        connect(edit, &QLineEdit::editingFinished, this, &CRbGirderSub11Dlg::OnEdited);
    for (QComboBox* combo : {lapSizeList_, cutSizeList_})
        connect(combo, &QComboBox::activated, this, &CRbGirderSub11Dlg::OnSizeChosen);
    connect(coupler_, &QCheckBox::clicked, this, &CRbGirderSub11Dlg::OnCouplerSwitched);
    connect(couplerSet_, &QPushButton::clicked, this, &CRbGirderSub11Dlg::OnCouplerSet);
}

void CRbGirderSub11Dlg::MarkNumberFields()
{
    // An empty field keeps what the girder holds; a cut-off's anchorage reads it as 0.
    const std::pair<QLineEdit*, QString> ratios[] = {{topOuterRatio_, u"상부 외단"_s},
                                                     {topInnerRatio_, u"상부 내단"_s},
                                                     {bottomOuterRatio_, u"하부 외단"_s},
                                                     {bottomInnerRatio_, u"하부 내단"_s}};
    for (const auto& [ratio, name] : ratios) {
        ratio->setAccessibleName(name);
        MarkNumberField(ratio, kRatioRule);
    }
    for (QLineEdit* lap : {topLap_, bottomLap_})
        MarkNumberField(lap, MayBeEmpty(Whole(number_rules::kNotNegative)));
    for (QLineEdit* length : {topCut_.value, bottomCut_.value, topCut_.cover, bottomCut_.cover})
        MarkNumberField(length, MayBeEmpty(Whole(number_rules::kNotNegative)));
}

// At 1 the top ends are shown whatever showTop_ says; at 0 or kMixedValue showTop_ decides.
// Loading and storing both ask here, so that values are written to the ends that were displayed.
bool CRbGirderSub11Dlg::ShowsTopEnds() const
{
    const int same = host_.GetGirder()->sameTopBottomEnds;
    return same == 1 || showTop_;
}

// kCouplerPending counts as on, so the page already shows its coupler state while the dialog is
// open. A polyline span counts as off even when spliceMethod is set, and so does a mixed method.
bool CRbGirderSub11Dlg::IsCouplerOn() const
{
    const RbGirder& girder = *host_.GetGirder();
    if (girder.HasPolylineSpan())
        return false;
    return girder.spliceMethod != 0 && girder.spliceMethod != kMixedValue;
}

// Uses lapSize_ and not the list's current index: when a new size is chosen, the list has already
// moved while the fields still hold the old size's values.
UcBarSize CRbGirderSub11Dlg::GetLapSize() const
{
    return GetBarSize(*host_.GetGirder(), lapSize_);
}

UcBarSize CRbGirderSub11Dlg::GetCutSize() const
{
    return GetBarSize(*host_.GetGirder(), cutSize_);
}

// The hook follows the bar size of the span at that end, so the left and right ends may differ. A
// span that is missing or has no type counts as having bars of diameter 22.
int CRbGirderSub11Dlg::GetStandardHook(int span) const
{
    const RbGirderSpan* record = host_.GetGirder()->spans.GetSpan(span);
    const int diameter = record && record->GetType() ? record->GetMainBarSize().diameter : kDefaultMainDiameter;
    return GetGirderHookLength(diameter);
}

void CRbGirderSub11Dlg::LoadPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    // A girder whose bottom ends follow the top ones, or girders that differ there, show the top ends.
    showTop_ = girder->sameTopBottomEnds != 0;
    const bool beam = girder->isSmallGirder != 0;
    ratioPicture_->setPixmap(DrawEndRatioPicture(beam, kRatioPictureSize));
    LoadSizes();
    // While this is false OnEdited does nothing, so a field that loses the focus during the load
    // stores no half-loaded page. ResetPage also leaves it false until the next load.
    inLoad_ = false;
    FillJointList();
    ShowPictures(false);
    LoadValues();
    inLoad_ = true;
}

// With a collapsed size table one entry stands for all sizes. The two indexes return to 0 even
// when the list is empty and its own index is -1.
void CRbGirderSub11Dlg::LoadSizes()
{
    const RbGirder& girder = *host_.GetGirder();
    const QStringList names = girder.IsBarSizeTableCollapsed() ? QStringList{kAllSizes} : GetBarSizeNames(girder);
    for (QComboBox* combo : {lapSizeList_, cutSizeList_}) {
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    lapSize_ = cutSize_ = 0;
}

void CRbGirderSub11Dlg::LoadValues()
{
    RbGirder& girder = *host_.GetGirder();
    LoadEnds(girder);
    topOuterRatio_->setText(RatioText(girder.topEndRatio));
    topInnerRatio_->setText(RatioText(girder.topCentreRatio));
    bottomOuterRatio_->setText(RatioText(girder.bottomEndRatio));
    bottomInnerRatio_->setText(RatioText(girder.bottomCentreRatio));
    LoadCoupler(girder);
    // The entries depend on whether couplers are on, which may have changed since the last load,
    // so the list is built anew each time.
    FillJointList();
    LoadLaps(girder);
    LoadCutEnds(girder);
}

void CRbGirderSub11Dlg::LoadEnds(RbGirder& girder)
{
    SetCtrlCheckOrMixed(sameEnds_, girder.sameTopBottomEnds, kMixedValue);
    showTopEnds_->setChecked(showTop_);
    showBottomEnds_->setChecked(!showTop_);
    // With the ends alike there is nothing to choose, so the buttons are disabled; a mixed setting
    // leaves them enabled.
    const bool choose = girder.sameTopBottomEnds == 0 || girder.sameTopBottomEnds == kMixedValue;
    showTopEnds_->setEnabled(choose);
    showBottomEnds_->setEnabled(choose);
    const GirderBarKind bars = ShowsTopEnds() ? GirderBarKind::Top : GirderBarKind::Bottom;
    const bool multiEdit = girder.IsBarSizeTableCollapsed();
    leftEnd_.Load(girder.GetEndAnchorage(bars, GirderSide::Left), GetStandardHook(0), multiEdit, true);
    rightEnd_.Load(girder.GetEndAnchorage(bars, GirderSide::Right), GetStandardHook(kLastSpan), multiEdit, true);
}

// The box is disabled for a collapsed size table and for a polyline span. A mixed method shows as
// half checked, and the settings button then stays disabled because IsCouplerOn is false.
void CRbGirderSub11Dlg::LoadCoupler(const RbGirder& girder)
{
    const bool single = !girder.IsBarSizeTableCollapsed();
    coupler_->setEnabled(single && !girder.HasPolylineSpan());
    if (girder.spliceMethod == kMixedValue)
        SetCtrlCheck(coupler_, Qt::PartiallyChecked);
    else
        SetCtrlCheck(coupler_, IsCouplerOn() ? Qt::Checked : Qt::Unchecked);
    couplerSet_->setEnabled(IsCouplerOn());
}

void CRbGirderSub11Dlg::FillJointList()
{
    RbGirder& girder = *host_.GetGirder();
    const bool coupler = IsCouplerOn();
    // This load also writes to the girder. With couplers the list has no by-lap entry, and index
    // 1, which selects that entry below, would be the 200 mm stagger; the by-lap mode therefore
    // becomes all joints at one place.
    if (coupler && girder.jointStagger == kJointsStaggeredByLap)
        girder.jointStagger = kJointsAtOnePlace;
    jointMode_->clear();
    jointMode_->addItem(u"전수 (all joint)"_s);
    if (!coupler)
        jointMode_->addItem(u"%1=%2"_s.arg(kHalfJoints, kLapEntry));
    for (const int stagger : kJointStaggers)
        jointMode_->addItem(StaggerText(stagger));
    const int mode = girder.jointStagger;
    // A mixed mode selects nothing. ApplyJointMode then finds index -1 and leaves the mode as it
    // is.
    if (mode == kMixedValue)
        jointMode_->setCurrentIndex(-1);
    else if (mode == kJointsAtOnePlace)
        jointMode_->setCurrentIndex(0);
    else if (mode == kJointsStaggeredByLap)
        jointMode_->setCurrentIndex(1);
    else
        SelectComboString(jointMode_, StaggerText(mode), ComboSelect::Yes, ComboMatch::Exact);
}

// A checked box means a lap set by the user, an unchecked one an automatic lap with a read-only
// field. Couplers or a mixed length disable the box, and ApplyLaps takes nothing from a disabled
// box.
void CRbGirderSub11Dlg::LoadLaps(const RbGirder& girder)
{
    const UcBarSize size = GetLapSize();
    const bool coupler = IsCouplerOn();
    const std::array<std::tuple<QLineEdit*, QCheckBox*, GirderBarKind>, 2> laps{
        std::tuple{topLap_, userTopLap_, GirderBarKind::Top},
        std::tuple{bottomLap_, userBottomLap_, GirderBarKind::Bottom}};
    for (const auto& [edit, check, bars] : laps) {
        const int length = GetLapLength(girder, size, bars);
        const bool known = IsKnown(length);
        const bool automatic = IsLapAutomatic(girder, size, bars);
        edit->setText(LengthText(length));
        // A lap of 900 that is not automatic shows as 900, editable and checked; with couplers on,
        // the same lap is read-only and unchecked.
        edit->setReadOnly(coupler || automatic);
        SetCtrlCheck(check, known && !coupler && !automatic ? Qt::Checked : Qt::Unchecked);
        check->setEnabled(known && !coupler);
    }
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(girder, size);
    // A size without stored lengths is passed on as kMixedValue, the same as lengths that differ.
    SelectComboNumberOrNone(orderLength_, lengths ? lengths->orderLength : kMixedValue, kMixedValue);
    SelectComboNumberOrNone(startLength_, lengths ? lengths->startLength : kMixedValue, kMixedValue);
    SelectComboNumberOrNone(rounding_, lengths ? lengths->shortAdjust : kMixedValue, kMixedValue);
}

void CRbGirderSub11Dlg::LoadCutEnds(const RbGirder& girder)
{
    const UcBarSize size = GetCutSize();
    auto ends = GetBarSizeCutEnds(girder, size);
    if (!ends)
        return;
    const int standardHook = GetGirderHookLength(size.diameter > 0 ? size.diameter : kDefaultMainDiameter);
    const bool multiEdit = girder.IsBarSizeTableCollapsed();
    LoadCutEnd(topCut_, ends->first, standardHook, multiEdit);
    LoadCutEnd(bottomCut_, ends->second, standardHook, multiEdit);
}

void CRbGirderSub11Dlg::LoadCutEnd(const CutEndControls& controls, RbGirderEndAnchorage& end, int standardHook,
                                   bool multiEdit)
{
    const int kind = static_cast<int>(end.kind);
    // Kinds from 1 up count as hooked. ApplyCutEnd makes the same test, so that the one value
    // field is read back in the meaning in which it was shown.
    const bool hooked = IsKnown(kind) && kind >= 1;
    controls.kind->setCurrentIndex(!IsKnown(kind) ? -1 : hooked ? 1 : 0);
    QString value;
    if (!multiEdit)
        value = hooked ? GetHookLengthText(end, standardHook) : LengthText(end.length);
    controls.value->setText(value);
    // The sign of hook tells whose length it is: below 0 the standard hook applies and the field
    // is read-only, from 0 up the length is the user's. An anchorage length stays editable.
    controls.value->setReadOnly(multiEdit || (hooked && end.hook < 0));
    // Set from the sign even when the end has no hook and the box is disabled, because ApplyCutEnd
    // writes the sign back from this box.
    SetCtrlCheck(controls.userHook, !multiEdit && end.hook >= 0 ? Qt::Checked : Qt::Unchecked);
    controls.userHook->setEnabled(!multiEdit && hooked);
    controls.lengthLabel->setText(hooked ? LabelText("Hook :") : u"정착 :"_s);
    controls.cover->setText(!multiEdit && hooked ? LengthText(end.clearance) : QString());
    controls.cover->setReadOnly(multiEdit || !hooked);
}

// Without force, a picture is redrawn only if its kind list has the focus or it has no pixmap yet.
// The kinds come from the girder, so changes must be stored before this runs.
void CRbGirderSub11Dlg::ShowPictures(bool force)
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    const GirderBarKind bars = ShowsTopEnds() ? GirderBarKind::Top : GirderBarKind::Bottom;
    const std::array<std::tuple<QLabel*, const GirderBarEndEditor*, GirderSide>, 2> ends{
        std::tuple{leftPicture_, &leftEnd_, GirderSide::Left},
        std::tuple{rightPicture_, &rightEnd_, GirderSide::Right}};
    for (const auto& [picture, editor, side] : ends) {
        if (!force && !editor->kind->hasFocus() && !picture->pixmap().isNull())
            continue;
        const int kind = static_cast<int>(girder->GetEndAnchorage(bars, side).kind);
        // Kinds other than 0 and 1, kMixedValue among them, share picture 2.
        picture->setPixmap(DrawBarEndPicture(bars, side, kind == 0 || kind == 1 ? kind : 2, kEndPictureSize));
    }
}

void CRbGirderSub11Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    // Must come first: the copy below takes the top ends from the girder and not from the
    // controls, and this call may also change sameTopBottomEnds.
    ApplyValues();
    if (ShowsTopEnds() && girder->sameTopBottomEnds != 0) {
        for (const GirderSide side : {GirderSide::Left, GirderSide::Right})
            girder->GetEndAnchorage(GirderBarKind::Bottom, side) = girder->GetEndAnchorage(GirderBarKind::Top, side);
    }
}

void CRbGirderSub11Dlg::ApplyValues()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    ApplyEnds(*girder);
    ApplyCutEnds(*girder);
    ApplyRatios(*girder);
    ApplyLaps(*girder);
    ApplyJointMode(*girder);
    // Moves on only now, since ApplyLaps stores under the size shown so far. An index of -1, for
    // an empty list, becomes 0.
    lapSize_ = std::max(0, lapSizeList_->currentIndex());
}

void CRbGirderSub11Dlg::ApplyEnds(RbGirder& girder)
{
    const bool multiEdit = girder.IsBarSizeTableCollapsed();
    // Decided before showTop_ and sameTopBottomEnds take the new choice below, because the editors
    // still hold the ends shown so far. On a switch from top to bottom the fields are thus stored
    // to the top ends, and the reload then shows the bottom ones.
    const GirderBarKind bars = ShowsTopEnds() ? GirderBarKind::Top : GirderBarKind::Bottom;
    const int fck = girder.GetFck();
    const std::array<std::tuple<const GirderBarEndEditor*, GirderSide, int>, 2> ends{
        std::tuple{&leftEnd_, GirderSide::Left, 0}, std::tuple{&rightEnd_, GirderSide::Right, kLastSpan}};
    for (const auto& [editor, side, span] : ends) {
        const UcBarSize size = girder.GetSpanMainBarSize(span);
        // The development length is handed over as a function of the kind, so that it can be
        // worked out for the kind that applies. It uses the main-bar size of the span at that end
        // and the girder's concrete strength.
        editor->Apply(girder.GetEndAnchorage(bars, side), multiEdit, [&](GirderEndMode kind) {
            return kind == GirderEndMode::HookAnchorage ? GetGirderHookDevLength(size, fck)
                                                        : GetGirderDevLength(bars, size, fck);
        });
    }
    // A half-checked box stands for girders that differ, so the setting stays untouched.
    if (sameEnds_->checkState() != Qt::PartiallyChecked)
        girder.sameTopBottomEnds = sameEnds_->isChecked() ? 1 : 0;
    showTop_ = showTopEnds_->isChecked();
    // When ends that were alike are later set apart, the view starts from the top ones.
    if (girder.sameTopBottomEnds == 1)
        showTop_ = true;
}

// Reads the value field by the kind still stored, as LoadCutEnd showed it, and only then takes the
// new kind. On a change from an anchorage of 500 to a hook, 500 is thus kept as the anchorage
// length and does not become the hook length.
void CRbGirderSub11Dlg::ApplyCutEnd(const CutEndControls& controls, RbGirderEndAnchorage& end, bool multiEdit) const
{
    const bool hooked = IsKnown(static_cast<int>(end.kind)) && static_cast<int>(end.kind) >= 1;
    if (!multiEdit) {
        // A text that is no such length is left for OK to refuse.
        if (!hooked) {
            if (controls.value->text().trimmed().isEmpty())
                end.length = 0;
            else if (const std::optional<int> value = ReadWholeField(controls.value))
                end.length = *value;
        } else {
            // Below 0 the field is read-only and holds no entry of the user's, so it is not read.
            if (end.hook >= 0)
                if (const std::optional<int> value = ReadWholeField(controls.value))
                    end.hook = *value;
            if (const std::optional<int> cover = ReadWholeField(controls.cover))
                end.clearance = *cover;
        }
    }
    // Index -1 stands for a mixed kind, which stays as it is.
    if (controls.kind->currentIndex() >= 0)
        end.kind = static_cast<GirderEndMode>(controls.kind->currentIndex());
    // Only the sign changes, so the length survives the switch: 300 becomes -300 when unchecked
    // and 300 again when checked.
    if (!multiEdit)
        end.hook = controls.userHook->isChecked() ? std::abs(end.hook) : -std::abs(end.hook);
}

void CRbGirderSub11Dlg::ApplyCutEnds(RbGirder& girder)
{
    const UcBarSize size = GetCutSize();
    auto ends = GetBarSizeCutEnds(girder, size);
    if (ends) {
        const bool multiEdit = girder.IsBarSizeTableCollapsed();
        ApplyCutEnd(topCut_, ends->first, multiEdit);
        ApplyCutEnd(bottomCut_, ends->second, multiEdit);
        SetBarSizeCutEnds(girder, size, ends->first, ends->second);
    }
    // May follow the list only after the ends are stored; earlier, the old size's values would
    // land under the new size.
    cutSize_ = std::max(0, cutSizeList_->currentIndex());
}

void CRbGirderSub11Dlg::ApplyRatios(RbGirder& girder)
{
    const std::array<std::pair<QLineEdit*, double*>, 4> ratios{
        std::pair{topOuterRatio_, &girder.topEndRatio}, std::pair{topInnerRatio_, &girder.topCentreRatio},
        std::pair{bottomOuterRatio_, &girder.bottomEndRatio}, std::pair{bottomInnerRatio_, &girder.bottomCentreRatio}};
    for (const auto& [edit, ratio] : ratios) {
        // Where the field gives no value, as when it is empty, the girder keeps its ratio.
        if (const std::optional<double> value = ReadNumber(edit->text(), kRatioRule))
            *ratio = *value;
    }
}

bool CRbGirderSub11Dlg::ApplyLaps(RbGirder& girder)
{
    const UcBarSize size = GetLapSize();
    const RbGirderBarSizeRow* stored = GetBarSizeRow(girder, size);
    if (!stored)
        return true;
    // A copy of the whole row, because the setters below change it before the lap can be compared
    // with the order length; a refusal puts this copy back.
    const RbGirderBarSizeRow before = *stored;
    // With couplers on the lap fields are read-only, and the stored laps are left for the time
    // when couplers are switched off.
    if (!IsCouplerOn()) {
        const std::array<std::tuple<QLineEdit*, QCheckBox*, GirderBarKind>, 2> laps{
            std::tuple{topLap_, userTopLap_, GirderBarKind::Top},
            std::tuple{bottomLap_, userBottomLap_, GirderBarKind::Bottom}};
        for (const auto& [edit, check, bars] : laps) {
            if (const std::optional<int> length = ReadWholeField(edit))
                SetLapLength(girder, size, bars, *length);
            // A disabled box is unchecked for a mixed lap too; storing that state would make the
            // laps automatic without the user having asked for it.
            if (check->isEnabled())
                SetLapAutomatic(girder, size, bars, !check->isChecked());
        }
    }
    // Starts from the stored lengths, so that a list without a choice keeps its value. kOtherEntry
    // is not a length and is skipped in the same way.
    BarSizeLengths lengths = GetBarSizeLengths(girder, size).value_or(BarSizeLengths{});
    const std::array<std::pair<QComboBox*, int*>, 3> lists{std::pair{orderLength_, &lengths.orderLength},
                                                           std::pair{startLength_, &lengths.startLength},
                                                           std::pair{rounding_, &lengths.shortAdjust}};
    for (const auto& [combo, value] : lists) {
        if (!combo->currentText().isEmpty() && combo->currentText() != kOtherEntry)
            *value = ParseInt(combo->currentText());
    }
    SetBarSizeLengths(girder, size, lengths);
    // A collapsed table can give kMixedValue in place of a length, and with couplers on no lap was
    // taken from the page, so the comparison is left out for both.
    if (girder.IsBarSizeTableCollapsed() || IsCouplerOn())
        return true;
    // Bars whose lap is as long as the bar itself could not be drawn at all.
    for (const GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
        const int lap = GetLapLength(girder, size, bars);
        // An order length of 0 sets no limit. With 8000, a lap of 8000 is refused and 7999 passes.
        // A refusal also drops the start length and rounding just stored with the row.
        if (lengths.orderLength > 0 && lap >= lengths.orderLength) {
            SetBarSizeRow(girder, size, before);
            ShowWarning(this, kProgramCaption,
                        u"%1: 이음길이 %2가 주문길이 %3 이상입니다."_s.arg(lapSizeList_->itemText(lapSize_))
                            .arg(lap)
                            .arg(lengths.orderLength));
            return false;
        }
    }
    return true;
}

void CRbGirderSub11Dlg::ApplyJointMode(RbGirder& girder)
{
    const int index = jointMode_->currentIndex();
    if (index < 0)
        return;
    if (index == 0) {
        girder.jointStagger = kJointsAtOnePlace;
        return;
    }
    const QString text = jointMode_->currentText();
    // Takes what lies between the equals sign and the next space: "반수=300 mm" gives 300 and
    // "반수=Lap" gives Lap. The text is read instead of the index because index 1 is the by-lap
    // entry without couplers but 200 mm with them.
    const QString value = text.section(u'=', 1).section(u' ', 0, 0);
    girder.jointStagger = value == kLapEntry ? kJointsStaggeredByLap : ParseInt(value);
}

// The reload brings dependent controls into line, such as the read-only state of a lap whose box
// was just clicked.
void CRbGirderSub11Dlg::OnChanged(bool pictures, bool forcePictures)
{
    ApplyValues();
    LoadValues();
    if (pictures)
        ShowPictures(forcePictures);
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub11Dlg::OnEdited()
{
    if (!inLoad_)
        return;
    // Storing can open the warning of ApplyLaps, which takes the focus from the field and can send
    // editingFinished again. The flag keeps that second call from storing and warning once more.
    inLoad_ = false;
    ApplyValues();
    // Shows the stored lap again after a refused one. The other fields are not reloaded and keep
    // their text as typed.
    LoadLaps(*host_.GetGirder());
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
    inLoad_ = true;
}

void CRbGirderSub11Dlg::OnSizeChosen()
{
    // Stores the fields under the sizes shown so far, before the indexes move and the new sizes
    // are loaded over them.
    ApplyValues();
    lapSize_ = std::max(0, lapSizeList_->currentIndex());
    cutSize_ = std::max(0, cutSizeList_->currentIndex());
    inLoad_ = false;
    LoadValues();
    inLoad_ = true;
    host_.NotifyOptionChanged();
}

void CRbGirderSub11Dlg::OnOrderLengthChosen(QComboBox& chosen)
{
    const std::optional<BarSizeLengths> lengths = GetBarSizeLengths(*host_.GetGirder(), GetBarSize(*host_.GetGirder(), 0));
    const int stored = !lengths ? 0 : &chosen == orderLength_ ? lengths->orderLength : lengths->startLength;
    // Has to come before OnChanged, whose ApplyLaps skips a list that still stands on kOtherEntry.
    FollowOrderLengthChoice(this, chosen, *orderLength_, *startLength_, stored,
                            &chosen == orderLength_ ? u"주문길이"_s : u"시작길이"_s);
    OnChanged(true, false);
}

void CRbGirderSub11Dlg::OnCouplerSwitched()
{
    RbGirder& girder = *host_.GetGirder();
    const bool wasOn = girder.spliceMethod != 0;
    const bool on = coupler_->isChecked();
    ApplyValues();
    if (!wasOn && on) {
        // Makes IsCouplerOn true for the reload and lets OnCouplerSet tell a first switch-on,
        // which Cancel takes back, from a change to couplers already set.
        girder.spliceMethod = kCouplerPending;
        LoadValues();
        host_.NotifyOptionChanged();
        // A zero timer fires once control is back in the event loop, so the click is finished
        // before the modal dialog opens.
        QTimer::singleShot(0, this, &CRbGirderSub11Dlg::OnCouplerSet);
    } else if (wasOn && !on) {
        girder.spliceMethod = 0;
        LoadValues();
        host_.RedrawPreview();
        host_.NotifyOptionChanged();
    }
    host_.RefreshOptionsPage();
}

void CRbGirderSub11Dlg::OnCouplerSet()
{
    RbGirder& girder = *host_.GetGirder();
    if (girder.spliceMethod == 0)
        return;
    ApplyValues();
    CShopCouplerDlg dialog(this);
    // Only kind 1 gives the one-coupler code, so a pending switch-on opens the dialog with the
    // code for two.
    dialog.code = girder.spliceMethod == kOneCouplerKind ? kOneCouplerCode : kTwoCouplersCode;
    dialog.leftLap = girder.couplerOptionA;
    dialog.rightLap = girder.couplerOptionB;
    dialog.minEnd = kNoMinEndLength;
    dialog.position = GetBesideButtonPoint(*couplerSet_);
    if (dialog.exec() == QDialog::Accepted) {
        girder.spliceMethod = dialog.code == kOneCouplerCode ? kOneCouplerKind : kTwoCouplersKind;
        girder.couplerOptionA = dialog.leftLap;
        girder.couplerOptionB = dialog.rightLap;
        LoadValues();
        host_.RedrawPreview();
        host_.NotifyOptionChanged();
    } else if (girder.spliceMethod == kCouplerPending) {
        // Cancel sets the method back to 0 only for a switch-on that waited for this dialog; a
        // girder that already had kind 1 or 2 keeps it.
        girder.spliceMethod = 0;
        LoadValues();
    }
    // Runs after acceptance and Cancel alike, since the method may have changed either way.
    host_.RefreshOptionsPage();
}

} // namespace kestrane
