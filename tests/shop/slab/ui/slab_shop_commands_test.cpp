/*
 * Checks how the slab commands enter the command table, and how the zone band dialog behaves when
 * it runs as a command of its own. Keys go straight to the widgets through QTest, and the outcome
 * is read from the dialog's visibility, the focus and the recorded prompts.
 */
#include "core/commands.h"
#include "shop/slab/ui/slab_shop_commands.h"
#include "shop/slab/ui/zone_band_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(SlabShopCommands, ThePaletteListsTheThreeUnderAreaBarsWithWhatTheyNeed)
{
    CommandTable table;
    RegisterSlabShopCommands(table);
    struct Row {
        int number;
        QString name;
        bool needsContext;
    };
    for (const Row& row : {Row{322, u"구간대 작도"_s, true}, Row{323, u"우마/고정근"_s, false},
                           Row{324, u"개구부 보강근"_s, true}}) {
        const Command* command = table.Find(row.number);
        ASSERT_TRUE(command) << row.number;
        EXPECT_EQ(command->name, row.name);
        EXPECT_EQ(command->group, 63);
        EXPECT_TRUE(Has(command->needs, CommandNeed::Building));
        EXPECT_TRUE(Has(command->needs, CommandNeed::CadLink));
        // Comparing with the expected flag, not just testing for true, also catches a CadContext
        // need on 323, which has to run without one.
        EXPECT_EQ(Has(command->needs, CommandNeed::CadContext), row.needsContext) << row.number;
    }
    EXPECT_EQ(table.GetGroupTitle(63), u"[영역배근 작도]"_s);
}

TEST(ZoneBandCommandDialog, EscapeKeepsItAndEnterMovesOnUntilOk)
{
    CShopSlabGuganDlg dialog(CShopSlabGuganDlg::Use::Command);
    test::Show(dialog);
    // A QDialog normally closes on Escape, so staying visible shows that this use handles the key
    // itself.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    test::Find<QWidget>(dialog, "xOn")->setFocus();
    QTest::keyClick(test::Find<QWidget>(dialog, "xOn"), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // Return must move the focus on instead of pressing a default button.
    EXPECT_NE(QApplication::focusWidget(), test::Find<QWidget>(dialog, "xOn"));
}

TEST(ZoneBandCommandDialog, WithNeitherDirectionOkDoesNothingAndATypedRatioIsCheckedAtOk)
{
    ScriptedPrompts prompts;
    CShopSlabGuganDlg dialog(CShopSlabGuganDlg::Use::Command);
    test::Show(dialog);
    test::Click(dialog, "yTyped");
    test::Type(dialog, "yRatio", u"0"_s);
    test::Click(dialog, "xOn");
    test::Click(dialog, "yOn");
    test::Click(dialog, "ok");
    EXPECT_TRUE(prompts.Messages().empty());
    // Only X is switched on again, yet the typed Y ratio of 0 is now refused: the check goes by
    // the chosen radio, not by the direction's switch.
    test::Click(dialog, "xOn");
    test::Click(dialog, "ok");
    ASSERT_EQ(prompts.Texts().size(), 1) << "the Y ratio counts while it is chosen";
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace kestrane
