#include "geometry/plan_box.h"

#include "geometry/plane.h"

namespace kestrane {

std::optional<PlanBox> MakePlanBox(const Extents& box, double margin)
{
    if (box.IsEmpty() || !IsValidPoint(box.min) || !IsValidPoint(box.max))
        return std::nullopt;
    const double x1 = box.min.x - margin;
    const double x2 = box.max.x + margin;
    const double y1 = box.min.y - margin;
    const double y2 = box.max.y + margin;
    return PlanBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace kestrane
