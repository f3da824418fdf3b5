/// One row of bars laid out over all spans: its counts, its layers and the columns that the bars stand in.
/// Lengths are millimetres; lateral positions count to the left of the axis.
#pragma once

#include "members/girder/girder_terms.h"

namespace kestrane {

class RbGirder;
class RbGirderSpan;
struct OuterEnds;

/// By `SpanZone`.
using ZoneCounts = std::array<int, kSpanZoneCount>;

struct CountRange {
    int smallest = 0; ///< Of the positive counts; 0 when there is none.
    int largest = 0;
};

/// `count` positions from `edge` inside the left face to `edge` inside the right one; one alone is central.
UcArrayTemplate<double> SpreadColumns(int count, double width, double edge, double offset);

/// The row in one span, which must outlive it.
class SpanRowLayout {
public:
    SpanRowLayout(const RbGirderSpan& span, int row, const OuterEnds& outer);

    /// What is left after the layers peeled so far.
    ZoneCounts counts{};
    UcArrayTemplate<ZoneCounts> layers;
    /// From the left face to the right.
    UcArrayTemplate<double> columns;

    /// Without a layer, `counts`. Nothing for a layer that the span lacks.
    std::optional<ZoneCounts> GetLayer(std::optional<int> layer) const;
    std::optional<CountRange> GetCountRange(std::optional<int> layer = {}) const;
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
    void FillRowCounts(int row, const OuterEnds& outer);
    void LayColumns(int row);

    const RbGirderSpan* span_;
    double edge_ = 0;
    std::array<UcArrayTemplate<int>, kSpanZoneCount> taken_;
    std::array<UcArrayTemplate<int>, kSpanZoneCount> patterns_;
};

/// The girder must outlive it. A row is a `GirderRow`, or `kSideBarRow`.
class GirderRowLayout {
public:
    GirderRowLayout(const RbGirder& girder, int row);

    int GetRow() const { return row_; }
    /// By span.
    SpanRowLayout& operator[](int span) { return spans_[span]; }
    const SpanRowLayout& operator[](int span) const { return spans_[span]; }

    /// Starts afresh: full counts, no layers and no column taken.
    void FillRow();
    /// Starts afresh, peels the counts into layers of equal size, and answers their number.
    int BuildLayers();
    /// Three for each span; empty when no span has the layer.
    UcArrayTemplate<int> GetLayerCounts(int layer) const;
    CountRange GetCountRange(std::optional<int> layer = {}) const;
    /// Takes the columns of a bar between two stations: one for each span that it crosses, up to a -1.
    void MarkColumns(double from, double to, std::span<const int> columns);

private:
    const RbGirder* girder_;
    int row_;
    UcArrayTemplate<SpanRowLayout> spans_;
};

bool RowHasBars(const RbGirder& girder, int row);
/// The station at which the row's bars from that end of the span stop.
double GetCutoffPoint(const RbGirder& girder, int span, int row, GirderSide side);

} // namespace kestrane
