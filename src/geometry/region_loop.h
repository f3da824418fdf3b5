/// A closed loop of a bar region: its outline, a hole or an opening cut into its edge. Millimetres.
#pragma once

#include "geometry/polygon.h"

namespace kestrane {

/// How the bars end on one edge.
struct UC_EDGEEND {
    /// How many of the three values count.
    int kind = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int flag = 0;
    /// Degrees; not compared.
    int angle = 90;

    bool operator==(const UC_EDGEEND& other) const;
};

struct UC_LOOPNODE {
    /// Of the edge that arrives at the point.
    UC_EDGEEND edgeEnd;
    UcPoint point;
};

/// The last vertex repeats the first.
class UcRegionLoop {
public:
    /// For a hole: asks for bars along its edges.
    bool edgeBars = false;

    int GetCount() const { return points_.GetCount(); }
    UC_LOOPNODE GetAt(int index) const { return {edgeEnds_[index], points_[index]}; }
    const PointList& GetPoints() const { return points_; }

    /// Drops the vertices beyond `capacity`.
    void SetSize(int capacity);
    void InsertAt(int index, const UC_LOOPNODE& node);
    void Add(const UcPoint& point) { InsertAt(GetCount(), {{}, point}); }
    /// Takes the points in plan, and closes the loop if they do not.
    void SetPoints(PointSpan points);

    std::optional<int> FindVertexAt(const UcPoint& p, double tolerance) const;
    /// The start vertex of the first edge through the square around `p`.
    std::optional<int> FindEdgeAt(const UcPoint& p, double tolerance) const;
    PointLocation TestPoint(const UcPoint& p, double tolerance = 1) const;
    /// Where the segment meets the edges, each point once. An edge along the segment gives both its ends.
    PointList IntersectLine(const UcPoint& start, const UcPoint& end,
                            double tolerance = kLengthTolerance) const;

private:
    PointList points_;
    UcArrayTemplate<UC_EDGEEND> edgeEnds_;
};

} // namespace kestrane
