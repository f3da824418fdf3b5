/*
 * Edits the vertical bars of a wall, on both faces and with an optional alternate bar on each, and
 * redraws them in the CAD drawing. The data lives in wall_ and the controls mirror it:
 * ReadControls copies them into wall_, UpdateControls copies wall_ back, and a typical handler
 * reads, changes wall_, updates and then asks for a refresh. The members face_ and layer_ choose
 * which of the four bars the shape and splice controls show, and CurrentBarIndex turns them into a
 * layer number. While the wall is linked to a schedule member, LoadFromSchedule supplies the bars
 * and their fields are locked. RedrawPreview draws on a temporary layer until its final call,
 * which replaces the old drawing.
 */
#include "shop/wall/ui/wall_vbar_dialog.h"

#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "core/dialog_lists.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/schedule_building.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/ui/spot_pictures.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/controls/button.h"
#include "widgets/controls/color_button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <cstdlib>

namespace kestrane {

namespace {

// Replaces a spacing of 0 after each read of the controls, so a spacing of 0 is never kept in
// wall_.
constexpr int kDefaultSpacing = 200;
// Used when counting is switched on while the stored count is still 0.
constexpr int kDefaultCount = 10;
// A coupler digit of 9 leaves that end's list blank instead of selecting an entry.
constexpr int kNoCouplerDigit = 9;
constexpr int kBasementWallKind = kSecondWallKind;
constexpr int kTagShapeOn = 2;
/// The coupler that "커플러" sets: both ends of the usual kind, or on the foundation the lower end none.
constexpr int kDefaultCoupler = 32;
// Read as two digits this is 02: index 0 in the start list and index 2 in the end list, where 32
// gives 3 and 2.
constexpr int kFoundationCoupler = 2;
constexpr QSize kLayoutPictureSize(240, 70);
constexpr QSize kLegsPictureSize(60, 60);
const QString kDefaultMark = QStringLiteral("W1");
const QString kAutoDotSize = QStringLiteral("Auto");
const QString kOuterText = QStringLiteral("외측");
const QString kInnerText = QStringLiteral("내측");
const QString kFixNotice = QStringLiteral("고정(Fix)으로 설정값은 층변경할때 변경되지 않습니다.");
const QString kStar = QStringLiteral("*");

bool IsOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// The types measured by the legs A and B.
bool IsLegsType(int type)
{
    return IsOneOf(type, {8, 9, 14});
}

// The shape types for which UpdateSplices enables the coupler and weld boxes.
bool AllowsSplice(int type)
{
    return IsOneOf(type, {1, 2, 3, 5, 8, 9, 15, 18});
}

/// A bar that is `shown` shows its grade and size, which the user may change while `enabled`; one that is not
/// shows blank.
void ShowBar(const UcBarSize& bar, QComboBox* grade, QComboBox* size, bool shown, bool enabled)
{
    grade->setEnabled(shown && enabled);
    size->setEnabled(shown && enabled);
    // A bar that is switched off can keep its size as a negative diameter, so zero and below show
    // blank. The mark for differing values is let through, because SetComboTextStarred still has
    // to show that state.
    if (!shown || (bar.diameter <= 0 && bar.diameter != kSpotValueDiffers)) {
        grade->setCurrentIndex(-1);
        size->setCurrentIndex(-1);
        return;
    }
    SetComboTextStarred(grade, bar.grade == kSpotValueDiffers ? QString() : bar.GetGradeText());
    SetComboTextStarred(size, NumberText(bar.diameter));
}

/// A changed diameter goes through the bar-size rules of `kind`; an empty list leaves the bar.
void ReadBar(UcBarSize& bar, const QComboBox* grade, const QComboBox* size, int kind)
{
    // Blank lists are skipped, so a bar whose values differ keeps them until the user picks
    // something. The grade is stored first, so AssignGrade already finds the picked grade in the
    // bar.
    if (const QString text = GetComboTextUnstarred(grade); !text.isEmpty())
        bar.grade = ParseSteelGrade(text);
    // Only a real change of diameter runs AssignGrade; reading the controls again with the same
    // size leaves the bar as it is. The remainder drops the hundreds of the layer kind, so 203
    // would give 3.
    if (const QString text = GetComboTextUnstarred(size); !text.isEmpty() && text.toInt() != bar.diameter)
        bar.AssignGrade(text.toInt(), static_cast<MemberKind>(kind % 100));
}

QStringList SpacingTexts()
{
    QStringList texts;
    for (int spacing : Steps(50, 500, 50))
        texts << QString::number(spacing);
    return texts;
}

/// A mark that differs from `shown` but for case and a leading "*".
bool IsOtherMark(const QString& mark, const QString& shown)
{
    // Compares the marks without the star, so "*W1" and "w1" count as the same mark and the stored
    // text, star included, is not overwritten.
    const auto bare = [](QString text) { return text.startsWith(kStar) ? text.mid(1) : text; };
    return bare(mark).compare(bare(shown), Qt::CaseInsensitive) != 0;
}

// Marks from all floors are gathered, so one that occurs on several floors is reduced to a single
// entry. Without current settings the list is empty.
QStringList WallTypeMarks()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    QStringList marks = settings ? GetSchedules(*settings).walls.CollectMarks(kAllFloors) : QStringList();
    marks.sort();
    marks.removeDuplicates();
    return marks;
}

} // namespace

// The order in the body matters. SetSettingsFile comes before SetDefaults, which loads from that
// path and tag, and the two shape boxes stay null until BuildLayout creates them. The lists are
// filled later, in InitControls.
CShopWallVBarDlg::CShopWallVBarDlg(UcCadLink& link, QWidget* parent)
    : WallBarDialog(u"벽체 수직근"_qs, kDialogId, link, parent), markList_(MakeList("markList")),
      basementCheck_(MakeCheck("basementCheck", u"지하합벽"_qs)),
      singleWallCheck_(MakeCheck("singleWallCheck", u"싱글벽체"_qs)),
      swapCheck_(MakeCheck("swapCheck", u"내/외반전"_qs)),
      sameCheck_(MakeCheck("sameCheck", u"내/외동일"_qs)), outerRowLabel_(MakeLabel("outerRowLabel")),
      innerRowLabel_(MakeLabel("innerRowLabel")), outerGradeList_(MakeList("outerGradeList")),
      outerSizeList_(MakeList("outerSizeList")), outerAltGradeList_(MakeList("outerAltGradeList")),
      outerAltSizeList_(MakeList("outerAltSizeList")), outerAltCheck_(MakeCheck("outerAltCheck", {})),
      innerAltCheck_(MakeCheck("innerAltCheck", {})), outerSpacingLabel_(MakeLabel("outerSpacingLabel")),
      innerSpacingLabel_(MakeLabel("innerSpacingLabel")),
      outerSpacingList_(Editable(MakeList("outerSpacingList"))),
      outerCountEdit_(MakeEdit("outerCountEdit", 5)), gapBeforeEdit_(MakeEdit("gapBeforeEdit", 5)),
      gapAfterEdit_(MakeEdit("gapAfterEdit", 5)),
      fixBeforeCheck_(MakeCheck("fixBeforeCheck", LabelText("Fix"))),
      fixAfterCheck_(MakeCheck("fixAfterCheck", LabelText("Fix"))),
      outerFace_(MakeRadio("outerFace", kOuterText)), innerFace_(MakeRadio("innerFace", kInnerText)),
      mainLayer_(MakeRadio("mainLayer", u"1단"_qs)), altLayer_(MakeRadio("altLayer", u"2단"_qs)),
      aEdit_(MakeEdit("aEdit", 5)), bEdit_(MakeEdit("bEdit", 5)), aLabel_(MakeLabel("aLabel", u"A :"_qs)),
      bLabel_(MakeLabel("bLabel", u"B :"_qs)), legsPicture_(MakePicture("legsPicture")), lengthsBox_(nullptr),
      legsBox_(nullptr), splitTagsCheck_(MakeCheck("splitTagsCheck", u"태그 상/하 분리"_qs)),
      countWithAddedCheck_(MakeCheck("countWithAddedCheck", u"개수배근시 보강근 포함해서 개수산정"_qs)),
      splitButton_(MakeButton("splitButton", u"2개로 분할하기"_qs)),
      extendButton_(MakeButton("extendButton", u"끝단부 연장하기"_qs))
{
    setObjectName(u"wallVBarDialog"_qs);
    wall_.cadLink = &link;
    SetSettingsFile(kWallVBarSettingsName, kWallVBarSettingsTag);
    SetDefaults();
    ConnectOwnControls();
    BuildLayout();
}

// Removes the preview that is still in the drawing. A final RedrawPreview resets markerHandle, so
// a finished drawing is not erased here.
CShopWallVBarDlg::~CShopWallVBarDlg()
{
    ErasePreview(wall_.markerHandle);
}

// Starts from the saved settings, or from built-in values if they cannot be loaded, and then moves
// the wall to the building's current floor. It touches only wall_ and the members beside it, so it
// can run before the layout exists.
void CShopWallVBarDlg::SetDefaults()
{
    if (!wall_.LoadSettings(GetSettingsPath(), GetSettingsTag())) {
        wall_.SetDefaults();
        wall_.mark = kDefaultMark;
        if (const BuildingView* building = GetCurrentBuildingView()) {
            const StdSettingsDB& settings = building->GetSettings();
            // Fits the built-in bar sizes to the building's own settings. Without a building they
            // stay as wall_.SetDefaults left them.
            for (UcBarSize* bar : {&wall_.bar, &wall_.altBar, &wall_.outerBar, &wall_.outerAltBar})
                settings.NormalizeBarSize(*bar, MemberKind::Any, 0);
        }
        // A negative diameter keeps the size while the bar is off: 13 becomes -13, and -13 stays
        // -13.
        wall_.altBar.diameter = -std::abs(wall_.altBar.diameter);
    }
    floorChanged_ = 0;
    if (const BuildingView* building = GetCurrentBuildingView();
        building && building->GetCurrentFloorNo() != wall_.floor) {
        // The floor is stored first because the Fck lookup takes it from wall_, and SetFloorData
        // runs once both are set.
        wall_.floor = building->GetCurrentFloorNo();
        wall_.fck = GetWallShopSettings().GetFck(wall_.floor, MemberKind::Wall);
        wall_.SetFloorData();
        floorChanged_ = 1;
    }
    // Runs even if the floor did not change, because loaded settings may hold shapes that belong
    // to another floor.
    wall_.AdjustShapesForFloor();
    // The dialog opens on the inner face's main bar, which is layer 0.
    face_ = 0;
    layer_ = 0;
    wall_.side = -1;
}

// Numbers the bars 0 inner main, 1 inner alternate, 2 outer main and 3 outer alternate. If the
// alternate bar of the chosen face is off, its main bar is used: face_ 1 and layer_ 1 give 3 with
// the outer alternate on, otherwise 2. Other methods rely on odd numbers being alternates.
int CShopWallVBarDlg::CurrentBarIndex() const
{
    if (face_ == 0)
        return layer_ == 1 && wall_.IsAltBarOn() ? 1 : 0;
    return 2 + (layer_ == 1 && wall_.IsOuterAltBarOn() ? 1 : 0);
}

// Uses clicked and activated, which Qt sends for user actions and not for setChecked or
// setCurrentIndex. UpdateControls can therefore refill the controls without starting these
// handlers again.
void CShopWallVBarDlg::ConnectOwnControls()
{
    // These boxes go through AddOption instead of a handler of their own; OnOwnOption holds what
    // is special about each.
    for (QWidget* option : std::initializer_list<QWidget*>{basementCheck_, outerAltCheck_, innerAltCheck_,
                                                           fixBeforeCheck_, fixAfterCheck_})
        AddOption(option);
    connect(singleWallCheck_, &QCheckBox::clicked, this, [this] { OnSingleWallToggled(); });
    connect(sameCheck_, &QCheckBox::clicked, this, [this] { OnSameFacesToggled(); });
    connect(swapCheck_, &QCheckBox::clicked, this, [this] { OnSwapFacesToggled(); });
    connect(splitTagsCheck_, &QCheckBox::clicked, this, [this] { OnSplitTagsToggled(); });
    connect(countWithAddedCheck_, &QCheckBox::clicked, this, [this] { OnCountWithAddedToggled(); });
    for (QRadioButton* radio : {outerFace_, innerFace_, mainLayer_, altLayer_})
        connect(radio, &QRadioButton::clicked, this, [this] { OnShownBarChanged(); });
    connect(outerGradeList_, &QComboBox::activated, this, [this] { OnOuterBarSizeChanged(false); });
    connect(outerSizeList_, &QComboBox::activated, this, [this] { OnOuterBarSizeChanged(false); });
    connect(outerAltGradeList_, &QComboBox::activated, this, [this] { OnOuterBarSizeChanged(true); });
    connect(outerAltSizeList_, &QComboBox::activated, this, [this] { OnOuterBarSizeChanged(true); });
    for (QComboBox* list : {outerSpacingList_, markList_})
        connect(list, &QComboBox::activated, this, [this, list] { OnComboChanged(list); });
    // The spacing list is editable, so typed text has to be watched as well as a pick from the
    // list.
    WatchTyping(outerSpacingList_);
    for (QLineEdit* edit : {outerCountEdit_, gapBeforeEdit_, gapAfterEdit_, aEdit_, bEdit_})
        WatchTyping(edit);
    connect(splitButton_, &QPushButton::clicked, this, [this] { OnSplitInTwo(); });
    connect(extendButton_, &QPushButton::clicked, this, [this] { OnExtendEnds(); });
}

// Places the controls shared with the base dialog, taken from Controls(), beside this dialog's
// own. Both option pages must exist before InitControls, which hands them to InitSharedControls.
void CShopWallVBarDlg::BuildLayout()
{
    const WallBarControls& c = Controls();
    // The outer face's spacing and count hold what the shared ones hold; its gaps keep their sign for
    // "Fix", and its legs run either way.
    outerSpacingList_->setAccessibleName(u"배근간격"_qs);
    MarkNumberField(outerSpacingList_, Whole(number_rules::kNotNegative));
    MarkNumberField(outerCountEdit_, number_rules::kCount);
    MarkNumberField(gapBeforeEdit_, Whole(number_rules::kNotNegative));
    MarkNumberField(gapAfterEdit_, Whole(number_rules::kNotNegative));
    MarkNumberField(aEdit_, Whole(number_rules::kLevel));
    MarkNumberField(bEdit_, Whole(number_rules::kLevel));
    QWidget* barPanel = Panel(Column({
        Form({{u"층 : "_qs, c.floorList, u"Fck :"_qs, c.fckList, u"(MPa)"_qs},
              {c.storeyLabel, c.storeyEdit, u"부재명 : "_qs, c.markEdit, markList_, c.memberDbCheck}}),
        Row({basementCheck_, singleWallCheck_, swapCheck_, sameCheck_, Stretch()}),
        Group(u"철근"_qs, Form({{Stretch(), u"강종1"_qs, u"규격1"_qs, Stretch(), u"강종2"_qs, u"규격2"_qs},
                                {outerRowLabel_, outerGradeList_, outerSizeList_, outerAltCheck_,
                                 outerAltGradeList_, outerAltSizeList_},
                                {innerRowLabel_, c.gradeList, c.sizeList, innerAltCheck_, c.altGradeList,
                                 c.altSizeList}})),
        Group(u"배근간격 (S): "_qs, Form({{outerSpacingLabel_, outerSpacingList_, outerCountEdit_},
                                          {innerSpacingLabel_, c.spacingList, c.countEdit},
                                          {c.countCheck}})),
        Group(u"단부이격 / 보강이격"_qs, Form({{u"L :"_qs, c.gapStartEdit, gapBeforeEdit_, fixBeforeCheck_},
                                               {u"R :"_qs, c.gapEndEdit, gapAfterEdit_, fixAfterCheck_},
                                               {u"피복 :"_qs, c.coverList}})),
        c.layoutPicture,
    }));
    // This box and legsBox_ sit one above the other in the shape group; UpdateOptionPage shows one
    // of them, depending on the shape type.
    lengthsBox_ = Panel(
        Form({{u"TD :"_qs, c.tdEdit, u"BD :"_qs, c.bdEdit}, {u"SL :"_qs, c.slEdit, u"SD :"_qs, c.sdEdit}}));
    legsBox_ = Panel(Row({Form({{aLabel_, aEdit_}, {bLabel_, bEdit_}}), legsPicture_}));
    firstPage_ = Panel(Column({
        Row({outerFace_, innerFace_, Stretch(), mainLayer_, altLayer_}),
        Group(u"형상"_qs, Row({c.shapeButton, Column({Form({{u"TL :"_qs, c.tlEdit, u"BL :"_qs, c.blEdit}}),
                                                      lengthsBox_, legsBox_})})),
        Row({c.beamDepthCheck, c.depthCheck, c.bentButton, Stretch()}),
        Group(u"이음"_qs, Form({{c.couplerCheck, c.weldCheck, c.endBendCheck},
                                {u"시점 :"_qs, c.startCoupler},
                                {u"끝점 :"_qs, c.endCoupler}})),
        Group(u"이음길이 추가"_qs, Form({{u"TL +="_qs, c.lapAddList}, {c.adjustCheck, c.adjustList}})),
        Stretch(),
    }));
    secondPage_ = Panel(Column({
        Form({{u"도면축척"_qs, c.scaleList}}),
        Group(u"점철근"_qs, Form({{u"점크기 :"_qs, c.dotSizeList}, {c.altColorCheck, c.altColorButton}})),
        Group(u"태그"_qs, Form({{c.tagMarkCheck, c.shortTagCheck},
                                {c.tagShapeCheck, c.tagNameCheck},
                                {splitTagsCheck_, c.tagGroupCheck},
                                {c.reorderButton}})),
        countWithAddedCheck_,
        Row({splitButton_, extendButton_, Stretch()}),
        Stretch(),
    }));
    SetContent(Row({Column({barPanel, Stretch()}), Column({c.tabs, firstPage_, secondPage_, Stretch()})}));
}

// Fills the lists and sets what stays fixed while the dialog is open. The values themselves are
// shown by UpdateControls.
void CShopWallVBarDlg::InitControls()
{
    WallBarControls& c = Ui();
    InitSharedControls(firstPage_, secondPage_);
    const QStringList grades = GetSteelGradeList(MemberKind::Wall, true, false);
    const QStringList sizes = GetBarSizeList(MemberKind::Wall, false);
    outerGradeList_->addItems(grades);
    outerAltGradeList_->addItems(grades);
    outerSizeList_->addItems(sizes);
    outerAltSizeList_->addItems(sizes);
    c.spacingList->addItems(SpacingTexts());
    outerSpacingList_->addItems(SpacingTexts());
    // The item's data carries the number and its text is only for display: "Auto" stores 0, and
    // the entry "5" stores 5.
    c.dotSizeList->addItem(kAutoDotSize, 0);
    for (int size : Steps(5, 50, 5))
        c.dotSizeList->addItem(QString::number(size), size);
    markList_->addItems(WallTypeMarks());
    c.layoutPicture->setPixmap(DrawWallVBarLayoutPicture(kLayoutPictureSize));
    legsPicture_->setPixmap(DrawLegsPicture(kLegsPictureSize));
    // The edit mode is read once here, so these three buttons are not enabled again by
    // UpdateControls.
    c.reorderButton->setEnabled(IsSingleDrawing());
    splitButton_->setEnabled(GetEditMode() == 1);
    extendButton_->setEnabled(GetEditMode() == 1);
    // The row labels were created without text and get their first words here.
    UpdateSideLabels();
    ShowBarPicture();
}

// Swapping the faces changes only the words. The members named outer still serve layers 2 and 3,
// whichever word stands beside them.
void CShopWallVBarDlg::UpdateSideLabels()
{
    const QString outer = wall_.swapFaces == 1 ? kInnerText : kOuterText;
    const QString inner = wall_.swapFaces == 1 ? kOuterText : kInnerText;
    for (QLabel* label : {outerRowLabel_, outerSpacingLabel_})
        label->setText(outer + u" :"_qs);
    for (QLabel* label : {innerRowLabel_, innerSpacingLabel_})
        label->setText(inner + u" :"_qs);
    outerFace_->setText(outer);
    innerFace_->setText(inner);
}

// Shows the free text field for an unlinked wall and the list of schedule marks for a linked one,
// so that a linked mark can only be picked.
void CShopWallVBarDlg::UpdateMarkControls()
{
    const WallBarControls& c = Controls();
    const bool linked = IsLinked();
    c.markEdit->setVisible(!linked);
    markList_->setVisible(linked);
    // If the edited groups differ in building or mark, the list is locked, since one pick could
    // not stand for all of them.
    markList_->setEnabled(wall_.scheduleBuildingId != kSpotValueDiffers &&
                          wall_.mark != NumberText(kSpotValueDiffers));
    SetComboTextStarred(markList_, wall_.mark.startsWith(kStar) ? wall_.mark.mid(1) : wall_.mark);
    ShowTristate(c.memberDbCheck, wall_.scheduleBuildingId, linked);
    // For a new drawing the wall can be linked only if the schedule knows its present mark. In
    // other modes the enabled state is left as it was.
    if (GetEditMode() == kNewDrawingMode) {
        const StdSettingsDB* settings = GetCurrentSettings();
        c.memberDbCheck->setEnabled(settings &&
                                    GetSchedules(*settings).walls.FindMark(wall_.mark) != nullptr);
    }
}

// Shows the four bars by three rules: linked bars are read-only, an alternate bar that is off is
// blank, and the outer face is blank while both faces are alike.
void CShopWallVBarDlg::UpdateBarRows()
{
    const WallBarControls& c = Controls();
    const bool linked = IsLinked();
    const bool same = IsSameFaces();
    const bool counting = wall_.byCount == 1;
    // While linked the member list gives the bars: they show, but cannot be changed.
    ShowBar(wall_.bar, c.gradeList, c.sizeList, true, !linked);
    ShowBar(wall_.altBar, c.altGradeList, c.altSizeList, wall_.IsAltBarOn(), !linked);
    ShowTristate(innerAltCheck_, wall_.altBar.diameter, wall_.IsAltBarOn());
    // A wall laid by count has no alternate bars. ReadAltSwitches keeps the same rule when it
    // reads the box.
    innerAltCheck_->setEnabled(!counting && !linked);
    // The outer face drawn as the inner one shows blank.
    ShowBar(wall_.outerBar, outerGradeList_, outerSizeList_, !same, !linked);
    ShowBar(wall_.outerAltBar, outerAltGradeList_, outerAltSizeList_, wall_.IsOuterAltBarOn() && !same,
            !linked);
    ShowTristate(outerAltCheck_, wall_.outerAltBar.diameter, wall_.IsOuterAltBarOn() && !same);
    outerAltCheck_->setEnabled(!same && !counting && !linked);
}

// Spacing and count take the same place, and only the one in force is visible. Both are filled, so
// switching the mode finds the other value ready.
void CShopWallVBarDlg::UpdateSpacingRows()
{
    const WallBarControls& c = Controls();
    const bool counting = wall_.byCount == 1;
    const bool same = IsSameFaces();
    c.spacingList->setVisible(!counting);
    outerSpacingList_->setVisible(!counting);
    c.countEdit->setVisible(counting);
    outerCountEdit_->setVisible(counting);
    c.spacingList->setEnabled(!IsLinked());
    outerSpacingList_->setEnabled(!same && !IsLinked());
    c.spacingList->setEditText(NumberText(wall_.spacing));
    // Blank while the faces are alike, because the outer values in wall_ may be old. ReadBars
    // skips them in that state.
    outerSpacingList_->setEditText(same ? QString() : NumberText(wall_.outerSpacing));
    c.countEdit->setText(NumberText(wall_.barCount));
    outerCountEdit_->setText(same ? QString() : NumberText(wall_.outerBarCount));
    outerCountEdit_->setEnabled(!same);
    ShowTristate(c.countCheck, wall_.byCount, counting);
    // Counting needs the crossing groups at the wall's ends only.
    const int groups = wall_.crossingDots.GetCount();
    // With a group at both ends atEnds is 2: two crossing groups still allow counting, while a
    // third must stand inside the wall and blocks it. A wall that is already counting keeps the
    // box enabled, so the user can always go back to spacing unless the wall is linked.
    const int atEnds = (wall_.startHasGroup ? 1 : 0) + (wall_.endHasGroup ? 1 : 0);
    c.countCheck->setEnabled(!IsLinked() && (counting || groups <= atEnds));
}

// The start and end fields show the distance to the group at that end, or the plain end gap if
// there is none. ReadGaps makes the same choice, so a number goes back to the value it came from;
// the two must change together.
void CShopWallVBarDlg::UpdateGapControls()
{
    const WallBarControls& c = Controls();
    const bool several = GetEditMode() >= 2;
    if (several) {
        c.gapStartEdit->clear();
        c.gapEndEdit->clear();
    } else {
        c.gapStartEdit->setText(NumberText(wall_.startHasGroup ? wall_.startGroupGap : wall_.endGapStart));
        c.gapEndEdit->setText(NumberText(wall_.endHasGroup ? wall_.endGroupGap : wall_.endGapEnd));
    }
    // The sign of a gap stores "Fix", so only the size is shown: -50 appears as 50 with the box
    // ticked. Differing values show blank.
    const auto absolute = [](int value) {
        return value == kSpotValueDiffers ? QString() : QString::number(std::abs(value));
    };
    gapBeforeEdit_->setText(absolute(wall_.gapBeforeGroup));
    gapAfterEdit_->setText(absolute(wall_.gapAfterGroup));
    const int groups = wall_.crossingDots.GetCount();
    const int atEnds = (wall_.startHasGroup ? 1 : 0) + (wall_.endHasGroup ? 1 : 0);
    // True if at least one crossing group stands between the ends; with 1 group in all and that
    // one at the start, it is false.
    const bool inner = groups > atEnds;
    gapBeforeEdit_->setEnabled(inner && !several);
    gapAfterEdit_->setEnabled(inner && !several);
    ShowTristate(fixBeforeCheck_, wall_.gapBeforeGroup, wall_.gapBeforeGroup < 0);
    ShowTristate(fixAfterCheck_, wall_.gapAfterGroup, wall_.gapAfterGroup < 0);
    // "Fix" needs less than the distance field does: a group at that end is enough, even without
    // one inside the wall.
    fixBeforeCheck_->setEnabled((inner || wall_.startHasGroup) && !several);
    fixAfterCheck_->setEnabled((inner || wall_.endHasGroup) && !several);
    c.coverList->setEditText(NumberText(wall_.cover));
}

// Shows the shape of the bar chosen by CurrentBarIndex, so face_ and layer_ must be right before
// this runs.
void CShopWallVBarDlg::UpdateShapeControls()
{
    const int layer = CurrentBarIndex();
    const SpotShape& shape = *wall_.GetShape(layer);
    const UcBarSize bar = wall_.GetBarSize(layer);
    const int type = shape.type;
    // If the type, grade or size differs between the edited groups, no single set of lengths fits,
    // so the list of length fields stays empty and the legs are locked.
    const bool known =
        type != kSpotValueDiffers && bar.grade != kSpotValueDiffers && bar.diameter != kSpotValueDiffers;
    std::vector<QLineEdit*> shown;
    if (known) {
        shown = ShapeLengthEdits(type);
    }
    ShowShapeLengths(shown);
    // A and B are not values of their own: for leg shapes they are the td and bd of the shape, and
    // ReadShape writes them back there.
    const bool legs = IsLegsType(type);
    aEdit_->setText(legs ? NumberText(shape.td) : QString());
    bEdit_->setText(legs ? NumberText(shape.bd) : QString());
    aEdit_->setEnabled(legs && known);
    bEdit_->setEnabled(legs && known);
    ShowDepthChecks(type);
    UpdateSplices();
}

// Decodes jointCode for the shown bar. A code of 0 means no splice, a positive one holds the two
// couplers, and kPressureWeldJoint stands for the weld.
void CShopWallVBarDlg::UpdateSplices()
{
    const WallBarControls& c = Controls();
    const SpotShape& shape = *wall_.GetShape(CurrentBarIndex());
    const bool splice = AllowsSplice(shape.type);
    const int joint = shape.jointCode;
    ShowTristate(c.couplerCheck, joint == kSpotValueDiffers ? joint : 0, joint > 0);
    ShowTristate(c.weldCheck, joint == kSpotValueDiffers ? joint : 0, joint == kPressureWeldJoint);
    c.couplerCheck->setEnabled(splice);
    c.weldCheck->setEnabled(splice);
    const bool couplers = joint > 0;
    c.startCoupler->setEnabled(couplers);
    c.endCoupler->setEnabled(couplers);
    // The tens digit is the start coupler and the units digit the end one: 32 gives 3 and 2, and
    // 92 gives a blank start list and 2 at the end.
    const int tens = couplers ? joint / 10 % 10 : kNoCouplerDigit;
    const int units = couplers ? joint % 10 : kNoCouplerDigit;
    c.startCoupler->setCurrentIndex(tens == kNoCouplerDigit ? -1 : tens);
    c.endCoupler->setCurrentIndex(units == kNoCouplerDigit ? -1 : units);
    ShowTristate(c.endBendCheck, wall_.endBend, wall_.endBend != 0);
    // An end bend and a splice exclude each other; ReadSplices clears the bend when a splice is
    // chosen.
    c.endBendCheck->setEnabled(joint == 0);
}

// Shows all of wall_ in the controls. It belongs after every change to wall_ made in code, since
// the next ReadControls would otherwise put the old text of the controls back over the new values.
void CShopWallVBarDlg::UpdateControls()
{
    // Handlers that ask IsReady, such as OnOuterBarSizeChanged, do nothing until the state is set
    // back to Ready at the end.
    SetEditState(WallEditState::Filling);
    const WallBarControls& c = Controls();
    ShowFloor();
    c.floorList->setEnabled(GetEditMode() < 2);
    UpdateMarkControls();
    const bool same = IsSameFaces();
    const bool single = wall_.singleWall == 1;
    ShowTristate(basementCheck_, wall_.memberKind, wall_.memberKind == kBasementWallKind);
    // ReadControls reads this box only while it is visible, so hiding it also keeps the stored
    // kind.
    basementCheck_->setVisible(!same && !single);
    ShowTristate(singleWallCheck_, wall_.singleWall, single);
    singleWallCheck_->setVisible(same);
    singleWallCheck_->setEnabled(GetEditMode() <= 1 && !IsLinked());
    ShowTristate(swapCheck_, wall_.swapFaces, wall_.swapFaces == 1);
    swapCheck_->setVisible(!same);
    ShowTristate(sameCheck_, wall_.sameFaces, same);
    // A single wall has equal faces by rule, see OnSingleWallToggled, so the choice is locked
    // until that box is cleared.
    sameCheck_->setEnabled(!single);
    UpdateBarRows();
    UpdateSpacingRows();
    UpdateGapControls();
    outerFace_->setEnabled(!same);
    innerFace_->setEnabled(!same);
    (face_ == 1 ? outerFace_ : innerFace_)->setChecked(true);
    // Tests the alternate bar of the face on view, not just either face, because the layer buttons
    // act within that face.
    const bool faceAlt = face_ == 0 ? wall_.IsAltBarOn() : wall_.IsOuterAltBarOn();
    altLayer_->setEnabled(faceAlt);
    (CurrentBarIndex() % 2 == 1 ? altLayer_ : mainLayer_)->setChecked(true);
    UpdateShapeControls();
    c.lapAddList->setEditText(NumberText(wall_.lapAdd));
    ShowTristate(c.adjustCheck, wall_.shortBarAdjust, wall_.shortBarAdjust > 0);
    c.adjustList->setEnabled(wall_.shortBarAdjust > 0);
    // A step that is not in the list gives index -1 and so an empty selection.
    if (wall_.shortBarAdjust > 0)
        c.adjustList->setCurrentIndex(c.adjustList->findText(QString::number(wall_.shortBarAdjust)));
    ShowTagOptions();
    // The alternate colour serves either face's alternate bars.
    const bool anyAlt = wall_.IsAltBarOn() || wall_.IsOuterAltBarOn();
    c.altColorCheck->setEnabled(anyAlt);
    c.altColorButton->setEnabled(anyAlt && wall_.altColor > 0);
    // The box is the reverse of the stored flag: ticked means sharedTag is 0.
    ShowTristate(splitTagsCheck_, wall_.sharedTag, wall_.sharedTag == 0);
    splitTagsCheck_->setEnabled(same && GetEditMode() <= 1);
    ShowTristate(countWithAddedCheck_, wall_.countWithAddedBars, wall_.countWithAddedBars != 0);
    countWithAddedCheck_->setEnabled(IsLinked());
    SetEditState(WallEditState::Ready);
}

// Adds the choice between lengths and legs to the base class's work. The base runs first, so that
// hiding the two depth boxes for leg shapes has the last word.
void CShopWallVBarDlg::UpdateOptionPage()
{
    WallBarDialog::UpdateOptionPage();
    // The boxes handled below all sit on the first page, so there is nothing to arrange while the
    // other page is open.
    if (!IsFirstPageShown())
        return;
    const bool legs = IsLegsType(CurrentShape().type);
    lengthsBox_->setVisible(!legs);
    legsBox_->setVisible(legs);
    if (legs) {
        Controls().beamDepthCheck->setVisible(false);
        Controls().depthCheck->setVisible(false);
    }
}

// Shows how many bars the spacing produced. In counting mode the same field is the user's input
// and is left alone.
void CShopWallVBarDlg::ShowLaidCount()
{
    if (wall_.byCount != 1)
        Controls().countEdit->setText(NumberText(wall_.barCount));
}

// Reads the field of the mode in force before a click on the count box changes that mode, so the
// number on view goes to the value it was typed for. If the mode differs between groups, neither
// field is read.
void CShopWallVBarDlg::ReadSpacing(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    if (wall_.byCount == 1) {
        if (const auto count = FieldNumber(c.countEdit))
            wall_.barCount = *count;
    } else if (wall_.byCount == 0) {
        if (const auto spacing = FieldNumber(c.spacingList))
            wall_.spacing = *spacing;
    }
    if (wall_.spacing == 0)
        wall_.spacing = kDefaultSpacing;
    // The mode changes only when the count box itself was clicked; other reads leave it alone.
    if (clicked == c.countCheck && !IsMixed(c.countCheck)) {
        wall_.byCount = c.countCheck->isChecked() ? 1 : 0;
        if (wall_.byCount == 1 && wall_.barCount == 0)
            wall_.barCount = kDefaultCount;
    }
}

// Mirrors UpdateGapControls, including the choice between group gap and end gap at each end.
void CShopWallVBarDlg::ReadGaps()
{
    const WallBarControls& c = Controls();
    if (const auto gap = FieldNumber(c.gapStartEdit))
        (wall_.startHasGroup ? wall_.startGroupGap : wall_.endGapStart) = *gap;
    if (const auto gap = FieldNumber(c.gapEndEdit))
        (wall_.endHasGroup ? wall_.endGroupGap : wall_.endGapEnd) = *gap;
    const auto read = [](const QLineEdit* edit, const QCheckBox* fix, int& gap) {
        // The typed number has no sign, so the stored one is kept: with -50 stored, typing 80
        // gives -80.
        if (const auto typed = FieldNumber(edit))
            gap = gap < 0 ? -std::abs(*typed) : std::abs(*typed);
        if (gap == kSpotValueDiffers || IsMixed(fix))
            return;
        // The box then decides the sign, so clearing "Fix" turns that -80 into 80. A mixed box or
        // a differing gap returned earlier and keeps what it has.
        gap = fix->isChecked() ? -std::abs(gap) : std::abs(gap);
    };
    read(gapBeforeEdit_, fixBeforeCheck_, wall_.gapBeforeGroup);
    read(gapAfterEdit_, fixAfterCheck_, wall_.gapAfterGroup);
}

// Takes grades, sizes and the outer face's spacing and count. The number given to GetLayerKind is
// the layer number of CurrentBarIndex, so each bar is read under the rules of its own layer.
void CShopWallVBarDlg::ReadBars()
{
    const WallBarControls& c = Controls();
    ReadBar(wall_.bar, c.gradeList, c.sizeList, wall_.GetLayerKind(0));
    // An alternate bar that is off is not read, which keeps its negative diameter as the
    // remembered size.
    if (wall_.IsAltBarOn())
        ReadBar(wall_.altBar, c.altGradeList, c.altSizeList, wall_.GetLayerKind(1));
    // While the faces are alike the outer fields are blank, and the stored outer values are left
    // as they are.
    if (wall_.sameFaces == 1)
        return;
    ReadBar(wall_.outerBar, outerGradeList_, outerSizeList_, wall_.GetLayerKind(2));
    if (wall_.IsOuterAltBarOn())
        ReadBar(wall_.outerAltBar, outerAltGradeList_, outerAltSizeList_, wall_.GetLayerKind(3));
    if (wall_.byCount == 0) {
        if (const auto spacing = FieldNumber(outerSpacingList_))
            wall_.outerSpacing = *spacing;
    }
    if (const auto count = FieldNumber(outerCountEdit_))
        wall_.outerBarCount = *count;
}

// Resets both layers of a face after its alternate bar was switched. Face 0 covers layers 0 and 1,
// face 1 layers 2 and 3.
void CShopWallVBarDlg::ResetFaceAfterSwitch(int face)
{
    const int main = 2 * face;
    // Copied before the loop, because the first pass overwrites the main layer's type. Both layers
    // are then reset with the type the main bar had.
    const int type = wall_.GetShape(main)->type;
    for (int layer : {main, main + 1}) {
        wall_.GetShape(layer)->type = kRefreshShapeType;
        wall_.ResetShape(layer, type, wall_.GetLayerKind(layer));
    }
}

// Compares each box with the state in wall_ and acts only on a difference, so an ordinary read
// does not reset shapes the user has edited.
void CShopWallVBarDlg::ReadAltSwitches()
{
    const auto normalised = [](UcBarSize& bar, int kind) {
        GetWallShopSettings().NormalizeBarSize(bar, static_cast<MemberKind>(kind % 100), 0);
    };
    if (!IsMixed(innerAltCheck_) && innerAltCheck_->isChecked() != wall_.IsAltBarOn()) {
        // A tick has no effect while the wall is laid by count, where alternate bars are not used.
        wall_.SetAltBarOn(innerAltCheck_->isChecked() && wall_.byCount != 1);
        if (wall_.IsAltBarOn())
            normalised(wall_.altBar, wall_.GetLayerKind(1));
        // With equal faces the outer alternate bar follows the inner one, since its own box is
        // disabled.
        if (wall_.sameFaces == 1)
            wall_.SetOuterAltBarOn(wall_.IsAltBarOn());
        ResetFaceAfterSwitch(0);
    }
    // Needs faces that are surely separate; if this differs between groups, the outer box is
    // ignored.
    if (wall_.sameFaces == 0 && !IsMixed(outerAltCheck_) &&
        outerAltCheck_->isChecked() != wall_.IsOuterAltBarOn()) {
        wall_.SetOuterAltBarOn(outerAltCheck_->isChecked() && wall_.byCount != 1);
        if (wall_.IsOuterAltBarOn())
            normalised(wall_.outerAltBar, wall_.GetLayerKind(3));
        ResetFaceAfterSwitch(1);
    }
}

// Ends the link to the schedule. The box has to be cleared too: ReadControls reads it after
// ReadMark and would otherwise link the wall again.
void CShopWallVBarDlg::TellMemberNotFound()
{
    ShowMessageByCode(this, kMemberNotFoundNotice, wall_.mark, wall_.floor);
    wall_.scheduleBuildingId = 0;
    Ui().memberDbCheck->setChecked(false);
}

// Reads the typed mark of an unlinked wall, or the picked mark of a linked one, which also loads
// that member. A mark that has not changed returns early, so the schedule is not loaded again on
// every read.
void CShopWallVBarDlg::ReadMark()
{
    const WallBarControls& c = Controls();
    if (!IsLinked()) {
        if (const QString typed = c.markEdit->text().trimmed(); IsOtherMark(typed, wall_.mark))
            wall_.mark = typed;
        return;
    }
    if (wall_.scheduleBuildingId == kSpotValueDiffers || markList_->currentIndex() < 0)
        return;
    if (!IsOtherMark(markList_->currentText(), wall_.mark))
        return;
    // Stored before the load, because LoadFromSchedule takes no mark and works from wall_.
    wall_.mark = markList_->currentText();
    if (wall_.LoadFromSchedule(true) == 0)
        TellMemberNotFound();
    ShowBarPicture();
    wall_.SubtractCrossingBarsFromCount();
}

// Stores the lengths on view in the current bar, then lets a new cover and the two depth boxes
// change the shapes. The cover is already in wall_, so the caller passes the old one to tell
// whether it changed.
void CShopWallVBarDlg::ReadShape(int oldCover)
{
    const WallBarControls& c = Controls();
    ReadShapeLengths();
    // Follows ReadShapeLengths on purpose: in the other order, the width still on view would
    // overwrite the one worked out here. All four layers are updated, not just the bar on view.
    if (wall_.cover != oldCover && wall_.cover != kSpotValueDiffers) {
        for (int layer = 0; layer < 4; ++layer) {
            if (SpotShape& shape = *wall_.GetShape(layer); IsWallWidthShapeType(shape.type))
                shape.sd = wall_.GetWallThickness(true);
        }
        // The edit shows the new width at once: the controls are read again when the focus leaves them,
        // after OK too, and the old width it still showed replaced the new one.
        if (c.sdEdit->isEnabled())
            c.sdEdit->setText(NumberText(CurrentShape().sd));
    }
    SpotShape& shape = CurrentShape();
    if (IsLegsType(shape.type)) {
        if (const auto a = FieldNumber(aEdit_))
            shape.td = *a;
        if (const auto b = FieldNumber(bEdit_))
            shape.bd = *b;
    }
    const int layer = CurrentBarIndex();
    // The type is taken once, so a single read makes at most one change: a shape just turned from
    // 1 into 18 is not examined again. The beam depth box pairs type 1 with 18 and the depth box
    // pairs 1 with 12; with both ticked, the beam depth wins.
    const int type = shape.type;
    if (c.beamDepthCheck->isChecked() && type == 1) {
        wall_.SetLayerShapeType(layer, 18);
        // The beam belongs to the floor above the wall. A depth of 0 or less is ignored, and td
        // stays as the type change left it.
        if (const int depth = GetWallShopSettings().GetBeamDepth(GetFloorAbove(wall_.floor)); depth > 0)
            CurrentShape().td = depth;
    } else if (!c.beamDepthCheck->isChecked() && type == 18) {
        wall_.SetLayerShapeType(layer, 1);
    } else if (c.depthCheck->isChecked() && type == 1) {
        wall_.SetLayerShapeType(layer, 12);
    } else if (!c.depthCheck->isChecked() && type == 12) {
        wall_.SetLayerShapeType(layer, 1);
    }
}

// Turns the coupler lists and the two splice boxes back into one jointCode; the clicked widget is
// needed only to settle a conflict between the boxes.
void CShopWallVBarDlg::ReadSplices(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    SpotShape& shape = CurrentShape();
    if (shape.jointCode > 0) {
        // A blank list keeps the stored digit, so 92 with the end list set to 3 becomes 93 and the
        // start still has no coupler.
        const int tens =
            c.startCoupler->currentIndex() >= 0 ? c.startCoupler->currentIndex() : shape.jointCode / 10 % 10;
        const int units =
            c.endCoupler->currentIndex() >= 0 ? c.endCoupler->currentIndex() : shape.jointCode % 10;
        shape.jointCode = tens * 10 + units;
    }
    const bool coupler = c.couplerCheck->checkState() == Qt::Checked;
    const bool weld = c.weldCheck->checkState() == Qt::Checked;
    const int coupled = wall_.floor == kFoundationFloor ? kFoundationCoupler : kDefaultCoupler;
    // Coupler and weld exclude each other. If both are ticked the one just clicked wins, and a
    // read without a clicked widget settles on the weld. A coupler already set keeps its digits,
    // and a mixed box leaves the code untouched.
    if (coupler && weld)
        shape.jointCode = clicked == c.couplerCheck ? coupled : kPressureWeldJoint;
    else if (coupler && (shape.jointCode <= 0 || shape.jointCode == kSpotValueDiffers))
        shape.jointCode = coupled;
    else if (weld)
        shape.jointCode = kPressureWeldJoint;
    else if (!IsMixed(c.couplerCheck) && !IsMixed(c.weldCheck))
        shape.jointCode = 0;
    // Overrides the end bend box, which ReadControls has already read by now.
    if (coupler || weld)
        wall_.endBend = 0;
}

// Takes the face and layer from the radio buttons and corrects pairs that do not exist at present.
void CShopWallVBarDlg::ReadShownBar()
{
    face_ = outerFace_->isChecked() ? 1 : 0;
    layer_ = altLayer_->isChecked() ? 1 : 0;
    // Falls back to the main bar if the face has no alternate one, for example after that bar was
    // just switched off.
    if (layer_ == 1 && !(face_ == 0 ? wall_.IsAltBarOn() : wall_.IsOuterAltBarOn()))
        layer_ = 0;
    // With equal faces, or an inner main bar shaped to run through the wall, only face 0 can be
    // shown.
    if (wall_.sameFaces == 1 || (wall_.sameFaces == 0 && IsThroughWallShapeType(wall_.shape.type)))
        face_ = 0;
}

// Copies all controls into wall_. Several steps depend on what earlier ones stored, so their order
// is part of the logic; differing values are kept wherever a field is blank or a box is mixed.
void CShopWallVBarDlg::ReadControls(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    ReadSpacing(clicked);
    ReadGaps();
    // Kept so that ReadShape can tell whether the cover changed and the widths must follow.
    const int oldCover = wall_.cover;
    if (const auto cover = FieldNumber(c.coverList))
        wall_.cover = *cover;
    // Comes before the alternate switches: a bar just ticked still has blank lists, and ReadBars
    // must see it as off.
    ReadBars();
    ReadAltSwitches();
    ReadCheck(swapCheck_, wall_.swapFaces);
    ReadCheck(sameCheck_, wall_.sameFaces);
    ReadNumber(c.storeyEdit, wall_.storeyHeight);
    if (c.floorList->currentIndex() >= 0)
        wall_.floor = c.floorList->currentData().toInt();
    if (const QString fck = GetComboTextUnstarred(c.fckList); !fck.isEmpty())
        wall_.fck = fck.toInt();
    // A hidden or mixed box says nothing, so the stored member kind stays.
    if (!IsMixed(basementCheck_) && basementCheck_->isVisible())
        wall_.memberKind = basementCheck_->isChecked() ? kBasementWallKind : kWallMemberKind;
    ReadMark();
    ReadCheck(c.endBendCheck, wall_.endBend);
    // Runs before ReadShownBar. After a click on a radio button the length fields still belong to
    // the previous bar, and face_ and layer_ must still point to it.
    ReadShape(oldCover);
    ReadShownBar();
    ReadSplices(clicked);
    ReadTagOptions();
    if (!IsMixed(splitTagsCheck_))
        wall_.sharedTag = splitTagsCheck_->isChecked() ? 0 : 1;
    ReadCheck(countWithAddedCheck_, wall_.countWithAddedBars);
    // Read after ReadMark, which may have cleared this box because the member was not found.
    if (!IsMixed(c.memberDbCheck)) {
        wall_.scheduleBuildingId = c.memberDbCheck->isChecked() ? CurrentBuildingId() : 0;
    }
    if (const auto lap = FieldNumber(c.lapAddList))
        wall_.lapAdd = *lap;
    if (!IsMixed(c.adjustCheck)) {
        wall_.shortBarAdjust = 0;
        if (c.adjustCheck->isChecked()) {
            // A ticked box with an empty or zero list takes the rounding step for vertical wall
            // bars, so a ticked box does not simply fall back to 0, which means off.
            wall_.shortBarAdjust = FieldNumber(c.adjustList).value_or(0);
            if (wall_.shortBarAdjust == 0)
                wall_.shortBarAdjust = GetWallShopSettings().GetRoundingStep(RoundingGroup::WallVertical);
        }
    }
}

// Resets the shapes of all four layers, for changes such as Fck or the member kind that bear on
// every bar and not only on the one shown.
void CShopWallVBarDlg::DeriveAllLayers()
{
    for (int layer = 0; layer < 4; ++layer)
        wall_.ResetShape(layer, kResetShapeType, wall_.GetLayerKind(layer));
}

// Holds what follows from a click on one option, after its value has reached wall_. Splice and
// "Fix" boxes are finished here; the others go on to the base class.
bool CShopWallVBarDlg::OnOwnOption(QWidget* option)
{
    const WallBarControls& c = Controls();
    if (option == outerAltCheck_ || option == innerAltCheck_) {
        wall_.tagLayoutMode = 0;
    } else if (option == c.couplerCheck || option == c.weldCheck) {
        wall_.ResetFaceShapes(CurrentBarIndex());
        return true;
    } else if (option == basementCheck_) {
        DeriveAllLayers();
    } else if (option == fixBeforeCheck_ || option == fixAfterCheck_) {
        // Judged by the stored sign, not by the box, so it relies on the gaps having been read
        // already.
        const bool fixed = option == fixBeforeCheck_ ? wall_.gapBeforeGroup < 0 : wall_.gapAfterGroup < 0;
        const bool other = option == fixBeforeCheck_ ? wall_.gapAfterGroup < 0 : wall_.gapBeforeGroup < 0;
        // The notice appears for the first fixed gap only; fixing the second while the first is
        // still fixed stays silent.
        if (fixed && !other)
            ShowWarning(this, kProgramCaption, kFixNotice);
        UpdateControls();
        // UpdateControls may have disabled the box just clicked, so it is enabled again afterwards
        // and the click can be undone.
        option->setEnabled(true);
        GiveFocusToCad(GetLink());
        return false;
    }
    return WallBarDialog::OnOwnOption(option);
}

// A linked wall takes the bars of the same mark on the new floor. A result of 0 means there is no
// such member, and the wall is then unlinked.
void CShopWallVBarDlg::OnOwnFloorChange()
{
    if (IsLinked() && !wall_.mark.isEmpty() && wall_.LoadFromSchedule(true) == 0) {
        ShowMessageByCode(this, kMemberNotFoundNotice, wall_.mark, wall_.floor);
        wall_.scheduleBuildingId = 0;
    }
    wall_.SubtractCrossingBarsFromCount();
    // Follows the load, so the shown face is reset with the new floor's bars.
    wall_.ResetFaceShapes(CurrentBarIndex());
}

void CShopWallVBarDlg::OnOwnFckChange()
{
    DeriveAllLayers();
}

// Handles the inner face, layers 0 and 1. A change to the main bar also refreshes the alternate
// one if it is on, while a change to the alternate bar leaves the main one alone.
void CShopWallVBarDlg::OnOwnBarSizeChange(bool second)
{
    if (!second)
        wall_.ResetShape(0, kRefreshShapeType, wall_.GetLayerKind(0));
    if (second || wall_.IsAltBarOn())
        wall_.ResetShape(1, kRefreshShapeType, wall_.GetLayerKind(1));
}

// Does for layers 2 and 3 what OnOwnBarSizeChange does for the inner face, but as a direct handler
// it also reads, updates and refreshes by itself.
void CShopWallVBarDlg::OnOuterBarSizeChanged(bool second)
{
    if (!IsReady())
        return;
    // The controls must be read before the resets, which work from the new size in wall_.
    ReadControls(nullptr);
    SetEditState(WallEditState::Filling);
    if (!second)
        wall_.ResetShape(2, kRefreshShapeType, wall_.GetLayerKind(2));
    if (second || wall_.IsOuterAltBarOn())
        wall_.ResetShape(3, kRefreshShapeType, wall_.GetLayerKind(3));
    UpdateControls();
    RequestRefresh();
}

// Links the wall to the schedule member with its mark. It returns false, with the link removed, if
// the member is not found.
bool CShopWallVBarDlg::TakeMemberData()
{
    // Without a single floor there is no one member to load, so the wall is left as it is.
    if (wall_.floor == kSpotValueDiffers)
        return true;
    const BuildingObject* building = GetCurrentBuilding();
    // Without a current building the id 1 is used, which still marks the wall as linked while
    // loading.
    wall_.scheduleBuildingId = building ? building->GetId(true) : 1;
    if (wall_.LoadFromSchedule(true) == 0) {
        wall_.scheduleBuildingId = 0;
        return false;
    }
    wall_.SubtractCrossingBarsFromCount();
    ShowBarPicture();
    return true;
}

// A single wall forces equal faces; clearing the box leaves them equal. On a linked wall the click
// changes nothing, and UpdateControls sets the box back.
void CShopWallVBarDlg::OnSingleWallToggled()
{
    if (!IsLinked()) {
        wall_.singleWall = singleWallCheck_->isChecked() ? 1 : 0;
        if (wall_.singleWall == 1)
            wall_.sameFaces = 1;
    }
    UpdateControls();
    RequestRefresh();
}

// Separating or joining the faces also decides the tag: equal faces share one, separate faces do
// not.
void CShopWallVBarDlg::OnSameFacesToggled()
{
    ReadControls(nullptr);
    wall_.sharedTag = wall_.sameFaces;
    // The outer fields were blank while the faces were equal, so the outer face starts with the
    // inner value of the mode in force: spacing 200 inside gives 200 outside.
    if (wall_.sameFaces == 0) {
        wall_.sharedTag = 0;
        if (wall_.byCount != 1)
            wall_.outerSpacing = wall_.spacing;
        else
            wall_.outerBarCount = wall_.barCount;
    }
    UpdateControls();
    RequestRefresh();
}

void CShopWallVBarDlg::OnSwapFacesToggled()
{
    ReadControls(nullptr);
    // Needs the new swapFaces, which ReadControls has just stored.
    wall_.SwapFaceSpecs();
    UpdateControls();
    ShowBarPicture();
    // UpdateControls does not write the face names, so they are changed separately.
    UpdateSideLabels();
    wall_.keepTagLayout = 0;
    RequestRefresh();
}

void CShopWallVBarDlg::OnSplitTagsToggled()
{
    ReadControls(nullptr);
    // Separate faces cannot share a tag, whatever the box says.
    if (wall_.sameFaces == 0)
        wall_.sharedTag = 0;
    UpdateControls();
    RequestRefresh();
}

// Changes how the count treats crossing bars: ticked, they are subtracted, and cleared, the count
// is taken from the schedule again.
void CShopWallVBarDlg::OnCountWithAddedToggled()
{
    ReadControls(nullptr);
    // Without crossing bars both ways give the same count, and with several groups no single count
    // could be adjusted.
    if (GetEditMode() < 2 && !wall_.crossingDots.IsEmpty()) {
        if (countWithAddedCheck_->isChecked())
            wall_.SubtractCrossingBarsFromCount();
        else
            wall_.ResetCountFromSchedule();
    }
    UpdateControls();
    RequestRefresh();
}

// Switches the controls to another bar. ReadControls first saves the lengths typed for the old
// bar. No refresh is requested, since only the view changes.
void CShopWallVBarDlg::OnShownBarChanged()
{
    ReadControls(nullptr);
    UpdateControls();
    ShowBarPicture();
    UpdateOptionPage();
}

// Chooses the page on which the shape picker opens. On the foundation five types have a page of
// their own; otherwise odd layer numbers open the alternate page.
int CShopWallVBarDlg::GetShapePickerPage() const
{
    const int type = const_cast<CShopWallVBarDlg*>(this)->CurrentShape().type;
    if (wall_.floor == kFoundationFloor && IsOneOf(type, {10, 12, 15, 19, 20}))
        return shape_page::kAddedFoundation;
    return CurrentBarIndex() % 2 == 1 ? shape_page::kAlternate : shape_page::kMain;
}

void CShopWallVBarDlg::SetPickedShape(int type)
{
    wall_.SetLayerShapeType(CurrentBarIndex(), type);
}

// Checks the values before they are accepted. Only a bad storey height stops the user outright;
// unregistered bar sizes may be accepted by answering yes.
bool CShopWallVBarDlg::CheckBeforeOk()
{
    if (wall_.storeyHeight != kSpotValueDiffers && wall_.storeyHeight <= 0) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetStoreyHeight));
        Controls().storeyEdit->selectAll();
        Controls().storeyEdit->setFocus();
        return false;
    }
    // The schedule supplies the bars of a linked wall, so their sizes are not checked here; only
    // the building id is renewed.
    if (IsLinked()) {
        const BuildingObject* building = GetCurrentBuilding();
        wall_.scheduleBuildingId = building ? building->GetId(true) : wall_.scheduleBuildingId;
        return true;
    }
    const StdSettingsDB& settings = GetWallShopSettings();
    // Collects only the bars in use, so a size left in a switched-off bar or an unused outer face
    // raises no question.
    std::vector<UcBarSize> bars{wall_.bar};
    if (wall_.IsAltBarOn())
        bars.push_back(wall_.altBar);
    if (wall_.sameFaces != 1) {
        bars.push_back(wall_.outerBar);
        if (wall_.IsOuterAltBarOn())
            bars.push_back(wall_.outerAltBar);
    }
    // Bars whose grade or size differs between groups cannot be checked as one and are passed
    // over.
    const bool allowed = std::ranges::all_of(bars, [&](const UcBarSize& bar) {
        return bar.grade == kSpotValueDiffers || bar.diameter == kSpotValueDiffers ||
               settings.IsGradeAllowed(bar, MemberKind::Wall, 0);
    });
    return allowed || AskYesNo(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize));
}

bool CShopWallVBarDlg::CommitEdit()
{
    if (!CheckBeforeOk())
        return false;
    // Only values that passed the check become the shape defaults.
    wall_.SaveShapeDefaults();
    return true;
}

// Draws the bars, either as a temporary preview or, when final, as the lasting result. Old groups
// are erased only after the new drawing has been placed, so a failed attempt does not lose them.
void CShopWallVBarDlg::RedrawPreview(bool final)
{
    UcCadLink& link = GetLink();
    wall_.cadLink = &link;
    if (final && IsEditingGroups()) {
        UcArrayTemplate<UcEntId> replaced;
        // Collects the handles of the groups being replaced, but leaves erasing them to the code
        // below.
        wall_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), &replaced);
        UcEntList drawn;
        drawn.Append(wall_.maker);
        drawn.Append(wall_.addedBarMaker);
        // Only a drawing that stands replaces the old groups and added bars.
        if (!drawn.IsEmpty() && ReplaceEntList(link, drawn, wall_.markerHandle, kTemporaryLayer)) {
            // The old added bars join the list, so they disappear together with their groups.
            for (const UcEntId handle : wall_.addedBarHandles)
                replaced.Add(handle);
            EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
        } else {
            // Takes back the redraw that could not be placed; RestoreGroups uses the same mode.
            wall_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Cancel), nullptr);
            ShowWarning(this, kProgramCaption, kDrawFailedText);
        }
    } else if (IsSingleDrawing()) {
        // Cleared before each build, so added bars of an earlier preview do not carry over into
        // this one.
        wall_.addedBarMaker.Clear();
        wall_.addedBarHandles.RemoveAll();
        wall_.Rebuild(link, final ? 1 : 0, false);
        // Must follow Rebuild, which creates the entities that are moved to the temporary layer.
        if (!final)
            wall_.maker.SetLayerAll(kTemporaryLayer);
        UcEntList drawn;
        drawn.Append(wall_.maker);
        if (final)
            drawn.Append(wall_.addedBarMaker);
        if (const auto marker = ReplaceEntList(link, drawn, wall_.markerHandle, kTemporaryLayer)) {
            // The new marker lets the next call replace this drawing instead of adding a second
            // one. If placing fails, the old marker stays valid.
            wall_.markerHandle = *marker;
            if (final)
                EraseEnts(link, EntSet(wall_.addedBarHandles), {.scope = EraseScope::OwningGroupsOrEntities});
        } else if (final) {
            ShowWarning(this, kProgramCaption, kDrawFailedText);
        }
    }
    // Gives up the marker, so neither a later preview nor the destructor removes the finished
    // bars.
    if (final)
        wall_.markerHandle = UcEntId();
}

void CShopWallVBarDlg::RestoreGroups()
{
    wall_.RegenerateSelection(GetLink(), static_cast<int>(RegenerateMode::Cancel), nullptr);
}

// Nothing is saved while existing groups are edited, so their values do not become the defaults
// that SetDefaults loads next time.
bool CShopWallVBarDlg::SaveSettings() const
{
    if (IsEditingGroups())
        return false;
    return wall_.SaveSettings(GetSettingsPath(), GetSettingsTag());
}

// Gives the split and extend commands a second way in besides their buttons; other step numbers
// are ignored.
void CShopWallVBarDlg::RunOwnStep(int step, int, QWidget*)
{
    if (step == kSplitStep)
        OnSplitInTwo();
    else if (step == kExtendStep)
        OnExtendEnds();
}

} // namespace kestrane
