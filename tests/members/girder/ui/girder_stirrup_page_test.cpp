/*
 * Checks the stirrup tab of the girder sheet: first stirrup, cap bars, additional bars and the end
 * zone. The fixture adds one girder of two spans, EditInManager opens the sheet on it, and the
 * lambda types and clicks on the page. Afterwards the tests read the fields of the stored spans or
 * compare the text of DescribeBars before and after. The edits go to span 0, so span 1 serves as
 * the control that must stay as it was.
 */
#include "members/girder/ui/girder_stirrup_page.h"

#include "girder_tab_fixture.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct GirderStirrupPage : testing::Test, GirderTabFixture {
    // Added while the fixture is built, after the GirderTabFixture base has made the site, so each
    // test starts with a fresh girder that it may still change before opening the sheet.
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
};

TEST_F(GirderStirrupPage, FromTheManagerTheFirstStirrupAndTheCapBarsMoveTheDrawnBars)
{
    const QStringList before = DescribeBars(girder);
    RbGirder& edited = EditInManager(GirderDetailTab::Stirrups, u"girder_stirrup_page"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
        Type(page, "firstStirrup", u"120"_s);
        FinishEdit(page, "firstStirrup");
        Click(page, "capOneInN");
        EXPECT_EQ(TextOf(page, "capEvery"), u"2"_s) << "one cap bar for two stirrups";
        Type(page, "capEvery", u"3"_s);
        FinishEdit(page, "capEvery");
    });
    EXPECT_EQ(edited.spans[0].firstStirrupDistance, 120);
    // One field holds both kinds of layout: here 3 means one cap bar for three stirrups, while a
    // spacing of its own is stored as a length such as 200.
    EXPECT_EQ(edited.spans[0].capLayout, 3);
    EXPECT_NE(edited.spans[1].capLayout, 3) << "only the selected span";
    const QStringList after = DescribeBars(edited);
    // The filter keeps the lines that contain the text, so "stirrups 0" picks the stirrup
    // positions of span 0 from the whole description.
    EXPECT_NE(after.filter(u"stirrups 0"_s), before.filter(u"stirrups 0"_s));
    EXPECT_NE(after.filter(u"caps 0"_s), before.filter(u"caps 0"_s));
    EXPECT_EQ(after.filter(u"stirrups 1"_s), before.filter(u"stirrups 1"_s));
}

TEST_F(GirderStirrupPage, ALayoutBelowOneIsRefusedAndTheSpanKeepsItsOwn)
{
    RbGirder& edited = EditInManager(GirderDetailTab::Stirrups, u"girder_stirrup_refused"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
        Click(page, "capOwnSpacing");
        EXPECT_EQ(TextOf(page, "capSpacing"), u"200"_s);
        Type(page, "capSpacing", u"0"_s);
        FinishEdit(page, "capSpacing");
        // Messages accumulate over the test, so the first refusal makes one and the second,
        // further down, makes two.
        ASSERT_EQ(prompts.Messages().size(), 1u);
        Click(page, "extraOneInN");
        Type(page, "extraEvery", u"-1"_s);
        FinishEdit(page, "extraEvery");
        EXPECT_EQ(prompts.Messages().size(), 2u);
    });
    EXPECT_EQ(edited.spans[0].capLayout, 200);
    // Choosing one in N had already put 2 in the span, and the refused -1 leaves that value
    // standing.
    EXPECT_EQ(edited.spans[0].extraBarLayout, 2);
    // The count follows the colon without leading zeros, so this text is found only when span 0
    // has no cap bars at all.
    EXPECT_TRUE(DescribeBars(edited).filter(u"caps 0: 0"_s).isEmpty()) << "the cap bars are still laid out";
}

TEST_F(GirderStirrupPage, TheEndZoneTakesTwoDepthsOrAShareAndTheCutoffFlagDisablesIt)
{
    // Makes a script step for one input box. The text is captured by value because the step runs
    // long after this call has returned.
    const auto answer = [](const QString& text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            Click(box, "ok");
        };
    };
    RbGirder& edited = EditInManager(
        GirderDetailTab::Stirrups, u"girder_stirrup_zone"_s,
        [this](CRbGirderSub1Dlg& host, QWidget& page) {
        const RbGirderSpan& span = *host.GetSelectedSpans().front();
        // Choosing this entry asks for a ratio. The first answer, 1, is refused with the message,
        // so the upper bound itself is outside the range; the second answer, 0.4, is taken.
        Choose(page, "endZone", u"Other"_s);
        EXPECT_EQ(prompts.Texts(), QStringList{u"Be valid input range! (0 ~ 1)"_s});
        EXPECT_EQ(span.zoneRatio, 0.4);
        Choose(page, "endZone", u"2D"_s);
        EXPECT_EQ(span.zoneRatio, RbGirderSpan::kZoneTwoDepths);
        auto* byCutoff = Find<QCheckBox>(page, "zoneByCutoff");
        // Clicked only when it is off, so the flag ends up on whatever state the page started
        // with.
        if (!byCutoff->isChecked())
            byCutoff->click();
        EXPECT_FALSE(Find<QComboBox>(page, "endZone")->isEnabled());
        // No entry is shown while the cutoff decides the zone, yet the span keeps its stored
        // choice, as the last expectation checks.
        EXPECT_EQ(Find<QComboBox>(page, "endZone")->currentIndex(), -1);
        }, {answer(u"1"_s), answer(u"0.4"_s)});
    EXPECT_EQ(edited.stirrupZoneByCutoff, 1);
    EXPECT_EQ(edited.spans[0].zoneRatio, RbGirderSpan::kZoneTwoDepths);
}

TEST_F(GirderStirrupPage, AStepInTheSpanKeepsTheAdditionalBarsWithTheStirrups)
{
    girder.spans[0].top.levels.Insert({.position = 2000, .levelChange = -200});
    // Guards the premise: without a step inside the span, the disabled buttons below would prove
    // nothing.
    ASSERT_TRUE(girder.spans[0].HasInnerSteps());
    EditInManager(GirderDetailTab::Stirrups, u"girder_stirrup_stepped"_s, [](CRbGirderSub1Dlg&, QWidget& page) {
        EXPECT_TRUE(Find<QRadioButton>(page, "extraLikeStirrups")->isChecked());
        EXPECT_FALSE(Find<QRadioButton>(page, "extraOneInN")->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(page, "extraOwnSpacing")->isEnabled());
        EXPECT_TRUE(TextOf(page, "widthBarSpacing").isEmpty()) << "G1 has no width-fixing bars";
    });
}

} // namespace
} // namespace kestrane
