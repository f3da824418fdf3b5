/// The screen colours of the drawing's colour indexes.
#pragma once

#include <cstdint>

namespace kestrane {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;

    /// As colours are stored and sent: 0x00BBGGRR.
    constexpr std::uint32_t ToStored() const { return red | green << 8 | blue << 16; }
};

/// Black for an index outside 1 to 255.
Rgb AciToRgb(int index);

} // namespace kestrane
