/// Triangulation of a plan outline with holes into mesh faces, over GEOS. Millimetres.
#pragma once

#include "geometry/poly_face.h"

namespace kestrane {

/// The triangles of the contours: vertices, and five numbers a face (three 1-based vertex numbers, the
/// first repeated, and the face value), every triangle counter-clockwise.
struct TriangulationResult {
    PointList vertices;
    UcArrayTemplate<int> faces;
};

/// Used once: one outer contour, any holes, then one of the two triangulations.
class Triangulator {
public:
    /// As given, in x and y.
    void AddContour(PointSpan points);
    /// Counter-clockwise, without its closing point, and with repeated and straight-run points dropped.
    void AddOuterContour(PointSpan outline);
    /// Cleans the caller's outline in place into the form the triangulation takes: no repeated point, no
    /// point on a straight run, clockwise, no closing point. Fewer than three points add nothing.
    void AddHoleContour(PointList& outline);

    /// Empty when the contours cross or leave nothing to fill.
    TriangulationResult TriangulateContours(double z, int value) const;
    /// Replaces the mesh's faces and vertices by the triangles, at the height `z`.
    void TriangulateToMesh(UcPolyFace& mesh, double z, int value) const;

private:
    std::vector<PointList> contours_;
};

} // namespace kestrane
