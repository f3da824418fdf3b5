/// Gives the building settings window its page of the slab list.
#pragma once

namespace kestrane {

void RegisterSlabListPages();

} // namespace kestrane
