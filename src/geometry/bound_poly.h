/// A closed outline picked or drawn by the user: searches on it, and the arcs and faces that it stands for.
#pragma once

#include "geometry/dbl_line.h"
#include "geometry/end_face_range.h"

#include <limits>
#include <vector>

namespace kestrane {

struct VertexHit {
    int index = 0;
    /// The point lies on the segment that ends at the vertex, not on the vertex itself.
    bool onSegment = false;
};

/// The start vertices of two parallel segments.
struct ParallelSides {
    int outlineSegment = 0;
    int listSegment = 0;
};

/// The vertices `first` to `last` of an outline, which lie on one circle.
struct OutlineArc {
    UcPoint center;
    double radius = 0;
    int first = 0;
    int last = 0;
};

struct XBoundPoly {
    static constexpr double kVertexTolerance = 1;
    static constexpr double kArcDeflection = 20 * kDegree;

    /// With the bulges in z.
    PointList points;
    /// How bars end at its edges, where a member keeps that; empty otherwise.
    EndFaceBlock endFaces;

    /// No bound on the segments of an arc run.
    static constexpr double kAnySegment = std::numeric_limits<double>::infinity();

    XBoundPoly() = default;
    explicit XBoundPoly(PointSpan outline) : points(outline) {}
    void InitFromPoints(PointSpan outline) { points = PointList(outline); }
    /// Closed: the vertices less the closing one.
    int GetEdgeCount() const;
    /// One end-hook range over all edges in each list of `endFaces`.
    void ResetEndFaces() { endFaces = EndFaceBlock::ForEdges(GetEdgeCount()); }

    /// The first vertex at `p` or, with `onSegment`, an earlier segment through it.
    std::optional<VertexHit> FindVertex(const UcPoint& p, double tolerance = kVertexTolerance,
                                        bool onSegment = false) const;
    /// The index of the vertex at `p`, which is inserted when it lies on a segment.
    std::optional<int> InsertPointOnOutline(const UcPoint& p, double tolerance = kVertexTolerance);
    std::optional<int> FindLongestSegment() const;
    /// The centroid or the middle of the box; with `inside`, a point that the outline holds.
    UcPoint GetInnerPoint(bool inside) const;

    /// Runs of six or more vertices on one circle, each bending by less than `maxDeflection` between
    /// segments no longer than `longestSegment`.
    std::vector<OutlineArc> FindArcs(double tolerance, double maxDeflection = kArcDeflection,
                                     double longestSegment = kAnySegment) const;
    /// The outline with such runs as arcs, which also take in short straight segments beside them. With a
    /// `longestSegment`, only a divided arc's short chords join: a run of long straight sides stays straight.
    BulgePolyline RebuildWithArcs(double tolerance, double longestSegment = kAnySegment) const;
    /// Two opposite runs of the outline at one thickness, as polyline faces.
    std::optional<UcDblLine> ToDblLine() const;
};

} // namespace kestrane
