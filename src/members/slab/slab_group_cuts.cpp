/*
 * Works out where the bars of a region group are cut or split, and fills a shop item for one strip
 * of the group. GetCutPoints lays one bar through the group and returns the points that divide it,
 * while GetSplitDistances and CrossesCutoff relate a strip to the regions' cut-off rectangles.
 * InitGroupBarItem looks up the slab type's layer for the item's role and position and writes its
 * bar, spacing and inset lines. The code counts on the regions being stored in order along the
 * bars, with the first and last at the ends.
 */
#include "members/slab/slab_region_group.h"

#include "geometry/angles.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/slab/slab_type_lookup.h"
#include "settings/option_keys.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

namespace kestrane {

namespace {

constexpr double kInsideShift = 10;
constexpr double kPolygonTolerance = 0.1;
constexpr double kTouchTolerance = 1;
constexpr double kCutoffTolerance = 5;
/// Where one eighth of the short span is asked for instead of a share.
constexpr double kEighthOfShortSpan = -0.25;
/// How far before the first split point the start is tested for lying in a cut-off rectangle.
constexpr double kStartProbe = 3;
constexpr double kRoundOffset = 0.05;
constexpr int kFirstDeckRole = 10;
constexpr int kLastDeckRole = 19;
constexpr int kFirstLongDeckRole = 14;
constexpr int kDeckEntries = 4;
constexpr int kDefaultDiameter = 13;
constexpr int kDefaultSpacing = 200;
constexpr int kLastLayer = 6;

bool IsDeckRole(int role)
{
    return role >= kFirstDeckRole && role <= kLastDeckRole;
}

bool BothEndsIn(const UcCurve& line, PointSpan polygon)
{
    return TestPointInPolygon(line.start, polygon, kPolygonTolerance) != PointLocation::Outside &&
           TestPointInPolygon(line.end, polygon, kPolygonTolerance) != PointLocation::Outside;
}

bool OneEndIn(const UcCurve& line, PointSpan polygon)
{
    return TestPointInPolygon(line.start, polygon, kPolygonTolerance) != PointLocation::Outside ||
           TestPointInPolygon(line.end, polygon, kPolygonTolerance) != PointLocation::Outside;
}

/// Moves a line sideways onto another, keeping its ends abreast of where they were.
void MoveOnto(UcCurve& line, const UcCurve& onto)
{
    line = UcCurve(ProjectPointOnLine(line.start, onto.start, onto.end), ProjectPointOnLine(line.end, onto.start, onto.end));
}

/// The point of `points` nearest to `p`.
UcPoint Nearest(PointList points, const UcPoint& p)
{
    // The list is a copy, so the caller's order survives. It must not be empty.
    SortPointsByDistance(points, p);
    return points.GetFirst();
}

} // namespace

// Returns the number of points in out: the bar's two ends with the cut points between them,
// ordered from the start. That makes at least 2, or 0 for an empty group.
int CSlabRegionGroup::GetCutPoints(PointSpan polygon, double extent, int addition, PointList& out,
                                   bool alongMain) const
{
    out.RemoveAll();
    if (IsEmpty())
        return 0;
    UcCurve d;
    UcCurve c;
    // d and c begin as the first region's outer edges and are pushed outwards by the further
    // regions: d when a region's edge ends to its right, c when it ends to its left. Their ends
    // first move level with that region, so the lines grow with the group.
    GetFirst()->GetOuterEdgeLines(barAngle, d, c);
    for (int i = 1; i < GetCount(); ++i) {
        UcCurve first;
        UcCurve second;
        (*this)[i]->GetOuterEdgeLines(barAngle, first, second);
        d.end = ProjectPointOnLine(first.end, d.start, d.end);
        if (GetPointSide(d.start, d.end, first.end) == LineSide::Right)
            MoveOnto(d, first);
        c.end = ProjectPointOnLine(second.end, c.start, c.end);
        if (GetPointSide(c.start, c.end, second.end) == LineSide::Left)
            MoveOnto(c, second);
    }
    d.Offset(-kInsideShift);
    c.Offset(kInsideShift);

    PointList all;
    for (const CSlabRegion* region : *this) {
        for (const UcPoint& p : region->GetOutlinePoints())
            all.push_back(p);
    }
    const Extents box = kestrane::GetExtents(all);
    const double diagonal = GetDistance(box.min, box.max);
    const UcPoint centre = (box.min + box.max) * 0.5;

    UcCurve bar;
    // The line that fits the polygon best wins, d before c: both ends in it, then one end, then a
    // mere crossing. If both only cross, the bar runs midway between them; if neither does, c is
    // taken.
    if (BothEndsIn(d, polygon))
        bar = d;
    else if (BothEndsIn(c, polygon))
        bar = c;
    else if (OneEndIn(d, polygon))
        bar = d;
    else if (!OneEndIn(c, polygon)) {
        const bool dCrosses = DoesSegmentCrossPolyline(d.start, d.end, polygon, kPolygonTolerance);
        const bool cCrosses = DoesSegmentCrossPolyline(c.start, c.end, polygon, kPolygonTolerance);
        if (dCrosses && cCrosses)
            bar = UcCurve((d.start + c.start) * 0.5, (d.end + c.end) * 0.5);
        else
            bar = dCrosses ? d : c;
    } else {
        bar = c;
    }
    UcPoint l = bar.start;
    UcPoint m = bar.end;
    // This line runs through the middle of the group and past its outlines at both ends. The bar
    // may lie only 10 inside an edge, where an outline shrunk by several hundred would miss it, so
    // the shrunk outlines are met on the middle line and the hits projected onto the bar.
    const UcPoint u = GetPolarPoint(centre, barAngle + kPi, diagonal);
    const UcPoint v = GetPolarPoint(centre, barAngle, diagonal);

    PointList cuts;
    for (int i = 0; i < GetCount(); ++i) {
        const CSlabRegion& region = *(*this)[i];
        if (!region.TouchesSegment(bar.start, bar.end, kTouchTolerance))
            continue;
        const PointList crossings =
            GetPolylineIntersections(bar.start, bar.end, region.GetOutlinePoints(), kTouchTolerance);
        if (i == 0 && !crossings.IsEmpty())
            l = Nearest(crossings, l);
        if (i == GetCount() - 1 && !crossings.IsEmpty())
            m = Nearest(crossings, m);
        double reach = extent;
        // The special value is tested first, as it is also below 1. With a short span of 4000 it
        // gives 500; a share of 0.25 of a 6000 span gives 1500; an extent of 600 is taken as a
        // length.
        if (extent == kEighthOfShortSpan)
            reach = region.GetSpanLine(false).GetLength() / 8;
        else if (extent < 1)
            reach = extent * region.GetSpanLine(alongMain).GetLength();
        // The bar reaches that far into the region; a negative addition takes it outside.
        const PointList reached = region.GetOffsetOutline(-(addition + reach));
        for (UcPoint p : GetPolylineIntersections(u, v, reached, kTouchTolerance)) {
            p = ProjectPointOnLine(p, bar.start, bar.end);
            p.z = centre.z;
            cuts.push_back(p);
        }
    }
    SortDistinctPoints(cuts, l, kTouchTolerance);
    out.push_back(l);
    for (const UcPoint& p : cuts)
        out.push_back(p);
    out.push_back(m);
    return out.GetCount();
}

// Fills out with the distances from the start of the strip's first line to its splits, nearest
// first, and returns their count, 0 when there are none. Without signedStart a split at the start
// appears twice; with it, the first distance is negated if the line lies in a cut-off rectangle
// just before that split. A split at the far end is doubled in both modes.
int CSlabRegionGroup::GetSplitDistances(const UcDblLine& strip, UcArrayTemplate<double>& out,
                                        bool signedStart) const
{
    out.RemoveAll();
    const UcPoint& r = strip.first.start;
    const UcPoint& s = strip.first.end;
    const double width = strip.GetWidth(true);
    PointList splits;
    const auto addOnce = [&](const UcPoint& p) {
        if (!FindPointInList(splits, p, kTouchTolerance))
            splits.push_back(p);
    };
    for (const CSlabRegion* region : *this) {
        if (!region->HasCutoffRect())
            continue;
        const PointList cutoff = region->GetCutoffOutline();
        if (DoesSegmentCrossPolyline(r, s, cutoff, kTouchTolerance)) {
            const Extents box = kestrane::GetExtents(cutoff);
            // Lengthening by the rectangle's diagonal also catches borders close to the line's
            // ends; the band test then filters the hits.
            const LineSegment longer = ExtendSegment(r, s, GetDistance(box.min, box.max));
            for (const UcPoint& p : GetPolylineIntersections(longer.start, longer.end, cutoff, kTouchTolerance)) {
                if (strip.first.IsPointInBand(p, kTouchTolerance))
                    addOnce(p);
            }
            for (const UcPoint& end : {r, s}) {
                if (TestPointInPolygon(end, cutoff, kTouchTolerance) != PointLocation::Outside)
                    addOnce(end);
            }
        } else if (region->TouchesSegment(r, s, kTouchTolerance)) {
            const PointList outline = region->GetOutlinePoints();
            PointList chord = GetPolylineIntersections(r, s, outline, kTouchTolerance);
            for (const UcPoint& end : {r, s}) {
                if (TestPointInPolygon(end, outline, kTouchTolerance) != PointLocation::Outside)
                    chord.push_back(end);
            }
            SortDistinctPoints(chord, r, kTouchTolerance);
            // A line that does not cross the rectangle can still be split by it, if its run
            // through the region meets the rectangle once stretched by a quarter of the strip's
            // width, 500 for a width of 2000. The run needs exactly two ends and more than that
            // length.
            if (chord.GetCount() != 2 || GetDistance(chord[0], chord[1]) <= width / 4)
                continue;
            const LineSegment longer = ExtendSegment(chord[0], chord[1], width / 4);
            PointList crossings = GetPolylineIntersections(longer.start, longer.end, cutoff, kTouchTolerance);
            if (!crossings.IsEmpty())
                addOnce(crossings.GetFirst());
        }
    }
    SortDistinctPoints(splits, r, kTouchTolerance);
    for (const UcPoint& p : splits)
        out.push_back(GetDistance(r, p));
    if (out.IsEmpty())
        return 0;
    const bool startsAtR = out.GetFirst() <= kTouchTolerance;
    if (signedStart) {
        // The probe distance of 3 exceeds the touch tolerance of 1, so a probe that has left the
        // rectangle squarely does not pass for inside.
        const UcPoint probe = GetPolarPoint(splits.GetFirst(), GetAngle(s, r), kStartProbe);
        const bool inCutoff = std::ranges::any_of(*this, [&](const CSlabRegion* region) {
            return region->IsPointInCutoff(probe, kTouchTolerance) != 0;
        });
        if (inCutoff)
            out[0] = -out[0];
    } else if (startsAtR) {
        out.InsertAt(0, out.GetFirst());
    }
    // On a strip of 6000, a rectangle from 4500 to the end gives 4500, 6000, 6000. One from the
    // start to 1500 gives 0, 0, 1500 without signedStart.
    if (GetDistance(splits.GetLast(), s) <= kTouchTolerance)
        out.push_back(out.GetLast());
    return out.GetCount();
}

bool CSlabRegionGroup::CrossesCutoff(const UcDblLine& strip) const
{
    // A strip is judged along its middle: the side band next to a cut-off rectangle has its first face on
    // the rectangle's side, and would pass for the middle band, whose bars it would then repeat.
    const bool banded = !strip.first.IsPolyline() && GetDistance(strip.second.start, strip.second.end) > 0;
    const UcPoint r = banded ? GetMidPoint(strip.first.start, strip.second.start) : strip.first.start;
    const UcPoint s = banded ? GetMidPoint(strip.first.end, strip.second.end) : strip.first.end;
    for (int i = 0; i < GetCount(); ++i) {
        const CSlabRegion& region = *(*this)[i];
        if (!region.HasCutoffRect())
            continue;
        UcPoint a;
        UcPoint b;
        // The middle of the line's run through the region decides here. A rectangle that covers
        // just an end of the line is caught by the tests below, the start in the first region and
        // the end in the last.
        if (region.ClipLine(r, s, a, b, kCutoffTolerance) && region.IsPointInCutoff((a + b) * 0.5, kCutoffTolerance))
            return true;
        const auto holds = [&](const UcPoint& p) {
            return region.ContainsPoint(p, kCutoffTolerance) && region.IsPointInCutoff(p, kCutoffTolerance);
        };
        if ((i == 0 && holds(r)) || (i == GetCount() - 1 && holds(s)))
            return true;
    }
    return false;
}

// Gives 0 for a layer outside 0 to 6, for a missing second diameter and for one equal to the
// first, so a positive result means two different sizes.
int GetSlabLayerAltDiameter(const MbSlabType& type, SlabSpan span, int layer)
{
    if (layer < 0 || layer > kLastLayer)
        return 0;
    const SlabLayer& entry = type.GetLayers(span)[static_cast<std::size_t>(layer)];
    return entry.secondDiameter > 0 && entry.secondDiameter != entry.bar.diameter ? entry.secondDiameter : 0;
}

// Returns 0 when no layer applies, 1 for bars of one diameter, and otherwise the alternate
// diameter. The defaults are written before the first exit, so after a 0 the item holds diameter
// 13 at 200 instead of values from an earlier strip.
int InitGroupBarItem(const CSlabRegionGroup& group, RbShopInfo& context, const UcDblLine& strip, int position)
{
    const int role = context.drawKind;
    const bool deck = IsDeckRole(role);
    if (deck)
        context.face = static_cast<int>(role % 2 ? ShopFace::Bottom : ShopFace::Top);
    context.orderLength = RbShopInfo::kDefaultOrderLength;
    context.name.clear();
    context.endState = 0;
    context.parityDirections = 1;
    context.barSize = {kGradeSD400, kDefaultDiameter};
    context.spacing = kDefaultSpacing;
    context.startLength = 0;
    context.endLength = 0;
    context.optionB = 0;
    context.firstBarOn = 1;
    context.lastBarOn = 1;
    context.barLines = strip;
    context.setMode = static_cast<int>(ShopSetMode::Single);
    // Only the address is kept, so the group must outlive the use of this item.
    context.currentGroup = &group;
    context.labelOffset = 0;
    context.stripParams = RbShopInfo::RegionStripParams(context.spacing);

    const MbSlabType* type = FindSlabTypeOnFloor(group.GetName());
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    if (!type || !letters)
        return 0;
    const bool longSpan = deck ? role >= kFirstLongDeckRole : role % 2 != 0;
    const SlabSpan span = longSpan ? SlabSpan::Long : SlabSpan::Short;
    const bool top = context.IsTopFace();
    const bool standard = group.HasStandardBars(longSpan ? 1 : 0, top ? 1 : 0);
    int entry = -1;
    if (deck) {
        // Roles 10 to 13 take entries 0 to 3 of the short span, 14 to 17 those of the long span;
        // 18 and 19 have no entry.
        const int index = role - (longSpan ? kFirstLongDeckRole : kFirstDeckRole);
        if (index >= kDeckEntries)
            return 0;
        entry = index;
    } else {
        entry = type->FindLayer(*letters, span, position == 1 && !standard ? 1 : 0, top ? 1 : 0, role).value_or(-1);
    }
    if (entry < 0)
        return 0;
    const SlabLayer& layer = type->GetLayers(span)[static_cast<std::size_t>(entry)];
    if (layer.bar.grade < 0 || layer.bar.diameter <= 0 || layer.spacing <= 0)
        return 0;
    context.barSize = layer.bar;
    context.spacing = layer.spacing;
    const StdSettingsDB* settings = GetSlabSettings();
    if (settings)
        context.orderLength = settings->GetOrderLength(layer.bar.diameter);
    const int alternate = GetSlabLayerAltDiameter(*type, span, entry);
    // Two sizes take turns, so bars of one size stand twice as far apart: 200 becomes 400. This
    // has to precede stripParams, half and whole, which follow the doubled spacing.
    if (alternate > 0)
        context.spacing *= 2;
    context.stripParams = RbShopInfo::RegionStripParams(context.spacing);
    const double half = context.spacing / 2.0;
    const double first = context.firstBarDistance == 0 || context.firstBarDistance == kHalfSpacing
                             ? half
                             : context.firstBarDistance;
    if (!deck && !standard) {
        // The outermost bars keep their distance from the strip's sides.
        double firstFace = 0;
        double secondFace = 0;
        const double whole = context.spacing;
        // With spacing 200 and a first distance of 50, position 0 is inset by 100 and 50 with
        // middleSpread, by 200 and 50 without. Position 1 gets 100 or 0 on each face, so its inset
        // and the first one of position 0 add up to one spacing either way. Position 2 mirrors
        // position 0.
        if (context.middleSpread) {
            firstFace = position == 0 ? half : position == 1 ? half : position == 2 ? first : 0;
            secondFace = position == 0 ? first : position == 1 ? half : position == 2 ? half : 0;
        } else {
            firstFace = position == 0 ? whole : position == 2 ? first : 0;
            secondFace = position == 0 ? first : position == 2 ? whole : 0;
        }
        context.barLines.OffsetFaces(-RoundToInt(firstFace, kRoundOffset), -RoundToInt(secondFace, kRoundOffset));
    }
    // This follows the copy of layer.bar into barSize, which would overwrite an assigned grade.
    if (settings)
        settings->AssignSteelGrade(context.barSize, MemberKind::Slab, context.floor);
    return alternate > 0 ? alternate : 1;
}

} // namespace kestrane
