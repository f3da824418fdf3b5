/*
 * Runs a modal sheet with one page that edits a region, or several merged into one buffer. The
 * page works on its own copy, `edit_`: `ShowRegion` and `ShowTemplate` fill the controls from it,
 * `ReadControls` and `ReadTemplate` take them back, and the caller's region is written in `Store`
 * alone. `kMixedValue` in the level, thickness or foundation marks values that differ; it shows as
 * an empty control, and a control left empty keeps it. The step group applies only to a region
 * whose step form is not `None`.
 */
#include "members/mat/ui/region_dialog.h"

#include "base/field_ranges.h"
#include "base/mixed_value.h"
#include "base/names.h"
#include "base/number_parse.h"
#include "dialogs/object-manager/member_fck_list.h"
#include "geometry/rounding.h"
#include "members/mat/ui/region_pictures.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kRegionPictureSize{150, 120};
constexpr QSize kStepPictureSize{150, 90};
// Multiples of the region's thickness. The captions of the two width buttons, "1.5 t" and "2.0 t",
// repeat them and have to change with them.
constexpr double kHaunchFactor = 1.5;
constexpr double kGirderFactor = 2.0;
/// The width of the factor buttons is rounded half up from a twentieth.
constexpr double kWidthRounding = 0.05;
const QString kGroupKey = u"1"_s;
const QString kGroupCaption = u"구조물"_s;
const QString kPageKey = u"11"_s;
const QString kPageCaption = u"부재속성"_s;

const NumberRule kLevelRule = field_ranges::kMemberLevel;
const NumberRule kThicknessRule = field_ranges::kFootingThickness;
/// The width of the step's haunch or of its vertical face; left empty, 0.
const NumberRule kStepWidthRule = MayBeEmpty(number_rules::kNotNegative);

/// Nothing for a text that holds no number, which `CheckControls` refuses before anything is stored.
std::optional<int> ReadEdit(const QLineEdit* edit)
{
    const std::optional<double> value = ReadNumberText(edit->text(), true);
    // The cast cuts a fraction off toward zero, so 250.9 is read as 250.
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

/// An empty edit stands for values that differ across the regions, where they do.
bool IsNumberGiven(QLineEdit* edit, NumberRule rule, int value)
{
    // `rule` is a copy, so the loosening holds for this call alone. Once `ReadControls` has put a
    // number in place of the mixed value, an empty text is held to the rule as passed.
    rule.mayBeEmpty = rule.mayBeEmpty || value == kMixedValue;
    return CheckNumberField(edit, rule);
}

QString ShowValue(int value)
{
    // The counterpart of `IsNumberGiven`: a mixed value is shown as the empty text that is
    // accepted there.
    return value == kMixedValue ? QString() : QString::number(value);
}

QStringList FckTexts(MemberKind kind)
{
    // Without a current building the list has no entries.
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.FillFckTextList(kind) : QStringList{};
}

} // namespace

// `IsMat()` already runs among the initialisers and reads `kind_`, so `kind_` has to stay declared
// ahead of the labels in the class.
CRbFlatRegionDlg::CRbFlatRegionDlg(XREGION& region, MemberKind kind, QWidget* parent)
    : OptionPage(parent), region_(region), kind_(kind), edit_(region), name_(MakeEdit("name")),
      fck_(MakeList("fck")), fckNote_(MakeLabel("fckNote", u"(MPa)"_s)), top_(MakeEdit("top")),
      thicknessLabel_(MakeLabel("thicknessLabel", IsMat() ? u"기초두께 :"_s : u"슬라브 두께 :"_s)),
      thickness_(MakeEdit("thickness")), foundationLabel_(MakeLabel("foundationLabel", u"기초타입 :"_s)),
      foundation_(MakeList("foundation", {u"지내력"_s, u"파일기초"_s})),
      haunch_(MakeCheck("haunch", u"헌치"_s)), width_(MakeEdit("width")),
      stepPicture_(MakePicture("stepPicture"))
{
    QPushButton* byHaunch = MakeButton("widthHaunch", u"1.5 t"_s);
    QPushButton* byGirder = MakeButton("widthGirder", u"2.0 t"_s);
    boundary_ = Group(u"경계속성"_s, Column({Row({haunch_, width_, byHaunch, byGirder}), stepPicture_}));
    boundary_->setObjectName(u"boundary"_s);
    QGroupBox* member =
        Group(u"구조물"_s, Column({MakePicture("regionPicture", DrawRegionPicture(kRegionPictureSize)),
                                   Form({{MakeLabel("nameLabel", u"부호 :"_s), name_},
                                         {MakeLabel("fckLabel", u"Fck :"_s), fck_, fckNote_},
                                         {MakeLabel("topLabel", u"레벨 :"_s), top_},
                                         {thicknessLabel_, thickness_},
                                         {foundationLabel_, foundation_}})}));
    setLayout(Column({member, boundary_, Stretch()}));
    // The same three rules are applied again in `CheckControls`; a field that changes its rule
    // needs it in both places.
    MarkNumberField(top_, kLevelRule);
    MarkNumberField(thickness_, kThicknessRule);
    MarkNumberField(width_, kStepWidthRule);
    // A flat slab has no foundation type. `ShowRegion` and `ReadControls` leave the list out on
    // the same condition.
    foundationLabel_->setVisible(IsMat());
    foundation_->setVisible(IsMat());
    ShowRegion();

    // `textEdited` comes from typing and not from `setText`, so filling the fields does not mark
    // the page modified. `SetWidthByFactor` therefore calls `SetModified` itself.
    for (QLineEdit* edit : {name_, top_, thickness_, width_})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(fck_, &QComboBox::activated, this, [this] {
        ReadControls();
        SetModified();
    });
    connect(foundation_, &QComboBox::activated, this, [this] {
        ReadControls();
        SetModified();
    });
    // `ReadTemplate` has to come first: the picture is drawn from the form in `edit_`, not from
    // the check box.
    connect(haunch_, &QCheckBox::clicked, this, [this] {
        ReadTemplate();
        stepPicture_->setPixmap(DrawStepFormPicture(edit_.stepTemplate.angle, kStepPictureSize));
        SetModified();
    });
    connect(byHaunch, &QPushButton::clicked, this, [this] { SetWidthByFactor(kHaunchFactor); });
    connect(byGirder, &QPushButton::clicked, this, [this] { SetWidthByFactor(kGirderFactor); });
}

void CRbFlatRegionDlg::ShowRegion()
{
    // This blocks what the page itself emits, not what its controls emit. Those stay quiet because
    // `textEdited`, `activated` and `clicked` do not follow from changes made in code.
    const QSignalBlocker block(this);
    FillMemberFckList(fck_, FckTexts(kind_));
    name_->setText(edit_.name);
    top_->setText(ShowValue(edit_.top));
    thickness_->setText(ShowValue(edit_.thickness));
    ShowMemberFck(fck_, fckNote_, edit_.fck, false, nullptr);
    if (IsMat()) {
        const int type = static_cast<int>(edit_.foundation);
        // Index -1 leaves the list without a choice, and `ReadControls` then passes over it, so
        // the mixed value survives until the user picks a type.
        foundation_->setCurrentIndex(type == kMixedValue ? -1 : type);
    }
    ShowTemplate();
}

// With the form `None` the group is hidden, and the hidden group in turn exempts the width from
// `CheckControls`.
void CRbFlatRegionDlg::ShowTemplate()
{
    const StepForm angle = edit_.stepTemplate.angle;
    boundary_->setVisible(angle != StepForm::None);
    haunch_->setChecked(angle != StepForm::None && angle != StepForm::Vertical);
    width_->setText(QString::number(edit_.stepTemplate.width));
    stepPicture_->setPixmap(DrawStepFormPicture(angle, kStepPictureSize));
}

// Each value is taken only when its control yields one. What is empty or unreadable keeps the
// value in `edit_`, which is how a mixed value gets back to the caller, where it means "leave each
// region its own".
void CRbFlatRegionDlg::ReadControls()
{
    if (const QString name = name_->text().trimmed(); !name.isEmpty())
        edit_.name = name;
    if (const std::optional<int> top = ReadEdit(top_))
        edit_.top = *top;
    if (const std::optional<int> thickness = ReadEdit(thickness_))
        edit_.thickness = *thickness;
    if (const std::optional<int> fck = TakeMemberFck(fck_, u"Fck :"_s, edit_.fck))
        edit_.fck = *fck;
    if (IsMat() && foundation_->currentIndex() >= 0)
        edit_.foundation = static_cast<MatFoundation>(foundation_->currentIndex());
}

void CRbFlatRegionDlg::ReadTemplate()
{
    // A region without a step form does not get one from the hidden check box.
    if (edit_.stepTemplate.angle == StepForm::None)
        return;
    edit_.stepTemplate.angle = haunch_->isChecked() ? StepForm::Haunch : StepForm::Vertical;
    const bool empty = width_->text().trimmed().isEmpty();
    // An empty text means a width of 0, whereas a text that holds no number keeps the width there
    // was.
    edit_.stepTemplate.width = empty ? 0 : ReadEdit(width_).value_or(edit_.stepTemplate.width);
}

void CRbFlatRegionDlg::SetWidthByFactor(double factor)
{
    // The thickness typed counts, whether or not a list was changed since.
    if (const std::optional<int> thickness = ReadEdit(thickness_))
        edit_.thickness = *thickness;
    // A thickness of 700 gives a width of 1050 with the factor 1.5 and 1400 with 2.0. The result
    // is stored first, as `ShowTemplate` fills the field from `edit_`.
    edit_.stepTemplate.width = RoundToInt(edit_.thickness * factor, kWidthRounding);
    ShowTemplate();
    SetModified();
}

// The chain ends at the first field refused. `isVisibleTo` asks whether the group itself is
// hidden, whatever the state of the windows round the page.
bool CRbFlatRegionDlg::CheckControls()
{
    // An emptied mark keeps the region's, as several regions with different marks keep theirs.
    return IsNumberGiven(top_, kLevelRule, edit_.top) &&
           IsNumberGiven(thickness_, kThicknessRule, edit_.thickness) &&
           (!boundary_->isVisibleTo(this) || IsNumberGiven(width_, kStepWidthRule, 0));
}

bool CRbFlatRegionDlg::Check()
{
    return CheckControls() && OptionPage::Check();
}

// Typed text may not have reached `edit_` yet, so both reads run again before the copy. The whole
// region is assigned, including members this page does not show, which pass through as they came.
bool CRbFlatRegionDlg::Store()
{
    ReadControls();
    ReadTemplate();
    region_ = edit_;
    return OptionPage::Store();
}

// The page keeps a reference to `region`, which therefore has to outlive the sheet; `exec()`
// blocks until it is closed.
bool ShowRegionDialog(XREGION& region, MemberKind kind, QWidget* parent)
{
    COptionMainDlg sheet(GetMemberKindName(kind), parent);
    sheet.AddPage(kGroupKey, kGroupCaption);
    sheet.AddPage(kPageKey, kPageCaption, new CRbFlatRegionDlg(region, kind));
    return sheet.exec() == QDialog::Accepted;
}

} // namespace kestrane
