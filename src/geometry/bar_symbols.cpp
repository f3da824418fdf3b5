/*
 * Builds symbol polylines in a local frame along +x, then turns and shifts them onto a bar.
 * GetShape gives the local shape and Place carries it over; AddEndSymbols puts such shapes where
 * the bar's end points were and keeps the points between. A doubled point at an end is stepped
 * over first, since two equal points give no direction.
 */
#include "geometry/bar_symbols.h"

namespace kestrane {
namespace {

constexpr double kDoubledTolerance = 1;
constexpr int kNoSymbolDigit = 9;
constexpr int kSmallCouplerCodes[] = {-1, -99};
constexpr EndSymbolSize kSmallCoupler{30, 30};
constexpr double kMarkBoxLength = 2.5;

// The shapes lie along +x from the origin.

void AddCrossLine(PointList& shape, double x, double width)
{
    shape.Append({{x, 0}, {x, width / 2}, {x, -width / 2}, {x, 0}});
}

void AddSleeve(PointList& shape, double length, double width)
{
    shape.Append({{length, width / 2}, {0, width / 2}, {0, -width / 2}, {length, -width / 2}, {length, 0}});
}

PointList GetShape(EndSymbol symbol, double length, double width)
{
    PointList shape;
    switch (symbol) {
    case EndSymbol::ThreadedCoupler:
        // With a length of 100 the lines stand at 180, 160, 140, 120 and 100. The step is rounded
        // down, so a length of 52 ends at 54, and the sleeve takes its length from that last line
        // to meet it.
        for (int i = 1; i <= 5; ++i)
            AddCrossLine(shape, 2 * length - i * std::floor(length / 5), width);
        AddSleeve(shape, shape.GetLast().x, width);
        break;
    case EndSymbol::Thread:
        for (int i = 1; i <= 4; ++i)
            AddCrossLine(shape, length - i * length / 4, width);
        break;
    case EndSymbol::Coupler:
        shape.Add({length, 0});
        AddSleeve(shape, length, width);
        break;
    case EndSymbol::Head:
        shape = {{2, 0}, {2, 0.5}, {1, 0.5}, {1, 1}, {0, 1}, {0, -1}, {1, -1}, {1, -0.5}, {2, -0.5}, {2, 0}};
        ScalePointList(shape, {}, width, width);
        break;
    case EndSymbol::None:
        break;
    }
    return shape;
}

PointList Place(PointList shape, const UcPoint& origin, double angle)
{
    for (UcPoint& p : shape)
        p = GetPolarPoint(GetPolarPoint(origin, angle, p.x), angle + kHalfPi, p.y);
    return shape;
}

/// 1 when the first of these points is doubled, else 0.
int CountDoubled(PointSpan points, const UcPoint& end, const UcPoint& next)
{
    // A bar of two points never counts as doubled, so `first` + 1 and `last` - 1 in the callers
    // stay inside the list.
    return points.size() > 2 && IsSamePoint(end, next, kDoubledTolerance);
}

} // namespace

PointList GetEndSymbol(const UcPoint& end, const UcPoint& towards, EndSymbol symbol, EndSymbolSize size,
                       bool moveBack)
{
    const double angle = GetAngle(end, towards);
    return Place(GetShape(symbol, size.length, size.width),
                 GetPolarPoint(end, angle, moveBack ? -size.length : 0), angle);
}

void AddEndSymbols(PointList& points, int code, EndSymbolSize size)
{
    const int count = points.GetCount();
    if (count < 2)
        return;
    // Code 12 gives 1 at the start and 2 at the end; 93 gives none and 3.
    auto atStart = static_cast<EndSymbol>(code / 10 >= kNoSymbolDigit ? 0 : code / 10);
    auto atEnd = static_cast<EndSymbol>(code % 10 == kNoSymbolDigit ? 0 : code % 10);
    // Comes after the split because the digits of a negative code are no symbols: -1 % 10 is -1.
    if (std::ranges::count(kSmallCouplerCodes, code) > 0) {
        atStart = EndSymbol::Coupler;
        atEnd = EndSymbol::None;
        size = kSmallCoupler;
    }

    const int first = CountDoubled(points, points[0], points[1]);
    const int last = count - 1 - CountDoubled(points, points[count - 1], points[count - 2]);
    const PointSpan all = points;
    PointList result = atStart == EndSymbol::None
                           ? PointList(all.first(first + 1))
                           : GetEndSymbol(points[first], points[first + 1], atStart, size, true);
    // Three points doubled at both ends give `first` = `last` = 1, and the count between them
    // would be -1 without the max.
    result.Append(all.subspan(first + 1, std::max(last - first - 1, 0)));
    result.Append(atEnd == EndSymbol::None ? PointList(all.subspan(last))
                                           : GetEndSymbol(points[last], points[last - 1], atEnd, size));
    // `all` views `points`, so the list is replaced only once the result is complete.
    points = std::move(result);
}

PointList GetMarkBox(PointSpan points, double width)
{
    if (points.size() < 2)
        return {};
    const int first = CountDoubled(points, points[0], points[1]);
    if (IsSamePoint(points[first], points[first + 1], kDoubledTolerance))
        return {};
    // A width of 10 gives a box of 25 along the bar by 10 across, centred on the point.
    const double x = kMarkBoxLength * width / 2;
    const double y = width / 2;
    return Place({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, points[first],
                 GetAngle(points[first], points[first + 1]));
}

std::optional<Dot> GetDot(PointSpan points)
{
    const auto isHalfCircle = [](const UcPoint& start) {
        // A bulge is the tangent of a quarter of the sweep, so 1 or -1 is 180 degrees and the
        // first two points are the ends of a diameter.
        return std::abs(std::abs(start.z) - 1) < kSamePointTolerance;
    };
    if (points.size() != 3 || !isHalfCircle(points[0]) || !isHalfCircle(points[1]))
        return std::nullopt;
    const UcPoint center = GetMidPoint(points[0], points[1]);
    return Dot{{center.x, center.y}, GetDistance(points[0], points[1])};
}

} // namespace kestrane
