/*
 * Drives the tag scale dialog through its widgets. The dialog works on its own scale and text
 * height and writes to the caller's integer once OK accepts the entry. A refused entry keeps the
 * window open with both values as they were.
 */
#include "tags/ui/tag_scale_dialog.h"

#include "cadlink/cad_link.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(TagScaleDialog, TheScaleFollowsTheTextHeightAndATargetLeavesTheEnvironmentAlone)
{
    TestBuilding building;
    const int environmentScale = GetDrawingEnvironment().GetTagScale();
    int scale = 200;
    CSetRebarTagScaleDlg dialog(&scale, nullptr);
    Show(dialog);
    const int heightAt100 = TagTextHeightFromScale(100);
    ASSERT_GT(heightAt100, 0);
    // Height and scale convert back and forth: the height for 100 leads back to 100, although 200
    // is passed beside it.
    EXPECT_EQ(TagScaleFromTextHeight(heightAt100, 200), 100);
    EXPECT_TRUE(Find<QPushButton>(dialog, "resetButton")->isEnabled());

    // Reset brings 200 to 100 with the matching height, and then has nothing left to do, so its
    // button goes grey.
    Click(dialog, "resetButton");
    EXPECT_EQ(dialog.scale, 100);
    EXPECT_EQ(dialog.textHeight, heightAt100);
    EXPECT_FALSE(Find<QPushButton>(dialog, "resetButton")->isEnabled());
    CheckLooks(dialog, u"tag_scale_dialog"_s);
    Click(dialog, "ok");
    EXPECT_EQ(scale, 100);
    // With a target given, the result goes to `scale` and the drawing's own setting must stay
    // untouched.
    EXPECT_EQ(GetDrawingEnvironment().GetTagScale(), environmentScale);
}

TEST(TagScaleDialog, ATypedTextThatIsNoScaleIsRefusedByNameOnOk)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    int scale = 200;
    CSetRebarTagScaleDlg dialog(&scale, nullptr);
    Show(dialog);
    auto* scales = Find<QComboBox>(dialog, "scaleList");
    // Letters after or before the ratio, a zero denominator and a negative number are each
    // refused.
    for (const QString& wrong : {u"1/100abc"_s, u"abc1/100"_s, u"A1  (1/0)"_s, u"-100"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        Type(dialog, "scaleList", wrong);
        // Messages pile up over the loop, so the count before the click singles out the one this
        // entry causes.
        const qsizetype told = prompts.Texts().size();
        Click(dialog, "ok");
        EXPECT_EQ(prompts.Texts().mid(told), QStringList{NumberRefusal(u"축척"_s, kSheetScaleRule)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), scales);
        EXPECT_EQ(scale, 200);
        EXPECT_EQ(dialog.scale, 200);
    }
    // A typed number is a scale as well as a listed entry is.
    Type(dialog, "scaleList", u"1/250"_s);
    Click(dialog, "ok");
    EXPECT_EQ(scale, 250);
}

TEST(TagScaleDialog, OpensWhereItsCallerPlacedIt)
{
    TestBuilding building;
    int scale = 100;
    CSetRebarTagScaleDlg dialog(&scale, nullptr);
    // Without the program's command window there is nothing to stand beside.
    UcCadLink link;
    dialog.PlaceBesideCommandWindow(link);
    EXPECT_EQ(dialog.position, QPoint());
    // A position set before the dialog is shown is where it opens.
    dialog.position = {300, 200};
    Show(dialog);
    EXPECT_EQ(dialog.pos(), QPoint(300, 200));
}

} // namespace
} // namespace kestrane
