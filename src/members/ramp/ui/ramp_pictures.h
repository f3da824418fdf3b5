/// The sketches of the ramp pages, drawn from the shapes they stand for: the ramp in view, its long and
/// its cross section with the lengths the rows set.
#pragma once

namespace kestrane {

class KtDrawLib;

enum class RampPicture {
    /// The sloped slab from its start level to its end level.
    Ramp,
    /// The long bars running DL past the ends.
    ProjectLength,
    /// The short bar's hooked piece SL and its lap.
    ShortBar,
    /// Across the ramp: the side walls and the short bars' ends.
    ShortDirection,
    /// Along the ramp: the long bars and their ends.
    LongDirection,
};

/// Replaces what the canvas holds.
void DrawRampPicture(KtDrawLib& canvas, RampPicture picture);

} // namespace kestrane
