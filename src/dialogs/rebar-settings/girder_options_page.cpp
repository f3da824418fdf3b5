/*
 * Shows the girder option group on two tabs and translates options that pack several meanings into
 * one integer to and from their controls. Plain options are rows of the option form; the others
 * get a load and a store function from the Bind methods, which run before the tabs are laid out. A
 * user's choice goes through Commit(), which stores the controls and loads them again so that
 * dependent controls follow. Because a list or radio button has already moved when the store runs,
 * the store reads an edit by the mode that was last shown or is still in the options.
 */
#include "dialogs/rebar-settings/girder_options_page.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "dialogs/rebar-settings/end_treatment_picture.h"
#include "dialogs/rebar-settings/stirrup_end_zone_prompt.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>
#include <QTabWidget>

#include <cmath>

namespace kestrane {
namespace {

using enum GirderOption;
using enum OptionShow;

// One numbering serves as the stored option value, the row in kEndModes and the mode of
// DrawEndTreatmentPicture(), so the order has to stay the same in all three.
enum EndMode { StraightAnchor = 0, HookAnchor = 1, HookOffset = 2 };
const QStringList kEndModes{u"직선정착"_s, u"후크정착"_s, u"Hook 이격"_s};
const QString kAuto = u"Auto"_s;
constexpr int kAutoMarker = 1000; ///< A straight value of this size reads as "Auto" when straight is chosen.

constexpr int kNoCondition = 0;
const QString kNoConditionText = u"조건없음"_s;
const QString kSplitConditionText = u"3M 이상일때 조인트 분리"_s;
const QString kAnchorConditionText = u"3M 이하일때 양앙카 처리"_s;

// This and the next value stand in the option in place of a ratio. Real ratios are stored in
// thousandths, 250 for 0.25, which leaves the negative numbers free for such markers.
constexpr int kByMainEndRatio = -1000;
constexpr int kTwiceTheDepth = -2000;
constexpr int kRatioScale = 1000;
constexpr int kDefaultStirrupEndRatio = 250;
const QString& kTwiceTheDepthText = kTwoDepthsZoneText;

constexpr int kDefaultEndCount = 2;
constexpr int kDefaultMiddleCount = 4;
constexpr int kOneInStirrups = 2;     ///< The first value laid in proportion to the stirrups.
constexpr int kFirstSpacing = 10;     ///< From here the value is a spacing.
constexpr int kDefaultCapSpacing = 200;

// The lap method is stored as its row in the list of BindSplices(): 0 is the lap, and any other
// value is a coupler.
constexpr int kCouplerOneSided = 1;
/// What "Other" of the double anchors' cover offset proposes while no offset is set, and takes at most.
constexpr int kProposedCoverOffset = 100;
constexpr int kLargestCoverOffset = 100000;
const QString kCouplerJointRefused = u"Can not be set this mode at coupler mode !"_s;
const QString kStrongOptionWarning =
    u"주의)\n해당 옵션은 배근도 결과에 상당한 영향을 끼칠 수 있습니다.\n충분히 인지하고 사용하시기 바랍니다."_s;

// Even steps are followed by three much longer lengths that do not fit the step.
std::vector<int> JointLengths()
{
    std::vector<int> lengths = Steps(200, 1000, 100);
    lengths.insert(lengths.end(), {2000, 3000, 4000});
    return lengths;
}

// Scaled rows keep whole numbers in the options: 25 at scale 100 stands for 0.25, and 125 at scale
// 1000 for 0.125. The numbers, the scale and the decimals of a row therefore have to be changed
// together. The layout of the rows is left to MakeFirstTab(), so their order here does not decide
// where they appear.
std::vector<OptionRow> FirstTabRows()
{
    const std::vector<int> topRatios{25, 30, 35};
    const std::vector<int> bottomRatios{125, 170};
    const std::vector<Choice> cutEnds{{u"정착"_s, 0}, {LabelText("Hook"), 1}};
    return {
        {.key = int(GirderTopMiddleRatio), .name = "topMiddleRatio", .label = u"상부 중앙부 비율 :"_s, .show = Scaled,
         .numbers = topRatios, .scale = 100, .decimals = 2},
        {.key = int(GirderMainTopEndRatio), .name = "mainTopEndRatio", .label = u"큰보 상부 단부비율 :"_s,
         .show = Scaled, .numbers = topRatios, .scale = 100, .decimals = 2},
        {.key = int(GirderMinorTopEndRatio), .name = "minorTopEndRatio", .label = u"작은보 상부 단부비율 :"_s,
         .show = Scaled, .numbers = topRatios, .scale = 100, .decimals = 2},
        {.key = int(GirderBottomEndRatio), .name = "bottomEndRatio", .label = u"하부 단부 비율 :"_s, .show = Scaled,
         .numbers = bottomRatios, .scale = 1000, .decimals = 3},
        {.key = int(GirderBottomMiddleRatio), .name = "bottomMiddleRatio", .label = u"하부 중앙부 비율 :"_s,
         .show = Scaled, .numbers = bottomRatios, .scale = 1000, .decimals = 3},
        {.key = int(GirderZShapeExtraCover), .name = "zShapeExtraCover", .label = u"Z형상 추가 피복두께 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(GirderCouplerEndMinLength), .name = "couplerEndMinLength", .label = u"CL="_s, .show = Numbers,
         .numbers = {300, 500, 700, 1000}},
        {.key = int(GirderDoubleAnchorJointLength), .name = "doubleAnchorJointLength", .label = u"L ="_s,
         .number = number_rules::kNotNegative},
        {.key = int(GirderStepStirrupSameHeight), .name = "stepStirrupSameHeight", .label = u"동일한\n높이로 처리"_s,
         .show = Check},
        {.key = int(GirderYLBarExtraLength), .name = "ylBarExtraLength", .label = u"YL 보강근 "_s, .show = Numbers,
         .numbers = Steps(0, 10), .format = u"%1 mm"_s, .editable = true,
         .number = number_rules::kNotNegative},
        {.key = int(GirderCrossStirrupDeduction), .name = "crossStirrupDeduction", .label = u"교차보 스터럽 공제 :"_s,
         .show = List, .choices = {{LabelText("No"), 0}, {LabelText("Yes"), 1}}},
        {.key = int(GirderMaxContinuousAngle), .name = "maxContinuousAngle", .label = u"연속보 최고각도 :"_s,
         .show = Numbers, .numbers = Steps(0, 30)},
        {.key = int(GirderRecognitionDistance), .name = "recognitionDistance", .label = u"연속보 인식거리 :"_s,
         .show = Numbers, .numbers = {1000, 1500, 2000}, .editable = true,
         .number = number_rules::kNotNegative},
        {.key = int(GirderMainBarContinuitySpacing), .name = "mainBarContinuitySpacing",
         .label = u"주근연속 기준간격  :"_s, .show = Numbers, .numbers = Steps(5, 100, 5)},
        {.key = int(GirderEndFace), .name = "endFace", .label = u"단부면  :"_s, .show = Numbers,
         .numbers = Steps(5, 100, 5)},
        {.key = int(GirderColumnEndSearchDistance), .name = "columnEndSearchDistance",
         .label = u"스캔에서 기둥의\n끝단부 찾는 거리"_s, .show = Numbers, .numbers = Steps(100, 900, 100)},
        {.key = int(GirderSectionScaleRatio), .name = "sectionScaleRatio", .label = u"배근도 단면상세\n도면축척 비율"_s,
         .show = Scaled, .numbers = {50, 60, 70, 90, 100}, .scale = 100, .decimals = 1},
        {.key = int(GirderDrawingDimScale), .name = "drawingDimScale", .label = u"배근도 DIMSCALE :"_s,
         .show = Numbers, .numbers = {100, 125, 150, 200, 250, 300}},
        {.key = int(GirderCountTextScale), .name = "countTextScale", .label = u"개수문자 크기비율 :"_s, .show = Scaled,
         .numbers = Steps(100, 250, 10), .scale = 100, .decimals = 2},
        {.key = int(GirderDoubleAnchorCoverOffset), .name = "doubleAnchorCoverOffset",
         .label = u"양앙카 피복추가 옵셋:"_s, .show = Numbers, .numbers = Steps(0, 100, 10),
         .other = OtherRange{.min = 0, .max = kLargestCoverOffset, .caption = kOtherEntry,
                             .unsetProposal = kProposedCoverOffset}},
        {.key = int(GirderCoverOffsetStepwise), .name = "coverOffsetStepwise", .label = u"단계별\n증분"_s,
         .show = Check},
        {.key = int(GirderStirrupTagType), .name = "stirrupTagType", .label = u"스터럽 태그타입 :"_s, .show = List,
         .choices = {{u"일반태그"_s, 0}, {u"멀티태그"_s, 1}}},
        {.key = int(GirderCutTopBarEnd), .name = "cutTopBarEnd", .label = u"상부근 :"_s, .show = List,
         .choices = cutEnds},
        {.key = int(GirderCutBottomBarEnd), .name = "cutBottomBarEnd", .label = u"하부근 :"_s, .show = List,
         .choices = cutEnds},
    };
}

// The stirrup distance mixes lengths with kHalfSpacing, which stands for half the spacing and not
// for a length. That marker has to differ from each number in the list.
std::vector<OptionRow> SecondTabRows()
{
    return {
        {.key = int(GirderFirstStirrupDistance), .name = "firstStirrupDistance", .label = u"스터럽 이격 :"_s,
         .show = Numbers, .choices = {{u"S / 2"_s, kHalfSpacing}}, .numbers = Steps(20, 150, 10)},
        {.key = int(GirderLongBarPriority), .name = "longBarPriority", .label = u"장대를 우선으로 조정함"_s,
         .show = Check},
        {.key = int(GirderWeakSwapRatios), .name = "weakSwapRatios", .label = u"취약 조건일때 주근비율 상하반전"_s,
         .show = Check},
        {.key = int(GirderLeftRightEnds), .name = "leftRightEnds",
         .label = u"LEFT - CENTER - RIGHT\n( 내단/외단 결정을 좌/우 방향으로 결정함 )"_s, .show = Check},
        {.key = int(GirderSplitTagsAtSteps), .name = "splitTagsAtSteps", .label = u"단차 있을때 태그를 나눠서 작도함"_s,
         .show = Check},
        {.key = int(GirderSideBarTopLap), .name = "sideBarTopLap",
         .label = u"측면근 이음에 상부 이음길이 적용함\n(반수이음에서는 예외)"_s, .show = Check},
        {.key = int(GirderHalfLapAtCJ), .name = "halfLapAtCJ", .label = u"반수이음 배근할때  CJ 지점에도 적용함"_s,
         .show = Check},
    };
}

// A hook anchorage has no value to show, so its edit stays empty. A zero reads as "Auto" for
// straight anchorage alone; as a hook's offset it is shown as 0.
QString EndValueText(int value, int mode)
{
    if (mode == HookAnchor)
        return {};
    return mode == StraightAnchor && value == 0 ? kAuto : QString::number(value);
}

/// A hook's offset or an anchorage length; "Auto" stands for 0.
const NumberRule kEndValueRule = number_rules::kNotNegative;

/// `kept` for a text that holds no number.
int ReadEndValue(const QLineEdit* edit, int kept)
{
    if (edit->text() == kAuto)
        return 0;
    // Decimals are cut off and not rounded, so 12.7 is stored as 12.
    const std::optional<double> value = ReadNumberText(edit->text(), true);
    return value ? static_cast<int>(*value) : kept;
}

// The meaning of the conditions depends on the split: with it they name lengths up to which both
// ends are anchored, without it lengths from which the joint is separated. The row's data is the
// length in metres in both cases, so the stored number alone does not tell which is meant.
void FillConditionList(QComboBox* list, bool split)
{
    // Clearing and refilling moves the current row, and the signals of that would look like a
    // change of the option.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(kNoConditionText, kNoCondition);
    // Both texts are written for 3M and serve as patterns: for 5 metres the "3M" in them becomes
    // "5M".
    const QString text = split ? kAnchorConditionText : kSplitConditionText;
    for (int metres = 3; metres <= 8; ++metres)
        list->addItem(QString(text).replace(u"3M"_s, u"%1M"_s.arg(metres)), metres);
}

// The option's value itself carries the mode: 1 is the same as the stirrups, any other value below
// 10 is a share of them, and 10 or more is a spacing. So 4 gives mode 1 and 200 gives mode 2.
int CapMode(int value)
{
    return value == 1 ? 0 : value < kFirstSpacing ? 1 : 2;
}

} // namespace

// The order of the steps matters. The rows have to be added before their controls can be fetched
// by key, and BindSplices() creates two lists that MakeFirstTab() then places.
// ReactToEveryChoice() comes last because it connects the controls that exist at that moment.
CSetRbGirderDlg::CSetRbGirderDlg(QWidget* parent)
    : DetailingOptionPage(SettingsSection::GirderOptions, ExchangeFileKind::GirderOptions, parent),
      mainMode_(MakeList("mainEndMode", kEndModes)), mainPicture_(MakePicture("mainEndPicture")),
      sideMode_(MakeList("sideEndMode", kEndModes)), sidePicture_(MakePicture("sideEndPicture")),
      stirrupEndRatio_(MakeList("stirrupEndRatio", {kOtherEntry, u"0.25"_s, kTwiceTheDepthText})),
      widthEndCount_(MakeNumberList("widthBarEndCount", Steps(2, 10), u"N=%1"_s)),
      widthMiddleCount_(MakeNumberList("widthBarMiddleCount", Steps(2, 10), u"N=%1"_s)),
      cap_{GirderCapBarMode, MakeRadio("capAsStirrups", u"스터럽과 동일하게 배치 (100%)"_s),
           MakeRadio("capProportional", u"스터럽 개수에 비례해서 배치"_s),
           MakeRadio("capBySpacing", u"별도의 간격지정으로 배치"_s), MakeEdit("capShare", 4), MakeEdit("capSpacing")},
      extra_{GirderExtraBarMode, MakeRadio("extraAsStirrups", u"스터럽과 동일하게 배치 (100%)"_s),
             MakeRadio("extraProportional", u"스터럽 개수에 비례해서 배치"_s),
             MakeRadio("extraBySpacing", u"별도의 간격지정으로 배치"_s), MakeEdit("extraShare", 4),
             MakeEdit("extraSpacing")}
{
    // Pictures of all modes have one size, so a single drawing reserves the room and a change of
    // mode does not shift the layout.
    for (QLabel* picture : {mainPicture_, sidePicture_})
        picture->setMinimumSize(DrawEndTreatmentPicture(HookOffset).size());
    Rows().Add(FirstTabRows());
    Rows().Add(SecondTabRows());
    BindMainBarEnds();
    BindSideBarEnds();
    BindJointConditions();
    BindSplices();
    BindSteps();
    BindStirrupEndRatio();
    BindWidthBars();
    BindCapBars(cap_, true);
    BindCapBars(extra_, false);
    // Steps of the cover offset mean something only when there is an offset, so the check is
    // enabled from 1 upwards.
    EnableWhen(Rows().Control(int(GirderCoverOffsetStepwise)),
               [this] { return O().GetInt(GirderDoubleAnchorCoverOffset) > 0; });

    auto* tabs = Make<QTabWidget>("optionTabs");
    tabs->addTab(MakeFirstTab(), LabelText("page1"));
    tabs->addTab(MakeSecondTab(), LabelText("page2"));
    setLayout(Column({Grow(tabs), Row({MakeLabel("page2Note", u"Page2 에 다른설정 있음"_s), Stretch()}),
                      CommandButtons()}));
    ReactToEveryChoice();
}

// Places controls that exist already and creates no bindings. A row added to FirstTabRows() also
// has to be named here to get its place on the tab.
QWidget* CSetRbGirderDlg::MakeFirstTab()
{
    OptionForm& rows = Rows();
    auto* ratios = Group(u"주철근 설정"_s, rows.FormOf({GirderTopMiddleRatio, GirderMainTopEndRatio,
                                                      GirderMinorTopEndRatio, GirderBottomEndRatio,
                                                      GirderBottomMiddleRatio, GirderZShapeExtraCover}));
    // Qt takes a single ampersand in a title as the mark of a shortcut key, so it is doubled to be
    // shown as one.
    auto* splices = Group(
        u"커플러 && 이음방식"_s,
        Form({{u"이음방식 : "_s, lapMethod_, u"(커플러는 2x 나사를 사용함)"_s},
              {LabelText("JOINT : "), jointMode_},
              {u"커플러 단부 최소길이"_s, Row({u"CL="_s, rows.Control(int(GirderCouplerEndMinLength))})}}));
    auto* mainEnds = Group(u"주근 단부이격"_s, Column({Row({sameEnds_, topSide_, bottomSide_, Stretch()}),
                                                    Row({mainMode_, mainValue_, Stretch()}), mainPicture_}));
    auto* sideEnds = Group(u"측면근 단부설정"_s, Column({Row({sideMode_, sideValue_, Stretch()}), sidePicture_}));
    auto* cutBars = Group(u"끊어진 주근 설정"_s, rows.FormOf({GirderCutTopBarEnd, GirderCutBottomBarEnd}));
    auto* steps = Group(u"단차처리"_s, Column({hookAllSteps_, straightSmallSteps_}));
    auto* joints = Group(u"양앙카 조인트 분리"_s,
                         Column({Row({topSplit_, topCondition_, Stretch()}), Row({bottomSplit_, bottomCondition_, Stretch()}),
                                 Form({rows.Line(GirderDoubleAnchorJointLength, u"mm"_s)})}));
    auto* shear = Group(u"전단근 설정"_s,
                        Column({Row({u"단차부분 전단근 처리 :"_s, rows.Control(int(GirderStepStirrupSameHeight)), Stretch()}),
                                Form({rows.Line(GirderYLBarExtraLength)})}));
    auto* other = Group(u"기타옵션"_s,
                        Column({rows.FormOf({GirderCrossStirrupDeduction, GirderMaxContinuousAngle,
                                             GirderRecognitionDistance, GirderMainBarContinuitySpacing, GirderEndFace,
                                             GirderColumnEndSearchDistance, GirderSectionScaleRatio,
                                             GirderDrawingDimScale, GirderCountTextScale, GirderDoubleAnchorCoverOffset,
                                             GirderStirrupTagType}),
                                Row({rows.Control(int(GirderCoverOffsetStepwise)), Stretch()}),
                                MakeLabel("recognitionNote", u"(연속보 인식거리: 기둥 없을때)"_s)}));
    return Panel(Row({Column({ratios, splices, cutBars, steps, Stretch()}),
                      Column({mainEnds, sideEnds, joints, shear, Stretch()}), Column({other, Stretch()})}));
}

// Takes its controls from the rows of SecondTabRows() and from the members bound earlier, in the
// same way as the first tab.
QWidget* CSetRbGirderDlg::MakeSecondTab()
{
    OptionForm& rows = Rows();
    auto* stirrups = Group(u"스터럽 "_s, Form({rows.Line(GirderFirstStirrupDistance),
                                              {u"단부비율 :"_s, stirrupEndRatio_, mainEndRatio_}}));
    auto* widthBars = Group(u"폭 고정근"_s, Column({Row({widthBySpacing_, u"배치간격 :"_s, widthSpacing_, Stretch()}),
                                                  Row({widthByCount_, Stretch()}),
                                                  Form({{u"단부배치 :"_s, widthEndCount_},
                                                        {u"중앙부/전체 :"_s, widthMiddleCount_}})}));
    // Cap bars and extra bars share this layout. The line for the ends is handed in, since just
    // the cap bars have one.
    const auto capGroup = [](const QString& title, const CapControls& bars, LayoutItem ends) {
        return Group(title, Column({bars.asStirrups, Row({bars.proportional, u"스터럽의 1/"_s, bars.share, Stretch()}),
                                    ends, Row({bars.bySpacing, u"배근간격"_s, bars.spacing, u"mm"_s, Stretch()})}));
    };
    auto* caps = capGroup(u"CAP 철근"_s, cap_, Row({capEnds_, capEndsDepth_, Stretch()}));
    // The empty item matches BindCapBars(extra_, false), which leaves the end controls alone.
    auto* extras = capGroup(u"보강근"_s, extra_, LayoutItem());
    auto* switches = Group(u"기타"_s, Column({rows.Control(int(GirderLongBarPriority)),
                                            rows.Control(int(GirderWeakSwapRatios)),
                                            rows.Control(int(GirderLeftRightEnds)),
                                            rows.Control(int(GirderSplitTagsAtSteps)),
                                            rows.Control(int(GirderSideBarTopLap)),
                                            rows.Control(int(GirderHalfLapAtCJ))}));
    return Panel(Row({Column({stirrups, widthBars, switches, Stretch()}), Column({caps, extras, Stretch()})}));
}

// One set of controls serves the top and the bottom bars in turn. shownSide_ and shownMainMode_
// record whose values are on display, and the store relies on them to put a typed value back where
// it came from.
void CSetRbGirderDlg::BindMainBarEnds()
{
    struct SideKeys {
        GirderOption mode, straight, offset;
    };
    static constexpr SideKeys kBottom{GirderBottomBarEndMode, GirderBottomBarAnchorLength, GirderBottomBarHookClearance};
    static constexpr SideKeys kTop{GirderTopBarEndMode, GirderTopBarAnchorLength, GirderTopBarHookClearance};
    const auto keysOf = [](int side) { return side == 1 ? kTop : kBottom; };
    // A button group makes its radio buttons exclude one another, whatever other radio buttons
    // share their parent.
    auto* sides = new QButtonGroup(this);
    sides->addButton(topSide_);
    sides->addButton(bottomSide_);
    sides->setObjectName(u"endSides"_s);
    BindCustom(
        [=, this] {
            const SideKeys keys = keysOf(shownSide_);
            sameEnds_->setChecked(O().GetInt(GirderEndClearanceSame) != 0);
            (shownSide_ == 1 ? topSide_ : bottomSide_)->setChecked(true);
            shownMainMode_ = O().GetInt(keys.mode);
            mainMode_->setCurrentIndex(shownMainMode_);
            // Length and offset have separate options, so going from one mode to another and back
            // does not lose either number.
            const int value = O().GetInt(shownMainMode_ == HookOffset ? keys.offset : keys.straight);
            mainValue_->setText(EndValueText(value, shownMainMode_));
            mainValue_->setReadOnly(shownMainMode_ == HookAnchor);
            mainPicture_->setPixmap(DrawEndTreatmentPicture(shownMainMode_));
        },
        [=, this] {
            const bool same = sameEnds_->isChecked();
            const auto forSides = [&](auto&& set) {
                set(keysOf(shownSide_));
                // Sides are numbered 1 for top and 0 for bottom, so 1 - shownSide_ is the other
                // one. With the check set, both sides receive the same mode and value.
                if (same)
                    set(keysOf(1 - shownSide_));
            };
            // The value is stored under the mode that was shown, before the new mode is taken. If
            // 150 was typed as a hook's offset and the list now says straight, 150 still goes to
            // the offset and not to the anchorage length. A hook anchorage is skipped, as its edit
            // is empty.
            if (shownMainMode_ != HookAnchor) {
                forSides([&](const SideKeys& keys) {
                    const GirderOption key = shownMainMode_ == HookOffset ? keys.offset : keys.straight;
                    O().SetInt(key, ReadEndValue(mainValue_, O().GetInt(key)));
                });
            }
            // A list without a current row gives -1, which is stored as straight anchorage.
            const int mode = std::max(mainMode_->currentIndex(), 0);
            forSides([&](const SideKeys& keys) { O().SetInt(keys.mode, mode); });
            if (mode == StraightAnchor && changedBy_ == mainMode_ &&
                O().GetInt(GirderTopBarAnchorLength) == kAutoMarker)
                forSides([&](const SideKeys& keys) { O().SetInt(keys.straight, 0); });
            // The side may change just here, after everything above was written to the side that
            // was on display. The load that follows then fills the controls from the new side.
            shownSide_ = topSide_->isChecked() ? 1 : 0;
            O().SetInt(GirderEndClearanceSame, same);
        });
    // While both sides are equal there is nothing to choose between, so both side buttons are
    // disabled.
    EnableWhen(topSide_, [this] { return !sameEnds_->isChecked(); });
    EnableWhen(bottomSide_, [this] { return !sameEnds_->isChecked(); });
    Watch(mainValue_, &QLineEdit::textEdited);
    // "Auto" is not a number, so it is named as a text to accept besides those that meet the rule.
    CheckNumber(mainValue_, kEndValueRule, {kAuto});
}

// Works like the main bars' ends but without the two sides. shownSideMode_ holds the mode whose
// value stands in the edit.
void CSetRbGirderDlg::BindSideBarEnds()
{
    BindCustom(
        [this] {
            shownSideMode_ = O().GetInt(GirderSideBarEndMode);
            sideMode_->setCurrentIndex(shownSideMode_);
            const int value =
                O().GetInt(shownSideMode_ == HookOffset ? GirderSideBarHookClearance : GirderSideBarAnchorLength);
            sideValue_->setText(EndValueText(value, shownSideMode_));
            sideValue_->setReadOnly(shownSideMode_ == HookAnchor);
            sidePicture_->setPixmap(DrawEndTreatmentPicture(shownSideMode_));
        },
        [this] {
            // As with the main bars, the edit belongs to the mode shown before the change, so it
            // is stored before the mode is replaced.
            if (shownSideMode_ != HookAnchor) {
                const auto key =
                    shownSideMode_ == HookOffset ? GirderSideBarHookClearance : GirderSideBarAnchorLength;
                O().SetInt(key, ReadEndValue(sideValue_, O().GetInt(key)));
            }
            const int mode = std::max(sideMode_->currentIndex(), 0);
            O().SetInt(GirderSideBarEndMode, mode);
            // Applies just when the user picks straight in the list: a stored length of 1000 then
            // becomes 0 and is shown as "Auto". A length of 1000 typed into the edit is kept,
            // since changedBy_ is not the list in that case.
            if (mode == StraightAnchor && changedBy_ == sideMode_ && O().GetInt(GirderSideBarAnchorLength) == kAutoMarker)
                O().SetInt(GirderSideBarAnchorLength, 0);
        });
    Watch(sideValue_, &QLineEdit::textEdited);
    CheckNumber(sideValue_, kEndValueRule, {kAuto});
}

// The same pair of functions binds the top and the bottom joints, each with its own check, list
// and two option keys.
void CSetRbGirderDlg::BindJointConditions()
{
    const auto bind = [this](QCheckBox* split, QComboBox* list, GirderOption splitKey, GirderOption conditionKey) {
        BindCustom(
            [=, this] {
                split->setChecked(O().GetInt(splitKey) != 0);
                // The list has to be refilled for the current split before the stored condition is
                // looked up in it.
                FillConditionList(list, split->isChecked());
                // A stored length that the list does not offer gives -1 from findData() and falls
                // back to the first row, which is no condition.
                list->setCurrentIndex(std::max(list->findData(O().GetInt(conditionKey)), 0));
            },
            [=, this] {
                // Written first and then overruled if the check was changed. With 5 stored and the
                // split switched, the condition ends as 0, and the load fills the list with the
                // other texts.
                O().SetInt(conditionKey, list->currentData().toInt());
                // The conditions of the other state mean something else.
                if (split->isChecked() != (O().GetInt(splitKey) != 0)) {
                    O().SetInt(splitKey, split->isChecked());
                    O().SetInt(conditionKey, kNoCondition);
                }
            });
    };
    bind(topSplit_, topCondition_, GirderTopJointSeparation, GirderTopJointCondition);
    bind(bottomSplit_, bottomCondition_, GirderBottomJointSeparation, GirderBottomJointCondition);
}

// Keeps the lap method and the joint mode compatible: the joint mode -1, half joints by the lap
// length, is not allowed with a coupler. Both lists are created here, so this has to run before
// the first tab is laid out.
void CSetRbGirderDlg::BindSplices()
{
    lapMethod_ = MakeList("lapMethod", {u"겹이음 시공"_s, u"커플러 - 1x"_s, u"커플러 - 2x"_s});
    jointMode_ = MakeNumberList("jointMode", JointLengths(), u"반수=%1 mm"_s,
                                {{u"전수 (all joint)"_s, 0}, {u"반수=Lap"_s, -1}});
    Bind(jointMode_, Binder::Option(GirderJointMode));
    BindCustom([this] { lapMethod_->setCurrentIndex(O().GetInt(GirderLapMethod)); },
               [this] {
                   const int method = std::max(lapMethod_->currentIndex(), 0);
                   // The question is asked just when the user has newly picked this coupler, not
                   // when the controls are stored for another reason. On a refusal the option
                   // keeps its old method, and the load in Commit() sets the list back to it.
                   if (changedBy_ == lapMethod_ && method == kCouplerOneSided &&
                       O().GetInt(GirderLapMethod) != method &&
                       !AskYesNo(this, kProgramCaption, GetMessageText(Message::CouplerHardToBuild)))
                       return;
                   O().SetInt(GirderLapMethod, method);
                   // When the method causes the conflict, the joint mode gives way to 0 without a
                   // message.
                   if (changedBy_ == lapMethod_ && method != 0 && O().GetInt(GirderJointMode) == -1)
                       O().SetInt(GirderJointMode, 0);
                   // When the joint mode causes it, the user is told why the choice does not stay,
                   // and the mode becomes 0 as well.
                   if (changedBy_ == jointMode_ && method != 0 && O().GetInt(GirderJointMode) == -1) {
                       ShowWarning(this, kProgramCaption, kCouplerJointRefused);
                       O().SetInt(GirderJointMode, 0);
                   }
               });
    Watch(lapMethod_, &QComboBox::currentIndexChanged);
}

// Hooking all steps takes precedence over the straight treatment of small ones, so the second
// check is shown cleared and disabled while the first is set.
void CSetRbGirderDlg::BindSteps()
{
    BindCustom(
        [this] {
            const bool hookAll = O().GetInt(GirderHookAllSteps) != 0;
            hookAllSteps_->setChecked(hookAll);
            straightSmallSteps_->setChecked(O().GetInt(GirderStraightSmallSteps) != 0 && !hookAll);
        },
        [this] {
            O().SetInt(GirderHookAllSteps, hookAllSteps_->isChecked());
            O().SetInt(GirderStraightSmallSteps, straightSmallSteps_->isChecked());
        });
    EnableWhen(straightSmallSteps_, [this] { return !hookAllSteps_->isChecked(); });
}

// One option holds a ratio in thousandths or one of two negative markers. The check takes the main
// bars' end ratio and leaves the list empty and disabled; the list offers the ratios and twice the
// depth.
void CSetRbGirderDlg::BindStirrupEndRatio()
{
    BindCustom(
        [this] {
            const int value = O().GetInt(GirderStirrupEndRatio);
            mainEndRatio_->setChecked(value == kByMainEndRatio);
            stirrupEndRatio_->setEnabled(value != kByMainEndRatio);
            if (value == kByMainEndRatio)
                stirrupEndRatio_->setCurrentIndex(-1);
            else if (value == kTwiceTheDepth)
                SelectComboString(stirrupEndRatio_, kTwiceTheDepthText, ComboSelect::Yes, ComboMatch::Exact);
            else
                SelectComboString(stirrupEndRatio_, FormatDouble(static_cast<double>(value) / kRatioScale),
                                  ComboSelect::Yes, ComboMatch::Exact);
        },
        [this] {
            // The old value decides whether the list counts at all: under the main bars' ratio it
            // has no current row and nothing is read from it. The entry for another value is
            // passed over as well, since it holds no ratio. A text of 0.25 becomes 250, and
            // rounding keeps a product just under a whole number from losing one.
            const int before = O().GetInt(GirderStirrupEndRatio);
            if (before != kByMainEndRatio && stirrupEndRatio_->currentIndex() >= 0) {
                const QString text = stirrupEndRatio_->currentText();
                if (text == kTwiceTheDepthText)
                    O().SetInt(GirderStirrupEndRatio, kTwiceTheDepth);
                else if (text != kOtherEntry)
                    O().SetInt(GirderStirrupEndRatio,
                               static_cast<int>(std::lround(ParseDouble(text) * kRatioScale)));
            }
            // The check overrules the list. When it has just been cleared, the list has nothing to
            // offer yet, so the option starts again at 250, shown as 0.25.
            if (mainEndRatio_->isChecked())
                O().SetInt(GirderStirrupEndRatio, kByMainEndRatio);
            else if (before == kByMainEndRatio)
                O().SetInt(GirderStirrupEndRatio, kDefaultStirrupEndRatio);
        });
    // Qt calls slots in the order of their connection. This one is made before those of
    // ReactToEveryChoice(), so the prompt has put its answer into the list by the time Commit()
    // stores it.
    connect(stirrupEndRatio_, &QComboBox::activated, this, [this] {
        if (stirrupEndRatio_->currentText() == kOtherEntry)
            AskStirrupEndRatio();
    });
}

// Runs while the list stands on the entry for another value. The stored choice is selected again
// before the prompt opens, so a cancelled prompt leaves the list as it was.
void CSetRbGirderDlg::AskStirrupEndRatio()
{
    const int value = O().GetInt(GirderStirrupEndRatio);
    // The markers are negative and have no ratio to propose, so the prompt starts at 0.25 for
    // them.
    QString text = value > 0 ? FormatDouble(static_cast<double>(value) / kRatioScale) : u"0.25"_s;
    SelectComboString(stirrupEndRatio_, value == kTwiceTheDepth ? kTwiceTheDepthText : text, ComboSelect::Yes,
                      ComboMatch::Exact);
    if (const std::optional<QString> chosen = AskStirrupEndZone(this, text))
        SelectComboString(stirrupEndRatio_, *chosen, ComboSelect::Yes, ComboMatch::Exact);
}

// The signs of the two counts carry the mode: both at 0 or above means by count, a negative one
// means by spacing. The counts thus survive a time in spacing mode, as 2 and 4 become -2 and -4
// and later 2 and 4 again.
void CSetRbGirderDlg::BindWidthBars()
{
    auto* modes = new QButtonGroup(this);
    modes->addButton(widthBySpacing_);
    modes->addButton(widthByCount_);
    BindCustom(
        [this] {
            const int ends = O().GetInt(GirderWidthBarEndCount);
            const int middle = O().GetInt(GirderWidthBarMiddleCount);
            const bool byCount = ends >= 0 && middle >= 0;
            (byCount ? widthByCount_ : widthBySpacing_)->setChecked(true);
            // Under spacing the lists are emptied, so the negative counts are not shown.
            SetListValue(widthEndCount_, byCount ? std::optional(ends) : std::nullopt);
            SetListValue(widthMiddleCount_, byCount ? std::optional(middle) : std::nullopt);
            widthSpacing_->setText(byCount ? QString() : QString::number(O().GetInt(GirderWidthBarSpacing)));
            for (QWidget* control : {static_cast<QWidget*>(widthEndCount_), static_cast<QWidget*>(widthMiddleCount_)})
                control->setEnabled(byCount);
            widthSpacing_->setEnabled(!byCount);
        },
        [this] {
            int ends = O().GetInt(GirderWidthBarEndCount);
            int middle = O().GetInt(GirderWidthBarMiddleCount);
            // The old signs tell which controls were in use, as the radio buttons may just have
            // changed. Counts come from the lists in one mode and the spacing from its edit in the
            // other; an edit without a readable number leaves the stored spacing alone.
            if (ends >= 0 && middle >= 0) {
                ends = GetListValue(widthEndCount_).value_or(ends);
                middle = GetListValue(widthMiddleCount_).value_or(middle);
            } else if (const std::optional<int> spacing = ReadCtrlInt(widthSpacing_)) {
                O().SetInt(GirderWidthBarSpacing, *spacing);
            }
            if (widthByCount_->isChecked()) {
                // A count of 0 has nothing to restore and takes the default, 2 at the ends and 4
                // in the middle.
                ends = ends == 0 ? kDefaultEndCount : std::abs(ends);
                middle = middle == 0 ? kDefaultMiddleCount : std::abs(middle);
            } else {
                ends = -std::abs(ends);
                middle = -std::abs(middle);
            }
            O().SetInt(GirderWidthBarEndCount, ends);
            O().SetInt(GirderWidthBarMiddleCount, middle);
        });
    Watch(widthSpacing_, &QLineEdit::textEdited);
    CheckNumber(widthSpacing_, number_rules::kSpacing);
}

// Serves the cap bars and the extra bars, whose single option holds mode and number together as
// CapMode() reads them. withEnds adds the cap bars' end option, which the extra bars do not have.
void CSetRbGirderDlg::BindCapBars(const CapControls& bars, bool withEnds)
{
    // Each call makes its own group, so a choice for the cap bars does not clear the one for the
    // extra bars.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* radio : {bars.asStirrups, bars.proportional, bars.bySpacing})
        modes->addButton(radio);
    BindCustom(
        [=, this] {
            const int value = O().GetInt(bars.key);
            const int mode = CapMode(value);
            (mode == 0 ? bars.asStirrups : mode == 1 ? bars.proportional : bars.bySpacing)->setChecked(true);
            // Both edits get the same number, but just the one that belongs to the mode is
            // enabled.
            bars.share->setText(QString::number(value));
            bars.share->setEnabled(mode == 1);
            bars.spacing->setText(QString::number(value));
            bars.spacing->setEnabled(mode == 2);
            if (withEnds) {
                const int ends = O().GetInt(GirderCapBarEnds);
                capEnds_->setEnabled(mode == 1);
                capEnds_->setChecked(ends != 0);
                capEndsDepth_->setEnabled(mode == 1 && ends > 0);
                // 0 means no end treatment; 1 and 2 are the rows 0 and 1 of the list. With 0 the
                // list has no current row.
                capEndsDepth_->setCurrentIndex(ends > 0 ? ends - 1 : -1);
            }
        },
        [=, this] {
            // The stored value gives the mode that was shown, and with it the edit to read. An
            // empty edit keeps the stored number.
            int value = O().GetInt(bars.key);
            const int mode = CapMode(value);
            if (mode == 1 && !bars.share->text().isEmpty()) {
                value = ParseInt(bars.share->text());
                // Any row but the first, also none at all, is stored as 2. Setting the check while
                // the list is still empty therefore gives 2, shown as the second row.
                if (withEnds)
                    O().SetInt(GirderCapBarEnds, !capEnds_->isChecked() ? 0 : capEndsDepth_->currentIndex() == 0 ? 1 : 2);
            } else if (mode == 2 && !bars.spacing->text().isEmpty()) {
                value = ParseInt(bars.spacing->text());
            }
            const int chosen = bars.asStirrups->isChecked() ? 0 : bars.proportional->isChecked() ? 1 : 2;
            // A new mode cannot keep the old number, because the number would mean the old mode
            // again. It starts with 1, 2 or 200, and CapMode() reads these back as modes 0, 1 and
            // 2.
            if (chosen != mode)
                value = chosen == 0 ? 1 : chosen == 1 ? kOneInStirrups : kDefaultCapSpacing;
            O().SetInt(bars.key, value);
        });
    Watch(bars.share, &QLineEdit::textEdited);
    Watch(bars.spacing, &QLineEdit::textEdited);
}

// Connects the lists, checks and radio buttons found below the page at this moment; a control made
// later would not be committed. The signals activated and clicked come from the user and not from
// setCurrentIndex() or setChecked(), so the load in Commit() does not start another one.
void CSetRbGirderDlg::ReactToEveryChoice()
{
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, [this, list] { Commit(list); });
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                Commit(button);
                WarnOfStrongOptions(button);
            });
    }
}

// Lets the store functions see which control the user changed, which decides about questions,
// warnings and the "Auto" rule. The mark is cleared before the load, so later stores are not taken
// for a user's choice.
void CSetRbGirderDlg::Commit(QObject* from)
{
    changedBy_ = from;
    StoreControls();
    changedBy_ = nullptr;
    // Brings back what the options now say: a refused choice jumps back, and pictures, lists and
    // enabled states follow the new mode.
    LoadControls();
    SetModified();
}

void CSetRbGirderDlg::WarnOfStrongOptions(QObject* from)
{
    const auto* check = qobject_cast<QCheckBox*>(from);
    if (!check)
        return;
    // These three warn when they are switched on, whereas the priority of long bars warns when it
    // is switched off. The choice is committed by then, so the message informs and does not ask.
    const QWidget* turnedOn[] = {Rows().Control(int(GirderWeakSwapRatios)), Rows().Control(int(GirderLeftRightEnds)),
                                 Rows().Control(int(GirderHalfLapAtCJ))};
    const bool warn = (check->isChecked() && std::ranges::find(turnedOn, check) != std::end(turnedOn)) ||
                      (!check->isChecked() && check == Rows().Control(int(GirderLongBarPriority)));
    if (warn)
        ShowWarning(this, kProgramCaption, kStrongOptionWarning);
}

bool CSetRbGirderDlg::Store()
{
    // The page has no controls for these three options. They are taken afresh from the building
    // before the store, so that older values in the working copy do not replace the building's
    // own.
    if (const BuildingObject* building = Building()) {
        for (const GirderOption key : {GirderWidthBarHeight, GirderWidthBarClearance, GirderWidthBarDiameter})
            O().SetInt(key, building->settings.Get(key));
    }
    return DetailingOptionPage::Store();
}

} // namespace kestrane
