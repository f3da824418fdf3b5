/*
 * Cuts a mesh with a plane and strings the pieces into outlines. Each face gives at most one
 * segment, which extends a chain or starts one; chains are then joined end to end until no two
 * meet. On request the outlines are also laid into the plan, split where they touch themselves and
 * united where they meet one another. The passes that join, split and unite change one thing a
 * call and report it, and are repeated until nothing is left to change.
 */
#include "geometry/mesh_section.h"

#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/segments.h"
#include "geometry/space.h"

namespace kestrane {

namespace {

/// Chain ends this close, on every axis, are one point.
constexpr double kJoinTolerance = 1;
// The height limits are compared strictly, so this keeps points that lie right on them.
constexpr double kRangeSlack = 0.001;

bool Meets(const UcPoint& p, const UcPoint& q)
{
    // Nearness does not carry over: of points at 0, 0.8 and 1.6 along an axis, the neighbours meet
    // but the outer two do not, so the order of joining can matter.
    return p.IsWithin(q, kJoinTolerance);
}

/// Lengthens `first` through the end that it shares with `second`: the nearest pair of ends, since where a
/// plane passes close to a corner the crossing of a face's diagonal lies within the join tolerance of another
/// end too.
void Lengthen(LineSegment& first, const LineSegment& second)
{
    // One way to pair the ends: `own` of the first segment, `shared` of the second, and `far`, the
    // second's other end, which `own` moves to.
    struct Join {
        UcPoint LineSegment::*own;
        UcPoint LineSegment::*shared;
        UcPoint LineSegment::*far;
    };
    constexpr std::array kJoins = {Join{&LineSegment::start, &LineSegment::start, &LineSegment::end},
                                   Join{&LineSegment::start, &LineSegment::end, &LineSegment::start},
                                   Join{&LineSegment::end, &LineSegment::start, &LineSegment::end},
                                   Join{&LineSegment::end, &LineSegment::end, &LineSegment::start}};
    const Join* best = nullptr;
    double nearest = 0;
    for (const Join& join : kJoins) {
        const double d = GetDistance(first.*join.own, second.*join.shared, Measure::InSpace);
        if (Meets(first.*join.own, second.*join.shared) && (!best || d < nearest)) {
            best = &join;
            nearest = d;
        }
    }
    // With 0 to 5 and 5 to 10 along a line, the first one's end meets the second one's start and
    // moves to 10. Without a meeting pair the first segment stays as it is.
    if (best)
        first.*best->own = second.*best->far;
}

void AddToChains(std::vector<PointList>& chains, const LineSegment& segment)
{
    // Only the first chain that fits takes the segment, even if it bridges two: with chains A-B
    // and C-D, the segment B-C gives A-B-C beside C-D, and JoinOnePair closes that gap later.
    for (PointList& chain : chains) {
        if (Meets(chain.GetFirst(), segment.start))
            return void(chain.InsertAt(0, segment.end));
        if (Meets(chain.GetFirst(), segment.end))
            return void(chain.InsertAt(0, segment.start));
        if (Meets(chain.GetLast(), segment.start))
            return void(chain.Add(segment.end));
        if (Meets(chain.GetLast(), segment.end))
            return void(chain.Add(segment.start));
    }
    chains.push_back(PointList{segment.start, segment.end});
}

PointList Reversed(PointList chain)
{
    ReversePointList(chain);
    return chain;
}

PointList WithoutLast(PointList chain)
{
    chain.PopLast();
    return chain;
}

PointList Joined(const PointList& front, const PointList& back)
{
    PointList joined(front);
    for (const UcPoint& p : back)
        joined.Add(p);
    return joined;
}

/// The two chains as one, when an end of the one meets an end of the other.
std::optional<PointList> Join(const PointList& p, const PointList& q)
{
    // One copy of the shared point is dropped in each case, and a chain is reversed where both run
    // from or to that point: A-B and A-C become C, then A-B, so C-A-B.
    if (Meets(p.GetFirst(), q.GetFirst()))
        return Joined(WithoutLast(Reversed(q)), p);
    if (Meets(p.GetFirst(), q.GetLast()))
        return Joined(WithoutLast(q), p);
    if (Meets(p.GetLast(), q.GetFirst()))
        return Joined(WithoutLast(p), q);
    if (Meets(p.GetLast(), q.GetLast()))
        return Joined(WithoutLast(p), Reversed(q));
    return std::nullopt;
}

bool JoinOnePair(std::vector<PointList>& chains)
{
    for (std::size_t i = 0; i < chains.size(); ++i)
        for (std::size_t j = i + 1; j < chains.size(); ++j)
            if (std::optional<PointList> joined = Join(chains[i], chains[j])) {
                // The joined chain takes the lower place, so erasing the higher one does not move
                // it. Each success leaves one chain fewer, which ends the caller's loop.
                chains[i] = std::move(*joined);
                chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
    return false;
}

/// Splits off the loop of a closed chain that comes back to a point it passed before: two solids that
/// touch along an edge are cut into two outlines that share it, which the joining walks as one figure eight.
bool SplitOneLoop(std::vector<PointList>& chains)
{
    for (PointList& chain : chains) {
        const int count = chain.GetCount();
        if (count < 4 || !Meets(chain.GetFirst(), chain.GetLast()))
            continue;
        // Neighbouring points are not taken for a loop, hence the step of two, and with `i` at 0
        // the last point is left out, as it only closes the whole chain.
        for (int i = 0; i < count - 1; ++i)
            for (int j = i + 2; j < count - (i == 0 ? 1 : 0); ++j) {
                if (!Meets(chain[i], chain[j]))
                    continue;
                PointList loop;
                PointList rest;
                for (int k = 0; k < count; ++k)
                    (k >= i && k <= j ? loop : rest).Add(chain[k]);
                // The loop took both copies of the shared point, so the rest gets one back:
                // P-A-B-P-C-D-P splits into P-A-B-P and P-C-D-P, both still closed.
                rest.InsertAt(i, chain[i]);
                // Must come before the push, which may move the vector's elements and leave
                // `chain` dangling; for the same reason the method returns at once.
                chain = std::move(rest);
                chains.push_back(std::move(loop));
                return true;
            }
    }
    return false;
}

bool UniteOnePair(std::vector<PointList>& chains)
{
    for (std::size_t i = 0; i < chains.size(); ++i)
        for (std::size_t j = i + 1; j < chains.size(); ++j) {
            if (!DoPolylinesIntersect(chains[i], chains[j], kJoinTolerance))
                continue;
            // A pair that gives no single union stays as two, and the search goes on to the next
            // pair.
            if (std::optional<PointList> united = UnitePolygons(chains[i], chains[j])) {
                chains[i] = std::move(*united);
                chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    return false;
}

} // namespace

UcMeshSection::UcMeshSection(const UcPolyFace& mesh, const UcPoint& a, const UcPoint& b, double lowZ,
                             double highZ)
    : mesh_(mesh), lowZ_(lowZ), highZ_(highZ)
{
    // Two equal points ask for the horizontal plane through them; otherwise the plane is vertical,
    // as its third point lies straight above the first.
    if (a == b)
        plane_ = {a, a + UcPoint(1, 0, 0), a + UcPoint(0, 1, 0)};
    else
        plane_ = {a, b, a + UcPoint(0, 0, 1)};
}

bool UcMeshSection::IsHorizontal() const
{
    // Exact comparison is enough, since the horizontal plane's points are made by adding zero to
    // the same z.
    return plane_[0].z == plane_[1].z && plane_[1].z == plane_[2].z;
}

bool UcMeshSection::IsInRange(const UcPoint& p) const
{
    // Equal limits mean no limit, and a horizontal cut ignores them. The limits may come in either
    // order.
    if (IsHorizontal() || lowZ_ == highZ_)
        return true;
    return p.z > std::min(lowZ_, highZ_) - kRangeSlack && p.z < std::max(lowZ_, highZ_) + kRangeSlack;
}

std::optional<LineSegment> UcMeshSection::CutFace(const UcFace& face) const
{
    const auto corner = [&](int k) -> const UcPoint& { return mesh_.GetVertex(face.corners[k]); };
    const auto cut = [&](int k1, int k2, int k3) {
        return IntersectTrianglePlane(plane_[0], plane_[1], plane_[2], corner(k1), corner(k2), corner(k3));
    };
    std::optional<LineSegment> segment = cut(2, 1, 0);
    // One end within the range keeps the segment, and it is kept whole, not clipped at the limit.
    if (!segment || (!IsInRange(segment->start) && !IsInRange(segment->end)))
        return std::nullopt;
    const auto& c = face.corners;
    // A repeated neighbouring corner marks a triangle, which the first cut covers: corners 4, 5,
    // 6, 6 stop here. The two triangles of a four-cornered face share the diagonal from corner 0
    // to corner 2, where their segments meet.
    if (c[0] != c[1] && c[1] != c[2] && c[2] != c[3] && c[3] != c[0])
        if (const std::optional<LineSegment> second = cut(3, 2, 0))
            Lengthen(*segment, *second);
    return segment;
}

UcPolySet UcMeshSection::Section(Chains united) const
{
    std::vector<PointList> chains;
    for (const UcFace& face : mesh_.GetFaces())
        if (const std::optional<LineSegment> segment = CutFace(face))
            AddToChains(chains, *segment);
    // Segments come in face order, so chains grow in separate pieces that must be joined before
    // any outline can be united.
    while (JoinOnePair(chains)) {
    }
    if (united == Chains::United)
        UniteInPlan(chains);
    return UcPolySet(std::move(chains));
}

void UcMeshSection::UniteInPlan(std::vector<PointList>& chains) const
{
    if (!IsHorizontal()) {
        // Lays the plane into the plan, its first point fixed.
        const double turn = GetAngle(plane_[0], plane_[1]);
        // The turn about Z has to come first: tipping about X flattens the plane only once its
        // base line runs along X. The chains are not turned back afterwards.
        for (PointList& chain : chains) {
            RotatePointListAboutZ(chain, plane_[0], -turn);
            RotatePointListAboutX(chain, plane_[0], -kHalfPi);
        }
    }
    // Loops are split before uniting, so that each outline handed to UnitePolygons no longer
    // passes through one of its own points.
    while (SplitOneLoop(chains)) {
    }
    // What is left of a loop that ran out along an edge and back encloses nothing.
    std::erase_if(chains, [](const PointList& chain) {
        return chain.GetCount() < 4 && chain.GetCount() > 1 && Meets(chain.GetFirst(), chain.GetLast());
    });
    while (UniteOnePair(chains)) {
    }
    // Only a single remaining outline is closed and given a direction; several keep the order of
    // points they have.
    if (chains.size() == 1)
        MakeCounterClockwise(chains.front(), Closing::Close);
}

} // namespace kestrane
