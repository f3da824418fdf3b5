// The solids of a stair's flights and landings, the sections of its flights along their walking
// direction, and the cuts across its parts that the rebar engine makes.

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/mesh_section.h"
#include "geometry/point_sets.h"
#include "geometry/poly_area_builder.h"
#include "geometry/poly_face_ext.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/stair/qo_stair.h"
#include "members/stair/stair_outline.h"

namespace kestrane {

namespace {

/// The flight sections show the lower landing's top this far before the first riser and the upper one's
/// this far beyond the last.
constexpr double kSectionBefore = 600;
constexpr double kSectionAfter = 1200;
constexpr double kIntersectTolerance = 0.1;
constexpr double kStepEdgeTolerance = 10;
constexpr double kSharedEdgeTolerance = 1;
constexpr double kUniqueEdgeTolerance = 0.01;
constexpr double kStripTolerance = 1;
/// A landing is measured along a line this long from the end line of the flight that reaches it.
constexpr double kLandingProbeLength = 3000;
constexpr double kProjectionTolerance = 0.1;
/// The cuts of the parts reach this far beyond the concrete.
constexpr double kCutMargin = 100;
constexpr double kChainJoinTolerance = 1;
constexpr double kSectionCleanTolerance = 0.1;
constexpr double kSectionCleanAngle = 0.5 * kDegree;
constexpr int kSolidFaceValue = -1;

// Falls back to +x when the two points coincide, so that callers get a usable direction instead of
// a division by zero.
UcPoint UnitVector(const UcPoint& from, const UcPoint& to)
{
    const double length = GetDistance(from, to);
    return length > 0 ? UcPoint((to.x - from.x) / length, (to.y - from.y) / length) : UcPoint(1, 0);
}

UcPoint Along(const UcPoint& base, const UcPoint& direction, double distance)
{
    return {base.x + direction.x * distance, base.y + direction.y * distance, base.z};
}

/// A point (u, v) of a section along `direction` from `origin`, standing upright at `level`.
UcPoint SectionToPlan(const UcPoint& origin, const UcPoint& direction, const UcPoint& p, double level)
{
    UcPoint placed = Along(origin, direction, p.x);
    placed.z = level + p.y;
    return placed;
}

// Where `line`, carried on past both ends, reaches the height of `through`. A line that gives no
// crossing, as a level one can, yields `fallback`.
UcPoint HorizontalCrossing(const LineSegment& line, const UcPoint& through, const UcPoint& fallback)
{
    return GetLineIntersection(line.start, line.end, through, {through.x + 1, through.y},
                               LineExtent::Infinite, kIntersectTolerance)
        .value_or(fallback);
}

UcPoint VerticalCrossing(const LineSegment& line, double x, const UcPoint& fallback)
{
    return GetLineIntersection(line.start, line.end, {x, 0}, {x, 1}, LineExtent::Infinite,
                               kIntersectTolerance)
        .value_or(fallback);
}

void LiftMesh(UcPolyFace& mesh, double dz)
{
    PointList vertices = mesh.GetVertexList();
    for (UcPoint& p : vertices)
        p.z += dz;
    mesh.SetVertexList(std::move(vertices));
}

// Takes the list by value, so the landing outlines and areas passed in keep their own heights.
PointList AtLevel(PointList points, double z)
{
    SetPointListZ(points, z);
    return points;
}

// A negative `height` extrudes downwards, which is how the slabs are made from their top level: z
// 0 and height -200 fill -200 to 0. A failed extrusion adds nothing to `mesh`.
void AppendExtrusion(UcPolyFace& mesh, const PointList& outline, double z, double height)
{
    UcPolyFace prism;
    if (prism.ExtrudeProfile(AtLevel(outline, z), height, MeshCaps::SidesAndCaps, kSolidFaceValue))
        mesh.AppendMesh(prism, kKeepFaceValue);
}

/// The edge of `current` that also lies on the outline of `other`.
std::optional<LineSegment> FindSharedEdge(const PointList& current, const PointList& other)
{
    const auto onOther = [&](const UcPoint& p) {
        return TestPointInPolygon(p, other, kSharedEdgeTolerance) == PointLocation::OnOutline;
    };
    // The midpoint is tested as well because both ends of an edge can touch `other` at separate
    // corners while the edge between them runs elsewhere. The closing edge is tested just when the
    // list repeats its first point.
    for (int i = 0; i + 1 < current.GetCount(); ++i) {
        const UcPoint& a = current[i];
        const UcPoint& b = current[i + 1];
        if (GetDistance(a, b) > kSharedEdgeTolerance && onOther(a) && onOther(b) &&
            onOther(GetMidPoint(a, b)))
            return LineSegment{a, b};
    }
    return std::nullopt;
}

bool TouchesSegment(const PointList& area, const UcPoint& a, const UcPoint& b)
{
    return DoesSegmentCrossPolyline(a, b, area, kSharedEdgeTolerance);
}

void AddUniqueEdge(std::vector<LineSegment>& edges, const LineSegment& edge)
{
    for (const LineSegment& known : edges) {
        if (IsSameSegment(known.start, known.end, edge.start, edge.end, kUniqueEdgeTolerance))
            return;
    }
    edges.push_back(edge);
}

/// The offset of `edge` by `width` whose middle lies in `area`.
std::optional<LineSegment> OffsetInto(const LineSegment& edge, const PointList& area, double width)
{
    // Which side is the inner one depends on the edge's direction, so both are tried; a middle on
    // the outline counts as inside. None comes back when both offsets leave the area, which
    // GetStepStrip takes to mean that the area is no wider than `width`.
    for (const double side : {width, -width}) {
        const LineSegment moved = OffsetSegment(edge.start, edge.end, side);
        if (TestPointInPolygon(GetMidPoint(moved.start, moved.end), area, kStripTolerance) !=
            PointLocation::Outside)
            return moved;
    }
    return std::nullopt;
}

} // namespace

// Each step adds a riser's foot and its top, so with the two landing ends the profile has 2n + 2
// points: n = 3 gives the origin, (0, r), (g, r), (g, 2r), (2g, 2r) and (2g, 3r) between them. The
// last riser has no tread of its own, as the upper landing runs on from its top.
// BuildFlightSection picks points by counting from both ends, so this order must hold.
FlightProfile QoStair::BuildFlightProfile(int flight, double before, double after) const
{
    const double r = GetRiserHeight(flight);
    const double g = GetTreadLength(flight);
    const int n = GetStepCount(flight);
    const double t = GetSlabThickness();
    FlightProfile out;
    PointList& p = out.profile;
    const UcPoint origin;
    p.Add(origin);
    p.Add({0, r});
    for (int k = 1; k < n; ++k) {
        p.Add({k * g, k * r});
        p.Add({k * g, (k + 1) * r});
    }
    const UcPoint last = p.GetLast();
    // The soffit runs parallel to the line through the feet of the first and the last riser.
    const UcPoint lastFoot((n - 1) * g, (n - 1) * r);
    const LineSegment soffit = OffsetSegment(origin, lastFoot, -t);
    const UcPoint u0(-before, -t);
    const UcPoint u3(last.x + after, last.y - t);
    // The soffit's crossings with the undersides of the two landings are the kinks that
    // BuildFlightSection reads as elements 1 and 2. The fallbacks put a kink straight below the
    // first or the last riser.
    out.underside = {u0, HorizontalCrossing(soffit, u0, {0, -t}),
                     HorizontalCrossing(soffit, u3, {last.x, u3.y}), u3};
    p.InsertAt(0, {-before, 0});
    p.Add({last.x + after, last.y});
    return out;
}

// Runs up the steps, down the flight's upper end and back along the soffit, and closes by
// repeating the origin. The shape of the upper end depends on how high the landing areas lie that
// the flight's end line meets.
PointList QoStair::BuildFlightSection(int flight) const
{
    const FlightProfile built = BuildFlightProfile(flight, kSectionBefore, kSectionAfter);
    const PointList& profile = built.profile;
    const double t = GetSlabThickness();
    PointList outline;
    // Leaves out the lower landing's end in front, and the last riser's top and the upper
    // landing's end behind, so that `outline` stops at the last riser's foot: with three steps,
    // elements 1 to 5 of 8.
    for (int i = 1; i + 2 < profile.GetCount(); ++i)
        outline.Add(profile[i]);
    const UcPoint lastFoot = outline.GetLast();
    const UcPoint top = profile[profile.GetCount() - 2];
    const UcPoint& low = built.underside[1];
    const UcPoint& reach = built.underside[2];
    const ArrivalRange arrival = GetArrivalRange(flight);
    // An area that a step lowers by more than a riser and the waist leaves the flight's end in the air.
    const LineSegment soffit{low, reach};
    const UcPoint soffitAtEnd = VerticalCrossing(soffit, lastFoot.x, low);
    // With risers of 180, treads of 240 and a slab of 160, the soffit under the last riser lies
    // 180 + 160 / 0.8 = 380 below the flight's top. An area lowered by 400 then drops away, one
    // lowered by 300 does not.
    const bool dropsAway = soffitAtEnd.y > top.y + arrival.lowest;
    const bool meetsLevelOrAbove = arrival.highest >= 0;
    if (meetsLevelOrAbove || !dropsAway) {
        const double raise = std::max(arrival.highest, 0.0);
        // Without a raise this corner and `reach` share the landing's underside level, and the
        // waist tapers out below the slab up to `reach`: with the numbers above, (380 - 160) /
        // 0.75 or about 293 beyond the last riser.
        outline.Add({lastFoot.x, top.y + raise - t});
        if (raise > 0 && reach.x > lastFoot.x) {
            // An area raised above the flight's end leaves a gap under its slab: the flight's end fills it
            // over the length where its waist meets the landing, as one riser more.
            outline.Add({reach.x, top.y + raise - t});
        }
        outline.Add(reach);
    }
    if (dropsAway) {
        // The flight's end reaches down to the lowered area's underside, and the flight's underside runs on
        // level from where the soffit comes down to it, so that the flight stands on that area's slab.
        const double depth = top.y + arrival.lowest - t;
        // The branch above has left the outline at `reach`, so it first comes back along the
        // soffit to the flight's end. Otherwise it goes straight down from the last riser's foot.
        if (meetsLevelOrAbove)
            outline.Add(soffitAtEnd);
        outline.Add({lastFoot.x, depth});
        // `low.y` is -t, so this holds when the lowered area's top lies at or below the first
        // riser's foot. The whole soffit is then above `depth`, and the outline closes along one
        // level underside.
        if (depth <= low.y) {
            outline.Add({0, depth});
            outline.Add(UcPoint());
            return outline;
        }
        outline.Add(HorizontalCrossing(soffit, {0, depth}, low));
    }
    outline.Add(low);
    outline.Add({0, -t});
    outline.Add(UcPoint());
    return outline;
}

// Places the same section at both ends of the flight's start line and builds the solid between the
// two. Both copies come from one list and use one walking direction, so their points pair up one
// to one. Type B has no second flight, and its mesh stays empty.
void QoStair::BuildFlightSolid(int flight, UcPolyFace& mesh) const
{
    mesh.Clear();
    if (flight > 0 && GetStairType() == StairType::B)
        return;
    PointList section = BuildFlightSection(flight);
    MakeCounterClockwise(section, Closing::Close);
    UcPoint aStart, aEnd, bStart, bEnd;
    GetFlightFaces(flight, aStart, aEnd, bStart, bEnd);
    const UcPoint walking = UnitVector(aStart, bStart);
    const double level = GetLevel(flight > 0 ? StairLevel::Landing : StairLevel::Start);
    PointList first;
    PointList second;
    for (const UcPoint& p : section) {
        first.Add(SectionToPlan(aStart, walking, p, level));
        second.Add(SectionToPlan(aEnd, walking, p, level));
    }
    UcPolyFaceExt solid;
    if (solid.BuildBetween(first, second, MeshCaps::SidesAndCaps, kSolidFaceValue))
        mesh.AppendMesh(solid, kKeepFaceValue);
}

// Flight 0 arrives at landing 1 and flight 1 at landing 0, hence `1 - index`. The areas that the
// flight's end line touches count with their raise: areas at 0 and -400 give a lowest of -400 and
// a highest of 0. Without steps, or without a touched area, both are 0 and the landing counts as
// level with the flight's top.
ArrivalRange QoStair::GetArrivalRange(int flight) const
{
    const int index = FlightIndex(flight);
    const int landing = 1 - index;
    const StairLandingStepArray& steps = landingSteps[landing];
    if (steps.IsEmpty() || (index > 0 && GetStairType() == StairType::B))
        return {};
    const UcCurve& end = flights[index].second;
    const LandingAreas split = SplitLandingAreas(landing);
    std::optional<ArrivalRange> range;
    for (int i = 0; i < static_cast<int>(split.areas.size()); ++i) {
        if (!TouchesSegment(split.areas[static_cast<std::size_t>(i)], end.start, end.end))
            continue;
        const double raise = SumLandingStepHeights(steps, i);
        range = range ? ArrivalRange{std::min(range->lowest, raise), std::max(range->highest, raise)}
                      : ArrivalRange{raise, raise};
    }
    return range.value_or(ArrivalRange{});
}

// Cuts the landing's outline along its step edges and puts the pieces in the order of the steps,
// so that step k and edge k lie between areas k and k + 1. The solids, strips and haunch lines
// index by that rule. A landing without steps is one area with no edges.
LandingAreas QoStair::SplitLandingAreas(int landing) const
{
    const int index = FlightIndex(landing);
    const PointList& outline = landings[index];
    LandingAreas out;
    if (landingSteps[index].IsEmpty()) {
        out.areas.push_back(outline);
        return out;
    }
    UcPolyAreaBuilder builder;
    builder.SetOutline(outline);
    for (int k = 0; k < landingSteps[index].GetCount(); ++k) {
        if (const std::optional<LineSegment> edge = GetLandingStepEdge(index, k))
            builder.AddCutSegment(edge->start, edge->end, kStepEdgeTolerance);
    }
    builder.Build(kStepEdgeTolerance);
    const std::span<const PointList> areas = builder.GetAreas();
    // From the area at the start line of the flight that leaves the landing, across one step after another.
    const UcCurve& startLine = flights[index].first;
    std::vector<bool> taken(areas.size(), false);
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < areas.size() && !current; ++i) {
        if (TouchesSegment(areas[i], startLine.start, startLine.end))
            current = i;
    }
    // Moves on to the first neighbour not yet taken; `taken` keeps the walk from turning back and
    // so makes it end. An area that is not reached this way is left out, and the result is empty
    // when no area touches the start line.
    while (current) {
        taken[*current] = true;
        out.areas.push_back(areas[*current]);
        std::optional<std::size_t> next;
        for (std::size_t i = 0; i < areas.size() && !next; ++i) {
            if (taken[i])
                continue;
            if (const std::optional<LineSegment> shared = FindSharedEdge(areas[*current], areas[i])) {
                AddUniqueEdge(out.edges, *shared);
                next = i;
            }
        }
        current = next;
    }
    // The walk began at the leaving flight, but the steps count from the other end. Areas A, B, C
    // with edges AB, BC become C, B, A with BC, AB, so both lists have to be turned together.
    std::ranges::reverse(out.areas);
    std::ranges::reverse(out.edges);
    return out;
}

// Builds the areas and steps at heights relative to area 0 and lifts the finished mesh once, so
// whatever is added to `mesh` has to be in it before LiftMesh runs.
void QoStair::BuildLandingSolid(int landing, UcPolyFace& mesh) const
{
    mesh.Clear();
    const double t = GetSlabThickness();
    if (landing == kStartArea) {
        PointList area = landings[0];
        if (GetStairType() != StairType::A) {
            // The floor before the first flight mirrors the landing that it reaches.
            const UcCurve& faceA = flights[0].first;
            const UcPoint back = UnitVector(flights[0].second.start, faceA.start);
            // Run and depth together take the copy clear of the flight: with a run of 2400 and a
            // depth of 1200, an area from 2400 to 3600 moves to -1200 to 0 and ends at the first
            // riser.
            const double distance = GetFlightRun(0) + GetLandingDepth(0);
            area = landings[1];
            for (UcPoint& p : area)
                p = Along(p, back, distance);
        }
        MakeCounterClockwise(area, Closing::Close);
        AppendExtrusion(mesh, area, 0, -t);
        LiftMesh(mesh, GetLevel(StairLevel::Start));
        return;
    }
    const int index = FlightIndex(landing);
    const StairLandingStepArray& steps = landingSteps[index];
    const LandingAreas split = SplitLandingAreas(index);
    for (int i = 0; i < static_cast<int>(split.areas.size()); ++i) {
        PointList area = split.areas[static_cast<std::size_t>(i)];
        MakeCounterClockwise(area, Closing::Close);
        const double raise = SumLandingStepHeights(steps, i);
        UcPolyFace piece;
        const int below = i - 1;
        if (below >= 0)
            BuildLandingStepSolid(index, below, split, mesh);
        // The area on the higher side of a step with a thickened part is split where that part ends.
        const auto thickenedBy = [&](int step, bool beyond) {
            // Step `below` has this area beyond it, step `i` has it in front. The area is the
            // higher one beyond a step up and in front of a step down, and `beyond` selects which
            // sign of the height counts.
            return steps.IsValidIndex(step) && steps[step].sd1 != 0 && (steps[step].height < 0) != beyond;
        };
        // Where the steps on both sides thicken this area, the one below sets the split line.
        const int haunchStep = thickenedBy(below, true) ? below : thickenedBy(i, false) ? i : -1;
        const std::optional<LineSegment> haunch =
            haunchStep >= 0 ? GetHaunchLine(index, haunchStep, area, split) : std::nullopt;
        if (haunch)
            piece.ExtrudeCutByLine(AtLevel(area, raise), haunch->start, haunch->end, -t,
                                   MeshCaps::SidesAndCaps, kSolidFaceValue);
        else
            AppendExtrusion(piece, area, raise, -t);
        mesh.AppendMesh(piece, kKeepFaceValue);
    }
    LiftMesh(mesh, index == 1 ? GetLevel(StairLevel::Landing, false) : GetLevel(StairLevel::Top, true));
}

// Fills the space between the undersides of the two slabs at a step: tapered over `sd2`, upright
// over a strip `sd1` wide, or upright under the whole higher area when `sd1` is 0. With areas at 0
// and 300 and a slab of 200, an upright fill spans -200 to 100, where the higher slab begins.
void QoStair::BuildLandingStepSolid(int landing, int step, const LandingAreas& areas, UcPolyFace& mesh) const
{
    const StairLandingStepArray& steps = landingSteps[landing];
    const auto upperIndex = static_cast<std::size_t>(step + 1);
    if (!steps.IsValidIndex(step) || upperIndex >= areas.areas.size())
        return;
    const StairLandingStep& s = steps[step];
    // A step of negative height leaves the area beyond it the higher one: that area reaches down.
    const bool rising = s.height < 0;
    const PointList& upper = areas.areas[rising ? upperIndex - 1 : upperIndex];
    const double t = GetSlabThickness();
    const double e = SumLandingStepHeights(steps, step);
    const double f = e + s.height;
    const double low = std::min(e, f);
    const double high = std::max(e, f);
    // A step below without a thickened part leaves its slab's underside to be reached from here.
    const bool reachesBelow = !rising && step > 0 && steps[step - 1].sd1 == 0 && steps[step - 1].height >= 0;
    // Take two steps of 150 without thickened parts and a slab of 200. For the second, `e` is 150
    // and `f` is 300: the main prism spans -50 to 100 and the extra one -200 to -50, down to the
    // underside of area 0.
    const double belowUnderside = reachesBelow ? SumLandingStepHeights(steps, step - 1) - t : low - t;
    if (s.sd2 > 0) {
        // The narrow strip is the foot of the taper and the wide one its head at the higher slab's
        // underside, so the side slopes outwards over `sd2` on the way up. The head ends on the
        // line from GetHaunchLine, where BuildLandingSolid splits that slab.
        const PointList near = GetStepStrip(landing, step, upper, areas, s.sd1);
        const PointList far = GetStepStrip(landing, step, upper, areas, s.sd1 + s.sd2);
        if (near.GetCount() > 2 && far.GetCount() > 2) {
            UcPolyFaceExt haunch;
            if (haunch.BuildBetween(AtLevel(near, belowUnderside), AtLevel(far, high - t),
                                    MeshCaps::SidesAndCaps, kSolidFaceValue))
                mesh.AppendMesh(haunch, kKeepFaceValue);
        }
        return;
    }
    const PointList outline = s.sd1 != 0 ? GetStepStrip(landing, step, upper, areas, s.sd1) : upper;
    AppendExtrusion(mesh, outline, low - t, high - low);
    if (reachesBelow)
        AppendExtrusion(mesh, outline, belowUnderside, (e - t) - belowUnderside);
}

// The part of the higher area that lies within `width` of the step's edge. The landing's whole
// outline is cut again by the offset edge and the step edges, and the piece holding the point
// halfway between edge and offset is the strip. An invalid step or a point in no piece gives an
// empty list.
PointList QoStair::GetStepStrip(int landing, int step, const PointList& upperArea, const LandingAreas& areas,
                                double width) const
{
    if (step < 0 || static_cast<std::size_t>(step) >= areas.edges.size())
        return {};
    const LineSegment& edge = areas.edges[static_cast<std::size_t>(step)];
    const std::optional<LineSegment> offset = OffsetInto(edge, upperArea, width);
    if (!offset) {
        // A thickened part as wide as the area, or wider, takes the whole area.
        PointList whole = upperArea;
        MakeCounterClockwise(whole, Closing::Close);
        return whole;
    }
    const PointList& outline = landings[landing];
    const Extents box = kestrane::GetExtents(outline);
    const double halfDiagonal = GetDistance(box.min, box.max) / 2;
    // The offset copy is no longer than the edge itself and can stop short of a slanting side, so
    // it is lengthened in proportion to the landing's size before it cuts.
    const LineSegment line = ExtendSegment(offset->start, offset->end, halfDiagonal);
    UcPolyAreaBuilder builder;
    builder.SetOutline(outline);
    builder.AddCutSegment(line.start, line.end, kStripTolerance);
    // The next step bounds the strip unless it crosses where this one runs along.
    const bool skipNext = !IsLandingStepAcross(landing, step) && IsLandingStepAcross(landing, step + 1);
    for (std::size_t j = 0; j < areas.edges.size(); ++j) {
        if (skipNext && j == static_cast<std::size_t>(step) + 1)
            continue;
        builder.AddCutSegment(areas.edges[j].start, areas.edges[j].end, kStripTolerance);
    }
    builder.Build(kStripTolerance);
    const UcPoint inside =
        GetMidPoint(GetMidPoint(edge.start, edge.end), GetMidPoint(offset->start, offset->end));
    const std::optional<int> found = builder.FindAreaContaining(inside, kStripTolerance);
    if (!found)
        return {};
    PointList strip = builder.CopyArea(*found).value_or(PointList());
    MakeCounterClockwise(strip, Closing::Close);
    return strip;
}

// The far border of the thickened part on the higher slab. Its width has to agree with the upper
// end of the fill in BuildLandingStepSolid: `sd1 + sd2` for a taper, `sd1` otherwise.
std::optional<LineSegment> QoStair::GetHaunchLine(int landing, int step, const PointList& area,
                                                  const LandingAreas& areas) const
{
    if (!landingSteps[landing].IsValidIndex(step) || static_cast<std::size_t>(step) >= areas.edges.size())
        return std::nullopt;
    const StairLandingStep& s = landingSteps[landing][step];
    const double width = s.sd2 > 0 ? s.sd1 + s.sd2 : s.sd1;
    return OffsetInto(areas.edges[static_cast<std::size_t>(step)], area, width);
}

bool QoStair::Build3D(UcPolyFace& mesh, int which) const
{
    mesh.Clear();
    // The part builders clear the mesh they are given, so each part is built in a fresh one and
    // then appended. Handing them `mesh` itself would wipe the parts added before.
    const auto add = [&](auto build) {
        UcPolyFace piece;
        build(piece);
        mesh.AppendMesh(piece, kKeepFaceValue);
    };
    const auto flight = [&](int f) { add([&](UcPolyFace& m) { BuildFlightSolid(f, m); }); };
    const auto landing = [&](int l) { add([&](UcPolyFace& m) { BuildLandingSolid(l, m); }); };
    // For type C the two section solids hold one flight each, with landing 1 in both. For the
    // other types the first holds both flights, both landings and the start floor, and the second
    // just the landings. Other values of `which` give the stair without the start floor.
    const bool typeC = GetStairType() == StairType::C;
    if (which == kFirstSectionSolid && typeC) {
        flight(0);
        landing(kStartArea);
        landing(1);
    } else if (which == kSecondSectionSolid && typeC) {
        flight(1);
        landing(0);
        landing(1);
    } else if (which == kFirstSectionSolid) {
        flight(0);
        flight(1);
        landing(kStartArea);
        landing(0);
        landing(1);
    } else if (which == kSecondSectionSolid) {
        landing(0);
        landing(1);
    } else {
        flight(0);
        flight(1);
        landing(0);
        landing(1);
    }
    return true;
}

std::optional<PartSectionFrame> QoStair::GetPartSectionFrame(StairPart part) const
{
    const double t = GetSlabThickness();
    const auto [middleLow, middleHigh] = GetLandingTopRange(1);
    PartSectionFrame frame;
    if (IsFlightPart(part)) {
        const int flight = part == StairPart::Flight1 ? 1 : 0;
        // `p0` to `p1` is the flight's start line and `q0` to `q1` its end line, so a cut from a
        // point between the `p`s runs along the flight.
        GetFlightFaces(flight, frame.p0, frame.p1, frame.q0, frame.q1);
        const StairLevel start = flight > 0 ? StairLevel::Landing : StairLevel::Start;
        frame.p0.z = GetLevel(start);
        frame.p1.z = GetLevel(start, false) - t - kCutMargin;
        frame.q1.z = GetLevel(flight > 0 ? StairLevel::Top : StairLevel::Landing) + t;
        // The cut takes in the whole of the landing that the flight reaches or leaves, whichever way its
        // steps go.
        if (flight > 0) {
            frame.p1.z = std::min(frame.p1.z, middleLow - t - kCutMargin);
            frame.q1.z = std::max(frame.q1.z, GetLandingTopRange(0).second + t);
        } else {
            frame.q1.z = std::max(frame.q1.z, middleHigh + t);
        }
        return frame;
    }
    const bool first = part == StairPart::Landing1;
    const int reaching = first ? 0 : 1;
    // A landing is cut from the outer side of the flight that reaches it to the other flight's outer side.
    const UcCurve& faceB = flights[reaching].second;
    const FlightSide other = GetOuterSide(1 - reaching);
    frame.p0 = GetOuterSide(reaching).onB;
    // The probe stands square to the flight's end line and sets the line on which the landing is
    // measured. The landing's outline projected on it gives the far end; the probe's own end
    // serves when there are no feet.
    const UcPoint probe =
        GetPolarPoint(frame.p0, GetAngle(faceB.start, faceB.end) + kPi / 2, kLandingProbeLength);
    const PointList feet =
        ProjectPointsOnLine(landings[first ? 1 : 0], frame.p0, probe, kProjectionTolerance);
    frame.p1 = feet.IsEmpty() ? probe : feet.GetLast();
    frame.q0 = ProjectPointOnLine(frame.p0, other.onA, other.onB);
    frame.q1 = ProjectPointOnLine(frame.p1, other.onA, other.onB);
    frame.p0.z = first ? GetLevel(StairLevel::Landing, false) : GetLevel(StairLevel::Top, true);
    frame.q1.z =
        (first ? GetLevel(StairLevel::Landing, true) : GetLevel(StairLevel::Top, false)) + kCutMargin;
    frame.p1.z = frame.p0.z - t - kCutMargin;
    const auto [low, high] = first ? std::pair(middleLow, middleHigh) : GetLandingTopRange(0);
    // Takes in the lowest and highest areas of a stepped landing. With `p0.z` at 1500, a slab of
    // 200 and an area at 1100, the bottom of the cut moves from 1200 down to 800.
    frame.p1.z = std::min(frame.p1.z, low - t - kCutMargin);
    frame.q1.z = std::max(frame.q1.z, high + kCutMargin);
    return frame;
}

// Cuts `solid` upright through the point `distance` along the part's `p` line, towards its foot on
// the `q` line, and returns the outline relative to that point. The result is empty unless the cut
// gives exactly one closed chain, so a miss and a section in separate pieces both end there.
PointList QoStair::CutPartSection(const UcPolyFace& solid, StairPart part, double distance) const
{
    const std::optional<PartSectionFrame> frame = GetPartSectionFrame(part);
    if (!frame)
        return {};
    UcPoint c = Along(frame->p0, UnitVector(frame->p0, frame->p1), distance);
    c.z = frame->p0.z;
    UcPoint across = ProjectPointOnLine(c, frame->q0, frame->q1);
    across.z = c.z;
    const UcMeshSection cut(solid, c, across, RoundToInt(frame->p1.z), RoundToInt(frame->q1.z));
    const UcPolySet chains = cut.Section(UcMeshSection::Chains::United);
    if (chains.GetCount() != 1 || !IsClosedPolyline(chains[0], kChainJoinTolerance))
        return {};
    // The united chains lie in the plan with the cut point fixed: x along the cut, y up from its level.
    PointList section;
    for (const UcPoint& p : chains[0])
        section.Add({p.x - c.x, p.y - c.y});
    RemoveDuplicatePoints(section, kSectionCleanTolerance);
    RemoveCollinearPoints(section, kSectionCleanTolerance, kSectionCleanAngle);
    MakeCounterClockwise(section, Closing::Close);
    // The walks and FindFlightSoffit start from the vertex nearest the origin, and the removals
    // above can take out a vertex there that lies on a straight run. This step therefore has to
    // follow them.
    CutOutline(section).RestoreOrigin();
    return section;
}

} // namespace kestrane
