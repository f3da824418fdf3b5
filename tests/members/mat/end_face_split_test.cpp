// A range of a polygon member's end faces split at two of its vertices.
#include "members/mat/end_face_split.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

EndFaceRange Range(int first, int last)
{
    // The three lengths differ from one another, so a piece that swapped or dropped one would fail
    // the comparisons below.
    return {.firstVertex = first, .lastVertex = last, .endType = 1, .l1 = 100, .l2 = 200, .lf = 300};
}

std::vector<std::pair<int, int>> Edges(const std::vector<EndFaceRange>& ranges)
{
    std::vector<std::pair<int, int>> edges;
    for (const EndFaceRange& range : ranges)
        edges.emplace_back(range.firstVertex, range.lastVertex);
    return edges;
}

// Each outline here has 8 vertices, so the range 0 to 8 is the whole of it. There the picks keep
// their order, as 5 then 3 gives 5 to 3 first. On a shorter range they are put in the range's own
// order, and an empty result means no split.
TEST(EndFaceSplit, TheNewRangeComesFirstAndTheRestJoinsRoundThePolygon)
{
    struct Case {
        const char* name;
        EndFaceRange range;
        int start;
        int end;
        std::vector<std::pair<int, int>> edges;
    };
    // In the range 6 to 2, counted from vertex 6, vertex 7 is one step on and vertex 1 is three.
    // Picks 1 and 7 therefore give 7 to 1 first, then the ends 6 to 7 and 1 to 2.
    const std::vector<Case> cases{
        {"the whole outline at 3 and 5", Range(0, 8), 3, 5, {{3, 5}, {5, 3}}},
        {"2 to 6 at 3 and 5", Range(2, 6), 3, 5, {{3, 5}, {2, 3}, {5, 6}}},
        {"2 to 6 at 5 and 3", Range(2, 6), 5, 3, {{3, 5}, {2, 3}, {5, 6}}},
        {"2 to 6 at its first vertex", Range(2, 6), 2, 4, {{2, 4}, {4, 6}}},
        {"the whole outline from the later of the two", Range(0, 8), 5, 3, {{5, 3}, {3, 5}}},
        {"the whole outline at one vertex twice", Range(0, 8), 4, 4, {{4, 4}}},
        {"a range across the start at its last vertex", Range(6, 2), 0, 2, {{0, 2}, {6, 0}}},
        {"a range across the polygon's start", Range(6, 2), 1, 7, {{7, 1}, {6, 7}, {1, 2}}},
        {"the same vertex twice, which would loop over the other ranges", Range(2, 6), 4, 4, {}},
        {"a vertex off the range", Range(2, 6), 3, 7, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Edges(SplitEndFaceRange(each.range, each.start, each.end, 8)), each.edges) << each.name;
}

TEST(EndFaceSplit, EveryPieceKeepsTheLengthsOfTheSplitRange)
{
    const EndFaceRange split = Range(2, 6);
    for (const EndFaceRange& piece : SplitEndFaceRange(split, 3, 5, 8)) {
        EXPECT_EQ(piece.endType, split.endType);
        EXPECT_EQ(piece.l1, split.l1) << "a later piece once lost its lengths";
        EXPECT_EQ(piece.l2, split.l2);
        EXPECT_EQ(piece.lf, split.lf);
    }
}

TEST(EndFaceSplit, TheSplitRangeLeavesItsPlaceForTheEndOfTheList)
{
    EndFaceRangeList list;
    list.push_back(Range(0, 2));
    list.push_back(Range(2, 6));
    list.push_back(Range(6, 0));
    // Range 1 is taken out and its three pieces go to the end, so 3 - 1 + 3 = 5 ranges remain. The
    // old last range moves down to index 1, and the returned 2 is where the pieces begin.
    const int first = ReplaceEndFaceRange(list, 1, SplitEndFaceRange(list[1], 3, 5, 8));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list[2].firstVertex, 3);
    EXPECT_EQ(list[4].lastVertex, 6);
}

TEST(EndFaceSplit, VerticesOfARangeAreCountedRoundThePolygon)
{
    EXPECT_TRUE(IsRangeVertex(Range(6, 2), 0, 8));
    EXPECT_TRUE(IsRangeVertex(Range(6, 2), 2, 8));
    // Vertex 2 ends the range 6 to 2, so it belongs to the range but no edge of the range starts
    // there.
    EXPECT_FALSE(IsRangeStartVertex(Range(6, 2), 2, 8));
    EXPECT_FALSE(IsRangeVertex(Range(6, 2), 4, 8));
    EXPECT_TRUE(IsRangeStartVertex(Range(3, 3), 7, 8)) << "a range whose ends meet holds every vertex";
}

} // namespace
} // namespace kestrane
