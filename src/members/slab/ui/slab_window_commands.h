/// The slab window's way in: the kind's own window in place of the member manager, for the palette's
/// member command of four-edge slabs, the model tree and the members in the drawing.
#pragma once

namespace kestrane {

void RegisterSlabWindow();

} // namespace kestrane
