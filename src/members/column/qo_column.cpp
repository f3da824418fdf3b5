/*
 * Keeps a column's plan outline and centre in agreement with the schedule type found by its mark
 * and floor, and derives the size check, the stream record, the solid and the footing depth from
 * them. The outline has to be set first, then matched against the type's shape and only then
 * fitted, because a circle is recognised by its many corners but kept as two points. The type is
 * looked up afresh whenever it is needed and is not held in the column, so a change in the
 * schedule shows at once.
 */
#include "members/column/qo_column.h"

#include "base/floor_code.h"
#include "base/mixed_value.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/crossings.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/poly_face.h"
#include "geometry/polygon.h"
#include "geometry/polyline_search.h"
#include "geometry/rounding.h"
#include "geometry/tolerances.h"
#include "members/column/outline_shape.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "settings/settings_context.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// A side within this of the type's passes the check.
constexpr int kSizeTolerance = 10;
/// Without a building, as without a floor row.
constexpr int kDefaultColumnStoreyHeight = 3000;
/// Two corners nearer than this in both directions make no box.
constexpr double kMinCornerGap = 50;
/// A round column is drawn with this many corners.
constexpr int kCircleCorners = 16;
/// The fewest points from which a drawn circle is taken.
constexpr int kMinCirclePoints = 8;
constexpr int kBoxCorners = 4;
/// The girder curve runs this far past the column each way, a little off its centre.
constexpr double kGirderExtension = 2000;
constexpr double kGirderShift = -100;
constexpr double kCrossingTolerance = tolerance::kDrawing;
// Of the search for the member under a column.
constexpr double kMatSearchTolerance = tolerance::kDrawing;
constexpr double kMatRegionTolerance = tolerance::kJoin;
constexpr double kFootingTolerance = tolerance::kJoin;

enum class SectionKindCode : int { Box = 1, Circle = 2, Polygon = 3 };

double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

bool AreCornersTooClose(const UcPoint& p, const UcPoint& q)
{
    return std::abs(p.x - q.x) < kMinCornerGap && std::abs(p.y - q.y) < kMinCornerGap;
}

// The limit itself fails: for a size of 600, 591 to 609 pass and 590 does not.
bool IsWithinSize(int size, int measured)
{
    return std::abs(size - measured) < kSizeTolerance;
}

PointList MakeCirclePolygon(const UcPoint& centre, double radius)
{
    PointList points;
    for (int i = 0; i < kCircleCorners; ++i) {
        const double angle = kTwoPi * i / kCircleCorners;
        points.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
    }
    points.push_back(points[0]);
    return points;
}

UcPoint ProjectOnFace(const UcCurve& face, const UcPoint& p)
{
    // When the projection by the bulge yields no foot, the closest point on the curve stands in,
    // so an arc gives a point in any case.
    if (face.IsArc()) {
        if (std::optional<UcPoint> foot = ProjectPointOnBulgeArc(p, face.start, face.end, face.GetBulge()))
            return *foot;
        return face.GetClosestPoint(p);
    }
    if (face.IsPolyline())
        return GetClosestPointOnPolyline(face.vertices, p, kCrossingTolerance);
    return ProjectPointOnLine(p, face.start, face.end);
}

// Taking the curve by value leaves the caller's girder as it was. The added length lets a girder
// that ends inside the column still cross both sides.
UcCurve Lengthened(UcCurve curve)
{
    curve.Extend(kGirderExtension, kGirderExtension);
    return curve;
}

const MemberSchedules* GetCurrentSchedules()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings && settings->GetScheduleLists() ? &GetSchedules(*settings) : nullptr;
}

/// The footing type that a schedule entry gives, unless it leaves it open.
void TakeGroundType(const MbFootList& list, const QoObject& footing, int& footingType)
{
    const MbFootType* type = list.FindForFloor(footing.GetName(), kFoundationFloor);
    if (type && type->groundType != MbFootType::kNoGroundType)
        footingType = type->groundType;
}

} // namespace

const MbColumnType* FindColumnType(QStringView mark, int floor)
{
    const MemberSchedules* schedules = GetCurrentSchedules();
    return schedules ? schedules->columns.FindForFloor(mark, floor) : nullptr;
}

QoColumn::QoColumn(bool newId) : MemberOf<QoColumn>(newId)
{
    SetKindColor(MemberKind::Column, kColor);
    SetFloor(kCurrentFloor);
}

void QoColumn::Init(const QString& name, int floor)
{
    SetName(name);
    SetKindColor(MemberKind::Column, kColor);
    SetFloor(floor);
    SetTopLevel(0);
    SetBottomLevel(0);
    SetFck(0);
    footingType = static_cast<int>(ColumnFooting::Soil);
}

void QoColumn::Translate(const UcPoint& offset)
{
    for (UcPoint& p : outline) {
        p.x += offset.x;
        p.y += offset.y;
        p.z += offset.z;
    }
    center.x += offset.x;
    center.y += offset.y;
    center.z += offset.z;
}

BulgePolyline QoColumn::GetOutline() const
{
    // Two points are tested before the type is asked: a fitted round column whose mark has left
    // the schedule would count as a box in GetSectionKind, yet is still drawn round.
    if (outline.size() == 2)
        return {MakeCirclePolygon(center, PlaneDistance(center, outline[0])), {}};
    if (GetSectionKind() != static_cast<int>(SectionKindCode::Polygon))
        return {outline, {}};
    BulgePolyline shape{outline, {}};
    for (UcPoint& p : shape.points) {
        shape.bulges.push_back(p.z);
        p.z = 0;
    }
    return shape;
}

// The plain mode asks only whether the outline has the form its type needs. The others also
// compare sizes and return the type's size as text, with any reason after the bar.
MemberCheck QoColumn::CheckMemberDB(MemberCheckMode mode) const
{
    const bool plain = mode == MemberCheckMode::Plain;
    const bool withReason = mode == MemberCheckMode::WithReason;
    const MbColumnType* type = GetMemberType();
    if (!type) {
        // Read relies on this: a column whose mark has no type in the schedule can still be
        // loaded.
        if (plain)
            return {true, {}};
        return {false, withReason ? QStringLiteral("0 x 0|DB 누락") : QStringLiteral("0 x 0|")};
    }
    const auto fails = [&](QString text) {
        if (withReason)
            text += QStringLiteral("SIZE 오류");
        return MemberCheck{false, text};
    };
    switch (static_cast<SectionKindCode>(static_cast<int>(type->shape))) {
    case SectionKindCode::Box: {
        if (outline.size() < kBoxCorners)
            return {false, {}};
        if (AreCornersTooClose(outline[1], outline[2]) || AreCornersTooClose(outline[0], outline[3]))
            return {false, {}};
        if (plain)
            return {true, {}};
        const int a = GetRoundedDistance(outline[0], outline[1]);
        const int b = GetRoundedDistance(outline[1], outline[2]);
        const QString text = QStringLiteral("%1 x %2|").arg(type->sizeX).arg(type->sizeY);
        // The sides may match either way round. A type of 400 x 600 against measured sides of 605
        // and 398 fails the first pair and passes the second, with differences of 2 and 5.
        if ((IsWithinSize(type->sizeX, a) && IsWithinSize(type->sizeY, b)) ||
            (IsWithinSize(type->sizeX, b) && IsWithinSize(type->sizeY, a)))
            return {true, text};
        return fails(text);
    }
    case SectionKindCode::Circle: {
        // A circle has to be fitted already: an outline of many corners fails here even in the
        // plain mode.
        if (outline.size() != 2)
            return {false, {}};
        if (plain)
            return {true, {}};
        const int radius = GetRoundedDistance(center, outline[0]);
        const QString text = QStringLiteral("%1|").arg(type->sizeX);
        // The radius is rounded before it is doubled: for a type of 600, a radius of 296 gives 592
        // and passes, while 295 gives 590 and fails.
        return IsWithinSize(type->sizeX, 2 * radius) ? MemberCheck{true, text} : fails(text);
    }
    default:
        return {true, {}};
    }
}

void QoColumn::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    if (auto* column = dynamic_cast<QoColumn*>(&buffer)) {
        // The first column of a selection sets the value, whatever stood in the buffer. A later
        // one that differs makes it mixed, and it stays mixed for those after it.
        if (first || column->footingType != footingType)
            column->footingType = first ? footingType : kMixedValue;
    }
    QoObject::CopyToEditBuffer(buffer, first);
}

void QoColumn::ApplyEditBuffer(const QoObject& buffer)
{
    if (const auto* column = dynamic_cast<const QoColumn*>(&buffer)) {
        if (column->footingType != kMixedValue)
            footingType = column->footingType;
    }
    QoObject::ApplyEditBuffer(buffer);
}

void QoColumn::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WritePoint(center);
    out.WriteInt(footingType);
    out.AddPointArrayItem(outline);
}

void QoColumn::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    if (version > kVersion)
        in.Fail();
    center = in.ReadPoint();
    footingType = version > 1 ? in.ReadInt() : static_cast<int>(ColumnFooting::Soil);
    // The next item's kind is looked at before it is read, because the outline may stand as one
    // array item or as separate items and the reader has to be told which.
    const std::optional<ItemType> form = in.GetBuffer().GetItemType(in.GetCursor());
    const ArrayForm arrayForm = form == ItemType::PointArray ? ArrayForm::OneItem : ArrayForm::AsItems;
    const UcArrayTemplate<UcPoint> points = in.ReadPointArray(arrayForm);
    outline = PointList(std::span<const UcPoint>(points));
    // The check finds the type by the name and floor the column has at this moment, so both have
    // to be set before the record is read.
    if (in.IsOk() && !CheckMemberDB(MemberCheckMode::Plain).passed)
        in.Fail();
}

bool QoColumn::Build3D(UcPolyFace& mesh, int) const
{
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = GetFloor();
    const int floorLevel = building ? building->settings.floorTable.GetElevation(floor) : 0;
    const double z0 = floorLevel + GetTopLevel();
    PointList profile = outline.size() == 2 ? GetOutline().points : outline;
    for (UcPoint& p : profile)
        p.z = z0;
    // On the foundation floor this can be negative: a top level of 0 over a footing 800 deep gives
    // -800, and the solid then runs down from z0.
    const double height = GetStoreyHeight();
    mesh = UcPolyFace();
    mesh.ExtrudeProfile(profile, height, MeshCaps::SidesAndCaps, 0);
    return true;
}

bool QoColumn::IsOnFoundationFloor() const
{
    return GetFloor() == kFoundationFloor;
}

const MbColumnType* QoColumn::GetMemberType() const
{
    return FindColumnType(GetName(), GetFloor());
}

int QoColumn::GetSectionKind() const
{
    const MbColumnType* type = GetMemberType();
    return type ? static_cast<int>(type->shape) : kDefaultSectionKind;
}

int QoColumn::GetStoreyHeight() const
{
    if (GetBottomLevel() != 0)
        return GetBottomLevel();
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetStoreyHeight(GetFloor()) : kDefaultColumnStoreyHeight;
}

// On false the outline is already the new one while the centre is still the old, so the two no
// longer belong together.
bool QoColumn::SetOutline(PointSpan points, const UcPoint& centre)
{
    outline = PointList(points);
    // The z values are bulges, cleared here so that winding and repeated corners are judged in
    // plan alone.
    for (UcPoint& p : outline)
        p.z = 0;
    MakeCounterClockwise(outline, Closing::Close);
    if (outline.size() < 3)
        return false;
    if (outline[0] == outline[1] || outline[1] == outline[2])
        return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        outline[i].z = i < points.size() ? points[i].z : 0;
    center = centre;
    return true;
}

bool QoColumn::SetOutlineAuto(PointSpan points)
{
    return SetOutline(points, GetOutlineCentre(points));
}

int QoColumn::ContainsPoint(const UcPoint& p, double tolerance) const
{
    if (outline.size() == 2)
        return 0;
    // The box is widened by the tolerance, or a point just outside an edge would be dropped before
    // the polygon test could place it on the outline.
    Extents box = kestrane::GetExtents(outline);
    box.min.x -= tolerance;
    box.min.y -= tolerance;
    box.max.x += tolerance;
    box.max.y += tolerance;
    if (p.x < box.min.x || p.x > box.max.x || p.y < box.min.y || p.y > box.max.y)
        return 0;
    PointList corners = outline;
    for (UcPoint& corner : corners)
        corner.z = 0;
    return static_cast<int>(TestPointInPolygon(p, corners, tolerance));
}

bool QoColumn::IsCircular() const
{
    return IsCircleLikeOutline(center, outline);
}

bool QoColumn::MatchesTypeShape(const MbColumnType& type) const
{
    if (type.IsPolygon())
        return true;
    // Corners that share no circle about their centre fit neither a box nor a round type. A
    // rectangle's corners do share one, so the corner count has to tell the box from the circle.
    if (ClassifyOutline(outline) == 0)
        return false;
    if (type.IsBox())
        return !IsCircular();
    if (type.IsRound())
        return IsCircular();
    return true;
}

bool QoColumn::FitToType()
{
    const MbColumnType* type = GetMemberType();
    if (!type)
        return false;
    if (type->IsBox())
        return FitBoxToType(*type);
    if (type->IsRound())
        return FitCircleToType();
    if (type->IsPolygon())
        FitPolygonToType();
    return true;
}

bool QoColumn::FitBoxToType(const MbColumnType& type)
{
    if (outline.size() < kBoxCorners)
        return false;
    const int a = GetRoundedDistance(outline[0], outline[1]);
    const int b = GetRoundedDistance(outline[1], outline[2]);
    // A square needs no turn. Otherwise the first side has to equal sizeY exactly: with a type of
    // 400 x 600, a first side of 600 is turned and one of 598 is left.
    if (a == b || a != type.sizeY)
        return true;
    // Starting one corner earlier makes the edge from corner 3 to corner 0 the first and keeps the
    // winding. SetOutline closes the four corners again.
    const PointList turned{outline[3], outline[0], outline[1], outline[2]};
    SetOutlineAuto(turned);
    return true;
}

bool QoColumn::FitCircleToType()
{
    if (outline.size() < kMinCirclePoints)
        return false;
    // The radius has to be taken before the outline is replaced. A centre x of 1000 and a radius
    // of 300 give end points at 700 and 1300.
    const double radius = PlaneDistance(center, outline[0]);
    outline = PointList{{center.x - radius, center.y, center.z}, {center.x + radius, center.y, center.z}};
    return true;
}

void QoColumn::FitPolygonToType()
{
    // This type is only a vessel for its outline's normaliser, which brings the column's polygon
    // into the form that schedule outlines have.
    MbColumnType shape;
    shape.shape = SectionKind::General;
    shape.outline = ColumnOutline(outline);
    shape.outline.Normalize();
    outline = shape.outline;
}

// Needs the centre to be set. When no mat or footing holds it, the footing type and the bottom
// level stay as they were.
void QoColumn::RecognizeFooting()
{
    if (!IsOnFoundationFloor())
        return;
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(kFoundationFloor) : nullptr;
    const MemberSchedules* schedules = GetCurrentSchedules();
    if (!floor)
        return;
    // Mats and footings are asked through the member base: each that holds the centre gives its depth, and
    // its schedule type the footing type. A later find overrides an earlier one.
    const struct {
        MemberKind kind;
        double tolerance;
        const MbFootList* types;
    } searches[] = {
        {MemberKind::Mat, kMatSearchTolerance, schedules ? &schedules->mats : nullptr},
        {MemberKind::IsolatedFooting, kFootingTolerance, schedules ? &schedules->isolatedFootings : nullptr},
        {MemberKind::StripFooting, kFootingTolerance, schedules ? &schedules->stripFootings : nullptr},
    };
    // The order of the table decides: a strip footing under the centre wins over an isolated one,
    // and that over a mat.
    for (const auto& search : searches) {
        MemberList members;
        floor->GetMembersOfKind(members, search.kind);
        const auto holder = std::ranges::find_if(members, [&](const QoObject* member) {
            return member->ContainsPoint(center, search.kind == MemberKind::Mat ? kMatRegionTolerance
                                                                                : search.tolerance);
        });
        if (holder == members.end())
            continue;
        if (search.types)
            TakeGroundType(*search.types, **holder, footingType);
        // A top level of -100 over a footing 600 deep gives -700, even when no schedule could give
        // a footing type.
        SetBottomLevel(GetTopLevel() - (*holder)->GetHeight());
    }
}

std::optional<UcDblLine> QoColumn::ClipDblLine(const UcDblLine& faces, const UcCurve& centre) const
{
    if (GetSectionKind() != static_cast<int>(SectionKindCode::Box))
        return {};
    UcCurve shifted = Lengthened(centre);
    shifted.Offset(kGirderShift);
    const PointList path = shifted.ToOffsetPoints(UcDblLine::kOutlineSpacing);
    PointList crossings = GetPolylineCrossings(path, outline, kCrossingTolerance);
    // Sorting along the curve makes both faces of the piece run the girder's way, whatever order
    // the crossings come in.
    std::ranges::sort(crossings, {}, [&](const UcPoint& p) { return shifted.GetDistanceAlong(p); });
    // One crossing, or more than two, gives no clear entry and exit, so no piece is made.
    if (crossings.size() != 2)
        return {};
    const UcCurve first = Lengthened(faces.first);
    const UcCurve second = Lengthened(faces.second);
    UcDblLine piece;
    piece.SetFaces(UcCurve(ProjectOnFace(first, crossings[0]), ProjectOnFace(first, crossings[1])),
                   UcCurve(ProjectOnFace(second, crossings[0]), ProjectOnFace(second, crossings[1])));
    return piece;
}

} // namespace kestrane
