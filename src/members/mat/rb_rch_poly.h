/// A chair-bar area of a mat or flat slab: the chair record, and the closed polygon over whose box, in the
/// frame of the bars they carry, its chairs are laid. Millimetres.
#pragma once

#include "geometry/bound_poly.h"
#include "geometry/polygon.h"
#include "members/footing/footing_records.h"

#include <optional>

namespace kestrane {

struct UcEnt;

class RbRChPoly {
public:
    static constexpr int kVersion = 1;
    /// The key of the extended data that ties a drawn outline to its area.
    static constexpr QStringView kXDataKey = u"RbRChPoly";

    RbChairSpec chair;
    /// Closed: the last point repeats the first.
    XBoundPoly outline;

    /// The chair defaults, with the multipliers and the length C of the current building's options.
    RbRChPoly();

    UcPoint GetInnerPoint(bool moveInside) const;
    PointLocation TestPoint(const UcPoint& p, double tolerance) const;
    /// Whether the points and the middles of their segments lie inside or on the outline.
    bool ContainsPolyline(PointSpan points, double tolerance) const;
    /// Along its first side that has a length, from its first point: an area drawn square to the drawing's
    /// axes keeps them, and the frame turns with the area.
    ChairFrame GetOwnFrame() const;

    /// The version, the outline, then the chair record.
    void Write(UcTypedBuffer& out) const;
    /// Into this record only when it reads whole.
    bool Read(TypedReader& in);
};

/// A chair area's index in its owner's list, on a drawn outline.
void SetRbRChPolyXData(UcEnt& entity, int index);
std::optional<int> GetRbRChPolyXData(const UcEnt& entity);

} // namespace kestrane
