/// Gives the member information dialog its stair page.
#pragma once

namespace kestrane {

void RegisterStairListPages();

} // namespace kestrane
