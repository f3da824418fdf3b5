/// Gathers the swept bars of a `UcBarRegion` into runs, from the top of the frame down.
#include "geometry/bar_region.h"

#include "geometry/run_merging.h"

#include <set>

namespace kestrane {
namespace {

constexpr double kLeastOffset = 1;
constexpr double kHoleEdgeTolerance = 10;
constexpr double kBandTolerance = 1;
/// The spread within which two bars, and more bars, count as equal, and how far a further bar may then
/// differ.
constexpr double kEqualPairSpread = 0.05;
constexpr double kEqualRunSpread = 10;
constexpr double kEqualRunSlack = 50;
constexpr double kRepeatedLength = 5;
constexpr double kLeastOverlapShare = 1.0 / 3;

/// The bars that are in no run yet, by their index in the main list.
class BarPool {
public:
    explicit BarPool(const SweptBars& swept) : bars_(swept.main), sweptCount_(swept.sweptCount)
    {
        for (int i = 0; i < bars_.GetCount(); ++i)
            left_.insert(i);
    }

    std::optional<int> TakeLast()
    {
        return left_.empty() ? std::nullopt : std::optional(left_.extract(left_.begin()).value());
    }

    /// Of the bars within reach on the right of the current one, that whose end is nearest to its own.
    std::optional<int> TakeNextBar(int current, CurveEnd which, double reach)
    {
        const UcCurve& bar = bars_[current];
        const auto distance = [&](int i) { return GetDistance(bar.GetEnd(which), bars_[i].GetEnd(which)); };
        std::optional<int> best;
        for (auto it = SkipLaterLines(left_.begin(), current); it != left_.end();
             it = SkipLaterLines(++it, current)) {
            const UcCurve& candidate = bars_[*it];
            if (GetPointSide(bar.start, bar.end, candidate.start) != LineSide::Right)
                continue;
            const double offset = GetBarOffset(bar, candidate);
            if (offset > 2 * reach)
                break;
            if (offset > kLeastOffset && offset < reach + 1 && DoBarsOverlap(bar, candidate) &&
                (!best || distance(*it) < distance(*best) - kSamePointTolerance))
                best = *it;
        }
        if (best)
            left_.erase(*best);
        return best;
    }

private:
    using Indexes = std::set<int, std::greater<>>;

    /// Bars swept after the current one never lie on its right, and many may have been left behind.
    Indexes::iterator SkipLaterLines(Indexes::iterator it, int current)
    {
        return it != left_.end() && *it<sweptCount_&& * it> current ? left_.upper_bound(current) : it;
    }

    const UcCurveArray& bars_;
    int sweptCount_;
    Indexes left_;
};

bool KeepsDirection(const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    return CompareDirections(GetAngle(a, b), GetAngle(b, c)) != DirectionMatch::None;
}

/// Equal bars stay equal, and bars that have been changing in length do not suddenly stop doing so.
bool FitsLengthPattern(const UcBarRun& run, const UcCurve& bar)
{
    const int count = run.bars.GetCount();
    if (count < 2)
        return true;
    if (run.maxLength - run.minLength <= (count == 2 ? kEqualPairSpread : kEqualRunSpread))
        return run.IsLengthWithin(bar.GetLength(), kEqualRunSlack);

    const UcCurve& previous = run.bars[count - 2];
    const UcCurve& last = run.bars.GetLast();
    const bool repeatsLast = std::abs(bar.GetLength() - last.GetLength()) < kRepeatedLength &&
                             bar.IsPointInBand(last.start, kBandTolerance) &&
                             bar.IsPointInBand(last.end, kBandTolerance);
    return !repeatsLast || (KeepsDirection(previous.start, last.start, bar.start) &&
                            KeepsDirection(previous.end, last.end, bar.end));
}

} // namespace

int UcBarRegion::BuildRuns(bool merge)
{
    const SweptBars swept = GenerateBars();
    ClearRuns();
    BarPool pool(swept);
    while (auto current = pool.TakeLast()) {
        runs_.push_back(NewRunWithBar(swept.main[*current]));
        for (bool byEnds = true;
             (current = pool.TakeNextBar(*current, byEnds ? CurveEnd::End : CurveEnd::Start, spacing_));
             byEnds = !byEnds) {
            if (!AddBarToRun(runs_.back(), swept.main[*current]))
                runs_.push_back(NewRunWithBar(swept.main[*current]));
        }
    }
    if (merge)
        MergeRuns(*this, runs_);
    for (int i = swept.edge.GetCount() - 1; i >= 0; --i)
        runs_.push_back(NewRunWithBar(swept.edge[i]));
    return static_cast<int>(runs_.size());
}

UcBarRun UcBarRegion::NewRunWithBar(const UcCurve& bar) const
{
    UcBarRun run;
    run.Add(bar);
    run.startEdge = FindEdgeEnd(bar.start);
    run.endEdge = FindEdgeEnd(bar.end);
    return run;
}

bool UcBarRegion::AddBarToRun(UcBarRun& run, const UcCurve& bar) const
{
    if (!run.bars.IsEmpty()) {
        const UcCurve& last = run.bars.GetLast();
        const auto endsAlike = [&](CurveEnd which) {
            return IsOnHoleEdge(last.GetEnd(which), kHoleEdgeTolerance) ==
                   IsOnHoleEdge(bar.GetEnd(which), kHoleEdgeTolerance);
        };
        const double length = bar.GetLength();
        const int spread = options_.maxLengthSpread;
        const bool fits = (spread == 0 || run.IsLengthWithin(length, spread)) && endsAlike(CurveEnd::Start) &&
                          endsAlike(CurveEnd::End) && FitsLengthPattern(run, bar) &&
                          GetBarOverlap(bar, last) >= length * kLeastOverlapShare;
        if (!fits)
            return false;
    }
    run.Add(bar);
    return true;
}

} // namespace kestrane
