/*
 * Runs the modeless chair dialog: settings_ holds the choice, WriteControls shows it and
 * ReadControls takes it back from the fields. OK checks, reads and saves the fields and has
 * LayOneArea pick one area in the CAD; polygon, origin and direction then go to LayChairs, which
 * draws the crosses. The tag button gathers the bar data of selected crosses, merges it and draws
 * the tags. The dialog hides during these picks and returns afterwards, so that several areas can
 * follow one another until cancel closes it.
 */
#include "shop/slab/ui/chair_bar_dialog.h"

#include "base/field_ranges.h"
#include "base/member_kind.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "core/dialog_lists.h"
#include "core/notices.h"
#include "dialogs/pickers/shape_pictures.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "platform/program_language.h"
#include "rebar/steel_grade.h"
#include "records/link_modes.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"
#include "shop/slab/slab_shop_context.h"
#include "shop/slab/ui/chair_area_pictures.h"
#include "shop/slab/ui/slab_shop_commands.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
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

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The lists of the bar are those of mats.
constexpr MemberKind kListKind = MemberKind::Mat;
constexpr int kFirstSpacing = 100;
constexpr int kLastSpacing = 3000;
constexpr int kSpacingStep = 100;
const std::vector<int> kChairScales{10, 15, 20, 25, 30, 50, 75, 100, 125, 150, 200};
const QStringList kTagScales{u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s};
const QSize kShapePictureSize(150, 75);
const QSize kMethodPictureSize(120, 80);
const QSize kIconSize(18, 18);
constexpr int kDimensionWidth = 5;
/// The box's input kinds, remembered while the program runs.
constexpr int kTwoCorners = 1;
int lastBoxKind = kTwoCorners;
const QStringList kBoxItems{u"1. RECT 2P"_s, u"2. RECT 3P"_s};
// The number of the matching keyword becomes the box kind, so both lists keep the same order and
// kTwoCorners names the first.
const QStringList kBoxKeywords{u"1."_s, u"2."_s};
constexpr int kOutlineColor = 6;
constexpr double kHighlightWidth = 50;
constexpr double kArcStep = 100;
constexpr double kClosedTolerance = 0.1;
const char* const kDimensionNames[] = {"dimA", "dimB", "dimC", "dimD", "dimE"};

// Without the program core, as when the dialog is shown by itself, the general link serves.
UcCadLink& CurrentLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

QComboBox* MakeSpacingList(const char* name)
{
    QComboBox* list = Editable(MakeList(name));
    FillComboRange(list, kFirstSpacing, kLastSpacing, u"%1"_s, kSpacingStep);
    return list;
}

/// A text without a number leaves the value as it was.
std::optional<int> ReadInt(const QString& text)
{
    const std::optional<double> value = ReadNumberText(text, true);
    // The cast cuts off decimals: 150.9 becomes 150.
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

const NumberRule kDimensionRule = Whole(number_rules::kLength);
const NumberRule kChairSpacingRule = field_ranges::kChairSpacing;
const NumberRule kClearanceRule = Whole(number_rules::kNotNegative);
/// 0 or less, or none, draws no symbol.
const NumberRule kChairScaleRule = MayBeEmpty(number_rules::kAnyWhole);

/// In place of a number of a list: none shown.
constexpr int kShownBlank = -1;

// Positions count from 1; a leg that the bar does not have shows as empty and is not asked for.
QString FormatDimension(const UcRebar& bar, int position)
{
    return position <= bar.segments.GetCount() ? QString::number(bar.GetSegment(position)) : QString();
}

} // namespace

CShopDrawWoomaDlg::CShopDrawWoomaDlg(QWidget* parent)
    : FormDialog(u"우마/폭고정근"_s, parent), link_(CurrentLink()), settings_(MakeDefaultChairSettings()),
      cfgPath_(GetSlabShopCfgPath(kChairFileName)), chairOne_(MakeRadio("chairOne", u"우마 1"_s)),
      chairTwo_(MakeRadio("chairTwo", u"우마 2"_s)), widthBar_(MakeRadio("widthBar", u"폭고정근"_s)),
      grade_(MakeList("grade")), size_(MakeList("size")), spacingAlong_(MakeSpacingList("spacingAlong")),
      spacingAcross_(MakeSpacingList("spacingAcross")),
      clearanceOn_(MakeCheck("clearanceOn", u"단부이격 :"_s)), clearanceX_(MakeSpacingList("clearanceX")),
      clearanceY_(MakeSpacingList("clearanceY")), byBox_(MakeRadio("byBox", LabelText("Box draw"))),
      byPolyline_(MakeRadio("byPolyline", LabelText("Polyline Select"))),
      innerRegion_(MakeCheck("innerRegion", u"내부영역"_s)), markOpenings_(MakeButton("markOpenings", {})),
      chairScale_(Editable(MakeNumberList("chairScale", kChairScales))),
      tagScale_(MakeList("tagScale", kTagScales)), shapePicture_(MakeButton("shapePicture", {})),
      methodPicture_(MakePicture("methodPicture")), tags_(MakeButton("tags", u"태그작도"_s))
{
    setModal(false);
    for (std::size_t i = 0; i < dimensions_.size(); ++i)
        dimensions_[i] = MakeEdit(kDimensionNames[i], kDimensionWidth);
    markOpenings_->setIcon(DrawOpeningMarkIcon(kIconSize));
    markOpenings_->setFixedSize(kIconSize + QSize(10, 8));
    markOpenings_->setToolTip(u"개구부 지정"_s);
    shapePicture_->setIconSize(kShapePictureSize);
    shapePicture_->setFlat(true);
    // A failed load leaves the defaults from the initializer list, so the dialog also opens
    // without a file or a building.
    LoadChairSettings(cfgPath_, settings_);
    // The lists need their entries before WriteControls selects among them.
    FillLists();
    for (QLineEdit* edit : dimensions_)
        MarkNumberField(edit, kDimensionRule);
    // Laid out side by side in one row, the lists are called by the row's label.
    for (QComboBox* spacing : {spacingAlong_, spacingAcross_}) {
        spacing->setAccessibleName(u"배근간격"_s);
        MarkNumberField(spacing, kChairSpacingRule);
    }
    for (QComboBox* clearance : {clearanceX_, clearanceY_}) {
        clearance->setAccessibleName(u"단부이격"_s);
        MarkNumberField(clearance, kClearanceRule);
    }
    MarkNumberField(chairScale_, kChairScaleRule);
    SetContent(LayOut(), {tags_});
    OkButton()->setText(u"영역배근"_s);
    CancelButton()->setText(u"종료"_s);
    OkButton()->setDefault(false);

    // The clicked signal is not sent by setChecked, so WriteControls can set the radios without
    // calling these handlers again.
    connect(chairOne_, &QRadioButton::clicked, this, [this] { OnBarTypeChanged(kChairShape); });
    connect(chairTwo_, &QRadioButton::clicked, this, [this] { OnBarTypeChanged(kChairTwoShape); });
    connect(widthBar_, &QRadioButton::clicked, this, [this] { OnBarTypeChanged(kWidthFixingShape); });
    // These buttons change what other controls show: the round trip through settings_ brings the
    // clearance lists, the opening button and the picture up to date.
    const auto rewrite = [this] {
        ReadControls();
        WriteControls();
    };
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{byBox_, byPolyline_, clearanceOn_, innerRegion_})
        connect(button, &QAbstractButton::clicked, this, rewrite);
    connect(tags_, &QPushButton::clicked, this, &CShopDrawWoomaDlg::OnTagButton);
    connect(markOpenings_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { MarkOpenings(); }); });
    WriteControls();
}

CShopDrawWoomaDlg::~CShopDrawWoomaDlg() = default;

void CShopDrawWoomaDlg::FillLists()
{
    grade_->addItems(GetSteelGradeList(kListKind, true, false));
    size_->addItems(GetBarSizeList(kListKind, false));
}

QLayout* CShopDrawWoomaDlg::LayOut()
{
    const auto dims = Form({{u"A :"_s, dimensions_[0], u"B :"_s, dimensions_[1]},
                            {u"C :"_s, dimensions_[2], u"D :"_s, dimensions_[3]},
                            {u"E :"_s, dimensions_[4]}});
    const auto bar = Group(
        u"철근"_s, Column({Row({chairOne_, chairTwo_, widthBar_, Stretch()}), Row({shapePicture_, dims}),
                           Form({{u"철근규격 :"_s, Row({grade_, size_, Stretch()})},
                                 {u"배근간격 :"_s, Row({spacingAlong_, u"x"_s, spacingAcross_, Stretch()})},
                                 {clearanceOn_, Row({clearanceX_, u"x"_s, clearanceY_, Stretch()})}})}));
    const auto area =
        Group(u"영역"_s,
              Row({Column({byBox_, byPolyline_, Row({innerRegion_, markOpenings_, Stretch()}), Stretch()}),
                   methodPicture_}));
    const auto scales = Row({u"우마 :"_s, chairScale_, u"태그 :"_s, tagScale_, Stretch()});
    return Column({bar, area, scales});
}

void CShopDrawWoomaDlg::WriteControls()
{
    const UcRebar& bar = settings_.bar;
    chairOne_->setChecked(IsChairOneShape(bar.shapeCode));
    chairTwo_->setChecked(bar.shapeCode == kChairTwoShape);
    // A shape other than the chairs falls to the width-fixing bar, so that one radio is checked
    // whatever the code.
    widthBar_->setChecked(!IsChairOneShape(bar.shapeCode) && bar.shapeCode != kChairTwoShape);
    const bool fiveLegs = bar.shapeCode == kChairTwoShape;
    for (int i = 0; i < static_cast<int>(dimensions_.size()); ++i) {
        // A to C are open for each of the shapes, D and E for chair 2 alone; unused fields are
        // emptied and locked.
        const bool used = i < 3 || fiveLegs;
        dimensions_[static_cast<std::size_t>(i)]->setText(used ? FormatDimension(bar, i + 1) : QString());
        dimensions_[static_cast<std::size_t>(i)]->setEnabled(used);
    }
    SetComboTextStarred(grade_, bar.barSize.GetGradeText());
    SetComboTextStarred(size_, QString::number(bar.barSize.diameter));
    SelectComboNumber(spacingAlong_, settings_.GetSpacingAlong());
    SelectComboNumber(spacingAcross_, settings_.GetSpacingAcross());
    clearanceOn_->setChecked(settings_.endClearanceOn);
    for (auto [list, value] :
         {std::pair{clearanceX_, settings_.endClearanceX}, std::pair{clearanceY_, settings_.endClearanceY}}) {
        // While the clearance is off the lists go blank, but settings_ keeps the numbers for the
        // next time it is switched on.
        SelectComboNumberOrNone(list, settings_.endClearanceOn ? value : kShownBlank, kShownBlank);
        list->setEnabled(settings_.endClearanceOn);
    }
    byBox_->setChecked(settings_.drawMethod == ChairArea::Box);
    byPolyline_->setChecked(settings_.drawMethod == ChairArea::Polyline);
    innerRegion_->setChecked(settings_.innerRegion);
    markOpenings_->setEnabled(settings_.innerRegion);
    const int scale = settings_.GetSymbolScale();
    SelectComboNumberOrNone(chairScale_, scale, kNoChairScale);
    SelectComboNumber(tagScale_, settings_.tagScale);
    ShowShapePicture();
    ShowMethodPicture();
}

// Takes the fields as they are, without checking: unreadable dimensions and spacings become 0,
// while the size and the clearances keep their old values. This is why accept runs CheckControls
// first.
void CShopDrawWoomaDlg::ReadControls()
{
    UcRebar& bar = settings_.bar;
    const auto dimension = [&](std::size_t i) { return ReadInt(dimensions_[i]->text()).value_or(0); };
    // The third field reaches the bar only where the bar has a third leg, so that an empty field
    // does not add a leg of length 0.
    const bool hadThird = bar.segments.GetCount() > 2;
    bar.SetSegment(1, dimension(0));
    bar.SetSegment(2, dimension(1));
    if (hadThird)
        bar.SetSegment(3, dimension(2));
    if (bar.shapeCode == kChairTwoShape) {
        bar.SetSegment(4, dimension(3));
        bar.SetSegment(5, dimension(4));
    } else {
        // Legs beyond C come off from the end, since D and E belong to chair 2 alone.
        while (bar.segments.GetCount() > 3)
            bar.segments.RemoveAt(bar.segments.GetCount() - 1);
    }
    if (const QString grade = GetComboTextUnstarred(grade_); !grade.isEmpty())
        bar.barSize.grade = ParseSteelGrade(grade);
    bar.barSize.diameter = ReadInt(GetComboTextUnstarred(size_)).value_or(bar.barSize.diameter);
    bar.spacing = ReadInt(spacingAlong_->currentText()).value_or(0);
    bar.count = ReadInt(spacingAcross_->currentText()).value_or(0);
    // The clearances shown blank while off keep their values.
    if (settings_.endClearanceOn) {
        settings_.endClearanceX = ReadInt(clearanceX_->currentText()).value_or(settings_.endClearanceX);
        settings_.endClearanceY = ReadInt(clearanceY_->currentText()).value_or(settings_.endClearanceY);
    }
    // Read after the clearances, whose test needs the state in which the lists were shown.
    // Unchecking with 1000 shown still stores the 1000; checking again finds the old state off,
    // skips the blank lists and brings the 1000 back.
    settings_.endClearanceOn = clearanceOn_->isChecked();
    settings_.drawMethod = byPolyline_->isChecked() ? ChairArea::Polyline : ChairArea::Box;
    settings_.innerRegion = innerRegion_->isChecked();
    // A blank field reads as 0, which stands for no symbol scale.
    settings_.SetSymbolScale(ReadInt(chairScale_->currentText()).value_or(0));
    settings_.tagScale = ReadInt(tagScale_->currentText()).value_or(0);
}

void CShopDrawWoomaDlg::OnBarTypeChanged(int shapeCode)
{
    settings_.SwitchShape(shapeCode);
    WriteControls();
}

void CShopDrawWoomaDlg::ShowShapePicture()
{
    shapePicture_->setIcon(RenderShapePicture(settings_.bar.shapeCode, kShapePictureSize));
}

void CShopDrawWoomaDlg::ShowMethodPicture()
{
    methodPicture_->setPixmap(DrawChairAreaPicture(settings_.drawMethod, kMethodPictureSize));
}

// Looks at the texts of the controls, since it runs before ReadControls, but takes the number of
// legs from settings_. It stops at the first field that fails; D and E are passed over while
// disabled, the clearances while their box is unchecked.
bool CShopDrawWoomaDlg::CheckControls()
{
    const int segments = settings_.bar.segments.GetCount();
    for (int i = 0; i < static_cast<int>(dimensions_.size()); ++i) {
        QLineEdit* edit = dimensions_[static_cast<std::size_t>(i)];
        // A leg that the shape has is needed; a further one may stay empty.
        const NumberRule rule = i < segments ? kDimensionRule : MayBeEmpty(kDimensionRule);
        if (edit->isEnabled() && !CheckNumberField(edit, rule))
            return false;
    }
    const bool clearances = clearanceOn_->isChecked();
    return CheckNumberField(spacingAlong_, kChairSpacingRule) &&
           CheckNumberField(spacingAcross_, kChairSpacingRule) &&
           (!clearances || (CheckNumberField(clearanceX_, kClearanceRule) &&
                            CheckNumberField(clearanceY_, kClearanceRule))) &&
           CheckNumberField(chairScale_, kChairScaleRule);
}

// Does not pass on to the base class, so the dialog stays open for the next area.
void CShopDrawWoomaDlg::accept()
{
    if (!CheckControls())
        return;
    ReadControls();
    // The check needs the size just read. A size that is not allowed is only asked about; any
    // answer but yes ends here, before saving and drawing.
    const bool allowed = GetSlabShopSettings().IsGradeAllowed(settings_.bar.barSize, MemberKind::Any, 0);
    if (!allowed && AskConfirmation(this, Confirmation::UnregisteredBarSize) != Answer::Yes)
        return;
    // A failed write keeps the chairs drawn: the settings are only a convenience.
    SaveChairSettings(cfgPath_, settings_);
    RunInCadContext(this, [this] { LayOneArea(); });
}

// Qt also brings Esc and the window's close button here, so these ways out pass through
// CancelInCad too.
void CShopDrawWoomaDlg::reject()
{
    RunInCadContext(this, [this] { CancelInCad(); });
}

// The pick functions return early when the user cancels; show stands after them so that the dialog
// comes back in that case too.
void CShopDrawWoomaDlg::LayOneArea()
{
    hide();
    if (settings_.drawMethod == ChairArea::Polyline)
        PickPolylineArea();
    else
        PickBoxArea();
    show();
    FocusCad(link_);
}

void CShopDrawWoomaDlg::PickBoxArea()
{
    const QString title = GetCommandTable().GetGroupTitle(slab_shop_command::kAreaBarsGroup);
    int kind = lastBoxKind;
    std::optional<UcPoint> first;
    // A keyword only switches the kind and asks again; the loop ends with a point, or through the
    // return on a cancel or a bare Enter.
    while (!first) {
        ShowCommandBar(link_, title, kBoxItems, kind);
        const PointReply reply =
            GetPointKeywords(link_, {.prompt = GetPromptText(Message::PickStartPoint)}, kBoxKeywords);
        if (!reply || reply.enterAlone) {
            CloseCommandBar(link_);
            return;
        }
        if (reply.point)
            first = reply.point;
        else
            kind = reply.keyword;
    }
    // Remembered once a first point is given; a cancelled prompt leaves the kind of the previous
    // time.
    lastBoxKind = kind;
    CloseCommandBar(link_);
    // Each further pick can be cancelled; the frame then stays empty and nothing is drawn.
    std::optional<ChairAreaFrame> frame;
    if (kind == kTwoCorners) {
        if (const std::optional<LineSegment> corners = GetRegionCorners(link_, {.base = first}))
            frame = MakeCornerArea(corners->start, corners->end);
    } else if (const PointReply second = GetPoint(link_, {.base = first, .ortho = 0}); second.point) {
        // A base line that reads backwards is turned round before the drag, so that DragSegment
        // and MakeSideArea work from the same line.
        UcPoint a = *first, b = *second.point;
        if (IsAngleReadReversed(GetAngle(a, b)))
            std::swap(a, b);
        if (const PointReply side = DragSegment(link_, a, b); side.point)
            frame = MakeSideArea(a, b, *side.point);
    }
    if (frame)
        LayChairs(frame->origin, frame->direction, frame->area);
}

void CShopDrawWoomaDlg::PickPolylineArea()
{
    // Declared outside the loop because vertices refers into it until the end of the function.
    UserSelection picked;
    for (;;) {
        picked =
            PickEnt(link_, u"\n>> Select boundary polyline : "_s, {EntKind::LwPolyline, EntKind::Polyline});
        if (!picked)
            return;
        // An open polyline bounds nothing: the user picks again.
        if (IsClosedPolyline(picked.ents[0].points, kClosedTolerance))
            break;
    }
    const PointList& vertices = picked.ents[0].points;
    // Arcs, held as bulges in z, are broken into straight pieces, so that the grid and the
    // highlight work on a plain list of points.
    const PointList area = DividePolyline(vertices, GetBulgesFromZ(vertices), -kArcStep);
    const std::optional<UcEntId> highlight =
        DrawPolyline(link_, area, true, kOutlineColor, kHighlightWidth, kTemporaryLayer);
    const UcPoint origin = FindAreaOrigin(area);
    const PointReply direction =
        GetPoint(link_, {.prompt = GetPromptText(Message::PickDirectionPoint), .base = origin, .ortho = 0});
    // Erased before the answer is looked at, so that a cancelled direction leaves no highlight
    // behind.
    if (highlight)
        EraseEnt(link_, *highlight);
    if (direction.point)
        LayChairs(origin, *direction.point, area);
}

bool CShopDrawWoomaDlg::LayChairs(const UcPoint& origin, const UcPoint& direction, PointSpan area)
{
    // The openings are read at each layout, so that marks set between two areas count for the next
    // one.
    if (settings_.innerRegion) {
        const Extents box = GetExtents(area);
        ReadOpeningPolylines(link_, box.min, box.max, openings_);
    }
    const std::optional<std::vector<UcPoint>> points =
        LayOutChairGrid(origin, direction, area, settings_, openings_);
    // No list means too many points, and nothing is drawn: a 20 m square at 100 x 100 would need
    // about 40000 against the limit of 10000. An empty list is a different answer and goes on.
    if (!points) {
        ShowWarning(this, {}, GetMessageText(kTooManyChairsMessage));
        return false;
    }
    QoEntMake maker;
    AddChairSymbols(maker, *points, settings_);
    return DrawEntListWithEnv(link_, maker).has_value();
}

void CShopDrawWoomaDlg::OnTagButton()
{
    ReadControls();
    // A blank or unreadable tag scale has been read as 0, which must not reach the maker as its
    // scale.
    if (settings_.tagScale == 0) {
        ShowWarning(this, {}, u"Invalid data!"_s);
        tagScale_->setFocus();
        return;
    }
    RunInCadContext(this, [this] { DrawChairTags(); });
}

void CShopDrawWoomaDlg::DrawChairTags()
{
    SaveChairSettings(cfgPath_, settings_);
    hide();
    std::vector<UcRebar> bars;
    UserSelection selected =
        SelectEnts(link_, {}, {EntKind::LwPolyline, EntKind::Polyline}, {.application = kTagApplication});
    for (int i = selected.ents.GetCount() - 1; i >= 0; --i) {
        UcSRebarTag tag;
        if (tag.ReadXData(selected.ents[i]))
            bars.push_back(tag.bar);
    }
    // Each cross carries a single bar, so 30 alike become one entry with count 30 and get one tag.
    bars = MergeChairBars(bars);
    std::optional<UcPoint> point;
    // With nothing to tag, the point is not asked for.
    if (!bars.empty())
        point = GetPoint(link_, {.prompt = GetPromptText(Message::PickBarPosition)}).point;
    // Shown before the return, so that the dialog comes back without a point as well.
    show();
    if (!point)
        return;
    QoEntMake maker;
    // Set before AddChairTags, which spaces the tags by text height.
    maker.SetScale(settings_.tagScale);
    AddChairTags(maker, bars, *point);
    DrawEntListWithEnv(link_, maker);
    FocusCad(link_);
}

// Keeps no result in the dialog: LayChairs reads the openings from the drawing when it needs them.
void CShopDrawWoomaDlg::MarkOpenings()
{
    showMinimized();
    MarkOpeningPolylines(link_, u"\n>> 개구부 폴리선을 선택하세요 : "_s);
    showNormal();
}

void CShopDrawWoomaDlg::CancelInCad()
{
    // Calls the base version: this class's own reject would lead back here without end.
    QDialog::reject();
    CloseChairBarDialog();
}

CShopDrawWoomaDlg* RunChairBarCommand(QWidget* parent)
{
    // With the core, an earlier dialog is closed first, so that the id stands for one dialog at a
    // time.
    CloseChairBarDialog();
    auto* dialog = new CShopDrawWoomaDlg(parent);
    if (theCore) {
        if (!theCore->OpenModelessDialog(dialog, CShopDrawWoomaDlg::kDialogId, Placement::OverCad))
            dialog = nullptr;
    } else {
        dialog->show();
    }
    FocusCad(CurrentLink());
    return dialog;
}

void CloseChairBarDialog()
{
    // Without the core no dialog was registered under the id, so there is nothing to close.
    if (!theCore)
        return;
    theCore->EnableCommandWindow(true);
    theCore->CloseModelessDialog(CShopDrawWoomaDlg::kDialogId, 0);
}

} // namespace kestrane
