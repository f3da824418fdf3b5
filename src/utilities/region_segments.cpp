#include "utilities/region_segments.h"

#include <cmath>
#include <cstdint>

namespace kestrane {
namespace {

std::pair<long long, long long> RoundEnd(const UcPoint& p)
{
    return {std::llround(p.x / RegionSegments::kSameEnd), std::llround(p.y / RegionSegments::kSameEnd)};
}

} // namespace

std::size_t RegionSegments::SegmentHash::operator()(const SegmentKey& key) const
{
    // Rounded coordinates lie close together; each is mixed before it joins the others.
    std::uint64_t seed = 0;
    for (const long long value : {key.a.first, key.a.second, key.b.first, key.b.second}) {
        std::uint64_t h = static_cast<std::uint64_t>(value) + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
        h ^= h >> 30;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 27;
        seed ^= h;
    }
    return static_cast<std::size_t>(seed);
}

RegionSegments::SegmentKey RegionSegments::MakeKey(const UcPoint& start, const UcPoint& end)
{
    const EndKey a = RoundEnd(start);
    const EndKey b = RoundEnd(end);
    // Either way round is the same segment.
    return a < b ? SegmentKey{a, b} : SegmentKey{b, a};
}

bool RegionSegments::Add(const UcPoint& start, const UcPoint& end)
{
    if (!keys_.insert(MakeKey(start, end)).second)
        return false;
    segments_.push_back({start, end});
    UpdateExtents(extents_, start);
    UpdateExtents(extents_, end);
    index_.reset();
    return true;
}

bool RegionSegments::HoldsLine(const UcPoint& first, const UcPoint& second) const
{
    if (!index_) {
        std::vector<Extents> boxes;
        boxes.reserve(segments_.size());
        for (const LineSegment& segment : segments_)
            boxes.push_back(kestrane::GetExtents(std::array{segment.start, segment.end}));
        index_.emplace(boxes);
    }
    const UcPoint middle = GetMidPoint(first, second);
    for (const int i : index_->FindAt(middle, kOnSegment)) {
        const LineSegment& segment = segments_[static_cast<std::size_t>(i)];
        if (GetNearestPointOnSegment(middle, segment.start, segment.end).distance <= kOnSegment)
            return true;
    }
    return false;
}

} // namespace kestrane
