/// Merges straight pieces that overlap or run on from each other into the longest lines that they form.
#pragma once

#include "geometry/dynamic_box_index.h"

namespace kestrane {

class SegmentChains {
public:
    void Add(const UcPoint& a, const UcPoint& b, double tolerance);
    /// Oldest first; a chain that a piece has overlapped counts as new.
    std::vector<LineSegment> GetChains() const;

private:
    std::optional<int> FindEndingAt(const UcPoint& p, const UcPoint& middle, double tolerance) const;
    std::optional<int> FindOverlapped(const LineSegment& piece, double tolerance,
                                      std::optional<int> skipped = {}) const;
    void Prolong(int id, const UcPoint& joint, const UcPoint& tip, const LineSegment& piece,
                 double tolerance);
    void AddOverlapping(LineSegment piece, double tolerance);
    void Absorb(int id, int other);
    void Set(int id, const LineSegment& chain);
    void Remove(int id);

    std::map<int, LineSegment> chains_;
    DynamicBoxIndex index_;
    int nextId_ = 0;
};

} // namespace kestrane
