/*
 * Builds the page of column options from a table of rows plus a few controls bound by hand.
 * ColumnRows describes the options that a single control can show, and the constructor hands them
 * to the option form, then fetches their controls and lines by key to arrange them in boxes. The
 * clear spacing and the upper floor length each spread one stored integer over several controls,
 * so they have their own pair of functions, one to show the value and one to store it. The roof
 * tie picture is redrawn from the stored option on refresh.
 */
#include "dialogs/rebar-settings/column_options_page.h"

#include "dialogs/rebar-settings/roof_tie_picture.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "widgets/forms/control_values.h"

#include <QButtonGroup>

namespace kestrane {
namespace {

using enum ColumnOption;
using enum OptionShow;

// Shared by both hoop clearance rows, so that their ranges stay alike.
const OtherRange kHoopClearanceRange{0, 200};
// Upper end of the numbers offered for a set clear spacing. The list starts at 0, because every
// value from 0 up means a set spacing.
constexpr int kLargestSetSpacing = 300;

// These stand beside the plain numbers 25 to 50 in the hoop clearance lists and store a code in
// place of a length.
const std::vector<Choice> kSpacingParts{{u"S"_s, kOneSpacing}, {u"S/2"_s, kHalfSpacing}};

// Runs when a page is constructed, so the diameters offered for dowel bars are those of the bar
// table at that moment. The key of a row is also how the constructor finds its control again, so a
// key changed here must be changed in the layout too.
std::vector<OptionRow> ColumnRows()
{
    // A choice stores the number beside its text, which need not be the number within the text or
    // its position: for the beam cross ties "2=FULL" stores 3 and "[ NONE ]" stores 2. The upper
    // section option says "considered" while its label says the opposite, hence the inverted check
    // box.
    return {
        {.key = int(ColumnCouplerWorkHeight), .name = "couplerWorkHeight", .label = u"시공높이 : "_s,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnCouplerOffsetHeight), .name = "couplerOffsetHeight", .label = u"이격높이 : "_s,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnRoofTieMethod), .name = "roofTieMethod", .label = u"결속방법 :"_s, .show = List,
         .choices = {{u"0=일반정착"_s, 0}, {u"1=UBAR"_s, 1}, {u"2=단부정착"_s, 2}}, .negativeAsFirst = true},
        {.key = int(ColumnRoofTopClearance), .name = "roofTopClearance", .label = u"상단 이격거리(t) :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnFootingHoopSpacing), .name = "footingHoopSpacing", .label = u"설치간격 :"_s,
         .show = Numbers, .numbers = Steps(100, 500, 100), .format = u"@%1"_s, .editable = true,
         .number = number_rules::kSpacing},
        {.key = int(ColumnFootingHoopTopCount), .name = "footingHoopTopCount", .label = u"상부지지 개수 :"_s,
         .show = Numbers, .numbers = {0, 1, 2}, .editable = true, .number = number_rules::kNotNegative},
        {.key = int(ColumnDowelBarDiameter), .name = "dowelBarDiameter", .label = u"사용철근 :"_s,
         .show = Numbers, .numbers = GetBarTable().GetDiameters()},
        {.key = int(ColumnDowelBarCount), .name = "dowelBarCount", .label = u"설치개수 :"_s, .show = Numbers,
         .numbers = Steps(0, 10)},
        {.key = int(ColumnDowelBarLength1), .name = "dowelBarLength1", .label = u"길이 L1 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnDowelBarLength2), .name = "dowelBarLength2", .label = u"길이 L2 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnBeamCrossTieType), .name = "beamCrossTieType", .label = u"늑근 형태 :"_s, .show = List,
         .choices = {{LabelText("0=HOOP"), 0}, {u"1=UBAR"_s, 1}, {LabelText("2=FULL"), 3},
                     {LabelText("[ NONE ]"), 2}},
         .negativeAsFirst = true},
        {.key = int(ColumnBeamCrossTieSpacing), .name = "beamCrossTieSpacing", .label = u"늑근 간격 :"_s,
         .show = List, .choices = {{u"중앙부간격으로"_s, 0}, {u"단부간격으로"_s, 1}, {u"단부간격의 2배"_s, 2}}},
        {.key = int(ColumnBeamCrossTieAlways), .name = "beamCrossTieAlways", .label = u"중앙부/단부 있을때도 적용됨"_s,
         .show = Check},
        {.key = int(ColumnHoopTopClearance), .name = "hoopTopClearance", .label = u"상단이격 :"_s, .show = Numbers,
         .choices = kSpacingParts, .numbers = Steps(25, 50, 5), .other = kHoopClearanceRange},
        {.key = int(ColumnHoopFirstClearance), .name = "hoopFirstClearance", .label = u"첫단이격 :"_s,
         .show = Numbers, .choices = kSpacingParts, .numbers = Steps(25, 50, 5), .other = kHoopClearanceRange},
        {.key = int(ColumnUpperSectionConsidered), .name = "upperSectionIgnored", .label = u"상부단면을 고려하지 않음"_s,
         .show = InvertedCheck},
        {.key = int(ColumnAuxTieExtraLength), .name = "auxTieExtraLength", .label = u"추가길이 :"_s, .show = Numbers,
         .numbers = Steps(0, 10), .format = u"%1 mm"_s, .editable = true,
         .number = number_rules::kNotNegative},
        {.key = int(ColumnStirrupMultiTag), .name = "stirrupMultiTag", .label = u"스터럽 태그 -> 멀티태그"_s,
         .show = Check},
        {.key = int(ColumnSeismicHoopEndRatio), .name = "seismicHoopEndRatio",
         .label = u"내진설계 메인후프\n단부비율 계산옵션"_s, .show = List,
         .choices = {{u"자동계산"_s, 0}, {u"1/4"_s, 4}, {u"1/6"_s, 6}}},
        {.key = int(ColumnSeismicHoopEndCount), .name = "seismicHoopEndCount",
         .label = u"내진설계 메인후프\n단부구간 개수계산"_s, .show = List,
         .choices = {{u"일반적 계산"_s, 0}, {u"보수적 계산"_s, 1}}},
    };
}

} // namespace

CSetRbColumnDlg::CSetRbColumnDlg(QWidget* parent)
    : DetailingOptionPage(SettingsSection::ColumnOptions, ExchangeFileKind::ColumnOptions, parent),
      spacingList_(Editable(MakeNumberList("clearSpacingNumber", Steps(0, kLargestSetSpacing)))),
      roofTiePicture_(MakePicture("roofTiePicture"))
{
    // The rows come first, because the layout below asks `rows` for their controls, lines and
    // forms by key.
    OptionForm& rows = Rows();
    rows.Add(ColumnRows());
    BindClearSpacing();
    BindUpperFloorLength();
    OnRefresh([this] { ShowRoofTie(); });
    // Reserves the room of the picture for method 0, so the label does not collapse while it has
    // no pixmap.
    roofTiePicture_->setMinimumSize(DrawRoofTiePicture(0).size());

    // For boxes that hold nothing but rows of the table. Boxes with a unit text, a picture or
    // controls bound by hand are put together separately.
    const auto group = [&rows](const QString& title, std::initializer_list<ColumnOption> keys) {
        return Group(title, rows.FormOf(keys));
    };
    auto* clearSpacing = Group(u"인접 최대순간격 (직선연결 기준)"_s,
                               Column({Row({u"동일 단면구간 :"_s, twoDb_, threeDb_, setSpacing_, spacingList_, Stretch()}),
                                       Row({u"변화된 단면구간 :"_s, rows.Control(int(ColumnUpperSectionConsidered)),
                                            Stretch()})}));
    auto* other = Group(u"기타설정"_s,
                        Column({Row({rows.Control(int(ColumnStirrupMultiTag)), Stretch()}),
                                Row({upperFloor_, upperFloorKind_, Stretch()}),
                                Form({rows.Line(ColumnSeismicHoopEndRatio), rows.Line(ColumnSeismicHoopEndCount)})}));
    auto* left = Column({group(u"커플러"_s, {ColumnCouplerWorkHeight, ColumnCouplerOffsetHeight}),
                         Group(u"지붕층 결속방법"_s, Column({Form({rows.Line(ColumnRoofTieMethod),
                                                                  rows.Line(ColumnRoofTopClearance, u"mm"_s)}),
                                                            roofTiePicture_})),
                         group(u"기초늑근"_s, {ColumnFootingHoopSpacing, ColumnFootingHoopTopCount}),
                         group(u"Dowel 지지근"_s, {ColumnDowelBarDiameter, ColumnDowelBarCount, ColumnDowelBarLength1,
                                                   ColumnDowelBarLength2}),
                         Stretch()});
    auto* right = Column({Group(u"보 교차부 늑근 (내진설계)"_s,
                                Column({Form({rows.Line(ColumnBeamCrossTieType), rows.Line(ColumnBeamCrossTieSpacing)}),
                                        rows.Control(int(ColumnBeamCrossTieAlways))})),
                          group(u"메인후프 (내진설계 제외)"_s, {ColumnHoopTopClearance, ColumnHoopFirstClearance}),
                          clearSpacing, group(u"보조대근 추가길이"_s, {ColumnAuxTieExtraLength}), other, Stretch()});
    setLayout(Column({Grow(Row({left, right})), CommandButtons()}));
}

// One integer holds both the kind and the number: -2 is two bar diameters, -3 is three, and 0 or
// more is a set spacing. So 150 checks the "Set" button and shows 150 in the list, while -3 checks
// "3db" and shows no number. An option without a value shows as two diameters.
void CSetRbColumnDlg::BindClearSpacing()
{
    const Field<int> field = Binder::Option(ColumnMaxClearSpacing);
    constexpr int kTwoDiameters = -2;
    constexpr int kThreeDiameters = -3;
    // The group keeps the three buttons exclusive and gives one click signal for all of them.
    auto* radios = new QButtonGroup(this);
    for (QRadioButton* radio : {twoDb_, threeDb_, setSpacing_})
        radios->addButton(radio);
    BindCustom(
        [=, this] {
            const int value = field.get().value_or(kTwoDiameters);
            twoDb_->setChecked(value == kTwoDiameters);
            threeDb_->setChecked(value == kThreeDiameters);
            setSpacing_->setChecked(value >= 0);
            SetListValue(spacingList_, value >= 0 ? std::optional(value) : std::nullopt);
        },
        [=, this] {
            // With "Set" checked and no number in the list, 0 is stored. That still reads back as
            // a set spacing, so the same button stays checked.
            if (twoDb_->isChecked())
                field.set(kTwoDiameters);
            else if (threeDb_->isChecked())
                field.set(kThreeDiameters);
            else
                field.set(GetListValue(spacingList_).value_or(0));
        });
    // This signal reports clicks and not setChecked, so showing a stored value does not count as
    // an edit of the buttons.
    Watch(radios, &QButtonGroup::buttonClicked);
    Watch(spacingList_, &QComboBox::currentIndexChanged);
    // Typing into the editable list changes its text without having to change its index, so both
    // signals are watched.
    Watch(spacingList_, &QComboBox::editTextChanged);
    EnableWhen(spacingList_, setSpacing_);
}

// One integer carries the tick and the list: 0 is off, and a positive value is the list position
// counted from 1. The second entry, index 1, is stored as 2 and shown again as index 1.
void CSetRbColumnDlg::BindUpperFloorLength()
{
    const Field<int> field = Binder::Option(ColumnVerticalBarUpperFloor);
    BindCustom(
        [=, this] {
            const int value = field.get().value_or(0);
            upperFloor_->setChecked(value > 0);
            upperFloorKind_->setCurrentIndex(value > 0 ? value - 1 : -1);
        },
        [=, this] {
            // The list has no selection, index -1, after an "off" value was shown. When the box is
            // then ticked, that counts as the first entry and stores 1; storing 0 would untick the
            // box at the next refresh.
            if (!upperFloor_->isChecked())
                field.set(0);
            else
                field.set(std::max(upperFloorKind_->currentIndex(), 0) + 1);
        });
    Watch(upperFloor_, &QCheckBox::toggled);
    Watch(upperFloorKind_, &QComboBox::currentIndexChanged);
    EnableWhen(upperFloorKind_, upperFloor_);
}

// Draws from the stored option and not from the list, so the picture is right only once the list
// has been stored. A negative method is drawn as 0, in step with `negativeAsFirst` in its row.
void CSetRbColumnDlg::ShowRoofTie()
{
    roofTiePicture_->setPixmap(DrawRoofTiePicture(std::max(Options().GetInt(ColumnRoofTieMethod), 0)));
}

} // namespace kestrane
