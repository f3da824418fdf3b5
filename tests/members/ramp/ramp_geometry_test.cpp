// A ramp's plan geometry: its stations, paths parallel to its faces, sections across it and bars developed
// along its slope.
#include "members/ramp/ramp_fixture.h"
#include "members/stair/stair_bar.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Checks the ramp's plan geometry and its solid with no rebar involved. The sample ramp is 4000
// long in plan and rises 3000, so it measures 5000 along the slope, a ratio of 1.25 that the
// developed lengths rest on. Tests alter faces or levels directly and then query the ramp;
// sections and developed bars also take the centre path, along which their distances count in
// plan.
struct RampGeometry : testing::Test {
    RampSite site;
    QoRamp& ramp = site.AddRamp();
};

TEST_F(RampGeometry, StraightFacesGiveTwoStationsAndSkewedOnesAreRefused)
{
    ramp.SetBottomLevel(200);
    ASSERT_TRUE(ramp.BuildStations());
    EXPECT_EQ(std::vector<int>(ramp.stations.begin(), ramp.stations.end()), (std::vector<int>{0, 4000}));
    // SetBottomLevel acts on the upper end; the first station keeps its 0.
    EXPECT_EQ(std::vector<int>(ramp.stationLevels.begin(), ramp.stationLevels.end()), (std::vector<int>{0, 200}));

    QoRamp skewed;
    skewed.faces = {UcCurve({0, 2500}, {4000, 2540}), UcCurve({0, -2500}, {4000, -2500})};
    EXPECT_FALSE(skewed.BuildStations()) << "40 wider at the end: 10 off at a quarter";
    QoRamp mixed;
    // Parallel as far as x 2000 only; from there face 1 moves away by 100.
    mixed.faces = {UcCurve::Polyline(PointList{{0, 2500}, {2000, 2500}, {4000, 2600}}),
                   UcCurve({0, -2500}, {4000, -2500})};
    EXPECT_FALSE(mixed.BuildStations());
}

TEST_F(RampGeometry, OffsetPathsRunBetweenTheEndLinesFromFaceOneToFaceTwo)
{
    // Face 2 reaches 500 further at both ends, so the centre line ends halfway: at -250 and 4250.
    ramp.faces = {UcCurve({0, 2500}, {4000, 2500}), UcCurve({-500, -2500}, {4500, -2500})};
    const BulgePolyline centre = ramp.GetOffsetPath(0);
    ASSERT_EQ(centre.points.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(centre.points[0], {-250, 0})) << "on the skewed start line";
    EXPECT_TRUE(IsSamePoint(centre.points[1], {4250, 0}));
    // A positive offset leads to face 1 and a negative one to face 2.
    EXPECT_TRUE(IsSamePoint(ramp.GetOffsetPath(2500).points[0], {0, 2500}));
    EXPECT_TRUE(IsSamePoint(ramp.GetOffsetPath(-2500).points[1], {4500, -2500}));
}

TEST_F(RampGeometry, SectionsMeetBothFacesOrStandHalfTheirLengthToEachSide)
{
    const RampPath path = ramp.GetCentreBoundary();
    const auto section = ramp.GetSectionAt(1000, path, 5000);
    ASSERT_TRUE(section);
    EXPECT_TRUE(IsSamePoint(section->onFirst, {1000, 2500}));
    EXPECT_TRUE(IsSamePoint(section->onSecond, {1000, -2500}));
    const auto short_ = ramp.GetSectionAt(1000, path, 2000);
    ASSERT_TRUE(short_);
    // 2000 long is 1000 to each side of the centre line, which stops short of the faces at 2500.
    EXPECT_TRUE(IsSamePoint(short_->onFirst, {1000, 1000}));
    // One past the end of the path at 4000 gives no section.
    EXPECT_FALSE(ramp.GetSectionAt(4001, path, 5000));
    EXPECT_EQ(ramp.GetFaceSegmentAt(RampFace::First, 1000, path, 5000), 0);
}

TEST_F(RampGeometry, TheCentreBarDevelopsAlongTheSlope)
{
    const RampPath path = ramp.GetCentreBoundary();
    const PointList plan{{0, 0}, {4000, 0}};
    StairBar bar;
    EXPECT_DOUBLE_EQ(ramp.DevelopPolyline(plan, bar, 5000, path), 5000);
    ASSERT_EQ(bar.points.GetCount(), 2);
    EXPECT_TRUE(IsSamePoint(bar.points[1], {5000, 0}));
    // 2500 along the slope is 2500 × 4000 / 5000 = 2000 in plan.
    EXPECT_DOUBLE_EQ(ramp.PlanAtDevelopedLength(plan, 2500, 5000, path), 2000);
    EXPECT_DOUBLE_EQ(ramp.PlanAtDevelopedLength(plan, 6000, 5000, path), 5000) << "beyond: the whole";
    // A single point has no length. The bar still holds the two points from above, and the call
    // has to clear them.
    EXPECT_EQ(ramp.DevelopPolyline(PointList{{0, 0}}, bar, 5000, path), 0);
    EXPECT_TRUE(bar.points.IsEmpty());
}

TEST_F(RampGeometry, TheSolidRisesFromTheFloorToTheStoreyAbove)
{
    UcPolyFace solid;
    ASSERT_TRUE(ramp.Build3D(solid));
    // Eight steps of 500: top, bottom and two sides each, and the two caps.
    EXPECT_EQ(solid.GetFaceCount(), 8 * 4 + 2);
    const Extents box = GetExtents(solid.GetVertexList());
    // The solid stands at absolute heights, so the floor's elevation is added to the ramp's own
    // levels.
    const int elevation = site.Settings().floorTable.GetElevation(RampSite::kFloor);
    EXPECT_DOUBLE_EQ(box.max.z, elevation + 3000);
    // The thickness is measured straight down from the foot of the ramp, not square to the slope.
    EXPECT_DOUBLE_EQ(box.min.z, elevation - 200) << "the type's thickness";
}

} // namespace
} // namespace kestrane
