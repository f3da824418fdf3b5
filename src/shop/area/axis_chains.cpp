/*
 * Collects axes into chains along common lines in two stages. Add puts an element into the
 * earliest chain that it follows or starts a new one, and keeps an index of the chains by the
 * direction and offset of their first axis, from which FindChain takes candidates for its exact
 * tests. Join then merges chains end to start without updating that index, so the calls of Add
 * have to come before Join.
 */
#include "shop/area/axis_chains.h"

#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/plane.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// Two axes are parallel within this, in radians (0.1 degree).
constexpr double kParallelTolerance = 0.00174532925199433;
constexpr double kBandTolerance = 0.1;
/// The directions of the index, from 0 to 180 degrees, are buckets one degree wide.
constexpr double kBucketWidth = kDegree;
const int kBucketCount = static_cast<int>(std::ceil(kPi / kBucketWidth));

// Opposite directions share a bucket: 270 degrees folds to 90. The upper limit catches an angle
// that rounding puts at 180 degrees.
int GetBucket(const ChainElement& element)
{
    double angle = std::fmod(GetAngle(element.start, element.end), kPi);
    if (angle < 0)
        angle += kPi;
    return std::min(static_cast<int>(angle / kBucketWidth), kBucketCount - 1);
}

bool AreParallel(const UcPoint& a0, const UcPoint& a1, const UcPoint& b0, const UcPoint& b1)
{
    return CompareDirections(GetAngle(a0, a1), GetAngle(b0, b1), kParallelTolerance) != DirectionMatch::None;
}

double GetNorm(const UcPoint& p)
{
    return std::hypot(p.x, p.y);
}

} // namespace

UcPoint ChainElement::Middle() const
{
    return GetMidPoint(start, end);
}

AxisChains::AxisChains(double reach)
    : reach_(reach), byOffset_(static_cast<std::size_t>(kBucketCount)),
      farthest_(static_cast<std::size_t>(kBucketCount), 0)
{
}

// The signed distance from the origin to the line through `p` in the direction of the bucket's
// middle, so points along one such line get the same offset.
double AxisChains::GetOffset(int bucket, const UcPoint& p) const
{
    const double angle = (bucket + 0.5) * kBucketWidth;
    return std::cos(angle) * p.y - std::sin(angle) * p.x;
}

std::optional<std::size_t> AxisChains::FindChain(const ChainElement& element) const
{
    const int home = GetBucket(element);
    std::vector<int> candidates;
    // Directions that count as parallel can fall either side of a bucket's border, such as 29.95
    // and 30.02 degrees, so the neighbours are searched too. From bucket 0 the search wraps round
    // to the last.
    for (const int step : {-1, 0, 1}) {
        const int bucket = (home + step + kBucketCount) % kBucketCount;
        const auto& chains = byOffset_[static_cast<std::size_t>(bucket)];
        if (chains.empty())
            continue;
        // A line of the bucket through its first point turns at most half a bucket from the bucket's
        // direction, which moves its offset by that much of the distance from the point.
        const double slack =
            reach_ + kBucketWidth / 2 * (GetNorm(element.start) + farthest_[static_cast<std::size_t>(bucket)]) + 1;
        // With a reach of 50, a start 10000 from the origin and a farthest of 20000, the slack is
        // about 50 + 262 + 1 = 313.
        const double offset = GetOffset(bucket, element.start);
        for (auto it = chains.lower_bound(offset - slack); it != chains.end() && it->first <= offset + slack; ++it)
            candidates.push_back(it->second);
    }
    // The candidates come by bucket and offset; sorting them by index lets the earliest chain win.
    std::ranges::sort(candidates);
    for (const int c : candidates) {
        const Chain& chain = chains_[static_cast<std::size_t>(c)];
        const ChainElement& first = chain.front();
        const ChainElement& last = chain.back();
        if (AreParallel(first.start, first.end, element.start, element.end) &&
            GetDistanceToLine(element.start, first.start, first.end) <= reach_ &&
            GetDistanceToLine(element.end, last.start, last.end) <= reach_)
            return static_cast<std::size_t>(c);
    }
    return std::nullopt;
}

void AxisChains::IndexFirst(std::size_t chain)
{
    const ChainElement& first = chains_[chain].front();
    const int bucket = GetBucket(first);
    // A chain indexed before gives up its old entry first, or it would be found at two places. A
    // new chain must have the next free index, which Add ensures by pushing it before the call.
    if (chain < keys_.size())
        byOffset_[static_cast<std::size_t>(keys_[chain].bucket)].erase(keys_[chain].at);
    else
        keys_.resize(chain + 1);
    auto& chains = byOffset_[static_cast<std::size_t>(bucket)];
    keys_[chain] = {bucket, chains.emplace(GetOffset(bucket, first.start), static_cast<int>(chain))};
    double& farthest = farthest_[static_cast<std::size_t>(bucket)];
    farthest = std::max(farthest, GetNorm(first.start));
}

void AxisChains::Insert(Chain& chain, const ChainElement& element)
{
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        if (IsProjectionOnSegment(element.Middle(), chain[k].Middle(), chain[k + 1].Middle(), kBandTolerance)) {
            chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(k) + 1, element);
            return;
        }
    }
    const ChainElement& first = chain.front();
    // With a first axis from 0 to 100, an element that starts at 150 has 100 between 0 and 150 and
    // goes to the back; one that starts at -200 goes to the front.
    if (IsProjectionOnSegment(first.end, first.start, element.start, kBandTolerance))
        chain.push_back(element);
    else
        chain.insert(chain.begin(), element);
}

void AxisChains::Add(const ChainElement& element)
{
    if (const std::optional<std::size_t> found = FindChain(element)) {
        Chain& chain = chains_[*found];
        const int firstGroup = chain.front().group;
        Insert(chain, element);
        // A new front is recognised by its group number, so the elements need different numbers
        // for the index to follow.
        if (chain.front().group != firstGroup)
            IndexFirst(*found);
        return;
    }
    chains_.push_back({element});
    IndexFirst(chains_.size() - 1);
}

std::vector<Chain>& AxisChains::Join()
{
    // Each pass makes at most one merge, because a merge shifts the chain indices and both box
    // indexes must be built again. A merge removes one chain, so the loop ends.
    for (;;) {
        std::vector<Extents> starts;
        std::vector<Extents> ends;
        for (const Chain& chain : chains_) {
            starts.push_back(GetPointBox(chain.front().start, 0));
            ends.push_back(GetPointBox(chain.back().end, 0));
        }
        const BoxIndex startIndex(starts);
        const BoxIndex endIndex(ends);
        bool joined = false;
        for (std::size_t c = 0; c < chains_.size() && !joined; ++c) {
            std::vector<int> near = endIndex.FindAt(chains_[c].front().start, reach_);
            for (const int d : startIndex.FindAt(chains_[c].back().end, reach_))
                near.push_back(d);
            std::ranges::sort(near);
            for (const int other : near) {
                const auto d = static_cast<std::size_t>(other);
                // A chain whose own ends meet is not joined to itself.
                if (d == c)
                    continue;
                if (IsSamePoint(chains_[c].front().start, chains_[d].back().end, reach_)) {
                    chains_[d].insert(chains_[d].end(), chains_[c].begin(), chains_[c].end());
                    chains_.erase(chains_.begin() + static_cast<std::ptrdiff_t>(c));
                    joined = true;
                    break;
                }
                if (IsSamePoint(chains_[c].back().end, chains_[d].front().start, reach_)) {
                    chains_[c].insert(chains_[c].end(), chains_[d].begin(), chains_[d].end());
                    chains_.erase(chains_.begin() + static_cast<std::ptrdiff_t>(d));
                    joined = true;
                    break;
                }
            }
        }
        if (!joined)
            return chains_;
    }
}

} // namespace kestrane
