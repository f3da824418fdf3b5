/*
 * Checks the geometry behind placing tags: which segment of a shape is the main one, how far a
 * shape has to move to stand beside a text, and which segment or text makes an edge. The segment
 * tests draw a few entities in a UcEntList, hand over CollectFrom(0) and compare the points that
 * come back. The offset tests go through UcTagText, which FillTagWithShape fills with a reference,
 * a marker and then the shape's line.
 */
#include "tags/tag_placement.h"

#include "geometry/angles.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

#include <gmock/gmock.h>

namespace kestrane {
namespace {

class TagPlacement : public testing::Test {
protected:
    TestBuilding building;
    UcEntList list;
};

TEST_F(TagPlacement, AShapeLineDrawnInTwoPiecesGivesItsSecondPiece)
{
    list.AddLine({0, 0}, {0, 5000});
    // The pieces are 1000, 200 and 800 long and run one way. The last one is the answer, 2000 -
    // 1200 = 800, although the first piece and the line above are longer.
    list.AddPolyline(PointList{{0, 0}, {1000, 0}, {1200, 0}, {2000, 0}});
    LineSegment longest;
    EXPECT_DOUBLE_EQ(GetLongestSegment(list.CollectFrom(0), longest), 800);
    EXPECT_DOUBLE_EQ(longest.start.x, 1200);

    UcEntList plain;
    plain.AddLine({0, 0}, {0, 5000});
    // The third point turns back from 1000 to 900, so plain length decides and the 5000 line wins.
    plain.AddPolyline(PointList{{0, 0}, {1000, 0}, {900, 0}, {2000, 0}});
    EXPECT_DOUBLE_EQ(GetLongestSegment(plain.CollectFrom(0), longest), 5000);
}

/// A tag text from (0, 0) to (1000, 0), 100 high, with one straight shape below it from `a` to `b`.
void FillTagWithShape(UcTagText& tag, const UcPoint& a, const UcPoint& b)
{
    tag.textStart = {0, 0};
    tag.textEnd = {1000, 0};
    tag.textHeight = 100;
    tag.angle = 0;
    UcEnt ref;
    ref.kind = EntKind::Insert;
    ref.points = {{0, 0}};
    tag.entities.Add(ref);
    UcEnt marker;
    marker.kind = EntKind::Line;
    marker.points = {a, a + UcPoint(kMarkerLength, 0)};
    marker.color = kMarkerColor;
    tag.entities.Add(marker);
    UcEnt line;
    line.kind = EntKind::Line;
    line.points = {a, b};
    tag.entities.Add(line);
}

// The 600 long shape under the 1000 long text moves 0 to line up the starts, (1000 - 600) / 2 =
// 200 to centre and 1000 - 600 = 400 to line up the ends. From y = -1000 it comes to 90 below, 90
// above or 170 below the text's line.
TEST_F(TagPlacement, ShapesGoToTheKeypadPositionAroundTheText)
{
    UcTagText tag;
    FillTagWithShape(tag, {0, -1000}, {600, -1000});
    // The shape's rectangle reaches 10 to either side of its line.
    const std::tuple<int, double, double> cases[] = {
        {tag_position::kBelowStart, 0, 1000 - 90},
        {tag_position::kBelow, 200, 1000 - 90},
        {tag_position::kAboveEnd, 400, 1000 + 90},
        {tag_position::kBelowFar, 200, 1000 - 170},
    };
    for (const auto& [position, dx, dy] : cases) {
        const auto offset = GetShapeOffset(tag, position);
        ASSERT_TRUE(offset) << position;
        EXPECT_NEAR(offset->x, dx, 1e-6) << position;
        EXPECT_NEAR(offset->y, dy, 1e-6) << position;
    }
    EXPECT_FALSE(GetShapeOffset(tag, 5));
    EXPECT_FALSE(GetShapeOffset(tag, 0));
}

TEST_F(TagPlacement, AShapeAcrossTheTextOrWithoutMarkersHasNoOffset)
{
    UcTagText across;
    FillTagWithShape(across, {0, -1000}, {0, -400});
    EXPECT_FALSE(GetShapeOffset(across, tag_position::kBelow));

    UcTagText bare;
    bare.textHeight = 100;
    EXPECT_FALSE(GetShapeOffset(bare, tag_position::kBelow));
}

TEST_F(TagPlacement, WithoutAHorizontalSegmentTheTopFallsBackToTheExtents)
{
    list.AddLine({0, 0}, {100, 300});
    list.AddLine({100, 300}, {200, 0});
    UcPoint start;
    UcPoint end;
    // No line is level, so the extents answer: x from 0 to 200 at half their height, 300 / 2 =
    // 150.
    FindTopHorizontalSegment(list.CollectFrom(0), start, end, 1, 2);
    EXPECT_DOUBLE_EQ(start.x, 0);
    EXPECT_DOUBLE_EQ(start.y, 150);
    EXPECT_DOUBLE_EQ(end.x, 200);

    list.AddLine({0, 100}, {50, 100});
    list.AddLine({0, 400}, {10, 400});
    list.AddLine({0, 400.5}, {80, 400.5});
    FindTopHorizontalSegment(list.CollectFrom(0), start, end, 1, 2);
    EXPECT_DOUBLE_EQ(end.x, 80);
}

TEST_F(TagPlacement, TheDirectionSegmentPointsAlongTheAngleAndMeasuresBothSides)
{
    list.AddLine({1000, 0}, {0, 0});
    list.AddLine({0, 0}, {0, 300});
    list.AddLine({1000, 0}, {1000, -200});
    UcPoint start;
    UcPoint end;
    ASSERT_TRUE(FindDirectionSegment(list.CollectFrom(0), start, end, 0));
    EXPECT_DOUBLE_EQ(start.x, 0);
    EXPECT_DOUBLE_EQ(end.x, 1000);
    // The z values are no heights: they tell how far the other lines reach to each side, 200 below
    // and 300 above.
    EXPECT_DOUBLE_EQ(start.z, 200);
    EXPECT_DOUBLE_EQ(end.z, 300);
    EXPECT_FALSE(FindDirectionSegment(list.CollectFrom(0), start, end, kPi / 4));
}

TEST_F(TagPlacement, ATextMakesAShapesEdgeOnlyWhereNoLineRunsAlongIt)
{
    // A shape 300 high: its bottom line at 0, a dimension text on top whose box reaches 300.
    list.AddLine({0, 0}, {200, 0});
    list.AddText(u"1200"_s, {100, 285}, 30, kMiddleCenter, 0, {});
    const UcPoint lower{0, 0};
    const UcPoint upper{200, 300};
    EXPECT_TRUE(HasTextAtLevel(list.CollectFrom(0), lower, upper, 8, 60));
    EXPECT_FALSE(HasTextAtLevel(list.CollectFrom(0), lower, upper, 2, 60)) << "a line makes the bottom";
    // With size 250 the shape would have to be 1.5 * 250 = 375 high but is 300; with 60 it needs
    // only 90.
    EXPECT_FALSE(HasTextAtLevel(list.CollectFrom(0), lower, upper, 8, 250)) << "lower than 1.5 sizes";
    list.AddLine({0, 300}, {50, 300});
    EXPECT_FALSE(HasTextAtLevel(list.CollectFrom(0), lower, upper, 8, 60)) << "a line makes the top";
}

TEST_F(TagPlacement, SegmentsTouchOrLineUpAtTheirStarts)
{
    EXPECT_EQ(SegmentsTouchOrAlign({0, 0}, {100, 0}, {50, -10}, {50, 10}, 0.1), 2);
    // The segments do not meet, but their starts are 0.05 apart in x, within the tolerance of 0.1.
    EXPECT_EQ(SegmentsTouchOrAlign({0, 0}, {0, 100}, {0.05, 500}, {100, 500}, 0.1), 1);
    EXPECT_EQ(SegmentsTouchOrAlign({0, 0}, {0, 100}, {50, 500}, {100, 500}, 0.1), 0);
    // Only the last leg differs: on to the right gives -1, back to the start gives 1.
    EXPECT_EQ(CompareLegDirections(PointList{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {200, 0}}), -1);
    EXPECT_EQ(CompareLegDirections(PointList{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}), 1);
}

} // namespace
} // namespace kestrane
