// The bar-section page's picture of one cut of the stair: the concrete and the walls, the bars with their
// neck anchors and end lengths, and a small plan of the stair that shows where the cut lies.

#include "geometry/extents.h"
#include "geometry/segments.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_bar_builders.h"
#include "members/stair/stair_solids.h"
#include "records/canvas/canvas.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

namespace setting = stair_setting;

// Draws one cut of the stair with a small plan above it. `DrawBarSectionPreview` picks the cut's
// geometry and bars out of the group list, adds copies of the bars where the top layer repeats the
// bottom, and measures everything before it draws. `DrawPlanKey` therefore runs twice, first on a
// scratch canvas for its extents and then in place. `DrawSectionBars` draws the concrete, the
// walls and the bars, and lets `DrawNeckAnchor` take over the bars that end in one. Selection goes
// by bar address throughout, and the pen width is put back to 1 after each use.
constexpr int kOutlineColour = 7;
constexpr int kWallColour = 8;
constexpr int kBarColour = 1;
constexpr int kHighlightColour = 6;
constexpr int kKeyColour = 3;
constexpr int kSelectedPen = 3;
constexpr int kTextPixels = 14;
constexpr int kFitPixels = 4 * kTextPixels;
constexpr double kOddSectionKeyScale = 0.165;
constexpr double kEvenSectionKeyScale = 0.35;
constexpr double kWallTextFactor = 1.5;
constexpr double kNeckAnchorDrop = 0.15;
constexpr double kFirstDimensionOffset = 2.5;
constexpr double kSecondDimensionOffset = 3.25;
constexpr double kDimensionTextFactor = 1.125;
/// The pair number that stands for a typical cut.
constexpr int kAllPairs = 999;
/// The key stands this many text heights above the cut.
constexpr double kKeyAbove = 2;
/// The last tab of one-flight and two-flight stairs shows the first flight's cut.
constexpr int kSecondLandingSection = RbStair::kEndWallsSection;

// Coincident points give (1, 0), which avoids a division by zero and still leaves callers a
// direction to offset by.
UcPoint Unit(const UcPoint& from, const UcPoint& to)
{
    const double length = GetDistance(from, to);
    return length > 0 ? (to - from) * (1 / length) : UcPoint(1, 0);
}

// Scales about the origin first and shifts afterwards, so `by` is in scaled units: (1000, 0) with
// factor 0.35 and a shift of (50, 0) becomes (400, 0).
PointList Moved(const PointList& points, const UcPoint& by, double factor = 1)
{
    PointList moved;
    for (const UcPoint& p : points)
        moved.Add(UcPoint(p.x * factor, p.y * factor) + by);
    return moved;
}

bool IsSelected(std::span<const StairBar* const> selection, const StairBar& bar)
{
    // Compares addresses, not contents, so the selection must point into the very group being
    // drawn; an equal copy does not count.
    return std::ranges::find(selection, &bar) != selection.end();
}

/// The wall that a per-wall setting key addresses, or none.
int WallOfKey(int key)
{
    // Each of the three settings has a run of `kWallCount` consecutive keys, one per wall, so the
    // offset within the run is the wall's position: the first key plus 2 means wall 2.
    for (const int first : {setting::kWallThickness1, setting::kWallEndClearance1, setting::kWallEndAnchor1}) {
        if (key >= first && key < first + RbStair::kWallCount)
            return key - first;
    }
    return kNoWall;
}

} // namespace

// Returns false without drawing when the bar has no anchor or fewer than three points, and the
// caller then draws the whole bar. Otherwise it draws the bar without its hook, and the anchor as
// a line of its own.
bool RbStair::DrawNeckAnchor(KtDrawLib& canvas, const PointList& bar, int barKind, int startWall, int endWall,
                             int colour, bool selected, double size) const
{
    const int side = GetNeckAnchorSide(barKind, startWall, endWall);
    const int n = bar.GetCount();
    if (side == 0 || n <= 2)
        return false;
    const bool atStart = side < 0;
    const UcPoint hook = atStart ? bar[0] : bar[n - 1];
    const UcPoint end = atStart ? bar[1] : bar[n - 2];
    // The direction from the bend into the bar takes a third point, hence the test of `n` above.
    const UcPoint inward = atStart ? Unit(bar[1], bar[2]) : Unit(bar[n - 2], bar[n - 3]);
    const double depth = std::abs(hook.y - end.y);
    const int wall = atStart ? startWall : endWall;
    const double across = wall >= 0 ? GetWallNeckAnchorLength(wall, generatingLayer == 1) : 0;
    PointList bent;
    // Leaves out the hook's free end alone: of four points, an anchor at the start keeps 1 to 3
    // and one at the end keeps 0 to 2.
    for (int i = atStart ? 1 : 0; i < (atStart ? n : n - 1); ++i)
        bent.Add(bar[i]);
    canvas.penWidth = selected ? kSelectedPen : 1;
    canvas.AddPolyline(bent, false, colour);
    // The gap of 0.15 text heights below the bend keeps the anchor visibly apart from the bar.
    const UcPoint top(end.x, end.y - kNeckAnchorDrop * size);
    const UcPoint bottom(top.x, top.y - depth);
    // Only the x part of the direction is used, which keeps the last leg level where the bar
    // itself is inclined.
    canvas.AddPolylineOfPoints({top, bottom, bottom + UcPoint(inward.x, 0) * across}, false, colour);
    canvas.penWidth = 1;
    return true;
}

void RbStair::DrawSectionBars(KtDrawLib& canvas, const StairBarGroup& geometry, const StairBarGroup& bars,
                              const UcPoint& origin, int section, int mode,
                              std::span<const StairBar* const> selection, double size) const
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    PartWallPositions walls;
    // The last tab's index is not cast to a part; its walls keep their default positions.
    if (stair && section < kSectionCount)
        walls = GetPartWallPositions(*stair, static_cast<StairPart>(section));
    const int highlighted = WallOfKey(mode);
    // The outline's two runs first, then the faces of the start and the end wall.
    for (int i = 0; i < geometry.bars.GetCount(); ++i) {
        const PointList& line = geometry.bars[i].points;
        if (line.GetCount() < 2)
            continue;
        const bool wallLine = i >= 2;
        const int wall = i == 2 ? walls.start : walls.end;
        // The position must be 0 or more, so that a missing wall does not match a mode that
        // addresses no wall.
        const bool lit = wallLine && wall >= 0 && wall == highlighted;
        canvas.penWidth = lit ? kSelectedPen : 1;
        canvas.AddPolyline(Moved(line, origin), false,
                           lit ? kHighlightColour : (wallLine ? kWallColour : kOutlineColour));
    }
    canvas.penWidth = 1;
    for (const StairBar& bar : bars.bars) {
        if (bar.points.GetCount() < 2)
            continue;
        const bool selected = IsSelected(selection, bar);
        const PointList placed = Moved(bar.points, origin);
        const int colour = selected ? kHighlightColour : kBarColour;
        // The anchor is tried first because it stands in for the hook; drawing the full line as
        // well would put the hook back.
        if (!DrawNeckAnchor(canvas, placed, bar.barKind, walls.start, walls.end, colour, selected, size)) {
            canvas.penWidth = selected ? kSelectedPen : 1;
            canvas.AddPolyline(placed, false, colour);
            canvas.penWidth = 1;
        }
        if (!selected)
            continue;
        // The end lengths of a chosen bar, along its first and its last run.
        const auto [l1, r1] = GetBarEndLengths(bar);
        const int n = placed.GetCount();
        // The text is the length from `GetBarEndLengths`, not the distance between the points. A
        // length still unmeasured, or a run shorter than 1, gets no dimension.
        const auto dimension = [&](UcPoint a, UcPoint b, int length, double offset) {
            if (length == kLengthFromPolyline || GetDistance(a, b) < 1)
                return;
            canvas.dimensionTextColour = kHighlightColour;
            canvas.AddDimensionOffset(a, b, offset * size, 0, QString::number(length),
                                      kDimensionTextFactor * size);
        };
        dimension(placed[0], placed[1], l1, kFirstDimensionOffset);
        // The larger offset keeps the two dimensions apart on a bar of two points, where both lie
        // along the same run.
        dimension(placed[n - 2], placed[n - 1], r1, kSecondDimensionOffset);
    }
}

// Returns the box it covers, texts included, so that a call on another canvas can measure what a
// later call will draw. Without a stair, or with an empty plan, the box is empty.
Extents RbStair::DrawPlanKey(KtDrawLib& canvas, const UcPoint& origin, int section, int pair, double position,
                             double scale, double size) const
{
    Extents covered;
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair)
        return covered;
    const StairPart part = static_cast<StairPart>(section == kSecondLandingSection ? 0 : section);
    std::vector<PointList> outlines;
    for (int flight = 0; flight < 2; ++flight) {
        if (flight == 0 || stair->GetStairType() != StairType::B)
            outlines.push_back(stair->GetFlightOutline(flight));
    }
    for (const PointList& landing : stair->landings)
        outlines.push_back(landing);
    Extents plan;
    for (const PointList& outline : outlines)
        UpdateExtents(plan, outline);
    if (plan.IsEmpty())
        return covered;
    // The plan's lower left corner goes to the origin.
    const UcPoint shift = origin - UcPoint(plan.min.x * scale, plan.min.y * scale);
    for (const PointList& outline : outlines) {
        if (outline.GetCount() < 2)
            continue;
        const PointList placed = Moved(outline, shift, scale);
        canvas.AddPolyline(placed, true, kKeyColour);
        UpdateExtents(covered, placed);
    }
    const std::optional<PartSectionFrame> frame = stair->GetPartSectionFrame(part);
    if (!frame)
        return covered;
    // `position` is a distance in the stair's own units along both edges of the part, so it is
    // applied before scaling: 600 shows as 210 at a scale of 0.35.
    const UcPoint a = frame->p0 + Unit(frame->p0, frame->p1) * position;
    const UcPoint b = frame->q0 + Unit(frame->q0, frame->q1) * position;
    const UcPoint start = UcPoint(a.x * scale, a.y * scale) + shift;
    const UcPoint end = UcPoint(b.x * scale, b.y * scale) + shift;
    canvas.AddLine(start, end, kHighlightColour);
    const UcPoint along = Unit(start, end);
    const PartWallPositions walls = GetPartWallPositions(*stair, part);
    const double away = kWallTextFactor * size;
    const auto text = [&](const UcPoint& at, const QString& shown, int colour) {
        canvas.AddText(at, shown, size, colour, 0, Keypad::MiddleCentre);
        const double half = canvas.EstimateTextWidth(size, shown) / 2;
        UpdateExtents(covered, at - UcPoint(half, size));
        UpdateExtents(covered, at + UcPoint(half, size));
    };
    // The last tab names both walls, whatever the part's own wall positions are.
    if (section == kSecondLandingSection || walls.start >= 0)
        text(start - along * away, u"벽체1"_s, kKeyColour);
    if (section == kSecondLandingSection || walls.end >= 0)
        text(end + along * away, u"벽체2"_s, kKeyColour);
    // Offsets to the left of the cut's direction: a cut running along +x has its number 1.5 text
    // heights above its middle.
    text(GetMidPoint(start, end) - UcPoint(along.y, -along.x) * away,
         pair == kAllPairs ? u"All"_s : QString::number(pair), kHighlightColour);
    return covered;
}

void RbStair::DrawBarSectionPreview(KtDrawLib& canvas, const QRect& target, int section, int pair, int layer,
                                    int mode, std::span<const StairBar* const> selection) const
{
    canvas.RemoveAll();
    if (layer < 0 || layer >= kLayerCount || section < 0 || section > kSecondLandingSection)
        return;
    const bool lastTab = section == kSecondLandingSection;
    const StairBarGroupList& list = GetGroups(layer, lastTab ? 0 : section);
    // Groups alternate between a cut's geometry and its bars, so pair 2 takes groups 4 and 5 and
    // the list must hold at least six. The last tab takes the first pair of section 0.
    const int first = lastTab ? 0 : 2 * pair;
    if (first < 0 || first + 1 >= list.GetCount())
        return;
    const StairBarGroup& geometry = list[first];
    const StairBarGroup& bars = list[first + 1];

    // A bottom layer that the top repeats shows the top's bars too; a chosen bar chooses its copy.
    StairBarGroup top;
    std::vector<const StairBar*> chosen(selection.begin(), selection.end());
    const bool withTop = layer == 0 && !lastTab && IsTopSameAsBottom(section, false);
    if (withTop) {
        // The copies must be complete before their addresses are taken below, and `top` must stay
        // unchanged until drawing ends, since `chosen` points into it.
        StairBarBuilders::CopyBarsToTop(bars, top, GetSlabThickness());
        std::vector<const StairBar*> bottom;
        for (const StairBar& bar : bars.bars)
            bottom.push_back(&bar);
        std::vector<const StairBar*> copies;
        for (const StairBar& bar : top.bars)
            copies.push_back(&bar);
        // A copy has its own address, so it is found by kind and by rank within that kind: the
        // second cranked bar picks the second cranked copy. Each entry is dereferenced, so the
        // selection must hold no null.
        for (const StairBar* picked : selection) {
            const int ordinal = GetKindOrdinal(bars.bars, *picked);
            if (const StairBar* copy = FindNthBarOfKind(copies, picked->barKind, ordinal))
                chosen.push_back(copy);
        }
    }

    const double keyScale = section % 2 == 1 ? kOddSectionKeyScale : kEvenSectionKeyScale;
    // The cut is shown midway between the first and the last position, whatever lies between: 100,
    // 250 and 600 give 350.
    const double position =
        bars.positions.GetCount() >= 2 ? (bars.positions[0] + bars.positions.GetLast()) / 2.0
        : bars.positions.IsEmpty()     ? 0
                                       : bars.positions[0];
    const int shownPair = bars.typical != 0 ? kAllPairs : pair + 1;

    // Measure the cut and the key, fit the view, then draw them in place.
    Extents cut;
    for (const StairBar& line : geometry.bars)
        UpdateExtents(cut, line.points);
    for (const StairBar& bar : top.bars)
        UpdateExtents(cut, bar.points);
    if (cut.IsEmpty())
        return;
    // Taken from the cut alone, because the key's texts, and so its extents, depend on this size.
    const double size = canvas.PixelsToDrawingUnits(kTextPixels, target, cut.Width(), cut.Height());
    KtDrawLib measure;
    const Extents key = DrawPlanKey(measure, {}, section, shownPair, position, keyScale, size);
    const UcPoint keyAt(cut.min.x, cut.max.y + kKeyAbove * size);
    Extents all = cut;
    if (!key.IsEmpty())
        UpdateExtents(all, keyAt + (key.max - key.min));
    const double margin = canvas.PixelsToDrawingUnits(kFitPixels, target, all.Width(), all.Height());
    // Lines of no length at the two widened corners stretch the canvas's extents, which leaves a
    // margin round the picture.
    canvas.AddLine(all.min - UcPoint(margin, margin), all.min - UcPoint(margin, margin), kOutlineColour);
    canvas.AddLine(all.max + UcPoint(margin, margin), all.max + UcPoint(margin, margin), kOutlineColour);
    // The key's texts can reach left of or below its origin, so its measured minimum is taken off:
    // with a minimum of (-40, -20) and `keyAt` (0, 1500), the origin becomes (40, 1520).
    DrawPlanKey(canvas, keyAt - key.min, section, shownPair, position, keyScale, size);
    DrawSectionBars(canvas, geometry, bars, {}, section, mode, chosen, size);
    if (withTop) {
        // The empty geometry keeps the outline and the walls from being drawn a second time, over
        // the bars.
        StairBarGroup none;
        DrawSectionBars(canvas, none, top, {}, section, mode, chosen, size);
    }
}

} // namespace kestrane
