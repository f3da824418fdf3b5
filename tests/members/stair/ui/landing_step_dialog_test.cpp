/*
 * Drives the landing step dialog through its widgets, and the LandingStepEdit rules behind it
 * without any. The dialog works on a caller's StairLandingStep, which changes when Ok accepts the
 * input and stays as it was on Cancel or a refused value. Sd2 depends on sd1: its check box is
 * enabled while sd1 is on, and turning sd1 off clears it.
 */
#include "members/stair/ui/landing_step_dialog.h"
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

TEST(LandingStepDialog, CheckingSd1GivesItsWidthAndOkWritesTheStepBack)
{
    StairLandingStep step{1, 2, 166, 0, 0};
    CRbStairPlateDlg dialog(step, false);
    test::Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), u"계단참 단차"_s);
    EXPECT_EQ(TextOf(dialog, "height"), u"166"_s);
    EXPECT_EQ(TextOf(dialog, "sd1"), u"0"_s);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "sd1")->isReadOnly());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "sd2Check")->isEnabled());
    Click(dialog, "sd1Check");
    EXPECT_EQ(TextOf(dialog, "sd1"), u"150"_s);
    EXPECT_TRUE(Find<QCheckBox>(dialog, "sd2Check")->isEnabled());
    // Turning sd1 on makes sd2 available but does not turn it on, so its width stays 0 until its
    // own box is checked.
    EXPECT_EQ(TextOf(dialog, "sd2"), u"0"_s);
    test::CheckLooks(dialog, u"landing_step_dialog_sd1"_s);
    test::Type(dialog, "height", u"200"_s);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(step, (StairLandingStep{1, 2, 200, 150, 0}));

    // The record now holds sd1 = 150, so the locked dialog opens with the box checked, yet the
    // user cannot change it.
    CRbStairPlateDlg locked(step, true);
    test::Show(locked);
    EXPECT_FALSE(Find<QCheckBox>(locked, "sd1Check")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(locked, "sd1Check")->isChecked());
}

TEST(LandingStepDialog, UncheckingSd1TakesSd2AwayAndCancelKeepsTheRecord)
{
    StairLandingStep step{0, 3, 150, 200, 100};
    CRbStairPlateDlg dialog(step, false);
    test::Show(dialog);
    EXPECT_EQ(TextOf(dialog, "sd2"), u"100"_s);
    EXPECT_TRUE(Find<QCheckBox>(dialog, "sd2Check")->isChecked());
    test::CheckLooks(dialog, u"landing_step_dialog"_s);
    Click(dialog, "sd1Check");
    EXPECT_EQ(TextOf(dialog, "sd1"), u"0"_s);
    // With sd1 off the sd2 box is blank rather than 0, unlike the case where sd1 is on and sd2 is
    // merely unchecked.
    EXPECT_TRUE(TextOf(dialog, "sd2").isEmpty());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "sd2")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "sd2Check")->isEnabled());
    Click(dialog, "cancel");
    EXPECT_EQ(step, (StairLandingStep{0, 3, 150, 200, 100}));
}

TEST(LandingStepDialog, AWrongNumberIsNeitherDrawnWhenLeftNorTakenOnOk)
{
    // An empty box keeps its value.
    const struct {
        const char* field;
        QString typed;
        QString told;
    } cases[] = {
        {"height", u"abc"_s, u"Ht: -100000~100000 사이의 정수를 입력하십시오."_s},
        {"sd1", u"abc"_s, u"Sd1: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"sd1", u"-1"_s, u"Sd1: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"sd2", u"-1"_s, u"Sd2: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"sd2", u"0"_s, u"Sd2: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
    };
    for (const auto& [field, typed, told] : cases) {
        SCOPED_TRACE(std::string(field) + " \"" + typed.toStdString() + '"');
        // Both widths start above 0, so the sd1 and sd2 boxes can be edited in each case.
        const StairLandingStep before{0, 3, 150, 200, 100};
        StairLandingStep step = before;
        CRbStairPlateDlg dialog(step, false);
        test::Show(dialog);
        ScriptedPrompts prompts;
        test::Type(dialog, field, typed);
        // Leaving the box reads it and draws the sketch again.
        Find<QLineEdit>(dialog, std::string_view(field) == "height" ? "sd1" : "height")->setFocus();
        // The refused text stays in the box after focus moves on, so the user can still see and
        // correct it.
        EXPECT_EQ(TextOf(dialog, field), typed);
        Click(dialog, "ok");
        // Exactly one message is expected in total: leaving the box must stay silent, and Ok alone
        // reports the value.
        EXPECT_EQ(prompts.Texts(), QStringList{told});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, field));
        Click(dialog, "cancel");
        EXPECT_EQ(step, before);
    }
    // A landing may step down.
    StairLandingStep step{0, 3, 150, 200, 100};
    CRbStairPlateDlg dialog(step, false);
    test::Show(dialog);
    test::Type(dialog, "height", u"-150"_s);
    Click(dialog, "ok");
    EXPECT_EQ(step.height, -150);
}

TEST(LandingStepEdit, ALockedSd1TurnedOnTakesTwiceTheWidth)
{
    LandingStepEdit edit({0, 1, 100, 0, 0}, true);
    EXPECT_FALSE(edit.IsSd1CheckEnabled());
    edit.Read({}, {}, true, {}, false);
    // The usual width on turning on is 150; a locked edit gives 2 * 150 = 300.
    EXPECT_EQ(edit.GetStep().sd1, 300);
}

TEST(LandingStepEdit, AValueTypedIntoAReadOnlyBoxIsNotTaken)
{
    LandingStepEdit edit({0, 1, 100, 0, 0}, false);
    // Read takes the height, then the sd1 text and check state, then the same pair for sd2. Both
    // checks are off here, so 400 and 90 are ignored while the height becomes 120.
    edit.Read(u"120"_s, u"400"_s, false, u"90"_s, false);
    EXPECT_EQ(edit.GetStep(), (StairLandingStep{0, 1, 120, 0, 0}));
    // What counts is the state before the call: both widths were 0, so their boxes were still
    // read-only. Turning them on gives 150 each and drops the typed text; the empty height keeps
    // 120.
    edit.Read({}, u"400"_s, true, u"90"_s, true);
    EXPECT_EQ(edit.GetStep(), (StairLandingStep{0, 1, 120, 150, 150})) << "both turned on from 0";
    // The same input again now finds both widths on, so 400 and 90 are taken.
    edit.Read({}, u"400"_s, true, u"90"_s, true);
    EXPECT_EQ(edit.GetStep(), (StairLandingStep{0, 1, 120, 400, 90}));
}

} // namespace
} // namespace kestrane
