/// Deleting the members of chosen kinds from a range of floors of a building, each changed floor saved.
#pragma once

#include "base/member_kind.h"

#include <QString>

#include <functional>
#include <vector>

namespace kestrane {

class BuildingObject;
class FloorObject;

/// As the floor lists show it: no floor chosen.
inline constexpr int kNoFloorChosen = 900;

struct MemberClearing {
    /// 0 for both is every floor.
    int startFloor = 0;
    int endFloor = 0;
    /// `MemberKind::Any` alone takes the rebar objects too.
    std::vector<MemberKind> kinds{MemberKind::Any};
    bool deletePourAreas = true;
};

enum class ClearingCheck { Ready, Incomplete, StartAboveEnd };

/// Incomplete: one end "All", no kind, or a floor not chosen.
ClearingCheck CheckClearing(const BuildingObject& building, const MemberClearing& clearing);

/// What the program does between a floor and the drawing.
struct FloorDrawingLink {
    /// Brings back the floor kept in the drawing, for a floor that has lost its members.
    std::function<void(FloorObject&)> restoreFromDrawing;
    std::function<void(FloorObject&)> linkDrawing;
};

struct ClearingResult {
    std::vector<int> cleared;
    /// Changed, but not saved; each with the user's words for the failure.
    std::vector<std::pair<int, QString>> failed;
};

/// The floors from the start to the end in the building's order.
std::vector<int> CollectClearingFloors(const BuildingObject& building, const MemberClearing& clearing);
ClearingResult ClearMembers(BuildingObject& building, const MemberClearing& clearing,
                            const FloorDrawingLink& link = {});

} // namespace kestrane
