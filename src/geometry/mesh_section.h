/// The section of a mesh by a plane, as chains of segments. Millimetres.
#pragma once

#include "geometry/poly_face.h"
#include "geometry/poly_set.h"

namespace kestrane {

class UcMeshSection {
public:
    /// Horizontal through `a` when `b` is the same point, else vertical through `a` and `b`. Where `lowZ`
    /// differs from `highZ`, a segment of a plane that is not horizontal is kept only with an end between
    /// them.
    UcMeshSection(const UcPolyFace& mesh, const UcPoint& a, const UcPoint& b, double lowZ = 0,
                  double highZ = 0);

    /// Whether the chains are also turned into the plan and united into closed counter-clockwise outlines.
    enum class Chains { AsCut, United };
    UcPolySet Section(Chains chains) const;


private:
    bool IsHorizontal() const;
    bool IsInRange(const UcPoint& p) const;
    std::optional<LineSegment> CutFace(const UcFace& face) const;
    void UniteInPlan(std::vector<PointList>& chains) const;

    const UcPolyFace& mesh_;
    std::array<UcPoint, 3> plane_;
    double lowZ_;
    double highZ_;
};

} // namespace kestrane
