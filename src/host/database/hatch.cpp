/*
 * Builds simple hatches and cuts pattern lines to a boundary. `HatchBoundary` chooses the loops
 * that count and flattens them to closed paths, over which `HatchLines` runs a `PatternCutter` for
 * each family of lines. A cutter finds where its lines cross the paths, sorts the crossings and
 * fills between them in pairs. The families add to one list, so the limit on lines holds for the
 * hatch as a whole.
 */
#include "host/database/hatch.h"

#include <algorithm>

#include "host/database/flatten.h"
#include "host/database/plan_math.h"

namespace drafter {
namespace {

/// Between the lines of the built-in patterns at scale 1: an eighth of an inch.
constexpr double kPatternSpacing = 3.175;
constexpr int kOutermostLoop = 16;
enum IslandStyle { kOddParity = 0, kOutermostArea = 1 };

Path LoopPath(const HatchLoop& loop, double tolerance)
{
    Path path = Flatten(loop.vertices, true, tolerance);
    for (const HatchEdge& edge : loop.edges) {
        Path part = std::visit([&](const auto& curve) { return Flatten(curve, tolerance); }, edge.curve);
        if (part.empty())
            continue;
        // The flag settles the direction first, then the distance of both ends from the path so
        // far. The far end must be less than half as far away to win, so a closed curve, whose
        // ends are equally far, is not turned.
        if (edge.clockwise)
            std::ranges::reverse(part);
        // Some programs write edges in whichever direction they were drawn.
        if (!path.empty() &&
            PlanLength(part.back() - path.back()) < PlanLength(part.front() - path.back()) / 2)
            std::ranges::reverse(part);
        path.insert(path.end(), part.begin(), part.end());
    }
    // The pairing of crossings relies on closed paths. Where this point repeats the last one, the
    // edge between them has no length and crosses no row.
    if (!path.empty() && !loop.edges.empty())
        path.push_back(UcPoint(path.front()));
    return path;
}

// Style 0 takes all loops, style 1 the external and outermost ones, any other value the external
// ones alone.
bool Counts(const HatchLoop& loop, int islandStyle)
{
    return islandStyle == kOddParity ||
           (loop.flags &
            (islandStyle == kOutermostArea ? HatchLoop::kExternal | kOutermostLoop : HatchLoop::kExternal));
}

/// Cuts one family of pattern lines to a boundary.
class PatternCutter {
public:
    PatternCutter(const PatternLine& family, std::size_t limit, std::vector<Line>& lines)
        : family_(family), along_(Direction(family.angle)), limit_(limit), lines_(lines)
    {
        for (const double dash : family.dashes)
            period_ += std::abs(dash);
    }

    bool Cut(const std::vector<Path>& boundary)
    {
        const double spacing = Cross(along_, family_.offset);
        // An offset along the lines leaves no distance between them, hence no rows to fill.
        if (spacing == 0)
            return true;
        // Line n of the family lies in row n.
        const auto row = [&](const UcPoint& point) { return Cross(along_, point - family_.base) / spacing; };
        std::vector<std::pair<double, double>> crossings;
        for (const Path& path : boundary) {
            for (std::size_t i = 1; i < path.size(); ++i) {
                const double from = row(path[i - 1]);
                const double to = row(path[i]);
                // Rows are taken from the lower end up to, but not including, the upper one, so
                // that a corner passed by two edges counts once: edges from row 1 to 3 and 3 to 5
                // give 1, 2 and 3, 4. An edge along a row has a count of 0, so the division below
                // never meets equal ends.
                const double first = std::ceil(std::min(from, to));
                const double count = std::ceil(std::max(from, to)) - first;
                // Two crossings make one line. The negated test also refuses a count that is not a
                // number.
                if (!(crossings.size() + count <= 2.0 * limit_))
                    return false;
                for (int k = 0; k < count; ++k) {
                    const UcPoint point =
                        path[i - 1] + (path[i] - path[i - 1]) * ((first + k - from) / (to - from));
                    crossings.emplace_back(first + k, along_.Dot(point - Origin(first + k)));
                }
            }
        }
        // Sorted by row, then by distance along it. Closed paths cross a row an even number of
        // times, so a pair stays within one row. Crossings at 0, 4, 6 and 10 fill 0 to 4 and 6 to
        // 10, leaving the hole.
        std::ranges::sort(crossings);
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            if (!AddStretch(Origin(crossings[i].first), crossings[i - 1].second, crossings[i].second))
                return false;
        }
        return true;
    }

private:
    UcPoint Origin(double row) const { return Flat(family_.base + family_.offset * row); }

    bool AddStretch(const UcPoint& origin, double from, double to)
    {
        if (period_ == 0) {
            lines_.push_back({origin + along_ * from, origin + along_ * to});
            return lines_.size() <= limit_;
        }
        const double first = std::floor(from / period_);
        const double count = std::ceil(to / period_) - first;
        // Summed over the stretches of the family, since periods cost time even where they draw no
        // dash.
        periods_ += count;
        if (!(periods_ <= limit_))
            return false;
        // With dashes 2 and -1 the period is 3. A stretch from 4 to 8 begins in period 1 and
        // touches two, which gives lines from 4 to 5 and from 6 to 8.
        for (int k = 0; k < count; ++k) {
            double at = (first + k) * period_;
            for (const double dash : family_.dashes) {
                if (dash >= 0 && at + dash >= from && at <= to)
                    lines_.push_back(
                        {origin + along_ * std::max(at, from), origin + along_ * std::min(at + dash, to)});
                at += std::abs(dash);
            }
            if (lines_.size() > limit_)
                return false;
        }
        return true;
    }

    const PatternLine& family_;
    UcPoint along_;
    double period_ = 0;
    double periods_ = 0;
    std::size_t limit_;
    std::vector<Line>& lines_;
};

} // namespace

std::optional<Hatch> MakeHatch(VertexList boundary, const QString& pattern, double scale, double angle)
{
    Hatch hatch;
    hatch.pattern = pattern.toUpper();
    hatch.loops.emplace_back().vertices = std::move(boundary);
    if (hatch.pattern == u"SOLID")
        return hatch;
    const int families = hatch.pattern == u"ANSI37" ? 2 : hatch.pattern == u"ANSI31" ? 1 : 0;
    if (families == 0 || !(scale > 0))
        return std::nullopt;
    hatch.solid = false;
    hatch.patternScale = scale;
    hatch.patternAngle = angle;
    for (int i = 0; i < families; ++i) {
        const double direction = WrapAngle(angle + kQuarterTurn * (i + 0.5));
        hatch.lines.push_back(
            {direction, {}, Perpendicular(Direction(direction)) * (kPatternSpacing * scale), {}});
    }
    return hatch;
}

std::vector<Path> HatchBoundary(const Hatch& hatch, double tolerance)
{
    // If no loop counts under the style, all are used, rather than leaving the hatch blank.
    const bool marked = std::ranges::any_of(
        hatch.loops, [&](const HatchLoop& loop) { return Counts(loop, hatch.islandStyle); });
    std::vector<Path> paths;
    for (const HatchLoop& loop : hatch.loops) {
        if (marked && !Counts(loop, hatch.islandStyle))
            continue;
        Path path = LoopPath(loop, tolerance);
        for (UcPoint& point : path)
            point.z = hatch.elevation;
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

std::optional<std::vector<Line>> HatchLines(const Hatch& hatch, std::size_t limit)
{
    const std::vector<Path> boundary = HatchBoundary(hatch);
    std::vector<Line> lines;
    for (const PatternLine& family : hatch.lines) {
        if (!PatternCutter(family, limit, lines).Cut(boundary))
            return std::nullopt;
    }
    // The cutter works in plan, so the height is given only here.
    for (Line& line : lines)
        line.start.z = line.end.z = hatch.elevation;
    return lines;
}

} // namespace drafter
