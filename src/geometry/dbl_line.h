/// The plan shape of a linear member (wall, girder, strip footing, ramp): its two faces. Millimetres and
/// radians.
#pragma once

#include "geometry/curve.h"
#include "geometry/tolerances.h"

#include <array>

namespace kestrane {

struct UcArcSegment;
struct DblLineCut;

enum class DblLineSide { Second = -1, Center = 0, First = 1 };

enum class CrossMode {
    AnyFace = -2,
    CenterChords = 0,
    CenterCurves = 1,
    /// One face passes both faces of the other line, or each face meets one.
    Through = 2,
};

/// How far a face reaches beyond the ends of the centre curve; negative where it falls short.
struct EndOffsets {
    double start = 0;
    double end = 0;
};

/// Whatever draws or measures relies on the standard form that `Normalize` makes: both faces run the same way
/// and the second lies left of the first. Straight faces run from left to right, and arc faces clockwise with
/// the inner one first.
struct UcDblLine {
    /// Ten join gaps: the outlines of a member are drawn by hand.
    static constexpr double kOutlineJoinTolerance = 10 * tolerance::kJoin;
    static constexpr double kOutlineAngleTolerance = 0.5 * kDegree;
    /// The usual division of an outline: every vertex, and a point every 100 along arcs.
    static constexpr double kOutlineSpacing = -100;

    UcCurve first;
    UcCurve second;

    void SetFaces(const UcCurve& face1, const UcCurve& face2);
    /// Sets and normalises. With a tolerance, false when the first face is a line that the second is not
    /// parallel to.
    bool SetFromFaces(const UcCurve& face1, const UcCurve& face2, std::optional<double> angleTolerance = {});
    /// The outline's first side and the one opposite become the faces; one with arcs is searched for its
    /// faces.
    bool SetFromOutline(PointSpan points, BulgeSpan bulges = {});
    void Normalize();
    void SwapSides();
    /// Makes the long sides the faces when the first face is shorter than the start line.
    void PairLongSides();

    bool HasArcFaces() const { return first.IsArc() && second.IsArc(); }
    bool HasPolylineFaces() const { return first.IsPolyline() && second.IsPolyline(); }
    /// Faces of different kinds count as straight too.
    bool HasStraightFaces() const { return !HasArcFaces() && !HasPolylineFaces(); }
    /// A face, or the centre curve.
    UcCurve GetSide(DblLineSide side) const;

    /// Closed. A negative join tolerance leaves neighbouring segments unmerged.
    BulgePolyline GetOutline(double joinTolerance = kOutlineJoinTolerance,
                             double angleTolerance = kOutlineAngleTolerance) const;
    PointList GetOutlinePoints() const;
    /// Closed, and divided as by `DividePolyline`.
    PointList GetDividedOutline(double spacing = kOutlineSpacing) const;
    /// Inside the outline or on it.
    bool ContainsPoint(const UcPoint& p, double tolerance = 1) const;

    /// For arc faces.
    UcArcSegment GetCenterArc() const;
    /// The first face moved towards the second by half of `width`, or of the faces' own distance.
    BulgePolyline GetCenterPolyline(std::optional<double> width = {}) const;
    UcCurve GetCenterCurve() const;
    /// Measured on the first segments. With `round`, here and below, in whole millimetres.
    static double GetPolylineFaceDistance(const BulgePolyline& face1, const BulgePolyline& face2,
                                          bool round = false);
    double GetWidth(bool round = false) const;
    double GetLength(DblLineSide side = DblLineSide::Center) const;
    UcPoint GetMidPoint() const;

    void Move(const UcPoint& displacement);
    /// Positive distances widen. Skewed straight ends keep their slope.
    void OffsetFaces(double firstDistance, double secondDistance);
    /// Negative values shorten.
    void ExtendFaces(double atStart, double atEnd);

    /// From the first face to the second; with `square`, at right angles through the outermost face end.
    UcCurve GetEndLine(CurveEnd which, bool square = false) const;
    EndOffsets GetEndOffsets(DblLineSide face) const;
    bool IsEndSkewed(CurveEnd which) const;
    /// At either end.
    bool IsEndSkewed() const;
    /// The angle between the first face and the end line, inside the member or outside; exactly π/2 unless
    /// skewed.
    double GetEndCapAngle(CurveEnd which, bool inner = true) const;
    /// A width measured along the end line.
    double GetSkewedStartWidth(double width) const;
    double GetSkewedEndWidth(double width) const;

    bool Crosses(const UcDblLine& other, CrossMode mode) const;
    /// The pieces of the faces between the other's faces. With a tolerance of 0 they need not reach its first
    /// face.
    std::optional<UcDblLine> GetJunction(const UcDblLine& other, double tolerance) const;
    /// Moves the end nearer to `reference` through the other line to its far face.
    bool TrimToDblLine(const UcDblLine& other, const UcPoint& reference);
    bool TrimToCurve(const UcCurve& curve, const UcPoint& reference);
    /// Extends each face over the other's, and returns the two gaps that were bridged. Both join or neither.
    std::optional<std::array<UcCurve, 2>> Join(const UcDblLine& other);

    /// Cuts where `guide` enters and leaves the closed region. With `endInside`, an end of the guide within
    /// the region stands for a missing crossing.
    std::optional<DblLineCut> CutByRegion(const UcCurve& guide, PointSpan region, bool endInside) const;
    std::optional<DblLineCut> CutByRegionAlongCentre(PointSpan region) const;
};

/// The pieces of a cut double line. `inside` is straight even on a curved member, and a piece that does not
/// exist has no length.
struct DblLineCut {
    UcDblLine before;
    UcDblLine inside;
    UcDblLine after;
};

class UcDblLineArray : public UcArrayTemplate<UcDblLine> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    void Swap(int a, int b);
    /// Appends the straight faces a-b and c-d.
    void AddFromPoints(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d);
    /// One closed outline round lines that follow each other, whichever way each runs, divided as by
    /// `DividePolyline`.
    PointList GetOutline(double spacing = UcDblLine::kOutlineSpacing) const;
    /// The same face, or the centre curve, of every line in the array's order as one polyline; where a
    /// curve starts on the end so far, that point is kept once and takes the curve's first bulge.
    BulgePolyline GetChainPolyline(DblLineSide side) const;
};

/// Along the first face, back along the second, and closed. Arcs and polylines are divided as by
/// `DividePolyline`; a straight face gives its ends.
PointList GetDividedFaceOutline(const UcCurve& face1, const UcCurve& face2,
                                double spacing = UcDblLine::kOutlineSpacing);

/// A polyline of one segment from `start` to `end`, an arc for a bulge other than 0; the last bulge is 0.
BulgePolyline MakeArcSegmentList(const UcPoint& start, const UcPoint& end, double bulge);

/// The clear spans between the supports (closed outlines) that the centre line runs into, from the line's
/// start; nothing when it runs into none.
std::optional<UcDblLineArray> SplitDblLineAtSupports(std::span<const PointList> supports,
                                                     const UcDblLine& line);

} // namespace kestrane
