// The shapes that the wall option pages preview: the wall and its pieces in plan, and in the elevation of a
// face its profiles, junction ranges, openings, zone rectangles and end details.
#include "members/wall/rb_wall.h"

#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/poly_set.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kSamePoint = 0.1;
constexpr double kPathCrossing = 10;

// The request codes; the face-0 shapes of the elevation are these plus 10.
enum PreviewCode : int {
    PlanOutline = 0,
    PlanCrossings = 1,
    PlanPieces = 2,
    PlanOpenings = 3,
    Profiles = 10,
    JunctionRanges = 11,
    Openings = 12,
    OrdinaryZones = 13,
    OpeningZones = 14,
    EndZones = 15,
    EndZonesToo = 16,
    HorzZones = 17,
    TopEdge = 51,
    BottomEdge = 52,
    OpeningDimensions = 53,
};
// On face 0 the shapes 10 to 17 are therefore asked for as 20 to 27, and 51 to 53 as 61 to 63.
constexpr int kFaceZeroStep = 10;

/// Points on the edge from `a` to `b`: its ends and the feet of the others, each once, from `a` on.
PointList EdgeWithFeet(const UcPoint& a, const UcPoint& b, PointSpan points)
{
    PointList out{a, b};
    for (const UcPoint& p : points) {
        // Each point drops vertically onto the edge, whose height comes from `a` alone, so the
        // edge must be level. Taking min and max lets the edge run either way; a point beyond an
        // end lands on that end and is skipped as a duplicate.
        const UcPoint foot{std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y, 0};
        if (!FindPointInList(out, foot, kSamePoint))
            out.Add(foot);
    }
    // The two ends were listed first, so the feet must be sorted in between them; distance from
    // `a` instead of x keeps the order right for an edge that runs leftwards.
    std::ranges::sort(
        out, [&a](const UcPoint& p, const UcPoint& q) { return std::abs(p.x - a.x) < std::abs(q.x - a.x); });
    return out;
}

} // namespace

// Fills `out` afresh and returns how many shapes it holds, 0 for a code without shapes. The sign
// of `code` matters only to the junction ranges: -21 becomes 21, which is face 0 and shape 11,
// drawn piece by piece.
int RbWall::GetPreviewShapes(const UcPoint& base, int code, UcPolySet& out)
{
    out.Clear();
    const int absolute = std::abs(code);
    switch (absolute) {
    case PlanOutline:
        out.AddPolyline(GetChainDblLine().GetOutlinePoints());
        return out.GetCount();
    case PlanCrossings: {
        std::vector<int> types;
        for (const WallPiece& piece : GetCrossingPieces(types, 0, -1.0))
            out.AddPolyline(piece.lines.GetOutlinePoints());
        return out.GetCount();
    }
    case PlanPieces:
        for (const WallPiece& piece : GetPiecesBetweenJunctions(0, false))
            out.AddPolyline(piece.lines.GetOutlinePoints());
        return out.GetCount();
    case PlanOpenings:
        for (const WallPiece& piece : GetOpeningPieces(-1, false))
            out.AddPolyline(piece.lines.GetOutlinePoints());
        return out.GetCount();
    default:
        break;
    }
    // Turns away 4 to 9, 28 to 50 and everything above 63; 18 and 19 pass but match no case below.
    if (absolute < Profiles || (absolute > HorzZones + kFaceZeroStep && absolute < TopEdge) ||
        absolute > OpeningDimensions + kFaceZeroStep)
        return 0;
    // Codes from 51 up need their own test, since the plain one would put 51 to 53 on face 0. So
    // 61 gives face 0 and shape 51, while 12 gives face 1 and shape 12.
    const bool faceZero =
        absolute >= TopEdge ? absolute > OpeningDimensions : absolute >= Profiles + kFaceZeroStep;
    const int face = faceZero ? 0 : 1;
    const int shape = faceZero ? absolute - kFaceZeroStep : absolute;
    switch (shape) {
    case Profiles: {
        const WallProfiles profiles = GetProfiles(face, base, false);
        out.AddPolyline(profiles.storey);
        out.AddPolyline(profiles.bottom);
        break;
    }
    case JunctionRanges:
        AddPreviewJunctionRanges(base, face, code < 0, out);
        break;
    case Openings:
        // No face is passed on, so 12 and 22 give the same quads.
        GetOpeningQuads(base, out);
        break;
    case OrdinaryZones:
    case OpeningZones:
    case EndZones:
    case EndZonesToo: {
        const WallBarKind kind = shape == OrdinaryZones  ? WallBarKind::Vertical
                                 : shape == OpeningZones ? WallBarKind::Opening
                                                         : WallBarKind::EndBar;
        for (const WallBarZone& zone : vertZones) {
            if (zone.face != face || !zone.IsKind(kind))
                continue;
            // A height of 0 means up to the storey top: with a storey of 3000 and a bottom of 200
            // it becomes 2800. The rectangle then ends exactly at storey height, which lets
            // AddFittedRect pull its upper corners to the profile; a zone that stops lower keeps
            // its own top.
            const int height = zone.height != 0 ? zone.height : storeyHeight - zone.bottom;
            AddFittedRect(base, face, base.x + zone.start, base.x + zone.end, base.y + zone.bottom,
                          base.y + zone.bottom + height, out);
        }
        break;
    }
    case HorzZones:
        for (const WallBarZone& zone : horzZones) {
            if (zone.face == face)
                out.AddPolyline(zone.GetRectPoints(base));
        }
        break;
    case TopEdge:
    case BottomEdge: {
        const WallProfiles profiles = GetProfiles(face, base, false);
        if (profiles.storey.IsEmpty())
            break;
        // The level is the highest point of the storey line or the lowest of the bottom line, but
        // the feet come from the storey line's points in both cases.
        const Extents box = GetExtents(shape == TopEdge ? profiles.storey : profiles.bottom);
        const double y = shape == TopEdge ? box.max.y : box.min.y;
        out.AddPolyline(EdgeWithFeet({box.min.x, y, 0}, {box.max.x, y, 0}, profiles.storey));
        break;
    }
    case OpeningDimensions:
        AddPreviewOpeningDimensions(base, face, out);
        break;
    default:
        break;
    }
    return out.GetCount();
}

// Fits the left and right sides separately, so the quad slants where the profile heights at x0 and
// x1 differ. The x values must include base.x, and each side runs from lower to upper point
// because the fitting tests a start against the floor and an end against the storey top.
void RbWall::AddFittedRect(const UcPoint& base, int face, double x0, double x1, double y0, double y1,
                           UcPolySet& out)
{
    UcPoint lowerLeft{x0, y0, 0};
    UcPoint upperLeft{x0, y1, 0};
    UcPoint lowerRight{x1, y0, 0};
    UcPoint upperRight{x1, y1, 0};
    FitSegmentToProfiles(face, base, lowerLeft, upperLeft);
    FitSegmentToProfiles(face, base, lowerRight, upperRight);
    out.AddQuad(lowerLeft, upperLeft, upperRight, lowerRight);
}

void RbWall::AddPreviewJunctionRanges(const UcPoint& base, int face, bool perPiece, UcPolySet& out)
{
    const double top = base.y + storeyHeight;
    // The stored junction ranges serve only a straight wall with a nonzero skew end kind;
    // otherwise, or on request, the stations are worked out from the crossing pieces.
    if (perPiece || IsCurved() || GetSkewEndKind() == 0) {
        const BulgePolyline path = SplitPathBulges(wallPath);
        std::vector<int> types;
        for (const WallPiece& piece : GetCrossingPieces(types, 0, -1.0)) {
            const UcDblLine& lines = piece.lines;
            // Joins the piece's two lines at one end and gives the station where that cross line
            // meets the wall path, or nothing if it misses; a piece with one missed end is left
            // out whole.
            const auto across = [&](const UcPoint& a, const UcPoint& b) -> std::optional<double> {
                const auto hit = GetFirstArcPolylineCrossing(a, b, path.points, path.bulges, kPathCrossing);
                if (!hit)
                    return std::nullopt;
                return GetPathStation(wallPath, hit->point);
            };
            const std::optional<double> x1 = across(lines.first.start, lines.second.start);
            const std::optional<double> x2 = across(lines.first.end, lines.second.end);
            if (!x1 || !x2)
                continue;
            AddFittedRect(base, face, base.x + *x1, base.x + *x2, base.y, top, out);
        }
        return;
    }
    for (const WallJunction& junction : junctions) {
        if (junction.IsOpening())
            continue;
        const int start = face != 0 ? junction.start : junction.start0;
        const int end = face != 0 ? junction.end : junction.end0;
        AddFittedRect(base, face, base.x + start, base.x + end, base.y, top, out);
    }
}

void RbWall::AddPreviewOpeningDimensions(const UcPoint& base, int face, UcPolySet& out)
{
    const UcDblLine straight = GetChainDblLine(100);
    const UcCurve& line = face != 0 ? straight.first : straight.second;
    const WallProfiles profiles = GetProfiles(face, base, false);
    const double b = profiles.bottom.IsEmpty() ? base.y : GetExtents(profiles.bottom).min.y;
    for (const WallPiece& piece : GetOpeningPieces(-1, true)) {
        const UcCurve& side = face != 0 ? piece.lines.first : piece.lines.second;
        const double s = std::hypot(side.start.x - line.start.x, side.start.y - line.start.y);
        const double e = std::hypot(side.end.x - line.start.x, side.end.y - line.start.y);
        const double m = base.x + (s + e) / 2;
        // Here the piece's two lines carry heights in z, the second the lower level and the first
        // the upper, whichever face is drawn.
        const double bottom = piece.lines.second.start.z;
        const double topLevel = piece.lines.first.start.z;
        // Three points run along the bottom for the offset and width of the opening, then three
        // climb its middle for the lower and upper level. With s 1000 and e 1900 the middle ones
        // stand at base.x + 1450.
        out.AddPolyline(PointList{{base.x, b, 0},
                                  {base.x + s, b, 0},
                                  {base.x + e, b, 0},
                                  {m, base.y, 0},
                                  {m, base.y + bottom, 0},
                                  {m, base.y + topLevel, 0}});
    }
}

} // namespace kestrane
