#include "members/footing/footing_fixture.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct StripLines : testing::Test {
    FootingSite fixture;

    /// A strip footing W1 whose centre line runs through the points, bulges in z, 600 wide.
    static QoLNF MakeStrip(const PointList& centre)
    {
        QoLNF strip;
        strip.SetName(u"W1"_s);
        PointList points = centre;
        const BulgeList bulges = SplitBulgesFromZ(points);
        const UcCurve line = UcCurve::Polyline(points, bulges);
        UcCurve first = line;
        UcCurve second = line;
        first.Offset(-300);
        second.Offset(300);
        strip.faces.SetFaces(first, second);
        return strip;
    }
};

TEST_F(StripLines, StraightSegmentsAreRunsOfTheirOwnWithMitredDoubleLines)
{
    const QoLNF strip = MakeStrip({{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {8000, 3000, 0}});
    EXPECT_EQ(strip.GetCentreRuns().GetCount(), 3);
    const UcDblLineArray lines = strip.GetSegmentDblLines(true);
    ASSERT_EQ(lines.size(), 3u);
    // The inner face keeps the mitre of the corner; the outer end moves square to it.
    EXPECT_TRUE(IsSamePoint(lines[0].second.end, {3700, 300, 0}));
    EXPECT_TRUE(IsSamePoint(lines[0].first.end, {3700, -300, 0})) << lines[0].first.end.x;
    EXPECT_TRUE(IsSamePoint(lines[1].second.start, {3700, 300, 0}));
    EXPECT_TRUE(IsSamePoint(lines[1].first.start, {4300, 300, 0}));
    // Without moving the outlier, the inner face runs on to the outer's end.
    const UcDblLineArray reaching = strip.GetSegmentDblLines(false);
    EXPECT_TRUE(IsSamePoint(reaching[0].first.end, {4300, -300, 0}));
    EXPECT_TRUE(IsSamePoint(reaching[0].second.end, {4300, 300, 0}));
    for (const UcDblLine& line : lines)
        EXPECT_NEAR(line.GetWidth(), 600, 1e-6);
}

TEST_F(StripLines, AnArcStaysWithTheSegmentBeforeIt)
{
    // Straight, a half circle of radius 1000, straight again.
    const QoLNF strip = MakeStrip({{0, 0, 0}, {2000, 0, 1}, {2000, 2000, 0}, {0, 2000, 0}});
    const UcPolySet runs = strip.GetCentreRuns();
    ASSERT_EQ(runs.GetCount(), 2);
    EXPECT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[1].size(), 2u);

    const UcDblLineArray lines = strip.GetSegmentDblLines(false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].HasArcFaces() || lines[1].first.IsPolyline());
    // The straight segment after the arc starts square on the shared vertex.
    EXPECT_TRUE(IsSamePoint(lines[2].first.start, {2000, 2300, 0})) << lines[2].first.start.y;
    EXPECT_TRUE(IsSamePoint(lines[2].second.start, {2000, 1700, 0}));
}

TEST_F(StripLines, WithoutATypeTheDoubleLinesHaveNoWidth)
{
    QoLNF strip = MakeStrip({{0, 0, 0}, {4000, 0, 0}});
    strip.SetName(u"W9"_s);
    const UcDblLineArray lines = strip.GetSegmentDblLines(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].GetWidth(), 0, 1e-9);
}

TEST_F(StripLines, TheFacesMoveInwardForTheChairLines)
{
    const QoLNF strip = MakeStrip({{0, 0, 0}, {6000, 0, 0}});
    const auto [first, second] = strip.GetFacePoints(-200);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[0].y, -100, 1e-9);
    EXPECT_NEAR(second[0].y, 100, 1e-9);
}

TEST_F(StripLines, APathAcrossAnIsolatedFootingMeetsItsOutlineTwice)
{
    QoISO footing;
    footing.SetFromPolygon(FootingSite::Box(0, 0, 1500, 2000));
    PointList crossings{{-7, -7, 0}};
    footing.IntersectPath({-1000, 1000, 0}, {3000, 1000, 0}, 0, crossings);
    ASSERT_EQ(crossings.size(), 3u) << "appended to what the list held";
    EXPECT_TRUE(IsSamePoint(crossings[1], {0, 1000, 0}) || IsSamePoint(crossings[1], {1500, 1000, 0}));
    PointList arcCrossings;
    // The upper half circle about (750, 1000) of radius 1200 leaves by the top between the sides.
    footing.IntersectPath({-450, 1000, 0}, {1950, 1000, 0}, -1, arcCrossings);
    EXPECT_EQ(arcCrossings.size(), 4u);
}

} // namespace
} // namespace kestrane
