// Where the hoops of a column stand in its storey, zone by zone.

#include "members/column/rb_column.h"

#include "members/column/column_standards.h"
#include "schedule/column_type.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kEndGap = 10;
constexpr double kCeilFraction = 0.01;
// Also serves as the tolerance with which AddRun accepts a height just past the end of its run.
constexpr double kCeilRemainder = 1e-6;
constexpr double kSetBackLimit = 75;
/// Beside a set-back the second-to-last hoop of a run of more than five ends moves into the middle.
constexpr std::size_t kHoopEnds = 2;
constexpr std::size_t kFewestEndsToEven = 5;

/// A share above a hundredth counts as a whole space; a remainder below a millionth does not.
int CountSpaces(double length, double spacing)
{
    // At a spacing of 200, a length of 2710 is 13.55 spaces and gives 14, while 2001 is 10.005 and
    // gives 10. A length of 1 still gives one space, because there is no whole one to fall back
    // on.
    const double spaces = length / spacing;
    const double whole = std::floor(spaces);
    const double rest = spaces - whole;
    return static_cast<int>(whole) + (rest > kCeilFraction || (rest > kCeilRemainder && whole == 0) ? 1 : 0);
}

/// From `first` by `step` up to `last`: a step that would pass `last` ends there, and the run stops within
/// the end gap of it.
void AddRun(std::vector<HoopLevel>& levels, double first, double step, double last, HoopZone zone)
{
    // From 50 by 200 up to 500 gives 50, 250, 450 and 500, the last space being cut short. If the
    // run ended at 455 it would stop at 450, within the end gap. A step of 0 or less places one
    // hoop and leaves, as the loop would not advance.
    for (double h = first; h <= last + kCeilRemainder; h += step) {
        levels.push_back({h, zone});
        if (std::abs(last - h) <= kEndGap || step <= 0)
            break;
        if (h + step > last)
            h = last - step;
    }
}

} // namespace

// Levels are appended from the bottom up with beam levels last; BuildSpiralHoopBar relies on this
// when it reads the front and strips the back.
std::vector<HoopLevel> RbColumn::GetHoopLevels(bool subHoops) const
{
    std::vector<HoopLevel> levels;
    if (!ownType)
        return levels;
    const StdSettingsDB& settings = GetStandards();
    // Sub-hoops follow the second pair of spacings only if that spacing is set; otherwise they
    // stand at the levels of the main hoops.
    const bool second = subHoops && ownType->mainHoopSpacing > 0;
    const double a = second ? ownType->mainHoopSpacing : ownType->hoopSpacing;
    const double endSpacing = second ? ownType->mainHoopEndSpacing : ownType->hoopEndSpacing;
    double e = endSpacing > 0 ? endSpacing : a;
    if (a <= 0)
        return levels;
    const double depth = std::max(slabThickness, beamDepth);
    const double w = seismic ? e / 2 : hoopTopClearance;
    double last = storeyHeight - depth - w;
    // Without an end spacing of its own, `e` becomes the height of the first hoop: one spacing,
    // half of one, or the setting itself as a length.
    if (!seismic && e == a) {
        const int first = settings.Get(ColumnOption::ColumnHoopFirstClearance);
        e = first == kOneSpacing ? a : (first == kHalfSpacing ? a / 2 : first);
    }
    // Below 1 the end zone is a share of the clear height: 0.25 of 3300 less 500 gives 700.
    const double zone = endZone < 1 ? endZone * (storeyHeight - depth) : endZone;
    const double upperStart = storeyHeight - depth - zone;
    const bool conservative = settings.Get(ColumnOption::ColumnSeismicHoopEndCount) == 1;
    const bool beamHoops = beamDepth > slabThickness && crossingHoopCount > 0;

    if (seismic) {
        // When the zones cannot be told apart, a single plain run at the end spacing covers the
        // whole height.
        if (e > zone || upperStart > last || 2 * zone > last) {
            AddRun(levels, w, e, last, HoopZone::Plain);
        } else {
            std::vector<HoopLevel> lower;
            double u = w;
            for (; u <= zone; u += e)
                lower.push_back({u, HoopZone::LowerEnd});
            // `u` has already passed the zone, so `u - e` is its last hoop. With a zone of 700 and
            // hoops from 50 by 100, that is 650 and the gap is 50: the conservative count adds a
            // hoop at 750, the other does not, as 50 is not more than half a spacing.
            const double gap = zone - (u - e);
            if (conservative ? gap > 0 : gap > e / 2)
                lower.push_back({u, HoopZone::LowerEnd});
            std::vector<HoopLevel> upper;
            double t = storeyHeight - depth - w;
            for (; t >= upperStart; t -= e)
                upper.push_back({t, HoopZone::UpperEnd});
            const double over = t + e - upperStart;
            if (conservative ? over > 0 : over > e / 2)
                upper.push_back({t, HoopZone::UpperEnd});
            // The upper zone is filled from the top down, so it is turned round before its lowest
            // hoop is read and it joins the list.
            std::ranges::reverse(upper);
            const double from = lower.empty() ? zone : lower.back().height;
            const double to = upper.empty() ? upperStart : upper.front().height;
            const double middle = lower.empty() || upper.empty() ? upperStart - zone : to - from;
            levels = lower;
            if (middle > 0) {
                // Between hoops at 650 and 2150 with a spacing of 200, 7.5 spaces become 8 of
                // 187.5, which places seven hoops. Stopping 1 short of `to` keeps rounding from
                // doubling the first hoop of the upper zone.
                const double step = middle / CountSpaces(middle, a);
                for (double h = from + step; h < to - 1; h += step)
                    levels.push_back({h, HoopZone::Middle});
            }
            levels.insert(levels.end(), upper.begin(), upper.end());
        }
        if (beamHoops && crossingHoopType != static_cast<int>(CrossingHoopType::None)) {
            const double s = GetCrossingHoopSpacing();
            // A single hoop is handled apart because the run divides by the count less one.
            if (crossingHoopCount == 1) {
                levels.push_back({(levels.empty() ? 0 : levels.back().height) + depth / 2, HoopZone::Beam});
            } else {
                // The run keeps half a spacing from both faces of the beam. For a storey of 3300,
                // a depth of 500, a spacing of 100 and 5 hoops it goes from 2850 to 3250 by 100.
                const double bottom = storeyHeight - depth + s / 2;
                const double top = storeyHeight - s / 2;
                AddRun(levels, bottom, (top - bottom) / (crossingHoopCount - 1), top, HoopZone::Beam);
            }
        }
        return levels;
    }
    if (exteriorColumn) {
        if (beamDepth > slabThickness)
            last = storeyHeight - depth;
        double h = e;
        // `h` outlives the loop as the first height not filled, and the beam hoops start from it.
        for (; h < last; h += a)
            levels.push_back({h, HoopZone::Plain});
        if (beamHoops) {
            const double cover = GetColumnCover();
            if (crossingHoopCount == 1) {
                levels.push_back({h + (depth - slabThickness - cover) / 2, HoopZone::Beam});
            } else {
                const double top = storeyHeight - hoopTopClearance - slabThickness;
                // No beam hoops are placed when the column's run already reaches the top of this
                // range.
                const double step = (top - h) / (crossingHoopCount - 1);
                if (step > 0)
                    AddRun(levels, h, step, top, HoopZone::Beam);
            }
        } else if (!levels.empty() && levels.back().height < last) {
            levels.push_back({last, HoopZone::Plain});
        }
        return levels;
    }
    const std::array<double, 8> extents = GetSectionExtents();
    const int kind = GetFloorKind();
    const bool alignedAbove = kind == static_cast<int>(ColumnFloorKind::Top) ||
                              kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
                              kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle);
    const auto isSmallSetBack = [](double s) { return s > 0 && s <= kSetBackLimit; };
    const bool setBackSmall = !alignedAbove && (isSmallSetBack(extents[5]) || isSmallSetBack(extents[7]));
    if (setBackSmall && CountMainLinks(true) > 0) {
        // The run ends one spacing early to leave room for the two closer hoops added after it.
        AddRun(levels, a / 2, a, last - a, HoopZone::Plain);
        // Two ends to a hoop: a run of three hoops or more.
        if (kHoopEnds * levels.size() > kFewestEndsToEven) {
            HoopLevel& beforeLast = levels[levels.size() - 2];
            // With a spacing of 200 and `last` at 2750 the run ends 2300, 2500, 2550; moving 2500
            // to 2425 evens the two spaces. The closing hoops then stand at 2650 and 2750.
            beforeLast.height = (levels[levels.size() - 3].height + levels.back().height) / 2;
        }
        const double top = levels.empty() ? a / 2 : levels.back().height;
        levels.push_back({top + a / 2, HoopZone::Plain});
        levels.push_back({top + a, HoopZone::Plain});
        return levels;
    }
    const int spaces = std::max(CountSpaces(last - e, a), 1);
    const double step = (last - e) / spaces;
    // The half unit keeps the top hoop when the summed steps drift slightly past `last`. If `last`
    // is not above `e`, the step is not positive and no hoop is placed.
    for (double h = e; h <= last + 0.5 && step > 0; h += step)
        levels.push_back({h, HoopZone::Plain});
    return levels;
}

int RbColumn::CountHoops(std::array<int, 4>* zoneCounts, bool subHoops) const
{
    const std::vector<HoopLevel> levels = GetHoopLevels(subHoops);
    std::array<int, 4> counts{};
    for (const HoopLevel& level : levels) {
        // The slot is the zone's enum value less one, so reordering HoopZone would shift the
        // counts that callers read by index, such as the beam's in slot 3.
        if (level.zone != HoopZone::Plain)
            ++counts[static_cast<std::size_t>(level.zone) - 1];
    }
    int total = static_cast<int>(levels.size());
    const int beam = counts[3];
    // Asking for zone counts changes the returned total: 20 levels with 4 in the beam return 16
    // with the pointer. Without it they return 20, unless the crossing type is U-bars or none.
    if (beam > 0 && (crossingHoopType == static_cast<int>(CrossingHoopType::UBar) ||
                     crossingHoopType == static_cast<int>(CrossingHoopType::None) || zoneCounts))
        total -= beam;
    if (zoneCounts)
        *zoneCounts = counts;
    return total;
}

} // namespace kestrane
