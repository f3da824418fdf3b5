/// The reading lines of parallel chains in their running order, and where another chain goes among them.
/// Millimetres.
#pragma once

#include "geometry/plane.h"
#include "members/girder/ordered_keys.h"

#include <vector>

namespace kestrane {

/// Each chain is held by its reading line, its first girder's centre line read from left to right. The
/// lines keep their offsets across the run of the first one, so that the search looks only at the lines
/// whose offset comes near the new chain's: how far the lines turn from that run bounds how far an offset
/// can differ from the side a line itself gives.
class ParallelChains {
public:
    std::size_t size() const;
    /// Before the first chain whose line has `start` more than 0.1 to its right; else the size.
    std::size_t FindPlace(const UcPoint& start) const;
    void Insert(std::size_t place, const LineSegment& reading);
    /// Of the line at `place`, how many lines were put in before it.
    std::size_t InsertedAt(std::size_t place) const;
    /// For every place in running order, the `InsertedAt` of its line.
    std::vector<std::size_t> InsertionOrder() const;

private:
    bool HasOnItsRight(const LineSegment& reading, const UcPoint& p) const;
    double OffsetOf(const UcPoint& p) const;
    /// How far an offset can differ from the side a line gives, for a point at `p`.
    double SlackAt(const UcPoint& p) const;

    /// In the order they were put in; `offsets_` holds their running order.
    std::vector<LineSegment> readings_;
    OrderedKeys offsets_;
    UcPoint origin_{};
    /// The first line's direction, a unit vector, and its left normal.
    UcPoint run_{};
    UcPoint normal_{};
    /// The box of the lines' starts.
    UcPoint low_{};
    UcPoint high_{};
    /// The most a line's direction, as a unit vector, differs from the run.
    double turn_ = 0;
    double shortest_ = 0;
};

} // namespace kestrane
