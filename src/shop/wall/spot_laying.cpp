// Laying spot bars along a path: the end gaps and the cover, the pieces between the crossing groups that
// stand on it, and the dots of each piece by spacing or by count.
#include "shop/wall/vy_shop_spot.h"

#include "shop/wall/wall_shop_settings.h"

#include "geometry/bar_count.h"
#include "geometry/bar_marks.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

/// In z of a piece's end while it is laid: a crossing group closes it, or it is free.
constexpr double kClosedEnd = 0;
constexpr double kFreeEnd = 1;

constexpr double kPointTolerance = 0.1;
constexpr double kBandTolerance = 1;
/// Around a group's dots, a line is drawn out this far at both ends.
constexpr double kLineExtension = 3000;
/// Dots this near a line belong to the row on it.
constexpr double kRowReach = 50;
/// Rows of one group at signed distances this close are one row.
constexpr double kSameRowTolerance = 1;
constexpr double kThroughGroupTolerance = 2;
/// A group this near an end of face 1 stands at that end.
constexpr double kEndZone = 75;
/// Groups whose dots come this close leave no piece between them.
constexpr double kNoPieceBetween = 100;
constexpr double kShortestPiece = 50;
/// How far past or short of a piece's far end its new end goes when the gap leaves no room.
constexpr double kStepPastEnd = 10;
constexpr double kStepInsideByCount = 25;
/// Faces whose ends differ this much along the wall make that end skewed.
constexpr double kSkewTolerance = 10;
/// While bars are laid by count, the least remainder that earns a bar.
constexpr double kCountMinRemainder = 100;
constexpr int kPreviewMainColor = 1;
constexpr int kPreviewAltColor = 5;
// Even layers hold main bars and odd ones their alternates; this bounds the counts that
// LayBarsOnPath saves and restores.
constexpr int kLayerCount = 4;

/// In the plane, whatever the ends' marks in z.
UcVector Direction(const UcPoint& from, const UcPoint& to)
{
    return GetUnitVector(UcPoint(from.x, from.y), UcPoint(to.x, to.y));
}

UcPoint Along(const UcPoint& p, const UcVector& direction, double distance)
{
    return UcPoint(p.x + direction.x * distance, p.y + direction.y * distance, p.z);
}

// Signed distance of `p` from `origin` along a unit direction; negative when `p` lies behind the
// origin.
double Dot(const UcPoint& p, const UcPoint& origin, const UcVector& direction)
{
    return (p.x - origin.x) * direction.x + (p.y - origin.y) * direction.y;
}

/// Left of the line is positive.
double SignedDistance(const UcPoint& p, const UcPoint& s, const UcVector& direction)
{
    // With direction (1, 0) and s at the origin, the point (5, 30) gives 1 * 30 - 0 * 5 = 30, so
    // it lies on the left.
    return direction.x * (p.y - s.y) - direction.y * (p.x - s.x);
}

/// The feet of the points on the line s-e, each once, in order from `s`.
PointList SortedFeet(std::span<const UcPoint> points, const UcPoint& s, const UcPoint& e, double tolerance)
{
    const UcVector direction = Direction(s, e);
    PointList feet;
    for (const UcPoint& p : points) {
        UcPoint foot = ProjectPointOnLine(p, s, e);
        foot.z = 0;
        // Dots facing each other across the line share a foot, so a pair counts once.
        if (std::ranges::none_of(feet, [&](const UcPoint& q) { return IsSamePoint(q, foot, tolerance); }))
            feet.Add(foot);
    }
    std::ranges::sort(feet, {}, [&](const UcPoint& p) { return Dot(p, s, direction); });
    return feet;
}

bool IsClosedPath(const UcCurve& path)
{
    return path.IsPolyline() && IsSamePoint(path.start, path.end, kPointTolerance);
}

double DistanceToCurve(const UcCurve& curve, const UcPoint& p)
{
    return GetDistance(curve.GetClosestPoint(p), p);
}

// The vertices are checked too, since a closed polyline also has coinciding ends but is not empty.
bool IsEmptyCurve(const UcCurve& curve)
{
    return IsSamePoint(curve.start, curve.end) && curve.vertices.IsEmpty();
}

} // namespace

// Lays one layer along the path and returns the number of dots. With `out` it draws no bars or
// tags and returns 0: it only collects the pieces between groups, and none at all for a curved
// path or one without groups. The path is a copy, so shortening and offsetting it leave the
// caller's curve alone.
int VyShopSpot::LayBarsOnPath(UcCurve path, int pathSide, int layer, bool real, int tagMode,
                              UcCurveArray* out)
{
    const bool straight = path.IsLine();
    // Where a group stands at the end of a straight path, LayBetweenGroups keeps its own gap from
    // that group, so the end gap must not be taken off as well.
    const double atStart = straight && startHasGroup ? 0 : endGapStart;
    const double atEnd = straight && endHasGroup ? 0 : endGapEnd;
    if (!IsClosedPath(path))
        path.Extend(-atStart, -atEnd);
    // Collected pieces stay on the uncovered path, because each is offset when it is drawn later;
    // offsetting here too would apply the cover twice.
    if (!out && cover != 0)
        path.Offset(-pathSide * cover);

    const int savedByCount = byCount;
    std::array<int, kLayerCount> savedCounts{};
    for (int i = 0; i < kLayerCount; ++i)
        savedCounts[static_cast<std::size_t>(i)] = GetBarCount(i);
    // LayBetweenGroups may switch byCount and a layer's count to a single bar. Without this after
    // each piece, the next piece would inherit that setting.
    const auto restore = [&] {
        byCount = savedByCount;
        for (int i = 0; i < kLayerCount; ++i)
            SetBarCount(i, savedCounts[static_cast<std::size_t>(i)]);
    };

    int sum = 0;
    if (!straight || crossingDots.IsEmpty()) {
        if (!out)
            sum = LaySinglePiece(path, layer, real);
        restore();
    } else {
        const int groupCount = crossingDots.GetCount();
        // Groups bound one piece more than their number: two groups give the pieces (none, 0), (0,
        // 1) and (1, none). This relies on crossingDots being ordered along the path, and on
        // crossingTagList matching it index by index.
        for (int i = 0; i <= groupCount; ++i) {
            const int prev = i == 0 ? kNoGroup : i - 1;
            const int next = i == groupCount ? kNoGroup : i;
            // Only the group that ends the piece passes its tag, so a group between two pieces is
            // not handled twice.
            UcEnt* tag = next != kNoGroup && pathSide == side ? crossingTagList.GetPtrAt(next) : nullptr;
            sum += LayBetweenGroups(prev, next, tag, path, layer, real, out);
            restore();
        }
    }

    const bool laid = sum > 0 || (byCount == 1 && !crossingDots.IsEmpty());
    // Mode 0 puts tags on either side, -1 only on the side opposite to `side`, and other modes
    // only on `side` itself.
    const bool tagHere =
        tagMode == 0 || (tagMode == -1 && pathSide != side) || (tagMode != -1 && pathSide == side);
    if (!out && tagMode != kNoTagMode && laid && tagHere)
        DrawTags(path, pathSide, layer, sum, real, tagMode, tagGroupOn ? 0 : real);
    return sum;
}

int VyShopSpot::LaySinglePiece(UcCurve& path, int layer, bool real)
{
    if (checkSkewedEnds && !IsEmptyCurve(face2)) {
        UcDblLine faces;
        faces.SetFromFaces(face1, face2);
        const UcVector direction = Direction(faces.first.start, faces.first.end);
        const double startSkew = std::abs(Dot(faces.second.start, faces.first.start, direction));
        const double endSkew = std::abs(Dot(faces.second.end, faces.first.end, direction));
        // Only a skew at the start alone changes the marks: 40 at the start and 2 at the end gives
        // a closed start and a free end. Otherwise the ends keep the z they came with.
        if (startSkew > kSkewTolerance && endSkew <= kSkewTolerance) {
            path.start.z = kClosedEnd;
            path.end.z = kFreeEnd;
        }
    }
    return LayAlongPath(path, layer, real);
}

// Finds the piece between two neighbouring groups, or between a group and the path's end: places
// its ends by the gaps, drops or rebuilds it if they leave no room, and marks each end closed or
// free in z. A result of 0 can mean no piece, no bars or a piece added to `out`.
int VyShopSpot::LayBetweenGroups(int prev, int next, UcEnt* tag, UcCurve path, int layer, bool real,
                                 UcCurveArray* out)
{
    const UcPoint s0 = path.start;
    const UcPoint e0 = path.end;
    const UcVector a = Direction(s0, e0);
    const bool hasPrev = prev != kNoGroup;
    const bool hasNext = next != kNoGroup;
    // The groups at the two ends of the wall have their own gaps; for the others only the size of
    // the stored gap counts, not its sign.
    const double gapAfter = IsFirstGroup(prev) && startHasGroup ? startGroupGap : std::abs(gapAfterGroup);
    const double gapBefore = IsLastGroup(next) && endHasGroup ? endGroupGap : std::abs(gapBeforeGroup);
    const auto oneBar = [&] {
        byCount = kSingleBarPiece;
        SetBarCount(layer, 1);
    };

    UcPoint start = s0;
    UcPoint end = e0;
    PointList before;
    PointList after;
    if (hasPrev) {
        CollectGroupDots(crossingDots[prev], s0, e0, before, false);
        if (!before.IsEmpty()) {
            const UcPoint r = Along(before.GetLast(), a, gapAfter);
            // The gap leaves no room if the path's end falls inside it. On a path of 3000 with the
            // last dot at 2900 and a gap of 150, r is 3050. The start then goes to 3010 if the
            // group stands at that end, to 2975 when laying by count, and otherwise to 2990 for a
            // single bar.
            if (!IsProjectionOnSegment(e0, before.GetLast(), r, kPointTolerance))
                start = r;
            else if (IsGroupAtEnd(crossingDots[prev]) == -1)
                start = Along(e0, a, kStepPastEnd);
            else if (byCount == 1)
                start = Along(e0, a, -kStepInsideByCount);
            else
                oneBar(), start = Along(e0, a, -kStepPastEnd);
        }
    }
    if (hasNext) {
        CollectGroupDots(crossingDots[next], s0, e0, after, false);
        if (!after.IsEmpty()) {
            // The mirror image of the step above, measured back from the next group's first dot
            // towards the path's start.
            const UcPoint r = Along(after[0], a, -gapBefore);
            if (!IsProjectionOnSegment(s0, after[0], r, kPointTolerance))
                end = r;
            else if (IsGroupAtEnd(crossingDots[next]) == 1)
                end = Along(s0, a, -kStepPastEnd);
            else if (byCount == 1)
                end = Along(s0, a, kStepInsideByCount);
            else
                oneBar(), end = Along(s0, a, kStepPastEnd);
        }
        // Done before the checks that can drop the piece, so the crossing bars appear even if no
        // bar fits here. MakeDrawing raises layerCounter before the alternate layer, which keeps
        // them from being drawn a second time.
        if (real && tag && ownsCrossingTags && layerCounter == 0)
            DrawCrossingBarsForTag(tag, 0);
    }
    if (!before.IsEmpty() && !after.IsEmpty() && GetDistance(before.GetLast(), after[0]) < kNoPieceBetween)
        return 0;

    // The piece must lie abreast of the face it is nearer to.
    const bool nearerSecond =
        !IsEmptyCurve(face2) && DistanceToCurve(face2, start) < DistanceToCurve(face1, start);
    const UcCurve& face = nearerSecond ? face2 : face1;
    if (!face.IsPointInBand(start, kBandTolerance) || !face.IsPointInBand(end, kBandTolerance))
        return 0;

    const bool startInside = IsProjectionOnSegment(start, s0, e0, kPointTolerance);
    const bool endInside = IsProjectionOnSegment(end, s0, e0, kPointTolerance);
    if (!startInside && !endInside)
        return 0;
    // The two gaps overlap, so the ends have changed places. With dots at 1000 and 1200 and gaps
    // of 150, start is 1150 and end 1050. Both lie on the path between two groups, so they are
    // swapped, and when not laying by count the piece gets one bar, at its middle, 1100.
    if (Dot(end, start, a) < 0) {
        const double length = GetDistance(start, end);
        const bool rebuild = (length < kShortestPiece && hasPrev && hasNext) ||
                             (length < kShortestPiece && byCount != 0) ||
                             (hasPrev && hasNext && startInside && endInside);
        if (!rebuild)
            return 0;
        // If only one end lies on the path, the piece is rebuilt from that end with the same
        // length, so that it runs forwards again.
        if (!startInside)
            start = Along(end, a, -length);
        else if (endInside)
            std::swap(start, end);
        else
            end = Along(start, a, length);
        if (byCount != 1)
            oneBar();
    }

    start.z = end.z = kClosedEnd;
    // The shortest length is tested here only for a path with no group on either side; pieces next
    // to groups are judged by the steps above.
    if (!hasPrev && !hasNext) {
        if (GetDistance(start, end) < kShortestPiece)
            return 0;
        start.z = end.z = kFreeEnd;
    } else if (!hasPrev) {
        // A group standing at the start of face 1 leaves nothing before it; the branch below does
        // the same for the far end.
        if (IsGroupAtEnd(crossingDots[next]) == 1)
            return 0;
        start.z = kFreeEnd;
    } else if (!hasNext) {
        if (IsGroupAtEnd(crossingDots[prev]) == -1)
            return 0;
        end.z = kFreeEnd;
    } else if (IsPathThroughGroup(start, end, crossingDots[next]) &&
               !IsPathThroughGroup(start, end, crossingDots[prev])) {
        // The path runs through the next group but not the previous one, so that end is treated as
        // free although a group follows.
        end.z = kFreeEnd;
    }

    const UcCurve piece(start, end);
    if (out) {
        // The piece leaves with its marks still in z, so they go along when LayOnSplitPath makes
        // it face1.
        out->Add(piece);
        return 0;
    }
    return LayAlongPath(piece, layer, real);
}

void VyShopSpot::SetLayerColor(int layer, bool real)
{
    maker.SetLayer(EntClass::Rebar);
    const bool odd = layer % 2 == 1;
    const UcBarSize size = GetBarSize(layer);
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    // A preview has fixed colours for main and alternate bars. In a real drawing an alternate bar
    // takes altColor only if that is above 0, and otherwise the colour of its size like a main
    // bar.
    if (!real)
        maker.current.color = odd ? kPreviewAltColor : kPreviewMainColor;
    else
        maker.current.color = odd && altColor > 0 ? altColor : environment.GetBarColor(size);
    if (environment.IsTagLayerByDiameter())
        maker.current.layer = environment.GetTagTextLayerName(size.diameter);
}

int VyShopSpot::LayAlongPath(UcCurve piece, int layer, bool real)
{
    // The marks are read and then cleared before any measuring, since a z of 1 at one end would
    // tilt the piece and change its length.
    const bool startClosed = piece.start.z == kClosedEnd;
    const bool endClosed = piece.end.z == kClosedEnd;
    piece.start.z = piece.end.z = 0;
    int n = GetBarCount(layer);
    const auto mode = static_cast<MarkMode>(GetAltLayout(layer));
    SetLayerColor(layer, real);

    if (byCount == 1) {
        n = SplitCountAtGroups(n, piece.start, piece.end);
        if (n == 0)
            return 0;
    }

    // When pathCurve is a polyline, the bars are spaced along the stretch of it that faces the
    // piece, and each point is then moved to the nearest place on the piece.
    std::optional<UcCurve> guide;
    if (pathCurve.IsPolyline()) {
        guide = pathCurve;
        guide->SetStartPoint(pathCurve.GetClosestPoint(piece.start));
        guide->SetEndPoint(pathCurve.GetClosestPoint(piece.end));
    }
    const UcCurve& along = guide ? *guide : piece;
    const double length = along.GetLength();
    // A guide always uses `spacing`. By count the step is the length over the gaps: 3000 with 7
    // bars gives 3000 / 6 = 500. Fewer than two bars give 0, which avoids dividing by zero.
    double u = 0;
    if (guide)
        u = spacing;
    else if (byCount == 0)
        u = GetSpacing(layer);
    else if (byCount == 1)
        u = n < 2 ? 0 : length / (n - 1);

    MarkLayout layout{u, startClosed && !endClosed, endClosed, mode};
    // By spacing, the stored count is replaced by what the length holds. The leading :: picks the
    // free function, which the member of the same name would hide.
    if (byCount == 0)
        n = ::kestrane::GetBarCount(length, u);
    else if (byCount == 1)
        layout.minCountGap = kCountMinRemainder;

    PointList points;
    // A lone bar goes to the middle when both ends are alike, and otherwise to the free end, away
    // from the group.
    if (n == 1) {
        if (startClosed == endClosed)
            points.Add(along.GetMidPoint());
        else
            points.Add(startClosed ? along.end : along.start);
    } else if (n > 1) {
        points = GetBarMarks(along, n, layout);
    }
    const double size = dotSize != 0 ? dotSize : GetBarSize(layer).diameter / 2.0;
    for (UcPoint& p : points) {
        if (guide)
            p = piece.GetClosestPoint(p);
        p.z = 0;
        maker.AddDot(p, size);
    }
    // Returns the dots really placed; their sum becomes barCount in MakeDrawing when laying by
    // spacing.
    return points.GetCount();
}

// Gives the piece from `start` to `end` its share of a count meant for the whole face, in
// proportion to the lengths between groups. Lengths are measured on face1, not on the offset path,
// and groups with fewer than two places on it are left out.
int VyShopSpot::SplitCountAtGroups(int count, const UcPoint& start, const UcPoint& end) const
{
    if (byCount != 1)
        return count;
    std::vector<PointList> positions;
    for (const PointList& dots : crossingDots) {
        PointList found;
        CollectGroupDots(dots, face1.start, face1.end, found, false);
        if (found.GetCount() >= 2)
            positions.push_back(std::move(found));
    }
    const UcPoint middle = GetMidPoint(start, end);
    const UcPoint& faceStart = face1.start;
    const UcPoint& faceEnd = face1.end;
    struct Part {
        UcPoint from;
        UcPoint to;
        /// In whole millimetres, as a measured distance is.
        int Length() const { return GetRoundedDistance(from, to); }
    };
    // The share of the part whose band holds the piece's middle, rounded half up; the last takes the rest.
    const auto share = [&](std::span<const Part> parts, bool byBand) {
        int total = 0;
        for (const Part& part : parts)
            total += part.Length();
        if (total <= 0)
            return count;
        int given = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part& part = parts[i];
            // With a count of 11 and parts of 2000 and 3000, the first gets 11 * 2000 / 5000 + 0.5
            // = 4.9, cut to 4, and the last gets the remaining 7. Taking the rest keeps the sum
            // equal to the count despite rounding.
            const int own = i + 1 == parts.size()
                                ? count - given
                                : static_cast<int>(static_cast<double>(count) * part.Length() / total + 0.5);
            const bool holds = byBand ? UcCurve(part.from, part.to).IsPointInBand(middle, kBandTolerance)
                                      : IsProjectionOnSegment(middle, part.from, part.to, kPointTolerance);
            if (holds)
                return own;
            given += own;
        }
        // A middle that lies in none of the parts leaves the count undivided.
        return count;
    };

    const std::size_t groups = positions.size();
    if (groups == 1) {
        const PointList& g = positions[0];
        // A group this close to an end leaves bars on one side only, and they take the whole
        // count.
        if (GetDistance(g[0], faceStart) < kShortestPiece ||
            GetDistance(g.GetLast(), faceEnd) < kShortestPiece)
            return count;
        const Part parts[] = {{faceStart, g[0]}, {g.GetLast(), faceEnd}};
        return share(parts, false);
    }
    // With a group at the start, the stretch before it carries no bars and must not take a share;
    // the cases below treat the far end and both ends likewise.
    if (groups == 2 && startHasGroup && !endHasGroup) {
        const Part parts[] = {{positions[0].GetLast(), positions[1][0]}, {positions[1].GetLast(), faceEnd}};
        return share(parts, true);
    }
    if (groups == 2 && endHasGroup && !startHasGroup) {
        const Part parts[] = {{faceStart, positions[0][0]}, {positions[0].GetLast(), positions[1][0]}};
        return share(parts, true);
    }
    if (groups == 2 && !startHasGroup && !endHasGroup) {
        const Part parts[] = {{faceStart, positions[0][0]},
                              {positions[0].GetLast(), positions[1][0]},
                              {positions[1].GetLast(), faceEnd}};
        return share(parts, true);
    }
    if (groups == 3 && startHasGroup && endHasGroup) {
        const Part parts[] = {{positions[0].GetLast(), positions[1][0]},
                              {positions[1].GetLast(), positions[2][0]}};
        return share(parts, true);
    }
    // Other arrangements are not divided, so a piece there gets the full count.
    return count;
}

// The clear distance to keep from a group. Laying by count uses a fixed value; otherwise a wall
// option gives either a code for a whole or half spacing or the distance itself. The spacing comes
// from the member list when it has a positive one.
int VyShopSpot::GetGroupGap(int group) const
{
    if (byCount == 1)
        return static_cast<int>(kCountMinRemainder);
    const MbWallRebar* entry = FindScheduleRebar(floor);
    const int s = entry && entry->vertInnerSpacing > 0 ? entry->vertInnerSpacing : spacing;
    const int least = GetWallOption(WallOption::WallVertBarMinSpacing);
    const bool atClosedEnd = (IsFirstGroup(group) && startHasGroup) || (IsLastGroup(group) && endHasGroup);
    // A nonzero z on the group's first dot, together with a position at a closed end, selects the
    // second clearance option.
    const bool endBars = group != kNoGroup && !crossingDots[group].IsEmpty() && crossingDots[group][0].z != 0;
    const int code = GetWallOption(atClosedEnd && endBars ? WallOption::WallVertBarEndClearance2
                                                          : WallOption::WallVertBarEndClearance1);
    if (code == kOneSpacing)
        return least > 0 ? std::max(s, least) : s;
    // For a spacing of 250, half is 125; a least spacing of 150 raises it to 150, while a least of
    // 0 leaves 125.
    if (code == kHalfSpacing)
        return least <= 0 ? RoundToInt(s / 2.0)
                          : static_cast<int>(std::max(s / 2.0, static_cast<double>(least)));
    return code;
}

// Sets the four gaps that LayBetweenGroups reads, so it has to run again when the groups, the
// floor or the spacing change. Without a group at an end, that end gets the plain gap too.
int VyShopSpot::SetGroupGaps()
{
    const int plain = GetGroupGap(kNoGroup);
    startGroupGap = startHasGroup && !crossingDots.IsEmpty() ? GetGroupGap(0) : plain;
    endGroupGap = endHasGroup && !crossingDots.IsEmpty() ? GetGroupGap(crossingDots.GetCount() - 1) : plain;
    gapBeforeGroup = gapAfterGroup = plain;
    return plain;
}

// Returns 1 for a group at the start of face 1, -1 at its end and 0 elsewhere. The first dot near
// either end decides, and the start is tested first.
int VyShopSpot::IsGroupAtEnd(const PointList& dots) const
{
    for (const UcPoint& dot : dots) {
        const UcPoint foot = face1.GetClosestPoint(dot);
        if (GetDistance(foot, face1.start) < kEndZone)
            return 1;
        if (GetDistance(foot, face1.end) < kEndZone)
            return -1;
    }
    return 0;
}

// Finds where a group meets the line, in order from `start`. It prefers dots lying on the line,
// then the crossing of the nearest rows on both sides, and finally the feet of all dots. `out`
// must come in empty, or the last step is skipped.
void VyShopSpot::CollectGroupDots(const PointList& dots, const UcPoint& start, const UcPoint& end,
                                  PointList& out, bool nested) const
{
    const UcVector a = Direction(start, end);
    const UcPoint s = Along(start, a, -kLineExtension);
    const UcPoint e = Along(end, a, kLineExtension);
    const PointList line{s, e};
    PointList near;
    for (const UcPoint& dot : dots) {
        if (FindNearestSegment(line, dot, kRowReach))
            near.Add(dot);
    }
    if (near.GetCount() >= 2) {
        out = SortedFeet(near, s, e, kPointTolerance);
        return;
    }
    // Each row is collected by a nested call, and the flag stops that call from looking for rows
    // again.
    if (!nested) {
        UcArrayTemplate<double> rows;
        for (const UcPoint& dot : dots) {
            const double d = SignedDistance(dot, start, a);
            if (std::ranges::none_of(rows, [d](double r) { return std::abs(r - d) <= kSameRowTolerance; }))
                rows.Add(d);
        }
        std::optional<double> left;
        std::optional<double> right;
        for (const double d : rows) {
            // Keeps the nearest row on each side; a row exactly on the line, at distance 0,
            // belongs to neither.
            if (d > 0 && (!left || d < *left))
                left = d;
            if (d < 0 && (!right || d > *right))
                right = d;
        }
        if (left && right) {
            PointList leftRow;
            PointList rightRow;
            const LineSegment l = OffsetSegment(start, end, *left);
            const LineSegment r = OffsetSegment(start, end, *right);
            CollectGroupDots(dots, l.start, l.end, leftRow, true);
            CollectGroupDots(dots, r.start, r.end, rightRow, true);
            if (leftRow.GetCount() >= 2 && rightRow.GetCount() >= 2) {
                // Joins the first dots of both rows and takes the crossing with the line. Rows 100
                // to either side, starting at 1000 and 1040, give a first place at 1020; the last
                // dots give the other.
                const auto first = GetLineIntersection(start, end, leftRow[0], rightRow[0],
                                                       LineExtent::Infinite, kPointTolerance);
                const auto last = GetLineIntersection(start, end, leftRow.GetLast(), rightRow.GetLast(),
                                                      LineExtent::Infinite, kPointTolerance);
                if (first && last)
                    out = {*first, *last};
            }
        }
    }
    if (out.IsEmpty())
        out = SortedFeet(dots, s, e, kPointTolerance);
}

bool VyShopSpot::IsPathThroughGroup(const UcPoint& a, const UcPoint& b, const PointList& dots) const
{
    const UcVector direction = Direction(a, b);
    const UcPoint s = Along(a, direction, -kLineExtension);
    const UcPoint e = Along(b, direction, kLineExtension);
    // True if the dots fall into pairs across the line: 8 dots in facing pairs leave 4 feet, half
    // their number, while a skewed group leaves more.
    return SortedFeet(dots, s, e, kThroughGroupTolerance).GetCount() == dots.GetCount() / 2;
}

} // namespace kestrane
