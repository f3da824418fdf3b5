/*
 * Drives the stair member page through its named widgets and checks both what it shows and what it
 * writes into the QoStair it was given. The page works on the caller's stair, so the tests read
 * results from that stair directly, without asking the page for a copy. Modal dialogs are answered
 * by a ModalScript that must exist before the action opening them; message boxes are answered and
 * recorded by ScriptedPrompts. The edit mode is shared by the whole process, so a test that
 * changes it has to put it back.
 */
#include "members/stair/stair_fixture.h"
#include "members/stair/ui/landing_step_dialog.h"
#include "members/stair/ui/stair_member_page.h"
#include "model/object_edit_state.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_part.h"
#include "widgets/gl/gl_view.h"
#include "widgets/grid/grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;
using test::TextOf;

TEST(StairMemberPage, AReturnStairShowsItsStepsAndLandingsWhoseStepsAreEditedAndDeletedInTheGrids)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    // The step runs across the stair at x = 4300, from y = 0 to y = 2800, and ends up in
    // landingSteps[1]. That list feeds StepGrid(1), the grid on the intermediate landing's tab.
    ASSERT_TRUE(stair.AddLandingStep({0, 0, 166, 0, 0}, {4300, 0}, {4300, 2800}, 10));
    ScriptedPrompts prompts;
    CRbStairSub0Dlg page(stair, false);
    test::Show(page);
    EXPECT_EQ(Find<QComboBox>(page, "mark")->currentText(), u"ST1"_s);
    EXPECT_EQ(Find<QComboBox>(page, "steps1")->currentText(), u"9"_s);
    EXPECT_EQ(TextOf(page, "landingLevel"), u"1500"_s);
    EXPECT_EQ(Find<QComboBox>(page, "endLevel")->currentText(), u"FH + 0"_s);
    QTabBar* tabs = Find<QTabBar>(page, "tabs");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), u"계단참 ②번"_s);
    tabs->setCurrentIndex(CRbStairSub0Dlg::IntermediateLandingTab);
    KtGridCtrl& grid = page.StepGrid(1);
    // The header is row 0, so the step in grid row 1 is landingSteps[1][0] in the stair: grid rows
    // run one ahead of list indices.
    ASSERT_EQ(grid.GetRowCount(), 2) << "the header and the step";
    test::ClickGridCell(grid, 1, 1);
    test::CheckLooks(page, u"stair_member_page_landing"_s);
    // The 3-D picture is the stair's own solid: two flights and two landings.
    UcPolyFace solid;
    stair.Build3D(solid);
    const auto& layers = page.SolidView().Components();
    ASSERT_EQ(layers.size(), 1u);
    ASSERT_EQ(layers[0]->GetPartCount(), 1);
    EXPECT_EQ(layers[0]->GetPart(0)->GetMesh().GetFaceCount(), solid.GetFaceCount());
    EXPECT_GT(solid.GetFaceCount(), 0);

    {
        // The script is set up before the signal is emitted, because a modal dialog holds the emit
        // until it is closed. The inner block limits the script to this one dialog.
        test::ModalScript script({[](QWidget& window) {
            test::Type(window, "height", u"200"_s);
            test::Click(window, "ok");
        }});
        emit grid.CellDoubleClicked(1, 1);
    }
    EXPECT_EQ(stair.landingSteps[1][0].height, 200);
    EXPECT_EQ(grid.GetItemText(1, 1), u"200"_s);

    // Deleting works on the selected row and asks first, so both the answer and the selection must
    // be in place before the button is clicked.
    prompts.WillAnswer(Answer::Yes);
    test::ClickGridCell(grid, 1, 1);
    test::Click(page, "delete");
    EXPECT_TRUE(stair.landingSteps[1].IsEmpty());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_FALSE(Find<QPushButton>(page, "delete")->isEnabled()) << "nothing selected, nothing to ask";

    tabs->setCurrentIndex(CRbStairSub0Dlg::StepsTab);
    Find<QComboBox>(page, "steps1")->setCurrentText(u"10"_s);
    test::Type(page, "startLevel", u"50"_s);
    // stepCount[0] is the first flight, which the box steps1 edits: it started at 9 and must be 10
    // once Apply() has accepted the page.
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(stair.stepCount[0], 10);
    EXPECT_EQ(stair.GetTopLevel(), 50);
}

TEST(StairMemberPage, AOneFlightStairHasOnlyItsStepsAndAMergeChoosesItsTypeAndNeedsAMark)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    // The type is changed before the page is opened, so the page has to lay itself out for one
    // flight from the start.
    stair.SetStairType(StairType::B);
    CRbStairSub0Dlg page(stair, false);
    test::Show(page);
    EXPECT_EQ(Find<QTabBar>(page, "tabs")->count(), 1);
    EXPECT_TRUE(Find<QLineEdit>(page, "landingLevel")->isReadOnly());
    EXPECT_FALSE(Find<QComboBox>(page, "steps2")->isEnabled());
    // The type buttons belong to the merge form of the page, which the constructor's second
    // argument selects. Here it is false, so they stay hidden.
    EXPECT_FALSE(Find<QRadioButton>(page, "typeA")->isVisible());

    ScriptedPrompts prompts;
    QoStair merged(false);
    // Without a name the Apply() further down must fail with one message, while choosing a type
    // still works.
    merged.SetName({});
    CRbStairSub0Dlg mergedPage(merged, true);
    test::Show(mergedPage);
    EXPECT_FALSE(Find<QTabBar>(mergedPage, "tabs")->isVisible());
    test::Click(mergedPage, "typeC");
    // The click reaches the stair at once; Apply() has not been called yet.
    EXPECT_EQ(merged.GetStairType(), StairType::C);
    EXPECT_GT(mergedPage.SolidView().Components().at(0)->GetPart(0)->GetMesh().GetFaceCount(), 0)
        << "without flights, a sample of the type";
    test::CheckLooks(mergedPage, u"stair_member_page_merged"_s);
    EXPECT_FALSE(mergedPage.Apply());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"부재명을 설정하십시오."_s);
}

TEST(StairMemberPage, AnOtherEndLevelIsAskedUntilItIsANumberAndSharesTheStepsAgain)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    ScriptedPrompts prompts;
    CRbStairSub0Dlg page(stair, false);
    test::Show(page);
    QComboBox* endLevel = Find<QComboBox>(page, "endLevel");
    {
        // Two steps answer two showings of the box. "abc" is refused with a message and the box
        // comes back; 150 is taken and ends the asking, which is why exactly one message is
        // expected.
        test::ModalScript script({[](QWidget& box) {
                                      test::Type(box, "value", u"abc"_s);
                                      test::Click(box, "ok");
                                  },
                                  [](QWidget& box) {
                                      test::Type(box, "value", u"150"_s);
                                      test::Click(box, "ok");
                                  }});
        endLevel->setCurrentIndex(endLevel->findText(u"Other"_s));
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the
        // signal is sent by hand to make the page react.
        emit endLevel->activated(endLevel->currentIndex());
    }
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"숫자를 입력 하십시오."_s);
    EXPECT_EQ(stair.GetBottomLevel(), 150);
    EXPECT_EQ(endLevel->currentText(), u"FH + 150"_s);
}

TEST(StairMemberPage, AStairHeldByARebarObjectIsOnlyShown)
{
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
    // The mode is set before the page is built, since the boxes are expected to be disabled as
    // soon as it shows.
    GetEditState().mode = EditContext::RebarObjects;
    ScriptedPrompts prompts;
    {
        CRbStairSub0Dlg page(stair, false);
        test::Show(page);
        EXPECT_FALSE(Find<QComboBox>(page, "mark")->isEnabled());
        EXPECT_FALSE(page.Apply());
    }
    // Reset comes before the ASSERT below, which may leave the test early. A mode left behind
    // would lock the stairs of later tests in the same process.
    GetEditState().Reset();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages().front().text, u"철근배근이 있을경우 변경할 수 없습니다."_s);
}

} // namespace
} // namespace kestrane
