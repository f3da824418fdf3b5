/// The ends of a `UcDblLine`: their skew, and where they meet other lines.
#include "geometry/dbl_line.h"

#include "geometry/curve_join.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr double kFaceTolerance = 1;
/// A face end further than this from the centre curve's end makes the end skewed.
constexpr double kSkewOffset = 10;

CurveEnd Opposite(CurveEnd which)
{
    return which == CurveEnd::Start ? CurveEnd::End : CurveEnd::Start;
}

// Compares the centre's end with the foot of the face's end on the centre. With the centre ending
// at 1000 and the face at 950, the foot is at 950 and the centre's end projects outside the face,
// which gives -50. Where the centre's end projects onto the face, the face reaches further and the
// value is positive.
double GetEndOffset(const UcCurve& face, const UcCurve& center, CurveEnd which)
{
    const UcPoint foot = center.GetClosestPoint(face.GetEnd(which));
    const UcPoint& centerEnd = center.GetEnd(which);
    if (IsSamePoint(foot, centerEnd))
        return 0;
    const double distance = GetDistance(centerEnd, foot);
    return IsProjectionOnSegment(centerEnd, face.start, face.end) ? distance : -distance;
}

// The same as dividing by the sine of the cap angle, so the inner and the outer angle give the
// same result: 200 at 30 degrees becomes 400, and at a right angle it stays 200. The angle must
// not be 0 or π.
double GetSkewedWidth(double width, double capAngle)
{
    return width / std::cos(kHalfPi - capAngle);
}

/// The piece of `face` between the faces of `other`, in the direction of `face`.
std::optional<UcCurve> GetPieceBetween(const UcCurve& face, const UcDblLine& other, double tolerance)
{
    // A tolerance of 0 drops the demand that the face crosses `other.first`, but an intersection
    // point with it must still be found below.
    if (!CurvesCross(face, other.second, tolerance) ||
        (tolerance != 0 && !CurvesCross(face, other.first, tolerance)))
        return std::nullopt;
    const auto p = IntersectCurves(face, other.first);
    const auto q = IntersectCurves(face, other.second);
    if (!p || !q)
        return std::nullopt;
    // Orders the two points along `face`: with `p` at 600 and `q` at 400 on a face starting at 0,
    // `q` lies between the start and `p`, so the piece runs from 400 to 600.
    return IsProjectionOnSegment(*q, face.start, *p) ? UcCurve(*q, *p) : UcCurve(*p, *q);
}

/// Where the two faces of `line` meet `curve`, as a line from the first to the second.
std::optional<UcCurve> GetCutLine(const UcDblLine& line, const UcCurve& curve)
{
    const auto onFirst = IntersectCurves(curve, line.first);
    const auto onSecond = IntersectCurves(curve, line.second);
    return onFirst && onSecond ? std::optional(UcCurve(*onFirst, *onSecond)) : std::nullopt;
}

/// The end line that takes that end of `line` through `other` to its far face.
std::optional<UcCurve> FindFarEndLine(const UcDblLine& line, const UcDblLine& other, CurveEnd which)
{
    const auto cut1 = GetCutLine(line, other.first);
    const auto cut2 = GetCutLine(line, other.second);
    // Judged on the first face alone. If the kept end lies between the cut and the end to be
    // moved, the other line is met behind the member, and trimming would turn the member round.
    const UcPoint& kept = line.first.GetEnd(Opposite(which));
    if (!cut1 || !cut2 || IsProjectionOnSegment(kept, cut1->start, line.first.GetEnd(which)))
        return std::nullopt;
    // The far cut is the one further from the kept end. With that end at 0 and cuts at 1200 and
    // 1400, the cut at 1400 wins, whichever face of `other` it belongs to.
    return IsProjectionOnSegment(cut1->start, kept, cut2->start) ? cut2 : cut1;
}

/// The chord of the face's segment at that end.
UcCurve GetEndChord(const UcCurve& face, CurveEnd which)
{
    // Copying only `x` and `y` leaves out the bulge that a polyline vertex carries in `z`.
    const UcCurve segment = which == CurveEnd::Start ? face.GetFirstSegment() : face.GetLastSegment();
    return {{segment.start.x, segment.start.y}, {segment.end.x, segment.end.y}};
}

void SetEnd(UcCurve& face, CurveEnd which, const UcPoint& p)
{
    if (which == CurveEnd::Start)
        face.SetStartPoint(p, kFaceTolerance);
    else
        face.SetEndPoint(p, kFaceTolerance);
}

} // namespace

UcCurve UcDblLine::GetEndLine(CurveEnd which, bool square) const
{
    UcCurve line(first.GetEnd(which), second.GetEnd(which));
    // The ends of a polyline carry bulges.
    if (first.IsPolyline() || second.IsPolyline())
        line.start.z = line.end.z = 0;
    if (!square)
        return line;
    const UcPoint foot = first.GetClosestPoint(line.end);
    if (IsSamePoint(foot, line.start, kFaceTolerance))
        return line;
    // A foot on the first face means that the first face reaches further. If it ends at 1000 and
    // the second at 900, the second's end of the line moves to 1000. If the second ends at 1100,
    // the first's end moves there instead, beyond its own face.
    if (first.IsPointInBand(foot, kFaceTolerance) && first.IsPointOnCurve(foot, kFaceTolerance))
        line.end = second.GetClosestPoint(line.start);
    else
        line.start = foot;
    return line;
}

EndOffsets UcDblLine::GetEndOffsets(DblLineSide face) const
{
    // Zero offsets mean that ends of arc and polyline faces never count as skewed, and that
    // `GetEndCapAngle` gives a right angle for them.
    if (!HasStraightFaces())
        return {};
    const UcCurve center = GetCenterCurve();
    const UcCurve side = GetSide(face);
    return {GetEndOffset(side, center, CurveEnd::Start), GetEndOffset(side, center, CurveEnd::End)};
}

bool UcDblLine::IsEndSkewed(CurveEnd which) const
{
    const EndOffsets offsets = GetEndOffsets(DblLineSide::Second);
    return std::abs(which == CurveEnd::Start ? offsets.start : offsets.end) > kSkewOffset;
}

bool UcDblLine::IsEndSkewed() const
{
    return IsEndSkewed(CurveEnd::Start) || IsEndSkewed(CurveEnd::End);
}

double UcDblLine::GetEndCapAngle(CurveEnd which, bool inner) const
{
    if (!IsEndSkewed(which))
        return kHalfPi;
    const UcCurve chord = GetEndChord(first, which);
    // The arguments swap at the far end so that both angles turn the same way, which relies on the
    // second face lying left of the first. A first face ending at (1000, 0) and a second at (1200,
    // 200) give 135 degrees inside and 45 outside.
    const double angle = which == CurveEnd::Start ? GetVertexAngle(chord.start, chord.end, second.start)
                                                  : GetVertexAngle(chord.end, second.end, chord.start);
    return inner ? angle : kPi - angle;
}

double UcDblLine::GetSkewedStartWidth(double width) const
{
    return GetSkewedWidth(width, GetEndCapAngle(CurveEnd::Start));
}

double UcDblLine::GetSkewedEndWidth(double width) const
{
    return GetSkewedWidth(width, GetEndCapAngle(CurveEnd::End));
}

bool UcDblLine::Crosses(const UcDblLine& other, CrossMode mode) const
{
    if (mode == CrossMode::Through || mode == CrossMode::AnyFace) {
        const auto count = [&](const UcCurve& face) {
            return int{CurvesCross(face, other.first)} + int{CurvesCross(face, other.second)};
        };
        return count(first) + count(second) >= (mode == CrossMode::Through ? 2 : 1);
    }
    const UcCurve own = GetCenterCurve();
    const UcCurve others = other.GetCenterCurve();
    // Chords join only the ends, so a curved centre may cross where its chord does not, and the
    // reverse.
    return mode == CrossMode::CenterCurves
               ? CurvesCross(own, others)
               : DoSegmentsIntersect(own.start, own.end, others.start, others.end);
}

std::optional<UcDblLine> UcDblLine::GetJunction(const UcDblLine& other, double tolerance) const
{
    if (!Crosses(other, CrossMode::Through))
        return std::nullopt;
    const auto piece1 = GetPieceBetween(first, other, tolerance);
    const auto piece2 = GetPieceBetween(second, other, tolerance);
    return piece1 && piece2 ? std::optional(UcDblLine{*piece1, *piece2}) : std::nullopt;
}

bool UcDblLine::TrimToDblLine(const UcDblLine& other, const UcPoint& reference)
{
    if (HasPolylineFaces() && other.HasPolylineFaces())
        return false;
    // Only the first face decides which end moves; at equal distances it is the end, not the
    // start.
    const CurveEnd which = GetDistance(reference, first.start) < GetDistance(reference, first.end)
                               ? CurveEnd::Start
                               : CurveEnd::End;
    // Only the last segments of polyline faces take part, as straight lines. Their inner vertex
    // then acts as the kept end, so a trim cannot go back past that segment.
    const UcDblLine tip =
        HasPolylineFaces() ? UcDblLine{GetEndChord(first, which), GetEndChord(second, which)} : *this;
    const auto endLine = FindFarEndLine(tip, other, which);
    if (!endLine)
        return false;
    // Both points are known before either face changes, so a failed trim leaves the member as it
    // was.
    SetEnd(first, which, endLine->start);
    SetEnd(second, which, endLine->end);
    return true;
}

bool UcDblLine::TrimToCurve(const UcCurve& curve, const UcPoint& reference)
{
    // With the curve as both faces, the near and the far cut coincide, and the end lands on the
    // curve itself.
    return TrimToDblLine({curve, curve}, reference);
}

std::optional<std::array<UcCurve, 2>> UcDblLine::Join(const UcDblLine& other)
{
    // Joining works on a copy, so that a second face that fails to join does not leave the first
    // one extended.
    UcDblLine joined = *this;
    const auto gap1 = JoinCurve(joined.first, other.first);
    const auto gap2 = JoinCurve(joined.second, other.second);
    if (!gap1 || !gap2)
        return std::nullopt;
    *this = std::move(joined);
    return std::array{*gap1, *gap2};
}

} // namespace kestrane
