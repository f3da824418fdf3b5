/// What the cutting of one step gave: stock bars to order, their patterns and their pieces.
/// Lengths are millimetres.
#pragma once

#include "nesting/bar_key.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <map>
#include <span>
#include <vector>

namespace kestrane {

/// One design bar as the results hold it.
struct WovDbPiece {
    int id = 0;
    QString name;
    int quantity = 0;
    int groupIndex = 0;   ///< Into the result set's `groupTexts`.
    int barTextIndex = 0; ///< Into its `barTexts`.
    int length = 0;
};

/// A combination of pieces, whatever their counts.
struct WovDbPattern {
    int id = 0;
    std::array<int, 2> kept{-1, -1}; ///< Stored in documents, and not used.
    std::vector<int> pieceIds;
};

struct WovOrderPiece {
    int pieceId = 0;
    int count = 0; ///< Per stock bar.
};

/// `count` stock bars that are all cut alike.
struct WovDbBarOrder {
    std::array<int, 4> kept{-1, -1, 0, 0}; ///< Stored in documents; the second moves an order to the front.
    int patternId = 0;
    int count = 0;
    int stockLength = 0;
    std::vector<WovOrderPiece> pieces;
};

/// In cutting results, the stock bars of one length; in totals, the pieces of one design length.
class WovDbBarLengthResult {
public:
    std::int64_t count = 0;

    void Add(WovDbBarOrder order);
    const std::vector<WovDbBarOrder>& GetOrders() const { return orders_; }
    std::span<const std::size_t> FindOrdersOf(int patternId) const;

private:
    std::vector<WovDbBarOrder> orders_;
    std::map<int, std::vector<std::size_t>> ordersByPattern_;
};

class WovDbBarClassResult {
public:
    std::map<int, WovDbBarLengthResult> lengthResults;

    /// False when a piece has that name already, in any case.
    bool AddPiece(WovDbPiece piece);
    int NextPieceId() const { return lastPieceId_ + 1; }
    const WovDbPiece* FindPiece(const QString& name) const;
    const WovDbPiece* FindPiece(int id) const;
    /// By name in lower case.
    const std::map<QString, WovDbPiece>& GetPieces() const { return pieces_; }

    void AddPattern(WovDbPattern pattern);
    /// The id of the pattern with these pieces in this order, which is made when there is none.
    int GetPattern(const std::vector<int>& pieceIds);
    const std::vector<WovDbPattern>& GetPatterns() const { return patterns_; }

    std::vector<const WovDbBarOrder*> CollectOrdersOfPattern(int patternId) const;

private:
    /// Patterns of one piece are numbered below this, and the others above.
    static constexpr int kPatternIdDivide = 2000;

    std::map<QString, WovDbPiece> pieces_;
    QHash<int, QString> pieceKeysById_;
    int lastPieceId_ = -1;
    std::vector<WovDbPattern> patterns_;
    std::map<std::vector<int>, int> patternIds_;
    int lastSingleId_ = -1;
    int lastMixedId_ = kPatternIdDivide;
};

using WovClassResults = std::map<WovBarKey, WovDbBarClassResult>;

void AddTotal(WovClassResults& totals, WovBarKey key, int length, std::int64_t count);
/// Adds the counts of `source`, without its orders, patterns and pieces.
void MergeTotals(WovClassResults& target, const WovClassResults& source);

struct WovNamedCount {
    QString name;
    int count = 0;
};

struct WovDbResultSet {
    QStringList groupTexts;
    QStringList barTexts;
    WovClassResults cutting;
    WovClassResults designTotals;
    WovClassResults roundedTotals;

    /// False, and nothing changes, when the class has a piece of that name.
    bool AddPiece(WovBarKey key, const QString& groupText, const QString& barText, const QString& name,
                  int length, int quantity);
    /// False when a name is not that of a piece.
    bool AddOrder(WovBarKey key, int stockLength, int count, std::span<const WovNamedCount> pieces);

    void ClearCutting();
    void ClearTotals();
};

} // namespace kestrane
