/*
 * Exercises the list of regions a slab holds: adding by outline, by a point inside a boundary and
 * by a drag, then finding, re-siding, measuring and removing. The tests start from a new site and
 * an empty slab on the site's floor, so counts and indexes begin at zero. An add that does not fit
 * returns null or leaves the count as it was, and the finders return the pointers that the list
 * itself holds.
 */
#include "geometry/poly_set.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/slab_type_lookup.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The site is declared first, so it is set up before the slab and torn down after it.
struct SlabRegionList : testing::Test {
    SlabSite fixture;
    Qo4Slab slab;

    SlabRegionList() { slab.SetFloor(SlabSite::kFloor); }
};

TEST_F(SlabRegionList, ARegionNeedsAKnownMarkAndAClosedOutline)
{
    EXPECT_EQ(slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"X9"_s), nullptr);
    PointList open = SlabSite::Box(0, 0, 6000, 4000);
    // Box repeats its first corner as a fifth point; without index 4 the outline no longer closes.
    open.RemoveAt(4);
    EXPECT_EQ(slab.AddRegion(open, u"S2"_s), nullptr);
    EXPECT_TRUE(slab.IsEmpty());
    // Marks are matched in any case, as the schedule stores them trimmed.
    fixture.GetType(u"S2"_s).mark = u" S2"_s;
    ASSERT_NE(slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"s2"_s), nullptr);
    EXPECT_EQ(slab.GetCount(), 1);
}

TEST_F(SlabRegionList, WithoutATolerance4DegreesOfSkewStillMakeARectangle)
{
    // The upper side runs 4 degrees off the lower one.
    const PointList skewed{{0, 0, 0}, {6000, 0, 0}, {6000, 4000 + 6000 * std::tan(4 * kDegree), 0}, {0, 4000, 0},
                           {0, 0, 0}};
    // The upper side climbs 6000 * tan(4°), about 420. The default tolerance accepts that, while
    // an explicit 3 degrees turns the same points into a polygon.
    EXPECT_TRUE(slab.AddRegion(skewed, u"S2"_s)->IsRectangle());
    EXPECT_TRUE(slab.AddRegion(skewed, u"S2"_s, 3 * kDegree)->IsPolygonOutline());
}

TEST_F(SlabRegionList, APointAddsTheBoundaryAroundItOnce)
{
    UcPolySet boundaries;
    boundaries.AddPolyline(SlabSite::Box(0, 0, 6000, 4000));
    // The first point is not repeated here, so the point (8000, 1000) below lies within the shape
    // and still finds no boundary.
    PointList open{{7000, 0, 0}, {9000, 0, 0}, {9000, 2000, 0}, {7000, 2000, 0}};
    boundaries.AddPolyline(open);
    ASSERT_NE(slab.AddRegionAtPoint({3000, 2000}, u"S2"_s, boundaries, 10), nullptr);
    EXPECT_EQ(slab.AddRegionAtPoint({1000, 1000}, u"S2"_s, boundaries, 10), nullptr);
    EXPECT_EQ(slab.AddRegionAtPoint({8000, 1000}, u"S2"_s, boundaries, 10), nullptr);
    EXPECT_EQ(slab.AddRegionAtPoint({20000, 1000}, u"S2"_s, boundaries, 10), nullptr);
    EXPECT_EQ(slab.GetCount(), 1);
    EXPECT_EQ(slab.FindAtPoint({6000, 2000}, 1), slab[0]);
    // The right side is at x = 6000: a point on it is found, but one 2 beyond it exceeds the
    // tolerance of 1.
    EXPECT_EQ(slab.FindAtPoint({6002, 2000}, 1), nullptr);
}

TEST_F(SlabRegionList, ADragAddsWhatItCrossesOrLiesIn)
{
    UcPolySet candidates;
    candidates.AddPolyline(SlabSite::Box(0, 0, 6000, 4000));
    candidates.AddPolyline(SlabSite::Box(6400, 0, 12400, 4000));
    candidates.AddPolyline(SlabSite::Box(0, 4400, 6000, 8400));
    // Inside the second without crossing its outline.
    EXPECT_EQ(slab.AddRegionsByDrag({7000, 1000}, {8000, 3000}, u"S2"_s, candidates, 1), 1);
    EXPECT_EQ(slab[0]->GetCenter(), UcPoint(9400, 2000));
    // Across the first two: only the first is new.
    EXPECT_EQ(slab.AddRegionsByDrag({-100, 2000}, {13000, 2000}, u"S2"_s, candidates, 1), 2);
    // The 2 returned above is the length of the list, not the number added: one region was new,
    // and the drag below that touches nothing returns 2 again.
    EXPECT_EQ(slab[1]->GetCenter(), UcPoint(3000, 2000));
    // Beside the third, touching nothing.
    EXPECT_EQ(slab.AddRegionsByDrag({7000, 5000}, {9000, 8000}, u"S2"_s, candidates, 1), 2);
}

TEST_F(SlabRegionList, PickedSidesGoToTheRegionAroundTheirMiddle)
{
    slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    UcDblLine sides;
    // These are the short sides; their middle is (3000, 2000), inside the region. Moved by 20000
    // it falls outside, and no region is changed.
    sides.SetFaces(UcCurve({0, 0}, {0, 4000}), UcCurve({6000, 0}, {6000, 4000}));
    const CSlabRegion* region = slab.SetCutoffSidesAt(sides, 1);
    ASSERT_EQ(region, slab[0]);
    // The supported sides are now the short ones, so the long span runs across them.
    EXPECT_NEAR(std::cos(region->mainAngle), 0, 1e-9);
    sides.Move({20000, 0});
    EXPECT_EQ(slab.SetCutoffSidesAt(sides, 1), nullptr);
}

TEST_F(SlabRegionList, TheExtentsOfNoRegionsAreInsideOut)
{
    UcPoint min;
    UcPoint max;
    slab.GetExtents(min, max);
    // Starting inside out lets the first region replace both corners. A caller must therefore test
    // for an empty list before using the size.
    EXPECT_EQ(min, UcPoint(1e10, 1e10, 0));
    EXPECT_EQ(max, UcPoint(-1e10, -1e10, 0));
    slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    slab.AddRegion(SlabSite::Box(6400, -500, 12400, 4000), u"S2"_s);
    slab.GetExtents(min, max);
    EXPECT_EQ(min, UcPoint(0, -500, 0));
    EXPECT_EQ(max, UcPoint(12400, 4000, 0));
}

TEST_F(SlabRegionList, TypesAreFoundAgainAfterTheScheduleChanges)
{
    ASSERT_NE(FindSlabTypeOnFloor(u"S2"_s), nullptr);
    EXPECT_EQ(FindSlabTypeOnFloor(u"S3"_s), nullptr);
    // A schedule replaced by a copy of itself: the same marks in new types.
    MbSlabList& slabs = GetSchedules(fixture.GetSettings()).slabs;
    const MbSlabList copy = slabs;
    slabs = copy;
    // Compared by address: the lookup must return the type now in the schedule, not one remembered
    // from before the assignment.
    EXPECT_EQ(FindSlabTypeOnFloor(u"S2"_s), &fixture.GetType(u"S2"_s));
    fixture.AddType(u"S3"_s, u'B');
    EXPECT_EQ(FindSlabTypeOnFloor(u"S3"_s)->letter, u'B');
    fixture.GetType(u"S2"_s).mark = u"S9"_s;
    EXPECT_EQ(FindSlabTypeOnFloor(u"S2"_s), nullptr);
    EXPECT_EQ(FindSlabTypeOnFloor(u"S9"_s)->letter, u'A');
    // The floor is part of the match, so the same mark is found for floor 2 but not for the
    // default floor.
    fixture.GetType(u"S9"_s).floors = FloorSet::FromText(u"2");
    EXPECT_EQ(FindSlabTypeOnFloor(u"S9"_s), nullptr);
    EXPECT_NE(FindSlabTypeOnFloor(u"S9"_s, 2), nullptr);
}

TEST_F(SlabRegionList, ARemovedRegionIsDeletedOnceAndAnOverlapIsTheFirstInListOrder)
{
    CSlabRegion* first = slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    CSlabRegion* second = slab.AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    // The box covers x from 5000 to 7000 and so reaches into both regions; the earlier one wins.
    // The next box fills the gap of 400 exactly, and shared edges do not count as overlap.
    EXPECT_EQ(slab.FindOverlapping(SlabSite::Box(5000, 1000, 7000, 2000), 1), first);
    EXPECT_EQ(slab.FindOverlapping(SlabSite::Box(6000, 0, 6400, 4000), 1), nullptr)
        << "on the girder between";
    EXPECT_TRUE(slab.RemoveRegion(first));
    EXPECT_FALSE(slab.RemoveRegion(first)) << "no longer listed";
    ASSERT_EQ(slab.GetCount(), 1);
    EXPECT_EQ(slab[0], second);
}

} // namespace
} // namespace kestrane
