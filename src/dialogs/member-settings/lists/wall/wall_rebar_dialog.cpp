/*
 * Edits one wall bar entry through a simple area with typed texts and a detailed area with lists;
 * `detailed` decides which of the two is read for floors and bars. The constructor copies the
 * source into entry_ and stored_ and builds the controls, and OnInitDialog applies the public
 * flags and fills them. Connected changes pass through ReadAndRefresh: a lenient ReadControls
 * moves the controls into entry_, then Refresh writes entry_ back, so both areas show one state.
 * OK runs Validate, which reads strictly, completes the entry and compares its floors with the
 * other entries of the type.
 */
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

const QString kShowDetails = u">> 상세설정"_s;
const QString kShowSimple = u"<< 간단히"_s;
const QString kExitCaption = u"종료"_s;
constexpr int kThicknessFirst = 100;
constexpr int kThicknessLast = 300;
constexpr int kThicknessStep = 10;
constexpr int kSpacingFirst = 50;
constexpr int kSpacingLast = 500;
constexpr int kSpacingStep = 25;
constexpr int kCountLast = 50;
// shearBar packs two values: the diameter times this factor plus the index in the ratio list. 1302
// is diameter 13 with index 2, shown as "2 : 1"; a remainder of 0 means no shear bars.
constexpr int kShearDiameterFactor = 100;

QComboBox* MakeDiameters(const char* name)
{
    return MakeNumberList(name, GetBarTable().GetDiameters());
}

/// Its empty entry means no second diameter.
QComboBox* MakeSecondDiameters(const char* name)
{
    return MakeNumberList(name, GetBarTable().GetDiameters(), {}, {{QString(), 0}});
}

QComboBox* MakeSpacings(const char* name)
{
    // The list offers steps of 25 from 50 to 500, but other spacings can be typed, which is why
    // ConnectEvents adds a number check to it.
    return Editable(MakeNumberList(name, Steps(kSpacingFirst, kSpacingLast, kSpacingStep)));
}

int ValueOr(const QComboBox* list, int otherwise)
{
    // A list without a usable value yields `otherwise`. The read methods pass the current field
    // here, so an empty list leaves the entry as it was.
    return GetListValue(list).value_or(otherwise);
}

} // namespace

/// One face: first diameter, second diameter and spacing.
struct WallFaceControls {
    QComboBox* diameter;
    QComboBox* second;
    QComboBox* spacing;
    // Pointers to members let the same Show and Read serve both faces and both directions;
    // MakeBarControls chooses the fields.
    int MbWallRebar::*diameterField;
    int MbWallRebar::*secondField;
    int MbWallRebar::*spacingField;

    void Show(const MbWallRebar& entry, bool enabled) const
    {
        const int first = entry.*diameterField;
        const int alternate = entry.*secondField;
        SetListValue(diameter, first > 0 ? std::optional(first) : std::nullopt);
        // A second diameter equal to the first means that there is no second one. 13 and 13 shows
        // as 13 with the empty entry, 13 and 10 as 13 + 10.
        SetListValue(second, alternate == first ? 0 : alternate);
        SetListValue(spacing, entry.*spacingField > 0 ? std::optional(entry.*spacingField) : std::nullopt);
        for (QComboBox* list : {diameter, second, spacing})
            list->setEnabled(enabled);
    }
    void Read(MbWallRebar& entry) const
    {
        entry.*diameterField = ValueOr(diameter, entry.*diameterField);
        const int alternate = ValueOr(second, 0);
        // The reverse of Show: an empty second list gives 0 and is stored as a copy of the first
        // diameter. The first diameter must therefore be read before this line.
        entry.*secondField = alternate > 0 ? alternate : entry.*diameterField;
        entry.*spacingField = ValueOr(spacing, entry.*spacingField);
    }
    std::vector<QComboBox*> Lists() const { return {diameter, second, spacing}; }
};

// Lets one set of methods handle vertical and horizontal bars, with `vertical` choosing the
// fields. It stands outside the unnamed namespace because the header declares it for the dialog's
// unique_ptr members.
struct WallBarControls {
    bool vertical;
    int defaultCount;
    QCheckBox* byCount;
    QLineEdit* text;
    QComboBox* countDiameter;
    QComboBox* count;
    QLabel* countUnit;
    WallFaceControls inner;
    WallFaceControls outer;
    QCheckBox* same;

    // Above 0 the bars are placed by count; 0 or less means placement by spacing, where a negative
    // value keeps the size of the last count. The reference goes straight into the entry, so
    // writing to it changes the entry.
    int& Count(MbWallRebar& entry) const { return vertical ? entry.vertCount : entry.horzCount; }
    int Count(const MbWallRebar& entry) const { return vertical ? entry.vertCount : entry.horzCount; }
    int& Same(MbWallRebar& entry) const { return vertical ? entry.vertSameFaces : entry.horzSameFaces; }
    int Same(const MbWallRebar& entry) const { return vertical ? entry.vertSameFaces : entry.horzSameFaces; }
    QString Format(const MbWallRebar& entry) const
    {
        return vertical ? entry.FormatVertText(WallFace::Both, false) : entry.FormatHorzText(WallFace::Both, false);
    }
    bool Parse(MbWallRebar& entry, const QString& value) const
    {
        return vertical ? entry.ParseVertText(value) : entry.ParseHorzText(value);
    }
    bool FacesEqual(const MbWallRebar& entry) const
    {
        return vertical ? entry.IsVertFacesEqual() : entry.IsHorzFacesEqual();
    }
    void SetAllDiameters(MbWallRebar& entry, int diameter) const
    {
        // Placement by count knows a single diameter, so both faces get it. The second diameter is
        // set to the same value, which stands for "none".
        for (const WallFaceControls* face : {&inner, &outer})
            entry.*face->diameterField = entry.*face->secondField = diameter;
    }
    /// The outer face takes the inner face's bars.
    void FollowInner(MbWallRebar& entry) const
    {
        entry.*outer.diameterField = entry.*inner.diameterField;
        entry.*outer.secondField = entry.*inner.diameterField;
        entry.*outer.spacingField = entry.*inner.spacingField;
    }
};

namespace {

std::unique_ptr<WallBarControls> MakeBarControls(bool vertical)
{
    const auto name = [vertical](const char* part) {
        // Control names are the direction plus the part, such as "vertByCount" and "horzByCount".
        // The byte array is a temporary, so the pointer from constData() is good only until the
        // end of the call that receives it.
        return QByteArray(vertical ? "vert" : "horz").append(part);
    };
    auto diameters = [&](const char* part) { return MakeDiameters(name(part).constData()); };
    auto seconds = [&](const char* part) { return MakeSecondDiameters(name(part).constData()); };
    auto spacings = [&](const char* part) { return MakeSpacings(name(part).constData()); };
    // Vertical counts are offered in steps of 2 (2, 4, 6), horizontal ones in steps of 1 (2, 3,
    // 4).
    const int countStep = vertical ? 2 : 1;
    // The values must follow the order in which WallBarControls and WallFaceControls declare their
    // fields. Several neighbouring fields have the same type, so a swap would compile and edit the
    // wrong field.
    auto bars = std::make_unique<WallBarControls>(WallBarControls{
        vertical,
        vertical ? 10 : 20,
        MakeCheck(name("ByCount").constData(), vertical ? u"개수배근 )"_s : u"단수배근 )"_s),
        MakeEdit(name("Text").constData(), 0),
        MakeDiameters(name("CountDiameter").constData()),
        MakeNumberList(name("Count").constData(), Steps(2, kCountLast, countStep)),
        MakeLabel(name("CountUnit").constData(), vertical ? u"(Ea)"_s : u"(단)"_s),
        {diameters("InnerDiameter"), seconds("InnerSecond"), spacings("InnerSpacing"),
         vertical ? &MbWallRebar::vertInnerDia : &MbWallRebar::horzInnerDia,
         vertical ? &MbWallRebar::vertInnerDia2 : &MbWallRebar::horzInnerDia2,
         vertical ? &MbWallRebar::vertInnerSpacing : &MbWallRebar::horzInnerSpacing},
        {diameters("OuterDiameter"), seconds("OuterSecond"), spacings("OuterSpacing"),
         vertical ? &MbWallRebar::vertOuterDia : &MbWallRebar::horzOuterDia,
         vertical ? &MbWallRebar::vertOuterDia2 : &MbWallRebar::horzOuterDia2,
         vertical ? &MbWallRebar::vertOuterSpacing : &MbWallRebar::horzOuterSpacing},
        MakeCheck(name("Same").constData(), u"내측/외측 동일"_s)});
    return bars;
}

} // namespace

WallRebarDialog::WallRebarDialog(WallEntryMode mode, const QString& mark, const MbWallRebar* source,
                                 const MbWallList* list, const BuildingObject* building, QWidget* parent)
    : FormDialog(u"벽체 배근정보"_s, parent),
      mode_(mode),
      mark_(mark),
      list_(list),
      building_(building),
      markEdit_(MakeEdit("markEdit", 10)),
      floorEdit_(MakeEdit("floorEdit", 12)),
      thickness_(Editable(MakeNumberList("thicknessList", Steps(kThicknessFirst, kThicknessLast, kThicknessStep)))),
      uBar_(MakeCheck("uBarCheck", u"UBAR"_s)),
      startFloor_(MakeList("startFloorList")),
      endFloor_(MakeList("endFloorList")),
      shearRatio_(MakeList("shearRatioList", {LabelText("NONE"), u"1 : 1"_s, u"2 : 1"_s, u"3 : 1"_s})),
      shearDia_(MakeNumberList("shearDiameterList", {10, 13})),
      shearSpacing_(MakeNumberList("shearSpacingList", {})),
      shearHRatio_(MakeList("shearHorizontalList", {u"1:0.5"_s, u"1 : 1"_s, u"2 : 1"_s, u"3 : 1"_s})),
      detailButton_(MakeButton("detailButton", kShowDetails)),
      vertical_(MakeBarControls(true)),
      horizontal_(MakeBarControls(false))
{
    if (source)
        entry_ = *source;
    else
        entry_.InitDefault();
    // Keeps the entry as it was on opening, so that CheckOverlap can recognise it among the
    // entries of its type.
    stored_ = entry_;
    if (list_ && mode_ != WallEntryMode::New)
        type_ = list_->FindMark(mark.trimmed());
    const QStringList floors = building_ ? building_->GetFloorNames(true) : QStringList();
    startFloor_->addItems(floors);
    endFloor_->addItems(floors);
    // MakeDetailedArea also sets shearArea_ and detailedArea_, which OnInitDialog and Relayout use
    // without a null check.
    SetContent(Column({MakeSimpleArea(), MakeDetailedArea()}), {detailButton_});
    ConnectEvents();
}

// Defined here because the header only declares WallBarControls, and unique_ptr needs the complete
// type to delete it.
WallRebarDialog::~WallRebarDialog() = default;

QLayout* WallRebarDialog::MakeSimpleArea()
{
    const auto barRow = [](const WallBarControls& bars) {
        return LayoutItems{bars.byCount, Grow(bars.text), bars.countDiameter, bars.count, bars.countUnit};
    };
    return Form({{u"부호"_s, markEdit_},
                 {u"층"_s, floorEdit_},
                 {u"벽두께"_s, thickness_},
                 {u"수직근"_s, Row(barRow(*vertical_))},
                 {u"수평근"_s, Row(barRow(*horizontal_))},
                 {QString(), uBar_}});
}

QWidget* WallRebarDialog::MakeDetailedArea()
{
    const auto faceRow = [](const QString& label, const WallFaceControls& face) {
        return LayoutItems{label, face.diameter, u"+"_s, face.second, u"@"_s, face.spacing};
    };
    const auto barGroup = [&](const QString& title, const WallBarControls& bars) {
        return Group(title, Column({Form({faceRow(u"내측 :"_s, bars.inner), faceRow(u"외측 :"_s, bars.outer)}),
                                    bars.same}));
    };
    shearArea_ = Panel(Form({{u"전단보강  (V) :"_s, shearRatio_, u"D"_s, shearDia_, u"@"_s, shearSpacing_},
                             {u"(H) :"_s, shearHRatio_}}));
    detailedArea_ = Panel(Column({Row({u"시작 층 :"_s, startFloor_, u"끝 층 :"_s, endFloor_, Stretch()}),
                                  barGroup(u"수직근"_s, *vertical_), barGroup(u"수평근"_s, *horizontal_),
                                  shearArea_}));
    return detailedArea_;
}

void WallRebarDialog::ConnectEvents()
{
    CheckNumber(thickness_, Whole(number_rules::kThickness));
    // A face without bars shows no spacing.
    for (const WallBarControls* bars : {vertical_.get(), horizontal_.get()})
        for (const WallFaceControls* face : {&bars->inner, &bars->outer}) {
            CheckNumber(face->spacing, MayBeEmpty(Whole(number_rules::kSpacing)));
            face->spacing->setAccessibleName(u"%1 %2 간격"_s.arg(bars->vertical ? u"수직근"_s : u"수평근"_s,
                                                                 face == &bars->inner ? u"내측"_s : u"외측"_s));
        }
    connect(detailButton_, &QPushButton::clicked, this, &WallRebarDialog::ToggleDetailed);
    std::vector<QCheckBox*> checks;
    // The count lists and the shear diameter list are not connected: nothing else on display
    // depends on them, and the next ReadControls takes their values, at the latest the one in
    // Validate.
    std::vector<QComboBox*> lists{endFloor_, thickness_, shearRatio_, shearHRatio_};
    for (const WallBarControls* bars : {vertical_.get(), horizontal_.get()}) {
        checks.insert(checks.end(), {bars->byCount, bars->same});
        for (const WallFaceControls* face : {&bars->inner, &bars->outer})
            std::ranges::copy(face->Lists(), std::back_inserter(lists));
    }
    for (QCheckBox* check : checks)
        connect(check, &QCheckBox::clicked, this, &WallRebarDialog::ReadAndRefresh);
    for (QComboBox* list : lists)
        connect(list, &QComboBox::activated, this, &WallRebarDialog::ReadAndRefresh);
    // `activated` reports a choice from the list. For these editable lists a typed number also
    // counts once the editing ends.
    for (QComboBox* list : {thickness_, vertical_->inner.spacing, vertical_->outer.spacing,
                            horizontal_->inner.spacing, horizontal_->outer.spacing})
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, &WallRebarDialog::ReadAndRefresh);
    // Only reads, without a refresh. With floors 1 to 3 and a new start of 5, a refused range
    // leaves the entry at 1 to 3, and a refresh would put the start back to 1 before the user
    // could choose an end of 7.
    connect(startFloor_, &QComboBox::activated, this, [this] { ReadControls(false); });
}

void WallRebarDialog::OnInitDialog()
{
    // The flags are public fields set after construction, so they can take effect only here. The
    // refresh methods test viewOnly again wherever they enable a control, otherwise the next
    // Refresh would undo this.
    if (viewOnly) {
        CancelButton()->setText(kExitCaption);
        OkButton()->setEnabled(false);
        for (QWidget* control : findChildren<QWidget*>())
            if (control != CancelButton() && control != detailButton_ &&
                (qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)))
                control->setEnabled(false);
    }
    uBar_->setVisible(uBarShown);
    shearArea_->setVisible(shearShown);
    Relayout();
    Refresh();
}

void WallRebarDialog::ToggleDetailed()
{
    // Must come before the switch: ReadFloors and ReadBars use `detailed` to choose their
    // controls, and afterwards they would read the area that the user has not been editing.
    ReadControls(false);
    detailed = !detailed;
    Relayout();
    Refresh();
}

void WallRebarDialog::Relayout()
{
    detailedArea_->setVisible(detailed);
    detailButton_->setText(detailed ? kShowSimple : kShowDetails);
    adjustSize();
}

void WallRebarDialog::ReadAndRefresh()
{
    // Disabling a field that has the focus can end its editing and so call this slot in the middle
    // of Refresh. Reading then would take half-filled controls into the entry.
    if (refreshing_)
        return;
    ReadControls(false);
    Refresh();
}

// Entry to controls.

bool WallRebarDialog::IsSingleWall() const
{
    // With no type found, as for a new entry, the wall is treated as not single-layer.
    return type_ && type_->layerKind == kSingleLayerWall;
}

QString WallRebarDialog::FloorText() const
{
    const QString text = entry_.FormatFloorText();
    return building_ ? building_->FormatFloorListText(text, false) : text;
}

void WallRebarDialog::Refresh()
{
    refreshing_ = true;
    markEdit_->setText(mark_);
    markEdit_->setReadOnly(mode_ == WallEntryMode::OneOfSeveral || viewOnly);
    RefreshFloors();
    // A thickness of 0 is unset and leaves the list without a value, which ReadControls in turn
    // takes as "no change".
    SetListValue(thickness_, entry_.thickness > 0 ? std::optional(entry_.thickness) : std::nullopt);
    thickness_->setEnabled(!viewOnly);
    RefreshBars(*vertical_);
    RefreshBars(*horizontal_);
    uBar_->setChecked(entry_.uBar != 0);
    uBar_->setEnabled(!viewOnly);
    RefreshShear();
    refreshing_ = false;
}

void WallRebarDialog::RefreshFloors()
{
    floorEdit_->setText(FloorText());
    floorEdit_->setReadOnly(detailed || restricted || viewOnly);
    const auto [first, last] = entry_.GetFloorRange();
    // floorFrom 0 means that no floors are set. Both lists then have no selection, and ReadFloors
    // leaves the floors alone when the start list has none.
    const bool none = entry_.floorFrom == 0 || !building_;
    startFloor_->setCurrentIndex(none ? -1 : startFloor_->findText(building_->GetFloorName(first)));
    endFloor_->setCurrentIndex(none ? -1 : endFloor_->findText(building_->GetFloorName(last)));
    for (QComboBox* list : {startFloor_, endFloor_})
        list->setEnabled(!restricted && !viewOnly);
}

void WallRebarDialog::RefreshBars(const WallBarControls& bars)
{
    // The count decides which controls the simple row shows: the diameter and count lists when it
    // is above 0, the text otherwise.
    const bool byCount = bars.Count(entry_) > 0;
    bars.byCount->setChecked(byCount);
    bars.byCount->setEnabled(!restricted && !viewOnly);
    bars.text->setVisible(!byCount);
    bars.text->setText(bars.Format(entry_));
    bars.text->setReadOnly(detailed || viewOnly);
    for (QWidget* control : std::initializer_list<QWidget*>{bars.countDiameter, bars.count, bars.countUnit})
        control->setVisible(byCount);
    bars.countDiameter->setEnabled(!viewOnly);
    bars.count->setEnabled(!viewOnly);
    if (byCount) {
        SetListValue(bars.countDiameter, entry_.*bars.inner.diameterField);
        SetListValue(bars.count, bars.Count(entry_));
    }
    // Placement by count uses the same bars on both faces, so the box is ticked and locked. As
    // ReadBars takes the flag from the box, the next read stores it in the entry too.
    const bool same = byCount || bars.Same(entry_) != 0;
    bars.same->setChecked(same);
    bars.same->setEnabled(!IsSingleWall() && !byCount && !viewOnly);
    bars.inner.Show(entry_, !byCount && !viewOnly);
    // While the faces are the same the outer lists are locked, since ReadBars fills the outer face
    // from the inner one.
    bars.outer.Show(entry_, !byCount && !viewOnly && !same);
}

void WallRebarDialog::RefreshShear()
{
    const int ratio = entry_.shearBar % kShearDiameterFactor;
    const bool byCount = entry_.vertCount > 0;
    shearRatio_->setCurrentIndex(ratio);
    shearRatio_->setEnabled(shearShown && !viewOnly);
    if (ratio == 0) {
        for (QComboBox* list : {shearDia_, shearSpacing_, shearHRatio_})
            list->setCurrentIndex(-1);
    } else {
        const int diameter = entry_.shearBar / kShearDiameterFactor;
        // A shear bar stored without a diameter shows the inner horizontal diameter; ReadShear
        // uses the same fallback.
        SetListValue(shearDia_, diameter > 0 ? diameter : entry_.horzInnerDia);
        if (!byCount)
            SetListValue(shearSpacing_, ratio * entry_.vertInnerSpacing);
        // The shown spacing is derived from the vertical bars: index 2 and a vertical spacing of
        // 200 give 400. Placement by count has no such spacing, so the value is then left out.
        const int horizontal = entry_.shearHRatio;
        // Index 0 stands for the half ratio, which has its own constant in the entry. Other values
        // below 2 show as index 1, and from 2 on the value is the index.
        shearHRatio_->setCurrentIndex(horizontal == kHalfShearRatio ? 0 : horizontal < 2 ? 1 : horizontal);
    }
    const bool on = shearShown && ratio > 0 && !viewOnly;
    shearDia_->setEnabled(on);
    shearHRatio_->setEnabled(on);
    shearSpacing_->setEnabled(on && !byCount);
}

// Controls to entry.

bool WallRebarDialog::ReadControls(bool strict)
{
    mark_ = markEdit_->text().trimmed();
    // Only a strict read can stop here. A lenient one goes on with the other controls even when
    // the floors do not parse.
    if (!ReadFloors(strict))
        return false;
    if (const std::optional<int> thickness = GetListValue(thickness_))
        entry_.thickness = *thickness;
    ReadBars(*vertical_);
    ReadBars(*horizontal_);
    // A hidden control is not read, so an entry keeps its U-bar flag, and below its shear bars,
    // when the caller does not show them.
    if (uBarShown)
        entry_.uBar = uBar_->isChecked() ? 1 : 0;
    if (shearShown)
        ReadShear();
    return true;
}

void WallRebarDialog::RefuseFloors()
{
    ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
    floorEdit_->setFocus();
    floorEdit_->selectAll();
}

bool WallRebarDialog::ReadFloors(bool strict)
{
    if (restricted || viewOnly)
        return true;
    if (detailed) {
        if (startFloor_->currentIndex() < 0 || !building_)
            return true;
        const int first = building_->GetFloorNo(startFloor_->currentText());
        const int last = endFloor_->currentIndex() < 0 ? first : building_->GetFloorNo(endFloor_->currentText());
        // The range is tried on a separate entry, so a refused one does not reach entry_. A
        // missing end floor means the start floor alone.
        MbWallRebar range;
        range.SetFloorRange(first, last);
        if (building_->IsValidFloorRange(first, last) && range.IsPlainRange()) {
            entry_.SetFloorRange(first, last);
            return true;
        }
        if (strict)
            ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
        return !strict;
    }
    const QString typed = floorEdit_->text().trimmed();
    const QString text = building_ ? building_->FormatFloorListText(typed, false) : typed;
    // Parsed into a copy, from which only the two floor numbers are taken. A comma is refused
    // because one entry holds one floor range, not a list.
    MbWallRebar parsed = entry_;
    if (!text.contains(u',') && parsed.ParseFloorText(text)) {
        entry_.SetFloorRange(parsed.floorFrom, parsed.floorTo);
        return true;
    }
    if (strict)
        RefuseFloors();
    return !strict;
}

void WallRebarDialog::ReadBars(const WallBarControls& bars)
{
    // Both references point into entry_ and stay valid when `entry_ = parsed` replaces its
    // contents, so the code below sees the parsed count and flag.
    int& count = bars.Count(entry_);
    int& same = bars.Same(entry_);
    // The branch follows the placement that the entry had before this read, because those are the
    // controls the user was looking at. The tick box is applied only after that.
    if (count > 0) {
        bars.SetAllDiameters(entry_, ValueOr(bars.countDiameter, entry_.*bars.inner.diameterField));
        count = ValueOr(bars.count, count);
    } else if (detailed) {
        bars.inner.Read(entry_);
        bars.outer.Read(entry_);
        if (same != 0)
            bars.FollowInner(entry_);
    } else {
        MbWallRebar parsed = entry_;
        if (bars.Parse(parsed, bars.text->text().trimmed())) {
            entry_ = parsed;
            if (bars.Count(entry_) > 0)
                bars.byCount->setChecked(true);
        }
    }
    if (bars.byCount->isChecked()) {
        if (count < 1)
            count = bars.defaultCount;
    } else {
        // Marks placement by spacing without losing the number: 12 becomes -12, -12 stays as it
        // is, and 0 stays 0.
        count = -std::abs(count);
    }
    const int wasSame = same;
    // The condition covers both tests, so a single-layer wall has the flag set whatever the box
    // shows.
    same = IsSingleWall() || bars.same->isChecked() ? 1 : 0;
    if (bars.vertical && wasSame == 0 && same != 0 && detailed)
        ReadBars(bars);
}

void WallRebarDialog::ReadShear()
{
    if (const std::optional<int> diameter = GetListValue(shearDia_); diameter && !shearDia_->currentText().isEmpty())
        entry_.SetShearDia(*diameter);
    const int ratio = std::max(shearRatio_->currentIndex(), 0);
    if (ratio == 0) {
        entry_.shearBar = 0;
    } else {
        const int diameter = entry_.shearBar / kShearDiameterFactor;
        // Ratio index 2 with diameter 13 gives 1302. With no stored diameter the inner horizontal
        // one is taken.
        entry_.shearBar = ratio + kShearDiameterFactor * (diameter > 0 ? diameter : entry_.horzInnerDia);
    }
    const int horizontal = shearHRatio_->currentIndex();
    // No selection counts as the first entry, the half ratio. RefreshShear clears this list while
    // there are no shear bars, so that is also what is stored then.
    entry_.shearHRatio = horizontal <= 0 ? kHalfShearRatio : horizontal;
}

// OK.

bool WallRebarDialog::CheckOverlap() const
{
    if (!list_)
        return true;
    const UcArrayTemplate<int> floors = entry_.GetFloors(true);
    const std::span<const int> edited(floors);
    const MbWallType* owner = list_->FindMark(mark_);
    // No type has this mark yet, so there are no floors to collide with.
    if (!owner)
        return true;
    if (mode_ == WallEntryMode::New)
        return !owner->ContainsAnyFloor(edited);
    if (owner != type_)
        return false;
    // The entry being edited may keep its floors; any other entry of the type must not share one.
    bool skippedStored = false;
    for (const MbWallRebar& rebar : owner->rebars) {
        // Entries are compared by value, so only the first match is skipped. A second, identical
        // entry is still checked and makes the floors overlap.
        if (!skippedStored && rebar == stored_) {
            skippedStored = true;
            continue;
        }
        if (rebar.ContainsAnyFloor(edited))
            return false;
    }
    return true;
}

bool WallRebarDialog::Validate()
{
    if (!ReadControls(true))
        return false;
    // An end floor of 0 means a single floor. It is filled in before the checks below, which
    // compare both ends.
    if (entry_.floorTo == 0)
        entry_.floorTo = entry_.floorFrom;
    // Refused without a message; the dialog stays open.
    if (mark_.isEmpty() || !entry_.IsComplete())
        return false;
    if (building_ && building_->CompareFloors(entry_.floorFrom, entry_.floorTo) > 0) {
        RefuseFloors();
        return false;
    }
    // Floor numbers above 0 do not count as basement. Both ends are tested, so a range from -1 to
    // 1 is refused as well.
    if (basementOuterWall && (entry_.floorFrom > 0 || entry_.floorTo > 0)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BasementWallOnlyBelowGround));
        return false;
    }
    if (!CheckOverlap()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::FloorsOverlap));
        return false;
    }
    for (const WallBarControls* bars : {vertical_.get(), horizontal_.get()})
        if (bars->Count(entry_) <= 0 && bars->Same(entry_) == 0 && bars->FacesEqual(entry_))
            bars->Same(entry_) = 1;
    return true;
}

} // namespace kestrane
