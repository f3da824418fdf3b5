/// How bars end where they reach a run of a polygon's edges: a hook, a protrusion, a neck anchor or an end
/// line, with up to three lengths that are millimetres or codes resolved from the standard settings.
#pragma once

#include "base/array.h"

namespace kestrane {

enum class EndFaceType : int {
    /// The bar engine decides.
    Automatic = -1,
    EndHook = 0,
    Protrusion = 1,
    NeckAnchor = 2,
    EndLine = 3,
};

/// Stored in a length in place of millimetres.
enum class EndLengthCode : int {
    StandardHook = 99991,
    LapLength = 99992,
    DevelopmentLength = 99993,
    CoverThickness = 99994,
};

/// The faces of the bars that a list of ranges is for.
enum class BarFace { Bottom, Top };

struct EndFaceRange {
    /// In a merged buffer: the ranges differ here.
    static constexpr int kDiffers = -999;

    int firstVertex = 0;
    /// The range covers the edges from `firstVertex` up to the one that ends here, counted round the polygon.
    int lastVertex = 0;
    int endType = static_cast<int>(EndFaceType::EndHook);
    /// Used by end hooks and neck anchors.
    int l1 = 0;
    /// Used by neck anchors.
    int l2 = 0;
    /// Used by every end type.
    int lf = 0;
    /// 0 shows the range read-only; not stored.
    int enabled = 1;

    bool operator==(const EndFaceRange&) const = default;

    /// The type with its default lengths; a value that is no type leaves the range as it was.
    void SetType(int type);
    /// With `first` copies the end and the lengths into the buffer, else marks where they differ.
    void MergeInto(EndFaceRange& buffer, bool first) const;
    /// Takes every value of the buffer that is not `kDiffers`.
    void ApplyBuffer(const EndFaceRange& buffer);
    /// Whether the edge, named by its start vertex, lies in the range of a closed polygon of `edgeCount`
    /// edges.
    bool Covers(int edge, int edgeCount) const;
};

class EndFaceRangeList : public UcArrayTemplate<EndFaceRange> {
public:
    /// Kept and stored with the list; nothing reads it.
    int listFlag = 1;

    /// With the default lengths of the type, or none for a value that is no type.
    EndFaceRange& Add(int first, int last, int endType);
    /// The first range that covers the edge, or null.
    const EndFaceRange* FindCovering(int edge, int edgeCount) const;
    /// The merge of all ranges, for one edit of them all.
    void MergeAll(EndFaceRange& buffer) const;
    void ApplyAll(const EndFaceRange& buffer);
};

/// The end faces of a boundary polygon: one list for the bottom bars and one for the top bars.
struct EndFaceBlock {
    EndFaceRangeList bottom;
    EndFaceRangeList top;

    EndFaceRangeList& Get(BarFace face) { return face == BarFace::Bottom ? bottom : top; }
    const EndFaceRangeList& Get(BarFace face) const { return face == BarFace::Bottom ? bottom : top; }

    /// One end-hook range over all the edges in each list.
    static EndFaceBlock ForEdges(int edgeCount);
};

} // namespace kestrane
