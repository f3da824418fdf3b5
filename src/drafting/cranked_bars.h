/// The shapes of bars that pass cranks. They store a bent end, a straight, the inclined leg once, the other
/// straights, and the other bent end. Millimetres.
#pragma once

namespace kestrane {

class UcShopRebarDB;
struct UcRebar;
struct UcShopRebar;

/// Gives a piece of `run` the shape of the cranks that it passes, if there is such a shape.
void SetCrankedShape(const UcShopRebarDB& run, UcShopRebar& piece);
/// Puts the whole length on a multiple of 10 and, with `adjustLegs`, the inner legs too.
void RoundCrankedLegs(UcRebar& bar, bool adjustLegs);

} // namespace kestrane
