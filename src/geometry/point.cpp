#include "geometry/point.h"

#include <algorithm>

namespace kestrane {
namespace {

/// Directions are compared at this length, so that a tolerance in millimetres applies to them.
constexpr double kDirectionLength = 10;

UcVector Direction(const UcPoint& from, const UcPoint& to)
{
    UcVector direction = to - from;
    direction.Normalize();
    return direction;
}

} // namespace

bool UcPoint::IsOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    if (IsWithin(a, tolerance) || IsWithin(b, tolerance))
        return true;
    const UcVector along = Direction(a, b);
    if (!(Direction(a, *this) * kDirectionLength).IsWithin(along * kDirectionLength, tolerance))
        return false;
    const UcPoint nearest = a + along * std::clamp(along.Dot(*this - a), 0.0, (b - a).Length());
    return (*this - nearest).Length() <= tolerance;
}

double UcPoint::Normalize()
{
    const double length = Length();
    if (length != 0)
        *this = *this / length;
    return length;
}

double UcPoint::AngleTo(const UcPoint& other) const
{
    if (*this == UcPoint() || other == UcPoint())
        return 0;
    // Rounding can carry the cosine of parallel vectors just past 1.
    return std::acos(std::clamp(Dot(other) / (other.Length() * Length()), -1.0, 1.0));
}

} // namespace kestrane
