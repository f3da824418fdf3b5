/*
 * Builds small drawings out of circles, lines and block inserts and checks how a column section is
 * read from them. A picked outline is cleaned or refused, blocks wider than a bar are reported,
 * and then circles become the bars of the outline's edges and lines become ties. The fixture draws
 * a 600 by 800 rectangle that mixes real bars and ties with things that must be passed over. It is
 * used first for the step that finds bars and tie lines, then for the call that fills the whole
 * column type.
 */
#include "platform/strings.h"
#include "records/ent_ptr_array.h"
#include "schedule/column_drawn_section.h"
#include "schedule/column_section.h"
#include "support/building/test_building.h"

#include <numbers>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// A circle entity holds two opposite corners of its bounding square, not a centre and a radius, so
// the diameter is the distance between the two x values.
UcEnt Dot(double x, double y, double diameter)
{
    UcEnt dot;
    dot.kind = EntKind::Circle;
    dot.points = {{x - diameter / 2, y - diameter / 2, 0}, {x + diameter / 2, y + diameter / 2, 0}};
    return dot;
}

UcEnt Line(const UcPoint& a, const UcPoint& b)
{
    UcEnt line;
    line.kind = EntKind::Line;
    line.points = {a, b};
    return line;
}

PointList Ring(int corners, double radius, double wobble = 0)
{
    // Every second point moves out by the wobble, so a nonzero one gives a star: Ring(20, 1000,
    // 300) alternates between 1000 and 1300. The ring stays open, without a repeat of its first
    // point.
    PointList ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        const double r = radius + (i % 2 == 1 ? wobble : 0);
        ring.Add({5000 + r * std::cos(angle), 3000 + r * std::sin(angle), 0});
    }
    return ring;
}

TEST(DrawnSection, PickedOutlinesAreCleanedOrRefused)
{
    PointList rectangle = {{5000, 3000, 0}, {5300, 3000, 0}, {5300, 3800, 0}, {4700, 3800, 0}, {4700, 3000, 0}};
    ASSERT_EQ(CleanPickedOutline(rectangle), PickedOutline::Accepted);
    // Five points go in and five come out: the four corners left over are followed by a point that
    // closes the ring.
    EXPECT_EQ(rectangle.GetCount(), 5) << "the point in the middle of a side goes";

    PointList star20 = Ring(20, 1000, 300);
    EXPECT_EQ(CleanPickedOutline(star20), PickedOutline::Accepted);
    PointList star21 = Ring(21, 1000, 300);
    // The centre is a corner too, so this outline has 22 where the accepted star has 20.
    star21.Add({5000, 3000, 0});
    EXPECT_EQ(CleanPickedOutline(star21), PickedOutline::Unsupported);
    // Twelve corners are fewer than the 20 accepted above, so it is the even, circle-like ring
    // that is refused and not the count.
    PointList circle = Ring(12, 600);
    EXPECT_EQ(CleanPickedOutline(circle), PickedOutline::Unsupported);
    PointList line = {{0, 0, 0}, {10, 0, 0}};
    EXPECT_EQ(CleanPickedOutline(line), PickedOutline::TooFewPoints);
}

TEST(DrawnSection, BlocksBiggerThanABarMustBeExploded)
{
    UcEntPtrArray ents;
    UcEnt bar = Dot(0, 0, 25);
    bar.kind = EntKind::Insert;
    ents.Add(bar);
    EXPECT_TRUE(FindUnexplodedBlocks(ents, 25).empty());
    // The insert of 25 stays in the list, so a result of one shows that only the wider one is
    // reported.
    UcEnt symbol = Dot(0, 0, 300);
    symbol.kind = EntKind::Insert;
    ents.Add(symbol);
    EXPECT_EQ(FindUnexplodedBlocks(ents, 25).size(), 1u);
}

struct DrawnRectangle : testing::Test {
    TestBuilding building;
    PointList points = {{4700, 3000, 0}, {5300, 3000, 0}, {5300, 3800, 0}, {4700, 3800, 0}};
    UcEntPtrArray ents;
    MbColumnType type;

    DrawnRectangle()
    {
        // Bars of 25 at 60 from every face, three on each side.
        for (const double x : {4760.0, 5000.0, 5240.0}) {
            ents.Add(Dot(x, 3060, 25));
            ents.Add(Dot(x, 3740, 25));
        }
        for (const double y : {3400.0})
            for (const double x : {4760.0, 5240.0})
                ents.Add(Dot(x, y, 25));
        // A second circle on the same spot must not give the edge a fourth bar.
        ents.Add(Dot(4760, 3400, 25)); // drawn twice
        // Circles of 4 and 90 lie inside the outline but are no bars: the size found must stay 25
        // and the total 8.
        ents.Add(Dot(5000, 3400, 4));
        ents.Add(Dot(5000, 3300, 90));
        ents.Add(Line({4750, 3050, 0}, {5250, 3050, 0}));  // 50 from the face: a side of the hoop
        ents.Add(Line({4760, 3100, 0}, {5240, 3100, 0}));  // 100 from it
        ents.Add(Line({4700, 3400, 0}, {5300, 3400, 0}));  // across, face to face
    }
};

TEST_F(DrawnRectangle, BarsStandOnTheirEdgesAndHoopSidesAreNoTies)
{
    type.shape = SectionKind::General;
    type.outline = ColumnOutline::FromPolyline(points);
    PointList drawn = type.outline;
    const DrawnSectionBars found = FindBarsAndTieLines(type, drawn, ents, -1);
    EXPECT_EQ(found.barSize, 25);
    ASSERT_EQ(found.bars.GetCount(), 4);
    // A corner bar belongs to both edges that meet there, so eight bars give 4 x 3 = 12 entries.
    for (int edge = 0; edge < 4; ++edge)
        EXPECT_EQ(found.bars[edge].GetCount(), 3) << edge;
    EXPECT_EQ(found.ties.GetCount(), 2) << "the line at 50 is a side of the hoop";
}

TEST_F(DrawnRectangle, TheDrawnSectionBecomesTheColumns)
{
    PointList picked = points;
    const double size = SetPolygonOutline(type, building.settings, picked, ents, -1, true);
    EXPECT_EQ(size, 25);
    EXPECT_TRUE(type.IsPolygon());
    EXPECT_TRUE(type.IsFreeShapeRectangle());
    // The sum of 600 and 800 holds whichever of the two ends up as x.
    EXPECT_NEAR(GetSectionSize(type).x + GetSectionSize(type).y, 1400, 1e-6);
    EXPECT_EQ(type.GetTotalBarCount(), 8);
    ASSERT_GE(type.barItems.GetCount(), 2);
    EXPECT_TRUE(type.barItems[0].IsHoop());
    const auto ties = std::ranges::count_if(type.barItems, [](const SectionBarItem& item) {
        return item.letter == bar_letter::kTieX;
    });
    EXPECT_EQ(ties, 2) << "the two lines from face to face, and not the side of the hoop";
}

} // namespace
} // namespace kestrane
