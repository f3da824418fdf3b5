// The bar-list entries of a column, part by part: each distinct bar once, with its count.

#include "members/column/rb_column.h"

#include "members/column/column_standards.h"
#include "schedule/column_section.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

namespace Shape {
inline constexpr int kStraight = 2101;
inline constexpr int kStraightWithLeg = 2102;
inline constexpr int kStraightWithAngle = 2103;
inline constexpr int kLBar = 2201;
inline constexpr int kLBarWithLeg = 2203;
inline constexpr int kUBar = 2301;
inline constexpr int kOpenHoop = 2302;
inline constexpr int kLBarWithAngle = 2307;
inline constexpr int kCranked = 2317;
inline constexpr int kTwinU = 3403;
inline constexpr int kLappedTie = 6104;
inline constexpr int kHookedTie = 6101;
} // namespace Shape

constexpr int kTieHookAngle = 90;
constexpr int kSideGradeFallback = 40;
constexpr int kSideDiameterFallback = 13;

// Segments are numbered from 1, so the first value becomes segment 1.
UcRebar MakeBar(int shape, const UcBarSize& size, int count, std::initializer_list<int> values)
{
    UcRebar bar;
    bar.shapeCode = shape;
    bar.barSize = size;
    bar.count = count;
    int n = 1;
    for (const int value : values)
        bar.SetSegment(n++, value);
    return bar;
}

// `extraValue` carries the splice code; bars of one shape but with different splices must stay
// separate entries.
int GetSpliceEnds(const UcRebar& bar)
{
    return static_cast<int>(bar.extraValue);
}

} // namespace

// The clear width inside the cover on the smaller side: 600 by 400 with 40 mm cover gives 320.
double RbColumn::GetTieCoreWidth() const
{
    if (!ownType)
        return 0;
    const UcPoint size = GetSectionSize(*ownType);
    return std::min(size.x, size.y) - 2.0 * GetColumnCover();
}

// Builds a bar of count 1 for each link that `take` accepts, lets `shape` fill it in, then adds it
// to an equal entry in `out` or appends it. Entries already in `out` take part in the comparison.
void RbColumn::AddLinkEntries(UcRebarArray& out, const std::function<bool(const ColumnBarLink&)>& take,
                              const std::function<void(const ColumnBarLink&, UcRebar&)>& shape,
                              bool withSide) const
{
    const auto add = [&](const ColumnBarLinkArray& links) {
        for (const ColumnBarLink& link : links) {
            if (!take(link))
                continue;
            UcRebar bar;
            bar.barSize = link.bar;
            bar.count = 1;
            bar.extraValue = link.barSpliceCode;
            // Must run before the search: `shape` sets the lengths compared there and may replace
            // the size and splice code too.
            shape(link, bar);
            const auto same = std::ranges::find_if(out, [&](const UcRebar& listed) {
                return listed.IsSameBar(bar, SameBarMode::GradeAndDiameter) &&
                       GetSpliceEnds(listed) == GetSpliceEnds(bar);
            });
            if (same != out.end())
                same->count += 1;
            else
                out.push_back(std::move(bar));
        }
    };
    add(mainLinks);
    if (withSide)
        add(sideLinks);
}

// Adds the standards' end leg to a bar that starts without a splice. It reads the segments already
// set and clears them before looking at the shape, so call it last and only for kLBar or
// kStraight.
void RbColumn::ApplyBottomBend(UcRebar& bar, const ColumnBarLink& link) const
{
    if (link.barSpliceCode != 0 || !endBend)
        return;
    const StdSettingsDB& settings = GetStandards();
    const int leg = settings.GetVerticalEndBendLength(link.bar.diameter);
    const int angle = settings.GetVerticalEndBendOffset(link.bar.diameter);
    if (leg <= 0)
        return;
    // Kept before the clearing, since the leg changes the numbering: an L-bar of 300 and 2000 with
    // a leg of 100 becomes 100, 2000, 300, or 300, 2000, 100 when the leg has an angle.
    const int first = bar.GetSegment(1);
    const int second = bar.GetSegment(2);
    bar.segments.RemoveAll();
    if (bar.shapeCode == Shape::kLBar) {
        if (angle < 1) {
            bar.shapeCode = Shape::kLBarWithLeg;
            bar.SetSegment(1, leg), bar.SetSegment(2, second), bar.SetSegment(3, first);
        } else {
            bar.shapeCode = Shape::kLBarWithAngle;
            bar.SetSegment(1, first), bar.SetSegment(2, second), bar.SetSegment(3, leg);
            bar.SetAngle(1, angle);
        }
    } else if (bar.shapeCode == Shape::kStraight) {
        bar.shapeCode = angle < 1 ? Shape::kStraightWithLeg : Shape::kStraightWithAngle;
        bar.SetSegment(1, leg), bar.SetSegment(2, first);
        if (angle >= 1)
            bar.SetAngle(1, angle);
    }
}

// Replaces `out` with the entries of one part. Parts that do not apply to the floor kind leave it
// empty, and the result is then false.
bool RbColumn::GetPartBars(int part, UcRebarArray& out) const
{
    out.RemoveAll();
    if (!ownType)
        return false;
    const int kind = GetFloorKind();
    const int depth = std::max(slabThickness, beamDepth);
    // Kind None is not among the kinds asked for below, so entries that stand for an upper bar
    // alone yield no bar of the own column.
    const auto ofKind = [](BarLinkKind wanted) {
        return [wanted](const ColumnBarLink& link) { return link.GetKind() == wanted; };
    };
    const bool dowelFloor = kind == static_cast<int>(ColumnFloorKind::Dowel);
    switch (part) {
    case ColumnPartCode::kMainHoops:
    case ColumnPartCode::kFootingHoops:
        AddMainHoops(part, out);
        break;
    case ColumnPartCode::kTopDowels:
        // An upper splice length of 0 means the bars run from footing to top in one piece;
        // AddTopStoreyBars lists those.
        if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop) && upperSpliceLength > 0)
            AddLinkEntries(
                out, ofKind(BarLinkKind::Straight),
                [&](const ColumnBarLink& link, UcRebar& bar) {
                    bar.shapeCode = Shape::kLBar;
                    const int lap = spliceCode == SpliceCode::kLapped ? upperSpliceLength : 0;
                    bar.SetSegment(1, dowelHookLength);
                    // Reaches from the bottom cover to the joint above the footing: a depth of
                    // 800, a start of 600 and a cover of 80 give 1320, plus the lap when lapped.
                    bar.SetSegment(2, link.bottomStart + footingDepth + lap - bottomCover);
                    bar.extraValue = link.barSpliceCode != 0 ? SpliceCode::kDowelCoupler : 0;
                },
                true);
        break;
    case ColumnPartCode::kCranked:
    case ColumnPartCode::kCrankedRight:
        // On a dowel floor this part code lists the dowels instead of cranked bars.
        if (dowelFloor)
            AddLinkEntries(
                out, ofKind(BarLinkKind::Straight),
                [&](const ColumnBarLink& link, UcRebar& bar) {
                    bar.shapeCode = Shape::kLBar;
                    bar.SetSegment(1, link.hookLength);
                    bar.SetSegment(2, link.topEnd + footingDepth - link.bottomStart);
                    ApplyBottomBend(bar, link);
                },
                true);
        else
            AddLinkEntries(
                out, ofKind(BarLinkKind::Cranked),
                [&](const ColumnBarLink& link, UcRebar& bar) {
                    bar.shapeCode = Shape::kCranked;
                    // Three pieces: straight up to the underside of the floor, slanted through its
                    // depth, then straight into the storey above. A depth of 600 with an offset of
                    // 50 gives a slant of 602.
                    bar.SetSegment(1, storeyHeight - link.bottomStart - depth);
                    bar.SetSegment(2, static_cast<int>(std::lround(std::hypot(depth, link.offset))));
                    bar.SetSegment(3, link.topEnd);
                    bar.SetHValue(1, link.offset);
                },
                true);
        break;
    case ColumnPartCode::kStraight:
    case ColumnPartCode::kStraightRight: {
        const auto straightOrLess = [](const ColumnBarLink& link) { return link.linkKind <= 0; };
        const bool any =
            std::ranges::any_of(mainLinks, straightOrLess) || std::ranges::any_of(sideLinks, straightOrLess);
        if (kind == static_cast<int>(ColumnFloorKind::Ordinary) && any)
            AddLinkEntries(
                out, ofKind(BarLinkKind::Straight),
                [&](const ColumnBarLink& link, UcRebar& bar) {
                    bar.shapeCode = Shape::kStraight;
                    // Equal staggers at both ends cancel: a `topEnd` of 1200 and a start of 600 in
                    // a storey of 3000 give 3600, and so do 1800 and 1200.
                    bar.SetSegment(1, link.topEnd + storeyHeight - link.bottomStart);
                    ApplyBottomBend(bar, link);
                },
                true);
        break;
    }
    case ColumnPartCode::kHooked:
    case ColumnPartCode::kHookedRight:
        AddLinkEntries(
            out, ofKind(BarLinkKind::Hooked),
            [&](const ColumnBarLink& link, UcRebar& bar) {
                bar.shapeCode = Shape::kLBar;
                // Only a negative `topEnd` counts, so the bar cannot pass the storey's top: 3000
                // with a `topEnd` of -40 and a start of 0 gives 2960.
                bar.SetSegment(1, storeyHeight + std::min(link.topEnd, 0) - link.bottomStart);
                bar.SetSegment(2, link.hookLength);
            },
            true);
        break;
    case ColumnPartCode::kUpperDowels:
        // Side links are left out, because only main links are flagged for upper dowels.
        AddLinkEntries(
            out, [](const ColumnBarLink& link) { return link.upperUnmatched == 1; },
            [&](const ColumnBarLink& link, UcRebar& bar) {
                // The link describes the own bar, so its size and splice code give way to the
                // dowel's.
                bar.barSize = ownType->mainBar;
                bar.shapeCode = Shape::kStraight;
                bar.SetSegment(1, link.dowelUpperLength + link.dowelLowerLength);
                bar.extraValue = link.dowelSpliceKind;
            },
            false);
        break;
    case ColumnPartCode::kTopStorey:
        if (IsTopFloorKind(kind))
            AddTopStoreyBars(out);
        break;
    case ColumnPartCode::kTopTies:
        // One tie for each main bar, counted from the type and not from the links.
        if (IsTopFloorKind(kind))
            out.push_back(MakeBar(Shape::kLBar, ownType->mainBar, ownType->GetTotalBarCount(),
                                  {endTieLength, mainHookLength}));
        break;
    case ColumnPartCode::kMiddleDowels:
        if (kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle))
            AddLinkEntries(
                out, ofKind(BarLinkKind::Straight),
                [&](const ColumnBarLink& link, UcRebar& bar) {
                    bar.shapeCode = Shape::kLBar;
                    bar.SetSegment(1, link.hookLength);
                    // Footing and storey in one bar: 800 and 3000 with a `topEnd` of 1200 and a
                    // start of 80 give 4920.
                    bar.SetSegment(2, link.topEnd + footingDepth + storeyHeight - link.bottomStart);
                    ApplyBottomBend(bar, link);
                },
                true);
        break;
    case ColumnPartCode::kAnchored:
        AddLinkEntries(
            out, ofKind(BarLinkKind::Anchored),
            [&](const ColumnBarLink& link, UcRebar& bar) {
                bar.shapeCode = Shape::kStraight;
                bar.SetSegment(1, link.topEnd + storeyHeight - link.bottomStart);
            },
            true);
        break;
    case ColumnPartCode::kUBarCaps:
        if (ownType->IsBox()) {
            const int cover = GetColumnCover();
            const int alongX = ownType->GetBarCount(kColumnSideX);
            const int alongY = ownType->GetBarCount(kColumnSideY);
            const bool square = ownType->sizeX == ownType->sizeY;
            // Caps of two sides share one shape only when the section is square as well.
            if (alongX == alongY && square) {
                // Four bars along each side give one entry of eight; a 500 section with 40 mm
                // cover has a middle piece of 420.
                out.push_back(MakeBar(Shape::kUBar, ownType->mainBar, alongX + alongY,
                                      {endTieLength, ownType->sizeX - 2 * cover, endTieLength}));
            } else {
                out.push_back(MakeBar(Shape::kUBar, ownType->mainBar, alongX,
                                      {endTieLength, ownType->sizeX - 2 * cover, endTieLength}));
                out.push_back(MakeBar(Shape::kUBar, ownType->mainBar, alongY,
                                      {endTieLength, ownType->sizeY - 2 * cover, endTieLength}));
            }
        }
        break;
    case ColumnPartCode::kSupportBars:
        if (supportBarCount >= 1) {
            if (supportBarLength2 != 0)
                out.push_back(MakeBar(Shape::kLBar, supportBar, supportBarCount,
                                      {supportBarLength1, supportBarLength2}));
            else
                out.push_back(MakeBar(Shape::kStraight, supportBar, supportBarCount, {supportBarLength1}));
        }
        break;
    default:
        break;
    }
    FinishBars(out);
    return !out.IsEmpty() && out[0].count > 0;
}

// Lists the vertical bars of a top storey, main bars first, then side bars with a hook length of
// their own.
void RbColumn::AddTopStoreyBars(UcRebarArray& out) const
{
    const StdSettingsDB& settings = GetStandards();
    const int sideDiameter = ownType->HasSurfaceBars() || ownType->wallSide != kNoWallSide
                                 ? GetSideBarSize(false).diameter
                                 : kSideDiameterFallback;
    (void)kSideGradeFallback;
    const int sideHook = settings.GetMainBarHookLength(sideDiameter);
    // Returns the shape step for one group of bars: `h` is the hook at the top, `g` the one at the
    // bottom.
    const auto shape = [&](bool side) {
        const int h = side ? sideHook : mainHookLength;
        const int g = side ? sideHook : dowelHookLength;
        return [this, h, g](const ColumnBarLink& link, UcRebar& bar) {
            // With a splice above the footing the bar starts at `bottomStart`; with a length of 0
            // it starts down at the footing's bottom cover.
            if (upperSpliceLength > 0) {
                if (topTieMethod != 0 || mainHookLength < 1) {
                    bar.shapeCode = Shape::kStraight;
                    bar.SetSegment(1, storeyHeight - topClearance - link.bottomStart);
                } else {
                    bar.shapeCode = Shape::kLBar;
                    bar.SetSegment(1, link.topEnd + storeyHeight - link.bottomStart);
                    bar.SetSegment(2, link.hookLength);
                }
                return;
            }
            // A footing of 800 and a storey of 3000, less a bottom cover of 80 and a top clearance
            // of 40, give 3680.
            const int length = footingDepth + storeyHeight - bottomCover - topClearance;
            if (h > 0 && g > 0) {
                bar.shapeCode = Shape::kOpenHoop;
                bar.SetSegment(1, g), bar.SetSegment(2, length), bar.SetSegment(3, h);
            } else if (h > 0 || g > 0) {
                bar.shapeCode = Shape::kLBar;
                bar.SetSegment(1, length), bar.SetSegment(2, std::max(g, h));
            } else {
                bar.shapeCode = Shape::kStraight;
                bar.SetSegment(1, length);
            }
        };
    };
    const auto straight = [](const ColumnBarLink& link) { return link.GetKind() == BarLinkKind::Straight; };
    UcRebarArray own;
    AddLinkEntries(own, straight, shape(false), false);
    for (UcRebar& bar : own)
        out.push_back(std::move(bar));
    // AddLinkEntries always takes the main links, so a copy without them is used to list the side
    // bars alone.
    RbColumn sideOnly = *this;
    sideOnly.mainLinks.RemoveAll();
    UcRebarArray side;
    sideOnly.AddLinkEntries(side, straight, shape(true), true);
    for (UcRebar& bar : side)
        out.push_back(std::move(bar));
}

void RbColumn::AddMainHoops(int part, UcRebarArray& out) const
{
    UcArrayTemplate<const SectionBarItem*> items;
    for (const SectionBarItem& item : ownType->barItems) {
        if (item.letter == bar_letter::kMain)
            items.push_back(&item);
    }
    // A spiral is the only entry: when it cannot be built, nothing is listed.
    if (!items.IsEmpty() && items[0]->IsShape4405Or4406()) {
        UcRebar spiral;
        if (BuildSpiralHoopBar(spiral))
            out.push_back(std::move(spiral));
        return;
    }
    // Cap items go behind the main ones, so item 0 is a cap only when the polygon has no main
    // hoop.
    if (ownType->IsPolygon()) {
        for (const SectionBarItem& item : ownType->barItems) {
            if (item.letter == bar_letter::kCap)
                items.push_back(&item);
        }
    }
    if (items.IsEmpty())
        return;
    std::array<int, 4> zones{};
    // CountHoops is not called for footing hoops, so `zones` stays at zero for them.
    const int count = part == ColumnPartCode::kFootingHoops ? footingHoopCount + supportHoopCount
                                                            : CountHoops(&zones, false);
    if (count == 0)
        return;
    const auto entry = [&](const SectionBarItem& item, int hoops, int spacing) {
        UcRebar bar;
        // Copies only the geometry part of the item; shape, size, count and spacing are set below.
        static_cast<UcBarGeo&>(bar) = item;
        // A length the schedule derived is stored negative; the bar list takes its size.
        UcBarGeo::MakeAbsolute(bar.segments);
        bar.shapeCode = item.shapeCode;
        bar.barSize = ownType->hoopBar;
        bar.count = hoops;
        bar.spacing = spacing;
        return bar;
    };
    // A seismic column's hoops go by the end spacing: they stand at it in the end zones, or over the whole
    // storey when it is too short for zones. Other columns' stand at the spacing of the storey.
    const bool endSpacing = part != ColumnPartCode::kFootingHoops && seismic && ownType->hoopEndSpacing > 0;
    const int spacing = endSpacing ? ownType->hoopEndSpacing : ownType->hoopSpacing;
    if (part == ColumnPartCode::kMainHoops && items.GetCount() >= 2 && !ownType->IsPolygon()) {
        // With 20 hoops in all and 8 in the middle zone, item 0 gets 8 and item 1 gets 12.
        if (items.GetCount() == 2 && zones[1] > 0) {
            // The middle zone's own hoop, and the end zones' hoop at their spacing.
            out.push_back(entry(*items[0], zones[1], ownType->hoopSpacing));
            out.push_back(entry(*items[1], count - zones[1], ownType->hoopEndSpacing));
        } else if (items.GetCount() == 2) {
            out.push_back(entry(*items[1], count, spacing));
        } else {
            out.push_back(entry(*items[0], count, spacing));
        }
        return;
    }
    out.push_back(entry(*items[0], count, spacing));
    // Reached only by polygons, whose second item is listed as often as the first but at the
    // storey's spacing.
    if (part == ColumnPartCode::kMainHoops && items.GetCount() >= 2)
        out.push_back(entry(*items[1], count, ownType->hoopSpacing));
}

// Names the bars, fills in unset tie lengths, splits twin U-bars and joins equal entries. The
// joining has to come last because a split can produce equal bars.
void RbColumn::FinishBars(UcRebarArray& out) const
{
    const StdSettingsDB& settings = GetStandards();
    const int fck = GetFirstMember() ? GetFirstMember()->GetFck() : kFckWithoutMembers;
    // Runs backwards so that inserting behind `i` neither shifts the entries still to come nor
    // brings the new one into the loop.
    for (int i = out.GetCount() - 1; i >= 0; --i) {
        UcRebar& bar = out[i];
        NameBar(bar);
        settings.CheckBarGrade(bar.barSize, MemberKind::Column, GetOwnFloor(), false);
        // The unset length is a marker for the standards' value; a tie with a given length keeps
        // it.
        if (bar.shapeCode == Shape::kLappedTie && bar.GetSegment(2) == kUnsetLength)
            bar.SetSegment(2, settings.GetBarLapLength(MemberKind::Column, bar.barSize, fck));
        if (bar.shapeCode == Shape::kHookedTie && bar.GetSegment(2) == kUnsetLength)
            bar.SetSegment(2, settings.GetTieHookLength(bar.barSize.diameter, kTieHookAngle));
        if (bar.shapeCode == Shape::kTwinU) {
            UcRebar first = bar;
            first.shapeCode = Shape::kUBar;
            first.TruncateSegments(2);
            UcRebar second = first;
            // Segments 300, 400, 250 become one U of 300, 400 and another of 250, 400; a third
            // segment of 0 makes both alike.
            if (bar.GetSegment(3) != 0)
                second.SetSegment(1, bar.GetSegment(3));
            // `bar` refers to `out[i]`, so the original twin is gone from here on and must not be
            // read through it.
            out[i] = first;
            out.InsertAt(i + 1, second);
        }
    }
    // Starts over after a merge because the removal shifts the indices. A merge shortens the list
    // by one, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < out.GetCount() && !merged; ++i) {
            for (int j = i + 1; j < out.GetCount(); ++j) {
                // Compares by SameBarMode::Diameter where AddLinkEntries uses GradeAndDiameter, so
                // entries kept apart there can be joined here; different splice codes still
                // separate them.
                if (out[i].IsSameBar(out[j], SameBarMode::Diameter) &&
                    GetSpliceEnds(out[i]) == GetSpliceEnds(out[j])) {
                    out[i].count += out[j].count;
                    out.RemoveAt(j);
                    merged = true;
                    break;
                }
            }
        }
    }
}

} // namespace kestrane
