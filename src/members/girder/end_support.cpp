/*
 * Finds what a girder's end rests on: a wall or column first, else another girder near the end,
 * else nothing. `EndSupportSearch` indexes the girders and supports once, and `GetEndSupport`
 * turns the answers of its two searches into one signed number. The searches are const but share
 * the `near_` buffer and the store of floor columns, so two of them must not run on one object at
 * the same time.
 */
#include "members/girder/end_support.h"

#include "geometry/angles.h"
#include "geometry/arc_segment.h"
#include "geometry/crossings.h"
#include "geometry/plane.h"
#include "members/girder/girder_standards.h"
#include "members/girder/span_builder.h"
#include "model/floor_object.h"
#include "model/object_edit_state.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kOverlapTolerance = 1;
constexpr double kCrossTolerance = 0.1;
/// The search for a support starts this far beyond the end.
constexpr double kSearchGap = 10;
/// How far a curved girder's search follows its arc, in steps of `kArcSearchStep`.
constexpr double kArcSearchLength = 2500;
constexpr double kArcSearchStep = 100;
constexpr double kProbeInside = 20;
constexpr double kProbeOutside = 1000;
constexpr double kOnFaceTolerance = 10;
constexpr double kParallelTolerance = 1 * kDegree;
constexpr double kSameFaceTolerance = 0.1;
constexpr double kHalfMillimetre = 0.5;
constexpr double kRoundingSlack = 0.05;

double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The slack keeps rounding noise from costing a millimetre: 299.96 gives 300, but 299.9 gives 299.
int WholeMillimetres(double length)
{
    return static_cast<int>(length + kRoundingSlack);
}

UcPoint Along(const UcPoint& from, double angle, double distance)
{
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

/// The direction out of the girder at an end of a curve.
double OutwardAngle(const UcCurve& curve, CurveEnd end)
{
    // At most half the curve, so that the inner point stays on a very short one.
    const double step = std::min(1.0, curve.GetLength() / 2);
    // Lengths run from the start towards the end, from either end.
    return GetAngle(curve.GetPointAtLength(end == CurveEnd::Start ? step : -step, end), curve.GetEnd(end));
}

// The two faces may be stored in either order.
bool IsSameGirder(const UcDblLine& a, const UcDblLine& b)
{
    return (a.first.IsSameCurve(b.first, kSameFaceTolerance) &&
            a.second.IsSameCurve(b.second, kSameFaceTolerance)) ||
           (a.first.IsSameCurve(b.second, kSameFaceTolerance) &&
            a.second.IsSameCurve(b.first, kSameFaceTolerance));
}

/// The outline that a support shows the girder: a column's own, a wall's where the girder passes it.
std::optional<PointList> GetSupportOutline(const QoObject& support, const QoGirder& girder)
{
    if (support.GetKind() == MemberKind::Column)
        return support.GetOutlinePoints();
    if (support.GetKind() != MemberKind::Wall || !support.GetDblLine())
        return {};
    // The faces are lengthened by twice the wall's width, 400 for a wall of 200, to reach through
    // it; only the part inside the wall counts, not the wall's whole length.
    const double wallWidth = support.GetDblLine()->GetWidth();
    UcDblLine extended = girder.faces;
    extended.ExtendFaces(2 * wallWidth, 2 * wallWidth);
    const std::optional<DblLineCut> cut = extended.CutByRegionAlongCentre(support.GetOutlinePoints());
    if (!cut || cut->inside.GetLength() <= 0)
        return {};
    return cut->inside.GetDividedOutline(-1000);
}

/// The points of the search beyond the end: straight on, or along the centre arc.
PointList GetSearchPath(const QoGirder& girder, CurveEnd end, double length)
{
    const UcCurve centre = girder.faces.GetCenterCurve();
    const UcPoint t = centre.GetEnd(end);
    if (!girder.faces.HasArcFaces()) {
        const double out = OutwardAngle(centre, end);
        return {Along(t, out, kSearchGap), Along(t, out, kSearchGap + length)};
    }
    const UcPoint c = centre.GetCenter();
    const double radius = centre.GetRadius();
    const double out = OutwardAngle(centre, end);
    const double radial = GetAngle(c, t);
    // Which way round the centre leads out of the girder.
    const double sense = std::sin(out - radial) >= 0 ? 1 : -1;
    PointList path;
    // Gives 25 points, from 10 to 2410 along the arc; at radius 5000 a step turns the angle by
    // 0.02 radians. `length` bounds only the straight search.
    for (double s = kSearchGap; s <= kArcSearchLength + 1e-9; s += kArcSearchStep) {
        const double a = radial + sense * s / radius;
        path.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a), 0});
    }
    return path;
}

} // namespace

// Box i belongs to member i, so the numbers that the grid answers are places in `members`. Keep
// the two in the same order.
EndSupportSearch::Indexed EndSupportSearch::MakeIndex(MemberList members)
{
    std::vector<Extents> boxes;
    boxes.reserve(members.size());
    for (const QoObject* member : members)
        boxes.push_back(member->GetExtents());
    return {std::move(members), BoxGrid(boxes)};
}

EndSupportSearch::EndSupportSearch(MemberSpan girders, MemberSpan supports)
{
    MemberList ownGirders;
    // `FindGirderAt` casts the indexed members to girders, which this filter makes valid.
    for (QoObject* member : girders) {
        if (member->GetKind() == MemberKind::Girder)
            ownGirders.push_back(member);
    }
    girders_ = MakeIndex(std::move(ownGirders));
    supports_ = MakeIndex(MemberList(supports.begin(), supports.end()));
    maxColumnSize_ = GetGirderStandards().columnScan.maxSize;
}

const QoObject* EndSupportSearch::FindOverlapping(const Indexed& members, const PointList& endLine) const
{
    // The grid compares boxes only, so the outline decides; the first member to pass is taken, not
    // the nearest.
    members.index.FindOverlapping(GetExtents(endLine), kOverlapTolerance, near_);
    for (const int i : near_) {
        const QoObject* member = members.members[static_cast<std::size_t>(i)];
        if (member->OverlapsPolygon(endLine, kOverlapTolerance))
            return member;
    }
    return nullptr;
}

const EndSupportSearch::Indexed& EndSupportSearch::FloorColumns(const FloorObject& floor) const
{
    // Gathered once for each floor and then kept: a column added to the floor later is not seen by
    // this search.
    auto found = floorColumns_.find(&floor);
    if (found == floorColumns_.end()) {
        MemberList columns;
        for (int i = 0; i < floor.GetMemberCount(); ++i) {
            if (QoObject* member = floor.GetMember(i); member->GetKind() == MemberKind::Column)
                columns.push_back(member);
        }
        found = floorColumns_.emplace(&floor, MakeIndex(std::move(columns))).first;
    }
    return found->second;
}

// The given supports come first; the floor's columns count even when they are not among them.
const QoObject* EndSupportSearch::FindSupport(const QoGirder& girder, const PointList& endLine) const
{
    if (const QoObject* support = FindOverlapping(supports_, endLine))
        return support;
    const FloorObject* floor = girder.GetFloorObject();
    return floor ? FindOverlapping(FloorColumns(*floor), endLine) : nullptr;
}

int EndSupportSearch::FindSupportDepth(const QoGirder& girder, CurveEnd end) const
{
    // Closed back on itself, so that the polygon tests take it.
    const PointList endLine{girder.faces.first.GetEnd(end), girder.faces.second.GetEnd(end),
                            girder.faces.first.GetEnd(end)};
    const QoObject* support = FindSupport(girder, endLine);
    // 0 stands for no support, no usable outline or no crossing alike, and sends the caller on to
    // the girders.
    if (!support)
        return 0;
    const std::optional<PointList> outline = GetSupportOutline(*support, girder);
    if (!outline)
        return 0;
    const UcPoint t = girder.faces.GetCenterCurve().GetEnd(end);
    // The path starts 10 beyond the end, so a support's face right at the end is not hit and the
    // far side is. For a column 500 deep the hit is 490 from the path's start, but the depth is
    // measured from the end itself and gives 500.
    const PointList path = GetSearchPath(girder, end, maxColumnSize_);
    std::optional<UcPoint> nearest;
    double best = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (const UcPoint& hit : GetPolylineIntersections(path[i - 1], path[i], *outline, kCrossTolerance)) {
            const double distance = PlaneDistance(path[0], hit);
            if (!nearest || distance < best) {
                nearest = hit;
                best = distance;
            }
        }
    }
    if (!nearest)
        return 0;
    // Rounds to the nearest millimetre: 399.6 gives 400, and 399.4 gives 399.
    return WholeMillimetres(PlaneDistance(t, *nearest) + kHalfMillimetre);
}

int EndSupportSearch::FindGirderAt(const QoGirder& girder, CurveEnd end) const
{
    const UcPoint q = GetMidPoint(girder.faces.first.GetEnd(end), girder.faces.second.GetEnd(end));
    const double out = OutwardAngle(girder.faces.first, end);
    // Starting 20 inside the end also finds a girder whose face lies slightly within this one.
    const UcPoint inner = Along(q, out + kPi, kProbeInside);
    const UcPoint outer = Along(q, out, kProbeOutside);
    const bool straight = girder.faces.HasStraightFaces();
    const double ownAngle = GetAngle(girder.faces.first.start, girder.faces.first.end);
    const UcCurve ownCentre = girder.faces.GetCenterCurve();
    girders_.index.FindOverlapping(GetExtents(PointList{inner, outer}), kOverlapTolerance, near_);
    for (const int i : near_) {
        const auto& other = static_cast<const QoGirder&>(*girders_.members[static_cast<std::size_t>(i)]);
        if (&other == &girder || IsSameGirder(other.faces, girder.faces))
            continue;
        // A girder with both faces parallel to this one runs beside it or continues it, and does
        // not carry its end.
        if (straight && other.faces.HasStraightFaces() &&
            CompareDirections(GetAngle(other.faces.first.start, other.faces.first.end), ownAngle,
                              kParallelTolerance) != DirectionMatch::None &&
            CompareDirections(GetAngle(other.faces.second.start, other.faces.second.end), ownAngle,
                              kParallelTolerance) != DirectionMatch::None)
            continue;
        const PointList hits =
            GetPolylineIntersections(inner, outer, other.GetOutlinePoints(), kOverlapTolerance);
        if (hits.IsEmpty())
            continue;
        const UcPoint hit = *std::ranges::min_element(hits, [&](const UcPoint& a, const UcPoint& b) {
            return PlaneDistance(inner, a) < PlaneDistance(inner, b);
        });
        const int width = WholeMillimetres(other.faces.GetWidth(true));
        // A face up to 10 from the end counts as touching and gives the other girder's width, with
        // the mark added when the centre curves cross. A face 250 away gives -250 instead.
        if (PlaneDistance(hit, q) <= kOnFaceTolerance)
            return CurvesCross(ownCentre, other.faces.GetCenterCurve(), kOverlapTolerance)
                       ? width + kOverrunMark
                       : width;
        // More than 10 away, so the result is below zero and cannot be taken for the 0 of no
        // girder.
        return -WholeMillimetres(PlaneDistance(q, hit));
    }
    return 0;
}

int QoGirder::GetEndSupport(CurveEnd end, const EndSupportSearch& search) const
{
    if (const int depth = search.FindSupportDepth(*this, end); depth > 0)
        return depth;
    // The sign turns round here: a touching girder 300 wide gives -300, and one 250 away gives
    // 250. A positive answer is thus a support's depth or the distance to a girder.
    const int girder = search.FindGirderAt(*this, end);
    if (girder < 0)
        return -girder;
    if (girder > 0)
        return -girder;
    return kFreeEnd;
}

int QoGirder::GetEndSupport(CurveEnd end) const
{
    const ObjectManagerEditState& state = GetEditState();
    const MemberSpan girders = state.currentMembers ? MemberSpan(*state.currentMembers) : MemberSpan{};
    const MemberSpan supports = state.supportMembers ? MemberSpan(*state.supportMembers) : MemberSpan{};
    // Builds the whole index for this one call; for many girders, make one search and pass it to
    // the other overload. Without lists the floor's columns are still searched.
    return GetEndSupport(end, EndSupportSearch(girders, supports));
}

} // namespace kestrane
