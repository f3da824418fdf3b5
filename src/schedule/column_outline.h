/// The outline of a polygon column, its typical shapes, and the numbering of their corners.
#pragma once

#include "geometry/point_list.h"
#include "schedule/section_bar_item.h"

namespace kestrane {

/// The first three are the values of `SectionKind`.
enum class SectionShapeCode : int {
    Rectangle = 1,
    Circle = 2,
    General = 3,
    RegularPentagon = 11,
    RegularHexagon = 12,
    ChamferedRectangle = 13,
    RightPentagon = 14,
    OneArcQuad = 15,
    TwoArcQuad = 16,
    LShape = 17,
    TShape = 18,
    TwoRightQuad = 19,
};

/// Both are closed.
struct TShapeRectangles {
    PointList flange;
    PointList web;
};

/// Counter-clockwise, with the first point repeated. Edge i runs from point i and has its bulge in that
/// point's z. Points after the closing one are extra points that lie on edges.
struct ColumnOutline : PointList {
    ColumnOutline() = default;
    ColumnOutline(PointList points) : PointList(std::move(points)) {}

    /// Makes an outline of a drawn polyline: closed, counter-clockwise, and without needless vertices.
    static ColumnOutline FromPolyline(PointList points);

    int GetVertexCount() const;
    /// The closed outline; with `insertExtras`, the extra points stand in their edges.
    PointList GetOutlineVertices(bool insertExtras = false) const;
    PointList GetExtraPoints() const;

    // These give 0 for an index outside the outline.
    double GetEdgeBulge(int edge) const;
    double GetEdgeAngle(int edge) const;
    /// Of the chord.
    double GetEdgeLength(int edge) const;
    /// The inner angle; exactly 90 or 270 degrees when within a tenth of a degree.
    double GetCornerAngle(int vertex) const;
    bool IsRightCorner(int vertex) const;
    bool IsReentrantCorner(int vertex) const;
    int CountArcEdges() const;
    std::optional<int> GetLongestEdge() const;

    bool IsRegularPentagon() const { return IsRegular(5); }
    bool IsRegularHexagon() const { return IsRegular(6); }
    bool IsChamferedRectangle() const;
    bool IsRightPentagon() const;
    bool IsOneArcQuad() const;
    bool IsTwoArcQuad() const;
    bool IsLShape() const { return HasCorners(6, 5, 1); }
    bool IsTShape() const { return HasCorners(8, 6, 2); }
    bool IsTwoRightQuad() const { return HasCorners(4, 2); }
    bool IsRectangleOutline() const { return HasCorners(4, 4); }
    /// A rectangle whose first edge is vertical.
    bool IsRectangleAxisAligned() const;
    /// A rectangle is `General`.
    SectionShapeCode GetShapeCode() const;

    /// Vertex `steps` becomes the first.
    void RotateStart(int steps);
    // These turn the start to the shape's own corner. False, with nothing changed, when it has none.
    /// The chamfer is edge 2.
    bool RotateChamferedRectangle();
    bool RotateRightPentagon();
    /// The arc is edge 1.
    bool RotateOneArcQuad();
    bool RotateTwoArcQuad();
    /// The re-entrant corner is vertex 3.
    bool RotateLShape();
    /// Vertex 1 or 2 is re-entrant.
    bool RotateTShape();
    bool RotateTwoRightQuad();
    /// The right angle whose shorter edge is longest.
    void StartAtBestRightAngle();
    /// Whichever of these fits the shape.
    void Normalize();

    // `points` are numbered like this outline, as its parallels are.
    std::optional<TShapeRectangles> GetTShapeRectangles(const PointList& points) const;
    /// Grows an edge of a T-shape to the whole side of its rectangle.
    LineSegment SnapToTShapeRectangle(LineSegment edge, const PointList& points) const;
    std::optional<LineSegment> GetEdgeEnds(int edge, const PointList& points) const;
    std::optional<LineSegment> GetOutlineEdgeEnds(int edge) const { return GetEdgeEnds(edge, *this); }

    /// For each point its edge, and the whole millimetres from that edge's start. Nothing when a point lies
    /// on no edge or its continuation.
    std::optional<ItemPositions> SplitPointsByOutline(PointSpan points, double tolerance) const;

private:
    int CountRightCorners() const;
    bool IsRegular(int vertices) const;
    bool HasCorners(int vertices, int right, std::optional<int> reentrant = {}) const;
    template <class Test>
    bool RotateUntil(int vertices, Test reached);
};

/// The parallel of a polyline with its bulges in z; inward for an outline. A distance of 0 gives a copy.
PointList InsetOutline(const PointList& outline, double distance);

} // namespace kestrane
