/*
 * Runs the opening-bar command: a new dialog first has the user outline the openings, then shows
 * itself over the drawing, and on OK replaces the temporary outlines with the bars. Between the
 * file, the controls and the drawing stands settings_: ReadControls fills it, WriteControls shows
 * it, and a handler that changes a value reads first and writes last. Both ways out go through
 * RunInCadContext, erase the temporary outlines and end in CloseOpeningBarDialog. theCore may be
 * null; link, display and closing each have a path for that.
 */
#include "shop/slab/ui/opening_bar_dialog.h"

#include "base/member_kind.h"
#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/host_requests.h"
#include "core/app_core.h"
#include "core/dialog_lists.h"
#include "core/notices.h"
#include "geometry/rounding.h"
#include "rebar/bar_table.h"
#include "rebar/steel_grade.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/slab/slab_shop_context.h"
#include "shop/slab/ui/opening_bar_picture.h"
#include "shop/slab/ui/panel_outline_input.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The lists of the bar rows are those of walls.
constexpr MemberKind kListKind = MemberKind::Wall;
constexpr int kMaxCount = 10;
constexpr int kLengthWidth = 6;
const QSize kPictureSize(230, 170);
/// The host takes the keyboard again once the dialog has shown.
constexpr int kFreeCadMs = 200;
// The settings hold hundredths, so 0.25 here is 25 there. The texts keep two decimals to match
// what WriteControls formats; a new item must do the same.
const QStringList kLineWidths{u"0.05"_s, u"0.10"_s, u"0.15"_s, u"0.20"_s, u"0.25"_s,
                              u"0.30"_s, u"0.35"_s, u"0.40"_s, u"0.50"_s, u"0.60"_s};
// The leading numbers are the keywords PickOutlines reads, so the order must stay that of
// OutlineInputKind.
const QStringList kInputItems{u"1. 보강근 2P"_s, u"2. 보강근 3P"_s};

UcCadLink& CurrentLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

const NumberRule kBarLengthRule = Whole(number_rules::kLength);

/// A text without a number leaves the value as it was.
std::optional<int> ReadInt(const QString& text)
{
    const std::optional<double> value = ReadNumberText(text, true);
    // The cast cuts any fraction: 13.7 becomes 13.
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

/// The list shows the line width with two decimals, trailing zeros kept.
constexpr int kLineWidthDecimals = 2;

} // namespace

CShopDrawAddBarDlg::CShopDrawAddBarDlg(QWidget* parent)
    : FormDialog(u"개구부 보강근"_s, parent), link_(CurrentLink()),
      settings_(MakeDefaultOpeningBarSettings(GetSlabShopSettings())),
      cfgPath_(GetSlabShopCfgPath(kOpeningBarFileName)), grade_(MakeList("grade")),
      bar1Size_(MakeList("bar1Size")), bar1Count_(MakeList("bar1Count")),
      lengthL1_(MakeEdit("lengthL1", kLengthWidth)), bar2Size_(MakeList("bar2Size")),
      bar2Count_(MakeList("bar2Count")), lengthL2_(MakeEdit("lengthL2", kLengthWidth)),
      scale_(MakeList("scale")), rounding_(MakeList("rounding")),
      tagMark_(MakeCheck("tagMark", u"태그부호"_s)), lineWidthOn_(MakeCheck("lineWidthOn", u"선두께"_s)),
      lineWidth_(MakeList("lineWidth", kLineWidths))
{
    setModal(false);
    enterAccepts_ = true;
    // Loads over the defaults already placed in settings_ by the initialiser list.
    LoadOpeningBarSettings(cfgPath_, settings_);
    // The lists must have their items before WriteControls, at the end, can select among them.
    FillLists();
    MarkNumberField(lengthL1_, kBarLengthRule);
    MarkNumberField(lengthL2_, kBarLengthRule);
    auto* picture = MakePicture("picture", DrawOpeningBarPicture(kPictureSize));
    picture->setStyleSheet(u"border: 2px solid black"_s);
    SetContent(
        Row({picture, Column({Form({{QString(), u"강종"_s, u"규격"_s, u"개수"_s, QString()},
                                    {u"①"_s, grade_, bar1Size_, bar1Count_, Row({u"L1="_s, lengthL1_})},
                                    {u"②"_s, QString(), bar2Size_, bar2Count_, Row({u"L2="_s, lengthL2_})}}),
                              Form({{u"도면축척 :"_s, scale_}, {u"단척 :"_s, rounding_}}),
                              Row({tagMark_, lineWidthOn_, lineWidth_, Stretch()}), Stretch()})}));
    // `activated` also comes when the user picks the size already shown, so that choice puts a
    // length typed by hand back to the one derived from the size.
    connect(bar1Size_, &QComboBox::activated, this, [this] { OnBarSizeChanged(true); });
    connect(bar2Size_, &QComboBox::activated, this, [this] { OnBarSizeChanged(false); });
    // Reading and writing back at once lets ApplyLineWidthCheck settle the width, after which the
    // check box and the list show the result and the list is enabled or disabled to match.
    const auto rewrite = [this] {
        if (writing_)
            return;
        ReadControls();
        WriteControls();
    };
    connect(lineWidthOn_, &QCheckBox::clicked, this, rewrite);
    connect(lineWidth_, &QComboBox::activated, this, rewrite);
    WriteControls();
}

CShopDrawAddBarDlg::~CShopDrawAddBarDlg() = default;

void CShopDrawAddBarDlg::FillLists()
{
    grade_->addItems(GetSteelGradeList(kListKind, true, false));
    const QStringList sizes = GetBarSizeList(kListKind, false);
    bar1Size_->addItems(sizes);
    bar2Size_->addItems(sizes);
    // The counts start at 0, so a row can be set to no bars.
    FillComboRange(bar1Count_, 0, kMaxCount, u"%1"_s);
    FillComboRange(bar2Count_, 0, kMaxCount, u"%1"_s);
    scale_->addItems(GetDrawingEnvironment().FillScaleCombo(std::nullopt));
    rounding_->addItems(UcBarLapDB::FillRoundingList());
}

void CShopDrawAddBarDlg::ReadControls()
{
    // A field whose text gives no value keeps the setting it had, so an empty list or edit never
    // resets anything to zero.
    OpeningBarSettings& s = settings_;
    if (const QString grade = GetComboTextUnstarred(grade_); !grade.isEmpty())
        s.bar1.grade = ParseSteelGrade(grade);
    s.bar1.diameter = ReadInt(GetComboTextUnstarred(bar1Size_)).value_or(s.bar1.diameter);
    s.bar2Diameter = ReadInt(GetComboTextUnstarred(bar2Size_)).value_or(s.bar2Diameter);
    s.bar1Count = ReadInt(bar1Count_->currentText()).value_or(s.bar1Count);
    s.bar2Count = ReadInt(bar2Count_->currentText()).value_or(s.bar2Count);
    s.lengthL1 = ReadInt(lengthL1_->text()).value_or(s.lengthL1);
    s.lengthL2 = ReadInt(lengthL2_->text()).value_or(s.lengthL2);
    if (const auto scale = ParseSheetScaleText(scale_->currentText()))
        s.drawingScale = scale->scale;
    s.roundingModule = ReadInt(rounding_->currentText()).value_or(s.roundingModule);
    s.tagMark = tagMark_->isChecked() ? 1 : 0;
    // The list has no selection while the width is below 1; its empty text would convert to 0. The
    // product is rounded because a decimal fraction times 100 can fall just beside the whole
    // number.
    if (!lineWidth_->currentText().isEmpty())
        s.lineWidth = RoundToInt(lineWidth_->currentText().toDouble() * 100);
    // Must follow the reading of the width, which would otherwise overwrite what the check box
    // decides.
    ApplyLineWidthCheck(s, lineWidthOn_->isChecked());
}

void CShopDrawAddBarDlg::WriteControls()
{
    writing_ = true;
    const OpeningBarSettings& s = settings_;
    SetComboTextStarred(grade_, s.bar1.GetGradeText());
    SetComboTextStarred(bar1Size_, QString::number(s.bar1.diameter));
    SetComboTextStarred(bar2Size_, QString::number(s.bar2Diameter));
    SelectComboNumber(bar1Count_, s.bar1Count);
    SelectComboNumber(bar2Count_, s.bar2Count);
    lengthL1_->setText(QString::number(s.lengthL1));
    lengthL2_->setText(QString::number(s.lengthL2));
    SelectComboString(scale_,
                      GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, s.drawingScale));
    SelectComboNumber(rounding_, s.roundingModule);
    tagMark_->setChecked(s.tagMark != 0);
    lineWidthOn_->setChecked(s.lineWidth > 0);
    // A width below 1 has no item to show. Otherwise 50 is divided to 0.5 and written as "0.50",
    // the text of the list item.
    if (s.lineWidth < 1)
        lineWidth_->setCurrentIndex(-1);
    else
        SelectComboString(lineWidth_, FormatDecimal(s.lineWidth / 100.0, -kLineWidthDecimals));
    lineWidth_->setEnabled(s.lineWidth != 0);
    writing_ = false;
}

void CShopDrawAddBarDlg::OnBarSizeChanged(bool first)
{
    // Takes in the user's other edits first; WriteControls below would otherwise put the old
    // values back over them.
    ReadControls();
    const StdSettingsDB& settings = GetSlabShopSettings();
    if (first)
        settings_.lengthL1 = GetOpeningBarLength(settings, settings_.bar1.diameter);
    else
        settings_.lengthL2 = GetOpeningDiagonalLength(settings, settings_.bar2Diameter);
    WriteControls();
}

void CShopDrawAddBarDlg::OnInitDialog()
{
    // With `this` as context the timer is dropped if the dialog is destroyed before it fires.
    QTimer::singleShot(kFreeCadMs, this, [] { Services().EnableCadWindow(); });
}

void CShopDrawAddBarDlg::accept()
{
    // The dialog stays open when a length fails; the second field is not looked at until the first
    // one passes.
    if (!TakeWholeNumber(lengthL1_, kBarLengthRule) || !TakeWholeNumber(lengthL2_, kBarLengthRule))
        return;
    // The grade check below works on settings_, so the controls have to be read before it.
    ReadControls();
    const bool allowed = GetSlabShopSettings().IsGradeAllowed(settings_.bar1, MemberKind::Any, 0);
    // Any answer but Yes returns to the open dialog with nothing saved or drawn.
    if (!allowed && AskConfirmation(this, Confirmation::UnregisteredBarSize) != Answer::Yes)
        return;
    // A failed write keeps the bars drawn: the settings are only a convenience.
    SaveOpeningBarSettings(cfgPath_, settings_);
    RunInCadContext(this, [this] { FinishInCad(); });
}

void CShopDrawAddBarDlg::reject()
{
    // The file is written only in accept, so cancelling drops the edits and also the input kind
    // chosen while picking.
    RunInCadContext(this, [this] { CancelInCad(); });
}

bool CShopDrawAddBarDlg::PickOpenings(int mode)
{
    if (!link_.CheckLink(true))
        return false;
    const OutlineInputKind kind = mode > 0                   ? static_cast<OutlineInputKind>(mode)
                                  : settings_.threePointMode ? OutlineInputKind::ThreePoints
                                                             : OutlineInputKind::TwoCorners;
    std::optional<PickedOutlines> picked = PickOutlines(
        link_, {.title = u"[개구부 보강근]"_s, .items = kInputItems, .kind = kind, .normalise = true});
    if (!picked)
        return false;
    // The user may have switched the kind during the input, so the one really used is kept; accept
    // saves it as the start of the next run.
    settings_.threePointMode = picked->kind == OutlineInputKind::ThreePoints ? 1 : 0;
    WriteControls();
    // outlines_ are the points the bars are computed from; tempOutlines_ are the drawn entities,
    // kept only so that they can be erased.
    outlines_ = std::move(picked->outlines);
    tempOutlines_ = std::move(picked->drawn);
    // Opening over the drawing needs the host; without it nothing of the command may stay.
    if (!link_.CheckLink()) {
        EraseOpeningOutlines();
        return false;
    }
    // Opened under kDialogId, the same number by which CloseOpeningBarDialog finds it.
    if (theCore)
        theCore->OpenModelessDialog(this, kDialogId, Placement::OverCad);
    else
        show();
    return true;
}

void CShopDrawAddBarDlg::DrawAll()
{
    // The bars of all openings are collected in one maker and sent to the drawing together.
    QoEntMake maker;
    DrawAllOpeningBars(maker, outlines_, settings_);
    DrawEntListWithEnv(link_, maker);
}

void CShopDrawAddBarDlg::EraseOpeningOutlines()
{
    // The list is emptied as it is handed over, so a second call has nothing left to erase.
    EraseTemporaryOutlines(link_, std::exchange(tempOutlines_, {}));
}

void CShopDrawAddBarDlg::FinishInCad()
{
    // The base class is called directly: this class's own accept() would start the checks and the
    // host call over again. Closing comes last because erasing and drawing still need the dialog's
    // members.
    QDialog::accept();
    EraseOpeningOutlines();
    DrawAll();
    CloseOpeningBarDialog();
}

void CShopDrawAddBarDlg::CancelInCad()
{
    // As in FinishInCad, the base version avoids running this class's reject() again; no bars are
    // drawn.
    QDialog::reject();
    EraseOpeningOutlines();
    CloseOpeningBarDialog();
}

CShopDrawAddBarDlg* RunOpeningBarCommand(QWidget* parent)
{
    // Both dialogs would share one id, so the earlier one goes before the new one is made.
    CloseOpeningBarDialog();
    auto* dialog = new CShopDrawAddBarDlg(parent);
    // On failure the dialog was never opened through the core, so it is deleted here and the
    // caller gets null.
    if (!dialog->PickOpenings(0)) {
        delete dialog;
        dialog = nullptr;
    }
    FocusCad(CurrentLink());
    return dialog;
}

void CloseOpeningBarDialog()
{
    if (!theCore)
        return;
    theCore->EnableCommandWindow(true);
    theCore->CloseModelessDialog(CShopDrawAddBarDlg::kDialogId, 0);
}

} // namespace kestrane
