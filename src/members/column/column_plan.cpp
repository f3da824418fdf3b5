// The plan symbol of a column's rebar in the member manager: its section's outline with a band on its
// first straight edge, and its bars.

#include "members/column/rb_column.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "members/column/column_standards.h"
#include "members/column/outline_shape.h"
#include "records/ent_list.h"
#include "schedule/column_section.h"
#include "settings/drawing/drawing_environment.h"

#include <cmath>

namespace kestrane {

namespace {

/// The section is drawn about the origin, this far out of its bars.
constexpr double kSectionMargin = 30;
constexpr double kOutlineWidth = 5;
/// The band on the first edge runs this far in, and is this wide.
constexpr double kBandOffset = -2.5;
constexpr double kBandWidth = 5;
constexpr double kSideTolerance = 10;
constexpr double kAngleMatch = 0.00174532925199433;
constexpr double kCircleTolerance = 10;
constexpr double kBarDotSize = 40;
const QString kMarkLayerName = QStringLiteral("MARK");

UcPoint Turned(const UcPoint& p, double angle, const UcPoint& to)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {to.x + p.x * c - p.y * s, to.y + p.x * s + p.y * c, p.z};
}

double EdgeLength(PointSpan points, std::size_t from)
{
    const UcPoint& a = points[from];
    const UcPoint& b = points[(from + 1) % points.size()];
    return std::hypot(b.x - a.x, b.y - a.y);
}

double CornerAngle(PointSpan points, std::size_t at)
{
    const std::size_t n = points.size();
    const UcPoint& before = points[(at + n - 1) % n];
    const UcPoint& p = points[at];
    const UcPoint& after = points[(at + 1) % n];
    return GetAngleDiff(GetAngle(p, before), GetAngle(p, after));
}

/// The open corner list of a closed outline.
PointList Corners(PointSpan outline)
{
    PointList corners(outline);
    if (corners.GetCount() > 1 && IsSamePoint(corners.GetFirst(), corners.GetLast()))
        corners.RemoveAt(corners.GetCount() - 1);
    return corners;
}

/// The turn that brings the type's section onto the member's outline: the first corner of the member at
/// which the type's first two edges and their angle are met.
double FindRotation(PointSpan section, PointSpan member)
{
    const PointList type = Corners(section);
    const PointList drawn = Corners(member);
    if (type.GetCount() < 3 || drawn.GetCount() < 3 || IsSamePointList(type, drawn, 1))
        return 0;
    const double first = EdgeLength(type, 0);
    const double second = EdgeLength(type, 1);
    const double angle = CornerAngle(type, 1);
    const std::size_t n = drawn.size();
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t at = i % n;
        const std::size_t before = (at + n - 1) % n;
        if (std::abs(EdgeLength(drawn, before) - first) > kSideTolerance ||
            std::abs(EdgeLength(drawn, at) - second) > kSideTolerance)
            continue;
        const double difference = std::abs(CornerAngle(drawn, at) - angle);
        if (difference > kAngleMatch && std::abs(difference - kPi) > kAngleMatch)
            continue;
        return GetAngle(drawn[before], drawn[at]) - GetAngle(type[0], type[1]);
    }
    return 0;
}

} // namespace

void RbColumn::Draw(UcEntList& list, const QString& layer)
{
    const QoColumn* member = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!member || !ownType || (ownType->IsPolygon() && ownType->outline.IsEmpty()))
        return;
    const BulgePolyline shape = member->GetOutline();
    UcPoint centre = member->center;
    if (!IsCircleLikeOutline(member->center, shape.points) && member->outline.GetCount() > 2)
        centre = kestrane::GetExtents(member->outline).Center();

    PointList section = ColumnSection(*ownType, kSectionMargin).GetSectionPoints(ColumnPart::Outline);
    double rotation = 0;
    // The outline is drawn about its middle; the hoop and the bars move with it.
    UcPoint middle;
    if (!ownType->IsRound() && section.GetCount() >= 2) {
        middle = kestrane::GetExtents(section).Center();
        for (UcPoint& p : section) {
            p.x -= middle.x;
            p.y -= middle.y;
        }
        PointList drawn = member->outline;
        for (UcPoint& p : drawn) {
            p.x -= centre.x;
            p.y -= centre.y;
            p.z = 0;
        }
        rotation = FindRotation(section, drawn);
    }

    list.current.color = GetDrawingEnvironment().GetEntColor(EntClass::MemberBars, MemberKind::Column);
    list.current.layer = layer;
    PointList outline;
    BulgeList bulges;
    for (const UcPoint& p : section) {
        outline.push_back(Turned({p.x, p.y, 0}, rotation, centre));
        bulges.push_back(ownType->IsPolygon() ? p.z : 0);
    }
    list.AddPolylineBulge(outline, bulges, true, kCurrentColor, kOutlineWidth);
    if (outline.GetCount() > 2) {
        // The band marks the first straight edge, which tells the section's orientation.
        const std::size_t from = bulges.size() > 1 && bulges[1] != 0 ? 0 : 1;
        const UcPoint a = outline[from];
        const UcPoint b = outline[from + 1];
        const double along = GetAngle(a, b);
        const auto shifted = [&](const UcPoint& p, double by) {
            return GetPolarPoint(p, along + kHalfPi, -by);
        };
        list.AddSolid(PointList{shifted(a, kBandOffset), shifted(b, kBandOffset),
                                shifted(b, kBandOffset + kBandWidth), shifted(a, kBandOffset + kBandWidth)});
    }
    if (layer == kMarkLayerName)
        return;
    const int first = list.GetCount();
    const PointList hoop = ColumnSection(*ownType, kSectionMargin).GetSectionPoints(ColumnPart::HoopLine);
    PointList hoopLine;
    for (const UcPoint& p : hoop)
        hoopLine.push_back(Turned({p.x - middle.x, p.y - middle.y, 0}, rotation, centre));
    if (hoopLine.GetCount() > 1)
        list.AddPolyline(hoopLine, true);
    for (const UcPoint& bar : GetMainBarPoints(*ownType, ColumnBars::WithAdded, GetColumnCover()))
        list.AddDot(Turned({bar.x - middle.x, bar.y - middle.y, 0}, rotation, centre), kBarDotSize);
    if (list.GetCount() > first)
        list.AddGroup(first, list.GetCount() - 1);
}

} // namespace kestrane
