/// What the wall shop drawings do with their drawn groups when a tag-group command reaches them: the edit
/// in their dialog, the extensions of spot bars, the changes of shape type, tag shape and floor and the
/// mirrored copies, each drawn first and the old groups erased only once the new ones stand.
#pragma once

namespace kestrane {

void RegisterWallShopTagGroups();
/// The number of groups that the last floor change through the table changed; read once.
int TakeFloorChangeCount();

} // namespace kestrane
