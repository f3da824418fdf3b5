/*
 * Checks how walls are recognised in a drawing from pairs of parallel lines and a text mark near
 * them. A test fills the drawing, the existing walls and the columns; Scan then runs a new scanner
 * over them, puts the new walls into found and returns their number. Lines count only in the mark
 * colour, columns cut a wall into parts, and walls already on the floor are not made again. Some
 * tests use the scanner directly to look at its segments and candidates, and one reads the report
 * that a listener collects during the scan. A test that scans twice has to clear whatever it does
 * not want carried over.
 */
#include "members/column/qo_column.h"
#include "members/wall/wall_scanner.h"
#include "records/ent_list.h"
#include "wall_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr int kMarkColor = 2;

// Compares in plan only; z is left out.
bool AreNear(const UcPoint& p, const UcPoint& q)
{
    return std::abs(p.x - q.x) < 0.01 && std::abs(p.y - q.y) < 0.01;
}

void AddText(UcEntList& list, const QString& text, const UcPoint& at)
{
    UcEnt& mark = list.Add(UcEnt{});
    mark.kind = EntKind::Text;
    mark.text = text;
    // The outline goes round from the lower left corner, 200 wide and 100 high, so the middle of a
    // mark lies 100 to the right of the given point and 50 above it.
    mark.points = {at, {at.x + 200, at.y, 0}, {at.x + 200, at.y + 100, 0}, {at.x, at.y + 100, 0}};
}

void AddLine(UcEntList& list, const UcPoint& a, const UcPoint& b, int color = kMarkColor)
{
    list.AddLine(a, b, color);
}

struct WallScanTest : ::testing::Test {
    WallSite site;
    UcEntList drawing;
    NewWalls found;
    MemberList existing;
    MemberList columns;
    std::vector<std::unique_ptr<QoColumn>> ownColumns;

    int Scan()
    {
        // Each call starts with an empty scanner, so no segment or candidate of an earlier scan
        // can affect the next. The columns must be set before the entities are scanned.
        WallScanner scanner;
        scanner.SetColumns(columns);
        QoWall tpl;
        tpl.SetFloor(WallSite::kFloor);
        return scanner.ScanEntities(drawing, tpl, found, existing);
    }

    void AddColumn(double x0, double x1, double y0, double y1)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(QStringLiteral("C1"), WallSite::kFloor);
        column->SetOutlineAuto(PointList{{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        // The list keeps a plain pointer while ownColumns holds the object. Moving the unique_ptr
        // afterwards does not move the column, so the pointer stays good.
        columns.Add(column.get());
        ownColumns.push_back(std::move(column));
    }

    void AddStripLines(double width = 200, int color = kMarkColor)
    {
        AddLine(drawing, {0, 0, 0}, {4000, 0, 0}, color);
        AddLine(drawing, {0, width, 0}, {4000, width, 0}, color);
    }
};

TEST_F(WallScanTest, APairOfLinesWithAMarkBetweenMakesOneWallWithTheLowerLineAsFaceOne)
{
    // The middle of the text comes to y 70 in the first pass and 170 in the second, near one line
    // and then the other. Face one must be the lower line both times.
    for (double y : {20.0, 120.0}) {
        drawing.Clear();
        found.clear();
        AddStripLines();
        AddText(drawing, QStringLiteral("w1"), {1800, y, 0});
        ASSERT_EQ(Scan(), 1) << y;
        const QoWall& wall = *found.front();
        // The mark was written in lower case; the wall's name comes out in capitals.
        EXPECT_EQ(wall.GetName(), QStringLiteral("W1"));
        EXPECT_EQ(wall.GetWidth(), 200);
        EXPECT_TRUE(AreNear(wall.faces.first.start, {0, 0, 0}));
        EXPECT_TRUE(AreNear(wall.faces.first.end, {4000, 0, 0}));
        EXPECT_TRUE(AreNear(wall.faces.second.start, {0, 200, 0}));
        EXPECT_TRUE(AreNear(wall.faces.second.end, {4000, 200, 0}));
    }
}

TEST_F(WallScanTest, LinesOfAnotherColourOrTooCloseMakeNothing)
{
    AddStripLines(200, 3);
    AddText(drawing, QStringLiteral("W1"), {1800, 50, 0});
    EXPECT_EQ(Scan(), 0);

    drawing.Clear();
    // Colour and mark are right this time, so the distance of 40 between the lines is the only
    // reason for finding no wall.
    AddStripLines(40);
    AddText(drawing, QStringLiteral("W1"), {1800, 10, 0});
    EXPECT_EQ(Scan(), 0);
}

TEST_F(WallScanTest, ASecondScanOfTheSameLinesAddsNothing)
{
    AddStripLines();
    AddText(drawing, QStringLiteral("W1"), {1800, 50, 0});
    ASSERT_EQ(Scan(), 1);
    QoWall& kept = site.AddWall(QStringLiteral("W1"), found.front()->faces);
    existing.Add(&kept);
    // Emptied so that only the wall in existing can keep the second scan from making it again.
    found.clear();
    EXPECT_EQ(Scan(), 0);
}

TEST_F(WallScanTest, AColumnSplitsTheWallIntoTwoAndItsOutlineIsNoFace)
{
    AddStripLines();
    // The mark stands beside the left part only, yet the part beyond the column has to become a
    // wall too.
    AddText(drawing, QStringLiteral("W1"), {600, 50, 0});
    AddColumn(1700, 2300, -200, 400);
    // The column's outline, drawn in the same colour.
    AddLine(drawing, {1700, -200, 0}, {2300, -200, 0});
    AddLine(drawing, {1700, 400, 0}, {2300, 400, 0});
    ASSERT_EQ(Scan(), 2);
    std::vector<std::pair<double, double>> spans;
    for (const auto& wall : found)
        spans.emplace_back(wall->faces.first.start.x, wall->faces.first.end.x);
    // The order in which the two parts are found is not part of the check, so they are sorted by
    // their start.
    std::ranges::sort(spans);
    EXPECT_NEAR(spans[0].first, 0, 0.5);
    EXPECT_NEAR(spans[0].second, 1700, 0.5);
    EXPECT_NEAR(spans[1].first, 2300, 0.5);
    EXPECT_NEAR(spans[1].second, 4000, 0.5);
}

TEST_F(WallScanTest, CollinearOverlappingPiecesOfAFaceMergeIntoOneSegment)
{
    WallScanner scanner;
    scanner.AddSegment(UcCurve({0, 0, 0}, {1500, 0, 0}), 1);
    scanner.AddSegment(UcCurve({1200, 0, 0}, {2800, 0, 0}), 1);
    // This piece runs the other way and only touches the last one at x 2800; neither may keep it
    // from merging.
    scanner.AddSegment(UcCurve({4000, 0, 0}, {2800, 0, 0}), 1);
    ASSERT_EQ(scanner.GetSegments().size(), 1u);
    const UcCurve& merged = scanner.GetSegments().front();
    // The merged segment may run in either direction, so the smaller and larger x are compared
    // instead of start and end.
    EXPECT_NEAR(std::min(merged.start.x, merged.end.x), 0, 1e-6);
    EXPECT_NEAR(std::max(merged.start.x, merged.end.x), 4000, 1e-6);
}

TEST_F(WallScanTest, TheSegmentsOfTheSelectionComeInItsOrderWithEachPolylinesPiecesInTurn)
{
    AddLine(drawing, {0, 0, 0}, {1000, 0, 0});
    drawing.AddPolyline(PointList{{0, 500, 0}, {1000, 500, 0}, {1000, 1500, 0}, {2000, 1500, 0}}, false, kMarkColor);
    // One colour off the mark colour, so this line must be missing from the segments.
    AddLine(drawing, {0, 9000, 0}, {1000, 9000, 0}, kMarkColor + 1);
    drawing.AddArc({5000, 5000, 0}, {6000, 5000, 0}, {5000, 6000, 0}, kMarkColor);
    AddLine(drawing, {8000, 0, 0}, {8000, 1000, 0});
    // A scanner of its own instead of Scan, because its segments are read after the scan.
    WallScanner scanner;
    QoWall tpl;
    tpl.SetFloor(WallSite::kFloor);
    // There is no text in the drawing, so no wall can be made; the segments are collected all the
    // same.
    EXPECT_EQ(scanner.ScanEntities(drawing, tpl, found, existing), 0);
    const std::pair<UcPoint, UcPoint> expected[] = {{{0, 0, 0}, {1000, 0, 0}},       {{0, 500, 0}, {1000, 500, 0}},
                                                    {{1000, 500, 0}, {1000, 1500, 0}}, {{1000, 1500, 0}, {2000, 1500, 0}},
                                                    {{6000, 5000, 0}, {5000, 6000, 0}}, {{8000, 0, 0}, {8000, 1000, 0}}};
    const std::vector<UcCurve>& segments = scanner.GetSegments();
    ASSERT_EQ(segments.size(), std::size(expected));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_TRUE(AreNear(segments[i].start, expected[i].first) && AreNear(segments[i].end, expected[i].second))
            << "segment " << i;
    }
    // Index 4 comes after the first line and the three pieces of the polyline. The arc stays a
    // curve and is not broken into chords.
    EXPECT_TRUE(segments[4].IsArc());
}

TEST_F(WallScanTest, LinesFurtherThanTheRangesFromTheMarkNeverServe)
{
    // 1200 and 1400 away on one side still pair; 2600 is beyond the range and the largest width.
    AddLine(drawing, {0, 1200, 0}, {4000, 1200, 0});
    AddLine(drawing, {0, 1400, 0}, {4000, 1400, 0});
    // Both lines lie above the mark, which therefore stands outside the wall that it names.
    AddText(drawing, QStringLiteral("W1"), {1800, 0, 0});
    ASSERT_EQ(Scan(), 1);
    EXPECT_EQ(found.front()->GetWidth(), 200);

    drawing.Clear();
    // Without this the wall of the first scan would still be in found when the second one runs.
    found.clear();
    AddLine(drawing, {0, 2600, 0}, {4000, 2600, 0});
    AddLine(drawing, {0, 2800, 0}, {4000, 2800, 0});
    AddText(drawing, QStringLiteral("W1"), {1800, 0, 0});
    EXPECT_EQ(Scan(), 0);
}

TEST_F(WallScanTest, AnOverlappingWallOfTheFloorIsFoundOnlyWhenParallel)
{
    QoWall& kept = site.AddWall(QStringLiteral("W1"), WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    existing.Add(&kept);
    // A shorter piece within the same strip overlaps. The next strip is parallel but 1000 away,
    // and the last one crosses the wall at a right angle, which does not count although they share
    // an area.
    EXPECT_TRUE(WallOverlapsExisting(WallSite::Strip({1000, 0, 0}, {3000, 0, 0}, 200), existing, true));
    EXPECT_FALSE(WallOverlapsExisting(WallSite::Strip({0, 1000, 0}, {4000, 1000, 0}, 200), existing, true));
    EXPECT_FALSE(WallOverlapsExisting(WallSite::Strip({2000, -500, 0}, {2000, 500, 0}, 200), existing, true));
}

TEST_F(WallScanTest, TheReportCountsMarksAndLinesAndSaysWhyEachUnusedMarkMadeNoWall)
{
    // W1 between its faces; W2 with no line in reach; W3 between the faces of a wall of the floor.
    AddStripLines();
    AddText(drawing, QStringLiteral("W1"), {1800, 50, 0});
    AddText(drawing, QStringLiteral("W2"), {1800, 20000, 0});
    AddLine(drawing, {0, 8000, 0}, {4000, 8000, 0});
    AddLine(drawing, {0, 8200, 0}, {4000, 8200, 0});
    AddText(drawing, QStringLiteral("W3"), {1800, 8050, 0});
    // Takes exactly the two lines at y 8000 and 8200, so the mark between them has a pair of faces
    // that is already in use.
    QoWall& kept = site.AddWall(QStringLiteral("W3"), WallSite::Strip({0, 8000, 0}, {4000, 8000, 0}, 200));
    existing.Add(&kept);
    // Has to exist before the scan, since it collects the report while the scan runs; Take then
    // hands it over.
    MemberScanListener listener;
    ASSERT_EQ(Scan(), 1);
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->kind, MemberKind::Wall);
    EXPECT_EQ(report->marks, 3);
    // Four lines are drawn, and the two on the existing wall's faces are not counted, which leaves
    // the pair of W1.
    EXPECT_EQ(report->outlines, 2) << "the faces of the floor's wall are left out";
    EXPECT_EQ(report->made, 1);
    EXPECT_EQ(report->unusedOutlines, 0);
    std::vector<std::pair<QString, ScanRefusal>> unused;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(mark.text, mark.why);
    // Sorted by text, so the comparison does not depend on the order in which the marks were
    // refused.
    std::ranges::sort(unused);
    EXPECT_EQ(unused, (std::vector<std::pair<QString, ScanRefusal>>{{QStringLiteral("W2"), ScanRefusal::NothingNear},
                                                                     {QStringLiteral("W3"), ScanRefusal::OnExistingMember}}));
}

TEST_F(WallScanTest, AMarkFindsTheCandidateOfItsTextAtItsPlaceAcrossWholeMillimetres)
{
    struct Case {
        const char* what;
        QString mark;
        UcPoint at;
        double angle;
        bool same;
    };
    // The first candidate stands just below a whole millimetre in x and just above one in y, on the negative side.
    const UcPoint first{-999.96, -2000.02, 0};
    const Case cases[] = {
        {"the same place", QStringLiteral("W1"), first, 0, true},
        {"across the millimetres in x and y", QStringLiteral("W1"), {-1000.03, -1999.97, 0}, 0, true},
        {"another text", QStringLiteral("W2"), first, 0, false},
        {"beyond the tolerance", QStringLiteral("W1"), {-999.7, -2000.02, 0}, 0, false},
        {"turned square", QStringLiteral("W1"), first, kHalfPi, false},
    };
    for (const Case& each : cases) {
        // Each case starts with a scanner that holds just the first candidate, so getting the same
        // index back means it was found and another index means one was added.
        WallScanner scanner;
        const int index = scanner.FindOrAddCandidate(QStringLiteral("W1"), first, 0, 200);
        EXPECT_EQ(scanner.FindOrAddCandidate(each.mark, each.at, each.angle, 200) == index, each.same) << each.what;
    }
}

} // namespace
} // namespace kestrane
