#include "geometry/angles.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kFirstReversedAngle = 1.5725416560468908;
constexpr double kLastReversedAngle = 4.714134309636684;

double Normalized(double angle)
{
    const double rest = std::fmod(angle, kTwoPi);
    return rest < 0 ? std::fmod(rest + kTwoPi, kTwoPi) : rest;
}

} // namespace

double GetAngle(const UcPoint& from, const UcPoint& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (dx == 0)
        return dy > 0 ? kHalfPi : 3 * kHalfPi;
    if (dy == 0)
        return dx > 0 ? 0 : kPi;
    const double acute = std::atan(std::abs(dy / dx));
    if (dx > 0)
        return dy > 0 ? acute : Normalized(kTwoPi - acute);
    return dy > 0 ? kPi - acute : kPi + acute;
}

double GetAngleDiff(double from, double to)
{
    const double turn = Normalized(to) - Normalized(from);
    return turn < 0 ? kTwoPi + turn : turn;
}

double GetVertexAngle(const UcPoint& vertex, const UcPoint& p, const UcPoint& q)
{
    return GetAngleDiff(GetAngle(vertex, p), GetAngle(vertex, q));
}

bool IsAngleReadReversed(double angle)
{
    return angle >= kFirstReversedAngle && angle <= kLastReversedAngle;
}

DirectionMatch CompareDirections(double a, double b, double tolerance)
{
    const double difference = std::abs(a - b);
    if (std::abs(difference - kPi) <= tolerance)
        return DirectionMatch::Opposite;
    if (difference <= tolerance || std::abs(difference - kTwoPi) <= tolerance)
        return DirectionMatch::Same;
    return DirectionMatch::None;
}

double MirrorAngle(double angle)
{
    return Normalized(kPi - angle);
}

} // namespace kestrane
