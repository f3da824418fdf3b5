/// The bar runs of one bar group of a continuous girder: each run is a set of equal bars with the same start
/// and end station, drawn as one multi-bar. Stations and lateral positions are millimetres.
#pragma once

#include "drafting/multi_rebar.h"

#include <memory>

namespace kestrane {

/// Of `GirderBarRun::staggerMark`: the halves of a run whose laps are staggered.
inline constexpr int kStaggerFirstHalf = -999;
inline constexpr int kStaggerSecondHalf = 1;

/// Digits of `GirderBarRun::columnEdgeCode`: that end stops straight in a support whose far girder the bar
/// misses, and is hooked at the column's edge instead.
inline constexpr int kColumnEdgeLeft = 10;
inline constexpr int kColumnEdgeRight = 1;

struct GirderBarRun {
    /// Of the run counter when the run was made; the elevation's row level.
    int number = 0;
    /// The couplers of construction joints at its ends: tens the left end, units the right.
    int jointCode = 0;
    double start = 0;
    double end = 0;
    /// Lateral positions, one for each bar.
    UcArrayTemplate<double> bars;
    int columnEdgeCode = 0;
    /// In which the bars were placed; -1 for none.
    int span = -1;
    int staggerMark = 0;
    /// Null until made.
    std::unique_ptr<QoMultiRebar> multiBar;

    double GetLength() const { return end - start; }
    bool HasBars() const { return !bars.IsEmpty(); }
    /// The nearest bar closer than `tolerance` + 0.1; -1 for none.
    int FindBar(double offset, double tolerance) const;
    /// With the same fields, without bars and without a multi-bar.
    GirderBarRun CopyEmpty() const;
};

/// Bounds-checked like every array: a bad index throws `UcException`.
class GirderBarRunArray {
public:
    int GetCount() const { return runs_.GetCount(); }
    bool IsEmpty() const { return runs_.IsEmpty(); }
    GirderBarRun& operator[](int index) { return runs_[index]; }
    const GirderBarRun& operator[](int index) const { return runs_[index]; }
    auto begin() { return runs_.begin(); }
    auto end() { return runs_.end(); }
    auto begin() const { return runs_.begin(); }
    auto end() const { return runs_.end(); }

    void RemoveAll() { runs_.RemoveAll(); }
    void RemoveAt(int index) { runs_.RemoveAt(index); }
    void InsertAt(int index, GirderBarRun run) { runs_.InsertAt(index, std::move(run)); }
    int Add(GirderBarRun run) { return runs_.Add(std::move(run)); }
    /// Before the first shorter run; after those of the same length. Answers its index.
    int InsertByLength(GirderBarRun run);
    /// -1 when there is none.
    int Find(double start, double end) const;
    /// Makes the run with that number and span when there is none.
    GirderBarRun& AddBar(double start, double end, double offset, int number, int span);
    /// Of all runs with start < `station` < end, ascending.
    UcArrayTemplate<double> CollectBarsAt(double station) const;
    void Append(GirderBarRunArray&& other);
    /// Those without bars.
    void RemoveEmpty();

private:
    UcArrayTemplate<GirderBarRun> runs_;
};

} // namespace kestrane
