/// The building that a wall drawing's link to the member schedule names: 0 for none, 1 for the building
/// in use, else the id of the building whose schedule the drawing was made from.
#pragma once

namespace kestrane {

/// Links of 0 and 1 need no building: none, and the building in use.
inline constexpr int kFirstOtherBuildingId = 2;

/// The id of the building in use, or 0 without one.
int CurrentBuildingId();

/// Whether `link` needs no other building than `current`.
inline bool IsOwnLink(int link, int current)
{
    return link < kFirstOtherBuildingId || link == current;
}

} // namespace kestrane
