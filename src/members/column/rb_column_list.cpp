/*
 * Gathers the columns for a page into plan order, merges equal ones when asked, and then answers
 * questions about the list or narrows it. Collecting empties the list and rebuilds it, while the
 * splice and diameter filters remove entries for good, so widening a filter again needs a new
 * collection. Counting and range queries see just the columns that earlier filters left. Merged
 * columns are not entries themselves; they hang on the entry that stands for them.
 */
#include "members/column/rb_column_list.h"

#include "base/number_parse.h"
#include "geometry/polygon.h"
#include "geometry/tolerances.h"
#include "schedule/column_type.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr double kPlaceTolerance = tolerance::kDrawing;
constexpr double kDiameterTolerance = tolerance::kDrawing;
constexpr int kMinBoundaryPoints = 4;

bool HasBoundary(PointSpan boundary)
{
    // A closed triangle is the smallest boundary accepted: three corners plus the first one
    // repeated.
    return boundary.size() >= kMinBoundaryPoints &&
           IsSamePoint(boundary.front(), boundary.back(), kPlaceTolerance);
}

struct Placed {
    RbColumn* column;
    UcPoint base;
    Extents box;
};

bool OverlapsInX(const Extents& a, const Extents& b)
{
    return a.min.x <= b.max.x + kPlaceTolerance && b.min.x <= a.max.x + kPlaceTolerance;
}

/// Column by column: the same column from top to bottom, the columns from left to right.
bool GoesBefore(const Placed& added, const Placed& listed)
{
    // Overlap in x, not equal centres, makes one stack, so columns of different widths or slightly
    // shifted still sort by descending y.
    if (OverlapsInX(added.box, listed.box))
        return listed.base.y < added.base.y;
    return listed.base.x > added.base.x;
}

template <class Drop>
void RemoveWhere(RbColumnList& list, Drop drop)
{
    // Runs backwards because a removal shifts the later entries down; those have been tested
    // already.
    for (int i = list.GetCount() - 1; i >= 0; --i) {
        if (drop(list[i]))
            list.RemoveAt(i);
    }
}

bool MatchesSplice(int code, ColumnSpliceKind kind)
{
    switch (kind) {
    case ColumnSpliceKind::Lap:
        return code == SpliceCode::kLapped;
    case ColumnSpliceKind::Coupler:
        return code > 0;
    case ColumnSpliceKind::Weld:
        return code == SpliceCode::kWelded;
    }
    return false;
}

} // namespace

void RbColumnList::Number(int first)
{
    // Numbers are ints: a drawing of more than 255 columns keeps counting.
    for (int i = 0; i < GetCount(); ++i)
        (*this)[i]->order = first + i;
}

RbColumn* RbColumnList::FindSame(const RbColumn& column) const
{
    const auto found = std::ranges::find_if(*this, [&](const RbColumn* c) { return c->IsSameAs(column); });
    return found != end() ? *found : nullptr;
}

RbColumn* RbColumnList::FindByType(const MbColumnType* type) const
{
    // Compares addresses, so an equal type stored elsewhere does not match, and null finds the
    // first column without a bound type.
    const auto found = std::ranges::find_if(*this, [&](const RbColumn* c) { return c->ownType == type; });
    return found != end() ? *found : nullptr;
}

int RbColumnList::CollectForPage(RbObjectSpan objects, PointSpan boundary, bool mergeSame)
{
    RemoveAll();
    // An open or too short boundary does not empty the result; it switches the position test off
    // and takes columns from everywhere.
    const bool bounded = HasBoundary(boundary);
    std::vector<Placed> ordered;
    for (RbObject* object : objects) {
        auto* column = dynamic_cast<RbColumn*>(object);
        if (!column || column->GetTypedMembers().IsEmpty() || !column->ownType)
            continue;
        const QoColumn* member = column->GetMember(0);
        UcPoint base = member->center;
        base.z = 0;
        if (bounded && TestPointInPolygon(base, boundary, kPlaceTolerance) == PointLocation::Outside)
            continue;
        Placed placed{column, base, member->GetExtents()};
        // Inserts before the first entry the column precedes, or at the end when there is none, so
        // equal positions keep their input order.
        const auto place =
            std::ranges::find_if(ordered, [&](const Placed& listed) { return GoesBefore(placed, listed); });
        ordered.insert(place, placed);
    }
    std::vector<int> numbers;
    for (const Placed& placed : ordered) {
        RbColumn* column = placed.column;
        if (mergeSame) {
            // Searches just the entries listed so far, so the first of equal columns in plan order
            // stands for the rest. Three equal columns give one entry with count 3 and two in its
            // identical list.
            if (RbColumn* same = FindSame(*column)) {
                same->count += 1;
                same->identical.push_back(column);
                continue;
            }
        }
        // Clears what an earlier collection left, before later equal columns add to the count.
        column->group = 0;
        column->count = 1;
        column->identical.RemoveAll();
        push_back(column);
        if (std::ranges::find(numbers, column->order) == numbers.end())
            numbers.push_back(column->order);
    }
    // Existing numbers are kept only if no two entries share one. Orders 3, 1, 2 are sorted to 1,
    // 2, 3; orders 1, 1, 2 give two distinct numbers for three entries, so all become 0 and plan
    // order stays.
    if (static_cast<int>(numbers.size()) != GetCount()) {
        for (RbColumn* column : *this)
            column->order = 0;
    } else {
        std::ranges::stable_sort(*this, {}, [](const RbColumn* c) { return c->order; });
    }
    return GetCount();
}

const RbColumn* RbColumnList::FindBarSizeMismatch() const
{
    for (const RbColumn* column : *this) {
        // A column without a type or with an empty mark is also returned, before any bar is
        // compared.
        if (!column->ownType || column->ownType->mark.isEmpty())
            return column;
        const UcBarSize main = column->GetMainBarSize(ColumnStorey::Own);
        const UcBarSize side = column->GetSideBarSize(false);
        const auto differs = [](const ColumnBarLinkArray& links, const UcBarSize& size) {
            return std::ranges::any_of(links, [&](const ColumnBarLink& link) { return !(link.bar == size); });
        };
        if (differs(column->mainLinks, main) || differs(column->sideLinks, side))
            return column;
    }
    return nullptr;
}

ColumnSpliceCounts RbColumnList::CountSplices() const
{
    ColumnSpliceCounts counts;
    for (const RbColumn* column : *this) {
        if (column->spliceCode > 0)
            ++counts.couplers;
        else if (column->spliceCode == SpliceCode::kWelded)
            ++counts.welds;
        else
            ++counts.laps;
    }
    return counts;
}

int RbColumnList::KeepSplice(ColumnSpliceKind kind)
{
    RemoveWhere(*this, [kind](const RbColumn* c) { return !MatchesSplice(c->spliceCode, kind); });
    return GetCount();
}

std::optional<std::pair<int, int>> RbColumnList::GetMainDiameterRange() const
{
    std::optional<std::pair<int, int>> range;
    for (const RbColumn* column : *this) {
        const int diameter = column->GetMainBarSize(ColumnStorey::Own).diameter;
        // The first column sets both ends, so an empty list gives no range. Diameters 22, 19, 25
        // give 19 to 25.
        if (!range)
            range = {diameter, diameter};
        range->first = std::min(range->first, diameter);
        range->second = std::max(range->second, diameter);
    }
    return range;
}

int RbColumnList::KeepMainDiameters(int lower, int upper)
{
    RemoveWhere(*this, [&](const RbColumn* c) {
        const int diameter = c->GetMainBarSize(ColumnStorey::Own).diameter;
        // Both limits are inclusive.
        return diameter < lower - kDiameterTolerance || diameter > upper + kDiameterTolerance;
    });
    return GetCount();
}

std::optional<std::pair<int, int>> ParseDiameterRange(const QString& text)
{
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde < 0)
        return std::nullopt;
    const int lower = ParseInt(text.left(tilde).trimmed());
    const int upper = ParseInt(text.mid(tilde + 1).trimmed());
    // "19~25" gives 19 and 25, and "22~22" is a valid single size, but "25~19" is refused, not
    // swapped.
    if (lower <= 0 || upper <= 0 || upper < lower)
        return std::nullopt;
    return std::pair{lower, upper};
}

} // namespace kestrane
