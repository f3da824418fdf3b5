/*
 * Shows and edits three groups of end details on the bound girder type: the extra inset of each
 * bar row, the extra stirrup cover, and the NRC state with its slot count. Fill copies the type
 * into the controls and Read copies them back, so the type is the only store and the page can be
 * refilled at any time. A choice by the user runs Read, then Fill, then tells the owning list
 * page. The type must be bound first; with none bound, Fill blanks the controls and Read does
 * nothing.
 */
#include "dialogs/member-settings/lists/girder/girder_end_detail_page.h"

#include "base/number_parse.h"
#include "dialogs/member-settings/lists/girder/girder_end_pictures.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "platform/strings.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace kestrane {

namespace {

const QString kInsetCaption = u"주근 끝단부 이격"_s;
const QString kCoverCaption = u"스터럽 추가피복"_s;
const QString kNrcCaption = u"NRC 보"_s;
/// An NRC girder has at least this many slots when it is made one.
constexpr int kLeastNrcSlots = 5;
/// And its stirrups this extra cover when they had none.
constexpr int kNrcStirrupCover = 100;
constexpr std::array<const char16_t*, kGirderRowCount> kRowLabels = {u"상부1:", u"상부2:", u"상부3:",
                                                                     u"하부3:", u"하부2:", u"하부1:"};

QLabel* Picture(const char* name, const QPixmap& picture)
{
    QLabel* label = MakeLabel(name);
    label->setPixmap(picture);
    return label;
}

// The first entry is not a number: ReadValue answers it with a prompt, so lengths outside the four
// listed ones can still be given.
QComboBox* MakeOffsetList(const char* name)
{
    return MakeList(name, {kOtherEntry, u"0"_s, u"50"_s, u"100"_s, u"150"_s});
}

} // namespace

CSetMbGirderSub3Dlg::CSetMbGirderSub3Dlg(CSetMbGirderDlg& owner)
    : owner_(owner),
      stirrupCover_(MakeOffsetList("stirrupCover")),
      nrc_(MakeCheck("nrcCheck", kNrcCaption)),
      nrcSlots_(MakeList("nrcSlots", {kOtherEntry}))
{
    for (int count = 4; count <= 12; ++count)
        nrcSlots_->addItem(QString::number(count));
    auto* rows = new QGridLayout;
    for (int row = 0; row < kGirderRowCount; ++row) {
        const QByteArray name = "rowInset" + QByteArray::number(row);
        rowInsets_[row] = MakeOffsetList(name.constData());
        rows->addWidget(new QLabel(QString::fromUtf16(kRowLabels[row])), row, 0);
        rows->addWidget(new QLabel(u"추가이격"_s), row, 1);
        rows->addWidget(rowInsets_[row], row, 2);
    }
    setLayout(Column({Group(kInsetCaption, Row({rows, Picture("endOffsetPicture", DrawEndOffsetPicture())})),
                      Group(kCoverCaption, Row({u"추가피복"_s, stirrupCover_, Stretch(),
                                                Picture("stirrupCoverPicture", DrawStirrupCoverPicture())})),
                      Row({nrc_, u"N="_s, nrcSlots_, Stretch(), Picture("nrcPicture", DrawNrcPicture())}),
                      Stretch()}));
    // Qt sends activated and clicked only for what the user does, not for setCurrentIndex or
    // setChecked, so Fill does not come back here through OnChanged.
    for (QComboBox* list : rowInsets_)
        connect(list, &QComboBox::activated, this, &CSetMbGirderSub3Dlg::OnChanged);
    for (QComboBox* list : {stirrupCover_, nrcSlots_})
        connect(list, &QComboBox::activated, this, &CSetMbGirderSub3Dlg::OnChanged);
    connect(nrc_, &QCheckBox::clicked, this, &CSetMbGirderSub3Dlg::OnChanged);
}

void CSetMbGirderSub3Dlg::Fill()
{
    filling_ = true;
    const bool editing = owner_.GetEditMode() != MemberListPage::EditMode::Browse;
    const MbGirderType* type = type_;
    // The row insets do not apply to an NRC girder, so their lists go blank and disabled. Read
    // passes over disabled lists, which keeps the stored insets for when the girder stops being
    // NRC.
    const bool isNrc = type && type->nrcSlots != 0;
    for (int row = 0; row < kGirderRowCount; ++row) {
        if (type && !isNrc)
            SelectComboNumber(rowInsets_[row], type->GetRowInset(row));
        else
            rowInsets_[row]->setCurrentIndex(-1);
        rowInsets_[row]->setEnabled(type && !isNrc && editing);
    }
    if (type)
        SelectComboNumber(stirrupCover_, type->stirrupExtraCover);
    else
        stirrupCover_->setCurrentIndex(-1);
    stirrupCover_->setEnabled(type && editing);
    nrc_->setChecked(type && type->nrcSlots > 0);
    nrc_->setEnabled(type && editing);
    if (type && type->nrcSlots >= 1)
        SelectComboNumber(nrcSlots_, type->nrcSlots);
    else
        nrcSlots_->setCurrentIndex(-1);
    nrcSlots_->setEnabled(type && type->nrcSlots > 0 && editing);
    filling_ = false;
}

// A blank list keeps the old value, which matters because Fill blanks a list that has no value to
// show. `max` limits what the prompt accepts.
int CSetMbGirderSub3Dlg::ReadValue(QComboBox* list, const QString& caption, int value, int max)
{
    if (list->currentText().isEmpty())
        return value;
    if (list->currentText() == kOtherEntry)
        return PromptComboOtherValue(list, caption, value, 0, max);
    return ParseInt(list->currentText());
}

void CSetMbGirderSub3Dlg::Read()
{
    if (!type_)
        return;
    // The upper limit for typed insets and cover is half the width in whole millimetres: a width
    // of 405 gives 202.
    const int halfWidth = type_->width / 2;
    for (int row = 0; row < kGirderRowCount; ++row)
        if (rowInsets_[row]->isEnabled())
            type_->SetRowInset(row, ReadValue(rowInsets_[row], kInsetCaption, type_->GetRowInset(row), halfWidth));
    // The old cover is kept for two uses: the stirrup items are worked out again only when the
    // cover really changed, and ReadNrc decides by the cover from before this read.
    const int coverBefore = type_->stirrupExtraCover;
    type_->stirrupExtraCover = ReadValue(stirrupCover_, kCoverCaption, coverBefore, halfWidth);
    if (type_->stirrupExtraCover != coverBefore)
        type_->UpdateStirrupItems(owner_.Settings(), true, true);
    ReadNrc(coverBefore);
}

// Handles the four cases of the type's state against the check box. Staying NRC reads the slot
// count, leaving or becoming NRC also adjusts the cover, and staying ordinary changes nothing. It
// runs after the cover is stored because it may replace it.
void CSetMbGirderSub3Dlg::ReadNrc(int coverBefore)
{
    const bool wasNrc = type_->nrcSlots != 0;
    if (wasNrc && nrc_->isChecked()) {
        type_->nrcSlots = ReadValue(nrcSlots_, kNrcCaption, type_->nrcSlots, type_->GetRowMaxCount());
        return;
    }
    if (wasNrc) {
        type_->nrcSlots = 0;
        // Leaving NRC clears the whole extra cover, whether it was the 100 set below or another
        // length.
        if (coverBefore > 0) {
            type_->stirrupExtraCover = 0;
            type_->UpdateStirrupItems(owner_.Settings(), true, true);
        }
        return;
    }
    if (!nrc_->isChecked())
        return;
    // With at most 3 bars in a row the girder gets 5 slots, with 7 it gets 7. A cover of 0 becomes
    // 100, while an earlier cover of 30 stays.
    type_->nrcSlots = std::max(type_->GetRowMaxCount(), kLeastNrcSlots);
    if (coverBefore == 0) {
        type_->stirrupExtraCover = kNrcStirrupCover;
        type_->UpdateStirrupItems(owner_.Settings(), true, true);
    }
}

void CSetMbGirderSub3Dlg::OnChanged()
{
    if (filling_ || !type_ || owner_.GetEditMode() == MemberListPage::EditMode::Browse)
        return;
    // Read comes before Fill because switching NRC changes the slots, the cover and which lists
    // are enabled; filling first would overwrite the user's choice with the old values.
    Read();
    Fill();
    owner_.TypeChanged(true);
}

void CSetMbGirderSub3Dlg::SetEditable(bool editable)
{
    SetDlgChildrenEditable(this, editable);
    // Set again after the general call, since the check box also needs a bound type.
    nrc_->setEnabled(editable && type_);
}

} // namespace kestrane
