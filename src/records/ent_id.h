/// The handle by which an entity of the drawing, or a window, is known across programs.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kestrane {

struct UcEntId {
    static constexpr std::int64_t kNone = -1;

    std::int64_t handle = kNone;

    constexpr UcEntId() = default;
    constexpr explicit UcEntId(std::int64_t value) : handle(value) {}

    constexpr bool IsNone() const { return handle == kNone; }
    friend constexpr auto operator<=>(const UcEntId&, const UcEntId&) = default;
};

} // namespace kestrane

template <>
struct std::hash<kestrane::UcEntId> {
    std::size_t operator()(kestrane::UcEntId id) const { return std::hash<std::int64_t>()(id.handle); }
};
