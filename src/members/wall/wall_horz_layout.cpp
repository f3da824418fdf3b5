// The horizontal zones of a wall: each face's tiers cut into rectangles around
// the openings, in rows or in columns, each one run of horizontal bars.
#include "members/wall/rb_wall.h"

#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// How far the probes reach beyond the outline.
constexpr double kProbeReach = 1000;
// Levels and stations closer than this count as one. The same value decides whether an edge is
// horizontal and whether a cell starts below the outline.
constexpr double kSameLevel = 0.1;
/// A cell whose bottom lies this far above its top is no cell; a cell this
/// close above another continues it.
constexpr double kCellTolerance = 10;
/// A column boundary this close to the outline's side lies on its end.
constexpr double kOnOutlineEnd = 1;
/// A horizontal edge that the vertical probe touches within this crosses it.
constexpr double kEdgeTouch = 10;
constexpr int kGrowStep = 2;

// The layout code: face + 100 x layer for main bars, 2 for added bars, which
// take face 0.
constexpr int kLayerStep = 100;
// Faces are 0 and 1, so a remainder of 2 cannot be mistaken for a face.
constexpr int kAddedCode = 2;

bool IsAddedCode(int code)
{
    return code % kLayerStep == kAddedCode;
}

// Code 201 gives face 1 and code 100 gives face 0. Without the special case the added code 2 would
// come out as a face 2.
int FaceOfCode(int code)
{
    return IsAddedCode(code) ? 0 : code % kLayerStep;
}

/// Each polyline closed and counter-clockwise; the openings after the first
/// grown by `enlarge` on every side.
std::vector<PointList> PrepareOutlines(const UcPolySet& outlines, double enlarge)
{
    std::vector<PointList> out;
    for (int i = 0; i < outlines.GetCount(); ++i) {
        PointList polygon = outlines[i];
        if (polygon.GetCount() < 3)
            continue;
        // The closing point matters: the edge loops pair each point with the one before it, so the
        // last side of an open polygon would never be tested.
        MakeCounterClockwise(polygon, Closing::Close);
        // The first polygon is the region itself and keeps its size. The caller must therefore put
        // the outline at index 0 and the openings after it.
        if (i > 0 && enlarge != 0) {
            PointList grown = OffsetPolyline(polygon, -enlarge);
            // An offset that collapses below three points is ignored, so the opening stays at its
            // original size instead of vanishing from the layout.
            if (grown.GetCount() >= 3)
                polygon = std::move(grown);
        }
        out.push_back(std::move(polygon));
    }
    return out;
}

// Sorting comes first because std::unique compares neighbours only. With 1000, 0 and 1000.05 the
// result is 0 and 1000. The callers rely on the order when they take the values in pairs.
void SortUnique(std::vector<double>& values)
{
    std::ranges::sort(values);
    const auto same = [](double a, double b) { return std::abs(a - b) <= kSameLevel; };
    values.erase(std::unique(values.begin(), values.end(), same), values.end());
}

/// The x where the level crosses the polylines' edges, from the left.
std::vector<double> CrossingsAtLevel(const std::vector<PointList>& polygons, double level, double left,
                                     double right)
{
    std::vector<double> xs;
    const UcPoint from{left, level, 0};
    const UcPoint to{right, level, 0};
    for (const PointList& polygon : polygons) {
        for (const UcPoint& p : GetPolylineIntersections(from, to, polygon))
            xs.push_back(p.x);
    }
    SortUnique(xs);
    return xs;
}

/// The y where the vertical line at x crosses the horizontal edges of the
/// polylines, from below.
std::vector<double> CrossingsOfHorizontalEdges(const std::vector<PointList>& polygons, double x)
{
    std::vector<double> ys;
    for (const PointList& polygon : polygons) {
        for (int i = 1; i < polygon.GetCount(); ++i) {
            const UcPoint& a = polygon[i - 1];
            const UcPoint& b = polygon[i];
            // Sloping and vertical edges are passed over, so the probe yields levels from level
            // edges alone.
            if (std::abs(a.y - b.y) > kSameLevel)
                continue;
            const double lo = std::min(a.x, b.x) - kEdgeTouch;
            const double hi = std::max(a.x, b.x) + kEdgeTouch;
            if (x > lo && x < hi)
                ys.push_back(a.y);
        }
    }
    SortUnique(ys);
    return ys;
}

int RoundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

// Face -1 clears and lays everything again. Any other face replaces just its own zones of the
// given category and leaves its counted zones alone. Cells are laid first, across all tiers, and
// get their bars in the last loop.
void RbWall::LayHorzZones(int face, int category)
{
    if (face == -1) {
        horzZones.RemoveAll();
    } else {
        // Going backwards keeps the indices still to be visited valid after a removal.
        for (int i = horzZones.GetCount() - 1; i >= 0; --i) {
            const WallBarZone& zone = horzZones[i];
            if (zone.face == face && zone.GetCategory() == category &&
                zone.kind != static_cast<int>(WallBarKind::Counted))
                horzZones.RemoveAt(i);
        }
    }
    horzZones.SetGrowBy(kGrowStep);
    const UcPoint base{0, 0, 0};
    const bool basement = IsBasementExteriorWall();
    // A balcony's bars follow its section, once for the whole height.
    if (IsSpecialWall() && (face == -1 || (face == 1 && category == 0))) {
        // The units digit picks the part of the section and the tens digit the upper outline, as
        // LayBalconyHorz takes them apart.
        for (const int type : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14})
            LayBalconyHorz(type);
    }
    for (int tier = 0; tier < GetTierCount(); ++tier) {
        if (IsSpecialWall())
            continue;
        if (face == -1 || category == 0) {
            // A single-layer wall has no bars of its own on face 0, so that face is skipped even
            // when all faces are laid.
            for (int f : {1, 0}) {
                if ((face != -1 && face != f) || (f == 0 && IsSingleLayer()))
                    continue;
                UcPolySet cells;
                GetOpeningQuads(base, cells);
                // The region goes in front of the openings because the layout treats the first
                // polygon as the outline and the others as holes.
                cells.InsertAt(0, GetHorzRegionOutline(f, tier, base, basement ? false : horzFacesSame != 0));
                const UcPoint origin =
                    GetExtents(GetProfiles(f, base, false, ProfileLines::Bottom).bottom).min;
                if (HasAlternateHorzBars(f)) {
                    // Alternate bars cover the same cells twice, as layers 1 and 2. For face 1 the
                    // codes are 101 and 201, while plain bars keep layer 0.
                    LayHorzCells(f + kLayerStep, tier, origin, cells);
                    LayHorzCells(f + 2 * kLayerStep, tier, origin, cells);
                } else {
                    LayHorzCells(f, tier, origin, cells);
                }
            }
        }
        if (face == -1 || category == 1) {
            UcPolySet bands;
            std::vector<MbWallSpan> spans;
            const UcPoint origin = GetExtents(GetProfiles(0, base, false, ProfileLines::Bottom).bottom).min;
            if (GetTypeHorzBandRects(tier, bands, spans) > 0) {
                // Each band is laid as an outline of its own without openings, and by rows
                // whatever the wall's row option says.
                for (const PointList& band : bands)
                    LayHorzByRows(kAddedCode, tier, origin, UcPolySet({band}));
            }
        }
    }
    // The bars are made only now because a later cell can still raise the height of an earlier
    // zone. A zone that ends up with no bars is removed, again from the back.
    for (int i = horzZones.GetCount() - 1; i >= 0; --i) {
        MakeHorzZoneBars(horzZones[i]);
        const WallBarZone& zone = horzZones[i];
        const int bars = zone.group ? zone.group->GetBarNumber() : std::abs(zone.count);
        if (bars == 0)
            horzZones.RemoveAt(i);
    }
}

// Type 12 has kind 2 and the upper flag, so it asks for section part 25 + 100 = 125. The extents
// of that part give the bottom and top of the cells, cut to whole numbers.
void RbWall::LayBalconyHorz(int type)
{
    static constexpr std::array kParts{22, 24, 25, 21, 23};
    const int kindOfBar = type % 10;
    const bool upper = type / 10 != 0;
    // Kinds 5 to 9 have no entry in the table and lay nothing.
    if (kindOfBar >= static_cast<int>(kParts.size()))
        return;
    PointList bars;
    if (GetBalconySectionPart({}, kParts[kindOfBar] + (upper ? 100 : 0), bars, 0) == 0)
        return;
    const Extents levels = GetExtents(bars);
    const double lower = std::trunc(levels.min.y);
    const double higher = std::trunc(levels.max.y);
    PointList slab;
    PointList top;
    PointList bottom;
    GetBalconyOutlineLines(upper, {}, slab, top, bottom);
    // The bottom line is followed forwards and the top line backwards, so the outline runs round
    // the slab without crossing itself.
    const PointList outline{bottom.GetFirst(), bottom.GetLast(), top.GetLast(), top.GetFirst(),
                            bottom.GetFirst()};
    const std::vector<PointList> polygons = PrepareOutlines(UcPolySet({outline}), 0);
    if (polygons.empty())
        return;
    const Extents box = GetExtents(polygons.front());
    const std::vector<double> xs =
        CrossingsAtLevel(polygons, (lower + higher) / 2, box.min.x - kProbeReach, box.max.x + kProbeReach);
    // The type is handed over as the tier, so it ends up in the zone's slot.
    for (std::size_t k = 1; k < xs.size(); k += 2)
        AddHorzCell(1, type, {}, {xs[k - 1], lower, 0}, {xs[k], higher, 0}, k == 1, k + 2 >= xs.size());
}

void RbWall::LayHorzCells(int code, int tier, const UcPoint& origin, const UcPolySet& outlines)
{
    if (horzRowOption != 0)
        LayHorzByRows(code, tier, origin, outlines);
    else
        LayHorzByColumns(code, tier, origin, outlines);
}

// Every corner's x starts a new column, and each column is probed along its middle. A wall from 0
// to 5000 with a door from 1000 to 1900 gives the columns 0 to 1000, 1000 to 1900 and 1900 to
// 5000.
void RbWall::LayHorzByColumns(int code, int tier, const UcPoint& origin, const UcPolySet& outlines)
{
    const StdSettingsDB* settings = GetSettings();
    const double enlarge = settings ? settings->Get(WallOption::WallOption11) : 0;
    const std::vector<PointList> polygons = PrepareOutlines(outlines, enlarge);
    if (polygons.empty())
        return;
    const Extents box = GetExtents(polygons.front());
    std::vector<double> boundaries;
    for (const PointList& polygon : polygons) {
        for (const UcPoint& p : polygon)
            boundaries.push_back(p.x);
    }
    SortUnique(boundaries);
    for (std::size_t i = 1; i < boundaries.size(); ++i) {
        const double left = boundaries[i - 1];
        const double right = boundaries[i];
        const std::vector<double> levels = CrossingsOfHorizontalEdges(polygons, (left + right) / 2);
        for (std::size_t k = 1; k < levels.size(); k += 2) {
            // A door that reaches below the outline puts its own bottom first. Levels -50, 0, 2100
            // and 2800 pair as (-50, 0), which is skipped, and (2100, 2800), the cell above the
            // door.
            if (levels[k - 1] < box.min.y - kSameLevel)
                continue;
            AddHorzCell(code, tier, origin, {left, levels[k - 1], 0}, {right, levels[k], 0},
                        std::abs(left - box.min.x) <= kOnOutlineEnd,
                        std::abs(right - box.max.x) <= kOnOutlineEnd);
        }
    }
}

// Corner levels cut the outline into rows, each probed at mid-height. In a wall 5000 by 2800 with
// a window from x 1000 to 2000 and y 900 to 2100, the row from 900 to 2100 is crossed at 0, 1000,
// 2000 and 5000, giving cells 0 to 1000 and 2000 to 5000.
void RbWall::LayHorzByRows(int code, int tier, const UcPoint& origin, const UcPolySet& outlines)
{
    const StdSettingsDB* settings = GetSettings();
    const double enlarge = settings ? settings->Get(WallOption::WallOption11) : 0;
    const std::vector<PointList> polygons = PrepareOutlines(outlines, enlarge);
    if (polygons.empty())
        return;
    const Extents box = GetExtents(polygons.front());
    std::vector<double> levels;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        for (const UcPoint& p : polygons[i]) {
            // Opening corners on or beyond the outline's bottom or top are left out, so no row
            // lies outside the region.
            if (i == 0 || (p.y > box.min.y && p.y < box.max.y))
                levels.push_back(p.y);
        }
    }
    SortUnique(levels);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const double middle = (levels[i - 1] + levels[i]) / 2;
        const std::vector<double> xs =
            CrossingsAtLevel(polygons, middle, box.min.x - kProbeReach, box.max.x + kProbeReach);
        for (std::size_t k = 1; k < xs.size(); k += 2) {
            // The first cell of a row holds the start flag and the last the end flag. A row
            // without openings is a single cell with both.
            AddHorzCell(code, tier, origin, {xs[k - 1], levels[i - 1], 0}, {xs[k], levels[i], 0}, k == 1,
                        k + 2 >= xs.size());
        }
    }
}

void RbWall::AddHorzCell(int code, int tier, const UcPoint& origin, const UcPoint& lower,
                         const UcPoint& upper, bool startFlag, bool endFlag)
{
    if (lower.y > upper.y + kCellTolerance)
        return;
    // Start and end are distances from the origin along x, whereas the bottom keeps its own level
    // and is not measured from the origin.
    const int start = RoundHalfAway(std::abs(lower.x - origin.x));
    const int end = RoundHalfAway(std::abs(upper.x - origin.x));
    const int bottom = RoundHalfAway(lower.y);
    const int height = RoundHalfAway(std::abs(upper.y - lower.y));
    const int face = FaceOfCode(code);
    const bool added = IsAddedCode(code);
    // Added bars and balcony pieces stay separate zones even when they touch.
    if (!added && !IsBalcony()) {
        for (WallBarZone& zone : horzZones) {
            if (zone.face == face && zone.slot == tier && zone.start == start && zone.end == end &&
                std::abs(zone.bottom + zone.height - bottom) <= kCellTolerance) {
                // A zone from 0 to 900 followed by a cell from 900 to 2100 with the same start and
                // end becomes one zone of height 2100. The end flags of the lower cell stay in
                // force.
                zone.height += height;
                return;
            }
        }
    }
    WallBarZone zone;
    zone.kind = static_cast<int>(WallBarKind::Horizontal) + (added ? 10 * kAddedCategory : 0);
    zone.face = face;
    zone.slot = tier;
    zone.layer = code / kLayerStep;
    zone.start = start;
    zone.end = end;
    zone.bottom = bottom;
    zone.height = height;
    // The tens digit marks a cell at the start of the outline and the units digit one at its end:
    // 11 for both, 0 for a cell between two openings.
    zone.param2 = 10 * (startFlag ? 1 : 0) + (endFlag ? 1 : 0);
    horzZones.Add(std::move(zone));
}

} // namespace kestrane
