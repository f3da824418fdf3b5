/*
 * Turns an entity into the lines, areas and bands to draw at the current scale. Tolerances are
 * given in pixels and multiplied by the pixel size, so a figure suits only the zoom and fill
 * setting it was built for.
 */
#include "host/display/figure.h"

#include "host/database/hatch.h"
#include "host/display/scene.h"

namespace drafter {
namespace {

constexpr double kCurveErrorPixels = 0.25;
constexpr double kDensestPatternPixels = 2.0;
constexpr std::size_t kMostPatternLines = 50'000;

bool IsTooDense(const PatternLine& line, double pixelSize)
{
    // The part of the offset square to the lines: at angle 0 an offset of (5, 3) gives 3, as the 5
    // only shifts along them.
    const double spacing =
        std::abs(line.offset.y * std::cos(line.angle) - line.offset.x * std::sin(line.angle));
    return spacing < kDensestPatternPixels * pixelSize;
}

Figure HatchFigure(const Hatch& hatch, const Scene& scene)
{
    const double pixelSize = scene.Eye().PixelSize();
    const auto boundary = [&] { return HatchBoundary(hatch, kCurveErrorPixels * pixelSize); };
    if (!scene.IsFilled()) {
        return {.lines = boundary()};
    }
    if (hatch.solid) {
        return {.area = boundary()};
    }
    const bool dense =
        std::ranges::any_of(hatch.lines, [&](const PatternLine& l) { return IsTooDense(l, pixelSize); });
    // A dense pattern is not generated at all. That case and a missing result both end as a tinted
    // area.
    const std::optional<std::vector<Line>> pattern =
        dense ? std::nullopt : HatchLines(hatch, kMostPatternLines);
    if (!pattern) {
        return {.area = boundary(), .tinted = true};
    }
    Figure figure;
    for (const Line& line : *pattern) {
        figure.lines.push_back({line.start, line.end});
    }
    return figure;
}

} // namespace

Figure FigureOf(const Entity& entity, const Scene& scene)
{
    if (const auto* hatch = entity.As<Hatch>()) {
        return HatchFigure(*hatch, scene);
    }
    const double tolerance = kCurveErrorPixels * scene.Eye().PixelSize();
    Figure figure{.lines = Outline(entity, scene.Db(), tolerance)};
    // Text gets an area even when filling is off; a solid gets one only when it is on.
    if (entity.AsAnyText() != nullptr || (entity.As<Solid>() != nullptr && scene.IsFilled())) {
        figure.area = figure.lines;
    } else if (const auto* polyline = entity.As<Polyline>()) {
        std::vector<Path> bands = WidthOutline(*polyline, tolerance);
        // Without filling, the outlines of wide segments join the ordinary lines.
        std::ranges::move(bands, std::back_inserter(scene.IsFilled() ? figure.bands : figure.lines));
    }
    return figure;
}

} // namespace drafter
