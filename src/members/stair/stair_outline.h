/// The outline of a cut through a stair, in the plane of the cut (x along it, y up, millimetres): a
/// closed point list whose last point repeats the first, so that its n points make n - 1 edges and its
/// indexes run modulo n - 1. The queries that the bar builders ask of it.
#pragma once

#include "geometry/point_list.h"

#include <optional>
#include <utility>

namespace kestrane {

/// An edge by the indexes of its start and its end.
struct OutlineEdge {
    int start = 0;
    int end = 0;
};

class CutOutline {
public:
    explicit CutOutline(PointList& points) : points_(points) {}

    int EdgeCount() const { return points_.GetCount() - 1; }
    int Wrap(int index) const;
    /// How many edges lead forward from `from` to `to`.
    int StepsBetween(int from, int to) const { return Wrap(to - from); }
    const UcPoint& At(int index) const { return points_[Wrap(index)]; }
    PointList& Points() { return points_; }
    const PointList& Points() const { return points_; }

    /// From `start`, forward to the first vertex of the largest x, or backward (`forward` false) to the
    /// first of the smallest.
    int FindExtremeXVertex(int start, bool forward) const;
    std::optional<int> FindNearestVertex(const UcPoint& p) const;
    bool IsHorizontalEdge(int i, int j) const;
    /// The horizontal edge one slab thickness above (`sign` 1) or below (-1) the horizontal edge i-j.
    std::optional<OutlineEdge> FindFacingEdge(int i, int j, int sign, double thickness) const;
    /// The first horizontal edge, walking on from j, that a vertical probe of `rise` from the edge i-j
    /// crosses; `xOffset` places the probe (see `ProbeX`), and the edge `skip` is passed over once.
    std::optional<OutlineEdge> FindOppositeEdge(int i, int j, int xOffset, double rise,
                                                std::optional<OutlineEdge> skip = {}) const;
    /// Vertices a to b, wrapping.
    PointList GetOutlineRun(int a, int b) const;

    /// Closes the vertical step back of the outline after edge a-b.
    void CloseVerticalJog(int a, int b, int stop);
    /// Closes every edge shorter than the tolerance, keeping the origin.
    void CloseOutlineJogs(double tolerance);
    /// Makes the cut's origin a vertex again where it lies on an edge. The walks start from it, the corner
    /// where the part meets the level it rises from; where that corner lies on a straight run, as where a
    /// flight's first riser stands over the face of the slab below it, cleaning drops it, or keeps it only
    /// when the closed list happens to begin there and to close inexactly, which hangs on where the stair
    /// lies in the drawing.
    void RestoreOrigin();

private:
    double ProbeX(int i, int j, int xOffset) const;

    PointList& points_;
};

} // namespace kestrane
