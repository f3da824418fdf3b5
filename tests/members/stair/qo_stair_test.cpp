#include "base/mixed_value.h"
#include "members/stair/stair_fixture.h"
#include "platform/strings.h"
#include "records/typed_reader.h"
#include "support/harness/paths.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// The level leg of a landing bar that laps runs forward: behind the start bar's hook, ahead of the end bar's.
void ExpectLappedLandingBarForward(const StairBar& bar)
{
    const bool start = bar.barKind == stair_bar_kind::kLandingStart;
    if (!start && bar.barKind != stair_bar_kind::kLandingEnd)
        return;
    const int n = bar.points.GetCount();
    ASSERT_GE(n, 2);
    EXPECT_LT(bar.points[start ? n - 2 : 0].x, bar.points[start ? n - 1 : 1].x);
}

struct StairMember : testing::Test {
    StairSite fixture;
    QoStair stair = StairSite::SampleStair();
};

TEST_F(StairMember, EqualRunsShareTheStoreyInEqualFlights)
{
    // 3000 / 170 gives 17, raised to 18 for two equal runs of 2400.
    EXPECT_EQ(stair.stepCount, (std::array{9, 9}));
    EXPECT_EQ(stair.landingLevel, 1500);
    EXPECT_NEAR(stair.GetRiserHeight(0), 166.67, 0.01);
    EXPECT_NEAR(stair.GetTreadLength(0), 300, 1e-9);
    EXPECT_EQ(stair.GetFlightWidth(1), 1300);
    EXPECT_EQ(stair.GetLandingDepth(0), 1400);
}

TEST_F(StairMember, UnequalRunsShareTheStoreyByTheirLengths)
{
    stair.SetFlightFaces(0, {1600, 0}, {1600, 1300}, {3600, 0}, {3600, 1300});
    stair.SetFlightFaces(1, {3600, 1500}, {3600, 2800}, {2600, 1500}, {2600, 2800});
    stair.DistributeSteps();
    EXPECT_EQ(stair.stepCount, (std::array{11, 6}));
    EXPECT_EQ(stair.landingLevel, 2000);
    stair.SetStairType(StairType::B);
    stair.stepCount[1] = 4;
    stair.DistributeSteps();
    EXPECT_EQ(stair.stepCount, (std::array{17, 4})) << "a one-flight stair keeps its second count";
    EXPECT_EQ(stair.landingLevel, 3000);
}

TEST_F(StairMember, TheQueriesStayInsideTheirArrays)
{
    EXPECT_EQ(stair.GetStepCount(-5), stair.stepCount[0]);
    EXPECT_EQ(stair.GetStepCount(7), stair.stepCount[1]);
    stair.stepCount[0] = 0;
    EXPECT_EQ(stair.GetRiserHeight(0), 0);
    stair.landingSteps[1].Add({1, 9, 100, 0, 0});
    EXPECT_FALSE(stair.GetLandingStepEdge(1, 0));
    EXPECT_FALSE(stair.GetLandingStepEdge(1, 1));
}

TEST_F(StairMember, TypeCFlightsAtRightAnglesAreTreatedAsAReturnStair)
{
    stair.SetStairType(StairType::C);
    EXPECT_EQ(stair.GetTypeKind(), StairTypeKind::ParallelFlights) << "flights turned by 180 degrees";
    stair.SetFlightFaces(1, {3600, 1500}, {4900, 1500}, {3600, 3900}, {4900, 3900});
    EXPECT_EQ(stair.GetTypeKind(), StairTypeKind::Return);
    EXPECT_TRUE(stair.IsAngledTypeC());
    EXPECT_EQ(GetPartWallPositions(stair, StairPart::Flight1).start, 2);
}

TEST_F(StairMember, AnOutlineWaitsForAType)
{
    stair.SetStairType(StairType::Unchosen);
    EXPECT_TRUE(stair.GetOutline().points.IsEmpty());
    stair.SetStairType(StairType::A);
    const PointList outline = stair.GetOutline().points;
    EXPECT_EQ(outline.GetCount(), 5) << "the stairwell's four corners";
}

TEST_F(StairMember, MultiEditingKeepsWhatDiffersAndOneStairTakesItsStepsEvenWhenNoneAreLeft)
{
    QoStair other = stair;
    other.landingLevel = 1200;
    stair.landingSteps[1].Add({1, 2, 166, 0, 0});
    QoStair buffer(false);
    stair.CopyToEditBuffer(buffer, true);
    other.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.landingLevel, kMixedValue);
    buffer.storeyHeight = 3200;
    stair.ApplyEditBuffer(buffer);
    other.ApplyEditBuffer(buffer);
    EXPECT_EQ(stair.landingLevel, 1500);
    EXPECT_EQ(other.landingLevel, 1200);
    EXPECT_EQ(other.storeyHeight, 3200);
    EXPECT_EQ(stair.landingSteps[1].GetCount(), 1) << "a selection leaves every stair's steps";

    QoStair single(false);
    stair.CopyToEditBuffer(single, true);
    single.landingSteps[1].RemoveAll();
    single.landings[1].InsertAt(1, {4300, 0});
    stair.ApplyEditBuffer(single);
    EXPECT_TRUE(stair.landingSteps[1].IsEmpty()) << "the steps deleted on the page";
    EXPECT_EQ(stair.landings[1].GetCount(), 6) << "with the outline they point into";
}

TEST_F(StairMember, ASlabWithoutATypeHasTheGivenThickness)
{
    EXPECT_EQ(stair.GetSlabThickness(), 150);
    stair.SetName(QStringLiteral("ST9"));
    EXPECT_EQ(stair.GetSlabThickness(), 150) << "without a type, the given one";
}

TEST_F(StairMember, AStoredFlightOfMoreThanAThousandStepsIsRefusedAsDamaged)
{
    const struct {
        std::array<int, 2> steps;
        bool read;
    } cases[] = {{{1000, 1000}, true}, {{1001, 9}, false}, {{9, 16777225}, false}};
    for (const auto& [steps, read] : cases) {
        SCOPED_TRACE(testing::Message() << steps[0] << " and " << steps[1] << " steps");
        stair.stepCount = steps;
        UcTypedBuffer out;
        stair.Write(out);
        TypedReader in(out);
        QoStair back(false);
        back.Read(in);
        EXPECT_EQ(in.IsOk(), read);
    }
}

// A damaged disk's floor whose stair climbs 16,777,225 steps in its second flight: the stair is left out and
// named, where laying out its flight took gigabytes, and the floor reads, refreshes and is written again.
TEST_F(StairMember, AFloorWhoseStairCountsMillionsOfStepsLeavesTheStairOut)
{
    FloorObject floor(&fixture.site.GetBuilding(), StairSite::kFloor);
    const FileResult result =
        floor.LoadFile(test::SourcePath(QStringLiteral("tests/members/stair/data/damaged-floor-steps.dbf")));
    ASSERT_TRUE(result.IsOk());
    const QString named = result.dropped.join(u", ");
    EXPECT_TRUE(result.dropped.contains(QStringLiteral("계단 ST1"))) << named.toStdString();
    for (int i = 0; i < floor.GetMemberCount(); ++i)
        EXPECT_NE(floor.GetMember(i)->GetKind(), MemberKind::Stair);
    (void)floor.RefreshRebarObjects();
    UcTypedBuffer written;
    floor.Write(written);
    EXPECT_GT(written.GetItemCount(), 0);
}

// A damaged disk's floor whose stair's first landing closes at x = -2.8e160: the stair and its rebar read,
// and the refresh lays no bars across that landing, where it cut the stair's solid at millions of bars.
TEST_F(StairMember, AFloorWhoseLandingReachesFarBeyondAnyBuildingRefreshesWithoutItsBars)
{
    FloorObject floor(&fixture.site.GetBuilding(), StairSite::kFloor);
    ASSERT_TRUE(
        floor.LoadFile(test::SourcePath(QStringLiteral("tests/members/stair/data/damaged-floor-landing.dbf")))
            .IsOk());
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    (void)floor.RefreshRebarObjects();
    const auto& rebar = dynamic_cast<const RbStair&>(*floor.GetRbObject(0));
    const auto& stair = dynamic_cast<const QoStair&>(*rebar.GetFirstMember());
    EXPECT_LT(stair.landings[0][4].x, -1e150) << "read as stored";
    UcTypedBuffer written;
    floor.Write(written);
    EXPECT_GT(written.GetItemCount(), 0);
}

// Damaged disks' floors whose stairs hold lengths near the limits of an int: a landing that runs farther than
// the largest int of millimetres, and a cover of -1,207,959,502. Each refreshes and is written again, and the
// two bars that lap over a landing each run forward from its hooked end, where the length of the one from
// the far wall overflowed an int, as did the cuts across the stair at twice the cover.
TEST_F(StairMember, AFloorWhoseStairHoldsLengthsNearTheLimitsOfAnIntRefreshes)
{
    for (const QString& name : {u"landing-run"_s, u"cover"_s}) {
        SCOPED_TRACE(name.toStdString());
        FloorObject floor(&fixture.site.GetBuilding(), StairSite::kFloor);
        const QString path = u"tests/members/stair/data/damaged-floor-%1.dbf"_s.arg(name);
        ASSERT_TRUE(floor.LoadFile(test::SourcePath(path)).IsOk());
        ASSERT_EQ(floor.GetRbObjectCount(), 1);
        (void)floor.RefreshRebarObjects();
        const auto& rebar = dynamic_cast<const RbStair&>(*floor.GetRbObject(0));
        for (const auto& layer : rebar.barGroups)
            for (const StairBarGroupList& groups : layer)
                for (int g = 0; g < groups.GetCount(); ++g)
                    for (const StairBar& bar : groups[g].bars)
                        ExpectLappedLandingBarForward(bar);
        UcTypedBuffer written;
        floor.Write(written);
        EXPECT_GT(written.GetItemCount(), 0);
    }
}

// A floor whose stair's first landing crosses itself, as a damaged disk may leave it: a cut through it runs
// back from its start, and the refresh lays the stair's bars and ends, where the walk under that landing went
// round the cut for ever.
TEST_F(StairMember, AFloorWhoseLandingCrossesItselfRefreshesAndEnds)
{
    FloorObject floor(&fixture.site.GetBuilding(), StairSite::kFloor);
    ASSERT_TRUE(floor
                    .LoadFile(test::SourcePath(
                        QStringLiteral("tests/members/stair/data/damaged-floor-crossed-landing.dbf")))
                    .IsOk());
    ASSERT_EQ(floor.GetRbObjectCount(), 1);
    (void)floor.RefreshRebarObjects();
    const auto& rebar = dynamic_cast<const RbStair&>(*floor.GetRbObject(0));
    int cut = 0;
    for (int section = 0; section < RbStair::kSectionCount; ++section)
        cut += rebar.barGroups[0][section].GetCount();
    EXPECT_GT(cut, 0) << "the stair's other parts keep their bars";
    UcTypedBuffer written;
    floor.Write(written);
    EXPECT_GT(written.GetItemCount(), 0);
}

// A floor that an older build saved with the slab plan's return stair turning right, ST1, whose landings it
// stored as the flights' end lines, and its mirror image ST2, turning left, stored whole. What ST1's landings
// were picked as is not stored, so it is named with the word to pick it again, and both stay as stored.
TEST_F(StairMember, AStoredReturnStairWhoseLandingsEncloseNothingIsNamedWhenItsFloorIsRead)
{
    fixture.AddStairType(QStringLiteral("ST2"));
    FloorObject floor(&fixture.site.GetBuilding(), StairSite::kFloor);
    const FileResult result = floor.LoadFile(
        test::SourcePath(QStringLiteral("tests/members/stair/data/older-right-turning-stair.dbf")));
    ASSERT_TRUE(result.IsOk());
    ASSERT_EQ(result.notices.size(), 1);
    EXPECT_TRUE(result.notices[0].startsWith(QStringLiteral("계단 ST1: ")))
        << result.notices[0].toStdString();
    EXPECT_TRUE(result.NeedsTelling());
    EXPECT_TRUE(DescribeFileResult(result).contains(QStringLiteral("다시 지정하십시오")));
    ASSERT_EQ(floor.GetMemberCount(), 2);
    const auto& right = dynamic_cast<const QoStair&>(*floor.GetMember(0));
    const auto& left = dynamic_cast<const QoStair&>(*floor.GetMember(1));
    ASSERT_EQ(right.landings[0].GetCount(), 5) << "read as stored";
    for (const UcPoint& p : right.landings[0])
        EXPECT_EQ(p.y, 0);
    EXPECT_TRUE(left.GetReadNotice().isEmpty());
    EXPECT_EQ(left.landings[1].GetCount(), 7);
}

TEST_F(StairMember, OnlyAReturnStairWithAPickedLandingThatEnclosesNothingIsNamed)
{
    EXPECT_TRUE(stair.GetReadNotice().isEmpty()) << "the sample stairwell";
    QoStair unpicked(false);
    EXPECT_TRUE(unpicked.GetReadNotice().isEmpty()) << "a stair made from its mark, not yet picked";
    stair.landings[1] = {{0, 0}, {1200, 0}, {2400, 0}, {0, 0}};
    EXPECT_FALSE(stair.GetReadNotice().isEmpty());
    stair.SetStairType(StairType::C);
    EXPECT_TRUE(stair.GetReadNotice().isEmpty()) << "a stair of two picked landings keeps what was picked";
}

} // namespace
} // namespace kestrane
