/// The kinds of structural member, with the codes under which they are stored.
#pragma once

namespace kestrane {

enum class MemberKind : int {
    None = 0,
    Mat = 1,
    IsolatedFooting = 2,
    Slab = 3,
    Wall = 4,
    Girder = 5,
    Column = 6,
    Any = 7,
    Stair = 8,
    Pit = 9,
    TowerCraneFooting = 10,
    FlatSlab = 11,
    FourEdgeSlab = 12,
    DeckSlab = 13,
    Balcony = 14,
    Ramp = 15,
    StripFooting = 16,
    Opening = 17,

    // Varieties of the kinds above that have a name of their own in schedules and lists.
    MatFooting = 101,
    BasementWall = 104,
    Lintel = 105,
};

} // namespace kestrane
