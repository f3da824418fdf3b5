/// A line on the screen that is no part of the drawing.
#pragma once

#include "geometry/point.h"

namespace drafter {

struct TempVector {
    kestrane::UcPoint from;
    kestrane::UcPoint to;
    /// An index of the 256-colour table.
    int color = 7;
    /// Drawn dashed.
    bool highlighted = false;
    /// In pixels.
    int width = 1;
};

} // namespace drafter
