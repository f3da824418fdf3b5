// Where the bars of a count-bar group stand on their wall: its positions along the reference line 50 inside
// the faces, the points on both faces, the outline round them and the wall's part between the first and last.

#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/wall/qo_wall.h"
#include "members/wall/wall_path.h"

#include <algorithm>

namespace kestrane {

namespace {

// Works on a copy, so the wall's own faces stay as they are; the negative offsets move both faces
// inwards.
UcDblLine ShrunkFaces(const UcDblLine& faces)
{
    UcDblLine shrunk = faces;
    shrunk.OffsetFaces(-QoWall::kCountBarInset, -QoWall::kCountBarInset);
    return shrunk;
}

UcPoint PointAtPosition(const UcCurve& line, int position)
{
    // A negative position runs back from the end, against the curve's direction.
    return line.GetPointAtLength(position, position >= 0 ? CurveEnd::Start : CurveEnd::End);
}

/// Picked points nearer than this to one taken stand for the same bar.
constexpr double kSamePosition = 10;
/// Successive spacings that differ by no more than this repeat.
constexpr int kSameSpacing = 1;
constexpr double kRegionMargin = 50;

// Adds one distance to the run-length list. The distances 200, 200, 200, 150 give 200, then 200
// -2, then 200 -3, and at last 200 -3 150. A distance is compared with the spacing that began the
// run, not with the one before it, so slow growth can't drift: 200, 201, 202 gives 200 -2 202.
void AppendSpacing(UcArrayTemplate<int>& spacings, int distance)
{
    if (spacings.IsEmpty()) {
        spacings.Add(distance);
        return;
    }
    const bool repeated = spacings.GetLast() < 0;
    const int last =
        repeated && spacings.GetCount() > 1 ? spacings[spacings.GetCount() - 2] : spacings.GetLast();
    if (std::abs(last - distance) > kSameSpacing)
        spacings.Add(distance);
    else if (repeated)
        spacings.GetLast() -= 1;
    else
        spacings.Add(-2);
}

} // namespace

// Turns picked points into stations on the reference line and stores them as a first offset and
// spacings, measured from the end that the group is nearer to. On a straight line of 5000 the
// stations 3000, 3200 and 4800 lie nearer the end, so they become 200, 1800, 2000: offset 200,
// spacings 1600 and 200. The result points into countBarGroups, where a removal shifts the records
// behind it.
CountBarGroup* QoWall::AddCountBarGroup(PointSpan points)
{
    const UcCurve reference = ShrunkFaces(faces).GetCenterCurve();
    const double length = reference.GetLength();
    std::vector<double> stations;
    for (const UcPoint& p : points) {
        const double station = GetCurveStation(reference, p);
        // The first pick of a bar wins: after 1000 a pick at 1006 is dropped. Inserting at the
        // upper bound keeps the stations ascending whatever the order of picking.
        if (std::ranges::none_of(stations, [&](double s) { return std::abs(s - station) < kSamePosition; }))
            stations.insert(std::ranges::upper_bound(stations, station), station);
    }
    if (stations.empty())
        return nullptr;
    const UcPoint first = reference.GetPointAtLength(stations.front());
    const UcPoint last = reference.GetPointAtLength(stations.back());
    int sign = -1;
    if (GetDistance(first, reference.start) > GetDistance(last, reference.end)) {
        // Measuring from the other end turns the order round, so reversing first leaves the
        // stations ascending and the spacings positive.
        std::ranges::reverse(stations);
        for (double& station : stations)
            station = length - station;
        sign = 1;
    }
    CountBarGroup group;
    group.firstOffset = RoundToInt(sign * stations.front());
    for (std::size_t i = 1; i < stations.size(); ++i)
        AppendSpacing(group.spacings, RoundToInt(stations[i] - stations[i - 1]));
    return &countBarGroups[countBarGroups.Add(std::move(group))];
}

// Compares addresses, not contents: a copy of a group is not found, and two groups with equal
// values stay apart.
int QoWall::IndexOfCountBarGroup(const CountBarGroup* group) const
{
    for (int i = 0; i < countBarGroups.GetCount(); ++i)
        if (&countBarGroups[i] == group)
            return i;
    return -1;
}

// A null pointer or a group of another wall matches no record and gives false.
bool QoWall::RemoveCountBarGroup(const CountBarGroup* group)
{
    const int index = IndexOfCountBarGroup(group);
    if (index < 0)
        return false;
    countBarGroups.RemoveAt(index);
    return true;
}

void QoWall::ClearCountBarGroups()
{
    countBarGroups.RemoveAll();
}

// Groups are tried in the order of the array, so where outlines overlap the earlier group is
// found. A point on the edge counts as a hit.
CountBarGroup* QoWall::FindCountBarGroupAt(const UcPoint& p, double tolerance)
{
    for (CountBarGroup& group : countBarGroups) {
        const PointList outline = GetCountBarOutline(group);
        if (TestPointInPolygon(p, outline, tolerance) != PointLocation::Outside)
            return &group;
        // A group of one position has an outline without area.
        for (int i = 0; i + 1 < outline.GetCount(); ++i)
            if (IsPointOnSegment(p, outline[i], outline[i + 1], tolerance))
                return &group;
    }
    return nullptr;
}

// Gives a closed strip across the full wall thickness that reaches past the first and last bars by
// the margin. The margin is at least 50, and more when the bars stand deeper than that behind the
// first face.
PointList QoWall::GetCountBarRegion(const CountBarGroup& group) const
{
    PointList one;
    PointList zero;
    if (GetCountBarPoints(group, one, zero) == 0)
        return {};
    UcPoint p = faces.first.GetClosestPoint(one.GetFirst());
    UcPoint q = faces.first.GetClosestPoint(one.GetLast());
    UcPoint p0 = faces.second.GetClosestPoint(zero.GetFirst());
    UcPoint q0 = faces.second.GetClosestPoint(zero.GetLast());
    const double margin = std::max(kRegionMargin, GetDistance(p, one.GetFirst()));
    // A group measured from the end lists its bars against the curve. The signs of the two offsets
    // below need p to come first along the face, or the strip would shrink instead of grow.
    if (GetCurveStation(faces.first, p) > GetCurveStation(faces.first, q)) {
        std::swap(p, q);
        std::swap(p0, q0);
    }
    const LineSegment before = OffsetSegment(p, p0, margin);
    const LineSegment after = OffsetSegment(q, q0, -margin);
    return {before.start, after.start, after.end, before.end, before.start};
}

// Sums the distances into signed positions for PointAtPosition. The sign is the reverse of the
// stored one: an offset of -300 with spacings 200 -3 gives 300, 500, 700, 900, while an offset of
// 300 gives -300, -500, -700, -900.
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

// Both lists are cleared first and filled together, so the same index in each is the same
// position.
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

// Runs along one face and back along the other, then repeats the first point to close: three
// positions give seven points.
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

// The offsets are not empty, since ExpandSpacings starts with the first distance even when there
// are no spacings; taking the first and last relies on that.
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
