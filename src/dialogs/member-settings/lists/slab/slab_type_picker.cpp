/*
 * Lets the user pick a standard slab type by button and a letter from a list, leaving the result
 * in chosenType and chosenLetter. The constructor disables taken types, shows the starting type
 * and lists the free letters. A clicked button updates chosenType at once, while the letter is
 * read only in Validate, so callers should use the two members only after the dialog was accepted.
 */
#include "dialogs/member-settings/lists/slab/slab_type_picker.h"

#include "dialogs/member-settings/lists/slab/slab_type_picture.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/slab_type.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kButtonsPerRow = 8;
// The list offers A to N, and a preset letter beyond N is added by FillLetters.
constexpr char16_t kLastLetter = u'N';

bool IsUsed(const SlabLetterTable& letters, int standardType)
{
    return letters.GetLetterOfType(standardType) != 0;
}

} // namespace

CSetMbSlabTypeListDlg::CSetMbSlabTypeListDlg(const SlabLetterTable& letters, char16_t letter, int standardType,
                                             bool changeMode, QWidget* parent)
    : FormDialog(u"슬라브 타입"_s, parent), chosenLetter(letter), chosenType(standardType), letters_(letters),
      changeMode_(changeMode), typeButtons_(new QButtonGroup(this)), picture_(Make<KtDrawRect>("picture")),
      letter_(MakeList("letter"))
{
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    for (int type = 1; type <= kTypeButtons; ++type) {
        QPushButton* button = MakeButton(qPrintable(u"type%1"_s.arg(type)), QString::number(type));
        button->setCheckable(true);
        // The type number serves as button id, so idClicked delivers the type and button(type)
        // finds its button.
        typeButtons_->addButton(button, type);
        // Type 8 ends the first row and type 9 starts the second: (9 - 1) / 8 is row 1, (9 - 1) %
        // 8 is column 0.
        buttons->addWidget(button, (type - 1) / kButtonsPerRow, (type - 1) % kButtonsPerRow);
    }
    picture_->setMinimumSize(360, 220);
    SetContent(Column({Group(LabelText("Select Type"), buttons), Grow(picture_),
                       Row({u"타입 명 :"_s, letter_, Stretch()})}));
    connect(typeButtons_, &QButtonGroup::idClicked, this, [this](int type) { ShowType(type); });

    // This comes first because it may move chosenType to a free type, which ShowType then
    // displays.
    EnableFreeTypes();
    ShowType(chosenType);
    FillLetters();
}

void CSetMbSlabTypeListDlg::EnableFreeTypes()
{
    std::optional<int> firstFree;
    for (int type = 1; type <= kTypeButtons; ++type) {
        // A type is free when no letter stands for it. In change mode the row's own type is free
        // too, so the letter can change alone.
        const bool free = type <= SlabLetterTable::GetStandardTypeCount() &&
                          (!IsUsed(letters_, type) || (changeMode_ && type == chosenType));
        typeButtons_->button(type)->setEnabled(free);
        if (free && !firstFree)
            firstFree = type;
    }
    // If type 1 is taken and 2 is free, adding starts at 2. With no free type the starting one
    // stays.
    if (!changeMode_ && IsUsed(letters_, chosenType) && firstFree)
        chosenType = *firstFree;
}

void CSetMbSlabTypeListDlg::ShowType(int standardType)
{
    chosenType = standardType;
    // Checking a button in code does not emit idClicked, so this does not call itself again. A
    // number without a button only changes the picture.
    if (QAbstractButton* button = typeButtons_->button(standardType))
        button->setChecked(true);
    DrawSlabStandardType(picture_->canvas, standardType);
    picture_->update();
}

void CSetMbSlabTypeListDlg::FillLetters()
{
    for (char16_t letter = u'A'; letter <= kLastLetter; ++letter) {
        if (!letters_.Find(letter) || (changeMode_ && letter == chosenLetter))
            letter_->addItem(u" "_s + GetSlabTypeName(letter));
    }
    const QString own = u" "_s + GetSlabTypeName(chosenLetter);
    if (chosenLetter != 0 && letter_->findText(own) < 0)
        letter_->addItem(own);
    // Without a preset letter the last free one is selected, or none if the list is empty.
    letter_->setCurrentIndex(chosenLetter != 0 ? letter_->findText(own) : letter_->count() - 1);
}

bool CSetMbSlabTypeListDlg::Validate()
{
    // Trimming drops the space put before each name, leaving the letter first. Blank text keeps
    // the preset letter.
    const QString text = letter_->currentText().trimmed();
    if (!text.isEmpty())
        chosenLetter = text.at(0).unicode();
    return true;
}

void CSetMbSlabTypeListDlg::setVisible(bool visible)
{
    // The caller sets position after construction, so it is applied here, just before showing,
    // once the size is settled.
    if (visible && !position.isNull()) {
        adjustSize();
        move(position);
    }
    FormDialog::setVisible(visible);
}

} // namespace kestrane
