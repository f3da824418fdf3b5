/// The numbers of the wall rebar object's properties, which its property texts and its property edits share,
/// and the digits of the splice codes that both read.
#pragma once

namespace kestrane::wall_property {

enum Property : int {
    FloorKind = 1,
    FootingDepth = 2,
    StoreyHeight = 3,
    GirderDepth = 4,
    Slab = 5,
    BottomGap = 6,
    TopGap = 7,
    /// The vertical bar's connection to the floor above: its top shape.
    UpperConnection1 = 8,
    UpperConnection0 = 9,
    CrankOffset1 = 10,
    CrankOffset0 = 11,
    CrankLegs1 = 12,
    CrankLegs0 = 13,
    Splice1 = 16,
    Splice0 = 17,
    BothSplices = 18,
    /// The second splice position, which is the lap length.
    Lap1 = 19,
    Lap0 = 20,
    /// The first splice position.
    SpliceOffset1 = 21,
    SpliceOffset0 = 22,
    Hook1 = 23,
    Hook0 = 24,
    AddedDowelHook = 25,
    HookCover1 = 26,
    HookCover0 = 27,
    TopDowel1 = 28,
    TopDowel0 = 29,
    DowelDetail1 = 30,
    DowelDetail0 = 31,
    HorzOption = 57,
    SameFaces = 58,
    GroupBar = 71,
    VertStartOffset = 72,
    VertEndOffset = 73,
    WidthBar = 75,
};

/// Splice codes from here lap below and change to a coupler.
constexpr int kLapToCoupler = 90;
/// A units digit that changes from coupler to lap above.
constexpr int kCouplerToLap = 9;

} // namespace kestrane::wall_property
