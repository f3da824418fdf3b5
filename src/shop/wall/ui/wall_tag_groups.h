/// What the wall shop drawings do with their drawn groups when a tag-group command reaches them: the edit
/// in their dialog, the extensions of spot bars, and the changes of shape type and tag shape, each drawn
/// first and the old groups erased only once the new ones stand.
#pragma once

namespace kestrane {

void RegisterWallShopTagGroups();

} // namespace kestrane
