/*
 * Tests behaviour that runs across the tabs of the girder sheet: values entered through an input
 * box, several girders edited together, the keys Escape and Enter, and the switch from girder to
 * beam. Most go through EditInManager and check the stored girder after the sheet is confirmed.
 * The test of several girders instead loads a merged buffer into a host of its own and looks at
 * what its pages enable, without storing anything.
 */
#include "girder_tab_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct GirderTabPages : testing::Test, GirderTabFixture {};

TEST_F(GirderTabPages, FromTheManagerAWiderLeftEndMovesTheDrawnBars)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    const QStringList before = DescribeBars(girder);
    RbGirder& edited = EditInManager(
        GirderDetailTab::MemberInfo, u"girder_member_info_road"_s,
        [](CRbGirderSub1Dlg&, QWidget& page) {
            // A click on the field opens the input box, which the scripted step answers. The wait
            // is for the accepted width to arrive in the field, not just for the box to close.
            QTest::mouseClick(Find<QLineEdit>(page, "leftWidth"), Qt::LeftButton);
            WaitUntil([&page] { return TextOf(page, "leftWidth") == u"800"_s; });
            EXPECT_EQ(TextOf(page, "leftWidth"), u"800"_s);
        },
        // A width that is no size keeps the box open.
        {[](QWidget& box) { EnterAfterRefusals(box, {u"abc"_s, u"-1"_s}, u"800"_s); }});
    // The left width of the page is the left support length of the first span.
    EXPECT_EQ(edited.spans[0].GetLengths().leftSupport, 800);
    EXPECT_NE(DescribeBars(edited), before);
}

TEST_F(GirderTabPages, AnEditOfSeveralGirdersOffersOnlyWhatTheyShare)
{
    RbGirder& one = site.AddGirder({{6000}, 600});
    RbGirder& other = site.AddGirder({{4000, 5000}, 500});
    // The copy must outlive the host, which works on it through a pointer. It is declared earlier
    // and so destroyed later.
    std::unique_ptr<RbObject> copy = one.Clone();
    auto& buffer = static_cast<RbGirder&>(*copy);
    // The order matters: the first girder fills the buffer with the flag true, and the second is
    // merged in with false, which leaves blank what the two do not share.
    one.CopyToEditBuffer(buffer, true);
    other.CopyToEditBuffer(buffer, false);
    CRbGirderSub1Dlg host;
    host.resize(1200, 800);
    host.LoadGirder(&buffer);
    Show(host);
    QWidget& mainBars = *host.GetTabPage(GirderDetailTab::MainBars);
    auto* sizes = Find<QComboBox>(mainBars, "lapSize");
    // With two girders that differ in their spans, the list of sizes comes down to the one common
    // entry.
    ASSERT_EQ(sizes->count(), 1);
    EXPECT_EQ(sizes->itemText(0), u"All"_s);
    EXPECT_TRUE(TextOf(mainBars, "leftEndHook").isEmpty());
    EXPECT_FALSE(Find(mainBars, "leftEndUserHook")->isEnabled());
    EXPECT_FALSE(Find(mainBars, "coupler")->isEnabled());
    // Joints and steps have a place in a particular span, and the two girders have one span and
    // two, so nothing can be added here.
    QWidget& joints = *host.GetTabPage(GirderDetailTab::ConstructionJoints);
    EXPECT_FALSE(Find(joints, "addJoint")->isEnabled());
    EXPECT_FALSE(Find(joints, "jointDistance")->isEnabled());
    QWidget& steps = *host.GetTabPage(GirderDetailTab::Steps);
    EXPECT_FALSE(Find(steps, "addStep")->isEnabled());
    EXPECT_FALSE(Find(*host.GetTabPage(GirderDetailTab::RebarOptions), "alignRight")->isEnabled());
}

TEST_F(GirderTabPages, EscapeAndEnterInAPageNeverEndTheSheet)
{
    site.AddGirder({{6000}, 600});
    RbGirder& edited = EditInManager(GirderDetailTab::Stirrups, u"girder_stirrup_keys"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         auto* edit = Find<QLineEdit>(page, "firstStirrup");
                                         edit->setFocus();
                                         // Without handling in the page, Escape would reach the
                                         // dialog and close it; the window checked next is the
                                         // sheet itself.
                                         QTest::keyClick(edit, Qt::Key_Escape);
                                         EXPECT_TRUE(page.window()->isVisible());
                                         Type(page, "firstStirrup", u"75"_s);
                                         // The value is typed without FinishEdit, so Enter alone
                                         // has to commit it, and it must not press the sheet's OK.
                                         QTest::keyClick(edit, Qt::Key_Return);
                                         EXPECT_TRUE(page.window()->isVisible());
                                     });
    EXPECT_EQ(edited.spans[0].firstStirrupDistance, 75) << "Enter took the value";
}

TEST_F(GirderTabPages, ABeamTakesTheTopCutoffRatioOfBeamsAndTheMainBarTabShowsIt)
{
    // The option is a percentage and the girder keeps a ratio: 20 becomes 0.2. It is set before
    // the sheet opens, as the change of type reads it.
    site.GetSettings().Set(GirderOption::GirderMinorTopEndRatio, 20);
    site.AddGirder({{6000}, 600});
    RbGirder& edited = EditInManager(GirderDetailTab::MainBars, u"girder_main_bar_beam"_s,
                                     [](CRbGirderSub1Dlg& host, QWidget& page) {
                                         // The type is chosen on the host, outside the tab, and
                                         // the open page has to show the new ratio without being
                                         // reopened.
                                         Choose(host, "girderType", u"BEAM"_s);
                                         EXPECT_EQ(TextOf(page, "topOuterRatio"), u"0.2"_s);
                                     });
    EXPECT_EQ(edited.isSmallGirder, CRbGirderSub1Dlg::kGirderTypeBeam);
    EXPECT_EQ(edited.topEndRatio, 0.2);
}

} // namespace
} // namespace kestrane
