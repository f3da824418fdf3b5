#include "members/slab/slab_region_list.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/poly_area_builder.h"
#include "geometry/poly_set.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/slab/slab_type_lookup.h"
#include "model/member_link.h"

namespace kestrane {
namespace {

constexpr double kInsideTolerance = 0.1;
/// A girder face is taken this far back from its end when it is carried to the column's centre line.
constexpr double kEndStepBack = 100;
/// The step by which the arcs of a face are divided for the area builder, its vertices kept.
constexpr double kArcStep = -100;
/// The frame round all faces within which the areas are built; areas that reach it lie outside the slab.
constexpr double kFrameMargin = 1000;
constexpr double kCollinearTolerance = 10;
constexpr double kCollinearAngle = 1 * kDegree;
/// How near a text's insertion point must lie to an area for it to name that area.
constexpr double kMarkTolerance = 10;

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
            if (!entity.points.IsEmpty() && FindSlabTypeOnFloor(entity.text))
                scanned.marks.emplace_back(entity.text, entity.points.GetFirst());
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
void SnapIntoColumns(UcDblLine& girder, const UcPolySet& columns)
{
    for (const CurveEnd which : {CurveEnd::Start, CurveEnd::End}) {
        const UcPoint middle = GetMidPoint(girder.first.GetEnd(which), girder.second.GetEnd(which));
        const std::optional<int> column = columns.FindContaining(middle, kInsideTolerance);
        if (!column)
            continue;
        const Extents box = GetExtents(columns[*column]);
        SnapFaceEnd(girder.first, which, box);
        SnapFaceEnd(girder.second, which, box);
    }
}

bool TouchesFrame(const PointList& area, const Extents& frame)
{
    const Extents box = GetExtents(area);
    return box.min.x <= frame.min.x + kInsideTolerance || box.min.y <= frame.min.y + kInsideTolerance ||
           box.max.x >= frame.max.x - kInsideTolerance || box.max.y >= frame.max.y - kInsideTolerance;
}

/// The closed areas between the girders' faces that lie neither in a girder nor outside them all.
void BuildAreas(const ScannedSupports& scanned, UcPolySet& areas, double tolerance)
{
    std::vector<PointList> faces;
    Extents frame;
    for (const UcDblLine& girder : scanned.girders) {
        for (const UcCurve* face : {&girder.first, &girder.second}) {
            faces.push_back(face->ToOffsetPoints(kArcStep));
            UpdateExtents(frame, faces.back());
        }
    }
    if (faces.empty())
        return;
    frame.min = frame.min - UcVector(kFrameMargin, kFrameMargin, 0);
    frame.max = frame.max + UcVector(kFrameMargin, kFrameMargin, 0);
    UcPolyAreaBuilder builder;
    builder.SetOutline(MakeRectPolygon(frame.min, frame.max));
    for (const PointList& face : faces)
        builder.AddCutLine(face, tolerance);
    // The faces stop short of the frame, so every loop they close is traced, not only those from its edges.
    builder.TraceAllAreas(tolerance);
    for (const PointList& built : builder.GetAreas()) {
        const std::optional<UcPoint> centre = GetPolygonCentroid(built);
        if (!centre || TouchesFrame(built, frame) ||
            scanned.girderOutlines.FindContaining(*centre, kInsideTolerance))
            continue;
        PointList area = built;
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
    if (!selection)
        return false;
    ScannedSupports scanned = ReadSelection(selection.ents);
    for (UcDblLine& girder : scanned.girders)
        SnapIntoColumns(girder, scanned.columnOutlines);
    scanned.columnOutlines.Clear();
    areas.Clear();
    BuildAreas(scanned, areas, tolerance);
    if (areas.IsEmpty()) {
        MessageBox(link, GetMessageText(Message::CannotDefineClosedRegion));
        return false;
    }
    for (const auto& [mark, point] : scanned.marks)
        AddRegionAtPoint(point, mark, areas, kMarkTolerance);
    return true;
}

} // namespace kestrane
