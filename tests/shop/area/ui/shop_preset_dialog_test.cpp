/*
 * Works the shop preset dialog as a user would, against a preset file in a test site, and checks
 * both the list in the dialog and what reaches the disk. Presets are saved before a dialog is
 * opened on them. Name boxes, file choices and questions are answered from scripts that must be
 * queued before the click that raises them, because that click does not return until they are
 * answered. Edits stay in the dialog's own list until OK writes the file.
 */
#include "shop/area/ui/shop_preset_dialog.h"

#include "base/messages.h"
#include "model/building_object.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// Answers the name box with `name`.
ModalScript::Step TypeName(const QString& name)
{
    // The name is captured by value because the step runs later, when the box opens, and the
    // caller's temporary string may be gone by then.
    return [name](QWidget& box) {
        Type(box, "value", name);
        Click(box, "ok");
    };
}

class ShopPresetDialog : public testing::Test {
protected:
    TestSite site;
    ScriptedPrompts prompts;
    // Needs `site` to be built already, so it has to stay declared after it.
    QString presetPath = GetShopPresetPath(site.GetBuilding());

    /// A list of the presets named, saved as the building's.
    void SaveList(const QStringList& names)
    {
        // Replaces the file's content with presets that have default values apart from the name.
        ShopPresetList list(presetPath);
        for (const QString& name : names) {
            VyShopData preset;
            preset.name = name;
            list.presets.push_back(preset);
        }
        ASSERT_TRUE(list.Save());
    }

    static QStringList Names(const ShopPresetList& list)
    {
        QStringList names;
        for (const VyShopData& preset : list.presets)
            names << preset.name;
        return names;
    }
};

TEST_F(ShopPresetDialog, ANewPresetShowsTheStandardValuesAndOkKeepsIt)
{
    CShopDrawPresetDlg dialog(CShopDrawPresetDlg::kManager);
    Show(dialog);
    {
        // The script has to exist before the click, which opens the name box and waits in it.
        ModalScript script({TypeName(u"A"_s)});
        Click(dialog, "add");
    }
    EXPECT_TRUE(dialog.IsEditing());
    EXPECT_EQ(TextOf(dialog, "projectStart"), u"627"_s);
    EXPECT_EQ(TextOf(dialog, "projectEnd"), u"627"_s);
    EXPECT_EQ(TextOf(dialog, "lap"), u"815"_s);
    EXPECT_EQ(TextOf(dialog, "hookStart"), u"260"_s);
    EXPECT_EQ(TextOf(dialog, "hookEnd"), u"260"_s);
    EXPECT_EQ(TextOf(dialog, "cover"), u"80"_s);
    EXPECT_EQ(TextOf(dialog, "orderLength"), u"8000"_s);
    EXPECT_EQ(TextOf(dialog, "startLength"), u"8000"_s);
    EXPECT_EQ(TextOf(dialog, "shortModule"), u"100"_s);
    EXPECT_EQ(TextOf(dialog, "structure"), u"MAT"_s);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "bottomFace")->isChecked());
    CheckLooks(dialog, u"shop_preset_dialog_edit"_s);

    // The same button starts and ends editing; pressed while editing, it takes the values shown
    // into the preset.
    Click(dialog, "edit");
    EXPECT_FALSE(dialog.IsEditing());
    CheckLooks(dialog, u"shop_preset_dialog_view"_s);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());
    // A second list loaded from the path proves that OK wrote the file, not just the dialog's
    // memory.
    ShopPresetList saved(presetPath);
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(Names(saved), QStringList{u"A"_s});
    EXPECT_EQ(saved.presets[0].lapLength, 815);
}

TEST_F(ShopPresetDialog, SaveRefusesALengthOrCoverThatIsNoSizeAndKeepsEditing)
{
    CShopDrawPresetDlg dialog(CShopDrawPresetDlg::kManager);
    Show(dialog);
    {
        ModalScript script({TypeName(u"A"_s)});
        Click(dialog, "add");
    }
    // The cover may be 0 but the lengths may not, so the texts differ. The three wrong inputs
    // below break both rules.
    const struct {
        const char* field;
        QString told;
    } fields[] = {{"cover", u"피복두께: 0~100000 사이의 정수를 입력하십시오."_s},
                  {"hookStart", u"단부후크 L: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
                  {"projectEnd", u"정착길이 R: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
                  {"lap", u"이음길이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s}};
    for (const auto& each : fields) {
        const QString shown = TextOf(dialog, each.field);
        for (const QString& wrong : {u"abc"_s, u"-1"_s, QString()}) {
            SCOPED_TRACE((each.field + u" \""_s + wrong + u'"').toStdString());
            Type(dialog, each.field, wrong);
            // The count before the click is also the index of the message to come. `value` gives
            // an empty string if none was added, so the test fails there without reading out of
            // range.
            const qsizetype told = prompts.Texts().size();
            Click(dialog, "edit");
            EXPECT_EQ(prompts.Texts().size(), told + 1);
            EXPECT_EQ(prompts.Texts().value(told), each.told);
            EXPECT_TRUE(dialog.IsEditing());
            EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, each.field));
        }
        // The valid text goes back in; otherwise the next round could be refused for this field
        // instead of its own.
        Type(dialog, each.field, shown);
    }
    Click(dialog, "edit");
    EXPECT_FALSE(dialog.IsEditing()) << "the values shown are taken";
    EXPECT_EQ(dialog.GetPresets().presets[0].lapLength, 815);
}

TEST_F(ShopPresetDialog, ANameTakenAlreadyIsAskedAgainButAnotherCaseIsNot)
{
    SaveList({u"A"_s});
    CShopDrawPresetDlg dialog(0);
    Show(dialog);
    {
        // "A" is taken, so the box comes up a second time and the script answers "a". Names are
        // compared with case, so that one is accepted.
        ModalScript script({TypeName(u"A"_s), TypeName(u"a"_s)});
        Click(dialog, "add");
    }
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::DuplicateItem)));
    Click(dialog, "edit");
    EXPECT_EQ(Names(dialog.GetPresets()), (QStringList{u"A"_s, u"a"_s}));
}

TEST_F(ShopPresetDialog, ExportThenImportLeavesTheListAsItWasAndMarksItChanged)
{
    SaveList({u"A"_s, u"B"_s});
    const QString exchange = site.GetFolder() + u"/shoplist.dat"_s;
    CShopDrawPresetDlg dialog(0);
    Show(dialog);
    prompts.WillChoose(exchange);
    Click(dialog, "exportList");
    // Export only writes a copy. Import marks the list changed even though the same two names come
    // back, and must not double them.
    EXPECT_FALSE(dialog.IsChanged());
    prompts.WillChoose(exchange);
    Click(dialog, "importList");
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(Names(dialog.GetPresets()), (QStringList{u"A"_s, u"B"_s}));
}

TEST_F(ShopPresetDialog, AFileThatBreaksOffChangesNothingAndIsTold)
{
    SaveList({u"A"_s, u"B"_s});
    const QString broken = site.GetFolder() + u"/broken.dat"_s;
    ASSERT_TRUE(QFile::copy(presetPath, broken));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cutting the last 20 bytes leaves a file that starts like a proper list and ends too early.
    ASSERT_TRUE(file.resize(file.size() - 20));
    file.close();

    CShopDrawPresetDlg dialog(0);
    Show(dialog);
    {
        // C exists only in the dialog. It tells a list left alone from one that was reloaded or
        // partly replaced by the A and B of the broken file.
        ModalScript script({TypeName(u"C"_s)});
        Click(dialog, "add");
    }
    Click(dialog, "edit");
    prompts.WillChoose(broken);
    Click(dialog, "importList");
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::FileReadFailed)));
    EXPECT_EQ(Names(dialog.GetPresets()), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

TEST_F(ShopPresetDialog, OkThatCannotWriteTheFileIsToldAndStaysOpen)
{
    SaveList({u"A"_s});
    CShopDrawPresetDlg dialog(0);
    Show(dialog);
    // A folder in the file's place: nothing can be written there.
    ASSERT_TRUE(QFile::remove(presetPath));
    // The dialog is already shown with its list, so only the write on OK meets the folder.
    ASSERT_TRUE(QDir().mkpath(presetPath));
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(Names(dialog.GetPresets()), QStringList{u"A"_s});
}

TEST_F(ShopPresetDialog, DeletingTheFirstRowSelectsTheNewFirstAndMovingAsksNothingOnCancel)
{
    SaveList({u"A"_s, u"B"_s, u"C"_s});
    CShopDrawPresetDlg dialog(0);
    Show(dialog);
    // Deleting asks first; the answer is queued for that question.
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "delete");
    EXPECT_EQ(Names(dialog.GetPresets()), (QStringList{u"B"_s, u"C"_s}));
    EXPECT_EQ(TextOf(dialog, "name"), u"B"_s);

    // The deletion above was not confirmed with OK, so the file still holds A, B and C. Row 1 is
    // B, and moving it up gives B, A, C.
    CShopDrawPresetDlg moved(1);
    Show(moved);
    Click(moved, "up");
    EXPECT_EQ(Names(moved.GetPresets()), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    // Counted after the move, so that only a question raised by Cancel would change the number.
    const std::size_t asked = prompts.Messages().size();
    Click(moved, "cancel");
    EXPECT_FALSE(moved.isVisible());
    EXPECT_EQ(prompts.Messages().size(), asked);
}

} // namespace
} // namespace kestrane
