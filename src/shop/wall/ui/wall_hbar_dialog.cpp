/*
 * Fills the horizontal-bar dialog from one wall record, reads the user's changes back into that
 * record and draws the result into the CAD drawing. The record wall_ is the shared state:
 * UpdateControls writes it into the widgets through the Show methods, ReadControls takes it back
 * through the Read methods, and RedrawPreview draws from it. GetEndDimRow decides for both
 * directions which end dimensions are in use, so a field is read under the same rule that opened
 * it. Widgets must exist before signals are connected, and a field showing blank because several
 * picked drawings disagree leaves the record's value alone.
 */
#include "shop/wall/ui/wall_hbar_dialog.h"

#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "core/app_core.h"
#include "core/dialog_lists.h"
#include "geometry/bar_count.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/bar_table.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/ui/wall_hbar_pictures.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/controls/button.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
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

#include <cmath>

namespace kestrane {

namespace {

using T = VyShopWallHorzType;
// Stands in a field of wall_ when the picked drawings do not agree on it. Calculations have to
// test for it first, as RecountLevels does, because it is a marker and not a measure.
constexpr int kDiffers = T::kDiffers;
const QString kSettingsName = QStringLiteral("WallHBar");
const QString kSettingsTag = QStringLiteral("WALL_HBAR_2");
const QString kDefaultName = QStringLiteral("W1");
const QString kStar = QStringLiteral("*");
const QString kOuterText = QStringLiteral("외측");
const QString kInnerText = QStringLiteral("내측");
const QString kWholeLengths = QStringLiteral("전체");
// This text is a search key as well as a list entry: AddMiddleItems looks for it to avoid a second
// one, and SelectLength looks for it to find where a new length goes.
const QString kMiddleEntry = QStringLiteral("Middle..");
/// The bar ends' sizes follow from the thickness, which the picked faces give.
const QString kNoThicknessText =
    QStringLiteral("벽체 두께가 0입니다. 두께가 있는 벽체의 두 면을 다시 선택하십시오.");
constexpr QSize kEndPictureSize(48, 36);
constexpr QSize kFormPictureSize(40, 30);
constexpr QSize kCoverPictureSize(150, 60);
constexpr QSize kSectionPictureSize(60, 90);
constexpr int kRightAngle = 90;
// The sign of the angle carries the mirroring. ShowEnd ticks the mirror box for any angle below 0,
// and ReadEnds writes back either 90 or this value.
constexpr int kMirroredAngle = -90;
/// A line weight typed as 0 with "선두께" on.
constexpr int kThinLineWidth = 15;
// Line widths are kept as whole hundredths of a millimetre, so 0.35 mm is stored as 35.
constexpr double kLineWidthScale = 100;

QStringList NumberTexts(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

/// "Other", 6000 to 12000 by 1000.
QStringList LengthTexts()
{
    return QStringList{kOtherEntry} + NumberTexts(Steps(6000, 12000, 1000));
}

// Removes a single leading star: "*W1" gives "W1" and "W1" stays as it is. ReadName compares
// against this form, so a starred name is not taken for a change when the user has typed nothing.
QString PlainName(const QString& name)
{
    return name.startsWith(kStar) ? name.mid(1) : name;
}

// The raw value goes along with the tick because "on" alone cannot tell a setting that is off from
// one that differs between drawings.
void ShowCheck(QCheckBox* box, int value, bool on)
{
    ShowTristate(box, value, on);
}

/// "0.25" up to 1 mm, "5.0" above it; blank below a hundredth.
QString LineWidthText(int percent)
{
    if (percent < 1)
        return {};
    const double width = percent / kLineWidthScale;
    // 25 gives "0.25", 100 still has two decimals as "1.00", and 150 gives "1.5".
    return QString::number(width, 'f', percent <= 100 ? 2 : 1);
}

// Puts one end dimension into one of three states: Unused blanks the field and greys its label,
// Shown displays the value but locks it, and Edited opens it. ReadEnds reads a dimension back in
// the Edited state alone.
void SetEndDim(QLineEdit* edit, QLabel* label, EndDimUse use, int value)
{
    edit->setText(use == EndDimUse::Unused ? QString() : NumberText(value));
    edit->setEnabled(use == EndDimUse::Edited);
    label->setEnabled(use != EndDimUse::Unused);
}

/// The grade and size of a bar into its lists; a bar that differs shows blank.
void ShowBar(const UcBarSize& bar, QComboBox* grade, QComboBox* size)
{
    SetComboTextStarred(grade, bar.grade == kDiffers ? QString() : bar.GetGradeText());
    SetComboTextStarred(size, NumberText(bar.diameter));
}

// Takes over what the two lists say; a blank list means "differs" or "not chosen" and keeps the
// bar's own value.
void ReadBar(UcBarSize& bar, const QComboBox* grade, const QComboBox* size)
{
    if (const QString text = GetComboTextUnstarred(grade); !text.isEmpty())
        bar.grade = ParseSteelGrade(text);
    // AssignGrade is called just for a size that really changed. With an unchanged size the grade
    // taken from the list above stays exactly as chosen.
    if (const QString text = GetComboTextUnstarred(size); !text.isEmpty() && text.toInt() != bar.diameter)
        bar.AssignGrade(text.toInt(), MemberKind::Wall);
}

// Digits 3, 4 and 5 are treated alike when deciding on the reverse box, the second form picture
// and the lap placement group.
bool IsBend(int digit)
{
    return digit >= 3 && digit <= 5;
}

} // namespace

// Tells for one end of the wall which of a, b, c and the angle are in use and which may be typed.
// Codes that describe the whole wall are tested before the single digit, because such a code
// yields a digit too and the switch would then answer for the wrong shape. ShowEnd and ReadEnds
// both ask here, so a change affects display and reading together.
EndDimRow GetEndDimRow(const VyShopWallHorzType& wall, bool atStart)
{
    using enum EndDimUse;
    const int code = wall.endCode;
    const int digit = atStart ? wall.GetStartDigit() : wall.GetEndDigit();
    // The end takes the code 19 where the start takes 91, and the other way round.
    const int ownOpenHoop = atStart ? T::kOpenHoopAtStart : T::kOpenHoopAtEnd;
    // The same code is "own" for one end and "other" for the opposite one. With code 91 the start
    // gets the open hoop's dimensions and the end gets none.
    const int otherOpenHoop = atStart ? T::kOpenHoopAtEnd : T::kOpenHoopAtStart;
    if (code == T::kManual)
        return {Unused, Unused, Unused, Shown};
    // The hooked hoop is described entirely by the start's fields, so the end has nothing to edit.
    if (code == T::kHookedHoop) {
        if (!atStart)
            return {Unused, Unused, Unused, Shown};
        // With the angle at 90 the dimension a can be typed; at 45 it is shown but locked. The
        // angle itself comes from the two-entry list instead of the edit field.
        return {wall.startAngle == kRightAngle ? Edited : Shown, Edited, Edited, Edited, false, true};
    }
    if (code == otherOpenHoop)
        return {Unused, Unused, Unused, Shown};
    // The angle is locked here because the mirror box sets it, to 90 or -90.
    if (code == ownOpenHoop)
        return {Edited, Edited, Edited, Shown, false, false, true};
    if (code == T::kBothWrapped)
        return {Edited, Edited, Edited, Edited};
    switch (digit) {
    case 1:
        return {Edited, Edited, Edited, Edited};
    case 2:
        return {Unused, Edited, Unused, Shown};
    case 3:
    case 4:
    case 5:
        // When the two faces differ, the third field serves as a second a and is labelled so by
        // ShowEnd. With equal faces, or faces that differ between the picked drawings, the third
        // field is unused.
        if (wall.sameFaces == 0)
            return {Edited, Unused, Edited, Edited, true};
        return {Edited, Unused, Unused, Edited};
    case 6:
    case 7:
        return {Edited, Edited, Unused, Edited};
    case 8:
        return {Edited, Edited, Edited, Unused};
    case 9:
        // As with the open hoop, the mirror box decides the angle and the field merely shows it.
        return {Edited, Edited, Unused, Shown, false, false, true};
    default:
        return {};
    }
}

// Lists the end types the user may pick for one end. A polyline face is the narrowest case and is
// tested first: it leaves 0 and 1, or just 0 when the wall also has a single layer. A single layer
// on straight faces leaves 0, 4 and 5, the same digits for which ShowEndPictures draws a picture
// on such a wall.
std::vector<int> GetOfferedEndTypes(const VyShopWallHorz& wall, bool atStart)
{
    const bool polyline = wall.HasPolylineFace();
    const bool single = wall.singleLayer > 0;
    if (polyline)
        return single ? std::vector<int>{0} : std::vector<int>{0, 1};
    if (single)
        return {0, 4, 5};
    // A digit 2 at the opposite end rules out the bends here. The start is then offered 0, 1, 2,
    // 6, 7, 8, 9 and the two special hoops, without 3, 4 and 5.
    const bool otherWrapped = (atStart ? wall.GetEndDigit() : wall.GetStartDigit()) == 2;
    std::vector<int> types = {0, 1, 2};
    if (!otherWrapped)
        types.insert(types.end(), {3, 4, 5});
    types.insert(types.end(), {6, 7, 8, 9, CShopWallHBarDlg::kOpenHoopType});
    // Offered at the start alone, since GetEndDimRow gives this type editable dimensions at that
    // end and none at the other.
    if (atStart)
        types.push_back(CShopWallHBarDlg::kHookedHoopType);
    return types;
}

// The order of these calls matters. SetDefaults needs the settings file and tag set before it,
// while ConnectControls and BuildLayout use the widget pointers that MakeControls fills.
CShopWallHBarDlg::CShopWallHBarDlg(UcCadLink& link, QWidget* parent)
    : WallShopDialog(u"벽체 수평근"_qs, kDialogId, link, parent)
{
    setObjectName(u"wallHBarDialog"_qs);
    SetSettingsFile(kSettingsName, kSettingsTag);
    MakeControls();
    SetDefaults();
    ConnectControls();
    BuildLayout();
}

// Takes a preview that is still standing out of the drawing. RedrawPreview clears the handle after
// a final drawing, so closing the dialog does not reach the finished bars.
CShopWallHBarDlg::~CShopWallHBarDlg()
{
    ErasePreview(wall_.tagHandle);
}

// Starts wall_ from the saved settings, or from a fresh wall named "W1" when none can be loaded,
// and then brings it to the floor the building is on now.
void CShopWallHBarDlg::SetDefaults()
{
    if (!wall_.LoadSettings(GetSettingsPath(), GetSettingsTag())) {
        wall_.Reset(kDefaultName, 1);
        if (const StdSettingsDB* settings = GetCurrentSettings()) {
            // Both bars are brought in line with the project's settings before the laps and U-bar
            // legs are worked out below, since those values follow from the bars.
            settings->NormalizeBarSize(wall_.bar1, MemberKind::Wall, 0);
            settings->NormalizeBarSize(wall_.bar2, MemberKind::Wall, 0);
        }
        wall_.UpdateLaps(1);
        wall_.UpdateLaps(2);
        wall_.SetStdCapLegs();
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    // Saved settings may carry the floor of an earlier drawing. The building's current floor wins,
    // and the values that depend on the floor are renewed with it; a wall linked to the member
    // list is also loaded again.
    if (const BuildingObject* building = GetCurrentBuilding();
        building && building->GetCurrentFloorNo() != wall_.floor) {
        wall_.floor = building->GetCurrentFloorNo();
        wall_.UpdateForFloor();
        if (IsLinked())
            wall_.LoadFromMemberDb(true, 0);
    }
    // The counts come last, because the steps above may have changed the heights and spacings that
    // they are counted from.
    wall_.UpdateCounts();
}

// Creates the widgets without placing or filling them: BuildLayout arranges them, InitControls
// fills the lists that depend on the project, and UpdateControls sets the values.
void CShopWallHBarDlg::MakeControls()
{
    floorList_ = MakeList("floorList");
    storeyEdit_ = MakeEdit("storeyEdit", 5);
    fckList_ = MakeList("fckList");
    nameEdit_ = MakeEdit("nameEdit", 8);
    markList_ = MakeList("markList");
    dbCheck_ = MakeCheck("dbCheck", u"DB"_qs);
    singleLayerCheck_ = MakeCheck("singleLayerCheck", u"싱글벽체"_qs);
    basementCheck_ = MakeCheck("basementCheck", u"지하합벽"_qs);
    manualCheck_ = MakeCheck("manualCheck", {});
    manualButton_ = MakeButton("manualButton", LabelText("Manual Type"));

    swapCheck_ = MakeCheck("swapCheck", u"내/외반전"_qs);
    sameCheck_ = MakeCheck("sameCheck", u"내/외동일"_qs);
    face2Label_ = MakeLabel("face2Label");
    face1Label_ = MakeLabel("face1Label");
    grade2List_ = MakeList("grade2List");
    size2List_ = MakeList("size2List");
    spacing2List_ = Editable(MakeList("spacing2List"));
    lap2Edit_ = MakeEdit("lap2Edit", 5);
    grade1List_ = MakeList("grade1List");
    size1List_ = MakeList("size1List");
    spacing1List_ = Editable(MakeList("spacing1List"));
    lap1Edit_ = MakeEdit("lap1Edit", 5);
    lengthModeButton_ = MakeButton("lengthModeButton", kWholeLengths);
    orderList_ = MakeList("orderList");
    startList_ = MakeList("startList");
    roundList_ = MakeList("roundList");
    capFaceList_ = MakeList("capFaceList");

    cover2Edit_ = MakeEdit("cover2Edit", 4);
    cover1Edit_ = MakeEdit("cover1Edit", 4);
    endCoverStartEdit_ = MakeEdit("endCoverStartEdit", 4);
    endCoverEndEdit_ = MakeEdit("endCoverEndEdit", 4);
    topDepthEdit_ = MakeEdit("topDepthEdit", 4);
    topOffsetEdit_ = MakeEdit("topOffsetEdit", 4);
    bottomOffsetEdit_ = MakeEdit("bottomOffsetEdit", 4);
    fixTopCheck_ = MakeCheck("fixTopCheck", LabelText("Fix"));
    fixBottomCheck_ = MakeCheck("fixBottomCheck", LabelText("Fix"));
    wallLengthEdit_ = MakeEdit("wallLengthEdit", 6);
    planPicture_ = MakePicture("planPicture");
    sectionPicture_ = MakePicture("sectionPicture");

    // Builds the same set of fields for either end of the wall. The prefix keeps the object names
    // apart, for example "startAEdit" and "endAEdit", and the captions are mirrored, with "a=" at
    // the start and "=a" at the end.
    const auto makeEnd = [](const char* prefix, bool atStart) {
        const QString p = QString::fromLatin1(prefix);
        // Returns a temporary byte array. The constData() pointers taken from it below hold until
        // the end of the call they are passed to, so none of them may be stored.
        const auto name = [&](const char* what) { return (p + QString::fromLatin1(what)).toLatin1(); };
        EndControls end{};
        end.typeButton = Make<KtButtonST>(name("TypeButton").constData());
        end.fixCap = MakeCheck(name("FixCapCheck").constData(), LabelText("Fix"));
        const std::array<QString, 3> labels =
            atStart ? std::array{u"a="_qs, u"b="_qs, u"c="_qs} : std::array{u"=a"_qs, u"=b"_qs, u"=c"_qs};
        for (int i = 0; i < 3; ++i) {
            const char* dims[] = {"AEdit", "BEdit", "CEdit"};
            const char* dimLabels[] = {"ALabel", "BLabel", "CLabel"};
            end.dims[i] = MakeEdit(name(dims[i]).constData(), 4);
            end.dimLabels[i] = MakeLabel(name(dimLabels[i]).constData(), labels[i]);
        }
        end.angle = MakeEdit(name("AngleEdit").constData(), 3);
        end.angleLabel =
            MakeLabel(name("AngleLabel").constData(), atStart ? LabelText("Ang=") : LabelText("=Ang"));
        end.share = MakeCheck(name("ShareCheck").constData(), u"50%"_qs);
        end.mirror = MakeCheck(name("MirrorCheck").constData(), LabelText("Mirror"));
        end.reverse = MakeCheck(name("ReverseCheck").constData(), u"역방향"_qs);
        end.picture = MakePicture(name("Picture").constData());
        end.secondPicture = MakePicture(name("SecondPicture").constData());
        return end;
    };
    start_ = makeEnd("start", true);
    end_ = makeEnd("end", false);
    // The order of the entries is fixed by ShowEnds and ReadEnds, which take index 0 for 90 and
    // index 1 for 45.
    startAngleList_ = MakeList("startAngleList", {u"90"_qs, u"45"_qs});
    countCheck_ = MakeCheck("countCheck", u"배근단수"_qs);
    countLabelCheck_ = MakeCheck("countLabelCheck", u"단수"_qs);
    spacingLabel_ = MakeLabel("spacingLabel", u"배근간격"_qs);
    count1Edit_ = MakeEdit("count1Edit", 4);
    count2Edit_ = MakeEdit("count2Edit", 4);
    extraList_ = Editable(MakeList("extraList", {u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs}));
    endTypesRadio_ = MakeRadio("endTypesRadio", u"배근타입"_qs);
    overhangRadio_ = MakeRadio("overhangRadio", u"내민길이"_qs);
    wholeHoopCheck_ = MakeCheck("wholeHoopCheck", {});
    openHoopCheck_ = MakeCheck("openHoopCheck", {});
    hookedHoopCheck_ = MakeCheck("hookedHoopCheck", {});
    oneSideCapButton_ = MakeButton("oneSideCapButton", u"한쪽 UBAR.."_qs);
    barTypeButton_ = MakeButton("barTypeButton", u"수평근 타입.."_qs);
    overhangSideButton_ = MakeButton("overhangSideButton", u"내민길이 개별.."_qs);
    overhangOn2StartCheck_ = MakeCheck("overhangOn2StartCheck", {});
    overhang2StartEdit_ = MakeEdit("overhang2StartEdit", 4);
    overhangOn1StartCheck_ = MakeCheck("overhangOn1StartCheck", {});
    overhang1StartEdit_ = MakeEdit("overhang1StartEdit", 4);
    overhangOn2EndCheck_ = MakeCheck("overhangOn2EndCheck", {});
    overhang2EndEdit_ = MakeEdit("overhang2EndEdit", 4);
    overhangOn1EndCheck_ = MakeCheck("overhangOn1EndCheck", {});
    overhang1EndEdit_ = MakeEdit("overhang1EndEdit", 4);
    fixOverhangStartCheck_ = MakeCheck("fixOverhangStartCheck", LabelText("Fix"));
    fixOverhangEndCheck_ = MakeCheck("fixOverhangEndCheck", LabelText("Fix"));

    scaleList_ = MakeList("scaleList");
    hideUCheck_ = MakeCheck("hideUCheck", u"UBAR 숨기기"_qs);
    plainUCheck_ = MakeCheck("plainUCheck", u"일반 UBAR 표시"_qs);
    lapDimsCheck_ = MakeCheck("lapDimsCheck", u"이음 DIM 표시"_qs);
    arcStraightCheck_ = MakeCheck("arcStraightCheck", u"ARC 직선처리"_qs);
    lineWidthCheck_ = MakeCheck("lineWidthCheck", u"선두께"_qs);
    lineWidthList_ = Editable(MakeList("lineWidthList"));
    singleLineCheck_ = MakeCheck("singleLineCheck", u"Single Line 작도"_qs);
    tagMarkCheck_ = MakeCheck("tagMarkCheck", u"태그부호"_qs);
    tagNameCheck_ = MakeCheck("tagNameCheck", u"태그 부재명"_qs);
    showSpacingCheck_ = MakeCheck("showSpacingCheck", u"배근간격"_qs);
    tagShapeCheck_ = MakeCheck("tagShapeCheck", u"태그형상"_qs);
    shortTagCheck_ = MakeCheck("shortTagCheck", u"단축태그"_qs);
    tagLineCheck_ = MakeCheck("tagLineCheck", u"태그라인 표시"_qs);
    tagGroupCheck_ = MakeCheck("tagGroupCheck", u"태그그룹"_qs);
    lapSplitCheck_ = MakeCheck("lapSplitCheck", u"목앙카 분리"_qs);
    lapOffsetEdit_ = MakeEdit("lapOffsetEdit", 4);
    centreLapCheck_ = MakeCheck("centreLapCheck", u"중앙이음"_qs);
    realignButton_ = MakeButton("realignButton", u"태그위치 재정렬"_qs);
    lapPicture_ = MakePicture("lapPicture");
    tabs_ = Make<QTabBar>("tabs");
    // Has to follow the creation of every number field, since it works on their pointers.
    MarkNumberFields();
}

// Ties each number field to a rule for what may be typed into it. Lengths, offsets, counts and
// covers have different rules; ReadOptions, for one, asks whether the line width holds an allowed
// number before it takes it.
void CShopWallHBarDlg::MarkNumberFields()
{
    using namespace number_rules;
    const auto mark = [](QWidget* field, const QString& name, const NumberRule& rule) {
        field->setAccessibleName(name);
        MarkNumberField(field, rule);
    };
    mark(storeyEdit_, u"층고"_qs, Whole(kLength));
    mark(spacing2List_, u"배근간격"_qs, Whole(kSpacing));
    mark(spacing1List_, u"배근간격"_qs, Whole(kSpacing));
    mark(lap2Edit_, u"이음"_qs, Whole(kNotNegative));
    mark(lap1Edit_, u"이음"_qs, Whole(kNotNegative));
    for (QLineEdit* cover : {cover2Edit_, cover1Edit_, endCoverStartEdit_, endCoverEndEdit_})
        mark(cover, u"피복"_qs, Whole(kNotNegative));
    // No slab or girder above leaves none.
    mark(topDepthEdit_, u"슬라브(보춤)"_qs, Whole(kNotNegative));
    // The bars' first and last levels lie either way from the wall's top and bottom.
    mark(topOffsetEdit_, u"상단 간격"_qs, Whole(kOffset));
    mark(bottomOffsetEdit_, u"하단 간격"_qs, Whole(kOffset));
    mark(wallLengthEdit_, u"벽체길이"_qs, Whole(kLength));
    for (const EndControls* end : {&start_, &end_}) {
        // The name follows from the index: 0, 1 and 2 give "a", "b" and "c", in the order of
        // EndControls::dims.
        for (int i = 0; i < 3; ++i)
            mark(end->dims[i], QStringLiteral("%1").arg(QChar(u'a' + i)), Whole(kNotNegative));
        // A mirrored hoop turns the other way.
        mark(end->angle, u"Ang"_qs, kAnyWhole);
    }
    mark(count1Edit_, u"단수"_qs, kCount);
    mark(count2Edit_, u"단수"_qs, kCount);
    mark(extraList_, u"추가"_qs, Whole(kNotNegative));
    for (QLineEdit* overhang : {overhang2StartEdit_, overhang1StartEdit_, overhang2EndEdit_, overhang1EndEdit_})
        mark(overhang, u"내민길이"_qs, Whole(kNotNegative));
    // 0 is the thin line; an empty list keeps the width.
    mark(lineWidthList_, u"선두께"_qs, MayBeEmpty(kNotNegative));
    mark(lapOffsetEdit_, u"목앙카 분리"_qs, Whole(kOffset));
}

// Arranges the widgets in one column. The member, bar and cover groups stand above the tabs and
// remain in view on both pages, while the two pages below are separate panels that can be shown in
// turn.
void CShopWallHBarDlg::BuildLayout()
{
    QWidget* member =
        Group(u"부재정보"_qs, Column({Form({{u"층 : "_qs, floorList_, u"  층고 :"_qs, storeyEdit_},
                                            {u"Fck :"_qs, fckList_, u"(MPa)"_qs},
                                            {u"부재명 : "_qs, nameEdit_, markList_, dbCheck_}}),
                                      Row({singleLayerCheck_, basementCheck_, Stretch()})}));
    QWidget* bars =
        Group(u"철근설정"_qs,
              Column({Row({swapCheck_, sameCheck_, Stretch()}),
                      Form({{Stretch(), u"강종"_qs, u"규격"_qs, spacingLabel_, u"이음"_qs},
                            {face2Label_, grade2List_, size2List_, spacing2List_, lap2Edit_},
                            {face1Label_, grade1List_, size1List_, spacing1List_, lap1Edit_}}),
                      Row({countLabelCheck_, Stretch()}),
                      Form({{lengthModeButton_, u"주문길이"_qs, orderList_, u"시작길이"_qs, startList_},
                            {u"단척"_qs, roundList_, u"UBAR규격"_qs, capFaceList_}})}));
    QWidget* covers =
        Group(u"피복설정"_qs,
              Row({Column({cover2Edit_, Row({endCoverStartEdit_, planPicture_, endCoverEndEdit_}),
                           cover1Edit_, Form({{u"벽체길이 :"_qs, wallLengthEdit_}})}),
                   Column({Form({{u"슬라브(보춤) :"_qs, topDepthEdit_}}),
                           Row({sectionPicture_, Column({Row({topOffsetEdit_, fixTopCheck_}),
                                                         Row({bottomOffsetEdit_, fixBottomCheck_})})})})}));

    const auto endColumn = [this](const EndControls& end, bool atStart) {
        // The start has two widgets for its angle, the edit field and the 90/45 list. They share
        // one panel because ShowEnds shows one and hides the other.
        QWidget* angle =
            atStart ? static_cast<QWidget*>(Panel(Row({end.angle, startAngleList_}))) : end.angle;
        return Column({Row({end.typeButton, end.fixCap}),
                       Form({{end.dimLabels[0], end.dims[0]},
                             {end.dimLabels[1], end.dims[1]},
                             {end.dimLabels[2], end.dims[2]},
                             {end.angleLabel, angle}}),
                       Row({end.mirror, end.share, end.reverse}), Row({end.picture, end.secondPicture})});
    };
    // Each half is a panel of its own, so that ShowLowerPage can hide or show it as a whole.
    endTypesHalf_ = Panel(Form({{wholeHoopCheck_, openHoopCheck_, hookedHoopCheck_},
                                {oneSideCapButton_, barTypeButton_, overhangSideButton_}}));
    overhangHalf_ =
        Panel(Form({{overhangOn2StartCheck_, overhang2StartEdit_, overhang2EndEdit_, overhangOn2EndCheck_},
                    {overhangOn1StartCheck_, overhang1StartEdit_, overhang1EndEdit_, overhangOn1EndCheck_},
                    {fixOverhangStartCheck_, Stretch(), Stretch(), fixOverhangEndCheck_}}));
    firstPage_ = Panel(Column({
        Row({u"L="_qs, endColumn(start_, true), Stretch(), endColumn(end_, false), u"=R"_qs}),
        Row({countCheck_, u"하 :"_qs, count1Edit_, u"상 :"_qs, count2Edit_, u"추가 :"_qs, extraList_}),
        Row({endTypesRadio_, overhangRadio_, Stretch()}),
        endTypesHalf_,
        overhangHalf_,
        Stretch(),
    }));
    // Kept as a separate panel because ShowOptions hides it unless both ends are bends.
    lapGroup_ = Panel(Row({lapSplitCheck_, lapOffsetEdit_, centreLapCheck_, lapPicture_}));
    secondPage_ = Panel(Column({
        Group(u"표시옵션"_qs, Column({Form({{scaleList_}}),
                                      Form({{hideUCheck_, plainUCheck_},
                                            {lapDimsCheck_, arcStraightCheck_},
                                            {lineWidthCheck_, lineWidthList_},
                                            {singleLineCheck_, tagLineCheck_},
                                            {tagMarkCheck_, tagNameCheck_},
                                            {showSpacingCheck_, tagShapeCheck_},
                                            {shortTagCheck_, tagGroupCheck_}}),
                                      lapGroup_, Row({realignButton_, Stretch()})})),
        Stretch(),
    }));
    SetContent(Column({member, bars, covers, tabs_, firstPage_, secondPage_,
                       Row({manualCheck_, manualButton_, Stretch()}), Stretch()}));
}

// Connects user actions to the handlers. The signals used, textEdited, activated and clicked, are
// sent by Qt for the user's own input and not when the code sets a text, an index or a tick, so
// filling the dialog does not set off these handlers.
void CShopWallHBarDlg::ConnectControls()
{
    for (QLineEdit* edit :
         {storeyEdit_,         nameEdit_,          lap1Edit_,         lap2Edit_,      cover1Edit_,
          cover2Edit_,         endCoverStartEdit_, endCoverEndEdit_,  topDepthEdit_,  topOffsetEdit_,
          bottomOffsetEdit_,   wallLengthEdit_,    count1Edit_,       count2Edit_,    overhang1StartEdit_,
          overhang2StartEdit_, overhang1EndEdit_,  overhang2EndEdit_, lapOffsetEdit_, start_.angle,
          end_.angle})
        WatchTyping(edit);
    for (const EndControls* end : {&start_, &end_}) {
        for (QLineEdit* dim : end->dims)
            WatchTyping(dim);
    }
    // Editable lists can be typed into as well as chosen from, so they are watched here and also
    // connected to activated below.
    for (QComboBox* list : {spacing1List_, spacing2List_, extraList_, lineWidthList_})
        WatchTyping(list);
    // The copies that typing makes.
    const auto copyTo = [this](QLineEdit* from, QLineEdit* to, auto when) {
        // The copy is made with setText, which does not send textEdited, so one copy cannot start
        // another. The condition is evaluated at each keystroke and thus follows the current end
        // code and faces.
        connect(from, &QLineEdit::textEdited, this, [this, to, when](const QString& text) {
            if (IsReady() && when())
                to->setText(text);
        });
    };
    const auto always = [] { return true; };
    const auto same = [this] { return wall_.sameFaces == 1; };
    // The copy goes one way: typing the cover of face 2 also sets face 1, while a value typed for
    // face 1 afterwards stays its own.
    copyTo(cover2Edit_, cover1Edit_, always);
    copyTo(overhang1StartEdit_, overhang2StartEdit_, same);
    copyTo(overhang1EndEdit_, overhang2EndEdit_, same);
    copyTo(count1Edit_, count2Edit_, same);
    // A cap factor of 1 makes c equal to a, so typing 300 into a puts 300 into c. The end has the
    // same rule below.
    copyTo(start_.dims[0], start_.dims[2], [this] { return wall_.StartCapFactor() == 1; });
    // For the hooked hoop b follows a at the start; typing into b alone still gives it a value of
    // its own.
    copyTo(start_.dims[0], start_.dims[1], [this] { return wall_.endCode == T::kHookedHoop; });
    copyTo(end_.dims[0], end_.dims[2], [this] { return wall_.EndCapFactor() == 1; });
    // These four fields bound the height over which the levels are counted. The mark stays set
    // once raised, even if a later keystroke falls while the dialog is being filled, until
    // RecountLevels clears it.
    for (QLineEdit* edit : {storeyEdit_, topDepthEdit_, topOffsetEdit_, bottomOffsetEdit_})
        connect(edit, &QLineEdit::textEdited, this,
                [this] { heightsChanged_ = IsReady() || heightsChanged_; });

    for (QComboBox* list : {roundList_, grade1List_, grade2List_, scaleList_, fckList_, lineWidthList_,
                            capFaceList_, startAngleList_}) {
        connect(list, &QComboBox::activated, this, [this, list] {
            if (IsReady())
                ApplyControl(list);
        });
    }
    // These two lists also hold entries that are not lengths, "Other" and "Middle..", so a choice
    // goes to OnLengthChoice instead of being applied directly.
    for (QComboBox* list : {orderList_, startList_}) {
        connect(list, &QComboBox::activated, this, [this, list] {
            if (!IsReady())
                return;
            OnLengthChoice(list);
        });
    }
    connect(markList_, &QComboBox::activated, this, [this] { OnMarkChosen(); });
    connect(size1List_, &QComboBox::activated, this, [this] { OnBarSizeChange(false); });
    connect(size2List_, &QComboBox::activated, this, [this] { OnBarSizeChange(true); });
    connect(spacing1List_, &QComboBox::activated, this, [this] { RecountBars(spacing1List_); });
    connect(spacing2List_, &QComboBox::activated, this, [this] { RecountBars(spacing2List_); });
    connect(extraList_, &QComboBox::activated, this, [this] {
        if (IsReady())
            ApplyControl(extraList_);
    });
    connect(floorList_, &QComboBox::activated, this, [this] { OnFloorChange(); });
    connect(dbCheck_, &QCheckBox::clicked, this, [this] { OnDbLink(); });
    connect(singleLayerCheck_, &QCheckBox::clicked, this, [this] { OnSingleLayer(); });
    connect(manualCheck_, &QCheckBox::clicked, this, [this] { OnManualType(); });
    connect(manualButton_, &QPushButton::clicked, this, [this] { OnManualBars(); });
    connect(swapCheck_, &QCheckBox::clicked, this, [this] { OnSwapFaces(); });
    connect(sameCheck_, &QCheckBox::clicked, this, [this] { OnSameFaces(); });
    connect(realignButton_, &QPushButton::clicked, this, [this] { OnRealignTags(); });
    connect(lengthModeButton_, &QPushButton::clicked, this, [this] { OnLengthModeMenu(); });
    connect(oneSideCapButton_, &QPushButton::clicked, this, [this] { OnOneSideCapMenu(); });
    connect(barTypeButton_, &QPushButton::clicked, this, [this] { OnBarTypeMenu(); });
    connect(overhangSideButton_, &QPushButton::clicked, this, [this] { OnOverhangSideMenu(); });
    connect(start_.typeButton, &QPushButton::clicked, this, [this] { PickEndType(true); });
    connect(end_.typeButton, &QPushButton::clicked, this, [this] { PickEndType(false); });
    for (QRadioButton* radio : {endTypesRadio_, overhangRadio_})
        connect(radio, &QRadioButton::clicked, this, [this] { ShowLowerPage(); });
    // These boxes share one handler, which is told which box was clicked. The boxes with side
    // effects of their own, such as the member link, single layer, manual type, swapped and same
    // faces, have separate handlers above.
    for (QCheckBox* box : {basementCheck_,         lapDimsCheck_,
                           arcStraightCheck_,      tagNameCheck_,
                           showSpacingCheck_,      countCheck_,
                           countLabelCheck_,       tagMarkCheck_,
                           tagLineCheck_,          tagShapeCheck_,
                           fixBottomCheck_,        fixTopCheck_,
                           start_.fixCap,          end_.fixCap,
                           shortTagCheck_,         hideUCheck_,
                           plainUCheck_,           singleLineCheck_,
                           lineWidthCheck_,        wholeHoopCheck_,
                           openHoopCheck_,         hookedHoopCheck_,
                           start_.share,           end_.share,
                           start_.reverse,         end_.reverse,
                           start_.mirror,          end_.mirror,
                           overhangOn2StartCheck_, overhangOn1StartCheck_,
                           overhangOn2EndCheck_,   overhangOn1EndCheck_,
                           fixOverhangStartCheck_, fixOverhangEndCheck_,
                           tagGroupCheck_,         lapSplitCheck_,
                           centreLapCheck_})
        connect(box, &QCheckBox::clicked, this, [this, box] { OnCheckBox(box); });
}

// Fills the lists from the project and the settings, draws the fixed pictures and chooses what the
// dialog opens with. It relies on wall_ having been given its values already, as the overhang test
// and the face labels read it.
void CShopWallHBarDlg::InitControls()
{
    // The floor number travels as item data beside the formatted name. ShowMember and ReadMember
    // work with the number, so the wording of the name can change freely.
    for (int floor : GetCurrentFloorList())
        floorList_->addItem(FormatFloorName(floor, true), floor);
    fckList_->addItems(GetFckList(MemberKind::Wall));
    const QStringList grades = GetSteelGradeList(MemberKind::Wall, true, false);
    const QStringList sizes = GetBarSizeList(MemberKind::Wall, false);
    for (QComboBox* list : {grade1List_, grade2List_})
        list->addItems(grades);
    for (QComboBox* list : {size1List_, size2List_})
        list->addItems(sizes);
    for (QComboBox* list : {spacing1List_, spacing2List_})
        list->addItems(NumberTexts(Steps(50, 500, 50)));
    for (QComboBox* list : {orderList_, startList_})
        list->addItems(LengthTexts());
    roundList_->addItems(UcBarLapDB::FillRoundingList());
    scaleList_->addItems(GetDrawingEnvironment().FillScaleCombo());
    lineWidthList_->addItems({u"0.15"_qs, u"0.25"_qs, u"0.35"_qs, u"0.50"_qs, u"0.70"_qs, u"1.00"_qs});
    if (const StdSettingsDB* settings = GetCurrentSettings()) {
        // The marks are gathered over all floors, so a wall standing on several floors would
        // appear several times without the duplicates being removed.
        QStringList marks = GetSchedules(*settings).walls.CollectMarks(kAllFloors);
        marks.sort();
        marks.removeDuplicates();
        markList_->addItems(marks);
    }
    for (const EndControls* end : {&start_, &end_})
        end->typeButton->SetupButton({}, KtButtonST::FlatMode::Framed);
    planPicture_->setPixmap(DrawWallCoverPlan(kCoverPictureSize));
    sectionPicture_->setPixmap(DrawWallCoverSection(kSectionPictureSize));
    wholeHoopCheck_->setIcon(DrawWallEndPicture(9, true, kEndPictureSize));
    openHoopCheck_->setIcon(DrawWallEndPicture(kOpenHoopType, true, kEndPictureSize));
    hookedHoopCheck_->setIcon(DrawWallEndPicture(kHookedHoopType, true, kEndPictureSize));
    for (QCheckBox* box : {wholeHoopCheck_, openHoopCheck_, hookedHoopCheck_})
        box->setIconSize(kEndPictureSize);
    tabs_->addTab(u"배근설정"_qs);
    tabs_->addTab(u"옵션설정"_qs);
    SetPages(tabs_, firstPage_, secondPage_);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int page) {
        if (page != 0)
            ShowLowerPage();
    });
    // Hidden in the resource: the single-line drawing and the tag line.
    singleLineCheck_->hide();
    tagLineCheck_->hide();
    // One of the two radio buttons has to be checked before ShowLowerPage, which takes "not this
    // one" to mean the overhang half.
    endTypesRadio_->setChecked(true);
    // One picked drawing with own overhangs at both ends of face 1 opens on them.
    if (GetEditMode() == 1 && wall_.overhangOn1Start == 1 && wall_.overhangOn1End == 1)
        overhangRadio_->setChecked(true);
    ShowLowerPage();
    // Realigning tags and editing manual bars work on one particular drawing and make no sense for
    // a group of picked ones.
    realignButton_->setEnabled(IsSingleDrawing());
    manualCheck_->setVisible(IsSingleDrawing());
    manualButton_->setVisible(IsSingleDrawing());
    SetFaceLabels();
    // Called after the lengths were added to the lists, so that "Middle.." ends up below them.
    AddMiddleItems();
}

// Swapping changes the wording alone: face 1 is called inner and face 2 outer, or the reverse,
// while the values in wall_ stay with their face numbers.
void CShopWallHBarDlg::SetFaceLabels()
{
    const bool swapped = wall_.swapLabels > 0;
    const QString face1 = swapped ? kOuterText : kInnerText;
    const QString face2 = swapped ? kInnerText : kOuterText;
    face1Label_->setText(face1 + u" :"_qs);
    face2Label_->setText(face2 + u" :"_qs);
    // Clearing the list loses its selection, which ShowBars sets again from capBarFace. The order
    // has to stay face 1, then face 2, because the index is stored as capBarFace.
    capFaceList_->clear();
    capFaceList_->addItems({face1, face2});
}

// Offers "Middle.." for a single drawing whose length class is at most one lap; with more laps, or
// with several drawings, the lists are left without it.
void CShopWallHBarDlg::AddMiddleItems()
{
    if (!IsSingleDrawing() || wall_.lengthClass > VyShopWallHorz::kOneLap)
        return;
    for (QComboBox* list : {orderList_, startList_}) {
        // The check lets this method run repeatedly without adding the entry twice.
        if (list->findText(kMiddleEntry) < 0)
            list->addItem(kMiddleEntry);
    }
}

// Shows either the end types or the overhangs, and neither of them while the second page is in
// front.
void CShopWallHBarDlg::ShowLowerPage()
{
    const bool ends = endTypesRadio_->isChecked();
    endTypesHalf_->setVisible(ends && IsFirstPageShown());
    overhangHalf_->setVisible(!ends && IsFirstPageShown());
    // The dialog is as tall as the page and half that it shows.
    adjustSize();
    // This also runs from InitControls, possibly before the dialog is on screen; the focus is
    // handed to the CAD window just when there is a visible dialog to hand it over from.
    if (isVisible())
        GiveFocusToCad(GetLink());
}

void CShopWallHBarDlg::UpdateOptionPage()
{
    ShowLowerPage();
}

// Makes both faces equal when the end shape requires it and keeps face 2 a copy of face 1 for as
// long as they are equal. A linked wall is left alone, since its bars come from the member list.
void CShopWallHBarDlg::ForceSameFaces()
{
    if (IsLinked())
        return;
    if (wall_.endCode == T::kBothWrapped || wall_.IsHoopType() || wall_.HasHairpinEnd() ||
        wall_.HasWrappedEnd())
        wall_.sameFaces = 1;
    // Faces that differ between the picked drawings are not equal to 1 either, so they return here
    // and face 2 is not overwritten.
    if (wall_.sameFaces != 1)
        return;
    // Has to be noted before the copy below, after which the spacings are equal. With 200 on face
    // 1 and 150 on face 2, face 2 becomes 200 and the levels must be counted again.
    const bool spacingsDiffer = wall_.spacing2 != wall_.spacing1;
    wall_.bar2 = wall_.bar1;
    wall_.spacing2 = wall_.spacing1;
    wall_.lap2 = wall_.lap1;
    if (spacingsDiffer && IsSingleDrawing())
        wall_.UpdateCounts();
}

// Writes the whole of wall_ into the widgets. The state is Filling for the duration, so handlers
// that ask IsReady() do nothing; a new way out of this method would have to set Ready again.
void CShopWallHBarDlg::UpdateControls()
{
    SetEditState(WallEditState::Filling);
    // Comes first because it may still change wall_, and the methods below should show the settled
    // values.
    ForceSameFaces();
    ShowMember();
    ShowBars();
    ShowLengths();
    ShowCovers();
    ShowEnds();
    ShowCounts();
    ShowLowerHalf();
    ShowOverhangs();
    ShowOptions();
    ShowEndPictures();
    SetEditState(WallEditState::Ready);
}

void CShopWallHBarDlg::ShowMember()
{
    const BuildingObject* building = GetCurrentBuilding();
    int floorIndex = -1;
    // With differing floors the loop does not run, the index stays -1 and the list shows blank.
    for (int i = 0; i < floorList_->count() && wall_.floor != kDiffers; ++i) {
        if (floorList_->itemData(i).toInt() == wall_.floor)
            floorIndex = i;
    }
    floorList_->setCurrentIndex(floorIndex);
    floorList_->setEnabled(IsSingleDrawing());
    storeyEdit_->setText(NumberText(wall_.storeyHeight));
    SetComboTextStarred(fckList_, NumberText(wall_.fck));
    // A linked wall takes its name from the list of marks, another one from the edit field. The
    // two replace each other, so one of them is visible at a time.
    const bool linked = IsLinked() && wall_.dbBuildingId != kDiffers;
    nameEdit_->setText(PlainName(wall_.wallName));
    nameEdit_->setVisible(!linked);
    markList_->setVisible(linked);
    SetComboTextStarred(markList_, PlainName(wall_.wallName));
    ShowCheck(dbCheck_, wall_.dbBuildingId, IsLinked());
    if (GetEditMode() == kNewDrawingMode) {
        const StdSettingsDB* settings = building ? &building->settings : nullptr;
        // A new drawing can be linked only if its name is a mark of the wall schedule. Without a
        // current building there is no schedule and the box stays disabled.
        dbCheck_->setEnabled(settings &&
                             GetSchedules(*settings).walls.IndexOfMark(PlainName(wall_.wallName)) >= 0);
    }
    // Single layer is offered for equal faces and the basement wall for unequal ones without a
    // single layer. When sameFaces differs between the drawings, neither box is shown.
    const bool same = wall_.sameFaces == 1;
    ShowCheck(singleLayerCheck_, wall_.singleLayer, wall_.singleLayer > 0);
    singleLayerCheck_->setVisible(same);
    singleLayerCheck_->setEnabled(IsSingleDrawing() && !IsLinked() && !IsManual());
    ShowCheck(basementCheck_, wall_.basementWall, wall_.basementWall > 0);
    basementCheck_->setVisible(wall_.sameFaces == 0 && wall_.singleLayer <= 0);
    manualCheck_->setChecked(IsManual());
    // Manual bars need one drawing with equal faces; this is the counterpart of ShowBars, which
    // locks the "same faces" box while the manual type is on.
    manualCheck_->setEnabled(IsSingleDrawing() && wall_.HasEqualFaces());
    manualButton_->setEnabled(IsManual());
}

// Shows grade, size, spacing and lap of both faces. A linked wall locks grade, size and spacing
// because they belong to the member list, and equal faces lock the row of face 2 as it repeats
// face 1.
void CShopWallHBarDlg::ShowBars()
{
    const bool same = wall_.sameFaces == 1;
    const bool linked = IsLinked();
    const bool counted = wall_.fixedCount == 1;
    ShowCheck(swapCheck_, wall_.swapLabels, wall_.swapLabels > 0);
    swapCheck_->setVisible(wall_.sameFaces == 0);
    ShowCheck(sameCheck_, wall_.sameFaces, same);
    sameCheck_->setEnabled(!linked && !IsManual());
    ShowBar(wall_.bar1, grade1List_, size1List_);
    ShowBar(wall_.GetFace2Bar(), grade2List_, size2List_);
    for (QComboBox* list : {grade1List_, size1List_})
        list->setEnabled(!linked);
    for (QComboBox* list : {grade2List_, size2List_})
        list->setEnabled(!same && !linked);
    spacing1List_->setEnabled(!counted && !linked);
    spacing2List_->setEnabled(!same && !counted && !linked);
    // With a fixed count the spacing does not rule, so the field is blank, except that a linked
    // wall shows the count itself: a count of 12 appears as "12". ReadBars has to know this and
    // must not read that number as a spacing.
    const auto showSpacing = [&](QComboBox* list, int spacing, int count) {
        if (linked && counted && count >= 1)
            list->setEditText(QString::number(count));
        else if (counted)
            list->setEditText({});
        else
            list->setEditText(NumberText(spacing));
    };
    showSpacing(spacing1List_, wall_.spacing1, wall_.count1);
    showSpacing(spacing2List_, same ? wall_.spacing1 : wall_.spacing2, same ? wall_.count1 : wall_.count2);
    lap1Edit_->setText(NumberText(wall_.lap1));
    lap2Edit_->setText(NumberText(same ? wall_.lap1 : wall_.lap2));
    lap2Edit_->setEnabled(!same);
    capFaceList_->setCurrentIndex(wall_.capBarFace == kDiffers ? -1 : wall_.capBarFace);
    // The choice of face matters when the faces are unequal. It also stays open when sameFaces
    // differs between the drawings, since some of them may have unequal faces.
    capFaceList_->setEnabled(!(wall_.HasEqualFaces() && wall_.sameFaces != kDiffers));
    // The wall keeps one rounding step for one-piece bars and another for lapped ones, and the
    // list shows the one that fits the length class.
    const int round =
        wall_.lengthClass != VyShopWallHorz::kOnePiece ? wall_.roundStepLapped : wall_.roundStep;
    // With several drawings both steps may apply, so the list stays blank unless they agree.
    const bool roundsDiffer = !IsSingleDrawing() && wall_.roundStepLapped != wall_.roundStep;
    roundList_->setCurrentIndex(roundsDiffer || round == kDiffers ? -1
                                                                  : roundList_->findText(NumberText(round)));
}

// Mode 2 means the second face's bar. Modes 0 and 1 both show the first bar's length, although in
// mode 0 ReadLengths writes the choice to both.
int CShopWallHBarDlg::CurrentOrderLength() const
{
    return lengthMode_ == 2 ? wall_.orderLength2 : wall_.orderLength1;
}

int CShopWallHBarDlg::CurrentStartLength() const
{
    return lengthMode_ == 2 ? wall_.startLength2 : wall_.startLength1;
}

// Selects a length and adds it to the list if it is not there yet.
void CShopWallHBarDlg::SelectLength(QComboBox* list, int value)
{
    if (value == kDiffers) {
        list->setCurrentIndex(-1);
        return;
    }
    const QString text = QString::number(value);
    int index = list->findText(text);
    if (index < 0) {
        // A length of its own goes before "Middle..".
        const int middle = list->findText(kMiddleEntry);
        // With the list ending in 12000 and "Middle..", a value of 7500 is inserted between these
        // two. The entries are therefore not kept in order of size.
        list->insertItem(middle < 0 ? list->count() : middle, text);
        index = list->findText(text);
    }
    list->setCurrentIndex(index);
}

// The button names what the lengths apply to: everything in mode 0, or one bar size such as "D13".
// It is blank when either diameter differs, as there is then no size to name.
void CShopWallHBarDlg::ShowLengths()
{
    const bool differs = wall_.bar1.diameter == kDiffers || wall_.GetFace2Bar().diameter == kDiffers;
    if (differs)
        lengthModeButton_->setText({});
    else if (lengthMode_ == 0)
        lengthModeButton_->setText(kWholeLengths);
    else
        lengthModeButton_->setText(
            u"D%1"_qs.arg(lengthMode_ == 1 ? wall_.bar1.diameter : wall_.GetFace2Bar().diameter));
    SelectLength(orderList_, CurrentOrderLength());
    SelectLength(startList_, CurrentStartLength());
}

// Shows the covers, offsets and wall length, and locks what another setting decides.
void CShopWallHBarDlg::ShowCovers()
{
    const bool manual = IsManual();
    cover2Edit_->setText(NumberText(wall_.cover2));
    cover1Edit_->setText(NumberText(wall_.cover1));
    endCoverStartEdit_->setText(NumberText(wall_.endCoverStart));
    endCoverEndEdit_->setText(NumberText(wall_.endCoverEnd));
    for (QLineEdit* edit : {cover2Edit_, cover1Edit_})
        edit->setEnabled(!manual);
    // An overhang switched on for either face sets where the bars stop at this end, so the end
    // cover cannot be edited as long as one is on. The other end is judged separately.
    endCoverStartEdit_->setEnabled(!manual && wall_.overhangOn1Start <= 0 && wall_.overhangOn2Start <= 0);
    endCoverEndEdit_->setEnabled(!manual && wall_.overhangOn1End <= 0 && wall_.overhangOn2End <= 0);
    topDepthEdit_->setText(NumberText(wall_.topDepth));
    topOffsetEdit_->setText(NumberText(wall_.topOffset));
    bottomOffsetEdit_->setText(NumberText(wall_.bottomOffset));
    ShowCheck(fixTopCheck_, wall_.fixTopOffset, wall_.fixTopOffset > 0);
    ShowCheck(fixBottomCheck_, wall_.fixBottomOffset, wall_.fixBottomOffset > 0);
    fixTopCheck_->setEnabled(IsLinked());
    fixBottomCheck_->setEnabled(IsLinked());
    wallLengthEdit_->setText(IsSingleDrawing() ? QString::number(wallLength_) : QString());
    // The length can be typed only while wallLengthFixed_ is not 0. ReadMember tests the same flag
    // before it reads the field.
    wallLengthEdit_->setReadOnly(wallLengthFixed_ == 0);
}

// Shows one end's dimensions, angle and boxes as GetEndDimRow describes them. The start and the
// end go through the same code, which picks the fields of wall_ by atStart.
void CShopWallHBarDlg::ShowEnd(const EndControls& end, bool atStart)
{
    const EndDimRow row = GetEndDimRow(wall_, atStart);
    const std::array<int, 3> values = atStart ? std::array{wall_.startA, wall_.startB, wall_.startC}
                                              : std::array{wall_.endA, wall_.endB, wall_.endC};
    const std::array<EndDimUse, 3> uses = {row.a, row.b, row.c};
    for (int i = 0; i < 3; ++i)
        SetEndDim(end.dims[i], end.dimLabels[i], uses[i], values[i]);
    const QString third = row.thirdIsSecondA ? u"a"_qs : u"c"_qs;
    end.dimLabels[2]->setText(atStart ? third + u"="_qs : u"="_qs + third);
    const int angle = atStart ? wall_.startAngle : wall_.endAngle;
    SetEndDim(end.angle, end.angleLabel, row.angle, angle);
    // The angle's label gives way to the mirror box for shapes whose angle is just a direction.
    end.angleLabel->setVisible(!row.mirror);
    end.mirror->setVisible(row.mirror);
    ShowCheck(end.mirror, angle, angle < 0);
    end.fixCap->setEnabled(!IsManual());
    ShowCheck(end.fixCap, atStart ? wall_.fixCapStart : wall_.fixCapEnd,
              (atStart ? wall_.fixCapStart : wall_.fixCapEnd) > 0);
    const int digit = atStart ? wall_.GetStartDigit() : wall_.GetEndDigit();
    const int notOwn = atStart ? T::kOpenHoopAtEnd : T::kOpenHoopAtStart;
    const int share = atStart ? wall_.capShareStart : wall_.capShareEnd;
    // The 50% box belongs to digit 1. The other end's open-hoop code is excluded, because a digit
    // 1 read out of it does not mean that this end has such a cap.
    end.share->setVisible((digit == 1 && wall_.endCode != notOwn) || wall_.endCode == T::kBothWrapped);
    ShowCheck(end.share, share, share == T::kEveryOtherLevel);
    // Reversing needs bars of more than one piece and an end that is straight or bent. Hairpins
    // and hoops are excluded for the whole wall, whatever this end's own digit is.
    const bool reversible = wall_.lengthClass != VyShopWallHorz::kOnePiece && (digit == 0 || IsBend(digit)) &&
                            !wall_.HasHairpinEnd() && !wall_.IsHoopType() && wall_.endCode != T::kHookedHoop;
    end.reverse->setVisible(reversible);
    ShowCheck(end.reverse, wall_.reverseDir, wall_.reverseDir > 0);
}

void CShopWallHBarDlg::ShowEnds()
{
    ShowEnd(start_, true);
    ShowEnd(end_, false);
    const bool hooked = wall_.endCode == T::kHookedHoop;
    start_.angle->setVisible(!hooked);
    startAngleList_->setVisible(hooked);
    // Every angle other than 90 appears as 45, the list's second entry.
    startAngleList_->setCurrentIndex(wall_.startAngle == kRightAngle ? 0 : 1);
}

// Shows whether the levels are given by count or by spacing. Under a fixed count the count fields
// are open; otherwise they show the calculated counts and are read-only.
void CShopWallHBarDlg::ShowCounts()
{
    const bool counted = wall_.fixedCount == 1;
    const bool linked = IsLinked();
    ShowCheck(countCheck_, wall_.fixedCount, counted);
    ShowCheck(countLabelCheck_, wall_.fixedCount, counted);
    // The count caption and the spacing caption take turns as the heading of the same column,
    // which ShowBars fills accordingly.
    countLabelCheck_->setVisible(counted);
    spacingLabel_->setVisible(!counted);
    for (QCheckBox* box : {countCheck_, countLabelCheck_})
        box->setEnabled(!linked);
    count1Edit_->setText(NumberText(wall_.count1));
    count2Edit_->setText(NumberText(wall_.sameFaces == 1 ? wall_.count1 : wall_.count2));
    count1Edit_->setReadOnly(!counted);
    // With equal faces the second count repeats the first and cannot be typed on its own.
    count2Edit_->setReadOnly(!counted || wall_.sameFaces == 1);
    count1Edit_->setEnabled(!linked);
    count2Edit_->setEnabled(!linked);
    extraList_->setEditText(NumberText(wall_.extraCount));
}

void CShopWallHBarDlg::ShowLowerHalf()
{
    const int start = wall_.GetStartDigit();
    const int end = wall_.GetEndDigit();
    const int code = wall_.endCode;
    // The open-hoop codes 19 and 91 contain a 9 as well, so they are excluded here; otherwise two
    // boxes would be ticked for one shape.
    wholeHoopCheck_->setChecked((start == 9 || end == 9) && code != T::kOpenHoopAtEnd &&
                                code != T::kOpenHoopAtStart);
    openHoopCheck_->setChecked(code == T::kOpenHoopAtEnd || code == T::kOpenHoopAtStart);
    hookedHoopCheck_->setChecked(code == T::kHookedHoop);
    // The same limits as in GetOfferedEndTypes: whole-wall shapes need two layers and no polyline
    // face.
    const bool enabled = wall_.singleLayer <= 0 && wall_.singleLine != kDiffers && !wall_.HasPolylineFace();
    for (QWidget* control :
         std::initializer_list<QWidget*>{wholeHoopCheck_, openHoopCheck_, hookedHoopCheck_, oneSideCapButton_,
                                         barTypeButton_, overhangSideButton_})
        control->setEnabled(enabled);
    barTypeButton_->setVisible(IsSingleDrawing());
    overhangSideButton_->setVisible(IsSingleDrawing());
}

void CShopWallHBarDlg::ShowOverhangs()
{
    const bool same = wall_.sameFaces == 1;
    const bool manual = IsManual();
    // The field is blank while its overhang is off, but the length stays in wall_ and returns when
    // the box is ticked again. Face 2 is locked while the faces are equal, as ReadOverhangs then
    // copies its boxes from face 1.
    const auto show = [&](QCheckBox* box, QLineEdit* edit, int on, int value, bool face2) {
        ShowCheck(box, on, on > 0);
        box->setEnabled(!manual && !(face2 && same));
        edit->setText(on > 0 ? NumberText(value) : QString());
        edit->setReadOnly(on <= 0 || (face2 && same));
    };
    show(overhangOn2StartCheck_, overhang2StartEdit_, wall_.overhangOn2Start, wall_.overhang2Start, true);
    show(overhangOn1StartCheck_, overhang1StartEdit_, wall_.overhangOn1Start, wall_.overhang1Start, false);
    show(overhangOn2EndCheck_, overhang2EndEdit_, wall_.overhangOn2End, wall_.overhang2End, true);
    show(overhangOn1EndCheck_, overhang1EndEdit_, wall_.overhangOn1End, wall_.overhang1End, false);
    ShowCheck(fixOverhangStartCheck_, wall_.fixOverhangStart, wall_.fixOverhangStart > 0);
    ShowCheck(fixOverhangEndCheck_, wall_.fixOverhangEnd, wall_.fixOverhangEnd > 0);
    // Fixing an overhang has a meaning only where at least one face has one at that end.
    fixOverhangStartCheck_->setEnabled(wall_.overhangOn1Start > 0 || wall_.overhangOn2Start > 0);
    fixOverhangEndCheck_->setEnabled(wall_.overhangOn1End > 0 || wall_.overhangOn2End > 0);
}

void CShopWallHBarDlg::ShowOptions()
{
    if (wall_.drawScale == kDiffers)
        SetComboTextStarred(scaleList_, {});
    else
        SetComboTextStarred(scaleList_,
                            GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, wall_.drawScale));
    // Two boxes show one field: the first is ticked for any hidden mode, the second for the mode
    // that hides standard U-bar labels. The second can be used once the first is on.
    ShowCheck(hideUCheck_, wall_.uLabelMode, wall_.uLabelMode > 0);
    ShowCheck(plainUCheck_, wall_.uLabelMode, wall_.uLabelMode == T::kULabelHiddenIfStandard);
    plainUCheck_->setEnabled(wall_.uLabelMode > 0);
    // Lap dimensions apply to straight faces and straightened arcs to polyline ones, so one of the
    // two boxes is visible at a time.
    const bool polyline = wall_.HasPolylineFace();
    lapDimsCheck_->setVisible(!polyline);
    arcStraightCheck_->setVisible(polyline);
    ShowCheck(lapDimsCheck_, polyline ? 0 : wall_.showLapDims, !polyline && wall_.showLapDims > 0);
    lapDimsCheck_->setEnabled(!polyline);
    ShowCheck(arcStraightCheck_, wall_.arcAsStraight, wall_.arcAsStraight > 0);
    ShowCheck(lineWidthCheck_, wall_.lineWidthPct, wall_.lineWidthPct > 0);
    lineWidthList_->setEditText(wall_.lineWidthPct == kDiffers ? QString()
                                                               : LineWidthText(wall_.lineWidthPct));
    // A width of 0 means the option is off and closes the list. A width that differs leaves it
    // open, so that a common one can be chosen.
    lineWidthList_->setEnabled(wall_.lineWidthPct != 0);
    ShowCheck(singleLineCheck_, wall_.singleLine, wall_.singleLine > 0);
    singleLineCheck_->setEnabled(wall_.HasOpenEnds());
    ShowCheck(tagMarkCheck_, wall_.tagMarkSymbol, wall_.tagMarkSymbol > 0);
    ShowCheck(tagNameCheck_, wall_.tagMemberName, wall_.tagMemberName > 0);
    ShowCheck(showSpacingCheck_, wall_.showSpacing, wall_.showSpacing > 0);
    showSpacingCheck_->setEnabled(wall_.fixedCount != 1);
    ShowCheck(tagShapeCheck_, wall_.tagShape, wall_.tagShape > 0);
    ShowCheck(shortTagCheck_, wall_.shortTag, wall_.shortTag > 0);
    ShowCheck(tagLineCheck_, wall_.showTagLine, wall_.showTagLine > 0);
    ShowCheck(tagGroupCheck_, wall_.writeXData, wall_.writeXData > 0);
    // One number carries both boxes: 0 is no split, kLapAtCentre ticks both, and another placement
    // ticks the first and shows its length.
    const int placement = wall_.lapPlacement;
    ShowCheck(lapSplitCheck_, placement, placement != 0);
    ShowCheck(centreLapCheck_, placement, placement == T::kLapAtCentre);
    centreLapCheck_->setEnabled(placement != 0 && placement != kDiffers);
    const bool lengthShown = placement != 0 && placement != T::kLapAtCentre && placement != kDiffers;
    // The sign of lapOffset follows from whether the split is on, as ReadOptions sets it, so the
    // user sees the bare length.
    lapOffsetEdit_->setText(lengthShown ? NumberText(std::abs(wall_.lapOffset)) : QString());
    lapOffsetEdit_->setEnabled(lengthShown);
    lapGroup_->setVisible(IsBend(wall_.GetStartDigit()) && IsBend(wall_.GetEndDigit()));
}

void CShopWallHBarDlg::ShowEndPictures()
{
    const bool single = wall_.singleLayer > 0;
    // Finds the type to draw at one end, with -1 for an empty button. Whole-wall codes come first
    // and are drawn at the end that owns them.
    const auto pictureOf = [&](bool atStart) -> int {
        const int code = wall_.endCode;
        const int digit = atStart ? wall_.GetStartDigit() : wall_.GetEndDigit();
        const int other = atStart ? wall_.GetEndDigit() : wall_.GetStartDigit();
        if (code == T::kHookedHoop)
            return atStart ? kHookedHoopType : -1;
        if (code == T::kOpenHoopAtStart)
            return atStart ? kOpenHoopType : -1;
        if (code == T::kOpenHoopAtEnd)
            return atStart ? -1 : kOpenHoopType;
        // A hairpin or a hoop is shown at its own side only.
        if ((other == 8 || other == 9) && digit != other)
            return -1;
        // A single layer has pictures for 0, 4 and 5; any other digit leaves the button empty.
        if (single && digit != 0 && digit != 4 && digit != 5)
            return -1;
        return digit;
    };
    for (const bool atStart : {true, false}) {
        const EndControls& end = atStart ? start_ : end_;
        const int type = pictureOf(atStart);
        end.typeButton->SetupButton(type < 0 ? QPixmap() : DrawWallEndPicture(type, atStart, kEndPictureSize),
                                    KtButtonST::FlatMode::Framed);
        const int digit = atStart ? wall_.GetStartDigit() : wall_.GetEndDigit();
        end.picture->setPixmap(
            digit == 0 || type < 0 ? QPixmap() : DrawWallEndForm(type, atStart, false, kFormPictureSize));
        // Bends of unequal faces have a second a, and the second form picture goes with that extra
        // dimension.
        const bool second = IsBend(digit) && wall_.sameFaces == 0;
        end.secondPicture->setPixmap(second ? DrawWallEndForm(type, atStart, true, kFormPictureSize)
                                            : QPixmap());
    }
    if (IsBend(wall_.GetStartDigit()) && IsBend(wall_.GetEndDigit()))
        lapPicture_->setPixmap(DrawWallLapPlacement(wall_.lapPlacement, kFormPictureSize));
}

// Reading.

void CShopWallHBarDlg::ReadControls(QWidget* clicked)
{
    // The old values are kept because the calls below overwrite wall_, and the comparison at the
    // end decides what has to be calculated again.
    const int spacing1 = wall_.spacing1;
    const int spacing2 = wall_.spacing2;
    const std::array covers = {wall_.cover1, wall_.cover2, wall_.endCoverStart, wall_.endCoverEnd};
    ReadMember(clicked);
    // The bars are read before the ends and overhangs, because those depend on sameFaces, which is
    // read here. It also has to run before ReadEnds takes a new tick of the count box, so that the
    // fields are read under the setting they were filled with.
    ReadBars(clicked);
    ReadLengths();
    ReadCovers();
    ReadEnds(clicked);
    ReadOverhangs(clicked);
    ReadOptions(clicked);
    ReadName();
    if (covers != std::array{wall_.cover1, wall_.cover2, wall_.endCoverStart, wall_.endCoverEnd}) {
        // The covers decide the width of the U-bars and hoops.
        wall_.UpdateLayerGap();
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    // Comes last, as the levels depend on heights, offsets and spacings that the calls above have
    // just read.
    RecountLevels(spacing1 != wall_.spacing1, spacing2 != wall_.spacing2);
}

// Counts the levels again after a spacing or a height changed, and does nothing when neither did,
// so that other edits leave the counts alone.
void CShopWallHBarDlg::RecountLevels(bool spacing1Changed, bool spacing2Changed)
{
    // The mark is cleared in any case, also when several drawings are being edited and the heights
    // are then ignored.
    const bool heights = std::exchange(heightsChanged_, false) && IsSingleDrawing();
    if (!spacing1Changed && !spacing2Changed && !heights)
        return;
    // If one of these values differs between the drawings there is no common height or spacing to
    // count with.
    for (int value :
         {wall_.storeyHeight, wall_.topDepth, wall_.spacing1, wall_.topOffset, wall_.bottomOffset}) {
        if (value == kDiffers)
            return;
    }
    const bool same = wall_.sameFaces == 1;
    if (!same && wall_.spacing2 == kDiffers)
        return;
    // The offsets follow a new spacing before the levels are counted over what they leave.
    if (spacing1Changed && !heights)
        wall_.UpdateOffsets(2);
    // The height is what the offsets and the slab or girder leave of the storey: 3000 with offsets
    // of 50 and 50 and a depth of 150 leaves 2750.
    const auto count = [this](int spacing) {
        const int height = wall_.storeyHeight - wall_.bottomOffset - wall_.topOffset - wall_.topDepth;
        return GetBarCountBetween(height, spacing, true, true);
    };
    // A count the user has fixed stands. The offsets above have already followed the new spacing
    // by then.
    if (wall_.fixedCount == 1)
        return;
    if (spacing1Changed || heights)
        wall_.count1 = count(wall_.spacing1);
    if (same)
        wall_.count2 = wall_.count1;
    else if (spacing2Changed || heights)
        wall_.count2 = count(wall_.spacing2);
}

void CShopWallHBarDlg::ReadMember(QWidget* clicked)
{
    ReadNumber(storeyEdit_, wall_.storeyHeight);
    if (floorList_->currentIndex() >= 0)
        wall_.floor = floorList_->currentData().toInt();
    if (const QString fck = GetComboTextUnstarred(fckList_); !fck.isEmpty())
        wall_.fck = fck.toInt();
    if (clicked == fckList_) {
        wall_.UpdateLaps(1);
        wall_.UpdateLaps(2);
    }
    // A hidden box says nothing about the wall, so its old value is kept. The box is hidden for
    // equal faces and for a single layer.
    if (basementCheck_->isVisible())
        ReadCheck(basementCheck_, wall_.basementWall);
    if (!IsMixed(dbCheck_)) {
        const BuildingObject* building = GetCurrentBuilding();
        // Being linked means carrying the building's id. Without a current building even a ticked
        // box leads to an unlinked wall, and a box in its mixed state changes nothing.
        wall_.dbBuildingId = dbCheck_->isChecked() && building ? building->GetId(true) : T::kNotLinked;
    }
    // The typed length counts for a single wall with straight faces and a length marked as fixed;
    // otherwise wallLength_ keeps its value.
    if (wallLengthFixed_ != 0 && IsSingleDrawing() && !wall_.HasPolylineFace()) {
        if (const auto length = FieldNumber(wallLengthEdit_))
            wallLength_ = *length;
    }
}

void CShopWallHBarDlg::ReadBars(QWidget* clicked)
{
    ReadCheck(swapCheck_, wall_.swapLabels);
    // Has to be read before the bars, spacings and laps below, which leave out the fields of face
    // 2 when the faces are equal.
    ReadCheck(sameCheck_, wall_.sameFaces);
    const UcBarSize oldBar1 = wall_.bar1;
    const UcBarSize oldBar2 = wall_.bar2;
    ReadBar(wall_.bar1, grade1List_, size1List_);
    if (wall_.sameFaces != 1)
        ReadBar(wall_.bar2, grade2List_, size2List_);
    if (wall_.bar1.grade != oldBar1.grade || wall_.bar1.diameter != oldBar1.diameter)
        wall_.UpdateLaps(1);
    if (wall_.bar2.grade != oldBar2.grade || wall_.bar2.diameter != oldBar2.diameter)
        wall_.UpdateLaps(2);
    // Reads either the spacings or the counts, whichever rules. Under a fixed count the spacing
    // lists are blank or, for a linked wall, show the count, so a 12 found there would wrongly
    // become a spacing of 12.
    if (wall_.fixedCount != 1) {
        if (const auto spacing = FieldNumber(spacing1List_))
            wall_.spacing1 = *spacing;
        if (const auto spacing = FieldNumber(spacing2List_); spacing && wall_.sameFaces != 1)
            wall_.spacing2 = *spacing;
    } else {
        ReadNumber(count1Edit_, wall_.count1);
        ReadNumber(count2Edit_, wall_.count2);
    }
    ReadNumber(lap1Edit_, wall_.lap1);
    if (wall_.sameFaces == 1)
        wall_.lap2 = wall_.lap1;
    else
        ReadNumber(lap2Edit_, wall_.lap2);
    // Handled just for the user's own choice. The U-bar size comes from the chosen face, so the
    // end dimensions are worked out again, which on every refresh would replace typed ones.
    if (clicked == capFaceList_) {
        if (capFaceList_->currentIndex() >= 0) {
            wall_.capBarFace = capFaceList_->currentIndex();
            wall_.UpdateEndDims(wall_end::kBoth);
        }
    }
    if (const auto round = FieldNumber(roundList_); round && roundList_->currentIndex() >= 0) {
        // Several drawings may include one-piece and lapped bars, so both steps are set. A single
        // drawing changes the step of its own length class and keeps the other.
        if (!IsSingleDrawing()) {
            wall_.roundStepLapped = wall_.roundStep = *round;
        } else if (wall_.lengthClass != VyShopWallHorz::kOnePiece) {
            wall_.roundStepLapped = *round;
        } else {
            wall_.roundStep = *round;
        }
    }
}

// Mode 0 writes the chosen lengths to both bars, mode 1 to the first and mode 2 to the second. A
// list without a number in it leaves the lengths as they were.
void CShopWallHBarDlg::ReadLengths()
{
    const auto order = FieldNumber(orderList_);
    const auto start = FieldNumber(startList_);
    const auto set = [&](int& orderLength, int& startLength) {
        if (order)
            orderLength = *order;
        if (start)
            startLength = *start;
    };
    if (lengthMode_ != 2)
        set(wall_.orderLength1, wall_.startLength1);
    if (lengthMode_ != 1)
        set(wall_.orderLength2, wall_.startLength2);
}

// Reads the covers and the heights. ReadControls compares the four covers afterwards to renew the
// end dimensions, and the heights feed RecountLevels.
void CShopWallHBarDlg::ReadCovers()
{
    ReadNumber(cover2Edit_, wall_.cover2);
    ReadNumber(cover1Edit_, wall_.cover1);
    ReadNumber(endCoverStartEdit_, wall_.endCoverStart);
    ReadNumber(endCoverEndEdit_, wall_.endCoverEnd);
    ReadNumber(topDepthEdit_, wall_.topDepth);
    ReadNumber(topOffsetEdit_, wall_.topOffset);
    ReadNumber(bottomOffsetEdit_, wall_.bottomOffset);
    ReadCheck(fixTopCheck_, wall_.fixTopOffset);
    ReadCheck(fixBottomCheck_, wall_.fixBottomOffset);
}

void CShopWallHBarDlg::ReadEnds(QWidget* clicked)
{
    for (const bool atStart : {true, false}) {
        const EndControls& end = atStart ? start_ : end_;
        // Worked out from the end code the fields were filled with. A whole-wall code clicked now
        // is taken further down, after the fields have been read under the old one.
        const EndDimRow row = GetEndDimRow(wall_, atStart);
        int* dims[] = {atStart ? &wall_.startA : &wall_.endA, atStart ? &wall_.startB : &wall_.endB,
                       atStart ? &wall_.startC : &wall_.endC};
        const EndDimUse uses[] = {row.a, row.b, row.c};
        for (int i = 0; i < 3; ++i) {
            // Fields in the other states are blank or locked, so reading them could replace a kept
            // dimension with nothing the user has typed.
            if (uses[i] == EndDimUse::Edited)
                ReadNumber(end.dims[i], *dims[i]);
        }
        int& angle = atStart ? wall_.startAngle : wall_.endAngle;
        // Three sources for one angle: the mirror box, the 90/45 list or the edit field. Just one
        // of them applies to a given shape.
        if (row.mirror) {
            if (!IsMixed(end.mirror))
                angle = end.mirror->isChecked() ? kMirroredAngle : kRightAngle;
        } else if (row.angleList) {
            angle = startAngleList_->currentIndex() == 0 ? kRightAngle : 45;
        } else if (row.angle == EndDimUse::Edited) {
            ReadNumber(end.angle, angle);
        }
        ReadCheck(end.fixCap, atStart ? wall_.fixCapStart : wall_.fixCapEnd);
        if (end.share->isVisible() && !IsMixed(end.share))
            (atStart ? wall_.capShareStart : wall_.capShareEnd) =
                end.share->isChecked() ? T::kEveryOtherLevel : T::kEveryLevel;
        if (end.reverse->isVisible())
            ReadCheck(end.reverse, wall_.reverseDir);
    }
    ReadCheck(countCheck_, wall_.fixedCount);
    // This box shows the same flag as countCheck_ and still has its old tick when the other one
    // was clicked. Reading it every time would undo that click.
    if (clicked == countLabelCheck_)
        ReadCheck(countLabelCheck_, wall_.fixedCount);
    if (const auto extra = FieldNumber(extraList_))
        wall_.extraCount = *extra;
    // Ticking one of these boxes replaces the code of both ends at once, and clearing it returns
    // to the default code rather than to the earlier one.
    const std::pair<QCheckBox*, int> wholeCodes[] = {
        {wholeHoopCheck_, 90}, {openHoopCheck_, T::kOpenHoopAtStart}, {hookedHoopCheck_, T::kHookedHoop}};
    for (const auto& [box, code] : wholeCodes) {
        if (clicked != box)
            continue;
        wall_.endCode = box->isChecked() ? code : T::kDefaultEndCode;
        // The new shape uses other dimensions than the old one, so both ends are calculated
        // afresh.
        wall_.UpdateEndDims(wall_end::kBoth);
    }
}

void CShopWallHBarDlg::ReadOverhangs(QWidget* clicked)
{
    const bool same = wall_.sameFaces == 1;
    ReadCheck(overhangOn1StartCheck_, wall_.overhangOn1Start);
    ReadCheck(overhangOn1EndCheck_, wall_.overhangOn1End);
    // With equal faces the boxes of face 2 are locked and follow those of face 1 instead of being
    // read.
    if (same) {
        wall_.overhangOn2Start = wall_.overhangOn1Start;
        wall_.overhangOn2End = wall_.overhangOn1End;
    } else {
        ReadCheck(overhangOn2StartCheck_, wall_.overhangOn2Start);
        ReadCheck(overhangOn2EndCheck_, wall_.overhangOn2End);
    }
    // The pairs hold copies of the on/off values, so this table has to be built after the boxes
    // above were read. The pointers lead back into wall_, where the lengths are written.
    const std::pair<int, std::pair<QLineEdit*, int*>> values[] = {
        {wall_.overhangOn1Start, {overhang1StartEdit_, &wall_.overhang1Start}},
        {wall_.overhangOn2Start, {overhang2StartEdit_, &wall_.overhang2Start}},
        {wall_.overhangOn1End, {overhang1EndEdit_, &wall_.overhang1End}},
        {wall_.overhangOn2End, {overhang2EndEdit_, &wall_.overhang2End}}};
    for (const auto& [on, target] : values) {
        // The field of an overhang that is off is blank; skipping it preserves the length for when
        // it is switched on again.
        if (on > 0)
            ReadNumber(target.first, *target.second);
    }
    ReadCheck(fixOverhangStartCheck_, wall_.fixOverhangStart);
    ReadCheck(fixOverhangEndCheck_, wall_.fixOverhangEnd);
    // A whole-wall end code chosen: no own overhangs.
    for (QCheckBox* box : {wholeHoopCheck_, openHoopCheck_, hookedHoopCheck_}) {
        if (clicked == box && box->isChecked())
            wall_.overhangOn1Start = wall_.overhangOn2Start = wall_.overhangOn1End = wall_.overhangOn2End = 0;
    }
}

void CShopWallHBarDlg::ReadOptions(QWidget* clicked)
{
    if (const QString text = scaleList_->currentText(); !text.isEmpty()) {
        if (const auto parsed = ParseSheetScaleText(text))
            wall_.drawScale = parsed->scale;
    }
    // Puts the two boxes back into one mode: the second box counts only together with the first,
    // so clearing the first always gives the shown mode.
    if (!IsMixed(hideUCheck_)) {
        wall_.uLabelMode = hideUCheck_->isChecked() ? T::kULabelHidden : T::kULabelShown;
        if (hideUCheck_->isChecked() && plainUCheck_->isChecked())
            wall_.uLabelMode = T::kULabelHiddenIfStandard;
    }
    if (!wall_.HasPolylineFace())
        ReadCheck(lapDimsCheck_, wall_.showLapDims);
    else
        ReadCheck(arcStraightCheck_, wall_.arcAsStraight);
    if (!IsMixed(lineWidthCheck_)) {
        if (!lineWidthCheck_->isChecked()) {
            wall_.lineWidthPct = 0;
        } else if (const QString text = lineWidthList_->currentText(); !text.isEmpty()) {
            bool ok = false;
            const double width = text.toDouble(&ok);
            // A typed "0.35" becomes 35. A text that is no number, or not an allowed one, leaves
            // the width as it was.
            if (ok && HoldsAllowedNumber(lineWidthList_))
                wall_.lineWidthPct = RoundToInt(width * kLineWidthScale, 0.05);
            // 0 is reserved for "option off". With the box ticked, a typed 0 therefore becomes 15,
            // since the box would otherwise lose its tick at the next filling.
            if (wall_.lineWidthPct == 0)
                wall_.lineWidthPct = kThinLineWidth;
        } else if (wall_.lineWidthPct <= 0) {
            // The box was ticked while the list was still empty, so the width starts with the thin
            // line.
            wall_.lineWidthPct = kThinLineWidth;
        }
    }
    ReadCheck(singleLineCheck_, wall_.singleLine);
    ReadCheck(tagMarkCheck_, wall_.tagMarkSymbol);
    ReadCheck(tagNameCheck_, wall_.tagMemberName);
    ReadCheck(showSpacingCheck_, wall_.showSpacing);
    ReadCheck(tagShapeCheck_, wall_.tagShape);
    ReadCheck(shortTagCheck_, wall_.shortTag);
    if (!wall_.HasPolylineFace())
        ReadCheck(tagLineCheck_, wall_.showTagLine);
    ReadCheck(tagGroupCheck_, wall_.writeXData);
    // The group is visible when both ends are bends and the first page of checks has nothing to
    // say about it otherwise; hidden or mixed, the placement is kept.
    if (lapGroup_->isVisible() && !IsMixed(lapSplitCheck_)) {
        if (!lapSplitCheck_->isChecked())
            wall_.lapPlacement = 0;
        else
            wall_.lapPlacement = wall_.lapPlacement == 0 ? T::kLapAtCentre : 1;
        // Switching the split on from 0 starts at the centre. On later readings the line above
        // gives 1, and this test puts the centre back as long as its box is ticked.
        if (wall_.lapPlacement != 0 && centreLapCheck_->isChecked() && !IsMixed(centreLapCheck_))
            wall_.lapPlacement = T::kLapAtCentre;
        // Clearing the centre box changes to placement 1, which has a length of its own. The test
        // for the clicked box keeps a split just switched on at the centre, although the centre
        // box is not ticked yet.
        if (lapSplitCheck_->isChecked() && !centreLapCheck_->isChecked() && clicked == centreLapCheck_)
            wall_.lapPlacement = 1;
    }
    if (wall_.lapPlacement != kDiffers) {
        ReadNumber(lapOffsetEdit_, wall_.lapOffset);
        // Switching the split off keeps the length with a minus sign: 40 becomes -40, and turns
        // back into 40 when the split is switched on again.
        wall_.lapOffset = wall_.lapPlacement != 0 ? std::abs(wall_.lapOffset) : -std::abs(wall_.lapOffset);
    }
}

void CShopWallHBarDlg::ReadName()
{
    // A linked wall is named through the list of marks, and the edit field is hidden.
    if (IsLinked())
        return;
    const QString typed = nameEdit_->text().trimmed();
    // An empty field or the name already shown changes nothing, so a star in front of the stored
    // name is not lost by a mere refresh.
    if (!typed.isEmpty() && typed != PlainName(wall_.wallName))
        wall_.wallName = typed;
}

// Drawing.

void CShopWallHBarDlg::RedrawPreview(bool final)
{
    // Three cases follow: the final drawing of an edited group, the preview or final drawing of a
    // single wall, and the preview of a group, for which nothing is drawn.
    UcCadLink& link = GetLink();
    if (final && IsEditingGroups()) {
        // Collects what the new drawings are to replace, so that the old ones can remain until the
        // new ones are in place.
        UcArrayTemplate<UcEntId> replaced;
        wall_.RedrawSelected(link, VyShopWallHorz::kRedraw, &replaced);
        // Only a drawing that stands replaces the old ones.
        if (!wall_.maker.IsEmpty() && ReplaceEntList(link, wall_.maker, wall_.tagHandle, kTemporaryLayer)) {
            EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
        } else {
            // Ends the editing in the same way as RestoreGroups does when the dialog is given up,
            // and then tells the user.
            wall_.RedrawSelected(link, VyShopWallHorz::kEndEditing, nullptr);
            ShowWarning(this, kProgramCaption, kDrawFailedText);
        }
    } else if (IsSingleDrawing()) {
        wall_.Draw(link, final ? VyShopWallHorz::kWithRecord : VyShopWallHorz::kOneColor, false);
        // Follows Draw, which fills the maker; before it there would be no entities to move to the
        // temporary layer.
        if (!final)
            wall_.maker.SetLayerAll(kTemporaryLayer);
        // The handle marks the drawing now standing, and passing it in lets the next preview take
        // that one's place. If the replacement fails the handle keeps its value, and a warning
        // appears for the final drawing but not for a preview.
        if (const auto marker = ReplaceEntList(link, wall_.maker, wall_.tagHandle, kTemporaryLayer))
            wall_.tagHandle = *marker;
        else if (final)
            ShowWarning(this, kProgramCaption, kDrawFailedText);
    }
    // The finished drawing no longer belongs to the dialog. With the handle still set, the
    // destructor would erase it as a preview.
    if (final)
        wall_.tagHandle = UcEntId();
}

void CShopWallHBarDlg::accept()
{
    // Tested before the base class accepts, so the dialog stays open after the warning. Several
    // picked drawings have no single thickness to test and pass.
    if (IsSingleDrawing() && wall_.GetWallThickness() <= 0) {
        ShowWarning(this, kProgramCaption, kNoThicknessText);
        return;
    }
    WallShopDialog::accept();
}

// Checks the values before they are used and answers false to keep the dialog open. A storey
// height that differs between the drawings is let through, as each drawing has its own.
bool CShopWallHBarDlg::CommitEdit()
{
    if (wall_.storeyHeight != kDiffers && wall_.storeyHeight <= 0) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetStoreyHeight));
        storeyEdit_->setFocus();
        storeyEdit_->selectAll();
        return false;
    }
    const BuildingObject* building = GetCurrentBuilding();
    // The bars of a linked wall come from the member list, so the question about their grade is
    // skipped; the link itself is renewed to the current building.
    if (IsLinked()) {
        if (building && wall_.dbBuildingId != kDiffers)
            wall_.dbBuildingId = building->GetId(true);
        return true;
    }
    const StdSettingsDB* settings = building ? &building->settings : nullptr;
    // Without a building there are no settings to check against, and a grade that differs between
    // drawings cannot be checked as one value. Both cases count as allowed.
    const bool allowed =
        !settings ||
        ((wall_.bar1.grade == kDiffers || settings->IsGradeAllowed(wall_.bar1, MemberKind::Wall, 0)) &&
         (wall_.bar2.grade == kDiffers || settings->IsGradeAllowed(wall_.bar2, MemberKind::Wall, 0)));
    // The question appears just for a bar outside the settings, and the user may still go on with
    // it.
    return allowed || AskYesNo(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize));
}

// Used when a group edit is given up: the drawings leave their editing state, and no list of
// replaced entities is needed.
void CShopWallHBarDlg::RestoreGroups()
{
    wall_.RedrawSelected(GetLink(), VyShopWallHorz::kEndEditing, nullptr);
}

bool CShopWallHBarDlg::SaveSettings() const
{
    // The values of an edited group may include the "differs" marker and must not become the
    // defaults of the next drawing.
    if (IsEditingGroups())
        return false;
    // A centre-lap length serves this drawing only: the archive keeps the start length it replaced.
    VyShopWallHorz saved;
    // Copies the base part alone, so the maker, the handle and other working state stay out of the
    // archive. The two members below are outside that part; another such member has to be added
    // here to be saved.
    static_cast<VyShopWallHorzType&>(saved) = wall_;
    saved.lastWallName = wall_.lastWallName;
    saved.writeXData = wall_.writeXData;
    // Both lengths of the first bar go back to the remembered start length; 0 means that no centre
    // lap replaced it.
    if (savedStartLength_ != 0)
        saved.orderLength1 = saved.startLength1 = savedStartLength_;
    return saved.SaveSettings(GetSettingsPath(), GetSettingsTag());
}

bool CShopWallHBarDlg::RefreshesByItself(const QWidget* focus) const
{
    // A button's own click follows the apply of the edit that was left.
    return qobject_cast<const QPushButton*>(focus) != nullptr && !qobject_cast<const QCheckBox*>(focus);
}

// Nothing to do here: the dialog has no steps of its own.
void CShopWallHBarDlg::RunOwnStep(int, int, QWidget*) {}

CShopWallHBarDlg* RunWallHBarCommand(UcCadLink& link, int mode, QWidget* parent)
{
    return WallShopDialog::Open<CShopWallHBarDlg>(link, mode, parent);
}

} // namespace kestrane
