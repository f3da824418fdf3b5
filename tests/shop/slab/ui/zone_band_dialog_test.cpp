/*
 * Drives the zone band dialog in its Embedded use, where the caller hands in two ratios and a span
 * flag with SetValues and reads the choice back with GetValues after OK. The tests follow values
 * that match a radio, values that must be typed, and values that differ between slabs and have to
 * be decided before OK closes the dialog.
 */
#include "shop/slab/ui/zone_band_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;

class EmbeddedZoneBandDialog : public testing::Test {
protected:
    ScriptedPrompts prompts;
    CShopSlabGuganDlg dialog{CShopSlabGuganDlg::Use::Embedded};

    // SetValues comes before Show, so a test starts on the slab's values. In lx, 0 leaves the
    // spanBase box unchecked and the mixed marker leaves it partly checked.
    void Open(double x, double y, int lx)
    {
        dialog.SetValues(x, y, lx);
        test::Show(dialog);
    }
};

TEST(ZoneBandDialog, ReadsKoreanOnAKoreanDesktop)
{
    const test::KoreanDesktop korean;
    ScriptedPrompts prompts;
    CShopSlabGuganDlg dialog{CShopSlabGuganDlg::Use::Embedded};
    dialog.SetValues(0.25, 0.3, 1000);
    test::Show(dialog);
    EXPECT_EQ(test::EnglishShown(dialog), QStringList());
    EXPECT_EQ(Find<QCheckBox>(dialog, "xOn")->text(), u"X방향"_s);
    test::CheckLooks(dialog, u"zone_band_korean"_s);
}

TEST_F(EmbeddedZoneBandDialog, ShowsTheSlabsValuesAndGivesBackTheChosenOnes)
{
    // 0.2501 is close to a quarter but not equal, so it must appear unrounded in the typed field,
    // while 0.3 picks its radio and leaves the Y field disabled.
    Open(0.2501, 0.3, 0);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "xTyped")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(dialog, "xRatio")->text(), u"0.2501"_s);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "xRatio")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "yThreeTenths")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "yRatio")->isEnabled());
    EXPECT_EQ(Find<QCheckBox>(dialog, "spanBase")->checkState(), Qt::Unchecked);
    test::CheckLooks(dialog, u"zone_band_dialog"_s);

    Click(dialog, "yQuarter");
    Click(dialog, "spanBase");
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    double x = 0, y = 0;
    int lx = 0;
    dialog.GetValues(x, y, lx);
    EXPECT_DOUBLE_EQ(x, 0.2501);
    EXPECT_DOUBLE_EQ(y, 0.25);
    EXPECT_EQ(lx, 1);
}

TEST_F(EmbeddedZoneBandDialog, OkWaitsUntilEveryDifferingValueIsDecided)
{
    Open(kMixedZoneValue, 0.25, static_cast<int>(kMixedZoneValue));
    for (const char* name : {"xQuarter", "xThreeTenths", "xTyped"})
        EXPECT_FALSE(Find<QRadioButton>(dialog, name)->isChecked()) << name;
    EXPECT_EQ(Find<QCheckBox>(dialog, "spanBase")->checkState(), Qt::PartiallyChecked);
    // OK is held back without a message, as the empty prompts at the end show. X and Lx are
    // decided one after the other to prove that each blocks by itself.
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog, "xThreeTenths");
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible()) << "Lx still differs";
    Click(dialog, "spanBase");
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(EmbeddedZoneBandDialog, BothDirectionsStayOnAndATypedRatioBeyondHalfIsRefused)
{
    Open(0.6, 0.25, 1);
    // In this use the click must leave X on.
    Click(dialog, "xOn");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "xOn")->isChecked());
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], u"Y축 단부의 비율값은 0~0.5 사이의 값이어야 합니다."_s);
    // The upper limit itself is accepted: 0.5 closes the dialog where 0.6 did not.
    test::Type(dialog, "xRatio", u"0.5"_s);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace kestrane
