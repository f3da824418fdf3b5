/// A list of bar items held by pointer, kept in one of the orders that legends and bending schedules use.
#pragma once

#include "base/array.h"
#include "rebar/rebar.h"

namespace kestrane {

/// The orders of `UcRebarPtrArray::InsertSorted`.
enum class RebarOrder : int {
    /// By name: numbers by value, other names as text.
    ByName = 0,
    /// By shape code, then grade and diameter, the longer bar first.
    ByShapeSizeLength = 1,
    /// By mark as text.
    ByMark = 2,
};

class UcRebarPtrArray : public UcArrayTemplate<UcRebar*> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    /// Before the first item that the new one precedes in the order, else at the end; any other order
    /// appends.
    void InsertSorted(UcRebar* bar, int order);
};

} // namespace kestrane
