/*
 * Keeps a wall as two face curves, a type number and count-bar groups, and works out the rest on
 * request: width, extents, extension boxes and the schedule entry. The schedules come through the
 * current building, so those answers change with it and fall back to null or false without one.
 * End extensions have no fields of their own; they share the face points with the plan
 * coordinates, which is why the plan box and the extension boxes clear z. Write and Read must keep
 * the same item order.
 */
#include "members/wall/qo_wall.h"

#include "base/mixed_value.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/curve_items.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

/// A width within this of the schedule's thickness passes the check.
constexpr int kWidthTolerance = 10;
constexpr double kSameFaceTolerance = 0.1;
/// An extension shorter than this is none.
constexpr double kShortestExtension = 1;

bool HasDistinctFiniteEnds(const UcCurve& face)
{
    const auto finite = [](const UcPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    return finite(face.start) && finite(face.end) && !IsSamePoint(face.start, face.end);
}

// Null without a current building, so each caller tests the result before it looks up a mark.
const MemberSchedules* FindSchedules()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &GetSchedules(building->settings) : nullptr;
}

// `WallEnd::Both` lands on the end point, because the test is for `Start` alone.
UcPoint& EndPoint(UcCurve& face, WallEnd end)
{
    return end == WallEnd::Start ? face.start : face.end;
}

const UcPoint& EndPoint(const UcCurve& face, WallEnd end)
{
    return end == WallEnd::Start ? face.start : face.end;
}

} // namespace

QoWall::QoWall(bool newId) : MemberOf<QoWall>(newId)
{
    SetKindColor(MemberKind::Wall, kColor);
    SetFloor(kCurrentFloor);
}

void QoWall::Translate(const UcPoint& offset)
{
    // The extensions ride in the z of the face ends, which a move in plan leaves alone.
    faces.Move({offset.x, offset.y, 0});
}

BulgePolyline QoWall::GetOutline() const
{
    return faces.GetOutline(UcDblLine::kOutlineJoinTolerance, UcDblLine::kOutlineAngleTolerance);
}

// Curved faces can bulge past their ends, so those walls take the base class's box. For straight
// faces z is zeroed, or an extension of 300 would enter the box as a height.
Extents QoWall::GetExtents() const
{
    if (!faces.first.IsLine() || !faces.second.IsLine())
        return QoObject::GetExtents();
    const auto plan = [](const UcPoint& p) { return UcPoint{p.x, p.y, 0}; };
    const std::array corners{plan(faces.first.start), plan(faces.first.end), plan(faces.second.end),
                             plan(faces.second.start)};
    return kestrane::GetExtents(corners);
}

bool QoWall::SetDblLine(const UcDblLine& line)
{
    faces = line;
    return true;
}

// Polyline faces skip the test of their ends; other faces each need two different, finite ends.
// Either way the two faces must also differ from each other by more than the tolerance.
bool QoWall::HasValidFaces() const
{
    const bool ends = faces.HasPolylineFaces() ||
                      (HasDistinctFiniteEnds(faces.first) && HasDistinctFiniteEnds(faces.second));
    return ends && !faces.first.IsSameCurve(faces.second, kSameFaceTolerance);
}

int QoWall::GetWidth() const
{
    return static_cast<int>(faces.GetWidth(true));
}

// A bottom level of 2700 is returned as it stands; 0 asks the building for the floor's storey
// height, which is 0 without a building.
int QoWall::GetMemberStoreyHeight() const
{
    if (GetBottomLevel() != 0)
        return GetBottomLevel();
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetStoreyHeight(GetFloor()) : 0;
}

// Bad faces fail in every mode with an empty text, before the schedule is looked at, so `Plain`
// tests the faces alone.
MemberCheck QoWall::CheckMemberDB(MemberCheckMode mode) const
{
    if (!HasValidFaces())
        return {false, {}};
    if (mode == MemberCheckMode::Plain)
        return {true, {}};
    const MbWallRebar* entry = FindScheduleRebar(GetFloor());
    const int thickness = entry ? entry->thickness : 0;
    // The limit itself fails: against a thickness of 200 a width of 209 passes and 210 does not.
    if (std::abs(GetWidth() - thickness) < kWidthTolerance)
        return {true, {}};
    QString text = QStringLiteral("%1|").arg(thickness);
    if (mode == MemberCheckMode::WithReason)
        text += entry ? QStringLiteral("SIZE 오류") : QStringLiteral("DB 누락");
    return {false, text};
}

void QoWall::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    if (auto* wall = dynamic_cast<QoWall*>(&buffer))
        MergeMixed(wall->wallType, wallType, first);
    QoObject::CopyToEditBuffer(buffer, first);
}

void QoWall::ApplyEditBuffer(const QoObject& buffer)
{
    if (const auto* wall = dynamic_cast<const QoWall*>(&buffer))
        TakeUnlessMixed(wallType, wall->wallType);
    QoObject::ApplyEditBuffer(buffer);
}

void QoWall::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WriteInt(wallType);
    AddCurvePair(out, faces);
    out.WriteInt(countBarGroups.GetCount());
    for (const CountBarGroup& group : countBarGroups)
        group.Write(out);
}

void QoWall::Read(TypedReader& in)
{
    // The version is not used, but it has to be read so that the type comes next.
    in.ReadInt();
    wallType = in.ReadInt();
    faces = ReadCurvePair(in);
    countBarGroups.RemoveAll();
    const int count = in.ReadCount(CountBarGroup::kStoredItems);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        CountBarGroup group;
        group.Read(in);
        // A group cut short by a failing reader is not kept.
        if (in.IsOk())
            countBarGroups.Add(std::move(group));
    }
    // The handles are not in the stream, so those of the wall's earlier state are dropped.
    markHandles.RemoveAll();
    if (in.IsOk() && !HasValidFaces())
        in.Fail();
}

void QoWall::SetLayerDigit(int digit)
{
    // The whole division keeps the tens: 12 with digit 1 becomes 11, and 9 with digit 2 becomes 2.
    wallType = digit + wallType / 10 * 10;
}

// For a single face `WallEnd::Both` is taken as `End`, and the start of that face keeps its
// length.
bool QoWall::SetEndExtension(int face, WallEnd end, double length)
{
    if (!CanExtendEnds())
        return false;
    const bool bothEnds = face == kBothFaces && end == WallEnd::Both;
    for (UcCurve* curve : {&faces.first, &faces.second}) {
        const int curveFace = curve == &faces.first ? 1 : 0;
        if (face != kBothFaces && face != curveFace)
            continue;
        if (bothEnds) {
            curve->start.z = length;
            curve->end.z = length;
        } else {
            EndPoint(*curve, end == WallEnd::Start ? WallEnd::Start : WallEnd::End).z = length;
        }
    }
    return true;
}

// `WallEnd::Both` reads the end, not the larger of the two ends. With 0.6 on face 1 and 250 on
// face 0, both faces give 250 and face 1 alone gives 0.
double QoWall::GetEndExtension(int face, WallEnd end) const
{
    if (!CanExtendEnds())
        return 0;
    const WallEnd which = end == WallEnd::Start ? WallEnd::Start : WallEnd::End;
    const auto of = [which](const UcCurve& curve) {
        const double length = EndPoint(curve, which).z;
        return length < kShortestExtension ? 0.0 : length;
    };
    if (face == kBothFaces)
        return std::max(of(faces.first), of(faces.second));
    return of(face != 0 ? faces.first : faces.second);
}

// A wall extended at both ends answers -1, since the start is tested first.
int QoWall::GetExtendedEnds() const
{
    if (GetEndExtension(kBothFaces, WallEnd::Start) > 0)
        return -1;
    return GetEndExtension(kBothFaces, WallEnd::End) > 0 ? 1 : 0;
}

// Both faces use the direction of face 1, and face 0 is taken to lie on its left. For face 1 from
// (0,0) to (4000,0), a width of 200 and 300 at the end, the box runs (4000,0), (4300,0),
// (4300,100), (4000,100) and back. At the start the distance is negative, so the box runs to x =
// -300.
PointList QoWall::GetEndExtensionBox(int face, WallEnd end) const
{
    const double length = GetEndExtension(face, end);
    if (length <= 0)
        return {};
    const double along = GetAngle(faces.first.start, faces.first.end);
    const double inside = along + (face != 0 ? 1 : -1) * std::numbers::pi / 2;
    const UcCurve& line = face != 0 ? faces.first : faces.second;
    UcPoint corner = end == WallEnd::Start ? line.start : line.end;
    corner.z = 0;
    const double outward = end == WallEnd::Start ? -length : length;
    const UcPoint p = GetPolarPoint(corner, along, outward);
    const UcPoint q = GetPolarPoint(p, inside, faces.GetWidth(true) / 2);
    const UcPoint r = GetPolarPoint(q, along, -outward);
    return {corner, p, q, r, corner};
}

const MbWallType* QoWall::FindWallType() const
{
    const MemberSchedules* schedules = FindSchedules();
    if (!schedules)
        return nullptr;
    // A basement exterior wall's type stands in the outer-wall list, where the rebar takes it from too.
    const QString mark = GetName().trimmed();
    const MbWallType* type = schedules->walls.FindMark(mark);
    return type ? type : schedules->outerWalls.FindMark(mark);
}

const MbWallRebar* QoWall::FindScheduleRebar(int floor) const
{
    const MbWallType* type = FindWallType();
    return type ? type->FindRebarForFloor(floor, true) : nullptr;
}

// A mark that stands in both lists counts as exterior here, although `FindWallType` answers with
// the wall list's type.
bool QoWall::IsBasementExteriorWall() const
{
    const MemberSchedules* schedules = FindSchedules();
    return schedules && schedules->outerWalls.FindMark(GetName().trimmed()) != nullptr;
}

// A wall's mark is trimmed for its lookup, a balcony's is compared as it stands. A mark that is
// not found counts as not single, so `SyncLayerType` makes such a wall double.
bool QoWall::IsScheduleSingleLayer() const
{
    if (IsType9())
        return false;
    if (!IsBalconyKind()) {
        const MbWallType* type = FindWallType();
        return type && type->layerKind == kSingleLayerWall;
    }
    const MemberSchedules* schedules = FindSchedules();
    const MbBalconyType* balcony =
        schedules ? schedules->balconies.FindExactMark(GetName(), GetFloor()) : nullptr;
    return balcony && !balcony->doubleType;
}

void QoWall::SyncLayerType()
{
    // A special wall has no tens, so it becomes an ordinary double-layered one.
    SetLayerDigit(IsScheduleSingleLayer() ? WallTypeValue::kSingleLayer : WallTypeValue::kDoubleLayer);
}

std::unique_ptr<QoWall> CreateWallMember(const UcDblLine& faces, int floor, const QString& mark)
{
    auto wall = std::make_unique<QoWall>(true);
    wall->faces = faces;
    wall->SetFck(0);
    wall->SetFloor(floor);
    wall->SetName(mark);
    // Comes last because the lookup goes by the mark set above; before that the wall would not
    // find its type.
    wall->SyncLayerType();
    return wall;
}

namespace {

// Copying and comparing share this list of single faces and single ends, so both cover the same
// four lengths.
constexpr std::array kExtensionPlaces{std::pair{1, WallEnd::Start}, std::pair{1, WallEnd::End},
                                      std::pair{0, WallEnd::Start}, std::pair{0, WallEnd::End}};

} // namespace

void QoWall::CopyEndExtensions(const QoWall& from)
{
    for (const auto& [face, end] : kExtensionPlaces)
        SetEndExtension(face, end, from.GetEndExtension(face, end));
}

// Compares what the getter reads, so 0.4 and 0 are the same, while lengths of 1 or more must be
// exactly equal.
bool QoWall::SameEndExtensions(const QoWall& a, const QoWall& b)
{
    return std::ranges::all_of(kExtensionPlaces, [&](const auto& place) {
        return a.GetEndExtension(place.first, place.second) == b.GetEndExtension(place.first, place.second);
    });
}

// Groups and extensions refer to a face and to a start or end, so the target must run the same way
// as the source before they fit.
void CopyWallData(QoWall& to, const QoObject& from)
{
    const auto* wall = dynamic_cast<const QoWall*>(&from);
    if (!wall)
        return;
    to.countBarGroups = wall->countBarGroups;
    const double across = GetAngle(to.faces.first.start, to.faces.second.start);
    const double source = GetAngle(wall->faces.first.start, wall->faces.second.start);
    // Reversing both curves and then swapping them turns the wall by half a turn without moving
    // it: face 1 (0,0)-(4000,0) and face 0 (0,200)-(4000,200) become face 1 (4000,200)-(0,200) and
    // face 0 (4000,0)-(0,0).
    if (CompareDirections(across, source) == DirectionMatch::Opposite) {
        to.faces.first.Reverse();
        to.faces.second.Reverse();
        to.faces.SwapSides();
    }
    // Follows the turn, which would otherwise carry the copied lengths to the opposite face and
    // end. A source that takes no extensions reads as 0 and clears those of the target.
    if (to.CanExtendEnds())
        to.CopyEndExtensions(*wall);
}

} // namespace kestrane
