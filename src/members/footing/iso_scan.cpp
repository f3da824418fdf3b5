#include "members/footing/iso_scan.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "geometry/bound_poly.h"
#include "geometry/boundary_tracer.h"
#include "geometry/dynamic_box_index.h"
#include "geometry/plane.h"
#include "geometry/traced_loop.h"
#include "members/column/outline_entities.h"
#include "members/column/outline_shape.h"
#include "members/footing/footing_types.h"
#include "members/footing/footprint_cells.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/footing_type.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace kestrane {

namespace {

/// A mark is a text box: more points than a bare insertion point.
constexpr std::size_t kMinMarkPoints = 3;
double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

/// A footing mark: its text, the corners of its box and its entity.
struct Mark {
    QString text;
    PointList points;
    UcEntId handle;
};

/// A closed region traced once through the outline lines, with the lines that it uses.
struct Region {
    PointList polygon;
    std::vector<int> lines;
    UcPoint inner;
    /// The corners on one circle and every side within the sizes.
    bool shapeOk = false;
};

bool HasSidesWithin(PointSpan points, const MemberScanOptions& options)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double side = PlaneDistance(points[i - 1], points[i]);
        if (side < options.minimum || side > options.maximum)
            return false;
    }
    return true;
}

class IsoScan {
public:
    IsoScan(const MemberScanOptions& options, OutlineEntityList lines)
        : options_(options), lines_(std::move(lines))
    {
        TraceRegions();
    }

    /// Gives the working footing the nearest acceptable region round the mark; only the lines of a region
    /// taken here leave the scan. Nothing when it has its outline, else why no region would do.
    std::optional<ScanRefusal> FindOutlineForText(QoISO& work, PointSpan textPoints)
    {
        const UcPoint centre = GetOutlineCentre(textPoints);
        const Region* taken = nullptr;
        ScanRefusal refused = ScanRefusal::NothingNear;
        for (const int line : lines_.FindNear(GetExtents(textPoints), options_.range)) {
            if (!IsNearText(lines_[line].GetBox(), options_.range, textPoints))
                continue;
            for (const int index : GetRegionsOfLine(line)) {
                const Region& region = regions_[static_cast<std::size_t>(index)];
                if (!IsLive(region)) {
                    refused = ScanRefusal::TakenByAnother;
                    continue;
                }
                if (!region.shapeOk) {
                    if (refused == ScanRefusal::NothingNear)
                        refused = ScanRefusal::ShapeOrSize;
                    continue;
                }
                if (taken && PlaneDistance(region.inner, centre) >= PlaneDistance(work.GetMidPoint(), centre))
                    continue;
                if (work.SetFromPolygon(region.polygon))
                    taken = &region;
                else if (refused == ScanRefusal::NothingNear)
                    refused = ScanRefusal::ShapeOrSize;
            }
        }
        if (!taken)
            return refused == ScanRefusal::NothingNear && IsNearTakenRegion(textPoints) ? ScanRefusal::TakenByAnother
                                                                                        : refused;
        for (const int line : taken->lines)
            lines_.Remove(line);
        takenRegions_.Set(static_cast<int>(taken - regions_.data()), GetExtents(taken->polygon));
        return std::nullopt;
    }

    int GetRegionCount() const { return static_cast<int>(regions_.size()); }

    /// The regions that no mark took.
    int CountLiveRegions() const
    {
        return static_cast<int>(std::ranges::count_if(regions_, [&](const Region& r) { return IsLive(r); }));
    }

private:
    void TraceRegions()
    {
        const double tolerance = std::round(options_.pointTolerance / 10.0 * 100) / 100;
        const auto count = static_cast<std::size_t>(lines_.GetCount());
        std::vector<PointSpan> paths;
        paths.reserve(count);
        for (int i = 0; i < lines_.GetCount(); ++i)
            paths.emplace_back(lines_[i].points);
        UcBoundaryTracer tracer(tolerance, paths, lines_.GetIndex());
        std::vector<bool> covered(count, false);
        // Room for a region of every line, which takes memory only where regions come.
        regions_.reserve(count);
        // Each region is grown once, from the first of its lines.
        for (int i = 0; i < static_cast<int>(count); ++i) {
            if (covered[static_cast<std::size_t>(i)])
                continue;
            UcBoundaryTracer::UsedPaths used;
            const PointList traced = tracer.Trace(i, used);
            if (!IsClosedPolyline(traced, tolerance))
                continue;
            Region region;
            region.polygon = CloseTracedLoop(traced, tolerance);
            region.lines.assign(used.begin(), used.end());
            region.inner = XBoundPoly(region.polygon).GetInnerPoint(false);
            region.shapeOk = IsRegularOutline(region.inner, region.polygon, &options_) != 0 &&
                             HasSidesWithin(region.polygon, options_);
            for (const int line : region.lines)
                covered[static_cast<std::size_t>(line)] = true;
            regions_.push_back(std::move(region));
        }
        FileRegionsByLine();
    }

    /// The regions of each line in the order they were traced, one line's after another's in one list.
    void FileRegionsByLine()
    {
        regionStarts_.assign(static_cast<std::size_t>(lines_.GetCount()) + 1, 0);
        for (const Region& region : regions_) {
            for (const int line : region.lines)
                ++regionStarts_[static_cast<std::size_t>(line) + 1];
        }
        for (std::size_t i = 1; i < regionStarts_.size(); ++i)
            regionStarts_[i] += regionStarts_[i - 1];
        regionsByLine_.resize(regionStarts_.back());
        std::vector<int> filled(regionStarts_.begin(), regionStarts_.end() - 1);
        for (int index = 0; index < static_cast<int>(regions_.size()); ++index) {
            for (const int line : regions_[static_cast<std::size_t>(index)].lines)
                regionsByLine_[static_cast<std::size_t>(filled[static_cast<std::size_t>(line)]++)] = index;
        }
    }

    std::span<const int> GetRegionsOfLine(int line) const
    {
        const auto at = static_cast<std::size_t>(line);
        return std::span(regionsByLine_)
            .subspan(static_cast<std::size_t>(regionStarts_[at]),
                     static_cast<std::size_t>(regionStarts_[at + 1] - regionStarts_[at]));
    }

    /// Whether a region that a mark took lies near the text, its lines gone from the scan.
    bool IsNearTakenRegion(PointSpan textPoints) const
    {
        const Extents textBox = GetExtents(textPoints);
        return std::ranges::any_of(takenRegions_.FindOverlapping(textBox, options_.range), [&](int index) {
            return IsNearText(GetExtents(regions_[static_cast<std::size_t>(index)].polygon), options_.range,
                              textPoints);
        });
    }

    bool IsLive(const Region& region) const
    {
        return std::ranges::none_of(region.lines, [&](int line) { return lines_.IsRemoved(line); });
    }

    const MemberScanOptions& options_;
    OutlineEntityList lines_;
    std::vector<Region> regions_;
    std::vector<int> regionStarts_;
    std::vector<int> regionsByLine_;
    /// The regions taken, by their boxes.
    DynamicBoxIndex takenRegions_;
};

} // namespace

MemberScanOptions IsoScanOptions()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.footingScan : MemberScanOptions::ForFootings();
}

bool IsNearText(const Extents& box, double range, PointSpan textPoints)
{
    return std::ranges::any_of(textPoints, [&](const UcPoint& p) {
        return p.x > box.min.x - range && p.x < box.max.x + range && p.y > box.min.y - range &&
               p.y < box.max.y + range;
    });
}

int ScanIsoFootings(UcCadLink& link, const MemberScanOptions& options, const QoISO& templateFooting,
                    QoISOList& out, const IsoFootingFilter& refuse)
{
    UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectObjects),
                                      {EntKind::Text, EntKind::Line, EntKind::LwPolyline, EntKind::Polyline});
    if (picked.ents.IsEmpty())
        return 0;
    return ScanIsoEntities(std::move(picked.ents), options, templateFooting, out, refuse);
}

int ScanIsoEntities(UcEntList selected, const MemberScanOptions& options, const QoISO& templateFooting,
                    QoISOList& out, const IsoFootingFilter& refuse)
{
    std::vector<Mark> marks;
    marks.reserve(static_cast<std::size_t>(selected.GetCount()));
    OutlineEntityList lines;
    lines.Reserve(selected.GetCount());
    // Each record goes once taken, from the last, so that the scan's own lists reuse its memory.
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        UcEnt& ent = selected[i];
        if (IsTextKind(ent.kind)) {
            if (ent.points.size() >= kMinMarkPoints && options.MatchName(ent.text))
                marks.push_back({ent.text.trimmed(), std::move(ent.points), ent.handle});
        } else if (ent.color == options.color) {
            lines.AddOutlineEntity(ent);
        }
        selected.RemoveAt(i);
    }
    IsoScan scan(options, std::move(lines));
    FootprintCells made;
    for (const std::unique_ptr<QoISO>& footing : out)
        made.Add(*footing);

    MemberScanReport report{.kind = MemberKind::IsolatedFooting,
                            .marks = static_cast<int>(marks.size()),
                            .outlines = scan.GetRegionCount()};
    const auto leaveUnused = [&report](const Mark& mark, ScanRefusal why) {
        report.unusedMarks.push_back(
            {.text = mark.text, .at = GetOutlineCentre(mark.points), .handle = mark.handle, .why = why});
    };
    int refusedOutlines = 0;
    QoISO work;
    work.CopyAttributesFrom(templateFooting);
    for (const Mark& mark : marks) {
        work.SetName(mark.text);
        // Each mark starts from the template's height, so that a mark of no type takes no other's thickness.
        work.SetTopLevel(templateFooting.GetTopLevel());
        work.SetBottomLevel(templateFooting.GetBottomLevel());
        if (const MbFootType* type = work.FindType(); type && templateFooting.GetHeight() == 0)
            work.SetHeight(type->depth);
        if (const std::optional<ScanRefusal> why = scan.FindOutlineForText(work, mark.points)) {
            leaveUnused(mark, *why);
            continue;
        }
        std::optional<ScanRefusal> why;
        if (made.HasFootprint(work.faces))
            why = ScanRefusal::Repeated;
        else if (!work.CheckMemberDB(MemberCheckMode::Plain).passed)
            why = ScanRefusal::MemberCheck;
        else if (refuse)
            why = refuse(work);
        if (why) {
            leaveUnused(mark, *why);
            ++refusedOutlines;
            continue;
        }
        auto footing = std::make_unique<QoISO>(work);
        footing->NewId();
        footing->OrientToType();
        made.Add(*footing);
        out.push_back(std::move(footing));
        ++report.made;
    }
    report.unusedOutlines = scan.CountLiveRegions() + refusedOutlines;
    PublishMemberScanReport(std::move(report));
    std::ranges::stable_sort(out, {}, [](const std::unique_ptr<QoISO>& f) { return f->GetName(); });
    return static_cast<int>(out.size());
}

} // namespace kestrane
