/*
 * Drives the slab letter editor and its type picker through their widgets and compares the letter
 * table before and after. An editor test builds a table, hands it to the dialog, shows it and then
 * clicks buttons by object name; the picker test does without the editor. The modal picker opens
 * inside the click on add or change, so the ModalScript that will work it has to exist before that
 * click. What the picker chose is seen in the editor's list first and in the table once ok has
 * been clicked.
 */
#include "dialogs/member-settings/lists/slab/slab_type_editor.h"
#include "dialogs/member-settings/lists/slab/slab_type_picker.h"
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

QStringList ItemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

void SelectLetter(CSetMbSlabTypeDlg& editor, const QString& name)
{
    auto* list = Find<QListWidget>(editor, "letters");
    // An unknown name yields a null item from value(0) instead of a read past the end of the empty
    // result.
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
}

TEST(SlabTypeEditor, AddProposesTheFreedLetterAndTheFirstFreeType)
{
    SlabLetterTable letters = SlabLetterTable::BuiltIn();
    CSetMbSlabTypeDlg editor(letters);
    Show(editor);
    CheckLooks(editor, u"slab_type_editor"_s);
    ScriptedPrompts prompts;
    // The answer has to be queued before the click on delete, which asks its question while the
    // click is still running.
    prompts.WillAnswer(Answer::Yes);
    SelectLetter(editor, u"C-Type"_s);
    Click(editor, "delete");
    EXPECT_EQ(ItemsOf(*Find<QListWidget>(editor, "letters")),
              (QStringList{u"A-Type"_s, u"B-Type"_s, u"D-Type"_s, u"E-Type"_s}));
    {
        ModalScript script({[](QWidget& picker) {
            CheckLooks(picker, u"slab_type_picker"_s);
            // The picker's letters carry a leading space that the editor's rows lack: " C-Type"
            // here, "C-Type" in the list.
            EXPECT_EQ(Find<QComboBox>(picker, "letter")->currentText(), u" C-Type"_s);
            EXPECT_TRUE(Find<QAbstractButton>(picker, "type3")->isChecked());
            // Only four letters are left but six types are disabled, so a type can be closed for
            // another reason than being held by a letter.
            for (const char* used : {"type1", "type2", "type4", "type5", "type15", "type16"})
                EXPECT_FALSE(Find<QAbstractButton>(picker, used)->isEnabled()) << used;
            Click(picker, "type7");
            Click(picker, "ok");
        }});
        Click(editor, "add");
    }
    EXPECT_EQ(Find<QListWidget>(editor, "letters")->currentItem()->text(), u"C-Type"_s);
    // Nothing reaches the building's table before OK.
    EXPECT_EQ(letters.GetStandardType(u'C'), 3);
    Click(editor, "ok");
    EXPECT_EQ(letters.GetStandardType(u'C'), 7);
    // Five built-in letters, less the deleted C, plus C again with type 7.
    EXPECT_EQ(letters.GetCount(), 5);
}

TEST(SlabTypeEditor, CancelKeepsTheTableAfterClearAndReset)
{
    SlabLetterTable letters;
    // One letter that is not among the five rows of a reset, so a table overwritten by clear or by
    // reset would differ from the copy.
    letters.AddLetter(u'K', 12);
    const SlabLetterTable before = letters;
    CSetMbSlabTypeDlg editor(letters);
    Show(editor);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Yes);
    Click(editor, "clear");
    EXPECT_EQ(Find<QListWidget>(editor, "letters")->count(), 0);
    EXPECT_FALSE(Find<QAbstractButton>(editor, "change")->isEnabled());
    Click(editor, "reset");
    EXPECT_EQ(ItemsOf(*Find<QListWidget>(editor, "letters")).size(), 5);
    Click(editor, "cancel");
    EXPECT_EQ(letters, before);
}

TEST(SlabTypeEditor, AFullTableStillChangesARowToItsOwnOrAFreeLetter)
{
    SlabLetterTable letters;
    // Gives A type 1, B type 2 and so on ('A' + 2 - 1 is 'B') until no type is free, which is what
    // disables add.
    for (int type = 1; type <= SlabLetterTable::GetStandardTypeCount(); ++type)
        letters.AddLetter(static_cast<char16_t>(u'A' + type - 1), type);
    CSetMbSlabTypeDlg editor(letters);
    Show(editor);
    EXPECT_FALSE(Find<QAbstractButton>(editor, "add")->isEnabled());
    SelectLetter(editor, u"B-Type"_s);
    ModalScript script({[](QWidget& picker) {
        auto* letter = Find<QComboBox>(picker, "letter");
        // The row being changed frees its own letter and type for the picker: B and type 2 can be
        // kept, while type 3 still belongs to C.
        EXPECT_EQ(letter->count(), 1);
        EXPECT_EQ(letter->currentText(), u" B-Type"_s);
        EXPECT_TRUE(Find<QAbstractButton>(picker, "type2")->isChecked());
        EXPECT_FALSE(Find<QAbstractButton>(picker, "type3")->isEnabled());
        Click(picker, "ok");
    }});
    Click(editor, "change");
    Click(editor, "ok");
    EXPECT_EQ(letters.GetStandardType(u'B'), 2);
}

TEST(SlabTypePicker, OffersNoLetterAfterN)
{
    SlabLetterTable letters;
    CSetMbSlabTypeListDlg picker(letters, u'A', 1, false);
    Show(picker);
    auto* letter = Find<QComboBox>(picker, "letter");
    // With an empty table no letter is taken, and A to N makes 14 entries, the last at index 13.
    EXPECT_EQ(letter->count(), 14);
    EXPECT_EQ(letter->itemText(13), u" N-Type"_s);
    Choose(picker, "letter", u" D-Type"_s);
    Click(picker, "type9");
    Click(picker, "ok");
    EXPECT_EQ(picker.chosenLetter, u'D');
    EXPECT_EQ(picker.chosenType, 9);
}

} // namespace
} // namespace kestrane
