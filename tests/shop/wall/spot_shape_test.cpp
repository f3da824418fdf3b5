/*
 * Checks how a bar shape gets its lengths and turns them into a sketch or a rebar. SetType derives
 * lengths from the type, the bar, the storey inputs and the building's settings; GetSketch and
 * ToRebar then work from the stored lengths. Tests that depend on settings create a TestBuilding
 * first, while those of pure geometry set the fields by hand.
 */
#include "shop/wall/spot_shape.h"

#include "rebar/rebar.h"
#include "settings/std_settings_db.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using T = SpotShapeType;

constexpr int kFck = 24;
const UcBarSize kD16(kGradeSD400, 16);

// The bar comes in by value, so the lookup works on a copy and the shared constant cannot change.
int TopLap(const StdSettingsDB& settings, UcBarSize bar)
{
    return settings.GetLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, kFck);
}

SpotShapeInputs Storey(int height = 3000, int topGap = 0, int bottomGap = 0)
{
    // The values are filled in by position, and swapping the two gaps would still compile. The
    // last one, 130, is the clear width that a closed bar takes as its side.
    return {4, kFck, topGap, bottomGap, height, 130};
}

SpotShape OfType(T type, const UcBarSize& bar = kD16, const SpotShapeInputs& in = Storey())
{
    SpotShape shape;
    // SetType leaves the lengths alone when the type stays the same, so the shape starts from 0 to
    // have them computed for whichever type is asked.
    shape.type = 0;
    shape.SetType(static_cast<int>(type), bar, in);
    return shape;
}

TEST(SpotShape, SameTypeKeepsItsLengthsAndRefreshRecomputesTheTopLap)
{
    TestBuilding building;
    SpotShape shape = OfType(T::Straight);
    EXPECT_EQ(shape.tl, TopLap(building.settings, kD16));
    // A value of 1 is no real lap, so it shows whether the call recomputed the length or left it.
    shape.tl = 1;
    shape.SetType(1, kD16, Storey());
    EXPECT_EQ(shape.tl, 1);
    shape.SetType(kRefreshShapeType, kD16, Storey());
    EXPECT_EQ(shape.tl, TopLap(building.settings, kD16));
    // A mixed type or diameter changes nothing.
    shape.tl = 1;
    shape.SetType(2, UcBarSize(kGradeSD400, kSpotValueDiffers), Storey());
    EXPECT_EQ(shape.type, 1);
    EXPECT_EQ(shape.tl, 1);
}

TEST(SpotShape, JointsRaiseTheStaggeredLayerByTheClearance)
{
    TestBuilding building;
    building.settings.Set(ColumnOption::ColumnCouplerWorkHeight, 500);
    building.settings.Set(ColumnOption::ColumnCouplerOffsetHeight, 600);
    for (const int stagger : {0, 1}) {
        SpotShape shape;
        shape.jointCode = 32;
        shape.couplerStagger = stagger;
        shape.SetType(2, kD16, Storey());
        // The plain layer is joined at 500 and the staggered one at 500 + 600 = 1100. A joint
        // needs no lap, so the top length is 0.
        EXPECT_EQ(shape.bl, 500 + stagger * 600) << stagger;
        EXPECT_EQ(shape.tl, 0);
    }
}

TEST(SpotShape, BottomLegOnTheFloorOrOnTheMatCover)
{
    TestBuilding building;
    const SpotShape leg = OfType(T::BottomLeg, kD16, Storey(3000, 0, 50));
    const SpotShape dowel = OfType(T::FootingDowel, kD16, Storey(3000, 0, 50));
    // The leg stands on the bottom gap of 50 that was passed in, while the dowel ignores it and
    // takes the footing cover from the settings. The hook and the top lap do not depend on that
    // choice.
    EXPECT_EQ(leg.bl, 50);
    EXPECT_EQ(dowel.bl, building.settings.covers[Cover::FootingS2]);
    EXPECT_EQ(leg.bd, dowel.bd);
    EXPECT_EQ(leg.tl, dowel.tl);
}

TEST(SpotShape, ClosedBarLapsNoHigherThanTheClearStorey)
{
    TestBuilding building;
    // A storey so low that the lap does not fit: the lap is cut to the clear height.
    const UcBarSize bar(kGradeSD400, 25);
    UcBarSize copy = bar;
    const int lap = building.settings.GetLapLength(MemberKind::Wall, LapPosition::General, copy, kFck);
    const SpotShape low = OfType(T::Closed, bar, Storey(lap, 0, 50));
    // The storey is as high as the lap, and the bottom gap of 50 leaves lap - 50 clear, which
    // becomes the limit. With 1000 more height the full lap fits.
    EXPECT_EQ(low.sl, lap - 50);
    const SpotShape high = OfType(T::Closed, bar, Storey(lap + 1000, 0, 50));
    EXPECT_EQ(high.sl, lap);
    EXPECT_EQ(high.sd, 130);
}

TEST(SpotShape, CrankSketch)
{
    SpotShape crank;
    crank.type = 5;
    crank.sl = -600;
    crank.sd = -100;
    crank.td = 0;
    crank.tl = 700;
    const PointList sketch = crank.GetSketch(3000);
    // The bar rises to 3000 - 600 = 2400, shifts by -100 up to the storey height and goes on by
    // the lap of 700 to 3700. The td of 0 adds no further point.
    const PointList expected = {{0, 0}, {0, 2400}, {-100, 3000}, {-100, 3700}};
    ASSERT_EQ(sketch.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(IsSamePoint(sketch[i], expected[i])) << i;
}

TEST(SpotShape, LapAdditionLengthensOnlyARisingEnd)
{
    TestBuilding building;
    SpotShape straight;
    straight.type = 1;
    straight.tl = 800;
    UcRebar bar(UcBarHead{}, kD16, kShapeStraight, 1);
    straight.ToRebar(bar, 3000, 0, 50, 0, false, false);
    EXPECT_EQ(bar.shapeCode, kShapeStraight);
    // The storey of 3000, the top length of 800 and the addition of 50 make 3850.
    EXPECT_EQ(bar.GetSegment(1), 3850);

    // A hook at the top is the last segment, so the bar stays as it is.
    SpotShape hooked = straight;
    hooked.type = 4;
    hooked.td = hooked.bd = 200;
    hooked.ToRebar(bar, 3000, 0, 50, 0, false, false);
    EXPECT_EQ(bar.shapeCode, kShapeTwoLegs);
    // The second segment is 3000 + 800 without the 50, because its end turns into the hook instead
    // of rising freely.
    EXPECT_EQ(bar.GetSegment(2), 3800);
}

TEST(SpotShape, ModuleRoundsAUBarOverBothLegsAndItsWidth)
{
    TestBuilding building;
    SpotShape u;
    u.type = 10;
    u.tl = 234;
    u.bl = 2000;
    UcRebar bar(UcBarHead{}, kD16, kShapeStraight, 1);
    // 200 + 2 x 1234 = 2668 rises to 2700: each leg by 16.
    u.ToRebar(bar, 3000, 200, 0, 100, false, false);
    EXPECT_EQ(bar.shapeCode, kShapeUBar);
    EXPECT_EQ(bar.GetSegment(1), 1250);
    EXPECT_EQ(bar.GetSegment(2), 200);
    EXPECT_EQ(bar.GetSegment(3), 1250);
    // 199 + 2468 = 2667: a difference of 33 gives the odd millimetre to the width.
    u.ToRebar(bar, 3000, 199, 0, 100, false, false);
    EXPECT_EQ(bar.GetSegment(1), 1250);
    EXPECT_EQ(bar.GetSegment(2), 200);
}

TEST(SpotShape, CrankBarsAndTheirOddDimension)
{
    UcRebar bar(UcBarHead{}, kD16, kShapeAngledZ, 1);
    bar.SetSegment(1, 1000);
    bar.SetSegment(2, 305);
    bar.SetSegment(3, 2000);
    // The result is the number of the segment that is not round, here the 305 in segment 2, and 0
    // when there is none.
    EXPECT_EQ(FindOddCrankDimension(bar), 2);
    bar.SetSegment(2, 300);
    EXPECT_EQ(FindOddCrankDimension(bar), 0);
}

TEST(SpotShape, MergeMarksWhatDiffersAndApplyKeepsIt)
{
    SpotShape a;
    a.type = 1;
    a.tl = 800;
    SpotShape b = a;
    b.tl = 900;
    SpotShape common;
    a.MergeInto(common, true);
    b.MergeInto(common, false);
    EXPECT_EQ(common.type, 1);
    EXPECT_EQ(common.tl, kSpotValueDiffers);
    b.MergeInto(common, false);
    SpotShape typeDiffers;
    typeDiffers.type = 2;
    typeDiffers.MergeInto(common, false);
    EXPECT_EQ(common.type, kSpotValueDiffers);
    // The bottom lengths are equal here, yet they are marked as well, because lengths of different
    // types cannot be compared.
    EXPECT_EQ(common.bl, kSpotValueDiffers);

    SpotShape edited;
    edited.type = kSpotValueDiffers;
    edited.jointCode = 32;
    edited.tl = kSpotValueDiffers;
    // Fields with the marker keep the shape's own type and lap, and the joint code, which holds a
    // real value, is taken over.
    a.ApplyFrom(edited, false);
    EXPECT_EQ(a.type, 1);
    EXPECT_EQ(a.tl, 800);
    EXPECT_EQ(a.jointCode, 32);
}

TEST(SpotShape, LettersOfEveryType)
{
    EXPECT_EQ(GetSpotShapeLetters(1), u"I");
    EXPECT_EQ(GetSpotShapeLetters(14), u"UC");
    EXPECT_EQ(GetSpotShapeLetters(21), u"I2");
    // Type 22 lies past the last known type and gives an empty text.
    EXPECT_TRUE(GetSpotShapeLetters(22).isEmpty());
}

} // namespace
} // namespace kestrane
