/// The digits of a real number as a drawing file holds it.
#pragma once

namespace drafter::dxf {

/// The most that `WriteReal` writes.
inline constexpr int kMostRealLength = 32;

/// The shortest digits that read back as `value`: fixed from 1 up to 10^15, else fixed or scientific,
/// whichever is shorter. Zero, its negative and what is not finite are "0.0". Returns the end.
char* WriteReal(char* at, double value);

} // namespace drafter::dxf
