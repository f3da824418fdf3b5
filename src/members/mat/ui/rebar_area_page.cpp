/*
 * Edits one rebar area record in place: the mark of the type it names, its two directions and its
 * placing options. The record holds the state, not the controls: a click is read into it and
 * ShowArea then redraws the controls from it, with the four rows of bars as a mere view of the
 * named type. New and edited types go into the type list at once and the building is saved,
 * whereas deleted ones wait in a list of marks until Store. Check refuses a record without a mark,
 * and Release puts the first mark back if the record has lost it.
 */
#include "members/mat/ui/rebar_area_page.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/point_input.h"
#include "geometry/angles.h"
#include "members/mat/mat_area_types.h"
#include "members/mat/rb_shop_poly.h"
#include "members/mat/ui/area_type_dialog.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "rebar/steel_grade.h"
#include "widgets/application_services.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kCaption = u"Kestrane"_s;
constexpr int kAngleDecimals = 2;

/// Where the type keeps each row of the page: top Lx, top Ly, bottom Lx, bottom Ly.
struct TypeRow {
    // Pointers to members, so that one loop in ShowArea can serve four rows whose values lie in
    // differently named fields.
    UcBarSize MbFootType::*bar;
    int MbFootType::*second;
    int MbFootType::*spacing;
    bool top;
    bool ly;
};

// The order must match rows_ and the control names in the constructor: row 2 is the bottom Lx in
// all three, and ShowArea pairs them by index alone.
constexpr std::array<TypeRow, 4> kTypeRows{{
    {&MbFootType::topBarLx, &MbFootType::topBarLx2, &MbFootType::topSpacingLx, true, false},
    {&MbFootType::topBarLy, &MbFootType::topBarLy2, &MbFootType::topSpacingLy, true, true},
    {&MbFootType::bottomBarLx, &MbFootType::bottomBarLx2, &MbFootType::bottomSpacingLx, false, false},
    {&MbFootType::bottomBarLy, &MbFootType::bottomBarLy2, &MbFootType::bottomSpacingLy, false, true},
}};

/// A shown value is the list's one entry.
void ShowOnly(QComboBox* list, const std::optional<QString>& text)
{
    // No text leaves the list empty, without a current entry and disabled, which is how an unused
    // row looks.
    list->clear();
    if (text)
        list->addItem(*text);
    list->setCurrentIndex(text ? 0 : -1);
    list->setEnabled(text.has_value());
}

QString AngleText(double radians)
{
    // An angle of pi/2 comes out as "90.00".
    return QString::number(radians * 180 / kPi, 'f', kAngleDecimals);
}

// A partly checked box stands for areas that differ, so the field keeps its unset value and the
// difference survives until the user clicks the box.
void ReadCheck(const QCheckBox* check, int& field)
{
    if (check->checkState() != Qt::PartiallyChecked)
        field = check->isChecked() ? 1 : 0;
}


} // namespace

CRbShopPolyDlg::CRbShopPolyDlg(RbShopPoly& area, MemberKind rbKind, QWidget* parent)
    : OptionPage(parent), area_(area), rbKind_(rbKind), savedMark_(area.typeMark),
      marks_(MakeList("typeMark")), newType_(MakeButton("newType", LabelText("New ..."))),
      editType_(MakeButton("editType", LabelText("Edit ..."))), lxOn_(MakeCheck("lxOn", u"Lx    각도 :"_s)),
      angleLx_(MakeEdit("angleLx", 7)), pickLx_(MakeButton("pickLx", u"..."_s)),
      lyOn_(MakeCheck("lyOn", u"Ly    각도 :"_s)), angleLy_(MakeEdit("angleLy", 7)),
      pickLy_(MakeButton("pickLy", u"..."_s)), overlay_(MakeCheck("overlay", u"겹침배근"_s)),
      shortBarException_(MakeCheck("shortBarException", u"단척조정 예외"_s)),
      useSlabLengths_(MakeCheck("useSlabLengths", u"슬라브 이음/정착 길이 적용"_s))
{
    static constexpr std::array<const char*, 4> kNames{"topLx", "topLy", "bottomLx", "bottomLy"};
    for (int r = 0; r < 4; ++r) {
        const QByteArray name(kNames[r]);
        rows_[r] = {MakeList((name + "Grade").constData()), MakeList((name + "Size").constData()),
                    MakeList((name + "Size2").constData()), MakeList((name + "Spacing").constData())};
    }
    // The angles are typed nowhere: they come from the two points of PickAngle, and ShowArea
    // writes them here.
    angleLx_->setReadOnly(true);
    angleLy_->setReadOnly(true);
    auto face = [this](bool top) {
        const BarRow& lx = rows_[top ? 0 : 2];
        const BarRow& ly = rows_[top ? 1 : 3];
        return Group(top ? u"상면배근"_s : u"하면배근"_s,
                     Form({{u"Lx"_s, lx.grade, lx.size, lx.size2, lx.spacing},
                           {u"Ly"_s, ly.grade, ly.size, ly.size2, ly.spacing}}));
    };
    setLayout(Column({Row({u"배근 DB :"_s, Grow(marks_), newType_, editType_}), face(true), face(false),
                      Group(u"배근방향  On/Off / 각도"_s,
                            Form({{lxOn_, angleLx_, pickLx_}, {lyOn_, angleLy_, pickLy_}})),
                      Group(u"배근설정"_s, Column({overlay_, shortBarException_, useSlabLengths_})), Stretch()}));

    // The activated signal comes from the user's choice only, so the index changes made by
    // FillMarks and SelectMark do not come back through ChooseMark.
    connect(marks_, &QComboBox::activated, this, &CRbShopPolyDlg::ChooseMark);
    connect(newType_, &QPushButton::clicked, this, &CRbShopPolyDlg::NewType);
    connect(editType_, &QPushButton::clicked, this, &CRbShopPolyDlg::EditType);
    connect(pickLx_, &QPushButton::clicked, this, [this] { PickAngle(true); });
    connect(pickLy_, &QPushButton::clicked, this, [this] { PickAngle(false); });
    for (QCheckBox* direction : {lxOn_, lyOn_}) {
        connect(direction, &QCheckBox::clicked, this, [this, direction] {
            // The record must be read before the test. With Ly already off, unticking Lx gives 0
            // and 0, so lyOn becomes 1 and ShowArea then ticks the other box.
            ReadChecks();
            // One of the two layers stays.
            if (area_.lxOn == 0 && area_.lyOn == 0)
                (direction == lxOn_ ? area_.lyOn : area_.lxOn) = 1;
            ShowArea();
            SetModified();
        });
    }
    for (QCheckBox* option : {overlay_, shortBarException_, useSlabLengths_}) {
        connect(option, &QCheckBox::clicked, this, [this] {
            ReadChecks();
            ShowArea();
            SetModified();
        });
    }
    FillMarks();
    ShowArea();
}

bool CRbShopPolyDlg::IsGeneral() const
{
    return area_.areaKind == AreaKind::General;
}

// Entry 0 is the command for a new type, so real marks start at index 1. Types waiting for
// deletion are still in the schedule and are left out here, otherwise a refill would bring them
// back into view.
void CRbShopPolyDlg::FillMarks()
{
    filling_ = true;
    marks_->clear();
    marks_->addItem(LabelText("Add New.."));
    if (const MbFootList* list = GetAreaTypeList(rbKind_)) {
        for (const MbFootType& type : *list) {
            // On a mat, types of other footing kinds in the same list are not offered.
            if (rbKind_ == MemberKind::Mat && type.kind != FootingKind::Mat)
                continue;
            if (!pendingDeletes_.contains(type.mark))
                marks_->addItem(type.mark);
        }
    }
    filling_ = false;
    SelectMark(area_.typeMark);
}

void CRbShopPolyDlg::SelectMark(const QString& mark)
{
    // Index 0 is refused as well as -1, because it is the command and not a mark. An empty or
    // unlisted mark therefore shows no selection.
    const int index = mark.isEmpty() ? -1 : FindComboString(marks_, mark);
    marks_->setCurrentIndex(index > 0 ? index : -1);
}

void CRbShopPolyDlg::ChooseMark(int index)
{
    if (filling_)
        return;
    // The command entry must not stay selected. The list goes back to the area's mark before the
    // dialog opens, so a cancelled dialog leaves the display as it was.
    if (index == 0) {
        const QString mark = area_.typeMark;
        if (mark.isEmpty() || FindComboString(marks_, mark) < 0)
            marks_->setCurrentIndex(-1);
        else
            SelectMark(mark);
        NewType();
        return;
    }
    if (index > 0)
        area_.typeMark = marks_->itemText(index);
    ReadChecks();
    ShowArea();
    SetModified();
}

// Works on the dialog's own copy and adds it to the list on acceptance only. The area then takes
// the mark of the type as added, and it must do so before FillMarks, which selects the area's
// mark.
void CRbShopPolyDlg::NewType()
{
    MbFootList* list = GetAreaTypeList(rbKind_);
    CRbShopDbDlg dialog(rbKind_, nullptr, this);
    if (list && dialog.exec() == QDialog::Accepted) {
        const MbFootType& type = AddAreaTypeFrom(*list, dialog.Work(), rbKind_);
        if (BuildingObject* building = GetCurrentBuilding())
            building->SaveWithNotice();
        area_.typeMark = type.mark;
        FillMarks();
        SetModified();
    }
    ShowArea();
}

void CRbShopPolyDlg::EditType()
{
    MbFootList* list = GetAreaTypeList(rbKind_);
    // The type is looked up by the text shown in the list, so nothing happens without a selection,
    // with the command entry selected, or for a mark that the schedule does not hold.
    MbFootType* type = list ? list->FindMark(marks_->currentText().trimmed()) : nullptr;
    if (!type || marks_->currentIndex() <= 0)
        return;
    CRbShopDbDlg dialog(rbKind_, type, this);
    const int result = dialog.exec();
    // A deletion is only noted here: the type stays in the schedule until Store. The area's mark
    // is cleared, so Check holds the sheet open until another type is chosen, unless Release
    // restores the old mark on leaving.
    if (result == CRbShopDbDlg::kDeleted) {
        const QString mark = type->mark;
        marks_->removeItem(marks_->currentIndex());
        marks_->setCurrentIndex(-1);
        if (!pendingDeletes_.contains(mark))
            pendingDeletes_ << mark;
        area_.typeMark.clear();
        SetModified();
    } else if (result == QDialog::Accepted) {
        *type = dialog.Work();
        // SelectMark can select listed marks only, so a missing one is appended first.
        if (FindComboString(marks_, area_.typeMark) < 0 && !area_.typeMark.isEmpty())
            marks_->addItem(area_.typeMark);
        SelectMark(area_.typeMark);
        if (BuildingObject* building = GetCurrentBuilding())
            building->SaveWithNotice();
        SetModified();
    }
    ShowArea();
}

void CRbShopPolyDlg::PickAngle(bool lx)
{
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink(false))
        return;
    QWidget* sheet = window();
    // The sheet is hidden so that it does not cover the points to pick. It is shown again before
    // the result is tested, so a cancelled pick also brings it back.
    sheet->hide();
    const std::optional<LineSegment> picked = GetTwoPoints(link);
    sheet->show();
    if (!picked)
        return;
    const double angle = GetAngle(picked->start, picked->end);
    if (lx) {
        area_.angleLx = angle;
        // Picking Lx also sets Ly, a quarter turn further and wrapped at a full turn: 300 degrees
        // gives 390, stored as 30. Picking Ly leaves Lx alone, so a skew pair needs Lx picked
        // first.
        area_.angleLy = std::fmod(angle + kPi / 2, 2 * kPi);
    } else {
        area_.angleLy = angle;
    }
    ShowArea();
    SetModified();
}

void CRbShopPolyDlg::ShowArea()
{
    filling_ = true;
    // Null when no type is found for the area; both faces then count as unused and the four rows
    // are emptied.
    const MbFootType* type = area_.GetAreaType(rbKind_);
    // Phrased by exclusion, so a type whose layers are neither Top nor Bottom alone shows both
    // faces.
    const bool topUsed = type && type->layers != FootingLayers::Bottom;
    const bool bottomUsed = type && type->layers != FootingLayers::Top;
    for (int r = 0; r < 4; ++r) {
        const TypeRow& fields = kTypeRows[r];
        const BarRow& row = rows_[r];
        const bool faceUsed = fields.top ? topUsed : bottomUsed;
        // A direction left unset by a merge counts as on here if its unset value is not 0, so its
        // bars are still shown.
        const bool directionOn = (fields.ly ? area_.lyOn : area_.lxOn) != 0;
        if (!faceUsed || !directionOn) {
            for (QComboBox* list : {row.grade, row.size, row.size2, row.spacing})
                ShowOnly(list, std::nullopt);
            continue;
        }
        const UcBarSize& bar = type->*fields.bar;
        // The second size has a meaning only when the face alternates two bars; otherwise its list
        // is empty and disabled.
        const bool alternate = fields.top ? type->topAlternate : type->bottomAlternate;
        ShowOnly(row.grade, bar.grade == kGradeAuto ? u"Auto"_s : FormatSteelGrade(bar.grade));
        ShowOnly(row.size, QString::number(bar.diameter));
        ShowOnly(row.spacing, QString::number(type->*fields.spacing));
        ShowOnly(row.size2, alternate ? std::optional(QString::number(type->*fields.second)) : std::nullopt);
    }
    const bool general = IsGeneral();
    // The text stays blank unless the direction is on and both angles are known. If the merged
    // areas differ in just one of them, neither is shown.
    auto showAngle = [](QLineEdit* edit, int on, double angle, double other) {
        const bool known = on == 1 && angle != kMixedValue && other != kMixedValue;
        edit->setText(known ? AngleText(angle) : QString());
    };
    if (general) {
        showAngle(angleLx_, area_.lxOn, area_.angleLx, area_.angleLy);
        showAngle(angleLy_, area_.lyOn, area_.angleLy, area_.angleLx);
        SetCtrlCheckOrMixed(lxOn_, area_.lxOn, kMixedValue);
        SetCtrlCheckOrMixed(lyOn_, area_.lyOn, kMixedValue);
        SetCtrlCheckOrMixed(overlay_, area_.overlay, kMixedValue);
        SetCtrlCheckOrMixed(shortBarException_, area_.shortBarException, kMixedValue);
    } else {
        // Directions and these options belong to general areas. For other kinds the boxes are
        // cleared for display while the record keeps its values.
        angleLx_->clear();
        angleLy_->clear();
        overlay_->setChecked(false);
        shortBarException_->setChecked(false);
    }
    pickLx_->setEnabled(general && area_.lxOn == 1);
    pickLy_->setEnabled(general && area_.lyOn == 1);
    for (QCheckBox* check : {lxOn_, lyOn_, overlay_, shortBarException_})
        check->setEnabled(general);
    SetCtrlCheckOrMixed(useSlabLengths_, area_.useSlabLengths, kMixedValue);
    filling_ = false;
}

// The guard matters: for other kinds ShowArea has unticked the boxes, and reading them back would
// overwrite the record's own options with 0.
void CRbShopPolyDlg::ReadChecks()
{
    if (IsGeneral()) {
        ReadCheck(lxOn_, area_.lxOn);
        ReadCheck(lyOn_, area_.lyOn);
        ReadCheck(overlay_, area_.overlay);
        ReadCheck(shortBarException_, area_.shortBarException);
    }
    ReadCheck(useSlabLengths_, area_.useSlabLengths);
}

// A merged record of areas with different marks starts with an empty one, so it too needs a type
// chosen before the sheet can be confirmed.
bool CRbShopPolyDlg::Check()
{
    if (!area_.typeMark.trimmed().isEmpty())
        return OptionPage::Check();
    ShowWarning(this, kCaption, GetMessageText(Message::SetRebar));
    return false;
}

// Carries out the deletions noted by EditType and saves the building once for all of them. The
// list of marks is then emptied, so a second call deletes nothing more.
bool CRbShopPolyDlg::Store()
{
    ReadChecks();
    MbFootList* list = GetAreaTypeList(rbKind_);
    if (list && !pendingDeletes_.isEmpty()) {
        for (const QString& mark : std::as_const(pendingDeletes_))
            DeleteAreaType(*list, list->FindMark(mark));
        pendingDeletes_.clear();
        if (BuildingObject* building = GetCurrentBuilding())
            building->SaveWithNotice();
    }
    SetModified(false);
    return true;
}

// Undoes the clearing of the mark by a deletion. A mark that the user has replaced by another is
// not empty and stays.
void CRbShopPolyDlg::Release()
{
    if (!savedMark_.isEmpty() && area_.typeMark.isEmpty())
        area_.typeMark = savedMark_;
}

} // namespace kestrane
