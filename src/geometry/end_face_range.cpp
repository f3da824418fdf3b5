/*
 * Gives runs of polygon edges their end types and default lengths, finds the range that holds an
 * edge, and lets several ranges be edited as one. For such an edit MergeAll folds the ranges into
 * a buffer in which differing values become `kDiffers`, and ApplyAll writes back only what is not
 * marked so, leaving each range its own value there. The vertices take no part in either step.
 */
#include "geometry/end_face_range.h"

namespace kestrane {

namespace {

struct EndFaceLengths {
    int l1 = 0;
    int l2 = 0;
    int lf = 0;
};

constexpr int Code(EndLengthCode code)
{
    return static_cast<int>(code);
}

/// The lengths that a range of each type starts with.
std::optional<EndFaceLengths> DefaultLengths(int type)
{
    // The enum has a fixed underlying type, so casting a number outside its names is defined; it
    // ends in the empty result, as Automatic does.
    switch (static_cast<EndFaceType>(type)) {
    case EndFaceType::EndHook:
        return EndFaceLengths{Code(EndLengthCode::StandardHook), 0, Code(EndLengthCode::CoverThickness)};
    case EndFaceType::Protrusion:
        return EndFaceLengths{0, 0, Code(EndLengthCode::DevelopmentLength)};
    case EndFaceType::NeckAnchor:
        return EndFaceLengths{Code(EndLengthCode::StandardHook), Code(EndLengthCode::LapLength),
                              Code(EndLengthCode::CoverThickness)};
    case EndFaceType::EndLine:
        return EndFaceLengths{0, 0, Code(EndLengthCode::CoverThickness)};
    case EndFaceType::Automatic:
        break;
    }
    return std::nullopt;
}

void MergeValue(int value, int& buffer, bool first)
{
    // Once marked, a field stays marked: 5, 7, 5 gives 5, then `kDiffers`, and the last 5 differs
    // from the mark and sets it again.
    if (first)
        buffer = value;
    else if (buffer != value)
        buffer = EndFaceRange::kDiffers;
}

void ApplyValue(int buffer, int& value)
{
    if (buffer != EndFaceRange::kDiffers)
        value = buffer;
}

int Modulo(int value, int count)
{
    // The remainder takes the sign of the dividend: -2 % 4 is -2, which becomes 2 here. `count`
    // must be above zero.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

} // namespace

void EndFaceRange::SetType(int type)
{
    const std::optional<EndFaceLengths> lengths = DefaultLengths(type);
    if (!lengths)
        return;
    endType = type;
    l1 = lengths->l1;
    l2 = lengths->l2;
    lf = lengths->lf;
}

void EndFaceRange::MergeInto(EndFaceRange& buffer, bool first) const
{
    MergeValue(endType, buffer.endType, first);
    MergeValue(l1, buffer.l1, first);
    MergeValue(l2, buffer.l2, first);
    MergeValue(lf, buffer.lf, first);
    MergeValue(enabled, buffer.enabled, first);
}

void EndFaceRange::ApplyBuffer(const EndFaceRange& buffer)
{
    ApplyValue(buffer.endType, endType);
    ApplyValue(buffer.l1, l1);
    ApplyValue(buffer.l2, l2);
    ApplyValue(buffer.lf, lf);
    ApplyValue(buffer.enabled, enabled);
}

bool EndFaceRange::Covers(int edge, int edgeCount) const
{
    if (edgeCount <= 0)
        return false;
    const int first = Modulo(firstVertex, edgeCount);
    // A range that comes round to its first vertex covers every edge.
    int covered = Modulo(lastVertex - firstVertex, edgeCount);
    if (covered == 0)
        covered = edgeCount;
    // Counts steps from the first vertex, so a range may pass vertex zero: with 4 edges, first 3
    // and last 1, two edges are covered; edge 0 is one step on and inside, edge 1 is two steps on
    // and outside.
    return Modulo(edge - first, edgeCount) < covered;
}

EndFaceRange& EndFaceRangeList::Add(int first, int last, int endType)
{
    EndFaceRange range;
    range.firstVertex = first;
    range.lastVertex = last;
    range.endType = endType;
    if (const std::optional<EndFaceLengths> lengths = DefaultLengths(endType)) {
        range.l1 = lengths->l1;
        range.l2 = lengths->l2;
        range.lf = lengths->lf;
    }
    push_back(range);
    return (*this)[GetCount() - 1];
}

const EndFaceRange* EndFaceRangeList::FindCovering(int edge, int edgeCount) const
{
    for (const EndFaceRange& range : *this) {
        if (range.Covers(edge, edgeCount))
            return &range;
    }
    return nullptr;
}

void EndFaceRangeList::MergeAll(EndFaceRange& buffer) const
{
    // An empty list leaves the buffer as it came.
    for (int i = 0; i < GetCount(); ++i)
        GetAt(i).MergeInto(buffer, i == 0);
}

void EndFaceRangeList::ApplyAll(const EndFaceRange& buffer)
{
    for (EndFaceRange& range : *this)
        range.ApplyBuffer(buffer);
}

EndFaceBlock EndFaceBlock::ForEdges(int edgeCount)
{
    EndFaceBlock block;
    // The span from 0 to `edgeCount` wraps to zero, which Covers takes as the full round.
    block.bottom.Add(0, edgeCount, static_cast<int>(EndFaceType::EndHook));
    block.top.Add(0, edgeCount, static_cast<int>(EndFaceType::EndHook));
    return block;
}

} // namespace kestrane
