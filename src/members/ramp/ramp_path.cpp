/*
 * Answers length and crossing queries on a polyline from tables filled once in the constructor.
 * The vertex lengths serve binary searches, and a box index narrows the segments tested for a
 * crossing. GetPart builds on GetFootAt for its two ends and takes the vertices between them from
 * the same length table.
 */
#include "members/ramp/ramp_path.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/segments.h"

#include <algorithm>

namespace kestrane {

namespace {

std::vector<Extents> GetSegmentBoxes(PointSpan points)
{
    std::vector<Extents> boxes;
    // Box i - 1 covers points i - 1 and i, so an index found in the box index is also the index of
    // its segment's first point.
    for (std::size_t i = 1; i < points.size(); ++i)
        boxes.push_back(GetExtents(points.subspan(i - 1, 2)));
    return boxes;
}

} // namespace

// The boxes are made from points_, not from the moved-from parameter, which works because points_
// is declared before segments_ and is therefore initialised first.
RampPath::RampPath(PointList points) : points_(std::move(points)), segments_(GetSegmentBoxes(points_))
{
    double walked = 0;
    for (int i = 0; i < points_.GetCount(); ++i) {
        if (i > 0)
            walked += GetDistance(points_[i - 1], points_[i]);
        lengths_.push_back(walked);
    }
}

std::optional<PathFoot> RampPath::GetFootAt(double length) const
{
    if (lengths_.size() < 2 || length > lengths_.back())
        return std::nullopt;
    // The search skips vertex 0 so that there is always a segment before the vertex found. With
    // lengths 0, 1000 and 2500, a length of 1800 finds vertex 2 and steps 700 back from it.
    const auto reached = std::lower_bound(lengths_.begin() + 1, lengths_.end(), length);
    const int end = static_cast<int>(reached - lengths_.begin());
    const UcPoint& from = points_[end - 1];
    const UcPoint& to = points_[end];
    const double angle = GetAngle(from, to);
    return PathFoot{GetPolarPoint(to, angle, length - lengths_[end]), angle};
}

PointList RampPath::GetPart(double from, double to) const
{
    // Clamping keeps both lengths within what GetFootAt accepts. A path of fewer than two points
    // has no foot at all and yields an empty part.
    const double low = std::clamp(std::min(from, to), 0.0, GetLength());
    const double high = std::clamp(std::max(from, to), 0.0, GetLength());
    PointList part;
    if (const auto start = GetFootAt(low))
        part.Add(start->point);
    // Only vertices strictly between the limits are added, so one lying exactly on a limit is not
    // doubled by the end point there.
    const auto first = std::upper_bound(lengths_.begin(), lengths_.end(), low);
    for (auto at = first; at != lengths_.end() && *at < high; ++at)
        part.Add(points_[static_cast<int>(at - lengths_.begin())]);
    if (const auto end = GetFootAt(high))
        part.Add(end->point);
    // The part was collected in path order. With lengths 0, 1000 and 2500, a part from 1800 to 500
    // is gathered as 500, 1000, 1800 and turned round here.
    if (to < from)
        ReversePointList(part);
    return part;
}

double RampPath::GetDistanceToCrossing(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    for (const int i : segments_.FindOverlapping(GetExtents(PointList{a, b}), tolerance)) {
        const UcPoint& start = points_[i];
        const UcPoint& end = points_[i + 1];
        if (!DoSegmentsIntersect(a, b, start, end, tolerance))
            continue;
        // Segments that touch but yield no single meeting point are passed over, and the search
        // goes on with the next candidate.
        if (const std::optional<UcPoint> at = GetLineIntersection(a, b, start, end))
            return lengths_[i] + GetDistance(start, *at);
    }
    return GetLength();
}

} // namespace kestrane
