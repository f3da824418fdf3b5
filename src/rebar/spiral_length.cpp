#include "rebar/spiral_length.h"

#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "rebar/bar_geometry.h"

namespace kestrane {
namespace {

enum class Outline { Circle, Hexagon, Rectangle };

/// The lengths are, in order: the outline's one size or two, the height, the pitch (two when
/// zoned), and the hook.
struct Spiral {
    Outline outline;
    bool zoned;
    bool hooked;
};

constexpr int kFirstSpiral = u"S0013"_shape;
constexpr Spiral kSpirals[] = {
    {Outline::Circle, false, true},     {Outline::Circle, false, false},  {Outline::Rectangle, false, true},
    {Outline::Rectangle, false, false}, {Outline::Circle, true, true},    {Outline::Circle, true, false},
    {Outline::Hexagon, false, true},    {Outline::Hexagon, false, false}, {Outline::Rectangle, true, true},
    {Outline::Rectangle, true, false},
};
constexpr int kZones = 3;

/// N1 to N3 count the windings that end in the zones H1 to H3, the very first being the start.
double GetZonedHelix(double perimeter, const UcBarGeo& bar)
{
    double length = 0;
    bool started = false;
    for (int zone = 1; zone <= kZones; ++zone) {
        int turns = std::max(bar.GetNValue(zone), 0);
        if (turns > 0 && !std::exchange(started, true))
            --turns;
        length += std::hypot(turns * perimeter, std::max(bar.GetHValue(zone), 0));
    }
    return length;
}

} // namespace

int ComputeSpecialShapeLength(int code, const UcBarGeo& bar)
{
    if (!IsSpecialShapeCode(code))
        return 0;
    const Spiral& spiral = kSpirals[code - kFirstSpiral];
    int position = 0;
    const auto next = [&] { return static_cast<double>(std::abs(bar.GetSegment(++position))); };

    const double size = next();
    const double perimeter = spiral.outline == Outline::Rectangle ? 2 * (size + next())
                             : spiral.outline == Outline::Circle  ? kPi * size
                                                                  : 6 * size;
    const double height = next();
    const double pitch = next();
    double helix = 0;
    if (spiral.zoned) {
        // The counts say more than the two pitches, which are nominal.
        ++position;
        helix = GetZonedHelix(perimeter, bar);
    } else {
        const double turns = pitch > 0 ? height / pitch : std::max(bar.GetNValue(1) - 1, 0);
        helix = std::hypot(turns * perimeter, height);
    }
    return RoundAbsToInt(helix + (spiral.hooked ? 2 * next() : 0));
}

} // namespace kestrane
