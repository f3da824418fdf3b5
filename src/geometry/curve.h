/// One plan curve: a line, an arc, or a polyline whose segments may be arcs. Millimetres and radians.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

enum class CurveEnd { Start = -1, End = 1 };
enum class CurveKind { Line, Arc, Polyline };

/// No kind is stored; it follows from the data. An arc has three vertices (start, middle with the bulge in
/// z, end), a polyline has two or more that match its ends (bulges in z), and anything else is the line from
/// `start` to `end`.
struct UcCurve {
    /// For `GetSegment` and `ReplaceSegment`.
    static constexpr int kLastSegment = -1;

    PointList vertices;
    UcPoint start;
    UcPoint end;

    UcCurve() = default;
    /// A line.
    UcCurve(const UcPoint& from, const UcPoint& to) : start(from), end(to) {}
    static UcCurve Arc(const UcPoint& from, const UcPoint& to, double bulge);
    /// As `SetFromBulgePolyline`.
    static UcCurve Polyline(PointSpan points, BulgeSpan bulges = {});

    void SetArc(const UcPoint& from, const UcPoint& to, double bulge);
    /// The shorter arc about `center`; false, and the curve as it was, when the ends make no arc.
    bool SetArcByCenter(const UcPoint& from, const UcPoint& to, const UcPoint& center);
    /// The arc through the three points, from `from` when `middle` lies on the arc that runs from it
    /// counter-clockwise, else from `to`. False, and the curve as it was, for points on a line.
    bool SetArc3P(const UcPoint& from, const UcPoint& middle, const UcPoint& to);
    /// Makes an arc between the present ends, or a line for 0.
    void SetBulge(double bulge);
    /// The points carry their bulges in z.
    void SetVertices(PointSpan points, bool setEnds = true);
    void SetVerticesWithBulges(PointSpan points, BulgeSpan bulges, bool setEnds = true);
    /// A single straight segment becomes a line.
    void SetFromBulgePolyline(PointSpan points, BulgeSpan bulges, bool setEnds = true);
    /// The same for the part between two path lengths.
    void SetFromBulgePolyline(PointSpan points, BulgeSpan bulges, double from, double to,
                              bool setEnds = true);
    /// Both curves must be polylines. An end segment gives way to the whole piece, an inner one to its first
    /// segment.
    bool ReplaceSegment(int index, const UcCurve& piece);

    CurveKind GetKind() const;
    bool IsArc() const;
    bool IsPolyline() const { return GetKind() == CurveKind::Polyline; }
    bool IsLine() const { return GetKind() == CurveKind::Line; }
    const UcPoint& GetEnd(CurveEnd which) const { return which == CurveEnd::Start ? start : end; }

    /// Any kind as a polyline: points with z = 0, and one bulge for each.
    BulgePolyline GetVertices() const;
    /// The same vertices added at the end of `path`.
    void AppendVertices(BulgePolyline& path) const;
    /// As `DividePolyline`; a spacing of 0 gives the vertices with their bulges in z.
    PointList ToOffsetPoints(double spacing = 0) const;
    /// The bulge, centre and radius of an arc; the other kinds have 0, the middle of the chord and half of
    /// it.
    double GetBulge() const;
    UcPoint GetCenter() const;
    double GetRadius() const;
    double GetLength() const;
    UcPoint GetMidPoint() const;
    /// The distance counts in the curve's direction from either end. Outward of that end the curve goes
    /// straight on.
    UcPoint GetPointAtLength(double distance, CurveEnd from = CurveEnd::Start) const;
    double GetDistanceAlong(const UcPoint& p) const;
    /// The foot of `p`, which may lie on the curve's line or circle beyond its ends.
    UcPoint GetClosestPoint(const UcPoint& p, double tolerance = 1) const;
    /// From this curve's middle to its foot on `other`; with `round`, in whole millimetres.
    double GetMidDistanceTo(const UcCurve& other, bool round = false) const;
    /// Points into a line or polyline, but out of an arc.
    double GetEndAngle(CurveEnd which) const;
    /// A segment of a polyline, as a polyline of two vertices.
    std::optional<UcCurve> GetSegment(int index) const;
    /// Lines and arcs are their own first and last segment.
    UcCurve GetFirstSegment() const;
    UcCurve GetLastSegment() const;

    /// Compares the chords, in either direction.
    bool IsParallelTo(const UcCurve& other, double angleTolerance = kAngleTolerance) const;
    bool IsCollinearWith(const UcCurve& other, double tolerance) const;
    bool IsPointOnCurve(const UcPoint& p, double tolerance) const;
    /// Whether `p` lies abreast of the curve, at any distance.
    bool IsPointInBand(const UcPoint& p, double tolerance) const;
    /// A line is the same as any curve with its ends.
    bool IsSameCurve(const UcCurve& other, double tolerance) const;
    std::optional<CurveEnd> WhichEnd(const UcPoint& p, double tolerance) const;
    /// In either order.
    bool HasEnds(const UcPoint& a, const UcPoint& b, double tolerance) const;
    /// Lines and the chords of arcs count as infinite; for polylines see `IntersectPolylineSegment`.
    std::optional<UcPoint> IntersectSegment(const UcPoint& a, const UcPoint& b, double tolerance = 1) const;

    void Reverse();
    /// Turns the vertices of an arc round after its two end points were exchanged.
    void NormalizeArcDirection();
    /// A positive distance moves a line or polyline to the left, and enlarges an arc.
    void Offset(double distance);
    void Move(const UcPoint& displacement);
    void Rotate(const UcPoint& center, double angle);
    /// Negative values shorten. An arc grows by a chord and shrinks by an arc length.
    void Extend(double atStart, double atEnd);
    /// A line or arc ends at `p`; a polyline is extended or trimmed to the foot of `p`.
    void SetStartPoint(const UcPoint& p, double tolerance = 1);
    void SetEndPoint(const UcPoint& p, double tolerance = 1);
};

class UcCurveArray : public UcArrayTemplate<UcCurve> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// Appends a line; with `unique`, only when no curve has these ends yet.
    void AddSegment(const UcPoint& a, const UcPoint& b, bool unique = false);
    /// The first curve with these ends, in either order.
    std::optional<int> IndexOfSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
};

/// The crossing of one curve with the other's chord; two polylines give none.
std::optional<UcPoint> IntersectCurves(const UcCurve& a, const UcCurve& b, double tolerance = 1);
/// Whether the curves touch or cross, every arc counting as its chord.
bool CurvesCross(const UcCurve& a, const UcCurve& b, double tolerance = 1);

} // namespace kestrane
