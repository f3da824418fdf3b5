// The bars that a wall carries besides its zones of the elevation: shear bars
// on a grid in chosen rectangles, width-fixing bars on a grid over the whole
// tier, and horizontal support bars on DOWEL storeys; their positions and the
// bar items that the wall drawing lists.
#include "members/wall/rb_wall.h"

#include "base/names.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "rebar/rebar.h"
#include "rebar/shape_codes.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr int kShearBarShape = 2306;
constexpr int kWidthBarShape = 2333;
constexpr int kSupportBarShape = 2101;
/// Tier outlines of the horizontal bars' regions.
constexpr int kRegionOutlines = 1;
// Serves as the tolerance for points on a region's edge, for stations just past the wall's ends
// and for stations that count as one.
constexpr double kOnOutline = 0.1;
/// Both faces of the wall carry support bars.
constexpr int kSupportFaces = 2;
/// How far the symbol of a shear bar stays inside the faces, and the length of
/// its hooks.
constexpr double kShearMarkInset = 30;
constexpr double kShearMarkHook = 50;
constexpr QChar kSpacingSeparator = u'x';
/// Kind 100 counts as the ordinary category.
constexpr int kShearZoneKind = 100;

/// A grid start: half what the steps leave of the length, moved half a step on
/// when that is too close.
double GridStart(double length, double step, bool raise)
{
    double start = std::fmod(length, step) / 2;
    // For length 1000 and step 300 the rest is 100 and the start 50; that is under 75, so it moves
    // to 200 and the bars stand at 200, 500 and 800. An exact multiple starts at half a step
    // instead of on the edge. The step must be above zero, which the callers check.
    if (raise && start < step / 4)
        start += step / 2;
    return start;
}

QString BarLabel(const QString& text)
{
    QString label = text;
    label.remove(u';');
    // A label that is empty, or held nothing but semicolons, becomes one space.
    return label.isEmpty() ? QStringLiteral(" ") : label;
}

void FillItem(UcRebar& item, UcBarSize size, int shape, const QString& label, int count)
{
    item.barSize = size;
    item.shapeCode = shape;
    item.SetMark(BarLabel(label));
    item.SetMemberName(QStringLiteral("-"));
    item.count = count;
}

} // namespace

// Corners run from the lower left through the lower right. `start` and `end` are both positions
// measured from the base, whereas `height` is a size added to `bottom`.
PointList WallBarZone::GetRectPoints(const UcPoint& base) const
{
    const double x0 = base.x + start;
    const double x1 = base.x + end;
    const double y0 = base.y + bottom;
    const double y1 = y0 + height;
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// An exterior basement wall takes its zones from the bands of its type, tier by tier, and ignores
// the request. Other walls get one zone per outline of tier 0 from the request; without one, their
// present zones stay. Either way, zones that would hold no bar are dropped at the end. The
// horizontal zones must be laid beforehand, since GetShearBarPoints finds no point without them.
void RbWall::MakeShearZones(const WallShearRequest* request)
{
    const UcPoint base{0, 0, 0};
    if (IsBasementExteriorWall()) {
        shearZones.RemoveAll();
        const std::vector<MbWallSpan> bands = GetTypeShearBands();
        for (int tier = 0; tier < GetTierCount() && !bands.empty(); ++tier) {
            UcPolySet outlines;
            GetTierOutlines(base, tier, kRegionOutlines, outlines);
            for (const PointList& outline : outlines) {
                for (const MbWallSpan& band : bands) {
                    const MbWallShearZone& record = wallType->shearZones.zones[band.index];
                    const Extents box = GetExtents(outline);
                    double x0 = box.min.x;
                    double x1 = box.max.x;
                    // With no width set, the zone spans the outline's full width.
                    if (wallType->shearZones.width > 0)
                        wallType->shearZones.ApplyToSpan(x0, x1, record);
                    // The band is cut to the outline: a band from 0 to 1500 on an outline from
                    // 1000 to 4000 gives a zone from 1000 to 1500.
                    const double y0 = std::max(box.min.y, band.from);
                    const double y1 = std::min(box.max.y, band.to);
                    const WallShearRequest bandRequest{record.kind,     record.fromHeight, record.toHeight,
                                                       record.diameter, record.spacing,    record.spacing2};
                    AddShearZone(tier, base, {x0, y0, 0}, {x1, y1, 0}, bandRequest);
                }
            }
        }
    } else if (request) {
        UcPolySet outlines;
        GetTierOutlines(base, 0, kRegionOutlines, outlines);
        shearZones.RemoveAll();
        for (const PointList& outline : outlines) {
            const Extents box = GetExtents(outline);
            AddShearZone(0, base, box.min, box.max, *request);
        }
    }
    UcPolySet openings;
    GetOpeningQuads(base, openings);
    // Going backwards keeps the indices still to be tested unchanged when a zone is removed.
    for (int i = shearZones.GetCount() - 1; i >= 0; --i) {
        if (GetShearBarPoints(shearZones[i], openings).IsEmpty())
            shearZones.RemoveAt(i);
    }
}

WallShearRequest RbWall::MakeShearRequest() const
{
    const StdSettingsDB* settings = GetSettings();
    WallShearRequest request;
    request.diameter = settings ? std::abs(settings->Get(WallOption::WallWidthBarDiameter)) : 0;
    return request;
}

QString RbWall::GetShearSpacingText() const
{
    // The order matches ParseShearSpacingText: the first number goes to spacingX and the second to
    // spacingY, so this text can be read back.
    return QStringLiteral("%1 x %2").arg(GetVertSpacing(1)).arg(GetHorzSpacing(1));
}

bool RbWall::ParseShearSpacingText(const QString& text, WallShearRequest& request)
{
    const qsizetype at = text.indexOf(kSpacingSeparator, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // "200 x 400" gives 200 and 400, and a capital X works too. A part that is not a number
    // becomes 0 and the answer is still true; a zone with such a spacing gets no points in
    // GetShearBarPoints.
    request.spacingX = text.left(at).trimmed().toInt();
    request.spacingY = text.mid(at + 1).trimmed().toInt();
    return true;
}

// Stores a shear zone in the general WallBarZone, whose fields take on other meanings here:
// `shape` holds the diameter, `extStart` and `extEnd` the two spacings, `param1` the middle
// length, `param2` the steel grade and `slot` the tier. GetShearBarPoints and FillShearBarItem
// read them back in the same way, so a change here has to be made there too.
void RbWall::AddShearZone(int tier, const UcPoint& base, const UcPoint& lower, const UcPoint& upper,
                          const WallShearRequest& request)
{
    WallBarZone zone;
    zone.start = RoundAbsToInt(lower.x - base.x);
    zone.end = RoundAbsToInt(upper.x - base.x);
    zone.bottom = RoundAbsToInt(lower.y);
    zone.height = RoundAbsToInt(upper.y - lower.y);
    zone.shape = request.diameter;
    zone.extStart = request.spacingX;
    zone.extEnd = request.spacingY;
    zone.param2 = 0;
    const StdSettingsDB* settings = GetSettings();
    // The middle part of the bar is the core width plus the extra length from the settings;
    // without settings it is the core width alone.
    zone.param1 = (settings ? settings->Get(WallOption::WallShearBarExtraLength) : 0) + GetCoreWidth();
    zone.legEnd = zone.legStart = settings ? settings->GetMainBarHookLength(request.diameter) : 0;
    zone.spliceCode = 0;
    zone.face = 0;
    zone.slot = tier;
    zone.kind = kShearZoneKind;
    zone.count = 0;
    zone.hookEnd = zone.hookStart = WallBarHook{};
    zone.layer = 0;
    // The diameter stays 0 here because the real one is kept in `shape`.
    zone.barSize = UcBarSize{kGradeAuto, 0};
    shearZones.Add(std::move(zone));
}

PointList RbWall::GetShearBarPoints(const WallBarZone& zone, const UcPolySet& openings) const
{
    PointList out;
    const double stepX = zone.extStart;
    const double stepY = zone.extEnd;
    if (stepX < 1 || stepY < 1)
        return out;
    // The first ordinary horizontal zone of face 1 on the same tier bounds the bars. A tier
    // without one gets no shear bars, whatever the rectangle.
    const WallBarZone* region = nullptr;
    for (const WallBarZone& horz : horzZones) {
        if (horz.face == 1 && horz.GetCategory() == 0 && horz.slot == zone.slot) {
            region = &horz;
            break;
        }
    }
    if (!region)
        return out;
    const PointList rect = zone.GetRectPoints({0, 0, 0});
    const PointList regionRect = region->GetRectPoints({0, 0, 0});
    const Extents box = GetExtents(rect);
    // The grid starts from the zone's own rectangle, so moving or resizing the zone shifts its
    // bars; the region and the openings merely take points away.
    const double dx = GridStart(box.Width(), stepX, true);
    const double dy = GridStart(box.Height(), stepY, true);
    for (double x = box.min.x + dx; x <= box.max.x; x += stepX) {
        for (double y = box.min.y + dy; y <= box.max.y; y += stepY) {
            const UcPoint p{x, y, 0};
            if (TestPointInPolygon(p, regionRect, kOnOutline) == PointLocation::Outside ||
                openings.ContainsPoint(p))
                continue;
            // A point that coincides with one already listed is left out, so no bar is counted
            // twice.
            if (!FindPointInList(out, p, kLengthTolerance))
                out.Add(p);
        }
    }
    return out;
}

// Lays the grid over the outlines of one tier, with -1 standing for the current tier, and answers
// the number of points. Without a bar size it returns before `out` is emptied, so rely on the
// answer and not on the list in that case.
int RbWall::GetWidthBarPoints(PointList& out, int tier)
{
    if (widthBarSize.diameter < 1)
        return 0;
    out.RemoveAll();
    const double stepX = widthBarSpacingX;
    const double stepY = widthBarSpacingY;
    // A spacing typed as 0, or a foundation too shallow for one, places no bar.
    if (stepX < 1 || stepY < 1)
        return 0;
    if (tier == -1)
        tier = currentTier;
    const UcPoint base{0, 0, 0};
    UcPolySet outlines;
    GetTierOutlines(base, tier, kRegionOutlines, outlines);
    UcPolySet openings;
    GetOpeningQuads(base, openings);
    for (const PointList& outline : outlines) {
        const Extents box = GetExtents(outline);
        // The start is raised only when more than one whole step fits. A width of 500 with step
        // 400 keeps its start at 50 and carries bars at 50 and 450; raised to 250, it would carry
        // a single one.
        const double gx = GridStart(box.Width(), stepX, static_cast<int>(box.Width() / stepX) > 1);
        const double gy = GridStart(box.Height(), stepY, static_cast<int>(box.Height() / stepY) > 1);
        for (double x = box.min.x + gx; x <= box.max.x; x += stepX) {
            for (double y = box.min.y + gy; y <= box.max.y; y += stepY) {
                const UcPoint p{x, y, 0};
                if (!openings.ContainsPoint(p))
                    out.Add(p);
            }
        }
    }
    return out.GetCount();
}

// Turns a zone made by AddShearZone into a bar item: grade and diameter come from `param2` and
// `shape`, and the three segments are hook, middle and hook. The caller supplies the count.
void RbWall::FillShearBarItem(const WallBarZone& zone, int count, UcRebar& item) const
{
    UcBarSize size{zone.param2, zone.shape};
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(size, MemberKind::Wall, 0);
    FillItem(item, size, kShearBarShape, GetExtraBarName(MemberKind::Wall, 0), count);
    const int segments[] = {zone.legStart, zone.param1, zone.legEnd};
    for (int n = 1; n <= 3; ++n) {
        // A zero length leaves its segment unset, but the others keep their numbers: without hooks
        // the middle is still segment 2.
        if (segments[n - 1] != 0)
            item.SetSegment(n, segments[n - 1]);
    }
    int& code = item.head.multiplierCode;
    // Keeps the tens and reduces the last digit to 1 or 0: 21 stays 21, while 23 becomes 20.
    code = code / 10 * 10 + (code % 10 == 1 ? 1 : 0);
}

// Answers the number of bars on the current tier. Without a diameter the item is left untouched;
// when the grid holds no point the item is filled, but the answer is 0 and AddAddedBarItems drops
// it.
int RbWall::FillWidthBarItem(UcRebar& item)
{
    if (widthBarSize.diameter <= 0)
        return 0;
    UcBarSize size = widthBarSize;
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(size, MemberKind::Wall, 0);
    PointList points;
    const int count = GetWidthBarPoints(points, currentTier);
    FillItem(item, size, kWidthBarShape, GetLabelText(Label::WidthFixingBars), count);
    item.SetSegment(1, widthBarLeg1);
    item.SetSegment(2, widthBarLeg2);
    item.SetSegment(3, widthBarLeg3);
    return count;
}

bool RbWall::FillSupportBarItem(UcRebar& item, bool rest) const
{
    // Each row is made of full-length pieces plus one remainder, listed as two items. With 3
    // pieces and 4 rows the full item counts 3 * 4 * 2 = 24 bars and the remainder 1 * 4 * 2 = 8.
    const int pieces = rest ? 1 : supportBarPieces;
    const int length = rest ? supportBarRest : supportBarLength;
    if (supportBarSize.diameter <= 0 || length <= 0 || pieces <= 0)
        return false;
    UcBarSize size = supportBarSize;
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(size, MemberKind::Wall, 0);
    FillItem(item, size, kSupportBarShape, GetLabelText(Label::HorizontalSupportBars),
             pieces * supportBarRows * kSupportFaces);
    item.SetSegment(1, length);
    return true;
}

void RbWall::AddAddedBarItems(std::vector<UcRebar>& widthItems, std::vector<UcRebar>& supportItems)
{
    UcRebar width;
    if (FillWidthBarItem(width) != 0)
        widthItems.push_back(std::move(width));
    // The full pieces come before the remainder. A fresh item is used for each, since the one
    // before may have been moved into the list.
    for (bool rest : {false, true}) {
        UcRebar support;
        if (FillSupportBarItem(support, rest))
            supportItems.push_back(std::move(support));
    }
}

// Reduces points to their distances along the wall, in rising order and without repeats, so bars
// standing above one another share a station.
std::vector<double> RbWall::GetStationsOfPoints(PointSpan points)
{
    const double length = GetChainLength();
    std::vector<double> stations;
    for (const UcPoint& p : points) {
        // Points slightly past an end are pulled onto it, so -0.05 becomes 0; those further out
        // are dropped.
        if (p.x >= -kOnOutline && p.x <= length + kOnOutline)
            stations.push_back(std::clamp(p.x, 0.0, length));
    }
    // Sorting has to come first, because std::unique compares neighbours alone. The stations 100,
    // 300 and 100.05 end up as 100 and 300.
    std::ranges::sort(stations);
    const auto same = [](double a, double b) { return std::abs(a - b) <= kOnOutline; };
    stations.erase(std::unique(stations.begin(), stations.end(), same), stations.end());
    return stations;
}

// Gives the four points of the bar's symbol: hook end, the two ends of the straight part across
// the wall, and the other hook end. The direction along the wall comes from a second path point,
// one hook length before the station.
PointList RbWall::GetShearMarkPoints(double station, double width) const
{
    const UcPoint m = GetPathPoint(wallPath, station);
    const UcPoint n = GetPathPoint(wallPath, station - kShearMarkHook);
    const double t = GetAngle(n, m);
    // A width of 200 gives 100 - 30 = 70 to either side of the path. The width has to exceed twice
    // the inset for the ends to stay on their own sides.
    const double half = width / 2 - kShearMarkInset;
    const double quarter = std::numbers::pi / 4;
    const UcPoint s = GetPolarPoint(m, t + std::numbers::pi / 2, half);
    const UcPoint e = GetPolarPoint(m, t - std::numbers::pi / 2, half);
    // The first hook runs along the wall, a bend of 90 degrees; the second leans 45 degrees back
    // towards the bar, a bend of 135.
    return {GetPolarPoint(s, t, kShearMarkHook), s, e, GetPolarPoint(e, t + quarter, kShearMarkHook)};
}

} // namespace kestrane
