// The drawing side of the area rebar dialog: the live preview after every change, the final drawing on
// OK, and the picks of bend lines and openings. All of it runs in the host's command context.
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/collinear.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <utility>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

const QString kRedrawFailedText = u"영역배근을 다시 작도하지 못했습니다. 기존 배근은 그대로 남아 있습니다."_s;
/// The centre lines' layer when the drawing environment names none.
const QString kCentreLineLayer = u"LK_CEN"_s;
/// The drawing environment's index of the centre-line layer.
constexpr int kCentreLineLayerIndex = 1;
/// A centre line must cross the axis at more than this angle, in degrees.
constexpr double kLeastCrossingAngle = 45;
/// Nor may it cross this close to an end of the axis.
constexpr double kLeastDistanceFromEnds = 100;
constexpr double kCrossingTolerance = 0.1;
/// Colours by layer, and red, are the colours of centre lines.
constexpr int kColorByLayer = 256;
constexpr int kCentreLineColor = 1;
/// The mark of a picked bend line: a closed polygon round the crossing.
constexpr int kMarkSides = 32;
constexpr int kMarkColor = 6;
constexpr double kMarkWidth = 25;

// Brings the direction into positive degrees: -90 becomes 270.
double DirectionDegrees(const UcPoint& from, const UcPoint& to)
{
    double degrees = GetAngle(from, to) * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

// The first corner is not repeated at the end, so the caller must draw the polygon as closed. The
// 32 corners are 11.25 degrees apart.
PointList CirclePolygon(const UcPoint& centre, double radius)
{
    PointList points;
    for (int i = 0; i < kMarkSides; ++i) {
        const double angle = 2 * kPi * i / kMarkSides;
        points.Add({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0});
    }
    return points;
}

// Drops z, which in an outline with arcs holds a bulge and must not be taken for a height.
UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// The arc of a segment becomes the arc on which the band's spacing is measured.
void SetArcSpan(VyShopRect& area, const UcPoint& start, const UcPoint& end, double bulge)
{
    area.arcStart = Flat(start);
    area.arcEnd = Flat(end);
    area.arcBulge = bulge;
}

// A check box is a QAbstractButton as well, but a second click would turn it back, so it is left
// out. Radio buttons count as push buttons here.
bool IsPushButton(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget);
}

} // namespace

void CShopRectRebarDlg::RequestPreview(QWidget* reenable, QWidget* focus)
{
    // The widgets are held by QPointer because they may be destroyed before the function runs in
    // the host's context; a null one is then passed over.
    QPointer<QWidget> control = reenable;
    QPointer<QWidget> target = focus;
    RunInCadContext(this, [this, control, target] {
        Preview(false, target);
        if (control)
            control->setEnabled(true);
    });
}

// Wraps DrawPreview with the greying of the controls, the focus and a close that had to wait. It
// may be entered again while it runs, as PreviewPairOfArcs does for each piece; only the outermost
// call greys and restores the controls and moves the focus.
void CShopRectRebarDlg::Preview(bool final, QWidget* focus)
{
    const bool nested = std::exchange(previewing_, true);
    // Noted before the greying, which takes the focus away from the control.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    // The host's answers may bring the user's input while the preview is drawn. The controls wait for it,
    // greyed, so that no value chosen meanwhile is shown back as it was; OK and Cancel wait too.
    const std::array<QWidget*, 3> held{ui_->values, OkButton(), CancelButton()};
    std::array<bool, 3> enabled{};
    for (std::size_t i = 0; i < held.size(); ++i) {
        // Remembered so that a control that was greyed before stays greyed afterwards.
        enabled[i] = held[i] && held[i]->isEnabled();
        if (held[i] && !nested)
            held[i]->setEnabled(false);
    }
    bool stands = false;
    {
        // Runs however the drawing is left. previewing_ must be set back before ClosePending,
        // which does nothing while a preview is running.
        const auto done = qScopeGuard([this, nested, &held, &enabled] {
            previewing_ = nested;
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i] && !nested)
                    held[i]->setEnabled(enabled[i]);
            ClosePending();
        });
        stands = DrawPreview(final, focus);
    }
    if (nested || final)
        return;
    // When the drawing gave false, the requested focus is passed over and the control that had the
    // focus before gets it back.
    if (stands && focus) {
        if (!qobject_cast<QLineEdit*>(focus))
            activateWindow();
        focus->setFocus();
        // A click that came while a typed value was previewed is not lost.
        if (IsPushButton(focus))
            QMetaObject::invokeMethod(focus, "click", Qt::QueuedConnection);
    } else if (focused && focused->window() == this && focused->isEnabled()) {
        // Greyed, the control gave its focus away.
        focused->setFocus();
    }
}

// Chooses one way of drawing; the first branch that fits wins. With several edited groups and no
// final call no branch fits: nothing is drawn until OK, and the result is still true.
bool CShopRectRebarDlg::DrawPreview(bool final, QWidget* focus)
{
    // Another drawing than the dialog's gets none of its bars, not even as a preview.
    if (!IsOverItsDrawing(false))
        return false;
    VyShopRect& a = *area_;
    a.countSpacing = 1;
    ready_ = AreaDialogReady::Filling;
    // Sets the state back on each return below, the early one of the alternate bars included.
    const auto ready = qScopeGuard([this] { ready_ = AreaDialogReady::Ready; });
    if (!runOutlines.IsEmpty() && variant_ == AreaDialogVariant::Area) {
        PreviewRunOutlines(final);
    } else if (a.regionMode == shop_region::kArcBand && variant_ == AreaDialogVariant::Area) {
        PreviewPairOfArcs(final, focus);
    } else if (final && GetEditedCount() > 0) {
        ApplyEditsToGroups();
    } else if (GetEditedCount() <= 1 && a.alternate == shop_alternate::kOn &&
               variant_ != AreaDialogVariant::Mat) {
        PreviewAlternate(final, focus);
        return false;
    } else if (GetEditedCount() <= 1) {
        PreviewPlain(final);
    }
    // Without a marker the bars just drawn are part of the drawing, and a later preview no longer
    // starts from them. PreviewAlternate clears its own marker.
    if (final && a.alternate != shop_alternate::kOn)
        a.drawnHandle = {};
    return true;
}

// Carries out an OK or Cancel that came during a preview. A nested preview leaves previewing_ set,
// so the close waits for the outermost one.
void CShopRectRebarDlg::ClosePending()
{
    if (previewing_ || pendingClose_ == PendingClose::None)
        return;
    const bool accepted = pendingClose_ == PendingClose::Accept;
    // Cleared before the call is queued, so one request closes the dialog once.
    pendingClose_ = PendingClose::None;
    // Queued, so that accept or reject runs from the event loop and not inside the preview that is
    // just ending.
    QMetaObject::invokeMethod(
        this, [this, accepted] { accepted ? accept() : reject(); }, Qt::QueuedConnection);
}

void CShopRectRebarDlg::PreviewPlain(bool final)
{
    VyShopRect& a = *area_;
    if (!a.link || !a.link->CheckLink())
        return;
    // Both are noted before Redraw, which may change the lap count.
    const int lapsBefore = a.lapCount;
    const bool firstDrawing = a.drawnHandle.IsNone();
    a.Redraw(final ? 1 : 0, firstDrawing);
    // A preview goes on the temporary layer, by which it is found and erased later; the final bars
    // keep their own layers.
    if (!final)
        a.bars.maker.SetLayerAll(kTemporaryLayer);
    ReplaceEntList(*a.link, a.bars.maker, a.drawnHandle, kTemporaryLayer);
    // True only when laps appear or vanish: 0 to 2 or 2 to 0, but not 1 to 2. The split checks are
    // placed anew just then.
    if ((lapsBefore == 0) != (a.lapCount == 0)) {
        if (a.lapCount == 0 && variant_ == AreaDialogVariant::Area) {
            a.centerPlace = 0;
            RefreshControls();
        }
        PlaceSplitChecks();
    }
}

// Writes the edits to all the chosen groups on OK. The handles of the old groups are collected
// first and erased last, so a failed drawing leaves them in place and shows a warning.
void CShopRectRebarDlg::ApplyEditsToGroups()
{
    VyShopRect& a = *area_;
    if (!a.link)
        return;
    UcArrayTemplate<UcEntId> oldHandles;
    a.ApplyToGroups(1, &oldHandles);
    // The old groups go only once their replacement was drawn.
    if (a.bars.maker.IsEmpty() || !ReplaceEntList(*a.link, a.bars.maker, a.drawnHandle, kTemporaryLayer)) {
        ShowWarning(this, u"Kestrane"_s, kRedrawFailedText);
        return;
    }
    if (!oldHandles.IsEmpty())
        EraseEnts(*a.link, EntSet::Groups(EntIdSpan(oldHandles.data(),
                                                    static_cast<std::size_t>(oldHandles.GetCount()))));
}

// Draws alternating bars in two passes, main bars and then second bars, by changing the record for
// each pass. What is changed on the way is noted here and put back at the end, since the dialog
// shows and reads the same record.
void CShopRectRebarDlg::PreviewAlternate(bool final, QWidget* focus)
{
    VyShopRect& a = *area_;
    const UcBarSize mainSize = a.barSize;
    const int mainLap = a.lapLength;
    const int startFace = a.barAtStartFace;
    const int endFace = a.barAtEndFace;
    const int arrows = a.arrowMode;
    const int shape = a.tagShape;
    const UcEntId marker = a.drawnHandle;

    // The main bars.
    a.alternate = shop_alternate::kFirstLayer;
    a.restoreTags = 0;
    a.barAtStartFace = a.barAtEndFace = 1;
    // Any shape other than 0 becomes 6 for both passes; 0 stays 0.
    a.tagShape = shape != 0 ? 6 : 0;
    PreviewPlain(final);
    const UcEntId afterMain = a.drawnHandle;

    // The second bars add to them.
    a.alternate = shop_alternate::kSecondLayer;
    // Saved after the main bars and before UpdateEndLengths works out end lengths for the second
    // size. The two projections are put back at once, the rest after the pass.
    const VyShopEndOverrides saved = a.GetEndOverrides();
    a.barSize = a.secondSize;
    a.lapLength = a.secondLap;
    a.UpdateEndLengths(false);
    a.projectStart = saved.projectStart;
    a.projectEnd = saved.projectEnd;
    a.arrowMode = 0;
    a.barAtEndFace = a.secondLikeMain;
    if (a.link) {
        // The marker moves behind the main bars, so the second pass counts from there.
        if (const std::optional<UcEntId> last = GetLastEnt(*a.link))
            a.drawnHandle = *last;
        a.Redraw(final ? 1 : 0, false);
        if (!final)
            a.bars.maker.SetLayerAll(kTemporaryLayer);
        // Drawn as an addition; replacing from the old marker would remove the main bars.
        DrawEntList(*a.link, a.bars.maker);
    }

    a.barSize = mainSize;
    a.lapLength = mainLap;
    a.SetEndOverrides(saved);
    a.barAtStartFace = startFace;
    a.barAtEndFace = endFace;
    a.arrowMode = arrows;
    a.tagShape = shape;
    // The marker from before both passes returns, so the next preview replaces both sets. On the
    // first preview there was none, and the one left by the main pass is used.
    a.drawnHandle = marker.IsNone() ? afterMain : marker;
    a.alternate = shop_alternate::kOn;
    if (final)
        a.drawnHandle = {};
    else
        RefreshControls();
    Q_UNUSED(focus);
}

// Draws each outline of the run as an area of its own, on the final call only; until then the run
// has no preview.
void CShopRectRebarDlg::PreviewRunOutlines(bool final)
{
    VyShopRect& a = *area_;
    if (!final || !a.link)
        return;
    const int alternate = a.alternate;
    // Each outline is drawn with plain bars; the user's choice returns after the loop.
    a.alternate = shop_alternate::kOff;
    for (int i = 0; i < runOutlines.GetCount(); ++i) {
        // An outline that makes no area is left out and the others go on.
        if (!SetRectFromPolyline(i))
            continue;
        a.restoreTags = 0;
        a.Redraw(1, false);
        ReplaceEntList(*a.link, a.bars.maker, a.drawnHandle, kTemporaryLayer);
        // The marker moves to the last entity, so that the next outline does not replace the one
        // just drawn. It stays empty when no last entity is found.
        a.drawnHandle = {};
        if (const std::optional<UcEntId> last = GetLastEnt(*a.link))
            a.drawnHandle = *last;
    }
    a.alternate = alternate;
}

// Cuts the band between two outlines into pieces, one for each pair of segments, and runs Preview
// on each as a plain area. The boundary, the region mode and the marker are changed for this and
// set back at the end.
void CShopRectRebarDlg::PreviewPairOfArcs(bool final, QWidget* focus)
{
    VyShopRect& a = *area_;
    if (a.boundary.GetCount() != 2 || !a.link)
        return;
    // A copy, because the boundary is overwritten for each piece.
    const UcPolySet pair = a.boundary;
    // Every piece adds to the one before; the next preview replaces them all from here.
    if (a.drawnHandle.IsNone())
        a.drawnHandle = GetLastEnt(*a.link).value_or(UcEntId{});
    const UcEntId marker = a.drawnHandle;
    // Without this the nested Preview would choose this method again and never end.
    a.regionMode = shop_region::kPlain;
    const PointList& first = pair[0];
    const PointList& second = pair[1];
    // The shorter outline decides: 5 and 4 points give 3 pieces.
    const int count = std::min(first.GetCount(), second.GetCount());
    for (int i = 1; i < count; ++i) {
        const UcPoint& a0 = first[i - 1];
        const UcPoint& a1 = first[i];
        const UcPoint& b0 = second[i - 1];
        const UcPoint& b1 = second[i];
        // A point's z holds the bulge of the segment that begins there.
        const double bulge = a0.z;
        const double secondBulge = b0.z;
        a.boundary.Clear();
        // The first outline's segment alone decides whether the piece is curved or straight.
        if (bulge != 0) {
            const std::optional<UcPoint> centre = GetBulgeCenter(a0, a1, bulge);
            // No centre can be found for this arc, so the piece is left out.
            if (!centre)
                continue;
            const UcPoint firstMiddle = GetBulgeMidPoint(a0, a1, bulge);
            const UcPoint secondMiddle = GetBulgeMidPoint(b0, b1, secondBulge);
            // Both radii are measured from the first arc's centre, at the middle of each arc.
            const double firstRadius = GetDistance(*centre, firstMiddle);
            const double secondRadius = GetDistance(*centre, secondMiddle);
            // The arc with the larger radius carries the spacing. With radii of 1000 and 1500 that
            // is the second one, and the boundary follows the first.
            if (secondRadius - firstRadius > 0) {
                SetArcSpan(a, b0, b1, secondBulge);
                a.boundary.AddPolyline(PointList{Flat(a0), Flat(a1)});
            } else {
                SetArcSpan(a, a0, a1, bulge);
                // The other side of the band, on the rays through both segments' starts.
                a.boundary.AddPolyline(PointList{GetPointTowards(Flat(a0), *centre, secondRadius),
                                                 GetPointTowards(Flat(b0), *centre, secondRadius)});
            }
        } else {
            const UcPoint start = Flat(a0);
            const UcPoint end = Flat(a1);
            // The offset is square to the first segment. For a segment from (0,0) to (1000,0) and
            // b0 at (200,300), the foot is (200,0), the offset (0,300), and the piece is a
            // rectangle of 1000 by 300.
            const UcPoint foot = ProjectPointOnLine(Flat(b0), start, end);
            const UcPoint offset = Flat(b0) - foot;
            a.boundary.AddPolyline(PointList{start, end, end + offset, start + offset, start});
            // The axis runs across the band, from the first outline towards the second.
            a.axisStart = start;
            a.axisEnd = start + offset;
            a.NormalizeDirection(false);
        }
        Preview(final, focus);
        // Keeps the piece just drawn: the next one is placed after it.
        if (const std::optional<UcEntId> last = GetLastEnt(*a.link))
            a.drawnHandle = *last;
    }
    a.boundary = pair;
    a.regionMode = shop_region::kArcBand;
    a.drawnHandle = marker;
}

// Finds the bend positions from centre lines already drawn across the axis, without asking the
// user. A line counts when its layer, colour, angle and place on the axis all fit.
void CShopRectRebarDlg::FindCentreLineCrossings()
{
    VyShopRect& a = *area_;
    if (!a.link)
        return;
    QString layer = GetDrawingEnvironment().GetLayerNameByIndex(kCentreLineLayerIndex);
    if (layer.isEmpty())
        layer = kCentreLineLayer;
    // The axis itself is the fence, so the lines it touches are the candidates.
    const UcPoint fence[] = {a.axisStart, a.axisEnd};
    const std::optional<UcEntList> lines = SelectEntsOnFence(*a.link, fence, {EntKind::Line});
    if (!lines)
        return;
    const double axisAngle = DirectionDegrees(a.axisStart, a.axisEnd);
    PointList crossings;
    for (const UcEnt& line : *lines) {
        if (lines->GetEntLayer(line).compare(layer, Qt::CaseInsensitive) != 0 || line.points.GetCount() < 2)
            continue;
        if (line.color != kColorByLayer && line.color != kCentreLineColor)
            continue;
        const double angle = DirectionDegrees(line.points[0], line.points[1]);
        if (std::abs(angle - axisAngle) <= kLeastCrossingAngle)
            continue;
        const std::optional<UcPoint> crossing = GetLineIntersection(
            a.axisStart, a.axisEnd, line.points[0], line.points[1], LineExtent::Infinite, kCrossingTolerance);
        if (!crossing)
            continue;
        // Both distances must be greater than 100. On an axis of 6000, a crossing at 100 is
        // dropped and one at 150 kept.
        if (GetDistance(*crossing, a.axisStart) > kLeastDistanceFromEnds &&
            GetDistance(*crossing, a.axisEnd) > kLeastDistanceFromEnds)
            crossings.Add(*crossing);
    }
    a.SetBendPositions(crossings);
}

// Asks until a picked line crosses the axis, and gives nothing when the pick is ended. The caller
// must have checked the link.
std::optional<UcPoint> CShopRectRebarDlg::PickBendLine()
{
    VyShopRect& a = *area_;
    UcCadLink& link = *a.link;
    for (;;) {
        const UserSelection picked =
            PickEnt(link, u"\n>> Select Line or Pline : "_s, {EntKind::Line, EntKind::LwPolyline});
        if (!picked)
            return std::nullopt;
        // A polyline has several segments; the pick point tells which of them was meant.
        const UcPoint at = link.lastPickPoint;
        const double reach = GetPickSize(link) / 2;
        const PointList& points = picked.ents[0].points;
        for (int i = 0; i + 1 < points.GetCount(); ++i) {
            if (GetNearestPointOnSegment(at, points[i], points[i + 1]).distance > reach)
                continue;
            // A segment that lies along the axis has no single crossing. Leaving the inner loop
            // asks for another pick, as it does for a segment that misses the axis.
            if (GetSegmentOverlap(points[i], points[i + 1], a.axisStart, a.axisEnd))
                break;
            const std::optional<UcPoint> crossing = GetLineIntersection(
                a.axisStart, a.axisEnd, points[i], points[i + 1], LineExtent::Segments, kCrossingTolerance);
            if (!crossing)
                break;
            const PointList mark = CirclePolygon(*crossing, 2 * GetPickSize(link));
            // The mark's id is kept for PickBendLines to erase. A mark that could not be drawn
            // does not lose the crossing.
            if (const std::optional<UcEntId> id =
                    DrawPolyline(link, mark, true, kMarkColor, kMarkWidth, kTemporaryLayer))
                marks_.push_back(*id);
            return crossing;
        }
    }
}

void CShopRectRebarDlg::PickBendLines()
{
    VyShopRect& a = *area_;
    if (!a.link)
        return;
    // The dialog is hidden while the user picks in the drawing, and shown again however the
    // picking ends.
    hide();
    PointList points;
    while (const std::optional<UcPoint> point = PickBendLine())
        points.Add(*point);
    show();
    // The marks go before the test for a cancel, so they are removed in that case too.
    EraseEnts(*a.link, EntSet(EntIdSpan(marks_)));
    marks_.clear();
    // A cancel drops the points picked so far and leaves the bend positions as they were.
    if (a.link->WasCancelled() || points.IsEmpty())
        return;
    // Typed values are taken first, since RefreshControls below would write over them.
    ReadControls();
    a.SetBendPositions(points);
    a.bentOn = 1;
    RefreshControls();
    RequestPreview();
}

void CShopRectRebarDlg::PickOpenings()
{
    VyShopRect& a = *area_;
    if (!a.link)
        return;
    // The previewed bars are erased while openings are picked; RequestPreview draws them again.
    if (!a.drawnHandle.IsNone())
        EraseEntsAfter(*a.link, a.drawnHandle, {.layers = kTemporaryLayer});
    hide();
    MarkOpeningPolylines(*a.link, u"\n>> 개구부 폴리선을 선택하세요 : "_s);
    show();
    FocusCad(*a.link);
    // Comes after the marking, so that the newly marked polylines are found.
    a.LoadOpenings();
    RequestPreview();
}

// Frames what the dialog is working on: all outlines of a run, else the axis with its side points,
// else the outline of a polygon layout.
void CShopRectRebarDlg::ZoomToArea()
{
    VyShopRect& a = *area_;
    if (!a.link)
        return;
    Extents box;
    const auto add = [&box](const UcPoint& p) { UpdateExtents(box, p); };
    if (!runOutlines.IsEmpty()) {
        for (int i = 0; i < runOutlines.GetCount(); ++i)
            for (const UcPoint& p : runOutlines[i])
                add(p);
    } else if (!IsPolygonSpacingLayout()) {
        for (const UcPoint& p : {a.axisStart, a.axisEnd, a.startLeft, a.endLeft, a.startRight, a.endRight})
            add(p);
    } else if (!a.boundary.IsEmpty()) {
        for (const UcPoint& p : a.boundary[0])
            add(p);
    }
    // With nothing to frame, the view stays as it is.
    if (!box.IsEmpty())
        ZoomWindow(*a.link, box.min, box.max);
}

} // namespace kestrane
