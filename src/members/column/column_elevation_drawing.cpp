// The elevation of a column rebar drawing with its dimensions and tags.

#include "members/column/column_elevation.h"
#include "members/column/column_standards.h"
#include "members/column/rb_column.h"

#include "cadlink/ent_make.h"
#include "records/ent_forms.h"
#include "schedule/column_section.h"
#include "schedule/column_type.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kestrane {

namespace {

namespace Item = ColumnElevationItem;

// DrawElevation stores this in the column's marginRatio before it asks for the first outline.
constexpr double kElevationMarginRatio = 0.25;
constexpr int kSpecialColour = 6;
constexpr int kDowelColour = 8;
// The three tag modes differ in use: this one tags bars along a label line and chained tags, the
// next one hoops whose text stands off the hoop, and the last one texts at the end of a leader, as
// in the hoop list.
constexpr int kSingleTagMode = 6;
constexpr int kHoopTagMode = 4;
constexpr int kLeaderTagMode = -1;
// Counted in text heights, while the list, storey and dimension values below are multiplied by the
// drawing scale.
constexpr double kChainGap = 5;
constexpr double kZoneCountSize = 0.75;
constexpr double kHoopListWidth = 14;
constexpr double kHoopListHeader = 4;
constexpr double kStoreyExtension = 8;
constexpr double kStoreyOffset = 6;
constexpr double kDimensionOffset = 7;
constexpr double kDowelOffset = 3;
constexpr double kDowelDimOffset = 4;
// Share of the ordinary dimension offset used for the column width: 0.6 of 7 gives 4.2 times the
// scale.
constexpr double kWidthOffsetShare = 0.6;
constexpr double kLeaderReach = 4.5;
// In drawing units, not scaled. It starts the label line far left of the hoops, so that the search
// for the first bar also finds bars that lie outside them.
constexpr double kLabelOverhang = 100;
// Each code is used twice, as the item number of the polyline and as the part code of its bars, so
// the two numberings must agree. The right-face polyline is found by adding `kRightFace` to the
// same code.
constexpr std::array kFaceParts{ColumnPartCode::kCranked,  ColumnPartCode::kStraight, ColumnPartCode::kHooked,
                                ColumnPartCode::kTopStorey, ColumnPartCode::kTopTies,  ColumnPartCode::kMiddleDowels};
// These codes also serve as both item and part, but they have no right-face counterpart and are
// drawn without a gap.
constexpr std::array kInnerParts{ColumnPartCode::kAnchored, ColumnPartCode::kStraightRight,
                                 ColumnPartCode::kCrankedRight, ColumnPartCode::kHookedRight};

bool IsKind(const RbColumn& c, ColumnFloorKind kind)
{
    return c.GetFloorKind() == static_cast<int>(kind);
}

// Callers test the point count of the result: an item that does not apply to this column is
// expected to come back with too few points, not as an error.
PointList GetItem(const RbColumn& c, const UcPoint& base, int item, double gap = 0)
{
    PointList points;
    c.BuildElevationPolyline(base, item, &points, gap);
    return points;
}

PointList DowelItem(const RbColumn& c, const UcPoint& base, int item)
{
    PointList points;
    c.BuildDowelPolyline(base, item, &points);
    return points;
}

// Half the configured ratio at the drawing scale, passed as the gap when the face bars and the
// upper dowels are built.
double GetBarSeparation(const QoEntMake& maker)
{
    return GetDrawingEnvironment().GetRatio(DrawingOption::ColumnDetailRatio) * maker.scale * 0.5;
}

// Ignores lists of fewer than two points, so callers can pass the item of an absent bar without
// testing it first.
void AddOpen(QoEntMake& maker, const PointList& points, int colour = kCurrentColor)
{
    if (points.GetCount() >= 2)
        maker.AddPolyline(points, false, colour);
}

/// Lines between the points of each pair.
void AddPairs(QoEntMake& maker, const PointList& pairs, int colour)
{
    for (int i = 0; i + 1 < pairs.GetCount(); i += 2)
        maker.AddLine(pairs[i], pairs[i + 1], colour);
}

// Takes a box only from items that would be drawn; a single point does not widen it.
void Grow(Extents& box, PointSpan points)
{
    if (points.size() >= 2)
        UpdateExtents(box, points);
}

/// Where a label at `height` first meets the bar, going right from `fromX`; the bar's top without a meeting.
UcPoint GetLabelStart(const PointList& bar, double fromX, double height)
{
    constexpr double kMeetTolerance = 0.1;
    std::optional<double> first;
    for (int i = 1; i < bar.GetCount(); ++i) {
        const UcPoint& p = bar[i - 1];
        const UcPoint& q = bar[i];
        if (height < std::min(p.y, q.y) - kMeetTolerance || height > std::max(p.y, q.y) + kMeetTolerance)
            continue;
        // A nearly level segment gives its left end, which also avoids dividing by a height of
        // about zero. Otherwise x is interpolated: from (0, 0) to (10, 100) a height of 50 gives
        // 10 * 50 / 100 = 5.
        const double x = std::abs(q.y - p.y) < kMeetTolerance ? std::min(p.x, q.x)
                                                               : p.x + (q.x - p.x) * (height - p.y) / (q.y - p.y);
        if (x >= fromX - kMeetTolerance && (!first || x < *first))
            first = x;
    }
    if (first)
        return {*first, height, 0};
    const auto top = std::ranges::max_element(bar, {}, &UcPoint::y);
    return {top->x, top->y, 0};
}

/// The height of the reference hoop, or of the one before it when the reference stands above `y`.
double GetHoopUnder(const PointList& hoops, int reference, double y)
{
    const int pairs = hoops.GetCount() / 2;
    const int at = std::clamp(reference, 0, pairs - 1);
    if (hoops[2 * at].y > y && at > 0)
        return hoops[2 * at - 2].y;
    return hoops[2 * at].y;
}

// Tells whether bars stand between the two faces, by building their items and looking for one that
// can be drawn. The hoop tags use it to move their text off the middle.
bool HasInnerBars(const RbColumn& c, const UcPoint& base)
{
    return std::ranges::any_of(std::array{Item::kAnchoredInside, Item::kStraightInside, Item::kCrankedInside},
                               [&](int item) { return GetItem(c, base, item).GetCount() >= 2; });
}

// The tag is built in a maker of its own, so the scale taken from a positive `tagSize` changes the
// tag and not the drawing. `Place` copies the result over.
UcSRebarTag MakeTag(const RbColumn& c, const QoEntMake& maker, const UcRebar& entry)
{
    UcSRebarTag tag(maker);
    tag.bar = c.PrepareTagBar(entry);
    tag.bar.ShowMemberName(c.showMemberName != 0);
    if (c.tagSize > 0)
        tag.maker.SetScaleFromTextHeight(c.tagSize);
    return tag;
}

/// Draws the tag into `maker`; answers its block reference there.
UcEnt* Place(QoEntMake& maker, UcSRebarTag& tag, UcEnt* built)
{
    if (!built)
        return nullptr;
    const int at = maker.GetCount();
    maker.Append(tag.maker);
    return at < maker.GetCount() ? &maker[maker.GetCount() - 1] : nullptr;
}

/// The hoop lines: magenta in the beam depth, in the middle zone and below the floor.
void DrawHoopLines(RbColumn& c, QoEntMake& maker, const UcPoint& base, const PointList& hoops)
{
    const double y0 = base.y;
    const double l = std::max(c.slabThickness, c.beamDepth);
    const double h = c.storeyHeight;
    // An end zone below 1 is a share of the clear height, otherwise a length. With h 3000, l 600
    // and `endZone` 0.25, z is 600 and the middle zone runs from 600 to 1800 above the base.
    const double z = c.endZone < 1 ? c.endZone * (h - l) : c.endZone;
    const double u = c.ownType ? c.ownType->hoopEndSpacing : 0;
    const bool option26 = GetColumnOption(ColumnOption::ColumnSeismicHoopEndCount) != 0;
    const bool spiral = c.ownType && c.ownType->barItems.HasShape4405MainItem();
    const bool zonesOn = c.seismic != 0;
    const bool beamHoops = c.crossingHoopType != static_cast<int>(CrossingHoopType::None);
    int beamCount = 0;
    for (int i = 0; i + 1 < hoops.GetCount(); i += 2) {
        const double k = hoops[i].y;
        bool middle = y0 + z < k && k < h - l - z + y0;
        // With the option on, a hoop counts as middle only when it is at least one end spacing
        // inside both zone limits, with a tolerance of 1 at the upper one. For limits 600 and 1800
        // and u 100 that is 700 to 1701.
        if (option26)
            middle = u <= k - (y0 + z) && u <= (h - l - z + y0) - k + 1;
        int colour = kCurrentColor;
        // The beam depth is tested before the middle zone, and it colours hoops even when the
        // zones are off or the column is spiral.
        if (k > h + y0 - l && beamHoops) {
            colour = kSpecialColour;
            ++beamCount;
        } else if (!spiral && zonesOn && middle) {
            colour = kSpecialColour;
        }
        // Tested last, so that it overrides the choice above: hoops below the floor take the
        // special colour whatever the zones say.
        if (k < base.y)
            colour = kSpecialColour;
        maker.AddLine(hoops[i], hoops[i + 1], colour);
        // For a spiral, joins the end of the previous hoop to the start of this one in the same
        // colour. The first link runs between the second and third hoops, and hoops in the beam
        // depth are not linked.
        if (spiral && i >= 4 && k < h + y0 - l)
            maker.AddLine(hoops[i - 1], hoops[i], colour);
    }
    if (beamCount > 0 && hoops.GetCount() >= 2)
        c.TagBeamCrossingHoops(maker, hoops[hoops.GetCount() - 2], hoops[hoops.GetCount() - 1]);
}

// Coinciding points are skipped, so a dimension of zero length is not drawn.
void AddDim(QoEntMake& maker, const UcPoint& a, const UcPoint& b, double offset)
{
    if (a != b)
        maker.AddAlignedDim(a, b, offset);
}

// Expects exactly six points in `zones`, which the caller checks. The spans 0 to 2, 2 to 3 and 3
// to 5 cover the chain without a break, and each takes the hoop count of the same index; the
// fourth count is not used.
void DrawZoneDimensions(const RbColumn& c, QoEntMake& maker, const PointList& zones, double offset)
{
    std::array<int, 4> counts{};
    c.CountHoops(&counts, false);
    constexpr std::array<std::pair<int, int>, 3> kSpans{{{0, 2}, {2, 3}, {3, 5}}};
    for (std::size_t i = 0; i < kSpans.size(); ++i) {
        UcEnt* dimension = maker.AddAlignedDim(zones[kSpans[i].first], zones[kSpans[i].second], offset);
        if (!dimension)
            continue;
        // The layer goes to text for the count and back again, because the next span must start on
        // the dimension layer.
        maker.SetLayer(EntClass::DimensionText);
        maker.AddDimTexts(*dimension, QStringLiteral("(%1Ea)").arg(counts[i]), DimTextPlace::Below, 0,
                          kZoneCountSize);
        maker.SetLayer(EntClass::DimensionLine);
    }
}

// Each item is tested for its expected point count before use, so a dimension that does not apply
// drops out by itself. A column of kind Dowel gets its two dimensions and returns before the
// storey chain.
void DrawDimensions(RbColumn& c, QoEntMake& maker, const UcPoint& base)
{
    const double s = maker.scale;
    maker.SetLayer(EntClass::DimensionLine);
    if (IsKind(c, ColumnFloorKind::Dowel)) {
        for (const int item : {Item::Dowel::kDepthDimension2, Item::Dowel::kLapDimension}) {
            const PointList p = DowelItem(c, base, item);
            if (p.GetCount() == 2)
                AddDim(maker, {p[0].x + kDowelOffset * s, p[0].y, 0}, {p[1].x + kDowelOffset * s, p[1].y, 0},
                       kDowelDimOffset * s);
        }
        return;
    }
    const double d = kDimensionOffset * s;
    PointList storey;
    c.BuildElevationPolyline(base, Item::kStoreyDimension, &storey, 0, kStoreyExtension * s);
    if (storey.GetCount() == 2) {
        // With a dowel below the top storey a second dimension continues the same line downward
        // from the first storey point by the footing depth.
        AddDim(maker, storey[0], storey[1], kStoreyOffset * s);
        if (IsKind(c, ColumnFloorKind::DowelAndTop))
            AddDim(maker, {storey[0].x, storey[0].y - c.footingDepth, 0}, storey[0], kStoreyOffset * s);
    }
    if (IsKind(c, ColumnFloorKind::DowelAndMiddle)) {
        const PointList p = DowelItem(c, base, Item::Dowel::kDepthDimension2);
        if (p.GetCount() == 2)
            AddDim(maker, p[0], p[1], d);
    }
    const bool lowerOfPair = c.drawingRole == RbColumn::kLowerOfPair;
    const PointList zones = GetItem(c, base, Item::kHoopChainAtFace);
    // Six zone points give the hoop chain; otherwise the splice dimension takes its place at the
    // same offset. Both are left out when only the upper dowels are drawn.
    if (!c.upperDowelsOnly) {
        if (zones.GetCount() == 6) {
            DrawZoneDimensions(c, maker, zones, d);
        } else {
            const PointList splice = GetItem(c, base, Item::kSpliceDimension);
            if (splice.GetCount() == 2)
                AddDim(maker, splice[0], splice[1], d);
        }
    }
    // Drawn only where the beam is deeper than the slab.
    if (c.slabThickness < c.beamDepth) {
        const PointList girder = GetItem(c, base, Item::kGirderDimension);
        if (girder.GetCount() == 2)
            AddDim(maker, girder[0], girder[1], d);
    }
    // The lower of a pair leaves out the upper lap here and the two-point width below; a
    // four-point width is still drawn for it.
    if (!lowerOfPair) {
        const PointList lap = GetItem(c, base, Item::kUpperLapDimension);
        if (lap.GetCount() == 2)
            AddDim(maker, lap[0], lap[1], d);
    }
    const PointList width = GetItem(c, base, Item::kWidthDimension);
    if (width.GetCount() == 2 && !lowerOfPair) {
        // The negative offset puts the dimension on the opposite side of its points from the
        // others.
        AddDim(maker, width[0], width[1], -kWidthOffsetShare * d);
    } else if (width.GetCount() == 4) {
        const double y = width[0].y;
        // Four points split the width into three parts. All take the y of the first point and no
        // offset, so they stand on one line.
        for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{1, 2}})
            AddDim(maker, {width[from].x, y, 0}, {width[to].x, y, 0}, 0);
    }
}

} // namespace

// Draws the outlines, then bars with their tags, and last the hoop lines and dimensions. The tags
// need the hoops for their position, so the hoops are built before any bar, and a column without
// hoops ends after its outlines.
void RbColumn::DrawElevation(QoEntMake& maker, UcPoint base, const ColumnElevationOverrides* overrides)
{
    marginRatio = kElevationMarginRatio;
    const double b = GetBarSeparation(maker);
    maker.SetLayer(EntClass::Structure);
    for (int item = Item::kSlabTop; item <= Item::kFootingBottom; ++item) {
        const PointList outline = GetItem(*this, base, item);
        for (int i = 1; i < outline.GetCount(); ++i) {
            if (outline[i].z == 0)
                maker.AddLine(outline[i - 1], outline[i]);
        }
    }
    maker.SetLayer(EntClass::Rebar);
    // Tries the main hoops, then the footing hoops of the elevation, then those of the dowel; the
    // first list with points is used.
    PointList hoops = GetItem(*this, base, Item::kMainHoops);
    if (hoops.IsEmpty())
        hoops = GetItem(*this, base, Item::kFootingHoops);
    if (hoops.IsEmpty())
        hoops = DowelItem(*this, base, Item::Dowel::kFootingHoops);
    if (hoops.IsEmpty())
        return;
    // The z holds the zone mark at this stage and must be cleared before the points serve as
    // drawing coordinates.
    for (UcPoint& p : hoops)
        p.z = 0;

    if (upperDowelsOnly) {
        const PointList left = GetItem(*this, base, Item::kUpperDowel, b);
        const PointList right = GetItem(*this, base, Item::kUpperDowel + Item::kRightFace, b);
        AddOpen(maker, left);
        AddOpen(maker, right);
        TagPartBars(maker, ColumnPartCode::kUpperDowels, base, left, right, hoops);
    } else {
        // The upper of a pair skips its face bars, since the lower one draws them through both
        // storeys. Its inner bars, cap and hoops are still drawn below.
        const bool upperOfPair = drawingRole == kUpperOfPair;
        if (!upperOfPair) {
            PointList left = GetItem(*this, base, Item::kLowerBar);
            PointList right = GetItem(*this, base, Item::kLowerBar + Item::kRightFace);
            // Raises the foot of both lower bars to at most 2 times the scale below the floor: at
            // scale 50 a foot 300 below moves to 100 below, and one 50 below stays.
            if (overrides && overrides->elevationOffsetsSet && !IsKind(*this, ColumnFloorKind::DowelAndTop) &&
                !left.IsEmpty() && !right.IsEmpty()) {
                left[0].y = std::max(left[0].y, base.y - 2 * maker.scale);
                right[0].y = std::max(right[0].y, base.y - 2 * maker.scale);
            }
            AddOpen(maker, left);
            AddOpen(maker, right);
            TagPartBars(maker, ColumnPartCode::kTopDowels, base, left, right, hoops);
            // The lower part of a pair runs its bars on through the storey above.
            const int ownKind = GetFloorKind();
            const int ownHeight = storeyHeight;
            // The floor kind and the height are changed on the column itself, because the item
            // builder and the label placing read them there. Storeys of 3000 and 2800 are built as
            // one of 5800.
            if (drawingRole == kLowerOfPair && pairedUpper) {
                SetFloorKind(pairedUpper->GetFloorKind());
                storeyHeight += pairedUpper->storeyHeight;
            }
            for (const int part : kFaceParts) {
                const PointList own = GetItem(*this, base, part, b);
                const PointList side = GetItem(*this, base, part + Item::kRightFace, b);
                AddOpen(maker, own);
                AddOpen(maker, side);
                TagPartBars(maker, part, base, own, side, hoops);
            }
            // Must run before anything else is drawn: the hoop zones, the dimensions and the later
            // tags depend on the column's own kind and height.
            SetFloorKind(ownKind);
            storeyHeight = ownHeight;
        }
        // The hoops of a Dowel column are not tagged here; DrawHoopList lists them.
        if (!IsKind(*this, ColumnFloorKind::Dowel))
            TagPartBars(maker, ColumnPartCode::kMainHoops, base, {}, {}, hoops);
        for (const int part : kInnerParts) {
            const PointList bar = GetItem(*this, base, part);
            AddOpen(maker, bar);
            TagPartBars(maker, part, base, bar, {}, hoops);
        }
    }
    maker.SetLayer(EntClass::Rebar, 0, 0);
    const PointList cap = GetItem(*this, base, Item::kUBarCap);
    AddOpen(maker, cap);
    TagPartBars(maker, ColumnPartCode::kUBarCaps, base, cap, {}, hoops);

    // The footing hoops join the list only after the bars are labelled, since PlaceBarLabel counts
    // the pairs when it picks its reference hoop. They must be in before DrawHoopLines, which
    // draws the whole list.
    if (IsKind(*this, ColumnFloorKind::DowelAndTop) || IsKind(*this, ColumnFloorKind::DowelAndMiddle)) {
        const PointList footing = DowelItem(*this, base, Item::Dowel::kFootingHoops);
        TagDowelFootingHoops(maker, base, footing);
        hoops.Append(PointSpan(footing));
    }
    // Compares by order, so this covers Dowel and every kind numbered after it.
    if (GetFloorKind() >= static_cast<int>(ColumnFloorKind::Dowel)) {
        AddPairs(maker, DowelItem(*this, base, Item::Dowel::kSupportHoops), kDowelColour);
        const PointList first = DowelItem(*this, base, Item::Dowel::kSupportBar1);
        const PointList second = DowelItem(*this, base, Item::Dowel::kSupportBar2);
        AddOpen(maker, first, kDowelColour);
        AddOpen(maker, second, kDowelColour);
        TagPartBars(maker, ColumnPartCode::kSupportBars, base, first, second, hoops);
    }
    DrawHoopLines(*this, maker, base, hoops);
    DrawDimensions(*this, maker, base);
}

// Estimates the box without building tags or dimensions; fixed multiples of the scale stand for
// the room they take. A change to what DrawElevation draws may need a matching change here.
void RbColumn::MeasureElevation(const QoEntMake& maker, UcPoint base, Extents& box)
{
    const double s = maker.scale;
    const double b = GetBarSeparation(maker);
    for (int item = Item::kSlabTop; item <= Item::kFloorLine; ++item)
        Grow(box, GetItem(*this, base, item));
    for (int item = Item::kCranked; item <= Item::kEndTie; ++item) {
        Grow(box, GetItem(*this, base, item, b));
        Grow(box, GetItem(*this, base, item + Item::kRightFace, b));
    }
    // Reaches down to the footing bottom, plus 9 times the scale for the tag below it when there
    // are footing hoops.
    if (IsKind(*this, ColumnFloorKind::DowelAndTop) || IsKind(*this, ColumnFloorKind::DowelAndMiddle))
        UpdateExtents(box, {base.x, base.y - footingDepth - (footingHoopCount > 0 ? 9 * s : 0), 0});
    // The sides are reckoned from half the smaller section size. For 400 by 600 at scale 50 the
    // box reaches 200 + 300 = 500 to the left and 200 + 2100 = 2300 to the right, where the tags
    // stand.
    const double half = ownType ? std::min(GetSectionSize(*ownType).x, GetSectionSize(*ownType).y) / 2 : 0;
    UpdateExtents(box, {base.x - half - 6 * s, base.y, 0});
    UpdateExtents(box, {base.x + half + 42 * s, base.y, 0});
    const PointList width = GetItem(*this, base, Item::kWidthDimension);
    // Leaves room above the width dimension, and more of it when the width is split into three
    // parts.
    if (width.GetCount() == 2) {
        UpdateExtents(box, {width[0].x, width[0].y + 9.7 * s, 0});
        UpdateExtents(box, {width[1].x, width[1].y + 9.7 * s, 0});
    } else if (width.GetCount() == 4) {
        UpdateExtents(box, {width[0].x, width[0].y + 12.5 * s, 0});
        UpdateExtents(box, {width[3].x, width[3].y + 12.5 * s, 0});
    }
}

void RbColumn::MeasureElevationBox(QoEntMake& maker, UcPoint base, Extents& box)
{
    // The box starts as the base point alone, so its earlier content is lost. The measuring path
    // adds no entities to `maker`.
    box = {base, base};
    DrawElevationWithList(maker, base, &box, nullptr);
}

// One routine serves for both drawing and measuring, so the hoop list is placed by the same rules
// either way. A non-null `measure` selects measuring.
void RbColumn::DrawElevationWithList(QoEntMake& maker, UcPoint base, Extents* measure,
                                     const ColumnElevationOverrides* overrides)
{
    // Stays in scope to the end of the function, so it covers both the elevation and the hoop
    // list.
    const FaceBarsHeld faces(*this);
    const double t = maker.GetTextHeight();
    const double s = maker.scale;
    // Remembers where this column's entities begin, so that the change of dimension texts at the
    // end leaves earlier ones alone.
    const int first = maker.GetCount();
    if (measure)
        MeasureElevation(maker, base, *measure);
    else
        DrawElevation(maker, base, overrides);
    UcPoint at{base.x, base.y - 2 * t, 0};
    // From Dowel upward the list goes under the footing, four text heights down or by the given
    // offset. A zero offset counts as not set.
    if (GetFloorKind() >= static_cast<int>(ColumnFloorKind::Dowel)) {
        at.y = overrides && overrides->dowelListOffset != 0 ? base.y - footingDepth - overrides->dowelListOffset * s
                                                           : base.y - footingDepth - 4 * t;
    } else {
        const double half = ownType ? GetSectionSize(*ownType).x / 2 : 0;
        // A given offset sets the height and leaves the list at the base's x. Without it the list
        // stands right of the section, two text heights below the base.
        if (overrides && overrides->listOffset != 0)
            at.y = base.y + overrides->listOffset * s;
        else
            at.x += half + t;
    }
    DrawHoopList(maker, at, measure);
    if (!measure && overrides && overrides->enlarge) {
        for (int i = first; i < maker.GetCount(); ++i) {
            UcEnt& ent = maker[i];
            // Drops what precedes the first `<>`, the CAD mark for the measured value, and keeps
            // what follows: `3000<>(20Ea)` becomes `<>(20Ea)`. A text without the mark becomes
            // plain `<>`.
            if (ent.kind == EntKind::Dimension)
                ent.text = QStringLiteral("<>") + ent.text.section(QStringLiteral("<>"), 1);
        }
    }
}

// Draws a titled box with the hoop tags hanging below it, or only measures it. `at` is the upper
// left corner of the box.
void RbColumn::DrawHoopList(QoEntMake& maker, UcPoint at, Extents* measure) const
{
    const bool dowel = GetFloorKind() == static_cast<int>(ColumnFloorKind::Dowel);
    UcRebarArray entries;
    int n = 0;
    if (dowel)
        GetPartBars(ColumnPartCode::kFootingHoops, entries);
    else
        n = GetSubHoopBars(entries, true);
    // An empty list, or a first entry with no hoops, leaves out the whole box and its title.
    if (entries.IsEmpty() || entries[0].count == 0)
        return;
    const double s = maker.scale;
    const double t = maker.GetTextHeight();
    UcPoint base{at.x + t, at.y - kHoopListHeader * s, 0};
    UcPoint text{base.x, base.y - 1.5 * t, 0};
    if (measure) {
        UpdateExtents(*measure, at);
        UpdateExtents(*measure, {at.x + kHoopListWidth * s, at.y - kHoopListHeader * s, 0});
        // Counts at most three rows into the box, each three text heights apart.
        for (int row = 0; row < std::min(3, entries.GetCount()); ++row) {
            UpdateExtents(*measure, text);
            text.y -= 3 * t;
        }
        // The loop has moved one row too far, so 3t is added back and 2t left below the last row.
        // With t 100 and two rows the texts are 150 and 450 under the box, and the extent ends at
        // 650.
        UpdateExtents(*measure, {text.x, text.y + 3 * t - 2 * t, 0});
        return;
    }
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddRectangle(at, {at.x + kHoopListWidth * s, at.y - kHoopListHeader * s, 0});
    maker.SetLayer(EntClass::DimensionText);
    maker.AddText(dowel ? QStringLiteral("대  근") : QStringLiteral("보조대근"),
                  {at.x + kHoopListWidth * s / 2, at.y - kHoopListHeader * s / 2, 0}, maker.GetTextSize(),
                  kMiddleCenter);
    // Cannot apply to a dowel, whose n stays 0.
    const bool multi = n > 0 && GetColumnOption(ColumnOption::ColumnStirrupMultiTag) != 0;
    for (int row = 0; row < entries.GetCount(); ++row) {
        UcRebar entry = entries[row];
        // A skipped row moves neither `base` nor `text`, so the list closes up without a gap.
        if (entry.count == 0 || (row == 0 && entry.count < 0))
            continue;
        if (!dowel)
            AddSubHoopExtraLength(entry);
        UcSRebarTag tag = MakeTag(*this, maker, entry);
        if (dowel && row == 0 && tag.bar.spacing > 0)
            tag.bar.spacing = -tag.bar.spacing;
        if (multi) {
            UcMRebarTag group(maker);
            group.bars.bars.Add(tag.bar);
            // If the group tag cannot be built, the row falls through to the single tag below.
            if (group.Build(PointList{base, text}, text, {text.x + 1.75 * t, text.y, 0}, kLeaderTagMode, -1)) {
                maker.Append(group.maker);
                base = text;
                text.y -= 3 * t;
                continue;
            }
        }
        Place(maker, tag, tag.BuildEntities(base, text, {text.x + 1.75 * t, text.y, 0}, kLeaderTagMode, -1));
        // The next leader starts at this text, so the rows hang from one another in a chain.
        base = text;
        text.y -= 3 * t;
    }
}

// Fills `label` with a horizontal line from the bar to the right and returns the index of the
// reference hoop, or -1 when there is no hoop or bar to label. Kind 3 is for the main hoops, -1
// takes its height from the hoops, and any other kind from the top of the bars.
int RbColumn::PlaceBarLabel(const QoEntMake& maker, int kind, PointList& label, UcPoint base, const PointList& own,
                            const PointList& side, const PointList& hoops) const
{
    label.RemoveAll();
    const double t = maker.GetTextHeight();
    const double w = hoops.GetCount() >= 2 ? std::abs(hoops[1].x - hoops[0].x) : GetTieCoreWidth();
    const int pairs = hoops.GetCount() / 2;
    if (pairs == 0)
        return -1;
    int reference = std::max(pairs - 2, 0);
    for (int i = 0; i < pairs; ++i) {
        // The reference is the first hoop above the middle of the clear height. With storey 3000
        // and beam 600 the middle is 1200, so hoops at 50, 250 and so on give the one at 1250,
        // index 6. If none is higher, the last but one is kept.
        if (hoops[2 * i].y > base.y + (storeyHeight - beamDepth) / 2.0) {
            reference = i;
            break;
        }
    }
    reference = std::min(reference, pairs - 1);
    const double x = hoops[0].x;
    if (kind == 3 || kind == -1) {
        // Halfway between the reference hoop and the one before, so the label falls in the space
        // between them: 1250 and 1050 give 1150. The first hoop pairs with the second, and a
        // single hoop gives its own height.
        const double y = pairs == 1         ? hoops[0].y
                         : reference > 0    ? (hoops[2 * reference].y + hoops[2 * reference - 2].y) / 2
                                            : (hoops[0].y + hoops[2].y) / 2;
        label = {{x, y, 0}, {x + w, y, 0}};
        if (kind == 3)
            return reference;
    } else {
        double top = -Extents::kFar;
        for (const PointList* bars : {&own, &side})
            for (const UcPoint& p : *bars)
                top = std::max(top, p.y);
        double y = 0;
        // With a splice the label goes halfway between the floor reached and the bar tops: a
        // storey top at 3000 and bars up to 3800 give 3400. For a Dowel column the floor is the
        // base.
        if (spliceCode != 0)
            y = (top + (IsKind(*this, ColumnFloorKind::Dowel) ? base.y : base.y + storeyHeight)) / 2;
        else if (IsKind(*this, ColumnFloorKind::Top))
            y = top - slabThickness + t;
        else
            y = top - (IsKind(*this, ColumnFloorKind::Dowel) ? 2.5 * t : t);
        label = {{x - kLabelOverhang, y, 0}, {x - kLabelOverhang + w + 2 * kLabelOverhang, y, 0}};
    }
    // The label starts on the bars, at the lower of the two heights.
    double height = Extents::kFar;
    bool any = false;
    for (const PointList* bars : {&own, &side}) {
        if (bars->GetCount() < 2)
            continue;
        any = true;
        const Extents box = GetExtents(*bars);
        double y = label[0].y;
        // A height beyond the bar is brought back to one text height inside its end, so that the
        // label can meet the bar.
        if (y < box.min.y || y > box.max.y)
            y = std::clamp(y, box.min.y + t, box.max.y - t);
        height = std::min(height, y);
    }
    if (!any)
        return -1;
    // The left-face bar is preferred; the other one serves when the left is not drawn. The end of
    // the label takes the same height, which keeps the line level.
    label[0] = GetLabelStart(own.GetCount() >= 2 ? own : side, label[0].x, height);
    label[1].y = height;
    return reference;
}

// Finds a label line for the part, tags the first entry on it and chains the others to that tag.
// Parts with their own layout, the caps and the main hoops, return early. Nothing is tagged
// without bars or hoops, since the second hoop point gives the right edge.
void RbColumn::TagPartBars(QoEntMake& maker, int part, UcPoint base, const PointList& own, const PointList& side,
                           const PointList& hoops) const
{
    UcRebarArray entries;
    GetPartBars(part, entries);
    if (entries.IsEmpty() || hoops.GetCount() < 2)
        return;
    const double t = maker.GetTextHeight();
    const double s = maker.scale;
    const double hoopRight = hoops[1].x;
    PointList label;
    int reference = 0;
    if (part == ColumnPartCode::kTopDowels) {
        if (!IsKind(*this, ColumnFloorKind::DowelAndTop))
            return;
        label = {{hoops[0].x, base.y - t / 2, 0}, {hoopRight, base.y - t / 2, 0}};
    } else if (part == ColumnPartCode::kUBarCaps) {
        if (own.GetCount() < 3)
            return;
        const Extents box = GetExtents(own);
        const double middle = box.Center().x;
        const UcPoint at{middle, box.max.y, 0};
        const UcPoint text{middle, box.max.y + GetColumnCover() + 4 * t, 0};
        // Carries the text line as far right of the middle as the hoops reach to the left, plus
        // one text height.
        const double reach = middle - hoops[0].x + t;
        UcSRebarTag tag = MakeTag(*this, maker, entries[0]);
        UcEnt* drawn = Place(maker, tag, tag.BuildEntities(at, text, {text.x + reach, text.y, 0}, kSingleTagMode, -1));
        // The caps show two entries at most, and the second needs the first to hang on.
        if (drawn && entries.GetCount() > 1) {
            UcSRebarTag next = MakeTag(*this, maker, entries[1]);
            Place(maker, next, next.BuildNextToTag(maker, *drawn, 6, reach, 0, kSingleTagMode, -1));
        }
        return;
    } else if (part == ColumnPartCode::kSupportBars) {
        if (own.GetCount() != 2 || side.GetCount() != 2)
            return;
        // With a splice the height comes from the second support bar, a little below its top;
        // otherwise from the first, a little above it.
        const double y = spliceCode != 0 ? std::max(side[0].y, side[1].y) - 0.25 * t
                                         : std::max(own[0].y, own[1].y) + 1.25 * t;
        label = {{own[0].x, y, 0}, {own[0].x + 2.5 * t, y, 0}};
    } else {
        const int kind = part == ColumnPartCode::kMainHoops ? 3 : part == ColumnPartCode::kCrankedRight ? -1 : 0;
        reference = PlaceBarLabel(maker, kind, label, base, own, side, hoops);
        if (reference < 0)
            return;
        if (part == ColumnPartCode::kHooked)
            label[0].y -= t;
    }
    if (part == ColumnPartCode::kMainHoops) {
        // Beside bars in the middle the text keeps to a third of the way back from the label's end.
        const UcPoint mid = GetMidPoint(label[0], label[1]);
        // For a label from x 0 to 300 the text stands at 200 beside inner bars and at 150 without
        // them.
        const UcPoint text = HasInnerBars(*this, base)
                                 ? UcPoint{label[1].x - (label[1].x - label[0].x) / 3, mid.y, 0}
                                 : mid;
        // The leader must point at a hoop, not at the space between two, so it drops to the hoop
        // at or under the text.
        const UcPoint on{text.x, GetHoopUnder(hoops, reference, text.y), 0};
        const UcPoint end{hoopRight + kLeaderReach * s + t / 2, text.y, 0};
        UcSRebarTag tag = MakeTag(*this, maker, entries[0]);
        UcEnt* last = Place(maker, tag, tag.BuildEntities(on, text, end, kHoopTagMode, -1));
        // The chain ends at the first tag that cannot be placed, because the next one would have
        // nothing to hang on.
        for (int i = 1; i < entries.GetCount() && last; ++i) {
            UcSRebarTag next = MakeTag(*this, maker, entries[i]);
            last = Place(maker, next,
                         next.BuildNextToTag(maker, *last, i == 1 ? 6 : 7, kChainGap * t, 0, kSingleTagMode, -1));
        }
        return;
    }
    const UcPoint end{hoopRight + t / 2, label[0].y, 0};
    UcSRebarTag tag = MakeTag(*this, maker, entries[0]);
    UcEnt* last = Place(maker, tag, tag.BuildAlongPoints(PointList{label[0], end}, kSingleTagMode, -1));
    // In these two cases the further entries get leaders of their own instead of a chain.
    const bool stacked = (part == ColumnPartCode::kCranked && IsKind(*this, ColumnFloorKind::Dowel)) ||
                         (part == ColumnPartCode::kTopStorey && IsKind(*this, ColumnFloorKind::Top));
    for (int i = 1; i < entries.GetCount(); ++i) {
        UcSRebarTag next = MakeTag(*this, maker, entries[i]);
        if (stacked) {
            // Each further entry starts 1.5 text heights more to the right and hangs 3 lower: the
            // second entry is 3t under the label, the third 6t under it and 1.5t further right.
            // This keeps the leaders from crossing.
            const UcPoint at{GetColumnCover() + hoopRight + t / 2 + 1.5 * t * (i - 1), label[0].y, 0};
            const UcPoint text{at.x, at.y - 3 * t * i, 0};
            last = Place(maker, next, next.BuildEntities(at, text, {text.x + t / 2, text.y, 0}, kLeaderTagMode, -1));
            continue;
        }
        UcEnt* chained =
            last ? Place(maker, next, next.BuildNextToTag(maker, *last, 6, kChainGap * t, 0, kSingleTagMode, -1))
                 : nullptr;
        // When there is no earlier tag or the chaining fails, the entry is tagged on the bar
        // itself, and the next entry can chain to it.
        if (!chained) {
            UcSRebarTag own_ = MakeTag(*this, maker, entries[i]);
            chained = Place(maker, own_, own_.BuildAlongPoints(PointList{label[0], end}, kSingleTagMode, -1));
        }
        last = chained;
    }
}

void RbColumn::TagBeamCrossingHoops(QoEntMake& maker, const UcPoint& a, const UcPoint& b) const
{
    UcRebar bar;
    if (!BuildBeamCrossingHoopBar(bar))
        return;
    const double t = maker.GetTextHeight();
    const UcPoint base = GetMidPoint(a, b);
    // Only the presence of inner bars matters here, so the hoop's middle less one storey height
    // serves as the base.
    const bool inner = HasInnerBars(*this, {base.x, base.y - storeyHeight, 0});
    // Raised above the hoop by the slab thickness and half a text height, and moved right by one
    // text height when inner bars stand in the middle.
    const UcPoint text{inner ? base.x + t : base.x, slabThickness + base.y + t / 2, 0};
    UcSRebarTag tag = MakeTag(*this, maker, bar);
    Place(maker, tag, tag.BuildEntities(base, text, {b.x + t / 2 + kLeaderReach * maker.scale, text.y, 0},
                                        kHoopTagMode, -1));
}

// Tags one of the footing hoops, with its text two text heights below the footing bottom.
void RbColumn::TagDowelFootingHoops(QoEntMake& maker, UcPoint base, const PointList& footingHoops) const
{
    if (footingHoops.GetCount() < 2)
        return;
    UcRebarArray entries;
    GetPartBars(ColumnPartCode::kFootingHoops, entries);
    if (entries.IsEmpty())
        return;
    // The number of hoops, while `first` is a point index: 5 hoops give 2, the second hoop, and 6
    // give 4, the third.
    const int e = footingHoops.GetCount() / 2;
    // The pair of one hoop: an odd start would join two hoops.
    const int first = e < 3 ? 0 : (e - 2) / 2 * 2;
    const UcPoint at = GetMidPoint(footingHoops[first], footingHoops[first + 1]);
    const double t = maker.GetTextHeight();
    const UcPoint text{at.x, base.y - footingDepth - 2 * t, 0};
    UcRebar entry = entries[0];
    // The entry is a copy, so replacing its count with the footing's own and its spacing with -1
    // affects this tag alone.
    entry.count = footingHoopCount;
    entry.spacing = -1;
    UcSRebarTag tag = MakeTag(*this, maker, entry);
    Place(maker, tag, tag.BuildEntities(at, text, {footingHoops[first + 1].x + t / 2 + kLeaderReach * maker.scale,
                                                   text.y, 0}, kHoopTagMode, -1));
}

} // namespace kestrane
