/// What the wall engine hands the elevation of one of its walls: the wall's storey and schedule data, the
/// entities of the wall's shop drawing and the walls that stand at its two ends. The engine fills it, so
/// the elevation needs nothing of the wall engine itself. Millimetres, MPa.
#pragma once

#include "base/member_kind.h"
#include "geometry/dbl_line.h"

#include <array>
#include <optional>

namespace kestrane {

class UcEntList;
struct MbWallRebar;
struct MbWallType;

/// The places of `endWalls`: the wall at the start and the wall that crosses it, then the same at the end.
enum class ElevationEndWall : int { Start = 0, JoinedToStart = 1, End = 2, JoinedToEnd = 3 };

struct WallElevationSource {
    /// `MemberKind::Balcony` unfolds a parapet with its return walls; any other kind is a plain wall.
    MemberKind kind = MemberKind::Wall;
    int floor = 0;
    int storeyHeight = 0;
    int fck = 0;
    /// The mark of the wall's type, which a message about it names.
    QString mark;
    /// The schedule's, for this command only.
    const MbWallType* memberType = nullptr;
    const MbWallType* secondType = nullptr;
    const MbWallRebar* wallBars = nullptr;
    /// The shop drawing's entities, which the elevation reads its tag groups from; not owned.
    UcEntList* shopEnts = nullptr;
    std::array<std::optional<UcDblLine>, 4> endWalls;

    bool IsBalcony() const { return kind == MemberKind::Balcony; }
};

} // namespace kestrane
