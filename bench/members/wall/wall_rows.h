/// Rows of separate walls on one floor of the test building, each wall its own rebar object, made by one
/// rebar command as the manager makes them.
#pragma once

#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"

#include <memory>
#include <vector>

namespace kestrane::bench {

inline constexpr int kWallsInARow = 10;
inline constexpr double kWallLength = 4000;
inline constexpr double kRowSpacing = 3000;
inline constexpr double kWallGap = 1000;

/// Empty when the walls did not each get a rebar object.
inline std::vector<std::unique_ptr<RbWall>> MakeWallRows(WallSite& fixture, int count)
{
    QoWallPtrArray walls;
    for (int i = 0; i < count; ++i) {
        const double x = (kWallLength + kWallGap) * (i % kWallsInARow);
        const double y = kRowSpacing * (i / kWallsInARow);
        walls.Add(&fixture.AddWall(QStringLiteral("W1"),
                                   WallSite::Strip({x, y, 0}, {x + kWallLength, y, 0}, 200)));
    }
    const MemberList columns;
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    std::vector<std::unique_ptr<RbWall>> made =
        MakeWallRebarObjects(GroupWallChains(walls, columns), tpl, columns);
    if (static_cast<int>(made.size()) != count)
        made.clear();
    return made;
}

} // namespace kestrane::bench
