#include "members/mat/end_face_split.h"

namespace kestrane {

namespace {

int Wrap(int vertex, int count)
{
    return ((vertex % count) + count) % count;
}

/// The start vertices in order from the range's first: all of them when its ends coincide.
std::vector<int> StartVertices(const EndFaceRange& range, int count)
{
    const int first = Wrap(range.firstVertex, count);
    int length = Wrap(range.lastVertex - range.firstVertex, count);
    if (length == 0)
        length = count;
    std::vector<int> starts;
    starts.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        starts.push_back(Wrap(first + i, count));
    return starts;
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

std::vector<EndFaceRange> SplitEndFaceRange(const EndFaceRange& range, int start, int end, int vertexCount)
{
    if (vertexCount <= 0)
        return {range};
    EndFaceRange split = WithEdges(range, start, end);
    // Given against the range's way round, the two points name the same run turned round.
    for (const int vertex : StartVertices(split, vertexCount)) {
        if (!IsRangeStartVertex(range, vertex, vertexCount)) {
            split = WithEdges(range, end, start);
            break;
        }
    }
    std::vector<EndFaceRange> ranges{split};
    std::optional<EndFaceRange> open;
    for (const int vertex : StartVertices(range, vertexCount)) {
        if (IsRangeStartVertex(split, vertex, vertexCount)) {
            if (open)
                ranges.push_back(WithEdges(range, open->firstVertex, vertex));
            open.reset();
            continue;
        }
        if (!open)
            open = WithEdges(range, vertex, vertex);
        open->lastVertex = vertex + 1;
    }
    if (open)
        ranges.push_back(*open);
    // Two pieces that meet round the polygon's start are one.
    if (ranges.size() == 3 &&
        Wrap(ranges[2].lastVertex, vertexCount) == Wrap(ranges[1].firstVertex, vertexCount)) {
        ranges[1].firstVertex = ranges[2].firstVertex;
        ranges.pop_back();
    }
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
