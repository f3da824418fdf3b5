/*
 * Works the main bar page of a girder and checks both the stored settings and, where they matter,
 * the bars drawn from them. Each test sets the girder up first, lets EditInManager run a callback
 * on the page, and then examines the edited girder it returns. Where a coupler is involved, a
 * further callback answers the coupler dialog that the page opens. Bars are compared through text
 * descriptions taken before and after the edit.
 */
#include "members/girder/ui/girder_main_bar_page.h"

#include "girder_tab_fixture.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_standards.h"
#include "shop/area/ui/coupler_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// Looks for the common base class of buttons, so it serves check boxes and radio buttons alike.
bool IsChecked(const QWidget& window, const char* name)
{
    return Find<QAbstractButton>(window, name)->isChecked();
}

struct GirderMainBarPage : testing::Test, GirderTabFixture {
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
};

TEST_F(GirderMainBarPage, FromTheManagerAStraightEndTakesTheDevelopmentLengthAndMovesTheTopBars)
{
    const QStringList before = DescribeBars(girder);
    const UcBarSize size = girder.GetSpanMainBarSize(0);
    RbGirder& edited = EditInManager(GirderDetailTab::MainBars, u"girder_main_bar_page"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_EQ(TextOf(page, "lapSize"), u"SD400-22"_s);
                                         // A length is typed first so that the change of kind has
                                         // something to overwrite; the final length must be the
                                         // calculated one and not 777.
                                         Type(page, "leftEndLength", u"777"_s);
                                         FinishEdit(page, "leftEndLength");
                                         Choose(page, "leftEndKind", u"직선정착"_s);
                                         // A straight end has no hook, so both the hook length and
                                         // the choice of a user hook are locked.
                                         EXPECT_TRUE(Find<QLineEdit>(page, "leftEndHook")->isReadOnly());
                                         EXPECT_FALSE(Find<QCheckBox>(page, "leftEndUserHook")->isEnabled());
                                     });
    const RbGirderEndAnchorage& left = edited.GetEndAnchorage(GirderBarKind::Top, GirderSide::Left);
    EXPECT_EQ(left.kind, GirderEndMode::StraightAnchorage);
    EXPECT_EQ(left.length, GetGirderDevLength(GirderBarKind::Top, size, edited.GetFck()))
        << "the typed length gives way to the straight development length";
    // The filter keeps the descriptions containing "0: ", which narrows the comparison to the top
    // bars, so a change elsewhere cannot satisfy it.
    const QStringList after = DescribeBars(edited);
    EXPECT_NE(after.filter(u"0: "_s), before.filter(u"0: "_s)) << "the top bars end elsewhere";
}

TEST_F(GirderMainBarPage, ALapNotShorterThanTheOrderLengthIsReportedAndRefused)
{
    const UcBarSize size = girder.GetSpanMainBarSize(0);
    // Taken before the edit, to make sure at the end that 1200 is not simply the automatic lap.
    const int automatic = GetLapLength(girder, size, GirderBarKind::Top);
    RbGirder& edited = EditInManager(GirderDetailTab::MainBars, u"girder_main_bar_lap"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
                                         Click(page, "userTopLap");
                                         EXPECT_FALSE(Find<QLineEdit>(page, "topLap")->isReadOnly());
                                         // A lap of 1200 is accepted without a message and so
                                         // becomes the value that the next, refused entry falls
                                         // back to.
                                         Type(page, "topLap", u"1200"_s);
                                         FinishEdit(page, "topLap");
                                         EXPECT_TRUE(prompts.Messages().empty());
                                         // The limit itself is refused: a lap exactly as long as
                                         // the order length is already too long, so the lap has to
                                         // be strictly shorter.
                                         Type(page, "topLap", u"%1"_s.arg(TextOf(page, "orderLength")));
                                         FinishEdit(page, "topLap");
                                         ASSERT_EQ(prompts.Messages().size(), 1u);
                                         EXPECT_TRUE(prompts.Texts()[0].contains(u"주문길이"_s));
                                         EXPECT_EQ(TextOf(page, "topLap"), u"1200"_s) << "the last good lap";
                                     });
    EXPECT_EQ(GetLapLength(edited, size, GirderBarKind::Top), 1200);
    EXPECT_FALSE(IsLapAutomatic(edited, size, GirderBarKind::Top));
    EXPECT_NE(automatic, 1200);
}

TEST_F(GirderMainBarPage, TheSameEndsFlagShowsTheTopEndsAndCopiesThemToTheBottomOnOk)
{
    girder.sameTopBottomEnds = 0;
    // The odd value 55 marks the bottom ends: seeing it in the length field proves that the page
    // opened on the bottom ends and not on the top ones.
    girder.GetEndAnchorage(GirderBarKind::Bottom, GirderSide::Right).clearance = 55;
    RbGirder& edited = EditInManager(GirderDetailTab::MainBars, u"girder_main_bar_same"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_TRUE(Find<QRadioButton>(page, "showBottomEnds")->isChecked());
                                         EXPECT_EQ(TextOf(page, "rightEndLength"), u"55"_s);
                                         // With the same ends above and below, there is just one
                                         // set to edit, so the page moves to the top ends and
                                         // locks the way back. On OK they overwrite the bottom
                                         // ends, the 55 included.
                                         Click(page, "sameEnds");
                                         EXPECT_TRUE(Find<QRadioButton>(page, "showTopEnds")->isChecked());
                                         EXPECT_FALSE(Find<QRadioButton>(page, "showBottomEnds")->isEnabled());
                                         Choose(page, "jointMode", u"반수=Lap"_s);
                                     });
    EXPECT_EQ(edited.sameTopBottomEnds, 1);
    EXPECT_EQ(edited.jointStagger, kJointsStaggeredByLap);
    for (const GirderSide side : {GirderSide::Left, GirderSide::Right})
        EXPECT_EQ(edited.GetEndAnchorage(GirderBarKind::Bottom, side), edited.GetEndAnchorage(GirderBarKind::Top, side));
}

TEST_F(GirderMainBarPage, TheCouplerDropsTheLapChoiceAndTheLapEdits)
{
    // Starts from the staggering by lap length, the very choice that a coupler rules out, so that
    // the page has something to take away.
    girder.jointStagger = kJointsStaggeredByLap;
    RbGirder& edited = EditInManager(
        GirderDetailTab::MainBars, u"girder_main_bar_coupler"_s,
        [](CRbGirderSub1Dlg&, QWidget& page) {
            Click(page, "coupler");
            // The coupler dialog is not yet finished when the click returns, so the page's new
            // state has to be waited for before it is checked.
            WaitUntil([&page] { return Find<QComboBox>(page, "jointMode")->findText(u"반수=Lap"_s) == -1; });
            EXPECT_EQ(Find<QComboBox>(page, "jointMode")->findText(u"반수=Lap"_s), -1);
            EXPECT_EQ(TextOf(page, "jointMode"), u"전수 (all joint)"_s);
            EXPECT_TRUE(Find<QLineEdit>(page, "topLap")->isReadOnly());
            EXPECT_FALSE(Find<QCheckBox>(page, "userTopLap")->isEnabled());
        },
        {[](QWidget& dialog) {
            // The button "two" is stored as splice method 2, and the joint mode falls back to all
            // joints at one plane.
            Click(dialog, "two");
            Click(dialog, "ok");
        }});
    EXPECT_EQ(edited.spliceMethod, 2);
    EXPECT_EQ(edited.jointStagger, kJointsAtOnePlace);
}

TEST_F(GirderMainBarPage, TheCouplerDialogBesideItsButtonSetsTheEndLapsOfTheDrawnBars)
{
    // The girder already has a coupler, so the set button is enabled and the dialog opens with
    // "one" chosen. Both options start at 0, which makes the single change easy to see.
    girder.spliceMethod = 1;
    girder.couplerOptionA = 0;
    girder.couplerOptionB = 0;
    const QStringList before = DescribeBars(girder);
    QPoint besideButton;
    RbGirder& edited = EditInManager(
        GirderDetailTab::MainBars, u"girder_main_bar_coupler_set"_s,
        [&](CRbGirderSub1Dlg&, QWidget& page) {
            const auto* set = Find<QPushButton>(page, "couplerSet");
            EXPECT_TRUE(set->isEnabled());
            // The point is measured before the click because the dialog callback needs it, and
            // both callbacks reach the variable by reference.
            besideButton = GetBesideButtonPoint(*set);
            Click(page, "couplerSet");
        },
        {[&](QWidget& dialog) {
            CheckLooks(dialog, u"girder_coupler_dialog"_s);
            EXPECT_TRUE(IsChecked(dialog, "one"));
            EXPECT_TRUE(Find<QWidget>(dialog, "minEnd")->isHidden()) << "the compact form";
            // Its foot beside the button, and its left edge there as far as the screen allows.
            const QRect frame = dialog.frameGeometry();
            // QRect::bottom() is the last row inside the rectangle, so the edge lies one further:
            // a frame with top 100 and height 50 has bottom() 149 and its foot at 150.
            EXPECT_EQ(frame.bottom() + 1, besideButton.y());
            // The dialog moves left if it would leave the screen. With a right edge at 1920 and a
            // frame 400 wide, a button point at x = 1700 gives min(1700, 1520) = 1520.
            EXPECT_EQ(frame.left(),
                      std::min(besideButton.x(), dialog.screen()->availableGeometry().right() + 1 - frame.width()));
            EXPECT_FALSE(IsChecked(dialog, "left"));
            // Ticking the left box has to set option A alone; option B staying at 0 shows that the
            // two ends are not mixed up.
            Click(dialog, "left");
            Click(dialog, "ok");
        }});
    EXPECT_EQ(edited.spliceMethod, 1);
    EXPECT_EQ(edited.couplerOptionA, 1);
    EXPECT_EQ(edited.couplerOptionB, 0);
    const QStringList after = DescribeBars(edited);
    EXPECT_NE(after.filter(u"0: "_s), before.filter(u"0: "_s)) << "the top bars are lapped at the left coupler";
}

TEST_F(GirderMainBarPage, CancellingThePendingCouplerDialogLeavesTheCouplerOff)
{
    RbGirder& edited = EditInManager(GirderDetailTab::MainBars, u"girder_main_bar_coupler_cancel"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         Click(page, "coupler");
                                         // Keeps the event loop running so that the pending dialog
                                         // can open and be cancelled; checked at once, the boxes
                                         // would say nothing about the state after Cancel.
                                         QTest::qWait(20);
                                         EXPECT_FALSE(Find<QCheckBox>(page, "coupler")->isChecked());
                                         EXPECT_FALSE(Find<QPushButton>(page, "couplerSet")->isEnabled());
                                     },
                                     {[](QWidget& dialog) { Click(dialog, "cancel"); }});
    EXPECT_EQ(edited.spliceMethod, 0);
}

} // namespace
} // namespace kestrane
