/*
 * Runs the wall scan end to end against a test CAD: each test draws lines, arcs or outlines with a
 * mark, scripts the picks that select them, and checks the walls that come back. Drawing has to
 * come first, because the scan reads what stands in the drawing at that moment. The last test goes
 * through the registered wall editor instead of the scanner.
 */
#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/column/qo_column.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/wall_fixture.h"
#include "members/wall/wall_scanner.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// The strip gives walls when drawn in this colour and none when drawn in 3, although the scanner
// is never told a colour here.
constexpr int kMarkColor = 2;

struct WallScanRoad : ::testing::Test {
    WallSite site;
    TestCad cad;
    MemberList columns;

    void Draw(const UcEntList& drawing)
    {
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
    }

    // Two parallel lines, 4000 long and 200 apart, with the mark at (900, 40) between them. The
    // gap is what comes back as the wall's width of 200.
    void DrawStrip(const QString& mark, int color = kMarkColor)
    {
        UcEntList drawing;
        drawing.AddLine({0, 0, 0}, {4000, 0, 0}, color);
        drawing.AddLine({0, 200, 0}, {4000, 200, 0}, color);
        drawing.AddText(mark, UcPoint{900, 40, 0}, 100, 1, 0, u"standard"_s);
        Draw(drawing);
    }

    // The two picks span x and y from -1000 to 6000, which takes in all that the scanning tests
    // draw. They are queued before the scan asks for them, and Enter ends the selection. Columns
    // must be in the fixture before the call.
    NewWalls Scan(const MemberList& existing = {})
    {
        cad.user.Click({-1000, 6000}).Click({6000, -1000}).Enter();
        NewWalls found;
        WallScanner scanner;
        scanner.SetColumns(columns);
        QoWall tpl;
        tpl.SetFloor(WallSite::kFloor);
        cad.FromCommand([&] { return scanner.ScanSelection(cad.link, tpl, found, existing); });
        return found;
    }
};

TEST_F(WallScanRoad, TwoLinesAndALowerCaseMarkInTheDrawingBecomeOneWallAndASecondScanAddsNothing)
{
    DrawStrip(u"w1"_s);
    NewWalls found = Scan();
    ASSERT_EQ(found.size(), 1u);
    const QoWall& wall = *found[0];
    EXPECT_EQ(wall.GetName(), u"W1"_s);
    EXPECT_EQ(wall.GetWidth(), 200);
    EXPECT_NEAR(wall.faces.first.start.y, 0, 1e-6);
    EXPECT_NEAR(wall.faces.first.end.x, 4000, 1e-6);
    EXPECT_NEAR(wall.faces.second.start.y, 200, 1e-6);

    // The drawing is unchanged, so the second scan meets the same two lines and comes back empty
    // because the wall is now passed as existing.
    QoWall& kept = site.AddWall(u"W1"_s, wall.faces);
    EXPECT_TRUE(Scan(MemberList{&kept}).empty());
}

TEST_F(WallScanRoad, LinesOfAnotherColourGiveNothing)
{
    DrawStrip(u"W1"_s, 3);
    EXPECT_TRUE(Scan().empty());
}

TEST_F(WallScanRoad, AColumnAcrossTheLinesSplitsThemIntoTwoWalls)
{
    QoColumn column;
    column.Init(u"C1"_s, WallSite::kFloor);
    // The outline reaches 200 beyond both lines, from y -200 to 400, so it cuts the strip across
    // its full width between x 1700 and 2300.
    column.SetOutlineAuto(PointList{{1700, -200, 0}, {2300, -200, 0}, {2300, 400, 0}, {1700, 400, 0}});
    columns.Add(&column);
    DrawStrip(u"W1"_s);
    NewWalls found = Scan();
    ASSERT_EQ(found.size(), 2u);
    std::vector<double> ends{found[0]->faces.first.end.x, found[1]->faces.first.start.x};
    // Sorted, the check holds whether both walls run left to right or right to left.
    std::ranges::sort(ends);
    EXPECT_NEAR(ends[0], 1700, 0.5);
    EXPECT_NEAR(ends[1], 2300, 0.5);
}

TEST_F(WallScanRoad, DrawnArcsComeBackWithTheirBulgeAndMakeAnArcWall)
{
    UcEntList drawing;
    // The arcs are added without a colour of their own, so the current colour is set before them.
    drawing.current.color = kMarkColor;
    drawing.AddArc({0, 0, 0}, {5000, 0, 0}, {0, 5000, 0});
    drawing.AddArc({0, 0, 0}, {5200, 0, 0}, {0, 5200, 0});
    // At 45 degrees and radius 5100 the mark lies midway between the arcs of 5000 and 5200.
    const UcPoint at = GetPolarPoint({0, 0, 0}, kHalfPi / 2, 5100);
    drawing.AddText(u"W1"_s, at, 80, 1, 0, u"standard"_s);
    Draw(drawing);
    NewWalls found = Scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->faces.HasArcFaces());
    EXPECT_EQ(found[0]->GetWidth(), 200);
}

TEST_F(WallScanRoad, SelectedClosedOutlinesBecomeWallsOfTheMarkAskedOnce)
{
    RegisterWallEditor();
    UcEntList drawing;
    drawing.AddPolyline(PointList{{0, 0, 0}, {4000, 0, 0}, {4000, 200, 0}, {0, 200, 0}}, true);
    drawing.AddPolyline(PointList{{0, 1000, 0}, {3000, 1000, 0}, {3000, 1250, 0}, {0, 1250, 0}}, true);
    Draw(drawing);
    const MemberKindEditor* editor = FindMemberKindEditor(MemberKind::Wall);
    ASSERT_TRUE(editor && editor->fromOutlines && editor->pick);
    EXPECT_EQ(editor->supports, SupportRule::OwnColumns);
    ASSERT_EQ(editor->commands.size(), 4u);
    EXPECT_EQ(editor->commands[0].caption, u"개수 보강근 추가"_s);
    // The mark is typed once though two outlines are picked, and both walls must carry it.
    cad.user.Click({-1000, 3000}).Click({5000, -1000}).Enter().Type(u"W1"_s).Enter();
    const NewMembers made = cad.FromCommand([&] {
        return editor->fromOutlines({cad.link, nullptr, WallSite::kFloor, {}, {}});
    });
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetName(), u"W1"_s);
    EXPECT_EQ(static_cast<const QoWall&>(*made[1]).GetWidth(), 250);
    UnregisterMemberKindEditor(MemberKind::Wall);
}

} // namespace
} // namespace kestrane::test
