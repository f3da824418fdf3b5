// The elevation design page on W1: an opening added through its dialog, the steps of the wall's edges kept
// in the order of their stations, and the opening bars edited for the selected openings.
#include "members/wall/ui/wall_detail_preview.h"
#include "members/wall/ui/wall_elevation_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "records/canvas/canvas.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The host holds the wall and counts the rebuilds and changes the page reports. It is declared
// before the page, so it is built first and destroyed last, and the page never outlives the wall
// it edits.
struct WallElevationPage : testing::Test {
    WallPageHost host;
    std::unique_ptr<CRbWallSub22Dlg> page = host.Open<CRbWallSub22Dlg>(WallPageType::ElevationDesign);

    KtGridCtrl& Grid(const char* name) { return *Find<KtGridCtrl>(*page, name); }

    // Reads the first four columns. Row 0 is the header, so data starts at row 1 and a row count
    // is one more than the number of entries.
    QStringList Row(const char* grid, int row)
    {
        QStringList texts;
        for (int col = 0; col < 4; ++col)
            texts << Grid(grid).GetItemText(row, col);
        return texts;
    }

    // The script has to exist before the click, because the "add" click opens a modal dialog and
    // comes back after that has closed. The opening's tab must be the current one, since the same
    // button adds steps on another tab.
    void AddWindow(int distance, int width, int sill, int height)
    {
        ModalScript script({[=](QWidget& dialog) {
            Type(dialog, "distance", QString::number(distance));
            Type(dialog, "width", QString::number(width));
            Type(dialog, "sill", QString::number(sill));
            Type(dialog, "height", QString::number(height));
            Click(dialog, "ok");
        }});
        Click(*page, "add");
    }

    // Presses the same "add" button as AddWindow; the current tab decides which dialog appears, so
    // the steps' tab must be chosen first. A negative height is a drop.
    void AddStep(int distance, int height)
    {
        ModalScript script({[=](QWidget& dialog) {
            Type(dialog, "distance", QString::number(distance));
            Type(dialog, "height", QString::number(height));
            Click(dialog, "ok");
        }});
        Click(*page, "add");
    }
};

TEST_F(WallElevationPage, AWindowAddedThroughItsDialogIsListedByItsDistanceBaseAndTop)
{
    Show(*page);
    AddWindow(1000, 1500, 1000, 1000);
    CheckLooks(*page, u"wall_elevation_page"_s);
    ASSERT_EQ(Grid("openings").GetRowCount(), 2);
    // The columns are number, distance, base and top. The top is derived, sill 1000 plus height
    // 1000 giving 2000, and the width is not listed.
    EXPECT_EQ(Row("openings", 1), (QStringList{u"1"_s, u"1000"_s, u"1000"_s, u"2000"_s}));
    ASSERT_EQ(host.wall.SelectCrossJunctions(1).GetCount(), 1);
    // The width is kept as the difference of two stations, 2500 less 1000.
    EXPECT_EQ(host.wall.junctions[0].end - host.wall.junctions[0].start, 1500);
    EXPECT_GT(host.rebuilds, 0);
    EXPECT_GT(host.changes, 0);
}

TEST_F(WallElevationPage, ADeletedOpeningTakesItsBarsAwayAndLeavesNoZoneOnItsGroup)
{
    Show(*page);
    AddWindow(1000, 1500, 1000, 1000);
    AddWindow(2800, 600, 500, 800);
    ASSERT_EQ(Grid("openings").GetRowCount(), 3);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    // Adding an opening may leave its row selected, so the selection is cleared first; otherwise
    // the delete could take the second opening too.
    Grid("openings").SelectRow(kAllRows, false);
    Grid("openings").SelectRow(1);
    Click(*page, "delete");
    ASSERT_EQ(host.wall.GetJunctionCount(), 1);
    // The second opening has moved up to index 0, which changes the address of its bar group as
    // seen from the zones.
    EXPECT_EQ(host.wall.junctions[0].start, 2800);
    // Zones refer to bar groups by pointer. After the deletion a zone must have no group, one of
    // the two end groups or the group of the opening that is left; a pointer to the deleted
    // opening's old place would show here.
    for (const WallBarZone& zone : host.wall.vertZones) {
        if (zone.group && zone.group != &host.wall.endBarsStart && zone.group != &host.wall.endBarsEnd) {
            EXPECT_EQ(zone.group, &host.wall.junctions[0].group) << zone.start;
        }
    }
    // The remaining opening is numbered 1 again, and its top is 500 + 800 = 1300.
    EXPECT_EQ(Row("openings", 1), (QStringList{u"1"_s, u"2800"_s, u"500"_s, u"1300"_s}));
}

TEST_F(WallElevationPage, AddingAnOpeningIsRefusedForACoupledFace)
{
    Show(*page);
    EXPECT_TRUE(Find<QWidget>(*page, "add")->isEnabled());
    // Written straight into the record, which the page does not notice by itself; the Reload after
    // it makes the page decide about its buttons again.
    host.wall.spliceCode0 = 32;
    page->Reload(false);
    EXPECT_FALSE(Find<QWidget>(*page, "add")->isEnabled());
}

TEST_F(WallElevationPage, TheOpeningBarsOfTheSelectionAreEditedAndMarkTheSheet)
{
    Show(*page);
    EXPECT_FALSE(Find<QWidget>(*page, "openingBars")->findChild<QCheckBox*>("top")->isEnabled())
        << "no opening: the panel shows the defaults disabled";
    AddWindow(1000, 1500, 1000, 1000);
    // Taken after the window was added, as that already counts as a change; the rise checked below
    // then belongs to the tick box alone.
    const int before = host.changes;
    ASSERT_TRUE(Find<QCheckBox>(*page, "top")->isChecked()); // a window has its bars on every side
    Click(*page, "top");
    // Unticking clears the flag of that one side. The bottom flag is checked beside it to show
    // that the others are not rewritten.
    EXPECT_EQ(host.wall.junctions[0].bars[WallJunctionBars::kTop], 0);
    EXPECT_EQ(host.wall.junctions[0].bars[WallJunctionBars::kBottom], 1);
    EXPECT_GT(host.changes, before);
}

TEST_F(WallElevationPage, AWrongLengthOrCellTextOfAnOpeningChangesNothingAndIsRefused)
{
    ScriptedPrompts prompts;
    Show(*page);
    AddWindow(1000, 1500, 1000, 1000);
    // A copy, not a reference, so that it keeps the old values whatever the page does to the
    // wall's record.
    const WallJunction before = host.wall.junctions[0];
    auto& anchorage = *Find<QLineEdit>(*page, "horzAnchorage");
    // -1 is also the anchorage that is not set.
    for (const QString& wrong : {u"abc"_s, u"-5"_s}) {
        // The signal is emitted by hand because setting the text does not by itself finish the
        // edit, and it is on finishing that the page would store the value.
        Type(*page, "horzAnchorage", wrong);
        emit anchorage.editingFinished();
        EXPECT_EQ(anchorage.text(), wrong) << "kept as typed";
        EXPECT_EQ(host.wall.junctions[0].bars[WallJunctionBars::kHorzAnchorage],
                  before.bars[WallJunctionBars::kHorzAnchorage]);
        // The wrong text is left in the field and the record untouched, so it is this check that
        // must stop the page: it names the field with its range and puts the focus there.
        EXPECT_FALSE(CheckNumberFields(page.get()));
        EXPECT_EQ(prompts.Texts().back(), u"수평 보강근 정착길이: 0~100000 사이의 정수를 입력하십시오."_s);
        EXPECT_EQ(page->focusWidget(), &anchorage);
    }
    // Empties the field, which ends its refused state, so that the grid checks below start with
    // nothing left over from it.
    Type(*page, "horzAnchorage", {});
    emit anchorage.editingFinished();

    // The distance, base and top cells take whole numbers either way; letters move nothing.
    for (const int col : {1, 2, 3}) {
        EditGridCell(Grid("openings"), 1, col, u"abc"_s);
        // The grid's reply to an edit may wait in the event queue; running the queue here makes
        // sure the prompt has been given before it is read.
        QCoreApplication::processEvents();
        // The expected text is put together from the column's header and the opening's number in
        // column 0, so it shows that the refusal names the very cell that was edited.
        EXPECT_EQ(prompts.Texts().back(), Grid("openings").GetItemText(0, col).simplified() + u" ("_s +
                                              Grid("openings").GetItemText(1, 0) +
                                              u"): -100000~100000 사이의 정수를 입력하십시오."_s);
    }
    const WallJunction& after = host.wall.junctions[0];
    EXPECT_EQ(std::tie(after.start, after.end, after.junctionParam1, after.junctionParam2),
              std::tie(before.start, before.end, before.junctionParam1, before.junctionParam2));
    EXPECT_EQ(Row("openings", 1), (QStringList{u"1"_s, u"1000"_s, u"1000"_s, u"2000"_s}));
}

TEST_F(WallElevationPage, ThePreviewDrawsTheSelectedOpeningsBarsWithTheirTags)
{
    Show(*page);
    AddWindow(1000, 1500, 1000, 1000);
    WallJunction& window = host.wall.junctions[0];
    // Three different diameters and three different counts let a tag tell which bars it belongs
    // to: 2-HD13 horizontal, 3-HD16 vertical and 1-HD19 diagonal.
    window.bars.bars = {UcBarSize{kGradeSD400, 13}, UcBarSize{kGradeSD400, 16}, UcBarSize{kGradeSD400, 19}};
    window.bars[WallJunctionBars::kHorzCount] = 2;
    window.bars[WallJunctionBars::kVertCount] = 3;
    window.bars[WallJunctionBars::kDiagCount] = 1;
    // The panel shows the record again, as the page does when the wall comes back to it.
    page->Reload(false);
    // Selected after the reload, because the preview draws bars for the selected openings alone.
    Grid("openings").SelectRow(1);
    // Draws on a fresh canvas at each call, so figures do not add up between calls. The opening
    // bars are told from the rest by their colour, and the tags by their hyphen.
    const auto draw = [&] {
        KtDrawLib canvas;
        DrawWallDetailPreview(canvas, QRect(0, 0, 600, 300), host.wall, host, WallPageType::ElevationDesign);
        std::vector<CanvasLine> bars;
        std::ranges::copy_if(canvas.figures.lines, std::back_inserter(bars),
                             [](const CanvasLine& line) { return line.colour == kCanvasMagenta; });
        QStringList tags;
        for (const CanvasText& text : canvas.figures.texts)
            if (text.text.contains(u'-'))
                tags << text.text;
        // Sorted so that the comparison does not depend on the order in which the sides and
        // corners are drawn.
        tags.sort();
        return std::pair{bars, tags};
    };

    const auto [bars, tags] = draw();
    KtDrawRect view;
    view.resize(600, 300);
    DrawWallDetailPreview(view.canvas, view.rect(), host.wall, host, WallPageType::ElevationDesign);
    Show(view);
    CheckLooks(view, u"wall_opening_bars_preview"_s);
    ASSERT_EQ(bars.size(), 8u) << "a window's bars on its four sides and at its four corners";
    // Two horizontal, two vertical and four diagonal tags, one for each of the eight bars.
    EXPECT_EQ(tags, (QStringList{u"1-HD19"_s, u"1-HD19"_s, u"1-HD19"_s, u"1-HD19"_s, u"2-HD13"_s, u"2-HD13"_s,
                                 u"3-HD16"_s, u"3-HD16"_s}));
    // The window spans 1000 to 2500 from the wall's start and 1000 to 2000 up: its top bar lies above it
    // and reaches past both sides by the horizontal anchorage.
    const auto top = std::ranges::max_element(bars, {}, [](const CanvasLine& line) {
        // Ranks level lines by their height and gives all others a value far below, so the maximum
        // is the highest horizontal bar and never the upper end of a diagonal.
        return line.start.y == line.end.y ? line.start.y : -1e9;
    });
    EXPECT_GT(top->start.y, 2000);
    // With a width of 1500 the bar is 1500 plus one anchorage on either side, whatever anchorage
    // the opening was given by default.
    EXPECT_NEAR(std::abs(top->end.x - top->start.x), 1500 + 2 * window.bars[WallJunctionBars::kHorzAnchorage], 0.5);

    Click(*page, "top");
    Click(*page, "upperDiagonals");
    const auto [fewer, fewerTags] = draw();
    // Eight less the top bar and two diagonals leaves five. The tags go with their bars: 2-HD13
    // drops from two to one and 1-HD19 from four to two.
    EXPECT_EQ(fewer.size(), 5u) << "the top bar and the upper diagonals switched off";
    EXPECT_EQ(fewerTags.count(u"2-HD13"_s), 1);
    EXPECT_EQ(fewerTags.count(u"1-HD19"_s), 2);

    Grid("openings").SelectRow(kAllRows, false);
    EXPECT_TRUE(draw().first.empty()) << "no opening selected, no bars";
}

TEST_F(WallElevationPage, AStepMovedPastItsNeighbourIsSortedAgainAndThePointAtTheStartStays)
{
    Show(*page);
    // Makes "add" and "delete" act on the top steps; AddStep relies on it.
    Find<QTabBar>(*page, "tabs")->setCurrentIndex(2);
    AddStep(1000, 300);
    AddStep(2500, -200);
    KtGridCtrl& grid = Grid("topSteps");
    // The point that closes the line at the wall's end is not listed.
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(Row("topSteps", 1), (QStringList{u"1"_s, u"Top"_s, u"1000"_s, u"300"_s}));
    // Station 1000 becomes 3000 and so passes the step at 2500. The height 300 has to travel with
    // its station, while the numbers in the first column are given anew by position.
    EXPECT_TRUE(EditGridCell(grid, 1, 2, u"3000"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(Row("topSteps", 1), (QStringList{u"1"_s, u"Top"_s, u"2500"_s, u"-200"_s}));
    EXPECT_EQ(Row("topSteps", 2), (QStringList{u"2"_s, u"Top"_s, u"3000"_s, u"300"_s}));
    // The record is sorted as well as the grid: the moved step is now the second mark of the line.
    EXPECT_EQ(host.wall.levelMarks[1][1].station, 3000);
    CheckLooks(*page, u"wall_elevation_page_top_steps"_s);

    // The girder line starts at the wall's start with the drop of the girder: that point stays.
    Find<QTabBar>(*page, "tabs")->setCurrentIndex(1);
    KtGridCtrl& girder = Grid("girderLine");
    ASSERT_EQ(girder.GetRowCount(), 2);
    EXPECT_EQ(Row("girderLine", 1), (QStringList{u"1"_s, u"Girder"_s, u"0"_s, u"-800"_s}));
    CheckLooks(*page, u"wall_elevation_page_girder_line"_s);
    girder.SelectRow(1);
    // The selection signal is sent by hand so that the page brings its buttons up to date with the
    // row just selected.
    emit girder.SelectionChanged(1, 0);
    EXPECT_FALSE(Find<QWidget>(*page, "delete")->isEnabled());
    // Holds if the edit is refused, and also if it is taken but the cell then shows its old value
    // again; either way the point has not moved.
    EXPECT_FALSE(EditGridCell(girder, 1, 2, u"500"_s) && girder.GetItemText(1, 2) == u"500"_s);

    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    Find<QTabBar>(*page, "tabs")->setCurrentIndex(2);
    grid.SelectRow(kAllRows, false);
    grid.SelectRow(1);
    emit grid.SelectionChanged(1, 0);
    Click(*page, "delete");
    EXPECT_EQ(grid.GetRowCount(), 2);
    // One step and the closing point at the wall's end remain, while the grid shows the header and
    // that one step.
    EXPECT_EQ(host.wall.levelMarks[1].GetCount(), 2);
}

TEST_F(WallElevationPage, ABasementOuterWallWithAnOpeningReadsBackAsItWasWritten)
{
    MemberSchedules& schedules = GetSchedules(host.site.site.GetBuilding().settings);
    // A mark found among the outer walls makes the host's wall a basement outer wall, so the same
    // W1 is entered there; the assertion below confirms that it took effect.
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    ASSERT_TRUE(host.wall.IsBasementExteriorWall());
    Show(*page);
    AddWindow(1000, 1500, 1000, 1000);
    // The written form serves as the measure of equality, which covers everything the record
    // stores without naming its fields.
    const auto stored = [](const RbWall& wall) {
        UcTypedBuffer out;
        wall.Write(out, true);
        return out;
    };
    const UcTypedBuffer written = stored(host.wall);
    RbWall reread;
    TypedReader in(written);
    reread.Read(in);
    ASSERT_TRUE(in.IsOk());
    // Reading does not restore the link to the member, so it is set before the wall is written
    // again.
    reread.SetMembers(&host.member);
    EXPECT_TRUE(stored(reread).Equals(written));
    // Checked on its own because two equal buffers would not show whether the opening was in
    // either of them.
    EXPECT_EQ(reread.junctions.GetCount(), host.wall.junctions.GetCount());
}

} // namespace
} // namespace kestrane
