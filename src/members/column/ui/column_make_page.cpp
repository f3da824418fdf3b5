/*
 * Edits the options of a column template on a page of lists, check boxes and radio buttons. Each
 * user action first reads the controls into the template, and where choices affect one another the
 * page is then shown again from the template, which settles what is checked and enabled. The
 * automatic height flags live in the page and reach the template only in Store. Wrong end zone
 * entries are kept as typed instead of being overwritten, while the template holds its last valid
 * value.
 */
#include "members/column/ui/column_make_page.h"

#include "base/floor_code.h"
#include "base/fraction_text.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_picture.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "widgets/controls/height_list.h"
#include "widgets/controls/member_height_rules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The floor modes in the order of the list.
constexpr std::array kFloorModes = {ColumnFloorKind::Ordinary, ColumnFloorKind::Top, ColumnFloorKind::Dowel,
                                    ColumnFloorKind::DowelAndMiddle, ColumnFloorKind::DowelAndTop};
/// The end height that a switch from a ratio starts with, in mm.
constexpr double kDefaultEndHeight = 800;
// Given to the end zone when the ratio is chosen while the template holds an automatic zone or a
// height.
constexpr double kDefaultEndRatio = 0.25;
/// A part of the clear height, as "1/4" or 0.25. The whole of it is no ratio: an end zone of 1 is 1 mm long.
constexpr NumberRule kEndRatioRule{
    .least = 0, .most = 1, .leastAllowed = false, .mostAllowed = false, .fraction = true};
constexpr QSize kPictureSize{150, 190};

QStringList FloorModeTexts()
{
    QStringList texts;
    for (const ColumnFloorKind kind : kFloorModes)
        texts << GetColumnFloorKindName(static_cast<int>(kind));
    return texts;
}

// Returns -1 for a kind that is not in the list, which leaves the combo box without a selection.
int FloorModeEntry(int kind)
{
    for (std::size_t i = 0; i < kFloorModes.size(); ++i) {
        if (static_cast<int>(kFloorModes[i]) == kind)
            return static_cast<int>(i);
    }
    return -1;
}

// Modes with a footing: their footing depth can be edited, while the exterior and seismic choices
// are switched off.
bool IsDowelMode(int kind)
{
    return IsDowelFloorKind(kind) || kind == static_cast<int>(ColumnFloorKind::DowelAndTop);
}

} // namespace

// The page keeps a reference to the template and writes to it at each change, so the template must
// outlive the page.
CRbColumnMakeDlg::CRbColumnMakeDlg(RbColumn& tpl, QWidget* parent)
    : OptionPage(parent), tpl_(tpl), floorMode_(MakeList("floorMode", FloorModeTexts())),
      storeyHeight_(Editable(MakeList("storeyHeight"))), footingDepth_(Editable(MakeList("footingDepth"))),
      slabThickness_(Editable(MakeList("slabThickness"))), beamDepth_(Editable(MakeList("beamDepth"))),
      exterior_(MakeCheck("exterior", u"외부기둥"_s)), seismic_(MakeCheck("seismic", u"내진설계"_s)),
      endAuto_(MakeRadio("endAuto", u"단부높이 자동계산"_s)),
      endHeight_(MakeRadio("endHeight", u"단부높이"_s)), endHeightValue_(MakeEdit("endHeightValue")),
      endRatio_(MakeRadio("endRatio", u"단부비율 "_s)),
      endRatioValue_(Editable(MakeList("endRatioValue", {u"1/4"_s, u"1/6"_s}))),
      coupler_(MakeCheck("coupler", u"커플러 이음"_s)), weld_(MakeCheck("weld", u"압접 이음"_s)),
      endBend_(MakeCheck("endBend", u"끝단 구부림"_s))
{
    setLayout(Row({Column({Group(u"층"_s, Form({{u"층모드 :"_s, floorMode_},
                                                {u"층고 :"_s, storeyHeight_, u"(기초)"_s, footingDepth_},
                                                {u"슬라브 :"_s, slabThickness_},
                                                {u"보춤 :"_s, beamDepth_}})),
                           Group(u"후프"_s, Form({{exterior_, seismic_},
                                                  {endAuto_},
                                                  {endHeight_, endHeightValue_, u"mm"_s},
                                                  {endRatio_, endRatioValue_}})),
                           Group(u"이음"_s, Row({coupler_, weld_, endBend_, Stretch()})), Stretch()}),
                   Column({MakePicture("picture", DrawColumnPicture(false, kPictureSize)), Stretch()})}));
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // ShowOptions do not lead back here.
    connect(floorMode_, &QComboBox::activated, this, [this] {
        ReadOptions();
        ShowOptions();
        SetModified();
    });
    const std::pair<QComboBox*, NumberRule> heights[] = {{storeyHeight_, member_heights::kStorey},
                                                         {footingDepth_, member_heights::kFooting},
                                                         {slabThickness_, member_heights::kSlab},
                                                         {beamDepth_, member_heights::kGirder}};
    // An empty list stands for "Auto".
    for (const auto& [list, rule] : heights)
        CheckNumber(list, MayBeEmpty(rule), {kAutoHeight});
    CheckNumber(endHeightValue_, number_rules::kLength);
    endRatioValue_->setAccessibleName(u"단부비율"_s);
    CheckNumber(endRatioValue_, kEndRatioRule);
    for (QComboBox* list : {storeyHeight_, slabThickness_, beamDepth_})
        connect(list, &QComboBox::activated, this, [this] {
            ReadOptions();
            SetModified();
        });
    // Likewise, clicked is not emitted by setChecked, so ShowOptions and OnClicked can set these
    // buttons without calling themselves again.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             exterior_, seismic_, coupler_, weld_, endAuto_, endHeight_, endRatio_})
        connect(button, &QAbstractButton::clicked, this, [this, button] { OnClicked(button); });
    // The lists must be filled before ShowOptions picks their entries and texts.
    LoadLists();
    ShowOptions();
}

void CRbColumnMakeDlg::LoadLists()
{
    // All four heights start as automatic in the page, whatever flags the template holds.
    heightAuto_ = footingAuto_ = slabAuto_ = beamAuto_ = 1;
    FillHeight(storeyHeight_, tpl_.storeyHeight);
    FillHeight(footingDepth_, tpl_.footingDepth);
    FillHeight(beamDepth_, tpl_.beamDepth);
    FillHeight(slabThickness_, tpl_.slabThickness);
}

void CRbColumnMakeDlg::ShowOptions()
{
    const int kind = tpl_.GetFloorKind();
    const bool dowel = IsDowelMode(kind);
    const bool footingOnly = kind == static_cast<int>(ColumnFloorKind::Dowel);
    floorMode_->setCurrentIndex(FloorModeEntry(kind));
    ShowHeight(storeyHeight_, heightAuto_, tpl_.storeyHeight);
    storeyHeight_->setEnabled(!footingOnly);
    ShowHeight(footingDepth_, footingAuto_, tpl_.footingDepth);
    footingDepth_->setEnabled(dowel);
    // The Dowel mode has no slab or beam, so both lists are blanked. ReadHeights skips them in
    // this mode, which keeps the template's values from being replaced by the blank ones.
    if (footingOnly) {
        slabThickness_->setCurrentIndex(-1);
        beamDepth_->setCurrentIndex(-1);
    } else {
        ShowHeight(slabThickness_, slabAuto_, tpl_.slabThickness);
        ShowHeight(beamDepth_, beamAuto_, tpl_.beamDepth);
    }
    slabThickness_->setEnabled(!footingOnly);
    beamDepth_->setEnabled(!footingOnly);

    exterior_->setChecked(!dowel && tpl_.exteriorColumn);
    seismic_->setChecked(!dowel && tpl_.seismic);
    exterior_->setEnabled(!dowel);
    seismic_->setEnabled(!dowel);
    const bool zones = !dowel && tpl_.seismic;
    // The sign and size of endZone tell its form: below 0 it is automatic, between 0 and 1 a
    // ratio, above 1 a height in mm. So -800 checks the automatic button, 800 the height and 0.25
    // the ratio. Without seismic zones 0 stands in and none of the three applies.
    const double x = zones ? tpl_.endZone : 0;
    endAuto_->setChecked(x < 0);
    endHeight_->setChecked(x > 1);
    endRatio_->setChecked(x > 0 && x < 1);
    // A wrong end height stays as typed, for Apply to refuse.
    if (x <= 1 || !HoldsWrongEndHeight())
        endHeightValue_->setText(x > 1 ? FormatDouble(x) : QString());
    const bool ratio = x > 0 && x < 1;
    // A wrong ratio stays as typed too.
    if (ratio && !HoldsWrongEndRatio()) {
        const QString fraction = FormatFraction(x);
        // A ratio other than the listed ones joins the list, so it can be picked again after
        // another choice.
        if (endRatioValue_->findText(fraction) < 0)
            endRatioValue_->addItem(fraction);
        endRatioValue_->setCurrentText(fraction);
    } else if (!ratio) {
        endRatioValue_->setCurrentIndex(-1);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{endAuto_, endHeight_, endRatio_})
        control->setEnabled(zones);
    endHeightValue_->setEnabled(zones && x > 1);
    endRatioValue_->setEnabled(zones && x > 0 && x < 1);

    coupler_->setChecked(tpl_.spliceCode > 0);
    weld_->setChecked(tpl_.spliceCode == SpliceCode::kWelded);
    endBend_->setChecked(tpl_.endBend);
    const bool bendable = kind == static_cast<int>(ColumnFloorKind::Ordinary) ||
                          kind == static_cast<int>(ColumnFloorKind::Dowel) ||
                          kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle);
    // Bent ends go with lapped bars only, and with the same three floor kinds for which the
    // elevation preview activates the end bend.
    endBend_->setEnabled(tpl_.spliceCode == SpliceCode::kLapped && bendable);
}

void CRbColumnMakeDlg::ReadHeights()
{
    const BuildingObject* building = GetCurrentBuilding();
    const StdSettingsDB* settings = building ? &building->settings : nullptr;
    int floor = building ? building->GetCurrentFloorNo() : 1;
    // Determined before the foundation is exchanged for the lowest floor below. On the foundation,
    // the storey height then comes from the lowest floor, while beam and slab come from one step
    // above the foundation.
    const int above = building ? building->StepFloor(floor, 1) : floor + 1;
    if (floor == kFoundationFloor && building)
        floor = building->GetLowestFloor();
    ReadHeightInto(storeyHeight_, heightAuto_, tpl_.storeyHeight,
                   building ? building->GetStoreyHeight(floor) : RbColumn::kDefaultStoreyHeight);
    ReadHeightInto(footingDepth_, footingAuto_, tpl_.footingDepth,
                   building ? building->GetStoreyHeight(kFoundationFloor) : 0);
    // Without a current building there are no settings to take automatic beam and slab values
    // from, so the template keeps its own. The storey height then falls back to the default and
    // the footing depth to 0.
    if (tpl_.GetFloorKind() == static_cast<int>(ColumnFloorKind::Dowel) || !settings)
        return;
    ReadHeightInto(beamDepth_, beamAuto_, tpl_.beamDepth, settings->GetBeamDepth(above));
    ReadHeightInto(slabThickness_, slabAuto_, tpl_.slabThickness, settings->GetSlabThickness(above));
}

bool CRbColumnMakeDlg::HoldsWrongEndHeight() const
{
    const QString text = endHeightValue_->text();
    // A disabled or empty field does not count as wrong, so ShowOptions may overwrite it.
    return endHeightValue_->isEnabled() && !text.isEmpty() &&
           !IsAllowedNumberText(text, number_rules::kLength);
}

bool CRbColumnMakeDlg::HoldsWrongEndRatio() const
{
    return endRatioValue_->isEnabled() && !IsAllowedNumberText(endRatioValue_->currentText(), kEndRatioRule);
}

// Works in two steps. The field matching the form already stored is read first, then the radio
// buttons may change that form. If the template holds 800 and 600 is typed before automatic is
// clicked, the zone becomes 600 and then -600. Clicking the height afterwards gives 800, as a
// negative value holds no chosen height.
void CRbColumnMakeDlg::ReadEndZone()
{
    const double x = tpl_.seismic ? tpl_.endZone : 0;
    if (x > 1 && IsAllowedNumberText(endHeightValue_->text(), number_rules::kLength))
        tpl_.endZone = ParseDouble(endHeightValue_->text());
    else if (x > 0 && x < 1 && !HoldsWrongEndRatio())
        tpl_.endZone = ParseFraction(endRatioValue_->currentText());
    if (endAuto_->isChecked())
        tpl_.endZone = -std::abs(tpl_.endZone);
    else if (endHeight_->isChecked() && tpl_.endZone < 1)
        tpl_.endZone = kDefaultEndHeight;
    else if (endRatio_->isChecked() && (tpl_.endZone < 0 || tpl_.endZone > 1))
        tpl_.endZone = kDefaultEndRatio;
}

void CRbColumnMakeDlg::ReadOptions()
{
    // Both calls go by the floor kind and seismic flag still in the template, so they come before
    // those are replaced.
    ReadHeights();
    ReadEndZone();
    tpl_.exteriorColumn = exterior_->isChecked();
    tpl_.seismic = seismic_->isChecked();
    tpl_.spliceCode =
        coupler_->isChecked() ? 1 : (weld_->isChecked() ? SpliceCode::kWelded : SpliceCode::kLapped);
    const int entry = floorMode_->currentIndex();
    // A list without a selection counts as kind 0.
    const int kind = entry >= 0 ? static_cast<int>(kFloorModes[static_cast<std::size_t>(entry)]) : 0;
    if (kind != tpl_.GetFloorKind()) {
        tpl_.SetFloorKind(kind);
        // Which heights are read depends on the floor kind, so a changed mode is stored and
        // everything is read once more. The repetition stops because GetFloorKind then has to
        // return the mode just set.
        ReadOptions();
    }
    tpl_.endBend = endBend_->isChecked();
}

void CRbColumnMakeDlg::OnClicked(QWidget* clicked)
{
    // Coupler and weld exclude each other, and a click on either drops the end bend, whether it
    // checks or clears the box.
    if (clicked == coupler_ || clicked == weld_) {
        (clicked == coupler_ ? weld_ : coupler_)->setChecked(false);
        endBend_->setChecked(false);
    }
    ReadOptions();
    // An exterior column has no seismic end zones, and the other way round.
    if (clicked == exterior_ && tpl_.exteriorColumn)
        tpl_.seismic = 0;
    // Both boxes can be checked when ReadOptions runs, so the one just clicked decides which flag
    // survives. ShowOptions then clears the other box.
    if (clicked == seismic_ && tpl_.seismic)
        tpl_.exteriorColumn = 0;
    ShowOptions();
    SetModified();
}

// Reads the controls once more, because text typed into a field without a click or a list choice
// has not reached the template yet.
bool CRbColumnMakeDlg::Store()
{
    ReadOptions();
    tpl_.autoStoreyHeight = heightAuto_;
    tpl_.autoFootingDepth = footingAuto_;
    tpl_.autoSlabThickness = slabAuto_;
    tpl_.autoBeamDepth = beamAuto_;
    return true;
}

} // namespace kestrane
