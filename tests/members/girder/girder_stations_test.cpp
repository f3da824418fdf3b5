/*
 * Checks how places in the drawing become stations, which are lengths along the girder's axis, and
 * how spans, crossing members and bar shapes are measured. Nearly every expected number follows
 * from the fixture's girder: 600 support, 6000 clear, 600 support, 8000 clear, 600 support. Its
 * spans therefore start at 600 and 7200 and it ends at 15800. The fixture is built anew for each
 * test, so a joint added in one does not reach the next.
 */
#include "members/girder/construction_joints.h"
#include "members/girder/girder_stations.h"
#include "members/girder/span_builder.h"
#include "platform/strings.h"
#include "rebar/rebar.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct GirderStations : testing::Test {
    TestGirders site;
    // Members are initialized in declaration order, so site must stand before girder and girder
    // before spans.
    RbGirder& girder = site.AddGirder({.spans = {6000, 8000}, .support = 600});
    RbGirderSpanList& spans = girder.spans;

    // Keeps only the station of each crossing; without a span, stations count from the girder's
    // start.
    std::vector<double> Stations(PointSpan points, std::optional<int> span = {})
    {
        std::vector<double> stations;
        for (const AxisCrossing& crossing : GetCrossingStations(spans, points, span))
            stations.push_back(crossing.station);
        return stations;
    }
};

TEST_F(GirderStations, SummedLengthsTruncateEachPiece)
{
    UcDblLineArray lines;
    lines.AddFromPoints({0, 200, 0}, {3000.4, 200, 0}, {0, -200, 0}, {3000.4, -200, 0});
    // A piece a hair short of 3000 still counts as 3000, while 3000.4 loses its fraction, so the
    // sum is 6000 and not 5999. Index 1 below leaves only this second line.
    lines.AddFromPoints({0, 200, 0}, {2999.9999995, 200, 0}, {0, -200, 0}, {2999.9999995, -200, 0});
    EXPECT_EQ(SumDblLineLengths(lines, 0, true), 6000);
    EXPECT_NEAR(SumDblLineLengths(lines, 1, false), 3000, 1e-6);
}

TEST_F(GirderStations, PickedLinesCrossTheGirderAtStations)
{
    const PointList across{{4000, -1000, 0}, {4000, 1000, 0}};
    EXPECT_EQ(Stations(across), (std::vector<double>{4000}));
    // The three legs meet the axis at 4000, 4005 and 6505; the middle one, only 5 from the first,
    // gives no station of its own.
    const PointList zigzag{{4000, -1000, 0}, {4000, 1000, 0}, {4010, -1000, 0}, {9000, 1000, 0}};
    EXPECT_EQ(Stations(zigzag), (std::vector<double>{4000, 9000 - 4990 / 2.0}));
    // Within a span, stations count from its start.
    EXPECT_EQ(Stations(PointList{{9000, -1000, 0}, {9000, 1000, 0}}, 1), (std::vector<double>{9000 - 7200}));

    // A line picked 20 beyond a joint takes the joint's station, 5000 in place of 5020.
    ASSERT_TRUE(AddJoint(spans, 5000, 1, 24));
    EXPECT_EQ(Stations(PointList{{5020, -1000, 0}, {5020, 1000, 0}}), (std::vector<double>{5000}));
}

TEST_F(GirderStations, APointInASupportIsMeasuredFromTheSpanBefore)
{
    // 6900 lies in the middle support, which runs from 6600 to 7200. A single point has no line to
    // cross the axis, so its place along the girder counts and its offset of 150 below does not.
    EXPECT_EQ(Stations(PointList{{6900, 0, 0}}), (std::vector<double>{6900}));
    EXPECT_EQ(Stations(PointList{{3000, 150, 0}}), (std::vector<double>{3000}));
}

TEST_F(GirderStations, CrossLinesStandAcrossTheGirder)
{
    const std::optional<UcCurve> inSpan = GetCrossLineAt(spans, 3000);
    ASSERT_TRUE(inSpan);
    EXPECT_NEAR(inSpan->start.x, 3000, 1e-9);
    EXPECT_NEAR(inSpan->start.y, 200, 1e-9);
    EXPECT_NEAR(inSpan->end.y, -200, 1e-9);
    const std::optional<UcCurve> atEnd = GetCrossLineAt(spans, kGirderEndStation);
    ASSERT_TRUE(atEnd);
    EXPECT_NEAR(atEnd->start.x, 15800, 1e-9);
    EXPECT_NEAR(GetPointAt(spans, 100)->x, 100, 1e-9);
    EXPECT_NEAR(GetPointAt(spans, 6900)->x, 6900, 1e-9);
    // 16000 is past the end at 15800, so there is no line to give.
    EXPECT_FALSE(GetCrossLineAt(spans, 16000));
    EXPECT_EQ(GetMemberStartStations(spans), (UcArrayTemplate<double>{600, 7200}));
}

TEST_F(GirderStations, AppendedSpansTakeTheSupportBefore)
{
    RbGirderSpanList list;
    QoGirder* member = girder.GetMember(0);
    list.AppendSpan(*member, {600, 6000, 450}, 0);
    // A left support of -1 means not given: the span takes the 450 that the span before has on its
    // right.
    RbGirderSpan& next = list.AppendSpan(*member, {-1, 6000, 600}, 0);
    EXPECT_EQ(next.GetLengths().leftSupport, 450);
}

TEST_F(GirderStations, CrossingGirdersAreFoundWhereTheyMeetASpan)
{
    site.AddType(u"B1"_s).SetSize(300, 600, 0);
    QoGirder* across = site.AddMember(UcCurve({3000, -3000, 0}, {3000, 3000, 0}), u"B1"_s, -50);
    QoGirder* beside = site.AddMember(UcCurve({0, 5000, 0}, {8000, 5000, 0}), u"B1"_s);
    const MemberList members = site.GetFloor().GetMembers();
    girder.crossStirrupDeduct = 1;
    FindCrossingGirders(girder, members);
    ASSERT_EQ(girder.spans[0].crossings.GetCount(), 1);
    // The position counts from the clear start of the span, 3000 - 600 = 2400, followed by the
    // level, width and height of the crossing member. The one at y = 5000 runs alongside and is
    // not found.
    EXPECT_EQ(girder.spans[0].crossings[0], (RbGirderCrossing{2400, -50, 300, 600}));
    EXPECT_TRUE(girder.spans[1].crossings.IsEmpty());
    (void)across;
    (void)beside;
}

TEST_F(GirderStations, TheStirrupItemsOfASpanComeFromItsType)
{
    UcArrayTemplate<UcRebar> items;
    EXPECT_EQ(girder.GetSpanBarItems(0, 0, items), 2);
    EXPECT_EQ(items[0].barSize.diameter, 10);
    EXPECT_EQ(girder.GetSpanBarItems(5, 0, items), 0);

    UcRebar tie;
    tie.shapeCode = 2306;
    // The middle length is negative, and the extra 10 adds to its size: 320 becomes 330, not 310.
    tie.segments = {100, -320, 100};
    AddYlBarExtra(tie);
    EXPECT_EQ(tie.GetSegment(2), 330);
    UcRebar straight;
    // A shape without lengths is first filled up to its second segment, which then holds just the
    // extra.
    straight.shapeCode = 2305;
    AddYlBarExtra(straight);
    EXPECT_EQ(straight.segments, (UcArrayTemplate<int>{0, 10}));
    UcRebar other;
    other.shapeCode = 2101;
    AddYlBarExtra(other);
    EXPECT_TRUE(other.segments.IsEmpty());
}

} // namespace
} // namespace kestrane
