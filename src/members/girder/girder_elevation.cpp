/*
 * Turns a girder's span profiles into the polylines of one preview at a time, chosen by mode, and
 * builds a closed outline from the same pieces. A frame carries stations and levels over to
 * drawing coordinates and sets the height of end lines, legs and cutting lines. The preview
 * builder checks first that every span has both faces, and most of the drawing steps rely on that
 * and read the faces without asking again. Results are added to the caller's set, which is not
 * cleared.
 */
#include "members/girder/girder_elevation.h"

#include "geometry/cleanup.h"
#include "geometry/crossings.h"
#include "geometry/offset.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "members/girder/stirrup_zones.h"

namespace kestrane {

namespace {

constexpr double kLineTolerance = 0.1;
/// A vertex this close to the one before it adds no level point.
constexpr double kLevelPointSpacing = 10;
/// How far inside its ends a stretch of the faces is read, so that a vertical step at an end is not taken.
constexpr double kStretchInset = 1;

/// The preview's frame round the girder.
struct Frame {
    // `top` and `bottom` are drawing coordinates that already include the origin and the margin,
    // while `length` is a plain distance. With the origin at 0 and levels from -600 to 0, they are
    // 700 and -1300.
    UcPoint origin;
    double top = 0;
    double bottom = 0;
    double length = 0;

    Frame(const RbGirder& girder, const UcPoint& at) : origin(at), length(girder.spans.GetTotalLength())
    {
        const LevelExtremes extremes = GetLevelExtremes(girder.spans);
        top = at.y + extremes.top + kPreviewFrameMargin;
        bottom = at.y + extremes.bottom - kPreviewFrameMargin;
    }

    UcPoint At(double station, double level) const { return {origin.x + station, origin.y + level, 0}; }
};

/// A profile of the span, from the girder's elevation into the frame.
PointList ToFrame(const Frame& frame, const PointList& profile)
{
    PointList points;
    // A profile keeps its level in z; the preview is flat, so the level becomes y.
    for (const UcPoint& p : profile)
        points.Add(frame.At(p.x, p.z));
    return points;
}

struct Faces {
    PointList top;
    PointList bottom;
};

std::optional<Faces> GetFaces(const RbGirder& girder, const Frame& frame, int span)
{
    // A face needs two vertices to have a direction, so a span with fewer in either face counts as
    // having none.
    const SpanProfiles profiles = GetProfiles(girder.spans, span);
    if (profiles.top.GetCount() < 2 || profiles.bottom.GetCount() < 2)
        return std::nullopt;
    return Faces{ToFrame(frame, profiles.top), ToFrame(frame, profiles.bottom)};
}

bool AllSpansHaveFaces(const RbGirder& girder, const Frame& frame)
{
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        if (!GetFaces(girder, frame, i))
            return false;
    }
    return true;
}

void AddRectangle(UcPolySet& out, double x1, double y1, double x2, double y2)
{
    // The order of the corners matters to `IsInCrossing`, which takes the box's width from the
    // first two, so these must differ in x.
    const PointList box{{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}, {x1, y1, 0}};
    out.AddPolyline(box);
}

void AddEnds(const RbGirder& girder, const Frame& frame, UcPolySet& out, bool supportsOfSmallGirder)
{
    if (supportsOfSmallGirder && girder.isSmallGirder != 0) {
        const RbGirderSpanList& spans = girder.spans;
        for (int i = 0; i < spans.GetCount(); ++i) {
            const std::optional<Faces> faces = GetFaces(girder, frame, i);
            if (!faces)
                continue;
            // The support before the first span is drawn here; each further support is drawn once,
            // as the right support of the span before it.
            if (i == 0) {
                const UcPoint& top = faces->top.GetFirst();
                AddRectangle(out, frame.origin.x, top.y, top.x, faces->bottom.GetFirst().y);
            }
            const UcPoint& end = faces->top.GetLast();
            AddRectangle(out, end.x, end.y, end.x + spans[i].GetLengths().rightSupport,
                         faces->bottom.GetLast().y);
        }
        // Two polylines of one point each, at opposite corners of the frame, so that extents taken
        // from this preview reach the full frame and not just the supports.
        out.AddPolyline(PointList{{frame.origin.x, frame.top, 0}});
        out.AddPolyline(PointList{{frame.origin.x + frame.length, frame.bottom, 0}});
        return;
    }
    for (const double x : {frame.origin.x, frame.origin.x + frame.length})
        out.AddPolyline(PointList{{x, frame.top, 0}, {x, frame.bottom, 0}});
}

void AddFaces(const RbGirder& girder, const Frame& frame, UcPolySet& out, GirderFace face)
{
    const bool top = face == GirderFace::Top;
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        // Read without a check, which holds because `BuildPreview` stops before this when a span
        // lacks a face.
        const std::optional<Faces> faces = GetFaces(girder, frame, i);
        PointList points = top ? faces->top : faces->bottom;
        const UcPoint first = points.GetFirst();
        const UcPoint last = points.GetLast();
        if (girder.isSmallGirder != 0) {
            const SpanLengths& lengths = girder.spans[i].GetLengths();
            const double depth = girder.spans[i].GetDepth();
            // Each insertion at 0 goes in front of the one before, so the outermost point has to
            // be inserted last. The top face of a small girder runs level over both supports and
            // then down by the span's depth; its bottom face just runs level.
            points.InsertAt(0, {first.x - lengths.leftSupport, first.y, 0});
            points.Add({last.x + lengths.rightSupport, last.y, 0});
            if (top) {
                points.InsertAt(0, {first.x - lengths.leftSupport, first.y - depth, 0});
                points.Add({last.x + lengths.rightSupport, last.y - depth, 0});
            }
        } else {
            // The legs of other girders stand at the span's own ends and reach out to the frame,
            // upwards from the top face and downwards from the bottom one.
            const double leg = top ? frame.top : frame.bottom;
            points.InsertAt(0, {first.x, leg, 0});
            points.Add({last.x, leg, 0});
        }
        out.AddPolyline(points);
    }
}

/// Inwards: down from the top face, up from the bottom one.
PointList GetBarLine(const PointList& face, bool top)
{
    const double cover = GetGirderFaceCover();
    return OffsetPolyline(face, top ? -cover : cover);
}

void AddBarLines(const RbGirder& girder, const Frame& frame, UcPolySet& out, bool top)
{
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const std::optional<Faces> faces = GetFaces(girder, frame, i);
        out.AddPolyline(GetBarLine(top ? faces->top : faces->bottom, top));
    }
}

void AddLevelLines(const RbGirder& girder, const Frame& frame, UcPolySet& out, bool top, bool withSteps)
{
    const RbGirderSpanList& spans = girder.spans;
    // Taking the margin off again leaves the highest top or the lowest bottom of the whole girder,
    // so the points of all spans lie at one height.
    const double y = top ? frame.top - kPreviewFrameMargin : frame.bottom + kPreviewFrameMargin;
    const bool lintel = spans.IsSingleLintel();
    for (int i = 0; i < spans.GetCount(); ++i) {
        PointList points;
        const auto add = [&](double x) { points.Add({frame.origin.x + x, y, 0}); };
        if (!lintel)
            add(spans.GetSpanStart(i, true));
        add(spans.GetSpanStart(i));
        if (withSteps) {
            const std::optional<Faces> faces = GetFaces(girder, frame, i);
            for (const UcPoint& vertex : top ? faces->top : faces->bottom) {
                // Measured from the last point added, and the span's start is there already, so
                // the list is not empty. Vertices at 3000, 3000 and 3005 give one point: both ends
                // of a vertical step share a station, and the third is too near.
                if (vertex.x - points.GetLast().x > kLevelPointSpacing)
                    points.Add({vertex.x, y, 0});
            }
        }
        add(spans.GetSpanEnd(i));
        if (!lintel)
            add(spans.GetSpanEnd(i, true));
        RemoveDuplicatePoints(points, kLineTolerance);
        out.AddPolyline(points);
    }
}

/// The top and the bottom face where the vertical line at `x` crosses them, top first.
std::optional<std::pair<UcPoint, UcPoint>> GetFacesAt(const Faces& faces, const Frame& frame, double x)
{
    const UcPoint at{x, frame.top, 0};
    const UcPoint below{x, frame.bottom, 0};
    const PointList upper = GetPolylineIntersections(at, below, faces.top, kLineTolerance);
    const PointList lower = GetPolylineIntersections(at, below, faces.bottom, kLineTolerance);
    if (upper.IsEmpty() || lower.IsEmpty())
        return std::nullopt;
    return std::pair{upper.GetFirst(), lower.GetFirst()};
}

/// For each stretch between two vertices of either face, the faces at its two ends as the stretch meets them:
/// four points, top and bottom at its start, then at its end. A vertical step so belongs to the stretches on
/// both of its sides, at the step's own station.
void AddStepLines(const RbGirder& girder, const Frame& frame, UcPolySet& out)
{
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const std::optional<Faces> faces = GetFaces(girder, frame, i);
        PointList stations;
        for (const PointList* face : {&faces->top, &faces->bottom}) {
            // The vertices of both faces go to one height, so that sorting and removing duplicates
            // depend on the station alone. A step in one face therefore divides the other face
            // there too.
            for (const UcPoint& p : *face)
                stations.Add({p.x, frame.top, 0});
        }
        // The reference point lies just left of the girder, so ordering by distance from it is
        // ordering from left to right.
        SortPointsByDistance(stations, {frame.origin.x - 1, frame.top, 0});
        RemoveDuplicatePoints(stations, kLineTolerance);
        PointList points;
        for (int k = 0; k + 1 < stations.GetCount(); ++k) {
            const double start = stations[k].x;
            const double end = stations[k + 1].x;
            // The distance between the two readings, by which `carry` divides. Stretches of 2 mm
            // or less have no room for both and are left out.
            const double inside = end - start - 2 * kStretchInset;
            if (inside <= 0)
                continue;
            const auto first = GetFacesAt(*faces, frame, start + kStretchInset);
            const auto last = GetFacesAt(*faces, frame, end - kStretchInset);
            if (!first || !last)
                continue;
            // The faces run straight over a stretch: carry them out to its ends.
            const auto carry = [&](const UcPoint& from, const UcPoint& to, double x) {
                // For a stretch from 0 to 1002 with levels 500 and 600 read at 1 and 1001, the
                // slope is 0.1 and the ends become 499.9 and 600.1.
                const double slope = (to.y - from.y) / inside;
                return UcPoint{x, x < from.x ? from.y - slope * kStretchInset : to.y + slope * kStretchInset, 0};
            };
            points.Add(carry(first->first, last->first, start));
            points.Add(carry(first->second, last->second, start));
            points.Add(carry(first->first, last->first, end));
            points.Add(carry(first->second, last->second, end));
        }
        out.AddPolyline(points);
    }
}

void AddCrossings(const RbGirder& girder, const Frame& frame, UcPolySet& out)
{
    if (girder.crossStirrupDeduct == 0)
        return;
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const RbGirderSpan& span = girder.spans[i];
        const double start = girder.spans.GetSpanStart(i);
        for (const RbGirderCrossing& crossing : span.crossings) {
            // The distance counts from the span's start; a crossing centred on either end of the
            // span or outside it gets no box.
            if (crossing.distance <= 0 || crossing.distance >= span.GetLength())
                continue;
            const UcPoint centre = frame.At(start + crossing.distance, crossing.level);
            // `level` is the top of the crossing girder, and the box hangs down from it by the
            // depth.
            AddRectangle(out, centre.x - crossing.width / 2.0, centre.y, centre.x + crossing.width / 2.0,
                         centre.y - crossing.depth);
        }
    }
}

constexpr double ZoneCode(SpanZone zone)
{
    // Negative, so that a zone can be told from a spacing in the same coordinate: zone values 0, 1
    // and 2 become -1, -2 and -3.
    return -1.0 - static_cast<int>(zone);
}

void AddStirrups(const RbGirder& girder, const Frame& frame, UcPolySet& out)
{
    UcPolySet crossings;
    // Stays empty when the girder does not deduct stirrups, and then the test below leaves none
    // out.
    AddCrossings(girder, frame, crossings);
    const double shift = GetGirderStandards().covers[Cover::GirderS1];
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const std::optional<Faces> faces = GetFaces(girder, frame, i);
        PointList top = GetBarLine(faces->top, true);
        PointList bottom = GetBarLine(faces->bottom, false);
        // Stirrup positions count from this moved start of the bar line, not from the support's
        // face: with a shift of 50, a place at 100 stands 150 from the line's original start.
        top.GetFirst().x += shift;
        bottom.GetFirst().x += shift;
        PointList pairs;
        for (const StirrupPlace& place : LayOutStirrups(girder, i)) {
            const double x = top.GetFirst().x + place.position;
            const UcPoint from{x, frame.top, 0};
            const UcPoint to{x, frame.bottom, 0};
            const std::optional<PolylineHit> upper = FindPolylineIntersection(from, to, top, kLineTolerance);
            const std::optional<PolylineHit> lower =
                FindPolylineIntersection(from, to, bottom, kLineTolerance);
            // A stirrup needs a point on both bar lines, so one that misses either is dropped
            // whole. This keeps the points in pairs, upper before lower, which the codes in z
            // depend on.
            if (!upper || !lower || IsInCrossing(upper->point, crossings))
                continue;
            pairs.Add({upper->point.x, upper->point.y, ZoneCode(place.zone)});
            pairs.Add({lower->point.x, lower->point.y, double(place.spacing)});
        }
        out.AddPolyline(pairs);
    }
}

} // namespace

int BuildPreview(const RbGirder& girder, const UcPoint& origin, GirderPreview mode, UcPolySet& out)
{
    if (girder.spans.IsEmpty())
        return out.GetCount();
    const Frame frame(girder, origin);
    // Tested for all spans before anything is drawn, so a span without faces leaves `out` as it
    // was and not half filled.
    if (!AllSpansHaveFaces(girder, frame))
        return 0;
    switch (mode) {
    case GirderPreview::Ends:
        if (!girder.spans.IsSingleLintel())
            AddEnds(girder, frame, out, true);
        break;
    case GirderPreview::AllEnds:
        AddEnds(girder, frame, out, true);
        break;
    case GirderPreview::EndLines:
        AddEnds(girder, frame, out, false);
        break;
    case GirderPreview::TopFaces:
        AddFaces(girder, frame, out, GirderFace::Top);
        break;
    case GirderPreview::BottomFaces:
        AddFaces(girder, frame, out, GirderFace::Bottom);
        break;
    case GirderPreview::TopBarLines:
        AddBarLines(girder, frame, out, true);
        break;
    case GirderPreview::BottomBarLines:
        AddBarLines(girder, frame, out, false);
        break;
    case GirderPreview::TopLevels:
    case GirderPreview::TopLevelsWithSteps:
        AddLevelLines(girder, frame, out, true, mode == GirderPreview::TopLevelsWithSteps);
        break;
    case GirderPreview::BottomLevels:
    case GirderPreview::BottomLevelsWithSteps:
        AddLevelLines(girder, frame, out, false, mode == GirderPreview::BottomLevelsWithSteps);
        break;
    case GirderPreview::StepLines:
        AddStepLines(girder, frame, out);
        break;
    case GirderPreview::Stirrups:
        AddStirrups(girder, frame, out);
        break;
    case GirderPreview::Crossings:
        AddCrossings(girder, frame, out);
        break;
    }
    return out.GetCount();
}

Extents GetPreviewExtents(const RbGirder& girder)
{
    UcPolySet ends;
    // Draws nothing for a lone lintel or a girder without spans, and the extents then keep their
    // initial values.
    BuildPreview(girder, {}, GirderPreview::Ends, ends);
    Extents extents;
    for (const PointList& points : ends) {
        const Extents own = GetExtents(points);
        extents.min = {std::min(extents.min.x, own.min.x), std::min(extents.min.y, own.min.y), 0};
        extents.max = {std::max(extents.max.x, own.max.x), std::max(extents.max.y, own.max.y), 0};
    }
    return extents;
}

namespace {

/// The faces of all spans as one chain; across a support the `higher` one's level runs on.
PointList JoinFaces(const RbGirder& girder, const Frame& frame, bool top)
{
    PointList chain;
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const std::optional<Faces> faces = GetFaces(girder, frame, i);
        const PointList& face = top ? faces->top : faces->bottom;
        if (!chain.IsEmpty()) {
            const UcPoint end = chain.GetLast();
            const UcPoint start = face.GetFirst();
            // The outer of the two levels crosses the support, the higher one for tops and the
            // lower one for bottoms. A top ending at (5000, 0) before one starting at (5500, 100)
            // gets the point (5000, 100): it rises at the near face and crosses level. With the
            // levels exchanged, the point is (5500, 100), and the step comes at the far face.
            const bool nextBeyond = top ? start.y > end.y : start.y < end.y;
            chain.Add(nextBeyond ? UcPoint{end.x, start.y, 0} : UcPoint{start.x, end.y, 0});
        }
        for (const UcPoint& p : face)
            chain.Add(p);
    }
    RemoveDuplicatePoints(chain, kLineTolerance);
    return chain;
}

bool ExtendToEnds(PointList& chain, const PointList& startLine, const PointList& endLine)
{
    if (chain.GetCount() < 2)
        return false;
    // The first and last segments are carried on in their own slope until they meet the end lines.
    // A vertical segment runs parallel to them and has no such point, so the call fails.
    const std::optional<UcPoint> start = GetLineIntersection(chain[1], chain[0], startLine[0], startLine[1],
                                                             LineExtent::Infinite, kLineTolerance);
    const int last = chain.GetCount() - 1;
    const std::optional<UcPoint> end = GetLineIntersection(chain[last - 1], chain[last], endLine[0],
                                                           endLine[1], LineExtent::Infinite, kLineTolerance);
    if (!start || !end)
        return false;
    // Both points are known before either is written, so a failed call leaves the chain unchanged.
    chain[0] = *start;
    chain[last] = *end;
    return true;
}

} // namespace

std::optional<PointList> GetElevationOutline(const RbGirder& girder, const UcPoint& origin)
{
    UcPolySet ends;
    BuildPreview(girder, origin, GirderPreview::EndLines, ends);
    // Also guards the joining below: when a span lacks faces the preview draws nothing, the count
    // is not 2, and `JoinFaces`, which reads the faces unchecked, is not reached.
    if (ends.GetCount() != 2 || ends[0].GetCount() != 2 || ends[1].GetCount() != 2)
        return std::nullopt;
    const Frame frame(girder, origin);
    PointList top = JoinFaces(girder, frame, true);
    PointList bottom = JoinFaces(girder, frame, false);
    if (!ExtendToEnds(top, ends[0], ends[1]) || !ExtendToEnds(bottom, ends[0], ends[1]))
        return std::nullopt;
    // Along the bottom from left to right, back along the top, then the first point again to close
    // the outline.
    PointList outline = bottom;
    for (int i = top.GetCount() - 1; i >= 0; --i)
        outline.Add(top[i]);
    outline.Add(outline.GetFirst());
    return outline;
}

bool IsInCrossing(const UcPoint& point, const UcPolySet& crossings)
{
    return std::ranges::any_of(crossings, [&](const PointList& box) {
        // Compares x alone, so the point's height plays no part; a point exactly on a box's side
        // counts as inside.
        return box.GetCount() >= 2 && point.x >= std::min(box[0].x, box[1].x) &&
               point.x <= std::max(box[0].x, box[1].x);
    });
}

} // namespace kestrane
