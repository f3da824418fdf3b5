/*
 * Builds the footing page from a table of option rows, two radio buttons for the boundary method
 * and two lists for the chair bars. The rows bind themselves by key, while the two lists share one
 * packed integer and need their own load and store. The constructor adds the rows first, since the
 * layout then fetches their controls by key.
 */
#include "dialogs/rebar-settings/footing_options_page.h"

#include "base/field_ranges.h"
#include "dialogs/rebar-settings/footing_bottom_bar_picture.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"

namespace kestrane {
namespace {

using enum FootingOption;
using enum OptionShow;

// The chair-bar height takes each of the two bar layers this many times or one more.
constexpr int kLeastMultiplier = 2;
// The top bar's digit stands in the tens and the bottom bar's in the ones, each counted from
// kLeastMultiplier.
constexpr int kPackedTens = 10;

std::vector<OptionRow> FootingRows()
{
    return {
        {.key = int(FootingHeight), .name = "footingHeight", .label = u"기초높이 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(FootingTopBarThickness), .name = "topBarThickness", .label = u"상부근 적용두께  :"_s,
         .number = field_ranges::kTopBarThickness},
        {.key = int(ArcStraightLength), .name = "arcStraightLength", .label = u"ARC부분 직선처리 :"_s,
         .show = Numbers, .numbers = Steps(300, 1500, 100)},
        {.key = int(ArcCorrectionAngle), .name = "arcCorrectionAngle", .label = u"ARC부분 보정각도 :"_s,
         .show = Numbers, .numbers = Steps(1, 5)},
        {.key = int(FootingBottomBarStraight), .name = "bottomBarStraight", .label = u"기초하부 배근 직선처리 "_s,
         .show = Check},
        {.key = int(ChairL3Diameter), .name = "chairL3Diameter", .label = u"L3 = "_s, .show = Numbers,
         .numbers = GetBarTable().GetDiameters()},
        {.key = int(ChairL3LengthAbove), .name = "chairL3Above", .label = u"L3 = "_s,
         .number = number_rules::kNotNegative},
        {.key = int(ChairL3LengthBelow), .name = "chairL3Below", .label = u"L3 = "_s,
         .number = number_rules::kNotNegative},
    };
}

} // namespace

CSetRbFootDlg::CSetRbFootDlg(QWidget* parent)
    : DetailingOptionPage(SettingsSection::FootingOptions, ExchangeFileKind::FootingOptions, parent)
{
    OptionForm& rows = Rows();
    rows.Add(FootingRows());
    BindChairMultipliers();
    // The stored value is not the number on the button: "1" stores 1, but "2" stores 0.
    Bind({{boundaryFirst_, 1}, {boundarySecond_, 0}}, Binder::Option(BoundaryReinforcementMethod));
    QLabel* bottomBarPicture = MakePicture("bottomBarPicture");
    // Both versions of the picture have the same size, so either one can reserve the space and the
    // layout holds still when the picture changes.
    bottomBarPicture->setMinimumSize(DrawFootingBottomBarPicture(false).size());
    // The row has to be shown as Check, since the refresh below uses this pointer as a check box
    // without testing it.
    auto* straight = qobject_cast<QCheckBox*>(rows.Control(int(FootingBottomBarStraight)));
    // The picture follows the check at once, before the option is stored.
    OnRefresh([bottomBarPicture, straight] {
        bottomBarPicture->setPixmap(DrawFootingBottomBarPicture(straight->isChecked()));
    });

    QWidget* diameter = rows.Control(int(ChairL3Diameter));
    auto* basics = Group(u"기본설정"_s,
                         Column({Form({rows.Line(FootingHeight, u"mm"_s), rows.Line(FootingTopBarThickness, u"이상"_s),
                                       rows.Line(ArcStraightLength), rows.Line(ArcCorrectionAngle)}),
                                 Row({rows.Control(int(FootingBottomBarStraight)), bottomBarPicture, Stretch()}),
                                 Group(u"경계면 보강방법"_s, Row({boundaryFirst_, boundarySecond_, Stretch()}))}));
    auto* chairs = Group(
        u"우마길이 설정"_s,
        Column({Row({LabelText("L2 = Ht - TopBar x"), topMultiplier_, LabelText("- BottomBar x"),
                     bottomMultiplier_, Stretch()}),
                Row({LabelText("- Cover Top - Cover Bottom"), Stretch()}),
                Form({{u"L3 = "_s, rows.Control(int(ChairL3LengthAbove)), u"mm  (D"_s, diameter, u"이상)"_s},
                      {u"L3 = "_s, rows.Control(int(ChairL3LengthBelow)), u"mm  (그 외)"_s}})}));
    setLayout(Column({basics, chairs, Stretch(), CommandButtons()}));
}

// Binds both lists to one option, so a change of either list rewrites the value for both.
void CSetRbFootDlg::BindChairMultipliers()
{
    const Field<int> packed = Binder::Option(FootingOption::ChairBarMultipliers);
    BindCustom(
        [=, this] {
            // An unset option reads as 0, which means 2 and 2. A stored 10 gives 10 / 10 + 2 = 3
            // for the top and 10 % 10 + 2 = 2 for the bottom.
            const int value = packed.get().value_or(0);
            SetListValue(topMultiplier_, value / kPackedTens + kLeastMultiplier);
            SetListValue(bottomMultiplier_, value % kPackedTens + kLeastMultiplier);
        },
        [=, this] {
            const int top = GetListValue(topMultiplier_).value_or(kLeastMultiplier);
            const int bottom = GetListValue(bottomMultiplier_).value_or(kLeastMultiplier);
            // The reverse of the load, with the least multiplier taken out of both digits at once:
            // top 3 and bottom 2 give 2 + 30 - 22 = 10.
            packed.set(bottom + kPackedTens * top - (kPackedTens + 1) * kLeastMultiplier);
        });
    // BindCustom() is given just the two functions, not the controls behind them, so the lists
    // have to be watched separately.
    Watch(topMultiplier_, &QComboBox::currentIndexChanged);
    Watch(bottomMultiplier_, &QComboBox::currentIndexChanged);
}

} // namespace kestrane
