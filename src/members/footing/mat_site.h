/// What the footings, pits and openings ask of the mat that they sit in: the region at a point and the type
/// of the rebar area there. The mat's rebar object answers; the mat feature installs how the mats of a floor
/// are found, and tests give sites of their own. Millimetres.
#pragma once

#include "geometry/point_list.h"

#include <functional>
#include <optional>

namespace kestrane {

struct MbFootType;

/// What a region stands on; the pile foundation takes the fourth footing cover as its bottom cover.
enum class MatFoundation : int { Bearing = 0, Piles = 1 };

struct MatRegionFacts {
    int thickness = 0;
    MatFoundation foundation = MatFoundation::Bearing;
};

class MatSite {
public:
    virtual ~MatSite() = default;

    /// The first region whose outline holds the point, within the tolerance.
    virtual std::optional<MatRegionFacts> FindRegionAt(const UcPoint& p, double tolerance) const = 0;
    /// The schedule type of the rebar area at the point: of two areas that hold it the second, else the
    /// first; null without an area or a type of its mark.
    virtual const MbFootType* FindRebarAreaAt(const UcPoint& p, double tolerance) const = 0;
};

/// The site of the one mat of a floor whose regions cross the polygon; null when there is none or several.
using FloorMatFinder = std::function<const MatSite*(int floor, PointSpan polygon)>;

/// Answers the previous finder.
FloorMatFinder InstallFloorMatFinder(FloorMatFinder finder);
/// Null while no finder is installed.
const MatSite* FindOnlyMatCrossing(int floor, PointSpan polygon);

} // namespace kestrane
