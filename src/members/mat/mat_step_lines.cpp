// The step lines of a mat, made along the boundaries between its regions, and the step chains worked out from
// them: one polyline for each pair of regions that meet along step lines.
#include "members/mat/qo_fslab.h"

#include "geometry/box_index.h"
#include "geometry/collinear.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"
#include "model/building_object.h"
#include "model/project_object.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace kestrane {

namespace {

/// Boundaries are collected, and step lines found on them, within this.
constexpr double kStepTolerance = 10;
/// Two boundary segments are one when their ends lie this near.
constexpr double kSameSegment = 0.01;
constexpr double kInside = tolerance::kDrawing;

UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// The boundary segments found so far, hashed by their ends on a grid of `kSameSegment`, so that a segment
/// met again from the other region is compared only with those whose ends fall on the same cells.
class BoundaryCollector {
public:
    explicit BoundaryCollector(UcCurveArray& out) : out_(out) {}

    void Add(const UcPoint& a, const UcPoint& b, int region, int other)
    {
        const std::uint64_t first = Key(a);
        const std::uint64_t second = Key(b);
        std::vector<int>& same = byEnds_[Combine(std::min(first, second), std::max(first, second))];
        if (std::ranges::any_of(same, [&](int i) { return out_[i].HasEnds(a, b, kSameSegment); }))
            return;
        same.push_back(out_.GetCount());
        out_.Add(UcCurve({a.x, a.y, static_cast<double>(region)}, {b.x, b.y, static_cast<double>(other)}));
    }

private:
    static std::uint64_t Key(const UcPoint& p)
    {
        const auto grid = [](double v) { return static_cast<std::uint64_t>(std::llround(v / kSameSegment)); };
        return grid(p.x) * 0x9E3779B97F4A7C15ull ^ grid(p.y);
    }
    static std::uint64_t Combine(std::uint64_t a, std::uint64_t b) { return a * 31 + b; }

    UcCurveArray& out_;
    std::unordered_map<std::uint64_t, std::vector<int>> byEnds_;
};

/// The regions by their boxes, so that a region meets only those near it, in list order.
class RegionIndex {
public:
    explicit RegionIndex(const XRegionArray& regions) : index_(Boxes(regions)) {}

    std::vector<int> FindNear(const Extents& box, double tolerance) const
    {
        return index_.FindOverlapping(box, tolerance);
    }

private:
    static std::vector<Extents> Boxes(const XRegionArray& regions)
    {
        std::vector<Extents> boxes;
        for (const XREGION& region : regions)
            boxes.push_back(GetExtents(region.outline.points));
        return boxes;
    }

    BoxIndex index_;
};

void CollectBoundary(const XRegionArray& regions, const RegionIndex& near, int r, double tolerance,
                     BoundaryCollector& collector)
{
    const PointList& own = regions[r].outline.points;
    const Extents ownBox = GetExtents(own);
    const auto addEdges = [&](PointSpan points, int s, auto keep) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (keep(points[i - 1], points[i]))
                collector.Add(points[i - 1], points[i], r, s);
        }
    };
    for (int s : near.FindNear(ownBox, tolerance)) {
        if (s == r)
            continue;
        const PointList& other = regions[s].outline.points;
        if (IsPointsInPolygon(other, own, 0, kInside)) {
            addEdges(own, s, [](const UcPoint&, const UcPoint&) { return true; });
            continue;
        }
        const std::optional<PointList> common =
            DoBoxesShareArea(ownBox, GetExtents(other), kInside) ? GetPolygonOverlap(own, other) : std::nullopt;
        if (common) {
            // The edges of this region that run inside the other.
            addEdges(*common, s, [&](const UcPoint& a, const UcPoint& b) {
                return !FindSegmentAtPoint(GetMidPoint(a, b), other, tolerance);
            });
            continue;
        }
        for (int i = 1; i < own.GetCount(); ++i) {
            for (int j = 1; j < other.GetCount(); ++j) {
                if (const auto shared =
                        GetSharedSegment(own[i - 1], own[i], other[j - 1], other[j], tolerance))
                    collector.Add(shared->start, shared->end, r, s);
            }
        }
    }
}

int RegionNumber(double z)
{
    return static_cast<int>(std::lround(std::round(z * 10) / 10));
}

std::pair<int, int> PairKey(int a, int b)
{
    return std::minmax(a, b);
}

/// The step lines by their boxes, so that a boundary segment finds its line without a walk over all; the
/// index answers in list order, so the first line found is the first of the list.
class StepLineIndex {
public:
    explicit StepLineIndex(const MatStepArray& steps) : steps_(steps), index_(Boxes(steps)) {}

    /// As `QoFSlab::FindStepIndexOnSegment`.
    int Find(const UcPoint& a, const UcPoint& b, double tolerance) const
    {
        const PointList segment{a, b};
        for (int i : index_.FindOverlapping(GetExtents(segment), tolerance)) {
            if (QoFSlab::StepLineLiesOn(steps_[i], a, b, tolerance))
                return i;
        }
        return -1;
    }

private:
    static std::vector<Extents> Boxes(const MatStepArray& steps)
    {
        std::vector<Extents> boxes;
        boxes.reserve(static_cast<std::size_t>(steps.GetCount()));
        for (const MatStep& step : steps)
            boxes.push_back(GetExtents(step.points));
        return boxes;
    }

    const MatStepArray& steps_;
    BoxIndex index_;
};

} // namespace

bool QoFSlab::StepLineLiesOn(const MatStep& step, const UcPoint& a, const UcPoint& b, double tolerance)
{
    const PointList& points = step.points;
    if (points.GetCount() == 2)
        return step.HasSegment(a, b, tolerance);
    return points.GetCount() > 2 && HasOverlappingSegment(points, a, b, tolerance);
}

UcCurveArray QoFSlab::CollectRegionBoundary(int regionNumber, double tolerance) const
{
    UcCurveArray curves;
    if (!regions.IsValidIndex(regionNumber))
        return curves;
    BoundaryCollector collector(curves);
    CollectBoundary(regions, RegionIndex(regions), regionNumber, tolerance, collector);
    return curves;
}

UcCurveArray QoFSlab::CollectAllBoundaries(double tolerance) const
{
    UcCurveArray curves;
    BoundaryCollector collector(curves);
    const RegionIndex near(regions);
    for (int r = 0; r < regions.GetCount(); ++r)
        CollectBoundary(regions, near, r, tolerance, collector);
    return curves;
}

int QoFSlab::FindStepIndexOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    for (int i = 0; i < steps.GetCount(); ++i) {
        if (StepLineLiesOn(steps[i], a, b, tolerance))
            return i;
    }
    return -1;
}

MatStep& QoFSlab::AddStepLine(PointSpan points, StepForm angle, int width)
{
    MatStep& step = steps.AppendPolyline(points, angle, width);
    if (const BuildingObject* building = GetCurrentBuilding())
        step.InitCovers(building->settings.covers, GetKind());
    step.top.SetType(3, true);
    step.bottom.SetType(3, false);
    return step;
}

MatStep* QoFSlab::AddStepLineForSegment(const UcPoint& a, const UcPoint& b, StepForm angle, int width)
{
    if (FindStepIndexOnSegment(a, b, kStepTolerance) >= 0)
        return nullptr;
    const PointList points{a, b};
    return &AddStepLine(points, angle, width);
}

void QoFSlab::DeriveRegionSteps(int regionNumber)
{
    if (!regions.IsValidIndex(regionNumber))
        return;
    XREGION& region = regions[regionNumber];
    const bool templated = region.stepTemplate.angle != StepForm::None;
    const StepForm angle = templated ? region.stepTemplate.angle : StepForm::Vertical;
    const int width = templated ? region.stepTemplate.width : region.thickness;
    for (const UcCurve& segment : CollectRegionBoundary(regionNumber, kStepTolerance))
        AddStepLineForSegment(Flat(segment.start), Flat(segment.end), angle, width);
    regions[regionNumber].stepTemplate = MatStep();
}

void QoFSlab::RebuildStepChains()
{
    const UcCurveArray segments = CollectAllBoundaries(kStepTolerance);
    // Room for a chain of each segment, so that the large records are not moved again as the chains come.
    std::vector<MatStep> room;
    room.reserve(static_cast<std::size_t>(segments.GetCount()));
    stepChains = MatStepArray(std::move(room));
    const StepLineIndex lines(steps);
    // The chains of each pair of regions, in list order.
    std::map<std::pair<int, int>, std::vector<int>> byPair;
    for (const UcCurve& segment : segments) {
        const UcPoint a = Flat(segment.start);
        const UcPoint b = Flat(segment.end);
        const int line = lines.Find(a, b, kStepTolerance);
        if (line < 0)
            continue;
        const int regionA = RegionNumber(segment.start.z);
        const int regionB = RegionNumber(segment.end.z);
        std::vector<int>& chains = byPair[PairKey(regionA, regionB)];
        const bool extended = std::ranges::any_of(
            chains, [&](int chain) { return stepChains[chain].ExtendBySegment(a, b, kStepTolerance); });
        if (extended)
            continue;
        const MatStep& source = steps[line];
        MatStep& chain = stepChains.AppendSegment(a, b, source.angle, source.width);
        chain.CopyStepSettings(source);
        chain.top = source.top;
        chain.bottom = source.bottom;
        chain.region1 = regionA;
        chain.region2 = regionB;
        chains.push_back(stepChains.GetCount() - 1);
    }
    JoinChainsOfEachPair();
}

void QoFSlab::JoinChainsOfEachPair()
{
    // Chains of one pair that meet end to end become one; twice, as the joins of the first pass open more.
    std::map<std::pair<int, int>, std::vector<int>> byPair;
    for (int i = 0; i < stepChains.GetCount(); ++i)
        byPair[PairKey(stepChains[i].region1, stepChains[i].region2)].push_back(i);
    std::vector<bool> removed(static_cast<std::size_t>(stepChains.GetCount()), false);
    for (int pass = 0; pass < 2; ++pass) {
        for (int walked = stepChains.GetCount() - 1; walked >= 0; --walked) {
            if (removed[static_cast<std::size_t>(walked)])
                continue;
            const MatStep& chain = stepChains[walked];
            for (int other : byPair[PairKey(chain.region1, chain.region2)]) {
                if (other == walked || removed[static_cast<std::size_t>(other)])
                    continue;
                if (stepChains[other].JoinPolyline(chain.points, kStepTolerance)) {
                    removed[static_cast<std::size_t>(walked)] = true;
                    break;
                }
            }
        }
    }
    // In place: the chains kept move down over those joined, in order.
    const MatStep* first = stepChains.data();
    stepChains.RemoveIf(
        [&](const MatStep& chain) { return removed[static_cast<std::size_t>(&chain - first)]; });
}

MatStep* QoFSlab::FindStepChain(const MatStep& stepLine)
{
    if (stepLine.points.GetCount() < 2)
        return nullptr;
    return stepChains.FindBySegment(stepLine.points[0], stepLine.points[1], kStepTolerance);
}

void QoFSlab::ApplyStepSettings(const MatStep& chain)
{
    for (MatStep& line : steps) {
        if (line.points.GetCount() < 2 || !chain.HasSegment(line.points[0], line.points[1], kStepTolerance))
            continue;
        line.CopyStepSettings(chain);
        line.top = chain.top;
        line.bottom = chain.bottom;
        // A step line names no regions: its chain does.
        line.region1 = line.region2 = MatStep::kNoRegion;
    }
}

} // namespace kestrane
