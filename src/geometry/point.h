/// Points and directions in space. Lengths are millimetres, angles radians.
#pragma once

#include "geometry/tolerances.h"

#include <cmath>

namespace kestrane {

/// Two points are the same point when every coordinate differs by less than this.
inline constexpr double kSamePointTolerance = tolerance::kSamePoint;

/// A point in space. It has the operations of a direction too, so `(b - a).Length()` reads as
/// the mathematics does.
struct UcPoint {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr UcPoint() = default;
    constexpr UcPoint(double atX, double atY, double atZ = 0) : x(atX), y(atY), z(atZ) {}

    bool operator==(const UcPoint& other) const { return IsWithin(other, kSamePointTolerance); }
    /// Points that differ by exactly the tolerance are neither equal nor unequal.
    bool operator!=(const UcPoint& other) const
    {
        return std::abs(x - other.x) > kSamePointTolerance || std::abs(y - other.y) > kSamePointTolerance ||
               std::abs(z - other.z) > kSamePointTolerance;
    }

    constexpr UcPoint operator+(const UcPoint& p) const { return {x + p.x, y + p.y, z + p.z}; }
    constexpr UcPoint operator-(const UcPoint& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr UcPoint operator-() const { return {-x, -y, -z}; }
    constexpr UcPoint operator*(double s) const { return {s * x, s * y, s * z}; }
    constexpr UcPoint operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr UcPoint& operator+=(const UcPoint& p) { return *this = *this + p; }
    constexpr UcPoint& operator-=(const UcPoint& p) { return *this = *this - p; }
    constexpr UcPoint& operator*=(double s) { return *this = *this * s; }
    constexpr void Assign(const UcPoint& other) { *this = other; }

    /// Whether each of the three coordinates differs by less than `tolerance`.
    bool IsWithin(const UcPoint& other, double tolerance) const
    {
        return std::abs(x - other.x) < tolerance && std::abs(y - other.y) < tolerance &&
               std::abs(z - other.z) < tolerance;
    }
    /// Whether this point lies on the segment from `a` to `b`, in space.
    bool IsOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;

    double Length() const { return std::sqrt(Dot(*this)); }
    constexpr double Dot(const UcPoint& p) const { return x * p.x + y * p.y + z * p.z; }
    /// Scales to length 1 and returns the former length. A zero vector stays as it is.
    double Normalize();
    /// The angle between two directions, 0 to pi; 0 when either is the zero vector.
    double AngleTo(const UcPoint& other) const;
};

constexpr UcPoint operator*(double s, const UcPoint& p)
{
    return p * s;
}

/// A direction or displacement. It converts to and from a point.
struct UcVector : UcPoint {
    using UcPoint::UcPoint;
    constexpr UcVector() = default;
    constexpr UcVector(const UcPoint& p) : UcPoint(p) {}

    constexpr UcVector operator*(double s) const { return UcPoint::operator*(s); }
};

} // namespace kestrane
