/*
 * Checks the joints that divide a girder into pour segments, and what each segment keeps of bars,
 * stirrups and spans. AddJoint keeps the joints ordered along the girder and stores the side as
 * the sign of the position: plus looks forwards, minus backwards. Segments are numbered from 0, so
 * one joint makes segments 0 and 1, and the clipping functions take that number. The later tests
 * set joints from lines drawn across the girder, check them against those lines, and list the
 * segments in a boundary.
 */
#include "members/girder/construction_joints.h"
#include "members/girder/joint_coupler_choice.h"
#include "members/girder/pour_lines.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct ConstructionJoints : testing::Test {
    TestGirders site;
    // Stations count from the outer face of the first support: the spans run from 600 to 6600 and
    // from 7200 to 15200, and the girder ends at 15800. Many numbers in the tests follow from
    // these.
    RbGirder& girder = site.AddGirder({.spans = {6000, 8000}, .support = 600});
    RbGirderSpanList& spans = girder.spans;

    std::vector<int> Positions() const
    {
        std::vector<int> positions;
        for (const RbGirderJoint& joint : spans.joints)
            positions.push_back(joint.position);
        return positions;
    }
};

TEST_F(ConstructionJoints, JointsStandMoreThanTheLeastDistanceApart)
{
    // The answer is an optional index, so 0 means success in first place and only an empty answer
    // is a refusal.
    ASSERT_EQ(AddJoint(spans, 3000, 0, 24), 0);
    EXPECT_FALSE(AddJoint(spans, 3500, 1, 24));
    // Exactly 1000 from the joint at 3000 is still too close; 4001 is accepted.
    EXPECT_FALSE(AddJoint(spans, 4000, 1, 24));
    EXPECT_EQ(AddJoint(spans, 4001, 0, 24), 1);
    // The joint goes in before the others, so its index is 0 and the later ones move up by one.
    EXPECT_EQ(AddJoint(spans, 1000, 1, 24), 0);
    // The first joint with no side looks forwards, later ones backwards.
    EXPECT_EQ(Positions(), (std::vector<int>{1000, 3000, -4001}));
    // The two outer ends of the girder cannot take a joint.
    EXPECT_FALSE(AddJoint(spans, 0, 1, 24));
    EXPECT_FALSE(AddJoint(spans, 15800, 1, 24));
}

TEST_F(ConstructionJoints, AJointOnASupportFaceStandsJustInsideTheSpan)
{
    // Both stations are faces of the second span, 7200 to 15200, and each joint is moved 2
    // inwards: to 7202 and to 15198.
    ASSERT_TRUE(AddJoint(spans, 7200, 1, 24));
    ASSERT_TRUE(AddJoint(spans, 15200, 1, 24));
    EXPECT_EQ(Positions(), (std::vector<int>{7202, 15198}));
    const RbGirderJoint& joint = spans.joints[0];
    // The lap is stored with a minus sign as the standard length, and GetLap returns the length
    // itself.
    EXPECT_EQ(joint.topLap,
              -site.GetSettings().GetBarTopLapLength(MemberKind::Girder, {kGradeSD400, 22}, 24));
    EXPECT_EQ(joint.GetLap(GirderBarKind::Top), -joint.topLap);
    EXPECT_EQ(joint.kind, 0);
    EXPECT_EQ(joint.couplerCode, 11);
}

TEST_F(ConstructionJoints, CouplerJointsHaveNoLaps)
{
    struct Case {
        JointCoupler mode;
        int side;
        int kind;
        int couplerCode;
    };
    const Case cases[] = {{JointCoupler::Overlaid, 1, 12, 11},  {JointCoupler::Coupler, 1, 12, 0},
                          {JointCoupler::Overlaid, -1, 21, 11}, {JointCoupler::Coupler, -1, 21, 0},
                          {JointCoupler::Welded, 1, 32, 0},     {JointCoupler::Welded, -1, 23, 0}};
    for (const Case& c : cases) {
        // Without this the next joint at 3000 would be refused, as it would stand on the one
        // before.
        RemoveAllJoints(spans);
        ASSERT_TRUE(AddJoint(spans, 3000, c.side, 24, c.mode));
        const RbGirderJoint& joint = spans.joints[0];
        // The two digits of the kind change places with the side: 12 becomes 21, and 32 becomes
        // 23.
        EXPECT_EQ(joint.kind, c.kind) << int(c.mode) << c.side;
        EXPECT_EQ(joint.couplerCode, c.couplerCode) << int(c.mode) << c.side;
        EXPECT_EQ(joint.topLap, 0);
    }
}

TEST_F(ConstructionJoints, ARunIsClippedToItsPourSegment)
{
    ASSERT_TRUE(AddJoint(spans, 3000, -1, 24));
    // With a lap of 900 the stretch from 2100 to 3000 belongs to the lap of this backward joint,
    // so a run starting at 2500 keeps its start in the second segment.
    spans.joints[0].topLap = -900;
    const ClippedRun before = ClipRunToSegment(girder, 0, 5000, GirderBarKind::Top, 0);
    EXPECT_EQ(before.result, RunClip::Clipped);
    EXPECT_EQ(before.start, 0);
    EXPECT_EQ(before.end, 3000);

    // After a backward joint the run begins at it, unless it starts within the lap before it.
    const ClippedRun after = ClipRunToSegment(girder, 0, 5000, GirderBarKind::Top, 1);
    EXPECT_EQ(after.start, 3000);
    EXPECT_EQ(after.end, 5000);
    const ClippedRun lapped = ClipRunToSegment(girder, 2500, 5000, GirderBarKind::Top, 1);
    EXPECT_EQ(lapped.start, 2500);

    // One joint makes two segments, so number 2 does not exist; the run comes back as it was
    // given.
    const ClippedRun none = ClipRunToSegment(girder, 0, 5000, GirderBarKind::Top, 2);
    EXPECT_EQ(none.result, RunClip::None);
    EXPECT_EQ(none.end, 5000);
}

TEST_F(ConstructionJoints, AForwardJointLetsTheBarsOfTheFirstPourLapOverIt)
{
    ASSERT_TRUE(AddJoint(spans, 3000, 1, 24));
    spans.joints[0].bottomLap = -800;
    // A run ending at 5000 goes past the lap, which reaches to 3800, and is cut at the joint. One
    // ending at 3500 stops within the lap and stays whole.
    const ClippedRun first = ClipRunToSegment(girder, 0, 5000, GirderBarKind::Bottom, 0);
    EXPECT_EQ(first.end, 3000);
    const ClippedRun within = ClipRunToSegment(girder, 0, 3500, GirderBarKind::Bottom, 0);
    EXPECT_EQ(within.end, 3500);
    // This run ends at 3700, inside the lap that the first pour already covers, so nothing is left
    // for the second; equal start and end mean an empty run.
    const ClippedRun second = ClipRunToSegment(girder, 0, 3700, GirderBarKind::Bottom, 1);
    EXPECT_EQ(second.start, second.end);
    const ClippedRun beyond = ClipRunToSegment(girder, 0, 9000, GirderBarKind::Bottom, 1);
    EXPECT_EQ(beyond.start, 3000);
}

TEST_F(ConstructionJoints, ShortAdditionalBarsStayWholeInOnePour)
{
    girder.cjSplitMinLength = 1000;
    ASSERT_TRUE(AddJoint(spans, 7500, 1, 24));
    spans.joints[0].topLap = -500;
    // From inside the support the joint is only 600 on: too short a piece to be split off.
    const ClippedRun early = ClipRunToSegment(girder, 6900, 9000, GirderBarKind::Top, 0);
    // The first pour takes the whole run up to 9000, beyond the joint at 7500, and still reports
    // Clipped. The later pour gets an empty run marked Unsplit, so the bar is not placed twice.
    EXPECT_EQ(early.result, RunClip::Clipped);
    EXPECT_EQ(early.end, 9000);
    const ClippedRun late = ClipRunToSegment(girder, 6900, 9000, GirderBarKind::Top, 1);
    EXPECT_EQ(late.result, RunClip::Unsplit);
    EXPECT_EQ(late.start, late.end);
    // Gives the unsplit bar to the later pour, so now the first one comes back empty.
    girder.cjSplitLaterPour = 1;
    const ClippedRun inFirst = ClipRunToSegment(girder, 6900, 9000, GirderBarKind::Top, 0);
    EXPECT_EQ(inFirst.result, RunClip::Unsplit);
    EXPECT_EQ(inFirst.start, inFirst.end);
}

TEST_F(ConstructionJoints, ASegmentSharesTheSpansItHolds)
{
    EXPECT_EQ(GetSpanShareInSegment(spans, 0, 0), 100);
    ASSERT_TRUE(AddJoint(spans, 3000, 1, 24));
    ASSERT_TRUE(AddJoint(spans, 4500, 1, 24));
    // The share is a percentage of the clear span, 600 to 6600. The joint at 3000 leaves 2400 of
    // 6000, or 40; the piece up to 4500 is 1500, or 25.
    EXPECT_EQ(GetSpanShareInSegment(spans, 0, 0), (3000 - 600) / 60.0);
    EXPECT_EQ(GetSpanShareInSegment(spans, 0, 1), 25);
    EXPECT_EQ(GetSpanShareInSegment(spans, 1, 1), 0);
    EXPECT_EQ(GetSpanShareInSegment(spans, 1, 2), 100);
}

TEST_F(ConstructionJoints, StirrupsOutsideTheSegmentAreDropped)
{
    ASSERT_TRUE(AddJoint(spans, 5000, 1, 24));
    UcPolySet pairs;
    // Each stirrup is two points, top and bottom, at one station. The joint at 5000 lies between
    // the second and the third, so two stirrups, four points, remain.
    pairs.AddPolyline(PointList{
        {1000, 0, 0}, {1000, -700, 0}, {4990, 0, 0}, {4990, -700, 0}, {5010, 0, 0}, {5010, -700, 0}});
    ClipToSegment(girder, {}, pairs, 0);
    EXPECT_EQ(pairs[0].GetCount(), 4);

    // With the rule of the top lap, the stirrups of the first pour reach over the lap.
    girder.cjStirrupLap = kCjStirrupsWithTopLap;
    // The lap of 500 extends the first pour to 5500: the stirrup at 5400 stays and the one at 5600
    // goes.
    spans.joints[0].topLap = -500;
    UcPolySet more;
    more.AddPolyline(PointList{{5400, 0, 0}, {5400, -700, 0}, {5600, 0, 0}, {5600, -700, 0}});
    ClipToSegment(girder, {}, more, 0);
    EXPECT_EQ(more[0].GetCount(), 2);
}

TEST_F(ConstructionJoints, TheCouplerChoiceMakesTheCode)
{
    JointCouplerChoice choice = JointCouplerChoice::FromCode(JointCoupler::None);
    EXPECT_FALSE(choice.IsOverlaidEnabled());
    // Switching the coupler on selects the overlaid form too; it can then be cleared by itself,
    // which gives the plain coupler code.
    choice.SetCoupler(true);
    EXPECT_EQ(choice.ToCode(), JointCoupler::Overlaid);
    choice.overlaid = false;
    EXPECT_EQ(choice.ToCode(), JointCoupler::Coupler);
    choice.SetCoupler(false);
    EXPECT_EQ(choice.ToCode(), JointCoupler::None);
    EXPECT_FALSE(choice.IsOverlaidEnabled());
    EXPECT_TRUE(JointCouplerChoice::FromCode(JointCoupler::Overlaid).overlaid);
}

// Builds on the fixture above, so the same girder and stations apply; it lies along the x axis,
// where x equals the station.
struct PourLines : ConstructionJoints {
    /// A line across the girder at that station, from its right side to its left.
    static UcCurve Across(double station) { return UcCurve({station, -1000, 0}, {station, 1000, 0}); }
};

TEST_F(PourLines, JointsAreSetWhereTheLinesCrossAndPointToTheirSide)
{
    // The line further along comes first. Joints are put in order of station, and each direction
    // stays with its line: 10000 gets plus, 3000 gets minus.
    const std::vector<UcCurve> lines{Across(10000), Across(3000)};
    const std::vector<int> directions{1, -1};
    ASSERT_TRUE(ApplyConstructionJoints(girder, lines, directions, JointCoupler::None));
    // Going up the line, its right side lies towards the girder's end.
    EXPECT_EQ(Positions(), (std::vector<int>{-3000, 10000}));
    EXPECT_TRUE(CheckConstructionJoints(girder, lines, directions));
    const std::vector<int> flipped{-1, -1};
    EXPECT_FALSE(CheckConstructionJoints(girder, lines, flipped));
    // An offset of 5 is already enough for the joint to stop matching its line.
    spans.joints[1].position = 10005;
    EXPECT_FALSE(CheckConstructionJoints(girder, lines, directions));
}

TEST_F(PourLines, UnusableCrossingsKeepTheJointsButNoCrossingLosesThem)
{
    ASSERT_TRUE(AddJoint(spans, 5000, 1, 24));
    const std::vector<UcCurve> four{Across(2000), Across(4000), Across(9000), Across(12000)};
    const std::vector<int> directions(4, 1);
    // Four crossings are turned down as a whole and the old joint stays. The check then accepts
    // the girder, although its joint at 5000 is on none of these lines.
    EXPECT_FALSE(ApplyConstructionJoints(girder, four, directions, JointCoupler::None));
    EXPECT_EQ(Positions(), (std::vector<int>{5000}));
    EXPECT_TRUE(CheckConstructionJoints(girder, four, directions));

    const std::vector<UcCurve> one{Across(2000)};
    // A line without a direction is refused in the same way, without touching the joint.
    EXPECT_FALSE(ApplyConstructionJoints(girder, one, std::vector<int>{}, JointCoupler::None));
    EXPECT_EQ(Positions(), (std::vector<int>{5000}));

    // This line runs beside the girder and never crosses it. The call fails here as well, but it
    // clears the joints, so its result alone does not tell whether the old ones are still there.
    const std::vector<UcCurve> missing{UcCurve({0, 3000, 0}, {9000, 3000, 0})};
    EXPECT_FALSE(ApplyConstructionJoints(girder, missing, std::vector<int>{1}, JointCoupler::None));
    EXPECT_TRUE(spans.joints.IsEmpty());
    EXPECT_TRUE(CheckConstructionJoints(girder, missing, std::vector<int>{1}));
}

TEST_F(PourLines, ALineThroughAnEndOfTheAxisCountsForNothing)
{
    // The line passes through x = 600, where the first span begins; a crossing at that point sets
    // no joint.
    const std::vector<UcCurve> lines{UcCurve({600, -1000, 0}, {600, 1000, 0})};
    EXPECT_FALSE(ApplyConstructionJoints(girder, lines, std::vector<int>{1}, JointCoupler::None));
}

TEST_F(PourLines, ABoundaryListsThePourSegmentsInsideIt)
{
    ASSERT_TRUE(AddJoint(spans, 4000, 1, 24));
    ASSERT_TRUE(AddJoint(spans, 9000, 1, 24));
    // The points do not return to their start, so this is no closed boundary, and the answer
    // stands for all segments.
    const PointList open{{8000, -500, 0}, {16000, -500, 0}, {16000, 500, 0}};
    EXPECT_EQ(GetJointsInBoundary(girder, open), (UcArrayTemplate<int>{kAllPourSegments}));
    const PointList afterLast{
        {9050, -500, 0}, {16000, -500, 0}, {16000, 500, 0}, {9050, 500, 0}, {9050, -500, 0}};
    EXPECT_EQ(GetJointsInBoundary(girder, afterLast), (UcArrayTemplate<int>{2}));
    // Segment 1 runs from 4000 to 9000. The boundary covers just 5000 to 8950 of it, which is
    // enough for it to be listed.
    const PointList middle{{5000, -500, 0}, {8950, -500, 0}, {8950, 500, 0}, {5000, 500, 0}, {5000, -500, 0}};
    EXPECT_EQ(GetJointsInBoundary(girder, middle), (UcArrayTemplate<int>{1}));
}

} // namespace
} // namespace kestrane
