/*
 * Turns lengths into whole numbers and onto modules. `RoundToInt` does the basic work on the size
 * of a value and puts the sign back, while `RoundAbsToInt` fixes the offset at a half and drops
 * the sign. Deltas, path lengths, leg rises and module rounding use the latter, so they start from
 * a size without a sign.
 */
#include "geometry/rounding.h"

#include "base/rounding.h"

#include <cmath>

namespace kestrane {

namespace {

bool IsOnModule(int length, int step)
{
    if (step != kModule357)
        return length % step == 0;
    // 1300, 1500, 1700 and 2000 pass; 1200 does not.
    return length % 500 == 0 || length % 1000 == 300 || length % 1000 == 700;
}

} // namespace

int RoundToInt(double value, double offset)
{
    // With the default offset, -999.96 becomes 1000.01 in size and so -1000.
    const int size = TruncateToInt(std::abs(value) + offset);
    return value > 0 ? size : -size;
}

int RoundAbsToInt(double value)
{
    return RoundToInt(std::abs(value), kNearestOffset);
}

int GetRoundedDistance(const UcPoint& p, const UcPoint& q, double offset)
{
    return RoundToInt(GetDistance(p, q), offset);
}

int GetRoundedLength(double dx, double dy)
{
    return RoundToInt(std::hypot(dx, dy));
}

int GetRoundedDelta(const UcPoint& p, const UcPoint& q, DeltaMode mode)
{
    if (mode == DeltaMode::X)
        return RoundAbsToInt(p.x - q.x);
    return RoundAbsToInt(mode == DeltaMode::Y ? p.y - q.y : GetDistance(p, q));
}

int GetRoundedPolylineLength(PointSpan points)
{
    int length = 0;
    // Two segments of 10.4 give 20, although their sum of 20.8 would round to 21.
    for (std::size_t i = 1; i < points.size(); ++i)
        length += RoundAbsToInt(GetDistance(points[i - 1], points[i]));
    return length;
}

int SumAbsValues(std::span<const int> values)
{
    int sum = 0;
    for (const int value : values)
        sum += std::abs(value);
    return sum;
}

double GetSignedLegRise(double angle, double length)
{
    // Only the size of the sine counts. At length 100, 30 degrees gives -50 and 150 degrees gives
    // 50.
    const int rise = RoundAbsToInt(length * std::sin(angle));
    return length * std::cos(angle) > 0 ? -rise : rise;
}

DirectionCode GetDirectionCode(double angle)
{
    using enum DirectionCode;
    constexpr double kProbeLength = 10;
    // The fixed probe length makes the tolerance an angular one, so directions close to an axis
    // snap to it.
    const UcPoint probe = GetPolarPoint({}, angle, kProbeLength);
    if (std::abs(probe.x) < kLengthTolerance)
        return probe.y > 0 ? Up : Down;
    if (std::abs(probe.y) < kLengthTolerance)
        return probe.x > 0 ? Right : Left;
    if (probe.x > 0)
        return probe.y > 0 ? UpRight : DownRight;
    return probe.y > 0 ? UpLeft : DownLeft;
}

int RoundToModule(double length, int step, RoundDirection direction)
{
    if (direction == RoundDirection::Nearest) {
        const int up = RoundToModule(length, step, RoundDirection::Up);
        const int down = RoundToModule(length, step, RoundDirection::Down);
        // Compares with the unrounded length: on a module of 100, 1150 goes to 1100 but 1150.4 to
        // 1200.
        return length - down > up - length ? up : down;
    }
    const int whole = RoundAbsToInt(length);
    // Returning here also keeps the remainder below from dividing by zero.
    if (step <= 0)
        return whole;
    // Every ending that the module 357 accepts is a multiple of 100.
    const int stride = step == kModule357 ? 100 : step;
    int rounded = whole - whole % stride;
    if (direction == RoundDirection::Up && rounded < whole)
        rounded += stride;
    // A plain step is on its module already. On 357, 1234 goes up to 1300, but down through 1200
    // and 1100 to 1000. `Nearest` has returned above, so the direction is never 0 here, which
    // would loop for ever.
    while (!IsOnModule(rounded, step))
        rounded += static_cast<int>(direction) * stride;
    return rounded;
}

} // namespace kestrane
