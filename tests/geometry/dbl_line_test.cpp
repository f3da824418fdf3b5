/*
 * Checks UcDblLine, a pair of faces such as a wall's, from its standard form through measuring,
 * trimming and cutting to splitting at supports and chaining in UcDblLineArray. Small makers
 * supply straight, crossing, curved and bent walls, and Ends reduces a result to four points for
 * comparison. In the standard form both faces run the same way, with the second on the left.
 * Expected lengths are those of the centre line, halfway between the faces.
 */
#include "geometry/dbl_line.h"
#include "geometry/dbl_line_span.h"

#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "near_points.h"

namespace kestrane {
namespace {

const double kQuarter = std::tan(kPi / 8);

UcDblLine Wall(double length = 5000)
{
    return {{{0, 0}, {length, 0}}, {{0, 200}, {length, 200}}};
}

// Its faces cross the x axis at x and x + 300. It runs upwards, so the second face, on the left,
// is the one at the lower x.
UcDblLine CrossWall(double x)
{
    return {{{x + 300, -1000}, {x + 300, 1000}}, {{x, -1000}, {x, 1000}}};
}

// The faces are given with the outer one first and counter-clockwise. SetFromFaces brings them to
// the standard form, so the first face becomes the inner one and both run clockwise from (0, 5000)
// and (0, 5200).
UcDblLine ArcWall()
{
    UcDblLine wall;
    wall.SetFromFaces(UcCurve::Arc({5200, 0}, {0, 5200}, kQuarter),
                      UcCurve::Arc({5000, 0}, {0, 5000}, kQuarter));
    return wall;
}

// The wall turns left, so the second face is the inner one and its corner comes 200 earlier, at x
// = 2800.
UcDblLine BentWall()
{
    return {UcCurve::Polyline(PointList{{0, 0}, {3000, 0}, {3000, 2000}}),
            UcCurve::Polyline(PointList{{0, 200}, {2800, 200}, {2800, 2000}})};
}

PointList Ends(const UcDblLine& line)
{
    return {line.first.start, line.first.end, line.second.start, line.second.end};
}

TEST(DblLine, EveryWayOfDrawingTheFacesGivesTheStandardForm)
{
    // The three bits of the variant reverse the first face, reverse the second and swap the sides,
    // which covers all eight combinations.
    for (int variant = 0; variant < 8; ++variant) {
        UcDblLine line = Wall();
        if (variant & 1)
            line.first.Reverse();
        if (variant & 2)
            line.second.Reverse();
        if (variant & 4)
            line.SwapSides();
        line.Normalize();
        EXPECT_TRUE(AreNear(Ends(line), Ends(Wall()))) << variant;
    }
    EXPECT_TRUE(AreNear(Ends(ArcWall()), {{0, 5000}, {5000, 0}, {0, 5200}, {5200, 0}}));
    UcDblLine line;
    // The second face rises 200 over 5000, about 2.3 degrees, so the faces are not parallel and
    // neither way of setting them accepts the pair.
    EXPECT_FALSE(line.SetFromFaces(Wall().first, {{0, 200}, {5000, 400}}, kAngleTolerance));
    EXPECT_FALSE(line.SetFromOutline(PointList{{0, 0}, {5000, 0}, {5000, 400}, {0, 200}}));
}

TEST(DblLine, MeasuresAndWidensEveryKind)
{
    const struct {
        UcDblLine line;
        // Measured along the centre: the arc has radius 5100, and a quarter of its circle is 2550
        // pi; the bent wall runs 2900 and then 1900, which makes 4800.
        double length;
        UcPoint middle;
    } cases[] = {{Wall(), 5000, {2500, 100}},
                 {ArcWall(), 2550 * kPi, GetPolarPoint({}, kPi / 4, 5100)},
                 {BentWall(), 4800, {2400, 100}}};
    // Bound by value, as the steps below widen and shorten the line.
    for (auto [line, length, middle] : cases) {
        EXPECT_EQ(line.GetWidth(true), 200);
        // Width times centre length is exact for an arc band as well, but the outline replaces its
        // arcs with chords, hence the margin.
        EXPECT_NEAR(GetPolygonArea(line.GetDividedOutline()), 200 * length, 200);
        EXPECT_TRUE(line.ContainsPoint(middle));
        EXPECT_FALSE(line.ContainsPoint(middle + UcPoint(0, 200)));
        EXPECT_FALSE(line.IsEndSkewed());

        UcDblLine rebuilt;
        const auto [points, bulges] = line.GetOutline();
        // Four corners and the closing point make five. The bent wall has more, and SetFromOutline
        // is not asked to take it.
        if (points.GetCount() == 5) {
            ASSERT_TRUE(rebuilt.SetFromOutline(points, bulges));
            EXPECT_NEAR(rebuilt.GetLength(), length, 1e-6);
        }

        // Each face moves outwards by 25, so the width grows by 50 while the centre line stays
        // where it was.
        line.OffsetFaces(25, 25);
        EXPECT_EQ(line.GetWidth(true), 250);
        EXPECT_NEAR(line.GetLength(), length, 1e-6);
        EXPECT_TRUE(IsAt(line.GetMidPoint(), middle));
        line.ExtendFaces(-10, -20);
        EXPECT_NEAR(line.GetLength(), length - 30, 0.1);
    }
}

TEST(DblLine, ACurvedFaceBesideAStraightOneKeepsItsShapeInTheOutline)
{
    const UcCurve bent = BentWall().first;
    const UcCurve arc = ArcWall().second;
    const struct {
        UcCurve face;
        UcCurve straight;
        UcPoint inside;
    } cases[] = {{bent, {{0, 200}, {3000, 2000}}, {2900, 100}},
                 {arc, {{0, 5200}, {5200, 0}}, GetPolarPoint({}, kPi / 4, 4900)}};
    for (const auto& [face, straight, inside] : cases) {
        const PointList outline = GetDividedFaceOutline(face, straight, -100);
        // The point lies between the face and the straight side opposite. If the face were
        // flattened to its chord, the strip would be far too thin to hold it.
        EXPECT_EQ(TestPointInPolygon(inside, outline), PointLocation::Inside);
        EXPECT_TRUE(IsAt(outline.GetFirst(), face.start) && IsAt(outline.GetLast(), face.start));
    }
    EXPECT_EQ(GetDividedFaceOutline(Wall().first, Wall().second, -100).GetCount(), 5);
}

TEST(DblLine, SkewedEndsKeepTheirSlope)
{
    UcDblLine line = Wall();
    const double shift = 200 / std::tan(60 * kDegree);
    // The second face starts about 115.47 late, so the start slopes at 60 degrees. Measured from
    // the centre, each face is off by half of that.
    line.second.start.x = shift;
    EXPECT_NEAR(line.GetEndOffsets(DblLineSide::Second).start, -shift / 2, 1e-9);
    // The sloping end is the hypotenuse over 115.47 and 200, about 230.94, which equals 200 / cos
    // 30. The other end is still square and keeps 200.
    EXPECT_NEAR(line.GetSkewedStartWidth(200), 200 / std::cos(30 * kDegree), 1e-9);
    EXPECT_EQ(line.GetSkewedEndWidth(200), 200);
    EXPECT_TRUE(line.GetEndLine(CurveEnd::Start, true).HasEnds({0, 0}, {0, 200}, 0.01));
    line.OffsetFaces(200, 0);
    // Moving the first face out by its own width carries its start along the slope by another
    // shift, to the negative side.
    EXPECT_TRUE(IsAt(line.first.start, {-shift, -200}));
}

TEST(DblLine, MeetsAndReachesThroughAnotherLine)
{
    EXPECT_TRUE(AreNear(Ends(Wall().GetJunction(CrossWall(2000), 1).value()),
                        {{2000, 0}, {2300, 0}, {2000, 200}, {2300, 200}}));
    EXPECT_FALSE(Wall().GetJunction(CrossWall(6000), 1));
    // One crossing wall stands inside the line and one beyond its end, so the end is once
    // shortened and once lengthened. In both cases it reaches through to the far face, at x + 300.
    for (const double x : {4000, 6000}) {
        UcDblLine line = Wall();
        ASSERT_TRUE(line.TrimToDblLine(CrossWall(x), {5000, 0}));
        EXPECT_TRUE(AreNear(Ends(line), Ends(Wall(x + 300))));
    }
    // The point picks the end to trim; the start at (0, 0) cannot be brought to a wall that lies
    // beyond the other end.
    EXPECT_FALSE(Wall().TrimToDblLine(CrossWall(6000), {0, 0}));
    UcDblLine bent = BentWall();
    // The curve is only 10 long and touches neither face, so it serves as an endless line at y =
    // 2500. The end rises by 500, and 4800 becomes 5300.
    ASSERT_TRUE(bent.TrimToCurve({{0, 2500}, {10, 2500}}, {3000, 2000}));
    EXPECT_NEAR(bent.GetLength(), 5300, 1e-6);
}

TEST(DblLine, IsCutByAColumn)
{
    const PointList column = MakeRectPolygon({2000, -200}, {2600, 400});
    const auto cut = Wall().CutByRegionAlongCentre(column).value();
    EXPECT_TRUE(AreNear(Ends(cut.before), Ends(Wall(2000))));
    EXPECT_EQ(cut.inside.GetLength(), 600);
    EXPECT_EQ(cut.after.GetLength(), 2400);

    // The stub ends at 2300, inside the column, so its inside part is 300 long instead of 600.
    // CutByRegionAlongCentre accepts that, while CutByRegion with false refuses it.
    const UcDblLine stub = Wall(2300);
    EXPECT_EQ(stub.CutByRegionAlongCentre(column).value().inside.GetLength(), 300);
    EXPECT_FALSE(stub.CutByRegion(stub.GetCenterCurve(), column, false));
    EXPECT_FALSE(Wall(1000).CutByRegionAlongCentre(column));

    // A region that the centre line crosses three times.
    const PointList zigzag{{2000, -200}, {2600, -200}, {2600, 400}, {2400, 400}, {2400, 0},
                           {2200, 0},    {2200, 400},  {2000, 400}, {2000, -200}};
    // The centre line, at y = 100, is inside from 2000 to 2200 and again from 2400 to 2600. There
    // is no single inside part to return, so the cut is refused.
    EXPECT_FALSE(Wall().CutByRegion(Wall().GetCenterCurve(), zigzag, true));
}

TEST(DblLine, AnArcWallCutByARegionKeepsTheChordEndsOfItsInsidePart)
{
    UcDblLine arc;
    arc.SetFaces(UcCurve::Arc({5000, 0}, {0, 5000}, std::tan(kHalfPi / 4)),
                 UcCurve::Arc({5200, 0}, {0, 5200}, std::tan(kHalfPi / 4)));
    const PointList region = MakeRectAroundPoint(GetPolarPoint({0, 0}, kHalfPi / 2, 5100), 400, 400);
    const auto cut = arc.CutByRegionAlongCentre(region).value();
    // Although the wall is curved, the faces of the inside part come back as straight chords
    // between the cut points.
    EXPECT_TRUE(cut.inside.first.IsLine());
    EXPECT_TRUE(cut.inside.second.IsLine());
    // The arc runs across the square corner to corner.
    EXPECT_NEAR(cut.inside.first.GetLength(), 800 * std::numbers::sqrt2, 100);

    const BulgePolyline segment = MakeArcSegmentList({0, 0}, {100, 0}, 0.5);
    ASSERT_EQ(segment.points.GetCount(), 2);
    // Bulges run parallel to the points, each belonging to the segment that starts at its point.
    // The last point starts none and has 0.
    EXPECT_EQ(segment.bulges[0], 0.5);
    EXPECT_EQ(segment.bulges[1], 0);
}

TEST(DblLine, SplitsIntoClearSpansInOrder)
{
    // The columns are listed out of order along the wall and cover x from 2700 to 3300, -300 to
    // 300 and 5000 to 5600. The spans must still come out in the wall's order.
    const PointList columns[] = {MakeRectAroundPoint({3000, 100}, 300, 300),
                                 MakeRectAroundPoint({0, 100}, 300, 300),
                                 MakeRectAroundPoint({5300, 100}, 300, 300)};
    const auto spans = SplitDblLineAtSupports(columns, Wall()).value();
    ASSERT_EQ(spans.GetCount(), 2);
    EXPECT_TRUE(spans[0].first.HasEnds({300, 0}, {2700, 0}, 0.01) &&
                spans[1].second.HasEnds({3300, 200}, {5000, 200}, 0.01));
    // The last column only touches the wall's end at 5000; alone it cuts nothing off, and there is
    // no result.
    EXPECT_FALSE(SplitDblLineAtSupports(std::span(columns).last(1), Wall()));

    const PointList onArc[] = {MakeRectAroundPoint(ArcWall().GetMidPoint(), 300, 300),
                               MakeRectAroundPoint({5100, 0}, 300, 300)};
    const auto arcs = SplitDblLineAtSupports(onArc, ArcWall()).value();
    ASSERT_EQ(arcs.GetCount(), 2);
    EXPECT_TRUE(arcs[0].HasArcFaces() && arcs[1].HasArcFaces());
    // The second support stands at the arc's end and takes about 300 from the second span, while
    // the first span keeps its full length.
    EXPECT_NEAR(arcs[0].GetLength() - arcs[1].GetLength(), 300, 2);
}

TEST(DblLineArray, OutlinesAChainWhicheverWayItsLinesRun)
{
    UcDblLineArray chain;
    chain.AddFromPoints({5000, 0}, {8000, 0}, {5000, 200}, {8000, 200});
    chain.Add(Wall());
    // Two walls have four outer corners and two points at the joint, and the closing point makes
    // seven, though the right-hand wall was added first.
    EXPECT_EQ(chain.GetOutline().GetCount(), 7);
    EXPECT_EQ(GetPolygonArea(chain.GetOutline()), 8000 * 200);
}

TEST(DblLineArray, ChainsTheFacesAndCentresOfABentWallIntoOnePolyline)
{
    // A wall bent in plan, on along an arc, then straight on; each piece starts where the last one ended.
    UcDblLineArray chain;
    chain.Add(BentWall());
    UcDblLine arc;
    // A negative bulge turns clockwise: the chain comes up along x = 3000 and leaves along y =
    // 4000 without a kink.
    arc.first = UcCurve::Arc({3000, 2000}, {5000, 4000}, -kQuarter);
    arc.second = UcCurve::Arc({2800, 2000}, {5000, 4200}, -kQuarter);
    chain.Add(arc);
    chain.AddFromPoints({5000, 4000}, {8000, 4000}, {5000, 4200}, {8000, 4200});

    const BulgePolyline first = chain.GetChainPolyline(DblLineSide::First);
    EXPECT_TRUE(AreNear(first.points, {{0, 0}, {3000, 0}, {3000, 2000}, {5000, 4000}, {8000, 4000}}));
    // There is one bulge for each point, so the arc's value stands at index 2, where the arc
    // starts.
    EXPECT_EQ(first.bulges, (BulgeList{0, 0, -kQuarter, 0, 0}));
    const BulgePolyline second = chain.GetChainPolyline(DblLineSide::Second);
    EXPECT_TRUE(AreNear(second.points, {{0, 200}, {2800, 200}, {2800, 2000}, {5000, 4200}, {8000, 4200}}));
    EXPECT_EQ(second.bulges, (BulgeList{0, 0, -kQuarter, 0, 0}));
    const BulgePolyline centre = chain.GetChainPolyline(DblLineSide::Center);
    EXPECT_TRUE(AreNear(centre.points, {{0, 100}, {2900, 100}, {2900, 2000}, {5000, 4100}, {8000, 4100}}));
    EXPECT_NEAR(centre.bulges[2], -kQuarter, 1e-9);
}

TEST(DblLineArray, AChainKeepsBothEndsOfAGapAndIsEmptyWithoutLines)
{
    UcDblLineArray chain;
    EXPECT_TRUE(chain.GetChainPolyline(DblLineSide::Center).points.IsEmpty());
    chain.Add(Wall());
    // Within a tenth of a millimetre the lines meet; a little further they do not.
    chain.AddFromPoints({5000.05, 0}, {6000, 0}, {5000.05, 200}, {6000, 200});
    chain.AddFromPoints({6000.5, 0}, {7000, 0}, {6000.5, 200}, {7000, 200});
    // The ends at 5000 and 5000.05 become the single point 5000, while 6000 and 6000.5 both stay,
    // so the gap shows as a segment of its own.
    EXPECT_TRUE(AreNear(chain.GetChainPolyline(DblLineSide::First).points,
                        {{0, 0}, {5000, 0}, {6000, 0}, {6000.5, 0}, {7000, 0}}));
}

TEST(DblLineSpan, EachFaceIsCutAbreastOfThePositions)
{
    // The positions come in reverse order and lie on neither face. Each is carried squarely onto
    // both faces, and the span runs the wall's way, from 600 to 1400.
    const UcDblLine span = GetDblLineSpan(Wall(), {1400, 35}, {600, 165});
    EXPECT_TRUE(IsSamePoint(span.first.start, {600, 0}));
    EXPECT_TRUE(IsSamePoint(span.first.end, {1400, 0}));
    EXPECT_TRUE(IsSamePoint(span.second.start, {600, 200}));
    EXPECT_TRUE(IsSamePoint(span.second.end, {1400, 200}));
}

} // namespace
} // namespace kestrane
