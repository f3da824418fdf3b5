/*
 * Exercises ranges of outline edges that carry an end type with its lengths. Choosing a type fills
 * in the lengths, a list folds its ranges into one buffer and writes edits of that buffer back,
 * and an edge is looked up by the range that covers it. Length codes, plain lengths such as 30 and
 * the mark for differing values share the same int fields.
 */
#include "geometry/end_face_range.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kLap = static_cast<int>(EndLengthCode::LapLength);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);

TEST(EndFaceRange, EachTypeBringsItsDefaultLengths)
{
    struct Case {
        EndFaceType type;
        int l1, l2, lf;
    };
    for (const Case& c : {Case{EndFaceType::EndHook, kHook, 0, kCover},
                          Case{EndFaceType::Protrusion, 0, 0, kDevelopment},
                          Case{EndFaceType::NeckAnchor, kHook, kLap, kCover},
                          Case{EndFaceType::EndLine, 0, 0, kCover}}) {
        EndFaceRange range;
        // Starting from NeckAnchor, which sets both l1 and l2, shows that the next type also
        // resets lengths it has no use for: EndLine must bring both back to 0.
        range.SetType(static_cast<int>(EndFaceType::NeckAnchor));
        range.SetType(static_cast<int>(c.type));
        EXPECT_EQ(range.endType, static_cast<int>(c.type));
        EXPECT_EQ(range.l1, c.l1);
        EXPECT_EQ(range.l2, c.l2);
        EXPECT_EQ(range.lf, c.lf);
    }
    EndFaceRange range;
    range.SetType(static_cast<int>(EndFaceType::Protrusion));
    const EndFaceRange before = range;
    // Neither 7 nor Automatic changes anything, so the type and lengths set by Protrusion stay.
    range.SetType(7);
    range.SetType(static_cast<int>(EndFaceType::Automatic));
    EXPECT_EQ(range, before);
}

TEST(EndFaceRange, AMergedBufferKeepsEachRangesOwnWhereTheyDiffer)
{
    EndFaceRangeList list;
    list.Add(0, 2, static_cast<int>(EndFaceType::EndHook));
    // Add returns a reference into the list, so 30 lands in the stored range and the two ranges
    // now differ in lf.
    list.Add(2, 4, static_cast<int>(EndFaceType::EndHook)).lf = 30;
    EndFaceRange buffer;
    list.MergeAll(buffer);
    EXPECT_EQ(buffer.endType, static_cast<int>(EndFaceType::EndHook));
    EXPECT_EQ(buffer.l1, kHook);
    EXPECT_EQ(buffer.lf, EndFaceRange::kDiffers);

    // Only l1 is edited. ApplyAll writes it to both ranges but passes over lf, which still holds
    // kDiffers, so kCover and 30 survive.
    buffer.l1 = 120;
    list.ApplyAll(buffer);
    EXPECT_EQ(list[0].l1, 120);
    EXPECT_EQ(list[1].l1, 120);
    EXPECT_EQ(list[0].lf, kCover);
    EXPECT_EQ(list[1].lf, 30);
    // The vertices are never merged.
    EXPECT_EQ(list[1].firstVertex, 2);
}

TEST(EndFaceRange, ARangeCoversTheEdgesFromItsFirstVertexRoundToItsLast)
{
    struct Case {
        int first, last, edges;
        std::vector<int> covered;
    };
    // From 3 to 1 of 5 the range wraps over edges 3, 4 and 0; the edge that starts at the last
    // vertex is left out. Equal ends mean the whole way round.
    for (const Case& c : {Case{3, 1, 5, {0, 3, 4}}, Case{0, 5, 5, {0, 1, 2, 3, 4}}, Case{1, 3, 5, {1, 2}},
                          Case{2, 2, 4, {0, 1, 2, 3}}, Case{0, 4, 0, {}}}) {
        EndFaceRange range;
        range.firstVertex = c.first;
        range.lastVertex = c.last;
        std::vector<int> covered;
        for (int edge = 0; edge < c.edges; ++edge) {
            if (range.Covers(edge, c.edges))
                covered.push_back(edge);
        }
        EXPECT_EQ(covered, c.covered) << c.first << ".." << c.last << " of " << c.edges;
    }
}

TEST(EndFaceRange, TheFirstCoveringRangeAnswersForAnEdge)
{
    EndFaceRangeList list;
    list.Add(1, 3, static_cast<int>(EndFaceType::Protrusion));
    list.Add(0, 4, static_cast<int>(EndFaceType::EndLine));
    // Edge 2 lies in both ranges and the one added first wins; edge 3 starts where the first range
    // ends, so the second answers.
    EXPECT_EQ(list.FindCovering(2, 4)->endType, static_cast<int>(EndFaceType::Protrusion));
    EXPECT_EQ(list.FindCovering(3, 4)->endType, static_cast<int>(EndFaceType::EndLine));
    EXPECT_EQ(EndFaceRangeList{}.FindCovering(0, 4), nullptr);
}

} // namespace
} // namespace kestrane
