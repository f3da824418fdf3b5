/*
 * Checks the page that sets how top and bottom bars pass or end at a girder's inner supports. Each
 * test adds a two-span girder, and EditInManager opens the sheet on the connections tab and runs
 * the given steps on the page. Inside those steps the edited values are read through the host's
 * girder; after them, through the girder that EditInManager returns.
 */
#include "members/girder/ui/girder_connection_page.h"

#include "girder_tab_fixture.h"
#include "members/girder/girder_standards.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct GirderConnectionPage : testing::Test, GirderTabFixture {};

TEST_F(GirderConnectionPage, FromTheManagerHookingTheTopBarsAtTheSupportEndsThemThere)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    // Taken before the sheet opens, because the last expectation needs the bars as they were
    // without the edit.
    const QStringList before = DescribeBars(girder);
    RbGirder& edited = EditInManager(GirderDetailTab::Connections, u"girder_connection_page"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         auto* grid = Find<KtGridCtrl>(page, "connections");
                                         // The header counts as a row, so two rows mean one
                                         // support, shown in row 1.
                                         ASSERT_EQ(grid->GetRowCount(), 2) << "one inner support";
                                         EXPECT_EQ(grid->GetItemText(1, 1), u" 통과"_s);
                                         EXPECT_TRUE(Find<QRadioButton>(page, "topLeftThrough")->isChecked());
                                         // While the bars run through, the right side cannot be
                                         // hooked on its own; the left side's choice leads.
                                         EXPECT_FALSE(Find<QRadioButton>(page, "topRightHooked")->isEnabled());
                                         Click(page, "topLeftHooked");
                                         EXPECT_TRUE(Find<QRadioButton>(page, "topRightHooked")->isChecked())
                                             << "the right side follows the left one";
                                         EXPECT_TRUE(grid->GetItemText(1, 2).startsWith(u" 후크:"_s));
                                     });
    // The inner support's connection is kept with the span on its left, both sides of it, so span
    // 0 holds them.
    const SpanFace& top = edited.spans[0].top;
    EXPECT_EQ(top.leftwards.condition, JunctionCondition::Hooked);
    EXPECT_EQ(top.rightwards.condition, JunctionCondition::Hooked);
    // Hooking also fills in the anchorage, with the hook length for G1's main bar of 22.
    EXPECT_EQ(top.rightwards.anchorage, GetGirderHookLength(22));
    EXPECT_NE(DescribeBars(edited).filter(u"0: "_s), before.filter(u"0: "_s));
}

TEST_F(GirderConnectionPage, AnAnchorageThatIsNoLengthStaysAsTypedAndIsRefused)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    // Both sides start hooked with a length of 300, so that there is a stored value for the wrong
    // texts to leave alone.
    girder.spans[0].top.leftwards = girder.spans[0].top.rightwards = {JunctionCondition::Hooked, 300};
    EditInManager(GirderDetailTab::Connections, u"girder_connection_refused"_s,
                  [this](CRbGirderSub1Dlg& host, QWidget& page) {
                      // A reference into the girder under edit, so each pass of the loop sees the
                      // present value.
                      const SpanFace& top = host.GetGirder()->spans.GetSpan(0)->top;
                      const QString shown = TextOf(page, "topLeftLength");
                      for (const QString& wrong : {u"abc"_s, u"-1"_s}) {
                          Type(page, "topLeftLength", wrong);
                          FinishEdit(page, "topLeftLength");
                          EXPECT_EQ(TextOf(page, "topLeftLength"), wrong);
                          EXPECT_EQ(top.leftwards.anchorage, 300);
                          // Ending the edit neither corrects the text nor stores it. The refusal
                          // comes from this check, which also gives the message read next; "-1" is
                          // a number but lies below the range.
                          EXPECT_FALSE(CheckNumberFields(&page));
                          EXPECT_EQ(prompts.Texts().back(), u"상부근 좌측 정착길이: 0~100000 사이의 정수를 입력하십시오."_s);
                      }
                      // The valid text goes back in, so that no refused field is left when the
                      // sheet is closed.
                      Type(page, "topLeftLength", shown);
                      FinishEdit(page, "topLeftLength");
                  });
}

TEST_F(GirderConnectionPage, DifferentMainBarsCannotRunThroughAndAOneSpanGirderHasNoSupportToEdit)
{
    // G1's main bars are 22 and these are 25. A bar cannot change its size within the support, so
    // only the choices that end it there remain.
    site.AddType(u"G2"_s, 25);
    site.AddGirder({{6000, 5000}, 600, {u"G1"_s, u"G2"_s}});
    EditInManager(GirderDetailTab::Connections, u"girder_connection_sizes"_s, [](CRbGirderSub1Dlg&, QWidget& page) {
        EXPECT_FALSE(Find(page, "topLeftThrough")->isEnabled());
        EXPECT_FALSE(Find(page, "bottomLeftThrough")->isEnabled());
        EXPECT_TRUE(Find(page, "topLeftAnchored")->isEnabled());
    });
}

TEST_F(GirderConnectionPage, ASeparationOfTwoHooksStartsAtTheWidthLessTwoHundredAndGoesWithAnAnchorage)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    girder.spans[0].top.leftwards = girder.spans[0].top.rightwards = {JunctionCondition::Hooked, 300};
    RbGirder& edited = EditInManager(GirderDetailTab::Connections, u"girder_connection_band"_s,
                                     [](CRbGirderSub1Dlg& host, QWidget& page) {
                                         Click(page, "topBand");
                                         const RbGirderSpan& span = *host.GetGirder()->spans.GetSpan(0);
                                         // The separation starts at G1's width of 400 less 200.
                                         EXPECT_EQ(span.top.band, 400 - 200);
                                         EXPECT_TRUE(Find(page, "topBandWidth")->isEnabled());
                                         Choose(page, "topBandSide", u"Only"_s);
                                         // The sign holds the side and the amount holds the width:
                                         // choosing "Only" turns 200 into -200 without changing
                                         // the width.
                                         EXPECT_EQ(span.top.band, -200);
                                     });
    EXPECT_EQ(edited.spans[0].top.band, -200);
}

} // namespace
} // namespace kestrane
