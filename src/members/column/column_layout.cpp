// How the main bars of a column continue into the column above, where their splices lie, and the hoops
// that follow from the storey.

#include "members/column/rb_column.h"

#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/tolerances.h"
#include "members/column/column_standards.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/column_section.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr int kFallbackStoreyHeight = 3000;
constexpr int kFallbackDiameter = 20;
/// The fewest millimetres an end zone has.
constexpr int kMinEndZone = 450;
// Added before a value is cut to a whole number, so 599.96 becomes 600 while 599.9 stays 599.
constexpr double kWholeOffset = 0.05;
/// A bar nearer its upper partner than this share of their two diameters is taken in the second pass.
constexpr double kNearPartnerShare = 0.6;
/// A bar this near its upper partner, within a sixth of the floor depth, is cranked.
constexpr double kMaxCrank = 75;
constexpr double kCrankDepthShare = 1.0 / 6;
constexpr double kFitTolerance = tolerance::kJoin;
constexpr double kOnLineHalfSide = 1;
/// The girder-depth hoops stop once they come this near the top.
constexpr int kHoopEndGap = 10;

double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

int RoundWhole(double value)
{
    return static_cast<int>(value + kWholeOffset);
}

/// Of the free upper bars, the one nearest to `p`; ties go to the lower index.
std::optional<int> FindNearest(const UcPoint& p, PointSpan bars, const std::vector<bool>& taken)
{
    std::optional<int> best;
    double bestDistance = 0;
    for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
        if (taken[static_cast<std::size_t>(i)])
            continue;
        const double d = PlaneDistance(p, bars[static_cast<std::size_t>(i)]);
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Gives -1 when `bars` is empty, so the index must be tested before use.
int FindNearestOfAll(const UcPoint& p, PointSpan bars)
{
    return FindNearest(p, bars, std::vector<bool>(bars.size(), false)).value_or(-1);
}

// Tests a square around the nearest point of the segment, not a circle: with a half side of 1, a
// point off by 1 in both x and y still counts. `t` is a dot product and `length` the squared
// length of the segment, so comparing them needs no root.
bool SegmentPassesNear(const UcPoint& a, const UcPoint& b, const UcPoint& p, double halfSide)
{
    const UcPoint foot = ProjectPointOnLine(p, a, b);
    const double t = (b.x - a.x) * (foot.x - a.x) + (b.y - a.y) * (foot.y - a.y);
    const double length = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    const UcPoint nearest = t <= 0 ? a : (t >= length ? b : foot);
    return std::abs(nearest.x - p.x) <= halfSide && std::abs(nearest.y - p.y) <= halfSide;
}

bool IsOnPolyline(const UcPoint& p, PointSpan bars)
{
    for (std::size_t i = 1; i < bars.size(); ++i) {
        if (SegmentPassesNear(bars[i - 1], bars[i], p, kOnLineHalfSide))
            return true;
    }
    return false;
}

/// Odd counts add nothing, even ones the stagger.
int Stagger(int& counter, int stagger)
{
    ++counter;
    return counter % 2 == 0 ? stagger : 0;
}

/// What places the ends of a run of a column's bars: the floor, the splice and their lengths.
struct SpliceEnds {
    bool top = false;
    bool ordinary = false;
    bool dowel = false;
    int code = 0;
    // Kinds of the joints below and above, split out of `code`; a 0 here turns off the stagger at
    // that end.
    int lower = 0;
    int upper = 0;
    // `base` is measured up from the bottom of the storey or footing, `end` from its top, where a
    // negative value stops short of it.
    int base = 0;
    int end = 0;
    int stagger = 0;
    int topClearance = 0;
    int anchoredTop = 0;
    // Zero leaves the choice to PlaceLinkEnds, which gives `standardHook` to hooked links and no
    // hook to the others.
    int hook = 0;
    int standardHook = 0;
};

/// Every second staggered end of each kind moves up by the stagger.
struct StaggerCounts {
    int top = 0;
    int hooked = 0;
    int bottom = 0;
};

// Turns a link's kind into bar ends. The counters are shared by a whole run, so which links move
// up depends on how many came before them.
void PlaceLinkEnds(ColumnBarLink& link, const SpliceEnds& e, StaggerCounts& counts)
{
    const BarLinkKind l = link.GetKind();
    // Tested first because these bars end inside the storey whatever the splice: a top clearance
    // of 40 gives a `topEnd` of -40.
    if (e.top || l == BarLinkKind::Hooked)
        link.topEnd = -e.topClearance;
    else if (l == BarLinkKind::Anchored)
        link.topEnd = e.anchoredTop;
    else if ((e.ordinary || l == BarLinkKind::Cranked || e.dowel) && e.upper != 0)
        link.topEnd = e.end + Stagger(counts.top, e.stagger);
    else
        link.topEnd = e.end;
    if (l == BarLinkKind::Hooked && e.lower != 0)
        link.bottomStart = e.base + Stagger(counts.hooked, e.stagger);
    else if ((e.ordinary || e.top) && e.lower != 0)
        link.bottomStart = e.base + Stagger(counts.bottom, e.stagger);
    else
        link.bottomStart = e.base;
    link.hookLength = e.hook != 0 ? e.hook : (l == BarLinkKind::Hooked ? e.standardHook : 0);
    link.barSpliceCode = e.code > 0 ? e.code : 0;
    // These bars have no joint with an upper bar, so only the lower joint is kept: a lower kind of
    // 1 gives 10. Codes from kLapBelow up keep none.
    if ((l == BarLinkKind::Anchored || l == BarLinkKind::Hooked) && e.code > 0)
        link.barSpliceCode = e.code >= SpliceCode::kLapBelow ? 0 : 10 * e.lower;
}

} // namespace

int RbColumn::GetColumnCover() const
{
    return GetStandards().covers[Cover::Column];
}

// Fills this column from a template and a placed member. On false the floor kind is already set,
// but nothing more of the template has been copied.
bool RbColumn::SetupFromTemplate(const RbColumn& tpl, QoColumn* member)
{
    const StdSettingsDB& settings = GetStandards();
    SetFloorKind(tpl.GetFloorKind());
    if (!member || !BindTypes(member->GetName(), member->GetFloor(), true))
        return false;
    endBend = tpl.endBend;
    const int kind = GetFloorKind();
    // The member's height wins over the template's only where the member has a bottom level and
    // the template's value was automatic.
    const bool ownHeight = member->GetBottomLevel() != 0;
    if (IsDowelFloorKind(kind) || kind == static_cast<int>(ColumnFloorKind::DowelAndTop))
        footingDepth = ownHeight && tpl.autoFootingDepth ? member->GetHeight() : tpl.footingDepth;
    if (kind != static_cast<int>(ColumnFloorKind::Dowel)) {
        if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
            kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle))
            storeyHeight = tpl.storeyHeight;
        else
            storeyHeight = ownHeight && tpl.autoStoreyHeight ? member->GetStoreyHeight() : tpl.storeyHeight;
        if (storeyHeight <= 0)
            storeyHeight = kFallbackStoreyHeight;
        beamDepth = tpl.beamDepth;
        slabThickness = tpl.slabThickness;
        seismic = tpl.seismic;
        exteriorColumn = tpl.exteriorColumn;
        endZone = tpl.endZone < 0 ? GetEndZoneLength() : tpl.endZone;
    }
    ResetLengths();
    // Must be in place before MatchUpperBars, which starts the dowels at `bottomCover`.
    if (kind == static_cast<int>(ColumnFloorKind::Dowel) && member->footingType != 0)
        bottomCover = settings.covers[Cover::FootingThird];
    MatchUpperBars(-1, -1);
    if (exteriorColumn || seismic || kind == static_cast<int>(ColumnFloorKind::Dowel) ||
        kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle))
        UpdateHoopCounts();
    // A type with an end spacing is treated as seismic even where the template sets neither flag;
    // AddMainHoops uses that spacing only when `seismic` is set.
    if (!seismic && !exteriorColumn && ownType->hoopEndSpacing > 0) {
        seismic = 1;
        UpdateEndZone();
        if (settings.Get(ColumnOption::ColumnBeamCrossTieAlways))
            UpdateHoopCounts();
    }
    // Two marker values stand for a share of the hoop spacing: at 150 they give 150 and 75. Other
    // values are taken as they are.
    const int clearance = settings.Get(ColumnOption::ColumnHoopTopClearance);
    if (clearance == kOneSpacing)
        hoopTopClearance = ownType->hoopSpacing;
    else if (clearance == kHalfSpacing)
        hoopTopClearance = ownType->hoopSpacing / 2;
    else
        hoopTopClearance = clearance;

    spliceCode = SpliceCode::ForFloorKind(tpl.spliceCode, kind);
    // Both changes to the code must come before UpdateSpliceHeights, which reads the joints out of
    // it.
    if (GetMainBarSize(ColumnStorey::Own).diameter != GetMainBarSize(ColumnStorey::Below).diameter)
        spliceCode = SpliceCode::WithMixedDiameters(spliceCode);
    UpdateSpliceHeights();
    // On a DowelAndTop floor an upper length of 0 marks bars that run from footing to top in one
    // piece, and AddTopStoreyBars then lists them whole. Other lapped columns keep the ends set by
    // MatchUpperBars.
    if (spliceCode == SpliceCode::kLapped) {
        if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop))
            upperSpliceLength = 0;
        else
            return true;
    }
    PlaceMainSplices(-1, false);
    return true;
}

void RbColumn::OnFloorKindChanged()
{
    const StdSettingsDB& settings = GetStandards();
    const BuildingObject* building = GetCurrentBuilding();
    const int kind = GetFloorKind();
    const QString mark = GetTypeMark();
    if (kind == static_cast<int>(ColumnFloorKind::Dowel)) {
        UpdateHoopCounts();
        upperType = ownType;
        slabThickness = settings.GetSlabThickness(GetUpperFloor());
        beamDepth = settings.GetBeamDepth(GetUpperFloor());
    } else if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
               kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle)) {
        UpdateHoopCounts();
        upperType = FindColumnType(mark, GetUpperFloor());
        if (building)
            storeyHeight = building->GetStoreyHeight(GetUpperFloor());
        // On these floors the storey itself belongs to the upper floor, so its beam and slab are
        // read one floor higher. Without a building they come from the upper floor.
        const int above = building ? building->StepFloor(GetUpperFloor(), 1) : GetUpperFloor();
        beamDepth = settings.GetBeamDepth(above);
        slabThickness = settings.GetSlabThickness(above);
    } else {
        upperType = FindColumnType(mark, GetUpperFloor());
        slabThickness = settings.GetSlabThickness(GetUpperFloor());
        beamDepth = settings.GetBeamDepth(GetUpperFloor());
    }
    // With no type of this mark above, the column is taken to continue as it is.
    if (!upperType) {
        upperType = ownType;
        SetSpare(GetOwnFloor());
    }
    spliceCode = SpliceCode::ForFloorKind(spliceCode, kind);
    // Lapped side bars stay lapped whatever the main bars do; others follow a welded main splice
    // or else take couplers.
    if (sideSpliceCode != SpliceCode::kLapped)
        sideSpliceCode = spliceCode == SpliceCode::kWelded
                             ? SpliceCode::kWelded
                             : SpliceCode::ForFloorKind(SpliceCode::kCoupler, kind);
    MatchUpperBars(-1, -1);
    UpdateSpliceHeights();
    if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop) && spliceCode == SpliceCode::kLapped)
        upperSpliceLength = 0;
    // MatchUpperBars has placed these ends already, but with the splice heights from before
    // UpdateSpliceHeights.
    PlaceMainSplices(-1, false);
    PlaceSideSplices(-1);
    // Needed after the branches above, since the crossing hoops follow from the storey height,
    // beam depth and slab thickness read there.
    UpdateHoopCounts();
}

void RbColumn::UpdateSpliceHeights()
{
    const StdSettingsDB& settings = GetStandards();
    const int workHeight = settings.Get(ColumnOption::ColumnCouplerWorkHeight);
    const int clearHeight = settings.Get(ColumnOption::ColumnCouplerOffsetHeight);
    const bool jointBelow = spliceCode < SpliceCode::kLapBelow &&
                            (spliceCode == SpliceCode::kWelded || SpliceCode::GetLowerKind(spliceCode) != 0);
    lowerSpliceHeight = jointBelow ? workHeight : GetMainLapLength();
    // The last digit says how the bars end above: the lap digit, or 0 in a code other than the
    // welded one, takes the lap length.
    const int units = spliceCode % 10;
    // Top bars end below the storey's top, so the length is free to hold the stagger of their
    // lower ends; PlaceMainSplices reads it so for kind Top. This has to be tested before the last
    // digit.
    if (IsTopFloorKind(GetFloorKind()) && jointBelow)
        upperSpliceLength = clearHeight;
    else if (units == SpliceCode::kLapDigit || (units == 0 && spliceCode != SpliceCode::kWelded))
        upperSpliceLength = GetMainLapLength();
    else
        upperSpliceLength = workHeight;
}

// The largest of a sixth of the clear height, the longer side of the section (for a polygon its
// longest edge) and 450. A clear height of 2400 and a 400 by 300 section give 400, 400 and 450, so
// 450.
int RbColumn::GetEndZoneLength() const
{
    int largest = 0;
    if (ownType) {
        if (ownType->IsPolygon()) {
            for (int i = 0; i < ownType->outline.GetVertexCount(); ++i)
                largest = std::max(largest, static_cast<int>(ownType->outline.GetEdgeLength(i)));
        } else {
            largest = std::max(ownType->sizeX, ownType->sizeY);
        }
    }
    const double sixth = static_cast<double>(GetClearHeight()) / 6;
    return static_cast<int>(
        std::max({sixth, static_cast<double>(largest), static_cast<double>(kMinEndZone)}) + kWholeOffset);
}

void RbColumn::UpdateEndZone()
{
    // `endZone` holds either a fraction or a length in millimetres; computed lengths are at least
    // 450, so the two cannot be confused.
    switch (GetStandards().Get(ColumnOption::ColumnSeismicHoopEndRatio)) {
    case 4:
        endZone = 0.25;
        break;
    case 6:
        endZone = 1.0 / 6;
        break;
    default:
        endZone = GetEndZoneLength();
    }
}

// Options 1 and 2 start from the end spacing and fall back to the middle one when there is none:
// an end spacing of 100 gives 100 or 200. Without a type the result is 0, which UpdateHoopCounts
// takes as no crossing hoops.
int RbColumn::GetCrossingHoopSpacing() const
{
    const int middle = ownType ? ownType->hoopSpacing : 0;
    const int end = ownType ? ownType->hoopEndSpacing : 0;
    switch (GetStandards().Get(ColumnOption::ColumnBeamCrossTieSpacing)) {
    case 1:
        return end > 0 ? end : middle;
    case 2:
        return 2 * (end > 0 ? end : middle);
    default:
        return middle;
    }
}

void RbColumn::UpdateHoopCounts()
{
    const StdSettingsDB& settings = GetStandards();
    // Cleared first, so the early returns below leave the groups they skip at 0.
    footingHoopCount = supportHoopCount = crossingHoopCount = 0;
    if (ownType && ownType->IsRound() && crossingHoopType == static_cast<int>(CrossingHoopType::UBar))
        crossingHoopType = static_cast<int>(CrossingHoopType::Hoop);
    const int kind = GetFloorKind();
    const bool dowels = IsDowelFloorKind(kind) || kind == static_cast<int>(ColumnFloorKind::DowelAndTop);
    if (dowels) {
        // The footing's own bottom cover, not the dowels' (which sits higher on a footing).
        footingHoopCount = settings.GetFootingHoopCount(footingDepth);
        if (kind == static_cast<int>(ColumnFloorKind::Dowel)) {
            supportHoopCount = settings.GetColumnFootingHoops().topCount;
            return;
        }
    }
    if (beamDepth <= slabThickness)
        return;
    const int s = GetCrossingHoopSpacing();
    // Without a spacing the run would never end.
    if (s <= 0)
        return;
    const int top = storeyHeight - s / 2;
    // The run starts one spacing above the underside of the beam and ends half a spacing below the
    // storey's top. A storey of 3000, a beam of 600 and a spacing of 150 give hoops at 2550, 2700,
    // 2850 and 2925, so four.
    int h = storeyHeight - std::max(slabThickness, beamDepth) + s;
    int count = 0;
    while (h <= top) {
        ++count;
        // Also what ends the loop once `h` has reached `top`; the step below would otherwise set
        // it to `top` again without end.
        if (h + kHoopEndGap >= top)
            break;
        // Shortens the last step so that a hoop lands on `top`: after 2850 comes 2925, not 3000.
        if (h + s > top)
            h = top - s;
        h += s;
    }
    crossingHoopCount = count;
}

// Treats the bar and its cover as a square: a 20 mm bar with 40 mm cover needs 50 mm on each side
// of its centre. Corners on the outline count as inside.
bool RbColumn::FitsInto(const UcPoint& p, PointSpan outline) const
{
    const double half = GetMainBarSize(ColumnStorey::Own).diameter / 2.0 + GetColumnCover();
    const UcPoint corners[] = {{p.x - half, p.y - half, 0},
                               {p.x + half, p.y - half, 0},
                               {p.x + half, p.y + half, 0},
                               {p.x - half, p.y + half, 0}};
    return std::ranges::all_of(corners, [&](const UcPoint& c) {
        return TestPointInPolygon(c, outline, kFitTolerance) != PointLocation::Outside;
    });
}

// The order of the tests matters: a bar within one diameter of its partner is straight even if it
// does not fit into the upper section.
int RbColumn::GetLinkKindOf(const UcPoint& p, const UcPoint& q, PointSpan upperBars,
                            PointSpan upperOutline) const
{
    // With `considerUpperSection` off the bar counts as fitting, so no link comes out cranked.
    const bool fit = considerUpperSection ? FitsInto(p, upperOutline) : true;
    const double dist = PlaneDistance(p, q);
    const double d = ownType ? ownType->mainBar.diameter : kFallbackDiameter;
    // A negative setting is a multiple of the bar diameter: -1.5 with a 20 mm bar allows a clear
    // gap of 30 mm. Otherwise it is the gap itself.
    const double allowed =
        adjacentClearSpacing < 0 ? std::abs(adjacentClearSpacing) * d : adjacentClearSpacing;
    if (dist <= d)
        return static_cast<int>(BarLinkKind::Straight);
    const double depth = std::max(slabThickness, beamDepth);
    if (fit && dist - d <= allowed)
        return static_cast<int>(BarLinkKind::Straight);
    // The crank has to be made within the floor depth at one in six at most: a depth of 300 allows
    // 50 mm, while at 600 the 75 mm limit governs. A depth of 0 skips the slope test.
    if (!fit && dist < kMaxCrank && (depth == 0 || dist / depth <= kCrankDepthShare))
        return static_cast<int>(BarLinkKind::Cranked);
    return static_cast<int>(IsOnPolyline(p, upperBars) ? BarLinkKind::Anchored : BarLinkKind::Hooked);
}

// Gives the own main bars their link kinds by pairing them with bars of the upper section, then
// flags the upper bars left over. An argument of -1 keeps the stored offset in that direction.
// Both link lists are rebuilt, so kinds set through SetLink are lost.
void RbColumn::MatchUpperBars(double dx, double dy)
{
    if (!ownType)
        return;
    // In the other cases the section is matched against itself, and the offsets have to be zero
    // for its bars to meet.
    const bool compareUpper =
        GetFloorKind() == static_cast<int>(ColumnFloorKind::Ordinary) && !ownType->IsPolygon() && upperType;
    const MbColumnType& compared = compareUpper ? *upperType : *ownType;
    const int ownCount = ownType->GetTotalBarCount();
    // As long as the larger bar count, because an entry serves two bars: the own bar and the upper
    // bar of the same index.
    const int count = std::max(ownCount, upperType ? upperType->GetTotalBarCount() : 0);
    ColumnBarLink blank;
    blank.bar = GetMainBarSize(ColumnStorey::Own);
    mainLinks.RemoveAll();
    for (int i = 0; i < count; ++i)
        mainLinks.push_back(blank);
    if (dx != -1)
        upperOffsetX = static_cast<int>(dx);
    if (dy != -1)
        upperOffsetY = static_cast<int>(dy);
    if (&compared == ownType)
        upperOffsetX = upperOffsetY = 0;

    const double cover = GetColumnCover();
    const UcPoint upperCentre{static_cast<double>(upperOffsetX), static_cast<double>(upperOffsetY), 0};
    const PointList own = GetMainBarPoints(*ownType, ColumnBars::Main, cover);
    const PointList upper = GetMainBarPoints(compared, ColumnBars::Main, cover, upperCentre);
    const PointList outline = ColumnSection(compared, 0, upperCentre).GetSectionPoints(ColumnPart::Outline);
    const double upperDiameter = upperType ? upperType->mainBar.diameter : kFallbackDiameter;
    const double nearLimit = kNearPartnerShare * (ownType->mainBar.diameter + upperDiameter);

    std::vector<bool> settled(own.size(), false);
    std::vector<bool> taken(upper.size(), false);
    // Used when no upper bar is left or a rival has the better claim; it uses up no upper bar.
    const auto settleAlone = [&](std::size_t j) {
        mainLinks[j].linkKind =
            static_cast<int>(FitsInto(own[j], outline) ? BarLinkKind::Anchored : BarLinkKind::Hooked);
        settled[j] = true;
    };
    // Bars that do not fit into the upper section choose first, then those with a close partner,
    // then the rest. An upper bar once taken is gone for later bars, so another order would give
    // other pairs.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t j = 0; j < own.size() && j < mainLinks.size(); ++j) {
            if (settled[j])
                continue;
            const std::optional<int> u = FindNearest(own[j], upper, taken);
            if (!u) {
                settleAlone(j);
                continue;
            }
            const UcPoint& partner = upper[static_cast<std::size_t>(*u)];
            if (pass == 0 && FitsInto(own[j], outline))
                continue;
            if (pass == 1 && PlaneDistance(own[j], partner) > nearLimit)
                continue;
            const int kind = GetLinkKindOf(own[j], partner, upper, outline);
            if (kind == static_cast<int>(BarLinkKind::Straight) ||
                kind == static_cast<int>(BarLinkKind::Cranked)) {
                // Gives way when another own bar and this partner are nearest to each other, as
                // taking the partner would push that bar to a worse one.
                const int rival = FindNearestOfAll(partner, own);
                if (rival != static_cast<int>(j) && rival >= 0 &&
                    FindNearestOfAll(own[static_cast<std::size_t>(rival)], upper) == *u) {
                    settleAlone(j);
                    continue;
                }
                // Only straight and cranked bars use up the partner; an anchored or hooked one
                // leaves it free for another bar or for a dowel.
                mainLinks[j].upperIndex = *u;
                taken[static_cast<std::size_t>(*u)] = true;
            }
            mainLinks[j].linkKind = kind;
            mainLinks[j].offset = RoundWhole(PlaneDistance(own[j], partner));
            settled[j] = true;
        }
    }
    for (std::size_t o = 0; o < mainLinks.size(); ++o) {
        // Here `o` counts upper bars. With 8 own and 12 upper bars, entries 8 to 11 have no own
        // bar and get kind None, yet can still be flagged for a dowel.
        mainLinks[o].upperUnmatched = o < upper.size() && !taken[o] ? 1 : 0;
        if (static_cast<int>(o) >= ownCount)
            mainLinks[o].linkKind = static_cast<int>(BarLinkKind::None);
    }
    PlaceMainSplices(-1, false);
    BuildSideLinks();
    PlaceSideSplices(-1);
}

// With `index` -1 all links get their ends and the flagged ones their dowels. With a single index,
// `dowelOnly` picks which of the two is redone.
void RbColumn::PlaceMainSplices(int index, bool dowelOnly)
{
    const StdSettingsDB& settings = GetStandards();
    const int kind = GetFloorKind();
    const bool top = IsTopFloorKind(kind);
    const bool ordinary = kind == static_cast<int>(ColumnFloorKind::Ordinary);
    const bool dowel = IsDowelFloorKind(kind);
    const int code = spliceCode;
    const int lo = SpliceCode::GetLowerKind(code);
    const int up = SpliceCode::GetUpperKind(code);
    // Dowels start at the bottom cover and bars with a joint below at its height; without a joint
    // they start on the floor, at 0.
    const int base = dowel ? bottomCover : (lo != 0 ? lowerSpliceHeight : 0);
    const int end = top ? -topClearance : upperSpliceLength;
    const int stagger = kind == static_cast<int>(ColumnFloorKind::Top)
                            ? upperSpliceLength
                            : settings.Get(ColumnOption::ColumnCouplerOffsetHeight);
    int hook = dowel ? dowelHookLength : mainHookLength;
    // Hooked links still get a hook after this, because PlaceLinkEnds falls back to the standard
    // length passed as the last value.
    if (ordinary || (top && topTieMethod == 1))
        hook = 0;
    const SpliceEnds ends{top,  ordinary, dowel,        code,           lo,   up,           base,
                          end,  stagger,  topClearance, dowelDevLength1, hook, mainHookLength};
    StaggerCounts counts;
    int kDowel = 0;
    for (int i = 0; i < mainLinks.GetCount(); ++i) {
        if (index != -1 && i != index)
            continue;
        ColumnBarLink& link = mainLinks[i];
        if (index == -1 || !dowelOnly)
            PlaceLinkEnds(link, ends, counts);
        if ((index == -1 || dowelOnly) && link.upperUnmatched == 1) {
            // Dowels stagger by a counter of their own; lapped ones all get the same length.
            link.dowelUpperLength = code != SpliceCode::kLapped ? upperSpliceLength + Stagger(kDowel, stagger)
                                                                : upperSpliceLength;
            link.dowelLowerLength = dowelDevLength2;
            if (code != SpliceCode::kLapped)
                link.dowelSpliceKind = up;
        }
    }
}

// Follows the scheme of PlaceMainSplices, but takes hook and development lengths from the
// standards by the side bar's size. Side links get no upper dowels.
void RbColumn::PlaceSideSplices(int index)
{
    const StdSettingsDB& settings = GetStandards();
    const int kind = GetFloorKind();
    const bool top = IsTopFloorKind(kind);
    const bool ordinary = kind == static_cast<int>(ColumnFloorKind::Ordinary);
    const bool dowel = IsDowelFloorKind(kind);
    const int code = sideSpliceCode;
    const int lo = SpliceCode::GetLowerKind(code);
    const int up = SpliceCode::GetUpperKind(code);
    const UcBarSize side = GetSideBarSize(false);
    const int standardHook = settings.GetMainBarHookLength(side.diameter);
    const int base = dowel ? bottomCover : (lo != 0 ? lowerSpliceHeight : 0);
    const int end = top ? -topClearance : (lo != 0 ? lowerSpliceHeight : sideLapLength);
    const int stagger = kind == static_cast<int>(ColumnFloorKind::Top)
                            ? upperSpliceLength
                            : settings.Get(ColumnOption::ColumnCouplerOffsetHeight);
    int hook = dowel ? settings.GetFootingDowelLength(side) : standardHook;
    if (ordinary || (top && topTieMethod == 1))
        hook = 0;
    const int fck = GetFirstMember() ? GetFirstMember()->GetFck() : kFckWithoutMembers;
    const int development = settings.GetBarDevLength(MemberKind::Column, side, fck);
    const SpliceEnds ends{top, ordinary, dowel,        code,        lo,   up,          base,
                          end, stagger,  topClearance, development, hook, standardHook};
    StaggerCounts counts;
    for (int i = 0; i < sideLinks.GetCount(); ++i) {
        if (index == -1 || i == index)
            PlaceLinkEnds(sideLinks[i], ends, counts);
    }
}

// Side bars are not matched with the column above: blank links keep the default kind until SetLink
// changes it, and have no ends until PlaceSideSplices runs.
void RbColumn::BuildSideLinks()
{
    sideLinks.RemoveAll();
    if (!ownType)
        return;
    int count = 0;
    if (ownType->HasSurfaceBars())
        count = ownType->GetTotalBarCount(true) - ownType->GetTotalBarCount(false);
    else if (ownType->wallSide != kNoWallSide)
        count = ownType->wallBarCount;
    ColumnBarLink blank;
    blank.bar = GetSideBarSize(false);
    for (int i = 0; i < count; ++i)
        sideLinks.push_back(blank);
}

// `which` 1 sets the upper dowel flag of a main link, 2 the kind of a side link, and other values
// the kind of a main link. Only the ends that depend on the change are placed again; an index out
// of range changes nothing.
void RbColumn::SetLink(int which, int index, int value)
{
    ColumnBarLinkArray& links = which == 2 ? sideLinks : mainLinks;
    if (index < 0 || index >= links.GetCount())
        return;
    if (which == 1) {
        links[index].upperUnmatched = value;
        PlaceMainSplices(index, true);
    } else if (which == 2) {
        links[index].linkKind = value;
        PlaceSideSplices(index);
    } else {
        links[index].linkKind = value;
        PlaceMainSplices(index, false);
    }
}

// Reads by the same `which` as SetLink; -1 means the index is out of range.
int RbColumn::GetLinkCode(int which, int index) const
{
    const ColumnBarLinkArray& links = which == 2 ? sideLinks : mainLinks;
    if (index < 0 || index >= links.GetCount())
        return -1;
    return which == 1 ? links[index].upperUnmatched : links[index].linkKind;
}

int RbColumn::GetBarCount(ColumnBarSet which) const
{
    switch (which) {
    case ColumnBarSet::Main:
        return ownType ? ownType->GetTotalBarCount() : 0;
    case ColumnBarSet::UpperMain:
        return upperType ? upperType->GetTotalBarCount() : 0;
    case ColumnBarSet::Side:
        if (!ownType)
            return 0;
        if (ownType->wallSide != kNoWallSide)
            return ownType->wallBarCount;
        return ownType->GetTotalBarCount(true) - ownType->GetTotalBarCount(false);
    }
    return 0;
}

namespace {

// Counts for floor kind 0 only; on other kinds the counters below return 0.
int CountWhere(const ColumnBarLinkArray& links, int floorKind,
               const std::function<bool(const ColumnBarLink&)>& test)
{
    if (floorKind != 0)
        return 0;
    return static_cast<int>(std::ranges::count_if(links, test));
}

bool IsHookKind(const ColumnBarLink& link)
{
    return link.linkKind >= 2 && link.linkKind <= 9;
}

} // namespace

int RbColumn::CountMainLinks(bool cranked) const
{
    const int wanted = static_cast<int>(cranked ? BarLinkKind::Cranked : BarLinkKind::Straight);
    return CountWhere(mainLinks, GetFloorKind(),
                      [&](const ColumnBarLink& l) { return l.linkKind == wanted; });
}

// With `dowels` it counts upper bars left without a partner, including entries beyond the own
// bars.
int RbColumn::CountMainAnchored(bool dowels) const
{
    return CountWhere(mainLinks, GetFloorKind(), [&](const ColumnBarLink& l) {
        return dowels ? l.upperUnmatched == 1 : l.GetKind() == BarLinkKind::Anchored;
    });
}

int RbColumn::CountMainHooked() const
{
    return CountWhere(mainLinks, GetFloorKind(), IsHookKind);
}

int RbColumn::CountSideLinks() const
{
    return CountWhere(sideLinks, GetFloorKind(), [](const ColumnBarLink& l) { return l.linkKind == 0; });
}

int RbColumn::CountSideAnchored() const
{
    return CountWhere(sideLinks, GetFloorKind(), [](const ColumnBarLink& l) { return l.linkKind == 1; });
}

int RbColumn::CountSideHooked() const
{
    return CountWhere(sideLinks, GetFloorKind(), IsHookKind);
}

// `counts[i]` is the number of links like `groups[i]`, and the first link found stands for its
// group. Both arrays are emptied first, so results of earlier calls do not add up.
int RbColumn::CollectLinkGroups(int which, int value, ColumnBarLinkArray& groups,
                                UcArrayTemplate<int>& counts) const
{
    groups.RemoveAll();
    counts.RemoveAll();
    const auto same = [which](const ColumnBarLink& a, const ColumnBarLink& b) {
        // Dowels are compared by their own lengths and splice, not by the ends of the link that
        // carries them.
        if (which == 1)
            return a.dowelUpperLength == b.dowelUpperLength && a.dowelLowerLength == b.dowelLowerLength &&
                   a.dowelSpliceKind == b.dowelSpliceKind;
        return a.bar.grade == b.bar.grade && a.bar.diameter == b.bar.diameter && a.topEnd == b.topEnd &&
               a.bottomStart == b.bottomStart && a.hookLength == b.hookLength &&
               a.barSpliceCode == b.barSpliceCode;
    };
    const auto collect = [&](const ColumnBarLinkArray& links) {
        for (const ColumnBarLink& link : links) {
            if ((which == 1 ? link.upperUnmatched : link.linkKind) != value)
                continue;
            const auto found =
                std::ranges::find_if(groups, [&](const ColumnBarLink& g) { return same(g, link); });
            if (found != groups.end()) {
                ++counts[static_cast<int>(found - groups.begin())];
            } else {
                groups.push_back(link);
                counts.push_back(1);
            }
        }
    };
    collect(mainLinks);
    // Main and side links share the groups here, so a side bar equal in size and ends adds to a
    // main bar's count.
    if (which == 0)
        collect(sideLinks);
    return groups.GetCount();
}

} // namespace kestrane
