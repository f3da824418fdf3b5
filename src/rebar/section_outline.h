/// How a hoop, stirrup or tie is drawn in the section of a column or girder, in millimetres.
///
/// A tie is placed by two points, a stirrup by four and a hoop by five; the hooks are the bar's.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

struct UcBarGeo;

/// The centre line of the bent bar; empty when the shape and the number of points do not fit.
PointList BuildSectionLine(const UcBarGeo& bar, int shapeCode, PointSpan placingPoints, double width);
/// Replaces the placing points by the closed outline of that line at `width`. False, and nothing
/// changed, when there is no line.
bool BuildSectionOutline(const UcBarGeo& bar, int shapeCode, PointList& points, double width);

} // namespace kestrane
