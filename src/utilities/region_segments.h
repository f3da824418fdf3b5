/// The boundary segments of box-region drawings, each once, and the test of which virtual lines lie on
/// them. Millimetres of the drawing.
#pragma once

#include "geometry/dynamic_box_index.h"
#include "geometry/plane.h"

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
    static SegmentKey MakeKey(const UcPoint& start, const UcPoint& end);
    static std::size_t Hash(const SegmentKey& key);
    /// The slot that holds the key, or the free one where it would go.
    std::size_t FindSlot(const SegmentKey& key) const;
    void GrowSlots();

    std::vector<LineSegment> segments_;
    /// By segment, its rounded ends.
    std::vector<SegmentKey> keys_;
    /// An open-addressed table of positions in `keys_`, its size a power of two and at most half used.
    std::vector<int> slots_;
    Extents extents_;
    DynamicBoxIndex index_;
    /// One list of candidates for every search.
    mutable std::vector<int> found_;
};

} // namespace kestrane
