/*
 * Covers the settings pages for drawing options, category colours and bar colours, with the
 * dialogs for scales and tags. A page loads from a drawing environment, edits a working copy and
 * writes it back on `Apply`, so the tests compare the shown text, the working copy and the
 * environment at each stage. Many options are stored as whole numbers that differ from the text
 * shown, and several checks pin down that conversion. Colour and tag dialogs are modal, so a
 * script must exist before the click that opens them.
 */
#include "dialogs/system-settings/bar_color_page.h"
#include "dialogs/system-settings/category_color_page.h"
#include "dialogs/system-settings/drawing_settings_page.h"
#include "dialogs/system-settings/scale_list_dialog.h"
#include "dialogs/system-settings/tag_settings_dialog.h"
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using enum DrawingOption;

// The step runs after this function has returned, when the colour dialog opens, so the index is
// captured by value.
ModalScript::Step PickColor(int index)
{
    return [index](QWidget& dialog) {
        Type(dialog, "color", QString::number(index));
        Click(dialog, "ok");
    };
}

// `environment` is declared before `page`, which is built from it.
struct DrawingSettings : testing::Test {
    DrawingEnvironment environment;
    CSetSysDrawingDlg page{environment};

    DrawingSettings()
    {
        page.Load({}, 0);
        Show(page);
    }

    QComboBox* List(const char* name) const { return Find<QComboBox>(page, name); }
};

TEST_F(DrawingSettings, ShowsAndStoresTheEnvironmentsOptions)
{
    CheckLooks(page, u"drawing_settings_page"_s);
    Choose(page, "minCountSpacing", u"S/4"_s);
    EXPECT_TRUE(page.IsModified());
    ASSERT_TRUE(page.Apply());
    // A fraction of S is stored as its negative denominator: "S/4" becomes -4, and loading turns
    // -4 back into "S/4".
    EXPECT_EQ(environment.options.GetInt(MinCountSpacing), -4);
    EXPECT_EQ(environment.options.GetInt(TagReactor), 1) << "storing always turns the tag reactor on";
    EXPECT_FALSE(page.IsModified());

    page.Load({}, 0);
    EXPECT_EQ(TextOf(page, "minCountSpacing"), u"S/4"_s);
}

TEST_F(DrawingSettings, ANewSheetLetsTheTagTextFollowIt)
{
    // Stored in tenths, so 28 is shown as 2.8.
    environment.options.SetInt(TagTextSize, 28);
    page.Load({}, 0);
    EXPECT_EQ(TextOf(page, "tagTextSize"), u"2.8"_s);
    Choose(page, "titleSheet", u"A1"_s);
    // Zero means that the size follows the sheet. The list still shows the size that results, 2.5
    // for A1, and not the stored zero.
    EXPECT_EQ(page.Working().options.GetInt(TagTextSize), 0);
    EXPECT_EQ(TextOf(page, "tagTextSize"), u"2.5"_s);
}

TEST_F(DrawingSettings, TheBarCountWarningHasALimitOnlyWhileItIsOn)
{
    // One number holds both the switch and the limit: 1500 loads as on with that limit, and 0 is
    // off.
    environment.options.SetInt(BarCountWarning, 1500);
    page.Load({}, 0);
    EXPECT_TRUE(List("barCountLimit")->isEnabled());
    Click(page, "barCountWarning");
    EXPECT_FALSE(List("barCountLimit")->isEnabled());
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.options.GetInt(BarCountWarning), 0);

    Click(page, "barCountWarning");
    // Switched on with an empty limit, the option falls back to 1000, because storing 0 would mean
    // off.
    List("barCountLimit")->setEditText({});
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.options.GetInt(BarCountWarning), 1000);
}

TEST_F(DrawingSettings, TheShortcutMenuNeedsTheRightClick)
{
    // The mode 11 loads with the right click on and the shortcut menu available. Switching the
    // right click off disables what depends on it, and 1 is stored.
    environment.options.SetInt(DrawingOption::MouseMode, 11);
    page.Load({}, 0);
    EXPECT_TRUE(List("shortcutMenu")->isEnabled());
    Click(page, "rightClick");
    EXPECT_FALSE(List("shortcutMenu")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(page, "resetMouseEngine")->isEnabled());
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.options.GetInt(DrawingOption::MouseMode), 1);
}

TEST_F(DrawingSettings, TheTagDialogGivesItsTextsBackOnlyOnOk)
{
    // Ratios are stored in hundredths, so 33 is shown as 0.33 and the choice of 0.90 below is
    // stored as 90.
    environment.options.SetInt(TagShapeSize, 33);
    page.Load({}, 0);
    EXPECT_EQ(TextOf(page, "tagShapeSize"), u"0.33"_s) << "a ratio that the list lacks is added";
    {
        // The block ends this script's life before the next one is set up for the second opening
        // of the dialog.
        const ModalScript script({[](QWidget& dialog) {
            EXPECT_EQ(TextOf(dialog, "tagShapeSize"), u"0.33"_s);
            Click(dialog, "cancel");
        }});
        Click(page, "tagDetail");
    }
    // Applying here clears the modified state, so the check after the second dialog can only be
    // met by its OK.
    ASSERT_TRUE(page.Apply());
    {
        const ModalScript script({[](QWidget& dialog) {
            Choose(dialog, "tagArcSize", u"0.90"_s);
            Click(dialog, "ok");
        }});
        Click(page, "tagDetail");
    }
    EXPECT_TRUE(page.IsModified());
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.options.GetInt(TagArcSizeRatio), 90);
    // A ratio outside the usual choices has to survive both dialogs and both stores unchanged.
    EXPECT_EQ(environment.options.GetInt(TagShapeSize), 33);
}

TEST_F(DrawingSettings, ResetAsksFirst)
{
    ScriptedPrompts prompts;
    Choose(page, "hatchTransparency", u"50"_s);
    prompts.WillAnswer(Answer::No);
    Click(page, "reset");
    EXPECT_EQ(TextOf(page, "hatchTransparency"), u"50"_s);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "reset");
    // A new environment supplies the expected default, so the test does not repeat its value.
    EXPECT_EQ(page.Working().options.GetInt(HatchTransparency), DrawingEnvironment().options.GetInt(HatchTransparency));
}

TEST(ScaleList, TakesEachDenominatorOnceInOrder)
{
    // The first case drops the repeated 100 and the line "200", which lacks the "1/", and sorts
    // the rest. The second drops zero and negative denominators but accepts a blank after the
    // slash. The third has Windows line ends.
    const std::pair<QString, std::vector<int>> cases[] = {
        {u"1/100\n1/50\n1/100\n200"_s, {50, 100}},
        {u"1/0\n1/-30\n1/ 300"_s, {300}},
        {u"1/200\r\n1/150\r\n"_s, {150, 200}},
    };
    for (const auto& [text, scales] : cases) {
        const UcArrayTemplate<int> parsed = ParseScaleLines(text);
        EXPECT_EQ(std::vector<int>(parsed.begin(), parsed.end()), scales) << text.toStdString();
    }

    CSetSysScaleDlg dialog({50, 100});
    Show(dialog);
    EXPECT_EQ(Find<QPlainTextEdit>(dialog, "scaleLines")->toPlainText(), u"1/50\n1/100\n"_s);
    Find<QPlainTextEdit>(dialog, "scaleLines")->setPlainText(u"nothing"_s);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible()) << "a list without a scale keeps the dialog open";
    Find<QPlainTextEdit>(dialog, "scaleLines")->setPlainText(u"1/300\n1/75"_s);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Entered as 300 and then 75, the scales come back in rising order.
    EXPECT_EQ(dialog.Scales(), (UcArrayTemplate<int>{75, 300}));
}

TEST(CategoryColors, AColourIsPickedForOneRowOrForAllSelected)
{
    DrawingEnvironment environment;
    CSetSysLayColorDlg page(environment);
    page.Load({}, 0);
    Show(page);
    CheckLooks(page, u"category_color_page"_s);
    KtGridCtrl& grid = *page.Grid();
    // Row 0 is the heading, so a category's index is its row less one throughout this test.
    ASSERT_EQ(grid.GetRowCount(), environment.categories.GetCount() + 1);
    // Nothing is selected yet, so there is no row to colour.
    EXPECT_FALSE(Find<QWidget>(page, "setColor")->isEnabled());
    {
        const ModalScript script({PickColor(5)});
        // A double click opens the colour dialog for that row alone, here row 1 and so category 0.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 3)).center());
    }
    EXPECT_EQ(page.Categories()[0].color, 5);

    ClickGridCell(grid, 2, 1);
    // Control adds row 4 to the selection and leaves row 3 out, so categories 1 and 3 are the ones
    // to change.
    ClickGridCell(grid, 4, 1, Qt::ControlModifier);
    {
        // Index 0 is turned down for two selected rows, and their colours stay as they were.
        const ModalScript script({PickColor(0)});
        Click(page, "setColor");
    }
    EXPECT_NE(page.Categories()[1].color, 0) << "by layer is for one row at a time";
    {
        const ModalScript script({PickColor(3)});
        Click(page, "setColor");
    }
    EXPECT_EQ(page.Categories()[1].color, 3);
    EXPECT_EQ(page.Categories()[3].color, 3);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.categories[3].color, 3);
}

TEST(BarColors, SeismicColoursGoWithTheirBars)
{
    DrawingEnvironment environment;
    // Switched on before the colours are reset, so that the table holds rows for both standards.
    environment.astmEnabled = true;
    environment.ResetBarColors();
    CSetSysBarColorDlg page(environment);
    page.Load({}, 0);
    Show(page);
    CheckLooks(page, u"bar_color_page"_s);
    KtGridCtrl& grid = *page.Grid();
    int ks = 0;
    int astm = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row)
        (grid.GetItemText(row, 1) == u"KS"_s ? ks : astm) += 1;
    EXPECT_EQ(ks, 12);
    EXPECT_EQ(astm, 10);

    ClickGridCell(grid, 1, 1);
    ClickGridCell(grid, 13, 1, Qt::ControlModifier);
    {
        const ModalScript script({PickColor(6)});
        Click(page, "setColor");
    }
    const BarColorTable& colors = page.Colors();
    // The table mixes headers with colours, so the first entry that is no header supplies the key
    // to look up.
    const int firstKs = std::ranges::find_if(colors.pairs, [](const BarColorPair& p) { return !p.IsHeader(); })->key;
    EXPECT_EQ(colors.Find(firstKs, BarStandard::KS)->value, 6);
    // The seismic colour is kept under the bar's key plus `kSeismicColorKey` and must take the
    // same value as the bar's own colour.
    EXPECT_EQ(colors.Find(firstKs + kSeismicColorKey, BarStandard::KS)->value, 6);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(environment.barColors, page.Colors());
}

} // namespace
} // namespace kestrane
