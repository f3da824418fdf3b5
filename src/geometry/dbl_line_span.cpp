/*
 * Projects both positions onto each face, measures the feet as lengths along it and keeps the
 * stretch between them. The smaller length comes first, so the positions may be given in either
 * order.
 */
#include "geometry/dbl_line_span.h"

#include <algorithm>

namespace kestrane {
namespace {

UcCurve GetFaceSpan(const UcCurve& face, const UcPoint& first, const UcPoint& last)
{
    const double a = face.GetDistanceAlong(face.GetClosestPoint(first));
    const double b = face.GetDistanceAlong(face.GetClosestPoint(last));
    if (face.IsLine())
        return UcCurve(face.GetPointAtLength(std::min(a, b)), face.GetPointAtLength(std::max(a, b)));
    // Cutting by path length keeps the bends and bulges between the feet.
    const auto [points, bulges] = face.GetVertices();
    UcCurve span;
    span.SetFromBulgePolyline(points, bulges, std::min(a, b), std::max(a, b));
    return span;
}

} // namespace

UcDblLine GetDblLineSpan(const UcDblLine& line, const UcPoint& first, const UcPoint& last)
{
    UcDblLine span;
    span.first = GetFaceSpan(line.first, first, last);
    span.second = GetFaceSpan(line.second, first, last);
    return span;
}

} // namespace kestrane
