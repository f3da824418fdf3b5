/*
 * Edits a wall template's floor class, heights, splice and end bend directly in the RbWall it was
 * given. ShowValues carries the template into the controls and ReadValues carries the controls
 * back; handlers that change what is enabled run them in that order, read first and show second,
 * so that pending input is not overwritten. Four flags beside the lists record which heights are
 * automatic, and ReadHeights draws on the current building for the values behind them. Store does
 * a last read and hands over the storey and footing flags.
 */
#include "members/wall/ui/wall_make_options_page.h"

#include "base/floor_code.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_solid_picture.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "widgets/controls/height_list.h"
#include "widgets/controls/member_height_rules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/pictures/bitmaps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kPictureSize{230, 190};
constexpr QSize kEndBendSize{44, 44};
/// The floor classes in the order of the list.
constexpr std::array kFloorModes = {FloorClass::Ordinary, FloorClass::Top, FloorClass::Foundation};
/// What the coupler box stores; the floor class and the walls give the real code when the bars are made.
constexpr int kCouplerSplice = 1;
constexpr int kLappedSplice = 0;

QStringList FloorModeTexts()
{
    return {u"일반층"_s, u"최상층"_s, u"DOWEL"_s};
}

// Gives -1 for a class outside the list, such as the two further DOWEL classes. The combo box then
// shows no choice, and ReadValues takes that as a sign to leave the class alone.
int FloorModeEntry(int floorClass)
{
    for (std::size_t i = 0; i < kFloorModes.size(); ++i) {
        if (static_cast<int>(kFloorModes[i]) == floorClass)
            return static_cast<int>(i);
    }
    return -1;
}

// Wider than the foundation test in ShowValues: these classes open the footing depth, while only
// Foundation itself locks the storey, girder and slab lists.
bool IsDowelClass(int floorClass)
{
    return floorClass == static_cast<int>(FloorClass::Foundation) || floorClass == kFloorClassDowelTop ||
           floorClass == kFloorClassDowelMiddle;
}

/// A vertical bar whose foot is bent outwards, as "끝단 구부림" bends the bars at the wall ends.
QPixmap DrawEndBendPicture(QSize size)
{
    // All points are fractions of the size. At 44 by 44 the wall spans x 13.2 to 30.8; the bar
    // runs down at x 17.6 to y 33, curves to (22, 37.4) and ends at x 39.6, outside the wall.
    return DrawPicture(size, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(220, 220, 220));
        painter.drawRect(QRectF(w * 0.3, h * 0.1, w * 0.4, h * 0.8));
        QPainterPath bar({w * 0.4, h * 0.1});
        bar.lineTo(w * 0.4, h * 0.75);
        bar.quadTo(w * 0.4, h * 0.85, w * 0.5, h * 0.85);
        bar.lineTo(w * 0.9, h * 0.85);
        painter.setPen(QPen(Qt::red, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bar);
    });
}

} // namespace

CRbWallMakeOptDlg::CRbWallMakeOptDlg(RbWall& tpl, QWidget* parent)
    : OptionPage(parent), tpl_(tpl), floorMode_(MakeList("floorMode", FloorModeTexts())),
      storeyHeight_(Editable(MakeList("storeyHeight"))), footingDepth_(Editable(MakeList("footingDepth"))),
      girderDepth_(Editable(MakeList("girderDepth"))), slabThickness_(Editable(MakeList("slabThickness"))),
      coupler_(MakeCheck("coupler", u"커플러 이음"_s)), weld_(MakeCheck("weld", u"압접 이음"_s)),
      endBend_(MakeCheck("endBend", u"끝단 구부림"_s))
{
    setLayout(
        Row({Column({Group(u"철근배근 옵션"_s,
                           Form({{u"층모드 :"_s, floorMode_},
                                 {u"층고 :"_s, storeyHeight_, u"(기초)"_s, footingDepth_},
                                 {u"보춤 :"_s, girderDepth_},
                                 {u"슬라브 :"_s, slabThickness_},
                                 {u"벽체설정 :"_s, coupler_, weld_},
                                 {Stretch(), endBend_,
                                  MakePicture("endBendPicture", DrawEndBendPicture(kEndBendSize))}})),
                     Stretch()}),
             Column({MakePicture("picture", DrawWallSolidPicture(WallSolidKind::Wall, kPictureSize, true)),
                     Stretch()})}));
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // ShowValues can set the list without starting this handler again.
    connect(floorMode_, &QComboBox::activated, this, [this] {
        ReadValues();
        ShowValues();
        SetModified();
    });
    const std::pair<QComboBox*, NumberRule> heights[] = {{storeyHeight_, member_heights::kStorey},
                                                         {footingDepth_, member_heights::kFooting},
                                                         {girderDepth_, member_heights::kGirder},
                                                         {slabThickness_, member_heights::kSlab}};
    for (const auto& [list, rule] : heights) {
        // An empty list stands for "Auto".
        CheckNumber(list, MayBeEmpty(rule), {kAutoHeight});
        connect(list, &QComboBox::activated, this, [this] {
            ReadValues();
            SetModified();
        });
    }
    for (QCheckBox* box : {coupler_, weld_})
        connect(box, &QCheckBox::clicked, this, [this, box] { OnSpliceClicked(box); });
    // The tick is only marked as a change here; it reaches the template with the next ReadValues,
    // at the latest in Store.
    connect(endBend_, &QCheckBox::clicked, this, [this] { SetModified(); });
    FillLists();
    ShowValues();
}

// Each fill starts all four heights as automatic, so it has to run before ShowValues, which passes
// these flags on to the lists.
void CRbWallMakeOptDlg::FillLists()
{
    storeyAuto_ = footingAuto_ = slabAuto_ = girderAuto_ = true;
    FillHeight(storeyHeight_, tpl_.storeyHeight);
    FillHeight(footingDepth_, tpl_.footingHeight);
    FillHeight(girderDepth_, tpl_.upperBeamDepth);
    FillHeight(slabThickness_, tpl_.upperSlabThickness);
}

// A special wall is shown as lapped whatever code it holds. Since ReadValues stores what the boxes
// show, a coupler ticked on such a wall is cleared by the following ShowValues and stored as 0 by
// the next read.
int CRbWallMakeOptDlg::GetShownSplice() const
{
    return tpl_.IsSpecialWall() ? kLappedSplice : tpl_.spliceCode1;
}

void CRbWallMakeOptDlg::ShowValues()
{
    const int floorClass = tpl_.GetFloorClass();
    const bool foundation = floorClass == static_cast<int>(FloorClass::Foundation);
    floorMode_->setCurrentIndex(FloorModeEntry(floorClass));
    ShowHeight(storeyHeight_, storeyAuto_, tpl_.storeyHeight);
    storeyHeight_->setEnabled(!foundation);
    ShowHeight(footingDepth_, footingAuto_, tpl_.footingHeight);
    footingDepth_->setEnabled(IsDowelClass(floorClass));
    // Index -1 blanks both lists. The blank must not be read back as a height, which is why
    // ReadHeights skips these two while the class is Foundation.
    if (foundation) {
        girderDepth_->setCurrentIndex(-1);
        slabThickness_->setCurrentIndex(-1);
    } else {
        ShowHeight(girderDepth_, girderAuto_, tpl_.upperBeamDepth);
        ShowHeight(slabThickness_, slabAuto_, tpl_.upperSlabThickness);
    }
    girderDepth_->setEnabled(!foundation);
    slabThickness_->setEnabled(!foundation);

    const int splice = GetShownSplice();
    coupler_->setChecked(splice >= 1);
    weld_->setChecked(splice == kGasWeldSplice);
    const bool ordinary = floorClass == static_cast<int>(FloorClass::Ordinary);
    // Codes from 1 up count as couplers, and the gas weld code has to be ruled out separately
    // because being below 1 does not make a splice lapped.
    const bool lapped = splice < 1 && splice != kGasWeldSplice;
    // The bend is shown only on an ordinary floor. Switching from ordinary to top unticks the box,
    // so the next read stores 0 and a return to ordinary does not bring the tick back.
    endBend_->setChecked(ordinary && tpl_.spliceReset != 0);
    endBend_->setEnabled(ordinary && lapped);
}

// The argument is the template's class, not the building's current floor; the two can differ.
// Without a current building no height is read and the template keeps its own.
void CRbWallMakeOptDlg::ReadHeights(bool wasFoundation)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return;
    int floor = building->GetCurrentFloorNo();
    // Taken before floor is redirected below, so girder and slab come from the level above the
    // current floor, even when that is the foundation.
    const int upper = building->StepFloor(floor, 1);
    // The foundation has no storey of its own to offer here, so the lowest floor stands in; if
    // that is again the foundation, the one above it is used.
    if (floor == kFoundationFloor) {
        floor = building->GetLowestFloor();
        if (floor == kFoundationFloor)
            floor = building->StepFloor(floor, 1);
    }
    ReadHeightInto(storeyHeight_, storeyAuto_, tpl_.storeyHeight, building->GetStoreyHeight(floor));
    ReadHeightInto(footingDepth_, footingAuto_, tpl_.footingHeight,
                   building->GetStoreyHeight(kFoundationFloor));
    // On a DOWEL floor the lists show nothing, and the template keeps its girder and slab.
    if (wasFoundation)
        return;
    ReadHeightInto(girderDepth_, girderAuto_, tpl_.upperBeamDepth, building->settings.GetBeamDepth(upper));
    ReadHeightInto(slabThickness_, slabAuto_, tpl_.upperSlabThickness,
                   building->settings.GetSlabThickness(upper));
}

void CRbWallMakeOptDlg::ReadValues()
{
    // At most one change of class is expected: the first pass reads under the old class, then the
    // new class is set and a second pass reads under it. From Ordinary to Foundation, the first
    // pass still saves girder and slab and the second skips them. The loop relies on GetFloorClass
    // returning the class just set; otherwise it would not end.
    for (;;) {
        const bool wasFoundation = tpl_.GetFloorClass() == static_cast<int>(FloorClass::Foundation);
        ReadHeights(wasFoundation);
        // Written in each pass, so after a change of class the boxes still decide the splice. The
        // coupler is tested first and wins if both are ticked.
        tpl_.spliceCode1 = coupler_->isChecked() ? kCouplerSplice
                           : weld_->isChecked()  ? kGasWeldSplice
                                                 : kLappedSplice;
        // Without a choice in the list the template keeps its class, as the DOWEL classes that it lacks.
        const int entry = floorMode_->currentIndex();
        if (entry < 0)
            break;
        const int chosen = static_cast<int>(kFloorModes[static_cast<std::size_t>(entry)]);
        if (chosen == tpl_.GetFloorClass())
            break;
        tpl_.SetFloorClass(chosen);
    }
    tpl_.spliceReset = endBend_->isChecked() ? 1 : 0;
}

// Setting a box from code does not emit clicked, so clearing the other splice does not call this
// again. Unticking a box that has the focus also clears the end bend.
void CRbWallMakeOptDlg::OnSpliceClicked(QCheckBox* clicked)
{
    // The two splices exclude each other, and a spliced bar is not bent at its end.
    if (clicked->isChecked() || clicked->hasFocus()) {
        (clicked == coupler_ ? weld_ : coupler_)->setChecked(false);
        endBend_->setChecked(false);
    }
    // Reading must come first: ShowValues sets the boxes from the template and would otherwise
    // undo the click. It also enables or disables the end bend for the new splice.
    ReadValues();
    ShowValues();
    SetModified();
}

// The flags are copied after ReadValues because that read brings them up to date, including for a
// height typed but not yet activated.
bool CRbWallMakeOptDlg::Store()
{
    ReadValues();
    tpl_.useMemberStoreyHeight = storeyAuto_;
    tpl_.useMemberFootingHeight = footingAuto_;
    return true;
}

} // namespace kestrane
