/// Spot-bar groups lengthened or shortened to a boundary: an end of the bar path moved to where its end
/// segment meets a boundary line, and the groups drawn again along the new path. Millimetres.
#pragma once

#include "geometry/curve.h"
#include "geometry/plane.h"
#include "geometry/poly_set.h"
#include "records/ent_list.h"

#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;
class VyShopSpot;

/// Moves the start and then the last end of `path` to the first boundary segment that its end segment,
/// lengthened by `reach` both ways, crosses; a single two-point boundary counts wherever it lies. Only an
/// end nearer `given` than the inner end of its segment moves, and a boundary that lies on the end
/// segment moves nothing. True when an end moved.
bool ExtendPathToBoundary(UcCurve& path, double reach, const UcPolySet& boundaries, const UcPoint& given);

/// The line `2 * halfLength` long across the first segment of `path` through the foot of `point` on it.
/// None when that segment has no length in plan.
std::optional<LineSegment> CrossLineAt(const UcCurve& path, const UcPoint& point, double halfLength);

/// For the one straight group that `spot` has read back: its path moved to the line 200 long across it
/// through the foot of `reference`, reaching from `at`, and the group drawn again, the old one erased once
/// the new stands. With `keepTags` the tags stay where they were. True when it was drawn again.
bool ExtendGroupToReference(VyShopSpot& spot, UcCadLink& link, const UcPoint& at, const UcPoint& reference,
                            bool keepTags);

/// What `ExtendGroupsToBoundaries` does with the picked groups.
struct GroupExtension {
    bool keepTags = false;
    /// Otherwise the end gap of a moved end becomes 0.
    bool keepGaps = true;
    /// Only groups of this main-bar diameter; 0 for all.
    int diameter = 0;
};

/// Each picked spot-bar group moved to the boundaries from its own point of `points`, in the order of
/// the selection; groups of another diameter are only unhighlighted. False when the counts differ or
/// nothing was drawn.
bool ExtendGroupsToBoundaries(VyShopSpot& spot, UcCadLink& link, UcEntList& selection,
                              const UcPolySet& boundaries, const std::vector<UcPoint>& points,
                              const GroupExtension& how);

} // namespace kestrane
