/// Colours of the 3-D view, packed as the drawing files store them: red in the low byte, then green and blue.
#pragma once

#include <cstdint>

namespace kestrane {

using GlColor = std::uint32_t;

constexpr GlColor MakeGlColor(int red, int green, int blue)
{
    return static_cast<GlColor>(red & 0xFF) | static_cast<GlColor>(green & 0xFF) << 8 |
           static_cast<GlColor>(blue & 0xFF) << 16;
}
constexpr int RedOf(GlColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(GlColor c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(GlColor c) { return static_cast<int>(c >> 16 & 0xFF); }

} // namespace kestrane
