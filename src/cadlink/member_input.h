/// Asking for the two faces of a wall, girder or footing, and fitting their ends to the drawing.
#pragma once

#include "cadlink/region_input.h"
#include "records/ent_ptr_array.h"

namespace kestrane {

/// Divides a picked member's outline: every vertex, and a point every 200 along arcs.
inline constexpr double kPickedOutlineSpacing = -200;

/// In the standard form. `request` serves the methods that begin with two points.
std::optional<UcDblLine> PickRegion(UcCadLink& link, RegionMethod method, const PointRequest& request = {});

/// The member whose one face is `face`, and whose other is the parallel through the foot of `pick` on
/// `opposite`. Nothing when that would be thinner than any member.
std::optional<UcDblLine> MakeMemberFromFace(BulgePolyline face, const BulgePolyline& opposite,
                                            const UcPoint& pick);

/// Extends the member's end near `base`, or near a point that is asked for, to a line that the user gives.
bool ExtendToLine(UcCadLink& link, UcDblLine& member, std::optional<UcPoint> base = {});
/// To the segment of `points` at `reference`; false when that runs along the member.
bool ExtendDblLineToSegment(UcDblLine& member, PointSpan points, const UcPoint& reference,
                            const UcPoint& base, double pickSize);

/// Tiny circles mark exact points: each draws the first face end near it onto its centre.
void SnapToMarks(UcDblLine& member, const UcEntPtrArray& circles);
/// These take the marks from the drawing, and are false when there are no circles around.
bool SnapDblLineToMarks(UcCadLink& link, UcDblLine& member);
/// Moves each face end that lies on a drawn polyline crossing the member's outline (grown by half a
/// millimetre) onto that polyline, along its face. False when no polyline crosses the outline.
bool FitDblLineEnds(UcCadLink& link, UcDblLine& member);
bool SnapCurvePairToMarks(UcCadLink& link, UcCurve& first, UcCurve& second);
bool SnapCurveToMarks(UcCadLink& link, UcCurve& curve);
bool SnapSegmentToMarks(UcCadLink& link, UcPoint& start, UcPoint& end);

} // namespace kestrane
