#include "barlist/tag_source.h"

#include "barlist/bar_count.h"

#include "tags/rebar_tag.h"

#include <algorithm>
#include <cstdint>

namespace kestrane {

namespace {

/// The longest order length, and the most of them lapped into one drawn bar. A bar longer than that, or a
/// segment, is damage: its lengths and weights would be no steel that can be ordered.
constexpr std::int64_t kLongestOrderLength = 16'000;
constexpr std::int64_t kMostLapsOfABar = 100;
constexpr std::int64_t kLongestBar = kLongestOrderLength * kMostLapsOfABar;

bool IsOrderable(std::int64_t length)
{
    return length >= -kLongestBar && length <= kLongestBar;
}

bool IsOrderable(const UcRebar& bar)
{
    return std::ranges::all_of(bar.segments, [](int segment) { return IsOrderable(segment); }) &&
           IsOrderable(bar.GetLength());
}

/// Whether every bar, its places and the tag's sets multiplied, stays within what a tag holds.
bool HoldsCountableBars(const TagBars& read)
{
    const std::int64_t sets = read.multi && read.multiplierCode != kTagCountInBars ? read.count : 1;
    return IsCountable(sets) && std::ranges::all_of(read.bars, [sets](const UcRebar& bar) {
               const std::int64_t places = bar.GetMultiplier();
               return IsCountable(bar.count) && IsCountable(places) &&
                      IsCountable(std::int64_t{bar.count} * places * sets);
           });
}

std::optional<TagBars> Checked(TagBars read)
{
    if (!HoldsCountableBars(read) ||
        !std::ranges::all_of(read.bars, [](const UcRebar& bar) { return IsOrderable(bar); }))
        return std::nullopt;
    return read;
}

} // namespace

std::optional<TagBars> ReadTagBars(const UcEnt& tag)
{
    const TagKind kind = GetRebarTagKind(tag);
    if (kind == TagKind::None)
        return std::nullopt;
    TagBars read;
    read.tagGroupCode = ReadTagGroupCode(tag);
    if (kind == TagKind::Multi) {
        UcMRebarTag multi;
        if (!multi.ReadFromEntity(tag))
            return std::nullopt;
        read.multi = true;
        read.count = multi.GetSetCount();
        read.multiplierCode = multi.GetPlaces();
        read.bars.assign(multi.bars.bars.begin(), multi.bars.bars.end());
        return Checked(std::move(read));
    }
    UcSRebarTag single;
    if (!single.ReadXData(tag))
        return std::nullopt;
    read.bars.push_back(single.bar);
    return Checked(std::move(read));
}

bool IsRebarTag(const UcEnt& tag)
{
    return GetRebarTagKind(tag) != TagKind::None;
}

int ReadTagGroupCode(const UcEnt& tag)
{
    return static_cast<int>(GetTagGroupCode(tag));
}

} // namespace kestrane
