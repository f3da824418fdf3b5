/*
 * Turns an upright outline on its side, draws it with its bulges, and projects its points onto the
 * bottom and right edges of its box to get the feet of two dimension chains. The box is measured
 * again after the turn, because the edges are taken from it.
 */
#include "tags/shape_sketch.h"

#include "cadlink/ent_make.h"
#include "geometry/angles.h"
#include "geometry/point_sets.h"
#include "geometry/polyline.h"
#include "rebar/shape_record.h"

namespace kestrane {

namespace {

constexpr double kSketchScale = 100;
/// How far the dimension lines reach beyond the outline's box.
constexpr double kEdgeReach = 100;
constexpr double kMergeDistance = 1.0;

void AddDimensionChain(QoEntMake& maker, const PointList& feet, double height)
{
    // A single foot gives no dimension, so a level straight bar gets no chain on the right.
    for (int i = 1; i < feet.GetCount(); ++i)
        maker.AddAlignedDim(feet[i - 1], feet[i], -0.5 * height, -2.5 * height);
}

PointList MergeClose(PointList feet)
{
    PointList merged;
    for (const UcPoint& foot : feet) {
        // Measured from the last foot kept, not the last one seen: feet at 0, 0.4, 0.9 and 1.2
        // leave 0 and 1.2.
        if (merged.IsEmpty() || GetDistance(merged.GetLast(), foot) >= kMergeDistance)
            merged.Add(foot);
    }
    return merged;
}

} // namespace

bool BuildShapeSketch(const XShapeCode& shape, QoEntMake& maker)
{
    const ShapeFamily family = shape.GetFamily();
    if (family == ShapeFamily::Special || family == ShapeFamily::Bundle || family == ShapeFamily::Spatial ||
        shape.IsCodeM0001())
        return false;
    PointList points = shape.picture.outline.points;
    BulgeList bulges = shape.picture.outline.bulges;
    if (points.GetCount() < 2)
        return false;
    Extents box = GetPolylineExtents(points, bulges);
    if (box.max.y - box.min.y > box.max.x - box.min.x) {
        // A box 20 wide and 50 high becomes 50 wide and 20 high. The bulges need no change, as a
        // rotation keeps the sense of the arcs.
        RotatePointList(points, box.min, -kHalfPi);
        box = GetPolylineExtents(points, bulges);
    }
    maker.SetScale(kSketchScale);
    maker.SetLayer(EntClass::TagShapeLine);
    const double h = maker.GetTextHeight();
    maker.AddPolylineBulge(points, bulges);

    maker.SetLayer(EntClass::DimensionText);
    const UcPoint bottomStart(box.min.x - kEdgeReach, box.min.y);
    const UcPoint bottomEnd(box.max.x + kEdgeReach, box.min.y);
    const UcPoint rightStart(box.max.x, box.min.y - kEdgeReach);
    const UcPoint rightEnd(box.max.x, box.max.y + kEdgeReach);
    // Both chains run from their far end so that the dimension lines lie outside the outline.
    AddDimensionChain(maker, MergeClose(ProjectPointsOnLine(points, bottomEnd, bottomStart)), h);
    AddDimensionChain(maker, MergeClose(ProjectPointsOnLine(points, rightStart, rightEnd)), h);
    return true;
}

} // namespace kestrane
