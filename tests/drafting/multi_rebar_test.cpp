/*
 * Builds runs of reinforcing bars, cuts them into pieces and checks the legs, levels, shapes and
 * drawn entities that result. The fixture gives a test its own run: settings such as the module or
 * the cranks go on it first, a build call then makes the pieces, and steps, end items and extra
 * bars change the pieces already made. GetLegs updates the shapes and reads the legs back, while
 * Draw turns the pieces into entities. Many expected legs are longer than the geometry asks,
 * because a piece's total length is brought up to the module.
 */
#include "drafting/cranked_bars.h"
#include "drafting/multi_rebar.h"
#include "geometry/curve.h"
#include "geometry/poly_set.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

using Legs = std::vector<std::vector<int>>;

constexpr BarEnd kStartHook{300, -kHalfPi};
constexpr BarEnd kEndHook{300, kHalfPi};

struct MultiRebar : testing::Test {
    void Build(double length, BarEnd start = {}, BarEnd end = {})
    {
        run.Build({}, {length, 0}, {}, {}, 200, start, end);
    }

    Legs GetLegs()
    {
        run.UpdateShapes();
        Legs legs;
        for (const UcShopRebar& piece : run)
            legs.emplace_back(piece.segments.begin(), piece.segments.end());
        return legs;
    }

    // Takes the bar by value, so fitting a catalogue shape to it leaves the run's own piece as it
    // was for the checks that follow.
    static int Weigh(UcRebar bar)
    {
        GetShapeCatalogue().FitShapeToBar(bar);
        return bar.GetLength();
    }

    QoMultiRebar run;
};

TEST_F(MultiRebar, CountsBarsAcrossTheWidth)
{
    EXPECT_EQ(run.CountBars({}, {5000, 0}, {0, -600}, {0, 1000}, 200).before, 1000);
    // The run goes along x, so its width is taken along y: 600 + 1000 = 1600 at 200 makes 8 spaces
    // and 9 bars, or 7 without the first and last. Width points that lie along the run give no
    // width and no bars.
    EXPECT_EQ(run.CountBars({}, {5000, 0}, {0, 1000}, {0, -600}, 200).count, 9);
    run.countFirstBar = run.countLastBar = false;
    EXPECT_EQ(run.CountBars({}, {5000, 0}, {0, 1000}, {0, -600}, 200).count, 7);
    EXPECT_EQ(run.CountBars({}, {5000, 0}, {100, 0}, {200, 0}, 200).count, 0);
}

TEST_F(MultiRebar, CutsABarHookedAtBothEnds)
{
    run.jointMode = 1;
    Build(5000, kStartHook, kEndHook);
    // With the hook counted in, the pieces keep to the module of 500: 4200 + 300 = 4500 and 1700 +
    // 300 = 2000, or 3500 twice with the joint in the middle. The straight legs exceed the run of
    // 5000 by 900 and 1400, which is the lap.
    EXPECT_EQ(GetLegs(), (Legs{{4200, 300}, {1700, 300}}));
    run.jointMode = DivisionSettings::kJointInMiddle;
    Build(5000, kStartHook, kEndHook);
    EXPECT_EQ(GetLegs(), (Legs{{3200, 300}, {3200, 300}}));
}

TEST_F(MultiRebar, CoupledPiecesMeetEndToEndAndWeighTheRun)
{
    run.bar.hookCode = 32;
    Build(16100, {}, kEndHook);
    ASSERT_EQ(run.GetCount(), 3);
    EXPECT_EQ(run.GetPiece(0)->hookCode, 2);
    EXPECT_EQ(run.GetPiece(1)->hookCode, 32);
    EXPECT_EQ(run.GetPiece(2)->hookCode, 10);
    // Coupled pieces have no lap, so their lengths add up to the run: 16100 plus the hook of 300,
    // less 7800 and 600, leaves 8000 for the first piece.
    EXPECT_EQ(Weigh(*run.GetPiece(1)), 7800);
    EXPECT_EQ(Weigh(*run.GetPiece(2)), 600);
    EXPECT_EQ(run.module, 500);
}

TEST_F(MultiRebar, EvensOutToAnOrderLength)
{
    run.evenOutToOrderLengths = true;
    Build(20000, kStartHook);
    // The hooked piece takes what the two pieces of 8000 leave. The straight legs add up to 21200,
    // so 1200 goes into the two laps.
    EXPECT_EQ(GetLegs(), (Legs{{5200, 300}, {8000}, {8000}}));
    EXPECT_EQ(run.GetPiece(2)->GetEnd(), 20000);
}

TEST_F(MultiRebar, EndBarsLapInTheMiddle)
{
    const EndBarSpec spec{EndBarSpec::kLapInMiddle, 200, kHalfPi};
    run.BuildEndBars({}, {2000, 0}, 1000, 200, 5, spec, spec);
    // The arms from both ends add up to 2800 over a run of 2000, so each passes the middle by 400,
    // and a whole bar is 1400 + 200 + 1400 = 3000.
    EXPECT_EQ(GetLegs(), (Legs{{1400, 200, 1400}, {1400, 200, 1400}}));
}

TEST_F(MultiRebar, StepsCutTheBarAndLiftTheRest)
{
    GirderStep step{GirderStepKind::InSpan, 3000, 200, 0, 700, 900};
    Build(7000, kStartHook, kEndHook);
    ASSERT_TRUE(run.ApplyStep(step, 0));
    // The first piece runs 900 past the step: 3000 + 900 + 300 for the hook is 4200, which the
    // module lifts to 4500, leaving a straight leg of 4200. The second turns a leg of 700 at the
    // step and spans the 4000 that remain.
    EXPECT_EQ(GetLegs(), (Legs{{4200, 300}, {700, 4000, 300}}));
    EXPECT_EQ(run.GetPiece(1)->startLevel, 200);

    step.dy = -200;
    // ApplyStep changes the pieces in place, so the run is built again before another step. With
    // the level falling, the first piece has the 700 leg and the second reaches back over the
    // step.
    Build(7000, kStartHook, kEndHook);
    ASSERT_TRUE(run.ApplyStep(step, 0));
    EXPECT_EQ(GetLegs(), (Legs{{300, 3000, 700}, {5200, 300}}));

    // The leg does not fit, and turns again along the far face.
    step.overhang = 250;
    Build(7000);
    ASSERT_TRUE(run.ApplyStep(step, 0));
    EXPECT_EQ(GetLegs(), (Legs{{3000, 700, 250}, {5000}}));
}

TEST_F(MultiRebar, CranksThroughOneInSixAndCutsAnythingSteeper)
{
    GirderStep slope{GirderStepKind::AtSupport, 3000, 100, 1000, 300, 500, 600};
    Build(7000);
    ASSERT_TRUE(run.ApplyStep(slope, 0));
    // A crank 600 along and 100 up is 608 long, and the third leg is what remains of 7000. The bar
    // therefore ends at 3000 + 600 + 3392 = 6992, short of the run's end.
    EXPECT_EQ(GetLegs(), (Legs{{3000, 608, 3392}}));
    UcPolySet bodies;
    BodyLayout layout;
    layout.runEnd = {7000, 0};
    layout.legLength = 200;
    ASSERT_EQ(run.BuildBodies(layout, bodies), 1);
    EXPECT_TRUE(IsSamePoint(bodies[0].GetLast(), {6992, 100}, 1));

    Build(7000, kStartHook, kEndHook);
    ASSERT_TRUE(run.ApplyStep(slope, 0));
    EXPECT_EQ(run.GetPiece(kLastPiece)->startLevel, 100);

    // The rise is 100, so 599 is just steeper than one in six and the run is cut in two. It was
    // built without hooks, so the 300 leg comes from the step.
    slope.overhang = 599;
    Build(7000);
    ASSERT_TRUE(run.ApplyStep(slope, 0));
    EXPECT_EQ(GetLegs(), (Legs{{4000}, {4200, 300}}));
}

TEST_F(MultiRebar, DrawsEachPieceWithItsLapsAndWidth)
{
    run.colorMode = QoMultiRebar::kMakerColor;
    run.maker.current.color = 4;
    run.Build({}, {20000, 0}, {0, 1000}, {0, -600}, 200);
    ASSERT_EQ(run.Draw(true), 3);
    EXPECT_EQ(run.entities[2]->color, 4);
    EXPECT_EQ(run.maker.CollectByType(EntKind::Dimension).GetCount(), 2);
    EXPECT_EQ(run.maker.GetCount(), 3 + 6 + 2);
    // The second piece steps aside over the lap.
    EXPECT_NE(run.entities[1]->points[0].y, 0);
}

TEST_F(MultiRebar, CrankedBarsWeighTheirDevelopedLength)
{
    run.module = 0;
    std::vector<double> positions;
    for (int shape : {2410, 2514, 2902, 2904, 2907, 2909}) {
        positions.push_back(500 + 900.0 * static_cast<double>(positions.size()));
        run.SetCranks(positions, 200, 45);
        Build(6000, {}, kEndHook);
        run.Draw();
        UcShopRebar& piece = *run.GetPiece(0);
        // A crank of 200 at 45 degrees is 283 long but covers 200 along the run, so it adds 83 to
        // the 6000 and the hook of 300.
        const int developed = 6300 + 83 * static_cast<int>(positions.size());
        EXPECT_EQ(piece.shapeCode, shape);
        EXPECT_EQ(piece.GetSegment(1), 300);
        EXPECT_EQ(Weigh(piece), developed);
        // The last point is the tip of the hook and the one before it the end of the straight
        // part, which is back at the starting level after an even number of cranks.
        EXPECT_EQ(run.entities[0]->points[0].y ==
                      run.entities[0]->points[run.entities[0]->points.GetCount() - 2].y,
                  positions.size() % 2 == 0);
        RoundCrankedLegs(piece, true);
        // Up to three cranks the length goes to tens, so 6383, 6466 and 6549 become 6380, 6470 and
        // 6550. From four cranks on it stays as it was.
        EXPECT_EQ(Weigh(piece), shape <= 2902 ? (developed + 4) / 10 * 10 : developed);
    }
}

TEST_F(MultiRebar, FollowsAPathRoundItsCorners)
{
    const UcCurve corner = UcCurve::Polyline(PointList{{0, 1000}, {0, 0}, {3000, 0}});
    run.BuildOnCurve(corner, 200);
    run.Draw(false, &corner);
    EXPECT_EQ(GetLegs(), (Legs{{3000, 1000}}));

    const UcCurve wall = UcCurve::Polyline(PointList{{0, 5000}, {0, 0}, {7000, 0}});
    run.BuildOnCurve(wall, 200);
    // Drawing again must leave the pieces unchanged. The first takes 5000 to the corner and 3000
    // beyond it; the second is 5000 long where 4000 is left, so they overlap by 1000.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(run.Draw(false, &wall), 2);
        EXPECT_EQ(GetLegs(), (Legs{{5000, 3000}, {5000}}));
        EXPECT_TRUE(IsSamePoint(run.entities[0]->points.GetLast(), {3000, 0}));
    }
}

TEST_F(MultiRebar, EndItemsAndExtraBarsTakeTheirEndsSizeAndName)
{
    Build(5000);
    run.bar.count = 11;
    run.bar.memberName = u"S1"_s;
    run.GetPiece(0)->memberName = u"S1"_s;
    const UcShopRebar& neck = run.AddEndItem(PieceSide::Start, kShapeL, kHalfPi, 815, 300);
    EXPECT_EQ(&neck, run.GetPiece(0));
    EXPECT_EQ(neck.count, 11);
    EXPECT_EQ(neck.memberName, u"S1"_s);
    EXPECT_EQ(neck.GetStart(), 0);
    EXPECT_EQ(GetLegs().front(), (std::vector<int>{815, 300}));

    const UcShopRebar* closing =
        run.AddExtraBar({kShapeTwoLegs, PieceSide::End, 5000, 400, 200, -kHalfPi, 150});
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing, run.GetPiece(kLastPiece));
    EXPECT_EQ(closing->count, 1);
    EXPECT_EQ(closing->memberName, u"S1"_s);
    EXPECT_TRUE(closing->IsStanding());
    EXPECT_EQ(closing->GetEnd(), 5000);
    EXPECT_EQ(GetLegs().back(), (std::vector<int>{400, 200, 150}));

    run.DeleteAll();
    EXPECT_EQ(run.AddExtraBar({kShapeL, PieceSide::Start, 0, 400, 200, kHalfPi}), nullptr);
}

TEST_F(MultiRebar, ReturnHooksPutTheHookFirst)
{
    run.module = 100;
    Build(5000, {260, kHalfPi});
    UcShopRebar& hooked = *run.GetPiece(0);
    hooked.UpdateShape(HookBend::Square);
    EXPECT_EQ(hooked.shapeCode, kShapeL);
    hooked.UpdateShape(HookBend::Return);
    EXPECT_EQ(hooked.shapeCode, kShapeOneReturnHook);
    EXPECT_EQ(hooked.GetSegment(1), 260);
    // 5000 + 260 is lifted to 5300 by the module of 100, and less the hook that leaves 5040.
    EXPECT_EQ(hooked.GetSegment(2), 5040);
    GetShapeCatalogue().FitShapeToBar(hooked);
    EXPECT_EQ(ShapeCodeToText(hooked.shapeCode), u"G1012"_s);

    Build(5000, {260, kHalfPi}, {260, -kHalfPi});
    UcShopRebar& both = *run.GetPiece(0);
    both.UpdateShape(HookBend::Return);
    EXPECT_EQ(both.shapeCode, kShapeTwoReturnHooks);
    EXPECT_EQ(both.GetSegment(1), 260);
    EXPECT_EQ(both.GetSegment(3), 260);
    GetShapeCatalogue().FitShapeToBar(both);
    EXPECT_EQ(ShapeCodeToText(both.shapeCode), u"G2031"_s);
}

TEST_F(MultiRebar, ACopiedRunKeepsItsSettingsAndPieces)
{
    run.lap = 815;
    run.jointMode = DivisionSettings::kJointInMiddle;
    run.cranksIgnored = true;
    Build(12000);
    run.bar.count = 7;
    QoMultiRebar copy;
    copy.CopyRunFrom(run);
    EXPECT_EQ(copy.lap, 815);
    EXPECT_EQ(copy.jointMode, DivisionSettings::kJointInMiddle);
    EXPECT_TRUE(copy.cranksIgnored);
    EXPECT_EQ(copy.bar.count, 7);
    EXPECT_EQ(copy.GetCount(), run.GetCount());
    EXPECT_EQ(copy.endPoint, run.endPoint);
}

TEST_F(MultiRebar, DotsStandAroundARectangle)
{
    DotRect rect{{0, 0}, {400, 0}, {0, 200}, {400, 200}, 3, 3, 1, 1};
    EXPECT_EQ(GetRectDotPoints(rect), (PointList{{0, 100}, {200, 100}, {400, 100}}));
    rect.firstColumn = rect.secondColumn = 3;
    run.AddDotsAtPoints({}, rect, 3000);
    // Three dots to a side with the corners shared make 4 * 3 - 4 = 8, and the middle of the
    // rectangle stays empty.
    EXPECT_EQ(run.Draw(), 8);
}

} // namespace
} // namespace kestrane
