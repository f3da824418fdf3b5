/*
 * Builds a hook as a short run beside a bar with a curl at its end, and joins it to polylines.
 * GetHookPoints makes the shape; AddStartHook puts it before a bar's points, while AttachEndHook
 * shifts or extends a ready-made hook to meet a bar's end. A doubled point marks where a hook
 * starts or a bar ends, and a refused call leaves its list unchanged.
 */
#include "geometry/bar_hooks.h"

#include "geometry/segments.h"

namespace kestrane {
namespace {

// Measured from the run's direction. The foot stands at 90°, so these continue a quarter circle
// round `p` in steps of 30°.
constexpr double kCurlAngles[] = {60 * kDegree, 30 * kDegree, 0};
constexpr int kTemplatePoints = 4;

} // namespace

std::optional<PointList> GetHookPoints(const UcPoint& a, const UcPoint& b, const UcPoint& p, double offset)
{
    const auto [start, end] = OffsetSegment(a, b, -offset);
    const UcPoint foot = ProjectPointOnLine(p, start, end);
    if (!IsPointOnSegment(foot, start, end))
        return std::nullopt;
    PointList hook{start, start, foot};
    for (const double curl : kCurlAngles)
        hook.Add(GetPolarPoint(p, GetAngle(start, end) - (offset > 0 ? curl : -curl), std::abs(offset)));
    return hook;
}

void AddStartHook(PointList& points, double distance, double offset, bool mirrored)
{
    if (points.GetCount() < 2 || distance <= 0)
        return;
    auto hook = GetHookPoints(points[0], points[1], GetPointTowards(points[1], points[0], distance), offset);
    if (!hook)
        return;
    if (mirrored)
        MirrorPointList(*hook, points[0], points[1]);
    // The old first point is dropped because the hook already begins it: three points become 6 + 2
    // = 8.
    hook->Append(PointSpan(points).subspan(1));
    points = std::move(*hook);
}

bool AttachEndHook(PointSpan bar, PointList& hook, double offset)
{
    if (bar.size() <= 2 || bar[bar.size() - 2] != bar.back() || hook.GetCount() != kTemplatePoints ||
        hook[0] != hook[1])
        return false;
    const UcPoint& tip = bar.back();
    // Copied, because `hook` is replaced below while these two still serve as the mirror axis.
    const UcPoint from = hook[1];
    const UcPoint to = hook[2];
    const UcPoint foot = ProjectPointOnLine(tip, from, to);
    if (GetDistance(foot, tip) > std::abs(offset))
        return false;

    if (GetDistance(foot, to) <= std::abs(offset)) {
        // The last two points of the bar coincide, so its direction is taken from the third last.
        const UcPoint target = GetPolarPoint(foot, GetAngle(bar[bar.size() - 3], tip) - kHalfPi, offset);
        TranslatePointList(hook, target - foot, Measure::InSpace);
        return true;
    }
    if (auto curled = GetHookPoints(from, to, foot, offset)) {
        curled->Append(PointSpan(hook).subspan(2));
        hook = std::move(*curled);
    }
    // Level with the bar, the hook would be hidden by it.
    if (std::abs(tip.y - hook[0].y) < kLengthTolerance)
        MirrorPointList(hook, from, to);
    return true;
}

} // namespace kestrane
