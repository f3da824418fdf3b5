/// The label boxes already drawn on a sheet, kept by the edge under their labels, so that a bar set whose
/// labels would fall on one can move them aside without looking through the whole sheet. Millimetres.
#pragma once

#include "geometry/dynamic_box_index.h"
#include "geometry/plane.h"

#include <limits>
#include <vector>

namespace kestrane {

/// Whether the edge lies along the line, within the tolerance, over more than `overlap`.
bool IsEdgeAlongLine(const LineSegment& line, const LineSegment& edge, double tolerance, double overlap);

/// The label boxes of a maker found so far, so that a sheet of many records looks at each entity once.
class LabelBoxCache {
public:
    /// How many of the maker's entities have been looked at.
    int GetScanned() const { return scanned_; }
    void SetScanned(int count) { scanned_ = count; }
    /// Forgets the boxes and what was looked at, for a maker that was emptied.
    void Clear();
    /// The edge under the labels of a box found among the entities looked at.
    void Add(const LineSegment& edge);
    int GetCount() const { return static_cast<int>(edges_.size()); }
    /// `IsEdgeAlongLine` for any edge taken.
    bool HasEdgeAlong(const LineSegment& line, double tolerance, double overlap) const;

private:
    bool IsAnyAlong(const std::vector<int>& candidates, const LineSegment& line, double tolerance,
                    double overlap) const;

    int scanned_ = 0;
    std::vector<LineSegment> edges_;
    DynamicBoxIndex index_;
    /// Edges that the index cannot hold, looked at for every line.
    std::vector<int> unindexed_;
    double shortest_ = std::numeric_limits<double>::infinity();
};

} // namespace kestrane
