/*
 * Lets the user edit band ratios and, in command use, outline panels and draw their band lines.
 * `settings_` is the state in between: ReadControls fills it from the controls and WriteControls
 * shows it again. RunZoneBandCommand closes an open dialog, builds a new one and calls PickPanels,
 * which collects the outlines before the dialog appears; OK and Cancel then finish inside the
 * host's command context. Embedded use goes from SetValues through accept to GetValues and leaves
 * the drawing alone.
 */
#include "shop/slab/ui/zone_band_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/host_requests.h"
#include "core/app_core.h"
#include "platform/program_language.h"
#include "shop/slab/slab_shop_context.h"
#include "shop/slab/ui/panel_outline_input.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace kestrane {

namespace {

constexpr int kTypedRatioWidth = 6;
/// The input kind of the command, remembered while the program runs.
OutlineInputKind lastInputKind = OutlineInputKind::TwoCorners;

// The order must follow OutlineInputKind, whose values count these items from 1.
const QStringList kInputItems{QStringLiteral("1. 구간대 2P"), QStringLiteral("2. 구간대 3P")};

UcCadLink& CurrentLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

// Mixed is -1, an id that no button carries, so the lookup gives null and the radios are cleared.
// An exclusive group refuses to uncheck its checked button, which is why exclusivity is lifted
// meanwhile.
void CheckChoice(QButtonGroup* group, ZoneBandChoice choice)
{
    if (QAbstractButton* button = group->button(static_cast<int>(choice))) {
        button->setChecked(true);
        return;
    }
    // A choice that differs across the slabs shows no radio checked.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

CShopSlabGuganDlg::CShopSlabGuganDlg(Use use, QWidget* parent)
    : FormDialog(QStringLiteral("슬래브 구간대"), parent), use_(use), link_(CurrentLink())
{
    x_ = MakeSide("x", LabelText("X-Dir"));
    y_ = MakeSide("y", LabelText("Y-Dir"));
    spanBase_ = MakeCheck("spanBase", QStringLiteral("Lx 기준"));
    connect(spanBase_, &QCheckBox::clicked, this, &CShopSlabGuganDlg::OnChoiceClicked);
    SetContent(Column({LayOutSide(x_), LayOutSide(y_), spanBase_}));
    OkButton()->setText(QStringLiteral("확 인"));
    CancelButton()->setText(QStringLiteral("취 소"));
    if (use_ == Use::Command) {
        setModal(false);
        cfgPath_ = GetSlabShopCfgPath(kZoneBandFileName);
        // The result can be ignored: after a failed load both sides hold their defaults, which the
        // dialog can show as they are.
        LoadZoneBandSettings(cfgPath_, settings_);
        // The modeless dialog stays until OK or Cancel; Enter on OK confirms.
        blockEscape_ = true;
        enterAccepts_ = true;
    }
    // Runs after the load, so that the controls open with the stored settings and the right ones
    // enabled.
    WriteControls();
}

CShopSlabGuganDlg::~CShopSlabGuganDlg() = default;

CShopSlabGuganDlg::SideControls CShopSlabGuganDlg::MakeSide(const char* prefix, const QString& title)
{
    const QByteArray name(prefix);
    SideControls side;
    side.on = MakeCheck(name + "On", title);
    side.choices = new QButtonGroup(this);
    side.choices->addButton(MakeRadio(name + "Quarter", QStringLiteral("0.25ℓ")),
                            static_cast<int>(ZoneBandChoice::Quarter));
    side.choices->addButton(MakeRadio(name + "ThreeTenths", QStringLiteral("0.30ℓ")),
                            static_cast<int>(ZoneBandChoice::ThreeTenths));
    side.choices->addButton(MakeRadio(name + "Typed", LabelText("User")),
                            static_cast<int>(ZoneBandChoice::Typed));
    side.ratio = MakeEdit(name + "Ratio", kTypedRatioWidth);
    // `clicked` comes from the user and not from setChecked, so WriteControls can set the buttons
    // without calling OnChoiceClicked again.
    connect(side.on, &QCheckBox::clicked, this, &CShopSlabGuganDlg::OnChoiceClicked);
    connect(side.choices, &QButtonGroup::buttonClicked, this, &CShopSlabGuganDlg::OnChoiceClicked);
    return side;
}

QLayout* CShopSlabGuganDlg::LayOutSide(const SideControls& side) const
{
    LayoutItems row;
    for (QAbstractButton* button : side.choices->buttons())
        row.push_back(button);
    row.push_back(side.ratio);
    return Column({side.on, Row(row)});
}

void CShopSlabGuganDlg::SetValues(double xRatio, double yRatio, int lxFlag)
{
    settings_.SetValues(xRatio, yRatio, lxFlag);
    WriteControls();
}

void CShopSlabGuganDlg::GetValues(double& xRatio, double& yRatio, int& lxFlag) const
{
    const ZoneBandSettings::Values values = settings_.GetValues();
    xRatio = values.xRatio;
    yRatio = values.yRatio;
    lxFlag = values.spanFlag;
}

void CShopSlabGuganDlg::ReadControls()
{
    for (auto [controls, side] : {std::pair{&x_, &settings_.x}, std::pair{&y_, &settings_.y}}) {
        side->on = controls->on->isChecked();
        // With no radio checked, checkedId gives -1, which is ZoneBandChoice::Mixed, so an
        // undecided side stays undecided.
        side->choice = static_cast<ZoneBandChoice>(controls->choices->checkedId());
        side->typedRatio = controls->ratio->text().trimmed();
        // The slab page edits both directions.
        if (IsEmbedded())
            side->on = true;
    }
    // A partially checked box means that the slabs still differ, and the span base stays Mixed.
    if (spanBase_->checkState() != Qt::PartiallyChecked)
        settings_.spanBase = spanBase_->isChecked() ? SpanBase::ShortSpan : SpanBase::LongSpan;
}

void CShopSlabGuganDlg::WriteControls()
{
    for (auto [controls, side] : {std::pair{&x_, &settings_.x}, std::pair{&y_, &settings_.y}}) {
        controls->on->setChecked(side->on);
        CheckChoice(controls->choices, side->choice);
        controls->ratio->setText(side->typedRatio);
        // A direction that is off keeps its choice and typed text, only greyed out; the ratio
        // field also needs the Typed choice.
        for (QAbstractButton* button : controls->choices->buttons())
            button->setEnabled(side->on);
        controls->ratio->setEnabled(side->on && side->choice == ZoneBandChoice::Typed);
    }
    const bool mixed = settings_.spanBase == SpanBase::Mixed;
    // The third state exists only while the value is mixed. The first click leads from partially
    // checked to checked, OnChoiceClicked stores ShortSpan, and this line then takes the third
    // state away, so the user cannot return to undecided.
    spanBase_->setTristate(mixed);
    spanBase_->setCheckState(mixed                                       ? Qt::PartiallyChecked
                             : settings_.spanBase == SpanBase::ShortSpan ? Qt::Checked
                                                                         : Qt::Unchecked);
}

void CShopSlabGuganDlg::OnChoiceClicked()
{
    ReadControls();
    WriteControls();
}

void CShopSlabGuganDlg::OnInitDialog()
{
    if (!IsEmbedded())
        return;
    // Without a CAD window around the parent the dialog stays where it is.
    if (const std::optional<QRect> cad = Services().CadWindowAround(parentWidget()))
        PlaceWindowBeside(*cad, *this, kAtLeftEdge);
}

void CShopSlabGuganDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // In the command, Enter on a field moves to the next control, so that typing a ratio and
    // pressing Enter does not draw at once.
    if (enter && !IsEmbedded() && focusWidget() != OkButton()) {
        focusNextChild();
        return;
    }
    FormDialog::keyPressEvent(event);
}

void CShopSlabGuganDlg::accept()
{
    // Typing in the ratio fields triggers no read of its own, so the text must be fetched here
    // before the checks.
    ReadControls();
    // With both directions off there is nothing to draw; OK does nothing and the dialog stays
    // open.
    if (!IsEmbedded() && !settings_.x.on && !settings_.y.on)
        return;
    // A typed ratio beyond half a span would turn the band inside out.
    if (const std::optional<Message> refusal = settings_.CheckTypedRatios()) {
        ShowWarning(this, {}, GetMessageText(*refusal));
        return;
    }
    if (!IsEmbedded()) {
        // The dialog is not accepted yet: FinishInCad does that together with the drawing work.
        RunInCadContext(this, [this] { FinishInCad(); });
        return;
    }
    // Every value in which the slabs differ must be decided.
    if (settings_.IsDecided())
        QDialog::accept();
}

void CShopSlabGuganDlg::reject()
{
    if (IsEmbedded()) {
        QDialog::reject();
        return;
    }
    // Cancel also edits the drawing, as the temporary outlines must go, so it takes the same way
    // through the host as OK.
    RunInCadContext(this, [this] { CancelInCad(); });
}

bool CShopSlabGuganDlg::PickPanels(int kind)
{
    // `normalise` stays false, so three-point outlines keep the order of the user's points;
    // BuildZoneBandLines finds the long side itself.
    OutlineInputRequest request{.title = QStringLiteral("[구간대 작도]"),
                                .items = kInputItems,
                                .kind = kind > 0 ? static_cast<OutlineInputKind>(kind) : lastInputKind};
    std::optional<PickedOutlines> picked = PickOutlines(link_, request);
    if (!picked)
        return false;
    // Remembered only after a successful pick; an input ended with Escape leaves the former kind.
    lastInputKind = picked->kind;
    outlines_ = std::move(picked->outlines);
    tempOutlines_ = std::move(picked->drawn);
    // Opening over the drawing needs the host; without it nothing of the command may stay.
    if (!link_.CheckLink()) {
        EraseZoneBandOutlines();
        return false;
    }
    if (theCore) {
        theCore->OpenModelessDialog(this, kDialogId, Placement::OverCad);
    } else {
        show();
    }
    return true;
}

void CShopSlabGuganDlg::DrawBands()
{
    QoEntMake maker;
    AddZoneBands(maker, outlines_, settings_);
    DrawEntList(link_, maker);
}

void CShopSlabGuganDlg::EraseZoneBandOutlines()
{
    // The list is emptied before the call, so a second call has no handles left to erase.
    EraseTemporaryOutlines(link_, std::exchange(tempOutlines_, {}));
}

void CShopSlabGuganDlg::FinishInCad()
{
    // A failed write keeps the bands drawn: the settings are only a convenience.
    SaveZoneBandSettings(cfgPath_, settings_);
    QDialog::accept();
    // The temporary outlines go before the band lines are drawn. Closing comes last, because the
    // steps before it still use the link, outlines and settings of this dialog.
    EraseZoneBandOutlines();
    DrawBands();
    CloseZoneBandDialog();
}

void CShopSlabGuganDlg::CancelInCad()
{
    QDialog::reject();
    EraseZoneBandOutlines();
    CloseZoneBandDialog();
}

CShopSlabGuganDlg* RunZoneBandCommand(QWidget* parent, int kind)
{
    CloseZoneBandDialog();
    auto* dialog = new CShopSlabGuganDlg(CShopSlabGuganDlg::Use::Command, parent);
    // PickPanels fails only before the dialog is opened, so it can be deleted directly here. The
    // caller then gets null.
    if (!dialog->PickPanels(kind)) {
        delete dialog;
        dialog = nullptr;
    }
    FocusCad(CurrentLink());
    return dialog;
}

void CloseZoneBandDialog()
{
    // Without the core the dialog was opened by a plain show(), and there is no command window to
    // enable.
    if (!theCore)
        return;
    theCore->EnableCommandWindow(true);
    theCore->CloseModelessDialog(CShopSlabGuganDlg::kDialogId, 0);
}

} // namespace kestrane
