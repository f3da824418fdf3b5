#include "plugin/input/drag_picture.h"

#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/segments.h"
#include "plugin/input/input_colors.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

using Vectors = DragSampler::Vectors;

constexpr int kLastComposedMode = 50;
constexpr int kVectorColor = 7;

// In pick tolerances.
constexpr double kShortArrow = 4;
constexpr double kLongArrow = 10;
constexpr double kArrowHeads = 2;

void AddChain(Vectors& vectors, PointSpan points, int color = kVectorColor)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        vectors.push_back({points[i - 1], points[i], color});
}

Vectors Chain(const PointList& points)
{
    Vectors vectors;
    AddChain(vectors, points);
    return vectors;
}

/// The step at right angles from the segment's line to the cursor; nothing when the cursor is on it.
std::optional<UcPoint> StepToCursor(const LineSegment& segment, const UcPoint& cursor)
{
    if (GetPointSide(segment.start, segment.end, cursor) == LineSide::On)
        return std::nullopt;
    const UcPoint step = cursor - ProjectPointOnLine(cursor, segment.start, segment.end);
    return UcPoint(step.x, step.y);
}

UcPoint CutWith(const LineSegment& line, const UcPoint& a, const UcPoint& b, const UcPoint& whenParallel)
{
    return GetLineIntersection(line.start, line.end, a, b).value_or(whenParallel);
}

/// A shaft from a bar at `foot` to a closed head at `tip`.
void AddArrowMark(Vectors& vectors, const UcPoint& foot, const UcPoint& tip, double size)
{
    const double angle = GetAngle(foot, tip);
    const double barb = kHalfPi + kHalfPi / 2;
    AddChain(vectors, std::array{GetPolarPoint(foot, angle + kHalfPi, size), foot, tip,
                                 GetPolarPoint(tip, angle + barb, 2 * size),
                                 GetPolarPoint(tip, angle - barb, 2 * size), tip});
    AddChain(vectors, std::array{foot, GetPolarPoint(foot, angle - kHalfPi, size)});
}

} // namespace

ScaledBox ScaleBoxTowards(const UcPoint& base, const UcPoint& size, const UcPoint& cursor)
{
    const auto ratio = [](double reach, double side) { return side == 0 ? 0 : std::abs(reach / side); };
    const double scale = std::max(ratio(cursor.x - base.x, size.x), ratio(cursor.y - base.y, size.y));
    return {UcPoint(base.x < cursor.x ? size.x : -size.x, base.y < cursor.y ? size.y : -size.y) * scale,
            scale};
}

DragMode DragSampler::BasicMode() const
{
    const int number = static_cast<int>(mode);
    return number > kLastComposedMode ? mode : static_cast<DragMode>(number % 10);
}

bool DragSampler::MovesShape() const
{
    return BasicMode() == DragMode::Move;
}

Vectors DragSampler::Sample(const UcPoint& cursor)
{
    using enum DragMode;
    if (segments.empty())
        return {};
    const bool single = segments.size() == 1;
    switch (BasicMode()) {
    case Rotate:
        return Rotated(cursor);
    case Flip:
        return Mapped([&](const UcPoint& p) {
            return base + UcPoint(cursor.x > base.x ? p.x : -p.x, cursor.y > base.y ? p.y : -p.y);
        });
    case Mirror:
        return Mapped([&](const UcPoint& p) {
            return GetPointSide(base, second, cursor) == LineSide::Left ? p : MirrorPoint(p, base, second);
        });
    case Tether:
        return single ? Chain({segments[0].start, cursor, segments[0].end}) : Vectors();
    case DragMode::Offset:
        return this->Offset(cursor);
    case VerticalOffset:
    case HorizontalOffset:
    case DragMode::OrthogonalOffset:
        return single ? this->OrthogonalOffset(cursor) : Vectors();
    case ArrowToMiddle:
    case ArrowToEnd:
    case ArrowFromMiddle:
        return single ? Arrow(cursor) : Vectors();
    case DragMode::ParallelBetween:
        return segments.size() == 3 ? this->ParallelBetween(cursor) : Vectors();
    case ScaleBox:
        return Box(cursor);
    case Callback:
        if (callback)
            callback(cursor);
        return {};
    default:
        return {};
    }
}

Vectors DragSampler::Mapped(const std::function<UcPoint(const UcPoint&)>& map) const
{
    Vectors vectors;
    for (const LineSegment& segment : segments)
        vectors.push_back({map(segment.start), map(segment.end), kVectorColor});
    return vectors;
}

Vectors DragSampler::Rotated(const UcPoint& cursor) const
{
    const double angle = GetAngle(base, cursor);
    Vectors vectors = Mapped([&](const UcPoint& p) { return RotatePoint(base + p, base, angle); });
    if (mode == DragMode::RotateWithRay)
        vectors.push_back({base, cursor, kVectorColor});
    return vectors;
}

Vectors DragSampler::Offset(const UcPoint& cursor) const
{
    const auto& [start, end] = segments.front();
    const std::optional<UcPoint> step = StepToCursor(segments.front(), cursor);
    if (!step)
        return {};
    LineSegment moved{start + *step, end + *step};
    if (mode >= DragMode::OffsetBetween && segments.size() == 2) {
        moved = {CutWith(moved, start, segments[1].start, moved.start),
                 CutWith(moved, end, segments[1].end, moved.end)};
    }
    Vectors vectors = Chain({start, moved.start, moved.end, end});
    if (mode == DragMode::OffsetWithArrow || mode == DragMode::OffsetBetweenWithArrow) {
        const UcPoint middle = GetMidPoint(start, end);
        AddArrowMark(vectors, middle, middle + *step,
                     std::min(step->Length() / 4, GetDistance(start, end) / 16));
    }
    return vectors;
}

Vectors DragSampler::OrthogonalOffset(const UcPoint& cursor)
{
    const bool horizontal =
        mode == DragMode::HorizontalOffset || (mode != DragMode::VerticalOffset && AutoOrientation(cursor));
    horizontal_ = horizontal;
    const auto foot = [&](const UcPoint& p) {
        return horizontal ? UcPoint(cursor.x, p.y) : UcPoint(p.x, cursor.y);
    };
    const auto& [start, end] = segments.front();
    return Chain({start, foot(start), foot(end), end});
}

bool DragSampler::AutoOrientation(const UcPoint& cursor) const
{
    const Extents box = GetExtents(std::array{segments.front().start, segments.front().end});
    if (!horizontal_)
        return box.Height() > box.Width();
    const bool withinX = box.min.x < cursor.x && cursor.x < box.max.x;
    const bool withinY = box.min.y < cursor.y && cursor.y < box.max.y;
    return withinX == withinY ? *horizontal_ : withinY;
}

Vectors DragSampler::Arrow(const UcPoint& cursor) const
{
    const auto& [start, end] = segments.front();
    std::optional<UcPoint> outwards = StepToCursor(segments.front(), cursor);
    if (!outwards || outwards->Normalize() < pickTolerance / 2)
        return {};
    const UcPoint unit = *outwards * pickTolerance;
    const UcPoint middle = GetMidPoint(start, end);
    if (mode == DragMode::ArrowFromMiddle)
        return Chain(MakeSymbolOutline(middle, middle + unit * kLongArrow, SymbolType::BlockArrow, 0));
    if (mode == DragMode::ArrowToMiddle)
        return Chain(MakeSymbolOutline(middle + unit * kShortArrow, middle, SymbolType::BlockArrow, 0));

    const UcPoint& nearEnd = GetDistance(cursor, start) < GetDistance(cursor, end) ? start : end;
    const UcPoint target = GetPointTowards(middle, nearEnd, kShortArrow * pickTolerance);
    Vectors vectors =
        Chain(MakeSymbolOutline(target + unit * kShortArrow, target, SymbolType::BlockArrow, 0));
    const PointList heads =
        MakeSymbolOutline(middle, nearEnd, SymbolType::OpenArrow, kArrowHeads * pickTolerance);
    if (!heads.IsEmpty())
        AddChain(vectors, PointSpan(heads).subspan(1), kMarkColor);
    return vectors;
}

Vectors DragSampler::ParallelBetween(const UcPoint& cursor) const
{
    const std::optional<UcPoint> step = StepToCursor(segments[0], cursor);
    if (!step)
        return {};
    const LineSegment moved{segments[0].start + *step, segments[0].end + *step};
    return Chain({CutWith(moved, segments[1].start, segments[1].end, moved.start),
                  CutWith(moved, segments[2].start, segments[2].end, moved.end)});
}

Vectors DragSampler::Box(const UcPoint& cursor) const
{
    const UcPoint far = base + ScaleBoxTowards(base, segments.front().start, cursor).diagonal;
    return Chain({base, {far.x, base.y}, far, {base.x, far.y}, base});
}

} // namespace kestrane
