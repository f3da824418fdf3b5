/// Cuts order-length stock bars into the pieces of one bar class. Lengths are millimetres.
/// Pieces are rounded up to the cutting grid and stock down, so what fits on the grid fits in steel.
#pragma once

#include "nesting/column_generation.h"

#include <cstdint>
#include <map>
#include <vector>

namespace kestrane {

struct WovDbBar;

struct WovCutPattern {
    int orderLength = 0;
    std::int64_t count = 0; ///< Whole stock bars.
    double lpCount = 0;     ///< What the linear program asked for.
    std::vector<PatternPiece> pieces;
    /// When one more, partly used bar follows: how many of each piece are taken from it.
    std::vector<std::int64_t> lastCounts;

    /// The pieces of a grid length that the whole bars give.
    std::int64_t CountOf(int gridLength) const;
    bool HasLastBar() const { return !lastCounts.empty(); }
};

struct WovCutLineItem {
    const WovDbBar* bar = nullptr;
    int length = 0; ///< Exact.
    int total = 0;  ///< Per stock bar.

    bool operator==(const WovCutLineItem&) const = default;
};

/// Consecutive stock bars that are cut for the same design bars.
struct WovCutLine {
    std::vector<WovCutLineItem> items;
    int count = 1;
};

struct WovPieceRef {
    const WovDbBar* bar = nullptr;
    int length = 0;
    int count = 0;
    int used = 0;
};

/// The design bars of one grid length.
struct WovPieceGroup {
    int key = 0;
    std::int64_t total = 0;
    std::vector<WovPieceRef> refs;
    std::size_t firstOpenRef = 0;

    /// Allots up to `count` pieces to the bars that still need some, in their order of arrival.
    void Take(std::int64_t count, std::vector<WovCutLineItem>& allotted);
    /// How many stock bars in a row can take `perBar` pieces each from the design bar now open.
    std::int64_t BarsFromOpenRef(int perBar) const;
    /// Allots `perBar` pieces to each of `bars` stock bars from the design bar now open, which has them.
    void TakeFromOpenRef(int perBar, std::int64_t bars, std::vector<WovCutLineItem>& allotted);
};

/// Serves one class: add its order lengths and pieces, optimise, then expand each pattern once, in order.
class WovCutOptimizer {
public:
    void AddOrderLength(int length);
    /// The piece must not be longer than any order length.
    void AddPiece(int length, int count, const WovDbBar* bar);
    int GetGroupCount() const { return static_cast<int>(pieceGroups_.size()); }

    /// True when the patterns cover every piece.
    bool Optimize();
    const std::vector<WovCutPattern>& GetPatterns() const { return patterns_; }
    std::vector<WovCutLine> ExpandPattern(const WovCutPattern& pattern);

private:
    using Production = std::map<int, std::int64_t>; ///< Pieces by grid length.

    WovPieceGroup& Group(int gridLength) { return pieceGroups_[groupIndex_.at(gridLength)]; }
    std::vector<PieceDemand> WholeDemand() const;
    std::vector<PieceDemand> RemainingDemand() const;
    std::vector<PieceDemand> SubtractFixed(std::vector<PieceDemand> demands) const;
    std::int64_t FixedProduction(int gridLength) const;
    int NearestOrderLength(int gridLength) const;
    std::int64_t CountAlikeBars(const WovCutPattern& pattern, std::int64_t wholeBarsLeft);
    std::vector<WovCutLineItem> CutBar(const WovCutPattern& pattern, bool whole);
    std::vector<WovCutLineItem> CutAlikeBars(const WovCutPattern& pattern, std::int64_t bars);

    void FixPiecesOffTheGrid();
    void Solve(const std::vector<PieceDemand>& demands);
    void PlanLastBar(WovCutPattern& pattern, Production& production);
    bool FixSurplusPatterns();
    const WovCutPattern* FindOverproducer(std::size_t surplus) const;

    std::vector<int> orderLengths_;
    std::vector<int> stockKeys_; ///< The order lengths on the grid, each once.
    std::vector<WovPieceGroup> pieceGroups_;
    std::map<int, std::size_t> groupIndex_;
    std::vector<WovCutPattern> fixedPatterns_;
    std::vector<WovCutPattern> patterns_;
};

} // namespace kestrane
