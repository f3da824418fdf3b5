/*
 * Drives the steps tab of the girder sheet through the member manager and checks what reaches the
 * stored girder. A test puts a girder on the site's floor, gives it steps where it needs them, and
 * hands EditInManager a lambda that works on the open page. That lambda runs while the sheet is
 * open; the edited girder comes back after the sheet and the manager have been confirmed.
 * Expectations inside the lambda therefore look at the page and the preview, and those after the
 * call look at the model.
 */
#include "members/girder/ui/girder_steps_page.h"

#include "girder_tab_fixture.h"
#include "members/girder/girder_levels.h"
#include "widgets/canvas/preview.h"
#include "widgets/grid/grid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct GirderStepsPage : testing::Test, GirderTabFixture {};

/// The upright dimensions of the host's preview, from left to right.
std::vector<int> GetDepthsMeasured(CRbGirderSub1Dlg& host)
{
    // Each depth is kept with its x, because the canvas lists dimensions in no promised order and
    // the caller compares them from left to right.
    std::vector<std::pair<double, int>> upright;
    for (const CanvasDimension& dimension : host.Preview().canvas.figures.dimensions) {
        // A dimension counts as upright when its two ends differ by less than 1 in x, which drops
        // the horizontal ones. Ends at y 0 and y -350 give the depth 350, whichever end comes
        // first.
        if (std::abs(dimension.first.x - dimension.second.x) < 1)
            upright.emplace_back(dimension.first.x,
                                 static_cast<int>(std::lround(std::abs(dimension.first.y - dimension.second.y))));
    }
    // Pairs sort by x first; the depth decides only between two dimensions at the same x.
    std::ranges::sort(upright);
    std::vector<int> depths;
    for (const auto& [x, depth] : upright)
        depths.push_back(depth);
    return depths;
}

TEST_F(GirderStepsPage, FromTheManagerTheHeightOfAStepMovesTheDrawnTopBars)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    InsertStep(girder.spans, 0, GirderFace::Top, {.position = 2000, .levelChange = -200});
    ComputeJunctionSteps(girder.spans, girder.GetFck());
    // The bars are described as text before the edit, so the comparison at the end does not depend
    // on what the manager does with this girder object.
    const QStringList before = DescribeBars(girder);
    RbGirder& edited = EditInManager(GirderDetailTab::Steps, u"girder_steps_page"_s,
                                     [](CRbGirderSub1Dlg& host, QWidget& page) {
                                         auto* grid = Find<KtGridCtrl>(page, "steps");
                                         // The cells of row 1 are read next. A failed ASSERT
                                         // leaves just this lambda, so the fixture still confirms
                                         // the sheet and the modal loop ends.
                                         ASSERT_GE(grid->GetRowCount(), 2);
                                         EXPECT_EQ(grid->GetItemText(1, 1), u"상부면 단차"_s);
                                         EXPECT_EQ(TextOf(page, "stepPosition"), u"2000"_s);
                                         EXPECT_EQ(TextOf(page, "stepHeight"), u"-200"_s);
                                         EXPECT_FALSE(Find<QLabel>(page, "stepPicture")->pixmap().isNull());
                                         // Column 3 of the step's row is its level change. Going
                                         // from -200 to -350 has to reach the preview at once: 700
                                         // deep before the step, 700 - 350 = 350 after it.
                                         EXPECT_TRUE(EditGridCell(*grid, 1, 3, u"-350"_s));
                                         // The preview gives the depth of the 700 girder on each side of the step.
                                         EXPECT_EQ(GetDepthsMeasured(host), (std::vector<int>{700, 350}));
                                     });
    const RbGirderLevelPointArray& levels = edited.spans[0].top.levels;
    // One step inside the span makes three levels, and the step is the middle one, index 1. The
    // count is asserted first because the next line indexes into the array.
    ASSERT_EQ(levels.GetCount(), 3);
    EXPECT_EQ(levels[1].levelChange, -350);
    EXPECT_NE(DescribeBars(edited).filter(u"0: "_s), before.filter(u"0: "_s));
}

TEST_F(GirderStepsPage, ALevelThatIsNoNumberKeepsItsBoxOpen)
{
    site.AddGirder({{6000, 5000}, 600});
    bool asked = false;
    RbGirder& edited = EditInManager(
        GirderDetailTab::Steps, u"girder_steps_level"_s,
        [&asked](CRbGirderSub1Dlg& host, QWidget& page) {
            ASSERT_EQ(host.GetSelectedSpans().size(), 1u);
            // Return in the level field brings up the input box, which the scripted step below
            // answers. The wait keeps the page step going until that answer has been given, so the
            // sheet is not confirmed too early.
            QTest::keyClick(Find<QLineEdit>(page, "spanLevel"), Qt::Key_Return);
            WaitUntil([&asked] { return asked; });
        },
        {[&asked](QWidget& box) {
            EnterAfterRefusals(box, {u"abc"_s, u""_s}, u"-150"_s);
            asked = true;
        }});
    // Shows that the box really came up; the refusals are checked inside its step and would
    // otherwise be skipped unnoticed.
    EXPECT_TRUE(asked);
    EXPECT_EQ(edited.spans[0].levelStart, -150) << "a level may lie below the floor";
}

TEST_F(GirderStepsPage, AStepEditLeavesTheStepCoverWhileItsBoxIsEmpty)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    // A cover other than zero, so that an empty box written back as 0 would be seen in the last
    // expectation.
    girder.zExtraCover = 70;
    InsertStep(girder.spans, 0, GirderFace::Top, {.position = 2000, .levelChange = -200});
    RbGirder& edited = EditInManager(GirderDetailTab::Steps, u"girder_steps_cover"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_TRUE(TextOf(page, "stepCover").isEmpty());
                                         EXPECT_TRUE(Find<QLineEdit>(page, "stepCover")->isReadOnly());
                                         // The thousands separator is part of the test: "1,234"
                                         // must be stored as 1234.
                                         Type(page, "stepBarLength", u"1,234"_s);
                                         FinishEdit(page, "stepBarLength");
                                     });
    EXPECT_EQ(edited.spans[0].top.levels[1].barLength, 1234);
    EXPECT_EQ(edited.zExtraCover, 70);
}

TEST_F(GirderStepsPage, AJunctionRowShowsTheClearLengthAndTakesCfFromTheSupportWidth)
{
    // The values 0 and -300 set the two spans at different levels, which gives the step at their
    // junction that the assertion below depends on.
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600, {}, {0, -300}});
    ComputeJunctionSteps(girder.spans, girder.GetFck());
    ASSERT_TRUE(girder.spans[0].top.step.Exists());
    RbGirder& edited = EditInManager(GirderDetailTab::Steps, u"girder_steps_junction"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
                                         auto* grid = Find<KtGridCtrl>(page, "steps");
                                         EXPECT_EQ(grid->GetItemText(1, 1), u"연결부 상면"_s);
                                         EXPECT_EQ(grid->GetItemText(1, 2), u"6000"_s);
                                         EXPECT_TRUE(TextOf(page, "stepHeight").isEmpty());
                                         EXPECT_EQ(TextOf(page, "stepExtensionLabel"), u"CF :"_s);
                                         // CF and the stored extension are different measures: the
                                         // 150 typed here is stored as 150 + 300 = 450.
                                         Type(page, "stepExtension", u"150"_s);
                                         FinishEdit(page, "stepExtension");
                                         // The selected row is a junction step, which this button
                                         // does not delete.
                                         EXPECT_FALSE(Find<QPushButton>(page, "deleteSteps")->isEnabled());
                                         // No answer is scripted for the question, and the typed
                                         // extension is still there after the sheet is confirmed.
                                         Click(page, "resetSteps");
                                         EXPECT_EQ(prompts.Messages().size(), 1u) << "the reset asks first";
                                     });
    EXPECT_EQ(edited.spans[0].top.step.extension, 450);
}

} // namespace
} // namespace kestrane
