#include "geometry/collinear.h"

#include "geometry/segments.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kNoExtent = 1e-4;
constexpr double kSlopeTolerance = 1e-4;

bool HaveOneSlope(const UcPoint& p, const UcPoint& q, const UcPoint& r)
{
    const UcPoint toQ(std::abs(q.x - p.x), std::abs(q.y - p.y), 0);
    const UcPoint toR(std::abs(r.x - p.x), std::abs(r.y - p.y), 0);
    const auto slope = [](const UcPoint& d) { return d.x <= kNoExtent || d.y <= kNoExtent ? 0 : d.y / d.x; };
    if (slope(toQ) != 0 || slope(toR) != 0)
        return std::abs(slope(toQ) - slope(toR)) < kSlopeTolerance;
    return toQ.x == toR.x || toQ.y == toR.y || (toQ.x <= kNoExtent && toR.x <= kNoExtent) ||
           (toQ.y <= kNoExtent && toR.y <= kNoExtent);
}

struct OverlapAndUnion {
    LineSegment common;
    LineSegment span;
};

std::optional<OverlapAndUnion> Combine(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                       const UcPoint& b2, double tolerance)
{
    if (!IsCollinear3P(b1, b2, a1, tolerance) || !IsCollinear3P(b1, b2, a2, tolerance) ||
        !IsCollinear3P(a1, a2, b1, tolerance) || !IsCollinear3P(a1, a2, b2, tolerance))
        return std::nullopt;
    const bool a1InB = IsProjectionOnSegment(a1, b1, b2);
    const bool a2InB = IsProjectionOnSegment(a2, b1, b2);
    const bool b1InA = IsProjectionOnSegment(b1, a1, a2);
    const bool b2InA = IsProjectionOnSegment(b2, a1, a2);
    const std::pair<bool, OverlapAndUnion> cases[] = {
        {a1InB && a2InB, {{a1, a2}, {b1, b2}}}, {b1InA && b2InA, {{b1, b2}, {a1, a2}}},
        {a1InB && b2InA, {{a1, b2}, {a2, b1}}}, {a1InB && b1InA, {{a1, b1}, {a2, b2}}},
        {a2InB && b2InA, {{a2, b2}, {a1, b1}}}, {a2InB && b1InA, {{b1, a2}, {a1, b2}}},
    };
    for (const auto& [applies, result] : cases) {
        if (applies)
            return result;
    }
    return std::nullopt;
}

} // namespace

bool IsCollinear3P(const UcPoint& p, const UcPoint& q, const UcPoint& r, double tolerance, bool sameZ)
{
    if (sameZ && (p.z != q.z || p.z != r.z))
        return false;
    if (IsSamePoint(p, q, tolerance) || IsSamePoint(p, r, tolerance) || IsSamePoint(q, r, tolerance))
        return true;
    const UcPoint orders[][3] = {{p, q, r}, {q, p, r}, {r, p, q}};
    for (const auto& [middle, start, end] : orders) {
        if (IsPointOnSegment(middle, start, end, tolerance))
            return GetDistanceToLine(middle, start, end) <= tolerance || HaveOneSlope(p, q, r);
    }
    return false;
}

bool AreSegmentsCollinear(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                          double tolerance, bool sameZ)
{
    const auto holds = [&](const UcPoint& start, const UcPoint& end, const UcPoint& p, const UcPoint& q) {
        return IsCollinear3P(start, end, p, tolerance, sameZ) &&
               IsCollinear3P(start, end, q, tolerance, sameZ);
    };
    // The line is taken through the outer pair, where a small error turns it least.
    const UcPoint orders[][4] = {{a1, b1, a2, b2}, {a1, b2, a2, b1}, {a2, b2, a1, b1}};
    for (const auto& [start, end, p, q] : orders) {
        if (IsProjectionOnSegment(p, start, end) && IsProjectionOnSegment(q, start, end))
            return holds(start, end, p, q);
    }
    return holds(a2, b1, a1, b2);
}

std::optional<LineSegment> GetSharedSegment(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                            const UcPoint& b2, double tolerance)
{
    const bool a1OnB = IsPointOnSegment(a1, b1, b2, tolerance);
    const bool a2OnB = IsPointOnSegment(a2, b1, b2, tolerance);
    const bool b1OnA = IsPointOnSegment(b1, a1, a2, tolerance);
    const bool b2OnA = IsPointOnSegment(b2, a1, a2, tolerance);
    const std::pair<bool, LineSegment> cases[] = {
        {a1OnB && a2OnB, {a1, a2}}, {b1OnA && b2OnA, {b1, b2}}, {a1OnB && b1OnA, {a1, b1}},
        {a2OnB && b1OnA, {a2, b1}}, {a1OnB && b2OnA, {a1, b2}}, {a2OnB && b2OnA, {a2, b2}},
    };
    for (const auto& [applies, piece] : cases) {
        if (!applies)
            continue;
        const bool collinear = IsCollinear3P(a1, a2, b1, tolerance) && IsCollinear3P(a1, a2, b2, tolerance);
        return collinear && !IsSamePoint(piece.start, piece.end, tolerance) ? std::optional(piece)
                                                                            : std::nullopt;
    }
    return std::nullopt;
}

std::optional<SharedPiece> FindOverlappingSegment(PointSpan points, const UcPoint& start, const UcPoint& end,
                                                  double tolerance)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (const auto piece = GetSharedSegment(points[i - 1], points[i], start, end, tolerance))
            return SharedPiece{static_cast<int>(i - 1), *piece};
    }
    return std::nullopt;
}

bool HasOverlappingSegment(PointSpan points, const UcPoint& start, const UcPoint& end, double tolerance)
{
    return FindOverlappingSegment(points, start, end, tolerance).has_value();
}

std::optional<int> FindPolylineOverlap(PointSpan a, PointSpan b, double tolerance)
{
    for (std::size_t i = 1; i < b.size(); ++i) {
        if (const auto shared = FindOverlappingSegment(a, b[i - 1], b[i], tolerance))
            return shared->index;
    }
    return std::nullopt;
}

bool DoPolylinesOverlap(PointSpan a, PointSpan b, double tolerance, OverlapOf need)
{
    if (need == OverlapOf::AnySegment)
        return FindPolylineOverlap(a, b, tolerance).has_value();
    for (std::size_t i = 1; i < b.size(); ++i) {
        if (!HasOverlappingSegment(a, b[i - 1], b[i], tolerance))
            return false;
    }
    return true;
}

std::optional<LineSegment> GetSegmentOverlap(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                             const UcPoint& b2, double tolerance)
{
    const auto combined = Combine(a1, a2, b1, b2, tolerance);
    return combined ? std::optional(combined->common) : std::nullopt;
}

std::optional<LineSegment> GetSegmentUnion(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1,
                                           const UcPoint& b2, double tolerance)
{
    const auto combined = Combine(a1, a2, b1, b2, tolerance);
    return combined ? std::optional(combined->span) : std::nullopt;
}

double GetOverlapLength(const UcPoint& a1, const UcPoint& a2, const UcPoint& b1, const UcPoint& b2,
                        double tolerance)
{
    const auto common = GetSegmentOverlap(a1, a2, b1, b2, tolerance);
    return common ? GetDistance(common->start, common->end) : 0;
}

} // namespace kestrane
