/*
 * Runs the shear-tie dialog from the first pick in the drawing to the final entities. `OpenNewSet`
 * builds the dialog and `RunCommandMenu` fills `set_`, either from a picked wall, the settings
 * file and the wall's member list, or from the sets in the command's selection. From then on
 * `set_` is the one shared state: a handler copies the controls into it with `ReadControls`,
 * changes what follows from the input, shows it again with `UpdateControls` where needed and asks
 * for a refresh. `RedrawPreview` turns `set_` into entities, temporary ones while editing and
 * lasting ones at the end. `set_.lastEntHandle` marks where the current preview stands, so it must
 * be kept in step with each redraw and emptied once the result is to stay.
 */
#include "shop/wall/ui/wall_sadd_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/command_selection.h"
#include "core/dialog_lists.h"
#include "core/notices.h"
#include "dialogs/pickers/shape_pictures.h"
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "rebar/shape_codes.h"
#include "rebar/steel_grade.h"
#include "records/link_modes.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shear_storey_values.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/ui/spot_pictures.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/ui/wall_sadd_batch_dialog.h"
#include "shop/wall/ui/wall_sadd_pictures.h"
#include "shop/wall/wall_shop_settings.h"
#include "shop/wall/wall_vert_edits.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"벽체 전단보강"_s;
// Appended to the window title of a new set whose values came from the wall's member list.
const QString kScheduleTitleMark = u" => [DB]"_s;
const QString kFacePrompt = u"\n>> Select face <Ctrl Key:4P input> :"_s;
const QSize kLayoutPictureSize(150, 60);
const QSize kShapePictureSize(120, 50);
const QSize kHookPictureSize(60, 36);
/// Of a set without a settings file: the diameter nearest this, and its spacings and gaps.
constexpr int kNewSetDiameter = 10;
constexpr int kNewSetSpacing = 200;
/// The number of wall diameters that the size list offers.
constexpr int kOfferedSizes = 6;
// The offered spacings run from 50 to 500 in steps of 50, which makes ten entries; the list is
// editable, so other values can be typed.
constexpr int kFirstSpacing = 50;
constexpr int kLastSpacing = 500;
constexpr int kSpacingStep = 50;
constexpr int kColorCount = 9;
/// The line width a switched-on width starts from, in hundredths of a millimetre.
constexpr int kLineWidthOn = 15;
// Line widths are held as whole hundredths of a millimetre: the entry "0.25" is stored as 25, and
// 25 is shown as "0.25" again.
constexpr double kLineWidthUnit = 100;
constexpr double kLineWidthRounding = 0.05;
// The texts need exactly two decimals, because `ShowDrawingOptions` finds the current width by
// comparing text with the result of `ShownWidth`.
const QStringList kLineWidths = {u"0.05"_s, u"0.10"_s, u"0.15"_s, u"0.20"_s, u"0.25"_s,
                                 u"0.30"_s, u"0.35"_s, u"0.40"_s, u"0.50"_s};
const std::vector<int> kHookSymbolLengths = {0, 25, 50, 75, 100};
/// The counted-wall notice waits for the dialog to stand.
constexpr int kNoticeDelayMs = 200;

/// The "..." menu: a title, three edits of one position, a separator and the move of all.
const QStringList kEditMenuItems = {
    u"== 배근요소 수정 =="_s, u"배근추가"_s, u"배근삭제"_s, u"배근이동"_s, u"#"_s, u"전체이동"_s};
// Runs parallel to `kEditMenuItems`, one id for each entry, the title and the separator included.
// An id less `kFirstEditMenuId` gives the value of `ShearPositionEdit`: 1002 gives 1, `Add`, and
// 1006 gives 5, `MoveAll`. Inserting an entry therefore means changing the items, the ids, the
// enum and `EditOfMenuId` together.
constexpr int kEditMenuIds[] = {1001, 1002, 1003, 1004, 1005, 1006};
constexpr int kFirstEditMenuId = 1001;

// Falls back to floor 1 when no building view is current, so the lookups by floor have a number to
// work with.
int CurrentFloor()
{
    const BuildingView* building = GetCurrentBuildingView();
    return building ? building->GetCurrentFloorNo() : 1;
}

// Entry i of the list stands for colour i + 1, the offset that `ShowDrawingOptions` and
// `ReadDrawingOptions` apply in opposite directions.
QStringList ColorTexts()
{
    QStringList texts;
    for (int i = 1; i <= kColorCount; ++i)
        texts << QString::number(i);
    return texts;
}

/// The menu's entry for an edit, or nothing for the title and the separator.
std::optional<ShearPositionEdit> EditOfMenuId(int id)
{
    switch (id - kFirstEditMenuId) {
    case 1:
        return ShearPositionEdit::Add;
    case 2:
        return ShearPositionEdit::Remove;
    case 3:
        return ShearPositionEdit::Move;
    case 5:
        return ShearPositionEdit::MoveAll;
    default:
        return std::nullopt;
    }
}

// Fixed to two decimals: 10 must become "0.10", since "0.1" would match no entry of `kLineWidths`.
QString ShownWidth(int lineWidth)
{
    return QString::number(lineWidth / kLineWidthUnit, 'f', 2);
}

} // namespace

// Gives the typed fields their number rules: counts, lengths, and whole numbers that may be zero.
// The gaps and the two hooks accept 0, while the spacing and the length between the hooks have
// rules of their own.
void CShopWallSAddDlg::MarkNumberFields()
{
    using namespace number_rules;
    MarkNumberField(tierEdit_, kCount);
    MarkNumberField(spacingList_, Whole(kSpacing));
    MarkNumberField(startGapEdit_, Whole(kNotNegative));
    MarkNumberField(endGapEdit_, Whole(kNotNegative));
    // The visible label of this field is only "R", as it shares a row with "이격 L"; the accessible
    // name tells in full which gap it is.
    endGapEdit_->setAccessibleName(u"이격 R"_s);
    MarkNumberField(countEdit_, kCount);
    // A hook of 0 is none; the bar between them has a length.
    MarkNumberField(hookAEdit_, Whole(kNotNegative));
    MarkNumberField(lengthBEdit_, Whole(kLength));
    MarkNumberField(hookCEdit_, Whole(kNotNegative));
}

// Builds the controls and gives `set_` a first content, without asking anything or showing the
// dialog. `RunCommandMenu` has to follow, and for a new set `start_` is assigned between the two.
CShopWallSAddDlg::CShopWallSAddDlg(UcCadLink& link, QWidget* parent)
    : WallShopDialog(kTitle, kDialogId, link, parent), markEdit_(MakeEdit("markEdit")),
      gradeList_(MakeList("gradeList")), sizeList_(MakeList("sizeList")), tierEdit_(MakeEdit("tierEdit", 4)),
      resetTiersButton_(Make<KtButtonST>("resetTiersButton")), layoutPicture_(MakePicture("layoutPicture")),
      spacingList_(Editable(MakeList("spacingList"))), startGapEdit_(MakeEdit("startGapEdit", 5)),
      endGapEdit_(MakeEdit("endGapEdit", 5)), countEdit_(MakeEdit("countEdit", 4)),
      editMenuButton_(Make<KtButtonST>("editMenuButton")), bySpacingCheck_(MakeCheck("bySpacingCheck", {})),
      byCountCheck_(MakeCheck("byCountCheck", u"개수로 배근하기"_s)),
      resetHooksButton_(Make<KtButtonST>("resetHooksButton")), shapeButton_(Make<KtButtonST>("shapeButton")),
      hookAEdit_(MakeEdit("hookAEdit", 4)), lengthBEdit_(MakeEdit("lengthBEdit", 4)),
      hookCEdit_(MakeEdit("hookCEdit", 4)), barColorCheck_(MakeCheck("barColorCheck", u"철근색상"_s)),
      colorList_(MakeList("colorList", ColorTexts())),
      lineWidthCheck_(MakeCheck("lineWidthCheck", u"선두께"_s)),
      lineWidthList_(MakeList("lineWidthList", kLineWidths)), hookPicture_(MakePicture("hookPicture")),
      hookLengthList_(MakeNumberList("hookLengthList", kHookSymbolLengths)),
      tagSignCheck_(MakeCheck("tagSignCheck", u"태그부호"_s)),
      tagNameCheck_(MakeCheck("tagNameCheck", u"태그 부재명"_s)),
      tagShapeCheck_(MakeCheck("tagShapeCheck", u"태그형상"_s)),
      shortTagCheck_(MakeCheck("shortTagCheck", u"단축태그"_s)),
      tierSpacingCheck_(MakeCheck("tierSpacingCheck", u"수평근 간격표시"_s)),
      tagGroupCheck_(MakeCheck("tagGroupCheck", u"태그그룹"_s)), scaleList_(MakeList("scaleList")),
      reorderButton_(Make<KtButtonST>("reorderButton"))
{
    resetTiersButton_->setText(LabelText("Reset .."));
    editMenuButton_->setText(u"..."_s);
    resetHooksButton_->setText(u"후크길이 초기화"_s);
    reorderButton_->setText(u"태그위치 재정렬"_s);
    // Comes before the load, because `GetSettingsPath` depends on the file chosen here.
    SetSettingsFile(kWallSAddKey, kWallSAddKey);
    if (!set_.LoadSettings(GetSettingsPath()))
        set_.SetDefaults();
    BuildLayout();
    MarkNumberFields();
    Connect();
}

// Clears away a preview that is still in the drawing when the dialog goes. A final redraw empties
// `lastEntHandle` first, which keeps the finished ties out of this erasure.
CShopWallSAddDlg::~CShopWallSAddDlg()
{
    ErasePreview(set_.lastEntHandle);
}

void CShopWallSAddDlg::BuildLayout()
{
    layoutPicture_->setFixedSize(kLayoutPictureSize);
    hookPicture_->setFixedSize(kHookPictureSize);
    // Eight pixels larger than the picture each way, 128 by 58 for a picture of 120 by 50, which
    // leaves room for the button's frame.
    shapeButton_->setFixedSize(kShapePictureSize + QSize(8, 8));
    QWidget* bars = Group(u"배근정보"_s, Column({Form({{u"부재명"_s, markEdit_},
                                                       {u"강종"_s, gradeList_, u"규격"_s, sizeList_},
                                                       {u"배근단수"_s, tierEdit_, resetTiersButton_}}),
                                                 layoutPicture_,
                                                 Form({{u"배근간격"_s, spacingList_, bySpacingCheck_},
                                                       {u"이격 L"_s, startGapEdit_, u"R"_s, endGapEdit_},
                                                       {u"배근개수"_s, countEdit_, editMenuButton_}}),
                                                 byCountCheck_}));
    QWidget* shape = Group(
        u"철근형상"_s, Column({Row({shapeButton_, Stretch()}),
                               Form({{u"A :"_s, hookAEdit_, u"B :"_s, lengthBEdit_}, {u"C :"_s, hookCEdit_}}),
                               resetHooksButton_}));
    QWidget* options =
        Group(u"표시옵션"_s, Column({Form({{barColorCheck_, colorList_},
                                           {lineWidthCheck_, lineWidthList_},
                                           {hookPicture_, hookLengthList_}}),
                                     Row({tagSignCheck_, tagNameCheck_}),
                                     Row({tagShapeCheck_, shortTagCheck_}), tierSpacingCheck_, tagGroupCheck_,
                                     Form({{u"축척"_s, scaleList_}}), reorderButton_, Stretch()}));
    SetContent(Row({Column({bars, shape}), options}));
}

// Typed fields go through `WatchTyping`, the boxes and lists straight to their handlers. `clicked`
// and `activated` are emitted for user actions alone, so the `setChecked` and `setCurrentIndex`
// calls of the Show methods don't come back into the handlers.
void CShopWallSAddDlg::Connect()
{
    for (QLineEdit* edit :
         {markEdit_, tierEdit_, countEdit_, hookAEdit_, lengthBEdit_, hookCEdit_, startGapEdit_, endGapEdit_})
        WatchTyping(edit);
    // This list is editable and so is watched twice: here for typed spacings, and below through
    // `activated` for chosen ones.
    WatchTyping(spacingList_);
    for (QCheckBox* box : {barColorCheck_, lineWidthCheck_, tagSignCheck_, tagNameCheck_, tagShapeCheck_,
                           shortTagCheck_, tierSpacingCheck_, tagGroupCheck_, bySpacingCheck_, byCountCheck_})
        connect(box, &QCheckBox::clicked, this, [this, box] { OnOptionButton(box); });
    for (QComboBox* list :
         {gradeList_, sizeList_, spacingList_, lineWidthList_, hookLengthList_, colorList_, scaleList_})
        connect(list, &QComboBox::activated, this, [this, list] { OnComboChanged(list); });
    connect(editMenuButton_, &QPushButton::clicked, this, [this] { OnEditMenu(); });
    connect(resetTiersButton_, &QPushButton::clicked, this, [this] { OnResetTiers(); });
    connect(reorderButton_, &QPushButton::clicked, this, [this] { OnReorderTags(); });
    connect(resetHooksButton_, &QPushButton::clicked, this, [this] { OnResetHooks(); });
}

// Returns the dialog already open, whose set stays as it is and for which `mode` and `start` are
// ignored. Otherwise the new dialog runs its picks while still hidden; when they fail or are
// cancelled it is deleted here and the focus goes back to the drawing.
CShopWallSAddDlg* CShopWallSAddDlg::OpenNewSet(UcCadLink& link, int mode, const UcPoint& start,
                                               QWidget* parent)
{
    if (auto* open = qobject_cast<CShopWallSAddDlg*>(FindOpen(kDialogId)))
        return open;
    CloseRegistered(kDialogId);
    auto* dialog = new CShopWallSAddDlg(link, parent);
    dialog->start_ = start;
    if (dialog->RunCommandMenu(mode))
        return dialog;
    delete dialog;
    GiveFocusToCad(link);
    return nullptr;
}

bool CShopWallSAddDlg::RunCommandMenu(int param)
{
    if (!GetLink().CheckLink())
        return false;
    if (param == kEditSelected)
        return StartEdit();
    // A value other than the two named modes, 0 included, means picking by two corners.
    return StartNewSet(param == kFacePointsMode ? kFacePointsMode : kTwoCornersMode);
}

// Overwrites part of the defaults that the constructor has set. The diameter is the one in the bar
// table nearest to 10, so it is a size that exists there, and the spacing, both gaps and the tier
// spacing all start at 200.
void CShopWallSAddDlg::SetNewSetDefaults()
{
    set_.barSize = UcBarSize(0, GetBarTable().GetNearestDiameter(kNewSetDiameter));
    set_.reserved = 0;
    set_.tierSpacing = set_.startGap = set_.endGap = set_.spacing = kNewSetSpacing;
    set_.shortTag = 1;
    set_.tagShape = 1;
}

// Looks up the wall by `set_.mark`, so the mark must be assigned before the call. On false nothing
// has been changed, neither `set_` nor the two arguments, and the values of the settings file
// stand. On true `count` and `multiplier` are meant for `ComputeTiers`.
bool CShopWallSAddDlg::TakeScheduleValues(int& count, int& multiplier)
{
    const int floor = CurrentFloor();
    const MbWallType* type = FindWallTypeOnFloor(set_.mark, floor);
    const MbWallRebar* entry = type ? type->FindRebarForFloor(floor, true) : nullptr;
    // An entry without a vertical shear ratio has no ties to offer and is treated like a wall that
    // isn't listed.
    if (!entry || entry->GetShearVRatio() == 0)
        return false;
    count = std::max(entry->horzCount, 0);
    multiplier = entry->shearHRatio;
    set_.tierSpacing = entry->GetShearSpacing(true);
    // With a count of vertical bars the entry gives no spacing for the ties: `set_.spacing` keeps
    // its earlier value and the user is told to set it. Otherwise the spacing comes from the list.
    const bool counted = entry->vertCount > 0;
    if (!counted)
        set_.spacing = entry->GetShearSpacing(false);
    set_.barSize = entry->GetShearSize();
    if (counted)
        PostDeferredMessage(kCountedWallSpacingNotice, kNoticeDelayMs);
    return true;
}

// Takes the wall's faces, then its mark, and derives the rest of the set from them before the
// dialog shows. The order matters: the settings offer the mark for the prompt, the mark leads to
// the member list, and the list's tier spacing enters the tier count. False means that the user
// ended one of the two inputs, and the dialog was never shown.
bool CShopWallSAddDlg::StartNewSet(int mode)
{
    UcCadLink& link = GetLink();
    PointRequest request{.snap = kSnapEndAndIntersection};
    if (start_)
        request.base = *start_;
    if (mode == kFacePointsMode)
        request.prompt = kFacePrompt;
    std::optional<UcDblLine> faces = PickRegion(
        link, mode == kFacePointsMode ? RegionMethod::FourPoints : RegionMethod::Rectangle, request);
    if (!faces)
        return false;
    // Loaded again after the pick, so the set starts from the file as it is now; without a file
    // the new-set defaults apply.
    if (!set_.LoadSettings(GetSettingsPath()))
        SetNewSetDefaults();
    SendDrawingEnv(link);
    SnapDblLineToMarks(link, *faces);
    OutlinePreview outline(link);
    // Shows the picked wall while the mark is being asked, and is erased once the member list has
    // been consulted.
    outline.DrawPreview(faces->GetDividedOutline(kPickedOutlineSpacing));
    const std::optional<QString> mark = InputText(link, set_.mark);
    if (!mark) {
        // No preview has been drawn yet; the handle is emptied so that the destructor doesn't act
        // on a stale one.
        set_.lastEntHandle = UcEntId();
        return false;
    }
    set_.mark = *mark;
    int count = 0;
    int multiplier = 1;
    fromSchedule_ = TakeScheduleValues(count, multiplier);
    outline.ErasePreview();
    ShearStoreyValues storey =
        ShearStoreyValues::ForFloor(CurrentFloor(), GetWallShopCfgPath(kShearBatchSettingsName));
    // The spacing goes in as the wish of the list or the settings. `keptTierSpacing` is read only
    // after this call and replaces it, so the count and the spacing held by the set belong
    // together.
    set_.tierCount = ComputeTiers(storey, set_.tierSpacing, count, multiplier);
    set_.tierSpacing = storey.keptTierSpacing;
    // The bar between the hooks spans the wall less the cover on both sides: a width of 200 with a
    // cover of 30 gives 200 - 2 * 30 = 140. Fractions of the width are cut off before the covers
    // are subtracted, so 200.7 gives 140 too.
    set_.lengthB = static_cast<int>(faces->GetWidth(true)) - 2 * GetWallShopSettings().covers[Cover::WallS1];
    set_.path = faces->GetCenterCurve();
    // A new set starts laid by spacing, whatever mode the settings file held, and its bar count is
    // left to the layout.
    set_.bySpacing = 1;
    set_.barCount = 0;
    ShowOverCad();
    if (fromSchedule_)
        setWindowTitle(windowTitle() + kScheduleTitleMark);
    return true;
}

// Reads the selected sets into `set_` and hides them in the drawing while they are edited.
// `RestoreGroups` takes this back on cancel, and a final redraw replaces them. False, after a
// notice, when the selection holds nothing readable.
bool CShopWallSAddDlg::StartEdit()
{
    UcCadLink& link = GetLink();
    UcEntList picked = TakeCommandSelection();
    if (!set_.ReadSelection(link, picked)) {
        TellNoGroupRead();
        return false;
    }
    SetEditMode(static_cast<int>(set_.groups.size()));
    SendDrawingEnv(link);
    // The drawing's last entity at this moment marks where new entities begin; the handle is empty
    // when none can be read.
    set_.lastEntHandle = GetLastEnt(link).value_or(UcEntId());
    set_.HideSelectedSet(link);
    ShowOverCad();
    return true;
}

// The controls.

void CShopWallSAddDlg::InitControls()
{
    // The lists are cleared before filling, so a second call doesn't double their entries.
    gradeList_->clear();
    gradeList_->addItems(GetSteelGradeList(MemberKind::Wall, true, false));
    sizeList_->clear();
    sizeList_->addItems(GetBarSizeList(MemberKind::Wall, false).mid(0, kOfferedSizes));
    spacingList_->clear();
    for (int spacing = kFirstSpacing; spacing <= kLastSpacing; spacing += kSpacingStep)
        spacingList_->addItem(QString::number(spacing));
    scaleList_->clear();
    scaleList_->addItems(GetDrawingEnvironment().FillScaleCombo());
    for (KtButtonST* button : {resetTiersButton_, editMenuButton_, resetHooksButton_, reorderButton_})
        button->SetupButton({}, KtButtonST::FlatMode::Framed);
    layoutPicture_->setPixmap(DrawSpotLayoutPicture(kLayoutPictureSize));
    hookPicture_->setPixmap(DrawShearTieSymbolPicture(kHookPictureSize));
    ShowShapePicture();
}

void CShopWallSAddDlg::ShowShapePicture()
{
    shapeButton_->SetupButton(RenderShapePicture(kShapeTie90And135, kShapePictureSize),
                              KtButtonST::FlatMode::Framed, Qt::white);
}

// A count can be typed only when the set is laid by spacing and limited by count. In the other
// cases the field merely reports a number, and `ReadLayout` must not take it back as input.
bool CShopWallSAddDlg::IsCountWritable() const
{
    return set_.IsSpacingMode() && set_.byCount == 1;
}

// Single positions can be edited only when they are listed. Laid by spacing, they follow from the
// spacing and the gaps.
bool CShopWallSAddDlg::EditsPositions() const
{
    return !set_.IsSpacingMode() && !set_.positions.IsEmpty() && IsSingleDrawing();
}

void CShopWallSAddDlg::UpdateControls()
{
    // Writing into the fields emits the same change signals as typing does. The `Filling` state
    // covers all Show calls, and `Ready` returns only after the last, so that the two can be told
    // apart.
    SetEditState(WallEditState::Filling);
    ShowBar();
    ShowLayout();
    ShowDrawingOptions();
    ShowTagOptions();
    SetEditState(WallEditState::Ready);
}

void CShopWallSAddDlg::ShowBar()
{
    markEdit_->setText(set_.mark);
    const UcBarSize& bar = set_.barSize;
    // When the edited sets differ in grade, the list gets an empty text instead of the grade of
    // one of them. `ReadBar` skips an empty grade, so each set can keep its own.
    SetComboTextStarred(gradeList_, bar.grade == kSAddValueDiffers ? QString() : bar.GetGradeText());
    SetComboTextStarred(sizeList_, NumberText(bar.diameter));
    tierEdit_->setText(NumberText(set_.tierCount));
    resetTiersButton_->setEnabled(IsSingleDrawing());
    hookAEdit_->setText(NumberText(set_.hookA));
    lengthBEdit_->setText(NumberText(set_.lengthB));
    hookCEdit_->setText(NumberText(set_.hookC));
    resetHooksButton_->setEnabled(IsSingleDrawing());
}

// Makes the controls follow the mode: spacing and gaps are open only when laid by spacing, the
// "..." menu only for listed positions. The box for laying by count needs both spacing mode and a
// single drawing.
void CShopWallSAddDlg::ShowLayout()
{
    const bool bySpacing = set_.IsSpacingMode();
    ShowTristate(bySpacingCheck_, set_.bySpacing, bySpacing);
    bySpacingCheck_->setEnabled(set_.CanLayBySpacing());
    spacingList_->setEditText(NumberText(set_.spacing));
    startGapEdit_->setText(NumberText(set_.startGap));
    endGapEdit_->setText(NumberText(set_.endGap));
    for (QWidget* control : std::initializer_list<QWidget*>{spacingList_, startGapEdit_, endGapEdit_})
        control->setEnabled(bySpacing);
    countEdit_->setText(NumberText(bySpacing ? set_.barCount : set_.GetPositionCount()));
    countEdit_->setReadOnly(!IsCountWritable());
    editMenuButton_->setEnabled(EditsPositions());
    ShowTristate(byCountCheck_, set_.byCount, set_.byCount == 1);
    byCountCheck_->setEnabled(bySpacing && IsSingleDrawing());
}

void CShopWallSAddDlg::ShowLaidCount()
{
    // Laid by spacing, the count is what the last layout laid.
    countEdit_->setText(NumberText(set_.IsSpacingMode() ? set_.barCount : set_.GetPositionCount()));
}

// For the colour, 0 ticks the box and closes the list, while 1 to 9 select a row: colour 3 is row
// 2. For the line width it is the other way round, 0 leaving the box unticked.
void CShopWallSAddDlg::ShowDrawingOptions()
{
    ShowTristate(barColorCheck_, set_.barColor, set_.barColor == 0);
    colorList_->setEnabled(set_.barColor > 0);
    colorList_->setCurrentIndex(set_.barColor > 0 ? set_.barColor - 1 : -1);
    ShowTristate(lineWidthCheck_, set_.lineWidth, set_.lineWidth != 0);
    lineWidthList_->setEnabled(set_.lineWidth != 0);
    lineWidthList_->setCurrentIndex(set_.lineWidth > 0 ? lineWidthList_->findText(ShownWidth(set_.lineWidth))
                                                       : -1);
    SetListValue(hookLengthList_, set_.hookSymbolLength == kSAddValueDiffers
                                      ? std::nullopt
                                      : std::optional(set_.hookSymbolLength));
    if (set_.scale == kSAddValueDiffers)
        SetComboTextStarred(scaleList_, {});
    else
        SetComboTextStarred(scaleList_,
                            GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, set_.scale));
    reorderButton_->setEnabled(IsSingleDrawing());
}

void CShopWallSAddDlg::ShowTagOptions()
{
    ShowTristate(tagSignCheck_, set_.showTagSign, set_.showTagSign != 0);
    ShowTristate(tagNameCheck_, set_.showTagMemberName, set_.showTagMemberName != 0);
    // The member name can be switched only while the short tag is off.
    tagNameCheck_->setEnabled(set_.shortTag == 0);
    ShowTristate(tagShapeCheck_, set_.tagShape, set_.tagShape != 0);
    ShowTristate(shortTagCheck_, set_.shortTag, set_.shortTag != 0);
    // Laid by spacing the tag shows that spacing, never the tiers'.
    if (set_.IsSpacingMode())
        tierSpacingCheck_->setChecked(false);
    else
        ShowTristate(tierSpacingCheck_, set_.showHorizontalSpacing, set_.showHorizontalSpacing != 0);
    tierSpacingCheck_->setEnabled(!set_.IsSpacingMode());
    ShowTristate(tagGroupCheck_, set_.tagGroup, set_.tagGroup != 0);
}

// The clicked control is passed on because the switch to or from spacing mode acts on the click,
// not on the state of the box.
void CShopWallSAddDlg::ReadControls(QWidget* clicked)
{
    ReadBar();
    ReadLayout(clicked);
    ReadDrawingOptions();
}

void CShopWallSAddDlg::ReadBar()
{
    // An empty mark counts as input only for a single drawing. With several sets the field is also
    // empty when their marks differ, and taking it over would wipe them all.
    if (const QString mark = markEdit_->text().trimmed(); !mark.isEmpty() || IsSingleDrawing())
        set_.mark = mark;
    if (const QString grade = GetComboTextUnstarred(gradeList_); !grade.isEmpty())
        set_.barSize.grade = ParseSteelGrade(grade);
    // Runs after the grade was read and only for a changed diameter, so reading the same size
    // again leaves the chosen grade untouched.
    if (const std::optional<int> diameter = TextNumber(GetComboTextUnstarred(sizeList_));
        diameter && *diameter != set_.barSize.diameter)
        set_.barSize.AssignGrade(*diameter, MemberKind::Wall);
    ReadNumber(tierEdit_, set_.tierCount);
    ReadNumber(hookAEdit_, set_.hookA);
    ReadNumber(lengthBEdit_, set_.lengthB);
    ReadNumber(hookCEdit_, set_.hookC);
}

void CShopWallSAddDlg::ReadLayout(QWidget* clicked)
{
    if (set_.IsSpacingMode()) {
        if (const std::optional<int> spacing = FieldNumber(spacingList_))
            set_.spacing = *spacing;
        ReadNumber(startGapEdit_, set_.startGap);
        ReadNumber(endGapEdit_, set_.endGap);
    }
    if (IsCountWritable())
        ReadNumber(countEdit_, set_.barCount);
    if (IsSingleDrawing())
        ReadCheck(byCountCheck_, set_.byCount);
    // Stands last, so that the fields above are read under the mode they were shown for. Switched
    // earlier, the set would take values from fields that were closed, or skip ones that were
    // open.
    if (clicked == bySpacingCheck_ && !IsMixed(bySpacingCheck_))
        set_.SetSpacingMode(bySpacingCheck_->isChecked());
}

void CShopWallSAddDlg::ReadDrawingOptions()
{
    ReadCheck(tagSignCheck_, set_.showTagSign);
    ReadCheck(tagNameCheck_, set_.showTagMemberName);
    ReadCheck(tagShapeCheck_, set_.tagShape);
    ReadCheck(shortTagCheck_, set_.shortTag);
    // While laid by spacing the box is shown unticked and closed, which isn't the stored value.
    // The test is on the control, not on the mode, because `ReadLayout` may just have switched the
    // mode: on leaving spacing mode the box is still closed here, and the stored choice survives.
    if (tierSpacingCheck_->isEnabled())
        ReadCheck(tierSpacingCheck_, set_.showHorizontalSpacing);
    ReadCheck(tagGroupCheck_, set_.tagGroup);
    if (!IsMixed(barColorCheck_)) {
        if (barColorCheck_->isChecked())
            set_.barColor = 0;
        else
            set_.barColor = colorList_->currentIndex() >= 0 ? colorList_->currentIndex() + 1 : 1;
    }
    if (!IsMixed(lineWidthCheck_)) {
        if (!lineWidthCheck_->isChecked()) {
            set_.lineWidth = 0;
        } else {
            bool parsed = false;
            const double width = lineWidthList_->currentText().toDouble(&parsed);
            // Three cases with the box ticked. A selected row gives its width. Without a row, a
            // width of 0 means that the box has just been switched on and becomes 15, that is 0.15
            // mm. A stored width that isn't offered, such as 45, selects no row and is kept.
            if (parsed && lineWidthList_->currentIndex() >= 0)
                set_.lineWidth = RoundToInt(width * kLineWidthUnit, kLineWidthRounding);
            else if (set_.lineWidth == 0)
                set_.lineWidth = kLineWidthOn;
        }
    }
    if (const std::optional<int> length = GetListValue(hookLengthList_))
        set_.hookSymbolLength = *length;
    if (const QString text = scaleList_->currentText(); !text.isEmpty()) {
        // A text that can't be read as a scale leaves the old one in place.
        if (const auto parsed = ParseSheetScaleText(text))
            set_.scale = parsed->scale;
    }
}

// The handlers.

void CShopWallSAddDlg::OnOptionButton(QWidget* clicked)
{
    ReadControls(clicked);
    UpdateControls();
    // These options change what the tag says, so its layout goes back to mode 0. The second group
    // below also drops the kept tag placing; the two groups overlap but aren't the same.
    if (clicked == tagNameCheck_ || clicked == shortTagCheck_ || clicked == tierSpacingCheck_ ||
        clicked == tagSignCheck_)
        set_.tagLayoutMode = 0;
    if (clicked == byCountCheck_ || clicked == tierSpacingCheck_ || clicked == tagSignCheck_)
        set_.keepTagLayout = 0;
    RequestRefresh();
}

void CShopWallSAddDlg::OnComboChanged(QComboBox* list)
{
    ReadControls(list);
    if (list == sizeList_) {
        // The new size must already be in `set_`, as the hook lengths follow from it; the fields
        // are then shown again, because A, B or C may have changed.
        set_.ResetHookLengths();
        UpdateControls();
    } else if (list == scaleList_) {
        set_.keepTagLayout = 0;
    }
    RequestRefresh();
}

// Only chooses the edit. The picks need the host's command context, so `RunInCad` hands the choice
// over as a number, and it comes back through `RunOwnStep` to `RunEditCommand`.
void CShopWallSAddDlg::OnEditMenu()
{
    if (!EditsPositions())
        return;
    const std::optional<int> id = ShowPopupMenu(GetLink(), kEditMenuItems, kEditMenuIds);
    if (!id)
        return;
    if (const std::optional<ShearPositionEdit> edit = EditOfMenuId(*id))
        RunInCad(kPositionEditStep, static_cast<int>(*edit));
}

// Opens the storey dialog modally at this dialog's top right corner. The tier spacing goes in as
// its horizontal spacing and comes back changed on OK; the tier count is then computed from these
// values, with 0 for both the list's count and its multiplier. On cancel the set keeps its tiers.
void CShopWallSAddDlg::OnResetTiers()
{
    if (!IsSingleDrawing())
        return;
    CShopWallSAddBatchDlg storey(GetLink(), this, false);
    storey.Values().horizontalSpacing = set_.tierSpacing;
    storey.SetPosition(mapToGlobal(rect().topRight()));
    if (storey.exec() != QDialog::Accepted)
        return;
    set_.tierSpacing = storey.Values().horizontalSpacing;
    set_.tierCount = ComputeTiers(storey.Values(), set_.tierSpacing, 0, 0);
    UpdateControls();
}

void CShopWallSAddDlg::OnReorderTags()
{
    if (!IsSingleDrawing())
        return;
    // Drops the first word of the message and keeps the rest: "a b c" becomes "b c".
    const QString question = GetMessageText(Message::AlignTags).section(u' ', 1, -1);
    if (!AskYesNo(this, kProgramCaption, question)) {
        activateWindow();
        return;
    }
    ReadControls(nullptr);
    // Without a kept placing, the refresh arranges the tags anew.
    set_.keepTagLayout = 0;
    RequestRefresh();
}

void CShopWallSAddDlg::OnResetHooks()
{
    if (!IsSingleDrawing() || !AskYesNo(this, kProgramCaption, kResetHooksQuestion))
        return;
    // Takes over what was typed in the other fields first; otherwise `UpdateControls` would write
    // the older values of `set_` over it. The hook lengths are reset after that, so typed ones
    // don't come back.
    ReadControls(nullptr);
    set_.ResetHookLengths();
    UpdateControls();
    RequestRefresh();
}

void CShopWallSAddDlg::RunOwnStep(int step, int first, QWidget*)
{
    if (step == kPositionEditStep)
        RunEditCommand(static_cast<ShearPositionEdit>(first));
}

// Hides the dialog while the user picks and shows it again at the end with the changed count.
// Adding, removing and moving repeat until no base point is given, whereas moving all ends after
// one completed move; a move of all without a target asks for a base point again.
void CShopWallSAddDlg::RunEditCommand(ShearPositionEdit edit)
{
    UcCadLink& link = GetLink();
    const double tolerance = GetPickSize(link);
    hide();
    for (;;) {
        const PointReply base = GetPoint(
            link, {.prompt = GetMessageText(Message::PickBasePoint), .snap = kSnapEndAndIntersection});
        if (!base.point)
            break;
        if (edit == ShearPositionEdit::MoveAll) {
            if (MoveAllPositions(*base.point))
                break;
            continue;
        }
        // A false result only skips the redraw, for instance when no tie lies at the pick; the
        // loop goes on. The preview is renewed after each change, so the next pick sees the ties
        // where they now are.
        if (EditPositionAt(edit, *base.point, tolerance))
            Redraw(false, nullptr);
    }
    show();
    UpdateControls();
    GiveFocusToCad(link);
}

bool CShopWallSAddDlg::EditPositionAt(ShearPositionEdit edit, const UcPoint& picked, double tolerance)
{
    switch (edit) {
    case ShearPositionEdit::Add:
        set_.AddPosition(picked);
        return true;
    case ShearPositionEdit::Remove: {
        const int index = set_.FindPosition(picked, tolerance);
        // A pick beside every tie is passed over silently here, while a move tells the user to
        // pick a tie.
        if (index < 0)
            return false;
        set_.positions.RemoveAt(index);
        return true;
    }
    case ShearPositionEdit::Move: {
        const int index = set_.FindPosition(picked, tolerance);
        if (index < 0) {
            MessageBox(GetLink(), kPickShearTieText);
            return false;
        }
        const PointReply target = GetPoint(GetLink(), {.prompt = GetMessageText(Message::PickNextPoint),
                                                       .snap = kSnapEndAndIntersection,
                                                       .base = picked});
        return target.point && set_.SetPositionAt(index, *target.point);
    }
    // Handled by `MoveAllPositions` before this method is reached.
    case ShearPositionEdit::MoveAll:
        return false;
    }
    return false;
}

// Drags the outlines of the previewed ties along with the cursor, then shifts the positions by the
// distance from base to target: from (100, 200) to (400, 250) the shift is (300, 50). False when
// no target was given, with the positions unchanged.
bool CShopWallSAddDlg::MoveAllPositions(const UcPoint& base)
{
    UcCadLink& link = GetLink();
    set_.ReadPreviousPreview(link);
    UcEntList bars;
    for (const UcEnt& ent : set_.previousEnts) {
        // Of the preview only the polylines are dragged; its other entities are drawn anew by the
        // redraw.
        if (IsPolylineKind(ent.kind))
            bars.Add(ent);
    }
    const PointReply target =
        DragEntList(link, bars, {.prompt = GetMessageText(Message::PickPoint), .base = base});
    if (!target.point)
        return false;
    // The index -1 addresses all positions, and the point is an offset here, not a place in the
    // drawing.
    set_.MovePosition(-1, UcPoint(target.point->x - base.x, target.point->y - base.y));
    Redraw(false, nullptr);
    return true;
}

// The drawing.

void CShopWallSAddDlg::RedrawPreview(bool final)
{
    UcCadLink& link = GetLink();
    if (final && IsEditingGroups()) {
        UcArrayTemplate<UcEntId> replaced;
        // Collects in `replaced` the old entities, which are still in the drawing at this point.
        // They are erased only after the new ones have been drawn, and if that fails, the
        // regeneration is cancelled and the user warned.
        set_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), &replaced);
        // Only a drawing that stands replaces the old sets.
        if (!set_.maker.IsEmpty() && ReplaceEntList(link, set_.maker, set_.lastEntHandle, kTemporaryLayer)) {
            EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
        } else {
            set_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Cancel), nullptr);
            ShowWarning(this, kProgramCaption, kDrawFailedText);
        }
    } else if (IsSingleDrawing()) {
        set_.Rebuild(link, final ? 1 : 0, false);
        // A preview goes wholly to the temporary layer; a final drawing keeps the layers that
        // `Rebuild` gave it.
        if (!final)
            set_.maker.SetLayerAll(kTemporaryLayer);
        if (const auto marker = ReplaceEntList(link, set_.maker, set_.lastEntHandle, kTemporaryLayer))
            set_.lastEntHandle = *marker;
        else if (final)
            ShowWarning(this, kProgramCaption, kDrawFailedText);
    }
    if (final)
        set_.lastEntHandle = UcEntId();
}

// Cancelling the edit brings the selected sets back as they were before `StartEdit` hid them.
void CShopWallSAddDlg::RestoreGroups()
{
    set_.RegenerateSelection(GetLink(), static_cast<int>(RegenerateMode::Cancel), nullptr);
}

// Values of edited sets aren't saved, so editing an old set doesn't change what the next new one
// starts from. False in that case as well as when the writing fails.
bool CShopWallSAddDlg::SaveSettings() const
{
    return !IsEditingGroups() && set_.SaveSettings(GetSettingsPath());
}

} // namespace kestrane
