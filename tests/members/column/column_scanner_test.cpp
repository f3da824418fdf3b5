/*
 * Checks which lines, polylines and texts of a drawing ColumnScanner turns into columns, which it
 * refuses, and what it reports. A test fills `drawing` and then scans: ScanMarks passes a column
 * without a name, so the marks in the drawing name the results, while ScanNamed passes a named one
 * and needs no marks. Results arrive in `found`, and columns in `existing` are not made again. A
 * test that scans repeatedly empties `found` between scans, and `drawing` too when the shapes
 * change.
 */
#include "members/column/column_fixture.h"
#include "members/column/column_scanner.h"

#include "geometry/angles.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct ColumnScan : testing::Test {
    ColumnSite fixture;
    ColumnScanner scanner;
    UcEntList drawing;
    QoColumnList found;
    MemberList existing;

    int ScanMarks() { return scanner.ScanEntities(drawing, QoColumn(), found, existing); }

    int ScanNamed(const QString& name)
    {
        QoColumn column;
        column.Init(name, 1);
        return scanner.ScanEntities(drawing, column, found, existing);
    }
};

TEST_F(ColumnScan, ASquareOfLinesWithItsMarkIsOneColumnAndALongRectangleNone)
{
    ColumnSite::AddLines(drawing, ColumnSite::Box(0, 0, 600, 600));
    ColumnSite::AddMark(drawing, u"C1"_s, {100, 200, 0});
    // At 300 by 1500 one side is five times the other, and no column comes of it although a mark
    // stands close by.
    ColumnSite::AddLines(drawing, ColumnSite::Box(5000, 0, 300, 1500));
    ColumnSite::AddMark(drawing, u"C1"_s, {5000, 1700, 0});
    ASSERT_EQ(ScanMarks(), 1);
    const QoColumn& column = *found[0];
    EXPECT_EQ(column.GetName(), u"C1"_s);
    EXPECT_NEAR(column.center.x, 300, 1e-6);
    EXPECT_TRUE(column.CheckMemberDB(MemberCheckMode::WithReason).passed);

    // The check reads the schedule when it is called, so widening the type makes the column found
    // above fail. The text gives the schedule's size, then the reason after the bar.
    fixture.GetType(u"C1"_s).SetSize(620, 600);
    const MemberCheck check = column.CheckMemberDB(MemberCheckMode::WithReason);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.text, u"620 x 600|SIZE 오류"_s);
}

TEST_F(ColumnScan, RepeatedAndBrokenLinesStillTraceOneOutline)
{
    const PointList box = ColumnSite::Box(0, 0, 600, 600);
    ColumnSite::AddLines(drawing, box);
    // Almost the bottom edge again, half a unit off at either end; compared exactly it would count
    // as a fifth line.
    drawing.AddLine({0.5, 0, 0}, {600, 0.5, 0}, ColumnSite::kMarkColor);
    ColumnSite::AddMark(drawing, u"C1"_s, {100, 200, 0});
    ASSERT_EQ(ScanMarks(), 1);

    OutlineEntityList lines;
    for (const UcEnt& ent : drawing)
        lines.AddOutlineEntity(ent);
    // The drawing holds five lines and a text; the near copy merges into the bottom edge and the
    // text adds nothing.
    EXPECT_EQ(lines.GetLiveCount(), 4);
    UcEnt polyline;
    polyline.kind = EntKind::LwPolyline;
    polyline.points = ColumnSite::Box(0, 0, 600, 600);
    // The box ends at 0, 0, so this point adds a segment up the left side to 1200. It overlaps the
    // side of 600 and extends it instead of becoming a new line.
    polyline.points.push_back({0, 1200, 0});
    lines.AddOutlineEntity(polyline);
    EXPECT_EQ(lines.GetLiveCount(), 4) << "the extra piece lengthens the left side";
}

/// As the drawing's reader gives a polyline: bulges in the z of the vertices, directions in the numbers.
void SetAsRead(UcEnt& polyline, PointList points)
{
    polyline.numbers.RemoveAll();
    // One direction for each segment, so there is one number fewer than there are points: four for
    // a closed box.
    for (std::size_t i = 1; i < points.size(); ++i)
        polyline.numbers.push_back(GetAngle(points[i - 1], points[i]));
    polyline.points = std::move(points);
}

TEST_F(ColumnScan, AReadClosedPolylineIsAnOutlineAndItsArcSegmentsAreLeftOut)
{
    SetAsRead(*drawing.NewEnt(EntKind::LwPolyline, ColumnSite::kMarkColor), ColumnSite::Box(0, 0, 600, 600));
    // The mark stands outside the box, 100 beyond its corner each way, and is still matched to it.
    ColumnSite::AddMark(drawing, u"C1"_s, {700, 700, 0});
    ASSERT_EQ(ScanMarks(), 1);
    EXPECT_NEAR(found[0]->center.y, 300, 1e-6);

    PointList rounded = ColumnSite::Box(0, 0, 600, 600);
    // A z other than zero on vertex 1 makes the segment that starts there an arc, which leaves
    // three of the four sides.
    rounded[1].z = 0.4142;
    UcEnt polyline;
    polyline.kind = EntKind::LwPolyline;
    SetAsRead(polyline, rounded);
    OutlineEntityList lines;
    lines.AddOutlineEntity(polyline);
    EXPECT_EQ(lines.GetLiveCount(), 3);
}

TEST_F(ColumnScan, EdgesShorterOrLongerThanTheLimitsAreRefused)
{
    struct Case {
        double width;
        double depth;
        int columns;
    };
    // An edge of 250 is below the lower limit of 300 and 3100 is above the upper one. 400 by 1500
    // passes, since both edges are within the limits and the shape is not too long.
    const Case cases[] = {{400, 1500, 1}, {250, 250, 0}, {3100, 3100, 0}, {600, 600, 1}};
    for (const Case& c : cases) {
        drawing.Clear();
        found.clear();
        ColumnSite::AddLines(drawing, ColumnSite::Box(0, 0, c.width, c.depth));
        // The fixture adds no type C9, so the limits of the scan decide here and not a size from
        // the schedule.
        ColumnSite::AddMark(drawing, u"C9"_s, {10, 10, 0});
        EXPECT_EQ(ScanMarks(), c.columns) << c.width << " x " << c.depth;
    }
}

TEST_F(ColumnScan, OfTwoOutlinesNearAMarkTheNearerOneIsTaken)
{
    ColumnSite::AddLines(drawing, ColumnSite::Box(0, 0, 600, 600));
    ColumnSite::AddLines(drawing, ColumnSite::Box(1000, 0, 600, 600));
    // The mark is 50 above the second box but just over 500 from the first, so the column found is
    // centred on 1300 and not on 300.
    ColumnSite::AddMark(drawing, u"C1"_s, {1100, 650, 0});
    ASSERT_EQ(ScanMarks(), 1);
    EXPECT_NEAR(found[0]->center.x, 1300, 1e-6);
}

TEST_F(ColumnScan, AMarkedRoundColumnIsFittedBeforeItIsChecked)
{
    // Its edges are shorter than the smallest size, its diameter is not.
    scanner.options.nameKeywords = u"C,R"_s;
    ColumnSite::AddLines(drawing, ColumnSite::Polygon({0, 0, 0}, 300, 24));
    ColumnSite::AddMark(drawing, u"R1"_s, {-100, -50, 0});
    ASSERT_EQ(ScanMarks(), 1);
    // The fitted outline keeps two points in place of the 24 short edges it was traced from.
    EXPECT_EQ(found[0]->outline.size(), 2u);
    EXPECT_TRUE(found[0]->CheckMemberDB(MemberCheckMode::WithReason).passed);
}

TEST_F(ColumnScan, ARoundColumnIsSizedByItsDiameter)
{
    // The keywords decide which texts count as marks, so R has to be among them for R9 to be read.
    scanner.options.nameKeywords = u"C,R"_s;
    // The diameters are 600, 200 and 3200: the first is within the limits, the second too small
    // and the third too large. The single edges, about 78 long for the first, are not what is
    // measured.
    for (const auto& [radius, columns] : {std::pair{300.0, 1}, std::pair{100.0, 0}, std::pair{1600.0, 0}}) {
        drawing.Clear();
        found.clear();
        ColumnSite::AddLines(drawing, ColumnSite::Polygon({0, 0, 0}, radius, 24));
        ColumnSite::AddMark(drawing, u"R9"_s, {-50, -50, 0});
        EXPECT_EQ(ScanMarks(), columns) << radius;
    }
}

TEST_F(ColumnScan, ANamedScanChecksSizesOnlyWhenAsked)
{
    ColumnSite::AddLines(drawing, ColumnSite::Box(0, 0, 600, 600));
    ColumnSite::AddLines(drawing, ColumnSite::Box(2000, 0, 700, 700));
    // The 700 square does not fit the 600 of C1 in the schedule; with the size check off, the same
    // drawing gives both.
    EXPECT_EQ(ScanNamed(u"C1"_s), 1);
    found.clear();
    scanner.sizeCheck = 0;
    EXPECT_EQ(ScanNamed(u"C1"_s), 2);
}

TEST_F(ColumnScan, ColumnsAreListedByNameAndExistingOnesAreSkipped)
{
    const char16_t* marks[] = {u"C2", u"C1", u"C10", u"C1"};
    for (int i = 0; i < 4; ++i) {
        const double x = i * 2000.0;
        ColumnSite::AddLines(drawing, ColumnSite::Box(x, 0, i == 0 ? 400 : 600, 600));
        ColumnSite::AddMark(drawing, QString::fromUtf16(marks[i]), {x + 50, 100, 0});
    }
    QoColumn standing = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(6000 - 100, -100, 600, 600));
    // The drawing is shifted against the floor by this offset: the last C1, drawn at 6000, 0,
    // lands at 5900, -100, exactly on the standing column, and is skipped.
    scanner.offset = {100, 100, 0};
    existing.push_back(&standing);
    ASSERT_EQ(ScanMarks(), 3);
    QStringList names;
    for (const auto& column : found)
        names << column->GetName();
    // Names are compared as text, so C10 comes before C2.
    EXPECT_EQ(names, (QStringList{u"C1"_s, u"C10"_s, u"C2"_s}));
}

TEST_F(ColumnScan, TheReportCountsMarksAndOutlinesAndSaysWhyEachUnusedMarkMadeNoColumn)
{
    // C1 and C2 are taken; C1 again stands on a column of the floor; C3 is too small for the scan's 300;
    // C4 has no outline within the search range.
    struct Drawn {
        const char16_t* mark;
        double size;
    };
    const Drawn drawn[] = {{u"C1", 600}, {u"C2", 400}, {u"C1", 600}, {u"C3", 250}, {u"C4", 0}};
    for (int i = 0; i < 5; ++i) {
        const double x = i * 4000.0;
        // A size of 0 draws the mark alone, so five marks go with four outlines.
        if (drawn[i].size > 0)
            ColumnSite::AddLines(drawing, ColumnSite::Box(x, 0, drawn[i].size, 600));
        ColumnSite::AddMark(drawing, QString::fromUtf16(drawn[i].mark), {x + 50, 100, 0});
    }
    QoColumn standing = fixture.MakeColumn(u"C1"_s, ColumnSite::Box(8000, 0, 600, 600));
    existing.push_back(&standing);
    // The listener has to exist before the scan to receive its report; Take then hands that report
    // over.
    MemberScanListener listener;
    ASSERT_EQ(ScanMarks(), 2);
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->kind, MemberKind::Column);
    EXPECT_EQ(report->marks, 5);
    EXPECT_EQ(report->outlines, 4);
    EXPECT_EQ(report->made, 2);
    // The outlines left over are the C1 at 8000, where a column already stands, and the C3, whose
    // width of 250 is too small.
    EXPECT_EQ(report->unusedOutlines, 2);
    std::vector<std::pair<QString, ScanRefusal>> unused;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(mark.text, mark.why);
    // The copy is sorted so that the comparison does not depend on the order of the report, which
    // the last check still reads unsorted.
    std::ranges::sort(unused);
    EXPECT_EQ(unused, (std::vector<std::pair<QString, ScanRefusal>>{{u"C1"_s, ScanRefusal::OnExistingMember},
                                                                     {u"C3"_s, ScanRefusal::ShapeOrSize},
                                                                     {u"C4"_s, ScanRefusal::NothingNear}}));
    // C4 is the fifth mark, drawn at 4 * 4000 + 50 = 16050; the tolerance of 200 allows for a
    // position taken elsewhere within its text box.
    EXPECT_NEAR(report->unusedMarks[0].at.x, 16050, 200) << "C4, taken first, is placed where it is drawn";
}

} // namespace
} // namespace kestrane
