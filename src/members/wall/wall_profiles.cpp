// The elevation of a wall: its top, storey top and bottom lines from the level marks, cut into tiers, the
// heights at a station, and the outlines of pieces and of a tier's horizontal bars.

#include "geometry/angles.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/poly_set.h"
#include "members/wall/rb_wall.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

/// The cutting line of a clip runs this far beyond the polyline's lowest and highest points.
constexpr double kClipReach = 100;
// Widens the reach of each segment, so that a cut at a vertex is found despite rounding, and also
// marks segments too steep to interpolate in x.
constexpr double kClipTolerance = 0.1;
/// A skewed end within this of a right angle keeps its plain cover.
constexpr double kSquareEndSlack = 0.0349;
/// A fitted segment keeps an end that lies this near the floor or the storey top as its own.
constexpr double kExactHeight = 0.01;

// Raw profile points hold the station in x and the height in z; the elevation draws the height in
// y and leaves z at 0, which GetHeightsAt uses to tell the two forms apart.
UcPoint ToElevation(const UcPoint& raw, const UcPoint& base)
{
    return {base.x + raw.x, base.y + raw.z, 0};
}

// Turns level marks into a raw stepped line, adding up each mark's b as it goes. From 3000, with s
// 100, e 50 and marks at 0 (b -600), 4000 (a 0, b 200) and 9000 (b 0), the points are 0 at 2400,
// 4100 at 2400, 4100 at 2600 and 9150 at 2600. The first point stays at its station and later ones
// shift by s. A nonzero a makes a step slope over that length; no marks add no points.
void WalkLevelMarks(const LevelMarkList& marks, double startHeight, double s, double e, PointList& out)
{
    double x0 = 0;
    double height = startHeight;
    // Two points for each inner mark, one for each end.
    out.Reserve(out.GetCount() + 2 * std::max(marks.GetCount(), 1));
    // A line reduced to one mark runs level from the start to that mark.
    if (marks.GetCount() == 1) {
        height += marks[0].b;
        out.Add({0, 0, height});
        out.Add({marks[0].station + s + e, 0, height});
        return;
    }
    for (int i = 0; i < marks.GetCount(); ++i) {
        const LevelMark& mark = marks[i];
        if (i == 0) {
            height += mark.b;
            out.Add({x0 + mark.station, 0, height});
            x0 += s;
        } else if (i == marks.GetCount() - 1) {
            height += mark.b;
            out.Add({x0 + mark.station + e, 0, height});
        } else {
            out.Add({x0 + mark.station, 0, height});
            height += mark.b;
            out.Add({x0 + mark.station + mark.a, 0, height});
        }
    }
}

std::pair<double, double> GetXRange(PointSpan points)
{
    if (points.empty())
        return {0, 0};
    const auto [low, high] =
        std::ranges::minmax_element(points, [](const UcPoint& a, const UcPoint& b) { return a.x < b.x; });
    return {low->x, high->x};
}

/// A horizontal line across the extent of `reference`, at `height` in y or, raw, in z.
PointList TierLine(PointSpan reference, double height, bool raw)
{
    const auto [low, high] = GetXRange(reference);
    return raw ? PointList{{low, 0, height}, {high, 0, height}}
               : PointList{{low, height, 0}, {high, height, 0}};
}

/// Moves a line up by a gap; a gap of 0 leaves it, as does a line too short to move.
void RaiseLine(PointList& line, double gap)
{
    if (gap == 0 || line.GetCount() < 2)
        return;
    // An offset that comes back empty leaves the line where it was. Callers lower a top line by
    // passing the gap negated.
    PointList moved = OffsetPolyline(line, gap);
    if (!moved.IsEmpty())
        line = std::move(moved);
}

// Shortens the top and bottom lines by moving only the x of their end points; heights, inner
// points and the storey line stay as they are.
void TrimEnds(WallProfiles& lists, double startCover, double endCover)
{
    for (PointList* line : {&lists.top, &lists.bottom}) {
        if (line->IsEmpty())
            continue;
        line->GetFirst().x += startCover;
        line->GetLast().x -= endCover;
    }
}

// Runs along the first line and back along the second, so two lines that both go left to right
// form one ring without crossing. `second` is taken by value because it gets reversed.
PointList JoinOutline(const PointList& first, PointList second)
{
    PointList outline = first;
    second.Reverse();
    outline.Append(std::move(second));
    return outline;
}

double InteriorAngle(double angle)
{
    return angle > std::numbers::pi ? 2 * std::numbers::pi - angle : angle;
}

} // namespace

// Keeps the part of a polyline right of base.x + dx when `side` is 1, and the left part otherwise,
// with y and z interpolated at the cut: from (0, 0) to (6000, 600), a cut at 2000 gives y 200.
// With `side` 1, a cut at or before the lowest x returns the whole line and one beyond the right
// end returns nothing.
PointList ClipPolylineAtX(PointSpan polyline, const UcPoint& base, double dx, int side)
{
    PointList out;
    if (polyline.empty())
        return out;
    const double x = base.x + dx;
    const auto meets = [x](const UcPoint& a, const UcPoint& b) {
        return std::min(a.x, b.x) - kClipTolerance <= x && x <= std::max(a.x, b.x) + kClipTolerance;
    };
    const auto crossing = [x](const UcPoint& a, const UcPoint& b) {
        // On a vertical step the division below would blow up, so the cut takes the height of the
        // segment's first point.
        if (std::abs(b.x - a.x) < kClipTolerance)
            return UcPoint{x, a.y, a.z};
        const double t = (x - a.x) / (b.x - a.x);
        return UcPoint{x, a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    };
    const std::size_t count = polyline.size();
    if (side == 1) {
        if (GetXRange(polyline).first >= x)
            return PointList(polyline);
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (!meets(polyline[i], polyline[i + 1]))
                continue;
            out.Add(crossing(polyline[i], polyline[i + 1]));
            // All later vertices follow unchanged, so a cut exactly at a vertex lists that
            // position twice.
            for (std::size_t k = i + 1; k < count; ++k)
                out.Add(polyline[k]);
            return out;
        }
        return out;
    }
    out.Add(polyline[0]);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (meets(polyline[i], polyline[i + 1])) {
            out.Add(crossing(polyline[i], polyline[i + 1]));
            return out;
        }
        out.Add(polyline[i + 1]);
    }
    return out;
}

double RbWall::GetProfileHeight() const
{
    return IsOnFoundation() ? footingHeight : storeyHeight;
}

// Builds the lines raw, with stations from the wall's start and heights from its foot. Face -1
// without face ends leaves both ends unskewed. `lines` saves work: StoreyAndBottom skips the top
// line and Bottom skips the storey line too, leaving the skipped ones empty.
WallProfiles RbWall::BuildProfiles(int face, bool withFaceEnds, ProfileLines lines)
{
    double s = 0;
    double e = 0;
    double d = 0;
    if (withFaceEnds) {
        const auto ends = GetSkewEnds(false);
        const auto [s0, e0] = ends[0];
        const auto [s1, e1] = ends[1];
        s = std::min(s1, s0);
        e = std::min(e1, e0);
        // With face ends both faces share the smaller start and end values, and the face whose own
        // start is positive is moved along to make up the difference: for starts of 50 on face 1
        // and -50 on face 0, s is -50 and d is 100 for face 1 but 0 for face 0.
        d = (face == 0 ? s0 : s1) > 0 ? std::abs(2 * s) : 0;
    } else if (face != -1) {
        std::tie(s, e) = GetSkewEnd(face, false);
    }
    const double h = GetProfileHeight();
    WallProfiles out;
    if (lines == ProfileLines::All)
        WalkLevelMarks(levelMarks[0], h, s, e, out.top);
    if (lines != ProfileLines::Bottom)
        WalkLevelMarks(levelMarks[1], h, s, e, out.storey);
    // Bottom marks count from height 0, whereas the top and storey marks count from the footing or
    // storey height.
    WalkLevelMarks(levelMarks[2], 0, s, e, out.bottom);
    if (d != 0) {
        for (PointList* line : {&out.top, &out.storey, &out.bottom}) {
            for (UcPoint& p : *line)
                p.x += d;
        }
    }
    return out;
}

WallProfiles RbWall::GetProfiles(int face, const UcPoint& base, bool withFaceEnds, ProfileLines lines)
{
    if (IsBalcony()) {
        // The current floor part's lines, its top running on into the upper part's.
        WallProfiles out;
        GetBalconyOutlineLines(false, base, out.top, out.storey, out.bottom);
        // Only the second of these three lines is used; the other two just receive what the call
        // returns. For a balcony the face and the choice of lines have no effect.
        PointList slab;
        PointList top;
        PointList bottom;
        GetBalconyOutlineLines(true, base, slab, top, bottom);
        out.storey.Append(std::move(top));
        return out;
    }
    WallProfiles out = BuildProfiles(face, withFaceEnds, lines);
    for (PointList* line : {&out.top, &out.storey, &out.bottom}) {
        for (UcPoint& p : *line)
            p = ToElevation(p, base);
    }
    return out;
}

// Replaces the lines that a tier does not share with the whole wall: of three tiers, the lowest
// gets a new top, the middle one both and the highest a new bottom. A negative tier or a wall of
// one tier changes nothing. The callers read the result by digits, tens for a replaced top and
// ones for a replaced bottom.
int RbWall::CutProfilesToTier(WallProfiles& lists, int tier, bool raw) const
{
    if (tier < 0 || GetTierCount() < 2)
        return 0;
    int flags = 0;
    const PointList reference = lists.storey;
    if (tier > 0) {
        lists.bottom = TierLine(reference, SumTierHeights(tier - 1), raw);
        flags += kTierBottomReplaced;
    }
    if (tier != GetTierCount() - 1) {
        lists.top = lists.storey = TierLine(reference, SumTierHeights(tier), raw);
        flags += kTierTopReplaced;
    }
    return flags;
}

int RbWall::GetTierProfiles(int face, int tier, const UcPoint& base, WallProfiles& out, bool withFaceEnds)
{
    out = GetProfiles(face, base, withFaceEnds);
    return CutProfilesToTier(out, tier, false);
}

// Unlike GetTierProfiles, this leaves the points raw, with heights in z and no base added.
int RbWall::GetTierSplits(int face, int tier, WallProfiles& out)
{
    out = BuildProfiles(face, false);
    return CutProfilesToTier(out, tier, true);
}

std::pair<double, double> RbWall::GetHeightsAt(PointSpan top, PointSpan bottom, double x) const
{
    // One nonzero z at the end of either line makes both count as raw, so a raw bottom line lying
    // at 0 is still read in z together with its top line.
    const bool raw = (!top.empty() && top.back().z != 0) || (!bottom.empty() && bottom.back().z != 0);
    const auto height = [raw](const UcPoint& p) { return raw ? p.z : p.y; };
    // Steps, not slopes: the first segment that holds x gives the height of its first point.
    const auto read = [&](PointSpan line, double fallback) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Stations count from the line's own first point. For points 0 at 2400, 4000 at 2400,
            // 4000 at 2600 and 9000 at 2600, a station of 4000 gives 2400 and 4001 gives 2600; one
            // outside the line gives the fallback.
            if (x >= line[i - 1].x - line[0].x && x <= line[i].x - line[0].x)
                return height(line[i - 1]);
        }
        return fallback;
    };
    return {read(top, GetProfileHeight()), read(bottom, 0)};
}

std::vector<std::pair<double, double>> RbWall::GetHeightsAtList(int face, std::span<const double> xs)
{
    // Built once for the whole list and without a base, so the heights count from the wall's foot
    // and callers add base.y themselves.
    const WallProfiles lists = GetProfiles(face, {}, false, ProfileLines::StoreyAndBottom);
    std::vector<std::pair<double, double>> heights;
    heights.reserve(xs.size());
    for (const double x : xs)
        heights.push_back(GetHeightsAt(lists.storey, lists.bottom, x));
    return heights;
}

std::pair<double, double> RbWall::GetMidHeights(const WallBarZone& zone)
{
    // Only the middle station is read, so a step elsewhere in the zone does not show in the
    // result.
    const double middle = (zone.start + zone.end) / 2.0;
    return GetHeightsAtList(zone.face, std::span(&middle, 1)).front();
}

PointList RbWall::GetPieceOutline(int face, int tier, const UcPoint& base, double from, double to)
{
    WallProfiles lists;
    const int flags = GetTierProfiles(face, tier, base, lists, false);
    // The gaps apply only to the wall's own top and bottom; a line put in by the tier cut stays at
    // the tier's limit. They go first, since the later trim and clip need the lines at their final
    // height.
    if (flags / 10 == 0)
        RaiseLine(lists.top, -horzTopGap);
    if (flags % 10 == 0)
        RaiseLine(lists.bottom, horzBottomGap);
    TrimEnds(lists, GetEndCover(-1), GetEndCover(1));
    for (PointList* line : {&lists.top, &lists.bottom})
        *line = ClipPolylineAtX(ClipPolylineAtX(*line, base, from, 1), base, to, -1);
    return JoinOutline(lists.bottom, lists.top);
}

PointList RbWall::GetHorzRegionOutline(int face, int tier, const UcPoint& base, bool withFaceEnds)
{
    WallProfiles lists;
    const int flags = GetTierProfiles(face, tier, base, lists, withFaceEnds);
    if (flags / 10 == 0)
        RaiseLine(lists.top, -horzTopGap);
    if (flags % 10 == 0)
        RaiseLine(lists.bottom, horzBottomGap);
    const auto [startCover, endCover] = GetAxisCovers();
    TrimEnds(lists, startCover, endCover);
    return JoinOutline(lists.top, lists.bottom);
}

double RbWall::GetAxisCover(int side)
{
    return GetAxisCoverForSkew(side, GetSkewLength(side));
}

std::pair<double, double> RbWall::GetAxisCovers()
{
    // Only whether the doubled value is 0 matters to GetAxisCoverForSkew, which takes the angle
    // itself from the wall lines.
    const auto [start, end] = GetSkewEnd(0, true);
    return {GetAxisCoverForSkew(-1, 2 * start), GetAxisCoverForSkew(1, 2 * end)};
}

double RbWall::GetAxisCoverForSkew(int side, double skewLength)
{
    const double cover = GetEndCover(side);
    if (skewLength == 0)
        return cover;
    const UcCurve& one = wallLines.first;
    const UcCurve& zero = wallLines.second;
    const double angle = side == -1 ? GetVertexAngle(one.start, one.GetFirstSegment().end, zero.start)
                                    : GetVertexAngle(one.end, one.GetLastSegment().start, zero.end);
    const double off = std::abs(std::numbers::pi / 2 - InteriorAngle(angle));
    // A cover is measured square to the end face, so along the axis of a skewed end it grows: at a
    // corner of 60 degrees, 30 becomes 30 / cos 30, about 34.6. The slack of 0.0349 is about 2
    // degrees.
    return off > kSquareEndSlack ? cover / std::cos(off) : cover;
}

// The first junction's allowance replaces the computed cover only if the caller asks for it, a
// junction exists and the start has an end type; GetEndAxisCover mirrors this with the last
// junction.
double RbWall::GetStartAxisCover(bool useEndRecord)
{
    if (useEndRecord && !junctions.IsEmpty() && startEndType != 0)
        return junctions.GetFirst().allowBefore;
    return GetAxisCover(-1);
}

double RbWall::GetEndAxisCover(bool useEndRecord)
{
    if (useEndRecord && !junctions.IsEmpty() && endEndType != 0)
        return junctions.GetLast().allowAfter;
    return GetAxisCover(1);
}

// Moves a curve's start to the bottom profile if it lies at the floor, and its end to the top
// profile if it lies at the storey top. With base.y 0, a storey of 3000 and a profile at 2400, a
// bar from 0 to 3000 ends at 2400, while one ending at 1500 stays. Both heights are read at the
// start's x, so the curves must be upright with the start below.
void RbWall::FitCurvesToProfiles(int face, const UcPoint& base, UcCurveArray& curves)
{
    if (IsBalcony() || curves.IsEmpty())
        return;
    std::vector<double> xs;
    for (const UcCurve& curve : curves)
        xs.push_back(curve.start.x - base.x);
    const std::vector<std::pair<double, double>> heights = GetHeightsAtList(face, xs);
    for (int i = 0; i < curves.GetCount(); ++i) {
        UcCurve& curve = curves[i];
        const auto [top, bottom] = heights[i];
        if (std::abs(curve.start.y - base.y) < kExactHeight)
            curve.start.y = base.y + bottom;
        if (std::abs(curve.end.y - (base.y + storeyHeight)) < kExactHeight)
            curve.end.y = base.y + top;
    }
}

std::pair<double, double> RbWall::FitSegmentToProfiles(int face, const UcPoint& base, UcPoint& start,
                                                       UcPoint& end)
{
    UcCurveArray curves;
    curves.Add(UcCurve(start, end));
    FitCurvesToProfiles(face, base, curves);
    start = curves[0].start;
    end = curves[0].end;
    return {start.y, end.y};
}

// Measures the profile top at both ends of each piece by fitting an upright test segment there,
// then stores it in the z of both lines. The fitted lower heights are not kept.
void RbWall::FitPiecesToProfiles(int face, const UcPoint& base, WallPieceList& pieces)
{
    if (IsBalcony())
        return;
    for (WallPiece& piece : pieces) {
        const UcCurve centre = piece.lines.GetCenterCurve();
        const std::array xs{GetPathStation(wallPath, centre.start) + base.x,
                            GetPathStation(wallPath, centre.end) + base.x};
        UcPoint lower{xs[0], base.y, 0};
        UcPoint upper{xs[0], base.y + storeyHeight, 0};
        const double startTop = FitSegmentToProfiles(face, base, lower, upper).second;
        lower = {xs[1], base.y, 0};
        upper = {xs[1], base.y + storeyHeight, 0};
        const double endTop = FitSegmentToProfiles(face, base, lower, upper).second;
        for (UcCurve* line : {&piece.lines.first, &piece.lines.second}) {
            line->start.z = startTop;
            line->end.z = endTop;
        }
    }
}

int RbWall::GetTypeHorzBandRects(int tier, UcPolySet& out, std::vector<MbWallSpan>& bands)
{
    const std::vector<MbWallSpan> typeBands = GetTypeBands(0);
    if (typeBands.empty())
        return 0;
    UcPolySet outlines;
    GetTierOutlines({}, tier, kTierOutlinesOfFaceZero, outlines);
    int count = 0;
    for (const PointList& outline : outlines) {
        const Extents box = GetExtents(outline);
        for (const MbWallSpan& band : typeBands) {
            // Each band spans the full width of the outline but keeps its own heights. Rectangles
            // and `bands` grow in step, so two outlines and three bands add six of each; neither
            // list is cleared first.
            out.AddPolyline(MakeRectPolygon({box.min.x, band.from, 0}, {box.max.x, band.to, 0}));
            bands.push_back(band);
            ++count;
        }
    }
    return count;
}

} // namespace kestrane
