/*
 * Drives the opening bar dialog through its named widgets and checks what the user then sees:
 * lengths that follow the chosen diameter, the line width switch, and the refusal of a zero
 * length. The fixture gives each test a fresh building, whose settings are filled before the
 * dialog is made, and prompts that record their messages instead of stopping the test.
 */
#include "shop/slab/ui/opening_bar_dialog.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;

class OpeningBarDialog : public testing::Test {
protected:
    TestBuilding building;
    ScriptedPrompts prompts;
};

TEST_F(OpeningBarDialog, OpensOnTheDefaultsAndANewDiameterTakesItsLength)
{
    building.settings.openingBarLengths.Set(16, 800);
    building.settings.openingDiagonalLengths.Set(10, 350);
    CShopDrawAddBarDlg dialog;
    test::Show(dialog);
    EXPECT_EQ(Find<QComboBox>(dialog, "grade")->currentText(), u"Auto"_s);
    EXPECT_EQ(test::TextOf(dialog, "lengthL1"), u"600"_s);
    EXPECT_EQ(Find<QComboBox>(dialog, "lineWidth")->currentText(), u"0.25"_s);
    test::CheckLooks(dialog, u"opening_bar_dialog"_s);

    // Choosing 16 brings in the 800 set above for that diameter, and 10 in the second row brings
    // in 350. Each row looks up its own length.
    test::Choose(dialog, "bar1Size", u"16"_s);
    EXPECT_EQ(test::TextOf(dialog, "lengthL1"), u"800"_s);
    test::Choose(dialog, "bar2Size", u"10"_s);
    EXPECT_EQ(test::TextOf(dialog, "lengthL2"), u"350"_s);
    EXPECT_EQ(test::TextOf(dialog, "lengthL1"), u"800"_s) << "the other row keeps its length";
}

TEST_F(OpeningBarDialog, TheLineWidthBoxSwitchesTheWidthAtOnce)
{
    CShopDrawAddBarDlg dialog;
    test::Show(dialog);
    Click(dialog, "lineWidthOn");
    EXPECT_FALSE(Find<QComboBox>(dialog, "lineWidth")->isEnabled());
    // Index -1 means that no width is shown while the box is off. Switching on again selects 0.15,
    // not the 0.25 the dialog opened with.
    EXPECT_EQ(Find<QComboBox>(dialog, "lineWidth")->currentIndex(), -1);
    Click(dialog, "lineWidthOn");
    EXPECT_TRUE(Find<QComboBox>(dialog, "lineWidth")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(dialog, "lineWidth")->currentText(), u"0.15"_s);
    test::Choose(dialog, "lineWidth", u"0.40"_s);
    EXPECT_TRUE(Find<QCheckBox>(dialog, "lineWidthOn")->isChecked());
}

TEST_F(OpeningBarDialog, OkWithoutALengthSaysWhichLengthIsMissingAndDrawsNothing)
{
    CShopDrawAddBarDlg dialog;
    test::Show(dialog);
    test::Type(dialog, "lengthL2", u"0"_s);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    // Exactly one message is expected, since L1 still holds its valid default.
    EXPECT_EQ(prompts.Texts(), QStringList{u"L2: 0보다 크고 100000 이하인 정수를 입력하십시오."_s});
    EXPECT_EQ(dialog.focusWidget(), test::Find(dialog, "lengthL2"));
}

} // namespace
} // namespace kestrane
