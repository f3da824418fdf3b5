/// The lines and areas that a simple entity puts on the screen. What is seen is what can be picked.
#pragma once

#include "host/database/outline.h"

namespace drafter {

class Scene;

struct Figure {
    std::vector<Path> lines;
    /// Closed paths, filled together by odd parity. A text gives its box.
    std::vector<Path> area;
    /// Closed paths, each filled on its own: the segments of a wide polyline.
    std::vector<Path> bands;
    /// The area stands for a hatch pattern that is too dense to draw.
    bool tinted = false;
};

/// Curves stray less than a pixel of the scene's camera.
Figure FigureOf(const Entity& entity, const Scene& scene);

} // namespace drafter
