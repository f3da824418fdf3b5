/*
 * Operates the wall end dialog through its boxes and reads the result as one signed number: a
 * clearance is positive, a protrusion negative. The check box decides which of the two boxes can
 * be typed in. A typed length is read when its box loses the focus and again on OK, but a bad one
 * is reported only on OK.
 */
#include "members/stair/ui/wall_end_spacing_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;
using test::TextOf;

TEST(WallEndSpacingDialog, ShowsAClearanceOf100AtA200WallWhenGivenNothing)
{
    // The arguments are the wall thickness, the signed end value and the side, 1 or -1. Zero for
    // both lengths makes the dialog fall back to its defaults.
    CRbWEdgeCoverDlg dialog(0, 0, 1);
    test::Show(dialog);
    test::CheckLooks(dialog, u"wall_end_spacing_dialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"벽체단부 이격"_s);
    EXPECT_EQ(TextOf(dialog, "clearance"), u"100"_s);
    EXPECT_TRUE(TextOf(dialog, "protrusion").isEmpty());
    EXPECT_TRUE(Find<QLineEdit>(dialog, "protrusion")->isReadOnly());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "protrusionCheck")->isChecked());
}

TEST(WallEndSpacingDialog, ReturnsTheTypedClearanceOrAProtrusionOf100WhenChecked)
{
    CRbWEdgeCoverDlg typed(200, 100, 1);
    test::Show(typed);
    test::Type(typed, "clearance", u"30"_s);
    Click(typed, "ok");
    EXPECT_EQ(typed.result(), QDialog::Accepted);
    EXPECT_EQ(typed.GetEndValue(), 30);

    // Ticking the box does not convert the 30 into a protrusion: the other kind starts at its
    // default of 100, returned as -100.
    CRbWEdgeCoverDlg checked(200, 30, -1);
    test::Show(checked);
    Click(checked, "protrusionCheck");
    EXPECT_EQ(TextOf(checked, "protrusion"), u"100"_s);
    EXPECT_TRUE(Find<QLineEdit>(checked, "clearance")->isReadOnly());
    test::CheckLooks(checked, u"wall_end_spacing_dialog_protrusion"_s);
    Click(checked, "ok");
    EXPECT_EQ(checked.GetEndValue(), -100);

    // A negative end value opens the dialog with the box ticked, so a single click clears it and
    // the value becomes a clearance of 100.
    CRbWEdgeCoverDlg unchecked(200, -100, 1);
    test::Show(unchecked);
    Click(unchecked, "protrusionCheck");
    Click(unchecked, "ok");
    EXPECT_EQ(unchecked.GetEndValue(), 100);
}

TEST(WallEndSpacingDialog, RefusesALengthThatIsNoNumberAndKeepsTheEndValue)
{
    ScriptedPrompts prompts;
    CRbWEdgeCoverDlg dialog(200, 40, 1);
    test::Show(dialog);
    test::Type(dialog, "clearance", u"abc"_s);
    Find<QLineEdit>(dialog, "protrusion")->setFocus(); // leaving the box reads it
    EXPECT_EQ(dialog.GetEndValue(), 40) << "the clearance was kept";

    // OK must neither close the dialog nor change the value. The single message also proves that
    // leaving the box a moment ago said nothing.
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages().back().text.contains(u"단부이격"_s));
    EXPECT_EQ(dialog.GetEndValue(), 40);

    // An emptied box keeps the end value; thousands may carry commas.
    for (const auto& [typed, value] : {std::pair{u""_s, 40}, std::pair{u"1,200"_s, 1200}}) {
        test::Type(dialog, "clearance", typed);
        Click(dialog, "ok");
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << typed.toStdString();
        EXPECT_EQ(dialog.GetEndValue(), value) << typed.toStdString();
        // Accepting hides the dialog, so it is shown again for the next round of typing.
        test::Show(dialog);
    }
}

} // namespace
} // namespace kestrane
