/// How the bars of a stair or a ramp end at the walls that carry them: the embedment that a wall's
/// thickness and end clearance give, and the hook and neck-anchor ("목앙카") lengths by diameter.
/// Millimetres.
#pragma once

#include "base/array.h"

namespace kestrane {

/// The lengths a diameter without an entry has.
inline constexpr int kDefaultHookLength = 160;
inline constexpr int kDefaultNeckAnchorLength = 300;

/// The end of the bars at a wall: 0 a hook, 1 a neck anchor.
enum class WallEndAnchor : int { Hook = 0, NeckAnchor = 1 };

/// Pairs of a diameter and a length, one after the other; a diameter without one has the default.
class DiameterLengths {
public:
    explicit DiameterLengths(int absent) : absent_(absent) {}

    int Get(int diameter) const;
    /// Replaces the length of a diameter that has one, else appends the pair.
    void Set(int diameter, int length);

    /// The stored form.
    UcArrayTemplate<int> pairs;

private:
    int absent_;
};

/// The rules of one family of members, with the thickness that a wall of thickness 0 ("Auto") has.
class WallEndRules {
public:
    explicit WallEndRules(int autoThickness) : autoThickness_(autoThickness) {}

    int GetThickness(int stored) const { return stored == 0 ? autoThickness_ : stored; }
    /// How far the bars run into the wall: 0 for no wall or a clearance of 0; the size of a negative
    /// clearance, which is the embedment itself; else the thickness less the clearance from its far face.
    int GetEmbedment(bool hasWall, int storedThickness, int clearance) const;

    DiameterLengths hookLengths{kDefaultHookLength};
    DiameterLengths neckAnchorLengths{kDefaultNeckAnchorLength};

private:
    int autoThickness_;
};

} // namespace kestrane
