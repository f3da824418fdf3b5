/*
 * Carries the side bar settings of the host's girder between the model and the tab's controls.
 * LoadValues copies the girder into the controls and ApplyPage copies the controls back, and the
 * handlers apply first and load afterwards, so that the fields show what the girder made of the
 * input. The host owns the current girder, which is fetched anew for each step, and it is told of
 * a change only once the girder holds it. Signals that come while the page is being filled are
 * held off by inLoad_.
 */
#include "members/girder/ui/girder_side_bar_page.h"

#include "base/mixed_value.h"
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
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kEndPictureSize{170, 100};
/// The side bars of a span without a type.
constexpr int kDefaultSideDiameter = 13;

/// The side bars of the last span that has any, else of the first.
UcBarSize GetSideBarSize(const RbGirder& girder)
{
    // Side bar counts of 4, 0, 2, 0 give the size of the third span. A girder without side bars
    // falls through to span 0, so the lap code gets a size in either case.
    for (int i = girder.spans.GetCount() - 1; i >= 0; --i) {
        if (girder.spans[i].GetSideBarCount() > 0)
            return girder.spans[i].GetSideBarSize();
    }
    return girder.GetSpanSideBarSize(0);
}

} // namespace

CRbGirderSub12Dlg::CRbGirderSub12Dlg(CRbGirderSub1Dlg& host)
    : host_(host), leftPicture_(MakePicture("leftSidePicture")), rightPicture_(MakePicture("rightSidePicture")),
      leftEnd_(u"leftSide"_s), rightEnd_(u"rightSide"_s), lap_(MakeEdit("sideLap", 5)),
      userLap_(MakeCheck("userSideLap", QString())), orderLength_(MakeOrderLengthList("sideOrderLength")),
      startLength_(MakeOrderLengthList("sideStartLength")),
      rounding_(MakeList("sideRounding", UcBarLapDB::FillRoundingList()))
{
    // Whole millimetres, 0 at a coupler; an empty field keeps the side bars' lap.
    MarkNumberField(lap_, MayBeEmpty(Whole(number_rules::kNotNegative)));
    // Both ends share this layout: the picture, below it the kind list, then the length and hook
    // fields that the end's editor has made.
    auto endColumn = [](QLabel* picture, const GirderBarEndEditor& end) {
        return Column({picture, end.kind,
                       Form({{u"L ="_s, end.length}, {LabelText("Hook :"), end.hook, end.userHook}})});
    };
    setLayout(Row({Group(u"측면근 단부정착"_s, Column({Row({endColumn(leftPicture_, leftEnd_),
                                                                endColumn(rightPicture_, rightEnd_)}),
                                                           Stretch()})),
                   Column({Group(u"측면근 설정"_s, Form({{u"이음길이"_s, lap_, userLap_},
                                                         {u"주문길이"_s, orderLength_},
                                                         {u"시작길이"_s, startLength_},
                                                         {u"단척조정"_s, rounding_}})),
                           Stretch()})}));

    // The signals clicked and activated come from the user and not from setChecked or a selection
    // made in code, so LoadValues can fill these controls without calling the handlers again.
    // editingFinished also comes when a field loses the focus, which is why the line edits go
    // through the guarded OnEdited.
    for (QCheckBox* check : {userLap_, leftEnd_.userHook, rightEnd_.userHook})
        connect(check, &QCheckBox::clicked, this, [this] { OnChanged(false); });
    for (QLineEdit* edit : {lap_, leftEnd_.length, rightEnd_.length, leftEnd_.hook, rightEnd_.hook})
        connect(edit, &QLineEdit::editingFinished, this, &CRbGirderSub12Dlg::OnEdited);
    // Each list passes itself along, because the handler needs to know which of the two lengths
    // was chosen.
    for (QComboBox* combo : {orderLength_, startLength_})
        connect(combo, &QComboBox::activated, this, [this, combo] { OnOrderLengthChosen(*combo); });
    connect(rounding_, &QComboBox::activated, this, [this] { OnChanged(false); });
    for (QComboBox* combo : {leftEnd_.kind, rightEnd_.kind})
        connect(combo, &QComboBox::activated, this, [this] { OnChanged(true); });
}

// The hook length offered for the end at this span, taken from the bar diameter there. A missing
// span, a span without a type and a diameter of 0 all count as kDefaultSideDiameter, so the table
// is never asked for a bar of size 0.
int CRbGirderSub12Dlg::GetStandardHook(int span) const
{
    const RbGirderSpan* record = host_.GetGirder()->spans.GetSpan(span);
    const int diameter = record && record->GetType() ? record->GetSideBarSize().diameter : kDefaultSideDiameter;
    return GetGirderHookLength(diameter > 0 ? diameter : kDefaultSideDiameter);
}

void CRbGirderSub12Dlg::LoadPage()
{
    if (!host_.GetGirder())
        return;
    // Despite its name, inLoad_ is true while the controls hold a loaded girder and false while
    // they are being filled or before the first load. OnEdited works only while it is true, so it
    // must be set last.
    inLoad_ = false;
    ShowPictures(true);
    LoadValues();
    inLoad_ = true;
}

// Expects a girder, which LoadPage checks. Without side bars the lap and the lists are disabled,
// yet they still show the stored values.
void CRbGirderSub12Dlg::LoadValues()
{
    RbGirder& girder = *host_.GetGirder();
    const bool multiEdit = girder.IsBarSizeTableCollapsed();
    const bool hasSideBars = HasSideBars(girder);
    leftEnd_.Load(girder.GetEndAnchorage(GirderBarKind::Side, GirderSide::Left), GetStandardHook(0), multiEdit,
                  hasSideBars);
    rightEnd_.Load(girder.GetEndAnchorage(GirderBarKind::Side, GirderSide::Right), GetStandardHook(kLastSpan),
                   multiEdit, hasSideBars);

    // A stored lap below 0, other than kMixedValue, means an automatic lap: the field shows the
    // computed length read-only and the box is clear. A stored 600 makes the field editable and
    // ticks the box. For kMixedValue the field can be typed in but the box is disabled, which
    // ApplyLapAndLengths takes as a sign to leave the automatic state alone.
    const int stored = girder.sideLapLength;
    const int lap = stored == kMixedValue ? kMixedValue : GetSpanLapLength(girder, GirderBarKind::Side);
    SetCtrlNumberOrBlank(lap_, lap, kMixedValue);
    lap_->setReadOnly(stored < 0 && stored != kMixedValue);
    lap_->setEnabled(hasSideBars);
    SetCtrlCheck(userLap_, stored != kMixedValue && stored >= 0 ? Qt::Checked : Qt::Unchecked);
    userLap_->setEnabled(stored != kMixedValue && hasSideBars);

    SelectComboNumberOrNone(orderLength_, girder.sideOrderLength, kMixedValue);
    SelectComboNumberOrNone(startLength_, girder.sideStartLength, kMixedValue);
    SelectComboNumberOrNone(rounding_, girder.sideShortAdjust, kMixedValue);
    for (QComboBox* combo : {orderLength_, startLength_, rounding_})
        combo->setEnabled(hasSideBars);
}

// Without force, only the end whose kind list has the focus is redrawn. The kind is read from the
// girder and not from the list, so it must have been applied before.
void CRbGirderSub12Dlg::ShowPictures(bool force)
{
    const RbGirder& girder = *host_.GetGirder();
    const std::array<std::tuple<QLabel*, const GirderBarEndEditor*, GirderSide>, 2> ends{
        std::tuple{leftPicture_, &leftEnd_, GirderSide::Left},
        std::tuple{rightPicture_, &rightEnd_, GirderSide::Right}};
    for (const auto& [picture, editor, side] : ends) {
        if (!force && !editor->kind->hasFocus())
            continue;
        const int kind = static_cast<int>(girder.GetEndAnchorage(GirderBarKind::Side, side).kind);
        // Kinds 0 and 1 have pictures of their own and all others share picture 2, so a kind of 3
        // is drawn as 2.
        picture->setPixmap(DrawBarEndPicture(GirderBarKind::Side, side, kind == 0 || kind == 1 ? kind : 2,
                                             kEndPictureSize));
    }
}

void CRbGirderSub12Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    const bool multiEdit = girder->IsBarSizeTableCollapsed();
    // The result is not needed here: when the lap is refused, the old lengths are already back in
    // the girder, and the two ends are applied all the same.
    ApplyLapAndLengths(*girder);
    const int fck = girder->GetFck();
    const std::array<std::tuple<const GirderBarEndEditor*, GirderSide, int>, 2> ends{
        std::tuple{&leftEnd_, GirderSide::Left, 0}, std::tuple{&rightEnd_, GirderSide::Right, kLastSpan}};
    for (const auto& [editor, side, span] : ends) {
        // Each end takes the bar size of its own outer span, unlike the lap, which uses one size
        // for the whole girder.
        const UcBarSize size = girder->GetSpanSideBarSize(span);
        // The editor calls this with an end kind to get the standard length for it: the hook
        // development length for HookAnchorage, the straight one for any other kind.
        editor->Apply(girder->GetEndAnchorage(GirderBarKind::Side, side), multiEdit, [&](GirderEndMode kind) {
            return kind == GirderEndMode::HookAnchorage ? GetGirderHookDevLength(size, fck)
                                                        : GetGirderDevLength(GirderBarKind::Side, size, fck);
        });
    }
}

bool CRbGirderSub12Dlg::ApplyLapAndLengths(RbGirder& girder)
{
    // All four lengths are kept, because a refusal depends on the lap and the order length
    // together and must undo the whole input, not just one field.
    const std::array<int*, 4> fields{&girder.sideLapLength, &girder.sideOrderLength, &girder.sideStartLength,
                                     &girder.sideShortAdjust};
    std::array<int, 4> before{};
    std::ranges::transform(fields, before.begin(), [](const int* field) { return *field; });
    const UcBarSize size = GetSideBarSize(girder);
    if (const std::optional<int> length = ReadWholeField(lap_))
        SetLapLength(girder, size, GirderBarKind::Side, *length);
    // The tick is applied after the number so that it has the last word: with the box clear, the
    // lap ends up automatic whatever the field shows.
    if (userLap_->isEnabled())
        SetLapAutomatic(girder, size, GirderBarKind::Side, !userLap_->isChecked());
    const std::array<std::pair<QComboBox*, int*>, 3> lists{std::pair{orderLength_, &girder.sideOrderLength},
                                                           std::pair{startLength_, &girder.sideStartLength},
                                                           std::pair{rounding_, &girder.sideShortAdjust}};
    // An empty list stands for differing values and kOtherEntry is a label, not a length; both
    // leave the stored number as it is.
    for (const auto& [combo, value] : lists) {
        if (!combo->currentText().isEmpty() && combo->currentText() != kOtherEntry)
            *value = ParseInt(combo->currentText());
    }
    // The comparison needs one definite order length, so it is left out for a collapsed table, for
    // a girder without side bars and for an order length of 0 or less.
    const int order = girder.sideOrderLength;
    if (girder.IsBarSizeTableCollapsed() || !HasSideBars(girder) || order <= 0)
        return true;
    // Side bars whose lap is as long as the bar itself could not be drawn at all.
    const int lap = GetSpanLapLength(girder, GirderBarKind::Side);
    // With an order length of 6000 a lap of 5999 passes and one of 6000 is refused.
    if (lap < order)
        return true;
    // The old lengths return before the warning opens, since events handled while it is open may
    // read the girder. The message still names the refused numbers, as lap and order are copies.
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = before[i];
    ShowWarning(this, kProgramCaption, u"측면근: 이음길이 %1가 주문길이 %2 이상입니다."_s.arg(lap).arg(order));
    return false;
}

// Loading after applying also updates the state of the controls: ticking the user's lap makes its
// field editable, and clearing it brings back the computed length.
void CRbGirderSub12Dlg::OnChanged(bool pictures)
{
    ApplyPage();
    LoadValues();
    if (pictures)
        ShowPictures(true);
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub12Dlg::OnEdited()
{
    if (!inLoad_)
        return;
    // Lowered for the duration of the work, because disabling a field or opening the warning can
    // take the focus away and send editingFinished again from inside this handler.
    inLoad_ = false;
    ApplyPage();
    LoadValues();
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
    inLoad_ = true;
}

void CRbGirderSub12Dlg::OnOrderLengthChosen(QComboBox& chosen)
{
    const RbGirder& girder = *host_.GetGirder();
    // The girder still holds the length from before the choice, and that is handed over as the old
    // value, so this must come before ApplyPage overwrites it.
    FollowOrderLengthChoice(this, chosen, *orderLength_, *startLength_,
                            &chosen == orderLength_ ? girder.sideOrderLength : girder.sideStartLength,
                            &chosen == orderLength_ ? u"주문길이"_s : u"시작길이"_s);
    ApplyPage();
    LoadValues();
    host_.NotifyOptionChanged();
}

} // namespace kestrane
