/*
 * Tests the recognition of girders from marks and pairs of lines, without a CAD host. Each test
 * draws a plan into a ScanPlan, which holds the entities, the columns and the floor, and then
 * scans it. ScanPlan::Scan covers plans with no girders on the floor yet; tests that need existing
 * members call ScanEntities themselves and refresh the entities' extents first. Reports are
 * gathered by a listener that has to exist before the scan starts. The expected values pin down
 * how lines are paired, where columns cut a girder, and in which order marks are tried.
 */
#include "members/column/qo_column.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "members/girder/rb_girder.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestrane;
using namespace Qt::StringLiterals;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;
// The colour that Line uses by default. One report test also draws the column outlines in it, so
// that colour alone cannot tell them from girder faces.
constexpr int kGirderColor = 4;

/// A plan turned by `angle` about the origin, then moved.
struct ScanPlan {
    TestGirders site;
    // The turn and the offset are applied as each thing is drawn, so both have to be set before
    // the first Line, Mark or Column.
    double angle = 0;
    UcPoint offset{};
    UcEntList drawn;
    // Owns the columns; `supports` points to the same ones in the same order.
    std::vector<std::unique_ptr<QoColumn>> columns;
    MemberList supports;

    UcPoint Place(const UcPoint& p) const
    {
        // The turn comes before the move, so the offset itself is not rotated. With 30 degrees and
        // an offset of (500000, 500000), the point (6600, 0) lands at about (505715.8, 503300).
        return {p.x * std::cos(angle) - p.y * std::sin(angle) + offset.x,
                p.x * std::sin(angle) + p.y * std::cos(angle) + offset.y, 0};
    }

    void Line(UcPoint a, UcPoint b, int color = kGirderColor) { drawn.AddLine(Place(a), Place(b), color); }

    /// A text box 300 wide and 200 high centred on the point, running along x before the turn.
    void Mark(const QString& text, UcPoint centre)
    {
        UcEnt* mark = drawn.NewEnt(EntKind::Text, 7, 0, text);
        for (const UcPoint& corner : {UcPoint{-150, -100}, {150, -100}, {150, 100}, {-150, 100}})
            mark->points.push_back(Place(centre + corner));
        // The extents depend on the corners, so they are updated after the last one is added.
        mark->UpdateExtents();
    }

    // The centre is given in plan coordinates before the turn. Each corner goes through Place, so
    // the square turns with the plan.
    void Column(double x, double y, double size = 600)
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(u"C1"_s, TestGirders::kFloor);
        const double h = size / 2;
        PointList box;
        for (const UcPoint& p : {UcPoint{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}})
            box.push_back(Place(p));
        column->SetOutline(box, Place({x, y}));
        // The plain pointer has to be taken before the move below, which leaves `column` empty.
        supports.push_back(column.get());
        columns.push_back(std::move(column));
    }

    NewGirders Scan()
    {
        // Lines do not get their extents in Line, so all entities are refreshed here once the
        // drawing is complete.
        for (UcEnt& ent : drawn)
            ent.UpdateExtents();
        GirderScanContext context;
        context.SetColumns(supports);
        QoGirder pattern;
        pattern.SetFloor(TestGirders::kFloor);
        NewGirders found;
        // The empty last argument means no existing members, so nothing on the floor can refuse a
        // mark. The returned count is dropped, as the callers look at the list.
        context.ScanEntities(drawn, pattern, found, {});
        return found;
    }

    /// The plan of the first girder of a building: columns at both ends, G1 between its faces.
    void SingleSpan()
    {
        // Columns 600 wide at 0 and 6600 leave a clear length from 300 to 6300, so the girder is
        // 6000 long and 400 wide.
        Column(0, 0);
        Column(6600, 0);
        Line({300, 200}, {6300, 200});
        Line({300, -200}, {6300, -200});
        Mark(u"G1"_s, {3300, 0});
    }
};

} // namespace

TEST(GirderScan, MarksAreClassifiedByTheirLetterGroups)
{
    MemberScanOptions options = MemberScanOptions::ForGirders();
    // The cases show that a digit before the letters, spaces around the mark and lower case do not
    // hinder a match. A column mark such as C1 belongs to neither class.
    const std::vector<std::pair<QString, GirderMarkClass>> cases{{u"2G1"_s, GirderMarkClass::Large},
                                                                 {u"B3"_s, GirderMarkClass::Small},
                                                                 {u"C1"_s, GirderMarkClass::None},
                                                                 {u" g2 "_s, GirderMarkClass::Large}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ClassifyGirderMark(options, text), expected) << text.toStdString();
    // Keywords are separated by commas and may have several letters: TG2 is matched by its letter
    // group TG.
    options.nameKeywords = u"G,TG"_s;
    options.beamKeywords = u"X"_s;
    EXPECT_EQ(ClassifyGirderMark(options, u"TG2"_s), GirderMarkClass::Large);
}

TEST(GirderScan, TheFirstPlanGivesOneGirderBetweenItsColumnsWhoseSpansBuild)
{
    for (const auto& [angle, offset] : std::vector<std::pair<double, UcPoint>>{
             {0, {}}, {30 * kDeg, {}}, {0, {500000, 0}}, {30 * kDeg, {500000, 500000}}}) {
        ScanPlan plan;
        plan.angle = angle;
        plan.offset = offset;
        plan.SingleSpan();
        NewGirders found = plan.Scan();
        ASSERT_EQ(found.size(), 1u) << angle;
        QoGirder& girder = *found[0];
        EXPECT_EQ(girder.GetName(), u"G1"_s);
        // The width is compared exactly even for the turned plans, so it must come out free of
        // rounding noise, while the length is allowed 1e-6.
        EXPECT_EQ(girder.GetWidth(), 400);
        EXPECT_NEAR(girder.faces.GetLength(), 6000, 1e-6);
        EXPECT_FALSE(girder.GetId().IsNone());

        QoGirder* member = static_cast<QoGirder*>(plan.site.GetFloor().AddMember(std::move(found[0])));
        QoGirderChainBuilder builder(5, 0);
        builder.SetSupports(plan.supports);
        builder.remaining.push_back(member);
        MemberGroupLists chains;
        ASSERT_EQ(builder.BuildChains(chains), 1);
        const QoGirderPtrArray chain = GetGroupGirders(chains[0][0]);
        MemberList girders{member};
        // The search gets the girder and its columns, as the depth of an end support is measured
        // on the column that the end runs into.
        const EndSupportSearch search(girders, plan.supports);
        // Each end runs into its column, 600 deep along the girder.
        EXPECT_EQ(member->GetEndSupport(CurveEnd::Start, search), 600);
        EXPECT_EQ(member->GetEndSupport(CurveEnd::End, search), 600);
        QString failure;
        const std::unique_ptr<RbGirder> rebar = CreateGirderRebar(chain, search, &failure);
        ASSERT_TRUE(rebar) << failure.toStdString();
        EXPECT_EQ(rebar->spans.GetCount(), 1);
    }
}

TEST(GirderScan, AGirderDrawnThroughTwoColumnsGivesThreeFittedGirders)
{
    ScanPlan plan;
    // The columns take up 2700 to 3300 and 8700 to 9300. What is left of the lines from 0 to 12000
    // is the three stretches expected below.
    plan.Column(3000, 0);
    plan.Column(9000, 0);
    plan.Line({0, 200}, {12000, 200});
    plan.Line({0, -200}, {12000, -200});
    plan.Mark(u"G1"_s, {6000, 0});
    const NewGirders found = plan.Scan();
    ASSERT_EQ(found.size(), 3u);
    std::vector<std::pair<double, double>> stretches;
    for (const auto& girder : found) {
        const UcCurve centre = girder->faces.GetCenterCurve();
        // Neither the direction of a centre line nor the order of the girders matters here, hence
        // the smaller end first and the sort afterwards.
        stretches.emplace_back(std::min(centre.start.x, centre.end.x),
                               std::max(centre.start.x, centre.end.x));
    }
    std::ranges::sort(stretches);
    EXPECT_EQ(stretches, (std::vector<std::pair<double, double>>{{0, 2700}, {3300, 8700}, {9300, 12000}}));
}

TEST(GirderScan, AmongMoreThanTwoLinesTheNearestPairsWithOneAsLong)
{
    ScanPlan plan;
    // The line at -200 is nearest to the one at 100, but is 5000 long against 6000. The line at
    // -500 is as long, so the pair is 100 and -500 and the width 600.
    plan.Line({0, 100}, {6000, 100});
    plan.Line({500, -200}, {5500, -200});
    plan.Line({0, -500}, {6000, -500});
    plan.Mark(u"G1"_s, {3000, 0});
    const NewGirders found = plan.Scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetWidth(), 600);
    EXPECT_NEAR(found[0]->faces.GetLength(), 6000, 1e-6);
}

TEST(GirderScan, TwoEqualLinesMakeAGirderWhateverTheirSpacing)
{
    // At 60 the faces are closer together than the mark is high, 200, and at 3000 they are far
    // beyond it. Equal lengths are enough in both cases.
    for (const double width : {60.0, 3000.0}) {
        ScanPlan plan;
        plan.Line({0, width / 2}, {6000, width / 2});
        plan.Line({0, -width / 2}, {6000, -width / 2});
        plan.Mark(u"G1"_s, {3000, 0});
        EXPECT_EQ(plan.Scan().size(), 1u) << width;
    }
}

TEST(GirderScan, TwoFacesOfOneLengthNeedNotEndFacingEachOther)
{
    // Each face is 6000 long; the lower one begins 1500 along. Faces of one length are complete, so no
    // test of their ends refuses them.
    ScanPlan plan;
    plan.Line({0, 200}, {6000, 200});
    plan.Line({1500, -200}, {7500, -200});
    // The faces overlap from 1500 to 6000, and the mark stands at the middle of that stretch.
    plan.Mark(u"G1"_s, {3750, 0});
    const NewGirders found = plan.Scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetName(), u"G1"_s);
    EXPECT_EQ(found[0]->GetWidth(), 400);
}

TEST(GirderScan, FacesOfExistingGirdersMakeNoNewGirder)
{
    ScanPlan plan;
    plan.Line({0, 200}, {6000, 200});
    plan.Line({0, -200}, {6000, -200});
    plan.Mark(u"G1"_s, {3000, 0});
    // This girder lies on the axis between the two lines, so they are its own faces and the mark
    // between them must not make a second one.
    plan.site.AddMember(UcCurve({0, 0}, {6000, 0}));
    for (UcEnt& ent : plan.drawn)
        ent.UpdateExtents();
    GirderScanContext context;
    QoGirder pattern;
    NewGirders found;
    const MemberList floor = plan.site.GetFloor().GetMembers();
    EXPECT_EQ(context.ScanEntities(plan.drawn, pattern, found, floor), 0);
}

TEST(GirderScan, ALineServesOneGirderOnly)
{
    ScanPlan plan;
    plan.Line({0, 200}, {6000, 200});
    plan.Line({0, -200}, {6000, -200});
    // Both marks stand between the same two faces. The mark tried first uses up the lines, and the
    // other finds none left.
    plan.Mark(u"G1"_s, {2000, 0});
    plan.Mark(u"G2"_s, {4000, 0});
    const NewGirders found = plan.Scan();
    ASSERT_EQ(found.size(), 1u);
}

TEST(GirderScan, TheReportLeavesOutTheColumnsOutlinesDrawnInTheGirdersColour)
{
    // A plan drawn in one colour, as another program draws it: the columns' outlines are not girder lines.
    ScanPlan plan;
    plan.SingleSpan();
    for (const QoObject* column : plan.supports) {
        PointList outline = column->GetOutlinePoints();
        // The outline is closed by repeating its first point, and its heights are set to 0 to lie
        // in the plane of the other entities.
        outline.Add(outline[0]);
        for (UcPoint& p : outline)
            p.z = 0;
        plan.drawn.AddPolyline(outline, false, kGirderColor);
    }
    // The scan is not handed the listener, so it has to be alive while the scan runs; its report
    // is taken afterwards.
    MemberScanListener listener;
    ASSERT_EQ(plan.Scan().size(), 1u);
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    // Four outlines are drawn in the girder colour, two faces and two columns. Only the faces
    // count, and both are used.
    EXPECT_EQ(report->outlines, 2) << "the girder's faces";
    EXPECT_EQ(report->unusedOutlines, 0);
}

TEST(GirderScan, TheReportCountsMarksAndLinesAndSaysWhyEachUnusedMarkMadeNoGirder)
{
    ScanPlan plan;
    // G1 and G5 stand between one pair of faces; the marks are taken from the last drawn, so G5 names the
    // girder. G2 has no line within its range; G3 lies between the faces of a girder of the floor.
    plan.Line({0, 200}, {6000, 200});
    plan.Line({0, -200}, {6000, -200});
    plan.Mark(u"G1"_s, {2000, 0});
    plan.Mark(u"G5"_s, {4000, 0});
    plan.Mark(u"G2"_s, {3000, 5000});
    plan.Line({0, 10200}, {6000, 10200});
    plan.Line({0, 9800}, {6000, 9800});
    plan.Mark(u"G3"_s, {3000, 10000});
    // The floor's girder lies on the axis of the second pair of lines, so G3 is refused and that
    // pair stays unused.
    plan.site.AddMember(UcCurve({0, 10000}, {6000, 10000}));
    for (UcEnt& ent : plan.drawn)
        ent.UpdateExtents();
    GirderScanContext context;
    QoGirder pattern;
    NewGirders found;
    MemberScanListener listener;
    ASSERT_EQ(context.ScanEntities(plan.drawn, pattern, found, plan.site.GetFloor().GetMembers()), 1);
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    // The four marks split into G5, which made the girder, and the three that are listed as
    // unused.
    EXPECT_EQ(report->marks, 4);
    EXPECT_EQ(report->outlines, 4);
    EXPECT_EQ(report->made, 1);
    EXPECT_EQ(report->unusedOutlines, 2) << "the faces of the floor's girder";
    std::vector<std::pair<QString, ScanRefusal>> unused;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        unused.emplace_back(mark.text, mark.why);
    // The report keeps the order in which marks were tried, which starts from the last drawn here.
    // Sorting lets the comparison depend on marks and reasons alone.
    std::ranges::sort(unused);
    EXPECT_EQ(unused, (std::vector<std::pair<QString, ScanRefusal>>{{u"G1"_s, ScanRefusal::TakenByAnother},
                                                                     {u"G2"_s, ScanRefusal::NothingNear},
                                                                     {u"G3"_s, ScanRefusal::OnExistingMember}}));
}

TEST(GirderScan, SmallMarksAreTriedFirstInTheirDrawnOrderThenLargeOnesFromTheLastDrawn)
{
    // No lines: every mark is refused at its turn, and the report lists them in the order they were tried.
    ScanPlan plan;
    const std::vector<QString> drawn{u"B1"_s, u"G1"_s, u"B2"_s, u"G2"_s, u"C1"_s, u"B3"_s, u"G3"_s};
    // Marks stand 10000 apart.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        plan.Mark(drawn[i], {0, 10000.0 * static_cast<double>(i)});
    MemberScanListener listener;
    EXPECT_TRUE(plan.Scan().empty());
    const std::optional<MemberScanReport> report = listener.Take();
    ASSERT_TRUE(report);
    std::vector<QString> tried;
    for (const MemberScanReport::UnusedMark& mark : report->unusedMarks)
        tried.push_back(mark.text);
    // C1 is missing because it is no girder mark at all: it is neither tried nor reported as
    // unused. The B marks come in drawn order, then the G marks from the last back to the first.
    EXPECT_EQ(tried, (std::vector<QString>{u"B1"_s, u"B2"_s, u"B3"_s, u"G3"_s, u"G2"_s, u"G1"_s}));
}
