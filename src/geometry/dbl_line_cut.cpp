/// Cutting a `UcDblLine` where it passes through a column, an opening or another region.
#include "geometry/dbl_line.h"

#include "geometry/crossings.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"

namespace kestrane {
namespace {

constexpr double kCrossingTolerance = 10;
constexpr double kFootTolerance = 1;
/// Shorter remains of a face are no piece of a member.
constexpr double kLeastPiece = 10;

// A point on the outline counts as inside, so a guide that ends exactly on the edge of the region
// still qualifies.
bool IsInRegion(const UcPoint& p, PointSpan region)
{
    return TestPointInPolygon(p, region) != PointLocation::Outside;
}

PointList GetCrossings(const UcCurve& guide, PointSpan region)
{
    if (guide.IsLine())
        return GetPolylineIntersections(guide.start, guide.end, region, kCrossingTolerance);
    // The clip works on the guide divided into chords, so its points may lie slightly off an arc;
    // `CurvedFace::Locate` later brings them onto the faces. Only the first piece counts, even if
    // the guide visits the region again.
    const auto pieces =
        ClipPolylineByPolygon(region, guide.ToOffsetPoints(UcDblLine::kOutlineSpacing), kCrossingTolerance);
    if (pieces.empty() || pieces.front().GetCount() < 2)
        return {};
    return {pieces.front().GetFirst(), pieces.front().GetLast()};
}

/// The end of the guide that stands for the crossing that it lacks.
std::optional<UcPoint> FindEndInRegion(const UcCurve& guide, PointSpan region, const UcPoint& crossing)
{
    for (const UcPoint& end : {guide.start, guide.end}) {
        if (!IsSamePoint(end, crossing) && IsInRegion(end, region))
            return end;
    }
    // The guide may only touch the region with an end.
    const bool nearStart = GetDistance(crossing, guide.start) < GetDistance(crossing, guide.end);
    const UcPoint& nearer = nearStart ? guide.start : guide.end;
    // The nearer end may be the crossing itself. The passage then has no length, and
    // `SplitDblLineAtSupports` ignores such a cut.
    return IsInRegion(nearer, region) ? std::optional(nearer) : std::nullopt;
}

/// Where the guide enters and leaves the region.
std::optional<LineSegment> FindPassage(const UcCurve& guide, PointSpan region, bool endInside)
{
    PointList crossings = GetCrossings(guide, region);
    // A guide from 0 to 1000 and a region from 800 to 1200 give one crossing at 800; the end at
    // 1000 lies inside and completes the passage 800 to 1000.
    if (endInside && crossings.GetCount() == 1) {
        if (const auto end = FindEndInRegion(guide, region, crossings[0]))
            crossings.Add(*end);
    }
    // A straight guide that misses the region, or crosses its outline more than twice, gives no
    // passage.
    if (crossings.GetCount() != 2)
        return std::nullopt;
    // The crossings of a curved guide are in its order already.
    if (guide.IsLine() && GetDistance(crossings[1], guide.start) < GetDistance(crossings[0], guide.start))
        crossings.Reverse();
    return LineSegment{crossings[0], crossings[1]};
}

/// A curved face with the path lengths of the two cuts.
struct CurvedFace {
    CurvedFace(const UcCurve& curve, const LineSegment& passage)
        : face(curve), length(curve.GetLength()), entry(Locate(passage.start)), exit(Locate(passage.end))
    {
    }

    // The passage points lie on the guide, not on this face, so each is replaced by its foot.
    // Without a foot the nearer end of the face stands in: 0 or the full length.
    double Locate(const UcPoint& p) const
    {
        const auto [points, bulges] = face.GetVertices();
        if (const auto foot = GetNearestPointOnPolyline(points, bulges, p, kFootTolerance))
            return face.GetDistanceAlong(*foot);
        return GetDistance(p, face.start) < GetDistance(p, face.end) ? 0 : length;
    }

    UcCurve GetPart(double from, double to) const
    {
        if (from == to)
            return GetChord(from, to);
        const auto [points, bulges] = face.GetVertices();
        UcCurve part;
        part.SetFromBulgePolyline(points, bulges, from, to);
        return part;
    }

    UcCurve GetChord(double from, double to) const
    {
        return {face.GetPointAtLength(from), face.GetPointAtLength(to)};
    }

    // `face` and `length` must stay declared before `entry` and `exit`, because `Locate` reads
    // both while those two are initialised. The face is only referred to and must outlive this
    // object.
    const UcCurve& face;
    double length;
    double entry;
    double exit;
};

// Each face gets its own cut lengths: half a radian from the start is 500 along a face of radius
// 1000, but 600 along a concentric one of radius 1200.
DblLineCut CutCurvedFaces(const UcDblLine& line, const LineSegment& passage)
{
    const CurvedFace a(line.first, passage);
    const CurvedFace b(line.second, passage);
    DblLineCut cut;
    cut.inside = {a.GetChord(a.entry, a.exit), b.GetChord(b.entry, b.exit)};
    if (a.entry > kFootTolerance && b.entry > kLeastPiece)
        cut.before = {a.GetPart(0, a.entry), b.GetPart(0, b.entry)};
    if (a.length - a.exit >= kLeastPiece)
        cut.after = {a.GetPart(a.exit, a.length), b.GetPart(b.exit, b.length)};
    return cut;
}

// The passage must run the way the faces do. On faces from 0 to 1000, a passage from 400 to 600
// leaves 0 to 400 and 600 to 1000; reversed, the outer pieces would overlap. Pieces without length
// are returned too, so callers check lengths.
DblLineCut CutStraightFaces(const UcDblLine& line, const LineSegment& passage)
{
    const auto between = [&](const UcCurve& face) {
        return UcCurve(face.GetClosestPoint(passage.start), face.GetClosestPoint(passage.end));
    };
    const UcDblLine inside{between(line.first), between(line.second)};
    return {{{line.first.start, inside.first.start}, {line.second.start, inside.second.start}},
            inside,
            {{inside.first.end, line.first.end}, {inside.second.end, line.second.end}}};
}

/// The pieces of an arc come out of a cut as polylines of one segment.
void RestoreArcs(UcDblLine& piece)
{
    // The bulge travels in `z` of the first vertex. Without this step a piece would no longer pass
    // `HasArcFaces` when the next support cuts it.
    for (UcCurve* face : {&piece.first, &piece.second}) {
        if (face->vertices.GetCount() == 2)
            face->SetBulge(face->vertices[0].z);
    }
}

} // namespace

std::optional<DblLineCut> UcDblLine::CutByRegion(const UcCurve& guide, PointSpan region, bool endInside) const
{
    const auto passage = FindPassage(guide, region, endInside);
    if (!passage)
        return std::nullopt;
    return HasStraightFaces() ? CutStraightFaces(*this, *passage) : CutCurvedFaces(*this, *passage);
}

std::optional<DblLineCut> UcDblLine::CutByRegionAlongCentre(PointSpan region) const
{
    return CutByRegion(GetCenterCurve(), region, true);
}

std::optional<UcDblLineArray> SplitDblLineAtSupports(std::span<const PointList> supports,
                                                     const UcDblLine& line)
{
    UcDblLineArray spans{line};
    bool split = false;
    for (const PointList& support : supports) {
        // Backwards, because the pieces take the place of entry `i`: the entries still to be
        // visited keep their indices, and new pieces are not cut again by the same support.
        for (int i = spans.GetCount() - 1; i >= 0; --i) {
            auto cut = spans[i].CutByRegionAlongCentre(support);
            if (!cut || cut->inside.GetLength() < kLeastPiece)
                continue;
            split = true;
            spans.RemoveAt(i);
            // Both pieces go in at `i`, the later one first, so that `before` ends up ahead of
            // `after` and the spans stay in the line's order.
            for (UcDblLine* piece : {&cut->after, &cut->before}) {
                if (line.HasArcFaces())
                    RestoreArcs(*piece);
                if (piece->GetLength() >= kLeastPiece)
                    spans.InsertAt(i, std::move(*piece));
            }
        }
    }
    // The array may be empty, when supports leave no span of at least `kLeastPiece`; that differs
    // from nothing, which means that no support cut the line.
    return split ? std::optional(std::move(spans)) : std::nullopt;
}

BulgePolyline MakeArcSegmentList(const UcPoint& start, const UcPoint& end, double bulge)
{
    BulgePolyline line;
    line.points = {start, end};
    line.bulges = {bulge, 0.0};
    return line;
}

} // namespace kestrane
