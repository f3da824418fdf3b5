/*
 * Inserts a bar pointer by a linear search for the first item that it precedes, with the
 * comparison chosen by the requested order.
 */
#include "rebar/rebar_ptr_array.h"

#include "base/number_parse.h"

#include <utility>

namespace kestrane {
namespace {

bool PrecedesByName(const UcRebar& bar, const UcRebar& other)
{
    const QString name = bar.memberName;
    const QString otherName = other.memberName;
    // As numbers 2 comes before 10, though as text it would not. One name that is no number makes
    // both compare as text. A new bar goes after an equal number but before an equal text.
    if (IsNumberText(name) && IsNumberText(otherName))
        return ParseInt(name) < ParseInt(otherName);
    return name <= otherName;
}

/// Grade first, then diameter: not greater.
bool HasNoLargerSize(const UcRebar& bar, const UcRebar& other)
{
    return std::pair(bar.barSize.grade, bar.barSize.diameter) <=
           std::pair(other.barSize.grade, other.barSize.diameter);
}

bool PrecedesByShape(const UcRebar& bar, const UcRebar& other)
{
    if (bar.shapeCode != other.shapeCode)
        return bar.shapeCode < other.shapeCode;
    return HasNoLargerSize(bar, other) && bar.GetLength() >= other.GetLength();
}

bool Precedes(const UcRebar& bar, const UcRebar& other, RebarOrder order)
{
    switch (order) {
    case RebarOrder::ByName: return PrecedesByName(bar, other);
    case RebarOrder::ByShapeSizeLength: return PrecedesByShape(bar, other);
    case RebarOrder::ByMark: return bar.mark <= other.mark;
    }
    return false;
}

} // namespace

void UcRebarPtrArray::InsertSorted(UcRebar* bar, int order)
{
    if (order < static_cast<int>(RebarOrder::ByName) || order > static_cast<int>(RebarOrder::ByMark)) {
        Add(bar);
        return;
    }
    // The place is right only if the list is already in this same order, since the search stops at
    // the first match.
    for (int i = 0; i < GetCount(); ++i) {
        if (Precedes(*bar, *(*this)[i], static_cast<RebarOrder>(order))) {
            InsertAt(i, bar);
            return;
        }
    }
    Add(bar);
}

} // namespace kestrane
