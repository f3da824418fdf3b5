/*
 * Finds the bar in a drawn shape, looks for a sleeve at each of its ends and draws a rectangle
 * around the sleeves that the mode selects. CouplerMarkModeOf derives that mode from the bar's
 * head, and without one there is nothing to mark. Bar and sleeves are told apart by their outlines
 * alone.
 */
#include "drafting/coupler_marks.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "rebar/bar_head.h"
#include "records/ent_list.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kestrane {

namespace {

/// The mark is this many times as wide as the sleeve it goes round, and 2.5 times as long as wide.
constexpr double kWidthBySleeve = 1.5;
constexpr double kLengthByWidth = 2.5;
/// A sleeve is drawn as a rectangle: four corners and the first again.
constexpr int kSleevePoints = 5;

// The last point must equal the first exactly, and the count must be five; any other polyline of
// two or more points can pass for the bar.
bool IsClosedOutline(const UcEnt& ent)
{
    return IsPolylineKind(ent.kind) && ent.points.GetCount() == kSleevePoints && ent.points[0] == ent.points[4];
}

// The direction points away from the bar, and AddCouplerMarks brings it to length 1 before use.
struct BarEnd {
    UcPoint point;
    UcVector outwards;
};

struct Sleeve {
    UcPoint center;
    double width = 0;
};

/// The sleeve whose rectangle holds the end, if any.
std::optional<Sleeve> FindSleeve(const UcEntList& list, int start, const BarEnd& end)
{
    for (int i = start; i < list.GetCount(); ++i) {
        const UcEnt& ent = list[i];
        if (!IsClosedOutline(ent))
            continue;
        const PointList& corners = ent.points;
        const Extents box = GetExtents(corners);
        // Tested against the upright box around the corners, which is larger than the sleeve
        // itself when the sleeve is slanted. The first match in list order is taken.
        if (!IsPointInRect(end.point, box.min, box.max))
            continue;
        const double side1 = (corners[1] - corners[0]).Length();
        const double side2 = (corners[2] - corners[1]).Length();
        // Opposite corners give the centre, and the shorter side counts as the width: sides of 30
        // and 12 give 12.
        return Sleeve{GetMidPoint(corners[0], corners[2]), std::min(side1, side2)};
    }
    return std::nullopt;
}

// Needs a unit vector in `along`, since it is scaled directly. A sleeve 20 wide gets a mark 30
// wide and 75 long, so u is 37.5 along the bar and v 15 across it.
void AddMark(UcEntList& list, const Sleeve& sleeve, const UcVector& along, int color)
{
    const double width = kWidthBySleeve * sleeve.width;
    const UcPoint u = along * (kLengthByWidth * width / 2);
    const UcPoint v = UcPoint{-along.y, along.x, 0} * (width / 2);
    const UcPoint c = sleeve.center;
    list.AddPolyline(std::array{c - u - v, c + u - v, c + u + v, c - u + v}, true, color);
}

} // namespace

std::optional<CouplerMarkMode> CouplerMarkModeOf(const UcBarHead& head)
{
    switch (head.GetCouplerType()) {
    case CouplerType::Differs:
        return CouplerMarkMode::TypesDiffer;
    case CouplerType::Welded:
        return CouplerMarkMode::Welded;
    case CouplerType::PlainAndWelded:
        return CouplerMarkMode::PlainAndWelded;
    case CouplerType::Plain:
        break;
    }
    return std::nullopt;
}

void AddCouplerMarks(UcEntList& list, int start, CouplerMarkMode mode)
{
    const int count = list.GetCount();
    const auto isBar = [&list](int i) {
        return IsPolylineKind(list[i].kind) && !IsClosedOutline(list[i]) && list[i].points.GetCount() > 1;
    };
    int bar = start;
    while (bar < count && !isBar(bar))
        ++bar;
    if (bar == count)
        return;
    const PointList line = list[bar].points;
    const int color = list[bar].color;
    const int last = line.GetCount() - 1;
    // The search above ensures two points, so both neighbours exist. The start comes first, which
    // lets the step for PlainAndWelded drop the start's coupler.
    BarEnd ends[] = {{line[0], line[0] - line[1]}, {line[last], line[last] - line[last - 1]}};
    std::vector<std::pair<Sleeve, UcVector>> couplers;
    // Both sleeves are found before a mark is drawn, so the search sees only the shape itself.
    for (BarEnd& end : ends) {
        end.outwards.Normalize();
        if (const std::optional<Sleeve> sleeve = FindSleeve(list, start, end))
            couplers.emplace_back(*sleeve, end.outwards);
    }
    // Of a plain and a welded coupler, the welded one is the bar's last.
    if (mode == CouplerMarkMode::PlainAndWelded && couplers.size() > 1)
        couplers.erase(couplers.begin());
    // A bar with a single sleeve gets its mark in every mode, whichever end the sleeve is on.
    for (const auto& [sleeve, along] : couplers)
        AddMark(list, sleeve, along, color);
}

} // namespace kestrane
