/*
 * Builds the flights and landings of a sample stair and checks the resulting geometry against
 * hand-worked coordinates. Some tests go through Build3D and CutPartSection, comparing a vertical
 * section of one part; others call the profile, split or part-solid builders directly and need no
 * full solid first.
 */
#include "geometry/extents.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "members/stair/stair_fixture.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct StairSolids : testing::Test {
    StairSite fixture;
    // GoogleTest constructs the fixture anew for each test, so a test may change its stair freely.
    QoStair stair = StairSite::SampleStair();
};

TEST_F(StairSolids, AFlightProfileClimbsItsStepsBetweenTheTwoLandings)
{
    stair.storeyHeight = 3400;
    stair.landingLevel = 1700;
    stair.stepCount = {10, 10};
    stair.SetFlightFaces(0, {0, 0}, {0, 1300}, {2250, 0}, {2250, 1300});
    // Each riser gives a foot and a head point, so 10 risers and the two landing ends make 22. The
    // 9 goings are 2250 / 9 = 250 and the risers 1700 / 10 = 170; the last point lies at 2250 +
    // 1200 = 3450.
    const FlightProfile built = stair.BuildFlightProfile(0, 600, 1200);
    ASSERT_EQ(built.profile.GetCount(), 22);
    EXPECT_EQ(built.profile[0], UcPoint(-600, 0));
    EXPECT_EQ(built.profile[20], UcPoint(2250, 1700));
    EXPECT_EQ(built.profile[21], UcPoint(3450, 1700));
}

TEST_F(StairSolids, AFlightIsCutAlongItsWalkingDirectionWithTheLandingsAtItsEnds)
{
    UcPolyFace solid;
    ASSERT_TRUE(stair.Build3D(solid, kFirstSectionSolid));
    const PointList section = stair.CutPartSection(solid, StairPart::Flight0, 700);
    // The floor before the flight from 1200 back, the 9 steps of 300 by 166.67, the landing 1400 deep at
    // 1500; the soffit meets the two undersides 38.87 and 338.87 beyond the first and the last riser.
    ASSERT_EQ(section.GetCount(), 25);
    ASSERT_TRUE(IsPolygonCCW(section));
    const PointList corners{{-1200, 0},   {-1200, -150}, {3800, 1350},
                            {3800, 1500}, {2400, 1500},  {2400, 1333.33}};
    for (const UcPoint& corner : corners)
        EXPECT_TRUE(FindPointInList(section, corner, 0.01)) << corner.x << ", " << corner.y;
    // The soffit lies 150 square below the line through the inner step corners, which is 171.59
    // measured vertically. It reaches -150 where x * 166.67 / 300 = 21.59, at x = 38.87.
    EXPECT_TRUE(FindPointInList(section, {38.87, -150}, 0.01));
    EXPECT_TRUE(FindPointInList(section, {2738.87, 1350}, 0.01));
}

TEST_F(StairSolids, ALandingIsCutAcrossTheStairwellAsItsSlab)
{
    UcPolyFace solid;
    ASSERT_TRUE(stair.Build3D(solid, kSecondSectionSolid));
    const PointList section = stair.CutPartSection(solid, StairPart::Landing1, 580);
    ASSERT_EQ(section.GetCount(), 5);
    EXPECT_TRUE(FindPointInList(section, {0, -150}, 0.01));
    EXPECT_TRUE(FindPointInList(section, {2800, 0}, 0.01));
}

TEST_F(StairSolids, ALandingStepSplitsTheLandingIntoAreasFromTheFlightsStartLine)
{
    stair.landings[1] = {{3600, 0},    {4300, 0},    {5000, 0}, {5000, 2800},
                         {4300, 2800}, {3600, 2800}, {3600, 0}};
    // The step joins outline points 1 and 4, both at x = 4300, so it cuts the landing into two
    // halves 700 deep.
    stair.landingSteps[1].Add({1, 4, 166, 0, 0});
    const LandingAreas split = stair.SplitLandingAreas(1);
    ASSERT_EQ(split.areas.size(), 2u);
    ASSERT_EQ(split.edges.size(), 1u);
    // The area at flight 1's start line is the higher one, and comes last.
    EXPECT_NEAR(GetExtents(split.areas[1]).min.x, 3600, 0.01);
    EXPECT_NEAR(GetExtents(split.areas[0]).max.x, 5000, 0.01);
    UcPolyFace landing;
    stair.BuildLandingSolid(1, landing);
    double top = 0;
    for (const UcPoint& v : landing.GetVertexList())
        top = std::max(top, v.z);
    // Floor 2 stands at 3000: the landing at 4500, its higher area 166 above.
    EXPECT_NEAR(top, 4666, 0.01);
}

TEST_F(StairSolids, TheSecondFlightOfAOneFlightStairHasNoSolid)
{
    stair.SetStairType(StairType::B);
    UcPolyFace mesh;
    // Flight indices start at 0, so index 1 asks for a flight that type B lacks; the call must
    // leave the mesh empty.
    stair.BuildFlightSolid(1, mesh);
    EXPECT_EQ(mesh.GetFaceCount(), 0);
}

} // namespace
} // namespace kestrane
