/// The concrete covers of a building's members, in millimetres.
#pragma once

#include <array>
#include <cstddef>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// The numbered ones have no row on the cover page; the wall engine picks its own by the kind of wall.
enum class Cover : int {
    FootingS1 = 0,
    FootingS2 = 1,
    FootingThird = 2,
    FootingFourth = 3,
    Column = 4,
    GirderS1 = 5,
    GirderS2 = 6,
    WallS1 = 7,
    WallS2 = 8,
    Wall9 = 9,
    Wall10 = 10,
    SlabS1 = 11,
    SlabS2 = 12,
    Wall13 = 13,
    Wall14 = 14,
    Other15 = 15,
    Other16 = 16,
};

struct CoverTable {
    std::array<int, 17> values = {50, 80, 80, 150, 40, 40, 40, 35, 40, 40, 50, 20, 40, 30, 40, 40, 40};

    bool operator==(const CoverTable&) const = default;
    int& operator[](Cover cover) { return values.at(static_cast<std::size_t>(cover)); }
    int operator[](Cover cover) const { return values.at(static_cast<std::size_t>(cover)); }

    void Write(UcTypedBuffer& out) const;
    /// `version` is that of the settings. The covers that it did not have keep their values.
    bool Read(TypedReader& in, int version);
};

} // namespace kestrane
