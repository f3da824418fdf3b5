/*
 * Edits a step's haunch and width on edit_, a working copy of the chain's settings. The controls'
 * signals lead to ReadControls, which fills edit_, and ShowControls carries edit_ back to the
 * controls; chain_ is written in Store alone. The level differences in view_ decide which controls
 * are enabled and, with the angle, which picture is drawn.
 */
#include "members/mat/ui/step_pages.h"

#include "base/mixed_value.h"
#include "members/mat/ui/step_pictures.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kBlockPictureSize{200, 110};
constexpr QSize kStepPictureSize{200, 110};
constexpr double kHaunchFactor = 1.5;
constexpr double kGirderFactor = 2.0;

} // namespace

CQoIntPLNSub0Dlg::CQoIntPLNSub0Dlg(MatStep& chain, const StepChainView& view, QWidget* parent)
    : OptionPage(parent), chain_(chain), view_(view), edit_(chain), picture_(MakePicture("stepPicture")),
      haunch_(MakeCheck("haunch", u"헌치"_s)), width_(MakeEdit("width")),
      byHaunch_(MakeButton("widthHaunch", u"1.5 t"_s)), byGirder_(MakeButton("widthGirder", u"2.0 t"_s))
{
    edit_.CopyStepSettings(chain);
    setLayout(Column({MakePicture("blockPicture", DrawSteppedBlockPicture(kBlockPictureSize)),
                      Group(u"단차"_s, Column({Row({haunch_, MakeLabel("widthLabel", u"폭 :"_s), width_,
                                                    MakeLabel("widthUnit", u"mm"_s), byHaunch_, byGirder_}),
                                               picture_})),
                      Stretch()}));
    // Whole millimetres; empty, as for steps whose widths differ, keeps what each step holds.
    MarkNumberField(width_, MayBeEmpty(Whole(number_rules::kNotNegative)));
    ShowControls();
    // The clicked and textEdited signals answer the user's input but not setChecked or setText, so
    // ShowControls can refill the controls without marking the page modified.
    connect(haunch_, &QCheckBox::clicked, this, [this] {
        ReadControls();
        ShowPicture();
        SetModified();
    });
    connect(width_, &QLineEdit::editingFinished, this, [this] { ReadControls(); });
    connect(width_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(byHaunch_, &QPushButton::clicked, this, [this] { SetWidthByFactor(kHaunchFactor); });
    connect(byGirder_, &QPushButton::clicked, this, [this] { SetWidthByFactor(kGirderFactor); });
}

QString CQoIntPLNSub0Dlg::GetPictureName() const
{
    // Makes the same choice as ShowPicture, so name and drawing agree: bottomDiff 300, topDiff 0
    // and a haunch give LevelTopsHaunch, named MatStep45b.bmp.
    return StepPictureName(ChooseStepPicture(view_.levels, edit_.angle));
}

void CQoIntPLNSub0Dlg::ShowPicture()
{
    picture_->setPixmap(DrawStepPicture(ChooseStepPicture(view_.levels, edit_.angle), kStepPictureSize));
}

void CQoIntPLNSub0Dlg::ShowControls()
{
    const StepLevels& levels = view_.levels;
    const bool underside = levels.bottomDiff >= 1;
    if (underside) {
        haunch_->setChecked(edit_.angle != StepForm::Vertical);
        width_->setText(edit_.width == kMixedValue ? QString() : QString::number(edit_.width));
    } else {
        haunch_->setChecked(false);
        width_->clear();
    }
    haunch_->setEnabled(underside);
    // Only a step of both faces has a width of its own.
    const bool both = underside && levels.topDiff >= 1;
    // With bottomDiff 300 and topDiff 0 the haunch box can be switched, while the width field
    // shows its value but stays disabled.
    for (QWidget* control : {static_cast<QWidget*>(width_), static_cast<QWidget*>(byHaunch_),
                             static_cast<QWidget*>(byGirder_)})
        control->setEnabled(both);
    ShowPicture();
}

void CQoIntPLNSub0Dlg::ReadControls()
{
    // Without a step underneath, ShowControls leaves the box unchecked and the width empty
    // whatever edit_ holds; reading them back would turn a stored Haunch into Vertical.
    if (view_.levels.bottomDiff <= 0)
        return;
    edit_.angle = haunch_->isChecked() ? StepForm::Haunch : StepForm::Vertical;
    if (const std::optional<int> width = ReadWholeField(width_))
        edit_.width = *width;
}

void CQoIntPLNSub0Dlg::SetWidthByFactor(double factor)
{
    edit_.SetWidthByFactor(factor, view_.levels);
    ShowControls();
    SetModified();
}

bool CQoIntPLNSub0Dlg::Check()
{
    return CheckNumberFields(this) && OptionPage::Check();
}

bool CQoIntPLNSub0Dlg::Store()
{
    // Takes in a typed width whose editingFinished has not come yet; otherwise chain_ would
    // receive the older value.
    ReadControls();
    chain_.CopyStepSettings(edit_);
    return OptionPage::Store();
}

} // namespace kestrane
