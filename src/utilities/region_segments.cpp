/*
 * Keeps a set of segments and tells whether the middle of a line lies on one of them. Add turns
 * both ends into a rounded key, looks it up in a hash table and stores only new segments;
 * HoldsLine takes candidates from the box index and measures each. A segment has one position,
 * shared by `segments_`, `keys_`, the box index and the slots, so none of them may be reordered
 * alone.
 */
#include "utilities/region_segments.h"

#include <cmath>
#include <cstdint>

namespace kestrane {
namespace {

constexpr int kFreeSlot = -1;
constexpr std::size_t kFirstSlots = 64;

std::pair<long long, long long> RoundEnd(const UcPoint& p)
{
    // With a step of 0.01, 12.341 and 12.344 both become 1234 and count as one end.
    return {std::llround(p.x / RegionSegments::kSameEnd), std::llround(p.y / RegionSegments::kSameEnd)};
}

} // namespace

std::size_t RegionSegments::Hash(const SegmentKey& key)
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

std::size_t RegionSegments::FindSlot(const SegmentKey& key) const
{
    // The mask needs a power of two and the loop below needs a free slot to stop at; Add ensures
    // both by growing first.
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Hash(key) & mask;
    while (slots_[at] != kFreeSlot && !(keys_[static_cast<std::size_t>(slots_[at])] == key))
        at = (at + 1) & mask;
    return at;
}

void RegionSegments::GrowSlots()
{
    slots_.assign(std::max(kFirstSlots, 2 * slots_.size()), kFreeSlot);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        slots_[FindSlot(keys_[i])] = static_cast<int>(i);
}

bool RegionSegments::Add(const UcPoint& start, const UcPoint& end)
{
    // Grows at the 1st, 33rd and 65th segment, to 64, 128 and 256 slots.
    if (2 * (keys_.size() + 1) > slots_.size())
        GrowSlots();
    const SegmentKey key = MakeKey(start, end);
    int& slot = slots_[FindSlot(key)];
    if (slot != kFreeSlot)
        return false;
    slot = static_cast<int>(keys_.size());
    keys_.push_back(key);
    index_.Set(static_cast<int>(segments_.size()), kestrane::GetExtents(std::array{start, end}));
    segments_.push_back({start, end});
    UpdateExtents(extents_, start);
    UpdateExtents(extents_, end);
    return true;
}

bool RegionSegments::HoldsLine(const UcPoint& first, const UcPoint& second) const
{
    const UcPoint middle = GetMidPoint(first, second);
    index_.FindOverlapping({middle, middle}, kOnSegment, found_);
    for (const int i : found_) {
        const LineSegment& segment = segments_[static_cast<std::size_t>(i)];
        // The index compares boxes only: that of a diagonal from (0, 0) to (100, 100) takes in
        // (100, 0), some 70 away from it.
        if (GetNearestPointOnSegment(middle, segment.start, segment.end).distance <= kOnSegment)
            return true;
    }
    return false;
}

} // namespace kestrane
