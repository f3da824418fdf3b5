/// A polygon column section taken from the drawing: the picked outline, and the bars and ties drawn in it.
/// The points are drawing coordinates; the column keeps its outline about its centre.
#pragma once

#include "geometry/curve.h"
#include "geometry/poly_set.h"
#include "schedule/column_type.h"

#include <vector>

namespace kestrane {

class UcEntPtrArray;
struct UcEnt;

/// Larger outlines are not polygon columns.
inline constexpr int kMostPolygonVertices = 20;

enum class PickedOutline { Accepted, TooFewPoints, Unsupported };

/// Makes the picked points an outline: counter-clockwise, closed, without repeats or needless vertices.
/// Outlines of many corners, and those that are circles drawn as polygons, are not supported.
PickedOutline CleanPickedOutline(PointList& points);
/// The block references of a pick that are no bar's dot of up to 1.5 bar sizes (50 mm without a size).
/// The user has to explode them before the section can be read.
std::vector<const UcEnt*> FindUnexplodedBlocks(const UcEntPtrArray& ents, double barSize);

struct DrawnSectionBars {
    /// One list for each edge of the outline, of bar centres with their sizes in z, in the edge's order.
    UcPolySet bars;
    UcCurveArray ties;
    /// The largest bar found, or the size that was given.
    double barSize = -1;
};

/// `points` are the column's outline in the drawing, numbered like it.
DrawnSectionBars FindBarsAndTieLines(const MbColumnType& type, const PointList& points, const UcEntPtrArray& ents,
                                     double barSize);

/// The outline of the column becomes that of `points`, which end up normalised in the drawing. With
/// `rebuild`, the outer row, the hoops and the ties follow what is drawn. Answers the bar size found.
double SetPolygonOutline(MbColumnType& type, const StdSettingsDB& settings, PointList& points,
                         const UcEntPtrArray& ents, double barSize, bool rebuild);

} // namespace kestrane
