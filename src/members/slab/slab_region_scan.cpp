#include "members/slab/slab_region_list.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/slab/slab_enclosed_areas.h"
#include "members/slab/slab_type_lookup.h"
#include "model/member_link.h"
#include "records/ent_forms.h"

namespace kestrane {
namespace {

constexpr double kInsideTolerance = 0.1;
/// A girder face is taken this far back from its end when it is carried to the column's centre line.
constexpr double kEndStepBack = 100;
/// The step by which the arcs of a face are divided for the area builder, its vertices kept.
constexpr double kArcStep = -100;
constexpr double kCollinearTolerance = 10;
constexpr double kCollinearAngle = 1 * kDegree;
/// How near a text's insertion point must lie to an area for it to name that area.
constexpr double kMarkTolerance = 10;

constexpr char16_t kNothingSelectedNotice[] =
    u"선택한 객체가 없습니다. 슬라브를 둘러싼 보와 기둥, 슬라브 부호 문자를 도면에서 선택하십시오.";

/// A set of polygons with a box index, for the tests of many points against them.
struct IndexedPolygons {
    explicit IndexedPolygons(const UcPolySet& set) : polygons(set)
    {
        std::vector<Extents> boxes;
        for (const PointList& polygon : set)
            boxes.push_back(GetExtents(polygon));
        index = BoxIndex(boxes);
    }

    /// The first polygon that holds the point or has it on its outline.
    std::optional<int> FindContaining(const UcPoint& p, double tolerance) const
    {
        for (const int i : index.FindAt(p, tolerance)) {
            if (TestPointInPolygon(p, polygons[i], tolerance) != PointLocation::Outside)
                return i;
        }
        return std::nullopt;
    }

    const UcPolySet& polygons;
    BoxIndex index;
};

struct ScannedSupports {
    std::vector<UcDblLine> girders;
    UcPolySet girderOutlines;
    UcPolySet columnOutlines;
    /// The slab marks, each with its insertion point.
    std::vector<std::pair<QString, UcPoint>> marks;
};

BulgeSpan BulgesOf(const UcEnt& entity)
{
    return entity.numbers.GetCount() == entity.points.GetCount() ? BulgeSpan(entity.numbers) : BulgeSpan();
}

/// From the last selected to the first, as the user's selection is answered.
ScannedSupports ReadSelection(const UcEntList& selected)
{
    ScannedSupports scanned;
    for (int i = selected.GetCount() - 1; i >= 0; --i) {
        const UcEnt& entity = selected[i];
        if (entity.kind == EntKind::Text) {
            // The text, without the style that a record made here carries after it.
            const QString mark = entity.text.section(kEntTextSeparator, 0, 0).trimmed();
            if (!entity.points.IsEmpty() && FindSlabTypeOnFloor(mark))
                scanned.marks.emplace_back(mark, entity.points.GetFirst());
            continue;
        }
        const MemberKind kind = ReadMemberXData(entity);
        if (kind == MemberKind::Girder) {
            UcDblLine faces;
            if (!faces.SetFromOutline(entity.points, BulgesOf(entity)))
                continue;
            scanned.girderOutlines.AddPolyline(faces.GetDividedOutline());
            scanned.girders.push_back(faces);
        } else if (kind == MemberKind::Column) {
            scanned.columnOutlines.AddPolyline(DividePolyline(entity.points, BulgesOf(entity), kArcStep));
        }
    }
    return scanned;
}

/// The face's end moves onto the centre line of the column across it, where the two meet.
void SnapFaceEnd(UcCurve& face, CurveEnd which, const Extents& column)
{
    const double reach = GetDistance(column.min, column.max);
    const UcPoint centre = column.Center();
    const double angle = face.GetEndAngle(which);
    const UcVector along(std::cos(angle), std::sin(angle), 0);
    const UcVector across(-along.y, along.x, 0);
    const UcPoint end = face.GetEnd(which);
    const UcPoint back = end - along * kEndStepBack;
    const UcPoint farBack = back - along * reach;
    const UcPoint lineStart = centre - across * reach;
    const UcPoint lineEnd = centre + across * reach;
    if (!DoSegmentsIntersect(back, farBack, lineStart, lineEnd, kInsideTolerance))
        return;
    if (const std::optional<UcPoint> meet =
            GetLineIntersection(back, farBack, lineStart, lineEnd, LineExtent::Infinite, kInsideTolerance))
        (which == CurveEnd::Start ? face.start : face.end) = *meet;
}

/// Carries both ends of the girder into the columns that hold their middles.
void SnapIntoColumns(UcDblLine& girder, const IndexedPolygons& columns)
{
    for (const CurveEnd which : {CurveEnd::Start, CurveEnd::End}) {
        const UcPoint middle = GetMidPoint(girder.first.GetEnd(which), girder.second.GetEnd(which));
        const std::optional<int> column = columns.FindContaining(middle, kInsideTolerance);
        if (!column)
            continue;
        const Extents box = GetExtents(columns.polygons[*column]);
        SnapFaceEnd(girder.first, which, box);
        SnapFaceEnd(girder.second, which, box);
    }
}

/// The closed areas between the girders' faces that do not lie in a girder.
void BuildAreas(const ScannedSupports& scanned, UcPolySet& areas, double tolerance)
{
    std::vector<PointList> faces;
    for (const UcDblLine& girder : scanned.girders) {
        for (const UcCurve* face : {&girder.first, &girder.second})
            faces.push_back(face->ToOffsetPoints(kArcStep));
    }
    const IndexedPolygons girders(scanned.girderOutlines);
    for (PointList& area : TraceEnclosedAreas(faces, tolerance)) {
        const std::optional<UcPoint> centre = GetPolygonCentroid(area);
        if (!centre || girders.FindContaining(*centre, kInsideTolerance))
            continue;
        RemoveCollinearPoints(area, kCollinearTolerance, kCollinearAngle);
        areas.AddPolyline(area);
    }
}

} // namespace

bool CSlabRegionPtrArray::AutoScan(UcCadLink& link, UcPolySet& areas, double tolerance)
{
    if (!link.CheckLink())
        return false;
    const UserSelection selection =
        SelectEnts(link, {}, {EntKind::Text, EntKind::Hatch}, {.application = kXDataApplication.toString()});
    if (!selection) {
        // Giving up the selection is told nothing; an empty one is.
        if (!link.WasCancelled())
            MessageBox(link, QString::fromUtf16(kNothingSelectedNotice));
        return false;
    }
    if (ScanRecords(selection.ents, areas, tolerance))
        return true;
    MessageBox(link, GetMessageText(Message::CannotDefineClosedRegion));
    return false;
}

bool CSlabRegionPtrArray::ScanRecords(const UcEntList& records, UcPolySet& areas, double tolerance)
{
    ScannedSupports scanned = ReadSelection(records);
    {
        const IndexedPolygons columns(scanned.columnOutlines);
        for (UcDblLine& girder : scanned.girders)
            SnapIntoColumns(girder, columns);
    }
    scanned.columnOutlines.Clear();
    areas.Clear();
    BuildAreas(scanned, areas, tolerance);
    if (areas.IsEmpty())
        return false;
    AddMarkedAreas(scanned.marks, areas);
    return true;
}

void CSlabRegionPtrArray::AddMarkedAreas(std::span<const std::pair<QString, UcPoint>> marks,
                                         const UcPolySet& areas)
{
    // As `AddRegionAtPoint` for each mark, with the regions and areas found through box indexes: a mark
    // in a listed region, or in an area that an earlier mark took, adds nothing.
    std::vector<Extents> boxes;
    for (const CSlabRegion* region : *this)
        boxes.push_back(kestrane::GetExtents(region->GetOutlinePoints()));
    const BoxIndex listed(boxes);
    const IndexedPolygons candidates(areas);
    std::vector<bool> taken(static_cast<std::size_t>(areas.GetCount()), false);
    const int before = GetCount();
    for (const auto& [mark, point] : marks) {
        const bool inListed = std::ranges::any_of(listed.FindAt(point, kMarkTolerance), [&](int i) {
            return i < before && (*this)[i]->ContainsPoint(point, kMarkTolerance);
        });
        if (inListed)
            continue;
        const std::optional<int> area = candidates.FindContaining(point, kMarkTolerance);
        if (!area || taken[static_cast<std::size_t>(*area)] ||
            !IsClosedPolyline(areas[*area], kInsideTolerance))
            continue;
        if (AddRegion(areas[*area], mark, angleTol))
            taken[static_cast<std::size_t>(*area)] = true;
    }
}

} // namespace kestrane
