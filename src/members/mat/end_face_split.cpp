#include "members/mat/end_face_split.h"

#include <utility>

namespace kestrane {

namespace {

int Wrap(int vertex, int count)
{
    return ((vertex % count) + count) % count;
}

/// The edges of the range: all of the polygon's when its ends coincide.
int RangeLength(const EndFaceRange& range, int count)
{
    const int length = Wrap(range.lastVertex - range.firstVertex, count);
    return length == 0 ? count : length;
}

EndFaceRange WithEdges(const EndFaceRange& values, int first, int last)
{
    EndFaceRange range = values;
    range.firstVertex = first;
    range.lastVertex = last;
    return range;
}

} // namespace

bool IsRangeStartVertex(const EndFaceRange& range, int vertex, int vertexCount)
{
    if (vertexCount <= 0)
        return false;
    const int length = Wrap(range.lastVertex - range.firstVertex, vertexCount);
    return length == 0 || Wrap(vertex - range.firstVertex, vertexCount) < length;
}

bool IsRangeVertex(const EndFaceRange& range, int vertex, int vertexCount)
{
    return IsRangeStartVertex(range, vertex, vertexCount) ||
           (vertexCount > 0 && Wrap(vertex, vertexCount) == Wrap(range.lastVertex, vertexCount));
}

std::optional<int> GetOffsetInRange(const EndFaceRange& range, int vertex, int vertexCount)
{
    if (vertexCount <= 0)
        return std::nullopt;
    const int offset = Wrap(vertex - range.firstVertex, vertexCount);
    return offset <= RangeLength(range, vertexCount) ? std::optional(offset) : std::nullopt;
}

std::vector<EndFaceRange> SplitEndFaceRange(const EndFaceRange& range, int start, int end, int vertexCount)
{
    const std::optional<int> offsetStart = GetOffsetInRange(range, start, vertexCount);
    const std::optional<int> offsetEnd = GetOffsetInRange(range, end, vertexCount);
    if (!offsetStart || !offsetEnd)
        return {};
    const int length = RangeLength(range, vertexCount);
    const bool whole = length == vertexCount;
    // The same vertex twice makes the run a loop round the whole polygon: on a range of part of it, that
    // loop would lie over the other ranges.
    if (*offsetStart == *offsetEnd && !whole)
        return {};
    // Stepping forward from the start must stay on the range; otherwise the points came the other way.
    if (!whole && *offsetStart > *offsetEnd)
        std::swap(start, end);
    const EndFaceRange middle = WithEdges(range, start, end);
    const auto lastOf = [&](int vertex) {
        return Wrap(vertex, vertexCount) == Wrap(range.lastVertex, vertexCount) ? range.lastVertex
                                                                                 : Wrap(vertex, vertexCount);
    };
    // The range's edges outside the middle, walked from its first vertex, make the pieces that are left.
    std::vector<EndFaceRange> rest;
    std::optional<EndFaceRange> open;
    for (int i = 0; i < length; ++i) {
        const int vertex = Wrap(range.firstVertex + i, vertexCount);
        if (IsRangeStartVertex(middle, vertex, vertexCount)) {
            if (open)
                rest.push_back(*std::exchange(open, std::nullopt));
            continue;
        }
        if (!open)
            open = WithEdges(range, vertex, vertex);
        open->lastVertex = lastOf(vertex + 1);
    }
    if (open)
        rest.push_back(*open);
    // Two pieces that meet round the polygon's start are one.
    if (rest.size() == 2 &&
        Wrap(rest[1].lastVertex, vertexCount) == Wrap(rest[0].firstVertex, vertexCount))
        rest = {WithEdges(range, rest[1].firstVertex, rest[0].lastVertex)};
    std::vector<EndFaceRange> ranges{middle};
    ranges.insert(ranges.end(), rest.begin(), rest.end());
    return ranges;
}

std::vector<EndFaceRange> WithValuesOf(const EndFaceRange& values, const std::vector<EndFaceRange>& split)
{
    std::vector<EndFaceRange> ranges;
    ranges.reserve(split.size());
    for (const EndFaceRange& piece : split)
        ranges.push_back(WithEdges(values, piece.firstVertex, piece.lastVertex));
    return ranges;
}

int ReplaceEndFaceRange(EndFaceRangeList& list, int index, const std::vector<EndFaceRange>& ranges)
{
    list.RemoveAt(index);
    const int first = list.GetCount();
    for (const EndFaceRange& range : ranges)
        list.push_back(range);
    return first;
}

} // namespace kestrane
