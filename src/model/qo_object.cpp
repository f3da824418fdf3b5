/*
 * Carries what all structural members share: the header fields, their stored form, merging for
 * group edits, and plan tests built on the outline that each kind supplies. The plan tests work on
 * GetOutlinePoints, which turns arcs into chords, so they see a polygon and not the true curve.
 * Floor, strength and rebar lookups go through the installed project's current building or the
 * current settings, and not through a pointer in the member. Their answers therefore change with
 * what is current, and each has a fallback for when there is none.
 */
#include "model/qo_object.h"

#include "base/mixed_value.h"
#include "base/names.h"
#include "geometry/curve.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/segments.h"
#include "model/member_kinds.h"
#include "model/member_link.h"
#include "model/model_file.h"
#include "model/project_object.h"
#include "model/stored_object.h"
#include "records/ent.h"
#include "records/typed_reader.h"
#include "settings/settings_context.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Both the version written and the highest one that reading accepts.
constexpr int kHeaderVersion = 1;

} // namespace

QoObject::QoObject(bool newId)
{
    if (newId)
        NewId();
}

QoObject::~QoObject() = default;

MemberCheck QoObject::CheckMemberDB(MemberCheckMode) const
{
    return {true, {}};
}

bool QoObject::Build3D(UcPolyFace& mesh, int) const
{
    mesh = UcPolyFace();
    return false;
}

void QoObject::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    // Id, entity handle, colour and flags are not merged. The kind is merged, but ApplyEditBuffer
    // does not take it back.
    MergeMixed(buffer.floor_, floor_, first);
    MergeMixed(buffer.kind_, kind_, first);
    MergeMixed(buffer.topLevel_, topLevel_, first);
    MergeMixed(buffer.bottomLevel_, bottomLevel_, first);
    MergeMixed(buffer.fck_, fck_, first);
    // The empty string stands for differing names. Once cleared, the name stays empty through
    // later calls: a further non-empty name differs from it and clears it again.
    if (first)
        buffer.name_ = name_;
    else if (buffer.name_ != name_)
        buffer.name_.clear();
}

void QoObject::ApplyEditBuffer(const QoObject& buffer)
{
    TakeUnlessMixed(floor_, buffer.floor_);
    TakeUnlessMixed(topLevel_, buffer.topLevel_);
    TakeUnlessMixed(bottomLevel_, buffer.bottomLevel_);
    TakeUnlessMixed(fck_, buffer.fck_);
    // Because empty means differing, an edit buffer cannot erase a member's name; SetName can.
    if (!buffer.name_.isEmpty())
        name_ = buffer.name_;
}

void QoObject::SetKindColor(MemberKind kind, int color)
{
    kind_ = kind;
    color_ = color;
}

int QoObject::GetFloor(int steps) const
{
    if (steps == 0)
        return floor_;
    // Without a current building the steps are ignored and the member's own floor is the answer.
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->StepFloor(floor_, steps) : floor_;
}

void QoObject::SetFloor(int floor)
{
    if (floor != kCurrentFloor) {
        floor_ = floor;
        return;
    }
    // With no current building the floor keeps its old number, so the kCurrentFloor marker itself
    // is never stored here.
    if (const BuildingObject* building = GetCurrentBuilding())
        floor_ = building->GetCurrentFloorNo();
}

int QoObject::GetFck(int steps) const
{
    // A strength of the member's own holds whatever the steps; only the settings lookup below
    // depends on the floor they lead to.
    if (fck_ > 0)
        return fck_;
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->GetFck(GetFloor(steps), kind_) : RbObject::kFckWithoutMembers;
}

void QoObject::SetFlag(MemberFlag flag, bool on)
{
    // Other bits are left alone: with flags_ at 3, switching off ScheduleChecked (2) leaves 1.
    if (on)
        flags_ |= static_cast<int>(flag);
    else
        flags_ &= ~static_cast<int>(flag);
}

void QoObject::CopyAttributesFrom(const QoObject& other)
{
    // The entity handle stays as well as the id, so this member remains tied to its own drawn
    // entity.
    const MemberId id = id_;
    const UcEntId entity = entity_;
    kind_ = other.kind_;
    color_ = other.color_;
    floor_ = other.floor_;
    name_ = other.name_;
    topLevel_ = other.topLevel_;
    bottomLevel_ = other.bottomLevel_;
    fck_ = other.fck_;
    flags_ = other.flags_;
    id_ = id;
    entity_ = entity;
}

void QoObject::WriteHeader(UcTypedBuffer& out) const
{
    // The order is the file format: ReadHeader takes the same twelve items in the same order,
    // kHeaderItems counts them, and CreateAndRead relies on the place of the name. A change here
    // has to be made in all of them.
    out.Write(kHeaderVersion, kind_, id_.low, id_.high, floor_, color_, name_, topLevel_, bottomLevel_, fck_,
              flags_, entity_);
}

void QoObject::WriteWithHeader(UcTypedBuffer& out) const
{
    WriteHeader(out);
    WriteCountedBlock(out, [this](UcTypedBuffer& body) { Write(body); });
}

std::unique_ptr<QoObject> QoObject::CreateAndRead(TypedReader& in, QString* dropped)
{
    // Counted from the version at 0: kind 1, id 2 and 3, floor 4, colour 5, name 6.
    constexpr int kNameItem = 6;
    // The name is looked up ahead of the cursor, before anything is read, because a dropped member
    // leaves no object to ask for it.
    const QString name = in.GetBuffer().GetString(in.GetCursor() + kNameItem).value_or(QString());
    std::optional<MemberKind> droppedKind;
    // The member is created without a new id, since the header brings the stored one. The second
    // function accepts every member that reads; rebar objects use that place to refuse some.
    std::unique_ptr<QoObject> member = ReadStoredObject<QoObject>(
        in, kHeaderVersion, [](MemberKind kind) { return CreateMember(kind, false); },
        [](const QoObject&) { return true; }, droppedKind);
    if (droppedKind && dropped)
        *dropped = u"%1 %2"_s.arg(GetMemberKindName(*droppedKind), name);
    return member;
}

void QoObject::ReadHeader(TypedReader& in)
{
    const int version = in.ReadInt();
    if (version < 1 || version > kHeaderVersion)
        in.Fail();
    in.Read(kind_, id_.low, id_.high, floor_, color_, name_, topLevel_, bottomLevel_, fck_, flags_, entity_);
}

PointList QoObject::GetOutlinePoints(double arcStep) const
{
    const BulgePolyline outline = GetOutline();
    // A negative spacing keeps the vertices and divides only the arcs.
    PointList points = DividePolyline(outline.points, outline.bulges, -std::abs(arcStep));
    // The first point is repeated only where the end does not already meet it, so a rectangle that
    // comes back with four points leaves with five. One or two points enclose nothing and stay
    // open.
    if (points.GetCount() > 2 && !IsSamePoint(points.GetFirst(), points.GetLast()))
        points.push_back(points.GetFirst());
    return points;
}

Extents QoObject::GetExtents() const
{
    const BulgePolyline outline = GetOutline();
    // Straight sides reach no farther than their vertices; only arcs are divided to find their reach.
    if (!HasArcs(outline.bulges))
        return kestrane::GetExtents(outline.points);
    return kestrane::GetExtents(DividePolyline(outline.points, outline.bulges, -kDefaultArcStep));
}

bool QoObject::ContainsPoint(const UcPoint& p, double tolerance) const
{
    // Any answer but Outside counts, so a point on the edge is contained.
    return TestPointInPolygon(p, GetOutlinePoints(), tolerance) != PointLocation::Outside;
}

bool QoObject::OverlapsPolygon(PointSpan polygon, double tolerance) const
{
    const PointList outline = GetOutlinePoints();
    // Fewer than three points enclose no area, so nothing can overlap it.
    if (outline.GetCount() < 3 || polygon.size() < 3)
        return false;
    if (DoPolylinesIntersect(outline, polygon, tolerance))
        return true;
    // Without crossing edges one holds the other, or they lie apart.
    return TestPointInPolygon(outline.GetFirst(), polygon, tolerance) != PointLocation::Outside ||
           TestPointInPolygon(polygon.front(), outline, tolerance) != PointLocation::Outside;
}

bool QoObject::IsInsidePolygon(PointSpan polygon, double tolerance, double arcStep) const
{
    const PointList outline = GetOutlinePoints(arcStep);
    // An empty outline has no point that could lie outside, so it is ruled out explicitly and
    // answers false.
    return !outline.IsEmpty() && IsPointsInPolygon(polygon, outline, 0, tolerance);
}

bool QoObject::TouchesCurve(const UcCurve& curve, double tolerance, double arcStep) const
{
    const PointList outline = GetOutlinePoints(arcStep);
    const UcCurve closed = UcCurve::Polyline(outline);
    // A curve that lies wholly within the outline crosses no side; testing its start point catches
    // that case.
    return CurvesCross(curve, closed, tolerance) || ContainsPoint(curve.start, tolerance);
}

std::optional<UcPoint> QoObject::FollowEntity(const UcEnt& entity, const UcPoint& basePoint)
{
    // The outline is shifted by the base point to compare it with the entity in drawing
    // coordinates. With a first vertex at (0, 0), a base point of (1000, 0) and an entity that
    // starts at (1200, 0), the member moves by (200, 0).
    PointList outline = GetOutline().points;
    TranslatePointList(outline, basePoint);
    if (outline.IsEmpty() || entity.points.GetCount() != outline.GetCount())
        return std::nullopt;
    const UcPoint offset = entity.points.GetFirst() - outline.GetFirst();
    // No offset is reported for an entity that has not moved, so a caller can take a value as
    // proof that the member was translated.
    if (IsSamePoint(entity.points.GetFirst(), outline.GetFirst()))
        return std::nullopt;
    Translate(offset);
    return offset;
}

FloorObject* QoObject::GetFloorObject() const
{
    // The floor number is looked up in the current building, whichever building the member was
    // made in.
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->FindFloor(floor_) : nullptr;
}

const PointList* QoObject::GetPourAreaOutline(int index) const
{
    const FloorObject* floor = GetFloorObject();
    return floor ? floor->pourAreas.GetAreaOutline(index) : nullptr;
}

RbObject* QoObject::FindRbObject() const
{
    const FloorObject* floor = GetFloorObject();
    return floor ? floor->FindRbObject(this) : nullptr;
}

QString QoObject::GetXDataKey() const
{
    return GetMemberLinkKey(kind_);
}

void QoObject::AttachLinkTo(UcEnt& entity) const
{
    const BuildingObject* building = GetCurrentBuilding();
    // The record holds the building's id beside the member's, with 0 when no building is current.
    WriteMemberXData(entity, {kind_, id_, name_, floor_, building ? building->GetId(true) : 0});
}

} // namespace kestrane
