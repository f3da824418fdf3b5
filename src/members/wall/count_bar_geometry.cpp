// Where the bars of a count-bar group stand on their wall: its positions along the reference line 50 inside
// the faces, the points on both faces, the outline round them and the wall's part between the first and last.

#include "members/wall/qo_wall.h"
#include "members/wall/wall_path.h"

namespace kestrane {

namespace {

UcDblLine ShrunkFaces(const UcDblLine& faces)
{
    UcDblLine shrunk = faces;
    shrunk.OffsetFaces(-QoWall::kCountBarInset, -QoWall::kCountBarInset);
    return shrunk;
}

UcPoint PointAtPosition(const UcCurve& line, int position)
{
    return position >= 0 ? line.GetPointAtLength(position, CurveEnd::Start)
                         : line.GetPointAtLength(-position, CurveEnd::End);
}

} // namespace

UcArrayTemplate<int> QoWall::GetCountBarOffsets(const CountBarGroup& group) const
{
    UcArrayTemplate<int> offsets;
    const int sign = group.IsMeasuredFromEnd() ? -1 : 1;
    int sum = 0;
    for (const int distance : group.ExpandSpacings()) {
        sum += distance;
        offsets.Add(sign * sum);
    }
    return offsets;
}

int QoWall::GetCountBarPoints(const CountBarGroup& group, PointList& face1, PointList& face0) const
{
    const UcDblLine shrunk = ShrunkFaces(faces);
    const UcCurve reference = shrunk.GetCenterCurve();
    face1.RemoveAll();
    face0.RemoveAll();
    for (const int position : GetCountBarOffsets(group)) {
        const UcPoint p = PointAtPosition(reference, position);
        face1.Add(shrunk.first.GetClosestPoint(p));
        face0.Add(shrunk.second.GetClosestPoint(p));
    }
    return face1.GetCount();
}

PointList QoWall::GetCountBarOutline(const CountBarGroup& group) const
{
    PointList one;
    PointList zero;
    GetCountBarPoints(group, one, zero);
    PointList outline = one;
    zero.Reverse();
    outline.Append(std::move(zero));
    if (!outline.IsEmpty())
        outline.Add(outline.GetFirst());
    return outline;
}

UcDblLine QoWall::GetCountBarSpan(const CountBarGroup& group) const
{
    const UcArrayTemplate<int> offsets = GetCountBarOffsets(group);
    const UcCurve centre = faces.GetCenterCurve();
    const UcPoint first = PointAtPosition(centre, offsets.GetFirst());
    const UcPoint last = PointAtPosition(centre, offsets.GetLast());
    const auto piece = [&](const UcCurve& face) {
        return ClipCurve(face, GetCurveStation(face, first), GetCurveStation(face, last));
    };
    return {piece(faces.first), piece(faces.second)};
}

} // namespace kestrane
