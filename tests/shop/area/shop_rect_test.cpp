/*
 * Checks how an area of shop bars gets its geometry and its end lengths. The fixture holds the
 * building whose settings supply the expected development and lap lengths, so those are looked up
 * and not written out. The region setters take an axis, side curves, edges or a path and fill the
 * axis, the corners or the boundary, while UpdateEndLengths separately fills the lengths from the
 * bar and the settings. Some tests read the drawn result back from the area's bars.
 */
#include "shop/area/shop_rect.h"

#include "geometry/plane.h"
#include "settings/cover_table.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

class ShopRect : public testing::Test {
protected:
    // SD400 D16 with an fck of 24 in a mat matches what a new area starts with, so the result can
    // be compared with an area left at its defaults.
    int DevLength() const
    {
        UcBarSize bar{kGradeSD400, 16};
        return settings().GetDevLength(MemberKind::Mat, LapPosition::General, bar, 24);
    }
    int LapLength() const
    {
        UcBarSize bar{kGradeSD400, 16};
        return settings().GetLapLength(MemberKind::Mat, LapPosition::General, bar, 24);
    }
    const StdSettingsDB& settings() const { return building.settings; }

    TestBuilding building;
};

TEST_F(ShopRect, StartsWithTheDefaultsOfANewDrawing)
{
    const VyShopRect area;
    EXPECT_EQ(area.GetMemberKindCode(), 1);
    EXPECT_EQ(area.GetFace(), 2);
    EXPECT_EQ(area.spacing, 200);
    EXPECT_EQ(area.orderLength, 8000);
    EXPECT_EQ(area.startLength, 8000);
    EXPECT_EQ(area.shortModule, 100);
    EXPECT_EQ(area.lapLength, kShopNotSet);
    EXPECT_EQ(area.coverStart + area.coverEnd + area.coverSideLast + area.coverSideFirst, 0);
    EXPECT_EQ(area.tagPos, 2);
    EXPECT_EQ(area.lapSplitMode, 11);
    EXPECT_EQ(area.couplerType, 32);
    EXPECT_EQ(area.couplerMinEnd, 300);
    EXPECT_EQ(area.barSize, (UcBarSize{kGradeSD400, 16}));
    EXPECT_EQ(area.lapSplitValue, settings().Get(GirderOption::GirderDoubleAnchorJointLength));
    EXPECT_EQ(area.secondSize.diameter, 0);
    EXPECT_TRUE(area.drawnHandle.IsNone());
    EXPECT_EQ(area.regionMode, shop_region::kPlain);
}

TEST_F(ShopRect, ResetTakesTheDevelopmentLapAndHookLengthsOfTheBar)
{
    VyShopRect area;
    // True asks for a reset; with false, entered values such as a projection of 0 are respected,
    // as the next test shows.
    area.UpdateEndLengths(true);
    EXPECT_EQ(area.projectStart, DevLength());
    EXPECT_EQ(area.projectEnd, DevLength());
    EXPECT_EQ(area.lapLength, LapLength());
    // The main-bar hook of D16.
    EXPECT_EQ(area.bendLenStart, 260);
    EXPECT_EQ(area.bendLenEnd, 260);
    EXPECT_EQ(area.openingHook, 260);
    const int neck = settings().GetSlabAnchorLength(area.barSize);
    // When the slab anchor length is 0, the neck falls back on the lap length.
    EXPECT_EQ(area.neckLenStart, neck != 0 ? neck : LapLength());
    EXPECT_EQ(area.neckLenEnd, area.neckLenStart);
}

TEST_F(ShopRect, AProjectionOfNoneOrFixedStaysAndAnAlternateOneResolvesLater)
{
    VyShopRect area;
    area.projectOn = 1;
    area.projectStart = 0;
    // 700 is an entered length with no fix on it, so the update replaces it, while 0 at the start
    // means no projection and stays.
    area.projectEnd = 700;
    area.UpdateEndLengths(false);
    EXPECT_EQ(area.projectStart, 0);
    EXPECT_EQ(area.projectEnd, DevLength());

    area.fixEnd = 1;
    area.projectEnd = 700;
    area.UpdateEndLengths(false);
    EXPECT_EQ(area.projectEnd, 700);

    // With alternate on, both ends hold the code in place of a length, even the start that was 0
    // and the end that is still fixed at 700.
    area.alternate = shop_alternate::kOn;
    area.UpdateEndLengths(false);
    EXPECT_EQ(area.projectStart, kDevLengthCode);
    EXPECT_EQ(area.projectEnd, kDevLengthCode);
}

TEST_F(ShopRect, AnEditRecordOverridesOnlyWhatItHolds)
{
    VyShopRect area;
    area.UpdateEndLengths(true);
    const VyShopEndOverrides before = area.GetEndOverrides();
    VyShopData edit;
    // Marked fields are to be skipped, which leaves the lap of 850 as the one change expected.
    edit.projectStart = edit.projectEnd = kShopValueDiffers;
    edit.neckLenStart = edit.neckLenEnd = kShopValueDiffers;
    edit.bendLenStart = edit.bendLenEnd = edit.openingHook = kShopValueDiffers;
    edit.lapLength = 850;
    area.UpdateEndLengths(false, &edit);
    VyShopEndOverrides expected = before;
    expected.lapLength = 850;
    EXPECT_EQ(area.GetEndOverrides(), expected);
}

TEST_F(ShopRect, AnIncompleteBarOrAMixedSelectionKeepsItsLengths)
{
    for (const auto spoil : std::initializer_list<void (*)(VyShopRect&)>{
             [](VyShopRect& a) { a.barSize.diameter = 0; }, [](VyShopRect& a) { a.barSize.grade = -1; },
             [](VyShopRect& a) { a.lapLength = kShopValueDiffers; },
             [](VyShopRect& a) { a.SetFace(kShopValueDiffers); }}) {
        VyShopRect area;
        spoil(area);
        // The snapshot is taken after the spoiling, so a spoiled lap length is itself expected to
        // stay, even though a reset is asked for.
        const VyShopEndOverrides before = area.GetEndOverrides();
        area.UpdateEndLengths(true);
        EXPECT_EQ(area.GetEndOverrides(), before);
    }
}

TEST_F(ShopRect, TurnsAnAxisThatReadsBackwardsRoundWithItsEnds)
{
    VyShopRect area;
    // The axis runs from x 1000 back to 0. Turning it exchanges start and end and, since the
    // direction is reversed, left and right too: the old endRight (0, -100) becomes startLeft.
    area.axisStart = {1000, 0};
    area.axisEnd = {0, 0};
    area.startLeft = {1000, -100};
    area.endRight = {0, -100};
    area.coverStart = 80;
    area.projectStart = 500;
    area.projectEnd = 600;
    area.endType = shop_end::kStartBent;
    area.neckStart = 1;
    area.bendAngleStart = 135;
    EXPECT_TRUE(area.NormalizeDirection(false));
    EXPECT_TRUE(IsSamePoint(area.axisStart, {0, 0}));
    EXPECT_TRUE(IsSamePoint(area.startLeft, {0, -100}));
    EXPECT_TRUE(IsSamePoint(area.endRight, {1000, -100}));
    EXPECT_EQ(area.coverEnd, 80);
    EXPECT_EQ(area.coverStart, 0);
    EXPECT_EQ(area.projectStart, 600);
    EXPECT_EQ(area.endType, shop_end::kFinishBent);
    EXPECT_EQ(area.neckEnd, 1);
    // The bend angle keeps its place at the start, unlike the cover, projections, end type and
    // neck.
    EXPECT_EQ(area.bendAngleStart, 135);
    // The axis now reads forwards, so a second call has nothing to turn and returns false.
    EXPECT_FALSE(area.NormalizeDirection(true));
}

TEST_F(ShopRect, TogglesTheFaceWhenItTurns)
{
    VyShopRect area;
    area.axisStart = {1000, 0};
    area.SetMemberKindCode(static_cast<int>(MemberKind::Slab));
    area.head.barKind = kShopTopFace;
    area.topFaceTopBar = 1;
    // Passing true lets the turn also exchange the top and bottom face in the head.
    EXPECT_TRUE(area.NormalizeDirection(true));
    EXPECT_EQ(area.head.barKind, kShopBottomFace);
}

// A bulge is tan(angle / 4) of the arc that starts at the point of the same index, 0 for a
// straight segment: a quarter circle has tan(22.5 degrees) = 0.414. The last entry starts no
// segment, and an empty list stands for all straight.
struct PathCase {
    const char* name;
    PointList points;
    BulgeList bulges;
    PathCheck expected;
};

class TangentPath : public testing::TestWithParam<PathCase> {};

// A corner may stand at the first or last joint: three straight segments have just these two and
// give EndCorners, four have one in the middle and fail. Where a straight meets an arc the
// directions must agree, so an approach at 80 degrees, 10 off the arc's start along +y, fails. The
// case of two arcs in a row is expected to fail as well.
TEST_P(TangentPath, AcceptsArcsThatRunOnAlongTheirTangentAndCornersOnlyAtTheEnds)
{
    EXPECT_EQ(CheckTangentPath(GetParam().points, GetParam().bulges), GetParam().expected);
}

// A quarter circle from (1000, 0) to (0, 1000) about the origin starts going up, along +y.
INSTANTIATE_TEST_SUITE_P(
    Paths, TangentPath,
    testing::Values(
        PathCase{"OneSegment", {{0, 0}, {1000, 0}}, {}, PathCheck::Smooth},
        PathCase{"TwoStraight", {{0, 0}, {3000, 0}, {3000, 2000}}, {}, PathCheck::EndCorners},
        PathCase{"ThreeStraight", {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, {}, PathCheck::EndCorners},
        PathCase{
            "FourStraight", {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}, {0, 4000}}, {}, PathCheck::Fails},
        PathCase{"StraightIntoArc",
                 {{1000, -2000}, {1000, 0}, {0, 1000}},
                 {0, std::tan(kPi / 8), 0},
                 PathCheck::Smooth},
        PathCase{
            "StraightIntoArcAt80Degrees",
            {{1000 - 2000 * std::sin(10 * kDegree), -2000 * std::cos(10 * kDegree)}, {1000, 0}, {0, 1000}},
            {0, std::tan(kPi / 8), 0},
            PathCheck::Fails},
        PathCase{"TwoArcs",
                 {{1000, 0}, {0, 1000}, {-1000, 0}},
                 {std::tan(kPi / 8), std::tan(kPi / 8), 0},
                 PathCheck::Fails}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(ShopRect, LaysARectangleFromItsAxisAndTheTwoSides)
{
    VyShopRect area;
    // The last two points lie one on each side and fix the width: 1080 to the right and 1080 to
    // the left of the axis. Seen along +x, right is the lower y.
    area.SetRegionFromAxis({0, 1080}, {5160, 1080}, {2580, 0}, {2580, 2160});
    EXPECT_TRUE(IsSamePoint(area.startRight, {0, 0}));
    EXPECT_TRUE(IsSamePoint(area.startLeft, {0, 2160}));
    EXPECT_TRUE(IsSamePoint(area.endRight, {5160, 0}));
    EXPECT_TRUE(IsSamePoint(area.endLeft, {5160, 2160}));
    EXPECT_TRUE(area.HasWidth());
    EXPECT_TRUE(area.IsPlainRegion());
}

/// The first points of the polylines of more than 20 vertices that the drawing holds: its extent marks.
std::vector<UcPoint> ExtentMarks(const VyShopRect& area)
{
    std::vector<UcPoint> marks;
    for (const UcEnt& ent : area.bars.maker) {
        if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) && ent.points.GetCount() > 20)
            marks.push_back(ent.points[0]);
    }
    return marks;
}

TEST_F(ShopRect, PutsTheExtentMarksWhereTheSidesWerePicked)
{
    VyShopRect middle;
    middle.SetRegionFromAxis({0, 1080}, {5160, 1080}, {2580, 0}, {2580, 2160});
    VyShopRect aside;
    aside.SetRegionFromAxis({0, 1080}, {5160, 1080}, {1000, 0}, {1000, 2160});
    const std::vector<UcPoint> centred = ExtentMarks(middle);
    const std::vector<UcPoint> moved = ExtentMarks(aside);
    ASSERT_FALSE(centred.empty());
    ASSERT_EQ(moved.size(), centred.size());
    // Picking the sides at x 1000 instead of 2580 shifts the marks by -1580; pairing by index
    // needs both drawings to hold them in the same order.
    for (std::size_t i = 0; i < moved.size(); ++i)
        EXPECT_TRUE(IsSamePoint(moved[i], centred[i] + UcPoint(1000 - 2580, 0), 1e-6)) << i;
}

TEST_F(ShopRect, TakesTheSidesInEitherOrderAndKeepsTheBendsThatTheBarReaches)
{
    VyShopRect area;
    // The left side given first, and bends at 1000 twice and at 3000 along a bar of 5160.
    const std::array<UcCurve, 2> sides{UcCurve({0, 2160}, {5160, 2160}), UcCurve({0, 0}, {5160, 0})};
    const std::array<double, 5> bends{30, 1000, 1000, 3000, 2000};
    area.SetRegionFromCurves(sides, 0, bends, false);
    // The side at y 0 becomes the right one although it came second, as the axis runs along +x.
    EXPECT_TRUE(IsSamePoint(area.startRight, {0, 0}));
    EXPECT_TRUE(IsSamePoint(area.startLeft, {0, 2160}));
    EXPECT_TRUE(IsSamePoint(area.axisStart, {0, 1080}));
    EXPECT_TRUE(IsSamePoint(area.axisEnd, {5160, 1080}));
    EXPECT_EQ(area.bentOn, 1);
    // 30 is too near the start; 2000, behind the bend at 3000, is no bend of this bar.
    EXPECT_EQ(std::vector<double>(area.bendPositions.begin(), area.bendPositions.end()),
              (std::vector<double>{1000, 3000}));

    // A bar over two panels bends at the sides of both middle zones, each measured from the bar's start; a
    // bend 50 short of the bar's end is still the bar's, one beyond that is not.
    const std::array<UcCurve, 2> run{UcCurve({0, 0}, {11600, 0}), UcCurve({0, 2000}, {11600, 2000})};
    VyShopRect twoPanels;
    // The bar is 11600 long: 11640 lies 40 past its end and stays, 11660 lies 60 past and is
    // dropped.
    twoPanels.SetRegionFromCurves(run, 0, std::array<double, 6>{1400, 4200, 7400, 10200, 11640, 11660}, false);
    EXPECT_EQ(std::vector<double>(twoPanels.bendPositions.begin(), twoPanels.bendPositions.end()),
              (std::vector<double>{1400, 4200, 7400, 10200, 11640}));

    VyShopRect shifted;
    shifted.SetRegionFromCurves(sides, 100, {}, false);
    EXPECT_TRUE(IsSamePoint(shifted.axisStart, {0, 1180}));
    EXPECT_EQ(shifted.bentOn, 0);
}

TEST_F(ShopRect, AShiftTooWideForTheAxisMovesTheDrawnBarsInstead)
{
    const std::array<UcCurve, 2> sides{UcCurve({0, 0}, {5160, 0}), UcCurve({0, 2160}, {5160, 2160})};
    VyShopRect centred;
    centred.SetRegionFromCurves(sides, 0, {}, false);
    VyShopRect shifted;
    shifted.SetRegionFromCurves(sides, 1500, {}, false);
    // Half the width is 1080: the axis stays, and the last group of the drawing moves up by 1500.
    EXPECT_TRUE(IsSamePoint(shifted.axisStart, {0, 1080}));
    ASSERT_FALSE(shifted.bars.maker.GetGroups().empty());
    const UcEntGroup group = shifted.bars.maker.GetGroups().back();
    ASSERT_EQ(shifted.bars.maker.GetCount(), centred.bars.maker.GetCount());
    for (int i = group.first; i <= group.last; ++i) {
        ASSERT_FALSE(shifted.bars.maker[i].points.IsEmpty());
        EXPECT_TRUE(IsSamePoint(shifted.bars.maker[i].points[0],
                                centred.bars.maker[i].points[0] + UcPoint(0, 1500), 1e-6))
            << i;
    }
}

TEST_F(ShopRect, TheSecondLayerLapsAsItsOwnBar)
{
    VyShopRect area;
    area.secondSize = {kGradeSD400, 13};
    area.UpdateSecondLap();
    UcBarSize bar = area.secondSize;
    EXPECT_EQ(area.secondLap, settings().GetLapLength(MemberKind::Mat, LapPosition::General, bar, 24));
    EXPECT_LT(area.secondLap, LapLength());
}

TEST_F(ShopRect, TakesTheEdgesAcrossTheBarsWhicheverComesFirst)
{
    VyShopRect area;
    // These switches are set beforehand so that the zero sum further down shows that
    // SetRegionFromEdges clears them.
    area.sideCoverFirst = area.sideCoverLast = 1;
    area.neckStart = 1;
    // These edges cross the bars, the far one at x 5160 first; the axis still has to run from x 0
    // to 5160 through their middles at y 1080.
    const std::array<UcCurve, 2> edges{UcCurve({5160, 2160}, {5160, 0}), UcCurve({0, 2160}, {0, 0})};
    area.SetRegionFromEdges(edges, 0);
    EXPECT_TRUE(IsSamePoint(area.axisStart, {0, 1080}));
    EXPECT_TRUE(IsSamePoint(area.axisEnd, {5160, 1080}));
    EXPECT_TRUE(IsSamePoint(area.startRight, {0, 0}));
    EXPECT_EQ(area.sideCoverFirst + area.sideCoverLast + area.neckStart, 0);

    VyShopRect band;
    // Two quarter circles about the origin, with radii 5000 and 6160, enclose a band; its boundary
    // is one polyline of two points, and arcBulge keeps their common bulge of 0.414.
    band.SetRegionFromEdges({UcCurve::Arc({5000, 0}, {0, 5000}, std::tan(kPi / 8)),
                             UcCurve::Arc({6160, 0}, {0, 6160}, std::tan(kPi / 8))},
                            0);
    EXPECT_EQ(band.regionMode, shop_region::kArcBand);
    EXPECT_TRUE(band.IsArcRegion());
    EXPECT_NEAR(band.arcBulge, std::tan(kPi / 8), 1e-9);
    ASSERT_EQ(band.boundary.GetCount(), 1);
    EXPECT_EQ(band.boundary[0].GetCount(), 2);
}

TEST_F(ShopRect, APathThatTurnsOffItsTangentLeavesTheObjectAsItWas)
{
    VyShopRect area;
    const PointList fourStraight{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}, {0, 4000}};
    // The corner in the middle is refused, and boundary and count must be untouched afterwards, so
    // a refused path may not leave part of itself behind.
    EXPECT_FALSE(area.SetPolygonPath(fourStraight, {}, 5, 1, 1));
    EXPECT_TRUE(area.boundary.IsEmpty());
    EXPECT_EQ(area.barCount, 0);

    const PointList l{{0, 0}, {3000, 0}, {3000, 2000}};
    area.projectOn = 1;
    // The 500 at both ends goes into the path itself, from (0, 0) to (-500, 0) and from (3000,
    // 2000) to (3000, 2500), and the projection fields go back to 0 so that the length is not held
    // twice.
    area.projectStart = area.projectEnd = 500;
    ASSERT_TRUE(area.SetPolygonPath(l, {}, 5, 2, 1));
    EXPECT_EQ(area.regionMode, shop_region::kPath);
    EXPECT_EQ(area.barCount, 5);
    EXPECT_EQ(area.places, 2);
    EXPECT_EQ(area.projectOn + area.projectStart + area.projectEnd, 0);
    // The path runs on by the projections at both ends.
    ASSERT_EQ(area.boundary.GetCount(), 1);
    EXPECT_TRUE(IsSamePoint(area.boundary[0].GetFirst(), {-500, 0}));
    EXPECT_TRUE(IsSamePoint(area.boundary[0].GetLast(), {3000, 2500}));
    EXPECT_TRUE(area.IsPolygonByCount());
    EXPECT_TRUE(area.HasPathWithEndCorner());
}

TEST_F(ShopRect, APathRunsOnByTheLengthsThatItsProjectionCodesStandFor)
{
    VyShopRect area;
    area.projectOn = 1;
    area.projectStart = kDevLengthCode;
    area.projectEnd = kLapLengthCode;
    ASSERT_TRUE(area.SetPolygonPath(PointList{{0, 0}, {3000, 0}, {3000, 2000}}, {}, 5, 1, 1));
    ASSERT_EQ(area.boundary.GetCount(), 1);
    EXPECT_TRUE(IsSamePoint(area.boundary[0].GetFirst(), {-1.0 * DevLength(), 0}));
    EXPECT_TRUE(IsSamePoint(area.boundary[0].GetLast(), {3000, 2000.0 + LapLength()}));
}

TEST_F(ShopRect, HandsThePathSetsBack)
{
    VyShopRect area;
    UcPolySet outline;
    outline.AddPolyline(PointList{{0, 0}, {1000, 0}});
    UcPolySet guides;
    UcArrayTemplate<double> ranges{0, 1000};
    // Outline and ranges still hold their contents afterwards, while the area's boundary stays
    // empty. The count of 0 comes out as 1 bar.
    area.SetPolygonSets(outline, guides, ranges, 0, 3);
    EXPECT_EQ(outline.GetCount(), 1);
    EXPECT_EQ(ranges.GetCount(), 2);
    EXPECT_TRUE(area.boundary.IsEmpty());
    EXPECT_EQ(area.barCount, 1);
    EXPECT_EQ(area.places, 3);
}

TEST_F(ShopRect, BendsStandAtTheDistancesOfTheirPointsFromTheAxisStart)
{
    VyShopRect area;
    area.axisStart = {0, 1080};
    // The distances from (0, 1080) are 3000.4, 1000, 1000.05 and 2000.6; rounding to whole
    // numbers, sorting and dropping the repeated 1000 leave 1000, 2001 and 3000.
    area.SetBendPositions(PointList{{3000.4, 1080}, {1000, 1080}, {1000.05, 1080}, {2000.6, 1080}});
    EXPECT_EQ(std::vector<double>(area.bendPositions.begin(), area.bendPositions.end()),
              (std::vector<double>{1000, 2001, 3000}));
}

TEST_F(ShopRect, ADefaultPresetHasTheBuildingsAreaCoverAndItsLengths)
{
    const VyShopData preset = MakeDefaultPreset();
    EXPECT_EQ(preset.GetMemberKindCode(), 1);
    EXPECT_EQ(preset.GetFace(), 2);
    EXPECT_EQ(preset.coverStart, settings().covers[Cover::FootingThird]);
    EXPECT_EQ(preset.coverSideFirst, 80);
    EXPECT_EQ(preset.lapLength, LapLength());
    EXPECT_EQ(preset.bendLenStart, 260);
}

TEST_F(ShopRect, CountsTheLapsOfABarWithItsBends)
{
    VyShopRect area;
    area.UpdateEndLengths(true);
    // 12000 needs a second piece of 8000 stock; the bends add their lengths.
    EXPECT_EQ(area.CountLaps(7000), 0);
    EXPECT_EQ(area.CountLaps(12000), 1);
    area.endType = shop_end::kU;
    // 7800 alone fits the stock of 8000, but a U bar adds the bend of 260 at both ends: 7800 + 520
    // = 8320 needs a lap.
    EXPECT_EQ(area.CountLaps(7800), 1);
}

TEST_F(ShopRect, KnowsItsRegionByItsFields)
{
    VyShopRect area;
    EXPECT_TRUE(area.IsPlainRegion());
    EXPECT_FALSE(area.HasWidth());
    // The third coordinate 0.3 is a bulge on the second vertex. With no bar count it is not
    // reported as an arc; setting barCount to 3 changes both the kind of region and that answer,
    // and GetBoundary hands out the outline with the bulge cleared.
    area.boundary.AddPolyline(PointList{{0, 0}, {1000, 0, 0.3}, {1000, 1000}, {0, 0}});
    EXPECT_TRUE(area.IsPolygonBySpacing());
    EXPECT_FALSE(area.CountBoundaryHasArcs());
    area.barCount = 3;
    EXPECT_TRUE(area.IsPolygonByCount());
    EXPECT_TRUE(area.CountBoundaryHasArcs());
    PointList outline;
    EXPECT_TRUE(area.GetBoundary(outline));
    EXPECT_EQ(outline[1].z, 0);
    area.endType = shop_end::kZ1;
    // Whether a stored coupler counts depends on the end type: with kZ1 the start reads 0 despite
    // the stored 3, with kStartBent the other end gives its 4.
    area.couplerStart = 3;
    area.couplerEnd = 4;
    EXPECT_EQ(area.GetStartCoupler(), 0);
    area.endType = shop_end::kStartBent;
    EXPECT_EQ(area.GetEndCoupler(), 4);
}

} // namespace
} // namespace kestrane
