/*
 * Edits the shear bars of an isolated footing: their type, the leg lengths of the cap and lower
 * bars, and the height of the lower bars with the figures it is derived from. Controls are bound
 * to the rebar object's shear settings, so an edit is written there at once, after which
 * everything is loaded again to bring pictures and computed height up to date. The type is the
 * exception: it is chosen in a picture picker and written directly. A stored height of 0 means
 * that the height is computed, and fields may hold a mixed value when several footings are edited
 * together.
 */
#include "members/footing/ui/iso_shear_page.h"

#include "base/mixed_value.h"
#include "members/footing/footing_bar_rules.h"
#include "members/footing/mat_site.h"
#include "members/footing/ui/footing_pictures.h"
#include "members/footing/ui/length_code_list.h"
#include "schedule/footing_type.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kTypePictureSize{90, 70};
constexpr QSize kBarPictureSize{90, 70};
constexpr int kMaxLayers = 10;
// The same tolerance with which FootingRebarViewOf looks for the mat's rebar area at a footing's
// midpoint.
constexpr double kAreaTolerance = 0.1;
const std::vector<int> kLegs = {100, 150, 200};

// For figures that explain the height but are edited elsewhere; they are shown and not bound to
// any setting.
QLineEdit* MakeShownValue(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 5);
    edit->setReadOnly(true);
    return edit;
}

// A mixed type has no picture of its own, so the Single one stands in. This affects the display
// only; the stored value stays mixed.
int ShownType(int type)
{
    return type == kMixedValue ? static_cast<int>(ShearBarType::Single) : type;
}

} // namespace

// Lays out the controls, binds them to the shear settings and then loads them. The entries with
// words store codes, such as 0 for the DB length, while the leg lists also accept other positive
// numbers.
CRbISOSub3Dlg::CRbISOSub3Dlg(RbISO& rebar, const MatSite* mat, QWidget* parent)
    : OptionPage(parent), rebar_(rebar), mat_(mat), type_(MakeButton("shearType", QString())),
      changeType_(MakeButton("changeShearType", u"변경 >>"_s)), capPicture_(MakePicture("capPicture")),
      capLegA_(MakeLengthCodeList("capLegA",
                                  {{u"표준후크"_s, static_cast<int>(ShearLegCode::TieHook90)},
                                   {u"이음길이"_s, static_cast<int>(ShearLegCode::LapLength)}},
                                  kLegs, OtherNumbers::AskAgainUnlessPositive)),
      capBaseB_(
          MakeLengthCodeList("capBaseB", {{u"DB 길이"_s, 0}}, kLegs, OtherNumbers::AskAgainUnlessPositive)),
      lowerPicture_(MakePicture("lowerPicture")),
      lowerLegA_(
          MakeLengthCodeList("lowerLegA", {{u"DB 길이"_s, 0}}, kLegs, OtherNumbers::AskAgainUnlessPositive)),
      lowerHookC_(MakeLengthCodeList("lowerHookC", {{u"표준후크"_s, 0}}, kLegs,
                                     OtherNumbers::AskAgainUnlessPositive)),
      thickness_(MakeShownValue("thickness")), topCover_(MakeShownValue("topCover")),
      bottomCover_(MakeShownValue("bottomCover")), topBar_(MakeShownValue("topBar")),
      topLayers_(MakeNumberList("topLayers", Steps(0, kMaxLayers))), bottomBar_(MakeShownValue("bottomBar")),
      bottomLayers_(MakeNumberList("bottomLayers", Steps(0, kMaxLayers))),
      allowance_(MakeNumberList("allowance", Steps(100, 500, 50))), height_(MakeEdit("lowerHeight", 5)),
      heightGiven_(MakeCheck("lowerHeightGiven", QString()))
{
    type_->setIconSize(kTypePictureSize);
    setLayout(
        Column({Group(u"배근타입"_s, Row({type_, changeType_, Stretch()})),
                Row({Group(u"캡바"_s,
                           Row({capPicture_,
                                Form({{u"A:"_s, capLegA_}, {u"B:"_s, capBaseB_}, {u"C:"_s, u" A 값"_s}})})),
                     Group(u"하부근"_s, Row({lowerPicture_, Form({{u"A:"_s, lowerLegA_},
                                                                  {u"B:"_s, u" 높이계산"_s},
                                                                  {u"C:"_s, lowerHookC_}})}))}),
                Group(u"높이계산"_s,
                      Column({Row({u"Ht ="_s, thickness_, u"-"_s, topCover_, u"-"_s, bottomCover_, u"-"_s,
                                   topBar_, u"x"_s, topLayers_, u"-"_s, bottomBar_, u"x"_s, bottomLayers_}),
                              Row({u"- 여유치"_s, allowance_, u"="_s, height_, heightGiven_, Stretch()})})),
                Stretch()}));
    // A reference into the rebar object and not a copy, so the bindings below write straight to
    // it.
    RbShearSpec& shear = rebar_.shear;
    Bind(capLegA_, OrMixed(shear.capLegA));
    Bind(capBaseB_, OrMixed(shear.capBaseB));
    Bind(lowerLegA_, OrMixed(shear.lowerLegA));
    Bind(lowerHookC_, OrMixed(shear.lowerHookC));
    Bind(topLayers_, OrMixed(shear.topLayers));
    Bind(bottomLayers_, OrMixed(shear.bottomLayers));
    Bind(allowance_, OrMixed(shear.allowance));
    // The height needs its own pair of functions because one stored number drives two controls,
    // the tick box and the field.
    BindCustom([this] { ShowHeight(); }, [this] { StoreHeight(); });
    // textEdited comes from typing alone, not from setText, so showing a computed height does not
    // count as an edit. The same holds for `clicked` on the tick box further down.
    Watch(height_, &QLineEdit::textEdited);
    CheckNumber(height_, Whole(number_rules::kLength));
    Watch(heightGiven_, &QCheckBox::clicked);
    connect(type_, &QPushButton::clicked, this, &CRbISOSub3Dlg::ChooseType);
    connect(changeType_, &QPushButton::clicked, this, &CRbISOSub3Dlg::ChooseType);
    OnRefresh([this] { ShowState(); });
    // Comes last, once every binding and the refresh handler are in place, so that the first load
    // reaches them all.
    Reload();
}

// Changing controls from code can emit the same signals as the user does. The flag makes
// OnControlChanged ignore them; otherwise a half-filled page would be stored back over the
// settings.
void CRbISOSub3Dlg::Reload()
{
    filling_ = true;
    LoadControls();
    filling_ = false;
}

// Stores before loading, as the other order would overwrite the edit with the old values. The
// reload is needed because one change can alter others: more layers, for instance, change the
// computed height. Nothing happens while a list is still asking for another number.
void CRbISOSub3Dlg::OnControlChanged()
{
    if (filling_ || IsAskingOther(*this))
        return;
    StoreControls();
    Reload();
    SetModified();
}

// Offers the three types as pictures numbered by their enum value, so the choice can be stored as
// it is. Cancelling, or closing without a choice, leaves the type and the modified state alone.
void CRbISOSub3Dlg::ChooseType()
{
    CBarTypeDlg picker(this, 3);
    for (const ShearBarType type : {ShearBarType::Single, ShearBarType::Double, ShearBarType::DoubleHooked})
        picker.AddPicture(DrawShearBarPicture(static_cast<int>(type), kTypePictureSize),
                          static_cast<int>(type));
    // Opens at the right edge of the type button, level with its top.
    picker.position = type_->mapToGlobal(QPoint(type_->width(), 0));
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    rebar_.shear.type = picker.chosen;
    Reload();
    SetModified();
}

// Brings the pictures and the hook list in line with the stored type. Type 0 draws the cap bar
// alone.
void CRbISOSub3Dlg::ShowState()
{
    const int type = ShownType(rebar_.shear.type);
    type_->setIcon(QIcon(DrawShearBarPicture(type, kTypePictureSize)));
    capPicture_->setPixmap(DrawShearBarPicture(0, kBarPictureSize));
    lowerPicture_->setPixmap(DrawShearBarPicture(type, kBarPictureSize));
    // Tests the stored type and not the one shown. The hook C exists only on the double hooked
    // bar, so for other types the list is disabled and shows no choice.
    const bool hooked = rebar_.shear.type == static_cast<int>(ShearBarType::DoubleHooked);
    lowerHookC_->setEnabled(hooked);
    if (!hooked)
        lowerHookC_->setCurrentIndex(-1);
}

// Fills in the terms of the height formula and then the height. An edit buffer for several
// footings has no member, and the mat may be null; thickness and bottom bar are then left blank
// where unknown, and the top bar counts as 0.
void CRbISOSub3Dlg::ShowHeight()
{
    const MbFootType* type = rebar_.GetFootingType();
    const QoISO* footing = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
    const MbFootType* area =
        mat_ && footing ? mat_->FindRebarAreaAt(footing->GetMidPoint(), kAreaTolerance) : nullptr;
    const int topBar = area ? area->GetMaxBarSize(BarFace::Top) : 0;
    const FootingCovers covers = FootingCovers::Current();
    thickness_->setText(footing ? QString::number(footing->GetHeight()) : QString());
    topCover_->setText(QString::number(covers.top));
    bottomCover_->setText(QString::number(covers.bottom));
    topBar_->setText(QString::number(topBar));
    // Without top bars from the mat, their number of layers has no effect on the height.
    topLayers_->setEnabled(topBar > 0);
    bottomBar_->setText(type ? QString::number(type->GetMaxBarSize(BarFace::Bottom)) : QString());
    const int stored = rebar_.shear.lowerHeight;
    SetCtrlCheckOrMixed(heightGiven_, stored, kMixedValue);
    // Three cases: mixed leaves the field blank, 0 shows what GetShearHeight works out, and any
    // other value, such as 500, is shown as given.
    if (stored == kMixedValue)
        height_->clear();
    else
        height_->setText(QString::number(stored != 0 ? stored : rebar_.GetShearHeight(mat_)));
    // A computed height can be read but not typed over until the box is ticked.
    SetEditEditable(height_, stored != 0 || heightGiven_->checkState() != Qt::Unchecked);
}

// Unticking stores 0 and so returns to the computed height. Ticking takes over the number in the
// field: if 620 was computed and shown, 620 becomes the given height and can then be edited. A
// half-ticked box, or a field that does not read as a whole number, leaves the stored height as it
// was.
void CRbISOSub3Dlg::StoreHeight()
{
    int& height = rebar_.shear.lowerHeight;
    if (heightGiven_->checkState() == Qt::Unchecked)
        height = 0;
    else if (const std::optional<int> typed = ReadWholeField(height_);
             typed && heightGiven_->checkState() == Qt::Checked)
        height = *typed;
}

} // namespace kestrane
