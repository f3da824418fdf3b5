/// Which point the cursor means, once object snaps and ORTHOMODE have had their say.
#pragma once

#include "host/display/snapping.h"
#include "host/editor/input_source.h"

namespace drafter {

class Editor;

struct Aim {
    kestrane::UcPoint point;
    /// The snap that caught the cursor.
    std::optional<SnapMode> snap = {};
};

Aim AimAt(const Editor& editor, const Prompt& prompt, const kestrane::UcPoint& cursor);

/// Half the side of the pick box, in drawing units.
double PickAperture(const Editor& editor);

} // namespace drafter
