/// Lists of column rebar objects that a drawing page gathers, orders, merges and numbers. They never own
/// the objects.
#pragma once

#include "members/column/rb_column.h"
#include "model/object_lists.h"

#include <optional>

namespace kestrane {

/// How the columns of a list are spliced, for the selection filter.
enum class ColumnSpliceKind { Lap = 1, Coupler = 2, Weld = 3 };

struct ColumnSpliceCounts {
    int laps = 0;
    int couplers = 0;
    int welds = 0;
};

class RbColumnList : public UcArrayTemplate<RbColumn*> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    void CopyTo(RbColumnList& out) const { out = *this; }
    /// Element i gets the rebar number `first + i`.
    void Number(int first);
    /// The first of the same mark, type and stored form.
    RbColumn* FindSame(const RbColumn& column) const;
    RbColumn* FindByType(const MbColumnType* type) const;

    /// The columns of the objects, column by column from top to bottom and left to right; within the
    /// boundary when it is a closed polygon. With `mergeSame` identical columns become one with a count of
    /// places. Answers the count.
    int CollectForPage(RbObjectSpan objects, PointSpan boundary, bool mergeSame);

    /// The first column whose links no longer have the bar sizes of its schedule; null when all agree.
    /// A column without a type counts as not agreeing.
    const RbColumn* FindBarSizeMismatch() const;

    ColumnSpliceCounts CountSplices() const;
    /// Keeps the columns of that splice; answers the number left.
    int KeepSplice(ColumnSpliceKind kind);
    /// The smallest and largest main-bar diameter.
    std::optional<std::pair<int, int>> GetMainDiameterRange() const;
    /// Keeps the columns whose main bars lie within the diameters; answers the number left.
    int KeepMainDiameters(int lower, int upper);
};

/// Reads "lower~upper"; nothing unless both are numbers above 0 in order.
std::optional<std::pair<int, int>> ParseDiameterRange(const QString& text);

} // namespace kestrane
