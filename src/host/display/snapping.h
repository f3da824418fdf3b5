/// Object snaps: the exact points of entities near the cursor.
#pragma once

#include "geometry/point.h"

#include <optional>

namespace drafter {

class Scene;

/// The bits of OSMODE.
enum class SnapMode {
    Endpoint = 1,
    Midpoint = 2,
    Center = 4,
    Node = 8,
    Quadrant = 16,
    Intersection = 32,
    Insertion = 64,
    Perpendicular = 128,
    Tangent = 256,
    Nearest = 512,
};

/// The bit of OSMODE that switches all snaps off while remembering them.
inline constexpr int kSnapsOff = 16384;

struct Snap {
    kestrane::UcPoint point;
    SnapMode mode;
};

struct SnapQuery {
    kestrane::UcPoint cursor;
    /// In drawing units.
    double aperture = 0;
    /// A value of OSMODE.
    int modes = 0;
    /// Where the rubber line starts: perpendiculars and tangents need it.
    std::optional<kestrane::UcPoint> base = {};
};

/// A marked point within the aperture goes before the nearest point of a curve, and that before the
/// distant centre or insertion point of the entity under the cursor.
std::optional<Snap> FindSnap(const Scene& scene, const SnapQuery& query);

} // namespace drafter
