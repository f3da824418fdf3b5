/*
 * Shows and edits the vertical bar zones of a wall, with a grid of zones per tab and detail fields
 * for the selected ones. A selection is merged into one record by GetSelectedDetails, and
 * ShowDetail fills the fields from it. An edit runs the other way: ApplyEdits merges the selection
 * again, ReadDetail lays the fields over that record, and the result is applied to the zones
 * before StoreFaceSplice derives the values kept per face. While filling_ is set, selection
 * changes and edits are ignored, so code that fills the controls sets it first and refreshes once
 * at the end.
 */
#include "members/wall/ui/wall_vert_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "members/wall/ui/wall_prompts.h"
#include "members/wall/ui/wall_vtype_dialog.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "platform/program_language.h"
#include "shop/wall/spot_shape.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/step_aside.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMaxCount = 100;
const QSize kTypePictureSize(64, 110);
const QSize kUBarPictureSize(120, 70);
const QColor kBar(0xD0, 0x20, 0x20);
const QColor kGreyBar(0x7D, 0x7D, 0x7D);
const QString kOpeningRefusal = u"개구부 있을 경우는 설정이 불가합니다."_s;
/// The property rows of the faces' splices, and their choices.
constexpr int kInnerSpliceRow = 16;
constexpr int kOuterSpliceRow = 17;
const QString kCouplerChoice = u"1"_s;
const QString kWeldChoice = u"4"_s;
const QString kLapChoice = u"0"_s;
/// The coupler kind digit of a lap end.
constexpr int kLapDigit = 9;
/// The pictures that stand for the dowel floors and dowel zones.
constexpr int kDowelFloorPicture = 15;
constexpr int kDowelStraightPicture = 12;
constexpr int kDowelHookedPicture = 13;
/// The kind of the zones of a count-bar group.
constexpr int kCountedKind = 7;

bool ShapeIn(int shape, std::initializer_list<int> shapes)
{
    return std::ranges::find(shapes, shape) != shapes.end();
}

// A dowel takes no splice, even when its shape alone would allow one.
bool AcceptsSplice(const WallBarZone& zone)
{
    return IsSpliceableShapeType(zone.shape) && !zone.IsKind(WallBarKind::Dowel);
}

// Zones that disagree give an empty text. ReadWallField leaves its value alone on an empty text,
// so the merged record keeps kMixedValue.
QString ValueText(int value)
{
    return value == kMixedValue ? QString() : QString::number(value);
}

// The three flags are independent: a field can show its value and be enabled, yet refuse typing.
// With shown false the text is emptied, which ReadDetail takes as no change.
void ShowLength(QLineEdit* edit, int value, bool shown, bool enabled, bool readOnly)
{
    edit->setText(shown ? ValueText(value) : QString());
    edit->setEnabled(enabled);
    SetEditEditable(edit, !readOnly);
}


/// The U-bar of a zone: its top one when that is on, else its bottom one.
WallBarHook* FindUBar(WallBarZone& zone, bool bottomFirst)
{
    // Only an `on` of exactly 1 counts, and null means that neither hook qualifies. The result
    // points into the given zone, so writing through it changes that record.
    WallBarHook* first = bottomFirst ? &zone.hookStart : &zone.hookEnd;
    WallBarHook* second = bottomFirst ? &zone.hookEnd : &zone.hookStart;
    return first->on == 1 ? first : second->on == 1 ? second : nullptr;
}

} // namespace

// The bar and the leg lines scale with the size, while the gaps between them are fixed pixels. At
// 120 x 70 the bar runs down both legs from y 14 to 52.5 at x 36 and x 84, with the thin lines at
// x 30 and x 90.
QPixmap DrawWallUBarPicture(QSize size, bool greyed)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double left = w * 0.3;
        const double right = w * 0.7;
        const double top = h * 0.2;
        painter.setPen(QPen(greyed ? QColor(0x5F, 0x5F, 0x5F) : Qt::black, 1));
        painter.drawLine(QPointF(left - 6, h * 0.95), QPointF(left - 6, top + 8));
        painter.drawLine(QPointF(right + 6, h * 0.95), QPointF(right + 6, top + 8));
        painter.setPen(QPen(greyed ? kGreyBar : kBar, 2.5));
        painter.drawPolyline(QPolygonF{{left, h * 0.75}, {left, top}, {right, top}, {right, h * 0.75}});
        painter.setPen(greyed ? kGreyBar : QColor(0x20, 0x50, 0xC0));
        painter.drawText(QRectF(left, 0, right - left, top), Qt::AlignCenter, u"A"_s);
        painter.drawText(QRectF(right + 8, top, 20, h * 0.55), Qt::AlignCenter, u"B"_s);
    });
}

CRbWallSub24Dlg::CRbWallSub24Dlg(WallDetailHost& host, QWidget* parent)
    : WallZoneTabPage(host, parent), type_(Make<KtButtonST>("type")), topLength_(MakeEdit("topLength", 5)),
      bottomLength_(MakeEdit("bottomLength", 5)), sideLength_(MakeEdit("sideLength", 5)),
      topDepth_(MakeEdit("topDepth", 5)), bottomDepth_(MakeEdit("bottomDepth", 5)),
      sideDepth_(MakeEdit("sideDepth", 5)), count_(MakeList("count")), countSign_(MakeCheck("countSign", {})),
      uBarWidth_(MakeEdit("uBarWidth", 5)), uBarHeight_(MakeEdit("uBarHeight", 5)),
      uBarPicture_(MakePicture("uBarPicture")), coupler_(MakeCheck("coupler", u"커플러"_s)),
      weld_(MakeCheck("weld", u"압접"_s)), endBend_(MakeCheck("endBend", u"끝단 구부림"_s)),
      startCoupler_(Make<CCouplerCombo>("startCoupler")), endCoupler_(Make<CCouplerCombo>("endCoupler")),
      divide_(MakeButton("divide", LabelText("Divide"))), regen_(MakeButton("regen", LabelText("Regen"))),
      delete_(MakeButton("delete", LabelText("Delete")))
{
    // The entries are plain numbers because ReadDetail turns the chosen text back with toInt.
    FillComboRange(count_, 0, kMaxCount, u"%1"_s);
    for (QLineEdit* edit : {topLength_, bottomLength_, sideLength_, topDepth_, bottomDepth_, sideDepth_})
        MarkWallField(edit, kWallBarLengthRule);
    // The labels before these two fields are just "A=" and "B=", so a refusal is given a fuller
    // name to show.
    MarkWallField(uBarWidth_, kWallBarLengthRule, u"UBAR A"_s);
    MarkWallField(uBarHeight_, kWallBarLengthRule, u"UBAR B"_s);
    startCoupler_->Fill(CouplerEnd::Start);
    endCoupler_->Fill(CouplerEnd::End);
    type_->setFixedSize(kTypePictureSize + QSize(8, 8));
    type_->SetupButton({}, KtButtonST::FlatMode::Framed);

    setLayout(Row(
        {Grow(Column({tabs_, Grow(stack_), sameFaces_, Row({divide_, regen_, delete_, Stretch()})})),
         Column({Group(u"철근 상세"_s, Row({type_, Form({{u"TL :"_s, topLength_, u"TD :"_s, topDepth_},
                                                         {u"BL :"_s, bottomLength_, u"BD :"_s, bottomDepth_},
                                                         {u"SL :"_s, sideLength_, u"SD :"_s, sideDepth_},
                                                         {u"배근개수"_s, count_, countSign_}})})),
                 Group(u"UBAR"_s, Row({uBarPicture_, Form({{u"A="_s, uBarWidth_}, {u"B="_s, uBarHeight_}})})),
                 Group(u"이음"_s, Column({Row({coupler_, weld_, endBend_}),
                                          Form({{u"St :"_s, startCoupler_}, {u"Ed :"_s, endCoupler_}})})),
                 Stretch()})}));

    // editingFinished, activated and clicked answer the user's actions, not setText,
    // setCurrentIndex or setChecked. ShowDetail can therefore fill the controls without each
    // assignment coming back as an edit.
    for (QLineEdit* edit : {topLength_, bottomLength_, sideLength_, topDepth_, bottomDepth_, sideDepth_,
                            uBarWidth_, uBarHeight_})
        connect(edit, &QLineEdit::editingFinished, this, &CRbWallSub24Dlg::ApplyEdits);
    // The list type is spelled out because the pointers have different types, from which the loop
    // could not deduce one.
    for (QComboBox* list : std::initializer_list<QComboBox*>{count_, startCoupler_, endCoupler_})
        connect(list, &QComboBox::activated, this, &CRbWallSub24Dlg::ApplyEdits);
    // The clicked box is passed on because OnSpliceBox must know which of coupler and weld was
    // chosen last.
    for (QCheckBox* box : {coupler_, weld_, endBend_})
        connect(box, &QCheckBox::clicked, this, [this, box] { OnSpliceBox(box); });
    connect(countSign_, &QCheckBox::clicked, this, &CRbWallSub24Dlg::OnCountSign);
    connect(type_, &QPushButton::clicked, this, &CRbWallSub24Dlg::OnPickType);
    connect(divide_, &QPushButton::clicked, this, &CRbWallSub24Dlg::OnDivide);
    connect(regen_, &QPushButton::clicked, this, &CRbWallSub24Dlg::OnRegen);
    connect(delete_, &QPushButton::clicked, this, &CRbWallSub24Dlg::OnDelete);
}

bool CRbWallSub24Dlg::HasAddedTab() const
{
    const RbWall* wall = Wall();
    return wall && wall->IsBasementExteriorWall() && wall->HasBottomAddedBars();
}

void CRbWallSub24Dlg::Reload(bool keepFaceTab)
{
    if (!Wall())
        return;
    // Building tabs and filling grids moves the selection several times. Those changes are
    // ignored, and the single OnSelectionChanged after the flag is cleared shows the final state.
    filling_ = true;
    BuildTabs(keepFaceTab ? CurrentTab() : kInnerTab);
    FillGrids();
    filling_ = false;
    OnSelectionChanged();
}

void CRbWallSub24Dlg::RestoreTab()
{
    // The former flag is put back instead of false, so a call made during a fill does not end that
    // fill's protection early.
    const bool filling = std::exchange(filling_, true);
    // There may be fewer tabs now than when the tab was remembered: a remembered 2 with two tabs
    // left becomes 1.
    tabs_->setCurrentIndex(std::min(rememberedTab_, tabs_->count() - 1));
    ShowGrid(CurrentTab());
    filling_ = filling;
    update();
}

// Needs a wall: the pointer is used without a test, so callers check Wall() first.
WallBarZoneList& CRbWallSub24Dlg::Zones() const
{
    return Wall()->vertZones;
}

bool CRbWallSub24Dlg::FacesSame() const
{
    return Wall()->vertFacesSame != 0;
}

void CRbWallSub24Dlg::FillGrid(int tab)
{
    RbWall& wall = *Wall();
    WallZoneGrid& grid = *grids_[tab];
    grid.Clear(&wall.vertZones);
    // The grid has been cleared by now, so a wall without added bars leaves this tab empty instead
    // of showing old rows.
    if (tab == kAddedTab && !HasAddedTab())
        return;
    const bool balcony = wall.IsBalcony();
    for (int i = 0; i < wall.vertZones.GetCount(); ++i) {
        const WallBarZone& zone = wall.vertZones[i];
        const bool added = zone.IsAdded();
        // A zone with `group` set gets no row. The others must lie on the tab's face, and added
        // zones appear on the added tab alone.
        if (zone.group || zone.face != FaceOfTab(tab) || added != (tab == kAddedTab))
            continue;
        if (added && wall.vertFacesSame != 0)
            continue;
        // Only the current tier is listed, except on a balcony, where the slot is not compared.
        if (!balcony && zone.slot != wall.currentTier)
            continue;
        if (zone.IsKind(WallBarKind::Dowel) && !added)
            continue;
        // The row carries the zone's index in vertZones, not its row number, since skipped zones
        // make the two differ.
        grid.AddZone(i, {zone.GetKindName(), FormatZoneNumber(zone.start), FormatZoneNumber(zone.end)});
    }
    grid.StretchColumnToFit();
    grid.SelectOnly(1);
}

// `merged` may be null when only the zones are wanted. The count is taken before twins are added:
// one selected zone with its twin gives two entries in `out` but still returns 1, so callers can
// tell a single selection.
int CRbWallSub24Dlg::GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired)
{
    out = CurrentGrid().GetSelectedZones();
    const int count = MergeZones(out, merged);
    RbWall* wall = Wall();
    if (withPaired && wall && IsInnerTab() && wall->vertFacesSame != 0) {
        // The loop runs over a copy because push_back on `out` could invalidate its iterators, and
        // the added twins must not be searched for twins themselves.
        const WallZoneSelection own = out;
        for (WallBarZone* zone : own) {
            if (WallBarZone* twin = wall->vertZones.FindFaceTwin(*zone))
                out.push_back(twin);
        }
    }
    return count;
}

void CRbWallSub24Dlg::OnSelectionChanged()
{
    if (filling_ || !Wall())
        return;
    Host().RedrawPreview();
    WallZoneSelection zones;
    WallBarZone merged;
    // Twins are left out here because the fields describe the rows selected in the grid.
    const int count = GetSelectedDetails(zones, &merged, false);
    ShowDetail(merged, count);
    delete_->setEnabled(count > 0);
    CurrentGrid().setFocus();
}

// spliceCode1 belongs to the inner face and spliceCode0 to the outer one, which the added tab uses
// as well. In balcony mode the result is 0, so no splice is shown or read.
int CRbWallSub24Dlg::FaceSpliceCode() const
{
    const RbWall& wall = *Wall();
    if (wall.IsBalconyMode())
        return 0;
    return IsInnerTab() ? wall.spliceCode1 : wall.spliceCode0;
}

// Fills every detail control from the merged record. Most values appear only for a single zone;
// with several selected the length fields are emptied and disabled. filling_ is held throughout
// and then returned to its former state.
void CRbWallSub24Dlg::ShowDetail(const WallBarZone& merged, int selected)
{
    const bool filling = std::exchange(filling_, true);
    const RbWall& wall = *Wall();
    const int tab = CurrentTab();
    const bool one = selected == 1;
    const bool added = tab == kAddedTab;
    // A count-bar zone can be changed only from the inner tab; elsewhere its lengths are
    // read-only. ApplyEdits carries an inner edit over to the twin.
    const bool countOuter = merged.kind == kCountedKind && tab != kInnerTab;
    const int floorClass = wall.GetFloorClass();
    const SpotShapeLengths has = GetSpotShapeLengths(merged.shape);

    ShowLength(topLength_, merged.extEnd, one, one, added || countOuter);
    ShowLength(bottomLength_, merged.extStart, one, one, added || countOuter);
    // A leg needs a shape that has one. On the added tab the top leg can be typed only on a top
    // floor and the bottom leg only on a foundation floor.
    ShowLength(topDepth_, merged.legEnd, one && has.td, one && has.td,
               countOuter || (added && floorClass != static_cast<int>(FloorClass::Top)));
    ShowLength(bottomDepth_, merged.legStart, one && has.bd, one && has.bd,
               countOuter || (added && floorClass != static_cast<int>(FloorClass::Foundation)));
    ShowLength(sideLength_, merged.param1, one && has.sl, one && has.sl, added || countOuter);
    ShowLength(sideDepth_, merged.param2, one && has.sd, one && has.sd, added || countOuter);

    // FindUBar needs a zone it may hand out for writing, so it gets a copy of the const record.
    WallBarZone shown = merged;
    const WallBarHook* uBar = FindUBar(shown, false);
    // One field covers both length1 and length2 and shows the larger: 300 and 400 appear as 400.
    uBarWidth_->setText(uBar ? ValueText(std::max(uBar->length1, uBar->length2)) : QString());
    uBarHeight_->setText(uBar ? ValueText(uBar->length3) : QString());
    uBarWidth_->setEnabled(one && uBar);
    uBarHeight_->setEnabled(one && uBar);
    uBarPicture_->setPixmap(DrawWallUBarPicture(kUBarPictureSize, wall.IsBalconyMode()));

    const int digit = merged.GetKindDigit();
    // Zones with kind digit 2, 3 or 7 offer no count to edit.
    const bool countKind = one && digit != 2 && digit != 3 && digit != kCountedKind;
    const bool mixedCount = merged.count == kMixedValue;
    // A negative count is split between two controls: -12 selects 12 in the list and checks the
    // sign box. The list is then disabled, and ReadDetail joins the two into -12 again.
    SetComboCurSelOrNone(count_, one && !mixedCount ? std::abs(merged.count) : -1, -1);
    count_->setEnabled(countKind && (mixedCount || merged.count >= 0));
    countSign_->setEnabled(countKind && !mixedCount && !countOuter);
    countSign_->setChecked(!mixedCount && merged.count < 0);

    const int code = FaceSpliceCode();
    const int otherCode = wall.IsBalconyMode() ? 0 : (IsInnerTab() ? wall.spliceCode0 : wall.spliceCode1);
    const bool accepts = AcceptsSplice(merged);
    const bool parapet = wall.IsBalcony();
    coupler_->setChecked(!added && code > 0 && accepts && !parapet);
    weld_->setChecked(!added && code == kGasWeldSplice && accepts && !parapet);
    const bool spliceEditable = !parapet && one && !added && !countOuter;
    coupler_->setEnabled(spliceEditable);
    weld_->setEnabled(spliceEditable);
    endBend_->setChecked(wall.spliceReset != 0);
    // The end bend is offered only on an ordinary floor and while neither face has a positive
    // splice code.
    endBend_->setEnabled(spliceEditable && code <= 0 && otherCode <= 0 &&
                         floorClass == static_cast<int>(FloorClass::Ordinary));
    const bool couplers = code > 0 && accepts;
    // The code holds the start coupler in its tens and the end coupler in its units, with 9 for a
    // lap. So 39 selects entry 3 at the start and leaves the end list without a choice.
    const int tens = merged.spliceCode / 10 % 10;
    const int units = merged.spliceCode % 10;
    startCoupler_->setCurrentIndex(couplers && merged.spliceCode > 0 && tens != kLapDigit ? tens : -1);
    endCoupler_->setCurrentIndex(couplers && merged.spliceCode > 0 && units != kLapDigit ? units : -1);
    startCoupler_->setEnabled(couplers && !countOuter);
    endCoupler_->setEnabled(couplers && !countOuter);

    ShowTypePicture(merged);
    KeepShownNumbers(this);
    filling_ = filling;
}

void CRbWallSub24Dlg::ShowTypePicture(const WallBarZone& merged)
{
    int picture = merged.shape;
    // The foundation test comes first, so the dowel floor picture replaces whatever the shape
    // would give. Otherwise dowels of shape 1 and 3 have their own pictures, and the shape number
    // itself names the picture.
    if (Wall()->GetFloorClass() == static_cast<int>(FloorClass::Foundation))
        picture = kDowelFloorPicture;
    else if (merged.IsKind(WallBarKind::Dowel))
        picture = merged.shape == 1   ? kDowelStraightPicture
                  : merged.shape == 3 ? kDowelHookedPicture
                                      : picture;
    type_->SetupButton(LoadVBarTypePicture(picture), KtButtonST::FlatMode::Framed);
}

// Lays the controls over `merged`, which must already hold the merge of the selection: whatever is
// empty, refused or without a choice keeps the value it came with.
void CRbWallSub24Dlg::ReadDetail(WallBarZone& merged) const
{
    ReadWallField(topLength_, merged.extEnd);
    ReadWallField(bottomLength_, merged.extStart);
    ReadWallField(topDepth_, merged.legEnd);
    ReadWallField(bottomDepth_, merged.legStart);
    ReadWallField(sideLength_, merged.param1);
    ReadWallField(sideDepth_, merged.param2);
    if (const QString text = count_->currentText(); count_->currentIndex() >= 0 && !text.isEmpty())
        merged.count = countSign_->isChecked() ? -text.toInt() : text.toInt();
    if (WallBarHook* uBar = FindUBar(merged, true)) {
        if (const std::optional<int> width = ReadWholeField(uBarWidth_))
            uBar->length1 = uBar->length2 = *width;
        ReadWallField(uBarHeight_, uBar->length3);
    }
    if (FaceSpliceCode() > 0 && merged.spliceCode != kMixedValue) {
        // A combo without a choice keeps its digit.
        const int tens = startCoupler_->currentIndex() >= 0 ? startCoupler_->currentIndex()
                                                            : std::max(merged.spliceCode / 10 % 10, 0);
        const int units = endCoupler_->currentIndex() >= 0 ? endCoupler_->currentIndex()
                                                           : std::max(merged.spliceCode % 10, 0);
        merged.spliceCode = tens * 10 + units;
    }
}

void CRbWallSub24Dlg::ApplyEdits()
{
    RbWall* wall = Wall();
    if (filling_ || !wall)
        return;
    WallZoneSelection zones;
    WallBarZone merged;
    // With the tab bar hidden, the one grid stands for both faces, so the edit must reach the
    // twins as well.
    const bool withTwins = tabs_->isHidden();
    const int count = GetSelectedDetails(zones, &merged, withTwins);
    if (count == 0)
        return;
    // A single count-bar zone takes its twin along even when the faces have separate tabs. The
    // twin is added after the merge, so its values do not affect the record.
    if (count == 1 && zones.front()->kind == kCountedKind && !withTwins) {
        if (WallBarZone* twin = wall->vertZones.FindFaceTwin(*zones.front()))
            zones.push_back(twin);
    }
    // Refused texts are collected before ShowDetail overwrites the fields and put back afterwards,
    // so the user still sees what was typed while the accepted fields are stored.
    const std::vector<TypedText> typed = WrongTypedTexts(
        {topLength_, bottomLength_, sideLength_, topDepth_, bottomDepth_, sideDepth_, uBarWidth_, uBarHeight_});
    ReadDetail(merged);
    ShowDetail(merged, count);
    RestoreTypedTexts(typed);
    for (WallBarZone* zone : zones) {
        zone->ApplyEdit(merged);
        if (wall->IsBalcony())
            wall->BarDetailToBalconyPart(*zone);
        wall->ApplyEndToTwin(*zone);
        wall->FinishVertZones(zone);
    }
    Host().RedrawPreview();
    NotifyParentChanged();
    // Comes last because it reads the zones, which must already hold the edit.
    StoreFaceSplice();
}

// Derives each face's lap length and splice code from its zones on the current tier. A value is
// stored only where they agree: I-shaped zones that all have extEnd 800 set the lap length to 800,
// while 800 and 900 leave it as it was.
void CRbWallSub24Dlg::StoreFaceSplice()
{
    RbWall& wall = *Wall();
    if (wall.IsBalcony())
        return;
    for (const int face : {1, 0}) {
        WallZoneSelection zones;
        for (WallBarZone& zone : wall.vertZones) {
            if (zone.face == face && zone.slot == wall.currentTier && !zone.IsAdded() &&
                !zone.IsCrossingOrEnd())
                zones.push_back(&zone);
        }
        WallBarZone merged;
        if (MergeZones(zones, &merged) == 0)
            continue;
        if (merged.shape == static_cast<int>(WallBarShape::I) && merged.extEnd != kMixedValue)
            wall.LapLength(face) = merged.extEnd;
        if (merged.spliceCode != kMixedValue)
            (face != 0 ? wall.spliceCode1 : wall.spliceCode0) = merged.spliceCode;
    }
}

void CRbWallSub24Dlg::OnSpliceBox(QCheckBox* box)
{
    RbWall& wall = *Wall();
    // The click has already changed the box, so after the refusal the coupler and weld boxes are
    // cleared by hand.
    if (wall.GetJunctionCount() > 0 && !wall.SelectCrossJunctions(-1).IsEmpty()) {
        ShowWarning(this, kProgramCaption, kOpeningRefusal);
        coupler_->setChecked(false);
        weld_->setChecked(false);
        return;
    }
    if (box == endBend_) {
        wall.spliceReset = endBend_->isChecked() ? 1 : 0;
    } else {
        // Coupler and weld exclude each other, and the box just clicked wins. With both unchecked
        // the choice falls to a lap.
        if (coupler_->isChecked() && weld_->isChecked())
            (box == coupler_ ? weld_ : coupler_)->setChecked(false);
        const QString choice = coupler_->isChecked() ? kCouplerChoice
                               : weld_->isChecked()  ? kWeldChoice
                                                     : kLapChoice;
        const bool inner = IsInnerTab();
        wall.SetPropertyText(inner ? kInnerSpliceRow : kOuterSpliceRow, choice);
        if (inner) {
            // Face 1 is the inner one. When both faces are kept the same, the outer lengths are
            // updated too.
            wall.UpdateSpliceLengths(1);
            if (wall.sameBothFaces != 0)
                wall.UpdateSpliceLengths(0);
        } else {
            wall.UpdateSpliceLengths(0);
        }
        // A splice on either face switches the end bend off, in line with ShowDetail, which offers
        // the bend only without a positive code.
        if (wall.IsBalconyMode() ? false : (wall.spliceCode1 != 0 || wall.spliceCode0 != 0))
            wall.spliceReset = 0;
    }
    filling_ = true;
    FillGrids();
    filling_ = false;
    Host().RedrawPreview();
    NotifyParentChanged();
    StoreFaceSplice();
    OnSelectionChanged();
}

void CRbWallSub24Dlg::OnPickType()
{
    RbWall* wall = Wall();
    if (!wall || wall->GetFloorClass() == static_cast<int>(FloorClass::Foundation) || wall->IsBalcony() ||
        CurrentTab() == kAddedTab)
        return;
    WallZoneSelection zones;
    GetSelectedDetails(zones, nullptr, tabs_->isHidden());
    // One dowel, or one count-bar zone on the outer tab, refuses the whole selection, so a type is
    // never applied to just part of it.
    const bool refused = std::ranges::any_of(zones, [&](const WallBarZone* zone) {
        return zone->IsKind(WallBarKind::Dowel) || (CurrentTab() == kOuterTab && zone->kind == kCountedKind);
    });
    if (zones.empty() || refused)
        return;
    // The picker starts from the first zone's shape and is given the screen position of the
    // button's top left corner. Without a result the zones stay as they are.
    const std::optional<int> type =
        PickWallBarType(this, 0, zones.front()->shape, type_->mapToGlobal(QPoint()));
    if (type)
        ApplyType(*type);
    setFocus();
}

void CRbWallSub24Dlg::ApplyType(int type)
{
    RbWall& wall = *Wall();
    WallZoneSelection zones;
    GetSelectedDetails(zones, nullptr, tabs_->isHidden());
    for (WallBarZone* zone : zones) {
        zone->shape = type;
        wall.ApplyVertShapeDefaults(*zone);
        wall.ApplyEndToTwin(*zone);
    }
    // The new shape may have reached one face alone, so the flag is dropped once the faces differ.
    if (wall.sameBothFaces != 0 && !wall.AreFacesEqual())
        wall.sameBothFaces = 0;
    // The order matters: this puts the defaults of the new shape into the fields, which ApplyEdits
    // then reads. Without it, the old shape's lengths still in the fields would be written over
    // those defaults.
    OnSelectionChanged();
    ApplyEdits();
    // The face's splice goes to the new shape too.
    if (coupler_->isChecked())
        OnSpliceBox(coupler_);
    else if (weld_->isChecked())
        OnSpliceBox(weld_);
}

void CRbWallSub24Dlg::OnDivide()
{
    RunInCadContext(this, [this] {
        RbWall* wall = Wall();
        if (!wall || !theCore)
            return;
        bool divided = false;
        {
            // The inner block limits StepAside to the pick, so it has ended before
            // AfterZonesChanged refreshes the page. `divided` is declared outside to outlive it.
            const StepAside aside(this);
            divided = DivideZoneAtPick(theCore->GetLink(), *wall);
        }
        if (divided)
            AfterZonesChanged();
    });
}

void CRbWallSub24Dlg::LayZonesAgain()
{
    Wall()->RebuildVerticalZones(-1, -1, 1);
}

// Walks the selection from its end and puts a twin's index just before the zone's own: zones 2 and
// 5 with twins 8 and 11 give 11, 5, 8, 2. With the tabs shown, only the listed shapes take their
// twin along.
std::vector<int> CRbWallSub24Dlg::ZonesToDelete(const WallZoneSelection& selected) const
{
    const RbWall& wall = *Wall();
    std::vector<int> indices;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        const WallBarZone* zone = *it;
        if (tabs_->isHidden() || ShapeIn(zone->shape, {6, 7, 10, 11, 14, 19})) {
            if (const WallBarZone* twin = wall.vertZones.FindFaceTwin(*zone))
                indices.push_back(wall.vertZones.IndexOf(twin));
        }
        indices.push_back(wall.vertZones.IndexOf(zone));
    }
    return indices;
}

void CRbWallSub24Dlg::OnCountSign()
{
    // The sign changes only through the record.
    WallZoneSelection zones;
    // The click has already toggled the box. Merging the selection again and setting the box from
    // the stored count puts it back.
    WallBarZone merged;
    GetSelectedDetails(zones, &merged, false);
    countSign_->setChecked(merged.count < 0 && merged.count != kMixedValue);
}

void CRbWallSub24Dlg::SyncSameFacesCheck()
{
    const RbWall* wall = Wall();
    if (!wall)
        return;
    const bool same = wall->sameBothFaces != 0 || wall->AreFacesEqual();
    // Nothing is rebuilt while the box already agrees, so the user's tab and selection survive. A
    // change rebuilds the tabs and returns to the inner one.
    if (same == sameFaces_->isChecked())
        return;
    sameFaces_->setChecked(same);
    filling_ = true;
    BuildTabs(kInnerTab);
    FillGrids();
    filling_ = false;
    OnSelectionChanged();
}

} // namespace kestrane
