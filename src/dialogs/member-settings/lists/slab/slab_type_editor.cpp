/*
 * Edits which standard slab type each letter stands for and shows a picture of the selected one.
 * The commands work on edited_, a copy of the caller's table, and only accept carries it back. The
 * list box holds names, not letters, so the selected letter is read from the row's text. A command
 * changes edited_ first, then updates the list with its signals blocked, and finally calls Refresh
 * itself to bring the picture and buttons into line.
 */
#include "dialogs/member-settings/lists/slab/slab_type_editor.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/slab/slab_type_picker.h"
#include "dialogs/member-settings/lists/slab/slab_type_picture.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "schedule/slab_type.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QListWidget>
#include <QPushButton>

namespace kestrane {
namespace {

constexpr QColor kPictureBack{33, 40, 48};

} // namespace

CSetMbSlabTypeDlg::CSetMbSlabTypeDlg(SlabLetterTable& letters, QWidget* parent)
    : FormDialog(u"슬라브 TYPE"_s, parent), letters_(letters), edited_(letters),
      list_(Make<QListWidget>("letters")), picture_(Make<KtDrawRect>("picture")),
      add_(MakeButton("add", LabelText("Add"))), change_(MakeButton("change", LabelText("Change"))),
      delete_(MakeButton("delete", LabelText("Delete"))), clear_(MakeButton("clear", LabelText("Clear"))),
      reset_(MakeButton("reset", u"초기화 (&i)"_s))
{
    // The box orders rows by their text, so a row number is not an index into edited_.
    list_->setSortingEnabled(true);
    list_->setMaximumWidth(list_->fontMetrics().horizontalAdvance(u"M-Type"_s) * 3);
    picture_->setMinimumSize(360, 220);
    picture_->setAutoFillBackground(true);
    QPalette palette = picture_->palette();
    palette.setColor(QPalette::Window, kPictureBack);
    picture_->setPalette(palette);
    SetContent(Row({Column({list_, add_, change_, delete_, clear_, reset_}), Grow(picture_)}));

    // Covers selection by the user; the commands block this signal and refresh once at the end.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
    connect(add_, &QPushButton::clicked, this, &CSetMbSlabTypeDlg::AddLetter);
    connect(change_, &QPushButton::clicked, this, &CSetMbSlabTypeDlg::ChangeLetter);
    connect(delete_, &QPushButton::clicked, this, &CSetMbSlabTypeDlg::DeleteLetter);
    connect(clear_, &QPushButton::clicked, this, &CSetMbSlabTypeDlg::ClearLetters);
    connect(reset_, &QPushButton::clicked, this, &CSetMbSlabTypeDlg::ResetLetters);
    Fill();
}

// The table is handed over before the dialog closes. Cancel never comes here, so it leaves the
// caller's table unchanged. The reference letters_ must stay valid until then.
void CSetMbSlabTypeDlg::accept()
{
    letters_.AssignFrom(edited_);
    FormDialog::accept();
}

// Rebuilds the list from edited_ and selects a row, held within the list: 5 with three rows
// selects row 2, and an empty list selects nothing.
void CSetMbSlabTypeDlg::Fill(int select)
{
    // Without this, clearing and selecting would run Refresh in the middle of the rebuild.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const SlabLetterRow& row : edited_)
        list_->addItem(GetSlabTypeName(row.letter));
    list_->setCurrentRow(list_->count() > 0 ? std::min(select, list_->count() - 1) : -1);
    Refresh();
}

// Relies on GetSlabTypeName starting with the letter itself; a name that began otherwise would
// make the commands act on the wrong letter.
char16_t CSetMbSlabTypeDlg::SelectedLetter() const
{
    const QListWidgetItem* item = list_->currentItem();
    const QString text = item ? item->text().trimmed() : QString();
    return text.isEmpty() ? char16_t{0} : text.at(0).unicode();
}

void CSetMbSlabTypeDlg::Refresh()
{
    const char16_t letter = SelectedLetter();
    // Without a selection type 0 is passed, which empties the picture.
    DrawSlabStandardType(picture_->canvas, letter ? edited_.GetStandardType(letter) : 0);
    picture_->update();
    add_->setEnabled(edited_.GetCount() < SlabLetterTable::GetStandardTypeCount());
    change_->setEnabled(letter != 0);
    delete_->setEnabled(list_->currentItem() != nullptr);
}

void CSetMbSlabTypeDlg::AddLetter()
{
    if (edited_.GetCount() >= SlabLetterTable::GetStandardTypeCount())
        return;
    // Proposes the first unused letter: with A, B and D taken it is C. The search stops at Z,
    // whether Z is used or not.
    char16_t proposed = u'A';
    while (proposed < u'Z' && edited_.Find(proposed))
        ++proposed;
    // Type 1 is only a starting point; in add mode the picker moves on to the first free type if 1
    // is taken.
    CSetMbSlabTypeListDlg picker(edited_, proposed, 1, false, this);
    picker.position = picture_->mapToGlobal(QPoint());
    if (picker.exec() != QDialog::Accepted)
        return;
    edited_.AddLetter(picker.chosenLetter, picker.chosenType);
    const QSignalBlocker quiet(list_);
    const auto found = list_->findItems(GetSlabTypeName(picker.chosenLetter), Qt::MatchExactly);
    // An item built with the list as its parent inserts itself at its sorted place and belongs to
    // the list. A name already present is reused, so it gets no second row.
    QListWidgetItem* item = found.isEmpty() ? new QListWidgetItem(GetSlabTypeName(picker.chosenLetter), list_)
                                            : found.first();
    list_->setCurrentItem(item);
    Refresh();
}

void CSetMbSlabTypeDlg::ChangeLetter()
{
    const char16_t letter = SelectedLetter();
    if (letter == 0)
        return;
    CSetMbSlabTypeListDlg picker(edited_, letter, edited_.GetStandardType(letter), true, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // The old letter must go before the new one is added. When only the type changes both letters
    // are the same, and removing afterwards would delete the new entry.
    edited_.RemoveLetter(letter);
    edited_.AddLetter(picker.chosenLetter, picker.chosenType);
    const QSignalBlocker quiet(list_);
    list_->currentItem()->setText(GetSlabTypeName(picker.chosenLetter));
    // The box sorts; the changed item is found again by its name.
    list_->setCurrentItem(list_->findItems(GetSlabTypeName(picker.chosenLetter), Qt::MatchExactly).value(0));
    Refresh();
}

void CSetMbSlabTypeDlg::DeleteLetter()
{
    const int row = list_->currentRow();
    if (row < 0 || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The letter comes from the selected row's text, so it has to be read before that row is taken
    // out.
    edited_.RemoveLetter(SelectedLetter());
    const QSignalBlocker quiet(list_);
    // takeItem gives up the list's ownership, so the item is deleted here.
    delete list_->takeItem(row);
    // Selects the row above the deleted one: deleting row 3 selects row 2, deleting row 0 selects
    // the new row 0, and an emptied list selects nothing.
    list_->setCurrentRow(list_->count() > 0 ? std::max(row - 1, 0) : -1);
    Refresh();
}

void CSetMbSlabTypeDlg::ClearLetters()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    edited_.DeleteAll();
    Fill();
}

void CSetMbSlabTypeDlg::ResetLetters()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // Replaces only the copy, so Cancel still undoes a reset, as it does a clear.
    edited_ = SlabLetterTable::BuiltIn();
    Fill();
}

} // namespace kestrane
