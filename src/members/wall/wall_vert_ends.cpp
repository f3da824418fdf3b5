// How the vertical bars of a zone end: their shape, extensions, legs, hooks and splices from the floor's
// class, the zone's kind and the openings beside it; the zone fitted to the wall and its bar path; and how
// many bars it holds along its plan range.

#include "geometry/bar_count.h"
#include "geometry/bar_placing.h"
#include "geometry/segments.h"
#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {

namespace {

/// Bars above an opening that rise no more than this end as U bars, higher ones as W bars.
constexpr int kShortUBar = 700;
// Zone heights are stored as whole millimetres while the fitted profile heights are fractional, so
// a difference below this counts as the same level.
constexpr double kSameLevel = 1;
/// A top within this of the wall's top stops below it.
constexpr double kNearTop = 10;
/// A plan curve this short takes one bar at its middle.
constexpr double kShortestCurve = 40;
// A crossing wall whose centre line is nearer than this to either end of the wall path leaves a
// counted wall's bars unsplit.
constexpr double kCornerReach = 50;
/// Splice codes from this on place no splice level; -99 places one below.
constexpr int kLastSplicePosition = 90;
constexpr int kSpliceBelow = -99;

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// Only the first two lengths are compared; length3, which ResetZoneEnd fills from the core width,
// plays no part.
int MaxLength(const WallBarHook& hook)
{
    return std::max(hook.length1, hook.length2);
}

// A zone of kind kOrdinaryHundred belongs to the main bars whatever category it reports.
// FinishVertZones uses the same test to choose the zones of a pass, so both places must agree on
// it.
bool IsMainCategory(const WallBarZone& zone)
{
    return zone.kind == kOrdinaryHundred || zone.GetCategory() == 0;
}

} // namespace

// The tens digit of the face's splice code: 45 gives 4. Codes from 90 up give 0 and -99 gives -1,
// so a caller that tests for non-zero also catches the splice below.
int RbWall::GetSplicePosition(int face) const
{
    if (IsSpecialWall())
        return 0;
    const int code = SpliceCode(face);
    if (code >= kLastSplicePosition)
        return 0;
    return code == kSpliceBelow ? -1 : code / 10;
}

// Collects the bar and the lengths that the end rules work with. The bar comes from the face, then
// from the wall type's added bar for an added zone, or else from the zone's group when that has a
// positive diameter other than kWallBar. Without settings only the bar and the lap are filled in,
// and the other lengths keep the defaults of ZoneBars.
RbWall::ZoneBars RbWall::GetZoneBars(const WallBarZone& zone, bool layerBar)
{
    const StdSettingsDB* settings = GetSettings();
    const int face = zone.face != 0 ? 1 : 0;
    const int alt = zone.IsSecondLayer() ? 1 : 0;
    // The lap of a second layer is that of its own bar; the ends take the face's first bar unless asked.
    UcBarSize own = GetVertBar(face, alt);
    // With layerBar false, a second-layer zone still sizes its hooks and legs by the first bar of
    // the face, while its lap follows its own bar.
    UcBarSize bar = GetVertBar(face, layerBar ? alt : 0);
    if (zone.IsAdded()) {
        own = bar = GetTypeAddedBar();
    } else if (zone.group && zone.group->barSize.diameter != WallBarGroup::kWallBar &&
               zone.group->barSize.diameter > 0) {
        own = bar = zone.group->barSize;
    }
    ZoneBars out;
    out.bar = bar;
    out.lap = GetVertLap(face, alt, own);
    if (settings) {
        out.hook = settings->GetMainBarHookLength(bar.diameter);
        out.footLeg = settings->GetFootingDowelLength(bar);
        out.uBar = settings->GetWallVertUBarLength(bar);
        out.topDrop = settings->Get(WallOption::WallOption11);
        out.footRise = settings->Get(WallOption::WallVertBarBottomClearance);
        out.shopEnd = settings->Get(WallOption::WallShopEndLength);
    }
    return out;
}

// The crank height for S bars: the second value of the first level mark, or the default rise when
// there are no marks.
int RbWall::GetTopOffset() const
{
    return levelMarks[0].IsEmpty() ? kDefaultCrankRise : Rounded(levelMarks[0].GetFirst().b);
}

// Returns the zone to a plain straight bar with no legs, extensions or splice. The hooks are
// switched off but get the U-bar length, which SetOpeningZoneEnd later compares with the room it
// finds.
void RbWall::ResetZoneEnd(WallBarZone& zone, const ZoneBars& bars)
{
    zone.shape = static_cast<int>(WallBarShape::I);
    for (WallBarHook* hook : {&zone.hookEnd, &zone.hookStart}) {
        hook->on = 0;
        hook->length1 = hook->length2 = bars.uBar;
        hook->length3 = GetCoreWidth();
    }
    zone.param1 = zone.param2 = zone.legEnd = zone.legStart = 0;
    zone.extEnd = zone.extStart = 0;
    zone.spliceCode = 0;
}

// Chooses the end shape for bars above, below or between openings. The zone's bottom and top are
// compared with the heights yl and yu that the wall profile allows at the zone's middle. Call it
// after ResetZoneEnd: it relies on the hook lengths set there and changes only what differs from a
// straight bar.
void RbWall::SetOpeningZoneEnd(WallBarZone& zone, const ZoneBars& bars)
{
    UcPoint lower{double(zone.GetMiddle()), 0, 0};
    UcPoint upper{double(zone.GetMiddle()), double(storeyHeight), 0};
    const auto [yl, yu] = FitSegmentToProfiles(zone.face, {}, lower, upper);
    const bool reachesTop = std::abs(zone.bottom + zone.height - yu) < kSameLevel;
    const bool reachesBottom = std::abs(zone.bottom - yl) < kSameLevel;
    if (reachesTop || reachesBottom || zone.bottom <= 0 || zone.height <= 0) {
        if (zone.bottom == 0 || std::abs(zone.bottom - yl) < kSameLevel) {
            const int m = Rounded(zone.height - yl);
            if (m < MaxLength(zone.hookEnd)) {
                zone.shape = static_cast<int>(WallBarShape::U2);
                zone.legStart = zone.legEnd = m;
                for (WallBarHook* hook : {&zone.hookEnd, &zone.hookStart}) {
                    hook->length1 = hook->length2 = m;
                    hook->on = 1;
                }
            } else {
                zone.shape = static_cast<int>(WallBarShape::N);
            }
        }
        // A height of 0 stands for a zone that runs up to the storey top. This test comes after
        // the bottom one, so for a zone that meets both levels the shape chosen here is the one
        // that stays.
        if (zone.height == 0 || reachesTop) {
            zone.extEnd = bars.lap;
            // The rise is measured from the zone's bottom to the fitted top: with yu at 3000, a
            // zone from 2400 rises 600 and takes U, and one from 2100 rises 900 and takes W with
            // its start hook on.
            if (yu - zone.bottom <= kShortUBar) {
                zone.shape = static_cast<int>(WallBarShape::U);
            } else {
                zone.shape = static_cast<int>(WallBarShape::W);
                zone.hookStart.on = 1;
            }
        }
        return;
    }
    // Between two openings.
    if (bars.shopEnd >= zone.height)
        return;
    // After the reset both hooks hold the U-bar length, so this asks whether a full U bar fits.
    // With a U-bar length of 600, a zone 500 high becomes U2 with legs of 500, while one 900 high
    // passes the loop and becomes Q with param1 900.
    for (WallBarHook* hook : {&zone.hookEnd, &zone.hookStart}) {
        if (zone.height < MaxLength(*hook)) {
            zone.shape = static_cast<int>(WallBarShape::U2);
            zone.legStart = zone.legEnd = zone.height;
            hook->length1 = hook->length2 = zone.height;
            zone.hookEnd.on = zone.hookStart.on = 1;
            return;
        }
    }
    zone.param1 = zone.height;
    zone.shape = static_cast<int>(WallBarShape::Q);
}

// Works out a zone's end from scratch, overwriting its shape, extensions, legs and hooks. The
// order is reset, then the floor class or opening rules, then the splice, then the count, and
// finally the zone's end is copied to every end of its group. ApplyVertShapeDefaults instead keeps
// the shape and fills in the measures that go with it.
void RbWall::SetVertZoneEnd(WallBarZone& zone)
{
    const ZoneBars bars = GetZoneBars(zone, false);
    // The branches below set only the values that differ from a straight bar, so without this
    // reset the values of an earlier shape would remain.
    ResetZoneEnd(zone, bars);
    if (IsBalcony()) {
        // The floor part's bar types give a balcony's ends.
        BalconyPartToBarDetail(zone);
        zone.count = CountVertBars(zone);
        return;
    }
    const auto floorClass = static_cast<FloorClass>(GetFloorClass());
    // Zones other than openings count as touching both levels, so they keep both digits of the
    // splice code.
    bool touchesTop = true;
    bool touchesBottom = true;
    if (IsMainCategory(zone)) {
        if (floorClass == FloorClass::Top) {
            zone.shape = static_cast<int>(WallBarShape::T);
            zone.legEnd = bars.hook;
            // Extensions are added upwards to the fitted ends in MakeVertPath, so a negative one
            // stops the bar below the top.
            zone.extEnd = -bars.topDrop;
        } else if (floorClass == FloorClass::Foundation) {
            // The foundation class is tested before the opening kind, so an opening zone on such a
            // floor also takes this foot and skips SetOpeningZoneEnd.
            zone.shape = static_cast<int>(WallBarShape::L);
            zone.extEnd = bars.lap;
            zone.extStart = bars.footRise;
            zone.legStart = bars.footLeg;
        } else if (zone.IsKind(WallBarKind::Opening)) {
            SetOpeningZoneEnd(zone, bars);
            UcPoint lower{double(zone.GetMiddle()), 0, 0};
            UcPoint upper{double(zone.GetMiddle()), double(storeyHeight), 0};
            const auto [yl, yu] = FitSegmentToProfiles(zone.face, {}, lower, upper);
            touchesTop = std::abs(zone.bottom + zone.height - yu) < kSameLevel || zone.height == 0;
            touchesBottom = std::abs(zone.bottom - yl) < kSameLevel || zone.bottom <= 0;
        } else {
            zone.extEnd = bars.lap;
        }
    } else if (const std::optional<MbWallSpan> range = GetTypeAddedBarRange()) {
        // The range is turned into offsets from the zone's two ends. For a range of 500 to 2100 in
        // a zone from 0 with height 3000, extStart is 500 and extEnd is -900, and the path then
        // runs from 500 to 2100.
        zone.extStart = Rounded(range->from);
        zone.extEnd = Rounded(range->to - zone.height);
        // A range that ends exactly at the zone's height leaves no offset, and the bar then runs
        // on by the added bar's lap.
        if (std::abs(zone.extEnd) < 0.1)
            zone.extEnd = GetTypeAddedBarLap();
        if (floorClass == FloorClass::Foundation) {
            zone.shape = static_cast<int>(WallBarShape::L);
            zone.extStart = bars.footRise;
            zone.legStart = bars.footLeg;
        }
    }
    const int face = zone.face != 0 ? 1 : 0;
    const int code = SpliceCode(face);
    if (IsMainCategory(zone) && !IsSpecialWall() && code != 0 && (touchesTop || touchesBottom)) {
        // The tens digit belongs to the bottom and the units digit to the top. From code 45, a
        // zone that touches only the top keeps 5 and one that touches only the bottom keeps 4.
        zone.spliceCode = code;
        if (!touchesBottom)
            zone.spliceCode %= 10;
        if (!touchesTop)
            zone.spliceCode /= 10;
        // A splice at the bottom moves the start of the bar up or down to the splice level, and
        // the second layer asks for an offset of its own. This replaces the extStart set by the
        // branches above.
        if (touchesBottom && GetSplicePosition(face) != 0)
            zone.extStart = GetSpliceOffset(face, zone.IsSecondLayer());
        CopyEndToGroup(zone, true);
    }
    // The count comes back negative when it was worked out from the spacing, which marks it as
    // computed for PlaceVertBars.
    zone.count = CountVertBars(zone);
    if (zone.group) {
        for (WallBarEnd& end : zone.group->ends)
            end = zone.GetEnd();
    }
}

// Keeps the zone's shape and fills in the lengths that belong to it. Unlike SetVertZoneEnd it
// takes the bar of the zone's own layer, and it leaves balcony zones alone. Only the hooks are
// reset for all shapes; each case sets the other values it needs.
void RbWall::ApplyVertShapeDefaults(WallBarZone& zone)
{
    if (IsBalcony())
        return;
    const ZoneBars bars = GetZoneBars(zone, true);
    for (WallBarHook* hook : {&zone.hookEnd, &zone.hookStart}) {
        hook->on = 0;
        hook->length1 = hook->length2 = bars.uBar;
    }
    using enum WallBarShape;
    const auto shape = static_cast<WallBarShape>(zone.shape);
    if (zone.IsKind(WallBarKind::Opening) && (shape == U2 || shape == Q)) {
        const bool atTop = zone.bottom + zone.height >= storeyHeight;
        const bool atBottom = zone.bottom == 0;
        // The net height left after the cover at whichever end meets the storey's top or bottom. A
        // zone 1000 high that stands on the floor, with a footRise of 40, leaves 960 for the legs,
        // or for the cap on param1.
        const int h = zone.height - (atTop ? bars.topDrop : 0) - (atBottom ? bars.footRise : 0);
        if (shape == U2) {
            zone.param1 = zone.param2 = 0;
            zone.legStart = zone.legEnd = h;
        } else {
            zone.param2 = 0;
            zone.legStart = zone.legEnd = 0;
            zone.param1 = std::min(bars.hook, h);
        }
        zone.extEnd = atTop ? -bars.topDrop : 0;
        zone.extStart = atBottom ? bars.footRise : 0;
        return;
    }
    switch (shape) {
    case I:
    case U:
        zone.param1 = zone.param2 = zone.legStart = zone.legEnd = 0;
        zone.extEnd = bars.lap;
        zone.extStart = 0;
        break;
    case T:
        zone.legEnd = bars.hook;
        zone.legStart = zone.extStart = 0;
        zone.extEnd = -bars.topDrop;
        break;
    case L:
        zone.legStart = bars.hook;
        zone.extEnd = bars.lap;
        zone.extStart = bars.footRise;
        break;
    case E:
        zone.legStart = zone.legEnd = bars.hook;
        zone.extStart = bars.footRise;
        zone.extEnd = -bars.topDrop;
        break;
    case S:
        zone.param2 = kDefaultCrankOffset;
        zone.param1 = GetTopOffset();
        zone.legStart = zone.legEnd = 0;
        zone.extEnd = bars.lap;
        zone.extStart = 0;
        break;
    case U2:
        zone.extStart = bars.footRise;
        zone.extEnd = -bars.topDrop;
        // The legs match the shortened bar: with height 3000, footRise 40 and topDrop 30, both
        // legs and the straight part between the extensions are 2930.
        zone.legStart = zone.legEnd = zone.height - bars.footRise - bars.topDrop;
        break;
    case Q:
        zone.param1 = std::min(bars.hook, zone.height);
        zone.extStart = bars.footRise;
        zone.extEnd = -bars.topDrop;
        break;
    case W:
        zone.extEnd = bars.lap;
        zone.hookStart.on = 1;
        break;
    case M:
    case N: {
        const double top = GetMidHeights(zone).first;
        // The bar is pulled down by topDrop only when the zone's top lies within kNearTop of the
        // height from GetMidHeights; lower zones end exactly at their own top.
        zone.extEnd = std::abs(top - (zone.bottom + zone.height)) <= kNearTop ? -bars.topDrop : 0;
        zone.extStart = 0;
        if (shape == M)
            zone.hookEnd.on = 1;
        break;
    }
    case UC:
        zone.extEnd = bars.lap;
        zone.hookEnd.on = 1;
        zone.hookEnd.length1 = zone.hookEnd.length2 = bars.lap;
        break;
    default:
        break;
    }
}

// Does for a group's end what ApplyVertShapeDefaults does for a zone, for the five shapes handled
// here. An end has no zone to ask for its bars, so a probe zone on face 1 supplies the lengths.
// Other shapes are left unchanged.
void RbWall::ApplyGroupEndDefaults(WallBarEnd& end)
{
    WallBarZone probe;
    probe.face = 1;
    const ZoneBars bars = GetZoneBars(probe, false);
    using enum WallBarShape;
    switch (static_cast<WallBarShape>(end.shape)) {
    case I:
        end.param1 = end.param2 = end.legStart = end.legEnd = end.extStart = 0;
        end.extEnd = bars.lap;
        break;
    case T:
        end.legEnd = bars.hook;
        end.extEnd = -bars.topDrop;
        break;
    case L:
        end.legStart = bars.hook;
        end.extStart = bars.footRise;
        end.extEnd = bars.lap;
        break;
    case E:
        end.legStart = end.legEnd = bars.hook;
        end.extStart = bars.footRise;
        end.extEnd = -bars.topDrop;
        break;
    case S:
        end.param2 = kDefaultCrankOffset;
        end.param1 = GetTopOffset();
        end.legStart = end.legEnd = end.extStart = 0;
        end.extEnd = bars.lap;
        break;
    default:
        break;
    }
}

// Fits the zones to the wall's profiles and rebuilds their bar paths. Without `only`, each zone of
// a pass first gets its end from SetVertZoneEnd, and the counted faces are balanced at the end.
// With `only`, that zone keeps its shape and count, and just its bottom, height and path are
// renewed, along with those of its second-layer twin.
void RbWall::FinishVertZones(WallBarZone* only)
{
    struct Pass {
        int face;
        int category;
    };
    // Main and added zones are fitted in separate passes, so the segments of one category never
    // mix with those of the other in a single fit.
    for (const Pass pass : {Pass{1, 0}, Pass{0, 0}, Pass{0, kAddedCategory}}) {
        const auto matches = [&](const WallBarZone& zone) {
            const int category = IsMainCategory(zone) ? 0 : kAddedCategory;
            return zone.face == pass.face && category == pass.category && (!only || &zone == only);
        };
        UcCurveArray segments;
        for (WallBarZone& zone : vertZones) {
            if (!matches(zone))
                continue;
            if (!only)
                SetVertZoneEnd(zone);
            const double x = zone.GetMiddle();
            const double top = zone.height == 0 ? storeyHeight : zone.bottom + zone.height;
            segments.AddSegment({x, double(zone.bottom), 0}, {x, top, 0}, true);
        }
        if (segments.IsEmpty())
            continue;
        // The fit changes the segments in place, so this copy keeps the unfitted positions by
        // which each zone finds its segment again. The shared index holds only while the fit keeps
        // the number and order of the segments.
        const UcCurveArray original = segments;
        FitCurvesToProfiles(pass.face, {}, segments);
        for (WallBarZone& zone : vertZones) {
            // Second-layer zones are not looked up themselves; they take the fitted ends of their
            // first-layer twin below, which keeps the two layers at the same heights.
            if (!matches(zone) || zone.IsSecondLayer())
                continue;
            const double x = zone.GetMiddle();
            const double top = zone.height == 0 ? storeyHeight : zone.bottom + zone.height;
            const std::optional<int> index =
                original.IndexOfSegment({x, double(zone.bottom), 0}, {x, top, 0}, 0.01);
            if (!index)
                continue;
            const UcCurve& fitted = segments[*index];
            // The zone must be changed only after its lookup, because the lookup uses its old
            // bottom and height. The path is built from the unrounded ends, while the stored
            // values are rounded.
            zone.bottom = Rounded(fitted.start.y);
            zone.height = Rounded(fitted.end.y - fitted.start.y);
            MakeVertPath(zone, fitted.start, fitted.end);
            if (WallBarZone* twin = vertZones.FindLayerTwin(zone, 2)) {
                twin->bottom = zone.bottom;
                twin->height = zone.height;
                MakeVertPath(*twin, fitted.start, fitted.end);
            }
        }
    }
    if (!only)
        BalanceCountedFaces();
}

// For a wall placed by count, gives both faces the same number of vertical bars. It acts only when
// face 1 has exactly one zone selected and face 0 at most one; otherwise the counts stay as they
// are.
void RbWall::BalanceCountedFaces()
{
    if (IsCountPlaced() == 0)
        return;
    const std::array kinds{static_cast<int>(WallBarKind::Vertical)};
    const UcArrayTemplate<WallBarZone*> one = vertZones.Select(kinds, 1, -1, -1, 0);
    const UcArrayTemplate<WallBarZone*> zero = vertZones.Select(kinds, 0, -1, -1, 0);
    if (one.GetCount() != 1 || zero.GetCount() > 1)
        return;
    WallBarZone& main = *one[0];
    // Making the count positive turns it into a fixed one, which PlaceVertBars takes as it stands
    // instead of working it out again.
    if (main.count < 0)
        main.count = -main.count;
    for (const WallBarZone& zone : vertZones) {
        // Bars at crossings and wall ends use up part of the total, half of their count for this
        // face. A main count of 20 with a crossing zone of 4 becomes 18. The count stops at 0, and
        // the absolute value allows for computed counts, which are negative.
        if (zone.face == 1 && zone.IsCrossingOrEnd())
            main.count = std::max(main.count - std::abs(zone.count) / 2, 0);
    }
    if (!zero.IsEmpty())
        zero[0]->count = main.count;
}

// Rebuilds the zone's bar path, from foot to top, between the given points in the wall's
// elevation. Extensions and legs must be set beforehand, since the path is not updated when they
// change later.
void RbWall::MakeVertPath(WallBarZone& zone, const UcPoint& lower, const UcPoint& upper)
{
    PointList& path = zone.path;
    path.RemoveAll();
    const auto up = [](const UcPoint& p, double dy) { return UcPoint{p.x, p.y + dy, 0}; };
    if (zone.IsKind(WallBarKind::Dowel)) {
        // A dowel is measured from the lower point alone: extEnd is its rise above that point and
        // extStart its depth below, so here a positive extStart lengthens the bar downwards.
        const UcPoint top = up(lower, zone.extEnd);
        const UcPoint foot = up(lower, -zone.extStart);
        if (zone.shape != static_cast<int>(WallBarShape::I))
            path.Add({foot.x + zone.legStart, foot.y, 0});
        path.Add(foot);
        path.Add(top);
        return;
    }
    const UcPoint pb = up(lower, zone.extStart);
    const UcPoint qt = up(upper, zone.extEnd);
    switch (static_cast<WallBarShape>(zone.shape)) {
    case WallBarShape::S: {
        const double r = zone.param1;
        // The sign of param1 tells on which side of the upper point the crank lies. With -300 the
        // bend runs from 300 below that point up to it; with 300 it runs from the point to 300
        // above.
        const UcPoint crank{upper.x + zone.param2, r < 0 ? upper.y + r : upper.y, 0};
        path.Add({crank.x, pb.y, 0});
        path.Add(crank);
        path.Add({upper.x, upper.y + std::max(r, 0.0), 0});
        path.Add(qt);
        for (UcPoint& p : path)
            p.x += zone.param2;
        return;
    }
    case WallBarShape::U2:
        path.Add(pb);
        path.Add(qt);
        return;
    default:
        if (zone.legStart > 0)
            path.Add({pb.x - zone.legStart, pb.y, 0});
        path.Add(pb);
        path.Add(qt);
        if (zone.legEnd > 0)
            path.Add({qt.x - zone.legEnd, qt.y, 0});
    }
}

// Crossing, end and counted kinds take their number from their group. Other zones are counted
// along their plan curve and come back negative, which marks the number as computed; PlaceVertBars
// then works it out afresh rather than keeping it.
int RbWall::CountVertBars(WallBarZone& zone)
{
    switch (static_cast<WallBarKind>(zone.GetKindDigit())) {
    case WallBarKind::EndBar:
        if (zone.IsAdded())
            return 1;
        return zone.group ? zone.group->GetBarNumber() : 0;
    case WallBarKind::Crossing: {
        const int bars = zone.group ? zone.group->GetBarNumber() : 0;
        return IsBasementExteriorWall() ? bars - 2 : bars;
    }
    case WallBarKind::Counted: {
        const UcDblLine piece = ClipAtStations(wallLines, zone.start, zone.end);
        const CountBarGroup* group = FindCountBarAt(piece, 0);
        return group ? group->GetPositionCount() : 0;
    }
    default:
        break;
    }
    UcCurve curve;
    const int found = MakeVertZonePlanCurve(zone, curve, 0, 0, false);
    // The tens digit of `found` speaks for the start of the curve and the units digit for its end,
    // and 0 means that end is kept. So 10 keeps the end but not the start.
    int bars = PlaceVertBars(zone, curve, found / 10 == 0, found % 10 == 0, nullptr, 0);
    // The second layer stands in the gaps between the first layer's bars, and there is one gap
    // fewer than there are bars.
    if (zone.IsSecondLayer())
        --bars;
    return -bars;
}

void RbWall::CountAllVertBars()
{
    for (WallBarZone& zone : vertZones) {
        if (zone.IsKind(WallBarKind::Vertical))
            zone.count = CountVertBars(zone);
    }
}

// Alternate bars or a splice on the face ask GetVertSpacing for the doubled spacing. Counting and
// placing both go through here, so they use the same value.
int RbWall::GetPlacingSpacing(int face) const
{
    const int side = face != 0 ? 1 : 0;
    const bool doubled = HasAlternateBars(side) || (!IsSpecialWall() && SpliceCode(side) != 0);
    return GetVertSpacing(side, doubled);
}

// Counts a zone's bars and, when `out` is given, places them there after clearing it. A positive
// zone count is taken as fixed, a wall not placed by count follows the spacing with at least one
// bar, and a wall placed by count gives each face half its total, split at a crossing wall.
int RbWall::PlaceVertBars(const WallBarZone& zone, const UcCurve& curve, bool keepStart, bool keepEnd,
                          PointList* out, double offset)
{
    const int spacing = GetPlacingSpacing(zone.face);
    const double length = curve.GetLength();
    const bool opening = zone.IsKind(WallBarKind::Opening) && !zone.IsAdded();
    const bool counted = IsCountPlaced() > 0;
    int count = 0;
    // Only a count that the user fixed stands; 0 and computed counts follow the spacing.
    if (zone.count > 0)
        count = zone.count + (opening ? 2 : 0);
    else if (!counted)
        count = std::max(GetBarCountBetween(length, spacing, true, true), 1);
    else
        count = SplitCountAtCorner(IsCountPlaced() / 2, curve.start, curve.end);
    if (!out)
        return count;
    out->RemoveAll();
    UcCurve line = curve;
    // Face 1 is offset to the positive side and face 0 to the negative one; a basement exterior
    // wall swaps the two.
    const double side = (zone.face != 0 ? 1 : -1) * (IsBasementExteriorWall() ? -1 : 1);
    if (offset != 0)
        line.Offset(side * offset);
    // An end that is not kept is drawn in by the offset, while a kept end stays where it is.
    if (!(keepStart && keepEnd))
        line.Extend(keepStart ? 0 : -offset, keepEnd ? 0 : -offset);
    const double along = line.GetLength();
    if (along <= kShortestCurve && !counted) {
        out->Add(line.GetMidPoint());
        return 1;
    }
    // A counted wall spreads its bars evenly: 11 bars along 3000 stand 300 apart. A single bar
    // would divide by zero, so it gets step 0.
    const double step = counted ? (count > 1 ? along / (count - 1) : 0) : spacing;
    const bool stagger = zone.IsSecondLayer() || zone.IsAdded();
    PlaceBarsAlongPolyline(line.ToOffsetPoints(), step, count, keepStart, keepEnd,
                           stagger ? BarStagger::HalfStep : BarStagger::None, *out);
    // An opening zone is laid out with a bar at each end, which are then dropped. A fixed count of
    // 5 was raised to 7 above, so 5 bars remain after the removal.
    if (opening && out->GetCount() >= 2) {
        out->RemoveAt(out->GetCount() - 1);
        out->RemoveAt(0);
        count -= 2;
    }
    return count;
}

// Shares a face's count between the two parts of a wall that exactly one other wall crosses,
// according to the part in which the middle of a-b lies. With no such crossing, more than one, or
// one close to an end, the whole count is returned.
int RbWall::SplitCountAtCorner(int count, const UcPoint& a, const UcPoint& b)
{
    if (IsCountPlaced() == 0 || wallPath.GetCount() < 2)
        return count;
    std::vector<int> types;
    const WallPieceList crossings = GetCrossingPieces(types, 0, -1);
    int index = -1;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == static_cast<int>(WallJunctionType::CrossingWall)) {
            if (index != -1)
                return count;
            index = static_cast<int>(i);
        }
    }
    if (index == -1)
        return count;
    const UcCurve centre = crossings[index].lines.GetCenterCurve();
    const UcPoint& first = wallPath.GetFirst();
    const UcPoint& last = wallPath.GetLast();
    const double b1 = GetDistance(first, centre.start);
    const double b2 = GetDistance(centre.end, last);
    if (b1 < kCornerReach || b2 < kCornerReach)
        return count;
    const UcPoint middle = GetMidPoint(a, b);
    // Two bars are set aside for the crossing and the rest are divided by length. With count 12,
    // b1 3000 and b2 2000, n is 0.6 × 10 = 6 for the first part, and the second gets 12 - 6 - 2 =
    // 4.
    const int n = static_cast<int>(std::floor(b1 / (b1 + b2) * (count - 2) + 0.5));
    if (IsProjectionOnSegment(middle, {first.x, first.y, 0}, centre.start, 0.1))
        return n;
    if (IsProjectionOnSegment(middle, {last.x, last.y, 0}, centre.end, 0.1))
        return count - n - 2;
    return count;
}

} // namespace kestrane
