/*
 * Puts order lengths and pieces on the cutting grid, turns them into patterns of stock bars, and
 * then into lines that name design bars. Optimize solves the linear program, rounds its fractional
 * bars down, plans a partly used last bar where a fraction was left, and solves again for pieces
 * still uncovered. Patterns that overproduce are held in fixedPatterns_ between solves and end up
 * at the front of patterns_. ExpandPattern uses up the open design bars in pieceGroups_, so it
 * depends on everything that was expanded before it.
 */
#include "nesting/cut_optimizer.h"

#include "base/rounding.h"

#include <algorithm>
#include <optional>

namespace kestrane {
namespace {

/// Bar counts are read to this many decimals, so that 2.9999 is three whole bars.
constexpr int kBarCountDecimals = 3;

int PiecesPerBar(const WovCutPattern& pattern, int gridLength)
{
    const auto piece = std::ranges::find(pattern.pieces, gridLength, &PatternPiece::length);
    return piece == pattern.pieces.end() ? 0 : piece->count;
}

/// The length that a surplus record says is overproduced.
std::optional<int> SurplusLength(const WovCutPattern& pattern)
{
    const auto piece = std::ranges::find_if(pattern.pieces, [](PatternPiece p) { return p.count < 0; });
    return piece == pattern.pieces.end() ? std::nullopt : std::optional(piece->length);
}

/// A last bar that is needed in full is one more whole bar.
void CompleteLastBar(WovCutPattern& pattern)
{
    // Counts of 2 and 1 per bar with a last bar of 2 and 1 give one more whole bar. Clearing
    // lastCounts makes HasLastBar false, so that bar is not counted twice.
    if (std::ranges::equal(pattern.lastCounts, pattern.pieces, {}, {}, &PatternPiece::count)) {
        ++pattern.count;
        pattern.lastCounts.clear();
    }
}

/// Whether no grid length is cut twice in a pattern, so that each piece draws on a group of its own.
bool HasDistinctLengths(const WovCutPattern& pattern)
{
    std::vector<int> lengths;
    for (const PatternPiece& piece : pattern.pieces)
        lengths.push_back(piece.length);
    std::ranges::sort(lengths);
    return std::ranges::adjacent_find(lengths) == lengths.end();
}

void AddLine(std::vector<WovCutLine>& lines, std::vector<WovCutLineItem> items, std::int64_t bars)
{
    if (!lines.empty() && lines.back().items == items)
        lines.back().count += static_cast<int>(bars);
    else
        lines.push_back({std::move(items), static_cast<int>(bars)});
}

void DropCovered(std::vector<PieceDemand>& demands)
{
    // Overproduction leaves counts below zero, which go as well. The indexes of groupIndex_ may no
    // longer fit the list after this, so it must come last.
    std::erase_if(demands, [](const PieceDemand& demand) { return demand.count < 1; });
}

} // namespace

std::int64_t WovCutPattern::CountOf(int gridLength) const
{
    return PiecesPerBar(*this, gridLength) * count;
}

void WovPieceGroup::Take(std::int64_t count, std::vector<WovCutLineItem>& allotted)
{
    // One call may span design bars: with 3 and 5 pieces open, a count of 4 allots 3 and 1 and
    // leaves 4 open. When the design bars run out, the rest of the count is dropped.
    while (count > 0 && firstOpenRef < refs.size()) {
        WovPieceRef& ref = refs[firstOpenRef];
        const int taken = static_cast<int>(std::min<std::int64_t>(count, ref.count - ref.used));
        if (taken > 0) {
            ref.used += taken;
            count -= taken;
            allotted.push_back({ref.bar, ref.length, taken});
        }
        // This stands outside the test above because a design bar with no pieces takes 0 and would
        // otherwise hold the loop for ever.
        if (ref.used >= ref.count)
            ++firstOpenRef;
    }
}

std::int64_t WovPieceGroup::BarsFromOpenRef(int perBar) const
{
    if (firstOpenRef >= refs.size())
        return 0;
    const WovPieceRef& ref = refs[firstOpenRef];
    return (ref.count - ref.used) / perBar;
}

void WovPieceGroup::TakeFromOpenRef(int perBar, std::int64_t bars, std::vector<WovCutLineItem>& allotted)
{
    WovPieceRef& ref = refs[firstOpenRef];
    // The item holds the count per stock bar, while used grows by the whole run: 2 per bar over 3
    // bars is 6 used.
    ref.used += static_cast<int>(perBar * bars);
    allotted.push_back({ref.bar, ref.length, perBar});
    if (ref.used >= ref.count)
        ++firstOpenRef;
}

void WovCutOptimizer::AddOrderLength(int length)
{
    orderLengths_.push_back(length);
    // 8050 and 8099 share the key 8000. The first length added matters: its key is the limit in
    // FixPiecesOffTheGrid.
    const int key = length / kCuttingGrid * kCuttingGrid;
    if (std::ranges::find(stockKeys_, key) == stockKeys_.end())
        stockKeys_.push_back(key);
}

void WovCutOptimizer::AddPiece(int length, int count, const WovDbBar* bar)
{
    // 8000 stays 8000 and 8001 becomes 8100; a length of 0 is put in the group 100.
    const int key = std::max(1, (length + kCuttingGrid - 1) / kCuttingGrid) * kCuttingGrid;
    // The index is the place that the new group is about to take, so groups must not be moved or
    // erased later.
    if (groupIndex_.try_emplace(key, pieceGroups_.size()).second)
        pieceGroups_.push_back({.key = key});
    WovPieceGroup& group = Group(key);
    group.total += count;
    group.refs.push_back({bar, length, count});
}

bool WovCutOptimizer::Optimize()
{
    if (stockKeys_.empty() || pieceGroups_.empty())
        return false;

    fixedPatterns_.clear();
    FixPiecesOffTheGrid();
    // Each newly fixed pattern changes the open demand, so the other patterns are solved afresh
    // until a round fixes none.
    do {
        patterns_.clear();
        Solve(SubtractFixed(WholeDemand()));
    } while (FixSurplusPatterns());
    // RemainingDemand reads patterns_ only: without the fixed patterns in it, the last solve would
    // ask for their pieces again.
    patterns_.insert(patterns_.begin(), fixedPatterns_.begin(), fixedPatterns_.end());
    fixedPatterns_.clear();

    Solve(RemainingDemand());
    return RemainingDemand().empty();
}

/// Whole bars that follow one another and take each of their pieces from the design bar open for it are cut
/// alike, so a run of them is allotted at once: the lines are those that cutting bar by bar gives.
std::vector<WovCutLine> WovCutOptimizer::ExpandPattern(const WovCutPattern& pattern)
{
    std::vector<WovCutLine> lines;
    // If a length came twice, both pieces would count the same open design bar as theirs alone and
    // could take more than it has.
    const bool runsAllowed = HasDistinctLengths(pattern);
    const std::int64_t bars = pattern.count + (pattern.HasLastBar() ? 1 : 0);
    for (std::int64_t bar = 0; bar < bars;) {
        const std::int64_t alike = runsAllowed ? CountAlikeBars(pattern, pattern.count - bar) : 0;
        std::vector<WovCutLineItem> items =
            alike > 0 ? CutAlikeBars(pattern, alike) : CutBar(pattern, bar < pattern.count);
        // No design bar needs more of these pieces, or the pattern is a surplus record, so its
        // remaining bars are left out.
        if (items.empty())
            break;
        const std::int64_t cut = std::max<std::int64_t>(alike, 1);
        AddLine(lines, std::move(items), cut);
        bar += cut;
    }
    return lines;
}

/// 0 when the next bar is not whole, cuts nothing, or takes a piece from more than one design bar.
std::int64_t WovCutOptimizer::CountAlikeBars(const WovCutPattern& pattern, std::int64_t wholeBarsLeft)
{
    std::int64_t alike = wholeBarsLeft;
    bool cutsAny = false;
    for (const PatternPiece& piece : pattern.pieces) {
        if (piece.count > 0) {
            alike = std::min(alike, Group(piece.length).BarsFromOpenRef(piece.count));
            cutsAny = true;
        }
    }
    return cutsAny ? alike : 0;
}

std::vector<WovCutLineItem> WovCutOptimizer::CutBar(const WovCutPattern& pattern, bool whole)
{
    std::vector<WovCutLineItem> items;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        const PatternPiece& piece = pattern.pieces[i];
        Group(piece.length).Take(whole ? piece.count : pattern.lastCounts[i], items);
    }
    return items;
}

std::vector<WovCutLineItem> WovCutOptimizer::CutAlikeBars(const WovCutPattern& pattern, std::int64_t bars)
{
    std::vector<WovCutLineItem> items;
    for (const PatternPiece& piece : pattern.pieces) {
        if (piece.count > 0)
            Group(piece.length).TakeFromOpenRef(piece.count, bars, items);
    }
    return items;
}

std::vector<PieceDemand> WovCutOptimizer::WholeDemand() const
{
    std::vector<PieceDemand> demands;
    for (const WovPieceGroup& group : pieceGroups_)
        demands.push_back({group.key, group.total});
    return demands;
}

std::vector<PieceDemand> WovCutOptimizer::RemainingDemand() const
{
    std::vector<PieceDemand> demands = WholeDemand();
    for (const WovCutPattern& pattern : patterns_) {
        for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
            const PatternPiece& piece = pattern.pieces[i];
            const std::int64_t fromLastBar = pattern.HasLastBar() ? pattern.lastCounts[i] : 0;
            std::int64_t& left = demands[groupIndex_.at(piece.length)].count;
            // Without the max, 4 whole bars of a surplus column would add 4 pieces to the demand.
            if (left > 0)
                left -= std::max(piece.count, 0) * pattern.count + fromLastBar;
        }
    }
    DropCovered(demands);
    return demands;
}

std::vector<PieceDemand> WovCutOptimizer::SubtractFixed(std::vector<PieceDemand> demands) const
{
    for (PieceDemand& demand : demands)
        demand.count -= FixedProduction(demand.length);
    DropCovered(demands);
    return demands;
}

std::int64_t WovCutOptimizer::FixedProduction(int gridLength) const
{
    std::int64_t pieces = 0;
    for (const WovCutPattern& pattern : fixedPatterns_)
        pieces += pattern.CountOf(gridLength);
    return pieces;
}

int WovCutOptimizer::NearestOrderLength(int gridLength) const
{
    std::optional<int> nearest;
    for (int length : orderLengths_) {
        if (length >= gridLength && (!nearest || length < *nearest))
            nearest = length;
    }
    return nearest.value_or(gridLength);
}

/// 8020 fits a stock bar of 8050, but on the grid 8100 does not fit 8000: it gets a bar to itself.
void WovCutOptimizer::FixPiecesOffTheGrid()
{
    // The linear program needs pieces that fit the first stock length, so larger groups are taken
    // out of its demand here, one piece per bar.
    for (const WovPieceGroup& group : pieceGroups_) {
        if (group.key > stockKeys_.front())
            fixedPatterns_.push_back(
                {.orderLength = orderLengths_.front(), .count = group.total, .pieces = {{group.key, 1}}});
    }
}

/// Appends the patterns of the linear program, rounded down to whole bars and a partly used one.
void WovCutOptimizer::Solve(const std::vector<PieceDemand>& demands)
{
    // The whole bars of all new columns are added up before any last bar is planned, so that a
    // last bar can leave out what they already give. A column of 2.4 bars becomes 2 whole bars and
    // a planned last one.
    const std::size_t first = patterns_.size();
    Production production;
    for (FractionalPattern& column : SolveCuttingProgram(stockKeys_, demands)) {
        const double bars = RoundDecimal(column.bars, kBarCountDecimals);
        const auto wholeBars = static_cast<std::int64_t>(TruncateNumber(bars));
        for (const PatternPiece& piece : column.pieces)
            production[piece.length] += piece.count * wholeBars;
        patterns_.push_back(
            {NearestOrderLength(column.stockLength), wholeBars, bars, std::move(column.pieces)});
    }
    for (WovCutPattern& pattern : std::span(patterns_).subspan(first)) {
        if (pattern.lpCount > static_cast<double>(pattern.count))
            PlanLastBar(pattern, production);
    }
}

void WovCutOptimizer::PlanLastBar(WovCutPattern& pattern, Production& production)
{
    for (const PatternPiece& piece : pattern.pieces) {
        std::int64_t& produced = production[piece.length];
        // For 10 pieces at 3 per bar, 3 whole bars give 9 and the last bar takes 1. Adding it to
        // produced keeps the last bars of later patterns from taking it too.
        const std::int64_t needed = Group(piece.length).total - produced - FixedProduction(piece.length);
        pattern.lastCounts.push_back(std::min<std::int64_t>(piece.count, needed));
        produced += pattern.lastCounts.back();
    }
    CompleteLastBar(pattern);
}

/// A pattern that cuts more of a piece than all its bars need is fixed at the count that they do need.
bool WovCutOptimizer::FixSurplusPatterns()
{
    const std::size_t fixedBefore = fixedPatterns_.size();
    for (std::size_t surplus = 0; surplus < patterns_.size(); ++surplus) {
        const WovCutPattern* pattern = FindOverproducer(surplus);
        if (!pattern)
            continue;
        const auto excess = std::ranges::find_if(pattern->pieces, [&](const PatternPiece& piece) {
            return Group(piece.length).total < pattern->count * piece.count;
        });
        if (excess == pattern->pieces.end())
            continue;
        // For 5 pieces at 2 per bar, a pattern of 3 bars is fixed at 2, and the fifth piece goes
        // to the next solve. When one bar alone cuts more than the total, bars is 0 and nothing is
        // fixed.
        if (const std::int64_t bars = Group(excess->length).total / excess->count; bars > 0)
            fixedPatterns_.emplace_back(*pattern).count = bars;
    }
    return fixedPatterns_.size() > fixedBefore;
}

/// When the pattern at `surplus` is a surplus record: the first pattern that cuts its length.
const WovCutPattern* WovCutOptimizer::FindOverproducer(std::size_t surplus) const
{
    const std::optional<int> length = SurplusLength(patterns_[surplus]);
    if (!length)
        return nullptr;
    // Asking for more than 0 passes over the surplus record itself, whose count is -1.
    const auto found = std::ranges::find_if(
        patterns_, [&](const WovCutPattern& pattern) { return PiecesPerBar(pattern, *length) > 0; });
    return found == patterns_.end() ? nullptr : &*found;
}

} // namespace kestrane
