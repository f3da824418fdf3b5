/// A row of the stair schedule: two groups of bars at a spacing, and two kinds by count. Millimetres.
#pragma once

#include "schedule/type_list.h"

#include <array>

namespace kestrane {

struct MbStairType : MbType {
    /// Two pairs of a top and a bottom layer: positions 0 and 1, and 2 and 3.
    using Positions = std::array<int, 4>;

    /// The waist of the flights and the thickness of the landings, millimetres.
    int slabThickness = 0;
    /// The stair engine gives these their meaning.
    int setting2 = 0;
    int setting3 = 0;
    Positions diaA{};
    Positions spacingA{};
    Positions diaB{};
    Positions spacingB{};
    std::array<int, 2> endDia{};
    std::array<int, 2> endCount{};

    /// Whether both layers of pair 0 or 1 have the same diameter and spacing. True for any other pair.
    bool IsGroupAPairEqual(int pair) const;
    bool IsGroupBPairEqual(bool upper) const;
    /// Whether the groups agree at position 3 (`which` 0), at position 2 (any other), or at both.
    bool IsGroupsEqual(std::optional<int> which = {}) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

using MbStairList = MbTypeList<MbStairType>;

} // namespace kestrane
