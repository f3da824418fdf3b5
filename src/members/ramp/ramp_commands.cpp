#include "members/ramp/ramp_commands.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/face_input.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/window_requests.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "members/girder/girder_polygon_search.h"
#include "members/ramp/ramp_slab_type.h"
#include "members/ramp/rb_ramp.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "model/scheduled_mark.h"
#include "settings/settings_changed.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// The sides are previewed divided this finely, every vertex kept.
constexpr double kPreviewSpacing = -200;
/// A picked start line lies on an end line of the faces within this.
constexpr double kOnEndLineTolerance = 0.1;
/// How far along face 2 its side is tested.
constexpr double kSideProbe = 100;
/// `InputBoundary` leaves this in `AppLastResult` for a side drawn point by point.
constexpr int kDrawnByPoints = 1;

PointList PreviewPoints(const PointList& side)
{
    PointList points = side;
    const BulgeList bulges = SplitBulgesFromZ(points);
    return DividePolyline(points, bulges, kPreviewSpacing);
}

/// A side taken from one entity comes back closed on its first point.
PointList OpenSide(PointList side)
{
    while (side.GetCount() > 2 && IsSamePoint(side.GetLast(), side.GetFirst()))
        side.RemoveAt(side.GetCount() - 1);
    return side;
}

std::optional<PointList> AskSecondSide(UcCadLink& link, bool drawn)
{
    const QString prompt = GetMessageText(Message::PickOppositeSlope);
    if (drawn) {
        const std::optional<PolylineReply> reply = InputPolyline(link, {.prompt = prompt});
        return reply ? std::optional(OpenSide(reply->points)) : std::nullopt;
    }
    const std::optional<BoundaryReply> reply = InputBoundary(link, {.prompt = prompt});
    return reply ? std::optional(OpenSide(reply->points)) : std::nullopt;
}

/// Turns the second side to run the way the first does.
void OrientLikeFirst(PointSpan first, PointList& second)
{
    const bool crossed = DoSegmentsIntersect(first.front(), second.GetFirst(), first.back(), second.GetLast(),
                                             kOnEndLineTolerance);
    if (crossed ||
        GetDistance(second.GetLast(), first.front()) < GetDistance(second.GetFirst(), first.front()))
        ReverseBulgePolyline(second);
}

UcCurve FaceOf(const PointList& side)
{
    PointList points = side;
    const BulgeList bulges = SplitBulgesFromZ(points);
    return UcCurve::Polyline(points, bulges);
}

/// The picked line starts on the end line and runs along it: a side, which shares a corner with each end
/// line, is neither.
bool LiesOnEndLine(const LineSegment& picked, const UcPoint& a, const UcPoint& b)
{
    return IsPointOnSegment(picked.start, a, b, kOnEndLineTolerance) &&
           GetDistanceToLine(picked.end, a, b) <= kOnEndLineTolerance;
}

/// Asks until the user picks a line on one end of the faces, and makes that end the start; false when
/// the user gives none.
bool AskStartFace(UcCadLink& link, UcDblLine& faces)
{
    for (;;) {
        const FaceReply face = PickFaceSegment(link, GetMessageText(Message::SelectRampStartFace));
        // Escape, or a pick that found nothing, ends the command; a keyword asks again.
        if (!face)
            return false;
        if (!face.HasSegment())
            continue;
        if (LiesOnEndLine(face.segment, faces.first.start, faces.second.start))
            return true;
        if (LiesOnEndLine(face.segment, faces.first.end, faces.second.end)) {
            faces.first.Reverse();
            faces.second.Reverse();
            return true;
        }
    }
}

/// Asks until the mark has a ramp type on the floor; nothing on Escape.
std::optional<QString> AskMark(UcCadLink& link, int floor)
{
    const BuildingObject* building = GetCurrentBuilding();
    const QString mark = building
                             ? building->settings.GetTypeMarkList(MemberKind::Ramp, floor).section(u',', 0, 0)
                             : QString();
    return AskScheduledMark(link, mark, {.floor = floor, .isScheduled = [floor](const QString& typed) {
                                             return FindRampSlabType(typed, floor) != nullptr;
                                         }});
}

} // namespace

std::unique_ptr<QoRamp> CreateRampFromDrawing(UcCadLink& link, int floor)
{
    // Without a drawing ready the picks would end at once and say nothing.
    if (!link.CheckLink(true))
        return nullptr;
    OutlinePreview preview(link);
    const std::optional<BoundaryReply> first =
        InputBoundary(link, {.prompt = GetMessageText(Message::PickFirstSlope)});
    if (!first || first->points.GetCount() < 2)
        return nullptr;
    const bool drawn = AppLastResult == kDrawnByPoints;
    const PointList side = OpenSide(first->points);
    preview.DrawPreview(PreviewPoints(side));
    std::optional<PointList> second = AskSecondSide(link, drawn);
    if (!second || second->GetCount() < 2)
        return nullptr;
    OrientLikeFirst(side, *second);

    UcDblLine faces;
    faces.SetFaces(FaceOf(side), FaceOf(*second));
    faces.Normalize();
    preview.ErasePreview();
    preview.DrawPreview(faces.GetDividedOutline(kPreviewSpacing));
    if (!AskStartFace(link, faces))
        return nullptr;
    // Face 1 on the left of the way up.
    const UcPoint probe = faces.second.GetPointAtLength(kSideProbe);
    if (GetPointSide(faces.second.start, faces.first.start, probe) == LineSide::Left)
        faces.SwapSides();

    auto ramp = std::make_unique<QoRamp>(true);
    ramp->faces = faces;
    if (!ramp->BuildStations()) {
        MessageBox(link, GetMessageText(Message::RampCreationFailed), MessageIcon::Error);
        return nullptr;
    }
    const std::optional<QString> mark = AskMark(link, floor);
    if (!mark)
        return nullptr;
    ramp->SetFck(0);
    ramp->SetFloor(floor);
    ramp->SetName(*mark);
    return ramp;
}

std::vector<std::unique_ptr<RbRamp>> MakeRampRebar(MemberSpan members)
{
    if (members.empty() || !dynamic_cast<const QoRamp*>(members.front()))
        return {};
    SetSettingsChangedFlag(0);
    // One index over the floor's girders serves every ramp of the command.
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(members.front()->GetFloor()) : nullptr;
    std::optional<GirderPolygonIndex> girders;
    if (floor)
        girders.emplace(floor->GetMembers());
    std::vector<std::unique_ptr<RbRamp>> made;
    for (QoObject* member : members) {
        auto* ramp = dynamic_cast<QoRamp*>(member);
        auto object = std::make_unique<RbRamp>();
        if (!ramp || !object->InitFromSlabType(*ramp))
            return {};
        object->SetMembers(ramp);
        const bool sameFloor = floor && ramp->GetFloor() == floor->GetNumber();
        object->Regenerate(sameFloor ? &*girders : nullptr);
        made.push_back(std::move(object));
    }
    return made;
}

} // namespace kestrane
