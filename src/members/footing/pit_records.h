/// The reinforcement details of a pit's walls and of its fixing bars, as its rebar object keeps them beside
/// the footing records. Lengths are whole millimetres or the codes below; a diameter of 0 turns a bar kind
/// off, and a length or count of 0 is worked out.
#pragma once

#include "members/footing/int_record.h"

namespace kestrane {

/// Stored in a pit's lengths in place of millimetres.
enum class PitLengthCode : int {
    StandardHook = 99990,
    TieHook90 = 99991,
    TieHook135 = 99992,
    BottomCover = 99994,
    LapLength = 99998,
};

/// The horizontal bars of a wall face: the type says how they end (inner face 4 or 1, outer face 4 or 3).
struct RbPitHorzSpec {
    int type = 1;
    int hookLength = static_cast<int>(PitLengthCode::StandardHook);
    int endClearance = 150;

    static RbPitHorzSpec Inner() { return {}; }
    static RbPitHorzSpec Outer() { return {3, static_cast<int>(PitLengthCode::LapLength), 100}; }

    auto StoredFields() { return std::tie(type, hookLength, endClearance); }
    auto StoredFields() const { return std::tie(type, hookLength, endClearance); }
    bool operator==(const RbPitHorzSpec&) const = default;
};

/// The vertical bars of a wall face; the pages keep all but the type alike on both faces.
struct RbPitVertSpec {
    /// The bar form: 4, 3 or 7.
    int type = 7;
    int bottomHook = static_cast<int>(PitLengthCode::StandardHook);
    int topHook = static_cast<int>(PitLengthCode::StandardHook);
    int topLayers = 3;
    int bottomLayers = 2;
    int allowance = 100;
    /// 0 is computed.
    int height = 0;

    auto StoredFields()
    {
        return std::tie(type, bottomHook, topHook, topLayers, bottomLayers, allowance, height);
    }
    auto StoredFields() const
    {
        return std::tie(type, bottomHook, topHook, topLayers, bottomLayers, allowance, height);
    }
    bool operator==(const RbPitVertSpec&) const = default;
};

/// The shear bars of the walls ("벽체 전단보강근").
struct RbPitShearSpec {
    int shapeCode = 2306;
    int diameter = 0;
    int spacingH = 600;
    int spacingV = 600;
    int hookL1 = static_cast<int>(PitLengthCode::TieHook90);
    /// 0 is computed.
    int lengthL2 = 0;
    int hookL3 = static_cast<int>(PitLengthCode::TieHook135);

    auto StoredFields()
    {
        return std::tie(shapeCode, diameter, spacingH, spacingV, hookL1, lengthL2, hookL3);
    }
    auto StoredFields() const
    {
        return std::tie(shapeCode, diameter, spacingH, spacingV, hookL1, lengthL2, hookL3);
    }
    bool operator==(const RbPitShearSpec&) const = default;
};

/// The width-fixing bars of the walls ("벽체 폭고정근").
struct RbPitWidthBarSpec {
    int shapeCode = 2318;
    int diameter = 0;
    /// 0 is "Auto".
    int count = 0;
    int legL2 = 200;
    /// 0 is computed.
    int lengthL1 = 0;

    auto StoredFields() { return std::tie(shapeCode, diameter, count, legL2, lengthL1); }
    auto StoredFields() const { return std::tie(shapeCode, diameter, count, legL2, lengthL1); }
    bool operator==(const RbPitWidthBarSpec&) const = default;
};

/// The anchor-fixing bars of the footing ("기초 앙카고정근").
struct RbPitAnchorBarSpec {
    int diameter = 0;
    /// 0 is "Auto".
    int count = 0;
    int endClearance = 100;
    int usedLength = 8000;

    auto StoredFields() { return std::tie(diameter, count, endClearance, usedLength); }
    auto StoredFields() const { return std::tie(diameter, count, endClearance, usedLength); }
    bool operator==(const RbPitAnchorBarSpec&) const = default;
};

/// The vertical fixing bars of the walls ("벽체 수직고정근").
struct RbPitVertFixSpec {
    int diameter = 0;
    int length1 = 4000;
    int length2 = 3000;
    int count1 = 2;
    int count2 = 2;

    auto StoredFields() { return std::tie(diameter, length1, length2, count1, count2); }
    auto StoredFields() const { return std::tie(diameter, length1, length2, count1, count2); }
    bool operator==(const RbPitVertFixSpec&) const = default;
};

} // namespace kestrane
