/// The round body of a bar: its centre line with the corners bent, and rings around it joined into faces.
/// Millimetres.
#pragma once

#include "geometry/poly_face.h"

namespace kestrane {

/// Takes the faces of a tube that is drawn at once; the 3D views paint them.
class TubePainter {
public:
    virtual ~TubePainter() = default;
    /// A side face, with the normal at each corner pointing away from the centre line.
    virtual void Quad(const std::array<UcPoint, 4>& corners, const std::array<UcVector, 4>& normals) = 0;
    /// An end cap: a fan from the centre round the ring and back to its first point, with one normal.
    virtual void Fan(const UcPoint& center, PointSpan ring, const UcVector& normal) = 0;
};

class UcTube {
public:
    /// A negative `bendRadius` is a multiple of `radius`.
    UcTube(double radius, double bendRadius, int sides);
    UcTube(PointSpan corners, double radius, double bendRadius, int sides);

    /// Drops segments too short for a bend, then replaces each corner by a bend of the bend radius.
    void SetPath(PointSpan corners);
    const PointList& GetPath() const { return path_; }
    double GetBendRadius() const { return bendRadius_; }

    /// Adds the faces of the body to `GetMesh`.
    void Build();
    /// Draws the body at once.
    void Build(TubePainter& painter);
    const UcPolyFace& GetMesh() const { return mesh_; }

    /// `count` points round `center`: `start` turned about the unit `direction` in equal steps.
    static PointList CirclePoints(const UcPoint& center, const UcVector& direction, const UcPoint& start,
                                  int count);

private:
    static constexpr int kLeastCapPoints = 12;

    void BuildInto(TubePainter* painter);
    void DrawQuad(TubePainter* painter, const UcPoint& a, const UcPoint& b, const std::array<UcPoint, 4>& q);
    void DrawCap(TubePainter* painter, const UcPoint& center, PointSpan ring);
    /// The cap faces backwards for `Facing::Back` and forwards otherwise.
    enum class Facing { Back = -1, Forward = 1 };
    void DrawEndCap(TubePainter* painter, const UcPoint& center, const UcVector& direction,
                    const UcPoint& start, Facing facing);

    PointList path_;
    double bendRadius_;
    double radius_;
    int sides_;
    UcPolyFace mesh_;
};

} // namespace kestrane
