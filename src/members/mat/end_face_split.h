/// Splitting a run of end faces at two of its vertices, for polygon members and rebar areas alike: the run
/// between them becomes a range of its own and the rest of the old range stays in as few ranges as it
/// takes. Vertex indexes are counted modulo the polygon's vertex count.
#pragma once

#include "geometry/end_face_range.h"

#include <optional>
#include <vector>

namespace kestrane {

/// Whether the vertex is one of the range's, its first and last included; a range whose ends coincide
/// holds them all.
bool IsRangeVertex(const EndFaceRange& range, int vertex, int vertexCount);
/// Whether an edge starts at the vertex within the range.
bool IsRangeStartVertex(const EndFaceRange& range, int vertex, int vertexCount);

/// How many edges along the range from its first vertex the vertex lies; none off the range. A range whose
/// ends coincide holds every vertex, its first at 0.
std::optional<int> GetOffsetInRange(const EndFaceRange& range, int vertex, int vertexCount);

/// The ranges that take the place of `range` when it is split at its vertices `start` and `end`: first
/// the new range between them, then the pieces left of the range in order from its first vertex, joined
/// where they meet round the polygon's start. On a range of part of the polygon the two points may come in
/// either order; on a range round the whole polygon the new range runs forward from `start`, and the same
/// vertex twice moves the range's start there. Every range keeps all of `range`'s values. Empty when a
/// vertex is off the range or, on a range of part of the polygon, both are the same vertex.
std::vector<EndFaceRange> SplitEndFaceRange(const EndFaceRange& range, int start, int end, int vertexCount);
/// The ranges of `split`'s edges, each with the values of `values`: the pieces of one list's range for
/// another list, which keeps its own values.
std::vector<EndFaceRange> WithValuesOf(const EndFaceRange& values, const std::vector<EndFaceRange>& split);

/// Replaces the range at `index` by `ranges`, which go to the end of the list. The new index of the first.
int ReplaceEndFaceRange(EndFaceRangeList& list, int index, const std::vector<EndFaceRange>& ranges);

} // namespace kestrane
