/*
 * Checks the drawing of single bars: marks along a bar, bent legs, rounded corners, cranks,
 * joints, end symbols and hooks. Some calls return new points and others change the passed list in
 * place, so several tests carry one list from step to step. There the order of calls matters, and
 * a refused call has to leave the list fit for the next one.
 */
#include "geometry/bar_hooks.h"
#include "geometry/bar_marks.h"
#include "geometry/bar_shaping.h"
#include "geometry/bar_symbols.h"
#include "geometry/outlines.h"
#include "geometry/polyline.h"
#include "geometry/tube_path.h"
#include "near_points.h"

namespace kestrane {
namespace {

using Offsets = UcArrayTemplate<double>;

TEST(BarMarks, PutTheRemainderWhereAsked)
{
    // Seven marks leave six gaps. Four of them get the full 200, and the other 300 is shared as
    // 150 at either end. With one or both flags set, five gaps are full and the single remainder
    // of 100 goes to the start or to the end.
    EXPECT_EQ(GetMarkOffsets(1100, 7, {200}, true), (Offsets{0, 150, 350, 550, 750, 950, 1100}));
    EXPECT_EQ(GetMarkOffsets(1100, 7, {200, true, true}, true), (Offsets{0, 200, 400, 600, 800, 1000, 1100}));
    EXPECT_EQ(GetMarkOffsets(1100, 7, {200, true}, true), (Offsets{0, 100, 300, 500, 700, 900, 1100}));
    // Three full gaps of 200 leave 500, so 250 at either end, and the last 250 is halved again by
    // the mark at 975.
    EXPECT_EQ(GetMarkOffsets(1100, 6, {200}, true), (Offsets{0, 250, 450, 650, 850, 975, 1100}));
    EXPECT_EQ(GetSegmentMarkPoints({0, 0}, {1100, 0}, 6, {200}, true).GetCount(), 6);
    // Pairs divide a gap into thirds: 0 to 300 gives 100 and 200. The remainder from 600 to 650
    // gets one mark in its middle.
    EXPECT_EQ(GetMarkOffsets(650, 4, {300, false, true, MarkMode::GapPair}, true),
              (Offsets{100, 200, 400, 500, 625}));
    EXPECT_EQ(GetMarkOffsets(600, 3, {200, false, false, MarkMode::GapMiddle}, true), (Offsets{150, 450}));
    EXPECT_EQ(GetMarkOffsets(600, 1, {200}, false), (Offsets{300.0}));
    EXPECT_EQ(GetSegmentDivision({0, 0}, {1000, 0}, 300, {}), (Offsets{0, 300, 600, 900, 1000}));
    EXPECT_EQ(GetSegmentDivision({0, 0}, {1000, 0}, {}, 3), (Offsets{0, 500, 1000}));
}

TEST(BarMarks, MarkEachBarAndGapOfAPathOnce)
{
    // Each side of 1000 holds five gaps of 200. Four sides give 20 marks only if a corner shared
    // by two sides counts once.
    const PointList square = MakeRectPolygon({0, 0}, {1000, 1000});
    EXPECT_EQ(GetPolylineMarks(square, {}, {200}).GetCount(), 20);
    EXPECT_EQ(GetPolylineMarks(square, {}, {200, false, false, MarkMode::GapMiddle}).GetCount(), 20);
    // The half circle is 314 long, which makes two gaps of 157, so the middle mark sits at the top
    // of the arc.
    EXPECT_TRUE(AreNear(GetBarMarks(UcCurve::Arc({-100, 0}, {100, 0}, -1), 0, {200}),
                        {{100, 0}, {0, 100}, {-100, 0}}));
}

TEST(BarShaping, BendsLegsAndRoundsCornersOnEitherSide)
{
    // Turning the bar to the left and to the right catches a lost sign in bulges and leg
    // directions.
    for (const double side : {1, -1}) {
        PointList bar{{0, 0}, {1000, 0}, {1000, 400 * side}};
        const auto [points, bulges] = FilletCorners(bar, 100);
        EXPECT_TRUE(AreNear(points, {{0, 0}, {900, 0}, {1000, 100 * side}, {1000, 400 * side}}));
        // A bulge is the tangent of a quarter of the arc's angle, here 90 degrees, and is positive
        // for a left turn.
        EXPECT_NEAR(bulges[1], side * std::tan(kPi / 8), 1e-9);

        const PointList path = RoundTubePath(bar, 10, 100);
        ASSERT_EQ(path.GetCount(), 19);
        EXPECT_NEAR(GetDistance(path[8], {900, 100 * side}), 100, 1e-9);

        // The leg is measured from the corner at 1000, 0 and leans back over the bar: 150 times
        // cos 45 degrees is 106.066, so x is 1000 - 106.066.
        BendEndLeg(bar, CurveEnd::End, 150, LegAngle::Diagonal);
        EXPECT_TRUE(IsAt(bar.GetLast(), {893.934, 106.066 * side}));
    }
    const auto [points, bulges] = FilletCorners(MakeRectPolygon({0, 0}, {1000, 1000}), 100);
    // Four sides of 1000 each lose 100 at both ends, which leaves 3200, and four quarter circles
    // of radius 100 add 200 pi. The corner where the outline closes is rounded too.
    EXPECT_NEAR(GetPolylineLength(points, bulges), 3200 + 200 * kPi, 1e-6);
}

TEST(BarShaping, CranksBackOntoTheLine)
{
    PointList bar{{0, 0}, {500, 0}, {1000, 0}};
    BulgeList bulges;
    // The point lies 300 off the bar, so nothing may be cranked, and the next call still expects
    // the bar as it was.
    EXPECT_FALSE(MakeCrank({700, 300}, 50, bar, bulges));
    ASSERT_TRUE(MakeCrank({700, 0}, 50, bar, bulges));
    EXPECT_TRUE(AreNear(bar, {{0, -50}, {500, -50}, {700, -50}, {750, 0}, {1000, 0}}));

    bar = {{1000, 0}, {-1000, 0}};
    bulges = {1.0, 0.0};
    ASSERT_TRUE(MakeCrank({0, 1000}, 50, bar, bulges));
    // The part before the crank moves out to radius 1050. It returns to the old arc 50 further on,
    // which is 50 / 1000 = 0.05 radians past the top, and the last bulge covers the angle that is
    // left.
    EXPECT_TRUE(AreNear(bar, {{1050, 0}, {0, 1050}, GetPolarPoint({}, kHalfPi + 0.05, 1000), {-1000, 0}}));
    EXPECT_NEAR(bulges[2], std::tan((kHalfPi - 0.05) / 4), 1e-9);
}

TEST(BarShaping, AlignsTheJointOfTwoBarsSquare)
{
    // The second bar begins beside the end of the first, a little back.
    PointList joined{{0, 0}, {5000, 0}, {4900, 30}, {8000, 30}};
    AlignJoinPoint(joined, 1);
    EXPECT_TRUE(AreNear(joined, {{0, 0}, {5000, 0}, {5000, 30}, {8000, 30}}));
    // Only one point follows index 2, while a joint needs the start and the next point of the
    // second bar.
    EXPECT_THROW(AlignJoinPoint(joined, 2), UcException);
}

TEST(BarSymbols, FollowTheEndCode)
{
    const PointList bar{{0, 0}, {1000, 0}};
    // Works on a copy, so each code starts from the plain bar.
    const auto coded = [&](int code) {
        PointList points = bar;
        AddEndSymbols(points, code);
        return points;
    };
    EXPECT_TRUE(AreNear(coded(30), {{0, 0}, {0, 25}, {-100, 25}, {-100, -25}, {0, -25}, {0, 0}, {1000, 0}}));
    EXPECT_EQ(coded(9), bar);
    EXPECT_EQ(coded(12).GetCount(), 25 + 16);
    EXPECT_TRUE(IsAt(coded(4).GetLast(), {900, 0}));
    EXPECT_TRUE(IsAt(coded(-99)[2], {-30, 15}));
    EXPECT_TRUE(AreNear(GetMarkBox(bar, 100), {{-125, -50}, {125, -50}, {125, 50}, {-125, 50}}));
    EXPECT_EQ(GetDot(PointList{{0, 0, 1}, {30, 0, 1}, {0, 0}}).value().diameter, 30);
}

TEST(BarHooks, CurlRoundAPointOfTheBar)
{
    PointList bar{{0, 0}, {1000, 0}};
    // The leg of 200 runs at a distance of 20 from the bar and turns round the point 200, 0 in
    // steps of 30 degrees. The old start of the bar is gone afterwards.
    AddStartHook(bar, 200, 20, true);
    EXPECT_TRUE(
        AreNear(bar, {{0, 20}, {0, 20}, {200, 20}, {210, 17.3205}, {217.3205, 10}, {220, 0}, {1000, 0}}));

    const PointList lapped{{-500, 0}, {300, 0}, {300, 0}};
    PointList hook{{0, 0}, {0, 0}, {1000, 0}, {1000, 100}};
    ASSERT_TRUE(AttachEndHook(lapped, hook, 20));
    EXPECT_TRUE(IsAt(hook[2], {300, -20}));
    EXPECT_EQ(hook.GetCount(), 8);
    // The hook now has its new shape, and a second attempt on it must be refused.
    EXPECT_FALSE(AttachEndHook(lapped, hook, 20));
}

} // namespace
} // namespace kestrane
