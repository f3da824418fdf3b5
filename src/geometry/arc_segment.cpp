#include "geometry/arc_segment.h"

#include "geometry/rounding.h"

namespace kestrane {

UcPoint UcArcSegment::GetCenter() const
{
    return GetBulgeCenter(start, end, bulge).value_or((start + end) / 2);
}

double UcArcSegment::GetRadius() const
{
    return GetDistance(GetCenter(), start);
}

double UcArcSegment::GetRadiusDifference(const UcArcSegment& other, bool round) const
{
    const double difference = std::abs(GetRadius() - other.GetRadius());
    return round ? RoundToInt(difference) : difference;
}

double UcArcSegment::GetSweepAngle() const
{
    return std::abs(GetBulgeSweep(bulge));
}

double UcArcSegment::GetStartAngle() const
{
    return GetAngle(GetCenter(), start);
}

double UcArcSegment::GetEndAngle() const
{
    return GetAngle(GetCenter(), end);
}

UcPoint UcArcSegment::GetMidPoint() const
{
    return GetBulgeMidPoint(start, end, bulge);
}

} // namespace kestrane
