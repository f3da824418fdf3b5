/// The boundary segments of box-region drawings, each once, and the test of which virtual lines lie on
/// them. Millimetres of the drawing.
#pragma once

#include "geometry/box_index.h"
#include "geometry/plane.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace kestrane {

class RegionSegments {
public:
    /// Ends closer than this are the same end.
    static constexpr double kSameEnd = 0.01;
    /// A virtual line's middle this close to a segment lies on it.
    static constexpr double kOnSegment = 5;

    /// False when a segment with the same ends, either way round, is there already.
    bool Add(const UcPoint& start, const UcPoint& end);
    const std::vector<LineSegment>& GetSegments() const { return segments_; }
    /// The box of every end.
    const Extents& GetExtents() const { return extents_; }

    /// Whether the middle of the line's first two points lies on one of the segments.
    bool HoldsLine(const UcPoint& first, const UcPoint& second) const;

private:
    using EndKey = std::pair<long long, long long>;
    struct SegmentKey {
        EndKey a;
        EndKey b;
        bool operator==(const SegmentKey&) const = default;
    };
    struct SegmentHash {
        std::size_t operator()(const SegmentKey& key) const;
    };
    static SegmentKey MakeKey(const UcPoint& start, const UcPoint& end);

    std::vector<LineSegment> segments_;
    std::unordered_set<SegmentKey, SegmentHash> keys_;
    Extents extents_;
    /// Built when first asked, after the last segment came.
    mutable std::optional<BoxIndex> index_;
};

} // namespace kestrane
