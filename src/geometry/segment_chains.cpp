/*
 * Folds straight pieces one by one into a set of chains, looked up through a box index. Add first
 * looks for chains that end where the piece begins or ends and carry on in its direction. If there
 * is one, that chain is lengthened or joined to its neighbour; otherwise the piece swallows
 * whatever it overlaps. Changes go through Set and Remove, which keep the chains and the index in
 * step.
 */
#include "geometry/segment_chains.h"

#include "geometry/collinear.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

bool Holds(const LineSegment& outer, const LineSegment& inner, double tolerance)
{
    return IsPointOnSegment(inner.start, outer.start, outer.end, tolerance) &&
           IsPointOnSegment(inner.end, outer.start, outer.end, tolerance);
}

/// From the first to the last of the four ends, in the direction of `a`.
LineSegment Span(const LineSegment& a, const LineSegment& b)
{
    // The four ends are ranked by how far they lie along `a`. With `a` from 0 to 10 and `b` from
    // 15 to 8, the result runs from 0 to 15.
    const UcPoint direction = a.end - a.start;
    const auto [first, last] =
        std::minmax({a.start, b.start, b.end, a.end},
                    [&](const UcPoint& p, const UcPoint& q) { return p.Dot(direction) < q.Dot(direction); });
    return {first, last};
}

} // namespace

void SegmentChains::Add(const UcPoint& a, const UcPoint& b, double tolerance)
{
    const LineSegment piece{{a.x, a.y}, {b.x, b.y}};
    // Only x and y were carried over, so a piece that differs in height alone is dropped here too.
    if (piece.start == piece.end)
        return;
    // One end of the piece coincides with a chain's end and says little about direction. The
    // middle does, and rejects a chain that turns off at the joint.
    const UcPoint middle = GetMidPoint(piece.start, piece.end);
    const auto atStart = FindEndingAt(piece.start, middle, tolerance);
    const auto atEnd = FindEndingAt(piece.end, middle, tolerance);
    if (!atStart && !atEnd) {
        AddOverlapping(piece, tolerance);
        return;
    }
    const int id = atStart ? *atStart : *atEnd;
    if (!atStart)
        Prolong(id, piece.end, piece.start, piece, tolerance);
    else if (!atEnd)
        Prolong(id, piece.start, piece.end, piece, tolerance);
    else if (*atEnd != id)
        Absorb(id, *atEnd);
    // The piece may also run over chains that do not end at its ends. Each round removes one
    // chain, so the loop ends; `id` is skipped because it overlaps the piece itself.
    while (const auto other = FindOverlapped(piece, tolerance, id))
        Absorb(id, *other);
}

std::vector<LineSegment> SegmentChains::GetChains() const
{
    std::vector<LineSegment> chains;
    for (const auto& [id, chain] : chains_)
        chains.push_back(chain);
    return chains;
}

std::optional<int> SegmentChains::FindEndingAt(const UcPoint& p, const UcPoint& middle,
                                               double tolerance) const
{
    for (const int id : index_.FindOverlapping({p, p}, tolerance)) {
        const auto& [start, end] = chains_.at(id);
        if ((IsSamePoint(p, start, tolerance) || IsSamePoint(p, end, tolerance)) &&
            IsCollinear3P(start, end, middle, tolerance))
            return id;
    }
    return std::nullopt;
}

std::optional<int> SegmentChains::FindOverlapped(const LineSegment& piece, double tolerance,
                                                 std::optional<int> skipped) const
{
    const auto& [a, b] = piece;
    for (const int id : index_.FindOverlapping(GetExtents(PointList{a, b}), tolerance)) {
        const auto& [start, end] = chains_.at(id);
        // The chain's `end` needs no test of its own: if neither `a` nor `b` lies on the chain, an
        // overlap means that the whole chain lies within the piece.
        if (id != skipped && IsCollinear3P(a, b, start, tolerance) && IsCollinear3P(a, b, end, tolerance) &&
            (IsPointOnSegment(a, start, end, tolerance) || IsPointOnSegment(b, start, end, tolerance) ||
             IsPointOnSegment(start, a, b, tolerance)))
            return id;
    }
    return std::nullopt;
}

void SegmentChains::Prolong(int id, const UcPoint& joint, const UcPoint& tip, const LineSegment& piece,
                            double tolerance)
{
    const LineSegment chain = chains_[id];
    // The longer of the two wins if it covers the other. Otherwise the end at the joint moves to
    // the tip: chain 0 to 10 with piece 10 to 14 becomes 0 to 14.
    if (Holds(piece, chain, tolerance))
        Set(id, piece);
    else if (!Holds(chain, piece, tolerance))
        Set(id, IsSamePoint(chain.start, joint, tolerance) ? LineSegment{tip, chain.end}
                                                           : LineSegment{chain.start, tip});
}

void SegmentChains::AddOverlapping(LineSegment piece, double tolerance)
{
    // The search is repeated with the widened piece, which may reach further chains: 4 to 9 added
    // to 0 to 5 and 8 to 12 leaves a single chain from 0 to 12, under a new id.
    while (const auto id = FindOverlapped(piece, tolerance)) {
        if (Holds(chains_[*id], piece, kLengthTolerance))
            return;
        piece = Span(chains_[*id], piece);
        Remove(*id);
    }
    Set(nextId_++, piece);
}

void SegmentChains::Absorb(int id, int other)
{
    // The joined line keeps the id, and so the age, and the direction of `id`.
    Set(id, Span(chains_[id], chains_[other]));
    Remove(other);
}

void SegmentChains::Set(int id, const LineSegment& chain)
{
    chains_[id] = chain;
    // Searches pick their candidates by box, so a chain whose box lagged behind would be missed.
    index_.Set(id, GetExtents(PointList{chain.start, chain.end}));
}

void SegmentChains::Remove(int id)
{
    chains_.erase(id);
    index_.Remove(id);
}

} // namespace kestrane
