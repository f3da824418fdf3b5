/// The pictures of the standard slab types that the slab table shows: a section through each span with the
/// bars of the type's pattern. Sizes are drawing units.
#pragma once

#include "drafting/support_drawing.h"

namespace kestrane {

class UcEntList;

/// In place of a standard type, the ramp's picture.
inline constexpr int kRampPicture = 110;

/// "TypeSlabA" for standard type 1 and on, "TypeSlabRamp" for the ramp.
QString SlabTypePictureName(int standardType);

/// The picture of the standard type or of the ramp, its slab resting on the origin's level. False for a
/// number that is neither.
bool DrawSlabTypePicture(UcEntList& list, int standardType);

} // namespace kestrane
