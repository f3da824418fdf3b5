#include "members/girder/chain_order.h"

#include "geometry/plane.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kBandTolerance = 0.1;
/// How far beyond a band a middle must be known to lie: clear of the band's tolerance by far more than
/// any rounding of the bound.
constexpr double kBandClearance = 1;
/// A pair shorter than this gives no direction to bound; a chain with one is searched pair by pair.
constexpr double kLeastPairLength = 1e-3;
/// The most two unit directions can differ by.
constexpr double kFullTurn = 2;

UcPoint MiddleOf(const QoGirder& girder)
{
    return girder.faces.GetMidPoint();
}

double PlaneLength(const UcPoint& v)
{
    return std::hypot(v.x, v.y);
}

UcPoint PlaneDirection(const UcPoint& from, const UcPoint& to)
{
    const UcPoint v(to.x - from.x, to.y - from.y, 0);
    const double length = PlaneLength(v);
    return length < kLeastPairLength ? UcPoint{} : UcPoint(v.x / length, v.y / length, 0);
}

/// With no pair's band holding it.
std::size_t PlaceOffTheBands(std::span<const UcPoint> middles, const UcPoint& middle)
{
    return IsProjectionOnSegment(middles[0], middle, middles[1], kBandTolerance) ? 0 : middles.size();
}

} // namespace

std::size_t FindChainPlace(std::span<const UcPoint> middles, const UcPoint& middle)
{
    if (middles.size() < 2)
        return middles.size();
    for (std::size_t i = 1; i < middles.size(); ++i) {
        if (IsProjectionOnSegment(middle, middles[i - 1], middles[i], kBandTolerance))
            return i;
    }
    return PlaceOffTheBands(middles, middle);
}

ChainOrder::ChainOrder(QoGirderPtrArray& chain) : chain_(chain)
{
    middles_.reserve(chain_.size());
    for (const QoGirder* girder : chain_)
        middles_.push_back(MiddleOf(*girder));
    if (!middles_.empty())
        low_ = high_ = middles_.front();
    if (middles_.size() >= 2)
        StartRun();
}

void ChainOrder::Insert(QoGirder* girder)
{
    const UcPoint middle = MiddleOf(*girder);
    Add(middles_.size() < 2 ? middles_.size() : FindPlace(middle), girder, middle);
}

std::size_t ChainOrder::FindPlace(const UcPoint& middle) const
{
    if (hasRun_ && (IsPastEveryBand(middle, true) || IsPastEveryBand(middle, false)))
        return PlaceOffTheBands(middles_, middle);
    return FindChainPlace(middles_, middle);
}

bool ChainOrder::IsPastEveryBand(const UcPoint& middle, bool forward) const
{
    // A pair's band is where the middle's distance along the pair's own direction lies between its ends.
    // Measured along the run instead, that distance is off by at most the distance to the pair times the
    // pair's turn from the run.
    const double dx = std::max(std::abs(middle.x - low_.x), std::abs(middle.x - high_.x));
    const double dy = std::max(std::abs(middle.y - low_.y), std::abs(middle.y - high_.y));
    const double slack = std::hypot(dx, dy) * turn_ + kBandClearance;
    const double along = (middle.x - origin_.x) * run_.x + (middle.y - origin_.y) * run_.y;
    return forward ? along - farthest_ > slack : nearest_ - along > slack;
}

void ChainOrder::Add(std::size_t place, QoGirder* girder, const UcPoint& middle)
{
    chain_.InsertAt(static_cast<int>(place), girder);
    middles_.insert(middles_.begin() + static_cast<std::ptrdiff_t>(place), middle);
    if (middles_.size() == 1) {
        low_ = high_ = middle;
        return;
    }
    if (middles_.size() == 2)
        return StartRun();
    if (place > 0)
        AddPair(middles_[place - 1], middle);
    if (place + 1 < middles_.size())
        AddPair(middle, middles_[place + 1]);
    Reach(middle);
}

void ChainOrder::StartRun()
{
    run_ = PlaneDirection(middles_[0], middles_[1]);
    hasRun_ = PlaneLength(run_) > 0;
    origin_ = middles_[0];
    nearest_ = farthest_ = 0;
    turn_ = 0;
    for (std::size_t i = 1; i < middles_.size(); ++i)
        AddPair(middles_[i - 1], middles_[i]);
    for (const UcPoint& m : middles_)
        Reach(m);
}

void ChainOrder::AddPair(const UcPoint& from, const UcPoint& to)
{
    const UcPoint direction = PlaneDirection(from, to);
    if (PlaneLength(direction) == 0) {
        turn_ = kFullTurn;
        return;
    }
    turn_ = std::max(turn_, PlaneLength(UcPoint(direction.x - run_.x, direction.y - run_.y, 0)));
}

void ChainOrder::Reach(const UcPoint& middle)
{
    low_ = {std::min(low_.x, middle.x), std::min(low_.y, middle.y), 0};
    high_ = {std::max(high_.x, middle.x), std::max(high_.y, middle.y), 0};
    if (!hasRun_)
        return;
    const double along = (middle.x - origin_.x) * run_.x + (middle.y - origin_.y) * run_.y;
    nearest_ = std::min(nearest_, along);
    farthest_ = std::max(farthest_, along);
}

} // namespace kestrane
