#include "members/column/outline_entities.h"

#include "geometry/collinear.h"
#include "geometry/plane.h"

#include <array>

namespace kestrane {

namespace {

bool HasSameEnds(const OutlineLine& line, const UcPoint& a, const UcPoint& b, double tolerance)
{
    const UcPoint& p = line.points[0];
    const UcPoint& q = line.points[1];
    return (IsSamePoint(p, a, tolerance) && IsSamePoint(q, b, tolerance)) ||
           (IsSamePoint(p, b, tolerance) && IsSamePoint(q, a, tolerance));
}

} // namespace

void OutlineEntityList::Remove(int index)
{
    if (IsRemoved(index))
        return;
    removed_[static_cast<std::size_t>(index)] = true;
    index_.Remove(index);
    --liveCount_;
}

void OutlineEntityList::AddOutlineEntity(const UcEnt& entity)
{
    if (IsPolylineKind(entity.kind) && entity.points.size() >= 2) {
        // A read polyline carries the bulge of each segment in the z of its first vertex; its numbers
        // are the segments' directions.
        for (std::size_t i = 0; i + 1 < entity.points.size(); ++i) {
            const UcPoint& start = entity.points[i];
            const UcPoint& end = entity.points[i + 1];
            if (start.z == 0)
                AddLine({start.x, start.y, 0}, {end.x, end.y, 0}, entity.color);
        }
        return;
    }
    if (entity.kind == EntKind::Line && entity.points.size() == 2)
        AddLine(entity.points[0], entity.points[1], entity.color);
}

void OutlineEntityList::AddLine(const UcPoint& a, const UcPoint& b, int color)
{
    if (IsSamePoint(a, b))
        return;
    const Extents box = GetExtents(std::array{a, b});
    index_.FindOverlapping(box, kSameEndTolerance, near_);
    for (const int i : near_) {
        OutlineLine& listed = lines_[static_cast<std::size_t>(i)];
        if (HasSameEnds(listed, a, b, kSameEndTolerance))
            return;
        const UcPoint p = listed.points[0];
        const UcPoint q = listed.points[1];
        // Pieces that only meet end to end stay apart: they may be a column's side and a girder's face that
        // runs on from it, and the walks round outlines and along faces join such pieces themselves.
        if (GetOverlapLength(p, q, a, b, kSameEndTolerance) <= kSameEndTolerance)
            continue;
        if (const std::optional<LineSegment> both = GetSegmentUnion(p, q, a, b, kSameEndTolerance)) {
            listed.points = {both->start, both->end};
            index_.Set(i, listed.GetBox());
            return;
        }
    }
    const int index = GetCount();
    lines_.push_back({{a, b}, color});
    removed_.push_back(false);
    ++liveCount_;
    index_.Set(index, box);
}

std::vector<int> OutlineEntityList::FindNear(const Extents& box, double tolerance) const
{
    return index_.FindOverlapping(box, tolerance);
}

} // namespace kestrane
