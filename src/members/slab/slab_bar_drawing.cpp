// Laying the bars of one layer of a slab plan inside the outline of their strip, and drawing each bar
// through the area shop drawing.
#include "members/slab/rb_4slab.h"

#include "geometry/bar_region.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/slab/slab_plan.h"
#include "model/pour_area.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"
#include "shop/member/rb_shop_info.h"
#include "shop/member/shop_info_conversion.h"

namespace kestrane {

namespace {

// How far a point may lie off an outline and still count as on it, in the inside tests, the hole
// test and the clipping of deck bar lines.
constexpr double kOutlineTolerance = 0.1;
constexpr double kEdgeTolerance = 1;
/// Arcs of a strip's faces are divided this finely; straight sides keep their corners.
constexpr double kArcStep = 1000;
/// `UcDblLine::GetOutline` leaves every side as it is.
constexpr double kKeepSides = -1;
// Compared with angles in radians, so the tenth of a degree is converted here.
constexpr double kParallelTolerance = 0.1 * kDegree;
constexpr double kLongerBy = 1;
constexpr double kFarApart = 100;
constexpr double kShortestPiece = 10;
constexpr double kSamePoint = 1;
constexpr int kFirstDeckRole = 10;
constexpr int kLastDeckRole = 19;
constexpr int kDeckOuterRoleA = 13;
constexpr int kDeckOuterRoleB = 17;
constexpr int kLargeDiameter = 16;
constexpr int kSmallDiameter = 13;
constexpr int kDepthWithoutGroup = 150;

// A curve whose ends meet still counts as filled when it is a polyline, because a closed polyline
// also starts and ends at one point.
bool IsEmptyCurve(const UcCurve& curve)
{
    return GetDistance(curve.start, curve.end) < kSamePoint && !curve.IsPolyline();
}

// A point on the boundary counts as inside, so a bar that ends exactly on the outline is not
// clipped.
bool IsInside(const UcPoint& p, PointSpan outline)
{
    return TestPointInPolygon(p, outline, kOutlineTolerance) != PointLocation::Outside;
}

/// The strip's outline with its corners.
PointList GetStripOutline(const UcDblLine& strip)
{
    if (strip.HasStraightFaces())
        return strip.GetOutline(kKeepSides).points;
    return strip.GetDividedOutline(kArcStep);
}

/// The crossing nearest `from` of the ray from `from` through `towards` with the outline.
std::optional<UcPoint> FirstCrossing(const UcPoint& from, const UcPoint& towards, double reach,
                                     PointSpan outline)
{
    // The ray is a finite segment of length `reach`, measured from `from`. The callers pass at
    // least the diagonal of the outline's box, so that the ray can get right across the outline.
    const UcPoint far = GetPointTowards(towards, from, reach);
    const PointList hits = GetPolylineIntersections(from, far, outline, kEdgeTolerance);
    std::optional<UcPoint> best;
    for (const UcPoint& hit : hits) {
        // A start that lies on the outline would otherwise find itself as the nearest crossing.
        if (GetDistance(from, hit) < kSamePoint)
            continue;
        if (!best || GetDistance(from, hit) < GetDistance(from, *best))
            best = hit;
    }
    return best;
}

/// The cut-bar extension of the slab options for the diameter's class.
int GetCutBarExtension(int diameter)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return 0;
    // Diameters fall into three classes: 16 and over use 16, 13 up to 15 use 13, and smaller ones
    // use 10. A 22 mm bar therefore reads the setting for 16.
    const int size = diameter >= kLargeDiameter  ? kLargeDiameter
                     : diameter < kSmallDiameter ? 10
                                                 : kSmallDiameter;
    return settings->GetSlabCutBarProjection(size);
}

} // namespace

// Stretches a bar to the outline by casting a ray from its middle through each end. The outline
// must be closed by repeating its first point, since an edge is read as a point and its successor.
// An end that finds no usable edge stays where it is.
UcCurve FitBarEnds(PointSpan outline, const UcCurve& bar)
{
    UcCurve fitted = bar;
    const double angle = GetAngle(bar.start, bar.end);
    const UcPoint middle = GetMidPoint(bar.start, bar.end);
    const Extents box = GetExtents(outline);
    const double reach = GetDistance(box.min, box.max) + bar.GetLength();
    const auto fit = [&](UcPoint& end) {
        // The edge that the bar meets beyond its middle, towards this end.
        const std::optional<UcPoint> meet = FirstCrossing(middle, end, reach, outline);
        if (!meet)
            return;
        const std::optional<int> edge = FindSegmentAtPoint(*meet, outline, kEdgeTolerance);
        if (!edge || *edge + 1 >= static_cast<int>(outline.size()))
            return;
        const UcPoint& a = outline[static_cast<std::size_t>(*edge)];
        const UcPoint& b = outline[static_cast<std::size_t>(*edge) + 1];
        // Along the edge the bar has nothing to meet.
        const double between = std::remainder(GetAngle(a, b) - angle, kPi);
        if (std::abs(between) < kParallelTolerance)
            return;
        end = *meet;
    };
    fit(fitted.start);
    fit(fitted.end);
    const double longer = fitted.GetLength() - bar.GetLength();
    // The fit may only lengthen the bar. A 3000 bar fitted to 3200 is replaced, while one fitted
    // to 2900 or to 3000.5 comes back unchanged.
    return std::abs(longer) > kLongerBy && longer > 0 ? fitted : bar;
}

// Builds one closed outline for the strip, limits it to the pour area if one is set, and then
// takes one of two ways. Deck bars go to `LayDeckBars`; other bars are split into pieces around
// the holes, and each piece goes through `LayInPiece` to `DrawOneBar`. Nothing is drawn without a
// current group or with fewer than three outline points.
void Rb4Slab::LayBarsInOutline(RbShopInfo& context)
{
    const CSlabRegionGroup* group = context.currentGroup;
    if (!group)
        return;
    const int role = context.drawKind % 100;
    // Roles 14 and 15 of a deck group are laid like ordinary slab bars, through the splitter.
    const bool deckGroup = group->IsDeck() && role != 14 && role != 15;
    PointList outline;
    if (deckGroup || group->HasPolygonRegion() || context.barLines.first.IsPolyline())
        outline = context.barLines.first.IsPolyline() ? context.barLines.first.GetVertices().points
                                                      : context.barLines.GetOutlinePoints();
    else
        outline = GetStripOutline(context.barLines);
    if (outline.GetCount() < 3)
        return;
    // `FitBarEnds` needs the closing point to see the last edge.
    if (!IsClosedPolyline(outline))
        outline.Add(outline.GetFirst());

    // A pour area index of 0 or more limits the bars to that pour. If no pour area is loaded then,
    // the strip is left out instead of being drawn at full size.
    if (context.pourArea >= 0) {
        if (!drawnPourArea)
            return;
        const PointList& pour = drawnPourArea->outline.points;
        std::optional<PointList> overlap = GetPolygonOverlap(outline, pour);
        if (!overlap || overlap->GetCount() < 3)
            return;
        MakeCounterClockwise(*overlap, Closing::Close);
        const std::optional<UcPoint> inner = GetPolygonInnerPoint(*overlap);
        // A point within the overlap must also lie in the pour, or the overlap is rejected and the
        // strip draws nothing.
        if (!inner || TestPointInPolygon(*inner, pour, kOutlineTolerance) == PointLocation::Outside)
            return;
        outline = std::move(*overlap);
    }

    if (deckGroup) {
        LayDeckBars(context, outline);
        return;
    }
    // The splitter cuts the outline, less the slab's holes, into pieces of bars of one length each.
    UcBarRegion splitter(context.spacing, group->barAngle, 0, 0, context.stripParams);
    splitter.SetOutline(outline, false);
    // Holes belong to the slab member, so without one the outline is split as it stands. Holes
    // that neither cross the outline nor pass the containment test are not handed to the splitter.
    if (!GetTypedMembers().IsEmpty()) {
        for (const auto& hole : GetMember(0)->innerHoles) {
            const bool meets = DoPolylinesIntersect(outline, hole->points, kOutlineTolerance) ||
                               IsPointsInPolygon(outline, hole->points);
            if (meets)
                splitter.AddOpening(hole->points, false);
        }
    }
    splitter.BuildRuns(true);
    for (const UcBarRun& run : splitter.GetRuns()) {
        const std::optional<RunBand> band = run.GetRunBand();
        if (!band)
            continue;
        LayInPiece(context, UcCurve(band->first.start, band->first.end),
                   UcCurve(band->last.start, band->last.end), outline);
    }
}

// Draws a piece as one bar that stands for all of its bars. The piece's first and last bars become
// the side lines, and the drawn bar joins the midpoints of their ends. Sides from (0,0) to
// (5000,0) and from (0,3000) to (5000,3000) give a bar from (0,1500) to (5000,1500). Both sides
// must run the same way, or the midpoints would cross over.
void Rb4Slab::LayInPiece(RbShopInfo& context, const UcCurve& first, const UcCurve& last, PointSpan outline)
{
    context.sideLines = {first, last};
    const UcPoint start = GetMidPoint(first.start, last.start);
    const UcPoint end = GetMidPoint(first.end, last.end);
    context.barLine = UcCurve(start, end);
    DrawOneBar(context, context.barLine, outline);
}

// Takes the length and addition for the deck role from the settings, lets the group turn them into
// cut points, and lays a bar line between successive pairs of those points.
void Rb4Slab::LayDeckBars(RbShopInfo& context, PointSpan outline)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings || !context.currentGroup)
        return;
    const int role = context.drawKind % 100;
    // Role 10 gives the enum value 1, role 13 gives 4 and role 17 gives 8, so the order of
    // `DeckBar` must follow the role numbers.
    const DeckBar bar = static_cast<DeckBar>(role - kFirstDeckRole + 1);
    double extent = settings->GetDeckLength(bar);
    int addition = settings->GetDeckExtra(bar);
    // Two reserved values of the setting stand for lap lengths of the current bar and are replaced
    // before the extent is used as a measure.
    if (extent == kDeckCompressionLap)
        extent = context.lapLength;
    else if (extent == kDeckTensionLap)
        extent = context.topLapLength;
    // A negative addition is a multiple of the diameter: -40 with a 13 mm bar becomes 520.
    if (addition < 0)
        addition = -addition * context.barSize.diameter;
    const bool outer = role == kDeckOuterRoleA || role == kDeckOuterRoleB;
    if (outer) {
        // For the outer roles a fraction is the share of the span in the middle, turned here into
        // the share left at each side: 0.6 becomes 0.2. The addition changes sign with it.
        if (extent > 0 && extent < 1)
            extent = (1 - extent) * 0.5;
        addition = -addition;
    }
    PointList points;
    const int count =
        context.currentGroup->GetCutPoints(outline, extent, addition, points, role == kDeckOuterRoleB);
    const Extents box = GetExtents(outline);
    const double reach = GetDistance(box.min, box.max);
    const int firstIndex = outer ? 1 : 0;
    // The first line anchors at its start and the last at its end; a lone line at both.
    for (int i = firstIndex; i + 1 < count; i += 2) {
        int markedEnds = 0;
        if (i == firstIndex)
            markedEnds |= static_cast<int>(ShopEndBit::Start);
        // True when no further pair follows. With four points and a start at 0, the line at index
        // 2 is the last, since 2 + 3 >= 4.
        if (i + 3 >= count)
            markedEnds |= static_cast<int>(ShopEndBit::End);
        LayBarLine(context, outline, points[i], points[i + 1], reach, markedEnds);
    }
}

// Clips a deck bar line to the outline, finds how far its bars spread to both sides, applies the
// end rules and draws it. `distance` is the length of the rays cast sideways, and `markedEnds`
// holds the `ShopEndBit` flags of the ends that may be anchored.
void Rb4Slab::LayBarLine(RbShopInfo& context, PointSpan outline, const UcPoint& start, const UcPoint& end,
                         double distance, int markedEnds)
{
    UcPoint a = start;
    UcPoint b = end;
    const bool aIn = IsInside(a, outline);
    const bool bIn = IsInside(b, outline);
    const PointList crossings = GetPolylineIntersections(a, b, outline, kOutlineTolerance);
    if (!aIn && !bIn && crossings.IsEmpty())
        return;
    // An outside end moves to the crossing on its own side. This relies on the crossings being
    // listed from `a` to `b`.
    if (!aIn && !crossings.IsEmpty())
        a = crossings.GetFirst();
    if (!bIn && !crossings.IsEmpty())
        b = crossings.GetLast();
    const double angle = GetAngle(a, b);
    std::array<UcCurve, 2> sides;
    for (int s = 0; s < 2; ++s) {
        const double across = angle + (s == 0 ? -kPi / 2 : kPi / 2);
        const UcPoint atStart = FirstCrossing(a, GetPolarPoint(a, across, 1), distance, outline).value_or(a);
        const UcPoint atEnd = FirstCrossing(b, GetPolarPoint(b, across, 1), distance, outline).value_or(b);
        // The larger of the two offsets serves both ends, which keeps the side parallel to the
        // bar. Crossings 1200 and 1500 away put the whole side at 1500. An end without a crossing
        // counts as offset 0.
        const double offset = std::max(GetDistance(a, atStart), GetDistance(b, atEnd));
        sides[static_cast<std::size_t>(s)] =
            UcCurve(GetPolarPoint(a, across, offset), GetPolarPoint(b, across, offset));
    }
    context.barLine = UcCurve(a, b);
    // The context is reused for the next line, so the lengths, hooks and flags of the previous one
    // are cleared before the rules write theirs.
    context.startLength = context.endLength = 0;
    context.startHook = context.endHook = 0;
    context.endState = 0;
    bool startDone = false;
    bool endDone = false;
    // Without the default development length, because marked ends are lengthened below by moving
    // the side lines. Applying both would anchor an end twice.
    ApplyEndRules(context, context.barLine, startDone, endDone, false);
    // A marked end anchors by the development length unless an end rule has already ended it, at an outer
    // girder or edge, where the length is the rule's.
    const int role = context.drawKind % 100;
    // Odd roles use the anchorage length and even roles the top development length.
    const double extension = role % 2 ? context.anchorLength : context.topDevLength;
    const bool extendStart = (markedEnds & static_cast<int>(ShopEndBit::Start)) && !startDone;
    const bool extendEnd = (markedEnds & static_cast<int>(ShopEndBit::End)) && !endDone;
    for (UcCurve& line : sides) {
        if (extendStart)
            line.start = GetPolarPoint(line.start, angle + kPi, extension);
        if (extendEnd)
            line.end = GetPolarPoint(line.end, angle, extension);
    }
    context.sideLines = sides;
    DrawBar(context);
}

// Fits the bar, runs the end rules and then draws it whole or in pieces, depending on the cut
// positions. The role is the full `drawKind` here, so 4 and 104 take different branches, although
// both count as cut bars.
void Rb4Slab::DrawOneBar(RbShopInfo& context, const UcCurve& bar, PointSpan outline)
{
    const int role = context.drawKind;
    const CSlabRegionGroup* group = context.currentGroup;
    context.cutPositions.RemoveAll();
    const bool bent = role == 2 || role == 3;
    const bool cut =
        role % 100 == 4 || role % 100 == 5 || role == 100 || role == 101 || role == 200 || role == 201;
    if ((bent || cut) && group) {
        // Cut positions are measured along the piece's side lines, or along the whole strip when
        // no piece has been set. A bent or cut bar without any position is not drawn.
        group->GetSplitDistances(IsEmptyCurve(context.sideLines[0])
                                     ? context.barLines
                                     : UcDblLine(context.sideLines[0], context.sideLines[1]),
                                 context.cutPositions, bent ? slabOptions.cutBarMode != 0 : true);
        if (context.cutPositions.IsEmpty())
            return;
    }
    // `bar` may refer to `context.barLine`, which is overwritten below, so the work is done on a
    // copy.
    UcCurve line = bar;
    if (group && group->HasPolygonRegion())
        line = FitBarEnds(outline, line);
    context.barLine = line;
    context.startLength = context.endLength = 0;
    context.startHook = context.endHook = 0;
    context.endState = 0;
    bool startDone = false;
    bool endDone = false;
    // The order matters. The first call gives undecided ends the default length, the pour rule may
    // replace it, and the step rule shortens what is left. The last two pass over ends already
    // marked as done.
    ApplyEndRules(context, line, startDone, endDone, true);
    PourEdgeEndRule(context, line, startDone, endDone);
    StepEndRule(context, line, startDone, endDone);
    // `DrawCutPiece` reads these flags to keep a ruled start when a piece begins practically at
    // the start of the bar.
    context.slabStartDone = startDone;
    context.slabEndDone = endDone;

    const UcArrayTemplate<double> cuts = context.cutPositions;
    const int raised = role;
    if (raised == 4 || raised == 5 || raised == 200 || raised == 201) {
        // Positions come in pairs of from and to, and the gaps between pairs stay empty. Cuts at
        // 0, 1200, 4800 and 6000 draw 0-1200 and 4800-6000. Pairs no more than 100 apart are
        // dropped.
        for (int i = 0; i + 1 < cuts.GetCount(); i += 2) {
            if (cuts[i + 1] - cuts[i] > kFarApart)
                DrawCutPiece(context, cuts[i], cuts[i + 1]);
        }
    } else if (raised == 100 || raised == 101 || raised == 104 || raised == 105) {
        if (cuts.GetCount() == 2)
            DrawCutPiece(context, cuts[0], cuts[1]);
    } else if (!cuts.IsEmpty() && slabOptions.cutBarMode) {
        const double shift = GetTitleTextHeight();
        double from = 0;
        // n cuts give n + 1 pieces, and every second one is shifted sideways so that neighbours
        // can be told apart. Cuts at 1500 and 4500 give 0-1500, then 1500-4500 shifted, then 4500
        // to the end, which is passed as -1.
        for (int i = 0; i <= cuts.GetCount(); ++i) {
            RbShopInfo piece = context;
            piece.pieceOffset = i % 2 ? -shift : 0;
            piece.cutPositions.RemoveAll();
            DrawCutPiece(piece, from, i < cuts.GetCount() ? cuts[i] : -1);
            if (i < cuts.GetCount())
                from = cuts[i];
        }
    } else {
        // Any cut positions stay in the context here and reach the drawing with the whole bar.
        DrawBar(context);
    }
}

// Draws the part of the bar between two distances from its start, where a `to` of exactly -1 means
// the bar's end. Reversed ranges, ranges wholly before the start and parts shorter than
// `kShortestPiece` are ignored.
void Rb4Slab::DrawCutPiece(RbShopInfo& context, double from, double to, int extension)
{
    const double length = context.barLine.GetLength();
    const bool toEnd = to == -1;
    if (!toEnd && from > to)
        return;
    // This must come before `from` is raised to 0, which would hide that the whole range lies
    // before the start.
    if (from < 0 && to < 0 && !toEnd)
        return;
    from = std::max(from, 0.0);
    const double end = toEnd ? length : std::min(to, length);
    if (toEnd && end - from < kShortestPiece)
        return;
    if (end - from < kShortestPiece)
        return;
    const int ext = extension == kDefaultExtension ? GetCutBarExtension(context.barSize.diameter) : extension;
    RbShopInfo piece = context;
    const UcPoint a = context.barLine.GetPointAtLength(from);
    const UcPoint b = context.barLine.GetPointAtLength(end);
    piece.barLine = UcCurve(a, b);
    for (std::size_t s = 0; s < piece.sideLines.size(); ++s) {
        const UcCurve& side = context.sideLines[s];
        if (IsEmptyCurve(side))
            continue;
        // Each side is cut at the same distances along its own length, so the sides should start
        // level with the bar.
        piece.sideLines[s] = UcCurve(side.GetPointAtLength(from), side.GetPointAtLength(end));
    }
    piece.cutPositions.RemoveAll();
    const int startBit = static_cast<int>(ShopEndBit::Start);
    const int endBit = static_cast<int>(ShopEndBit::End);
    // An end made by a cut gets the extension and loses the hook and flag meant for the bar's real
    // end. For 1500-4500 of a 6000 bar both ends are treated so; for 0-1500 the start keeps what
    // the end rules gave it.
    if (from > 0 && !(context.slabStartDone && from < kEdgeTolerance)) {
        piece.startLength = ext;
        piece.startHook = 0;
        piece.endState &= ~startBit;
    }
    if (!toEnd && end < length) {
        piece.endLength = ext;
        piece.endHook = 0;
        piece.endState &= ~endBit;
    }
    DrawBar(piece);
}

// Copies the context and the shop options into a `VyShopRect`, which draws the bar, and appends
// the result to `drawing`. The geometry comes from `sideLines` alone, so a change to `barLine` has
// no effect unless the sides follow.
void Rb4Slab::DrawBar(const RbShopInfo& context)
{
    if (IsEmptyCurve(context.sideLines[0]) || context.barSize.diameter <= 0)
        return;
    const StdSettingsDB* settings = GetCurrentSettings();
    VyShopRect rect;
    rect.SetDefaults();
    rect.SetMemberKindCode(static_cast<int>(MemberKind::Slab));
    rect.SetFace(context.face == static_cast<int>(ShopFace::Top) ? static_cast<int>(kShopTopFace)
                                                                 : static_cast<int>(kShopBottomFace));
    rect.barSize = context.barSize;
    rect.fck = GetTypedMembers().IsEmpty() ? RbObject::kFckWithoutMembers : GetFck();
    rect.orderLength = context.orderLength;
    rect.startLength = context.orderLength;
    rect.shortModule = settings ? settings->GetRoundingStep(RoundingGroup::Slab) : rect.shortModule;
    rect.UpdateEndLengths(false);
    rect.spacing = context.spacing;
    rect.arrowMode = shopOptions.arrowMode;
    rect.drawScale = shopOptions.drawScale;
    rect.tagShape = shopOptions.tagShape;
    rect.lineWidth = shopOptions.barLineWidth * shopOptions.barLineWidthOn;
    rect.hook45 = shopOptions.hook45;
    rect.showLapDim = shopOptions.lapDim;
    rect.tagMark = shopOptions.tagMark;
    rect.lapLength = context.lapUsed;
    rect.projectOn = 1;
    // The lengths found by the end rules enter the drawing here as projections beyond the side
    // lines' ends. They can be negative, which pulls the bar back.
    rect.projectStart = context.startLength;
    rect.projectEnd = context.endLength;
    // A bend needs both the flag and a positive hook, so a rule that sets the flag with a hook of
    // 0 still gives a straight end.
    const bool startBent = (context.endState & static_cast<int>(ShopEndBit::Start)) && context.startHook > 0;
    const bool endBent = (context.endState & static_cast<int>(ShopEndBit::End)) && context.endHook > 0;
    rect.endType = startBent && endBent ? shop_end::kU
                   : startBent          ? shop_end::kStartBent
                   : endBent            ? shop_end::kFinishBent
                                        : shop_end::kStraight;
    rect.bendLenStart = context.startHook;
    rect.bendLenEnd = context.endHook;
    rect.neckStart = context.startLeg > 0;
    rect.neckEnd = context.endLeg > 0;
    // Without a leg the neck length keeps the value from `SetDefaults`.
    if (context.startLeg > 0)
        rect.neckLenStart = context.startLeg;
    if (context.endLeg > 0)
        rect.neckLenEnd = context.endLeg;
    rect.barAtStartFace = context.firstBarOn;
    rect.barAtEndFace = context.lastBarOn;
    rect.coverSideFirst = rect.coverSideLast = 0;
    rect.coverStart = rect.coverEnd = 0;
    rect.topFaceTopBar = context.topBarRule;
    rect.bentStraight = IsStraightBar(context.barSize) ? 1 : 0;
    rect.bars.maker.SetScale(shopOptions.drawScale);
    // Bent bars rise by the depth between the covers of the group's first region.
    const CSlabRegionGroup* group = context.currentGroup;
    rect.bentHeight = group && !group->IsEmpty() ? group->GetFirst()->GetBarDepth() : kDepthWithoutGroup;

    // The sides are copied because the context is const and may be drawn from again. They move to
    // the base point first and then sideways by the layer offset.
    std::array<UcCurve, 2> sides = context.sideLines;
    for (UcCurve& side : sides) {
        side.Move(context.basePoint);
        if (context.layerOffset != 0)
            side.Offset(context.layerOffset);
    }
    // The tags keep clear of the marks of the plan they are drawn over.
    rect.keepClear.reserve(planMarks_.size());
    // The marks are held in plan coordinates, so they need the same shift by the base point as the
    // sides.
    for (const Extents& mark : planMarks_)
        rect.keepClear.push_back({mark.min + context.basePoint, mark.max + context.basePoint});
    rect.SetRegionFromCurves(sides, context.pieceOffset, context.cutPositions, false);
    MarkDrawnTags(rect.bars.maker, 0, *this, context.basePoint);
    drawing.Append(rect.bars.maker);
}

} // namespace kestrane
