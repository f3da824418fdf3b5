/*
 * Checks UcCurve as a line, an arc and a polyline: how its kind follows from its vertices, how it
 * is built, measured, extended, trimmed and crossed, and how JoinCurve bridges the gap between two
 * curves. The tests start from a few simple shapes whose lengths and crossings can be worked out
 * by hand. Since most changes work in place, tests that need the earlier state take a copy first.
 */
#include "geometry/curve.h"

#include "geometry/curve_join.h"
#include "geometry/polyline_search.h"
#include "near_points.h"

namespace kestrane {
namespace {

// The bulge of a quarter circle: the tangent of a quarter of its sweep, 90 / 4 = 22.5 degrees,
// about 0.414.
const double kQuarter = std::tan(kPi / 8);

// Runs counter-clockwise about the origin with radius 1000, since its bulge is positive.
UcCurve QuarterArc()
{
    return UcCurve::Arc({1000, 0}, {0, 1000}, kQuarter);
}

UcCurve Elbow()
{
    return UcCurve::Polyline(PointList{{0, 0}, {1000, 0}, {1000, 1000}});
}

UcCurve Segment(const UcPoint& start, const UcPoint& end, double bulge)
{
    return UcCurve::Polyline(PointList{start, end}, BulgeList{bulge});
}

TEST(Curve, KindFollowsFromTheVertices)
{
    UcCurve arc = QuarterArc();
    arc.Reverse();
    arc.Rotate({5, 5}, 1);
    arc.Move({7, 8, 9});
    arc.Offset(100);
    // Reversing turns the sign of the bulge. The arc then runs clockwise with its outside on the
    // left, so the offset of 100 enlarges the radius from 1000 to 1100.
    EXPECT_EQ(arc.GetBulge(), -kQuarter);
    EXPECT_NEAR(arc.GetRadius(), 1100, 1e-6);
    // Vertices can be changed directly, and the kind answers to them: with one end shifted the
    // curve no longer counts as an arc.
    arc.vertices[1].x += 1.5;
    EXPECT_TRUE(arc.IsPolyline());
    EXPECT_TRUE(Segment({0, 0}, {10, 0}, 0).IsLine());
    EXPECT_TRUE(Segment({0, 0}, {10, 0}, 1).IsPolyline());

    const UcCurve chord({0, 1000}, {1000, 0});
    // The comparison depends on which curve is asked: the chord accepts the arc with the same
    // ends, though they run the other way, but the arc does not accept the chord.
    EXPECT_TRUE(chord.IsSameCurve(QuarterArc(), 0.1));
    EXPECT_FALSE(QuarterArc().IsSameCurve(chord, 0.1));
}

TEST(Curve, MakesTheArcThroughThreePointsOrAboutACentre)
{
    UcCurve arc;
    // The middle lies on the arc that runs counter-clockwise from the start: it starts there.
    ASSERT_TRUE(arc.SetArc3P({1000, 0}, {0, 1000}, {-1000, 0}));
    EXPECT_TRUE(arc.IsArc());
    EXPECT_TRUE(IsAt(arc.start, {1000, 0}));
    EXPECT_TRUE(IsAt(arc.GetCenter(), {0, 0}));
    EXPECT_NEAR(arc.GetBulge(), 1, 1e-9);
    // Otherwise it runs from the end.
    ASSERT_TRUE(arc.SetArc3P({1000, 0}, {0, -1000}, {-1000, 0}));
    EXPECT_TRUE(IsAt(arc.start, {-1000, 0}));
    EXPECT_TRUE(IsAt(arc.GetMidPoint(), {0, -1000}));

    const UcCurve before = arc;
    // Three points in a line and an arc whose start equals its end are both refused, and the arc
    // keeps its former ends.
    EXPECT_FALSE(arc.SetArc3P({0, 0}, {500, 0}, {1000, 0}));
    EXPECT_FALSE(arc.SetArcByCenter({1000, 0}, {1000, 0}, {0, 0}));
    EXPECT_TRUE(IsAt(arc.start, before.start));
    EXPECT_TRUE(IsAt(arc.end, before.end));

    ASSERT_TRUE(arc.SetArcByCenter({1000, 0}, {0, 1000}, {0, 0}));
    EXPECT_TRUE(IsAt(arc.GetMidPoint(), {1000 * std::sqrt(0.5), 1000 * std::sqrt(0.5)}));
}

TEST(Curve, MeasuresAlongItselfAndBeyond)
{
    // A negative length from the start runs back along the first segment's line. Counted from the
    // end, a positive length goes beyond the curve and a negative one back into it.
    EXPECT_TRUE(IsAt(Elbow().GetPointAtLength(-50), {-50, 0}));
    EXPECT_TRUE(IsAt(Elbow().GetPointAtLength(50, CurveEnd::End), {1000, 1050}));
    EXPECT_TRUE(IsAt(Elbow().GetPointAtLength(-50, CurveEnd::End), {1000, 950}));
    EXPECT_TRUE(IsAt(Elbow().GetClosestPoint({900, 400}), {1000, 400}));
    // The closest point may lie on the rest of the circle: (-1000, 0) is outside the quarter that
    // is drawn.
    EXPECT_TRUE(IsAt(QuarterArc().GetClosestPoint({-5, 0}), {-1000, 0}));
    EXPECT_NEAR(QuarterArc().GetDistanceAlong({1, 1}), 250 * kPi, 1e-6);
    EXPECT_NEAR(QuarterArc().GetEndAngle(CurveEnd::Start), 3 * kHalfPi, 1e-9);
    EXPECT_NEAR(QuarterArc().GetEndAngle(CurveEnd::End), kPi, 1e-9);
    EXPECT_EQ(Elbow().GetEndAngle(CurveEnd::End), 3 * kHalfPi);
    // The band takes in points abreast of the arc however far from it, while IsPointOnCurve wants
    // them within the tolerance.
    EXPECT_TRUE(QuarterArc().IsPointInBand({50, 50}, 1));
    EXPECT_FALSE(QuarterArc().IsPointOnCurve({50, 50}, 1));
}

TEST(Curve, ExtendsAndShortensEveryKind)
{
    UcCurve elbow = Elbow();
    elbow.Extend(200, -300);
    EXPECT_TRUE(AreNear(elbow.vertices, {{-200, 0}, {1000, 0}, {1000, 700}}));
    // The first segment is now 1200 long, so shortening by 1300 uses it up and takes 100 from the
    // next one.
    elbow.Extend(-1300, 0);
    EXPECT_TRUE(AreNear(elbow.vertices, {{1000, 100}, {1000, 700}}));

    // A chord of the radius is a sixth of the circle.
    UcCurve arc = QuarterArc();
    arc.Extend(1000, 1000);
    // Lengthening counts in chords, so 60 degrees at each end turn 90 into 210. Shortening, below,
    // counts along the arc and takes off exactly 300.
    EXPECT_NEAR(arc.GetLength(), 1000 * 210 * kDegree, 1e-6);
    arc.Reverse();
    arc.Extend(-100, -200);
    EXPECT_NEAR(arc.GetLength(), 1000 * 210 * kDegree - 300, 1e-6);
    EXPECT_TRUE(IsAt(arc.GetCenter(), {0, 0}));

    UcCurve bulged = Segment({1000, 0}, {0, 1000}, kQuarter);
    bulged.Extend(-100, -200);
    EXPECT_NEAR(bulged.GetLength(), 500 * kPi - 300, 1e-6);
}

TEST(Curve, TrimsAPolylineThatTurnsBackOnTheSegmentMeant)
{
    UcCurve hairpin = UcCurve::Polyline(PointList{{0, 0}, {1000, 0}, {1000, 500}, {-500, 500}});
    for (const double x : {400, -200}) {
        UcCurve trimmed = hairpin;
        // The point lies on the last segment, and the first one runs 500 below it. Trimming must
        // drop both segments before the last instead of cutting the first.
        trimmed.SetStartPoint({x, 500});
        EXPECT_TRUE(AreNear(trimmed.vertices, {{x, 500}, {-500, 500}}));
    }
}

TEST(Curve, CrossesPolylinesOrTheirEndLines)
{
    EXPECT_TRUE(IsAt(IntersectCurves({{400, -9}, {400, 9}}, Elbow()), {400, 0}));
    // The segment stops at y = 50 and the elbow starts at x = 0, so both are carried on to meet at
    // (-300, 0).
    EXPECT_TRUE(IsAt(Elbow().IntersectSegment({-300, 50}, {-300, 90}), {-300, 0}));
    // On the circle of radius 1000, y = 600 gives x = 800 or -800, and only 800 is on the arc.
    EXPECT_TRUE(IsAt(Segment({1000, 0}, {0, 1000}, kQuarter).IntersectSegment({-2000, 600}, {2000, 600}),
                     {800, 600}));
    EXPECT_FALSE(IntersectCurves(Elbow(), Elbow()));

    const PointList vee{{0, 10}, {10, 0}, {20, 0}, {30, 10}};
    // At y = -20 the lines of the end segments pass x = 30 and x = 0. Both are 5 beyond the
    // segment sought, and 0 is the answer; with its end at 26, below, 30 is nearer and wins.
    EXPECT_TRUE(IsAt(IntersectPolylineSegment(vee, {5, -20}, {25, -20}, 0.1), {0, -20}));
    EXPECT_TRUE(IsAt(IntersectPolylineSegment(vee, {5, -20}, {26, -20}, 0.1), {30, -20}));
    EXPECT_FALSE(IntersectPolylineSegment(PointList{{0, 0}, {10, 10}, {20, 20}}, {0, 5}, {5, 10}, 0.1));
}

TEST(CurveJoin, BridgesTheGapWhicheverWayThePiecesRun)
{
    for (const bool reversed : {false, true}) {
        const auto join = [&](UcCurve curve, UcCurve other, double length, double gapLength) {
            if (reversed)
                other.Reverse();
            // The curve grows over the gap and the other piece, and the gap itself is returned.
            // The lambda takes its curves by value, so the shapes can serve again.
            const auto gap = JoinCurve(curve, other);
            ASSERT_TRUE(gap);
            EXPECT_NEAR(gap->GetLength(), gapLength, 1e-6);
            EXPECT_NEAR(curve.GetLength(), length, 1e-6);
        };
        const UcCurve bend = Segment({1000, 0}, {0, 1000}, kQuarter);
        const UcCurve leadIn({1000, -900}, {1000, -300});
        const UcCurve leadOut({-300, 1000}, {-900, 1000});
        join({{0, 0}, {100, 0}}, {{150, 0}, {400, 0}}, 400, 50);
        join({{0, 0}, {100, 0}}, {{-400, 0}, {-50, 0}}, 500, 50);
        for (const UcCurve& line : {leadIn, leadOut}) {
            join(line, bend, 900 + 500 * kPi, 300);
            join(bend, line, 900 + 500 * kPi, 300);
        }
        // Both pieces lie on one circle and end at 180 degrees, so the joined length is half of
        // it. The gap runs from 90 to about 126.87 degrees.
        join(bend, Segment({-600, 800}, {-1000, 0}, std::tan(std::atan2(8, 6) / 4)), 1000 * kPi,
             1000 * std::atan2(6, 8));
        join(UcCurve::Polyline(PointList{{0, -900}, {1000, -900}, {1000, -300}}), bend, 1900 + 500 * kPi,
             300);
    }
    UcCurve line({0, 0}, {100, 0});
    EXPECT_FALSE(JoinCurve(line, {{150, 5}, {400, 5}}));
    EXPECT_FALSE(JoinCurve(line, QuarterArc()));
    EXPECT_EQ(line.end, UcPoint(100, 0));
}

} // namespace
} // namespace kestrane
