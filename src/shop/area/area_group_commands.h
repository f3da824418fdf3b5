/// The edits of drawn area groups in place: their range lines offset, their axes centred or staggered, their
/// bars extended or cut at boundaries, two groups merged into one, and mirrored copies. Each takes the picked
/// tags into an area object, draws the changed groups anew and replaces the old drawings once the new ones
/// stand. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

class UcEntPtrArray;
class UcPolySet;
class VyShopRect;
struct AreaTrimSettings;

/// Moves the left range lines of the groups laid by spacing outward by `top` and the right ones by
/// `bottom`; groups of a fixed count stay.
bool OffsetRangeLines(VyShopRect& area, UcEntPtrArray& picked, int top, int bottom);
/// The range lines of one group follow the picked points, left or right of its axis, until Enter; Escape
/// leaves the group as drawn.
bool DragRangeLines(VyShopRect& area, UcEntPtrArray& picked);
/// The axis of one group, with its tags, moves to a point picked between its range lines.
bool MoveTagLineToPoint(VyShopRect& area, UcEntPtrArray& picked);
/// Puts each group's axis in the middle of its range lines.
bool CenterTagLines(VyShopRect& area, UcEntPtrArray& picked);
/// The axes of groups that continue one another along a line move alternately right and left by half of
/// `factor` text heights.
bool ZigzagTagLines(VyShopRect& area, UcEntPtrArray& picked, double factor);

/// How the bars of a group end at a boundary.
struct GroupExtension {
    bool keepLayout = false;
    /// The end that moves keeps its cover and projection.
    bool keepEnds = true;
    /// Only the groups of this diameter; 0 for all.
    int diameter = 0;
};
/// Extends or cuts each group's bars at the boundary polylines, on the side of its point; one point for
/// each group, or one for all. `reach` is how far a bar may grow.
bool ExtendGroupsToBoundary(VyShopRect& area, UcEntPtrArray& picked, std::span<const PointList> boundaries,
                            PointSpan points, const GroupExtension& how, double reach);
/// The line `start`-`end` extended by `reach` at the end nearer `toward` and ended at the first curve that it
/// meets; false when nothing changed.
bool ExtendLineToCurves(const VyShopRect& area, UcPoint& start, UcPoint& end, double reach,
                        std::span<const PointList> curves, const UcPoint& toward);
/// Ends the line at the segment `a`-`b`, keeping the part on the side of `toward`; false for parallel lines.
bool CutLineAtCurve(UcPoint& start, UcPoint& end, const UcPoint& a, const UcPoint& b, const UcPoint& toward);

/// The bars of one plain group extended or cut, round after round, to the lines across them at the points
/// picked, on the side of `pick`, until the user ends the prompt.
bool ExtendGroupToPoint(VyShopRect& area, UcEntPtrArray& picked, const UcPoint& pick, bool keepLayout);

/// The groups that the object has taken drawn again around the inner areas that meet them, their bars ending
/// there as `settings` says; with its virtual lines on, a group that no inner area meets is drawn again
/// with them. The others stay as drawn.
bool TrimGroupsAtOpenings(VyShopRect& area, const UcPolySet& openings, const AreaTrimSettings& settings);

/// The two groups joined into one drawing; `takeFirstBars` lets groups of other bars merge with the first's.
bool MergeGroups(VyShopRect& area, UcEntPtrArray& first, UcEntPtrArray& second, bool takeFirstBars);
/// Mirrored copies of the groups across the line `a`-`b`, which still read forwards; the groups stay.
bool MirrorGroups(VyShopRect& area, UcEntPtrArray& picked, const UcPoint& a, const UcPoint& b);

} // namespace kestrane
