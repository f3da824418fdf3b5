/// Asks for an angle, which the user types in degrees or shows with the cursor.
#pragma once

#include "host/editor/prompts.h"

namespace drafter {

/// Radians, counter-clockwise from the x axis; Enter gives 0. `turned` follow the cursor about `base`.
std::optional<double> AskAngle(Editor& editor, const kestrane::UcPoint& base, const ObjectIds& turned = {});

} // namespace drafter
