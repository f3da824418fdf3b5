/*
 * Lays bars along curves picked in the drawing, or over a section across one picked straight line.
 * The picked entities are read into simplified paths, which become the area's boundary and are
 * drawn as temporary outlines while the bar count is asked. A count of 1 or more keeps these
 * paths; 0, offered for a lone straight line, replaces them by a region of four corners. Both ways
 * write into the shared area object first, and then the dialog opens and draws its preview from
 * it.
 */
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/commands.h"
#include "geometry/plane.h"
#include "geometry/polyline_simplify.h"
#include "geometry/segments.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_picked_curves.h"
#include "shop/area/ui/area_rebar_dialog.h"

namespace kestrane {

namespace {

constexpr int kOutlineColor = 6;
constexpr double kSimplifyLength = 10;
constexpr double kSimplifyDegrees = 5;
constexpr double kCrossingTolerance = 0.1;
constexpr int kSectionSpacing = 200;
const QString kPathPrompt = QStringLiteral("\n>> Select polyline : ");

/// The paths accepted of the picked curves, last picked first, and a single straight line among them.
struct PickedPaths {
    std::vector<BulgePolyline> paths;
    std::optional<LineSegment> line;
};

PickedPaths ReadPaths(const UcEntList& picked)
{
    PickedPaths out;
    for (int i = picked.GetCount() - 1; i >= 0; --i) {
        const std::optional<BulgePolyline> curve = ReadPickedCurve(picked[i]);
        // A curve that cannot be read, or that fails the tangent check, is dropped silently; the
        // caller shows a message only when no path is left.
        if (!curve || CheckTangentPath(curve->points, curve->bulges) == PathCheck::Fails)
            continue;
        out.paths.push_back(SimplifyPolyline(*curve, kSimplifyLength, kSimplifyDegrees));
    }
    // The line needs a single picked entity whose simplified path has two points and no bulge. Two
    // picked lines give two paths and no line, so a count of 0 is then refused.
    if (picked.GetCount() == 1 && out.paths.size() == 1 && out.paths[0].points.GetCount() == 2 &&
        GetBulgeAt(out.paths[0].bulges, 0) == 0)
        out.line = LineSegment{out.paths[0].points[0], out.paths[0].points[1]};
    return out;
}

} // namespace

bool CShopRectRebarDlg::SelectPolylinePath()
{
    VyShopRect& a = *area_;
    UcCadLink& link = *a.link;
    ShowCommandBar(link, kestrane::GetCommandName(area_command::kPolylineBars),
                   {GetCommandTable().GetGroupTitle(area_command::kPlainBarsGroup)});
    const UserSelection picked =
        SelectEnts(link, kPathPrompt, {EntKind::Polyline, EntKind::LwPolyline, EntKind::Line, EntKind::Arc});
    CloseCommandBar(link);
    if (!picked)
        return false;
    const PickedPaths paths = ReadPaths(picked.ents);
    a.boundary.Clear();
    for (const BulgePolyline& path : paths.paths)
        a.boundary.AddPolyline(path.points, path.bulges);
    if (a.boundary.IsEmpty()) {
        MessageBox(link, GetMessageText(Message::RebarImpossible));
        return false;
    }
    std::vector<UcEntId> shown;
    for (const BulgePolyline& path : paths.paths) {
        if (const auto id =
                DrawPolylineBulge(link, path.points, path.bulges, false, kOutlineColor, 0, kTemporaryLayer))
            shown.push_back(*id);
    }
    // Each way out after this point has to call this, or the outlines stay in the drawing. The
    // section branch waits until its two points are picked, so that the line remains visible.
    const auto eraseShown = [&] { EraseEnts(link, EntSet(EntIdSpan(shown))); };
    a.regionMode = area_kind::kPolyline;
    const QString tail = paths.line ? QStringLiteral(" <1> [개수 0=구간지정] :") : QStringLiteral(" <1> :");
    // 0 picks a stretch, where there is a line to pick it on.
    const NumberRule rule = paths.line ? number_rules::kNotNegative : number_rules::kCount;
    const std::optional<int> count = InputInt(link, GetPromptText(Message::EnterBarCount) + tail, 1, rule);
    if (!count || (*count < 1 && !paths.line)) {
        eraseShown();
        return false;
    }
    if (*count < 1) {
        const std::optional<LineSegment> section =
            GetTwoPoints(link, {.prompt = GetPromptText(Message::PickBarRangeStart)});
        eraseShown();
        if (!section || !SetSectionAcross(*paths.line, *section))
            return false;
    } else {
        eraseShown();
        // Layout by count: no spacing, at least one bar. `SetSectionAcross` sets the opposite
        // pair, a spacing and a count of 0.
        a.spacing = -1;
        a.barCount = std::max(*count, 1);
        a.endType = shop_end::kStraight;
    }
    a.staggerLap = 0;
    OpenOverDrawing();
    InitControls();
    UpdateTypePicture();
    RefreshControls();
    Preview(false);
    FocusCad(link);
    return true;
}

bool CShopRectRebarDlg::SetSectionAcross(const LineSegment& line, const LineSegment& section)
{
    VyShopRect& a = *area_;
    UcPoint s1 = section.start;
    UcPoint s2 = section.end;
    // From here `s1` is the right-hand point. With a line from (0,0) to (1000,0) and a section
    // from (500,300) to (500,-200), the points are swapped and cross the line at (500,0); the
    // right corners become (0,-200) and (1000,-200), the left ones (0,300) and (1000,300).
    if (GetPointSide(line.start, line.end, s1) == LineSide::Left)
        std::swap(s1, s2);
    // The extent is infinite, so the section may also cross beyond the line's ends: only the
    // offsets from the crossing count, not its place along the line.
    const std::optional<UcPoint> x =
        GetLineIntersection(line.start, line.end, s1, s2, LineExtent::Infinite, kCrossingTolerance);
    if (!x)
        return false;
    a.regionMode = area_kind::kSection;
    a.spacing = kSectionSpacing;
    a.barCount = 0;
    a.axisStart = line.start;
    a.axisEnd = line.end;
    a.startRight = line.start + (s1 - *x);
    a.endRight = line.end + (s1 - *x);
    a.startLeft = line.start + (s2 - *x);
    a.endLeft = line.end + (s2 - *x);
    a.boundary.Clear();
    return true;
}

} // namespace kestrane
