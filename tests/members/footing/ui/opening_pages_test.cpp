/*
 * Drives the two opening pages with simulated clicks and choices and compares what they show with
 * what the objects behind them hold. The bar page writes into its RbOPN as soon as a control
 * changes, so the rebar can be read straight after a click; the mark page holds its text back
 * until Apply. Where two openings are edited together, an edit buffer is filled from both, edited
 * by the page, applied, and then written back to both.
 */
#include "base/messages.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_opn.h"
#include "members/footing/rb_opn.h"
#include "members/footing/ui/opening_pages.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct OpeningPages : testing::Test {
    FootingSite fixture;
    RbOPN rebar;
};

TEST_F(OpeningPages, ASetSwitchedOnShowsItsBarsAndItsDevelopmentLength)
{
    CRbOPNSub1Dlg page(rebar);
    Show(page);
    // The boxes of a set that is off are disabled, so topOn is clicked before a size is chosen.
    EXPECT_FALSE(Find<QComboBox>(page, "topSize1")->isEnabled());
    Click(page, "topOn");
    EXPECT_EQ(rebar.topBars.on, 1);
    for (const char* name : {"topSize1", "topSize2"})
        EXPECT_EQ(TextOf(page, name), u"13"_s);
    EXPECT_EQ(TextOf(page, "topCount1"), u"1"_s);
    EXPECT_EQ(TextOf(page, "topLength1"), u"상부정착"_s);
    EXPECT_EQ(TextOf(page, "topLength2"), u"상부정착"_s);
    Click(page, "bottomOn");
    EXPECT_EQ(TextOf(page, "bottomLength2"), u"하부정착"_s);
    CheckLooks(page, u"opening_bars"_s);

    // Row 1 leads row 2, which then goes its own way.
    Choose(page, "topSize1", u"16"_s);
    EXPECT_EQ(rebar.topBars.size1, 16);
    EXPECT_EQ(rebar.topBars.size2, 16);
    // The lead runs one way: a choice in row 2 leaves row 1 at 16.
    Choose(page, "topSize2", u"19"_s);
    EXPECT_EQ(rebar.topBars.size1, 16);
    EXPECT_EQ(rebar.topBars.size2, 19);

    // "Other" cancelled on the bottom L1 keeps the bottom development length.
    {
        ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        Choose(page, "bottomLength1", u"Other"_s);
    }
    // The field holds either a BarSetLengthCode or a plain length such as the 450 below, so a
    // cancelled box must leave the code untouched.
    EXPECT_EQ(rebar.bottomBars.length1, static_cast<int>(BarSetLengthCode::BottomDevelopment));
    EXPECT_EQ(TextOf(page, "bottomLength1"), u"하부정착"_s);
    {
        ModalScript script({[](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(u"450"_s);
            static_cast<QDialog&>(box).accept();
        }});
        Choose(page, "bottomLength1", u"Other"_s);
    }
    EXPECT_EQ(rebar.bottomBars.length1, 450);

    // The length is asked for when "Other" is chosen; OK asks nothing and keeps it.
    Find<QComboBox>(page, "bottomLength1")->setCurrentIndex(0);
    {
        // This script has no step to answer a box with, so Store must succeed without opening one.
        ModalScript none;
        EXPECT_TRUE(page.Store());
    }
    EXPECT_EQ(rebar.bottomBars.length1, 450);

    // Off keeps the values, and on again shows them.
    Click(page, "topOn");
    EXPECT_EQ(rebar.topBars.on, 0);
    EXPECT_EQ(TextOf(page, "topSize1"), QString());
    Click(page, "topOn");
    EXPECT_EQ(TextOf(page, "topSize2"), u"19"_s);
}

TEST_F(OpeningPages, AMixedSetStaysEachOpeningsOwn)
{
    RbOPN other;
    other.topBars.on = 1;
    other.topBars.size1 = 22;
    RbOPN buffer;
    // The flag is true for the first opening and false for the second. Their on values, 0 and 1,
    // differ, which the page shows as a half-checked box.
    rebar.CopyToEditBuffer(buffer, true);
    other.CopyToEditBuffer(buffer, false);
    CRbOPNSub1Dlg page(buffer);
    Show(page);
    EXPECT_EQ(Find<QCheckBox>(page, "topOn")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Find<QComboBox>(page, "topSize1")->isEnabled());
    ASSERT_TRUE(page.Apply());
    // The half-checked set must be skipped on the way back; otherwise both openings would end up
    // with the same on value.
    rebar.ApplyEditBuffer(buffer);
    other.ApplyEditBuffer(buffer);
    EXPECT_EQ(rebar.topBars.on, 0);
    EXPECT_EQ(other.topBars.on, 1);
    EXPECT_EQ(other.topBars.size1, 22);
}

TEST_F(OpeningPages, TheMarkPageRefusesAnEmptyMark)
{
    QoOPN opening;
    CRbOPNSub0Dlg page(opening, MemberKind::FlatSlab);
    Show(page);
    CheckLooks(page, u"opening_mark"_s);
    ScriptedPrompts prompts;
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::SetMemberName)});
    Type(page, "mark", u"#2"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(opening.GetName(), u"#2"_s);
}

} // namespace
} // namespace kestrane
