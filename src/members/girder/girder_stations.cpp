/*
 * Converts between points on the plan and stations, which count from the outer face of the first
 * support through each clear span and the support after it. One direction takes picked points or a
 * polyline, walks the spans with a running station and collects the crossings. The other finds the
 * span for a station, then the piece within it, and lays a line across the girder there. Both work
 * on centre lines, so the spans need their member lines or pieces first.
 */
#include "members/girder/girder_stations.h"

#include "base/rounding.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kJoinTolerance = 0.1;
/// Two picked stations closer than this are one.
constexpr double kSameStation = 25;
constexpr double kOnCurveTolerance = 1;
constexpr double kSupportTolerance = 0.1;
/// Arcs are followed by chords of this length when they are crossed.
constexpr double kArcChord = 100;
/// How far a running direction is measured.
constexpr double kDirectionStep = 1;

UcPoint Offset(const UcPoint& p, double angle, double distance)
{
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), 0};
}

// The left end comes first: at (1000, 0) with angle 0 and half width 200 the line runs from (1000,
// 200) to (1000, -200).
UcCurve MakeCrossLine(const UcPoint& centre, double angle, double halfWidth)
{
    const double left = angle + kHalfPi;
    return UcCurve(Offset(centre, left, halfWidth), Offset(centre, left, -halfWidth));
}

/// The crossings of the segment with the curve, in the order of the curve.
PointList CrossSegment(const UcCurve& curve, const UcPoint& a, const UcPoint& b)
{
    PointList crossings;
    // A straight curve needs no chords and stays one segment. Where a crossing falls on the point
    // shared by two chords, both may report it; `StationWalk::Add` then keeps one.
    const PointList points = curve.ToOffsetPoints(curve.IsLine() ? 0 : kArcChord);
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const UcPoint p{points[i].x, points[i].y, 0};
        const UcPoint q{points[i + 1].x, points[i + 1].y, 0};
        if (auto hit = GetLineIntersection(a, b, p, q, LineExtent::Segments, kOnCurveTolerance))
            crossings.Add({hit->x, hit->y, 0});
    }
    return crossings;
}

double GetFaceDistanceFromStart(const UcCurve& curve, const UcPoint& p)
{
    return std::hypot(p.x - curve.start.x, p.y - curve.start.y);
}

struct StationWalk {
    const RbGirderSpanList& spans;
    bool snapToJoints = true;
    UcArrayTemplate<AxisCrossing> found;

    /// Unless one lies within reach; near a joint it takes the joint's station.
    void Add(double station, const UcPoint& point)
    {
        // Snapping comes before the search for duplicates, so two picks at one joint become one.
        // With a joint at 4000, picks at 4020 and 3985 both turn into 4000 and the second is
        // dropped; without snapping they are 35 apart and both stay. The stored point is the one
        // picked, not the joint's.
        for (const RbGirderJoint& joint : spans.joints) {
            if (snapToJoints && std::abs(joint.GetStation() - station) <= kSameStation) {
                station = joint.GetStation();
                break;
            }
        }
        const bool near = std::ranges::any_of(found, [station](const AxisCrossing& c) {
            return std::abs(c.station - station) <= kSameStation;
        });
        if (!near)
            found.Add({station, point});
    }
};

} // namespace

double GetRunningAngle(const UcCurve& curve, CurveEnd end)
{
    const double length = curve.GetLength();
    // Half the length caps the step, so that a curve shorter than 2 mm is still measured between
    // two points of its own.
    const double step = std::min(kDirectionStep, length / 2);
    if (end == CurveEnd::Start)
        return GetAngle(curve.start, curve.GetPointAtLength(step));
    return GetAngle(curve.GetPointAtLength(length - step), curve.end);
}

double SumDblLineLengths(std::span<const UcDblLine> lines, int first, bool truncate)
{
    double sum = 0;
    // A negative `first` counts as 0, and one past the last line gives a sum of 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < lines.size(); ++i) {
        const double length = lines[i].GetCenterCurve().GetLength();
        // Each length is cut before it is added: two of 1000.6 give 2000, while the plain sum is
        // 2001.2.
        sum += truncate ? TruncateNumber(length) : length;
    }
    return sum;
}

BulgePolyline GetGirderAxis(const RbGirderSpanList& spans)
{
    UcDblLineArray lines;
    for (const RbGirderSpan& span : spans) {
        for (const UcDblLine& piece : span.GetPieces())
            lines.Add(piece);
    }
    return lines.GetChainPolyline(DblLineSide::Center);
}

UcArrayTemplate<double> GetMemberStartStations(const RbGirderSpanList& spans)
{
    UcArrayTemplate<double> stations;
    for (int i = 0; i < spans.GetCount(); ++i) {
        const UcDblLineArray pieces = spans[i].GetPieces();
        // Counting back from the end puts any difference between the pieces' sum and the clear
        // length at the start. With the span's end at 6300 and pieces of 2500 and 3500, the
        // stations are 300 and 2800.
        for (int j = 0; j < pieces.GetCount(); ++j)
            stations.Add(spans.GetSpanEnd(i) - SumDblLineLengths(pieces, j, false));
    }
    return stations;
}

UcArrayTemplate<AxisCrossing> GetCrossingStations(const RbGirderSpanList& spans, PointSpan points,
                                                  std::optional<int> span, bool snapToJoints)
{
    StationWalk walk{spans, snapToJoints, {}};
    if (spans.IsEmpty() || points.empty())
        return walk.found;
    const bool whole = !span;
    // For the whole girder the walk starts behind the first support; for one span its clear start
    // is 0. With supports of 400 and 500 around a clear 6000, the second span starts at 400 + 6000
    // + 500 = 6900.
    double station = whole ? spans[0].GetLengths().leftSupport : 0.0;
    const bool single = points.size() == 1;
    for (int i = span.value_or(0); i < spans.GetCount(); ++i) {
        const RbGirderSpan& current = spans[i];
        const UcCurve centre = current.GetClearLine().GetCenterCurve();
        const int before = walk.found.GetCount();
        if (single) {
            const UcPoint& q = points[0];
            const UcPoint foot = centre.GetClosestPoint(q);
            // A straight span takes any point abreast of it; a curved one only points on it.
            const bool onCentre = centre.IsLine() ? centre.IsPointInBand(q, kOnCurveTolerance)
                                                  : centre.IsPointOnCurve(q, kOnCurveTolerance);
            if (onCentre)
                walk.Add(station + RoundAbsToInt(GetFaceDistanceFromStart(centre, foot)), foot);
        } else {
            for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                for (const UcPoint& hit : CrossSegment(centre, points[k], points[k + 1]))
                    walk.Add(station + centre.GetDistanceAlong(hit), hit);
            }
        }
        station += current.GetLength();
        const bool nothingHere = walk.found.GetCount() == before;
        // Supports are searched only for the whole girder and only when the span before them added
        // nothing. The outer supports are left out, as the line searched runs from one span's end
        // to the next one's start.
        if (whole && nothingHere && spans.IsValidIndex(i + 1)) {
            // The support between two spans.
            const UcPoint from = centre.end;
            const UcPoint to = spans[i + 1].GetClearLine().GetCenterCurve().start;
            std::optional<UcPoint> hit;
            if (single) {
                const UcPoint foot = ProjectPointOnLine(points[0], from, to);
                if (IsSamePoint(foot, points[0], kSupportTolerance))
                    hit = foot;
            } else {
                // The first segment to cross the support settles it, so a support adds at most one
                // crossing.
                for (std::size_t k = 0; k + 1 < points.size() && !hit; ++k)
                    hit = GetLineIntersection(points[k], points[k + 1], from, to, LineExtent::Segments,
                                              kSupportTolerance);
            }
            if (hit)
                walk.Add(station + RoundAbsToInt(std::hypot(hit->x - from.x, hit->y - from.y)), *hit);
        }
        // A chosen span ends the walk after itself, and a single point ends it at its first
        // station.
        if (!whole || (single && !walk.found.IsEmpty()))
            break;
        station += current.GetLengths().rightSupport;
    }
    return walk.found;
}

std::optional<UcCurve> GetCrossLineAt(const RbGirderSpanList& spans, double station)
{
    if (spans.IsEmpty())
        return std::nullopt;
    // This must be replaced before the search, since -1 would otherwise be taken as a place before
    // the girder.
    if (station == kGirderEndStation)
        station = spans.GetTotalLength();
    const int i = spans.FindFirstSpanReaching(station);
    // A girder read but not yet linked to its members has no plan up to a span without its line.
    const auto lacksLine = [](const RbGirderSpan& span) {
        return span.pieces.IsEmpty() && !span.GetDblLine();
    };
    // The span reached is included. When no span reaches the station, `i` equals the count and the
    // minimum keeps the range inside the list.
    const int reached = std::min(i + 1, spans.GetCount());
    if (std::any_of(spans.begin(), spans.begin() + reached, lacksLine) || i == spans.GetCount())
        return std::nullopt;

    const RbGirderSpan& span = spans[i];
    const UcDblLineArray pieces = span.GetPieces();
    const double start = spans.GetSpanStart(i);
    const double end = spans.GetSpanEnd(i);
    // The first piece's width serves the whole span.
    const double half = pieces[0].GetWidth(true) / 2;
    if (station <= start) {
        const UcCurve centre = pieces[0].GetCenterCurve();
        const double angle = GetRunningAngle(centre, CurveEnd::Start);
        // The offset is zero or negative here, which runs back into the support: for a span
        // starting at 400, station 100 lies 300 before its centre line.
        return MakeCrossLine(Offset(centre.start, angle, station - start), angle, half);
    }
    if (station <= end) {
        double pieceStart = start;
        for (const UcDblLine& piece : pieces) {
            const UcCurve centre = piece.GetCenterCurve();
            const double length = centre.GetLength();
            // A station exactly where two pieces meet belongs to the earlier one.
            if (pieceStart + length >= station) {
                const double along = station - pieceStart;
                const UcPoint at = centre.GetPointAtLength(along);
                const double step = std::min(kDirectionStep, length / 2);
                // Close to the piece's end the direction is measured backwards instead. As the
                // step is at most half the length, `along - step` cannot fall below 0 there.
                const double angle = along + step <= length
                                         ? GetAngle(at, centre.GetPointAtLength(along + step))
                                         : GetAngle(centre.GetPointAtLength(along - step), at);
                return MakeCrossLine(at, angle, half);
            }
            pieceStart += length;
        }
        return UcCurve();
    }
    const UcCurve centre = pieces.GetLast().GetCenterCurve();
    const double angle = GetRunningAngle(centre, CurveEnd::End);
    // Past the clear end the last piece's direction is carried on straight into the support.
    return MakeCrossLine(Offset(centre.end, angle, station - end), angle, half);
}

std::optional<UcPoint> GetPointAt(const RbGirderSpanList& spans, double station)
{
    const std::optional<UcCurve> line = GetCrossLineAt(spans, station);
    if (!line)
        return std::nullopt;
    // The line reaches equally far to both sides, so its middle is the point on the axis.
    return GetMidPoint(line->start, line->end);
}

void AddCrossing(RbGirderSpan& span, const UcDblLine& other, int level, int width, int depth)
{
    const UcDblLine* line = span.GetDblLine();
    if (!line)
        return;
    const UcCurve centre = line->GetCenterCurve();
    const UcCurve across = other.GetCenterCurve();
    // The lines are extended without limit, so the other girder may stop short of this centre line
    // and still count. The test below then drops a meeting point that lies off the span.
    const std::optional<UcPoint> meet = GetLineIntersection(centre.start, centre.end, across.start,
                                                            across.end, LineExtent::Infinite, kJoinTolerance);
    if (!meet || !centre.IsPointOnCurve(*meet, kOnCurveTolerance))
        return;
    span.crossings.Add({RoundToInt(GetFaceDistanceFromStart(centre, *meet)), level, width, depth});
}

} // namespace kestrane
