/*
 * Checks the search for the closed outline around a picked point, first by calling TraceBoundary
 * on the document's view and then through the typed command. The first outline returned is the
 * outer one, and islands follow it. Outlines are compared by their extents and vertex counts.
 */
#include "host/commands/boundary.h"

#include "support/host/test_host.h"

namespace drafter::test {
namespace {

struct Boundary : ::testing::Test, TestHost {
    std::vector<Polyline> Trace(const UcPoint& point, Islands islands = Islands::Ignore)
    {
        return TraceBoundary(editor.Doc().View(), point, islands);
    }
    void ExpectBox(const Polyline& outline, const UcPoint& min, const UcPoint& max)
    {
        EXPECT_EQ(ExtentsOf({outline}, Db()).min, min);
        EXPECT_EQ(ExtentsOf({outline}, Db()).max, max);
    }
};

TEST_F(Boundary, FindsTheBayOfAGridWithItsOuterIslands)
{
    // The lines overshoot the grid by 10, so the bay must be cut out at the crossings.
    for (const double at : {0.0, 100.0, 200.0}) {
        Add(Line{{at, -10}, {at, 210}});
        Add(Line{{-10, at}, {210, at}});
    }
    // One line doubles part of an edge, and the next reaches from the bay's side to the large
    // circle. Neither may add vertices or join the island to the outline. The small circle inside
    // the large one is not reported, nor is the one in the next bay.
    Add(Line{{0, 0}, {50, 0}});
    Add(Line{{100, 50}, {70, 50}});
    Add(Circle{{50, 50}, 20});
    Add(Circle{{50, 50}, 5});
    Add(Circle{{150, 50}, 5});

    const std::vector<Polyline> outlines = Trace({10, 10}, Islands::Detect);
    ASSERT_EQ(outlines.size(), 2U);
    EXPECT_EQ(outlines[0].vertices.size(), 4U);
    ExpectBox(outlines[0], {0, 0}, {100, 100});
    ExpectBox(outlines[1], {30, 30}, {70, 70});
    EXPECT_EQ(Trace({10, 10}).size(), 1U);
    // The point lies beyond the last grid line, where loose line ends enclose nothing.
    EXPECT_TRUE(Trace({205, 50}).empty());
}

TEST_F(Boundary, KeepsArcsAndTellsTangentCurvesApart)
{
    Add(Polyline{.vertices = {{{0, 0}}, {{100, 0}}, {{100, 100}}, {{0, 100}}}, .closed = true});
    // The circle touches the sides at their midpoints. That leaves a corner with vertices (0, 0),
    // (50, 0) and (0, 50), whose arc bends inward and so has the negative bulge of a quarter
    // circle.
    Add(Circle{{50, 50}, 50});
    const std::vector<Polyline> corner = Trace({3, 3});
    ASSERT_EQ(corner.size(), 1U);
    EXPECT_EQ(corner[0].vertices.size(), 3U);
    ExpectBox(corner[0], {0, 0}, {50, 50});
    EXPECT_NEAR(std::ranges::min(corner[0].vertices, {}, &Vertex::bulge).bulge, -std::tan(kHalfTurn / 8),
                1e-6);
}

TEST_F(Boundary, TheCommandDrawsTheOutlineWithOrWithoutItsIslands)
{
    for (const double at : {0.0, 100.0}) {
        Add(Line{{at, -10}, {at, 110}});
        Add(Line{{-10, at}, {110, at}});
    }
    Add(Circle{{50, 50}, 10});
    const std::size_t drawn = Db().EntityCount();
    Type(u"-boundary a i y  10,10  "_s);
    ASSERT_EQ(Db().EntityCount(), drawn + 2);
    // The entities drawn beforehand fill the places below `drawn`, so this is the first new one,
    // the outer outline.
    const auto* outer = Db().FindShape<Polyline>(Db().EntitiesAfter(ObjectId::Null)[drawn]);
    ASSERT_NE(outer, nullptr);
    ExpectBox(*outer, {0, 0}, {100, 100});
    Type(u"undo -boundary a i n   10,10  "_s);
    EXPECT_EQ(Db().EntityCount(), drawn + 1);
    // Nothing encloses this point, so the count must not change.
    Type(u"-boundary 200,200  "_s);
    EXPECT_EQ(Db().EntityCount(), drawn + 1);
}

} // namespace
} // namespace drafter::test
