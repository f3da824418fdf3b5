// The two rebar pages of the sample return stair: the section settings with their sketch, and the bar
// sections with their walls, groups, bars and preview.
#include "base/messages.h"
#include "members/stair/stair_fixture.h"
#include "members/stair/ui/stair_bar_section_page.h"
#include "members/stair/ui/stair_section_page.h"
#include "records/canvas/canvas.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/grid/property_grid.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

namespace setting = stair_setting;

constexpr int kValue = KtPropertyGridCtrl::kValueColumn;

// Members are built in the order they are declared: the site, the stair in it, then the rebar of
// that stair. The constructor generates the bars last, before a test opens a page. stair and rebar
// are references to objects held by the fixture, so changes made through a page are seen here
// directly.
struct StairRebarPages : testing::Test {
    StairSite fixture;
    QoStair& stair = fixture.AddStair(StairSite::SampleStair());
    RbStair& rebar = fixture.AddStairRebar(stair);
    ScriptedPrompts prompts;

    StairRebarPages() { rebar.GenerateBars(); }

    // Looks the row up by its key, not by its position. RowOfKey() gives a negative number for a
    // key without a row, so ask only for settings the grid shows.
    static QString ValueOf(const KtPropertyGridCtrl& grid, int key)
    {
        return grid.GetItemText(grid.RowOfKey(key), kValue);
    }

    /// The colours of the sketch's dimensions.
    static std::vector<int> DimensionColours(const KtDrawLib& canvas)
    {
        std::vector<int> colours;
        for (const CanvasDimension& dimension : canvas.figures.dimensions)
            colours.push_back(dimension.colour);
        return colours;
    }
};

TEST_F(StairRebarPages, TheSettingsShowTheWallsTogetherAndTheSketchMarksTheSelectedSetting)
{
    // One grid row stands for walls 0 to 3. Making wall 2 differ before the page opens forces that
    // row to show "VAR" instead of a number.
    rebar.wallThickness[2] = 250;
    CRbStairSub1Dlg page(rebar);
    test::Show(page);
    KtPropertyGridCtrl& grid = page.Grid();
    EXPECT_EQ(ValueOf(grid, setting::kWallThickness), u"VAR"_s) << "walls 0 to 3 differ";
    EXPECT_EQ(ValueOf(grid, setting::kWallEndClearance), u"100"_s);
    EXPECT_EQ(ValueOf(grid, setting::kLapLength1), u"700"_s);
    // Settings that depend on the bar diameter have their key made of a base key plus the
    // diameter: kHookLength + 13 is the row for 13 mm bars.
    EXPECT_GE(grid.RowOfKey(setting::kHookLength + 13), 0) << "the type's one diameter";
    EXPECT_GE(grid.RowOfKey(setting::kNeckAnchorLength + 13), 0);
    // ST1's sets agree: lap 2 has no dimension, yet stays editable; the step legs have no row.
    EXPECT_EQ(ValueOf(grid, setting::kLapLength2), u"300"_s);
    EXPECT_LT(grid.RowOfKey(setting::kStepLegLength1), 0);

    // Selecting a row redraws the sketch with that setting's dimension in colour 6. Lap 1 has such
    // a dimension, so PictureKey() stays 0; lap 2 has none, and selecting it sets PictureKey() to
    // its own key instead.
    test::ClickGridCell(grid, grid.RowOfKey(setting::kLapLength1), kValue);
    EXPECT_EQ(page.SelectedKey(), setting::kLapLength1);
    const std::vector<int> colours = DimensionColours(page.Sketch());
    EXPECT_EQ(std::ranges::count(colours, 6), 1) << "the lap's dimension, and no other";
    EXPECT_EQ(page.PictureKey(), 0);
    test::CheckLooks(page, u"stair_section_page_lap1"_s);
    test::ClickGridCell(grid, grid.RowOfKey(setting::kLapLength2), kValue);
    EXPECT_EQ(page.PictureKey(), setting::kLapLength2);

    // An edit elsewhere must not write the "VAR" row back. If it did, wall 2 would lose its 250.
    ASSERT_TRUE(test::EditGridCell(grid, grid.RowOfKey(setting::kBottomClearance), kValue, u"250"_s));
    EXPECT_EQ(rebar.bottomClearance, 250);
    EXPECT_EQ(ValueOf(grid, setting::kWallThickness), u"VAR"_s) << "another row leaves the walls as they were";
    EXPECT_EQ(rebar.wallThickness[2], 250);
    EXPECT_TRUE(page.IsModified());
}

TEST_F(StairRebarPages, AnOtherThicknessMustBeAPositiveNumberAndTheEndSpacingReachesAllFourWalls)
{
    CRbStairSub1Dlg page(rebar);
    test::Show(page);
    KtPropertyGridCtrl& grid = page.Grid();
    const int thickness = grid.RowOfKey(setting::kWallThickness);
    {
        // Three answers for three showings: "abc" is no number, 0 is a number but not positive,
        // and 250 is accepted. The two refusals give the two InvalidValue messages expected below.
        test::ModalScript script({
            [](QWidget& box) {
                test::Type(box, "value", u"abc"_s);
                test::Click(box, "ok");
            },
            [](QWidget& box) {
                test::Type(box, "value", u"0"_s);
                test::Click(box, "ok");
            },
            [](QWidget& box) {
                test::Type(box, "value", u"250"_s);
                test::Click(box, "ok");
            },
        });
        ASSERT_TRUE(test::EditGridCell(grid, thickness, kValue, u"Other"_s));
        // Work queued by the edit has to run while the script still exists, otherwise a box opened
        // late would find no answers.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(prompts.Texts(), (QStringList{GetMessageText(Message::InvalidValue),
                                            GetMessageText(Message::InvalidValue)}));
    // The row speaks for several walls at once, so one accepted number must reach every wall below
    // kWallsTogether.
    for (int wall = 0; wall < setting::kWallsTogether; ++wall)
        EXPECT_EQ(rebar.wallThickness[static_cast<std::size_t>(wall)], 250);
    EXPECT_EQ(ValueOf(grid, setting::kWallThickness), u"250"_s);

    {
        // This value is edited in a dialog that opens on the click itself. Ticking the protrusion
        // box turns the clearance of 100 into the default protrusion, stored with a minus sign:
        // -100.
        test::ModalScript script({[](QWidget& dialog) {
            test::Click(dialog, "protrusionCheck");
            test::Click(dialog, "ok");
        }});
        test::ClickGridCell(grid, grid.RowOfKey(setting::kWallEndClearance), kValue);
    }
    for (int wall = 0; wall < setting::kWallsTogether; ++wall)
        EXPECT_EQ(rebar.wallEndClearance[static_cast<std::size_t>(wall)], -100);
    EXPECT_EQ(ValueOf(grid, setting::kWallEndClearance), u"-100"_s);
}

TEST_F(StairRebarPages, TheBarSectionsOfAReturnStairShowTheirWallsAndTheTypicalGroup)
{
    CRbStairSub2Dlg page(rebar);
    test::Show(page);
    QTabBar& sections = page.SectionTabs();
    ASSERT_EQ(sections.count(), 4);
    EXPECT_EQ(sections.tabText(3), u"배근단면 D"_s);
    // ST1 has the same bars on top: the check tells so, and the layers cannot be chosen.
    EXPECT_TRUE(Find<QCheckBox>(page, "same")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(page, "top")->isEnabled());
    EXPECT_EQ(page.CurrentLayer(), 0);
    ASSERT_EQ(page.BarTabs().count(), 1);
    EXPECT_EQ(page.BarTabs().tabText(0), u"@All (전체배근)"_s);
    KtGridCtrl& bars = page.BarGrid();
    ASSERT_GT(bars.GetRowCount(), 1);
    EXPECT_EQ(bars.GetItemText(1, 3), u"7"_s) << "the bars of the typical cut";
    EXPECT_FALSE(page.Preview().canvas.figures.polylines.empty()) << "the cut, its bars and the key";
    test::ClickGridCell(bars, 1, 1);
    test::CheckLooks(page, u"stair_bar_section_page"_s);

    KtGridCtrl& walls = page.WallGrid();
    // Rows come in pairs, thickness first and end spacing second: rows 1 and 2 for wall 1, rows 3
    // and 4 for wall 2. Three walls and the header make 2 * 3 + 1 = 7.
    ASSERT_EQ(walls.GetRowCount(), 7) << "the header and two rows for each of the walls at both ends";
    EXPECT_EQ(walls.GetItemText(1, 1).trimmed(), u"벽체1 두께"_s);

    // An end spacing of -150 at the far wall moves the flight's bars at that end.
    const int farSpacing = 4;
    EXPECT_EQ(walls.GetItemText(farSpacing, 1).trimmed(), u"벽체2 이격"_s);
    // Gives the greatest x of the bars in the second group of layer 0, section 0. The groups are
    // fetched anew on each call, because the edit in between may rebuild them. The start of -1e9
    // lies below any real point, so the first one replaces it.
    const auto farEnd = [&] {
        double x = -1e9;
        for (const StairBar& bar : rebar.GetGroups(0, 0)[1].bars)
            for (const UcPoint& p : bar.points)
                x = std::max(x, p.x);
        return x;
    };
    const double before = farEnd();
    {
        test::ModalScript script({[](QWidget& dialog) {
            test::Click(dialog, "protrusionCheck");
            test::Type(dialog, "protrusion", u"150"_s);
            test::Click(dialog, "ok");
        }});
        test::ClickGridCell(walls, farSpacing, 2);
    }
    // The wall's index is asked from the flight's end position, which ties the grid row to the
    // array entry it must have changed.
    const int wall = GetPartWallPositions(stair, StairPart::Flight0).end;
    EXPECT_EQ(rebar.wallEndClearance[static_cast<std::size_t>(wall)], -150);
    EXPECT_EQ(walls.GetItemText(farSpacing, 2), u"-150"_s);
    // A clearance counts back from the far face, so 100 in a 200 wall ends the bar 200 - 100 = 100
    // past the near face. The value -150 ends it 150 past that face, hence 50 further.
    EXPECT_NEAR(farEnd(), before + 50, 1) << "from 100 short of the 200 wall's far face to 150 into it";
}

TEST_F(StairRebarPages, ThirtyFourGroupsGiveSeventeenBarTabs)
{
    StairBarGroupList& list = rebar.GetGroups(0, 1);
    // list refers to the rebar's own groups, so the copy must be taken before RemoveAll() empties
    // them.
    const StairBarGroupList cut = list;
    list.RemoveAll();
    // Each round adds two groups, a copy of the first and one of the second. Seventeen rounds give
    // 34 groups but 17 tabs, one for each pair.
    for (int k = 0; k < 17; ++k) {
        list.Add(StairBarGroup(cut[0]));
        StairBarGroup bars = cut[1];
        // With typical cleared, the tabs carry numbers instead of the "@All" title that the
        // sample's typical group gets.
        bars.typical = 0;
        bars.barCount = 1;
        list.Add(std::move(bars));
    }
    CRbStairSub2Dlg page(rebar);
    test::Show(page);
    // GetGroups() takes the layer first and the section second, so the groups filled above as (0,
    // 1) appear under section tab 1.
    page.SectionTabs().setCurrentIndex(1);
    QTabBar& tabs = page.BarTabs();
    ASSERT_EQ(tabs.count(), 17);
    EXPECT_EQ(tabs.tabText(0), u"①"_s);
    // Circled numbers reach 15, at tab index 14. From the sixteenth tab on, the title is "@" and
    // the plain number.
    EXPECT_EQ(tabs.tabText(14), u"⑮"_s);
    EXPECT_EQ(tabs.tabText(15), u"@16"_s);
    EXPECT_EQ(tabs.tabText(16), u"@17"_s);
    test::CheckLooks(page, u"stair_bar_section_page_tabs"_s);
}

TEST(StairRebarPagesOfOneFlight, AOneFlightStairHasTwoSectionsTheSecondAtTheEndWalls)
{
    StairSite fixture;
    QoStair sample = StairSite::SampleStair();
    sample.SetStairType(StairType::B);
    // The sample is reduced to one flight and its first landing emptied before it joins the site,
    // so GenerateBars() works on the final shape.
    sample.landings[0] = {};
    QoStair& stair = fixture.AddStair(sample);
    RbStair& rebar = fixture.AddStairRebar(stair);
    rebar.GenerateBars();
    CRbStairSub2Dlg page(rebar);
    test::Show(page);
    ASSERT_EQ(page.SectionTabs().count(), 2);
    page.SectionTabs().setCurrentIndex(1);
    EXPECT_EQ(page.CurrentSection(), RbStair::kEndWallsSection);
    std::vector<int> keys;
    KtGridCtrl& walls = page.WallGrid();
    // Row 0 is the header. Every other row carries its setting key as item data in column 0, which
    // identifies the rows without relying on their texts.
    for (int row = 1; row < walls.GetRowCount(); ++row)
        keys.push_back(walls.GetItemData(row, 0).toInt());
    // The keys form three neighbouring pairs, 7 apart: 5 and 6, then 12 and 13, then 19 and 20.
    EXPECT_EQ(keys, (std::vector<int>{5, 6, 12, 13, 19, 20}));
    EXPECT_EQ(page.BarTabs().count(), 0) << "the end walls have no groups of their own";
    // A grid without bars still keeps its header row.
    EXPECT_EQ(page.BarGrid().GetRowCount(), 1);
}

} // namespace
} // namespace kestrane
