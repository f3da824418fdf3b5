/*
 * Joins girders that continue one another into chains and gathers parallel chains into groups.
 * `BuildChains` indexes the remaining girders, starts from one not yet taken, extends it from both
 * ends to the nearest fitting neighbour, orients the chain and places it in a direction group. The
 * flags in `taken_` keep a girder from joining two chains. `SetSupports` has to come before
 * `BuildChains` if walls and columns are to bridge gaps wider than the recognition distance.
 * `CreateGirderRebar` works on one finished, oriented chain and builds its spans.
 */
#include "members/girder/chain_builder.h"

#include "members/girder/end_support.h"

#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/girder/chain_order.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_standards.h"
#include "members/girder/parallel_chains.h"
#include "members/girder/rb_girder.h"
#include "members/girder/span_builder.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

// Length of the straight piece that stands in for a curved girder at its end, so that the tests
// for straight lines can be used on it.
constexpr double kCurvedEndPiece = 200;
constexpr double kLineTolerance = 0.1;
constexpr double kSameEndTolerance = 1;
// A meeting point may lie this far from a corner of a girder's end and still count as being at
// that end.
constexpr double kCornerReach = 500;
constexpr double kSupportProbe = 100;
constexpr double kSupportCrossTolerance = 50;
constexpr double kSupportTolerance = 1;
/// Directions this near an axis count as on it.
constexpr double kAxisSnap = 0.1 * kDegree;
constexpr double kReadReversedFrom = 89.9 * kDegree;
constexpr double kReadReversedTo = 270.1 * kDegree;

// Leaves z out, so girders at different levels are compared by their plan alone.
double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

UcPoint Along(const UcPoint& from, double angle, double distance)
{
    return {from.x + distance * std::cos(angle), from.y + distance * std::sin(angle), from.z};
}

/// The angle at the vertex between two directions, folded into [0, π].
double FoldedAngle(const UcPoint& vertex, const UcPoint& p, const UcPoint& q)
{
    // Half a turn is subtracted, not mirrored: 185° becomes 5°, not 175°. Callers that look for a
    // straight line must therefore accept angles near 0 as well as near 180°.
    const double t = GetVertexAngle(vertex, p, q);
    return t > kPi ? t - kPi : t;
}

bool IsCurved(const QoGirder& girder)
{
    return !girder.faces.HasStraightFaces();
}

/// The direction into the girder at one end of its centre curve.
double InwardAngle(const UcCurve& centre, CurveEnd end)
{
    constexpr double kProbe = 1;
    // Half the length at most, so a very short curve is probed no farther than its middle.
    const double step = std::min(kProbe, centre.GetLength() / 2);
    // Lengths run from the start towards the end, from either end.
    return GetAngle(centre.GetEnd(end), centre.GetPointAtLength(end == CurveEnd::Start ? step : -step, end));
}

// Opposite directions count as parallel too, since a girder may be drawn from either end.
bool AreParallel(double a, double b, double tolerance)
{
    return CompareDirections(a, b, tolerance) != DirectionMatch::None;
}

double FaceAngle(const UcCurve& face)
{
    return GetAngle(face.start, face.end);
}

/// Start to end, turned to read from left to right, snapped onto the axes.
double NormalizedDirection(const UcCurve& centre)
{
    double a = GetAngle(centre.start, centre.end);
    if (IsAngleReadReversed(a))
        a = std::fmod(a + kPi, kTwoPi);
    // A direction just below a full turn becomes exactly 0, which `AddToDirectionGroup` relies on
    // when it compares with 0 to find horizontal groups.
    for (const double axis : {0.0, kHalfPi, kPi, kTwoPi}) {
        if (std::abs(a - axis) <= kAxisSnap)
            return axis == kTwoPi ? 0 : axis;
    }
    return a;
}

/// The centre's ends, exchanged where it runs from 89.9° to 270.1°.
LineSegment ReadingEnds(const UcCurve& centre)
{
    // A centre drawn at 180° is exchanged and so reads at 0°, as does one drawn at 0°.
    const double a = GetAngle(centre.start, centre.end);
    if (a > kReadReversedFrom && a <= kReadReversedTo)
        return {centre.end, centre.start};
    return {centre.start, centre.end};
}

double ReadingDirection(const QoGirder& girder)
{
    const LineSegment ends = ReadingEnds(girder.faces.GetCenterCurve());
    return GetAngle(ends.start, ends.end);
}

// Needs at least one chain with at least one member, and members that are girders, because the
// cast is not checked.
const QoGirder& FirstGirder(const MemberGroupList& group)
{
    return static_cast<const QoGirder&>(*group[0].members[0]);
}

// Both lines are endless, so the point may lie far outside either pair. `NearLine` limits that
// afterwards.
std::optional<UcPoint> Intersect(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d)
{
    return GetLineIntersection(a, b, c, d, LineExtent::Infinite, kLineTolerance);
}

bool NearLine(const UcPoint& s, const UcPoint& c1, const UcPoint& c2)
{
    return IsProjectionOnSegment(s, c1, c2, kLineTolerance) || PlaneDistance(s, c1) <= kCornerReach ||
           PlaneDistance(s, c2) <= kCornerReach;
}

} // namespace

/// Parallel chains in running order, and the reading line of each chain's first girder, so that placing a
/// chain among them reads no girder again. The chains stay where they were made, in the order they came;
/// the reading lines know their running order.
struct QoGirderChainBuilder::DirectionGroup {
    // Both containers must grow together: the index that `readings` gives for an insertion is the
    // place of that chain in `made`. Only the reading lines are sorted, which avoids moving whole
    // chains.
    std::vector<MemberGroup> made;
    ParallelChains readings;

    void Insert(std::size_t place, MemberGroup chain, const LineSegment& reading)
    {
        made.push_back(std::move(chain));
        readings.Insert(place, reading);
    }
    /// The first girder of the first chain.
    const QoGirder& Head() const
    {
        return static_cast<const QoGirder&>(*made[readings.InsertedAt(0)].members[0]);
    }
    // Moves the chains out, so it can be called once and `Head` must not be used after it.
    MemberGroupList TakeInOrder()
    {
        MemberGroupList chains;
        for (const std::size_t i : readings.InsertionOrder())
            chains.Append(std::move(made[i]));
        return chains;
    }
};

// Tells whether the line through a and b runs on into `other`. The line is cut with the lines
// across the two ends of `other`, the cut nearer to a is kept, and the angle there must be within
// the limit of a straight continuation. The points are taken by value because they may be
// exchanged.
bool IsInLineWith(const QoGirder& other, UcPoint a, UcPoint b, double angleLimit)
{
    const UcDblLine& r = other.faces;
    const std::optional<UcPoint> atStart = Intersect(a, b, r.first.start, r.second.start);
    const std::optional<UcPoint> atEnd = Intersect(a, b, r.first.end, r.second.end);
    if (!atStart && !atEnd)
        return false;
    const bool useStart = atStart && (!atEnd || PlaneDistance(*atStart, a) < PlaneDistance(*atEnd, a));
    const UcPoint s = useStart ? *atStart : *atEnd;
    const CurveEnd side = useStart ? CurveEnd::Start : CurveEnd::End;
    // The angle below is measured at s towards a, which has no direction if the two coincide. The
    // exchange makes a the far point.
    if (IsSamePoint(s, a, kSameEndTolerance))
        std::swap(a, b);
    if (!NearLine(s, r.first.start, r.second.start) && !NearLine(s, r.first.end, r.second.end))
        return false;

    UcPoint t;
    // On a curved girder, a point square to its inward direction stands for the other side of its
    // end. A line that runs straight on then meets it at 90°.
    if (IsCurved(other)) {
        const UcCurve centre = r.GetCenterCurve();
        t = Along(s, InwardAngle(centre, side) + kHalfPi, kCurvedEndPiece);
    } else {
        for (const UcCurve* face : {&r.first, &r.second}) {
            for (const CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
                // The line ends exactly on a corner, so the face that starts there can be compared
                // with it directly, without a perpendicular.
                if (IsSamePoint(s, face->GetEnd(end), kLineTolerance) && IsSamePoint(s, b, kLineTolerance)) {
                    const UcPoint far =
                        face->GetEnd(end == CurveEnd::Start ? CurveEnd::End : CurveEnd::Start);
                    // A straight continuation gives about 180°, or about 0 once an angle slightly
                    // over 180° is folded, so both are accepted. With a limit of 10°, 175° and 5°
                    // pass and 100° does not.
                    const double folded = FoldedAngle(s, far, a);
                    return folded < angleLimit || std::abs(folded - kPi) <= angleLimit;
                }
            }
        }
        // The foot of the perpendicular on the opposite face gives the direction across the
        // girder. Projecting onto the face that s already lies on would give s itself and no
        // angle.
        const bool onFirst = GetDistanceToLine(s, r.first.start, r.first.end) <= kLineTolerance;
        const UcCurve& face = onFirst ? r.second : r.first;
        t = ProjectPointOnLine(s, face.start, face.end);
    }
    // With a limit of 5°, 93° passes and 96° does not.
    return std::abs(FoldedAngle(s, t, a) - kHalfPi) <= angleLimit;
}

// The options are read here once, so a later change to them does not reach a builder that exists
// already.
QoGirderChainBuilder::QoGirderChainBuilder()
    : QoGirderChainBuilder(GetGirderOption(GirderOption::GirderMaxContinuousAngle),
                           GetGirderOption(GirderOption::GirderRecognitionDistance))
{
}

// The angle comes in degrees and is kept in radians.
QoGirderChainBuilder::QoGirderChainBuilder(double maxAngleDegrees, double recognitionDistance)
    : angleLimit_(maxAngleDegrees * kDegree), gapLimit_(recognitionDistance)
{
}

// Sorts the members into walls and columns and passes over other kinds. Call it once per builder:
// outlines and boxes are added in the order of `members`, and a box found in the index is looked
// up in `outlines` by the same number. False if there is neither a wall nor a column.
bool QoGirderChainBuilder::SetSupports(MemberSpan supports)
{
    for (QoObject* member : supports) {
        if (member->GetKind() == MemberKind::Wall)
            walls_.members.push_back(member);
        else if (member->GetKind() == MemberKind::Column)
            columns_.members.push_back(member);
    }
    for (Supports* kind : {&walls_, &columns_}) {
        std::vector<Extents> boxes;
        for (const QoObject* member : kind->members) {
            kind->outlines.push_back(member->GetOutlinePoints());
            const Extents& box = boxes.emplace_back(GetExtents(kind->outlines.back()));
            // The largest diagonal of a support's box tells `FindNextGirder` how wide a gap a
            // support could bridge.
            supportReach_ = std::max(supportReach_, std::hypot(box.Width(), box.Height()));
        }
        kind->index = BoxGrid(boxes);
    }
    return !walls_.members.IsEmpty() || !columns_.members.IsEmpty();
}

// A number from the grid has to name the same girder in `indexed_` and `taken_`, so the three are
// made together from one copy of `remaining`.
void QoGirderChainBuilder::IndexRemaining()
{
    indexed_ = remaining;
    std::vector<Extents> boxes;
    for (const QoGirder* girder : indexed_)
        boxes.push_back(girder->GetExtents());
    remainingIndex_ = BoxGrid(boxes);
    taken_.assign(indexed_.size(), 0);
}

int QoGirderChainBuilder::BuildChains(MemberGroupLists& out)
{
    IndexRemaining();
    std::vector<DirectionGroup> groups;
    // Starts from the end of the list and passes over girders that an earlier chain has taken.
    for (int last = static_cast<int>(indexed_.size()) - 1; last >= 0; --last) {
        if (taken_[static_cast<std::size_t>(last)])
            continue;
        QoGirder* start = indexed_[static_cast<std::size_t>(last)];
        QoGirderPtrArray chain{start};
        // Marked before the chain is extended, so that the search cannot find the starting girder
        // again.
        taken_[static_cast<std::size_t>(last)] = 1;
        ChainOrder order(chain);
        ExtendChain(order, start, CurveEnd::Start);
        ExtendChain(order, start, CurveEnd::End);
        // Must come before the grouping, which takes the direction and the reading line from the
        // chain's first girder.
        OrientChain(chain);
        AddToDirectionGroup(std::move(chain), groups);
    }
    // By now each indexed girder is in a chain, if only a chain of one.
    remaining.RemoveAll();
    for (DirectionGroup& placing : groups) {
        MemberGroupList group = placing.TakeInOrder();
        const double direction = ReadingDirection(FirstGirder(group));
        // Keeps `out` in rising reading direction. A group goes before the first one with a
        // greater direction, so equal directions stay in the order they came.
        const auto greater = std::ranges::find_if(out, [&](const MemberGroupList& placed) {
            return ReadingDirection(FirstGirder(placed)) > direction;
        });
        out.insert(greater, std::move(group));
    }
    return static_cast<int>(out.size());
}

// Adds girders beyond one end until none fits. It ends because each pass marks another girder as
// taken.
void QoGirderChainBuilder::ExtendChain(ChainOrder& chain, QoGirder* from, CurveEnd end)
{
    const UcCurve first = from->faces.GetCenterCurve();
    UcPoint p = first.GetEnd(end);
    const QoGirder* current = from;
    while (const std::optional<std::size_t> found =
               FindNextGirder(*current, current->faces.GetCenterCurve(), p)) {
        QoGirder* next = indexed_[*found];
        chain.Insert(next);
        taken_[*found] = 1;
        const UcCurve centre = next->faces.GetCenterCurve();
        // The girder may be drawn either way, so the search goes on from whichever of its ends is
        // farther from the old point.
        p = PlaneDistance(centre.start, p) < PlaneDistance(centre.end, p) ? centre.end : centre.start;
        current = next;
    }
}

// Finds the nearest girder not yet taken that continues `current` at the given end. The grid
// narrows the choice and `MeasureCandidate` decides. On equal gaps the first one found stays.
std::optional<std::size_t> QoGirderChainBuilder::FindNextGirder(const QoGirder& current,
                                                                const UcCurve& centre, const UcPoint& end)
{
    const bool atStart = IsSamePoint(end, centre.start, kSamePointTolerance);
    const UcDblLine& x = current.faces;
    // Places 0 and 2 are the corners at the start, 1 and 3 those at the end. `MeasureCandidate`
    // picks by these places, so the order must stay.
    std::array<UcPoint, 4> faces{x.first.start, x.first.end, x.second.start, x.second.end};
    // The corners at the searched end stay, and the far ones are replaced by points along the
    // inward direction. The lines then follow the curve where it ends, not its chord.
    if (IsCurved(current)) {
        const CurveEnd which = atStart ? CurveEnd::Start : CurveEnd::End;
        const double inward = InwardAngle(centre, which);
        if (atStart) {
            faces[1] = Along(faces[0], inward, kCurvedEndPiece);
            faces[3] = Along(faces[2], inward, kCurvedEndPiece);
        } else {
            faces[0] = Along(faces[1], inward, kCurvedEndPiece);
            faces[2] = Along(faces[3], inward, kCurvedEndPiece);
        }
    }
    // A support may bridge more than the gap limit, so the search must reach that far too. A
    // largest support of 600 by 800 has a diagonal of 1000, which gives 1200 with the two probes,
    // or the gap limit if that is more, plus the girder's width.
    const double reach =
        std::max(gapLimit_, supportReach_ + 2 * kSupportProbe) + std::max(current.GetWidth(), 0);
    std::optional<std::size_t> best;
    double bestGap = 0;
    remainingIndex_.FindOverlapping({end, end}, reach, near_);
    for (const int found : near_) {
        const auto index = static_cast<std::size_t>(found);
        const QoGirder* other = indexed_[index];
        // Every girder of a chain is taken as it joins.
        if (other == &current || taken_[index])
            continue;
        const std::optional<double> gap = MeasureCandidate(current, centre, end, atStart, faces, *other);
        if (gap && (!best || *gap < bestGap)) {
            best = index;
            bestGap = *gap;
        }
    }
    return best;
}

// Gives the gap between the end and the nearer end of `other`, or nothing if `other` does not
// continue the girder there.
std::optional<double> QoGirderChainBuilder::MeasureCandidate(const QoGirder& current, const UcCurve& centre,
                                                             const UcPoint& end, bool atStart,
                                                             std::array<UcPoint, 4> faces,
                                                             const QoGirder& other) const
{
    // Cheapest first: most girders near an end meet it across, and their faces' ends project onto one point
    // of the end's line.
    const UcPoint e1 = atStart ? faces[0] : faces[1];
    const UcPoint e2 = atStart ? faces[2] : faces[3];
    const UcCurve otherCentre = other.faces.GetCenterCurve();
    const bool nearEnd = PlaneDistance(otherCentre.end, end) <= PlaneDistance(otherCentre.start, end);
    const CurveEnd near = nearEnd ? CurveEnd::End : CurveEnd::Start;
    const UcPoint f1 = ProjectPointOnLine(other.faces.first.GetEnd(near), e1, e2);
    const UcPoint f2 = ProjectPointOnLine(other.faces.second.GetEnd(near), e1, e2);
    // The two ends must share some width. Widths of 400 and 300 with parallel axes 400 apart do
    // not, as their halves reach only 350.
    if (GetOverlapLength(f1, f2, e1, e2, kLineTolerance) <= 0)
        return {};
    const UcPoint q = otherCentre.GetEnd(near);
    const double toStart = PlaneDistance(q, centre.start);
    const double toEnd = PlaneDistance(q, centre.end);
    // The other girder has to lie beyond the searched end, not nearer to the opposite one.
    if (atStart ? toEnd < toStart : toStart < toEnd)
        return {};
    // One face in line is enough, so girders of different width can still join.
    if (!IsInLineWith(other, faces[0], faces[1], angleLimit_) &&
        !IsInLineWith(other, faces[2], faces[3], angleLimit_))
        return {};
    const double gap = PlaneDistance(end, q);
    // A gap of exactly the limit passes by itself. A wider one needs a wall or a column across it.
    if (gap > gapLimit_ && !SupportBridges(end, q))
        return {};
    // Rules out a girder that lies on top of the current one instead of following it.
    if (current.faces.ContainsPoint(otherCentre.GetMidPoint(), kSupportTolerance))
        return {};
    return gap;
}

// The grid compares boxes only, so a slanted support needs the test against its outline. A point
// on the edge counts as inside.
std::optional<std::size_t> QoGirderChainBuilder::FindSupportAt(const Supports& supports,
                                                               const UcPoint& p) const
{
    supports.index.FindOverlapping({p, p}, kSupportTolerance, supportsNear_);
    for (const int found : supportsNear_) {
        const auto i = static_cast<std::size_t>(found);
        if (TestPointInPolygon(p, supports.outlines[i], kSupportTolerance) != PointLocation::Outside)
            return i;
    }
    return std::nullopt;
}

// True if one wall or one column fills the gap: both probes must fall in the same support and the
// segment must cross its outline. A wall and a column that fill it between them do not count.
bool QoGirderChainBuilder::SupportBridges(const UcPoint& p, const UcPoint& q) const
{
    // Without a distance between the points there is no direction to probe in.
    if (IsSamePoint(p, q))
        return false;
    const UcPoint probeP = GetPointTowards(q, p, kSupportProbe);
    const UcPoint probeQ = GetPointTowards(p, q, kSupportProbe);
    const auto bridges = [&](const Supports& supports) {
        const std::optional<std::size_t> support = FindSupportAt(supports, probeP);
        return support && support == FindSupportAt(supports, probeQ) &&
               DoesSegmentCrossPolyline(p, q, supports.outlines[*support], kSupportCrossTolerance);
    };
    return bridges(walls_) || bridges(columns_);
}

// Adds the chain to the first straight group parallel to it, or opens a new group. A curved chain
// gets a group of its own, since it has no single direction to share.
void QoGirderChainBuilder::AddToDirectionGroup(QoGirderPtrArray chain,
                                               std::vector<DirectionGroup>& groups) const
{
    const QoGirder& f = *chain[0];
    MemberGroup group;
    for (QoGirder* girder : chain)
        group.members.push_back(girder);
    const double a = FaceAngle(f.faces.first);
    const LineSegment mine = ReadingEnds(f.faces.GetCenterCurve());

    for (DirectionGroup& existing : groups) {
        const QoGirder& head = existing.Head();
        // Both faces of the group's first girder are compared, so a tapered one takes in only
        // chains that suit both of its sides.
        if (!IsCurved(head) && !IsCurved(f) && AreParallel(FaceAngle(head.faces.first), a, angleLimit_) &&
            AreParallel(FaceAngle(head.faces.second), a, angleLimit_)) {
            existing.Insert(existing.readings.FindPlace(mine.start), std::move(group), mine);
            return;
        }
    }

    DirectionGroup fresh;
    fresh.Insert(0, std::move(group), mine);
    const auto insertAt = [&](std::size_t index) {
        groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(index), std::move(fresh));
    };
    if (IsCurved(f))
        return insertAt(groups.size());
    // Horizontal chains go to the front, drawn in either direction.
    if (AreParallel(a, 0, angleLimit_))
        return insertAt(0);
    const auto direction = [](const DirectionGroup& g) {
        return NormalizedDirection(g.Head().faces.GetCenterCurve());
    };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (IsCurved(groups[i].Head()))
            continue;
        // A chain square to a group is placed next to it. For a group at 30°, one at 120° goes
        // right after it and one at 300° right before it.
        const double normal = direction(groups[i]) + kHalfPi;
        const DirectionMatch match = CompareDirections(a, std::fmod(normal, kTwoPi), angleLimit_);
        if (match == DirectionMatch::Same)
            return insertAt(i + 1);
        if (match == DirectionMatch::Opposite)
            return insertAt(i);
    }
    // Otherwise the chain goes before the first group with a greater direction, passing over
    // horizontal groups and those square to the group before them. With groups at 30° and 120°,
    // one at 60° goes to the end and does not split the pair.
    std::optional<double> previous;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (IsCurved(groups[i].Head()))
            continue;
        const double fi = direction(groups[i]);
        const bool horizontal = fi == 0;
        const bool perpendicular = previous && CompareDirections(std::fmod(*previous + kHalfPi, kTwoPi), fi,
                                                                 angleLimit_) == DirectionMatch::Same;
        previous = fi;
        if (horizontal || perpendicular || fi <= a)
            continue;
        return insertAt(i);
    }
    insertAt(groups.size());
}

// Null for an empty chain, with `failure` left as it was, and null with a description if the spans
// cannot be built. `failure` may be null.
std::unique_ptr<RbGirder> CreateGirderRebar(const QoGirderPtrArray& chain, const EndSupportSearch& search,
                                            QString* failure)
{
    if (chain.empty())
        return nullptr;
    auto rebar = std::make_unique<RbGirder>();
    // The outer ends are the start of the first girder and the end of the last, which holds only
    // for a chain in running order.
    const ChainEndSupports ends{chain.GetFirst()->GetEndSupport(CurveEnd::Start, search),
                                chain.GetLast()->GetEndSupport(CurveEnd::End, search)};
    if (const std::optional<SpanBuildFailure> refused = BuildSpans(*rebar, chain, ends)) {
        if (failure)
            *failure = DescribeSpanBuildFailure(*refused);
        return nullptr;
    }
    return rebar;
}

} // namespace kestrane
