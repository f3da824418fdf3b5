/*
 * Applies and builds the transform: a rotation is first written about the origin, then given the
 * translation that holds the line's point in place.
 */
#include "geometry/matrix.h"

namespace kestrane {

UcPoint UcMatrix::TransformPoint(const UcPoint& p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

void UcMatrix::SetAxisRotation(const UcPoint& through, const UcVector& axis, double angle)
{
    // The axis must have unit length, as the terms below rely on its squares summing to one.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    const UcVector& u = axis;
    // Written so that the coordinate along a coordinate axis is kept exactly.
    const auto diagonal = [c](double v) { return v * v + c * (1 - v * v); };
    // clang-format off
    m = {diagonal(u.x),           t * u.y * u.x + s * u.z, t * u.z * u.x - s * u.y, 0,
         t * u.x * u.y - s * u.z, diagonal(u.y),           t * u.z * u.y + s * u.x, 0,
         t * u.x * u.z + s * u.y, t * u.y * u.z - s * u.x, diagonal(u.z),           0,
         0,                       0,                       0,                       1};
    // clang-format on
    const UcPoint shift = through - TransformPoint(through);
    // The translation was still zero when the point was transformed, so the shift is the point
    // less its rotated self: for (1, 0, 0) turned a quarter about Z, about (1, 0, 0) - (0, 1, 0) =
    // (1, -1, 0).
    m[12] = shift.x;
    m[13] = shift.y;
    m[14] = shift.z;
}

void UcMatrix::SetRotationXYZ(const UcPoint& through, char axis, double angle)
{
    switch (axis) {
    case 'X':
        return SetAxisRotation(through, {1, 0, 0}, angle);
    case 'Y':
        return SetAxisRotation(through, {0, 1, 0}, angle);
    case 'Z':
        return SetAxisRotation(through, {0, 0, 1}, angle);
    default:
        // Lower-case letters end here too, and whatever the matrix held is cleared.
        return SetIdentity();
    }
}

} // namespace kestrane
