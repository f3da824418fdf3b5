/// Turns hand-drawn lines that overlap, run on in pieces or leave small gaps into a closed boundary.
/// Millimetres.
#pragma once

#include "geometry/segment_chains.h"

#include <set>

namespace kestrane {

/// Walks from path to path. The paths are polylines with their bulges in z: those given at the start or, once
/// segments have been added, the straight chains that these form.
class UcBoundaryTracer {
public:
    /// Indexes of paths.
    using UsedPaths = std::set<int>;

    /// Only paths whose box comes within `tolerance` of the boundary's end can continue it.
    explicit UcBoundaryTracer(double tolerance, std::span<const PointList> paths = {});
    /// Takes the paths over, for many that the caller no longer needs.
    UcBoundaryTracer(double tolerance, std::vector<PointList>&& paths);

    void AddSegment(const UcPoint& a, const UcPoint& b, double tolerance);
    /// Adds the straight segments of a polyline; its arcs are left out.
    void AddPolyline(PointSpan points, double tolerance);
    std::span<const PointList> GetPaths();

    /// The boundary through path `start` that avoids the used paths and adds its own to them. It is open when
    /// the walk found no way on, and empty when `start` is used or too small.
    PointList Trace(int start, UsedPaths& used);
    /// The boundary through the first of these polylines, if it closes.
    std::optional<PointList> TraceSet(std::span<const PointList> polylines);
    /// The boundary through the chains of this polyline's segments, if it closes.
    std::optional<PointList> TracePolyline(PointSpan points, double tolerance);

private:
    struct Walk;
    struct Link;

    void SetPaths(std::span<const PointList> paths);
    void IndexPaths();
    std::optional<PointList> TraceFirst();
    Walk TraceFrom(int start, UsedPaths& used, bool reverse) const;
    bool Step(Walk& walk, UsedPaths& used) const;
    std::vector<Link> FindLinks(const Walk& walk, const UsedPaths& used, double gap) const;
    std::optional<Link> Connect(const Walk& walk, int path, double gap) const;
    bool IsNear(int path, const UcPoint& p) const;

    double tolerance_;
    SegmentChains chains_;
    bool chainsChanged_ = false;
    std::vector<PointList> paths_;
    std::vector<Extents> boxes_;
    DynamicBoxIndex index_;
};

/// Rebuilds a picked boundary from its own segments, counter-clockwise and closed; false leaves it as it was.
bool SimplifyBoundary(PointList& points, double tolerance);
/// Drops vertices that repeat a neighbour, lie on a straight run or, within the tolerance, double back.
void RemoveRedundantVertices(PointList& points, double toleranceDegrees);

} // namespace kestrane
