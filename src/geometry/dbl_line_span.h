/// The part of a double line, such as a wall, that lies abreast of two positions on it. Millimetres.
#pragma once

#include "geometry/dbl_line.h"

namespace kestrane {

/// Each face cut to the feet of `first` and `last` on it, in the face's own direction.
UcDblLine GetDblLineSpan(const UcDblLine& line, const UcPoint& first, const UcPoint& last);

} // namespace kestrane
