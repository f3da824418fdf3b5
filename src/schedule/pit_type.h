/// A row of the pit schedule: the diameters and spacings of a pit's slab and walls, in millimetres.
#pragma once

#include "schedule/type_list.h"

namespace kestrane {

/// Holds on every floor.
struct MbPitType : MbType {
    struct Slab {
        int bottomX = 0;
        int bottomY = 0;
        int topX = 0;
        int topY = 0;
    };
    struct Walls {
        int innerHorizontal = 0;
        int innerVertical = 0;
        int outerHorizontal = 0;
        int outerVertical = 0;
    };

    /// Stored, and read by nothing.
    int spare = 0;
    int grade = 0;
    Slab slabDiameters;
    Slab slabSpacings;
    Walls wallDiameters;
    Walls wallSpacings;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

using MbPitList = MbTypeList<MbPitType>;

} // namespace kestrane
