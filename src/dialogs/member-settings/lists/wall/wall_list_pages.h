/// Gives the building settings window its wall member list page.
#pragma once

namespace kestrane {

void RegisterWallListPages();

} // namespace kestrane
