/// Makes four-edge slabs known to the floor files and the member manager.
#pragma once

namespace kestrane {

void RegisterFourEdgeSlabKind();

} // namespace kestrane
