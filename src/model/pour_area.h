/// The pour areas of a floor: the outline of the whole floor and the areas into which construction joints
/// divide it, poured in their order. Lengths are millimetres.
#pragma once

#include "geometry/bound_poly.h"
#include "geometry/curve.h"

#include <memory>
#include <vector>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// One area: a closed counter-clockwise outline, and for each edge what lies beyond it.
struct PourArea {
    XBoundPoly outline;
    /// For the edge from vertex i: 0 on the floor's outer edge, else the 1-based number of the area
    /// beyond it, positive when that area is poured later and negative when earlier.
    UcArrayTemplate<int> edgeCodes;

    int GetEdgeCount() const;
    /// The edges shared with other areas, as lines running counter-clockwise round this one, so that the
    /// neighbour lies to their right. Each has the side of the later pour: 1 when that is the neighbour,
    /// to the right, and -1 when it is this area, to the left. False when the area has none.
    bool GetDivisionLines(UcCurveArray& lines, UcArrayTemplate<int>& directions) const;
    /// Every edge as a line with its code. False when the outline has none.
    bool GetEdges(UcCurveArray& edges, UcArrayTemplate<int>& codes) const;
};

class PourAreaSet {
public:
    PourAreaSet() = default;
    PourAreaSet(const PourAreaSet& other);
    PourAreaSet& operator=(const PourAreaSet& other);
    PourAreaSet(PourAreaSet&&) noexcept = default;
    PourAreaSet& operator=(PourAreaSet&&) noexcept = default;

    /// The outline of the whole floor.
    XBoundPoly boundary;
    /// A second outline that some dialogs keep beside the first; not stored.
    XBoundPoly secondBoundary;

    int GetCount() const { return static_cast<int>(areas_.size()); }
    bool IsEmpty() const { return areas_.empty(); }
    PourArea* GetArea(int index) const;
    /// The outline of an area; null for -1 or an index out of range.
    const PointList* GetAreaOutline(int index) const;
    /// -1 when it is none of the areas.
    int IndexOf(const PourArea* area) const;

    /// Closed: more than three points.
    bool HasBoundary() const;
    /// One area, and it is the whole outline.
    bool IsSingleWholeArea() const;

    /// Made counter-clockwise and closed. Answers its index.
    int AddArea(PointSpan outline);
    bool SwapAreas(int a, int b);
    bool RemoveAreaAt(int index);
    void Clear();
    /// Codes every edge again from the areas' order.
    void ResetDirections();
    /// The division lines of all areas, each shared edge once as the first area that has it gives it, with
    /// the side of the later pour as `PourArea::GetDivisionLines` gives it. False when there are none, or
    /// when two areas disagree on which of them is poured later.
    bool GetDivisionLines(UcCurveArray& lines, UcArrayTemplate<int>& directions) const;
    void Move(const UcPoint& offset);

    void Write(UcTypedBuffer& out) const;
    /// Replaces nothing and leaves a failure in the reader when the stream is damaged.
    bool Read(TypedReader& in);

private:
    std::vector<std::unique_ptr<PourArea>> areas_;
};

} // namespace kestrane
