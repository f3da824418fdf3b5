/*
 * Stores the pieces, patterns and orders of a cutting, and the totals, by bar class and length.
 * Pieces go in first, because an order names its pieces and is refused when one is unknown. The
 * order's piece ids then find or make its pattern, and the order is filed under its stock length
 * and indexed by that pattern.
 */
#include "nesting/result_set.h"

#include <algorithm>

namespace kestrane {
namespace {

int IndexOrAppend(QStringList& texts, const QString& text)
{
    if (!texts.contains(text))
        texts.append(text);
    return static_cast<int>(texts.indexOf(text));
}

} // namespace

void WovDbBarLengthResult::Add(WovDbBarOrder order)
{
    count += order.count;
    // The size before the append is the new order's index, and the pattern id must be read before
    // the order is moved away.
    ordersByPattern_[order.patternId].push_back(orders_.size());
    orders_.push_back(std::move(order));
}

std::span<const std::size_t> WovDbBarLengthResult::FindOrdersOf(int patternId) const
{
    const auto found = ordersByPattern_.find(patternId);
    return found == ordersByPattern_.end() ? std::span<const std::size_t>() : found->second;
}

bool WovDbBarClassResult::AddPiece(WovDbPiece piece)
{
    // Key and id are copied first, since the piece is moved into the map.
    const QString key = piece.name.toLower();
    const int id = piece.id;
    if (!pieces_.try_emplace(key, std::move(piece)).second)
        return false;
    pieceKeysById_.insert(id, key);
    // Pieces may arrive in any order of id; the next id still lies above the highest.
    lastPieceId_ = std::max(lastPieceId_, id);
    return true;
}

const WovDbPiece* WovDbBarClassResult::FindPiece(const QString& name) const
{
    const auto found = pieces_.find(name.toLower());
    return found == pieces_.end() ? nullptr : &found->second;
}

const WovDbPiece* WovDbBarClassResult::FindPiece(int id) const
{
    // Goes from id to lower-case name to piece, so both lookups end at the same object.
    return pieceKeysById_.contains(id) ? &pieces_.at(pieceKeysById_[id]) : nullptr;
}

void WovDbBarClassResult::AddPattern(WovDbPattern pattern)
{
    (pattern.id < kPatternIdDivide ? lastSingleId_ : lastMixedId_) = pattern.id;
    // Of two patterns with the same pieces, the first keeps the lookup, though both are listed.
    patternIds_.try_emplace(pattern.pieceIds, pattern.id);
    patterns_.push_back(std::move(pattern));
}

int WovDbBarClassResult::GetPattern(const std::vector<int>& pieceIds)
{
    if (const auto found = patternIds_.find(pieceIds); found != patternIds_.end())
        return found->second;
    // Once the low numbers are used up, single pieces share the high ones, so that no id is given twice.
    const bool low = pieceIds.size() == 1 && lastSingleId_ + 1 < kPatternIdDivide;
    // The first single piece gets 0 and the first combination 2001. Singles use the low range up
    // to 1999.
    const int id = (low ? lastSingleId_ : lastMixedId_) + 1;
    AddPattern({.id = id, .pieceIds = pieceIds});
    return id;
}

std::vector<const WovDbBarOrder*> WovDbBarClassResult::CollectOrdersOfPattern(int patternId) const
{
    std::vector<const WovDbBarOrder*> orders;
    for (const auto& [length, result] : lengthResults) {
        for (std::size_t index : result.FindOrdersOf(patternId)) {
            const WovDbBarOrder& order = result.GetOrders()[index];
            // Lengths are visited in ascending order, and orders moved to the front end up
            // reversed: A plain, then B and C marked, gives C, B, A. The pointers last until an
            // order is added to their length.
            orders.insert(order.kept[1] == -1 ? orders.end() : orders.begin(), &order);
        }
    }
    return orders;
}

void AddTotal(WovClassResults& totals, WovBarKey key, int length, std::int64_t count)
{
    // Creates the class and the length on first use, with a count of 0.
    totals[key].lengthResults[length].count += count;
}

void MergeTotals(WovClassResults& target, const WovClassResults& source)
{
    for (const auto& [key, classResult] : source) {
        for (const auto& [length, result] : classResult.lengthResults)
            AddTotal(target, key, length, result.count);
    }
}

bool WovDbResultSet::AddPiece(WovBarKey key, const QString& groupText, const QString& barText,
                              const QString& name, int length, int quantity)
{
    WovDbBarClassResult& result = cutting[key];
    // The name is checked first so that a refused piece leaves no texts behind.
    return !result.FindPiece(name) &&
           result.AddPiece({result.NextPieceId(), name, quantity, IndexOrAppend(groupTexts, groupText),
                            IndexOrAppend(barTexts, barText), length});
}

bool WovDbResultSet::AddOrder(WovBarKey key, int stockLength, int count,
                              std::span<const WovNamedCount> pieces)
{
    WovDbBarClassResult& result = cutting[key];
    WovDbBarLengthResult& lengthResult = result.lengthResults[stockLength];
    WovDbBarOrder order{.count = count, .stockLength = stockLength};
    std::vector<int> pieceIds;
    for (const WovNamedCount& named : pieces) {
        const WovDbPiece* piece = result.FindPiece(named.name);
        if (!piece)
            return false;
        pieceIds.push_back(piece->id);
        order.pieces.push_back({piece->id, named.count});
    }
    // Reached only when all names are known. Counts play no part, so 2+1 and 1+2 of the same
    // pieces share a pattern.
    order.patternId = result.GetPattern(pieceIds);
    lengthResult.Add(std::move(order));
    return true;
}

void WovDbResultSet::ClearCutting()
{
    // Pieces hold indices into these texts, so the three are cleared together.
    groupTexts.clear();
    barTexts.clear();
    cutting.clear();
}

void WovDbResultSet::ClearTotals()
{
    designTotals.clear();
    roundedTotals.clear();
}

} // namespace kestrane
