/*
 * Checks that VertexList behaves as a std::vector of vertices does, by giving the same vertices to
 * both and comparing the two. The comparison goes through BitsOf, a template that flattens either
 * container into integers, so that floating-point equality cannot hide a difference. Two lists
 * feed the tests: kPlain, whose vertices give a point alone, and kMixed, whose vertices also set
 * bulges, widths and flags. The last test turns to operator== and the iterators, where values
 * decide and not bits.
 */
#include "host/database/vertex_list.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <ranges>

namespace drafter {
namespace {

using ::testing::ElementsAreArray;

/// Every value of every vertex, by its bits, so that a negative zero or a NaN counts as itself.
std::vector<std::uint64_t> BitsOf(const auto& vertices)
{
    std::vector<std::uint64_t> bits;
    for (const Vertex& vertex : vertices) {
        for (const double value : {vertex.point.x, vertex.point.y, vertex.point.z, vertex.bulge,
                                   vertex.startWidth, vertex.endWidth})
            bits.push_back(std::bit_cast<std::uint64_t>(value));
        // The cast to 32 unsigned bits keeps flags of -1 from being sign-extended: they enter as
        // 4294967295. Each vertex thus adds seven numbers.
        bits.push_back(static_cast<std::uint32_t>(vertex.flags));
    }
    return bits;
}

const std::vector<Vertex> kPlain = {{{0, 0}}, {{600.25, 0}}, {{600, 1e-300}}, {{-1e300, 600}}};
// The rows stray from the defaults in different ways: a negative zero in z or in the bulge, one
// width without the other, a NaN in x beside flags of -1. Plain points stand at both ends, so
// columns must also hold defaults before and after the values that called for them.
const std::vector<Vertex> kMixed = {
    {{0, 0}},
    {{2000, 0, -0.0}, 0.4142},
    {{2200, 200, 7.5}, 0, 22, 0},
    {{2200, 800}, -0.0, 0, 11.5, Vertex::kFramePoint},
    {{std::numeric_limits<double>::quiet_NaN(), 1}, 0, 0, 0, -1},
    {{1, 2}},
};

TEST(VertexList, HoldsEveryValueAsItWasGiven)
{
    for (const auto& given : {kPlain, kMixed}) {
        const VertexList list = given;
        EXPECT_EQ(list.size(), given.size());
        EXPECT_THAT(BitsOf(list), ElementsAreArray(BitsOf(given)));
        EXPECT_THAT(BitsOf(list.ToVector()), ElementsAreArray(BitsOf(given)));
        // Added one at a time, a column comes in only with the first vertex that needs it.
        VertexList added;
        for (const Vertex& vertex : given)
            added.push_back(vertex);
        EXPECT_THAT(BitsOf(added), ElementsAreArray(BitsOf(given)));
        const VertexList copy = added;
        EXPECT_THAT(BitsOf(copy), ElementsAreArray(BitsOf(given)));
        EXPECT_EQ(list.back().point.y, given.back().point.y);
    }
}

TEST(VertexList, ChangesAsAVectorDoes)
{
    std::vector<Vertex> expected = kPlain;
    VertexList list = kPlain;
    // Captures by reference, so each call compares both containers as the latest change left them.
    const auto same = [&] { EXPECT_THAT(BitsOf(list), ElementsAreArray(BitsOf(expected))); };

    // A value where the list had no column for it yet.
    Vertex changed = list[1];
    changed.bulge = -1;
    changed.endWidth = 3;
    // `changed` is a copy, so nothing reaches the list until Set writes the whole vertex back.
    list.Set(1, changed);
    expected[1] = changed;
    same();
    list.insert(list.begin() + 2, kMixed[2]);
    expected.insert(expected.begin() + 2, kMixed[2]);
    same();
    list.insert(list.end(), kMixed[3]);
    expected.insert(expected.end(), kMixed[3]);
    same();
    list.erase(list.begin());
    expected.erase(expected.begin());
    same();
    list.pop_back();
    expected.pop_back();
    same();
    // Four vertices are left here (4 + 2 inserted - 1 erased - 1 popped), so this adds three
    // default ones, and the resize after it cuts the list back to two.
    list.resize(7);
    expected.resize(7);
    same();
    list.resize(2);
    expected.resize(2);
    same();
    for (std::size_t i = 0; i < 100; ++i) {
        list.push_back(kMixed[i % kMixed.size()]);
        expected.push_back(kMixed[i % kMixed.size()]);
    }
    same();
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST(VertexList, ComparesAndWalksAsAVectorOfVertices)
{
    const VertexList list = kMixed;
    VertexList other = kMixed;
    // Row 4 is the one with the NaN; its replacement differs from it in x and in flags.
    other.Set(4, {{1, 1}});
    EXPECT_EQ(VertexList(kPlain), VertexList(kPlain));
    EXPECT_NE(list, other);
    EXPECT_NE(VertexList(kPlain), VertexList(std::vector(kPlain.begin(), kPlain.end() - 1)));
    EXPECT_EQ(VertexList(), VertexList(std::vector<Vertex>()));
    // A negative zero equals a zero, as the vertices themselves compare.
    EXPECT_EQ(VertexList({{{0, 0, -0.0}}}), VertexList({{{0, 0}}}));

    EXPECT_EQ(std::ranges::count_if(list, [](const Vertex& vertex) { return vertex.flags != 0; }), 2);
    EXPECT_EQ(
        std::ranges::find_if(list, [](const Vertex& vertex) { return vertex.bulge > 0; }) - list.begin(), 1);
    // Reversing needs iterators that step backwards; the first vertex seen this way is the last
    // row, {1, 2}.
    const auto reversed = list | std::views::reverse;
    EXPECT_EQ((*reversed.begin()).point.y, 2);
    EXPECT_EQ(list.begin()[3].endWidth, 11.5);
}

} // namespace
} // namespace drafter
