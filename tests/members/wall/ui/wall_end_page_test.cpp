// The end and crossing page of W1 with its added-bar and bar-shape panels: the end bars switched on, the
// list of a zone's bars, counts asked for as a number or a pitch, and the sides that take them.
#include "members/wall/ui/wall_added_bars_panel.h"
#include "members/wall/ui/wall_end_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "members/wall/ui/wall_zone_grid.h"
#include "schedule/member_schedules.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/forms/number_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The members are made in the order they stand: the host, the page on it, then the grid looked up
// inside the page. Putting `grid` before `page` would search a page that does not exist yet.
struct WallEndPage : testing::Test {
    WallPageHost host;
    std::unique_ptr<CRbWallSub25Dlg> page = host.Open<CRbWallSub25Dlg>(WallPageType::EndsAndCrossings);
    WallZoneGrid& grid = *Find<WallZoneGrid>(*page, "zones");

    /// The left end's bars switched on: their zone is the page's selection.
    WallBarZone& SwitchLeftEndOn()
    {
        // The zone handed back is the one the page edits. Tests change its fields directly and
        // then emit SelectionChanged, since the panels read the zone again on that signal and not
        // on a plain write.
        Show(*page);
        Click(*page, "leftEnd");
        WallBarZone* zone = grid.GetSelectedZones().empty() ? nullptr : grid.GetSelectedZones().front();
        EXPECT_TRUE(zone);
        return *zone;
    }
};

TEST(WallEndPageInKorean, ReadsKoreanButTheWallsSymbols)
{
    // Set up before the page is made, so that the page takes its texts under the Korean desktop.
    const KoreanDesktop korean;
    WallPageHost host;
    const std::unique_ptr<CRbWallSub25Dlg> page = host.Open<CRbWallSub25Dlg>(WallPageType::EndsAndCrossings);
    Show(*page);
    const WallZoneGrid& grid = *Find<WallZoneGrid>(*page, "zones");
    EXPECT_EQ(grid.GetItemText(0, 1), u"타입"_s);
    // The helper gives back the English texts it finds, so an empty list is a pass and a failure
    // prints the offending words.
    EXPECT_EQ(EnglishShown(*page), QStringList());
    CheckLooks(*page, u"wall_end_page_korean"_s);
}

TEST_F(WallEndPage, SwitchingAnEndOnMakesItsZoneAndSelectsIt)
{
    EXPECT_FALSE(Find<QCheckBox>(*page, "leftEnd")->isChecked());
    const int rows = grid.GetDataRowCount();
    WallBarZone& zone = SwitchLeftEndOn();
    CheckLooks(*page, u"wall_end_page"_s);
    // The end adds exactly one row, and switching it off again must clear the count and take that
    // same row away.
    EXPECT_EQ(grid.GetDataRowCount(), rows + 1);
    EXPECT_EQ(zone.group, &host.wall.endBarsStart);
    EXPECT_GT(host.changes, 0);
    Click(*page, "leftEnd");
    EXPECT_EQ(host.wall.endBarsStart.count1, 0);
    EXPECT_EQ(grid.GetDataRowCount(), rows);
}

TEST_F(WallEndPage, AZoneOfFiveBarsListsThemAllSelectedOnTheShapeTab)
{
    WallBarZone& zone = SwitchLeftEndOn();
    // All five bars are put in the first count and the other three are cleared. The list of bar
    // ends must then be fitted to the counts, as the shape panel works on one entry per bar.
    zone.group->count1 = 5;
    zone.group->count2 = zone.group->count3 = zone.group->count4 = 0;
    RbWall::ResizeGroupEnds(*zone.group);
    emit grid.SelectionChanged(1, 0);
    const QListWidget& bars = *Find<QListWidget>(*page, "bars");
    ASSERT_EQ(bars.count(), 5);
    EXPECT_EQ(bars.item(0)->text(), u"1"_s);
    EXPECT_EQ(bars.item(4)->text(), u"5"_s);
    // The list shows 1 to 5, but the selection is given as indices from 0, ready to be used on the
    // group's ends.
    EXPECT_EQ(page->GetSelectedBars(), (std::vector<int>{0, 1, 2, 3, 4}));
    // On the other tab the counts apply to the whole zone, so picking single bars has no meaning:
    // the selection reads as empty and the list is disabled.
    Find<QTabBar>(*page, "panelTabs")->setCurrentIndex(1);
    EXPECT_TRUE(page->GetSelectedBars().empty());
    EXPECT_FALSE(bars.isEnabled());
}

TEST_F(WallEndPage, AUserCountIsANumberOrAPitchOverTheZoneAndCancelGivesTwo)
{
    struct Case {
        QStringList answers; ///< Typed one box after another; an empty list cancels the first.
        int count;
    };
    const Case cases[] = {
        {{u"@200"_s}, 6},      // 1000 / 200, a bar at both ends
        {{u"1"_s, u"4"_s}, 4}, // one bar is no count: asked again
        {{}, 2},
    };
    WallBarZone& zone = SwitchLeftEndOn();
    // Gives the zone a length of 1000, over which a pitch can be turned into a count: 1000 / 200
    // makes 5 spaces and so 6 bars.
    zone.start = 0;
    zone.end = 1000;
    zone.group->zoneWidth = 0;
    Find<QTabBar>(*page, "panelTabs")->setCurrentIndex(1);
    for (const Case& c : cases) {
        std::deque<ModalScript::Step> steps;
        // One step for each box expected. For "1" and then "4" the box must come up twice, as a
        // single bar is refused.
        for (const QString& answer : c.answers) {
            steps.push_back([answer](QWidget& box) {
                Type(box, "value", answer);
                Click(box, "ok");
            });
        }
        if (c.answers.isEmpty())
            steps.push_back([](QWidget& box) { Click(box, "cancel"); });
        {
            // Lives just around the choice, because choosing USER opens the box and returns after
            // the last answer.
            ModalScript script(steps);
            Choose(*page, "topCount", u"USER"_s);
        }
        EXPECT_EQ(zone.group->count1, c.count) << c.answers.join(u',').toStdString();
        // The count chosen at the top goes to the bottom as well, including the 2 that a cancel
        // leaves.
        EXPECT_EQ(zone.group->count2, c.count);
        emit grid.SelectionChanged(1, 0);
    }
}

TEST_F(WallEndPage, TheShapePanelOffersTheLengthsOfTheBarsTypeAndWritesEachSelectedBar)
{
    struct Case {
        int shape;
        std::vector<const char*> enabled;
        std::vector<const char*> disabled;
    };
    const Case cases[] = {
        {4, {"topDepth", "bottomDepth"}, {"sideLength", "sideDepth"}},
        {7, {"sideLength", "sideDepth"}, {"topDepth", "bottomDepth"}},
    };
    WallBarZone& zone = SwitchLeftEndOn();
    QWidget& panel = *Find<QWidget>(*page, "shapePanel");
    for (const Case& c : cases) {
        // All bars of the zone get the same shape, so the panel has one type to go by when it
        // enables its fields.
        for (WallBarEnd& end : zone.group->ends)
            end.shape = c.shape;
        emit grid.SelectionChanged(1, 0);
        for (const char* name : c.enabled)
            EXPECT_TRUE(Find<QWidget>(panel, name)->isEnabled()) << c.shape << ' ' << name;
        for (const char* name : c.disabled)
            EXPECT_FALSE(Find<QWidget>(panel, name)->isEnabled()) << c.shape << ' ' << name;
    }
    // Bars whose top lengths differ show none, and an entry elsewhere keeps each bar's own.
    ASSERT_GE(zone.group->ends.GetCount(), 2);
    // Two bars with different top lengths are selected together, so the field cannot show one
    // value and stays empty.
    zone.group->ends[0].extEnd = 600;
    zone.group->ends[1].extEnd = 800;
    emit grid.SelectionChanged(1, 0);
    EXPECT_EQ(TextOf(panel, "topLength"), QString());
    // Finishing the bottom length writes to the selected bars. The empty top field must not be
    // written along with it, or the 600 and 800 would be lost.
    Type(panel, "bottomLength", u"75"_s);
    emit Find<QLineEdit>(panel, "bottomLength")->editingFinished();
    EXPECT_EQ(zone.group->ends[0].extEnd, 600);
    EXPECT_EQ(zone.group->ends[1].extEnd, 800);
    EXPECT_EQ(zone.group->ends[1].extStart, 75);
}

TEST_F(WallEndPage, ABasementOuterWallKeepsItsEndsAsTheScheduleGivesThem)
{
    MemberSchedules& schedules = GetSchedules(host.site.site.GetBuilding().settings);
    // Entering W1 among the outer walls turns the host's wall into a basement outer wall; the page
    // learns of it on the reload, and neither end can be switched by hand any more.
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    page->Reload(false);
    EXPECT_FALSE(Find<QCheckBox>(*page, "leftEnd")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*page, "rightEnd")->isEnabled());
}

TEST(WallAddedBarCount, APitchWithoutALengthIsAskedAgain)
{
    ModalScript script({[](QWidget& box) {
                            Type(box, "value", u"@200"_s);
                            Click(box, "ok");
                        },
                        [](QWidget& box) { Click(box, "cancel"); }});
    // Without a length a pitch cannot be divided into a count, so "@200" brings the box up again.
    // Cancelling the second box gives 2, the same fallback as on the page.
    EXPECT_EQ(AskAddedBarCount(nullptr, std::nullopt), 2);
}

TEST_F(WallEndPage, ACountAboveTwoGoesOnlyToTheCheckedSide)
{
    WallBarZone& zone = SwitchLeftEndOn();
    zone.group->zoneWidth = 0;
    // Starts both sides at two bars, so the later change to five and the return to two can be told
    // apart.
    zone.group->count1 = zone.group->count2 = 2;
    Find<QTabBar>(*page, "panelTabs")->setCurrentIndex(1);
    Choose(*page, "topCount", u"5"_s);
    EXPECT_EQ(zone.group->count1, 5);
    // While both sides are ticked, a count of five goes to the top and the bottom alike.
    EXPECT_EQ(zone.group->count2, 5);
    ASSERT_TRUE(Find<QCheckBox>(*page, "bottomSide")->isVisible());
    Click(*page, "bottomSide");
    EXPECT_EQ(zone.group->count1, 5);
    // Unticking the bottom takes that side back to two bars and not to none, and leaves the top at
    // five.
    EXPECT_EQ(zone.group->count2, 2);
}

TEST_F(WallEndPage, AWrongShapeLengthOrSizeStaysAsTypedAndIsRefused)
{
    ScriptedPrompts prompts;
    WallBarZone& zone = SwitchLeftEndOn();
    QWidget& panel = *Find<QWidget>(*page, "shapePanel");
    const int bottom = zone.group->ends[0].extStart;
    Type(panel, "bottomLength", u"-1"_s);
    emit Find<QLineEdit>(panel, "bottomLength")->editingFinished();
    EXPECT_EQ(zone.group->ends[0].extStart, bottom);
    EXPECT_EQ(TextOf(panel, "bottomLength"), u"-1"_s);
    EXPECT_FALSE(CheckNumberFields(page.get()));
    EXPECT_EQ(prompts.Texts().back(), u"BL: 0~100000 사이의 정수를 입력하십시오."_s);
    // A valid length is put back so that the refusal checked at the end can come from the bar size
    // alone.
    Type(panel, "bottomLength", QString::number(bottom));
    emit Find<QLineEdit>(panel, "bottomLength")->editingFinished();

    // An apply of the added bars reads their size too.
    Find<QTabBar>(*page, "panelTabs")->setCurrentIndex(1);
    const int diameter = zone.group->barSize.diameter;
    Type(*page, "barSize", u"abc"_s);
    // Choosing a count applies the panel as a whole. The new count is stored, while the unreadable
    // size leaves the old diameter in place and stays visible as typed, so the final check can
    // still refuse it.
    Choose(*page, "leftCount", u"2"_s);
    EXPECT_EQ(zone.group->count3, 2);
    EXPECT_EQ(zone.group->barSize.diameter, diameter);
    EXPECT_EQ(TextOf(*page, "barSize"), u"abc"_s);
    EXPECT_FALSE(CheckNumberFields(page.get()));
    EXPECT_EQ(prompts.Texts().back(), u"철근: 0보다 큰 정수를 입력하십시오."_s);
}

} // namespace
} // namespace kestrane
