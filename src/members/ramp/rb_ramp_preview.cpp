// The ramp's plan as its drawing and the option pages show it: turned to run level, with the zones and
// arrows of its bar groups.
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "members/ramp/rb_ramp.h"
#include "members/stair/bar_line_ends.h"
#include "records/canvas/canvas.h"

#include <QRect>

#include <numbers>

namespace kestrane {

namespace {

/// The arrows' heads and their division, in text heights.
constexpr double kArrowFactor = 0.45;
/// The preview's margin and text, in pixels.
constexpr int kPreviewTextPixels = 14;
constexpr int kGirderColour = 11;
constexpr Rgb kGirderFill{0x40, 0x40, 0x40};
constexpr int kOutlineColour = 2;
constexpr int kBarColour = 1;
constexpr int kSelectedColour = 6;
constexpr int kSelectedPen = 2;
constexpr int kZoneColour = 8;
constexpr int kArrowColour = 4;
// Below zero like the spacing of the outline and the one Flattened passes on, so girders, outline
// and bars all reach DividePolyline with -100.
constexpr double kGirderArcSpacing = -100;
constexpr double kCrossingTolerance = 0.1;

// The first member must exist and be a QoRamp, because the pointer is dereferenced and cast
// without a test. DrawPreview checks for a member before it gets here; any other caller has to do
// the same.
const QoRamp& RampOf(const RbRamp& rebar)
{
    return static_cast<const QoRamp&>(*rebar.GetFirstMember());
}

/// A path with its bulges in z as the canvas draws it: arcs divided.
PointList Flattened(const PointList& path, double spacing)
{
    // A copy, so the caller's path keeps its bulges in z.
    PointList points = path;
    const BulgeList bulges = SplitBulgesFromZ(points);
    return DividePolyline(points, bulges, -spacing);
}

// A null list means that nothing is selected. The numbers are indexes into the group list being
// drawn.
bool IsSelected(const std::vector<int>* selected, int group)
{
    return selected && std::ranges::find(*selected, group) != selected->end();
}

} // namespace

// Takes the longest segment of the outer face as the run and its direction as the view's angle.
// Needs a first member. A face with fewer than two points leaves the segment as constructed.
RampViewFrame RbRamp::GetViewRotation() const
{
    const QoRamp& ramp = RampOf(*this);
    RampViewFrame frame;
    frame.outline = ramp.GetOutline();
    frame.straight = ramp.IsStraight();
    const BulgePolyline face = ramp.GetFacePoints(ramp.GetOuterFace());
    // Starting below zero lets the first segment win even at length 0. On a tie the earlier one
    // stays: of 3000, 5000 and 5000 the second is taken.
    double longest = -1;
    for (int i = 1; i < face.points.GetCount(); ++i) {
        const UcPoint& a = face.points[i - 1];
        const UcPoint& b = face.points[i];
        // The bulge of a segment is stored under the index of its start point, hence i - 1.
        const double length = GetSegmentLength(a, b, GetBulgeAt(face.bulges, i - 1));
        if (length > longest) {
            longest = length;
            frame.segment = {a, b};
        }
    }
    frame.angle = GetAngle(frame.segment.start, frame.segment.end);
    // Half a turn keeps the run level but stops it from reading backwards. Only the angle changes;
    // frame.segment keeps its own start and end.
    if (IsAngleReadReversed(frame.angle))
        frame.angle += std::numbers::pi;
    return frame;
}

// The arrow is cut from the path itself, so on a curved ramp it follows the curve instead of the
// chord.
PointList RbRamp::GetCentreArrow(double from, double to, const RampPath& path, double textHeight) const
{
    const PointList part = path.GetPart(from, to);
    return MakeArrowPolyline(part, kArrowFactor * textHeight);
}

// Gives the zone's edge at b and a double arrow from a to b, measured on a line square to the
// middle of the segment. Both results are in plan coordinates; the caller turns them.
bool RbRamp::GetLongDistributionLine(double a, double b, const LineSegment& segment, PointList& path,
                                     PointList& arrow, double textHeight) const
{
    const QoRamp& ramp = RampOf(*this);
    const double width = ramp.GetRoundedWidth();
    const UcPoint middle = GetMidPoint(segment.start, segment.end);
    const double across = GetAngle(segment.start, segment.end) + std::numbers::pi / 2;
    // The line runs a full width to both sides of the segment, so it doesn't matter on which side
    // the ramp lies. With a width of 6000 it is 12000 long.
    const UcPoint from = GetPolarPoint(middle, across, width);
    const UcPoint to = GetPolarPoint(middle, across, -width);
    // Positions and path offsets run in opposite senses: position 500 is the path at offset -500.
    const BulgePolyline pathA = ramp.GetOffsetPath(-a);
    const BulgePolyline pathB = ramp.GetOffsetPath(-b);
    const auto p = GetFirstArcPolylineCrossing(from, to, pathA.points, pathA.bulges, kCrossingTolerance);
    const auto q = GetFirstArcPolylineCrossing(from, to, pathB.points, pathB.bulges, kCrossingTolerance);
    // Without both crossings there is no arrow to measure. Path and arrow are still untouched at
    // this point.
    if (!p || !q)
        return false;
    path = pathB.points;
    // The caller passes the path to Flattened, which reads the bulges from z.
    SetBulgesAsZ(path, pathB.bulges);
    arrow = MakeDoubleArrowLine(p->point, q->point, kArrowFactor * textHeight);
    return true;
}

// Each pair is where an arrow starts and where it ends; the zone line is drawn at the second
// value. A straight ramp gets two arrows from the centre, other ramps a single one from the
// representative bar.
std::vector<std::pair<double, double>> RbRamp::GetLongDistributionMarks(const UcArrayTemplate<int>& positions,
                                                                       bool straight)
{
    const int from = positions[ramp_position::kFrom];
    const int to = positions[ramp_position::kTo];
    const int representative = positions[ramp_position::kMiddle];
    if (straight)
        return {{0, from}, {0, to}};
    // An arrow from the representative bar to itself would have no length, so it runs back to the
    // other end. From -2000, to 500 and middle 500 give {500, -2000}; with middle -2000 the result
    // is {-2000, 500}.
    if (to == representative)
        return {{to, from}};
    return {{representative, to}};
}

void RbRamp::DrawPreview(const QRect& target, KtDrawLib& canvas, RampDirection direction, int layer, int,
                         const std::vector<int>* selected) const
{
    // Cleared before the test for a member, so a rebar without one shows an empty canvas and not
    // the last picture.
    canvas.RemoveAll();
    if (!GetFirstMember())
        return;
    const QoRamp& ramp = RampOf(*this);
    const RampPath path = ramp.GetCentreBoundary();
    const RampViewFrame frame = GetViewRotation();
    // Turns the plan back by the run's angle: a run at 30 degrees is turned by -30. Whatever is
    // added in plan coordinates must go through this view, or it won't line up with the rest.
    const ViewPlacement view{{}, {}, -frame.angle};
    const PointList outline = view.Apply(DividePolyline(frame.outline.points, frame.outline.bulges, -100));
    Extents box = GetExtents(outline);
    // The height of the text in drawing units, worked out for a box half as large again as the
    // outline. It also sets the margin and the arrow heads.
    const double unit = canvas.PixelsToDrawingUnits(kPreviewTextPixels, target, box.Width() * 1.5,
                                                    box.Height() * 1.5);
    const double grow = 2 * unit;
    // Lines without length that only push the drawing's extents outwards. With a unit of 100 and a
    // box from 0 to 6000 they lie at -200 and 6200.
    canvas.AddLine({box.min.x - grow, box.min.y - grow}, {box.min.x - grow, box.min.y - grow});
    canvas.AddLine({box.max.x + grow, box.max.y + grow}, {box.max.x + grow, box.max.y + grow});
    canvas.SetColour(kGirderColour, kGirderFill);
    for (const GirderGroup& group : girderGroups) {
        for (const QoObject* girder : group.lists[0]) {
            const BulgePolyline shape = girder->GetOutline();
            canvas.AddFilledPolygon(view.Apply(DividePolyline(shape.points, shape.bulges, kGirderArcSpacing)),
                                    kGirderColour);
        }
    }
    canvas.AddPolyline(outline, true, kOutlineColour);
    const double textHeight = unit;
    const StairBarGroupList& groups = barGroups[layer][static_cast<int>(direction)];
    const int width = ramp.GetRoundedWidth();
    for (int k = 0; k < groups.GetCount(); ++k) {
        const StairBarGroup& group = groups[k];
        // The reads of at[...] and bars[0] below rely on this test. A skipped group still uses up
        // its index, so k keeps matching the selection.
        if (group.positions.GetCount() < ramp_position::kCount || group.bars.IsEmpty())
            continue;
        const bool lit = IsSelected(selected, k);
        canvas.penWidth = lit ? kSelectedPen : 1;
        const int colour = lit ? kSelectedColour : kBarColour;
        const UcArrayTemplate<int>& at = group.positions;
        // The first bar stands for the whole group. It is copied because its ends are lengthened
        // for the drawing only.
        PointList bar = group.bars[0].points;
        if (direction == RampDirection::Short) {
            ExtendPolylineEnds(bar, GetWallEmbedment(0, at[ramp_position::kStartEnd]),
                               GetWallEmbedment(1, at[ramp_position::kEndEnd]));
            canvas.AddPolyline(view.Apply(bar), false, colour);
            // Only the bar itself is drawn thick when selected; zone lines and arrows keep the
            // thin pen.
            canvas.penWidth = 1;
            for (const int x : {at[ramp_position::kFrom], at[ramp_position::kTo]}) {
                // A position where the ramp has no section gets no zone line.
                if (const auto section = ramp.GetSectionAt(x, path, width))
                    canvas.AddLine(view.Apply(section->onFirst), view.Apply(section->onSecond), kZoneColour);
            }
            for (const int x : {at[ramp_position::kFrom], at[ramp_position::kTo]})
                canvas.AddPolyline(view.Apply(GetCentreArrow(at[ramp_position::kMiddle], x, path, textHeight)),
                                   false, kArrowColour);
            continue;
        }
        ExtendPolylineEnds(bar, ResolveLongLength(layer, at[ramp_position::kStartEnd]),
                           ResolveLongLength(layer, at[ramp_position::kEndEnd]));
        // Long bars may carry bulges in z, so they are divided before they are turned.
        canvas.AddPolyline(view.Apply(Flattened(bar, 100)), false, colour);
        canvas.penWidth = 1;
        for (const auto& [a, b] : GetLongDistributionMarks(at, frame.straight)) {
            PointList end;
            PointList arrow;
            // A mark that misses one of its paths is left out; the group's other mark is still
            // drawn.
            if (!GetLongDistributionLine(a, b, frame.segment, end, arrow, textHeight))
                continue;
            canvas.AddPolyline(view.Apply(Flattened(end, 100)), false, kZoneColour);
            canvas.AddPolyline(view.Apply(arrow), false, kArrowColour);
        }
    }
    canvas.penWidth = 1;
}

} // namespace kestrane
