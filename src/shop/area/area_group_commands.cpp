/*
 * Changes bar groups that are already drawn: moves their range lines or axis, extends, trims,
 * merges or mirrors them. A command takes the picked tags into one shared `VyShopRect`, loads each
 * group over the one before, changes its fields and draws it into the object's maker. The new
 * drawings are then sent together, and the groups they replace are erased only after that
 * succeeded, so a failed drawing leaves the old groups in place. The commands that drag lines
 * first show them on a temporary layer, and release the selection when nothing was moved.
 */
#include "shop/area/area_group_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "records/link_modes.h"
#include "shop/area/area_records.h"
#include "shop/area/area_trim.h"
#include "shop/area/axis_chains.h"
#include "shop/area/shop_rect.h"
#include "tags/tag_layout.h"
#include "tags/tag_xdata.h"

#include <cmath>
#include <functional>
#include <optional>

namespace kestrane {

namespace {

/// Two range lines or bars are parallel within this, in radians (0.1 degree).
constexpr double kParallelTolerance = 0.00174532925199433;
constexpr double kBandTolerance = 0.1;
/// A cut end moves by at least this.
constexpr double kLeastChange = 1;
constexpr double kCrossingTolerance = 1.0;
/// The search of a group's extension point: a quarter of the drawing scale, and the slack beyond it.
constexpr double kPointSearchPerScale = 0.25;
constexpr double kPointSearchSymbols = 1.5;
constexpr double kPointSearchSlack = 1.25;
/// Two groups merge with this tolerance.
constexpr double kMergeTolerance = 10;
constexpr int kHundredths = 100;
/// The lines drawn while a range line or an axis is dragged.
constexpr int kDragColor = 6;
constexpr double kOutlineWidth = 50;
constexpr double kAxisWidth = 100;
/// A new axis keeps this far from both range lines.
constexpr double kAxisClearance = 50;
/// The extension to a point: the cross line shown at the picked bar, the half length of the line at which
/// the bar is ended, and how much farther than the pick the bar may reach.
constexpr double kCrossMarkHalf = 20;
constexpr double kCutLineHalf = 100;
constexpr double kPointReachSlack = 1000;

/// Changes one loaded group, by its index in the selection; answers how far its tags move, or nothing to
/// leave the group as drawn.
using GroupChange = std::function<std::optional<UcPoint>(VyShopRect&, int)>;

void ShiftLayout(TagInfo& layout, const UcPoint& by)
{
    for (PointList* points : {&layout.tagPositions, &layout.anchorPoints, &layout.circleCentres}) {
        for (UcPoint& point : *points) {
            point.x += by.x;
            point.y += by.y;
        }
    }
}

bool AreParallel(const UcPoint& a0, const UcPoint& a1, const UcPoint& b0, const UcPoint& b1)
{
    return CompareDirections(GetAngle(a0, a1), GetAngle(b0, b1), kParallelTolerance) != DirectionMatch::None;
}

/// Sends the new drawings of the object's maker, and only then erases the old groups. `drawn` gets the new
/// entities as they stand in the drawing, read before the old ones go.
bool ReplaceDrawings(VyShopRect& area, const EntIdList& old, UcEntList* drawn)
{
    // Cleared first, so that a failure leaves no handle from an earlier drawing behind.
    area.drawnHandle = UcEntId();
    if (!area.link || area.bars.maker.IsEmpty())
        return false;
    const std::optional<UcEntId> marker = DrawEntList(*area.link, area.bars.maker);
    if (!marker)
        return false;
    // `marker` separates the new entities from those that stood before. If they cannot be read,
    // the caller gets an empty list and the replacement still goes on.
    if (drawn)
        *drawn = ReadEntsAfter(*area.link, *marker, kTagApplication).value_or(UcEntList());
    if (!old.IsEmpty())
        EraseEnts(*area.link, EntSet::Groups(old));
    return true;
}

/// Every loaded group changed, drawn anew with its tags where they stood, and put in place of the old.
/// `afterDraw` undoes what the change set up only for the drawing.
bool RedrawChangedGroups(VyShopRect& area, const GroupChange& change, bool keepLayout,
                         UcEntList* drawn = nullptr, const std::function<void(VyShopRect&)>& afterDraw = {})
{
    // `maker` is emptied for each group, so the finished drawings are gathered here and sent
    // together at the end.
    QoEntMake collected(&area.bars.maker);
    EntIdList old;
    EntIdList left;
    for (int i = 0; i < area.selection.GetCount(); ++i) {
        UcEnt& tag = area.selection[i];
        VyShopLineData& group = *area.lineGroups[static_cast<std::size_t>(i)];
        if (!area.LoadGroup(&tag, &group)) {
            // A group that cannot be loaded, is refused by `change` or draws nothing stays in the
            // drawing. Its tag is noted so that it loses its highlight at the end.
            left.Add(tag.handle);
            continue;
        }
        TagInfo layout(LayoutOption::Full, true);
        if (keepLayout) {
            UcEntList drawn;
            static_cast<UcEntPtrArray&>(drawn) = group.ents;
            // Read before the change, while the old entities still show where the tags stand.
            layout.ReadFromEntities(drawn, 0);
        }
        const std::optional<UcPoint> moved = change(area, i);
        // Emptied even when the change is refused, so the test below finds no drawing left from
        // the group before.
        area.bars.DeleteAll();
        area.bars.maker.Clear();
        if (moved)
            area.Draw(1);
        // Runs for a refused group too, since the change may have set something up before it gave
        // up.
        if (afterDraw)
            afterDraw(area);
        if (!moved || area.bars.maker.IsEmpty()) {
            left.Add(tag.handle);
            continue;
        }
        if (keepLayout && layout.IsValid()) {
            // The tags follow the axis by the shift that `change` answered; a zero point puts them
            // back where they were.
            ShiftLayout(layout, *moved);
            layout.RestoreLayout(area.bars.maker, GetTagTextAngle(area.bars.maker));
        }
        old.Add(tag.firstRelated);
        collected.Append(area.bars.maker);
    }
    area.bars.maker.Append(collected);
    if (!left.IsEmpty() && area.link)
        HighlightEnts(*area.link, EntSet(left), HighlightMode::Off);
    return ReplaceDrawings(area, old, drawn);
}

UcPoint MoveAxis(VyShopRect& area, const UcPoint& newStart, const UcPoint& newEnd)
{
    // Taken before the start is overwritten. Only the start's shift is answered, so the tags
    // follow the start even when the end moves by another amount.
    const UcPoint moved = newStart - area.axisStart;
    area.axisStart = newStart;
    area.axisEnd = newEnd;
    return moved;
}

/// The points of the groups among several, found by a box index.
class GroupPoints {
public:
    GroupPoints(PointSpan points, double tolerance) : points_(points), tolerance_(tolerance)
    {
        // Each point becomes a box of no size, in the same order, so an index found in `index_` is
        // also an index into `points_`.
        std::vector<Extents> boxes;
        boxes.reserve(points.size());
        for (const UcPoint& point : points)
            boxes.push_back(GetPointBox(point, 0));
        index_ = BoxIndex(boxes);
    }

    /// The first on the group's axis; the only one when there is one.
    std::optional<UcPoint> Find(const VyShopRect& area) const
    {
        // One point serves all groups and is taken without any test of distance.
        if (points_.size() == 1)
            return points_.front();
        Extents axis;
        UpdateExtents(axis, area.axisStart);
        UpdateExtents(axis, area.axisEnd);
        // A slanted axis has a box far wider than itself, so what the index finds is tested
        // against the segment too.
        for (const int i : index_.FindOverlapping(axis, tolerance_)) {
            const UcPoint& point = points_[static_cast<std::size_t>(i)];
            if (IsPointOnSegment(point, area.axisStart, area.axisEnd, tolerance_))
                return point;
        }
        return std::nullopt;
    }

private:
    PointSpan points_;
    double tolerance_;
    BoxIndex index_;
};

/// Squares a group's range lines to its axis, and answers its outline.
AreaOutline SquareToAxis(VyShopRect& area)
{
    const AreaOutline outline = area.GetJoinOutline();
    area.startRight = outline.startRight;
    area.endRight = outline.endRight;
    area.startLeft = outline.startLeft;
    area.endLeft = outline.endLeft;
    return outline;
}

bool HasBentBars(const VyShopRect& area)
{
    return area.bentOn != 0 && !area.bendPositions.IsEmpty();
}

void MirrorPolylines(UcPolySet& set, const UcPoint& a, const UcPoint& b)
{
    UcPolySet mirrored;
    for (const PointList& polyline : set) {
        PointList points;
        BulgeList bulges;
        for (const UcPoint& point : polyline) {
            // `z` holds the vertex's bulge, not a height, so it is left out of the mirroring and
            // handled apart.
            const UcPoint image = MirrorPoint({point.x, point.y, 0}, a, b);
            points.Add(image);
            // A mirror turns every arc the other way.
            bulges.Add(-point.z);
        }
        mirrored.AddPolyline(points, bulges, true);
    }
    set = std::move(mirrored);
}

void MirrorGroup(VyShopRect& area, const UcPoint& a, const UcPoint& b)
{
    for (UcPoint* point :
         {&area.startRight, &area.endRight, &area.startLeft, &area.endLeft, &area.axisStart, &area.axisEnd})
        *point = MirrorPoint(*point, a, b);
    MirrorPolylines(area.boundary, a, b);
    MirrorPolylines(area.guideLines, a, b);
    // Mirroring swaps the sides of the axis, and turning the axis round swaps them back. So when
    // the angle would read reversed, the range lines trade their ends but not their sides, and the
    // projections, bends and bent end type trade with them.
    if (IsAngleReadReversed(GetAngle(area.axisStart, area.axisEnd))) {
        std::swap(area.axisStart, area.axisEnd);
        std::swap(area.startRight, area.endRight);
        std::swap(area.startLeft, area.endLeft);
        if (area.endType == shop_end::kStartBent)
            area.endType = shop_end::kFinishBent;
        else if (area.endType == shop_end::kFinishBent)
            area.endType = shop_end::kStartBent;
        std::swap(area.projectStart, area.projectEnd);
        std::swap(area.bendLenStart, area.bendLenEnd);
        std::swap(area.bendAngleStart, area.bendAngleEnd);
        area.reverseDir = area.reverseDir != 0 ? 0 : 1;
    } else if (GetPointSide(area.axisStart, area.axisEnd, area.startLeft) == LineSide::Right) {
        // The axis keeps its direction here, so the sides remain swapped: a left line at y = 5
        // beside an axis along x, mirrored in that axis, stands at y = -5 and becomes the right
        // one.
        std::swap(area.startLeft, area.startRight);
        std::swap(area.endLeft, area.endRight);
    }
}

} // namespace

bool OffsetRangeLines(VyShopRect& area, UcEntPtrArray& picked, int top, int bottom)
{
    if (!area.TakeSelection(picked, true))
        return false;
    return RedrawChangedGroups(
        area,
        [top, bottom](VyShopRect& group, int) -> std::optional<UcPoint> {
            if (!group.HasWidth() || group.barCount != 0)
                return std::nullopt;
            // A positive offset goes to the left of the line, so positive `top` and `bottom` both
            // widen the range and negative ones narrow it. The axis stays, hence the zero shift
            // for the tags.
            const LineSegment left = OffsetSegment(group.startLeft, group.endLeft, top);
            const LineSegment right = OffsetSegment(group.startRight, group.endRight, -bottom);
            group.startLeft = left.start;
            group.endLeft = left.end;
            group.startRight = right.start;
            group.endRight = right.end;
            return UcPoint();
        },
        true);
}

bool CenterTagLines(VyShopRect& area, UcEntPtrArray& picked)
{
    if (!area.TakeSelection(picked, true))
        return false;
    return RedrawChangedGroups(
        area,
        [](VyShopRect& group, int) -> std::optional<UcPoint> {
            // Each axis end goes to the middle of its own edge: corners (0, 0) and (0, 3000) give
            // (0, 1500).
            return MoveAxis(group, GetMidPoint(group.startRight, group.startLeft),
                            GetMidPoint(group.endRight, group.endLeft));
        },
        true);
}

bool ZigzagTagLines(VyShopRect& area, UcEntPtrArray& picked, double factor)
{
    if (!area.TakeSelection(picked, true))
        return false;
    // Cut to two decimals, not rounded: 1.239 gives 1.23. The small addend keeps 0.29, whose
    // product is 28.999999999999996, from falling to 0.28.
    const double f = std::floor(factor * kHundredths + 1e-6) / kHundredths;
    std::optional<double> h;
    std::optional<AxisChains> chains;
    // This pass only reads the axes, because a chain must be known whole before any group in it
    // can be shifted; the redraw loads the groups again.
    for (int i = 0; i < area.selection.GetCount(); ++i) {
        if (!area.LoadGroup(&area.selection[i], area.lineGroups[static_cast<std::size_t>(i)].get()))
            continue;
        if (!h) {
            area.bars.maker.SetScale(area.drawScale);
            h = area.bars.maker.GetTextHeight();
            chains.emplace(*h);
        }
        chains->Add({i, area.axisStart, area.axisEnd});
    }
    if (!h)
        return false;
    // The first of a chain goes to the right, the next to the left, and so on.
    std::vector<double> shifts(static_cast<std::size_t>(area.selection.GetCount()), 0);
    // Groups that did not load are in no chain and keep shift 0. With a text height of 300 and a
    // factor of 1, members go 150 to the right and 150 to the left in turn, so neighbours in line
    // end up 300 apart.
    for (const Chain& chain : chains->Join()) {
        for (std::size_t k = 0; k < chain.size(); ++k)
            shifts[static_cast<std::size_t>(chain[k].group)] = (k % 2 == 0 ? -1 : 1) * *h * f / 2;
    }
    return RedrawChangedGroups(
        area,
        [&shifts](VyShopRect& group, int index) -> std::optional<UcPoint> {
            const LineSegment axis =
                OffsetSegment(group.axisStart, group.axisEnd, shifts[static_cast<std::size_t>(index)]);
            return MoveAxis(group, axis.start, axis.end);
        },
        true);
}

// Moves one end of the line to where it crosses the endless line through `a` and `b`, keeping the
// part on which `toward` lies. The line is shortened or lengthened as needed; when the answer is
// false, both ends are untouched.
bool CutLineAtCurve(UcPoint& start, UcPoint& end, const UcPoint& a, const UcPoint& b, const UcPoint& toward)
{
    if (AreParallel(start, end, a, b))
        return false;
    const std::optional<UcPoint> crossing =
        GetLineIntersection(start, end, a, b, LineExtent::Infinite, kCrossingTolerance);
    if (!crossing)
        return false;
    const UcPoint x = *crossing;
    // A crossing within the line cuts off the part away from `toward`; one outside lengthens the
    // end that faces it. For a line from 0 to 10, a crossing at 7 sets the end to 7 when `toward`
    // is at 2, but the start to 7 when it is at 8. A crossing at 14 sets the end to 14.
    const bool between = IsProjectionOnSegment(x, start, end, kBandTolerance);
    const bool keepStart = between ? IsProjectionOnSegment(x, toward, end, kBandTolerance)
                                   : IsProjectionOnSegment(end, toward, x, kBandTolerance);
    (keepStart ? end : start) = x;
    return true;
}

// Tries the segments in the order given and stops at the first that changes an end, which need not
// be the nearest. At most one of `start` and `end` changes.
bool ExtendLineToCurves(const VyShopRect& area, UcPoint& start, UcPoint& end, double reach,
                        std::span<const PointList> curves, const UcPoint& toward)
{
    const double angle = GetAngle(start, end);
    // The search runs on copies, lengthened first by the projections and then, at the end nearer
    // to `toward`, by `reach`; with equal distances that is the finish end.
    UcPoint s = start;
    UcPoint e = end;
    if (area.projectOn) {
        s = GetPolarPoint(s, angle + kPi, area.projectStart);
        e = GetPolarPoint(e, angle, area.projectEnd);
    }
    if (GetDistance(toward, s) < GetDistance(toward, e))
        s = GetPolarPoint(s, angle + kPi, reach);
    else
        e = GetPolarPoint(e, angle, reach);
    // A single curve of two points counts as an endless line, because the test against the segment
    // is skipped and `CutLineAtCurve` does not look at where it stops. Other curves must really be
    // met by the lengthened line.
    const bool anySegment = curves.size() == 1 && curves.front().GetCount() == 2;
    for (const PointList& curve : curves) {
        for (int i = 0; i + 1 < curve.GetCount(); ++i) {
            const UcPoint& a = curve[i];
            const UcPoint& b = curve[i + 1];
            if (!anySegment && !GetLineIntersection(s, e, a, b, LineExtent::Segments, kBandTolerance))
                continue;
            UcPoint cutStart = s;
            UcPoint cutEnd = e;
            if (!CutLineAtCurve(cutStart, cutEnd, a, b, toward))
                continue;
            // A cut start lies on the segment's line; this tells it from an `s` that came back
            // unchanged. A start moved by less than `kLeastChange` is not taken.
            if (GetDistanceToLine(cutStart, a, b) <= kLeastChange &&
                GetDistance(cutStart, start) >= kLeastChange) {
                start = cutStart;
                return true;
            }
            if (GetDistance(cutEnd, end) >= kLeastChange) {
                end = cutEnd;
                return true;
            }
        }
    }
    return false;
}

bool ExtendGroupsToBoundary(VyShopRect& area, UcEntPtrArray& picked, std::span<const PointList> boundaries,
                            PointSpan points, const GroupExtension& how, double reach)
{
    if (!area.TakeSelection(picked, true))
        return false;
    // There must be one point for each group or a single one for them all; with another count the
    // selection is released.
    if (static_cast<std::size_t>(area.selection.GetCount()) != points.size() && points.size() != 1) {
        area.ApplyToGroups(0, nullptr);
        return false;
    }
    area.bars.maker.SetScale(area.drawScale);
    // The larger of the two limits counts, plus the slack: at scale 100 with symbols of size 20
    // that is max(25, 30) + 1.25 = 31.25.
    const double tolerance =
        std::max(area.drawScale * kPointSearchPerScale, kPointSearchSymbols * area.bars.GetSymbolSize()) +
        kPointSearchSlack;
    const GroupPoints groupPoints(points, tolerance);
    return RedrawChangedGroups(
        area,
        [&](VyShopRect& group, int) -> std::optional<UcPoint> {
            if (!group.IsPlainRegion() || (how.diameter != 0 && how.diameter != group.barSize.diameter))
                return std::nullopt;
            const std::optional<UcPoint> point = groupPoints.Find(group);
            if (!point)
                return std::nullopt;
            // Kept to tell which end was moved: `ExtendLineToCurves` changes just one, so an
            // unmoved start means that the other end was cut.
            const UcPoint oldStart = group.axisStart;
            if (!ExtendLineToCurves(group, group.axisStart, group.axisEnd, reach, boundaries, *point))
                return std::nullopt;
            if (!how.keepEnds) {
                // The cut end stands at the boundary itself.
                if (IsSamePoint(oldStart, group.axisStart)) {
                    group.coverAtEnd = 0;
                    group.projectEnd = 0;
                } else {
                    group.coverAtStart = 0;
                    group.projectStart = 0;
                }
            }
            return UcPoint();
        },
        how.keepLayout);
}

// Works on the selection that `area` already holds, so the caller must have taken one. The
// openings are prepared once for all groups, and the tags are laid out anew. The clearing step
// also runs for groups that `SetUpTrimmedGroup` refused.
bool TrimGroupsAtOpenings(VyShopRect& area, const UcPolySet& openings, const AreaTrimSettings& settings)
{
    const std::vector<PointList> cut = PrepareTrimOpenings(openings, settings);
    return RedrawChangedGroups(
        area,
        [&](VyShopRect& group, int) -> std::optional<UcPoint> {
            if (!SetUpTrimmedGroup(group, cut, settings))
                return std::nullopt;
            return UcPoint();
        },
        false, nullptr,
        [](VyShopRect& group) {
            // The next group is loaded over this one, and its region is its own again.
            group.boundary.Clear();
            group.openingsOn = 0;
        });
}

bool MergeGroups(VyShopRect& area, UcEntPtrArray& first, UcEntPtrArray& second, bool takeFirstBars)
{
    if (first.IsEmpty() || second.IsEmpty() || first[0].handle.IsNone() || second[0].handle.IsNone() ||
        !area.link)
        return false;
    if (!area.TakeSelection(first, true) || area.IsPolygonByCount())
        return false;
    // Taking the second selection loads it over the first in `area`, so the first group's squared
    // data, bent state and handle are saved before that.
    const AreaOutline firstOutline = SquareToAxis(area);
    VyShopData firstPreset = area;
    const bool firstBent = HasBentBars(area);
    const UcEntId firstGroup = area.selection[0].firstRelated;
    if (!area.TakeSelection(second, true))
        return false;
    const AreaOutline secondOutline = SquareToAxis(area);
    VyShopData secondPreset = area;
    const UcEntId secondGroup = area.selection[0].firstRelated;
    if (firstPreset.couplerOn != 0 || secondPreset.couplerOn != 0 || firstBent || HasBentBars(area)) {
        MessageBox(*area.link, GetMessageText(Message::UnsupportedFormat));
        return false;
    }
    // Groups of different bar sizes merge only when the first one's bars are to win; otherwise the
    // answer is false and no message is shown.
    if (!(firstPreset.barSize == secondPreset.barSize)) {
        if (!takeFirstBars)
            return false;
        // `area` holds the second group at this point, so the first one's values are applied to it
        // as well as to the copy.
        secondPreset.barSize = firstPreset.barSize;
        secondPreset.lapLength = firstPreset.lapLength;
        area.ApplyEdits(firstPreset);
    }
    if (!AreParallel(firstOutline.startRight, firstOutline.endRight, secondOutline.startRight,
                     secondOutline.endRight))
        return false;
    if (IsSamePoint(firstOutline.startRight, firstOutline.startLeft, kBandTolerance) ||
        IsSamePoint(secondOutline.startRight, secondOutline.startLeft, kBandTolerance)) {
        MessageBox(*area.link, GetMessageText(Message::UnsupportedFormat));
        return false;
    }
    area.bars.DeleteAll();
    area.bars.maker.Clear();
    // The second group leads when both start corners of the first project onto its start edge. If
    // the first spans 1000 to 2000 and the second 0 to 5000, the second is passed first; two equal
    // spans lead to the same choice.
    const bool secondFirst = IsProjectionOnSegment(firstOutline.startRight, secondOutline.startRight,
                                                   secondOutline.startLeft, kBandTolerance) &&
                             IsProjectionOnSegment(firstOutline.startLeft, secondOutline.startRight,
                                                   secondOutline.startLeft, kBandTolerance);
    const bool joined = secondFirst ? area.JoinRegions(secondPreset, firstPreset, secondOutline, firstOutline,
                                                       false, kMergeTolerance, false)
                                    : area.JoinRegions(firstPreset, secondPreset, firstOutline, secondOutline,
                                                       false, kMergeTolerance, false);
    // Neither drawn group has been erased yet, so giving up here leaves both.
    if (!joined)
        return false;
    EntIdList old;
    old.Add(firstGroup);
    old.Add(secondGroup);
    return ReplaceDrawings(area, old, nullptr);
}

bool MirrorGroups(VyShopRect& area, UcEntPtrArray& picked, const UcPoint& a, const UcPoint& b)
{
    area.drawnHandle = UcEntId();
    if (!area.TakeSelection(picked, false))
        return false;
    QoEntMake collected(&area.bars.maker);
    for (int i = 0; i < area.selection.GetCount(); ++i) {
        if (!area.LoadGroup(&area.selection[i], area.lineGroups[static_cast<std::size_t>(i)].get()))
            continue;
        MirrorGroup(area, a, b);
        // Bars of the group before must go, or they would be drawn and collected again.
        area.bars.DeleteAll();
        area.bars.maker.Clear();
        area.Draw(1);
        collected.Append(area.bars.maker);
    }
    area.bars.maker.Append(collected);
    // A copy: the groups mirrored stay.
    return ReplaceDrawings(area, {}, nullptr);
}

namespace {

/// The one loaded group with width, or nothing with the selection released.
bool TakeOneWideGroup(VyShopRect& area, UcEntPtrArray& picked)
{
    if (!area.link || !area.TakeSelection(picked, true))
        return false;
    if (area.selection.GetCount() == 1 && area.LoadGroup(&area.selection[0], area.lineGroups[0].get()) &&
        area.HasWidth())
        return true;
    area.ApplyToGroups(0, nullptr);
    return false;
}

/// End A on the start edge and end B on the finish edge.
LineSegment AxisAcrossEdges(const VyShopRect& area)
{
    return {ProjectPointOnLine(area.axisStart, area.startRight, area.startLeft),
            ProjectPointOnLine(area.axisEnd, area.endRight, area.endLeft)};
}

PointList RangeOutline(const LineSegment& right, const LineSegment& left)
{
    // This order runs round the region, so the closed polyline does not cross itself.
    return {left.start, left.end, right.end, right.start};
}

bool IsBetweenRangeLines(const VyShopRect& area, const UcPoint& t)
{
    if (IsPointOnSegment(t, area.startRight, area.endRight, kAxisClearance) ||
        IsPointOnSegment(t, area.startLeft, area.endLeft, kAxisClearance))
        return false;
    // Both lines run from start to end, so a point between them lies on different sides of the
    // two. With the right line at y = 0 and the left at y = 3000 along x, y = 1000 passes, 4000 is
    // left of both, and 30 fails the clearance above.
    const LineSide right = GetPointSide(area.startRight, area.endRight, t);
    const LineSide left = GetPointSide(area.startLeft, area.endLeft, t);
    return right != LineSide::On && left != LineSide::On && right != left;
}

} // namespace

bool DragRangeLines(VyShopRect& area, UcEntPtrArray& picked)
{
    if (!TakeOneWideGroup(area, picked))
        return false;
    UcCadLink& link = *area.link;
    const LineSegment axis = AxisAcrossEdges(area);
    LineSegment right{area.startRight, area.endRight};
    LineSegment left{area.startLeft, area.endLeft};
    // The last entity before the drag lines, so that the erasing later on reaches only what was
    // drawn after it, on the temporary layer.
    const UcEntId marker = GetLastEnt(link).value_or(UcEntId());
    DrawPolyline(link, RangeOutline(right, left), true, kDragColor, kOutlineWidth, kTemporaryLayer);
    bool moved = false;
    for (;;) {
        const PointReply reply = PickFace(link, axis, GetMessageText(Message::SelectBaseFace));
        if (!reply.point)
            break;
        // The pick's side of the axis decides which line is replaced, and a point on the axis
        // counts for the right one. Repeated picks on one side replace each other.
        const LineSegment through = MoveLineThrough(axis, *reply.point);
        if (GetPointSide(axis.start, axis.end, *reply.point) == LineSide::Left)
            left = through;
        else
            right = through;
        moved = true;
        EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
        DrawPolyline(link, RangeOutline(right, left), true, kDragColor, kOutlineWidth, kTemporaryLayer);
    }
    // Escape leaves the group as drawn; Enter takes the range lines dragged.
    const bool aborted = link.WasCancelled();
    EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
    if (aborted || !moved) {
        area.ApplyToGroups(0, nullptr);
        return false;
    }
    return RedrawChangedGroups(
        area,
        [&](VyShopRect& group, int) -> std::optional<UcPoint> {
            // The redraw loads the group with its old range lines, so the dragged ones are written
            // in here.
            group.startRight = right.start;
            group.endRight = right.end;
            group.startLeft = left.start;
            group.endLeft = left.end;
            return UcPoint();
        },
        false);
}

bool MoveTagLineToPoint(VyShopRect& area, UcEntPtrArray& picked)
{
    if (!TakeOneWideGroup(area, picked))
        return false;
    UcCadLink& link = *area.link;
    const LineSegment axis = AxisAcrossEdges(area);
    const UcEntId marker = GetLastEnt(link).value_or(UcEntId());
    DrawPolyline(link, PointList{axis.start, axis.end}, false, kDragColor, kAxisWidth, kTemporaryLayer);
    std::optional<UcPoint> shift;
    for (;;) {
        const PointReply reply = PickFace(link, axis, GetMessageText(Message::SelectBaseFace));
        if (!reply.point)
            break;
        // A pick outside the range or too near its lines is passed over and asked for again.
        if (!IsBetweenRangeLines(area, *reply.point))
            continue;
        // Only the part square to the axis counts: with the axis at y = 1500, a pick at (700,
        // 1000) gives (0, -500), so the tag line does not slide along itself.
        shift = *reply.point - ProjectPointOnLine(*reply.point, axis.start, axis.end);
        break;
    }
    EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
    if (!shift) {
        area.ApplyToGroups(0, nullptr);
        return false;
    }
    return RedrawChangedGroups(
        area,
        [&](VyShopRect& group, int) -> std::optional<UcPoint> {
            return MoveAxis(group, group.axisStart + *shift, group.axisEnd + *shift);
        },
        true);
}

namespace {

/// The line of half length `half` through `at`, square to the axis.
PointList CrossLine(const VyShopRect& area, const UcPoint& at, double half)
{
    const UcVector along = GetUnitVector(area.axisStart, area.axisEnd);
    // A quarter turn of the unit vector: an axis along x, `at` (100, 0) and `half` 20 give a line
    // from (100, -20) to (100, 20).
    const UcPoint across{-along.y * half, along.x * half, 0};
    return {at - across, at + across};
}

/// The group's tag among the entities drawn anew, taken as the selection of the next round.
bool TakeRedrawnTag(VyShopRect& area, const UcEntList& drawn)
{
    // The redraw erased the group that was selected, so its old handles no longer serve.
    for (const UcEnt& ent : drawn) {
        if (!IsAreaTagGroup(&ent))
            continue;
        UcEntPtrArray tag;
        tag.Add(ent);
        return area.TakeSelection(tag, true);
    }
    return false;
}

} // namespace

bool ExtendGroupToPoint(VyShopRect& area, UcEntPtrArray& picked, const UcPoint& pick, bool keepLayout)
{
    if (!area.link || !area.TakeSelection(picked, true))
        return false;
    if (area.selection.GetCount() != 1 || !area.LoadGroup(&area.selection[0], area.lineGroups[0].get()) ||
        !area.IsPlainRegion()) {
        area.ApplyToGroups(0, nullptr);
        return false;
    }
    UcCadLink& link = *area.link;
    // `k` stands for the part of the bar that stays, and is the same for all picks. A pick that
    // lies beyond the axis's ends is replaced by the middle.
    const UcPoint k = IsProjectionOnSegment(pick, area.axisStart, area.axisEnd, kBandTolerance)
                          ? pick
                          : GetMidPoint(area.axisStart, area.axisEnd);
    const PointList mark =
        CrossLine(area, ProjectPointOnLine(k, area.axisStart, area.axisEnd), kCrossMarkHalf);
    bool extended = false;
    for (;;) {
        const PointReply reply = PickFace(link, {mark[0], mark[1]}, GetMessageText(Message::PickBasePoint));
        if (!reply.point)
            break;
        const UcPoint u = *reply.point;
        const double reach = GetDistance(k, u) + kPointReachSlack;
        UcEntList drawn;
        // Each pick redraws the group at once, and `drawn` brings back the new entities from which
        // the next round takes its selection.
        extended = RedrawChangedGroups(
            area,
            [&](VyShopRect& group, int) -> std::optional<UcPoint> {
                // Two points make this an endless line for `ExtendLineToCurves`, so `kCutLineHalf`
                // sets no limit on where the bar can meet it.
                const PointList cut =
                    CrossLine(group, ProjectPointOnLine(u, group.axisStart, group.axisEnd), kCutLineHalf);
                if (!ExtendLineToCurves(group, group.axisStart, group.axisEnd, reach,
                                        std::span<const PointList>(&cut, 1), k))
                    return std::nullopt;
                return UcPoint();
            },
            keepLayout, &drawn);
        // The next pick goes on from the group as it now stands.
        if (extended && !TakeRedrawnTag(area, drawn))
            break;
    }
    if (!extended)
        area.ApplyToGroups(0, nullptr);
    return extended;
}

} // namespace kestrane
