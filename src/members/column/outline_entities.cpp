#include "members/column/outline_entities.h"

#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/plane.h"

namespace kestrane {

namespace {

bool HasSameEnds(const UcEnt& line, const UcPoint& a, const UcPoint& b, double tolerance)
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
    Extents box = GetExtents(PointList{a, b});
    for (const int i : FindNear(box, kSameEndTolerance)) {
        UcEnt& listed = ents_[i];
        if (HasSameEnds(listed, a, b, kSameEndTolerance))
            return;
        const UcPoint p = listed.points[0];
        const UcPoint q = listed.points[1];
        // Pieces that only meet end to end stay apart: they may be a column's side and a girder's face that
        // runs on from it, and the walks round outlines and along faces join such pieces themselves.
        if (GetOverlapLength(p, q, a, b, kSameEndTolerance) <= kSameEndTolerance)
            continue;
        if (const std::optional<LineSegment> both = GetSegmentUnion(p, q, a, b, kSameEndTolerance)) {
            listed.points = PointList{both->start, both->end};
            listed.numbers = {GetAngle(both->start, both->end)};
            listed.UpdateExtents();
            index_.Set(i, listed.extents);
            return;
        }
    }
    UcEnt line;
    line.kind = EntKind::Line;
    line.color = color;
    line.points = PointList{a, b};
    line.numbers = {GetAngle(a, b)};
    Append(std::move(line));
}

void OutlineEntityList::Append(UcEnt line)
{
    line.UpdateExtents();
    const int index = ents_.GetCount();
    ents_.Add(std::move(line));
    removed_.push_back(false);
    ++liveCount_;
    index_.Set(index, ents_[index].extents);
}

std::vector<int> OutlineEntityList::FindNear(const Extents& box, double tolerance) const
{
    return index_.FindOverlapping(box, tolerance);
}

} // namespace kestrane
