#include "members/girder/parallel_chains.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrane {

namespace {

constexpr double kLineTolerance = 0.1;
/// The side a line gives is its cross product with the point, which is "on" the line within this.
constexpr double kOnLineCrossProduct = 0.1;
/// More than rounding can move a side or an offset by, at drawing sizes.
constexpr double kRounding = 1e-6;
/// A line shorter than this gives no direction to bound; with one, every line near by is looked at.
constexpr double kLeastLength = 1e-3;
/// The most two unit directions can differ by.
constexpr double kFullTurn = 2;

double PlaneLength(double x, double y)
{
    return std::hypot(x, y);
}

} // namespace

std::size_t ParallelChains::size() const
{
    return readings_.size();
}

std::size_t ParallelChains::FindPlace(const UcPoint& start) const
{
    // A line has the point to its right by more than the tolerance where the point's offset lies that far
    // below the line's, give or take the slack. Lines whose offsets lie below the band cannot have it
    // there; lines above it surely have.
    const double offset = OffsetOf(start);
    const double slack = SlackAt(start);
    const double side = shortest_ < kLeastLength ? std::numeric_limits<double>::infinity()
                                                 : std::max(kLineTolerance, kOnLineCrossProduct / shortest_);
    const double lowest = offset + kLineTolerance - slack;
    const double surely = offset + side + slack;
    for (std::size_t from = 0;;) {
        const std::size_t place = offsets_.FindFirstAtLeast(from, lowest);
        if (place == size() || offsets_.KeyAt(place) > surely || HasOnItsRight(readings_[InsertedAt(place)], start))
            return place;
        from = place + 1;
    }
}

void ParallelChains::Insert(std::size_t place, const LineSegment& reading)
{
    const double dx = reading.end.x - reading.start.x;
    const double dy = reading.end.y - reading.start.y;
    const double length = PlaneLength(dx, dy);
    if (readings_.empty()) {
        origin_ = reading.start;
        low_ = high_ = reading.start;
        shortest_ = length;
        if (length >= kLeastLength) {
            run_ = {dx / length, dy / length, 0};
            normal_ = {-run_.y, run_.x, 0};
        } else {
            turn_ = kFullTurn;
        }
    }
    shortest_ = std::min(shortest_, length);
    turn_ = length < kLeastLength ? kFullTurn
                                  : std::max(turn_, PlaneLength(dx / length - run_.x, dy / length - run_.y));
    low_ = {std::min(low_.x, reading.start.x), std::min(low_.y, reading.start.y), 0};
    high_ = {std::max(high_.x, reading.start.x), std::max(high_.y, reading.start.y), 0};
    readings_.push_back(reading);
    offsets_.Insert(place, OffsetOf(reading.start));
}

std::size_t ParallelChains::InsertedAt(std::size_t place) const
{
    return offsets_.InsertedAt(place);
}

std::vector<std::size_t> ParallelChains::InsertionOrder() const
{
    return offsets_.InsertionOrder();
}

bool ParallelChains::HasOnItsRight(const LineSegment& reading, const UcPoint& p) const
{
    return GetPointSide(reading.start, reading.end, p) == LineSide::Right &&
           GetDistanceToLine(p, reading.start, reading.end) > kLineTolerance;
}

double ParallelChains::OffsetOf(const UcPoint& p) const
{
    return (p.x - origin_.x) * normal_.x + (p.y - origin_.y) * normal_.y;
}

double ParallelChains::SlackAt(const UcPoint& p) const
{
    const double dx = std::max(std::abs(p.x - low_.x), std::abs(p.x - high_.x));
    const double dy = std::max(std::abs(p.y - low_.y), std::abs(p.y - high_.y));
    return PlaneLength(dx, dy) * turn_ + kRounding;
}

} // namespace kestrane
