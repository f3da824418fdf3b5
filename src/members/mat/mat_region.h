/// A region of a mat or flat slab: a closed polygon with its own top level and thickness, so that the mat
/// can step where neighbouring regions differ. Millimetres; a region's bottom is its top less its thickness.
#pragma once

#include "geometry/bound_poly.h"
#include "geometry/polygon.h"
#include "members/footing/mat_site.h"
#include "members/mat/mat_step.h"

#include <QString>

namespace kestrane {

struct XREGION {
    static constexpr int kVersion = 2;

    /// Closed and counter-clockwise.
    XBoundPoly outline;
    /// "부호"; "MAT%d" or "SLAB%d" by default.
    QString name;
    int top = 0;
    int thickness = 0;
    /// Edited for mats only.
    MatFoundation foundation = MatFoundation::Bearing;
    /// Carries the member's Fck into the region dialog and back; 0 is the building's. Not stored.
    int fck = 0;
    /// The step chosen for the boundary of a new region; used once and not stored.
    MatStep stepTemplate;

    int GetBottom() const { return top - thickness; }
    /// `top` picks the top level, else the bottom.
    int GetLevel(bool topLevel) const { return topLevel ? top : GetBottom(); }
    PointLocation Locate(const UcPoint& p, double tolerance) const;

    void Write(UcTypedBuffer& out) const;
    /// The foundation only from the second version on.
    void Read(TypedReader& in);
};

/// A region's position is its number.
class XRegionArray : public UcArrayTemplate<XREGION> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// The first region that holds the point, inside or on its edges.
    const XREGION* FindAt(const UcPoint& p, double tolerance) const;
    int IndexOf(const XREGION* region) const;
    /// Those at the level, in order; `kAnyLevel` takes all.
    std::vector<const XREGION*> CollectAtLevel(bool topLevel, int level) const;
    /// The distinct levels in region order.
    std::vector<int> CollectLevels(bool topLevel) const;

    static constexpr int kAnyLevel = -999;
};

} // namespace kestrane
