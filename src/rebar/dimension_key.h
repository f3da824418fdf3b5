/// The keys and names by which labels and formulas address a bar's dimensions. A key is the
/// `DimensionKind` times 100 plus the position.
#pragma once

#include "rebar/bar_geometry.h"

#include <optional>

namespace kestrane {

inline constexpr int kKeysPerKind = 100;

constexpr int MakeDimensionKey(DimensionKind kind, int position)
{
    return static_cast<int>(kind) * kKeysPerKind + position;
}

// These ignore the key's sign.
constexpr DimensionKind GetDimensionKind(int key)
{
    return static_cast<DimensionKind>((key < 0 ? -key : key) / kKeysPerKind);
}
constexpr int GetDimensionPosition(int key)
{
    return (key < 0 ? -key : key) % kKeysPerKind;
}
/// "B", "a1", "R2", "H1", "S1", "D1" or "N1"; empty for a key of no dimension.
QString GetLabelName(int key);
/// As it is stored; 0 when it is missing.
int GetDimension(const UcBarGeo& bar, int key);
/// A key of no dimension changes nothing.
void SetDimension(UcBarGeo& bar, int key, int value);

/// The key of a name as `GetLabelName` writes it; an angle may have a capital A.
std::optional<int> ParseDimensionName(QStringView name);

} // namespace kestrane
