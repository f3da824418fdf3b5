// The bars of the strip footings on the mat's sheet: across each piece of the centre line on the X page,
// along each run of it on the Y page, both cut to the pour area and stopped at the isolated footings.
#include "members/footing/footing_sheet_bars.h"

#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/bar_count.h"
#include "geometry/crossings.h"
#include "geometry/offset.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "members/footing/footing_sheet_sets.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/rb_lnf.h"
#include "schedule/footing_type.h"
#include "shop/member/rb_shop_info.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrane {

namespace {

constexpr double kClipTolerance = 1;
constexpr double kEndTolerance = 1;
// Serves twice: as the margin when looking for footings near a piece, and as the distance within
// which two crossings count as one.
constexpr double kCrossingTolerance = 10;
/// A strip that turns by this much or more at a run's end anchors its bars there with a hook.
constexpr double kHookTurn = 70 * kDegree;
/// Guards the 70 degrees against the rounding of the angles.
constexpr double kTurnSlack = 1e-9;

// A sum of 0 proves a path straight only when it has a single segment, because opposite arcs
// cancel out. The caller therefore tests the number of points as well.
double SumBulges(const BulgePolyline& polyline)
{
    return std::accumulate(polyline.bulges.begin(), polyline.bulges.end(), 0.0);
}

double GetPathLength(const BulgePolyline& polyline)
{
    return GetPolylineLength(polyline.points, polyline.bulges);
}

double GetPathDistance(const BulgePolyline& polyline, const UcPoint& p)
{
    return GetDistanceAlongPolyline(p, polyline.points, polyline.bulges).distance;
}

BulgePolyline GetPathPart(BulgePolyline polyline, double from, double to)
{
    ExtractPolylinePart(polyline.points, polyline.bulges, from, to);
    return polyline;
}

/// A run of `GetCentreRuns`, its bulges in z, as points with bulges.
BulgePolyline ToBulgePolyline(const PointList& run)
{
    BulgePolyline polyline;
    for (const UcPoint& p : run) {
        polyline.points.push_back({p.x, p.y, 0});
        polyline.bulges.push_back(p.z);
    }
    // A bulge belongs to the segment that starts at its point. No segment starts at the last
    // point, so a value left there would describe nothing.
    if (!polyline.bulges.IsEmpty())
        polyline.bulges[polyline.bulges.GetCount() - 1] = 0;
    return polyline;
}

/// The width between the faces drawn: a type of another width does not stretch the bars past the concrete,
/// and the member check reports the difference.
double GetStripWidth(const QoLNF& footing)
{
    return footing.faces.GetWidth();
}

/// The strip's centre line; a closed strip ends where it starts.
struct StripPath {
    BulgePolyline centre;
    bool closed = false;

    explicit StripPath(const QoLNF& footing) : centre(footing.faces.GetCenterCurve().GetVertices())
    {
        // Two points are a plain segment however close they lie, so a closed strip needs at least
        // three, the last falling on the first.
        closed = centre.points.GetCount() > 2 &&
                 GetDistance(centre.points.GetFirst(), centre.points.GetLast()) <= kEndTolerance;
    }
    /// An end of an open strip.
    bool IsFreeEnd(const UcPoint& p, CurveEnd which) const
    {
        if (closed || centre.points.IsEmpty())
            return false;
        // Only the end of the same name is compared. An end that clipping has moved away from the
        // strip's own end is no longer free, so it gets no set-back here.
        const UcPoint& end = which == CurveEnd::Start ? centre.points.GetFirst() : centre.points.GetLast();
        return GetDistance(p, end) <= kEndTolerance;
    }
    /// The direction of the centre line's segment that meets `p` from the other side than the run; none at
    /// the ends of an open strip or where no segment meets it.
    std::optional<double> GetAdjoiningDirection(const UcPoint& p, CurveEnd runEnd) const
    {
        const PointList& points = centre.points;
        const int n = points.GetCount();
        for (int i = 0; i < n; ++i) {
            if (GetDistance(points[i], p) > kEndTolerance)
                continue;
            // At the run's start the adjoining segment ends at the vertex, at its end it starts there.
            const bool before = runEnd == CurveEnd::Start;
            int a = before ? i - 1 : i;
            if (closed) {
                // On a closed strip the index wraps round. With 5 points there are 4 segments; a
                // run that starts at point 0 asks for segment -1, and (-1 % 4 + 4) % 4 gives 3,
                // the segment that arrives there. On an open strip the index stays out of range
                // and the test below passes over it.
                const int segments = n - 1;
                a = (a % segments + segments) % segments;
            }
            if (a < 0 || a + 1 >= n)
                continue;
            const UcCurve segment = UcCurve::Polyline(PointList{points[a], points[a + 1]},
                                                      BulgeList{GetBulgeAt(centre.bulges, a), 0});
            // A segment that arrives at the vertex has its end angle turned by half a circle, so
            // that the result points the way the run goes. SettleOpenEnd turns the run's own end
            // angle in the same way, and the two can be compared directly.
            return before ? segment.GetEndAngle(CurveEnd::End) + kPi : segment.GetEndAngle(CurveEnd::Start);
        }
        return std::nullopt;
    }
};

/// The turn between two directions, 0 to 180 degrees.
double GetTurn(double a, double b)
{
    const double turn = GetAngleDiff(a, b);
    // Going round the other way may be shorter: a difference of 300 degrees is a turn of 60.
    return std::min(turn, kTwoPi - turn);
}

void MarkBentEnd(RbShopInfo& record, CurveEnd which)
{
    // The bit is added to those already set, so a bend at the other end survives. A caller that
    // starts afresh has to zero the state itself.
    record.endState |= static_cast<int>(which == CurveEnd::Start ? ShopEndBit::Start : ShopEndBit::End);
}

void ClearEnds(RbShopInfo& record)
{
    // The hook length, the lap and the end state are left alone; SettleOpenEnd still needs the
    // first two after this.
    record.startLength = record.endLength = 0;
    record.startHook = record.endHook = 0;
    record.startLeg = record.endLeg = 0;
}

/// Clips the piece to the pour area; false when nothing of it lies there.
bool ClipToSheet(const MemberSheetContext& sheet, BulgePolyline& piece)
{
    if (!sheet.HasPourArea())
        return true;
    // A false result here also covers a piece that the outline does not cross. Such a piece lies
    // wholly on one side, so a single point of it inside the area, or on its edge, is enough to
    // keep it whole.
    if (ClipPolylineToPourArea(sheet.pourArea, piece, kClipTolerance))
        return true;
    return std::ranges::any_of(piece.points, [&](const UcPoint& p) {
        return TestPointInPolygon(p, sheet.pourArea, kClipTolerance) != PointLocation::Outside;
    });
}

UcCurve ToCurve(const BulgePolyline& polyline)
{
    return UcCurve::Polyline(polyline.points, polyline.bulges);
}

/// The faces of a part of the centre line, half the width to either side.
UcDblLine GetPartFaces(const BulgePolyline& part, double width)
{
    const BulgePolyline minus = OffsetBulgePolyline(part.points, part.bulges, -width / 2);
    const BulgePolyline plus = OffsetBulgePolyline(part.points, part.bulges, width / 2);
    UcDblLine faces;
    faces.SetFaces(ToCurve(minus), ToCurve(plus));
    return faces;
}

bool IsInsideFooting(const MemberSheetContext& sheet, const UcPoint& p)
{
    const Extents box = GetPointBox(p, 0);
    // The index only narrows the search by bounding box; the footing itself then decides. A point
    // on its edge does not count as inside.
    for (const int i : sheet.GetFootingIndex().FindOverlapping(box, kEndTolerance)) {
        if (sheet.isoFootings[static_cast<std::size_t>(i)]->LocatePoint(p, kEndTolerance) == PointLocation::Inside)
            return true;
    }
    return false;
}

/// Settles the run's open ends: at the strip's ends a set-back by the side cover, elsewhere by the turn to
/// the adjoining segment a hook across the strip or a lap.
void SettleOpenEnd(const StripPath& strip, const BulgePolyline& run, double width, int sideCover, CurveEnd which,
                   RbShopInfo& record)
{
    const bool start = which == CurveEnd::Start;
    const UcPoint& p = start ? run.points.GetFirst() : run.points.GetLast();
    int& length = start ? record.startLength : record.endLength;
    int& hook = start ? record.startHook : record.endHook;
    if (strip.IsFreeEnd(p, which)) {
        length = -sideCover;
        return;
    }
    const UcCurve path = ToCurve(run);
    // Both directions point along the strip the way the run goes.
    const double runDirection = start ? path.GetEndAngle(CurveEnd::Start) : path.GetEndAngle(CurveEnd::End) + kPi;
    // An end without an adjoining segment, such as one made by a cut in the middle of a segment,
    // goes on to the lap below. So does a turn of 45 degrees, while a corner of 90 degrees gets
    // the hook.
    const std::optional<double> adjoining = strip.GetAdjoiningDirection(p, which);
    if (adjoining && GetTurn(runDirection, *adjoining) + kTurnSlack >= kHookTurn) {
        hook = record.hookLength;
        // The bar runs on from the centre line to the cover inside the strip's face: a width of
        // 1200 and a cover of 50 give 600 - 50 = 550.
        length = RoundToInt(width / 2 - sideCover);
        MarkBentEnd(record, which);
        return;
    }
    hook = 0;
    length = record.lapUsed;
}

} // namespace

// Cuts the path where the outline crosses it and keeps the part inside. A false result leaves the
// path unchanged and does not say on which side it lies, so the caller has to find that out. Edges
// are taken between consecutive points of the outline, and none is added from the last point back
// to the first.
bool ClipPolylineToPourArea(PointSpan pourArea, BulgePolyline& polyline, double tolerance)
{
    if (polyline.points.GetCount() < 2 || pourArea.size() < 2)
        return false;
    const UcPoint first = polyline.points.GetFirst();
    const UcPoint last = polyline.points.GetLast();
    const double total = GetPathLength(polyline);
    double from = 0;
    double to = total;
    bool crossed = false;
    for (std::size_t i = 0; i + 1 < pourArea.size(); ++i) {
        for (const UcPoint& x : GetBulgePolylineIntersections(pourArea[i], pourArea[i + 1], polyline.points,
                                                              polyline.bulges)) {
            // A touch at either end cuts nothing off. Taken as a crossing at the start, it could
            // set the kept part's end to about 0 and lose the whole path.
            if (GetDistance(x, first) <= tolerance || GetDistance(x, last) <= tolerance)
                continue;
            crossed = true;
            const double at = GetPathDistance(polyline, x);
            // The point halfway between the path's start and the crossing tells which side to
            // keep. For a crossing at 4000 the point at 2000 is tested: inside, the part up to
            // 4000 stays; outside, the part from 4000 on.
            const UcPoint halfway = GetPointAtDistance(at / 2, polyline.points, polyline.bulges);
            if (TestPointInPolygon(halfway, pourArea, tolerance) != PointLocation::Outside)
                to = at;
            else
                from = at;
        }
    }
    if (!crossed)
        return false;
    polyline = GetPathPart(std::move(polyline), from, to);
    return true;
}

PointList GetFootingCrossings(const MemberSheetContext& sheet, const BulgePolyline& piece)
{
    PointList crossings;
    // Only a single segment, straight or arc, is handled; a longer path yields no crossings.
    if (piece.points.GetCount() != 2)
        return crossings;
    const UcPoint& a = piece.points[0];
    const UcPoint& b = piece.points[1];
    const double bulge = GetBulgeAt(piece.bulges, 0);
    // An arc reaches beyond the box of its two ends, so the box is taken round its division
    // points.
    const Extents box = GetExtents(DivideBulgeSegment(a, b, bulge, -1));
    for (const int i : sheet.GetFootingIndex().FindOverlapping(box, kCrossingTolerance))
        sheet.isoFootings[static_cast<std::size_t>(i)]->IntersectPath(a, b, bulge, crossings);
    std::vector<std::pair<double, UcPoint>> along;
    for (const UcPoint& p : crossings)
        along.emplace_back(GetPathDistance(piece, p), p);
    // Crossings arrive footing by footing, in no order along the piece, yet the callers cut it
    // from start to end. Once sorted, points close to the last one kept are dropped: on a straight
    // piece, crossings at 1000, 1005 and 2400 leave 1000 and 2400.
    std::ranges::stable_sort(along, {}, &std::pair<double, UcPoint>::first);
    PointList ordered;
    for (const auto& [at, p] : along) {
        if (ordered.IsEmpty() || GetDistance(ordered.GetLast(), p) > kCrossingTolerance)
            ordered.push_back(p);
    }
    return ordered;
}

void DrawStripFootingBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF* rebar,
                          RbShopInfo& record)
{
    const MbFootType* type = rebar ? rebar->GetFootingType() : nullptr;
    if (!type || !type->HasBarsOn(GetRecordFace(record)))
        return;
    // These fields are common to the whole strip. The two functions called below save the record
    // and put it back after drawing, so that what one piece sets does not carry over to the next.
    record.name = footing.GetName();
    record.barAngle = 0;
    record.region = rebar;
    record.optionA = record.optionB = 0;
    ClearEnds(record);
    // The Y page takes whole runs, because bars along the strip pass through its vertices. The
    // other page takes the centre line segment by segment, because the bars across it change
    // direction at each vertex.
    if (IsFootingYPage(record)) {
        for (const PointList& run : footing.GetCentreRuns())
            DrawStripLongitudinalBars(sheet, footing, *rebar, ToBulgePolyline(run), record);
        return;
    }
    const BulgePolyline centre = footing.faces.GetCenterCurve().GetVertices();
    for (int i = 0; i + 1 < centre.points.GetCount(); ++i) {
        BulgePolyline piece;
        piece.points = {centre.points[i], centre.points[i + 1]};
        piece.bulges = {GetBulgeAt(centre.bulges, static_cast<std::size_t>(i)), 0};
        DrawStripTransverseBars(sheet, footing, *rebar, piece, record);
    }
}

void DrawStripTransverseBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF& rebar,
                             const BulgePolyline& piece, RbShopInfo& record)
{
    const MbFootType* type = rebar.GetFootingType();
    if (!type || piece.points.GetCount() != 2)
        return;
    const RbShopInfo saved = record;
    BulgePolyline clipped = piece;
    if (!ClipToSheet(sheet, clipped) || clipped.points.GetCount() < 2)
        return;
    const StripPath strip(footing);
    bool startDone = false;
    bool endDone = false;
    // Ends settled at the pour area are reported through the two flags, and the set-back below
    // then leaves them alone.
    if (sheet.HasPourArea() && sheet.settleAtPourArea)
        sheet.settleAtPourArea(record, ToCurve(clipped), startDone, endDone);
    const int sideCover = GetSideCover(sheet.target.rebar);
    const double width = GetStripWidth(footing);
    // A free end stops the side cover short of the strip's end.
    const double total = GetPathLength(clipped);
    const double from = !startDone && strip.IsFreeEnd(clipped.points.GetFirst(), CurveEnd::Start) ? sideCover : 0;
    // On a strip 6000 long with two free ends and a cover of 50, the bars are laid from 50 to
    // 5950.
    const double to = total - (!endDone && strip.IsFreeEnd(clipped.points.GetLast(), CurveEnd::End) ? sideCover : 0);
    if (to <= from)
        return;
    const BulgePolyline bars = from > 0 || to < total ? GetPathPart(clipped, from, to) : clipped;

    // The cuts are the two ends with the footing crossings between them in order. On a length of
    // 6000 with a footing from 2000 to 3500 they make three parts, and the middle one is skipped
    // because its midpoint at 2750 lies inside the footing.
    PointList cuts{bars.points.GetFirst()};
    for (const UcPoint& p : GetFootingCrossings(sheet, bars))
        cuts.push_back(p);
    cuts.push_back(bars.points.GetLast());
    const auto prepare = [&](RbShopInfo& set) {
        ResolveBarLengths(sheet.target, set, footing.GetHeight());
        rebar.SetShopBarEnds(set);
    };
    const auto draw = [&](RbShopInfo& set) {
        for (int i = 0; i + 1 < cuts.GetCount(); ++i) {
            const double a = GetPathDistance(bars, cuts[i]);
            const double b = GetPathDistance(bars, cuts[i + 1]);
            // A crossing almost on an end leaves a sliver too short to carry bars.
            if (b - a <= kEndTolerance)
                continue;
            const BulgePolyline part = GetPathPart(bars, a, b);
            if (IsInsideFooting(sheet, GetPointAtDistance(GetPathLength(part) / 2, part.points, part.bulges)))
                continue;
            set.barLines = GetPartFaces(part, width);
            BuildAreaDrawing(sheet.target, set, ShopLayMode::OverDoubleLine);
        }
    };
    DrawFootingSets(sheet, GetFootingBarLayout(*type, GetRecordFace(record), false), record, prepare, draw);
    record = saved;
}

void DrawStripLongitudinalBars(const MemberSheetContext& sheet, const QoLNF& footing, const RbLNF& rebar,
                               const BulgePolyline& run, RbShopInfo& record)
{
    const MbFootType* type = rebar.GetFootingType();
    if (!type || run.points.GetCount() < 2)
        return;
    const RbShopInfo saved = record;
    BulgePolyline path = run;
    if (!ClipToSheet(sheet, path) || path.points.GetCount() < 2)
        return;
    const StripPath strip(footing);
    const int sideCover = GetSideCover(sheet.target.rebar);
    const double width = GetStripWidth(footing);
    // Judged after clipping, since a run with several vertices may have been cut down to one
    // straight segment.
    const bool straight = path.points.GetCount() == 2 && SumBulges(path) == 0;
    const auto prepare = [&](RbShopInfo& set) {
        ResolveBarLengths(sheet.target, set, footing.GetHeight());
        rebar.SetShopBarEnds(set);
        // SetShopBarEnds has just filled in the ends chosen for the face. They are wiped here,
        // before the steps below settle each end by where the run stops.
        ClearEnds(set);
        set.endState = 0;
        const UcCurve line = ToCurve(path);
        bool startDone = false;
        bool endDone = false;
        // The order sets the priority: pits come first, then the pour area, which is handed the
        // same flags, and only an end that neither has settled falls to the strip's own rules.
        if (sheet.settleAtPits)
            sheet.settleAtPits(set, line, startDone, endDone);
        if (sheet.HasPourArea() && sheet.settleAtPourArea)
            sheet.settleAtPourArea(set, line, startDone, endDone);
        if (!startDone)
            SettleOpenEnd(strip, path, width, sideCover, CurveEnd::Start, set);
        if (!endDone)
            SettleOpenEnd(strip, path, width, sideCover, CurveEnd::End, set);
        // The bars are spread over the width less the cover on both sides: 1200 with covers of 50
        // leaves 1100 to be divided by the spacing.
        set.barCount = GetBarCount(width - 2.0 * sideCover, set.spacing, BarCountMode::Bars);
    };
    const auto draw = [&](RbShopInfo& set) {
        UcCurve centre = ToCurve(path);
        centre.start = path.points.GetFirst();
        centre.end = path.points.GetLast();
        if (!straight) {
            // A bent or curved run has no pair of straight outer lines, so both lines are the
            // centre line and the bars follow it.
            set.barLines.first = centre;
            set.barLines.second = centre;
            BuildAreaDrawing(sheet.target, set, ShopLayMode::AlongPolyline);
            return;
        }
        UcCurve near(path.points.GetFirst(), path.points.GetLast());
        // The two lines mark the outermost bars. For a width of 1200 and a cover of 50 the first
        // lies at -550 from the centre line, and the second, 1100 further on, at +550.
        near.Offset(sideCover - width / 2);
        UcCurve far = near;
        far.Offset(width - 2.0 * sideCover);
        set.barLines.SetFaces(near, far);
        BuildAreaDrawing(sheet.target, set, ShopLayMode::BetweenLines);
    };
    // The flag asks for the layout of the bars along the strip; the bars across it pass false.
    DrawFootingSets(sheet, GetFootingBarLayout(*type, GetRecordFace(record), true), record, prepare, draw);
    record = saved;
}

} // namespace kestrane
