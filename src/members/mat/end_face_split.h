/// Splitting a run of a polygon member's end faces at two of its vertices: the run between them becomes a
/// range of its own and the rest of the old range stays in as few ranges as it takes. Vertex indexes are
/// counted modulo the polygon's vertex count.
#pragma once

#include "geometry/end_face_range.h"

#include <vector>

namespace kestrane {

/// Whether the vertex is one of the range's, its first and last included; a range whose ends coincide
/// holds them all.
bool IsRangeVertex(const EndFaceRange& range, int vertex, int vertexCount);
/// Whether an edge starts at the vertex within the range.
bool IsRangeStartVertex(const EndFaceRange& range, int vertex, int vertexCount);

/// The ranges that take the place of `range` when it is split at its vertices `start` and `end`: first
/// the new range between them, which runs the way the range does whichever order they came in, then the
/// pieces left of the range. Every range keeps all of `range`'s values.
std::vector<EndFaceRange> SplitEndFaceRange(const EndFaceRange& range, int start, int end, int vertexCount);

/// Replaces the range at `index` by `ranges`, which go to the end of the list. The new index of the first.
int ReplaceEndFaceRange(EndFaceRangeList& list, int index, const std::vector<EndFaceRange>& ranges);

} // namespace kestrane
