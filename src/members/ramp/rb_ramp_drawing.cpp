// The ramp's rebar drawing: its plan turned to run level, the short bars of each layer in the first row
// and the long bars in the second, each group drawn and tagged for the bending schedule.
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "geometry/angles.h"
#include "geometry/path.h"
#include "geometry/polyline.h"
#include "members/ramp/rb_ramp.h"
#include "members/stair/bar_line_ends.h"
#include "members/stair/stair_bar_drawing.h"
#include "platform/prompts.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"

#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Scales are tried upward from this one in steps of kScaleStep, so 50, 55, 60 and on, until the
// views fit.
constexpr int kFirstScale = 50;
constexpr int kScaleStep = 5;
/// The sheet and the room the views have on it, in paper millimetres of A1.
constexpr double kSheetWidth = 841;
constexpr double kSheetHeight = 594;
// The views get less than the whole sheet: 841 - 691 leaves 150 across and 594 - 494 leaves 100
// down for what stands around them.
constexpr double kViewsWidth = 691;
constexpr double kViewsHeight = 494;
/// The rows' dimension and text room beyond the two plans, in millimetres.
constexpr double kRowsRoom = 15000;
/// The outline's extents are measured with its arcs divided this finely.
constexpr double kFrameArcSpacing = -1000;
/// The margin of the views, in paper millimetres.
constexpr double kMargin = 20;
constexpr int kUpperLeft = 7;
constexpr int kZoneColour = 8;
constexpr int kArrowColour = 4;
constexpr double kArrowFactor = 0.45;
/// The template line of a short group rides in z with this.
constexpr double kTemplateMark = -999;
/// The title's paper height over the drawing's text.
constexpr double kTitleFactor = 2;

// The cast is unchecked and the member is dereferenced, so a ramp has to be set before this is
// called. DrawToCad tests for a first member before it starts drawing.
const QoRamp& RampOf(const RbRamp& rebar)
{
    return static_cast<const QoRamp&>(*rebar.GetFirstMember());
}

// Multiplied by the scale, this turns a paper size into a drawing size, so every paper constant
// here is used as value * s * f.
double PaperFactor()
{
    return GetDrawingEnvironment().GetPaperScaleFactor();
}

/// Where a view puts the plan: the frame's corner on the view position.
ViewPlacement PlaceView(const UcPoint& position, const RampPlanFrame& frame, const RampViewFrame& view)
{
    // The frame's upper left corner lands on the position. With the frame's origin at 0,0, min.x
    // at -300 and max.y at 500, a position of 1000,2000 gives 1300,1500, whose top is again 2000.
    const UcPoint at{position.x + frame.origin.x - frame.min.x, position.y - (frame.max.y - frame.origin.y)};
    // This has the same form as the placement in GetPlanFrame, with this point in place of the
    // origin, so the box measured there fits the plan drawn here.
    return {at - view.outline.points.GetFirst(), at, -view.angle};
}

// The pointers lead into the given array, so it has to outlive them and must not grow or shrink
// while they are in use.
std::vector<const StairBar*> Pointers(const UcArrayTemplate<StairBar>& bars)
{
    std::vector<const StairBar*> pointers;
    for (const StairBar& bar : bars)
        pointers.push_back(&bar);
    return pointers;
}

} // namespace

// Places the outline as a view would, takes the extents of its divided arcs and widens them by two
// text heights on each side. The margin follows the drawing's text height, so the scale has to be
// set first, as ChooseDrawingScale does on each pass.
RampPlanFrame RbRamp::GetPlanFrame(const UcPoint& origin) const
{
    const RampViewFrame view = GetViewRotation();
    const ViewPlacement placement{origin - view.outline.points.GetFirst(), origin, -view.angle};
    const PointList outline =
        placement.Apply(DividePolyline(view.outline.points, view.outline.bulges, kFrameArcSpacing));
    const Extents box = GetExtents(outline);
    const double grow = 2 * drawing.GetTextHeight();
    return {box.min - UcPoint(grow, grow), box.max + UcPoint(grow, grow), origin};
}

// Returns the first scale at which two rows of plans and their text room fit, and leaves the
// drawing set to it. With f = 1, scale 50 gives 24700 of height; less the 15000 for the rows, each
// plan may be 4850 high. Scale 55 gives 27170, so 6085.
int RbRamp::ChooseDrawingScale(double& width, double& height)
{
    const double f = PaperFactor();
    // A second column is needed as soon as the top layer differs from the bottom one in either
    // direction, even if the other row then has one view.
    const int columns =
        IsTopSameAsBottom(RampDirection::Short, true) && IsTopSameAsBottom(RampDirection::Long, true) ? 1 : 2;
    for (int s = kFirstScale;; s += kScaleStep) {
        // The frame is measured again at each scale, since its margin comes from the drawing's
        // text height.
        drawing.SetScale(s);
        const RampPlanFrame frame = GetPlanFrame({});
        if (frame.Width() * columns <= kViewsWidth * s * f && frame.Height() * 2 + kRowsRoom <= kViewsHeight * s * f) {
            width = kViewsWidth * s * f;
            height = kViewsHeight * s * f;
            return s;
        }
    }
}

bool RbRamp::DrawToCad(UcCadLink& link)
{
    if (!link.CheckLink(true) || !GetFirstMember())
        return false;
    // The drawing is emptied before and after, so entities of an earlier run are not sent again
    // and none stay behind, whether or not the sending succeeds.
    drawing.Clear();
    SendDrawingEnv(link);
    if (!DrawRebarDrawing(&link, {}))
        return false;
    const bool sent = DrawEntList(link, drawing).has_value();
    drawing.Clear();
    return sent;
}

// With a link the origin is picked by dragging the sheet's box and the given one is replaced;
// without a link the given origin stands. Both early returns come before any entity is added, so a
// false result leaves no half-finished drawing.
bool RbRamp::DrawRebarDrawing(UcCadLink* link, UcPoint origin)
{
    double width = 0;
    double height = 0;
    const int s = ChooseDrawingScale(width, height);
    drawing.SetScale(s);
    const double f = PaperFactor();
    if (link) {
        const PointReply placed = DragBox(*link, kSheetWidth * s * f, kSheetHeight * s * f, kUpperLeft);
        if (!placed.point)
            return false;
        origin = *placed.point;
    }
    const QString title = u"%1 경사로 철근 배근도"_s.arg(GetFirstMember()->GetName());
    std::unique_ptr<Progress> progress = CurrentPrompts().BeginProgress(title, 1);
    if (!progress->Step())
        return false;
    const RampPlanFrame frame = GetPlanFrame(origin);
    const bool sameShort = IsTopSameAsBottom(RampDirection::Short, true);
    const bool sameLong = IsTopSameAsBottom(RampDirection::Long, true);
    // At scale 50 with f = 1 this is 1000, which puts the title 1500 in and 1500 down from the
    // sheet's corner, and the first view 3500 down.
    double c = kMargin * s * f;
    drawing.SetLayer(EntClass::Title);
    drawing.AddText(title, {origin.x + 1.5 * c, origin.y - 1.5 * c}, kTitleFactor * drawing.GetPaperTextSize(),
                    kUpperLeft);
    UcPoint q{origin.x + 1.5 * c, origin.y - 3.5 * c};
    // From here on c is the gap between views, half the margin. The title and the first view's
    // position need the full value, so they are worked out before this.
    c /= 2;
    // With a single column the views move in by one more gap.
    if (sameShort && sameLong)
        q.x += c;
    const UcPoint right{frame.Width() + c, 0};
    DrawShortBarView(q, 0, frame);
    // When the layers are the same, no second view is drawn; the groups in the first view are then
    // counted twice and tagged for top and bottom.
    if (!sameShort)
        DrawShortBarView(q + right, 1, frame);
    // Both rows use the same frame height, so the long bars start one frame and one gap below the
    // short ones.
    q.y -= frame.Height() + c;
    DrawLongBarView(q, 0, frame);
    if (!sameLong)
        DrawLongBarView(q + right, 1, frame);
    return true;
}

void RbRamp::DrawOutline(const ViewPlacement& placement, const RampViewFrame& view)
{
    drawing.SetLayer(EntClass::Structure);
    // The bulges go along unchanged, because moving and turning a polyline does not alter the
    // shape of its arcs.
    drawing.AddPolylineBulge(placement.Apply(view.outline.points), view.outline.bulges, false);
}

void RbRamp::DrawShortBarView(const UcPoint& position, int layer, const RampPlanFrame& frame)
{
    const RampViewFrame view = GetViewRotation();
    const ViewPlacement placement = PlaceView(position, frame, view);
    DrawOutline(placement, view);
    const RampPath path = RampOf(*this).GetCentreBoundary();
    const StairBarGroupList& groups = barGroups[layer][static_cast<int>(RampDirection::Short)];
    for (int k = 0; k < groups.GetCount(); ++k)
        DrawShortGroup(k, layer, placement, path);
}

// Rebuilds the group's pieces from its stored template, sets alternate ones aside so that laps can
// be read, draws them with one tag, then marks the stretch of ramp the group covers.
void RbRamp::DrawShortGroup(int k, int layer, const ViewPlacement& placement, const RampPath& path)
{
    const StairBarGroup& group = barGroups[layer][static_cast<int>(RampDirection::Short)][k];
    // All five positions must be present; a group with fewer is left out.
    if (group.positions.GetCount() <= 4)
        return;
    UcArrayTemplate<StairBar> pieces;
    // A count of zero also covers a group without exactly one two-point template, so the first bar
    // read below exists.
    if (BuildShortPieces(layer, k, pieces) == 0)
        return;
    const double u = drawing.GetTextHeight();
    UcArrayTemplate<StairBar> item;
    UcPoint apart;
    const PointList& line = group.bars[0].points;
    if (line.GetCount() == 2) {
        StairBar guide;
        // The guide goes in first, at index 0, so the real pieces start at index 1. Its z value is
        // the mark that sets it apart from them.
        guide.points = {{line[0].x, line[0].y, kTemplateMark}, {line[1].x, line[1].y, kTemplateMark}};
        item.Add(std::move(guide));
        // A quarter of the text height, square to the bar: for a bar at angle 0 and a text height
        // of 100, the shift is 25 upward.
        apart = GetPolarPoint({}, GetAngle(line[0], line[1]) + std::numbers::pi / 2, u / 4);
    }
    for (StairBar& piece : pieces)
        item.Add(std::move(piece));
    for (int i = 0; i < item.GetCount(); ++i) {
        PointList& points = item[i].points;
        // Odd indices move aside. Of two lapping pieces at 1 and 2, the first moves and the second
        // stays on the template line. The shift is made before the placement, so it turns with the
        // view.
        if (i % 2 == 1)
            TranslatePointList(points, apart);
        points = placement.Apply(points);
    }
    const bool same = IsTopSameAsBottom(RampDirection::Short, true);
    int spacing = 0;
    StairBarSpec spec;
    spec.memberKind = static_cast<int>(MemberKind::Ramp);
    spec.memberMark = RampOf(*this).GetName();
    spec.diameter = GetBarSpec(RampDirection::Short, layer, &spacing).diameter;
    spec.spacing = spacing;
    spec.orderLength = GetOrderLength(RampDirection::Short, layer);
    spec.count = group.barCount;
    // One group stands for both layers when they are equal, hence the doubled count.
    spec.multiplier = same ? 2 : 1;
    spec.anchorStart = wallEndAnchor[0] != 0 ? GetBarNeckAnchorLength(layer) : 0;
    spec.anchorEnd = wallEndAnchor[1] != 0 ? GetBarNeckAnchorLength(layer) : 0;
    // The layer number is used directly as the enum value, so the enumerators for bottom and top
    // have to stay 0 and 1.
    spec.location = same ? BarLocation::TopAndBottom : static_cast<BarLocation>(layer);
    std::vector<UcEnt*> made;
    DrawStairBarList(Pointers(item), made, drawing, spec, StairItemMode::WithPlanLine);

    const QoRamp& ramp = RampOf(*this);
    const int width = ramp.GetRoundedWidth();
    const UcArrayTemplate<int>& at = group.positions;
    // Each end of the group gets a line across the ramp and an arrow to it from the middle
    // station. Where no section is found, the line is left out but the arrow is still drawn.
    for (const int x : {at[ramp_position::kFrom], at[ramp_position::kTo]}) {
        if (const auto section = ramp.GetSectionAt(x, path, width))
            drawing.AddLine(placement.Apply(section->onFirst), placement.Apply(section->onSecond), kZoneColour);
        drawing.AddPolyline(placement.Apply(GetCentreArrow(at[ramp_position::kMiddle], x, path, u)), false,
                            kArrowColour);
    }
}

void RbRamp::DrawLongBarView(const UcPoint& position, int layer, const RampPlanFrame& frame)
{
    const RampViewFrame view = GetViewRotation();
    const ViewPlacement placement = PlaceView(position, frame, view);
    DrawOutline(placement, view);
    const RampPath path = RampOf(*this).GetCentreBoundary();
    const StairBarGroupList& groups = barGroups[layer][static_cast<int>(RampDirection::Long)];
    for (int k = 0; k < groups.GetCount(); ++k)
        DrawLongGroup(k, layer, placement, view, path);
}

// Finds where a long bar is cut into order lengths. The cuts are made on the developed length, end
// runs included, and then converted to distances along the plan bar, where the drawing needs them.
UcArrayTemplate<double> RbRamp::GetLongSplitPoints(int layer, const PointList& plan, const RampPath& path,
                                                   int startRun, int endRun, double* developed) const
{
    const QoRamp& ramp = RampOf(*this);
    const int width = ramp.GetRoundedWidth();
    const double m = ResolveLongLength(layer, startRun);
    const double n = ResolveLongLength(layer, endRun);
    const double tm = ramp.GetEndRunPlan(m, true);
    const double tn = ramp.GetEndRunPlan(n, false);
    StairBar bar;
    const double b = ramp.DevelopPolyline(plan, bar, width, path);
    if (developed)
        *developed = b + m + n;
    // The template carries its bulges in z. They are taken out of a copy, so the length follows
    // the arcs and the caller's template stays whole.
    PointList flat = plan;
    const BulgeList bulges = SplitBulgesFromZ(flat);
    const double c = GetPolylineLength(flat, bulges);
    UcArrayTemplate<double> pieces;
    SplitStraightBar(b + m + n, pieces, GetLongLapLength(true, layer), GetOrderLength(RampDirection::Long, layer),
                     GetShortAdjustLength(true));
    // Along the plan bar, which starts tm before the template.
    for (int i = 0; i < pieces.GetCount(); ++i) {
        // The first and last cuts are pinned to the ends of the plan bar. Between them, with m =
        // 500 and tm = 480, a cut at 8000 lies 7500 along the developed template; if that is 7200
        // in plan, the result is 7680.
        if (i == 0)
            pieces[i] = 0;
        else if (i == pieces.GetCount() - 1)
            pieces[i] = tm + c + tn;
        else
            pieces[i] = ramp.PlanAtDevelopedLength(plan, pieces[i] - m, width, path) + tm;
    }
    return pieces;
}

// Prepares the same bar twice, developed for its true length and in plan for its place on the
// ramp, and draws both with one tag. The marks for the bars' spread across the ramp follow.
void RbRamp::DrawLongGroup(int k, int layer, const ViewPlacement& placement, const RampViewFrame& view,
                           const RampPath& path)
{
    const StairBarGroup& group = barGroups[layer][static_cast<int>(RampDirection::Long)][k];
    if (group.positions.GetCount() <= 4 || group.bars.IsEmpty())
        return;
    const QoRamp& ramp = RampOf(*this);
    const int width = ramp.GetRoundedWidth();
    const UcArrayTemplate<int>& at = group.positions;
    const double m = ResolveLongLength(layer, at[ramp_position::kStartEnd]);
    const double n = ResolveLongLength(layer, at[ramp_position::kEndEnd]);
    const bool same = IsTopSameAsBottom(RampDirection::Long, true);
    const PointList& plan = group.bars[0].points;

    StairBar developed;
    ramp.DevelopPolyline(plan, developed, width, path);
    // The developed bar grows by the full end runs, while the plan bar below grows by their plan
    // lengths, so each stays in its own measure.
    ExtendPolylineEnds(developed.points, m, n);
    developed.points = placement.Apply(developed.points);
    // A copy is extended because GetLongSplitPoints needs the bare template and adds the end runs
    // itself.
    PointList planBar = plan;
    ExtendPolylineEnds(planBar, ramp.GetEndRunPlan(m, true), ramp.GetEndRunPlan(n, false));

    int spacing = 0;
    StairBarSpec spec;
    spec.memberKind = static_cast<int>(MemberKind::Ramp);
    spec.memberMark = RampOf(*this).GetName();
    spec.diameter = GetBarSpec(RampDirection::Long, layer, &spacing).diameter;
    spec.spacing = spacing;
    spec.orderLength = GetOrderLength(RampDirection::Long, layer);
    spec.count = group.barCount;
    spec.multiplier = same ? 2 : 1;
    spec.tagOption1 = 1;
    spec.tagOption2 = GetShortAdjustLength(true);
    spec.location = same ? BarLocation::TopAndBottom : static_cast<BarLocation>(layer);
    spec.splitPoints = GetLongSplitPoints(layer, plan, path, at[ramp_position::kStartEnd], at[ramp_position::kEndEnd]);
    std::vector<UcEnt*> made;
    DrawStairBarWithExtra(developed, made, drawing, spec, placement.Apply(planBar), StairItemMode::WithPlanLine);

    const double u = drawing.GetTextHeight();
    for (const auto& [a, b] : GetLongDistributionMarks(at, view.straight)) {
        PointList end;
        PointList arrow;
        if (!GetLongDistributionLine(a, b, view.segment, end, arrow, u))
            continue;
        // The bulges still ride in z here and are split off after the placement, so the placement
        // has to leave z as it is.
        PointList placed = placement.Apply(end);
        const BulgeList bulges = SplitBulgesFromZ(placed);
        drawing.AddPolylineBulge(placed, bulges, false, kZoneColour);
        drawing.AddPolyline(placement.Apply(arrow), false, kArrowColour);
    }
}

} // namespace kestrane
