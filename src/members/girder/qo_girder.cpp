/*
 * Holds a girder as two faces in plan, from which its width, outline, solid and joints with
 * neighbours are worked out. The type is not stored but looked up by name and floor, so the depth
 * and the database check depend on both. `SetFaces` makes the faces run the same way and
 * counterclockwise as an outline, while `SetDblLine` and `Read` take them as they come.
 */
#include "members/girder/qo_girder.h"

#include "base/mixed_value.h"
#include "base/state_check.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"
#include "members/girder/girder_standards.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/curve_items.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <cmath>

namespace kestrane {

namespace {

/// A width within this of the type's passes the check.
constexpr int kWidthTolerance = 10;
constexpr double kSameFaceTolerance = tolerance::kDrawing;
/// Arcs of the solid are divided at this spacing.
constexpr double kSolidArcStep = -1000;
/// A straight girder's solid: four corners at the bottom and four at the top.
constexpr int kBoxCorners = 8;
constexpr double kJoinTolerance = 1;
constexpr double kKinkAngle = 1 * kDegree;
constexpr double kEndTolerance = 0.1;

bool HasDistinctFiniteEnds(const UcCurve& face)
{
    const auto finite = [](const UcPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    return finite(face.start) && finite(face.end) && !IsSamePoint(face.start, face.end);
}

} // namespace

QoGirder::QoGirder(bool newId) : MemberOf<QoGirder>(newId)
{
    SetKindColor(MemberKind::Girder, kColor);
}

void QoGirder::Translate(const UcPoint& offset)
{
    faces.Move(offset);
}

BulgePolyline QoGirder::GetOutline() const
{
    return faces.GetOutline();
}

bool QoGirder::SetDblLine(const UcDblLine& line)
{
    faces = line;
    return true;
}

bool QoGirder::HasValidFaces() const
{
    // Polyline faces pass without a test of their ends; others need ends that are finite and
    // apart. In both cases the two faces must not be the same curve.
    const bool ends = faces.HasPolylineFaces() ||
                      (HasDistinctFiniteEnds(faces.first) && HasDistinctFiniteEnds(faces.second));
    return ends && !faces.first.IsSameCurve(faces.second, kSameFaceTolerance);
}

MemberCheck QoGirder::CheckMemberDB(MemberCheckMode mode) const
{
    if (!HasValidFaces())
        return {false, {}};
    if (mode == MemberCheckMode::Plain)
        return {true, {}};
    const MbGirderType* type = FindMemberType();
    const int typeWidth = type ? type->width : 0;
    // The difference must stay below 10: for a type of 400, a width of 409 passes and 410 fails
    // with the text "400|". A missing type counts as 0, so a girder 10 or more wide fails with
    // "0|".
    if (std::abs(GetWidth() - typeWidth) < kWidthTolerance)
        return {true, {}};
    QString text = QStringLiteral("%1|").arg(typeWidth);
    if (mode == MemberCheckMode::WithReason)
        text += type ? QStringLiteral("SIZE 오류") : QStringLiteral("DB 누락");
    return {false, text};
}

void QoGirder::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    QoObject::CopyToEditBuffer(buffer, first);
    auto& girder = CheckedCast<QoGirder>(buffer);
    MergeMixed(girder.rampId.low, rampId.low, first);
    MergeMixed(girder.rampId.high, rampId.high, first);
}

void QoGirder::ApplyEditBuffer(const QoObject& buffer)
{
    QoObject::ApplyEditBuffer(buffer);
    const auto& girder = CheckedCast<const QoGirder>(buffer);
    // The mixed value stands for girders that differ in this field, so it must leave the girder's
    // own value alone.
    if (girder.rampId.low != kMixedValue)
        rampId.low = girder.rampId.low;
    if (girder.rampId.high != kMixedValue)
        rampId.high = girder.rampId.high;
}

// `Read` takes the fields in this order, with the id's high part present only when the low part is
// not 0. A change to one must be made in the other.
void QoGirder::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WriteInt(rampId.low);
    if (rampId.low != 0)
        out.WriteInt(rampId.high);
    AddCurvePair(out, faces);
}

void QoGirder::Read(TypedReader& in)
{
    in.ReadInt();
    // Cleared first, because a low part of 0 leaves the high part unread and an old one would
    // remain.
    rampId = {};
    rampId.low = in.ReadInt();
    if (rampId.low != 0)
        rampId.high = in.ReadInt();
    faces = ReadCurvePair(in);
    if (in.IsOk() && !HasValidFaces())
        in.Fail();
}

const MbGirderType* QoGirder::FindMemberType() const
{
    return FindGirderType(GetName(), GetFloor());
}

int QoGirder::GetDepth() const
{
    const MbGirderType* type = FindMemberType();
    return type ? type->depth : GetGirderStandards().GetBeamDepth(GetFloor());
}

// Cuts off the fraction, so 409.9 counts as 409 in the check against the type.
int QoGirder::GetWidth() const
{
    return static_cast<int>(faces.GetWidth(true));
}

void QoGirder::SetFaces(const UcCurve& face1, const UcCurve& face2)
{
    UcCurve second = face2;
    // When the faces run opposite ways, the links from start to start and from end to end cross:
    // (0,0) to (5000,0) with (5000,400) to (0,400) gives two diagonals. Reversing the second face
    // makes them run alongside.
    if (DoSegmentsIntersect(face1.start, second.start, face1.end, second.end, kSameFaceTolerance))
        second.Reverse();
    faces = {face1, second};
    faces.first.NormalizeArcDirection();
    faces.second.NormalizeArcDirection();
    const PointList corners{faces.first.start, faces.first.end, faces.second.end, faces.second.start};
    // With the second face at y = -400 instead, the corners run clockwise. Reversing both faces,
    // not one, turns the outline and keeps them running the same way, with the second on the left
    // of the first.
    if (!IsPolygonCCW(corners)) {
        faces.first.Reverse();
        faces.second.Reverse();
    }
}

void QoGirder::SetRampLink(const QoObject* ramp)
{
    rampId = ramp ? ramp->GetId() : MemberId{};
}

bool QoGirder::Build3D(UcPolyFace& mesh, int) const
{
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = GetFloor();
    const int elevation = building ? building->settings.floorTable.GetElevation(floor) : 0;
    const int storey = building ? building->settings.floorTable.GetStoreyHeight(floor) : 0;
    // The girder hangs from the top of its storey: elevation 3000, storey 3500, top level -50 and
    // depth 600 put its bottom at 5850 and its top at 6450. Without a building, both floor figures
    // are 0.
    const double base = elevation + storey + GetTopLevel() - GetDepth();
    PointList profile = faces.GetDividedOutline(kSolidArcStep);
    for (UcPoint& p : profile)
        p.z = base;
    UcPolyFace solid;
    solid.ExtrudeProfile(profile, GetDepth(), MeshCaps::SidesAndCaps, 0);
    // A straight girder slopes from its start level to its end level.
    const int rise = GetBottomLevel() - GetTopLevel();
    PointList corners = solid.GetVertexList();
    // Only corners at the faces' ends get the rise: levels of 0 and -100 lower them by 100. A
    // girder with curved or bent faces stays at its start level.
    if (rise != 0 && faces.HasStraightFaces() && corners.GetCount() == kBoxCorners) {
        for (UcPoint& corner : corners) {
            if (IsSamePoint(corner, faces.first.end) || IsSamePoint(corner, faces.second.end))
                corner.z += rise;
        }
        solid.SetVertexList(std::move(corners));
    }
    mesh = std::move(solid);
    return true;
}

bool QoGirder::IsJoinedAtKink(const QoObject& other) const
{
    const UcDblLine* line = other.GetDblLine();
    if (!line || line == &faces)
        return false;
    const auto touches = [](const UcCurve& a, const UcCurve& b) {
        return CurvesCross(a, b, kJoinTolerance) ||
               DoSegmentsIntersect(a.start, a.end, b.start, b.end, kJoinTolerance);
    };
    // The girders touch when one face here meets both faces of the other, or when each face here
    // meets at least one.
    const bool firstBoth = touches(faces.first, line->first) && touches(faces.first, line->second);
    const bool secondBoth = touches(faces.second, line->first) && touches(faces.second, line->second);
    const bool eachOne = (touches(faces.first, line->first) || touches(faces.first, line->second)) &&
                         (touches(faces.second, line->first) || touches(faces.second, line->second));
    if (!firstBoth && !secondBoth && !eachOne)
        return false;
    const bool straight =
        !(faces.HasArcFaces() || faces.HasPolylineFaces() || line->HasArcFaces() || line->HasPolylineFaces());
    const auto parallel = [](const UcCurve& a, const UcCurve& b) {
        return CompareDirections(GetAngle(a.start, a.end), GetAngle(b.start, b.end), kKinkAngle) !=
               DirectionMatch::None;
    };
    // Straight girders whose directions agree within 1 degree run on without a kink. Arcs and
    // polylines skip this test, since the angle between their ends does not give their direction
    // at the joint.
    if (straight && parallel(faces.first, line->first) && parallel(faces.second, line->first))
        return false;
    const auto meets = [&](const UcCurve& face) {
        return faces.first.WhichEnd(face.start, kEndTolerance) ||
               faces.second.WhichEnd(face.start, kEndTolerance) ||
               faces.first.WhichEnd(face.end, kEndTolerance) ||
               faces.second.WhichEnd(face.end, kEndTolerance);
    };
    // Each face of the other needs an end within 0.1 of an end of a face here, so a girder that
    // merely butts against the side does not count.
    return meets(line->first) && meets(line->second);
}

} // namespace kestrane
