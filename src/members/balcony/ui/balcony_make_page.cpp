#include "members/balcony/ui/balcony_make_page.h"

#include "base/field_ranges.h"
#include "base/number_parse.h"
#include "members/balcony/balcony_rebar.h"
#include "members/balcony/ui/balcony_pictures.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/height_list.h"
#include "widgets/controls/member_height_rules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QStringList kAddedHeights = {u"50"_s, u"100"_s, u"200"_s};
/// What a checked added height without a value of its own takes.
constexpr int kDefaultAddedHeight = 100;
/// Left empty, the box gives it the one above; 0 or less gives the standard height.
constexpr NumberRule kAddedHeightRule = field_ranges::kBalconyAddedHeight;
constexpr QSize kSolidPictureSize{230, 190};
constexpr QSize kSectionPictureSize{150, 190};
constexpr int kSectionMargin = 8;

KtDrawRect* MakeSectionPicture()
{
    auto* picture = Make<KtDrawRect>("sectionPicture");
    picture->setMinimumSize(kSectionPictureSize);
    picture->fitMargin = kSectionMargin;
    DrawBalconySectionPicture(picture->canvas);
    return picture;
}

/// Whether a checked box's list holds what no added height can be, which stays there for Apply to refuse.
bool HoldsWrongAdded(const QCheckBox* check, const QComboBox* list)
{
    return check->isChecked() && !IsAllowedNumberText(list->currentText(), kAddedHeightRule);
}

void ShowAdded(QCheckBox* check, QComboBox* list, int height)
{
    const bool on = height > 0;
    check->setChecked(on);
    list->setEnabled(on);
    if (!HoldsWrongAdded(check, list))
        list->setCurrentText(on ? QString::number(height) : QString());
}

/// A checked box takes the list's value, and 100 when that leaves none; a cleared box drops a height it
/// had, while a negative one stays.
void ReadAdded(const QCheckBox* check, const QComboBox* list, int& height)
{
    if (!check->isChecked()) {
        if (height > 0)
            height = 0;
        return;
    }
    if (HoldsWrongAdded(check, list))
        return;
    const QString text = list->currentText().trimmed();
    if (!text.isEmpty())
        height = ParseInt(text);
    if (height <= 0)
        height = kDefaultAddedHeight;
}

} // namespace

CRbBalconyMakeDlg::CRbBalconyMakeDlg(BalconyRebarTemplate& tpl, QWidget* parent)
    : OptionPage(parent), tpl_(tpl), storeyHeight_(Editable(MakeList("storeyHeight"))),
      currentSlab_(Editable(MakeList("currentSlab"))), upperSlab_(Editable(MakeList("upperSlab"))),
      upperAdded_(MakeCheck("upperAdded", u"높이값 추가"_s)),
      upperHeight_(Editable(MakeList("upperHeight", kAddedHeights))),
      lowerAdded_(MakeCheck("lowerAdded", u"높이값 추가"_s)),
      lowerHeight_(Editable(MakeList("lowerHeight", kAddedHeights)))
{
    setLayout(
        Row({Column({Group(u"철근배근 옵션"_s, Form({{u"층고 :"_s, storeyHeight_},
                                                     {u"상부층 슬라브 :"_s, upperSlab_},
                                                     {u"현재층 슬라브 :"_s, currentSlab_},
                                                     {upperAdded_, upperHeight_},
                                                     {lowerAdded_, lowerHeight_}})),
                     Stretch()}),
             Column({MakePicture("solidPicture", DrawBalconySolidPicture(kSolidPictureSize)), Stretch()}),
             Column({MakeSectionPicture(), Stretch()})}));
    for (QComboBox* list : {storeyHeight_, currentSlab_, upperSlab_, upperHeight_, lowerHeight_})
        connect(list, &QComboBox::activated, this, [this] {
            ReadValues();
            SetModified();
        });
    for (QCheckBox* check : {upperAdded_, lowerAdded_})
        connect(check, &QCheckBox::clicked, this, [this] {
            ReadValues();
            ShowValues();
            SetModified();
        });
    // A height is a number or "Auto"; an emptied list stands for "Auto" too.
    for (QComboBox* list : {storeyHeight_, currentSlab_, upperSlab_})
        CheckNumber(list, MayBeEmpty(list == storeyHeight_ ? member_heights::kStorey : member_heights::kSlab),
                    {kAutoHeight});
    upperHeight_->setAccessibleName(u"상부 높이값"_s);
    lowerHeight_->setAccessibleName(u"하부 높이값"_s);
    for (QComboBox* list : {upperHeight_, lowerHeight_})
        CheckNumber(list, kAddedHeightRule);
    FillLists();
    ShowValues();
    // What the lists show now is what a check compares with, not the blank they had before.
    LoadControls();
}

void CRbBalconyMakeDlg::FillLists()
{
    FillHeight(storeyHeight_, tpl_.rebar.storeyHeight);
    FillHeight(currentSlab_, tpl_.rebar.upperSlabThickness);
    FillHeight(upperSlab_, tpl_.rebar.upperBeamDepth);
}

void CRbBalconyMakeDlg::ShowValues()
{
    ShowHeight(storeyHeight_, tpl_.storeyAuto, tpl_.rebar.storeyHeight);
    ShowHeight(currentSlab_, tpl_.currentSlabAuto, tpl_.rebar.upperSlabThickness);
    ShowHeight(upperSlab_, tpl_.upperSlabAuto, tpl_.rebar.upperBeamDepth);
    ShowAdded(upperAdded_, upperHeight_, tpl_.rebar.spliceCode1);
    ShowAdded(lowerAdded_, lowerHeight_, tpl_.rebar.spliceOffset0);
}

void CRbBalconyMakeDlg::ReadValues()
{
    RbBalcony& rebar = tpl_.rebar;
    ReadHeightInto(storeyHeight_, tpl_.storeyAuto, rebar.storeyHeight, tpl_.GetAutoStoreyHeight());
    ReadHeightInto(currentSlab_, tpl_.currentSlabAuto, rebar.upperSlabThickness, tpl_.GetAutoCurrentSlab());
    ReadHeightInto(upperSlab_, tpl_.upperSlabAuto, rebar.upperBeamDepth, tpl_.GetAutoUpperSlab());
    ReadAdded(upperAdded_, upperHeight_, rebar.spliceCode1);
    ReadAdded(lowerAdded_, lowerHeight_, rebar.spliceOffset0);
}

bool CRbBalconyMakeDlg::Store()
{
    ReadValues();
    // An emptied list shows what it was taken as: "Auto", or the added height it kept.
    ShowValues();
    return true;
}

} // namespace kestrane
