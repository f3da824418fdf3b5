/// The 4x4 transform of points in space. Angles are radians.
#pragma once

#include "geometry/point.h"

#include <array>

namespace kestrane {

struct UcMatrix {
    /// Column-major: `m[4 * column + row]`, with the translation in 12 to 14.
    std::array<double, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    void SetIdentity() { *this = {}; }
    UcPoint TransformPoint(const UcPoint& p) const;

    /// Becomes the right-handed rotation about the line through `through` along the unit vector
    /// `axis`.
    void SetAxisRotation(const UcPoint& through, const UcVector& axis, double angle);
    /// The same about a line parallel to the axis 'X', 'Y' or 'Z'; the identity for other letters.
    void SetRotationXYZ(const UcPoint& through, char axis, double angle);
};

} // namespace kestrane
