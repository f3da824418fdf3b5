/*
 * Keeps an isolated footing as two faces and compares their size with the schedule type found by
 * its name. SetFromPolygon makes the faces from an outline, OrientToType may then swap which sides
 * they are, and CheckMemberDB compares length with lx and width with ly, so a footing lying the
 * other way fails until it is turned. Point and path tests work on the divided outline.
 */
#include "members/footing/qo_iso.h"

#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/crossings.h"
#include "geometry/polygon.h"
#include "members/footing/footing_types.h"
#include "schedule/footing_type.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// A rectangle: four corners and the closing point.
constexpr int kRectanglePoints = 5;
constexpr double kClosedTolerance = 0.1;

/// The first face's length, cut to whole millimetres, and the distance between the faces, rounded.
std::pair<int, int> GetPlanSize(const UcDblLine& faces)
{
    // The two roundings differ: a face 2999.7 long counts as 2999, while faces 2999.7 apart count
    // as 3000.
    return {static_cast<int>(faces.first.GetLength()), static_cast<int>(std::lround(faces.GetWidth()))};
}

} // namespace

QoISO::QoISO(bool newId) : DblLineFootingOf<QoISO>(MemberKind::IsolatedFooting, newId) {}

bool QoISO::SetFromPolygon(PointSpan points)
{
    if (!IsClosedPolyline(points, kClosedTolerance))
        return false;
    PointList corners(points);
    MakeCounterClockwise(corners);
    if (corners.size() == kRectanglePoints) {
        // The second face is taken from c3 to c2, against the order of the outline, so that both
        // faces run the same way.
        faces.SetFaces(UcCurve(corners[0], corners[1]), UcCurve(corners[3], corners[2]));
        return true;
    }
    UcCurve outline;
    outline.SetVertices(corners);
    faces.SetFaces(outline, UcCurve());
    return true;
}

bool QoISO::OrientToType()
{
    const MbFootType* type = FindType();
    if (!type || !HasValidFaces())
        return false;
    if (faces.HasPolylineFaces())
        return true;
    const auto [length, width] = GetPlanSize(faces);
    // A footing drawn long side first turns too, as long as its size passes the check.
    if (length == width || std::abs(length - type->ly) >= kSizeTolerance)
        return true;
    // Joins the old ends and the old starts. With a type of 3000 x 2000 and faces 2000 long and
    // 3000 apart, the new faces are 3000 long and 2000 apart. Both curves are built before
    // SetFaces overwrites the points they come from.
    const UcCurve first(faces.first.end, faces.second.end);
    const UcCurve second(faces.first.start, faces.second.start);
    faces.SetFaces(first, second);
    return true;
}

double QoISO::GetAngle() const
{
    // The qualifier is needed because the method's own name hides the namespace function.
    return kestrane::GetAngle(faces.first.start, faces.first.end);
}

PointLocation QoISO::LocatePoint(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, GetDividedOutline(), tolerance);
}

void QoISO::IntersectPath(const UcPoint& a, const UcPoint& b, double bulge, PointList& out) const
{
    const PointList outline = GetDividedOutline();
    if (bulge == 0) {
        for (const UcPoint& p : GetPolylineIntersections(a, b, outline))
            out.push_back(p);
        return;
    }
    const BulgeSegment arc{a, b, bulge};
    // Comparing i + 1 with the size keeps an empty outline out of the loop, where size() - 1 would
    // wrap round.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        for (const UcPoint& p : IntersectSegmentBulgeArc(outline[i], outline[i + 1], arc))
            out.push_back(p);
    }
}

const MbFootType* QoISO::FindType() const
{
    return FindCurrentFootingType(MemberKind::IsolatedFooting, GetName());
}

int QoISO::GetTypeThickness() const
{
    const MbFootType* type = FindType();
    return type ? type->depth : 0;
}

MemberCheck QoISO::CheckMemberDB(MemberCheckMode mode) const
{
    if (!HasValidFaces())
        return {false, {}};
    if (mode == MemberCheckMode::Plain)
        return {true, {}};
    const MbFootType* type = FindType();
    QString text;
    if (type) {
        const auto [length, width] = GetPlanSize(faces);
        // Both differences must be under the tolerance: against a type of 3000 x 2000, 2991 x 2009
        // passes and 2990 x 2000 fails.
        if (std::abs(type->lx - length) < kSizeTolerance && std::abs(type->ly - width) < kSizeTolerance)
            return {true, {}};
        text = QStringLiteral("%1 x %2|").arg(type->lx).arg(type->ly);
    } else {
        text = QStringLiteral("0 x 0|");
    }
    if (mode == MemberCheckMode::WithReason)
        text += type ? QStringLiteral("SIZE 오류") : QStringLiteral("DB 누락");
    return {false, text};
}

void InsertSortedByName(QoISOPtrArray& footings, QoISO* footing)
{
    // Relies on the list being sorted already. Names compare as text, so "F10" goes before "F2";
    // with no greater name the footing lands at the end.
    const auto greater =
        std::ranges::find_if(footings, [&](const QoISO* f) { return f->GetName() > footing->GetName(); });
    footings.InsertAt(static_cast<int>(greater - footings.begin()), footing);
}

} // namespace kestrane
