/*
 * Holds what the wall bar dialogs share: the controls, the exchange between them and the dialog's
 * `Spot()` object, and the redrawing. The usual handler reads the fields into the object, applies
 * the change, shows the object again and requests a refresh, and virtual steps let each dialog add
 * its own part. Most object fields may hold `kSpotValueDiffers` when several groups are edited;
 * such a value shows as blank or mixed and is skipped when reading. `RedrawSpotPreview()` then
 * replaces the temporary drawing, or on the final call the old groups.
 */
#include "shop/wall/ui/wall_bar_dialog.h"

#include "platform/program_language.h"
#include "shop/wall/ui/wall_dialog_values.h"

#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/dialog_lists.h"
#include "core/notices.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "members/wall/ui/wall_vtype_dialog.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_table.h"
#include "rebar/rebar.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/controls/button.h"
#include "widgets/controls/color_button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/windows/message_boxes.h"

#include <QTabBar>

#include <cstdlib>

namespace kestrane {

namespace {

/// The crank dimension's module, and how far the offset may be stepped before giving up.
constexpr int kBentModule = 10;
constexpr int kMaxBentSteps = 1000;
/// The ids of the bent-length menu.
constexpr int kBentUp = 1001;
constexpr int kBentDown = 1002;
// The colour index used when the alternate colour is switched on and none has been picked.
constexpr int kAltColorOn = 5;
constexpr QSize kShapePictureSize = kVBarTypePictureSize;
// The checked shape tag is stored as 2, unlike the other tag checks, which take the default of
// `ReadCheck()`.
constexpr int kTagShapeOn = 2;
const QString kStar = QStringLiteral("*");

// `hideNegativeOne` also blanks a -1, which the shape lengths ask for; elsewhere a -1 would show
// as it is.
void ShowNumber(QLineEdit* edit, int value, bool hideNegativeOne = false)
{
    edit->setText(value == kSpotValueDiffers || (hideNegativeOne && value == -1) ? QString()
                                                                                 : QString::number(value));
}

QStringList NumberTexts(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

} // namespace

WallBarDialog::WallBarDialog(const QString& title, int dialogId, UcCadLink& link, QWidget* parent)
    : WallShopDialog(title, dialogId, link, parent)
{
    // Done in this constructor so that the derived ones can already lay out and connect the
    // controls.
    MakeControls();
}

WallBarDialog::~WallBarDialog() = default;

SpotShape& WallBarDialog::CurrentShape()
{
    // Looked up at each call, so after a change of layer the next call gives the other shape,
    // while a reference taken before still points at the old one.
    return *Spot().GetShape(CurrentBarIndex());
}

void WallBarDialog::MakeControls()
{
    // Each dialog lays out the controls that it uses; the others stay hidden in a holder of the dialog's.
    auto* unlaid = new QWidget(this);
    unlaid->setObjectName(u"unlaidControls"_qs);
    unlaid->hide();
    // A layout that later takes a control gives it a new parent, which brings it out of the hidden
    // holder.
    const auto held = [unlaid](auto* control) {
        control->setParent(unlaid);
        return control;
    };
    ui_.floorList = held(MakeList("floorList"));
    ui_.storeyLabel = held(MakeLabel("storeyLabel", u"층고 : "_qs));
    ui_.storeyEdit = held(MakeEdit("storeyEdit", 6));
    ui_.fckList = held(MakeList("fckList"));
    ui_.markEdit = held(MakeEdit("markEdit", 8));
    ui_.gradeList = held(MakeList("gradeList"));
    ui_.sizeList = held(MakeList("sizeList"));
    ui_.altGradeList = held(MakeList("altGradeList"));
    ui_.altSizeList = held(MakeList("altSizeList"));
    ui_.spacingList = held(Editable(MakeList("spacingList")));
    ui_.countEdit = held(MakeEdit("countEdit", 5));
    ui_.countCheck = held(MakeCheck("countCheck", u"개수로 배근하기"_qs));
    ui_.coverList = held(Editable(MakeList("coverList", NumberTexts(Steps(0, 50, 5)))));
    ui_.gapStartEdit = held(MakeEdit("gapStartEdit", 5));
    ui_.gapEndEdit = held(MakeEdit("gapEndEdit", 5));
    ui_.shapeButton = held(Make<KtButtonST>("shapeButton"));
    ui_.shapeButton->setFixedSize(kShapePictureSize + QSize(8, 8));
    ui_.tlEdit = held(MakeEdit("tlEdit", 5));
    ui_.blEdit = held(MakeEdit("blEdit", 5));
    ui_.tdEdit = held(MakeEdit("tdEdit", 5));
    ui_.bdEdit = held(MakeEdit("bdEdit", 5));
    ui_.slEdit = held(MakeEdit("slEdit", 5));
    ui_.sdEdit = held(MakeEdit("sdEdit", 5));
    ui_.couplerCheck = held(MakeCheck("couplerCheck", u"커플러"_qs));
    ui_.weldCheck = held(MakeCheck("weldCheck", u"압접"_qs));
    ui_.startCoupler = held(Make<CCouplerCombo>("startCoupler"));
    ui_.endCoupler = held(Make<CCouplerCombo>("endCoupler"));
    ui_.lapAddList = held(Editable(
        MakeList("lapAddList", {u"0"_qs, u"10"_qs, u"20"_qs, u"30"_qs, u"40"_qs, u"50"_qs, u"100"_qs})));
    ui_.adjustCheck = held(MakeCheck("adjustCheck", u"단척조정"_qs));
    ui_.adjustList = held(MakeList("adjustList", UcBarLapDB::FillRoundingList()));
    ui_.endBendCheck = held(MakeCheck("endBendCheck", u"끝단 구부림"_qs));
    ui_.beamDepthCheck = held(MakeCheck("beamDepthCheck", u"보춤"_qs));
    ui_.depthCheck = held(MakeCheck("depthCheck", LabelText("Depth")));
    ui_.bentButton = held(Make<KtButtonST>("bentButton", u"벤트길이.."_qs));
    ui_.scaleList = held(MakeList("scaleList"));
    ui_.dotSizeList = held(MakeList("dotSizeList"));
    ui_.altColorCheck = held(MakeCheck("altColorCheck", u"교대철근 :"_qs));
    ui_.altColorButton = held(Make<CSetColorButton>("altColorButton"));
    ui_.tagMarkCheck = held(MakeCheck("tagMarkCheck", u"태그부호"_qs));
    ui_.shortTagCheck = held(MakeCheck("shortTagCheck", u"단축태그"_qs));
    ui_.tagShapeCheck = held(MakeCheck("tagShapeCheck", u"태그형상"_qs));
    ui_.tagNameCheck = held(MakeCheck("tagNameCheck", u"태그 부재명"_qs));
    ui_.tagGroupCheck = held(MakeCheck("tagGroupCheck", u"태그그룹"_qs));
    ui_.reorderButton = held(Make<KtButtonST>("reorderButton", u"태그위치 재정렬"_qs));
    ui_.memberDbCheck = held(MakeCheck("memberDbCheck", u"DB"_qs));
    ui_.tabs = held(Make<QTabBar>("tabs"));
    ui_.layoutPicture = held(MakePicture("layoutPicture"));
    // `memberDbCheck` is left out on purpose of this list, as its click is handled by
    // `OnMemberDbToggled()` and must not run the common option handling too.
    for (QWidget* option : std::initializer_list<QWidget*>{
             ui_.countCheck, ui_.couplerCheck, ui_.weldCheck, ui_.adjustCheck, ui_.endBendCheck,
             ui_.beamDepthCheck, ui_.depthCheck, ui_.altColorCheck, ui_.tagMarkCheck, ui_.shortTagCheck,
             ui_.tagShapeCheck, ui_.tagNameCheck, ui_.tagGroupCheck})
        AddOption(option);
    MarkNumberFields();
    ConnectControls();
}

void WallBarDialog::MarkNumberFields()
{
    using namespace number_rules;
    // The layouts label some fields by their row or leave them unlabelled.
    ui_.spacingList->setAccessibleName(u"배근간격"_qs);
    ui_.gapStartEdit->setAccessibleName(u"이격 L"_qs);
    ui_.gapEndEdit->setAccessibleName(u"이격 R"_qs);
    MarkNumberField(ui_.storeyEdit, Whole(kLength));
    // A spacing of 0 stands for the usual 200.
    MarkNumberField(ui_.spacingList, Whole(kNotNegative));
    MarkNumberField(ui_.countEdit, kCount);
    MarkNumberField(ui_.coverList, Whole(kNotNegative));
    MarkNumberField(ui_.gapStartEdit, Whole(kNotNegative));
    MarkNumberField(ui_.gapEndEdit, Whole(kNotNegative));
    // The legs of a shape run either way: a crank's side goes down.
    for (QLineEdit* leg : {ui_.tlEdit, ui_.blEdit, ui_.tdEdit, ui_.bdEdit, ui_.slEdit, ui_.sdEdit})
        MarkNumberField(leg, Whole(kLevel));
    MarkNumberField(ui_.lapAddList, Whole(kNotNegative));
}

void WallBarDialog::AddOption(QWidget* option)
{
    // Each option is remembered, but only buttons are connected here. `clicked` comes from the
    // user and not from `setChecked()`, so filling the dialog does not set off the handler.
    options_.push_back(option);
    if (auto* box = qobject_cast<QAbstractButton*>(option))
        connect(box, &QAbstractButton::clicked, this, [this, option] { OnOptionButton(option); });
}

void WallBarDialog::ConnectControls()
{
    const auto onSelected = [this](QComboBox* list, auto handler) {
        // `activated` reports a user's choice, also when the same entry is chosen again, and stays
        // silent when code sets the index.
        connect(list, &QComboBox::activated, this, handler);
    };
    onSelected(ui_.floorList, [this] { OnFloorChanged(); });
    onSelected(ui_.fckList, [this] { OnFckChanged(); });
    onSelected(ui_.gradeList, [this] { OnBarSizeChanged(false); });
    onSelected(ui_.sizeList, [this] { OnBarSizeChanged(false); });
    onSelected(ui_.altGradeList, [this] { OnBarSizeChanged(true); });
    onSelected(ui_.altSizeList, [this] { OnBarSizeChanged(true); });
    for (QComboBox* list : {ui_.spacingList, ui_.coverList, static_cast<QComboBox*>(ui_.startCoupler),
                            static_cast<QComboBox*>(ui_.endCoupler), ui_.scaleList, ui_.lapAddList,
                            ui_.adjustList, ui_.dotSizeList})
        connect(list, &QComboBox::activated, this, [this, list] { OnComboChanged(list); });
    for (QLineEdit* edit : {ui_.storeyEdit, ui_.markEdit, ui_.countEdit, ui_.gapStartEdit, ui_.gapEndEdit,
                            ui_.tlEdit, ui_.blEdit, ui_.tdEdit, ui_.bdEdit, ui_.slEdit, ui_.sdEdit})
        WatchTyping(edit);
    // The editable lists appear here as well as above, because a number can be picked or typed.
    for (QComboBox* list : {ui_.spacingList, ui_.coverList, ui_.lapAddList})
        WatchTyping(list);
    connect(ui_.shapeButton, &QPushButton::clicked, this, [this] { OnPickShape(); });
    connect(ui_.bentButton, &QPushButton::clicked, this, [this] { OnAdjustBentLength(); });
    connect(ui_.reorderButton, &QPushButton::clicked, this, [this] { OnReorderTags(); });
    connect(ui_.memberDbCheck, &QCheckBox::clicked, this, [this] { OnMemberDbToggled(); });
    connect(ui_.altColorButton, &CSetColorButton::ColorPicked, this,
            [this](int index) { OnColorPicked(index); });
}

void WallBarDialog::InitSharedControls(QWidget* firstPage, QWidget* secondPage)
{
    // The floor code travels as item data; `ShowFloor()` and `ReadFloor()` use it and never the
    // displayed name.
    for (int floor : GetCurrentFloorList())
        ui_.floorList->addItem(FormatFloorName(floor, true), floor);
    ui_.fckList->addItems(GetFckList(MemberKind::Wall));
    const QStringList grades = GetSteelGradeList(MemberKind::Wall, true, false);
    const QStringList sizes = GetBarSizeList(MemberKind::Wall, false);
    ui_.gradeList->addItems(grades);
    ui_.altGradeList->addItems(grades);
    ui_.sizeList->addItems(sizes);
    ui_.altSizeList->addItems(sizes);
    ui_.scaleList->addItems(GetDrawingEnvironment().FillScaleCombo());
    ui_.startCoupler->Fill(CouplerEnd::Start);
    ui_.endCoupler->Fill(CouplerEnd::End);
    for (KtButtonST* button : {ui_.bentButton, ui_.reorderButton})
        button->SetupButton({}, KtButtonST::FlatMode::Framed);
    // Tags can be put in order again only when a single drawing is being worked on.
    ui_.reorderButton->setEnabled(IsSingleDrawing());
    ui_.tabs->addTab(u"배근설정"_qs);
    ui_.tabs->addTab(u"옵션설정"_qs);
    SetPages(ui_.tabs, firstPage, secondPage);
}

void WallBarDialog::ShowFloor()
{
    const VyShopSpot& spot = Spot();
    // Stays at -1, so nothing is selected, when the groups lie on different floors or the floor is
    // not in the list. `ReadFloor()` then keeps the stored floor.
    int floorIndex = -1;
    for (int i = 0; i < ui_.floorList->count() && spot.floor != kSpotValueDiffers; ++i) {
        if (ui_.floorList->itemData(i).toInt() == spot.floor)
            floorIndex = i;
    }
    ui_.floorList->setCurrentIndex(floorIndex);
    ui_.storeyLabel->setText(spot.floor == kFoundationFloor ? u"기초 :"_qs : u"층고 : "_qs);
    ShowNumber(ui_.storeyEdit, spot.storeyHeight);
    SetComboTextStarred(ui_.fckList, NumberText(spot.fck));
    // A hidden mark shows without its "*"; marks that differ show blank.
    ui_.markEdit->setText(spot.mark.startsWith(kStar) ? spot.mark.mid(1) : spot.mark);
}

void WallBarDialog::ReadFloor()
{
    VyShopSpot& spot = Spot();
    ReadNumber(ui_.storeyEdit, spot.storeyHeight);
    const QString mark = ui_.markEdit->text().trimmed();
    // The typed text is compared with what was shown, not with the stored mark. A hidden "*W1"
    // shows as "W1"; if the user leaves it, the star survives, and only a real change replaces the
    // mark.
    const QString shown = spot.mark.startsWith(kStar) ? spot.mark.mid(1) : spot.mark;
    if (mark != shown)
        spot.mark = mark;
    if (ui_.floorList->currentIndex() >= 0)
        spot.floor = ui_.floorList->currentData().toInt();
    if (const QString fck = GetComboTextUnstarred(ui_.fckList); !fck.isEmpty())
        spot.fck = fck.toInt();
}

void WallBarDialog::ShowBarSizes(bool second)
{
    const auto show = [](const UcBarSize& bar, QComboBox* grade, QComboBox* size, bool on) {
        grade->setEnabled(on);
        size->setEnabled(on);
        // A bar that is switched off shows blank lists, although its size stays remembered in the
        // object.
        if (!on) {
            SetComboTextStarred(grade, {});
            SetComboTextStarred(size, {});
            return;
        }
        SetComboTextStarred(grade, bar.grade == kSpotValueDiffers ? QString() : bar.GetGradeText());
        SetComboTextStarred(size, NumberText(bar.diameter));
    };
    const VyShopSpot& spot = Spot();
    show(spot.bar, ui_.gradeList, ui_.sizeList, true);
    // The second pair is also open when the diameter differs between groups, so that one size can
    // be given to them together.
    if (second)
        show(spot.altBar, ui_.altGradeList, ui_.altSizeList,
             spot.altBar.diameter > 0 || spot.altBar.diameter == kSpotValueDiffers);
}

void WallBarDialog::ReadBarSizes()
{
    VyShopSpot& spot = Spot();
    const auto read = [&spot](UcBarSize& bar, const QComboBox* grade, const QComboBox* size) {
        // A blank list stands for differing grades or a missing bar, so it changes nothing.
        if (const QString text = GetComboTextUnstarred(grade); !text.isEmpty())
            bar.grade = ParseSteelGrade(text);
        // `AssignGrade()` runs only for a changed diameter; a user who picks just another grade
        // keeps the one read in the line above.
        if (const QString text = GetComboTextUnstarred(size); !text.isEmpty() && text.toInt() != bar.diameter)
            bar.AssignGrade(text.toInt(), static_cast<MemberKind>(spot.memberKind % 100));
    };
    read(spot.bar, ui_.gradeList, ui_.sizeList);
    // Lists of a missing alternate bar are blank, so its remembered size is left out of the
    // reading.
    if (spot.IsAltBarOn())
        read(spot.altBar, ui_.altGradeList, ui_.altSizeList);
}

std::optional<WallBarDialog::SidedLine> WallBarDialog::PickSidedLine(const UcPoint& start)
{
    UcCadLink& link = GetLink();
    const std::optional<LineSegment> line = GetTwoPoints(
        link,
        {.prompt = GetMessageText(Message::PickEndPoint), .snap = kSnapEndAndIntersection, .base = start});
    // No line means that the user gave no second point.
    if (!line)
        return std::nullopt;
    const std::optional<LineSide> side =
        PickLineSide(link, line->start, line->end, GetMessageText(Message::SelectBaseFace), true);
    // A point on the line itself names no side and ends the picking just like a cancel.
    if (!side || *side == LineSide::On)
        return std::nullopt;
    return SidedLine{*line, SideSign(*side)};
}

std::vector<QLineEdit*> WallBarDialog::ShapeLengthEdits(int type) const
{
    // TL and BL are common to the shapes; the table tells which of the other four the type has.
    const SpotShapeLengths has = GetSpotShapeLengths(type);
    std::vector<QLineEdit*> edits{ui_.tlEdit, ui_.blEdit};
    for (const auto& [edit, on] : {std::pair{ui_.tdEdit, has.td}, std::pair{ui_.bdEdit, has.bd},
                                   std::pair{ui_.slEdit, has.sl}, std::pair{ui_.sdEdit, has.sd}}) {
        if (on)
            edits.push_back(edit);
    }
    return edits;
}

void WallBarDialog::ShowDepthChecks(int type)
{
    using enum SpotShapeType;
    const auto is = [type](SpotShapeType which) { return type == static_cast<int>(which); };
    ui_.beamDepthCheck->setChecked(is(GirderAnchored));
    // Each check is open only where it can act: a Straight bar may turn into either type, while
    // GirderAnchored and Dowel can only turn back through their own check.
    ui_.beamDepthCheck->setEnabled(is(Straight) || is(GirderAnchored));
    ui_.depthCheck->setChecked(is(Dowel));
    ui_.depthCheck->setEnabled(is(Straight) || is(Dowel));
}

void WallBarDialog::ShowShapeLengths(const std::vector<QLineEdit*>& shown)
{
    const SpotShape& shape = CurrentShape();
    const bool known = shape.type != kSpotValueDiffers;
    const std::pair<QLineEdit*, int> lengths[] = {{ui_.tlEdit, shape.tl}, {ui_.blEdit, shape.bl},
                                                  {ui_.tdEdit, shape.td}, {ui_.bdEdit, shape.bd},
                                                  {ui_.slEdit, shape.sl}, {ui_.sdEdit, shape.sd}};
    for (const auto& [edit, value] : lengths) {
        const bool on = std::find(shown.begin(), shown.end(), edit) != shown.end();
        // When the type differs between groups the fields are disabled, which also makes
        // `ReadShapeLengths()` pass them by.
        edit->setEnabled(on && known);
        if (on)
            ShowNumber(edit, value, true);
        else
            edit->clear();
    }
}

void WallBarDialog::ReadShapeLengths()
{
    SpotShape& shape = CurrentShape();
    for (auto [edit, value] : {std::pair{ui_.tlEdit, &shape.tl}, std::pair{ui_.blEdit, &shape.bl},
                               std::pair{ui_.tdEdit, &shape.td}, std::pair{ui_.bdEdit, &shape.bd},
                               std::pair{ui_.slEdit, &shape.sl}, std::pair{ui_.sdEdit, &shape.sd}}) {
        // The enabled state tells which lengths belong to the shape. Without this test the cleared
        // fields of other shapes would be read as well.
        if (edit->isEnabled())
            ReadNumber(edit, *value);
    }
    // Runs once the six lengths are in, so it sees the complete new shape.
    shape.FlipCrank();
}

void WallBarDialog::ShowTagOptions()
{
    const VyShopSpot& spot = Spot();
    ShowTristate(ui_.tagMarkCheck, spot.tagMark, spot.tagMark != 0);
    ShowTristate(ui_.shortTagCheck, spot.shortTag, spot.shortTag != 0);
    ShowTristate(ui_.tagShapeCheck, spot.tagShape, spot.tagShape != 0);
    ShowTristate(ui_.tagNameCheck, spot.tagMemberName, spot.tagMemberName != 0);
    ShowTristate(ui_.tagGroupCheck, spot.tagGroupOn, spot.tagGroupOn != 0);
    // Differing scales have no common text, so the list goes blank and `ReadTagOptions()` keeps
    // each group's own.
    if (spot.scale == kSpotValueDiffers)
        SetComboTextStarred(ui_.scaleList, {});
    else
        SetComboTextStarred(ui_.scaleList,
                            GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, spot.scale));
    SetListValue(ui_.dotSizeList,
                 spot.dotSize == kSpotValueDiffers ? std::nullopt : std::optional(spot.dotSize));
    const bool altExists = spot.altBar.diameter > 0 || spot.altBar.diameter == kSpotValueDiffers;
    ShowTristate(ui_.altColorCheck, spot.altColor, spot.altColor > 0);
    ui_.altColorCheck->setEnabled(altExists);
    // A colour can be picked only while the alternate bar exists and its colour is switched on.
    ui_.altColorButton->setEnabled(altExists && spot.altColor > 0);
    if (spot.altColor > 0)
        ui_.altColorButton->SetColorIndex(spot.altColor);
    else
        ui_.altColorButton->SetButtonColor(palette().button().color());
}

void WallBarDialog::ReadTagOptions()
{
    VyShopSpot& spot = Spot();
    if (const QString text = ui_.scaleList->currentText(); !text.isEmpty()) {
        // A text that is not a scale leaves the old scale in place.
        if (const auto parsed = ParseSheetScaleText(text))
            spot.scale = parsed->scale;
    }
    if (const auto size = GetListValue(ui_.dotSizeList))
        spot.dotSize = *size;
    // Unchecking stores 0. Checking sets the default index only if the colour was 0, so a colour
    // already picked, say 3, is still 3 after the next reading.
    if (!IsMixed(ui_.altColorCheck)) {
        if (!ui_.altColorCheck->isChecked())
            spot.altColor = 0;
        else if (spot.altColor == 0)
            spot.altColor = kAltColorOn;
    }
    ReadCheck(ui_.tagMarkCheck, spot.tagMark);
    ReadCheck(ui_.shortTagCheck, spot.shortTag);
    ReadCheck(ui_.tagShapeCheck, spot.tagShape, kTagShapeOn);
    ReadCheck(ui_.tagNameCheck, spot.tagMemberName);
    ReadCheck(ui_.tagGroupCheck, spot.tagGroupOn);
}

void WallBarDialog::OnFloorChanged()
{
    if (!IsReady())
        return;
    // The other fields are read first, since `UpdateControls()` will refill them and would
    // otherwise throw away what was typed.
    ReadControls(nullptr);
    Spot().SetFloorData();
    OnOwnFloorChange();
    // Must follow the floor data and the dialog's own change, because the picture is drawn from
    // the new shape and storey height.
    ShowBarPicture();
    UpdateControls();
    RequestRefresh();
}

void WallBarDialog::OnFckChanged()
{
    if (!IsReady())
        return;
    ReadControls(nullptr);
    // Filling keeps handlers quiet while the object and the fields disagree; each dialog's
    // `UpdateControls()` is expected to end it.
    SetEditState(WallEditState::Filling);
    OnOwnFckChange();
    UpdateControls();
    RequestRefresh();
}

void WallBarDialog::OnOwnFckChange()
{
    VyShopSpot& spot = Spot();
    // A marker is passed in place of a type, for both layers, whether or not the alternate bar is
    // on.
    spot.SetShape(0, kResetShapeType, spot.memberKind);
    spot.SetShape(1, kResetShapeType, spot.memberKind);
}

void WallBarDialog::OnBarSizeChanged(bool second)
{
    if (!IsReady())
        return;
    ReadControls(nullptr);
    SetEditState(WallEditState::Filling);
    OnOwnBarSizeChange(second);
    UpdateControls();
    RequestRefresh();
}

void WallBarDialog::OnOwnBarSizeChange(bool second)
{
    VyShopSpot& spot = Spot();
    // A new main size also refreshes an alternate bar in use, while a new alternate size leaves
    // the main shape alone.
    if (!second)
        spot.SetShape(0, kRefreshShapeType, spot.memberKind);
    if (second || spot.IsAltBarOn())
        spot.SetShape(1, kRefreshShapeType, spot.memberKind);
}

void WallBarDialog::OnComboChanged(QWidget* list)
{
    // An editable list that is left commits what was typed as a choice; leaving has applied it already.
    if (!IsReady() || IsLeaving(list))
        return;
    ReadControls(nullptr);
    // Another scale gives up the tag layout kept so far, so the tags are laid out again.
    if (list == ui_.scaleList)
        Spot().keepTagLayout = 0;
    UpdateControls();
    RequestRefresh();
}

void WallBarDialog::OnOptionButton(QWidget* option)
{
    // Locked against a second click while the change is worked off. Each way out must unlock it:
    // the early return does so itself, and otherwise `RequestRefreshReenabling()` does.
    option->setEnabled(false);
    VyShopSpot& spot = Spot();
    if (option == ui_.tagMarkCheck)
        spot.tagLayoutMode = 0;
    // The clicked option is passed on because the reader may need to know which of two exclusive
    // checks, such as coupler and weld, was meant.
    ReadControls(option);
    // False means that reading the option was enough, so neither the fields nor the drawing are
    // renewed.
    if (!OnOwnOption(option)) {
        option->setEnabled(true);
        return;
    }
    UpdateControls();
    ShowBarPicture();
    RequestRefreshReenabling(option);
}

bool WallBarDialog::OnOwnOption(QWidget* option)
{
    VyShopSpot& spot = Spot();
    if (option == ui_.shortTagCheck) {
        spot.keepTagLayout = 0;
        // Short tags carry no member name, so that option goes off and the following
        // `UpdateControls()` shows it.
        if (spot.shortTag == 1)
            spot.tagMemberName = 0;
    } else if (option == ui_.couplerCheck || option == ui_.weldCheck) {
        // The check has been read by now, so the codes of the current layer are reset from the new
        // kind of joint.
        spot.ResetJointCodes(CurrentBarIndex());
    } else if (option == ui_.tagGroupCheck) {
        // The setting is already in the object and needs no new drawing.
        return false;
    } else if (option == ui_.beamDepthCheck) {
        spot.tagLayoutMode = 0;
    }
    return true;
}

void WallBarDialog::OnPickShape()
{
    const std::optional<int> type = PickShapeType(GetShapePickerPage(), CurrentShape().type);
    if (!type)
        return;
    int picked = *type;
    // On the foundation floor the bottom-leg entry of the picker stands for the footing dowel, so
    // it is exchanged before the type is set.
    if (Spot().floor == kFoundationFloor && picked == static_cast<int>(SpotShapeType::BottomLeg))
        picked = static_cast<int>(SpotShapeType::FootingDowel);
    // Each dialog sets the type on its own layers; the picture and fields below then depend on the
    // result.
    SetPickedShape(picked);
    ShowBarPicture();
    UpdateOptionPage();
    UpdateControls();
    Spot().tagLayoutMode = 0;
    RequestRefresh();
    activateWindow();
}

std::optional<int> WallBarDialog::PickShapeType(int page, int type)
{
    // The picker opens at the lower right corner of the shape button, in screen coordinates.
    return PickWallBarType(this, page, type,
                           ui_.shapeButton->mapToGlobal(ui_.shapeButton->rect().bottomRight()));
}

void WallBarDialog::ShowBarPicture()
{
    const QPixmap picture = DrawSpotShapePicture(CurrentShape(), Spot().storeyHeight, kShapePictureSize);
    // An unknown type leaves the button as it was.
    if (!picture.isNull())
        ui_.shapeButton->SetupButton(picture, KtButtonST::FlatMode::Framed);
}

int WallBarDialog::GetOddBentLength()
{
    // A scratch bar made from the current object; measuring it changes nothing in the shape. A
    // result of 0 means that there is no crank length to adjust.
    UcRebar bar;
    Spot().FillRebar(bar, 1, CurrentBarIndex());
    const int dimension = FindOddCrankDimension(bar);
    return dimension > 0 ? bar.GetSegment(dimension) : 0;
}

bool WallBarDialog::StepBentLength(int target)
{
    SpotShape& shape = CurrentShape();
    const int original = shape.sd;
    // The sign gives the direction of the crank and is kept, so only the size changes: -75 steps
    // up to -76, not to -74.
    const int sign = shape.sd > 0 ? 1 : -1;
    int magnitude = std::abs(shape.sd);
    UcRebar bar;
    Spot().FillRebar(bar, 1, CurrentBarIndex());
    // The segment is chosen once, before stepping. Looking it up again later could fail as soon as
    // the length has become even.
    const int dimension = FindOddCrankDimension(bar);
    if (dimension <= 0)
        return false;
    // The bent length is not stored but follows from SD, so the bar is filled anew after each step
    // and measured.
    const auto bent = [&] {
        Spot().FillRebar(bar, 1, CurrentBarIndex());
        return bar.GetSegment(dimension);
    };
    const int start = bent();
    // Upward steps enlarge SD on the assumption that the bent length grows with it; if it does
    // not, the limit on steps ends the search.
    const bool up = target > start;
    for (int step = 0; step < kMaxBentSteps; ++step) {
        magnitude += up ? 1 : -1;
        shape.sd = sign * magnitude;
        const int now = bent();
        // A step may pass over the target: the first that reaches or passes it ends the stepping.
        if (up ? now >= target : now <= target)
            return true;
    }
    // Puts the old SD back, so a failed attempt leaves the shape unchanged and the caller only has
    // to warn.
    shape.sd = original;
    return false;
}

void WallBarDialog::OnAdjustBentLength()
{
    if (!IsSingleDrawing())
        return;
    const int dimension = GetOddBentLength();
    if (dimension <= 0)
        return;
    const int kIds[] = {kBentUp, kBentDown};
    const std::optional<int> answer = ShowPopupMenu(GetLink(), {u"단척조정 +"_qs, u"단척조정 -"_qs}, kIds);
    if (!answer || (*answer != kBentUp && *answer != kBentDown))
        return;
    // With a module of 10 a length of 123 goes to 130 or 120.
    const int target =
        RoundToModule(dimension, kBentModule, *answer == kBentUp ? RoundDirection::Up : RoundDirection::Down);
    const QString question = u"벤트 길이를 <%1>으로 조정합니다."_qs.arg(target);
    // The comparison stands first, so no question is asked when there is nothing to change.
    if (target == dimension || !AskYesNo(this, kProgramCaption, question)) {
        activateWindow();
        return;
    }
    if (!StepBentLength(target)) {
        ShowWarning(this, kProgramCaption, u"벤트 길이를 <%1>으로 조정할 수 없습니다."_qs.arg(target));
        return;
    }
    // SD has changed in the object alone, so it must be shown before another reading takes the old
    // number from the field.
    UpdateControls();
    Spot().tagLayoutMode = 0;
    RequestRefresh();
}

void WallBarDialog::OnReorderTags()
{
    QString question = GetMessageText(Message::AlignTags);
    // Drops the first word of the message, up to and including the first blank; a message without
    // a blank is used whole.
    if (const int blank = question.indexOf(u' '); blank >= 0)
        question = question.mid(blank + 1);
    if (!AskYesNo(this, kProgramCaption, question))
        return;
    // Reading comes before the flag is cleared, so that the new tag layout is made with the
    // current fields.
    ReadControls(nullptr);
    Spot().keepTagLayout = 0;
    RequestRefresh();
}

void WallBarDialog::OnMemberDbToggled()
{
    ReadControls(nullptr);
    // The first reading has stored the typed mark, which is what gets looked up. An empty mark is
    // not looked up at all.
    if (ui_.memberDbCheck->isChecked() && !Spot().mark.isEmpty() && !TakeMemberData()) {
        ShowMessageByCode(this, kMemberNotFoundNotice, Spot().mark, Spot().floor);
        // Unchecking by code emits no `clicked`, so this handler is not entered again; the second
        // reading brings the object back in line with the box.
        ui_.memberDbCheck->setChecked(false);
        ReadControls(nullptr);
    }
    UpdateControls();
    RequestRefresh();
}

void WallBarDialog::OnColorPicked(int colorIndex)
{
    // Only stores the index, without asking for a redraw. `ReadTagOptions()` later keeps it, since
    // it replaces only 0.
    Spot().altColor = colorIndex;
}

void WallBarDialog::UpdateOptionPage()
{
    // These controls belong to the first page, so nothing is done while the other page is shown.
    if (!IsFirstPageShown())
        return;
    const int type = CurrentShape().type;
    // The two depth checks need a single drawing above the foundation; the type then decides which
    // of them appears.
    const bool shapeOptions = IsSingleDrawing() && Spot().floor != kFoundationFloor;
    const bool straight = type == static_cast<int>(SpotShapeType::Straight);
    ui_.beamDepthCheck->setVisible(shapeOptions &&
                                   (straight || type == static_cast<int>(SpotShapeType::GirderAnchored)));
    ui_.depthCheck->setVisible(shapeOptions && (straight || type == static_cast<int>(SpotShapeType::Dowel)));
    const bool cranked = type == static_cast<int>(SpotShapeType::Cranked);
    ui_.bentButton->setVisible(cranked && IsSingleDrawing());
    // The length is worked out last, so no bar is filled for shapes without a crank.
    ui_.bentButton->setEnabled(cranked && IsSingleDrawing() && GetOddBentLength() > 0);
}

// Works for each object type that offers the same members, so the dialogs share one way of
// replacing a drawing. With groups under edit, the final call regenerates them; for a single
// drawing, both the preview and the final call rebuild it. In other cases nothing is drawn.
template <class Object>
void WallBarDialog::RedrawSpotPreview(Object& spot, bool final)
{
    UcCadLink& link = GetLink();
    if (final && IsEditingGroups()) {
        // Collects the old entities while the new ones are made, since they may be erased only
        // after the new drawing is known to stand.
        UcArrayTemplate<UcEntId> replaced;
        spot.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), &replaced);
        // Only a drawing that stands replaces the old groups.
        if (ReplaceEntList(link, spot.maker, spot.markerHandle, kTemporaryLayer)) {
            EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
        } else {
            // The old groups are still there, so cancelling brings them back instead of leaving a
            // gap in the drawing.
            spot.RegenerateSelection(link, static_cast<int>(RegenerateMode::Cancel), nullptr);
            ShowWarning(this, kProgramCaption, kDrawFailedText);
        }
    } else if (IsSingleDrawing()) {
        spot.Rebuild(link, final, false);
        // A preview goes wholly to the temporary layer, whereas the final drawing keeps the layers
        // that its entities were given.
        if (!final)
            spot.maker.SetLayerAll(kTemporaryLayer);
        // The returned handle is kept so that the next redraw can replace this one. A failed
        // preview stays silent; only a failed final drawing is reported.
        if (const auto marker = ReplaceEntList(link, spot.maker, spot.markerHandle, kTemporaryLayer))
            spot.markerHandle = *marker;
        else if (final)
            ShowWarning(this, kProgramCaption, kDrawFailedText);
    }
    // Lets go of the finished drawing, so that closing the dialog does not erase it as a preview.
    if (final)
        spot.markerHandle = UcEntId();
}

// The template's body is in this source file, so each object type used by a dialog elsewhere needs
// its line here or the program will not link.
template void WallBarDialog::RedrawSpotPreview(VyShopSpot& spot, bool final);
template void WallBarDialog::RedrawSpotPreview(VyShopWCross& spot, bool final);

} // namespace kestrane
