/*
 * Shows and stores how stirrups, cap bars and extra bars are spaced in the selected girder spans.
 * LoadPage fills the controls from a single span, and ApplyPage writes them back to all the
 * selected spans. Typed numbers are stored by OnEdited, while clicks and list choices go through
 * OnClicked, which stores and then reloads so that the fields fitting the new choice open up. Cap
 * and extra bars share one scheme: a single layout number per span that means a ratio or a
 * spacing, depending on the mode. inLoad_ keeps edits out while the page is being filled.
 */
#include "members/girder/ui/girder_stirrup_page.h"

#include "base/mixed_value.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/rebar-settings/stirrup_end_zone_prompt.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_page_pictures.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString& kTwoDepthsText = kTwoDepthsZoneText;
/// The cap bars follow every stirrup over one or two girder depths at both ends.
constexpr int kFullEndsOneDepth = 1;
constexpr int kFullEndsTwoDepths = 2;
const QSize kPictureSize{300, 130};

// Turns a zone ratio into the list's text: 0.25 gives "0.25", the two-depths constant its own
// wording, and a mixed value an empty text that callers take as no common zone.
QString ZoneText(double zone)
{
    if (zone == kMixedValue)
        return {};
    return zone == RbGirderSpan::kZoneTwoDepths ? kTwoDepthsText : FormatDouble(zone);
}

/// The mode shared by all the spans, or nothing when their values differ.
std::optional<TiePlacement> CommonMode(const std::vector<RbGirderSpan*>& spans, bool caps)
{
    std::optional<int> value;
    for (const RbGirderSpan* span : spans) {
        // For the extra bars a span with inner steps counts as layout 1 whatever it holds, since
        // such spans always get bars at every stirrup.
        const int layout = caps || !span->HasInnerSteps() ? (caps ? span->capLayout : span->extraBarLayout) : 1;
        // The layouts themselves are compared and not their modes, so spans with 2 and 3 already
        // count as different.
        if (value && *value != layout)
            return std::nullopt;
        value = layout;
    }
    if (!value || *value == kMixedValue)
        return std::nullopt;
    return static_cast<TiePlacement>(RbGirderSpan::GetLayoutMode(*value));
}

// Relies on the radio buttons standing in the order of TiePlacement, as the index is cast straight
// to it. ShowTies makes the same assumption the other way round.
std::optional<TiePlacement> CheckedMode(const std::array<QRadioButton*, 3>& modes)
{
    for (int i = 0; i < 3; ++i) {
        if (modes[i]->isChecked())
            return static_cast<TiePlacement>(i);
    }
    return std::nullopt;
}

} // namespace

CRbGirderSub13Dlg::CRbGirderSub13Dlg(CRbGirderSub1Dlg& host)
    : host_(host), picture_(MakePicture("stirrupPicture", DrawStirrupPicture(kPictureSize))),
      firstStirrup_(MakeEdit("firstStirrup", 6)),
      endZone_(MakeList("endZone", {kOtherEntry, u"0.25"_s, kTwoDepthsText})),
      zoneByCutoff_(MakeCheck("zoneByCutoff", u"주근 단부비율 적용"_s)),
      caps_{{MakeRadio("capLikeStirrups", u"스터럽과 동일하게 배치 (100%)"_s),
             MakeRadio("capOneInN", u"스터럽 개수에 비례해서 배치"_s),
             MakeRadio("capOwnSpacing", u"별도의 간격지정으로 배치"_s)},
            MakeEdit("capEvery", 4), MakeEdit("capSpacing", 5)},
      capFullEnds_(MakeCheck("capFullEnds", u"양단부 100%,  DL="_s)),
      capFullLength_(MakeList("capFullLength", {u"H"_s, u"2H"_s})),
      extraBars_{{MakeRadio("extraLikeStirrups", u"스터럽과 동일하게 배치 (100%)"_s),
                  MakeRadio("extraOneInN", u"스터럽 개수에 비례해서 배치"_s),
                  MakeRadio("extraOwnSpacing", u"별도의 간격지정으로 배치"_s)},
                 MakeEdit("extraEvery", 4), MakeEdit("extraSpacing", 5)},
      widthBarSpacing_(MakeLabel("widthBarSpacing")), widthBarCount_(MakeEdit("widthBarCount", 4)),
      recount_(MakeButton("recountWidthBars", u"다시계산"_s))
{
    // The count of the width-fixing bars is worked out by the drawing; the page only shows their spacing.
    widthBarCount_->hide();
    // Whole millimetres and a count; an empty field keeps what the spans hold.
    MarkNumberField(firstStirrup_, MayBeEmpty(Whole(number_rules::kNotNegative)));
    MarkNumberField(widthBarCount_, MayBeEmpty(Whole(number_rules::kNotNegative)));
    // Hidden together with the count field, though both stay connected and LoadPage and ApplyPage
    // still go through the field.
    recount_->hide();
    for (TieControls* ties : {&caps_, &extraBars_}) {
        // Each set of three gets a group of its own, so choosing a mode for the cap bars does not
        // release the one chosen for the extra bars.
        auto* group = new QButtonGroup(this);
        for (QRadioButton* radio : ties->modes) {
            group->addButton(radio);
            // `clicked` comes from the user and not from setChecked, so showing a span does not
            // store it again.
            connect(radio, &QRadioButton::clicked, this, &CRbGirderSub13Dlg::OnClicked);
        }
    }
    auto tieRows = [](const TieControls& ties, QWidget* fullEnds) {
        return Form({{ties.modes[0]},
                     {ties.modes[1], u"스터럽의 1/"_s, ties.every, fullEnds ? LayoutItem(fullEnds) : LayoutItem()},
                     {ties.modes[2], u"배근간격"_s, ties.spacing}});
    };
    QWidget* fullEnds = Panel(Row({capFullEnds_, capFullLength_}));
    setLayout(Row({Column({Group(u"스터럽 "_s, Column({picture_,
                                                       Form({{u"첫 스터럽 거리"_s, firstStirrup_, u"mm"_s},
                                                             {u"단부 구간"_s, endZone_, zoneByCutoff_}})})),
                           Group(u"폭 고정근"_s, Column({widthBarSpacing_, Row({widthBarCount_, recount_}),
                                                         MakeLabel("widthBarNote",
                                                                   u"폭 고정근 개수 : 배근도에서 계산됨."_s)})),
                           Stretch()}),
                   Column({Group(u"CAP 철근"_s, tieRows(caps_, fullEnds)),
                           Group(u"보강근"_s, Column({tieRows(extraBars_, nullptr),
                                                      MakeLabel("extraBarNote",
                                                                u"(내부 단차가 있을경우 무조건 100%)"_s)})),
                           Stretch()})}));

    for (QLineEdit* edit : {firstStirrup_, widthBarCount_, caps_.every, caps_.spacing, extraBars_.every,
                            extraBars_.spacing})
        connect(edit, &QLineEdit::editingFinished, this, &CRbGirderSub13Dlg::OnEdited);
    connect(capFullEnds_, &QCheckBox::clicked, this, &CRbGirderSub13Dlg::OnClicked);
    // Unlike the other clicks this one also redraws the preview, after OnClicked has stored the
    // new setting.
    connect(zoneByCutoff_, &QCheckBox::clicked, this, [this] {
        OnClicked();
        host_.RedrawPreview();
    });
    connect(endZone_, &QComboBox::activated, this, &CRbGirderSub13Dlg::OnZoneChosen);
    connect(capFullLength_, &QComboBox::activated, this, &CRbGirderSub13Dlg::OnClicked);
    connect(recount_, &QPushButton::clicked, this, &CRbGirderSub13Dlg::RecountWidthBars);
}

void CRbGirderSub13Dlg::LoadPage()
{
    // Despite its name the flag is true while the page is ready for edits and false while it is
    // being filled. OnEdited returns at once as long as it is false.
    inLoad_ = false;
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    // With several spans the controls keep what the span shown before put there.
    if (spans.size() == 1)
        ShowSpan(*spans.front());
    ShowWidthBars();
    inLoad_ = true;
}

void CRbGirderSub13Dlg::ShowSpan(const RbGirderSpan& span)
{
    const RbGirder& girder = *host_.GetGirder();
    SetCtrlNumberOrBlank(firstStirrup_, span.firstStirrupDistance, kMixedValue);
    SetCtrlCheckOrMixed(zoneByCutoff_, girder.stirrupZoneByCutoff, kMixedValue);
    // When the zone follows the bar cutoff the list is left blank, yet the span keeps its own
    // ratio, which shows again once the option is switched off.
    const bool byCutoff = girder.stirrupZoneByCutoff != 0 && girder.stirrupZoneByCutoff != kMixedValue;
    const QString zone = ZoneText(span.zoneRatio);
    if (byCutoff || zone.isEmpty())
        endZone_->setCurrentIndex(-1);
    else
        SelectComboString(endZone_, zone, ComboSelect::Yes, ComboMatch::Exact);
    endZone_->setEnabled(girder.stirrupZoneByCutoff == 0);

    const int capMode = span.GetCapMode();
    ShowTies(caps_, capMode, span.capLayout, false);
    ShowFullEnds(span, capMode);
    const bool stepped = span.HasInnerSteps();
    // A stepped span shows the first mode with the others locked. Its stored layout is only passed
    // along and not changed.
    ShowTies(extraBars_, stepped ? static_cast<int>(TiePlacement::LikeStirrups) : span.GetExtraBarMode(),
             span.extraBarLayout, stepped);
    SetCtrlNumber(widthBarCount_, span.widthFixingCount);
}

// Shows the layout number in the one field its mode gives it a meaning in: with one-in-N and
// layout 3 the ratio field reads 3 and the spacing field is blank and disabled. With the first
// mode both are blank.
void CRbGirderSub13Dlg::ShowTies(const TieControls& ties, int mode, int layout, bool onlyLikeStirrups)
{
    for (int i = 0; i < 3; ++i) {
        // In an exclusive group Qt ignores unchecking the checked button; checking the new one is
        // what releases the old.
        ties.modes[i]->setChecked(mode == i);
        ties.modes[i]->setEnabled(i == 0 || !onlyLikeStirrups);
    }
    const bool oneInN = mode == static_cast<int>(TiePlacement::OneInN);
    const bool ownSpacing = mode == static_cast<int>(TiePlacement::OwnSpacing);
    ties.every->setEnabled(oneInN);
    ties.spacing->setEnabled(ownSpacing);
    SetCtrlText(ties.every, oneInN ? QString::number(layout) : QString());
    SetCtrlText(ties.spacing, ownSpacing ? QString::number(layout) : QString());
}

// Full bars at the ends only make sense when the rest of the span has fewer, so the controls open
// just for one-in-N and are emptied otherwise.
void CRbGirderSub13Dlg::ShowFullEnds(const RbGirderSpan& span, int mode)
{
    const bool oneInN = mode == static_cast<int>(TiePlacement::OneInN);
    capFullEnds_->setEnabled(oneInN);
    capFullLength_->setCurrentIndex(-1);
    if (!oneInN) {
        SetCtrlCheck(capFullEnds_, Qt::Unchecked);
        capFullLength_->setEnabled(false);
        return;
    }
    // Mixed is tested before the sign, so that the marker is not taken for a real zone.
    SetCtrlCheck(capFullEnds_, span.capEndZone == kMixedValue ? Qt::PartiallyChecked
                               : span.capEndZone > 0      ? Qt::Checked
                                                          : Qt::Unchecked);
    const bool on = span.capEndZone > 0;
    capFullLength_->setEnabled(on);
    if (on)
        capFullLength_->setCurrentIndex(span.capEndZone == kFullEndsTwoDepths ? 1 : 0);
}

void CRbGirderSub13Dlg::ShowWidthBars()
{
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    // 0 stands for no spacing to show, also when no span or several are selected.
    const int spacing = spans.size() == 1 ? spans.front()->GetWidthBarSpacing() : 0;
    widthBarSpacing_->setText(spacing > 0 ? LabelText("dist = @%1").arg(spacing) : QString());
    recount_->setEnabled(spacing > 0);
    widthBarCount_->setReadOnly(spacing <= 0);
}

void CRbGirderSub13Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    // Has to run before stirrupZoneByCutoff is stored below, because ApplyZone goes by the old
    // setting. When the box has just been ticked, the ratio in the list is still saved first; when
    // it has just been cleared, the blank list is not read.
    ApplyZone(spans);
    if (const std::optional<int> first = ReadWholeField(firstStirrup_)) {
        for (RbGirderSpan* span : spans)
            span->firstStirrupDistance = *first;
    }
    ApplyCaps(spans);
    ApplyExtraBars(spans);
    if (zoneByCutoff_->checkState() != Qt::PartiallyChecked)
        girder->stirrupZoneByCutoff = zoneByCutoff_->isChecked() ? 1 : 0;
    if (const std::optional<int> count = ReadWholeField(widthBarCount_)) {
        for (RbGirderSpan* span : spans)
            span->widthFixingCount = *count;
    }
}

void CRbGirderSub13Dlg::ApplyZone(const std::vector<RbGirderSpan*>& spans)
{
    const QString text = endZone_->currentText();
    // The list counts only while the zone is set by hand. An empty text, or an entry that is no
    // zone such as the one that opens the prompt, leaves the spans as they are.
    if (host_.GetGirder()->stirrupZoneByCutoff != 0 || text.isEmpty() || !IsStirrupEndZoneText(text))
        return;
    const double zone = text == kTwoDepthsText ? RbGirderSpan::kZoneTwoDepths : ParseDouble(text);
    for (RbGirderSpan* span : spans)
        span->zoneRatio = zone;
}

// Stores one layout number in the spans. Returns false only when a span refuses it; an unreadable
// or empty field changes nothing and counts as success.
bool CRbGirderSub13Dlg::ApplyLayouts(const std::vector<RbGirderSpan*>& spans, QLineEdit& edit, bool caps)
{
    const std::optional<int> layout = ReadCtrlInt(&edit);
    if (!layout)
        return true;
    for (RbGirderSpan* span : spans) {
        const bool taken = caps ? span->SetCapLayout(*layout) : span->SetExtraBarLayout(*layout);
        if (!taken) {
            // A layout of 0 would divide the stirrups by nothing.
            ShowWarning(this, kProgramCaption, u"1 이상의 값을 입력하십시오."_s);
            // The field goes back to the number the refusing span still holds.
            SetCtrlNumber(&edit, caps ? span->capLayout : span->extraBarLayout);
            return false;
        }
    }
    return true;
}

// Stores 0 for off, 1 for one depth and 2 for two. Just after ticking, the length list has no
// choice yet (index -1), which gives 1, and the reload then shows H.
void CRbGirderSub13Dlg::ApplyFullEnds(RbGirderSpan& span) const
{
    if (capFullEnds_->checkState() == Qt::PartiallyChecked)
        return;
    if (!capFullEnds_->isChecked())
        span.capEndZone = 0;
    else
        span.capEndZone = capFullLength_->currentIndex() == 1 ? kFullEndsTwoDepths : kFullEndsOneDepth;
}

void CRbGirderSub13Dlg::ApplyCaps(const std::vector<RbGirderSpan*>& spans)
{
    // The number in the field belongs to the mode the spans still hold, so it is stored under that
    // mode first and only then does the checked radio button switch them. In the other order a
    // ratio could be stored as a spacing.
    const std::optional<TiePlacement> common = CommonMode(spans, true);
    if (common == TiePlacement::OneInN && ApplyLayouts(spans, *caps_.every, true)) {
        for (RbGirderSpan* span : spans)
            ApplyFullEnds(*span);
    } else if (common == TiePlacement::OwnSpacing) {
        ApplyLayouts(spans, *caps_.spacing, true);
    }
    if (const std::optional<TiePlacement> mode = CheckedMode(caps_.modes)) {
        for (RbGirderSpan* span : spans)
            span->SetCapMode(*mode);
    }
}

void CRbGirderSub13Dlg::ApplyExtraBars(const std::vector<RbGirderSpan*>& spans)
{
    const std::optional<TiePlacement> common = CommonMode(spans, false);
    if (common == TiePlacement::OneInN)
        ApplyLayouts(spans, *extraBars_.every, false);
    else if (common == TiePlacement::OwnSpacing)
        ApplyLayouts(spans, *extraBars_.spacing, false);
    if (const std::optional<TiePlacement> mode = CheckedMode(extraBars_.modes)) {
        for (RbGirderSpan* span : spans) {
            // Stepped spans keep their own mode, because the button shown for them is forced and
            // not the user's choice.
            if (!span->HasInnerSteps())
                span->SetExtraBarMode(*mode);
        }
    }
}

void CRbGirderSub13Dlg::OnEdited()
{
    if (!inLoad_)
        return;
    // Cleared while storing, since a warning opened by ApplyPage takes the focus from the field
    // and can send editingFinished once more; that nested call then returns at once.
    inLoad_ = false;
    ApplyPage();
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
    inLoad_ = true;
}

void CRbGirderSub13Dlg::OnClicked()
{
    ApplyPage();
    // Reloading after storing brings the enabled fields and their numbers in line with the mode
    // just chosen.
    LoadPage();
    host_.NotifyOptionChanged();
    setFocus();
}

void CRbGirderSub13Dlg::OnZoneChosen()
{
    if (endZone_->currentText() == kOtherEntry) {
        QString common;
        bool first = true;
        for (const RbGirderSpan* span : host_.GetSelectedSpans()) {
            const QString text = ZoneText(span->zoneRatio);
            // Once two spans differ the text becomes empty and stays so, as no later ratio equals
            // it: 0.25, 0.3, 0.3 ends empty.
            common = first || text == common ? text : QString();
            first = false;
        }
        // The list leaves the prompt's entry for the shared zone before asking, so a cancelled
        // prompt leaves that zone selected and OnClicked stores it unchanged.
        SelectComboString(endZone_, common, ComboSelect::Yes, ComboMatch::Exact);
        if (const std::optional<QString> chosen = AskStirrupEndZone(this, common))
            SelectComboString(endZone_, *chosen, ComboSelect::Yes, ComboMatch::Exact);
    }
    OnClicked();
}

void CRbGirderSub13Dlg::RecountWidthBars()
{
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    if (spans.size() != 1)
        return;
    // Takes the count the span works out for itself and stores it directly, without going through
    // ApplyPage.
    spans.front()->widthFixingCount = spans.front()->GetWidthBarCount();
    SetCtrlNumber(widthBarCount_, spans.front()->widthFixingCount);
    SelectCtrlText(widthBarCount_);
    host_.NotifyOptionChanged();
}

} // namespace kestrane
