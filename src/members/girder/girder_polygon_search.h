/// The girders of a floor that lie over a polygon in plan, found through a box index that is built once
/// for all the polygons of a command.
#pragma once

#include "geometry/box_index.h"
#include "geometry/point_list.h"
#include "model/object_lists.h"

#include <vector>

namespace kestrane {

class FloorObject;
class QoGirder;

class GirderPolygonIndex {
public:
    /// Takes the girders among the members.
    explicit GirderPolygonIndex(MemberSpan members);

    /// Appends to `out` the girders whose outline meets the closed polygon within the tolerance, crossing
    /// it or lying inside it or around it, in the members' order; answers how many.
    int FindOverPolygon(PointSpan polygon, double tolerance, MemberList& out) const;

private:
    std::vector<QoGirder*> girders_;
    std::vector<PointList> outlines_;
    BoxIndex index_;
};

} // namespace kestrane
