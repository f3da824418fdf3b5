/*
 * Edits one spot-bar object, `spot_`, through the controls of the base dialog and a few of its
 * own. The base's handlers call `ReadControls()` to bring the fields into the object, change the
 * object, then call `UpdateControls()` to show it again and ask for a redraw. Fields that show a
 * value differing between the edited groups are blank or mixed, and reading such a field leaves
 * the value alone. The main and the alternate bar have a shape each, and `CurrentBarIndex()`
 * decides which of them the shape fields mean. The order of the steps in `ReadControls()` matters,
 * since later readers use what earlier ones stored.
 */
#include "shop/wall/ui/spot_rebar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "core/command_selection.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "records/link_modes.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/ui/spot_pictures.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/controls/color_button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QRadioButton>
#include <QTabBar>

namespace kestrane {

namespace {

constexpr int kDefaultSpacing = 200;
constexpr int kDefaultCount = 10;
// As a digit of the joint code this stands for an end without a coupler choice.
constexpr int kNoCouplerDigit = 9;
constexpr QSize kLayoutPictureSize(240, 80);
const QString kDefaultMark = QStringLiteral("W1");

// Takes a plain int because a type field may also hold `kSpotValueDiffers`, which is not a shape.
bool IsOneOf(int type, std::initializer_list<SpotShapeType> types)
{
    for (SpotShapeType t : types) {
        if (type == static_cast<int>(t))
            return true;
    }
    return false;
}

/// The shape types whose bars may be spliced by couplers or welds.
bool AllowsSplice(int type)
{
    using enum SpotShapeType;
    return IsOneOf(
        type, {Straight, TopHook, BottomLeg, Cranked, Capped, CappedBelowTop, FootingDowel, GirderAnchored});
}

// Shows a negative count by its magnitude, -12 as "12", and a count that differs between groups as
// blank.
void ShowCount(QLineEdit* edit, int value)
{
    edit->setText(value == kSpotValueDiffers ? QString() : QString::number(std::abs(value)));
}

} // namespace

CShopSpotRebarDlg::CShopSpotRebarDlg(UcCadLink& link, QWidget* parent)
    : WallBarDialog(u"점철근"_qs, kDialogId, link, parent), altCheck_(MakeCheck("altCheck", u"교대배근"_qs)),
      pairedCheck_(MakeCheck("pairedCheck", u"x2"_qs)), mainLayer_(MakeRadio("mainLayer", u"1단"_qs)),
      altLayer_(MakeRadio("altLayer", u"2단"_qs)),
      memberList_(MakeChoiceList("memberList", {{LabelText("MAT"), MemberKind::Mat},
                                                {LabelText("COLUMN"), MemberKind::Column},
                                                {LabelText("WALL"), MemberKind::Wall}})),
      wallKindList_(MakeList("wallKindList", {u"일반"_qs, u"합벽외측"_qs})), firstPage_(nullptr),
      secondPage_(nullptr)
{
    setObjectName(u"spotRebarDialog"_qs);
    SetSettingsFile(kSpotBarSettingsName, kSpotBarSettingsTag);
    // Without stored settings the object starts from its defaults, and its bar sizes are then
    // fitted to the building's settings if there is a building.
    if (!spot_.LoadSettings(GetSettingsPath(), GetSettingsTag())) {
        spot_.SetDefaults();
        spot_.mark = kDefaultMark;
        if (const BuildingView* building = GetCurrentBuildingView()) {
            building->GetSettings().NormalizeBarSize(spot_.bar, MemberKind::Any, 0);
            building->GetSettings().NormalizeBarSize(spot_.altBar, MemberKind::Any, 0);
        }
        // A negative diameter remembers the size of an alternate bar that is switched off: -13
        // fails the `> 0` tests of this dialog, yet the 13 is not lost.
        spot_.altBar.diameter = -std::abs(spot_.altBar.diameter);
    }
    // Stored settings may come from another floor. The current floor wins, and its concrete
    // strength is set before the remaining floor data are fetched.
    if (const BuildingView* building = GetCurrentBuildingView();
        building && building->GetCurrentFloorNo() != spot_.floor) {
        spot_.floor = building->GetCurrentFloorNo();
        spot_.fck = GetWallShopSettings().GetFck(spot_.floor, MemberKind::Wall);
        spot_.SetFloorData();
    }
    spot_.AdjustShapeForFloor(0);
    spot_.AdjustShapeForFloor(1);
    for (QWidget* option : std::initializer_list<QWidget*>{altCheck_, pairedCheck_, mainLayer_, altLayer_})
        AddOption(option);
    // A change of member goes the way of a changed main bar size, so the shapes are refreshed for
    // the new member kind.
    connect(memberList_, &QComboBox::activated, this, [this] { OnBarSizeChanged(false); });
    connect(wallKindList_, &QComboBox::activated, this, [this] { OnBarSizeChanged(false); });
    BuildLayout();
}

CShopSpotRebarDlg::~CShopSpotRebarDlg()
{
    // A final redraw empties this handle, so the drawing made on OK is no longer tied to the
    // preview that goes here.
    ErasePreview(spot_.markerHandle);
}

int CShopSpotRebarDlg::CurrentBarIndex() const
{
    // A selector left at 1 falls back to the main bar once the alternate bar has no positive
    // diameter, so callers need not reset it.
    return spot_.altBar.diameter > 0 && layerSelector_ == 1 ? 1 : 0;
}

void CShopSpotRebarDlg::BuildLayout()
{
    // The controls exist already, made by the base constructor and the initializer list. Shared
    // ones that are not placed here, such as `memberDbCheck`, stay in the base's hidden holder.
    const WallBarControls& c = Controls();
    QWidget* barPanel = Panel(Column({
        Form({{u"층 : "_qs, c.floorList, u"Fck :"_qs, c.fckList, u"(MPa)"_qs},
              {c.storeyLabel, c.storeyEdit, u"부재명 : "_qs, c.markEdit}}),
        Group(u"철근"_qs, Form({{u"강종1"_qs, c.gradeList, u"규격1"_qs, c.sizeList},
                                {u"강종2"_qs, c.altGradeList, u"규격2"_qs, c.altSizeList},
                                {altCheck_, pairedCheck_, mainLayer_, altLayer_}})),
        Group(u"배근"_qs, Form({{u"배근간격 : "_qs, c.spacingList, u"배근개수 : "_qs, c.countEdit},
                                {c.countCheck},
                                {u"이격 L :"_qs, c.gapStartEdit, u"R :"_qs, c.gapEndEdit},
                                {u"피복 :"_qs, c.coverList},
                                {u"구조물 :"_qs, memberList_, wallKindList_}})),
    }));
    firstPage_ = Panel(Column({
        Row({c.shapeButton, Form({{u"TL :"_qs, c.tlEdit, u"BL :"_qs, c.blEdit},
                                  {u"TD :"_qs, c.tdEdit, u"BD :"_qs, c.bdEdit},
                                  {u"SL :"_qs, c.slEdit, u"SD :"_qs, c.sdEdit}})}),
        Row({c.beamDepthCheck, c.depthCheck, c.bentButton, Stretch()}),
        Group(u"이음"_qs, Form({{c.couplerCheck, c.weldCheck, c.endBendCheck},
                                {u"시점 :"_qs, c.startCoupler, u"끝점 :"_qs, c.endCoupler}})),
        Group(u"이음길이 추가"_qs, Form({{u"TL +="_qs, c.lapAddList}, {c.adjustCheck, c.adjustList}})),
        c.layoutPicture,
        Stretch(),
    }));
    secondPage_ = Panel(Column({
        Form({{u"도면축척"_qs, c.scaleList}}),
        Group(u"점철근"_qs, Form({{u"점크기 :"_qs, c.dotSizeList}, {c.altColorCheck, c.altColorButton}})),
        Group(u"태그"_qs, Form({{c.tagMarkCheck, c.shortTagCheck},
                                {c.tagShapeCheck, c.tagNameCheck},
                                {c.tagGroupCheck, c.reorderButton}})),
        Stretch(),
    }));
    // Both pages stand in one column below the tabs, which `InitSharedControls()` later connects
    // to them.
    SetContent(Row({Column({barPanel, Stretch()}), Column({c.tabs, firstPage_, secondPage_, Stretch()})}));
}

void CShopSpotRebarDlg::InitControls()
{
    WallBarControls& c = Ui();
    // Needs the two pages that `BuildLayout()` made, so the layout must be built before this runs.
    InitSharedControls(firstPage_, secondPage_);
    c.spacingList->addItems([] {
        QStringList texts;
        for (int s : Steps(50, 500, 50))
            texts << QString::number(s);
        return texts;
    }());
    for (int size : Steps(5, 50, 5))
        c.dotSizeList->addItem(QString::number(size), size);
    c.layoutPicture->setPixmap(DrawSpotLayoutPicture(kLayoutPictureSize));
    ShowBarPicture();
}

void CShopSpotRebarDlg::UpdateControls()
{
    // The state stays at Filling until the last line, which holds off the handlers that first ask
    // `IsReady()` while the fields are being set.
    SetEditState(WallEditState::Filling);
    const WallBarControls& c = Controls();
    ShowFloor();
    ShowBarSizes(true);
    UpdateAltControls();
    UpdateCountControls();
    const bool groupsAtEnd = spot_.startHasGroup || spot_.endHasGroup;
    // Each gap field serves two values: the gap to a group that closes that end, or else the gap
    // to the end of the path. `ReadCountAndSpacing()` chooses by the same flags, so both places
    // must change together.
    c.gapStartEdit->setText(QString::number(spot_.startHasGroup ? spot_.startGroupGap : spot_.endGapStart));
    c.gapEndEdit->setText(QString::number(spot_.endHasGroup ? spot_.endGroupGap : spot_.endGapEnd));
    if (spot_.endGapStart == kSpotValueDiffers && !groupsAtEnd)
        c.gapStartEdit->clear();
    if (spot_.endGapEnd == kSpotValueDiffers && !groupsAtEnd)
        c.gapEndEdit->clear();
    c.coverList->setEditText(spot_.cover == kSpotValueDiffers ? QString() : QString::number(spot_.cover));
    // The remainder of 100 is the kind that the list knows. The marker for differing values is
    // tested first, since its remainder could pass for a real kind.
    const int kind = spot_.memberKind == kSpotValueDiffers ? kSpotValueDiffers : spot_.memberKind % 100;
    SetListValue(memberList_, kind == kSpotValueDiffers ? std::nullopt : std::optional(kind));
    wallKindList_->setEnabled(kind == kWallMemberKind);
    wallKindList_->setCurrentIndex(spot_.memberKind == kSecondWallKind ? 1 : 0);

    const int type = CurrentShape().type;
    using enum SpotShapeType;
    // TL and BL belong to each shape; the tests below add the others. A shape with both hooks, for
    // example, shows TL, BL, TD and BD, while SL and SD are cleared and disabled.
    std::vector<QLineEdit*> shown{c.tlEdit, c.blEdit};
    if (IsOneOf(type, {TopHook, BothHooks, Cranked, TwoUBars, ZBar, GirderAnchored}))
        shown.push_back(c.tdEdit);
    if (IsOneOf(type, {BottomLeg, BothHooks, TwoUBars, FootingDowel, ZBar, TwoShortStraight}))
        shown.push_back(c.bdEdit);
    if (IsOneOf(type, {Cranked, Closed, ItemDefault})) {
        shown.push_back(c.slEdit);
        shown.push_back(c.sdEdit);
    }
    ShowShapeLengths(shown);
    ShowDepthChecks(type);
    UpdateSplices();
    c.lapAddList->setEditText(spot_.lapAdd == kSpotValueDiffers ? QString() : QString::number(spot_.lapAdd));
    ShowTristate(c.adjustCheck, spot_.shortBarAdjust, spot_.shortBarAdjust > 0);
    c.adjustList->setEnabled(spot_.shortBarAdjust > 0);
    if (spot_.shortBarAdjust > 0)
        c.adjustList->setCurrentIndex(c.adjustList->findText(QString::number(spot_.shortBarAdjust)));
    ShowTagOptions();
    c.tagGroupCheck->setEnabled(true);
    SetEditState(WallEditState::Ready);
}

void CShopSpotRebarDlg::UpdateAltControls()
{
    const bool exists = spot_.altBar.diameter > 0;
    const bool counting = spot_.byCount == 1;
    ShowTristate(altCheck_, spot_.altBar.diameter, exists);
    // Counting excludes an alternate bar: `ReadAltBar()` switches it off while `byCount` is 1, so
    // its checks are locked here as well.
    altCheck_->setEnabled(!counting);
    pairedCheck_->setChecked(exists && spot_.altPaired != 0);
    pairedCheck_->setEnabled(exists && !counting);
    altLayer_->setEnabled(exists);
    (CurrentBarIndex() == 1 ? altLayer_ : mainLayer_)->setChecked(true);
}

void CShopSpotRebarDlg::UpdateCountControls()
{
    const WallBarControls& c = Controls();
    const bool counting = spot_.byCount == 1;
    ShowTristate(c.countCheck, spot_.byCount, counting);
    // Counting needs the whole path or the pieces beside groups that close its ends.
    const int groups = spot_.crossingDots.GetCount();
    // Two crossing groups must hold both ends and a single one must stand at an end. With three or
    // more, counting cannot be chosen.
    const bool closedEnds = (groups == 2 && spot_.startHasGroup && spot_.endHasGroup) ||
                            (groups == 1 && (spot_.startHasGroup || spot_.endHasGroup));
    c.countCheck->setEnabled(groups == 0 || closedEnds);
    c.spacingList->setEnabled(!counting);
    // While counting, the list goes blank but `spacing` keeps its value, which reappears when
    // counting is switched off.
    c.spacingList->setEditText(
        counting || spot_.spacing == kSpotValueDiffers ? QString() : QString::number(spot_.spacing));
    // Read-only rather than disabled, because with a given spacing the field still reports how
    // many bars were laid.
    c.countEdit->setReadOnly(!counting);
    ShowCount(c.countEdit, spot_.barCount);
}

void CShopSpotRebarDlg::UpdateSplices()
{
    const WallBarControls& c = Controls();
    const SpotShape& shape = CurrentShape();
    const bool splice = AllowsSplice(shape.type);
    const int joint = shape.jointCode;
    // Only the marker for differing values is handed on as it is, to show a mixed check; other
    // codes become 0 and the last argument decides.
    ShowTristate(c.couplerCheck, joint == kSpotValueDiffers ? joint : 0, splice && joint > 0);
    ShowTristate(c.weldCheck, joint == kSpotValueDiffers ? joint : 0, splice && joint == kPressureWeldJoint);
    c.couplerCheck->setEnabled(splice);
    c.weldCheck->setEnabled(splice);
    const bool couplers = splice && (joint > 0 || joint == kSpotValueDiffers);
    c.startCoupler->setEnabled(couplers);
    c.endCoupler->setEnabled(couplers);
    // A positive code holds the start coupler in its tens and the end coupler in its units. Code
    // 29 selects entry 2 at the start and nothing at the end; codes of 0 or less select nothing at
    // either.
    const int tens = joint > 0 ? joint / 10 % 10 : kNoCouplerDigit;
    const int units = joint > 0 ? joint % 10 : kNoCouplerDigit;
    c.startCoupler->setCurrentIndex(tens == kNoCouplerDigit ? -1 : tens);
    c.endCoupler->setCurrentIndex(units == kNoCouplerDigit ? -1 : units);
    ShowTristate(c.endBendCheck, spot_.endBend, spot_.endBend != 0);
    // A bent end is offered only for bars without a joint, matching `ReadSplices()`, which clears
    // it when a splice is checked.
    c.endBendCheck->setEnabled(joint <= 0 && joint != kPressureWeldJoint && joint != kSpotValueDiffers);
}

void CShopSpotRebarDlg::ReadCountAndSpacing()
{
    const WallBarControls& c = Controls();
    // The mode stored before this reading decides which field counts, because that is the one the
    // user could type into. The check itself is read further down, after the numbers.
    if (spot_.byCount == 1) {
        if (const auto count = FieldNumber(c.countEdit))
            spot_.barCount = *count;
    } else if (const auto spacing = FieldNumber(c.spacingList)) {
        spot_.spacing = *spacing;
    }
    if (spot_.spacing == 0)
        spot_.spacing = kDefaultSpacing;
    if (!IsMixed(c.countCheck)) {
        spot_.byCount = c.countCheck->isChecked() ? 1 : 0;
        // Switching to counting starts from the count laid last, and only a count of 0 becomes 10.
        if (spot_.byCount == 1 && spot_.barCount == 0)
            spot_.barCount = kDefaultCount;
    }
    // A field without a number leaves the stored gap alone, so gaps that differ between groups
    // survive the reading.
    if (const auto gap = FieldNumber(c.gapStartEdit))
        (spot_.startHasGroup ? spot_.startGroupGap : spot_.endGapStart) = *gap;
    if (const auto gap = FieldNumber(c.gapEndEdit))
        (spot_.endHasGroup ? spot_.endGroupGap : spot_.endGapEnd) = *gap;
    if (const auto cover = FieldNumber(c.coverList))
        spot_.cover = *cover;
}

void CShopSpotRebarDlg::ReadAltBar()
{
    // A mixed check means that the groups disagree, and nothing is forced on them.
    if (IsMixed(altCheck_))
        return;
    const bool wasOn = spot_.IsAltBarOn();
    // `byCount` has just been read by `ReadCountAndSpacing()`, so choosing to count also takes the
    // alternate bar away in the same pass.
    spot_.SetAltBarOn(altCheck_->isChecked() && spot_.byCount != 1);
    if (spot_.IsAltBarOn())
        spot_.altPaired = pairedCheck_->isChecked() ? 1 : 0;
    // What follows belongs to the moment of switching; running it at each reading would set both
    // shapes anew and lose typed lengths.
    if (wasOn == spot_.IsAltBarOn())
        return;
    // Two equal sizes could not be told apart, so the alternate bar moves one step along the bar
    // table.
    if (spot_.altBar.diameter == spot_.bar.diameter)
        spot_.altBar.diameter = GetBarTable().StepDiameter(spot_.altBar.diameter, 1);
    const int type = spot_.shape.type;
    // The type is saved first because the marker overwrites it. With the marker in both layers,
    // neither call below finds the requested type already in place; the alternate bar takes the
    // main bar's type.
    spot_.shape.type = kRefreshShapeType;
    spot_.altShape.type = kRefreshShapeType;
    spot_.SetShape(0, type, spot_.memberKind);
    spot_.SetShape(1, type, spot_.memberKind);
}

void CShopSpotRebarDlg::ReadSplices(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    SpotShape& shape = CurrentShape();
    // Replaces one digit and keeps the other: with code 23, start entry 4 gives 43, and end entry
    // 1 then gives 41. Codes of 0 or less have no coupler digits to replace.
    if (c.startCoupler->currentIndex() >= 0 && shape.jointCode > 0)
        shape.jointCode = c.startCoupler->currentIndex() * 10 + shape.jointCode % 10;
    if (c.endCoupler->currentIndex() >= 0 && shape.jointCode > 0)
        shape.jointCode = shape.jointCode / 10 * 10 + c.endCoupler->currentIndex();
    const bool coupler = c.couplerCheck->checkState() == Qt::Checked;
    const bool weld = c.weldCheck->checkState() == Qt::Checked;
    // Coupler and weld exclude each other, and the check just clicked wins. When neither was
    // clicked, the weld stays. A coupler that is newly set starts with code 1, while an existing
    // positive code keeps its digits.
    if (coupler && weld)
        shape.jointCode = clicked == c.couplerCheck ? 1 : kPressureWeldJoint;
    else if (coupler && (shape.jointCode <= 0 || shape.jointCode == kSpotValueDiffers))
        shape.jointCode = 1;
    else if (weld)
        shape.jointCode = kPressureWeldJoint;
    // A spliced bar has no bent end. The code returns to 0 only when both checks are clearly off,
    // since a mixed one still stands for differing joints.
    if (coupler || weld)
        spot_.endBend = 0;
    else if (!IsMixed(c.couplerCheck) && !IsMixed(c.weldCheck))
        shape.jointCode = 0;
}

void CShopSpotRebarDlg::ReadShapeVariants()
{
    const WallBarControls& c = Controls();
    using enum SpotShapeType;
    const int type = CurrentShape().type;
    const int layer = CurrentBarIndex();
    // The two checks are another way to choose the type: beam depth turns Straight into
    // GirderAnchored and back, depth does the same with Dowel. The type is taken once and the
    // branches are chained, so one reading makes at most one such change.
    if (c.beamDepthCheck->isChecked() && type == static_cast<int>(Straight)) {
        SetLayerShape(layer, static_cast<int>(GirderAnchored));
        // Set after the shape, whose own TD it replaces. A floor above without a beam depth leaves
        // the TD as it is.
        const int depth = GetWallShopSettings().GetBeamDepth(GetFloorAbove(spot_.floor));
        if (depth > 0)
            CurrentShape().td = depth;
    } else if (!c.beamDepthCheck->isChecked() && type == static_cast<int>(GirderAnchored)) {
        SetLayerShape(layer, static_cast<int>(Straight));
    } else if (c.depthCheck->isChecked() && type == static_cast<int>(Straight)) {
        SetLayerShape(layer, static_cast<int>(Dowel));
    } else if (!c.depthCheck->isChecked() && type == static_cast<int>(Dowel)) {
        SetLayerShape(layer, static_cast<int>(Straight));
    }
}

void CShopSpotRebarDlg::ReadControls(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    // Comes first because `ReadAltBar()` needs the new `byCount`. The sizes come before it too,
    // since it compares the two diameters.
    ReadCountAndSpacing();
    ReadBarSizes();
    ReadAltBar();
    if (const auto kind = GetListValue(memberList_))
        spot_.memberKind =
            *kind == kWallMemberKind && wallKindList_->currentIndex() == 1 ? kSecondWallKind : *kind;
    ReadFloor();
    if (!IsMixed(c.endBendCheck))
        spot_.endBend = c.endBendCheck->isChecked() ? 1 : 0;
    // The length fields still show the layer selected until now, so they are read before
    // `layerSelector_` changes. In the other order the main bar's lengths would land in the
    // alternate bar, or the reverse.
    ReadShapeLengths();
    layerSelector_ = spot_.IsAltBarOn() && altLayer_->isChecked() ? 1 : 0;
    ReadShapeVariants();
    ReadSplices(clicked);
    ReadTagOptions();
    if (const auto lap = FieldNumber(c.lapAddList))
        spot_.lapAdd = *lap;
    if (!IsMixed(c.adjustCheck)) {
        if (!c.adjustCheck->isChecked()) {
            spot_.shortBarAdjust = 0;
        } else {
            // Checking the box with no step chosen takes the rounding step set for vertical wall
            // bars.
            spot_.shortBarAdjust = FieldNumber(c.adjustList).value_or(0);
            if (spot_.shortBarAdjust == 0)
                spot_.shortBarAdjust = GetWallShopSettings().GetRoundingStep(RoundingGroup::WallVertical);
        }
    }
}

void CShopSpotRebarDlg::SetLayerShape(int layer, int type)
{
    const auto setOn = [this, type](int on) {
        // `SetShape()` needs one definite bar size. Where grade or diameter differs between the
        // groups, the type alone is set and the six lengths are marked as differing.
        if (spot_.GetBarSize(on).grade != kSpotValueDiffers &&
            spot_.GetBarSize(on).diameter != kSpotValueDiffers) {
            spot_.SetShape(on, type, spot_.memberKind);
            return;
        }
        SpotShape& shape = *spot_.GetShape(on);
        for (int* length : {&shape.tl, &shape.bl, &shape.sl, &shape.sd, &shape.td, &shape.bd})
            *length = kSpotValueDiffers;
        shape.type = type;
    };
    setOn(layer);
    // The alternate bar follows the main one, but a type picked for layer 1 leaves layer 0
    // untouched.
    if (layer == 0)
        setOn(1);
}

int CShopSpotRebarDlg::GetShapePickerPage() const
{
    using enum SpotShapeType;
    // `CurrentShape()` is not const because it hands out an editable shape; here it is only read.
    const int type = const_cast<CShopSpotRebarDlg*>(this)->CurrentShape().type;
    if (spot_.floor == kFoundationFloor &&
        IsOneOf(type, {UBar, Dowel, FootingDowel, UBarDowel, ShortStraight}))
        return shape_page::kFoundation;
    return CurrentBarIndex() == 1 ? shape_page::kAlternate : shape_page::kMain;
}

void CShopSpotRebarDlg::SetPickedShape(int type)
{
    SetLayerShape(CurrentBarIndex(), type);
}

void CShopSpotRebarDlg::OnOwnFloorChange()
{
    // Runs after the new floor's data are in the object, so both shapes are set again from them,
    // and the joint codes follow the new shapes.
    spot_.SetShape(0, kResetShapeType, spot_.memberKind);
    spot_.SetShape(1, kResetShapeType, spot_.memberKind);
    spot_.ResetJointCodes(CurrentBarIndex());
}

void CShopSpotRebarDlg::ShowLaidCount()
{
    // While counting, the field holds the user's own number and must not be overwritten by the
    // result.
    if (spot_.byCount != 1)
        ShowCount(Controls().countEdit, spot_.barCount);
}

void CShopSpotRebarDlg::RedrawPreview(bool final)
{
    RedrawSpotPreview(spot_, final);
}

bool CShopSpotRebarDlg::AreGradesAllowed() const
{
    const StdSettingsDB& settings = GetWallShopSettings();
    if (!settings.IsGradeAllowed(spot_.bar, MemberKind::Wall, 0))
        return false;
    // A remembered size of an alternate bar that is off does not hold up the OK.
    return !spot_.IsAltBarOn() || settings.IsGradeAllowed(spot_.altBar, MemberKind::Wall, 0);
}

bool CShopSpotRebarDlg::CommitEdit()
{
    // A height that differs between the edited groups passes, since each keeps its own; a known
    // height must be above 0.
    if (spot_.storeyHeight != kSpotValueDiffers && spot_.storeyHeight <= 0) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetStoreyHeight));
        Controls().storeyEdit->selectAll();
        Controls().storeyEdit->setFocus();
        return false;
    }
    if (!AreGradesAllowed() && !AskYesNo(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize)))
        return false;
    // Shapes become the defaults only after both questions are passed, and the alternate shape
    // only if that bar is in use.
    SaveShapeDefault(spot_.shape);
    if (spot_.IsAltBarOn())
        SaveShapeDefault(spot_.altShape);
    return true;
}

void CShopSpotRebarDlg::RestoreGroups()
{
    spot_.RegenerateSelection(GetLink(), static_cast<int>(RegenerateMode::Cancel), nullptr);
}

bool CShopSpotRebarDlg::SaveSettings() const
{
    return spot_.SaveSettings(GetSettingsPath(), GetSettingsTag());
}

void CShopSpotRebarDlg::SetLinePath(const UcPoint& start, const UcPoint& end, int side)
{
    spot_.SetFace1(UcCurve(start, end));
    spot_.side = side;
}

bool CShopSpotRebarDlg::EditSelectedGroups()
{
    UcEntList picked = TakeCommandSelection();
    // Nothing has been changed or hidden so far, so a failed reading can simply return.
    if (!spot_.ReadSelection(GetLink(), picked)) {
        TellNoGroupRead();
        return false;
    }
    // Relies on `ReadSelection()` having filled `groups`, whose number sets the mode of editing.
    SetEditMode(static_cast<int>(spot_.groups.size()));
    SendDrawingEnv(GetLink());
    ShowOverCad();
    // The old groups are hidden and not erased, so that `RestoreGroups()` can bring them back on
    // cancel.
    spot_.HideSelectedGroup(GetLink());
    return true;
}

} // namespace kestrane
