/*
 * Checks the geometry of drawing entities: how transforms carry curves, how text is laid out, how
 * extents are measured, and how curves are intersected, split and hatched. Curves() supplies one
 * sample of each curve kind to the transform and split tests, and DistanceTo() turns "lies on the
 * curve" into a number to compare with a tolerance. The split test keeps a table of expected
 * crossings in the order of Curves(), so the two must change together. Expected values come from
 * plain geometry, not from recorded output.
 */
#include <gmock/gmock.h>

#include "host/database/curves.h"
#include "host/database/database.h"
#include "host/database/explode.h"
#include "host/database/hatch.h"
#include "host/database/spline.h"
#include "host/database/text_layout.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

using testing::ElementsAre;

// The corners run counterclockwise from the origin, and the closing flag supplies the fourth side.
Polyline Square(double size)
{
    return {{{{0, 0}}, {{size, 0}}, {{size, size}}, {{0, size}}}, true};
}

// The order is relied on by the crossing counts in the split test, and each curve is placed to
// cross the edge of Square(10) at least once.
std::vector<Entity> Curves()
{
    return {{Line{{-5, 2}, {20, 3}}},
            {Arc{{10, 5}, 3, 5, 4}},
            {Circle{{10, 5}, 3}},
            {Ellipse{{10, 5}, {4, 1}, 0.5, 1, 6}},
            {Polyline{{{{5, 2}, 0.5}, {{15, 2}}, {{15, 8}, -0.3}, {{5, 8}}}, true}},
            {SplineThrough({{5, 5}, {8, 7}, {12, 2}, {16, 6}})}};
}

// Goes through the nearest parameter and back to a point, so a wrong answer from either
// NearestParameter or CurvePoint shows up as distance.
double DistanceTo(const Entity& curve, const UcPoint& point)
{
    return (CurvePoint(curve, NearestParameter(curve, point)) - point).Length();
}

TEST(Transforms, CarryEveryPointOfACurve)
{
    // Factors of -2 and 3 both mirror and stretch, so a circle has to become an ellipse and an arc
    // has to turn its direction round.
    const UcMatrix uneven = BlockTransform({{}, {1, 2}, {-2, 3, 1}, 0.4}, {});
    for (const UcMatrix& matrix :
         {Rotation({1, 2}, 2), Scaling({3, 4}, 2.5), Mirroring({1, 0}, {2, 3}), uneven}) {
        for (const Entity& curve : Curves()) {
            Entity moved = curve;
            ASSERT_TRUE(Transform(moved, matrix));
            const ParameterRange range = CurveRange(curve);
            for (const double share : {0.0, 0.3, 0.9}) {
                // The point is mapped and then looked for on the moved curve, because a mirrored
                // or reshaped curve need not reach it at the same parameter.
                const UcPoint point =
                    matrix.TransformPoint(CurvePoint(curve, std::lerp(range.start, range.end, share)));
                // A bulge can only describe a circular arc, and uneven scaling makes it
                // elliptical, so polylines get the wider tolerance.
                EXPECT_LT(DistanceTo(moved, point), curve.As<Polyline>() ? 0.05 : 1e-4)
                    << curve.shape.index();
            }
        }
    }
}

TEST(Transforms, AMirroredReferenceShowsItsBlockMirrored)
{
    // Inner's line less its base point runs (0,0) to (2,1); doubled, turned a quarter and moved by
    // (10,0) it runs (10,0) to (8,4). Mirroring in the vertical axis then gives (-10,0) to (-8,4).
    Database db;
    db.AddBlock(u"Inner"_s, {1, 1}, {{Line{{1, 1}, {3, 2}}}});
    db.AddBlock(u"Outer"_s, {}, {{Insert{u"Inner"_s, {10, 0}, {2, 2, 2}, kQuarterTurn}}});
    Entity reference{Insert{u"Outer"_s}};
    Transform(reference, Mirroring({0, 0}, {0, 1}));
    // The reflection has to be carried by the sign of a scale factor, since a rotation alone
    // cannot express it.
    EXPECT_LT(reference.As<Insert>()->scale.x, 0);
    EXPECT_THAT(Outline(reference, db), ElementsAre(Path{{-10, 0}, {-8, 4}}));
}

TEST(Texts, MirroredOnesCanBeTurnedReadableInPlace)
{
    Database db;
    for (const UcPoint& axis : {UcPoint(0, 1), UcPoint(1, 0)}) {
        Entity entity{Text{u"D13@200"_s, {10, 10}}};
        Transform(entity, Mirroring({}, axis));
        // Measured before the text is turned, so that the comparison proves the turned text kept
        // its lower left corner.
        const Extents mirrored = ExtentsOf(entity, db);
        MakeTextReadable(entity);
        EXPECT_EQ(ExtentsOf(entity, db).min, mirrored.min);
        EXPECT_EQ(LayOutText(*entity.As<Text>()).xAxis, UcPoint(1, 0));
        EXPECT_EQ(LayOutText(*entity.As<Text>()).yAxis, UcPoint(0, 1));
    }
}

TEST(Texts, HangOnTheirAlignmentPoint)
{
    // The codes %%c, %%p and %%% stand for the diameter sign, the plus-minus sign and a single
    // percent sign.
    Text text{u"%%c10 %%p%%%"_s, {0, 50}, {100, 50}, 4};
    EXPECT_EQ(LayOutText(text).text, u"Ø10 ±%");
    text.horizontal = HorizontalAlignment::Fit;
    // Corner 2 is the upper right one: Fit stretches the baseline from (0,50) to (100,50), and the
    // height of 4 puts the corner at 54.
    EXPECT_EQ(LayOutText(text).Corners()[2], UcPoint(100, 54));
    text.horizontal = HorizontalAlignment::Right;
    text.vertical = VerticalAlignment::Top;
    // With Right and Top the same corner is the alignment point itself, so the text now hangs
    // below 50.
    EXPECT_EQ(LayOutText(text).Corners()[2], UcPoint(100, 50));
}

TEST(Texts, MultilineOnesLoseTheirCodesAndWrap)
{
    // The width given is exactly that of "one t", so "two" cannot stay on the line of "one" and
    // has to wrap, which makes three lines with the one that \P starts.
    const auto lines =
        LayOutMText({u"{\\fGulim|b0;\\H2x;보}\\P\\A1;one two"_s, {}, 3, TextWidth(u"one t"_s, 3)});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text + lines[1].text + lines[2].text, u"보onetwo");
    // \H2x doubles the height of 3 inside the braces, so the first baseline lies 6 below the top.
    EXPECT_EQ(lines[0].position, UcPoint(0, -6));
    // Ten lower than the first: two steps of 5, which is 5/3 of the plain height 3.
    EXPECT_EQ(lines[2].position, UcPoint(0, -16));
}

TEST(Extents, ReachTheBulgesAndKeepTinyEntities)
{
    Database db;
    // The arc from 1 to 2 radians passes the quarter turn at about 1.571, so its top is the full
    // radius, while its rightmost point is its start.
    EXPECT_EQ(ExtentsOf({Arc{{}, 10, 1, 2}}, db).max, UcPoint(10 * std::cos(1), 10));
    // A bulge of 1 is a half circle, here of radius 5, and a positive one runs counterclockwise,
    // which from left to right means below the chord.
    EXPECT_EQ(ExtentsOf({Polyline{{{{0, 0}, 1}, {{10, 0}}}}}, db).min, UcPoint(0, -5));
    EXPECT_DOUBLE_EQ(db.EntityExtents(db.Append({Line{{0, 0}, {0.01, 0}}})).Width(), 0.01);
}

TEST(Extents, OfAWideArcReachItsEdgesBetweenTheirEnds)
{
    // 97 degrees of radius 100 about the origin, so that no even division of the arc meets its top.
    const double sweep = 97 * kHalfTurn / 180;
    const UcPoint end = UcPoint(std::cos(sweep), std::sin(sweep)) * 100;
    const auto box = [&](double width) {
        // A bulge is the tangent of a quarter of the angle swept.
        Polyline arc{{{{100, 0}, std::tan(sweep / 4)}, {end}}};
        arc.constantWidth = width;
        return ExtentsOf({arc}, Database());
    };
    // The outer edge 105 from the centre, the inner 95.
    EXPECT_NEAR(box(10).max.y, 105, 1e-9);
    EXPECT_NEAR(box(10).max.x, 105, 1e-9);
    EXPECT_NEAR(box(10).min.x, 105 * std::cos(sweep), 1e-9);
    // The lowest points belong to the square end at the start, which runs from (95,0) to (105,0).
    EXPECT_NEAR(box(10).min.y, 0, 1e-9);
    // Half of 300 is more than the radius: the inner edge runs 50 from the centre on its far side.
    EXPECT_NEAR(box(300).min.y, -50, 1e-9);
    EXPECT_NEAR(box(300).max.y, 250, 1e-9);
}

TEST(Curves, SplitAtABoundaryIntoPiecesThatLieOnThem)
{
    const Entity boundary{Square(10)};
    // One count for each of Curves(), in order. The arc has 1 where the full circle has 2, because
    // its gap from 4 to 5 radians holds the lower crossing at 4.712.
    const std::size_t crossings[] = {2, 1, 2, 2, 2, 1};
    const std::size_t* expected = crossings;
    for (const Entity& curve : Curves()) {
        SCOPED_TRACE(curve.shape.index());
        EXPECT_EQ(Intersect(curve, boundary).size(), *expected++);
        for (const UcPoint& point : Intersect(curve, boundary))
            EXPECT_LT(DistanceTo(boundary, point), 1e-6);
        // One cut divides an open curve into two pieces and two cuts do the same to a closed one,
        // hence at least two for each sample.
        const auto pieces = SplitCurve(curve, IntersectionParameters(curve, boundary));
        ASSERT_GE(pieces.size(), 2u);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The middle is tested because a piece that took the wrong way round would still have
            // its ends on the curve.
            EXPECT_LT(DistanceTo(curve, CurvePoint(pieces[i], CurveRange(pieces[i]).Middle())), 1e-5);
            if (i > 0) {
                EXPECT_EQ(CurvePoint(pieces[i], CurveRange(pieces[i]).start),
                          CurvePoint(pieces[i - 1], CurveRange(pieces[i - 1]).end));
            }
        }
    }
}

TEST(Curves, ACrossingAtAVertexCountsOnce)
{
    // The diagonal meets two sides at each corner, so counting side by side would give four points
    // instead of two.
    EXPECT_THAT(Intersect({Square(10)}, {Line{{-1, -1}, {11, 11}}}),
                ElementsAre(UcPoint(0, 0), UcPoint(10, 10)));
}

TEST(Curves, ASplineRunsThroughItsFitPoints)
{
    const Spline spline = SplineThrough({{0, 0}, {3, 4}, {10, 4}, {12, -2}}, {0, 1});
    for (const UcPoint& point : spline.fitPoints)
        EXPECT_LT(DistanceTo({spline}, point), 1e-6);
    // A clamped spline leaves along the line from its first control point to its second, so the
    // start tangent (0,1) keeps the second at x = 0.
    EXPECT_NEAR(spline.controlPoints[1].x, 0, 1e-9);
}

TEST(Hatches, PatternLinesCoverTheAreaLessItsIslands)
{
    Hatch hatch = *MakeHatch(Square(1000).vertices, u"ansi37"_s, 2);
    // The island is given as a curve, a full circle of radius 200, and not as vertices.
    hatch.loops.push_back({{}, {{Arc{{500, 500}, 200, 0, kFullTurn}}}, 0});
    double length = 0;
    const auto lines = HatchLines(hatch);
    for (const Line& line : *lines)
        length += (line.end - line.start).Length();
    // Length times spacing gives the area covered. The spacing is 3.175 at scale 2, and the
    // division by 2 allows for the two crossing sets of lines. The area expected is 1,000,000 less
    // about 125,664.
    EXPECT_NEAR(length * 2 * 3.175 / 2, 1000 * 1000 - kHalfTurn * 200 * 200, 2000);
    // A square of 1e9 would need hundreds of millions of lines at this spacing, and the result is
    // then empty.
    EXPECT_FALSE(HatchLines(*MakeHatch(Square(1e9).vertices, u"ANSI37"_s)));
}

} // namespace
} // namespace drafter
