/// End-face ranges in a typed buffer: per list its flag, the count, and per range its version and six values.
#pragma once

#include "geometry/end_face_range.h"
#include "records/typed_reader.h"

namespace kestrane {

void AddEndFaceRangeList(UcTypedBuffer& buffer, const EndFaceRangeList& list);
/// The bottom list, then the top list.
void AddEndFaceBlock(UcTypedBuffer& buffer, const EndFaceBlock& block);

/// A failure sticks to the reader, as for its other reads; the list is replaced only when all of it reads.
bool ReadEndFaceRangeList(TypedReader& reader, EndFaceRangeList& list);
bool ReadEndFaceBlock(TypedReader& reader, EndFaceBlock& block);

} // namespace kestrane
