// The lengths, counts and weights of a bar item.
#include "base/rounding.h"
#include "geometry/bar_count.h"
#include "rebar/bar_context.h"
#include "rebar/rebar.h"
#include "rebar/shape_bundles.h"
#include "rebar/spiral_length.h"

namespace kestrane {
namespace {

constexpr double kMillimetresPerMetre = 1000;

// Lengths are summed in 64 bits and given as the nearest int, so that a damaged bar's lengths stay a length
// beyond any bar's and never wrap into a short or negative one.

/// `count` times `length`, added to `sum`.
std::int64_t AddTimes(std::int64_t sum, std::int64_t count, std::int64_t length)
{
    return NearestInt(sum + count * length);
}

/// A, then N1 times the trough B, C, D with E between the troughs, then F.
int GetTroughsLength(const UcBarGeo& bar)
{
    const int troughs = bar.GetNValue(1);
    const std::int64_t trough =
        NearestInt(std::int64_t{bar.GetSegment(2)} + bar.GetSegment(3) + bar.GetSegment(4));
    std::int64_t length = AddTimes(bar.GetSegment(1), troughs, trough);
    length = AddTimes(length, std::max(troughs - 1, 0), bar.GetSegment(5));
    return NearestInt(length + bar.GetSegment(6));
}

int GetBundleLength(UcRebar bundle)
{
    bundle.count = 1;
    const std::vector<UcRebar> parts = SplitBundle(bundle);
    // No part is a bundle again, and a bundle without a rule is the sum of its lengths.
    std::int64_t length = AddTimes(0, bundle.count, bundle.GetFormulaLength(bundle.shapeCode));
    for (const UcRebar& part : parts)
        length = AddTimes(length, part.count, part.GetLength());
    return static_cast<int>(length);
}

} // namespace

int UcRebar::GetFormulaLength(int code) const
{
    if (code < 0)
        return GetPolylineLength();
    if (code == u"G5149"_shape)
        return GetTroughsLength(*this);
    std::int64_t sum = 0;
    for (const int segment : segments)
        sum = NearestInt(sum + std::abs(std::int64_t{segment}));
    return IsShapeFamilyS(code) ? NearestInt(sum * GetNValue(1)) : static_cast<int>(sum);
}

int UcRebar::GetLength(BarLengthMode mode) const
{
    if (IsSpecialShapeCode(shapeCode))
        return ComputeSpecialShapeLength(shapeCode, *this);
    if (IsShapeFamilyB(shapeCode))
        return GetBundleLength(*this);
    if (mode != BarLengthMode::Full) {
        if (shapeCode == kShapeL || IsCouplerLegShape(shapeCode))
            return GetSegment(1);
        const int base = IsShapeFamilyC(shapeCode) ? shapeCode : GetBaseShapeOrSelf(shapeCode);
        if (base == kShapeL || base == kShapeU || base == kShapeTwoLegs)
            return GetSegment(2);
    }
    return GetFormulaLength(shapeCode);
}

void UcRebar::SetCountFromSpacing(double length)
{
    count = spacing > 0 ? GetBarCount(length, spacing, BarCountMode::Spaces) : -spacing;
}

int UcRebar::GetTotalCount() const
{
    // Multiplied wide: a damaged record's count and places need not multiply within an int.
    return NearestInt(std::int64_t{count} * std::abs(std::int64_t{GetMultiplier()}));
}

double UcRebar::GetTotalMetres() const
{
    return GetLength() / kMillimetresPerMetre * std::abs(GetMultiplier()) * count;
}

double UcRebar::GetWeight(int factor, double unitWeight) const
{
    if (count == 0 || shapeCode == kShapeNone)
        return 0;
    if (unitWeight == 0)
        unitWeight = GetBarTable().GetUnitWeightOfBar(barSize);
    return std::max(TruncateNumber(GetTotalMetres() * unitWeight * factor + 0.5), 1.0);
}

double UcRebar::GetTotalWeight() const
{
    if (count == 0 || shapeCode == kShapeNone)
        return 0;
    return GetBarTable().GetUnitWeightOfBar(barSize) * GetTotalMetres();
}

} // namespace kestrane
