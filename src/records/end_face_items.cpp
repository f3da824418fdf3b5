/*
 * Stores end-face ranges in a typed buffer and reads them back through local objects, which
 * replace the caller's only after the last item has been read without failure.
 */
#include "records/end_face_items.h"

namespace kestrane {

namespace {

constexpr int kRangeVersion = 1;
/// The version and six values.
constexpr int kItemsPerRange = 7;

} // namespace

void AddEndFaceRangeList(UcTypedBuffer& buffer, const EndFaceRangeList& list)
{
    buffer.WriteInt(list.listFlag);
    buffer.WriteInt(list.GetCount());
    for (const EndFaceRange& range : list) {
        // With the flag and the count, a list of two ranges takes 2 + 2 * 7 = 16 items.
        buffer.Write(kRangeVersion, range.firstVertex, range.lastVertex, range.endType, range.l1, range.l2,
                     range.lf);
    }
}

void AddEndFaceBlock(UcTypedBuffer& buffer, const EndFaceBlock& block)
{
    AddEndFaceRangeList(buffer, block.bottom);
    AddEndFaceRangeList(buffer, block.top);
}

bool ReadEndFaceRangeList(TypedReader& reader, EndFaceRangeList& list)
{
    EndFaceRangeList read;
    read.listFlag = reader.ReadInt();
    const int count = reader.ReadCount(kItemsPerRange);
    for (int i = 0; i < count && reader.IsOk(); ++i) {
        EndFaceRange range;
        // The value is not used, but it must be taken so that the next read starts at
        // `firstVertex`.
        reader.ReadInt(); // the range's version
        reader.Read(range.firstVertex, range.lastVertex, range.endType, range.l1, range.l2, range.lf);
        read.push_back(range);
    }
    // A failure inside the loop may have left a half-filled range in `read`, which is dropped
    // here.
    if (!reader.IsOk())
        return false;
    list = std::move(read);
    return true;
}

bool ReadEndFaceBlock(TypedReader& reader, EndFaceBlock& block)
{
    EndFaceBlock read;
    // The top list can fail after the bottom one was read; `block` then keeps its old pair.
    if (!ReadEndFaceRangeList(reader, read.bottom) || !ReadEndFaceRangeList(reader, read.top))
        return false;
    block = std::move(read);
    return true;
}

} // namespace kestrane
