// The bars of a polygon region: the scan lines of the outline, chained into rows by the bar sweep, each row
// merged into as few drawn bar sets as its spans allow.
#include "geometry/angles.h"
#include "geometry/bar_region.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kPreviewColor = 1;
/// Spans whose lengths differ by no more are always alike.
constexpr double kSameSpanLength = 10;
/// Of the new span's length, that must lie abreast of the row's last span.
constexpr double kLeastOverlapShare = 1.0 / 3;
/// A later span stands for the row only when it is longer by more than this.
constexpr double kLongerSpan = 1;
/// Scan directions from here to `kScanTurnedTo`, in degrees, are turned round.
constexpr double kScanTurnedFrom = 90.1;
// Both bounds are exclusive: a scan at 180 degrees becomes 360, while one at exactly 90 or 270
// stays as it is.
constexpr double kScanTurnedTo = 269;
// Crossings of a clipped line.
constexpr double kCrossingTolerance = 0.1;
constexpr double kSameCrossing = 10;
constexpr double kShortestPart = 30;

} // namespace

// Sweeps the outline into runs of bars and feeds each bar through AddSpan into row 0, which
// FlushRow turns into drawn bar sets. The triangles and the region index are set up before the
// first span and the index is dropped after the last, so code that relies on it has to run in
// between.
void VyShopRect::LayPolygon()
{
    PointList outline;
    // The dialogs keep a spacing negated while the bars are counted; none at all lays nothing.
    const int step = std::abs(spacing);
    if (!GetBoundary(outline) || step < 1)
        return;
    double direction = GetAngle(axisStart, axisEnd);
    const double degrees = direction / kDegree;
    if (degrees > kScanTurnedFrom && degrees < kScanTurnedTo)
        direction += kPi;
    const Extents box = GetExtents(outline);
    const double reach = RoundToInt(GetDistance(box.min, box.max) + 0.05);
    outlineTriangles.Triangulate(outline);
    BuildRegionIndex();

    // The sweep joins the bars of neighbouring scan lines one spacing apart into rows by itself.
    UcBarRegion region(step, direction, coverStart, GetDevLength(UsesTopBarLengths()));
    region.SetOutline(outline, true);
    if (openingsOn != 0) {
        for (int i = 1; i < boundary.GetCount(); ++i)
            region.AddOpening(boundary[i], false);
    }
    region.BuildRuns(false);

    // Emptied before the sweep, so the sump-pit pass further down sees only lines gathered during
    // this call.
    guideLines = UcPolySet();
    for (const UcBarRun& run : region.GetRuns()) {
        for (const UcCurve& bar : run.bars) {
            UcPoint start = bar.start;
            UcPoint end = bar.end;
            AdjustSpanEnds(start, end);
            AddSpan(0, start, end, outline, reach);
        }
        // Flushing after each run keeps bars of two different runs from ever sharing a row.
        FlushRow(0, outline, reach);
    }
    FlushAllRows(outline, reach);
    if (openingsOn != 0 && openingEndMode == shop_opening_end::kSumpPit) {
        for (int i = 0; i < guideLines.GetCount(); ++i) {
            if (guideLines[i].GetCount() != 2)
                continue;
            UcPoint start = guideLines[i][0];
            UcPoint end = guideLines[i][1];
            AddSpan(0, start, end, outline, reach);
        }
        FlushRow(0, outline, reach);
    }
    regionIndex_.openings = BoxIndex();
    regionIndex_.triangles = BoxIndex();
    regionIndex_.built = false;
    if (!IsPreview())
        AfterLayRegion();
}

// Lays one bar into `bars`, then decides whether it joins the open row or closes it first. Closing
// always comes before adding, so a row holds only spans that were accepted against their
// predecessor.
void VyShopRect::AddSpan(int row, UcPoint& start, UcPoint& end, PointSpan outline, double reach)
{
    {
        // LayBar is given copies, so the row below records the span's ends as they came in,
        // whatever laying does to its arguments.
        UcPoint from = start;
        UcPoint to = end;
        LayBar(from, to);
    }
    if (IsPreview()) {
        DrawPreviewSpan(start, end);
        return;
    }
    // A row number past the stored rows means no merging: the bar is drawn at once with its own
    // count, and barCount goes back to 0 for the next one.
    if (row >= kRowCount) {
        barCount = bars.bar.count;
        DrawCounted(start, end);
        barCount = 0;
        return;
    }

    // After AdjustSpanEnds the z of an end is read as a flag telling whether it lies on the
    // outline, not as a height. Copies are used so that the flags come from this call and the span
    // itself is unchanged.
    UcPoint startMark = start;
    UcPoint endMark = end;
    AdjustSpanEnds(startMark, endMark);
    const bool startBent = HasStartBend() && bendLenStart != 0 && startMark.z == kSpanEndOnOutline;
    const bool endBent = HasEndBend() && bendLenEnd > 0 && endMark.z == kSpanEndOnOutline;
    const bool loose = includeSingle != 0 && !(startBent && endBent);

    VyShopRectRow& spans = rows[row];
    // One bar will stand for the whole row, so a bar made of a different number of pieces cannot
    // join it.
    if (!spans.empty() && bars.GetCount() != GetRowPieceCount(row))
        FlushRow(row, outline, reach);

    // Fetched after the flush above, because FlushRow destroys the row's spans. For the same
    // reason, `last` must not be used after any of the flushes below. With an empty row,
    // `difference` is simply the span's length, and each test of it checks `last` first.
    const QoMultiRebar* last = spans.empty() ? nullptr : spans.back().get();
    const double length = GetDistance(start, end);
    const double difference = std::abs(length - (last ? GetDistance(last->startPoint, last->endPoint) : 0));
    if (mergeN < 0 || fullDrawing != 0) {
        AddRowSpan(spans, bars, start, end);
        FlushRow(row, outline, reach);
        return;
    }
    // The tolerant way of merging, for bars of several pieces, for a merge limit below 2 and for
    // loose bars. The remaining case, at the end of the method, accepts only lengths within
    // kSameSpanLength of the last span.
    if (bars.GetCount() != 1 || mergeN < 2 || loose) {
        if (last && difference <= kSameSpanLength) {
            AddRowSpan(spans, bars, start, end);
            return;
        }
        const auto overlap = [&] {
            return GetBarOverlap(UcCurve(start, end), UcCurve(last->startPoint, last->endPoint));
        };
        // With mergeDelta 500, a last span of 4000 and a new one of 4300, the difference of 300
        // passes, but outside arc regions at least 1433.3 of the new span must also lie abreast of
        // the last one. `last` is tested first because the overlap lambda dereferences it.
        if (last &&
            (difference > mergeDelta || (!IsArcRegion() && overlap() < kLeastOverlapShare * length))) {
            FlushRow(row, outline, reach);
            AddRowSpan(spans, bars, start, end);
            return;
        }
        // The limit is checked only for spans that differ in length, as nearly equal ones have
        // already returned above. With mergeN 5, a sixth equal span still joins, while a sixth
        // that differs starts a new row; 0 sets no limit.
        if (mergeN > 0 && static_cast<int>(spans.size()) >= mergeN)
            FlushRow(row, outline, reach);
        AddRowSpan(spans, bars, start, end);
        return;
    }
    if (last && difference > kSameSpanLength)
        FlushRow(row, outline, reach);
    AddRowSpan(spans, bars, start, end);
}

void VyShopRect::DrawPreviewSpan(const UcPoint& start, const UcPoint& end)
{
    if (!IsArcRegion()) {
        bars.maker.AddLine(start, end, kPreviewColor);
        return;
    }
    const double length = GetDistance(start, end);
    const UcPoint from = GetPointTowards(end, start, coverStart * coverAtStart);
    const UcPoint to = GetPointTowards(start, end, coverEnd * coverAtEnd);
    // When the covers use up the whole length, the two shortened ends would meet or cross, so
    // nothing is drawn: covers of 25 and 25 need a span longer than 50.
    if (length > coverStart * coverAtStart + coverEnd * coverAtEnd)
        bars.maker.AddLine(from, to, kPreviewColor);
}

// The row needs its own copy of the laid run because `bars` is overwritten by the next LayBar. The
// span's ends replace those of the run, so later length comparisons measure the span and not the
// laid bar.
void VyShopRect::AddRowSpan(VyShopRectRow& row, const QoMultiRebar& laid, const UcPoint& start,
                            const UcPoint& end)
{
    auto copy = std::make_unique<QoMultiRebar>();
    copy->CopyRunFrom(laid);
    copy->startPoint = start;
    copy->endPoint = end;
    row.push_back(std::move(copy));
}

// The first span can answer for all, since AddSpan flushes the row before it takes a bar with
// another piece count.
int VyShopRect::GetRowPieceCount(int row) const
{
    return rows[row].empty() ? 0 : rows[row].front()->GetCount();
}

int VyShopRect::GetLongestRowSpan(int row) const
{
    const VyShopRectRow& spans = rows[row];
    int longest = 0;
    for (int i = 1; i < static_cast<int>(spans.size()); ++i) {
        const auto length = [&](int k) { return GetDistance(spans[k]->startPoint, spans[k]->endPoint); };
        // Near ties stay with the earlier span: for lengths 4000, 4000.5 and 4002 the second does
        // not exceed 4001 but the third does, so index 2 is returned.
        if (length(i) > length(longest) + kLongerSpan)
            longest = i;
    }
    return longest;
}

void VyShopRect::ClearRows(int row)
{
    if (row >= 0) {
        rows[row].clear();
        return;
    }
    for (VyShopRectRow& each : rows)
        each.clear();
}

void VyShopRect::FlushAllRows(PointSpan outline, double reach)
{
    for (int row = 0; row < kRowCount; ++row)
        FlushRow(row, outline, reach);
}

// Draws the row as a single bar set whose count is the number of spans, then empties it. An empty
// row does nothing, so flushing twice is harmless.
void VyShopRect::FlushRow(int row, PointSpan outline, double reach)
{
    VyShopRectRow& spans = rows[row];
    if (spans.empty())
        return;
    const int count = static_cast<int>(spans.size());
    // An arc row takes its middle span, index 2 for four spans as well as for five; other rows
    // take the longest.
    const int chosen = IsArcRegion() ? count / 2 : GetLongestRowSpan(row);
    const QoMultiRebar& representative = *spans[chosen];

    // AddSpan may flush the old row after laying the new bar in `bars` and before storing it.
    // Without this copy, the new span would be stored with the old row's representative.
    QoMultiRebar saved;
    saved.CopyRunFrom(bars);
    bars.CopyRunFrom(representative);
    const int keptCount = barCount;
    axisStart = representative.startPoint;
    axisEnd = representative.endPoint;
    bars.bar.count = count;
    bars.SetCountAll(count);

    if (IsArcRegion()) {
        // A row keeps its spans as they were given; the bars begin the cover further in.
        if (const double cover = coverStart * coverAtStart; cover > 0) {
            // Both ends move by the same vector, so the bar keeps its length, while axisStart and
            // axisEnd, set earlier, remain on the original span.
            const UcPoint along = GetPolarPoint({}, GetAngle(bars.startPoint, bars.endPoint), cover);
            bars.startPoint += along;
            bars.endPoint += along;
        }
        DrawCounted(axisStart, axisEnd);
        if (arrowMode != 0)
            MarkArcRow(spans, chosen);
    } else {
        PlaceRowBar(spans, outline, reach);
        DrawRowBar();
    }

    // The axis and corners stay those of the row last drawn.
    bars.CopyRunFrom(saved);
    barCount = keptCount;
    // Must come last: `spans` and `representative` both refer to what this clears.
    ClearRows(row);
}

/// The bar that stands for the row moves to its middle, and the region's corners to its first and last span.
void VyShopRect::PlaceRowBar(const VyShopRectRow& spans, PointSpan outline, double reach)
{
    const QoMultiRebar& first = *spans.front();
    const QoMultiRebar& last = *spans.back();
    const UcPoint onFirst = ProjectPointOnLine(bars.startPoint, first.startPoint, first.endPoint);
    const UcPoint onLast = ProjectPointOnLine(bars.startPoint, last.startPoint, last.endPoint);
    // The shift takes the bar halfway between the first and last span. For spans at offsets 0 to
    // 800 with the representative at 200, the middle is 400, so the bar moves by 200 and `half`
    // below becomes 400.
    const UcPoint shift = GetMidPoint(onFirst, onLast) - bars.startPoint;
    bars.startPoint += shift;
    bars.endPoint += shift;
    axisStart = startLeft = startRight = bars.startPoint;
    axisEnd = endLeft = endRight = bars.endPoint;
    if (spans.size() < 2) {
        if (bars.bar.count == 1)
            barCount = rowCountOverride > 0 ? rowCountOverride : 1;
        return;
    }
    const double half = GetDistance(onFirst, onLast) / 2;
    if (spans.size() > 2 && rowVirtualLines != 0) {
        // SetLayer changes the maker's current pen, so it is kept here and put back once the
        // virtual lines are drawn; the row's bar must not inherit the centre-line layer.
        const EntPen pen = bars.maker.current;
        bars.maker.SetLayer(EntClass::CenterLine);
        for (const double side : {half, -half}) {
            const LineSegment beside = OffsetSegment(axisStart, axisEnd, side);
            PointList parts;
            ClipLine(parts, beside.start, beside.end, reach, outline);
            for (int i = 0; i + 1 < parts.GetCount(); i += 2)
                AddVirtualLine(bars.maker, parts[i], parts[i + 1], kVirtualLineColor);
        }
        bars.maker.current = pen;
    }
    bars.SetExtentsAll(half, half);
    const LineSegment left = OffsetSegment(axisStart, axisEnd, half);
    const LineSegment right = OffsetSegment(axisStart, axisEnd, -half);
    startLeft = left.start;
    endLeft = left.end;
    startRight = right.start;
    endRight = right.end;
    barCount = 0;
}

/// Drawn with the end shape that its representative really has.
void VyShopRect::DrawRowBar()
{
    // The three end settings are members shared with the spans still to come, so they are replaced
    // only for this one DrawCounted. The bend lengths are rounded before they are tested, so a
    // bend that rounds to 0 counts as a straight end.
    const int keptStart = bendLenStart;
    const int keptEnd = bendLenEnd;
    const int keptType = endType;
    const UcShopRebar* first = bars.GetPiece(0);
    const UcShopRebar* last = bars.GetPiece(kLastPiece);
    bendLenStart = first ? RoundToInt(first->GetStartBendLength()) : 0;
    bendLenEnd = last ? RoundToInt(last->GetEndBendLength()) : 0;
    if (bendLenStart > 0 && bendLenEnd > 0)
        endType = shop_end::kU;
    else if (bendLenStart > 0)
        endType = shop_end::kStartBent;
    else if (bendLenEnd > 0)
        endType = shop_end::kFinishBent;
    else
        endType = shop_end::kStraight;
    DrawCounted(axisStart, axisEnd);
    bendLenStart = keptStart;
    bendLenEnd = keptEnd;
    endType = keptType;
}

// Fills `out` with pairs of points, each pair being one part of the line that lies inside the
// region. The line is lengthened by `extend` at both ends first, so that it can cross the whole
// outline and not just the span it came from.
void VyShopRect::ClipLine(PointList& out, const UcPoint& from, const UcPoint& to, double extend,
                          PointSpan outline)
{
    out.RemoveAll();
    const LineSegment line = ExtendSegment(from, to, extend);
    PointList crossings = GetPolylineIntersections(line.start, line.end, outline, kCrossingTolerance);
    if (openingsOn != 0) {
        Extents box;
        UpdateExtents(box, line.start);
        UpdateExtents(box, line.end);
        for (const int i : FindOpeningsNear(box, kCrossingTolerance))
            crossings.Append(GetPolylineIntersections(line.start, line.end, boundary[i], kCrossingTolerance));
    }
    // Crossings with the openings were appended after those with the outline. The walk below pairs
    // neighbours, so they must be in order along the line.
    std::ranges::sort(crossings, {}, [&](const UcPoint& p) { return GetDistance(line.start, p); });
    PointList kept;
    for (const UcPoint& p : crossings) {
        // Each crossing is compared with the last one kept, not with its direct neighbour: of
        // 1000, 1004 and 1012 the second is dropped and the third stays.
        if (kept.IsEmpty() || GetDistance(kept.GetLast(), p) >= kSameCrossing)
            kept.Add(p);
    }
    // Crossings at 0, 2000, 3000 and 6000, with an opening from 2000 to 3000, give the parts 0 to
    // 2000 and 3000 to 6000. If an opening instead reaches from the outline at 0 to 1000, that
    // part is in the opening, and stepping by one lets 1000 to 6000 be tested next.
    for (int i = 0; i + 1 < kept.GetCount();) {
        UcPoint a = kept[i];
        UcPoint b = kept[i + 1];
        if (GetDistance(a, b) < kShortestPart) {
            i += 2;
            continue;
        }
        switch (LocatePoint(GetMidPoint(a, b))) {
        case RegionPlace::Inside:
            AdjustSpanEnds(a, b);
            out.Add(a);
            out.Add(b);
            i += 2;
            break;
        case RegionPlace::InOpening:
            // The next part begins where the opening ends.
            i += 1;
            break;
        case RegionPlace::Outside:
            i += 2;
            break;
        }
    }
}

} // namespace kestrane
