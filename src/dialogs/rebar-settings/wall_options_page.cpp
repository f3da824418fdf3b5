/*
 * Builds the wall page and keeps its controls in step with the option table. Plain options come
 * from table rows, while options that pack a switch, a mode or a size into one integer have
 * bindings with a load half and a store half. A click on a check box or radio button, or a choice
 * from a list, ends in Commit, which stores the controls, loads them again and marks the page
 * modified. The reload brings the enabled states into line with the new values. During the store
 * changedBy_ names the control at work, which lets a binding recognise a click on its own check
 * box.
 */
#include "dialogs/rebar-settings/wall_options_page.h"

#include "dialogs/rebar-settings/wall_end_bar_picture.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/control_values.h"

#include <QButtonGroup>

#include <cstdlib>

namespace kestrane {
namespace {

using enum WallOption;
using enum OptionShow;

constexpr int kListedDiameters = 10;
const QString kAnySize = u"#"_s;
constexpr int kAnySizeMode = 2; ///< The size list's entry "#".
// An index into the fixed-size list, where "#" takes row 0; row 2 is therefore the second
// diameter.
constexpr int kFirstFixedEntry = 2;
constexpr int kChangeMarkColor = 8;
constexpr int kUpperFloorColor = 6;

// These share one integer with the fixed sizes: 0 and 1 are modes, 2 is "#", and a larger value is
// the diameter itself, so 13 means fixed at 13.
enum SizeMode { Largest = 0, OneUp = 1 };

std::vector<int> ListedDiameters()
{
    std::vector<int> diameters = GetBarTable().GetDiameters();
    // The lists offer the first ten diameters of the table; a shorter table is used whole.
    if (diameters.size() > kListedDiameters)
        diameters.resize(kListedDiameters);
    return diameters;
}

// These codes are stored in the same option as plain lengths, so they must stay distinct from the
// numbers the rows list.
const std::vector<Choice> kSpacingParts{{u"S"_s, kOneSpacing}, {u"S / 2"_s, kHalfSpacing}};

std::vector<OptionRow> WallRows()
{
    // Steps gives the evenly spaced part of the choices; the wider jumps are appended by hand.
    std::vector<int> dowelLengths = Steps(500, 1000, 100);
    dowelLengths.insert(dowelLengths.end(), {1500, 2000});
    std::vector<int> uBarSpacings{0, 100, 200, 300, 500};
    for (const int spacing : Steps(1000, 1500, 100))
        uBarSpacings.push_back(spacing);
    // The order here does not set the order on the page, because the constructor places the rows
    // by key. Where a row is editable, its number rule covers what is typed instead of chosen.
    return {
        {.key = int(WallHorzBarBottomClearance), .name = "horzBarBottomClearance", .label = u"하부 :"_s,
         .show = Numbers, .choices = kSpacingParts, .numbers = Steps(10, 200, 10)},
        {.key = int(WallHorzBarTopClearance), .name = "horzBarTopClearance", .label = u"상부 :"_s, .show = Numbers,
         .choices = kSpacingParts, .numbers = Steps(10, 200, 10)},
        {.key = int(WallVertBarEndClearance1), .name = "vertBarEndClearance1", .label = u"D1 :"_s, .show = Numbers,
         .choices = kSpacingParts, .numbers = Steps(40, 200, 10)},
        {.key = int(WallVertBarEndClearance2), .name = "vertBarEndClearance2", .label = u"D2 :"_s, .show = Numbers,
         .choices = kSpacingParts, .numbers = Steps(40, 200, 10)},
        {.key = int(WallVertBarMinSpacing), .name = "vertBarMinSpacing", .label = u"최소간격 :"_s, .show = Numbers,
         .choices = {{LabelText("None"), 0}}, .numbers = Steps(50, 100, 10)},
        {.key = int(WallWidthBarSpacing), .name = "widthBarSpacing", .label = u"배근간격 : "_s, .show = Numbers,
         .numbers = Steps(1000, 2000, 100), .editable = true, .number = number_rules::kSpacing},
        {.key = int(WallDowelBarMinLength), .name = "dowelBarMinLength", .label = u"최소길이 : "_s, .show = Numbers,
         .numbers = dowelLengths, .editable = true, .number = number_rules::kNotNegative},
        {.key = int(WallShearBarExtraLength), .name = "shearBarExtraLength", .label = u"전단근 길이추가 :"_s,
         .show = Numbers, .numbers = Steps(0, 10), .format = u"%1 mm"_s, .editable = true,
         .number = number_rules::kNotNegative},
        {.key = int(WallDoubleAnchorJointLength), .name = "doubleAnchorJointLength", .label = u"양앙카 조인트 분리 :"_s,
         .number = number_rules::kNotNegative},
        {.key = int(WallClosedHorzBarLength), .name = "closedHorzBarLength", .label = u"폐합형 수평근 설치기준:"_s,
         .show = Numbers, .numbers = Steps(1000, 2000, 100), .editable = true,
         .number = number_rules::kNotNegative},
        {.key = int(WallUBarMaxSpacing), .name = "uBarMaxSpacing", .label = u"UBAR 길이로 대체할 최대간격 :"_s,
         .show = Numbers, .numbers = uBarSpacings, .editable = true, .number = number_rules::kSpacing},
        {.key = int(WallOption11), .name = "vertBarTopClearance", .label = u"상부 :"_s, .show = Numbers,
         .numbers = Steps(10, 120, 10)},
        {.key = int(WallVertBarBottomClearance), .name = "vertBarBottomClearance", .label = u"하부 :"_s,
         .show = Numbers, .numbers = Steps(10, 120, 10)},
        {.key = int(WallArcStraight), .name = "arcStraight", .label = u"원호부분 직선처리 :"_s, .show = List,
         .choices = {{LabelText("No"), 0}, {LabelText("Yes"), 1}}},
        {.key = int(WallMaxContinuousAngle), .name = "maxContinuousAngle", .label = u"연속배근 최고각도 :"_s,
         .show = Numbers, .numbers = Steps(0, 30)},
        {.key = int(WallSingleLayerThickness), .name = "singleLayerThickness", .label = u"싱글배근 벽체두께 (mm) :"_s,
         .number = number_rules::kNotNegative},
    };
}

QComboBox* MakeSizeList(const char* name, bool withAny)
{
    QComboBox* list = MakeNumberList(name, ListedDiameters());
    // Putting "#" in front moves the diameters down one row, which kFirstFixedEntry counts on. The
    // entry carries the value 2, which the store half of BindSizeChoice tells apart from a
    // diameter.
    if (withAny)
        list->insertItem(0, kAnySize, kAnySizeMode);
    return list;
}

} // namespace

CSetRbWallDlg::CSetRbWallDlg(QWidget* parent)
    : DetailingOptionPage(SettingsSection::WallOptions, ExchangeFileKind::WallOptions, parent),
      widthBarSize_(MakeSizeList("widthBarSize", false)), dowelBarSize_(MakeSizeList("dowelBarSize", false)),
      crossing_{WallCrossBarSize, WallCrossBarMinSize, MakeRadio("crossBarsLargest", u"수직근의 최대규격"_s),
                MakeRadio("crossBarsOneUp", u"수직근의 1치수 큰 규격"_s), MakeRadio("crossBarsFixed", u"고정규격 사용"_s),
                MakeSizeList("crossBarsSmallest", false), MakeSizeList("crossBarsFixedSize", true)},
      ends_{WallEndBarSize, WallEndBarMinSize, MakeRadio("endBarsSame", u"수직근과 동일규격"_s),
            MakeRadio("endBarsOneUp", u"수직근의 1치수 큰 규격"_s), MakeRadio("endBarsFixed", u"고정규격 사용"_s),
            MakeSizeList("endBarsSmallest", false), MakeSizeList("endBarsFixedSize", true)}
{
    OptionForm& rows = Rows();
    rows.Add(WallRows());
    BindSwitchedDiameter(widthBars_, widthBarSize_, WallWidthBarDiameter);
    BindSwitchedDiameter(dowelBars_, dowelBarSize_, WallDowelBarDiameter);
    // The spacing and, below, the minimum length apply only while the bars are on, which means a
    // diameter above 0; a negative one is a remembered size.
    EnableWhen(rows.Control(int(WallWidthBarSpacing)), [this] { return Options().GetInt(WallWidthBarDiameter) > 0; });
    EnableWhen(rows.Control(int(WallDowelBarMinLength)), [this] { return Options().GetInt(WallDowelBarDiameter) > 0; });
    BindSizeChoice(crossing_);
    BindEndBars();
    BindSizeChoice(ends_);
    BindUpperFloorLength();
    auto* horzEnd0 = MakeRadio("horzBarEnd0", u"0"_s);
    auto* horzEnd1 = MakeRadio("horzBarEnd1", u"1"_s);
    auto* shearEnd0 = MakeRadio("shearEnd0", u"0"_s);
    auto* shearEnd1 = MakeRadio("shearEnd1", u"1"_s);
    Bind({{horzEnd0, 0}, {horzEnd1, 1}}, Binder::Option(WallHorzBarEndOption));
    Bind({{shearEnd0, 0}, {shearEnd1, 1}}, Binder::Option(WallShearEndOption));
    BindMarkings();
    // The picture has the same size for any count, so one drawn for 0 serves to reserve the space.
    endBarPicture_->setMinimumSize(DrawWallEndBarPicture(0).size());
    OnRefresh([this] { endBarPicture_->setPixmap(DrawWallEndBarPicture(Options().GetInt(WallEndBarCount))); });

    auto* clearances = Column({Group(u"수평근 이격"_s, rows.FormOf({WallHorzBarTopClearance, WallHorzBarBottomClearance})),
                               Group(u"수직근 이격"_s, rows.FormOf({WallOption11, WallVertBarBottomClearance})),
                               Group(u"수직근 단부이격"_s, rows.FormOf({WallVertBarEndClearance1, WallVertBarEndClearance2,
                                                                      WallVertBarMinSpacing}))});
    auto* building = Group(u"시공철근"_s,
                           Form({{widthBars_, u"철근규격 : "_s, widthBarSize_}, rows.Line(WallWidthBarSpacing),
                                 {dowelBars_, dowelBarSize_}, rows.Line(WallDowelBarMinLength)}));
    auto* lengths = Group(u"길이설정"_s,
                          Column({Form({rows.Line(WallShearBarExtraLength), rows.Line(WallDoubleAnchorJointLength, u"mm"_s),
                                        rows.Line(WallClosedHorzBarLength, u"이하"_s)}),
                                  MakeLabel("uBarNote", u"수평근 이음이 필요할때"_s),
                                  Form({rows.Line(WallUBarMaxSpacing)}),
                                  Row({upperFloor_, upperFloorKind_, Stretch()})}));
    auto* other = Group(u"기타설정"_s,
                        Column({rows.FormOf({WallArcStraight, WallMaxContinuousAngle}),
                                Row({u"수평근 단부 배근옵션 :"_s, horzEnd0, horzEnd1, Stretch()}),
                                Row({u"전단보강 단부옵션:"_s, shearEnd0, shearEnd1, Stretch()}),
                                Form({rows.Line(WallSingleLayerThickness, u"(이하)"_s)})}));
    LayoutItems markRows;
    // BindMarkings fills markings_, so it has to run before these rows are built.
    for (const Marking& marking : markings_) {
        const QString colorLabel = marking.key == WallChangeMarkColor ? u"표시색상 :"_s : QString();
        markRows.push_back(Row({marking.check, Stretch(), colorLabel, marking.color}));
    }
    markRows.push_back(Row({listChangesOnly_, Stretch()}));
    markRows.push_back(Row({thicknessDiffers_, Stretch()}));
    auto* marks = Group(u"층변경 표시옵션"_s, Column(markRows));
    auto* sizes = Column({MakeSizeGroup(u"교차 보강근"_s, crossing_),
                          Group(u"단부 보강근"_s, Column({Row({endBars_, endBarKind_, Stretch()}), endBarPicture_,
                                                        MakeSizeGroup({}, ends_)}))});
    setLayout(Column({Grow(Row({Column({clearances, building, Stretch()}), Column({sizes, lengths, Stretch()}),
                                Column({other, marks, Stretch()})})),
                      CommandButtons()}));
    // This searches the page's children, so it comes last, when the controls have been made and
    // laid out.
    ReactToEveryChoice();
}

LayoutItem CSetRbWallDlg::MakeSizeGroup(const QString& title, const SizeChoice& choice)
{
    LayoutItem content = Form({{choice.largest, u"최소규격"_s, choice.smallestList}, {choice.oneUp},
                               {choice.fixed, choice.fixedList}});
    // The end bars pass no title, because their size choice already sits inside a titled group.
    return title.isEmpty() ? LayoutItem(Panel(content)) : LayoutItem(Group(title, content));
}

void CSetRbWallDlg::BindSwitchedDiameter(QCheckBox* check, QComboBox* list, WallOption key)
{
    // One option holds both the switch and the size: 13 means on with size 13, and -13 means off
    // with 13 remembered.
    BindCustom(
        [=, this] {
            const int value = Options().GetInt(key);
            check->setChecked(value > 0);
            // The magnitude is loaded in either state, so a remembered size remains visible in the
            // disabled list.
            SetListValue(list, std::abs(value));
            list->setEnabled(value > 0);
        },
        [=, this] {
            // If the list has no value, the magnitude already in the option is kept.
            if (check->isChecked())
                Options().SetInt(key, GetListValue(list).value_or(std::abs(Options().GetInt(key))));
            // The size stays while the bars are off, kept negative.
            if (changedBy_ == check) {
                // Only a click on this check box may change the sign. Switching off turns 13 into
                // -13; switching on again takes 13 from the list and leaves it positive. When
                // another control caused the store, an unchecked box leaves the option alone.
                const int size = std::abs(Options().GetInt(key));
                Options().SetInt(key, check->isChecked() ? size : -size);
            }
        });
}

void CSetRbWallDlg::BindSizeChoice(const SizeChoice& choice)
{
    // A group of their own makes these three exclude one another, whatever other radio buttons
    // share their parent.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* radio : {choice.largest, choice.oneUp, choice.fixed})
        modes->addButton(radio);
    BindCustom(
        [=, this] {
            // Whatever is neither 0 nor 1 counts as a fixed size, including the value 2 for "#".
            const int mode = Options().GetInt(choice.key);
            (mode == Largest ? choice.largest : mode == OneUp ? choice.oneUp : choice.fixed)->setChecked(true);
            int smallest = Options().GetInt(choice.smallest);
            // A stored smallest size below 10 is shown as the table's diameter nearest 13, for the
            // end bars only. The load leaves the option as it was; the shown size is written by
            // the next store in this mode.
            if (choice.key == WallEndBarSize && smallest < 10)
                smallest = GetBarTable().GetNearestDiameter(13);
            // The list that the current mode does not use is loaded with no value and disabled.
            // This is why the store half must deal with an index below 0.
            SetListValue(choice.smallestList, mode == Largest ? std::optional(smallest) : std::nullopt);
            choice.smallestList->setEnabled(mode == Largest);
            SetListValue(choice.fixedList, mode > OneUp ? std::optional(mode) : std::nullopt);
            choice.fixedList->setEnabled(mode > OneUp);
        },
        [=, this] {
            int mode = Largest;
            if (choice.oneUp->isChecked()) {
                mode = OneUp;
            } else if (choice.fixed->isChecked()) {
                // On switching to a fixed size the list is still blank from the last load, so an
                // entry is chosen for the user before the value is read.
                if (choice.fixedList->currentIndex() < 0)
                    choice.fixedList->setCurrentIndex(kFirstFixedEntry);
                const int size = GetListValue(choice.fixedList).value_or(kAnySizeMode);
                // A value below 3 is stored as 2, the mark for "#"; a real diameter such as 16
                // becomes the mode itself.
                mode = size < 3 ? kAnySizeMode : size;
            }
            Options().SetInt(choice.key, mode);
            if (mode == Largest) {
                // This list has no "#", so row 1 is the second diameter. The smallest size is
                // written in this mode only, and the other modes leave the stored one for later.
                if (choice.smallestList->currentIndex() < 0)
                    choice.smallestList->setCurrentIndex(1);
                Options().SetInt(choice.smallest, GetListValue(choice.smallestList).value_or(0));
            }
        });
}

void CSetRbWallDlg::BindEndBars()
{
    BindCustom(
        [this] {
            const int value = Options().GetInt(WallEndBarCount);
            endBars_->setChecked(value != 0);
            // The count serves directly as the list index, without an offset; a count of 0 clears
            // the selection.
            endBarKind_->setCurrentIndex(value != 0 ? value : -1);
            endBarKind_->setEnabled(value != 0);
        },
        [this] {
            // The check state is written first as 0 or 1, and a selected entry then replaces it.
            // Just after checking, the list is still blank, so the count starts at 1; with entry 2
            // selected it becomes 2.
            Options().SetInt(WallEndBarCount, endBars_->isChecked());
            if (endBars_->isChecked() && endBarKind_->currentIndex() >= 0)
                Options().SetInt(WallEndBarCount, endBarKind_->currentIndex());
        });
}

void CSetRbWallDlg::BindUpperFloorLength()
{
    BindCustom(
        [this] {
            const int value = Options().GetInt(WallVertBarUpperFloor);
            upperFloor_->setChecked(value > 0);
            // Unlike the end bar count, this value is the list index plus one: 1 is the first
            // entry, 2 the second, and 0 means off.
            upperFloorKind_->setCurrentIndex(value > 0 ? value - 1 : -1);
            upperFloorKind_->setEnabled(value > 0);
        },
        [this] {
            const bool on = upperFloor_->isChecked();
            Options().SetInt(WallVertBarUpperFloorOn, on);
            // A blank list gives -1, which is raised to 0, so switching on stores 1. The separate
            // on option is written in the same store so that the two agree; the load half reads
            // only this value.
            Options().SetInt(WallVertBarUpperFloor, on ? std::max(upperFloorKind_->currentIndex(), 0) + 1 : 0);
        });
}

void CSetRbWallDlg::BindMarkings()
{
    // Each of these options is a switch and a colour index in one: 0 is off, 1 or more is the
    // colour. The last member is the colour a marking gets when it is first switched on.
    markings_ = {
        {WallChangeMarkColor, MakeCheck("changeMark", u"변경된 태그를 별도표시"_s), Make<CSetColorButton>("changeMarkColor"),
         kChangeMarkColor},
        {WallUpperSizeLargerColor, MakeCheck("upperSizeLarger", u"수직근 층변경후 상부층\n규격이 더 클때 별도표시"_s),
         Make<CSetColorButton>("upperSizeLargerColor"), kUpperFloorColor},
        {WallUpperSpacingNarrowerColor,
         MakeCheck("upperSpacingNarrower", u"수직근 층변경후 상부층\n간격이 좁을때 별도표시"_s),
         Make<CSetColorButton>("upperSpacingNarrowerColor"), kUpperFloorColor},
    };
    // What is checked depends on the marking of changed tags being on.
    BindCustom(
        [this] {
            const bool on = Options().GetInt(WallChangeMarkColor) >= 1;
            listChangesOnly_->setChecked(Options().GetInt(WallCheckListChangesOnly) != 0);
            thicknessDiffers_->setChecked(Options().GetInt(WallUpperThicknessDiffers) != 0);
            listChangesOnly_->setEnabled(on);
            thicknessDiffers_->setEnabled(on);
        },
        [this] {
            // While the marking of changed tags is off, these two boxes are disabled and their
            // options are not written, so the earlier choices are still there when it is switched
            // on again.
            if (Options().GetInt(WallChangeMarkColor) != 0) {
                Options().SetInt(WallCheckListChangesOnly, listChangesOnly_->isChecked());
                Options().SetInt(WallUpperThicknessDiffers, thicknessDiffers_->isChecked());
            }
        });
    for (const Marking& marking : markings_) {
        // marking is captured by value, so the bindings hold their own copy of its key and control
        // pointers instead of a reference into markings_.
        BindCustom(
            [this, marking] {
                const int value = Options().GetInt(marking.key);
                marking.check->setChecked(value != 0);
                // Without a colour index the button takes the palette's ordinary button colour, so
                // no marking colour is shown while the option is off.
                if (value >= 1)
                    marking.color->SetColorIndex(value);
                else
                    marking.color->SetButtonColor(palette().color(QPalette::Button));
                marking.color->setEnabled(value >= 1);
            },
            [this, marking] {
                // A previous value of 0 with the box checked means it has just been switched on.
                // The button holds no chosen colour then, so the first one is used: 8 for changed
                // tags, 6 for the two upper floor markings. If the marking was already on, the
                // button's colour is stored.
                const int before = Options().GetInt(marking.key);
                if (marking.check->isChecked())
                    Options().SetInt(marking.key, before == 0 ? marking.firstColor : marking.color->GetColorIndex());
                else if (before != 0)
                    Options().SetInt(marking.key, 0);
            });
        // ReactToEveryChoice connects lists, check boxes and radio buttons only, so a picked
        // colour is stored from here, and without a reload.
        connect(marking.color, &CSetColorButton::ColorPicked, this, [this] {
            StoreControls();
            SetModified();
        });
    }
}

void CSetRbWallDlg::ReactToEveryChoice()
{
    // QComboBox::activated and QAbstractButton::clicked come from user actions, not from values
    // set in code, so the load inside Commit does not set off another Commit.
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, [this, list] { Commit(list); });
    // The filter leaves out push buttons, which run commands and hold no value to store.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            connect(button, &QAbstractButton::clicked, this, [this, button] { Commit(button); });
}

void CSetRbWallDlg::Commit(QObject* from)
{
    // The sender is known only during the store and is cleared before the load. The store must
    // precede the load, which would otherwise replace the user's choice with the old option
    // values.
    changedBy_ = from;
    StoreControls();
    changedBy_ = nullptr;
    LoadControls();
    SetModified();
}

} // namespace kestrane
