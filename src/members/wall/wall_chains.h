/// Walls of a floor gathered into chains that one rebar object each reinforces, and the chains into runs of
/// parallel ones. A chain is a `MemberGroup` of walls in running order whose `related[0]` lends it the
/// floor's columns while its rebar object is made; a run is a `MemberGroupList`.
#pragma once

#include "members/wall/qo_wall.h"
#include "model/member_groups.h"

namespace kestrane {

struct WallChainOptions {
    /// Walls join only through a column that holds their joint.
    bool viaColumns = true;
    /// Walls of different types join when their horizontal bars agree.
    bool horizontalOnly = false;
};

/// The walls of the list.
QoWallPtrArray SelectWallMembers(MemberSpan members);
/// The columns of the list.
MemberList SelectColumnMembers(MemberSpan members);

/// Every wall in one chain; the chains in runs ordered by direction.
MemberGroupLists GroupWallChains(const QoWallPtrArray& walls, const MemberList& columns,
                                 const WallChainOptions& options = {});

/// Turns a wall round: both faces reversed and their sides exchanged.
void TurnWallRound(QoWall& wall);

} // namespace kestrane
