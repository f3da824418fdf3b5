/*
 * Shows the merged entry of the selected bars in one form and writes an edit back into the entries
 * behind it. An edit makes one round: Apply asks the page for the merged entry and the selected
 * entries, ReadShape lays the fields over the merged one, the entries take it through ApplyEdit,
 * and ShowShape fills the panel again. OnPickType goes its own way, because a new shape also
 * brings new defaults. guard_ is down while the controls are filled, so that a filling is not read
 * back as an edit.
 */
#include "members/wall/ui/wall_bar_shape_panel.h"

#include "base/mixed_value.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_typed_numbers.h"
#include "members/wall/ui/wall_detail_host.h"
#include "members/wall/ui/wall_end_page.h"
#include "members/wall/ui/wall_vtype_dialog.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "shop/wall/spot_shape.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The picker's page of the shapes of added bars.
constexpr int kAddedBarTypes = 2;
// The picture shown on a foundation floor in place of the bars' own shape.
constexpr int kDowelFloorType = 15;
// The digit of a splice code that stands for an end without a chosen coupler; in the lists it is
// index -1.
constexpr int kLapDigit = 9;
const QSize kTypePictureSize(64, 110);

// A mixed value leaves the field blank but enabled, so that a number typed there can go to the
// whole selection.
void ShowValue(QLineEdit* edit, int value, bool shown, bool enable)
{
    edit->setText(shown && enable && value != kMixedValue ? QString::number(value) : QString());
    edit->setEnabled(shown && enable);
}

// The third state exists only while the value is mixed; otherwise a click would step through
// "partly checked" as well.
void ShowBox(QCheckBox* box, bool mixed, bool checked)
{
    box->setTristate(mixed);
    box->setCheckState(mixed ? Qt::PartiallyChecked : checked ? Qt::Checked : Qt::Unchecked);
}


} // namespace

// guard_ starts out false, so a length field left before the first ShowShape writes nothing.
CRbWallSubCShapeDlg::CRbWallSubCShapeDlg(WallDetailHost& host, CRbWallSub25Dlg& page, QWidget* parent)
    : QWidget(parent), host_(host), page_(page), type_(Make<KtButtonST>("shapeType")),
      topLength_(MakeEdit("topLength", 5)), bottomLength_(MakeEdit("bottomLength", 5)),
      sideLength_(MakeEdit("sideLength", 5)), sideDepth_(MakeEdit("sideDepth", 5)),
      topDepth_(MakeEdit("topDepth", 5)), bottomDepth_(MakeEdit("bottomDepth", 5)),
      coupler_(MakeCheck("coupler", u"커플러"_s)), weld_(MakeCheck("weld", u"압접"_s)),
      startCoupler_(Make<CCouplerCombo>("startCoupler")), endCoupler_(Make<CCouplerCombo>("endCoupler"))
{
    startCoupler_->Fill(CouplerEnd::Start);
    endCoupler_->Fill(CouplerEnd::End);
    // The button is 72 x 118: the picture of 64 x 110 with 4 pixels around it.
    type_->setFixedSize(kTypePictureSize + QSize(8, 8));
    type_->SetupButton({}, KtButtonST::FlatMode::Framed);
    setLayout(Column(
        {Group(u"철근 상세"_s, Column({Row({type_, Form({{u"TL :"_s, topLength_, u"TD :"_s, topDepth_},
                                                         {u"BL :"_s, bottomLength_, u"BD :"_s, bottomDepth_},
                                                         {u"SL :"_s, sideLength_, u"SD :"_s, sideDepth_}})}),
                                       Row({coupler_, weld_, Stretch()}),
                                       Form({{u"St :"_s, startCoupler_}, {u"Ed :"_s, endCoupler_}})})),
         Stretch()}));
    for (QLineEdit* edit : Lengths())
        MarkWallField(edit, kWallBarLengthRule);
    for (QLineEdit* edit : Lengths())
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (guard_)
                Apply();
        });
    // `clicked` comes from the user and not from setCheckState, so clearing the other box here
    // does not start a second Apply.
    for (QCheckBox* box : {coupler_, weld_})
        connect(box, &QCheckBox::clicked, this, [this, box] {
            // One splice at a time.
            if (box->checkState() == Qt::Checked)
                (box == coupler_ ? weld_ : coupler_)->setCheckState(Qt::Unchecked);
            Apply();
        });
    for (CCouplerCombo* list : {startCoupler_, endCoupler_})
        connect(list, &QComboBox::activated, this, &CRbWallSubCShapeDlg::Apply);
    connect(type_, &QPushButton::clicked, this, &CRbWallSubCShapeDlg::OnPickType);
}

// Without a wall this is false, so callers that need the wall must test it themselves.
bool CRbWallSubCShapeDlg::IsDowelFloor() const
{
    const RbWall* wall = host_.GetWall();
    return wall && wall->GetFloorClass() == static_cast<int>(FloorClass::Foundation);
}

bool CRbWallSubCShapeDlg::WallHasSplices() const
{
    const RbWall* wall = host_.GetWall();
    return wall && !wall->IsBalconyMode() && (wall->spliceCode1 != 0 || wall->spliceCode0 != 0);
}

std::array<QLineEdit*, 6> CRbWallSubCShapeDlg::Lengths() const
{
    return {topLength_, bottomLength_, sideLength_, sideDepth_, topDepth_, bottomDepth_};
}

void CRbWallSubCShapeDlg::ShowShape(const WallBarEnd& entry, bool enable)
{
    // Disabling a field that has the focus can make it send editingFinished; with the guard down
    // that does not reach Apply in the middle of the filling.
    guard_ = false;
    const int shape = entry.shape;
    // The top fields belong to the end of the bar and the bottom fields to its start. ReadShape
    // has to keep the same pairs.
    ShowValue(topLength_, entry.extEnd, true, enable);
    ShowValue(bottomLength_, entry.extStart, true, enable);
    // TL and BL are there for every shape; the other four stay blank and shut unless the shape has
    // them.
    const SpotShapeLengths has = GetSpotShapeLengths(shape);
    ShowValue(topDepth_, entry.legEnd, has.td, enable);
    ShowValue(bottomDepth_, entry.legStart, has.bd, enable);
    ShowValue(sideLength_, entry.param1, has.sl, enable);
    ShowValue(sideDepth_, entry.param2, has.sd, enable);

    const int code = entry.spliceCode;
    const bool mixed = code == kMixedValue;
    const RbWall* wall = host_.GetWall();
    const bool spliced = code > 0;
    // Mixed codes count as not allowed, which shuts both boxes and both lists: the panel can't
    // change the splices of bars that differ.
    const bool allows = IsSpliceableShapeType(shape) && !mixed && !(wall && wall->IsBalcony());
    ShowBox(coupler_, mixed, spliced && allows);
    ShowBox(weld_, mixed, code == kGasWeldSplice && allows);
    const bool boxes = allows && enable && WallHasSplices();
    coupler_->setEnabled(boxes);
    weld_->setEnabled(boxes);
    const bool couplers = spliced && allows;
    startCoupler_->setEnabled(couplers);
    endCoupler_->setEnabled(couplers);
    // The tens are the start coupler, the units the end coupler. Code 19 selects entry 1 at the
    // start and nothing at the end, and ReadShape puts 19 together again from that.
    const int tens = code / 10 % 10;
    const int units = code % 10;
    startCoupler_->setCurrentIndex(couplers && tens != kLapDigit ? tens : -1);
    endCoupler_->setCurrentIndex(couplers && units != kLapDigit ? units : -1);

    const int picture = IsDowelFloor() ? kDowelFloorType : shape;
    type_->SetupButton(enable ? LoadVBarTypePicture(picture) : QPixmap(), KtButtonST::FlatMode::Framed);
    type_->setEnabled(enable);
    KeepShownNumbers(this);
    guard_ = true;
}

// Changes the merged entry alone; Apply passes it on to the bars.
void CRbWallSubCShapeDlg::ReadShape(WallBarEnd& merged) const
{
    ReadWallField(topLength_, merged.extEnd);
    ReadWallField(bottomLength_, merged.extStart);
    ReadWallField(topDepth_, merged.legEnd);
    ReadWallField(bottomDepth_, merged.legStart);
    ReadWallField(sideLength_, merged.param1);
    ReadWallField(sideDepth_, merged.param2);
    // The code that the panel shows: the coupler kinds of both ends, a weld, or neither; an undecided box
    // leaves each bar's own.
    if (coupler_->checkState() == Qt::PartiallyChecked || weld_->checkState() == Qt::PartiallyChecked)
        return;
    // A box that was just checked has both lists empty, which gives 9 * 10 + 9 = 99. ShowShape
    // then takes 99 as spliced and opens the lists for the choice of couplers.
    if (coupler_->isChecked()) {
        const int tens = startCoupler_->currentIndex() >= 0 ? startCoupler_->currentIndex() : kLapDigit;
        const int units = endCoupler_->currentIndex() >= 0 ? endCoupler_->currentIndex() : kLapDigit;
        merged.spliceCode = tens * 10 + units;
    } else if (weld_->isChecked()) {
        merged.spliceCode = kGasWeldSplice;
    } else {
        merged.spliceCode = 0;
    }
}

void CRbWallSubCShapeDlg::Apply()
{
    WallBarEnd merged;
    std::vector<WallBarEnd*> entries;
    if (!page_.GetSelectedBarDetail(merged, &entries))
        return;
    guard_ = false;
    const std::array<QLineEdit*, 6> lengths = Lengths();
    // Texts that break their field's rule are collected before ShowShape overwrites the fields and
    // put back after it, so the user can correct them instead of typing them again.
    const std::vector<TypedText> typed = WrongTypedTexts({lengths.begin(), lengths.end()});
    ReadShape(merged);
    for (WallBarEnd* entry : entries)
        entry->ApplyEdit(merged);
    ShowShape(merged, true);
    RestoreTypedTexts(typed);
    host_.RedrawPreview();
    host_.NotifyParentChanged();
}

void CRbWallSubCShapeDlg::OnPickType()
{
    WallBarEnd merged;
    std::vector<WallBarEnd*> entries;
    RbWall* wall = host_.GetWall();
    // On a foundation floor the picture is fixed, so there is no shape to pick.
    if (!wall || IsDowelFloor() || !page_.GetSelectedBarDetail(merged, &entries) || entries.empty())
        return;
    const std::optional<int> type =
        PickWallBarType(this, kAddedBarTypes, merged.shape, type_->mapToGlobal(QPoint(0, type_->height())));
    if (type) {
        // The shape goes in first, then the defaults are applied to the entry that already carries
        // it. A cancelled picker gives no type and leaves the bars as they were.
        for (WallBarEnd* entry : entries) {
            entry->shape = *type;
            wall->ApplyGroupEndDefaults(*entry);
        }
        // The entries were changed directly, so the merged entry is out of date and has to be
        // gathered again before it is shown.
        page_.GetSelectedBarDetail(merged, nullptr);
        ShowShape(merged, true);
        host_.NotifyParentChanged();
    }
    setFocus();
}

} // namespace kestrane
