/*
 * Builds the tab that edits the optional shear bars of an isolated footing. The check box creates
 * or removes the bars in the bound type, and Refresh and WriteToType move seven numbers between
 * the bars and the boxes through tables that share one index. Changed tells the listener of an
 * edit, and refreshing_ silences the handlers while the boxes are filled.
 */
#include "dialogs/member-settings/lists/footing/footing_shear_page.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "schedule/footing_type.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>

namespace kestrane {

namespace {

// Indexes kFields, kNames and values_ alike, so the four orders must change together. Each y value
// directly follows its x value, on which the pairing in the constructor relies.
enum Value : int { kDiameter, kLx, kLy, kSx, kSy, kHx, kHy, kValueCount };
constexpr std::array<int MbFootShearBars::*, kValueCount> kFields = {
    &MbFootShearBars::diameter, &MbFootShearBars::lx, &MbFootShearBars::ly, &MbFootShearBars::sx,
    &MbFootShearBars::sy,       &MbFootShearBars::hx, &MbFootShearBars::hy};
/// The size, the zone and the spacings: every one lies above zero.
constexpr std::array<const char16_t*, kValueCount> kNames = {u"규격", u"Lx", u"Ly", u"Sx", u"Sy", u"hx", u"hy"};

QComboBox* MakeValues(const char* name, const std::vector<int>& numbers)
{
    return Editable(MakeNumberList(name, numbers));
}

} // namespace

CSetMbFootSub2Dlg::CSetMbFootSub2Dlg(QWidget* parent)
    : QWidget(parent), on_(MakeCheck("shearBarsCheck", u"전단보강근 배근"_s))
{
    const std::vector<int> zone = Steps(2000, 5000, 500);
    const std::vector<int> steps = Steps(100, 500, 50);
    values_ = {MakeValues("shearDiameter", GetBarTable().GetDiameters()),
               MakeValues("shearLx", zone),
               MakeValues("shearLy", zone),
               MakeValues("shearSx", steps),
               MakeValues("shearSy", steps),
               MakeValues("shearHx", steps),
               MakeValues("shearHy", steps)};
    for (int value = 0; value < kValueCount; ++value) {
        MarkNumberField(values_[value], Whole(number_rules::kLength));
        values_[value]->setAccessibleName(QString::fromUtf16(kNames[value]));
    }
    setLayout(Column({on_,
                      Row({Form({{u"규격 : "_s, values_[kDiameter]},
                                 {u"Lx - Ly : "_s, values_[kLx], u"x"_s, values_[kLy]},
                                 {u"Sx , Sy : "_s, values_[kSx], u","_s, values_[kSy]},
                                 {u"hx , hy : "_s, values_[kHx], u","_s, values_[kHy]}}),
                           Stretch()}),
                      Stretch()}));
    connect(on_, &QCheckBox::clicked, this, &CSetMbFootSub2Dlg::ToggleBars);
    // Choosing an x value copies it to the y box at the next index: Lx 3000 sets Ly to 3000. Ly
    // can then be changed alone, as nothing leads back to Lx.
    for (int first : {kLx, kSx, kHx}) {
        QComboBox* leader = values_[first];
        QComboBox* follower = values_[first + 1];
        connect(leader, &QComboBox::activated, this, [this, leader, follower] {
            if (refreshing_)
                return;
            SetListValue(follower, GetListValue(leader));
            emit Changed();
        });
    }
}

void CSetMbFootSub2Dlg::SetEditable(bool editable)
{
    editable_ = editable;
    Refresh();
}

void CSetMbFootSub2Dlg::Refresh()
{
    refreshing_ = true;
    // Without bars the boxes are blank and disabled, and the check box alone stays usable while
    // editing.
    const bool has = type_ && type_->shearBars;
    on_->setChecked(has);
    on_->setEnabled(editable_ && type_);
    for (int i = 0; i < kValueCount; ++i) {
        SetListValue(values_[i], has ? std::optional((*type_->shearBars).*kFields[i]) : std::nullopt);
        values_[i]->setEnabled(editable_ && has);
    }
    refreshing_ = false;
}

void CSetMbFootSub2Dlg::ToggleBars()
{
    if (refreshing_ || !type_ || type_->kind != FootingKind::Isolated)
        return;
    // The type decides the direction, not the check box, which Refresh then sets to match.
    if (type_->shearBars)
        type_->shearBars.reset();
    else
        type_->shearBars.emplace();
    // Comes before Changed, so that a listener that reads the boxes finds the values of the new
    // bars in them.
    Refresh();
    emit Changed();
}

void CSetMbFootSub2Dlg::WriteToType()
{
    if (!type_ || !type_->shearBars)
        return;
    // A blank box or one without a number leaves the stored value as it was.
    for (int i = 0; i < kValueCount; ++i)
        if (const std::optional<int> value = GetListValue(values_[i]); value && !values_[i]->currentText().isEmpty())
            (*type_->shearBars).*kFields[i] = *value;
}

} // namespace kestrane
