/// The id that a member keeps for its life, across saves and copies, and by which rebar objects and drawn
/// entities refer to it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include <QStringView>

class QString;

namespace kestrane {

/// The creation time in seconds since 1970 in the low half, and a counter for ids made in the same second
/// in the high half. Zero is no member.
struct MemberId {
    std::int32_t low = 0;
    std::int32_t high = 0;

    /// Unique within the process, and later than every id made before it.
    static MemberId New();
    static constexpr MemberId FromInt64(std::int64_t value)
    {
        return {static_cast<std::int32_t>(value & 0xffffffff), static_cast<std::int32_t>(value >> 32)};
    }

    constexpr std::int64_t ToInt64() const
    {
        return (static_cast<std::int64_t>(high) << 32) | static_cast<std::uint32_t>(low);
    }
    constexpr bool IsNone() const { return low == 0 && high == 0; }
    friend constexpr auto operator<=>(const MemberId&, const MemberId&) = default;
};

/// "low_high", as lists and tags name a member.
QString FormatMemberId(MemberId id);
/// Nothing for a text without "_" or with a part that is no number.
std::optional<MemberId> ParseMemberId(QStringView text);

} // namespace kestrane

template <>
struct std::hash<kestrane::MemberId> {
    std::size_t operator()(kestrane::MemberId id) const { return std::hash<std::int64_t>()(id.ToInt64()); }
};
