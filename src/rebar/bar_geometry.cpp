/*
 * Edits and compares the dimension arrays of a bar and measures the points of a free-form one. A
 * table of member pointers leads from a dimension kind to its array. Segments are exchanged by
 * position from 1 but swapped by index from 0, so the two kinds of number must not be mixed.
 */
#include "rebar/bar_geometry.h"

#include "base/number_parse.h"
#include "base/rounding.h"

namespace kestrane {
namespace {

// Indexed by DimensionKind, so the order must follow its values: angles come before radii here,
// unlike in kValueArrays.
constexpr std::array kArrayOfKind = {&UcBarGeo::segments, &UcBarGeo::angles,  &UcBarGeo::radii,
                                     &UcBarGeo::hooks,    &UcBarGeo::sValues, &UcBarGeo::dValues,
                                     &UcBarGeo::nValues};

/// Lets a leg of 499.995 count as 500.
constexpr double kLegSlack = 0.01;

} // namespace

UcBarGeo::Values& UcBarGeo::GetValues(DimensionKind kind)
{
    return this->*kArrayOfKind.at(static_cast<std::size_t>(kind));
}

const UcBarGeo::Values& UcBarGeo::GetValues(DimensionKind kind) const
{
    return this->*kArrayOfKind.at(static_cast<std::size_t>(kind));
}

void UcBarGeo::TruncateValues(Values& values, int count)
{
    while (values.GetCount() > std::max(count, 0))
        values.PopLast();
}

// With the single segment 300, exchanging 1 and 3 gives 0, 0, 300.
void UcBarGeo::ExchangeSegments(int n, int m)
{
    const int first = GetSegment(n);
    SetSegment(n, GetSegment(m));
    SetSegment(m, first);
}

void UcBarGeo::SwapValues(Values& values, int i, int j)
{
    if (values.IsValidIndex(i) && values.IsValidIndex(j))
        std::swap(values[i], values[j]);
}

void UcBarGeo::MakeAbsolute(Values& values)
{
    for (int& value : values)
        value = std::abs(value);
}

// Hooks, S, D and N values and free-form points are not compared.
bool UcBarGeo::SameShape(const UcBarGeo& other) const
{
    return segments == other.segments && radii == other.radii && angles == other.angles;
}

// The order and the number of segments still count: -300:1200 matches 300:1200, but not 1200:300.
bool UcBarGeo::SameLengthsAs(const UcBarGeo& other) const
{
    return std::ranges::equal(segments, other.segments,
                              [](int a, int b) { return std::abs(a) == std::abs(b); });
}

void UcBarGeo::SetSegmentsFromText(const QString& text)
{
    segments.RemoveAll();
    // Splitting an empty text gives one empty part, which would add a segment.
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(u':'))
        segments.Add(ParseInt(part));
}

void UcBarGeo::SetPointsFromXY(std::span<const double> coordinates)
{
    points.RemoveAll();
    // Stepping by the second of each pair leaves out an odd last number: five numbers give two
    // points.
    for (std::size_t i = 1; i < coordinates.size(); i += 2)
        points.Add({coordinates[i - 1], coordinates[i]});
}

std::vector<double> UcBarGeo::GetXY() const
{
    std::vector<double> coordinates;
    for (const UcPoint& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    return coordinates;
}

// Legs of 499.995 and 300.4 count as 500 and 300, so the result is 800. Fewer than two points give
// 0.
int UcBarGeo::GetPolylineLength() const
{
    std::int64_t length = 0;
    for (int i = 1; i < points.GetCount(); ++i) {
        const UcPoint leg = points[i] - points[i - 1];
        length = NearestInt(length + TruncateToInt(std::hypot(leg.x, leg.y) + kLegSlack));
    }
    return static_cast<int>(length);
}

} // namespace kestrane
