// The ramp sheet's pages: the member, its rebar settings and its bar directions, with their previews.
#include "members/ramp/ramp_fixture.h"
#include "members/ramp/ui/ramp_direction_page.h"
#include "members/ramp/ui/ramp_member_page.h"
#include "members/ramp/ui/ramp_settings_page.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/grid/property_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;
using test::TextOf;

struct RampPages : testing::Test {
    RampSite site;
    QoRamp& ramp = site.AddRamp();
    RbRamp& rebar = site.AddRampRebar(ramp);
    ScriptedPrompts prompts;

    // The pages list and draw bar groups, so these are built before a test opens a page.
    RampPages() { rebar.Regenerate(); }
    // The edit state is reached through a global function and outlives the fixture. Resetting it
    // keeps one test's edits from reaching the next.
    ~RampPages() override { GetEditState().Reset(); }
};

void ChooseOther(QComboBox* list)
{
    list->setCurrentIndex(list->findText(u"Other"_s));
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand to trigger the page's question.
    emit list->activated(list->currentIndex());
}

test::ModalScript::Step Answer(const QString& value)
{
    // The value is captured by copy because the step runs later, when the argument may be gone.
    return [value](QWidget& box) {
        test::Type(box, "value", value);
        test::Click(box, "ok");
    };
}

TEST_F(RampPages, TheMemberPageShowsTheRampAndItsEndLevelMovesTheProfile)
{
    CRbRampSub0Dlg page(ramp);
    test::Show(page);
    EXPECT_EQ(Find<QComboBox>(page, "mark")->currentText(), u"R1"_s);
    EXPECT_EQ(Find<QComboBox>(page, "fck")->currentText(), u"Auto"_s);
    EXPECT_EQ(TextOf(page, "length"), u"4000"_s);
    QComboBox* endLevel = Find<QComboBox>(page, "endLevel");
    EXPECT_EQ(endLevel->currentText(), u"FH + 0"_s);
    {
        // The box asks again after a refusal: 0 and -50 each bring a message, and 300 is taken.
        // That makes three answers and two messages.
        test::ModalScript script({Answer(u"0"_s), Answer(u"-50"_s), Answer(u"300"_s)});
        ChooseOther(endLevel);
    }
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages().front().text, u"숫자를 입력 하십시오."_s);
    // The ramp keeps its end level as the bottom level and its start level as the top level,
    // although it rises from start to end.
    EXPECT_EQ(ramp.GetBottomLevel(), 300);
    EXPECT_EQ(endLevel->currentText(), u"FH + 300"_s);
    // The ramp, its bars and its girders rise to the level the page shows.
    EXPECT_DOUBLE_EQ(ramp.GetLevelAt(4000), 3300);
    test::CheckLooks(page, u"ramp_member_page"_s);

    // This text holds no number, and Apply stores it as 0.
    Find<QComboBox>(page, "fck")->setCurrentText(u"Other"_s);
    Find<QComboBox>(page, "mark")->setCurrentText(QString());
    test::Type(page, "startLevel", u"100"_s);
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(ramp.GetOwnFck(), 0);
    EXPECT_EQ(ramp.GetName(), u"R1"_s) << "an empty mark leaves the name";
    EXPECT_EQ(ramp.GetTopLevel(), 100);
}

TEST_F(RampPages, TheSettingsPageChecksOtherValuesAndStoresLengthCodes)
{
    CRbRampSub1Dlg page(rebar);
    test::Show(page);
    KtPropertyGridCtrl& grid = page.Grid();
    // Rows are found by key, so the test does not depend on their order. A key without a row gives
    // a negative number.
    const int order = grid.RowOfKey(ramp_setting::kLongOrderLength);
    ASSERT_GE(order, 0);
    test::ClickGridCell(grid, order, KtPropertyGridCtrl::kValueColumn);
    {
        // 2999 is too short, 15001 too long and abc no number, so three messages come before
        // 15000, the upper limit, is accepted.
        test::ModalScript script({Answer(u"2999"_s), Answer(u"15001"_s), Answer(u"abc"_s), Answer(u"15000"_s)});
        page.AskOtherValue();
    }
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_EQ(prompts.Messages().front().text, u"적합한 값이 아닙니다."_s);
    EXPECT_EQ(rebar.longOrderLength, 15000);
    EXPECT_EQ(grid.GetItemText(order, KtPropertyGridCtrl::kValueColumn), u"15000"_s);

    const int lap = grid.RowOfKey(ramp_setting::kShortLapLength);
    ASSERT_TRUE(test::EditGridCell(grid, lap, KtPropertyGridCtrl::kValueColumn, u"일반정착"_s));
    // The name is stored as a negative code in the same int that holds plain lengths, and the grid
    // turns the code back into its name.
    EXPECT_EQ(rebar.shortLapLength, -994);
    EXPECT_EQ(grid.GetItemText(lap, KtPropertyGridCtrl::kValueColumn), u"일반정착"_s);

    // The D13 rows of both tables.
    EXPECT_GE(grid.RowOfKey(ramp_setting::kHookLength + 13), 0);
    EXPECT_GE(grid.RowOfKey(ramp_setting::kNeckAnchorLength + 13), 0);
    const int cover = grid.RowOfKey(ramp_setting::kRampCover);
    // The test makes no call to Regenerate after this edit. The page must do it, or the first bar
    // would stay at the old cover of 50.
    ASSERT_TRUE(test::EditGridCell(grid, cover, KtPropertyGridCtrl::kValueColumn, u"100"_s));
    EXPECT_EQ(rebar.barGroups[0][0][0].positions[0], 100) << "the bars follow the cover at once";

    test::ClickGridCell(grid, grid.RowOfKey(ramp_setting::kProjectLength), KtPropertyGridCtrl::kValueColumn);
    EXPECT_FALSE(page.Picture().canvas.figures.polylines.empty()) << "DL has its picture";
    EXPECT_FALSE(page.Preview().canvas.figures.polylines.empty());
    test::CheckLooks(page, u"ramp_settings_page"_s);
}

TEST_F(RampPages, ARampWithoutItsTypeHasNoDiameterRows)
{
    // Cleared before the page is made, because the constructor already fills the grid. Without a
    // type there are no diameters to list, so the lookup gives a negative row.
    rebar.slabType = nullptr;
    CRbRampSub1Dlg page(rebar);
    EXPECT_LT(page.Grid().RowOfKey(ramp_setting::kHookLength + 13), 0);
}

TEST_F(RampPages, TheDirectionPageListsTheGroupsOfItsDirectionAndTheirEndSettings)
{
    CRbRampSub2Dlg page(rebar);
    test::Show(page);
    page.Shown(0);
    EXPECT_EQ(page.SettingGrid().GetRowCount(), 7) << "the header and the six rows of the walls";
    EXPECT_TRUE(page.SameCheck().isChecked());
    EXPECT_FALSE(page.TopRadio().isEnabled());
    // A header and one group. Its first offset equals the cover of 50, and the fourth column holds
    // the bar count.
    ASSERT_EQ(page.BarGrid().GetRowCount(), 2);
    EXPECT_EQ(page.BarGrid().GetItemText(1, 1), u"50"_s);
    EXPECT_EQ(page.BarGrid().GetItemText(1, 3), u"26"_s);
    test::CheckLooks(page, u"ramp_direction_page_short"_s);

    // The second tab is the long direction, where the walls' rows give way to two end lengths, at
    // the start and at the end.
    page.Tabs().setCurrentIndex(1);
    KtGridCtrl& settings = page.SettingGrid();
    ASSERT_EQ(settings.GetRowCount(), 3);
    EXPECT_EQ(settings.GetItemText(1, 1), u"시점 내민길이"_s);
    EXPECT_EQ(settings.GetItemText(2, 1), u"끝점 내민길이"_s);
    // Offsets of ∓2450 on the 5000 ramp read from face 1.
    EXPECT_EQ(page.BarGrid().GetItemText(1, 1), u"50"_s);
    EXPECT_EQ(page.BarGrid().GetItemText(1, 2), u"4950"_s);
    {
        // "Other" asks for the length.
        test::ModalScript script({Answer(u"600"_s)});
        ASSERT_TRUE(test::EditGridCell(settings, 1, 2, u"Other"_s));
        // Lets events queued by the edit run while the script is still in scope to answer the box.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(rebar.projectLength[0], 600);
    // The second index chooses the long direction, and position 3 of a group holds its length at
    // the start.
    EXPECT_EQ(rebar.barGroups[0][1][0].positions[3], 600) << "the groups take the new end";
    test::ClickGridCell(page.BarGrid(), 1, 1);
    EXPECT_FALSE(page.Preview().canvas.figures.polylines.empty());
    test::CheckLooks(page, u"ramp_direction_page_long"_s);
}

TEST_F(RampPages, LongGroupsReadTheirOffsetsFromFaceOne)
{
    ramp.faces = {UcCurve({0, 1200}, {4000, 1200}), UcCurve({0, -1200}, {4000, -1200})};
    // Regenerate in the fixture has already filled this list, so it is emptied to make row 1 the
    // group added here.
    rebar.barGroups[0][1].RemoveAll();
    StairBarGroup group(-800, 5, 0);
    group.positions = {-800, 800, -800, -992, -992};
    rebar.barGroups[0][1].Add(group);
    CRbRampSub2Dlg page(rebar);
    page.Tabs().setCurrentIndex(1);
    // The faces lie 1200 either side of the axis, and offsets are stored from the axis. The grid
    // adds the half width: -800 reads 400 and 800 reads 2000.
    EXPECT_EQ(page.BarGrid().GetItemText(1, 1), u"400"_s);
    EXPECT_EQ(page.BarGrid().GetItemText(1, 2), u"2000"_s);
}

} // namespace
} // namespace kestrane
