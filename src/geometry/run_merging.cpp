/*
 * Rearranges the bar runs of a region until no rule applies or a budget of changes is spent. A run
 * may be split at its shortest place, swallowed by a run that covers it, or give up bars to a
 * neighbour. `RunMerger` keeps a queue of run indices and a box for each run; every change
 * measures the runs it touched again and queues whatever their boxes meet. Runs are addressed by
 * index throughout, so emptied ones stay in the vector and new ones go at its end.
 */
#include "geometry/run_merging.h"

#include <set>

namespace kestrane {
namespace {

constexpr double kTolerance = 10;
/// Each half of a split run has at least this many bars.
constexpr int kLeastSplitBars = 4;
// At a spacing of 200, bars up to 50 out of line can still be joined.
constexpr double kJoinReachShare = 0.25;
/// Splitting and merging could undo each other for ever; no sound layout takes this many changes for each
/// bar.
constexpr int kMostChangesPerBar = 8;

/// Closed; empty for an empty run.
PointList GetBandOutline(const UcBarRun& run)
{
    // The corners go along the first bar and back along the last, so that the ring does not cross
    // itself when both run the same way.
    const auto band = run.GetRunBand();
    if (!band)
        return {};
    return {band->first.start, band->first.end, band->last.end, band->last.start, band->first.start};
}

bool Covers(const UcBarRun& outer, PointSpan outerBand, const UcBarRun& inner, PointSpan innerBand)
{
    // The bands alone do not decide: both runs must also end on the same edge records.
    return !outerBand.empty() && !innerBand.empty() && outer.startEdge.record == inner.startEdge.record &&
           outer.endEdge.record == inner.endEdge.record &&
           IsPointsInPolygon(outerBand, innerBand, 0, kTolerance);
}

/// What a rule does depends only on its one or two runs, and two runs must lie close together. So after a
/// change only the changed runs and their neighbours need another look, which finds the same next change as a
/// new pass over all pairs would.
class RunMerger {
public:
    RunMerger(const UcBarRegion& region, std::vector<UcBarRun>& runs) : region_(region), runs_(runs) {}

    void Run()
    {
        int changesLeft = 0;
        // All runs are measured before the first rule is tried, because rules look up neighbours
        // by box. Three runs of 10 bars allow 240 changes.
        for (int i = 0; i < std::ssize(runs_); ++i) {
            changesLeft += kMostChangesPerBar * runs_[i].bars.GetCount();
            Measure(i);
        }
        while (!pending_.empty() && changesLeft > 0) {
            // The lowest index goes first, and the set holds a run once however often it is
            // queued. Merging is tried only if the run was not split; a change queues the run
            // again.
            const int run = pending_.extract(pending_.begin()).value();
            if (Split(run) || MergeWithNeighbour(run))
                --changesLeft;
        }
    }

private:
    struct Shape {
        PointList band;
        /// In bar axes, with room for the bars that could join.
        Extents reach;
        // Reset by each `Measure`, so an unchanged run is not tried twice.
        bool splitTried = false;
    };

    void Measure(int index)
    {
        // Splitting may have added runs since the last call.
        shapes_.resize(runs_.size());
        const UcBarRun& run = runs_[index];
        Shape& shape = shapes_[index] = {GetBandOutline(run), {}};
        for (const UcPoint& corner : shape.band)
            UpdateExtents(shape.reach, region_.ToBarAxes(corner));
        for (const UcCurve& bar : run.bars) {
            UpdateExtents(shape.reach, region_.ToBarAxes(bar.start));
            UpdateExtents(shape.reach, region_.ToBarAxes(bar.end));
        }
        if (!shape.reach.IsEmpty()) {
            // An edge bar may be slightly out of parallel.
            const double margin = std::abs(region_.GetSpacing()) / 2.0 + 2 * kTolerance +
                                  2 * kAngleTolerance * shape.reach.Width();
            // Both runs of a pair are widened. At a spacing of 200 each grows by at least 120, so
            // boxes 240 apart still meet, more than the 210 that `MergeSingleBarRun` reaches.
            shape.reach.min -= {margin, margin};
            shape.reach.max += {margin, margin};
        }
        // Stored even when empty, so that the old box of an emptied run does not stay behind.
        index_.Set(index, shape.reach);
        pending_.insert(index);
    }

    void MarkChanged(int index)
    {
        // Comes first, since the lookup below needs the new box.
        Measure(index);
        for (const int neighbour : index_.FindOverlapping(shapes_[index].reach))
            pending_.insert(neighbour);
    }

    bool Split(int index)
    {
        if (std::exchange(shapes_[index].splitTried, true))
            return false;
        std::vector<UcBarRun> parts = SplitRun(region_, runs_[index]);
        if (parts.empty())
            return false;
        // `SplitRun` has already shortened this run, so its old shape no longer holds.
        MarkChanged(index);
        for (UcBarRun& part : parts) {
            // May move the vector, so no reference to a run is held across it.
            runs_.push_back(std::move(part));
            MarkChanged(static_cast<int>(runs_.size()) - 1);
        }
        return true;
    }

    bool MergeWithNeighbour(int p)
    {
        for (const int q : index_.FindOverlapping(shapes_[p].reach)) {
            if (q == p)
                continue;
            // The conditions below stop at the first rule that succeeds. Covering and joining are
            // tried one way round only; the other way is left to the turn of `q`.
            UcBarRun &own = runs_[p], &other = runs_[q];
            // The kept bands spare `AbsorbRun` from building them for every pair.
            if ((Covers(own, shapes_[p].band, other, shapes_[q].band) && AbsorbRun(own, other)) ||
                MergeSingleBarRun(region_, own, other) || MergeSingleBarRun(region_, other, own) ||
                JoinCollinearBar(own, other, region_.GetSpacing() * kJoinReachShare, kTolerance)) {
                MarkChanged(p);
                MarkChanged(q);
                // Leaves at once, because the list of neighbours was made before the change.
                return true;
            }
        }
        return false;
    }

    const UcBarRegion& region_;
    std::vector<UcBarRun>& runs_;
    std::vector<Shape> shapes_;
    DynamicBoxIndex index_;
    std::set<int> pending_;
};

} // namespace

std::vector<UcBarRun> SplitRun(const UcBarRegion& region, UcBarRun& run)
{
    // No bar of the least length gives 0, which fails the next test. A waist at index 5 needs at
    // least 9 bars: 5 stay and 4 or more leave.
    const int waist = run.FindBarByLength(run.minLength, kTolerance).value_or(0);
    if (waist < kLeastSplitBars || run.bars.GetCount() < waist + kLeastSplitBars ||
        (run.HasSameBandSides(CurveEnd::Start) && run.HasSameBandSides(CurveEnd::End)))
        return {};

    std::vector<UcBarRun> parts;
    // Bars leave from the end, so the parts hold them in reverse. A bar that the latest part
    // refuses starts another.
    while (run.bars.GetCount() > waist) {
        const UcCurve bar = run.bars.PopLast();
        if (parts.empty() || !region.AddBarToRun(parts.back(), bar))
            parts.push_back(region.NewRunWithBar(bar));
    }
    // `PopLast` worked on the bare list, so the remaining bars are put in again through the run's
    // own `Add`.
    for (const UcCurve& bar : std::exchange(run.bars, {}))
        run.Add(bar);
    return parts;
}

bool AbsorbRun(const UcBarRun& outer, UcBarRun& inner)
{
    if (!Covers(outer, GetBandOutline(outer), inner, GetBandOutline(inner)))
        return false;
    // Only the bars go; the run keeps its place, so indices stay valid.
    inner.bars.RemoveAll();
    return true;
}

bool MergeSingleBarRun(const UcBarRegion& region, UcBarRun& single, UcBarRun& run)
{
    if (single.bars.GetCount() != 1 || run.bars.IsEmpty())
        return false;
    const UcCurve& bar = single.bars[0];
    const int spread = region.GetOptions().maxLengthSpread;
    // A spread of 0 switches the length check off. The bar must also overlap the first bar by at
    // least one spacing.
    if ((spread != 0 && !run.IsLengthWithin(bar.GetLength(), spread)) ||
        GetBarOverlap(bar, run.bars.GetFirst()) < region.GetSpacing())
        return false;
    // At least one end of the bar has to sit at a corner of the region's outline.
    const UcRegionLoop& outline = region.GetOutline();
    if (!outline.FindVertexAt(bar.start, kTolerance) && !outline.FindVertexAt(bar.end, kTolerance))
        return false;

    // 210 at a spacing of 200. The bar goes before the first or after the last, and `bar` refers
    // into `single`, so it is gone after `PopLast`.
    const double reach = region.GetSpacing() + kTolerance;
    if (GetBarOffset(bar, run.bars.GetFirst()) < reach)
        run.bars.InsertAt(0, single.bars.PopLast());
    else if (GetBarOffset(run.bars.GetLast(), bar) < reach)
        run.bars.Add(single.bars.PopLast());
    // Empty here means that the bar has moved.
    return single.bars.IsEmpty();
}

bool JoinCollinearBar(UcBarRun& single, UcBarRun& run, double reach, double tolerance)
{
    if (single.bars.GetCount() != 1 || run.bars.IsEmpty())
        return false;
    UcCurve& bar = single.bars[0];
    // Only the outermost bars are candidates; on a tie the last is taken.
    const bool firstIsNearer = GetBarOffset(bar, run.bars.GetFirst()) < GetBarOffset(bar, run.bars.GetLast());
    const int index = firstIsNearer ? 0 : run.bars.GetCount() - 1;
    const UcCurve& other = run.bars[index];
    if (!bar.IsParallelTo(run.bars.GetFirst()) || GetBarOffset(bar, other) > reach)
        return false;

    // The bars must follow each other in the same direction. If this one ends at 3000 and the
    // other runs from 3005 to 5000, this one then ends at 5000.
    if (IsSamePoint(bar.end, other.start, tolerance))
        bar.end = other.end;
    else if (IsSamePoint(bar.start, other.end, tolerance))
        bar.start = other.start;
    else
        return false;
    // Comes after the ends are copied, because `other` refers into this list. A run of one bar is
    // left empty.
    run.bars.RemoveAt(index);
    // The band takes its length from the range.
    single.minLength = single.maxLength = bar.GetLength();
    return true;
}

void MergeRuns(const UcBarRegion& region, std::vector<UcBarRun>& runs)
{
    // Works in place: `runs` may come back with empty runs in it and with split parts at its end.
    RunMerger(region, runs).Run();
}

} // namespace kestrane
