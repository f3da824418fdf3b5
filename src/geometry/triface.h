/// Cuts a simple plan polygon into triangles; z is carried along.
#pragma once

#include "geometry/point_list.h"

#include <array>
#include <vector>

namespace kestrane {

using Triangle = std::array<UcPoint, 3>;

class UcTriface {
public:
    UcTriface() = default;
    explicit UcTriface(PointSpan outline);

    /// Refills the list with counter-clockwise triangles. An outline that crosses itself, or has fewer than
    /// three points, changes nothing.
    void Triangulate(PointSpan outline);
    /// Ignores a triangle without area.
    void AddTriangle(const UcPoint& a, const UcPoint& b, const UcPoint& c);

    std::span<const Triangle> GetTriangles() const { return triangles_; }
    /// Null for a bad index.
    const Triangle* GetTriangle(int index) const;
    /// By signed area; the first of equals.
    std::optional<int> FindLargestTriangle() const;
    /// The first triangle that has the point inside or on an edge, or null.
    const Triangle* FindTriangleAt(const UcPoint& point) const;
    /// Whether that triangle exists and is counter-clockwise.
    bool HasTriangleAt(const UcPoint& point) const;

private:
    void CutFan(PointSpan corners);
    void CutEars(PointSpan corners, std::size_t firstCorner);
    bool Fits(PointSpan outline) const;

    std::vector<Triangle> triangles_;
};

} // namespace kestrane
