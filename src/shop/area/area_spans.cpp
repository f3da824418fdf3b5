// The drawing of a rectangular region: one span with its bars across, every bar apart, the alternate
// arrangement in two layers, and a span of known count for merged rows.
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/shop_rect.h"
#include "tags/rebar_tag.h"

namespace kestrane {
namespace {

constexpr double kCrossingTolerance = 0.1;
/// Of text heights, by which the two layers of an alternate arrangement stand aside.
constexpr double kFirstLayerShift = 0.5;
constexpr double kSecondLayerShift = 1.5;
constexpr int kPreviewColor = 1;

/// The start length of the second half of staggered laps, before rounding.
double GetStaggeredStart(int staggerLap, int startLength, int lapLength)
{
    // The value -2 asks for half the start length; another value is a percentage of the lap to
    // take off. With a start of 3000 and a lap of 800, -2 gives 1500 and 50 gives 3000 - 400 =
    // 2600.
    constexpr int kHalfStart = -2;
    if (staggerLap == kHalfStart)
        return startLength / 2.0;
    return startLength - staggerLap / 100.0 * lapLength;
}

} // namespace

bool VyShopRect::IsPreview() const
{
    return bars.colorMode == QoMultiRebar::kMakerColor;
}

// Mode 0 draws the preview, and mode 1 also moves the tags to layers by diameter. The branches are
// tried in order, so an arc region goes before a polygon, and a polygon before the full and
// alternate drawings.
void VyShopRect::Draw(int mode)
{
    bars.colorMode = mode != 0 ? QoMultiRebar::kBarSizeColor : QoMultiRebar::kMakerColor;
    // Compared before SetScale gives the maker the new scale; afterwards there would be no
    // difference left to find.
    const bool replaceTags = bars.maker.scale > 0 && bars.maker.scale != drawScale;
    bars.maker.SetScale(drawScale);
    const int keptTagGroup = tagGroup;
    if (fullDrawing == 1)
        tagGroup = shop_tag_group::kNone;
    const bool polygon = regionMode != shop_region::kArcBand && !boundary.IsEmpty();
    if (IsArcRegion())
        LayArcRegion();
    else if (polygon && barCount >= 1 && openingsOn == 0)
        DrawPolylinesByCount();
    else if (polygon && (barCount == 0 || openingsOn != 0))
        LayPolygon();
    else if (fullDrawing == 1 && HasWidth())
        DrawFull();
    else if (alternate != shop_alternate::kOff)
        DrawAlternate(axisStart, axisEnd, replaceTags);
    else
        DrawSpan(axisStart, axisEnd, true, true, -1, replaceTags);
    if (mode == 1 && GetDrawingEnvironment().IsTagLayerByDiameter())
        MoveTagsToDiameterLayers();
    tagGroup = keptTagGroup;
}

void VyShopRect::MoveTagsToDiameterLayers()
{
    for (UcEnt* ent : bars.maker.CollectByType(EntKind::Insert)) {
        UcMRebarTag tag;
        // An insert that does not read as a tag, or a tag without bars, keeps its layer. The first
        // bar's diameter decides for a tag of mixed sizes.
        if (!tag.ReadFromEntity(*ent) || tag.bars.bars.IsEmpty())
            continue;
        ent->layer = bars.maker.GetLayerIndex(
            GetDrawingEnvironment().GetTagTextLayerName(tag.bars.bars[0].barSize.diameter));
    }
}

// Lays the bars if asked, then draws bars, arrows, tags and virtual lines in that order.
// DrawAlternate passes false for `lay` because it has laid the bars itself and then changed their
// extents. For `lapDims`, -1 takes the group's own showLapDim.
void VyShopRect::DrawSpan(const UcPoint& start, const UcPoint& end, bool lay, bool withTags, int lapDims,
                          bool replaceTags)
{
    if (lay) {
        UcPoint from = start;
        UcPoint to = end;
        LayBar(from, to);
        SetBarSpan();
    }
    bars.jointDimensions = (lapDims == -1 ? showLapDim : lapDims) != 0;
    const bool marked =
        !IsPreview() && tagGroup != shop_tag_group::kNone && tagGroup != shop_tag_group::kEachBar;
    if (marked)
        WriteSpanMarker();
    // If the number drawn differs from the number listed, the span ends here without arrows, tags
    // or MarkDrawnGroup.
    if (bars.Draw() != bars.GetCount())
        return;
    if (fullDrawing != 1 && arrowMode != 0)
        DrawArrows(start, end);
    if (withTags)
        DrawStaggeredTags(start, end, replaceTags);
    if (marked)
        MarkDrawnGroup();
    if (virtualLine != 0 && alternate == shop_alternate::kOff && (HasWidth() || IsPolygonBySpacing()))
        DrawVirtualLines();
}

// Tags the two halves of a stagger apart by setting the counts of one half at a time and restoring
// them at the end. Seven bars become 4 and 3, the odd one going to the first half; a barCount of 0
// stays 0 in both.
void VyShopRect::DrawStaggeredTags(const UcPoint& start, const UcPoint& end, bool replaceTags)
{
    const int n = bars.bar.count;
    const int k = barCount;
    const bool single = (k < 1 ? n : k) < 2;
    if (staggerLap == 0 || single || bars.GetCount() < 2) {
        DrawTags(start, end, replaceTags, false);
        return;
    }
    const int keptStart = startLength;
    const auto setCounts = [&](int ofBars, int ofRegion) {
        bars.bar.count = ofBars;
        bars.SetCountAll(ofBars);
        barCount = ofRegion;
    };
    setCounts(n - n / 2, k - k / 2);
    DrawTags(start, end, replaceTags, false);

    // A start of 2595 with a shortModule of 50 becomes 2550. The new start has to be in place
    // before LayBar lays the second half.
    startLength = shortModule > 0 ? RoundToModule(GetStaggeredStart(staggerLap, startLength, lapLength),
                                                  shortModule, RoundDirection::Down)
                                  : RoundToInt(GetStaggeredStart(staggerLap, startLength, lapLength));
    UcPoint from = start;
    UcPoint to = end;
    LayBar(from, to);
    SetBarSpan();
    setCounts(n / 2, k / 2);
    DrawTags(start, end, replaceTags, true);

    startLength = keptStart;
    setCounts(n, k);
}

void VyShopRect::DrawFull()
{
    UcPoint from = axisStart;
    UcPoint to = axisEnd;
    LayBar(from, to);
    SetBarSpan();

    const LineSegment first = OffsetSegment(startRight, endRight, sideCoverFirst != 0 ? coverSideFirst : 0);
    const LineSegment last = OffsetSegment(startLeft, endLeft, sideCoverLast != 0 ? -coverSideLast : 0);
    const double width = GetDistanceToLine(last.start, first.start, first.end);
    // Copied before the loop, because DrawSpan lays the bars again inside it.
    int count = bars.bar.count;
    double step = spacing;
    if (barCount >= 2) {
        count = barCount;
        step = width / (count - 1);
    } else if (barCount == 1) {
        count = 1;
    }
    const int firstDrawn = barAtStartFace == 0 ? 1 : 0;
    const int lastDrawn = count - 1 - (barAtEndFace == 0 ? 1 : 0);
    const int tagged = IsTopFace() ? lastDrawn : firstDrawn;
    const int dimensioned = IsTopFace() ? firstDrawn : lastDrawn;

    LineSegment line = first;
    for (int i = 0; i < count; ++i) {
        const bool skipped = (i == 0 && barAtStartFace == 0) || (i == count - 1 && barAtEndFace == 0);
        // The lines are crossed as infinite ones, so a bar in a skewed region reaches its slanted
        // edges. A line that gets no crossing with one of the edges is left out.
        const auto a = GetLineIntersection(line.start, line.end, startRight, startLeft, LineExtent::Infinite,
                                           kCrossingTolerance);
        const auto b = GetLineIntersection(line.start, line.end, endRight, endLeft, LineExtent::Infinite,
                                           kCrossingTolerance);
        if (!skipped && a && b) {
            if (IsPreview())
                bars.maker.AddLine(*a, *b, kPreviewColor);
            else
                DrawSpan(*a, *b, true, i == tagged, i == dimensioned ? showLapDim : 0, false);
        }
        line = OffsetSegment(line.start, line.end, step);
        // By spacing, a step beyond the width falls back to the last line: over a width of 1000 at
        // 300 the lines stand at 0, 300, 600, 900 and 1000.
        if (barCount == 0 && GetDistanceToLine(line.start, first.start, first.end) > width)
            line = last;
    }
}

void VyShopRect::DrawAlternate(const UcPoint& start, const UcPoint& end, bool replaceTags)
{
    const double h = bars.maker.GetTextHeight();
    const int keptStart = projectStart;
    const int keptEnd = projectEnd;
    const int keptSpacing = spacing;
    const UcPoint keptAxisStart = axisStart;
    const UcPoint keptAxisEnd = axisEnd;
    projectStart = ResolveLength(projectStart);
    projectEnd = ResolveLength(projectEnd);
    spacing *= 2;

    // To the left for the first layer, to the right for the second.
    const double shift =
        alternate == shop_alternate::kSecondLayer ? -kSecondLayerShift * h : kFirstLayerShift * h;
    // Draw passes axisStart and axisEnd themselves by reference, so `start` and `end` change when
    // the members are moved below and must be read before that. With a text height of 100 the axis
    // goes 50 to the left or 150 to the right.
    const LineSegment moved = OffsetSegment(start, end, shift);
    UcPoint from = moved.start;
    UcPoint to = moved.end;
    LayBar(from, to);
    axisStart = moved.start;
    axisEnd = moved.end;
    SetBarSpan();
    // The two extents change by opposite amounts to make up for the moved axis: with a shift of 50
    // one loses 50 and the other gains 50.
    bars.AddToExtentsAll(-shift, shift);
    DrawSpan(moved.start, moved.end, false, true, -1, replaceTags);

    axisStart = keptAxisStart;
    axisEnd = keptAxisEnd;
    projectStart = keptStart;
    projectEnd = keptEnd;
    spacing = keptSpacing;
}

// Draws with bars at both faces, no side covers and the length from GetDevLength as both
// projections, then puts the nine members back. `lay` is false, so without an alternate
// arrangement the bars must be laid before the call. An arc region keeps its start and end covers.
void VyShopRect::DrawCounted(const UcPoint& start, const UcPoint& end)
{
    const int keptProjectOn = projectOn;
    const int keptStartFace = barAtStartFace;
    const int keptEndFace = barAtEndFace;
    const int keptCoverStart = coverStart;
    const int keptCoverEnd = coverEnd;
    const int keptSideLast = coverSideLast;
    const int keptSideFirst = coverSideFirst;
    const int keptProjectStart = projectStart;
    const int keptProjectEnd = projectEnd;

    projectOn = 0;
    barAtStartFace = barAtEndFace = 1;
    if (!IsArcRegion())
        coverStart = coverEnd = 0;
    coverSideLast = coverSideFirst = 0;
    projectStart = projectEnd = GetDevLength(UsesTopBarLengths());
    if (alternate != shop_alternate::kOff)
        DrawAlternate(start, end, false);
    else
        DrawSpan(start, end, false, true, -1, false);

    projectOn = keptProjectOn;
    barAtStartFace = keptStartFace;
    barAtEndFace = keptEndFace;
    coverStart = keptCoverStart;
    coverEnd = keptCoverEnd;
    coverSideLast = keptSideLast;
    coverSideFirst = keptSideFirst;
    projectStart = keptProjectStart;
    projectEnd = keptProjectEnd;
}

} // namespace kestrane
