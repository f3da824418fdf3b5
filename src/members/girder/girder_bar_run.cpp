/*
 * Looks up, orders and merges the bar runs of a group. A run is identified by its exact start and
 * end stations: bars added with the same pair gather in one run, and a new pair opens another.
 * Runs are moved, not copied, as each owns its multi-bar.
 */
#include "members/girder/girder_bar_run.h"

namespace kestrane {

namespace {

constexpr double kBarSlack = 0.1;

} // namespace

int GirderBarRun::FindBar(double offset, double tolerance) const
{
    int best = -1;
    // Starts as the limit and shrinks to the best distance so far. On a tie the earlier bar stays:
    // bars at 0 and 100 with offset 50 and tolerance 50 give index 0.
    double bestDistance = tolerance + kBarSlack;
    for (int i = 0; i < bars.GetCount(); ++i) {
        const double distance = std::abs(bars[i] - offset);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

GirderBarRun GirderBarRun::CopyEmpty() const
{
    GirderBarRun copy;
    copy.number = number;
    copy.jointCode = jointCode;
    copy.start = start;
    copy.end = end;
    copy.columnEdgeCode = columnEdgeCode;
    copy.span = span;
    copy.staggerMark = staggerMark;
    return copy;
}

int GirderBarRunArray::InsertByLength(GirderBarRun run)
{
    const double length = run.GetLength();
    for (int i = 0; i < runs_.GetCount(); ++i) {
        // The strict comparison puts a run behind others of equal length.
        if (runs_[i].GetLength() < length) {
            runs_.InsertAt(i, std::move(run));
            return i;
        }
    }
    return runs_.Add(std::move(run));
}

int GirderBarRunArray::Find(double start, double end) const
{
    for (int i = 0; i < runs_.GetCount(); ++i) {
        if (runs_[i].start == start && runs_[i].end == end)
            return i;
    }
    return -1;
}

GirderBarRun& GirderBarRunArray::AddBar(double start, double end, double offset, int number, int span)
{
    int index = Find(start, end);
    // Number and span are used just for a new run; an existing one keeps its own.
    if (index < 0) {
        GirderBarRun run;
        run.number = number;
        run.start = start;
        run.end = end;
        run.span = span;
        index = runs_.Add(std::move(run));
    }
    runs_[index].bars.Add(offset);
    return runs_[index];
}

UcArrayTemplate<double> GirderBarRunArray::CollectBarsAt(double station) const
{
    std::vector<double> bars;
    for (const GirderBarRun& run : runs_) {
        // A run that starts or ends exactly at the station does not count.
        if (run.start < station && station < run.end)
            bars.insert(bars.end(), run.bars.begin(), run.bars.end());
    }
    std::ranges::sort(bars);
    return UcArrayTemplate<double>(std::move(bars));
}

void GirderBarRunArray::Append(GirderBarRunArray&& other)
{
    for (GirderBarRun& run : other.runs_)
        runs_.Add(std::move(run));
    // Drops the moved-from runs.
    other.runs_.RemoveAll();
}

void GirderBarRunArray::RemoveEmpty()
{
    runs_.RemoveIf([](const GirderBarRun& run) { return run.bars.IsEmpty(); });
}

} // namespace kestrane
