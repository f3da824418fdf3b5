/// One row of bars laid out over all spans: its counts, its layers and the columns that the bars stand in.
/// Lengths are millimetres; lateral positions count to the left of the girder's axis.
#pragma once

#include "members/girder/span_list.h"

namespace kestrane {

class RbGirder;

/// By `SpanZone`.
using ZoneCounts = std::array<int, kSpanZoneCount>;

struct CountRange {
    int smallest = 0; ///< Of the positive counts; 0 when there is none.
    int largest = 0;
};

/// Where `count` bars stand across a section of that width between its faces: from `edge` inside the left
/// face to `edge` inside the right one, evenly; two bars at the two edges, one bar on the centre line.
UcArrayTemplate<double> SpreadColumns(int count, double width, double edge, double offset);

/// The row in one span, which must outlive it.
class SpanRowLayout {
public:
    static constexpr double kEdgeDistance = 50;

    SpanRowLayout(const RbGirderSpan& span, int row, const OuterEnds& outer);

    /// What is left after the layers peeled so far.
    ZoneCounts counts{};
    UcArrayTemplate<ZoneCounts> layers;
    /// From the left face to the right.
    UcArrayTemplate<double> columns;

    const RbGirderSpan& GetSpan() const { return *span_; }
    double GetEdgeDistance() const { return edge_; }
    /// Without a layer, `counts`. Nothing for a layer that the span lacks.
    std::optional<ZoneCounts> GetLayer(std::optional<int> layer = {}) const;
    std::optional<CountRange> GetCountRange(std::optional<int> layer = {}) const;
    /// Over layers 0 to `lastLayer`, as far as the span has them.
    int SumLayers(int zone, int lastLayer) const;
    void PeelLayer(int size);

    /// Also true for a slot that an NRC pattern leaves empty.
    bool IsColumnTaken(int zone, int column) const;
    void SetColumnTaken(int zone, int column, bool taken = true);
    int CountTaken(int zone) const;
    /// The nearest free one, if a bar can run on into it.
    std::optional<int> FindFreeColumn(int zone, double lateral) const;
    std::optional<int> FindColumn(double lateral, bool exact) const;
    /// The positions for that many bars, both outer ones among them.
    UcArrayTemplate<double> PickColumns(int count) const;
    /// Whether a bar of the other span at that position stays within this one.
    bool FitsBarOf(const RbGirderSpan& other, double lateral, bool force) const;

private:
    void FillRowCounts(const OuterEnds& outer);
    void LayColumns();

    const RbGirderSpan* span_;
    int row_;
    double edge_ = kEdgeDistance;
    std::array<UcArrayTemplate<int>, kSpanZoneCount> taken_;
    std::array<UcArrayTemplate<int>, kSpanZoneCount> patterns_;
};

/// The girder must outlive it. A row is a `GirderRow`, or `kSideBarRow`.
class GirderRowLayout {
public:
    GirderRowLayout(const RbGirder& girder, int row);

    int GetRow() const { return row_; }
    int GetCount() const { return spans_.GetCount(); }
    /// By span.
    SpanRowLayout& operator[](int span) { return spans_[span]; }
    const SpanRowLayout& operator[](int span) const { return spans_[span]; }

    /// Starts afresh: full counts, no layers and no column taken.
    void FillRow();
    /// Starts afresh, peels the counts into layers of equal size, and answers their number.
    int BuildLayers();
    bool HasBars() const;
    /// Three for each span; nothing when no span has the layer.
    std::optional<UcArrayTemplate<int>> GetLayerCounts(int layer) const;
    /// Without a layer, of the counts left.
    CountRange GetCountRange(std::optional<int> layer = {}) const;
    /// Takes the columns of a bar between two stations: one for each span that it crosses, up to a -1.
    void MarkColumns(double from, double to, std::span<const int> columns);

private:
    const RbGirder* girder_;
    int row_;
    UcArrayTemplate<SpanRowLayout> spans_;
};

bool RowHasBars(const RbGirder& girder, int row);
/// The station at which the row's bars from that end of the span stop; 0 for a right end that falls before
/// the span.
double GetCutoffPoint(const RbGirder& girder, int span, int row, GirderSide side);

} // namespace kestrane
