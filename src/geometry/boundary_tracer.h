/// Turns hand-drawn lines that overlap, run on in pieces or leave small gaps into a closed boundary.
/// Millimetres.
#pragma once

#include "geometry/segment_chains.h"

#include <vector>

namespace kestrane {

/// Walks from path to path. The paths are polylines with their bulges in z: those given at the start or, once
/// segments have been added, the straight chains that these form. They lie side by side in one list, so that a
/// walk through many reads little memory.
class UcBoundaryTracer {
public:
    /// Indexes of paths, ascending, without repeats.
    class UsedPaths {
    public:
        bool contains(int path) const;
        /// False when it was there already.
        bool insert(int path);
        /// Empties the set and keeps its room, for the next walk.
        void clear() { paths_.clear(); }
        std::size_t size() const { return paths_.size(); }
        auto begin() const { return paths_.begin(); }
        auto end() const { return paths_.end(); }

    private:
        std::vector<int> paths_;
    };

    /// Only paths whose box comes within `tolerance` of the boundary's end can continue it.
    explicit UcBoundaryTracer(double tolerance, std::span<const PointList> paths = {});
    /// The paths read where the caller keeps them.
    UcBoundaryTracer(double tolerance, std::span<const PointSpan> paths);
    /// The same with the paths' boxes filed by their positions in `index`, as a recognition keeps them for its
    /// own searches: the tracer builds no index of its own. Both must stay, unchanged, while it traces.
    UcBoundaryTracer(double tolerance, std::span<const PointSpan> paths, const DynamicBoxIndex& index);
    UcBoundaryTracer(const UcBoundaryTracer&) = delete;
    UcBoundaryTracer& operator=(const UcBoundaryTracer&) = delete;

    void AddSegment(const UcPoint& a, const UcPoint& b, double tolerance);
    /// Adds the straight segments of a polyline; its arcs are left out.
    void AddPolyline(PointSpan points, double tolerance);
    int GetPathCount();
    PointSpan GetPath(int path);

    /// The boundary through path `start` that avoids the used paths and adds its own to them. It is open when
    /// the walk found no way on, and empty when `start` is used or too small.
    PointList Trace(int start, UsedPaths& used);
    /// The boundary through the first of these polylines, if it closes.
    std::optional<PointList> TraceSet(std::span<const PointList> polylines);
    /// The boundary through the chains of this polyline's segments, if it closes.
    std::optional<PointList> TracePolyline(PointSpan points, double tolerance);

private:
    struct Walk;
    /// A way to continue the boundary.
    struct Link {
        int path = 0;
        bool fromLastPoint = false;
        UcPoint next;
    };

    template <typename Paths>
    void SetPaths(const Paths& paths);
    void UpdatePaths();
    void IndexPaths();
    /// A path handed in with the caller's index has its box made from its points when asked.
    Extents BoxOf(int path) const;
    PointSpan PathAt(int path) const;
    /// The path as the walk meets it; a reversed one is laid out in the tracer's own buffer.
    PointSpan Oriented(int path, bool reverse);
    std::optional<PointList> TraceFirst();
    Walk TraceFrom(int start, UsedPaths& used, bool reverse);
    bool Step(Walk& walk, UsedPaths& used);
    void FindLinks(const Walk& walk, const UsedPaths& used, double gap);
    std::optional<Link> Connect(const Walk& walk, int path, double gap) const;
    bool IsNear(int path, const UcPoint& p) const;

    double tolerance_;
    SegmentChains chains_;
    bool chainsChanged_ = false;
    /// The paths, in `points_` or where the caller keeps them.
    std::span<const PointSpan> paths_;
    std::vector<PointSpan> ownPaths_;
    /// The points of the paths given as lists or made from the chains, one path after another.
    std::vector<UcPoint> points_;
    /// Empty for the paths of the caller's index.
    std::vector<Extents> boxes_;
    const DynamicBoxIndex* index_ = &ownIndex_;
    DynamicBoxIndex ownIndex_;
    /// Reused from step to step of the walks.
    std::vector<int> found_;
    std::vector<Link> links_;
    std::vector<UcPoint> reversed_;
};

/// Rebuilds a picked boundary from its own segments, counter-clockwise and closed; false leaves it as it was.
bool SimplifyBoundary(PointList& points, double tolerance);
/// Drops vertices that repeat a neighbour, lie on a straight run or, within the tolerance, double back.
void RemoveRedundantVertices(PointList& points, double toleranceDegrees);

} // namespace kestrane
