/*
 * Checks that end face blocks pass through a typed buffer and back, and that a failed read leaves
 * the target list unchanged.
 */
#include "records/end_face_items.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(EndFaceItems, ABlockReadsBackWithItsFlagsAndEveryRangeEnabled)
{
    EndFaceBlock block = EndFaceBlock::ForEdges(4);
    block.bottom.listFlag = 0;
    EndFaceRange& second = block.bottom.Add(3, 1, static_cast<int>(EndFaceType::NeckAnchor));
    second.enabled = 0;
    block.top[0].SetType(static_cast<int>(EndFaceType::Protrusion));
    UcTypedBuffer buffer;
    AddEndFaceBlock(buffer, block);
    // Each list writes its flag and its count, then seven items for each range: two ranges at the
    // bottom, one at the top.
    EXPECT_EQ(buffer.GetItemCount(), 2 + 2 * 7 + 2 + 7);

    EndFaceBlock read;
    TypedReader reader(buffer);
    ASSERT_TRUE(ReadEndFaceBlock(reader, read));
    EXPECT_EQ(read.bottom.listFlag, 0);
    EXPECT_EQ(read.top.listFlag, 1);
    // Reading enables each range, so the original is brought into line before the comparison.
    second.enabled = 1;
    EXPECT_EQ(read.bottom, block.bottom);
    EXPECT_EQ(read.top, block.top);
}

TEST(EndFaceItems, ACountBeyondTheDataLeavesTheListAsItWas)
{
    UcTypedBuffer buffer;
    // The count says a million, but the items of one range follow.
    buffer.Write(1, 1000000, 1, 0, 4, 0, 0, 0, 0);
    EndFaceRangeList list;
    list.Add(0, 4, static_cast<int>(EndFaceType::EndLine));
    const EndFaceRangeList before = list;
    TypedReader reader(buffer);
    EXPECT_FALSE(ReadEndFaceRangeList(reader, list));
    EXPECT_FALSE(reader.IsOk());
    EXPECT_EQ(list, before);
}

} // namespace
} // namespace kestrane
