/// Floor numbers and their default names. Floors above ground are positive and basements negative;
/// the codes here name the other levels.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr int kAllFloors = 0;
inline constexpr int kFirstNumberedPitFloor = 981;
inline constexpr int kLastNumberedPitFloor = 989;
inline constexpr int kRoofFloor = 990;
inline constexpr int kFirstPenthouseFloor = 991;
inline constexpr int kLastPenthouseFloor = 993;
inline constexpr int kPenthouseRoofFloor = 997;
inline constexpr int kPitFloor = 998;
inline constexpr int kFoundationFloor = 999;

/// In place of a floor number: the floor being worked on.
inline constexpr int kCurrentFloor = -888;

/// PIT1 to PIT9.
constexpr bool IsNumberedPitFloor(int floor)
{
    return floor >= kFirstNumberedPitFloor && floor <= kLastNumberedPitFloor;
}

/// The pit floor or a numbered pit.
constexpr bool IsPitFloor(int floor)
{
    return floor == kPitFloor || IsNumberedPitFloor(floor);
}

/// PH1 to PH3.
constexpr bool IsPenthouseFloor(int floor)
{
    return floor >= kFirstPenthouseFloor && floor <= kLastPenthouseFloor;
}

/// A level that stands on the roof: the penthouse codes up to and with the penthouse roof.
constexpr bool IsAboveRoof(int floor)
{
    return floor >= kFirstPenthouseFloor && floor <= kPenthouseRoofFloor;
}

/// The rank of a floor from the bottom: foundation, pits, basements and floors, roof, penthouses.
int FloorRank(int floor);
/// 0 for the same floor, 1 when `a` lies above `b`, -1 below.
int CompareFloorCodes(int a, int b);

/// The name that needs no building: 3 and -2 in the short form, 3F and B2F in the long one.
QString FormatFloorName(int floor, bool longForm);

} // namespace kestrane
