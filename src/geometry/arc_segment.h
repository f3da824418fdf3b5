/// One arc by its ends and its bulge, with the measures that curved members need.
#pragma once

#include "geometry/arcs.h"

namespace kestrane {

struct UcArcSegment : BulgeSegment {
    UcArcSegment() = default;
    UcArcSegment(const UcPoint& from, const UcPoint& to, double arcBulge) : BulgeSegment{from, to, arcBulge}
    {
    }

    /// The middle of the chord for a bulge of 0.
    UcPoint GetCenter() const;
    double GetRadius() const;
    /// Never negative; with `round`, in whole millimetres.
    double GetRadiusDifference(const UcArcSegment& other, bool round = false) const;
    /// Within [0, 2π), whichever way the arc turns.
    double GetSweepAngle() const;
    /// The directions from the centre to the ends.
    double GetStartAngle() const;
    double GetEndAngle() const;
    UcPoint GetMidPoint() const;
};

} // namespace kestrane
