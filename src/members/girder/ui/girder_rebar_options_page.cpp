/*
 * Moves the girder-wide detailing options between the host's girder and the controls of the page.
 * The page keeps no copy of them: a user's edit runs through OnChanged, which writes the controls
 * to the girder, loads them back so that dependent controls follow, and informs the host. A
 * half-checked box stands for differing values, and applying the page leaves the option behind it
 * alone.
 */
#include "members/girder/ui/girder_rebar_options_page.h"

#include "base/mixed_value.h"
#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/member_drawing_insert.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_page_pictures.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/application_services.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/step_aside.h"

#include <QButtonGroup>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kPictureSize{90, 40};
/// Neck-anchor values below this stand for the automatic one, shown as 0.
constexpr int kLeastNeckAnchor = 10;
/// Stored for a neck anchor typed as 0: the automatic value.
constexpr int kAutomaticNeckAnchor = 9;
/// What a separate pour starts from when no length was chosen.
constexpr int kDefaultSeparateLength = 1000;

// The mixed value wins over `on`, so callers may work out `on` from the raw value without
// excluding the mixed one first.
Qt::CheckState StateOf(int value, bool on)
{
    return value == kMixedValue ? Qt::PartiallyChecked : on ? Qt::Checked : Qt::Unchecked;
}

// Guards the Apply methods: a half-checked box gives no answer to store.
bool IsSet(const QCheckBox* check)
{
    return check->checkState() != Qt::PartiallyChecked;
}

/// Some steps of the girder's levels, within a span or at a support.
bool HasLevelSteps(const RbGirder& girder)
{
    return std::ranges::any_of(girder.spans, [](const RbGirderSpan& span) {
        return span.HasInnerSteps() || span.top.step.Exists() || span.bottom.step.Exists();
    });
}

} // namespace

// Builds and connects the controls but loads no girder; they show its options only after LoadPage.
CRbGirderSub17Dlg::CRbGirderSub17Dlg(CRbGirderSub1Dlg& host)
    : host_(host),
      top_{GirderBarKind::Top, MakeCheck("topNeckAnchor", u"상부근 목앙카 처리"_s), MakeEdit("topNeckValue", 5),
           MakeCheck("topNeckCentre", u"중앙"_s)},
      bottom_{GirderBarKind::Bottom, MakeCheck("bottomNeckAnchor", u"하부근 목앙카 처리"_s),
              MakeEdit("bottomNeckValue", 5), MakeCheck("bottomNeckCentre", u"중앙"_s)},
      straightArcs_(MakeCheck("straightArcs", u"원호부분 직선처리"_s)),
      alignRight_(MakeCheck("alignRight", u"우측 장대정렬"_s)),
      crossDeduct_(MakeCheck("crossDeduct", u"교차보 스터럽 공제"_s)),
      jointStirrups_(MakeCheck("jointStirrups", u"CJ 지점 스터럽추가/공제"_s)),
      jointStirrupLap_(MakeList("jointStirrupLap", {u"하부 이음길이"_s, u"상부 이음길이"_s})),
      separatePour_(MakeCheck("separatePour", u"보강근의 CJ 분리타설 조건"_s)),
      separateLength_(MakeList("separateLength", {u"500"_s, u"700"_s, u"1000"_s, u"1100"_s, u"1200"_s, u"1300"_s,
                                                  u"1400"_s, u"1500"_s})),
      pourNow_(MakeRadio("pourNow", u"현타설"_s)), pourLater_(MakeRadio("pourLater", u"후타설"_s)),
      insertDrawings_(MakeButton("insertMemberDrawings", u"일람원도 삽입"_s))
{
    // Whole millimetres, 0 the automatic length; an empty field keeps the girder's.
    const std::pair<NeckAnchorControls*, QString> necks[] = {{&top_, u"상부근 목앙카"_s}, {&bottom_, u"하부근 목앙카"_s}};
    for (const auto& [neck, name] : necks) {
        neck->value->setAccessibleName(name);
        MarkNumberField(neck->value, MayBeEmpty(Whole(number_rules::kNotNegative)));
    }
    auto* order = new QButtonGroup(this);
    order->addButton(pourNow_);
    order->addButton(pourLater_);
    auto neckRow = [](const NeckAnchorControls& controls) -> LayoutItems {
        return {controls.on, MakePicture("neckAnchorPicture", DrawNeckAnchorPicture(kPictureSize)), controls.value,
                controls.atCentre};
    };
    // The options keep their own width; a wide sheet leaves the room on the right.
    setLayout(Row({Column(
        {Group(u"목앙카"_s, Form({neckRow(top_), neckRow(bottom_)})),
         Group(u"배근"_s, Column({straightArcs_, alignRight_, crossDeduct_})),
         Group(u"C.J 지점"_s,
               Form({{jointStirrups_, MakePicture("jointStirrupsPicture", DrawJointStirrupsPicture(kPictureSize)),
                      jointStirrupLap_},
                     {separatePour_, MakePicture("separatePourPicture", DrawSeparatePourPicture(kPictureSize)),
                      Row({separateLength_, u"미만이면 분리타설 안함"_s, pourNow_, pourLater_})}})),
         Row({insertDrawings_, Stretch()}), Stretch()}), Stretch()}));

    // The signals connected here and below come from the user's actions, not from values set by
    // code, so LoadPage can fill the controls without starting OnChanged again.
    for (QCheckBox* check : {top_.on, bottom_.on, top_.atCentre, bottom_.atCentre, straightArcs_, alignRight_,
                             crossDeduct_, jointStirrups_, separatePour_})
        connect(check, &QCheckBox::clicked, this, [this] { OnChanged(true); });
    for (QRadioButton* radio : {pourNow_, pourLater_})
        connect(radio, &QRadioButton::clicked, this, [this] { OnChanged(true); });
    for (QLineEdit* edit : {top_.value, bottom_.value})
        connect(edit, &QLineEdit::editingFinished, this, [this] { OnChanged(true); });
    // The two lists pass false: the host is told of the change, but the preview is not redrawn.
    for (QComboBox* combo : {jointStirrupLap_, separateLength_})
        connect(combo, &QComboBox::activated, this, [this] { OnChanged(false); });
    connect(insertDrawings_, &QPushButton::clicked, this, &CRbGirderSub17Dlg::InsertMemberDrawings);
}

void CRbGirderSub17Dlg::LoadPage()
{
    const RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    LoadNeckAnchor(*girder, top_);
    LoadNeckAnchor(*girder, bottom_);
    // A collapsed bar size table is taken as several girders edited at once, where long-bar
    // alignment and the member drawings are not offered.
    const bool multiEdit = girder->IsBarSizeTableCollapsed();
    const bool polyline = girder->HasPolylineSpan();
    straightArcs_->setEnabled(multiEdit || polyline);
    // The stored value is the reverse of the box: keepArcs 0 ticks "straight", and ApplyPage turns
    // it round again.
    SetCtrlCheck(straightArcs_, StateOf(girder->keepArcs, girder->keepArcs == 0));
    if (multiEdit) {
        // The box keeps its old state here; ApplyPage skips alignment under the same condition, so
        // that state does not reach the girder. The two tests must stay alike.
        alignRight_->setEnabled(false);
    } else {
        // Long bars can be aligned only where every bar runs straight and is lapped.
        const bool alignable = !HasLevelSteps(*girder) && girder->spliceMethod == 0 && !polyline;
        alignRight_->setEnabled(alignable);
        // Where alignment is impossible the box is cleared, not just disabled, so the next
        // ApplyPage stores 0.
        SetCtrlCheck(alignRight_, alignable && girder->alignLongBarsRight != 0 ? Qt::Checked : Qt::Unchecked);
    }
    SetCtrlCheck(crossDeduct_, StateOf(girder->crossStirrupDeduct, girder->crossStirrupDeduct != 0));
    LoadJointOptions(*girder);
    insertDrawings_->setEnabled(!multiEdit);
}

// The length can be edited only with the anchor on and no centre joint. A mixed centre counts as
// non-zero and locks the field as well.
void CRbGirderSub17Dlg::LoadNeckAnchor(const RbGirder& girder, const NeckAnchorControls& controls)
{
    const GirderJointSeparation& separation = girder.GetJointSeparation(controls.bars);
    const int centre = girder.GetJointCentre(controls.bars);
    const bool on = separation.on != 0 && separation.on != kMixedValue;
    SetCtrlCheck(controls.on, StateOf(separation.on, on));
    const int length = separation.length;
    const bool shown = on && centre == 0 && length != kMixedValue;
    // A stored 9 shows as 0 and 250 as 250. A length that does not apply, or is mixed, shows as an
    // empty field, which ApplyNeckAnchor takes as nothing typed.
    SetCtrlText(controls.value, shown ? QString::number(length >= kLeastNeckAnchor ? length : 0) : QString());
    controls.value->setReadOnly(!on || centre != 0);
    if (!on)
        SetCtrlCheck(controls.atCentre, Qt::Unchecked);
    else
        SetCtrlCheck(controls.atCentre, StateOf(centre, centre != 0));
    // The centre choice depends on the anchor, so it is open only while the anchor is definitely
    // on, not when that is mixed.
    controls.atCentre->setEnabled(on);
}

void CRbGirderSub17Dlg::LoadJointOptions(const RbGirder& girder)
{
    const int lap = girder.cjStirrupLap;
    if (lap == kMixedValue) {
        SetCtrlCheck(jointStirrups_, Qt::PartiallyChecked);
        jointStirrupLap_->setCurrentIndex(-1);
    } else {
        SetCtrlCheck(jointStirrups_, lap > kCjStirrupsAtJoint ? Qt::Checked : Qt::Unchecked);
        // The list follows the order of the stored codes: index 0 is the bottom lap and 1 the top
        // lap. ApplyJointOptions adds the same constant back, so the entries must keep this order.
        jointStirrupLap_->setCurrentIndex(lap > kCjStirrupsAtJoint ? lap - kCjStirrupsWithBottomLap : -1);
    }
    jointStirrupLap_->setEnabled(lap != kCjStirrupsAtJoint);

    // One number is both switch and threshold: 0 clears the box and disables the length list and
    // the pour order, while a positive length is the limit below which no separate pour is made.
    const int length = girder.cjSplitMinLength;
    SetCtrlCheck(separatePour_, StateOf(length, length > 0));
    if (length > 0)
        SelectComboNumber(separateLength_, length);
    else
        separateLength_->setCurrentIndex(-1);
    pourNow_->setAutoExclusive(false);
    pourLater_->setAutoExclusive(false);
    pourNow_->setChecked(length >= 1 && girder.cjSplitLaterPour == 0);
    pourLater_->setChecked(length > 0 && girder.cjSplitLaterPour != 0);
    pourNow_->setAutoExclusive(true);
    pourLater_->setAutoExclusive(true);
    for (QWidget* control : std::initializer_list<QWidget*>{separateLength_, pourNow_, pourLater_})
        control->setEnabled(length != 0);
}

void CRbGirderSub17Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    ApplyNeckAnchor(*girder, top_);
    ApplyNeckAnchor(*girder, bottom_);
    if (IsSet(straightArcs_))
        girder->keepArcs = straightArcs_->isChecked() ? 0 : 1;
    // Tests the same condition as LoadPage, which does not set this box for several girders.
    if (!girder->IsBarSizeTableCollapsed())
        girder->alignLongBarsRight = alignRight_->isChecked() ? 1 : 0;
    if (IsSet(crossDeduct_))
        girder->crossStirrupDeduct = crossDeduct_->isChecked() ? 1 : 0;
    ApplyJointOptions(*girder);
}

void CRbGirderSub17Dlg::ApplyNeckAnchor(RbGirder& girder, const NeckAnchorControls& controls)
{
    // The length is stored before the box is looked at, so a typed one is kept even when the box
    // is half checked. A typed 0 becomes 9, which LoadNeckAnchor shows as 0 again.
    if (const std::optional<int> typed = ReadWholeField(controls.value))
        girder.GetJointSeparation(controls.bars).length = *typed == 0 ? kAutomaticNeckAnchor : *typed;
    if (!IsSet(controls.on))
        return;
    if (controls.on->isChecked()) {
        // The centre is passed on only with the anchor on, and a half-checked centre box leaves
        // the stored one as it is.
        if (IsSet(controls.atCentre))
            girder.SetJointCentre(controls.bars, controls.atCentre->isChecked() ? 1 : 0);
        girder.SetJointSeparation(controls.bars, true);
    } else {
        girder.SetJointSeparation(controls.bars, false);
    }
}

void CRbGirderSub17Dlg::ApplyJointOptions(RbGirder& girder)
{
    if (IsSet(jointStirrups_)) {
        // A box just ticked still has no list entry, index -1; raising that to 0 picks the bottom
        // lap.
        girder.cjStirrupLap = !jointStirrups_->isChecked()
                                  ? kCjStirrupsAtJoint
                                  : std::max(0, jointStirrupLap_->currentIndex()) + kCjStirrupsWithBottomLap;
    }
    if (IsSet(separatePour_)) {
        if (!separatePour_->isChecked()) {
            girder.cjSplitMinLength = 0;
        } else {
            const QString text = separateLength_->currentText();
            // A box just ticked has an empty list text, so the limit starts at 1000, and the
            // reload in OnChanged then selects it in the list.
            girder.cjSplitMinLength = text.isEmpty() ? kDefaultSeparateLength : ParseInt(text);
        }
        // With neither radio button chosen the stored pour order stays.
        if (pourNow_->isChecked())
            girder.cjSplitLaterPour = 0;
        else if (pourLater_->isChecked())
            girder.cjSplitLaterPour = 1;
    }
}

// Runs in two passes: outside a CAD command it only hands itself to the command context and
// returns, and the call made there does the inserting.
void CRbGirderSub17Dlg::InsertMemberDrawings()
{
    UcCadLink& link = GetCadLink();
    if (!link.inCadCommand) {
        RunInCadContext(this, [this] { InsertMemberDrawings(); });
        return;
    }
    // Lives to the end of the method, so it also covers the wait for Enter, which follows only if
    // the insertion reports success.
    const StepAside aside(this);
    if (InsertGirderMemberDrawings(link, *host_.GetGirder()))
        WaitForEnter(link);
}

// The order matters: loading first would overwrite the user's edit with the girder's old values.
// Loading afterwards shows what was really stored and enables the controls that depend on it.
void CRbGirderSub17Dlg::OnChanged(bool redraw)
{
    ApplyPage();
    LoadPage();
    if (redraw)
        host_.RedrawPreview();
    host_.NotifyOptionChanged();
}

} // namespace kestrane
