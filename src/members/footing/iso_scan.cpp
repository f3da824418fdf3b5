#include "members/footing/iso_scan.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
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

constexpr char16_t kNothingSelectedNotice[] =
    u"선택한 객체가 없습니다. 인식할 독립기초의 선과 부재명 문자를 도면에서 선택하십시오.";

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

/// A closed region traced once through the outline lines, with the lines that it uses. Its corners and
/// lines lie in the scan's lists, one region's after another's.
struct Region {
    int firstCorner = 0;
    int cornerCount = 0;
    int firstLine = 0;
    int lineCount = 0;
    UcPoint inner;
    /// The corners on one circle and every side within the sizes.
    bool shapeOk = false;
};

bool HasSidesWithin(PointSpan points, const MemberScanOptions& options)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double side = PlaneDistance(points[i - 1], points[i]);
        if (side < options.minSize || side > options.maxSize)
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
        lines_.GetIndex().FindOverlapping(GetExtents(textPoints), options_.searchRange, near_);
        for (const int line : near_) {
            if (!IsNearText(lines_[line].GetBox(), options_.searchRange, textPoints))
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
                if (work.SetFromPolygon(CornersOf(region)))
                    taken = &region;
                else if (refused == ScanRefusal::NothingNear)
                    refused = ScanRefusal::ShapeOrSize;
            }
        }
        if (!taken)
            return refused == ScanRefusal::NothingNear && IsNearTakenRegion(textPoints)
                       ? ScanRefusal::TakenByAnother
                       : refused;
        for (const int line : LinesOf(*taken))
            lines_.Remove(line);
        Take(static_cast<int>(taken - regions_.data()));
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
        UcBoundaryTracer::UsedPaths used;
        // Room for a region of every line and two corners a line, which takes memory only where they come.
        regions_.reserve(count);
        corners_.reserve(2 * count);
        regionLines_.reserve(count);
        // Each region is grown once, from the first of its lines.
        for (int i = 0; i < static_cast<int>(count); ++i) {
            if (covered[static_cast<std::size_t>(i)])
                continue;
            used.clear();
            const PointList traced = tracer.Trace(i, used);
            if (!IsClosedPolyline(traced, tolerance))
                continue;
            const PointList polygon = CloseTracedLoop(traced, tolerance);
            Region region{.firstCorner = static_cast<int>(corners_.size()),
                          .cornerCount = polygon.GetCount(),
                          .firstLine = static_cast<int>(regionLines_.size()),
                          .lineCount = static_cast<int>(used.size())};
            corners_.insert(corners_.end(), polygon.begin(), polygon.end());
            regionLines_.insert(regionLines_.end(), used.begin(), used.end());
            region.inner = XBoundPoly(polygon).GetInnerPoint(false);
            region.shapeOk =
                IsRegularOutline(region.inner, polygon, &options_) != 0 && HasSidesWithin(polygon, options_);
            for (const int line : used)
                covered[static_cast<std::size_t>(line)] = true;
            regions_.push_back(region);
        }
        FileRegionsByLine();
    }

    /// The regions of each line in the order they were traced, one line's after another's in one list.
    void FileRegionsByLine()
    {
        regionStarts_.assign(static_cast<std::size_t>(lines_.GetCount()) + 1, 0);
        for (const int line : regionLines_)
            ++regionStarts_[static_cast<std::size_t>(line) + 1];
        for (std::size_t i = 1; i < regionStarts_.size(); ++i)
            regionStarts_[i] += regionStarts_[i - 1];
        regionsByLine_.resize(regionStarts_.back());
        std::vector<int> filled(regionStarts_.begin(), regionStarts_.end() - 1);
        for (int index = 0; index < static_cast<int>(regions_.size()); ++index) {
            for (const int line : LinesOf(regions_[static_cast<std::size_t>(index)]))
                regionsByLine_[static_cast<std::size_t>(filled[static_cast<std::size_t>(line)]++)] = index;
        }
    }

    PointSpan CornersOf(const Region& region) const
    {
        return PointSpan(corners_).subspan(static_cast<std::size_t>(region.firstCorner),
                                           static_cast<std::size_t>(region.cornerCount));
    }

    std::span<const int> LinesOf(const Region& region) const
    {
        return std::span(regionLines_)
            .subspan(static_cast<std::size_t>(region.firstLine), static_cast<std::size_t>(region.lineCount));
    }

    std::span<const int> GetRegionsOfLine(int line) const
    {
        const auto at = static_cast<std::size_t>(line);
        return std::span(regionsByLine_)
            .subspan(static_cast<std::size_t>(regionStarts_[at]),
                     static_cast<std::size_t>(regionStarts_[at + 1] - regionStarts_[at]));
    }

    void Take(int region)
    {
        taken_.push_back(region);
        if (takenIndexed_)
            IndexTaken(region);
    }

    void IndexTaken(int region)
    {
        takenIndex_.Set(region, GetExtents(CornersOf(regions_[static_cast<std::size_t>(region)])));
    }

    /// Whether a region that a mark took lies near the text, its lines gone from the scan. The taken regions
    /// are filed by their boxes when a mark first asks: a scan whose marks all find their outlines files
    /// none.
    bool IsNearTakenRegion(PointSpan textPoints)
    {
        if (!takenIndexed_) {
            for (const int region : taken_)
                IndexTaken(region);
            takenIndexed_ = true;
        }
        const Extents textBox = GetExtents(textPoints);
        return std::ranges::any_of(
            takenIndex_.FindOverlapping(textBox, options_.searchRange), [&](int index) {
                return IsNearText(GetExtents(CornersOf(regions_[static_cast<std::size_t>(index)])),
                                  options_.searchRange, textPoints);
            });
    }

    bool IsLive(const Region& region) const
    {
        return std::ranges::none_of(LinesOf(region), [&](int line) { return lines_.IsRemoved(line); });
    }

    const MemberScanOptions& options_;
    OutlineEntityList lines_;
    std::vector<Region> regions_;
    std::vector<UcPoint> corners_;
    std::vector<int> regionLines_;
    std::vector<int> regionStarts_;
    std::vector<int> regionsByLine_;
    /// The regions taken, in turn, and by their boxes once a mark has asked.
    std::vector<int> taken_;
    DynamicBoxIndex takenIndex_;
    bool takenIndexed_ = false;
    /// The lines near the mark at hand.
    std::vector<int> near_;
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
    if (picked.ents.IsEmpty()) {
        // Giving up the selection is told nothing; an empty one is.
        if (!link.WasCancelled())
            MessageBox(link, QString::fromUtf16(kNothingSelectedNotice));
        return 0;
    }
    return ScanIsoEntities(std::move(picked.ents), options, templateFooting, out, refuse);
}

int ScanIsoEntities(UcEntList selected, const MemberScanOptions& options, const QoISO& templateFooting,
                    QoISOList& out, const IsoFootingFilter& refuse)
{
    // The lists grow as the records go, each once taken from the last, so that they reuse the records'
    // memory: room for the whole selection up front would be memory the scan has not touched before.
    std::vector<Mark> marks;
    OutlineEntityList lines;
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        UcEnt& ent = selected[i];
        if (IsTextKind(ent.kind)) {
            if (ent.points.size() >= kMinMarkPoints && options.MatchName(ent.text))
                marks.push_back({ent.text.trimmed(), std::move(ent.points), ent.handle});
        } else if (ent.color == options.markColor) {
            lines.AddOutlineEntity(ent);
        }
        selected.RemoveAt(i);
    }
    IsoScan scan(options, std::move(lines));
    FootprintCells made;
    made.Reserve(static_cast<int>(out.size() + marks.size()));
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
