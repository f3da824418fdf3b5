/// What a mat's solid holds over a point of its plan.
#pragma once

#include "geometry/poly_face.h"
#include "geometry/polygon.h"

#include <cmath>

namespace kestrane {

/// The horizontal faces at the height that hold the point in plan.
inline int CountFacesOver(const UcPolyFace& mesh, const UcPoint& p, double z)
{
    int count = 0;
    for (int i = 0; i < mesh.GetFaceCount(); ++i) {
        const std::optional<FacePoints> corners = mesh.GetFacePoints(i);
        if (!corners || !mesh.IsHorizontal(*mesh.GetFace(i)) || std::abs(corners->corners[0].z - z) > 0.5)
            continue;
        const PointList triangle(corners->corners.begin(), corners->corners.end());
        if (TestPointInPolygon(p, triangle, 0.1) != PointLocation::Outside)
            ++count;
    }
    return count;
}

} // namespace kestrane
